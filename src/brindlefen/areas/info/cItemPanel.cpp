/*
 * Builds the description of an item as sections stacked from top to bottom. The shared bottom_ is
 * the next free y: a section draws there and moves it down, so the order of calls in the
 * constructor is the order on the screen. What is true of the item's type comes from descriptor_,
 * what is true of this one instance from input_, and optional sections without data take no room.
 * Only when all sections stand is the total height known, and then the panel is either clipped to
 * it or moved whole into a scrolled body.
 */
#include "brindlefen/areas/info/cItemPanel.h"

#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cMarkupView.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Numbers.h"

using namespace info;

namespace {

constexpr double WIDTH = 270, ROW_WIDTH = 268, HALF_ROW = 21, GAP = 2;
// A spell's cell in its row, and a line of the small text at its least.
constexpr double SPELL_PITCH = 36, LEAST_LINE_HEIGHT = 8;
// What the window round a panel adds to its height at most.
constexpr double WINDOW_FRAME = 40;
constexpr double FRAME_TOP = 22, BARS_LEFT = ui::ITEM_CELL_SIZE + GAP, BARS_WIDTH = WIDTH - BARS_LEFT - 1,
                 LEVEL_WIDTH = 80;

// As many lines of the small text as a screen can show: the most of a block laid out whole.
qsizetype ScreenfulOfLines() { return static_cast<qsizetype>(std::ceil(cMain::WINDOW_HEIGHT / LEAST_LINE_HEIGHT)); }

Markup Indented(const Markup& html, int pixels) {
  return "<textformat leftmargin='" + markup::Plain(pixels) + "'>" + html + "</textformat>";
}

}  // namespace

cItemPanel::cItemPanel(cMain& main, const Value& input)
    : cControlBase(main), input_(input), descriptor_(main.GetData()->Item(input["tid"])) {
  AddHead();
  AddOwners();
  AddPrice();
  AddSpells();
  AddDescription();
  AddInstanceBlocks();
  AddRecipe();
  // The panel is shown in a window that adds its frame: one that would pass the screen's edge scrolls its rows beside
  // a bar within the screen's height.
  const double room = cMain::WINDOW_HEIGHT - WINDOW_FRAME;
  if (bottom_ <= room) {
    ClipTo(WIDTH, bottom_);
    return;
  }
  const auto body = New<cControlBase>(main_, {.width = WIDTH, .height = bottom_});
  // The children are listed before the first is moved, because a move to the body takes a child
  // out of this panel and would shift the indexes of the rest.
  std::vector<Ref<DisplayObject>> rows;
  for (int index = 0; index < ChildCount(); ++index) rows.push_back(ChildAt(index));
  for (const Ref<DisplayObject>& row : rows) body->AddChild(row);
  body->SetClip(Rect(0, 0, WIDTH, bottom_));
  ui::Scroll(*this, body, room);
  // The bar stands beside the rows, not over them, so the panel grows wider by its size.
  ClipTo(WIDTH + Thumb::SIZE, room);
}

// The gap goes above the row, and GAP is kept below it. With bottom_ at 100 and a gap of 4, the
// row runs from 104 to 125 and bottom_ becomes 127.
Rect cItemPanel::NextRow(double gap) {
  const Rect row(0, bottom_ + gap, ROW_WIDTH, HALF_ROW);
  bottom_ = row.Bottom() + GAP;
  return row;
}

// Returns the control that holds the text, whichever of the two kinds it is, so that callers can
// listen for its links.
Ref<DisplayObject> cItemPanel::AddBlock(const MadeLines& lines, double gap, Align align) {
  if (lines.Count() <= ScreenfulOfLines()) {
    const auto block = Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                    .text = lines.Joined("<br>"),
                                    .y = bottom_ + gap,
                                    .width = ROW_WIDTH,
                                    .align = align,
                                    .border = true,
                                    .background = true});
    // The height follows from the text, so it is read from the finished block.
    bottom_ = block->Bottom() + GAP;
    return block;
  }
  // A block longer than a screenful stands in a view of half the screen beside a bar, which makes and lays out only the
  // lines in sight, so that every line of it can be read however many the server sends.
  const auto like = New<cTextF>({.type = cTextF::TEXT_TYPE_MINI, .align = align});
  const auto view = Add<cMarkupView>({.width = ROW_WIDTH - Thumb::SIZE,
                                      .height = std::round(cMain::WINDOW_HEIGHT / 2),
                                      .format = like->DefaultFormat(),
                                      .background = cTextF::FIELD_BACKGROUND,
                                      .border = cTextF::FIELD_LINE});
  view->SetY(bottom_ + gap);
  lines.AppendTo(*view);
  Add<cScrollbar>({.target = view});
  // Counts the height of the view, not of its content, so a long block takes the same room however
  // many lines it has.
  bottom_ = view->Y() + view->Height() + GAP;
  return view;
}

void cItemPanel::AddHead() {
  // The title stops at 252 when there is a close cross, which starts at 254.
  const bool hasCloseButton = input_["closeButton"] != false;
  ui::TextBar(*this, {0, 0, hasCloseButton ? 252 : WIDTH - 1, 20}, NameOf("item", descriptor_["@ID"]), Align::Center,
              12);
  if (hasCloseButton) ui::CloseCross(*this, ui::CloseHolder(*this), {WIDTH - 16, 3});
  AddPicture();

  ui::TextBar(*this, {BARS_LEFT, FRAME_TOP, BARS_WIDTH, HALF_ROW},
              _(this, "Тип") + ": " + NameOf("itemtype", descriptor_["@SUB_ID"]), Align::Left);
  // The level is shown only within this branch, so a type without "@USE" has neither durability
  // nor level here. A level takes 80 and a gap from the durability bar; level 5 with a PvP level
  // of 7 reads 5/7.
  if (descriptor_["@USE"].Truthy()) {
    const double top = FRAME_TOP + ui::ITEM_CELL_SIZE - HALF_ROW;
    const bool hasLevel = descriptor_["@LEVEL"].Truthy();
    ui::TextBar(*this, {BARS_LEFT, top, BARS_WIDTH - (hasLevel ? LEVEL_WIDTH + GAP : 0), HALF_ROW}, DurabilityText(),
                Align::Left);
    Markup level = _(this, "Уровень") + ": " + markup::Plain(descriptor_["@LEVEL"]);
    if (descriptor_["@PVPLEVEL"].Number() != 0) level += "/" + markup::Plain(descriptor_["@PVPLEVEL"]);
    if (hasLevel) ui::TextBar(*this, {WIDTH - LEVEL_WIDTH - 1, top, LEVEL_WIDTH, HALF_ROW}, level);
  }
  // The head is drawn at fixed places and sets bottom_ outright instead of adding to it, so it
  // must come before every section that uses NextRow() or AddBlock().
  bottom_ = FRAME_TOP + ui::ITEM_CELL_SIZE;
  ui::TextBar(*this, NextRow(3), _(this, "Группа") + ": " + NameOf("itemgroup", descriptor_["@GROUP"]), Align::Left);
}

void cItemPanel::AddPicture() {
  const auto frame = ui::FramedBox(*this, {0, FRAME_TOP, ui::ITEM_CELL_SIZE, ui::ITEM_CELL_SIZE});
  // With no descriptor there is no id to make a path from, so the frame stays empty and the jewels
  // are left out too.
  if (!descriptor_) return;
  // Passed as the loading callback of both kinds of picture, so that the jewels are added after
  // the picture and not before it.
  const Callback<> addJewels =
      Weak([this, frame] { main_.GetData()->AddJewelriesToParent(*frame, input_["jewelry"]); });
  const QString id = descriptor_["@ID"].Text();
  if (descriptor_["@MODEL"] == "1") {
    frame->AddChild(New<cModel>(main_, {.noShadow = true}))->SetImage(ServerFile("pics/items/", id, ".xml"), addJewels);
  } else {
    ui::LoadImage(*frame, ServerFile("pics/items/", id, ".png"), {}, addJewels);
  }
}

// The instance's maximum counts only if its current value is given too; otherwise both are the
// type's usual value. For a usual 50 with "d" 30 and "dmax" 45 the text is 30/45, the 45 in red
// because it is below 50; above 50 it would be green, and at 50 white.
Markup cItemPanel::DurabilityText() const {
  const Value art = input_["art"], usual = descriptor_["@USE"];
  const Value current = art["d"].Exists() ? art["d"] : usual;
  const Value maximum = art["d"].Exists() && art["dmax"].Exists() ? art["dmax"] : usual;
  const double excess = maximum.Number() - usual.Number();
  return _(this, "Прочность") + ": " + markup::Plain(current) + "/" +
         markup::Colored(excess < 0 ? 0xFF7777 : (excess > 0 ? 0x77FF77 : 0xFFFFFF), markup::Plain(maximum));
}

void cItemPanel::AddOwners() {
  if (input_["cid"].Number() > 0) {
    const Rect row = NextRow();
    const auto badge = main_.GetData()->MakeClanSprite({{"clan_id", input_["cid"]},
                                                        {"clan_name", input_["cn"]},
                                                        {"clan_level", input_["cl"]},
                                                        {"crest", input_["cr"]},
                                                        {"prefix", _(this, "Имущество клана")},
                                                        {"size", 10},
                                                        {"width", row.width},
                                                        {"height", row.height},
                                                        {"background", true}});
    AddChild(badge, 0, row.y);
  }
  if (input_["hid"].Number() > 0) {
    HeroBar(*this, NextRow(), _(this, "Имущество героя"),
            {{"id", input_["hid"]}, {"name", input_["hname"]}, {"level", input_["hlevel"]}});
  }
  // The value is the number of seconds left. At zero or less no row is made and liveTextField_
  // stays empty, which callers of GetLiveTextField() must expect.
  if (const double seconds = input_["liveTime"].Number(); seconds > 0) {
    liveTextField_ = ui::TextBar(*this, NextRow(),
                                 _(this, "Время существования") + ": " + Markup::Escaped(cTimer::GetTime(seconds)));
  }
}

void cItemPanel::AddPrice() {
  // Turns the descriptor's XML into a list of records with "tid" and "c", the form in which it is
  // handed to the price sprite.
  const Value price = Value::List();
  for (const XmlNode& part : descriptor_.Child("PRICE").Children("ITEM")) {
    price.Push({{"tid", part["@ID"]}, {"c", part["@COUNT"].Number()}});
  }
  if (price.IsEmpty()) return;
  const auto row = AddChild(main_.GetData()->MakeResourcesPriceSprite(price, price.Size()), 0, bottom_);
  row->SetClip({});  // a long count is wider than its cell
  ui::CenterX(*row, WIDTH);
  bottom_ = row->Bottom() + GAP;
}

void cItemPanel::AddSpells() {
  constexpr double SCALE = 0.75, ROW_HEIGHT = 27;
  // Cells are made on demand, after this method has returned, so the list is shared with the
  // function that makes them.
  const auto spells = std::make_shared<const std::vector<Value>>(input_["sp"].Items());
  if (spells->empty()) return;
  const auto makeCell = [this, spells](int index) {
    const Value spell = (*spells)[index];
    const QString effect = main_.GetData()->Spell(spell["id"])["@EFFECT"].Text();
    // This record is what a click hands to showSpell, so the keys must agree in both. It names the
    // small picture for the spell's window, while the cell itself uses the tiny one.
    const Value record = {
        {"id", spell["id"]}, {"c", spell["c"]}, {"img", ServerFile("pics/spells/small/", effect, ".png")}};
    const auto cell = New<cCommonItem>(main_, {.p = record,
                                               .box = {.width = 48, .height = 36},
                                               .showCount = true,
                                               .position = cCommonItem::BOTTOM_RIGHT,
                                               .image = ServerFile("pics/spells/tiny/", effect, ".png")});
    // A cell of 48 by 36 shrinks to 36 by 27, which is exactly SPELL_PITCH by ROW_HEIGHT; the
    // scale and those two must change together.
    cell->SetScale(SCALE);
    return cell;
  };
  const auto showSpell = [this](const Value& record) {
    const auto panel = main_.GetData()->SpellInfoSprite({{"tid", record["id"]}, {"image", record["img"]}});
    ui::ShowBesidePointer(main_, ui::DraggableWindow(panel, {}, {30, 40}), {cMain::WINDOW_WIDTH, cMain::WINDOW_HEIGHT});
  };
  const auto row = New<cItemsControll>(
      main_, {.itemWidth = SPELL_PITCH, .itemHeight = ROW_HEIGHT, .indent = GAP, .OnClick = Weak(showSpell)});
  row->SetLazyItems({.count = static_cast<int>(spells->size())}, Weak(makeCell));
  // The row never wraps: in a cell of the panel's width, whose arrows move along what is wider.
  const auto grid = Add<cGrid>({.box = {.y = bottom_}, .cell = {.height = ROW_HEIGHT}, .columnsWidth = {WIDTH}});
  grid->SetContent({{row}});
  bottom_ += ROW_HEIGHT + 5;
}

void cItemPanel::AddDescription() {
  ui::FramedBox(*this, {0, bottom_, 254, 56});
  // The text runs from x 3 to 254, the frame's right edge, which leaves 16 of the panel's width.
  // Its view of 54 starts 1 below the frame's top and so stays within the 56.
  const auto text = ui::Mini(*this, TextOf("item", descriptor_["@ID"]), {3, bottom_ + 1}, 251);
  ui::Scroll(*this, text, 54);
  bottom_ += 56;
}

void cItemPanel::AddInstanceBlocks() {
  // Jewelry that carries a "list" gets no lines here, though AddPicture() still passes it on to be
  // drawn on the picture.
  if (const Value jewelry = input_["jewelry"]; jewelry.Truthy() && !jewelry["list"].Exists()) {
    AddBlock(main_.GetData()->MakeJewelryLines(jewelry), 4);
  }
  if (input_["named"].Truthy()) AddBlock(NamedLines(), 4);
  if (const Value maker = input_["creator"]; maker.Truthy()) {
    HeroBar(*this, NextRow(4), _(this, "Создатель"), {{"id", maker["id"]}, {"name", maker["name"]}});
  }
  if (const Value hero = input_["for_hero"]; hero.Truthy()) {
    HeroBar(*this, NextRow(4), _(this, "Возродится герой"),
            {{"id", hero["id"]}, {"name", hero["name"]}, {"window", true}});
  }
  if (input_["addparams"].Truthy()) {
    MadeLines lines = MarkupList{_(this, "Дополнительные параметры") + ":"};
    AddBlock(lines += cGameData::MakeParamsArray(input_["addparams"]), 0);
  }
  if (input_["pet"].Truthy()) {
    const auto block = AddBlock(PetLines(), 2);
    ui::StopPresses(*block);
    // The handler does not ask which link was followed: it opens the pet's own unit, read from
    // input_ at the time of the click.
    block->On(Event::LINK, Weak([this] {
                main_.GetData()->ShowUnitPanel({{"unit", {{"id", input_["pet"]["unit_tid"]}}}});
              }));
  }
}

MadeLines cItemPanel::NamedLines() const {
  const Value named = input_["named"], level = named["level"], exp = named["exp"];
  Markup experience =
      _(this, "Опыт") + " (" + markup::Plain(exp["pct"]) + "%): " + Markup::Escaped(Grouped(exp["cur"]));
  if (level["cur"].Int() < level["max"].Int()) {
    // The threshold of the next level is start * coeff ^ level. With a start of 100, a coeff of 2
    // and level 3 it is 800, so 650 experience shows (+150). At the highest level this part is
    // left out.
    const double nextLevel = exp["start"].Number() * std::pow(exp["coeff"].Number(), level["cur"].Number());
    experience += " (+" + Markup::Escaped(Grouped(Round(nextLevel - exp["cur"].Number()))) + ") ";
  }
  MadeLines lines(
      MarkupList{_(this, "Имя") + ": " + markup::Gold(named["name"]),
                 _(this, "Мастер имён") + ": " + markup::Plain(named["namer"]),
                 _(this, "Уровень") + ": " + markup::Plain(level["cur"]) + " / " + markup::Plain(level["max"]),
                 experience, _(this, "Дополнительные параметры") + ":"});
  return lines += cGameData::MakeParamsArray(named["params"]);
}

MadeLines cItemPanel::PetLines() const {
  const Value pet = input_["pet"], data = pet["data"];
  const auto bold = [](const Value& value) { return "<b>" + markup::Plain(value) + "</b>"; };
  MadeLines lines = MarkupList{_(this, "Питомец") + ": " + markup::GoldenLink("unit", NameOf("unit", pet["unit_tid"]))};
  if (pet["name"].Truthy()) lines << _(this, "Имя: %0", {bold(pet["name"])});
  lines << _(this, "Уровень: %0. Опыт: %1", {markup::Plain(pet["level"]), Markup::Escaped(Grouped(pet["exp"]))});
  if (data["adamant"].Number() != 0) lines << _(this, "Адамантиновых браслетов: %0", {bold(data["adamant"])});
  if (data["add_params"].IsRecord()) {
    lines << "" << _(this, "Дополнительные параметры питомца в битве") + ":";
    // The pet has a single record of parameters, so it is wrapped in a list of one for
    // MakeParamsArray().
    lines += cGameData::MakeParamsArray(Value::List({data["add_params"]}));
  }
  return lines;
}

void cItemPanel::AddRecipe() {
  const Value recipe = main_.GetData()->IsRecipe(input_);
  if (!recipe.Exists()) return;
  MadeLines lines;
  // Adds a heading and then one line for each item. The lines are made by index when needed,
  // perhaps only as a long block is scrolled, so the function holds the shared list and refers to
  // nothing local.
  const auto addItems = [&](const char* heading, const Value& items) {
    lines << Indented(_(this, heading), 5);
    const auto listed = std::make_shared<const std::vector<Value>>(items.Items());
    lines.AddMade(static_cast<int>(listed->size()), Unowned([listed](int index) {
                    const Value& item = (*listed)[index];
                    return Indented(markup::GoldenLink(markup::Plain(item["id"]), NameOf("item", item["id"])) + " x" +
                                        markup::Plain(item["c"]),
                                    15);
                  }));
  };
  addItems("Результат:", recipe["result"]);
  addItems("Ингредиенты:", recipe["costs"]);
  if (const Value adds = recipe["adds"]; !adds.IsEmpty()) {
    lines << Indented(_(this, "Дополнительные параметры с <FONT COLOR='#FFE794'>%0</FONT> уровня:", {adds["level"]}),
                      5);
    const auto parameters = std::make_shared<const std::vector<Value>>(adds["params"].Items());
    lines.AddMade(static_cast<int>(parameters->size()), Unowned([parameters](int index) {
                    const Value& parameter = (*parameters)[index];
                    return Indented(markup::Colored(markup::GOLDENROD, NameOf("param", parameter["id"])) + ": " +
                                        markup::Signed(parameter["value"]),
                                    15);
                  }));
  }
  const auto block = AddBlock(lines, 8, Align::Left);
  ui::StopPresses(*block);
  // The text of the event is the first argument given to GoldenLink(), here the item's id, so each
  // line opens its own item.
  block->On(Event::LINK, Weak([this](Event& event) { main_.GetData()->ShowItemInfo({{"tid", event.text}}); }));
}
