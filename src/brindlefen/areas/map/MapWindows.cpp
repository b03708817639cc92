// The small windows of the world map.

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/map/cGameObject.h"
#include "brindlefen/areas/map/cLand.h"
#include "brindlefen/areas/map/cMap.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pControls/cWindow.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Numbers.h"

using namespace world;

namespace {

constexpr double LIST_WIDTH = 182, LIST_ROW_HEIGHT = 30;
// The typed cell's place in a scouted window.
constexpr Cell PIECE_CENTER{13, 11};

// Pairs of item tid and count, for the price row in the window; the scouting command itself is
// given nothing but a cell.
Value ViewPieceCost() {
  constexpr std::pair<int, int> COST[] = {{31, 3000}, {32, 4}, {33, 4}, {34, 2}, {35, 2}, {36, 2}, {37, 2}};
  const Value cost = Value::List();
  for (const auto& [tid, count] : COST) cost.Push({{"tid", tid}, {"c", count}});
  return cost;
}

// A stone window around an empty panel of that size.
struct Panel {
  // Builds the window but does not show it: the caller fills contents and puts window on a layer.
  Panel(cMain& main, Point size, BoxOptions box) : contents(New<cControlBase>(main)) {
    contents->ClipTo(size.x, size.y);
    box.shadow = true;
    window = New<cWindow>(main, {.contents = contents, .flags = cWindow::FLAG_NEED_CENTER, .box = box});
  }
  // The callback holds a plain pointer guarded by Weak, not a reference. The buttons inside the
  // window keep this callback, and a reference would make the window keep itself alive.
  Callback<> Close() const {
    return window->Weak([closed = window.Get()] { closed->Destroy(); });
  }

  Ref<cControlBase> contents;
  Ref<cWindow> window;
};

// On the side of the pointer where there is room.
void ShowBesidePointer(cMain& main, const Ref<DisplayObject>& window, double gap = 0) {
  // If the window would cross the right or bottom border, it is put on the other side of the
  // pointer. With a stage 800 wide, a pointer at 700, a gap of 5 and a window of 200, the right
  // end would be 905, so x becomes 495. The gap counts sideways only.
  const Point pointer = main.LocalPointer();
  const double x =
      pointer.x + gap + window->Width() > cMain::WINDOW_WIDTH ? pointer.x - gap - window->Width() : pointer.x + gap;
  const double y = pointer.y + window->Height() > cMain::WINDOW_HEIGHT ? pointer.y - window->Height() : pointer.y;
  // Where the other side has no room either, the window is held at the left or top border.
  main.GetDialogSprite()->AddChild(window, std::max(Round(x), 0.0), std::max(Round(y), 0.0));
}

// The input begins 20 to the right of its label and takes digits alone, so no minus sign or
// fraction can be typed; the starting value is rounded to match.
Ref<cTextF> AddCoordinate(cControlBase& parent, const Markup& label, double left, double value) {
  ui::Label(parent, label, {left, 40});
  const auto field = ui::Input(parent, {left + 20, 40, 60, 0});
  field->SetAllowedCharacters("0-9");
  field->SetText(NumberText(Round(value)));
  return field;
}

}  // namespace

// Shows what was picked up and takes the object off the map at once, without waiting for the next
// refresh to leave it out.
void cMap::ActionTake(const Value& params) {
  constexpr double WIDTH = 230;
  const Panel panel(main_, {WIDTH, 140}, {.isDraggable = true, .OnEscClose = [] {}});
  const Value tid = params["tid"];
  ui::Title(*panel.contents, _(this, "Вы подобрали"), {0, 8}, WIDTH);
  const auto item =
      panel.contents->Add<cCommonItem>({.p = {{"c", params["c"]}},
                                        .box = {.x = (WIDTH - 44) / 2, .y = 29, .width = 44, .height = 44},
                                        .title = NameOf("item", tid),
                                        .position = cCommonItem::BOTTOM_RIGHT,
                                        .image = ServerFile("pics/items/", tid.Text(), ".png")});
  item->On(Event::PRESS, Weak([this, tid](Event& event) {
             // Stopped here, so that pressing the item does not also act on the draggable window
             // around it.
             event.Stop();
             main_.GetData()->ShowItemInfo({{"tid", tid}});
           }));
  ui::CenterX(*ui::OkButton(*panel.contents, panel.Close(), {0, 102}), WIDTH);
  ShowBesidePointer(main_, panel.window);

  // The registry's key is the kind and the server's id joined by an underscore, so id 57 becomes
  // the dynamic kind's number followed by _57. An object already gone is no error.
  RemoveObjectById(QString("%1_%2").arg(MAP_OBJECT_TYPE_DYNAMIC_OBJECT).arg(params["id"].Text()));
  AddUpdateDynamicFunction();
}

// Lists who is on the cell. With a single object there is nothing to choose, so its information
// opens directly; an empty cell opens nothing.
void cMap::MakeObjectsListWindow(Cell cell) {
  const int zone = land_->GetGrid().GetCellZoneByCoord(cell);
  Occupants holders = land_->GetGrid().GetObjectsByBusyCell(cell);
  // A monster holds the square around it too, so without this a cell beside it would list it as
  // standing there. It is done before the count below, which must not include such neighbours.
  std::erase_if(holders.units, [cell](const Occupant& monster) { return monster.cell != cell; });
  // The sections refer to the vectors in holders and do not copy them, so holders must outlive
  // them.
  const std::pair<const char*, const std::vector<Occupant>&> sections[] = {
      {"Монстры", holders.units}, {"Герои", holders.heroes}, {"Объекты", holders.dynamicObjects}};
  if (holders.units.size() + holders.heroes.size() + holders.dynamicObjects.size() <= 1) {
    for (const auto& [title, objects] : sections) {
      // The id is expected in the registry: AddObjectOnLand registers an object before placing it,
      // and RemoveObjectById releases its cells along with the entry.
      if (!objects.empty()) ShowObjectInfo(*GetObjectById(objects.front().id), zone);
    }
    return;
  }

  const Panel panel(main_, {200, 200}, {.width = 230, .height = 230, .isDraggable = true, .closeAfterMouseUp = true});
  ui::Title(*panel.contents, _<cLand>("Здесь находятся:"), {}, LIST_WIDTH);
  ui::CloseCross(*panel.contents, panel.Close(), {LIST_WIDTH, 2});
  const auto list = panel.contents->Add<cControlBase>({.y = 25, .width = LIST_WIDTH});
  for (const auto& [title, objects] : sections) {
    if (!objects.empty()) AddObjectsList(*list, _<cLand>(title), objects, zone);
  }
  ui::StopPresses(*ui::Scroll(*panel.contents, list, 175));
  ShowBesidePointer(main_, panel.window, 5);
}

// Adds one section under what the list already holds. It starts at the list's present height and
// sets the new one at the end, which is where the next section begins. If the title ends at 18,
// three rows bring the height to 108.
void cMap::AddObjectsList(cControlBase& list, const Markup& title, const std::vector<Occupant>& objects, int zone) {
  double top =
      list.Add<cTextF>(
              {.type = cTextF::TEXT_TYPE_TITLE, .text = title, .y = list.Height(), .width = LIST_WIDTH, .size = 12})
          ->Bottom();
  for (const Occupant& occupant : objects) {
    const Ref<cGameObject> object = GetObjectById(occupant.id);
    const auto name = ui::CellText(object->GetName(), LIST_WIDTH);
    ui::CenterY(*list.AddChild(name), LIST_ROW_HEIGHT, top);
    top += LIST_ROW_HEIGHT;
    for (const EventType type : {Event::RELEASE, Event::RIGHT_CLICK}) {
      // The handler keeps its own reference to the object, so the row still has one to ask about
      // if a refresh removes the figure while the window is open.
      name->On(type, Weak([this, object, zone](Event& event) {
                 // One handler serves both events: a right click opens the information, a plain
                 // left click is let through, and a left click counts with Ctrl held.
                 if (event.type == Event::RELEASE && !main_.GetKeys(event).ctrl) return;
                 event.Stop();
                 ShowObjectInfo(*object, zone);
               }));
    }
  }
  list.SetHeight(top);
}

// Chooses the request by kind. A player's hero is looked up by name, the others by the server's
// id, and the zone goes along for computer heroes and objects.
void cMap::ShowObjectInfo(const cGameObject& object, int zone) {
  const ObjectInfo& info = object.GetParams();
  if (info.t == MAP_OBJECT_TYPE_UNIT) return CommandGetNPCInfo(info.ServerId());
  if (info.t == MAP_OBJECT_TYPE_HERO) return main_.GetData()->ShowHeroInteractionMenu(info.n);
  if (info.t == MAP_OBJECT_TYPE_AIHERO) return CommandGetAIHeroInfo(info.ServerId(), info.tid, zone);
  CommandGetInfo(info.ServerId(), info.tid, zone);
}

// Asks for the centre of the piece to scout, with the given point filled in. The window is modal,
// and nothing is sent until it is confirmed.
void cMap::ViewMapPiece(Point center) {
  constexpr double WIDTH = 270;
  const Panel panel(main_, {WIDTH, 160},
                    {.width = WIDTH + 20, .height = 180, .border = cBorder::TYPE_2, .isModal = true});
  cControlBase& contents = *panel.contents;
  contents.Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE,
                        .text = _(this, "Разведать центр миникарты?"),
                        .y = 5,
                        .width = WIDTH,
                        .fixedSize = true});
  const auto x = AddCoordinate(contents, "x:", 45, center.x);
  const auto y = AddCoordinate(contents, "y:", 145, center.y);
  ui::CenterX(*ui::Label(contents, _(this, "Плата:"), {0, 66}), WIDTH);
  ui::CenterX(*ui::PriceRow(contents, ViewPieceCost(), {0, 88}), WIDTH);

  // With an empty field the click does nothing and the window stays open for the player to
  // complete it.
  const auto scout = Weak([this, x, y, close = panel.Close()] {
    // The scouting is paid for, so it is never asked for without a place.
    if (x->Length() == 0 || y->Length() == 0) return;
    // The command wants the top left cell of the piece, not its centre: 100,80 typed gives 87,69.
    CommandViewMapPiece(Cell::Of({{"x", x->Text()}, {"y", y->Text()}}) - PIECE_CENTER);
    close();
  });
  ui::OkCancelRow(contents, {WIDTH / 2, 132}, scout, panel.Close());
  ui::ShowCentered(main_, panel.window);
}

// Called for every update that shows a scouted piece, so it returns while the window is already
// there.
void cMap::MakeViewPieceWarningWindow() {
  if (viewPieceWarningWindow_) return;
  constexpr double WIDTH = 180;
  const Panel panel(main_, {WIDTH, 80}, {.border = cBorder::TYPE_2, .isDraggable = true, .OnEscClose = [] {}});
  ui::Title(*panel.contents, _(this, "Разведка карты"), {0, 10}, WIDTH);
  // Ends the view of the piece: closes the window, clears the mark in the window's record if there
  // still is one, and asks for the own hero to be set again.
  const auto finish = Weak([this, close = panel.Close()] {
    close();
    if (mapInfo_.Exists()) mapInfo_.Set("piece", false);
    main_.Module<cUser>().CommandSetHero(QString::number(main_.Module<cHero>().GetHeroId()), true, false, false);
  });
  ui::CenterX(*ui::TextButton(*panel.contents, _(this, "Закончить"), 80, finish, {0, 42}), WIDTH);
  viewPieceWarningWindow_ = main_.GetDialogSprite()->AddChild(panel.window, 13, 46);
}
