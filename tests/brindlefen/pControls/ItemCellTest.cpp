/*
 * Checks the cells that show items: when the magnifier is offered, whether a model or a picture is
 * drawn, and how titles, frames and counts fit their room. The fixture starts a client in the
 * city, or at the login for the case without a hero, and places cells on the dialog layer. The
 * client must settle after cells are added, before their contents are looked at. Positions in the
 * tests follow from the cells' fixed places and sizes.
 */
#include "brindlefen/cMain.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cTextF.h"
#include "tests/support/ClientTest.h"

namespace {

constexpr int UNIQUE_HELM = 102, GOLD = 31, ANIMATED_ITEM = 135;

class ItemCell : public ClientTest {
 protected:
  explicit ItemCell(const QString& start = "city") : ClientTest({.start = start}) {}

  // A row of cells on the dialog layer, 60 pixels apart.
  std::vector<Ref<cCommonItem>> Cells(const std::vector<Value>& records) {
    std::vector<Ref<cCommonItem>> cells;
    for (const Value& record : records) {
      cells.push_back(Main().GetDialogSprite()->AddChild(New<cCommonItem>(
          Main(), {.p = record,
                   .box = {.x = 100 + 60 * static_cast<double>(cells.size()), .y = 300, .width = 44, .height = 44},
                   .image = record["image"].Text()})));
    }
    client.Settle();
    return cells;
  }

  // Whether the magnifier shows while the pointer stands over the cell with Alt held.
  bool ShowsMagnifier(const cCommonItem& cell) {
    client.Hover(Point(cell.X() + 22, cell.Y() + 22), {.alt = true});
    const bool shows = client.Sees(Target::Picture("ico/magnifier"));
    client.Hover(Point(10, 700));
    return shows;
  }
};

// Without a picture given, it takes the one named after the type, which the magnifier test
// overrides to imitate slots and pictures that are no item's.
Value Item(const Value& id, int tid, const QString& image = {}) {
  return {
      {"id", id}, {"tid", tid}, {"c", 1}, {"image", image.isEmpty() ? QString("pics/items/%1.png").arg(tid) : image}};
}

class ItemCellBeforeAHero : public ItemCell {
 protected:
  ItemCellBeforeAHero() : ItemCell("login") {}
};

}  // namespace

TEST_F(ItemCell, OffersTheMagnifierOnlyForAUniqueItemWithAnId) {
  Value suppressed = Item(7, UNIQUE_HELM);
  suppressed.Set("no_magnifier", true);
  const std::pair<const char*, Value> cases[] = {
      {"a unique item", Item(7, UNIQUE_HELM)},
      {"its magnifier suppressed", suppressed},
      {"an empty slot", Item(-1, -1, "pics/items/102.png")},
      {"no id", Value{{"tid", UNIQUE_HELM}, {"image", "pics/items/102.png"}}},
      {"a stackable item", Item(8, GOLD)},
      {"a picture that is no item's", Item(7, UNIQUE_HELM, "pics/gui/resource/102.gif")},
  };
  std::vector<Value> records;
  for (const auto& [name, record] : cases) records.push_back(record);
  const auto cells = Cells(records);
  for (std::size_t index = 0; index < cells.size(); ++index)
    EXPECT_EQ(ShowsMagnifier(*cells[index]), index == 0) << cases[index].first;

  // The middle of the first cell, the one that does show the magnifier while Alt is held.
  client.Hover(Point(122, 322));
  EXPECT_FALSE(client.Sees(Target::Picture("ico/magnifier"))) << "without Alt";
}

TEST_F(ItemCellBeforeAHero, OffersNoMagnifier) {
  // The same record that is offered a magnifier in the city, so only the missing hero makes the
  // difference.
  const auto cells = Cells({Item(7, UNIQUE_HELM)});
  EXPECT_FALSE(ShowsMagnifier(*cells[0]));
}

TEST_F(ItemCell, TakesModelsAndJewelsFromTheCatalogue) {
  Value socketed = Item(9, UNIQUE_HELM);
  // One jewel in two sockets, so one filled and one empty picture are expected below.
  socketed.Set("jewelry", Value{{"list", Value::List({Value{{"type", 1}, {"ups", 3}, {"level", 2}}})}, {"max_cnt", 2}});
  const auto cells = Cells({Item(10, ANIMATED_ITEM), socketed});
  client.ExpectRequested("pics/items/135.xml");
  EXPECT_FALSE(cells[0]->GetImage());
  EXPECT_TRUE(cells[1]->GetImage());
  client.See(Target::Picture("others/jewelry.png"), 1);
  client.See(Target::Picture("others/jewelry_empty.png"), 1);
}

// The catalogue knows an animated type by its id as a number and as a text; the cell of such a type waits for the
// model and shows no picture.
TEST_F(ItemCell, ShowsAnItemTypeAsItsModelOrItsPicture) {
  for (const auto& [type, isModel] : std::vector<std::pair<Value, bool>>{
           {ANIMATED_ITEM, true}, {QString::number(ANIMATED_ITEM), true}, {UNIQUE_HELM, false}, {"102", false}}) {
    SCOPED_TRACE(type.ToJson().toStdString());
    const auto cell = Main().GetDialogSprite()->AddChild(ui::ItemTypeCell(Main(), type, {}), 100, 300);
    client.Settle();
    EXPECT_EQ(!cell->GetImage(), isModel);
    cell->Destroy();
  }
}

TEST_F(ItemCell, FramesItsWholeTitleAlsoWhereItIsWiderThanTheCell) {
  for (const QString& title : {QString("Мана"), QString("Spell power and knowledge")}) {
    const auto cell = Main().GetDialogSprite()->AddChild(
        New<cCommonItem>(Main(), {.box = {.x = 300, .y = 300, .width = 42, .height = 42, .border = 12},
                                  .title = Markup::Own(title),
                                  .showCount = true}));
    client.Settle();
    // The title is the first text of the cell, above its count.
    Rect titleBounds;
    // Stops at the first text field that has a width; the fields after it are not the title.
    for (int index = 0; index < cell->ChildCount() && titleBounds.width == 0; ++index) {
      if (const auto field = dynamic_cast<const cTextF*>(cell->ChildAt(index).Get()))
        titleBounds = field->BoundsIn(*cell);
    }
    ASSERT_GT(titleBounds.width, 0) << title.toStdString();
    const Rect frame = cell->GetBorder()->BoundsIn(*cell);
    // A title wider than the 42 pixel cell begins left of it, at a negative x, and the frame
    // begins there too. Over a narrower title the frame begins at the cell's own edge, 0.
    EXPECT_EQ(frame.x, std::min(titleBounds.x, 0.0)) << title.toStdString();
    EXPECT_GE(frame.Right(), titleBounds.Right()) << title.toStdString();
    EXPECT_GE(frame.Right(), 42) << title.toStdString();
    cell->Destroy();
  }
}

// Cells that stand at a pitch of their own keep a count that the server writes as a word within that room, so that it
// lies over no count beside it; a number, even one wider than the room, is shown whole.
TEST_F(ItemCell, EndsALongCountWithinTheRoomItIsGiven) {
  std::vector<Ref<cCommonItem>> cells;
  // The last count is written as a double because it is too large for a 32-bit int.
  for (const Value& count :
       {Value("<b>7</b> и ещё много слов"), Value(999999), Value(1000000), Value(999999999999.0)}) {
    cells.push_back(Main().GetDialogSprite()->AddChild(New<cCommonItem>(
        Main(), {.p = {{"tid", GOLD}, {"c", count}},
                 .box = {.x = 100 + 50 * static_cast<double>(cells.size()), .y = 300, .width = 44, .height = 44},
                 .countRoom = 50})));
  }
  client.Settle();
  client.See("<b>7");
  client.NotSee("<b>7</b> и ещё много слов");
  client.See("999`999");
  client.See("1`000`000");
  client.See("999`999`999K");
  // A room of 50 around a 44 pixel cell leaves 3 pixels on each side, hence -3 to 47. The two
  // larger numbers are not held to this, as numbers are shown whole.
  for (const auto& cell : {cells[0], cells[1]}) {
    EXPECT_GE(cell->LocalBounds().x, -3);
    EXPECT_LE(cell->LocalBounds().Right(), 47);
  }

  // The cells change roles: the one that held a number gets words and must now cut them, while the
  // one that held words gets a number, written as text, and shows it whole.
  cells[1]->UpdateItemCount("ещё одно длинное слово вместо числа");
  client.NotSee("ещё одно длинное слово вместо числа");
  EXPECT_LE(cells[1]->LocalBounds().Right(), 47);
  cells[0]->UpdateItemCount("2000000");
  client.See("2`000`000");
}
