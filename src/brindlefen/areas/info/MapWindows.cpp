/*
 * Builds two windows of map information: one for an object, with its picture, description, army,
 * status, drop and battles, the other for an NPC, with its fief and drop. Both are panels filled
 * from the top down, where the y returned by one builder is passed to the next, so a section that
 * returns it unchanged takes no room. Once the content's height is known, Show adds the buttons,
 * clips the panel and puts it in a draggable window beside the pointer.
 */
#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Numbers.h"

using namespace info;

namespace {

constexpr double OBJECT_WIDTH = 276, NPC_WIDTH = 260, PICTURE_HEIGHT = 112, GAP = 5;
// The visit value v reads as a scale: above 0 is the wait until the next visit, 0 is not visited,
// -1 gives no row, and -2 is visited with no wait told. A lower one, such as the -3 that AddStatus
// puts in for a missing v, means that there is nothing to say.
constexpr int VISITED = -2, NO_VISIT_ROW = -1;
constexpr int STAMP_IMPOSSIBLE = -1, STAMP_SET = 0, STAMP_POSSIBLE = 1;

// A catalogue text of a map object's group. An object without a descriptor has no group, and shows the bare key.
Markup ObjectText(const char* field, const XmlNode& descriptor) {
  return CatalogueTextOrKey("object", field, descriptor["@GROUP"]);
}

// The builders below add a piece at `y` and give the top of the next one.

double AddObjectHead(cControlBase& panel, const Value& object, const XmlNode& descriptor) {
  // The bar is 256 wide in a window of 276, which leaves the right end free for the close cross
  // that Show puts at 260.
  ui::TextBar(panel, {0, 0, 256, 22}, markup::Colored(markup::GOLD, ObjectText("name", descriptor)), Align::Center, 12);
  double y = 22 + GAP;
  if (const Value clan = object["c"]; clan.Truthy()) {
    const auto badge = panel.GetMain().GetData()->MakeClanSprite({{"clan_id", clan["id"]},
                                                                  {"clan_name", clan["n"]},
                                                                  {"clan_level", clan["l"]},
                                                                  {"crest", clan["c"]},
                                                                  {"prefix", _<cGameData>("Имущество клана") + ": "},
                                                                  {"textType", "mini"}});
    ui::CenterX(*panel.AddChild(badge, 0, y), OBJECT_WIDTH);
    y = badge->Bottom();
  }
  if (object["name"].Truthy()) {
    y = ui::Centered(panel, cTextF::TEXT_TYPE_MINI, markup::Colored(0x87CEEB, markup::Plain(object["name"])), y,
                     OBJECT_WIDTH)
            ->Bottom() +
        GAP;
  }
  return y;
}

double AddObjectPicture(cControlBase& panel, const Value& type, const XmlNode& descriptor, double y) {
  // The picture's room is kept even without a descriptor, so the sections below start at the same
  // place.
  if (!descriptor) return y + PICTURE_HEIGHT + GAP;
  cMain& main = panel.GetMain();
  const auto box = panel.Add<cControlBase>({.y = y, .width = OBJECT_WIDTH, .height = PICTURE_HEIGHT});
  box->ClipToContent();
  const auto model = box->AddChild(New<cModel>(main));
  model->SetImage(ServerFile("pics/objects/", descriptor["@NAME"].Text(), ".xml"), model->Weak([model = model.Get()] {
    const ModelSize size = model->GetDimensions();
    // The size is read once the image has come, so scaling waits for it. A model 300 by 224 gets
    // scale 0.5 and stands at x 63, y 0; one 80 high keeps scale 1 and stands at y 16. Only the
    // height is tested: a wide model is not shrunk to the width.
    const double scale = size.height > PICTURE_HEIGHT ? PICTURE_HEIGHT / size.height : 1;
    model->DisplayObject::SetScale(scale);
    model->MoveTo(Round((OBJECT_WIDTH - size.width * scale) / 2), Round((PICTURE_HEIGHT - size.height * scale) / 2));
  }));

  // The picture answers to Ctrl and release only when an item is found for the object's type by
  // MID; of several, the first is shown.
  if (const auto items = main.GetData()->GetItemData({{"MID", type}}); !items.empty()) {
    box->On(Event::RELEASE, main.Weak([&main, id = items.front()["@ID"]](Event& event) {
      if (!main.GetKeys(event).ctrl) return;
      event.Stop();
      main.GetData()->ShowItemInfo({{"tid", id}});
    }));
  }
  return box->Bottom() + GAP;
}

double AddDescription(cControlBase& panel, const Markup& html, double y) {
  if (html.Html().trimmed().isEmpty()) return y;
  // The frame's height comes from the text, so the text is made first and then raised above the
  // frame added after it.
  const auto text = ui::Mini(panel, html, {GAP, y + 1}, OBJECT_WIDTH - 2 * GAP);
  const auto box = ui::FramedBox(panel, {0, y, OBJECT_WIDTH, text->Height() + 2});
  text->Raise();
  return box->Bottom() + GAP;
}

Markup VisitText(double visit) {
  if (visit == 0) return _<cGameData>("Не посещено");
  const Markup visited = _<cGameData>("Посещено");
  return visit == VISITED ? visited
                          : visited + ". " + _<cGameData>("Следующий визит через") + " " +
                                Markup::Escaped(cTimer::NumberToDate(visit));
}

double AddStatus(cControlBase& panel, const Value& object, double y) {
  const double visit = object["v"].Number(VISITED - 1), hostility = object["w"].Number(-1);
  if (visit < VISITED && hostility < 0) return y;
  y = ui::SectionBar(panel, _<cGameData>("Статус"), y, OBJECT_WIDTH - 2);
  const auto addRow = [&](const Markup& text) { y = ui::Line(panel, {0, y, OBJECT_WIDTH, 16}, text)->Bottom(); };
  if (visit >= VISITED && visit != NO_VISIT_ROW) addRow(VisitText(visit));
  if (hostility >= 0) addRow(_<cGameData>("Враждебность") + ": " + _<cGameData>(hostility == 1 ? "да" : "нет"));
  return y + GAP;
}

double AddDrop(cControlBase& panel, const Value& drop, double y, double width) {
  if (drop.IsEmpty()) return y;
  y = ui::SectionBar(panel, _<cGameData>("Дроп"), y, width - 2);
  return panel.AddChild(panel.GetMain().GetData()->MakeDropSprite(drop, width), 1, y)->Bottom() + GAP;
}

double AddBattles(cControlBase& panel, const Value& battles, double y, double height) {
  constexpr double LIST_WIDTH = OBJECT_WIDTH - 16;
  // The scroll bar's arrows and thumb need that much.
  const double leastHeight = cScrollbar::ShortestHeight();
  if (battles.IsEmpty()) return y;
  y = ui::SectionBar(panel, _<cGameData>("Информация"), y, OBJECT_WIDTH - 2) + GAP;
  // The battles are made as they scroll into sight, each centred in a line of the list's width.
  cMain& main = panel.GetMain();
  const auto shown = std::make_shared<const std::vector<Value>>(battles.Items());
  const auto list = New<cLazyView>(
      main, {.box = {.y = y, .width = LIST_WIDTH},
             .list = {.count = static_cast<int>(shown->size()),
                      .measured = main.Weak([&main, shown](int index) -> Ref<DisplayObject> {
                        const auto holder = New<cControlBase>(main, {.width = LIST_WIDTH});
                        const auto line =
                            holder->AddChild(main.GetData()->MakeBattleInfoSprite(shown->at(index)["sides"]));
                        // A line wider than the list stays at the left edge, since centring would
                        // give it a negative X.
                        if (line->Width() < LIST_WIDTH) ui::CenterX(*line, LIST_WIDTH);
                        return holder;
                      })}});
  // The list fills what is left down to the window's height: at y 300 of 440 it gets 140, if the
  // scroll bar needs no more. When the sections above have used up that room, the bar's least
  // height wins and the returned y passes the given height.
  const double room = std::max(height - y, leastHeight);
  ui::Scroll(panel, list, room);
  return y + room;
}

// The error is read only for a status of -1. An unknown status or error gives empty text, and
// AddFief still shows its section.
Markup FiefText(const Value& fief) {
  const auto chance = [](const Value& percent) { return _<cGameData>("Шанс на успех: %0%", {markup::Plain(percent)}); };
  if (fief["status"] == STAMP_POSSIBLE) return chance(fief["params"]["chance"]);
  if (fief["status"] == STAMP_SET) {
    return _<cGameData>("Клеймил: %0", {markup::Plain(fief["stamp"]["h"])}) + "\n" + chance(fief["stamp"]["c"]);
  }
  if (fief["status"] != STAMP_IMPOSSIBLE) return {};
  switch (fief["error"].Int()) {
    case 1:
      return _<cGameData>("В разведке нельзя клеймить");
    case 2:
      return _<cGameData>("Здесь нельзя ставить Клеймо");
    case 3:
      return _<cGameData>("У героя нет нужного Клейма");
    default:
      return {};
  }
}

double AddFief(cControlBase& panel, const Value& npc, double y) {
  const Value fief = npc["feod"], stampType = fief["stamp_tid"];
  if (!fief.Truthy()) return y;
  cMain& main = panel.GetMain();
  y = ui::SectionBar(panel, _<cGameData>("Феод"), y, NPC_WIDTH - 2) + GAP;
  const bool canStamp = fief["status"] == STAMP_POSSIBLE;
  // With a stamp type, the cell at x 10 and a gap take the left side, and the text and button
  // share what remains of 258; without one they have the whole 258.
  const double left = stampType.Exists() ? 10 + ui::ITEM_CELL_SIZE + GAP : 0, width = NPC_WIDTH - 2 - left;
  if (stampType.Exists()) {
    panel.AddChild(ui::ItemTypeCell(main, stampType, {.tooltip = NameOf("item", stampType), .tipAlign = Align::Left}),
                   10, y + GAP);
  }

  const auto text = ui::Centered(panel, cTextF::TEXT_TYPE_SIMPLE, FiefText(fief), y, width);
  text->SetX(left);
  // A cell or a button fixes the height at 54; text alone gets its own height but at least 25, so
  // 12 becomes 25 and 40 stays 40.
  const double height = stampType.Exists() || canStamp ? 54 : std::max(25.0, text->Height());
  if (canStamp) {
    const auto stamp = [&main, close = ui::CloseHolder(panel), id = npc["id"]] {
      close();
      main.Module<cHeroData>().GetParts().fiefs.StampFief(id);
    };
    ui::CenterX(*ui::TextButton(panel, _<cGameData>("Клеймить"), 80, main.Weak(stamp), {0, text->Bottom() + GAP}),
                width, left);
  } else {
    ui::CenterY(*text, height, y);
  }
  return y + height + GAP;
}

void Show(const Ref<cControlBase>& panel, const Value& cond, Point size, double inset) {
  ConditionsButton(*panel, cond, {4, 3});
  // The inset moves the cross in from the right edge: it stands at 260 in the object window and,
  // with an inset of 4, at 240 in the NPC's.
  ui::CloseCross(*panel, ui::CloseHolder(*panel), {size.x - 16 - inset, 3});
  panel->ClipTo(size.x, size.y);
  ui::ShowBesidePointer(panel->GetMain(), ui::DraggableWindow(panel, {.closeAfterMouseUp = true}),
                        {cMain::WINDOW_WIDTH, cMain::WINDOW_HEIGHT}, GAP);
}

}  // namespace

void cGameData::MakeObjectInfoWindow(const Value& params) {
  const bool isPlain = !params["name"].Truthy() && params["a"].IsEmpty() && params["p"].IsEmpty();
  // This is the least height and also the line down to which the battle list stretches, so it is
  // chosen before the sections are added. An object without name, army or battles gets 250 even
  // when it has a drop.
  const double height = isPlain ? 250 : (params["drop"].Exists() ? 440 : 340);
  const XmlNode descriptor = MapObject(params["tid"]);

  const auto panel = New<cControlBase>(main_);
  double y = AddObjectHead(*panel, params, descriptor);
  y = AddObjectPicture(*panel, params["tid"], descriptor, y);
  y = AddDescription(*panel, ObjectText("text", descriptor), y);
  if (!params["a"].IsEmpty()) {
    y = panel->AddChild(MakeObjectArmySprite({{"army", params["a"]}, {"width", OBJECT_WIDTH}}), 0, y)->Bottom() + GAP;
  }
  y = AddStatus(*panel, params, y);
  y = AddDrop(*panel, params["drop"], y, OBJECT_WIDTH);
  y = AddBattles(*panel, params["p"], y, height);
  // With a least height of 340, a y of 300 gives a window 340 high and a y of 420 keeps 420; the
  // upper bound leaves 30 of the screen's height.
  Show(panel, params["cond"], {OBJECT_WIDTH, Clamp(y, height, cMain::WINDOW_HEIGHT - 30)}, 0);
}

void cGameData::MakeNPCInfoWindow(const Value& params) {
  const auto panel = New<cControlBase>(main_);
  const Value unit = {{"id", params["tid"]}, {"count", params["c"]}};
  double y =
      panel->AddChild(UnitInfoSprite({{"unit", unit}, {"adds", Value::Record()}, {"button", false}}))->Bottom() + GAP;
  y = AddFief(*panel, params, y);
  y = AddDrop(*panel, params["drop"], y, NPC_WIDTH);
  // The height is just what the sections took, with no least or greatest value such as the object
  // window has.
  Show(panel, params["cond"], {NPC_WIDTH, y}, 4);
}
