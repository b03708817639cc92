// The windows of the clan map's buildings that the server opens: building sites, teleports, effects, robbing, and
// the repair screen of a damaged building.

#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cScrollArea.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pLocalization/LevelPhrase.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"
#include "platform/base/Xml.h"

namespace clan {

namespace {

// Builds the windows the server opens for the map's buildings and turns the player's clicks in
// them into clan commands. Effects, teleports and building sites share one path:
// OpenBuildingWindow makes a page and asks BuildingPage whether a list may go on it, the caller
// fills that list, and Present measures it and wraps the page in a window. A damaged building gets
// the repair screen in place of the list, so a caller that allows repair must test list before
// filling it. Robbing has a small window of its own. Commands go out through CloseThen, which
// closes the window first.
constexpr double LIST_WIDTH = 640, LIST_HEIGHT = 420;

// A catalogue text, or empty when the catalogue has none.
Markup Catalogued(const QString& key) { return HasCatalogueText(key) ? __(key) : Markup(); }

// "Name x3<br>" for each entry.
Markup ItemLines(const Value& items) {
  // The last line ends with a break too, and an empty list gives an empty text.
  Markup lines;
  for (const Value& entry : items) {
    lines += NameOf("item", entry["tid"]) + " x" + markup::Plain(entry["c"]) + "<br>";
  }
  return lines;
}

// The price row, or "Бесплатно" without a price.
Ref<DisplayObject> PriceCell(cClan& clan, const Value& price) {
  // The test is whether a price is present, not how large it is, so an empty price that is present
  // still goes to MakeResourcesPriceSprite.
  if (!price.Exists()) return ui::CellText(_<cClan>("Бесплатно"));
  return clan.GetMain().GetData()->MakeResourcesPriceSprite(price);
}

// A building window: its title, its info text, and either the list, the repair screen or nothing, by its state.
// Gives the page on which the list goes, or empty.
struct BuildingWindow {
  Ref<cControlBase> contents;
  // Empty when BuildingPage gives no offset, that is, when the state is anything but STAY.
  Ref<cControlBase> list;
  WeakRef<cWindow> window;
};

BuildingWindow OpenBuildingWindow(cClan& clan, const Value& params, const Markup& info, bool hasRepair) {
  cMain& main = clan.GetMain();
  BuildingWindow building{.contents = New<cControlBase>(main, {.width = LIST_WIDTH})};
  // A building site has no repair screen.
  const Value inOrder{{"state", cClan::CLAN_MAP_OBJECT_STATE_STAY}};
  // The condition tests whether an offset came back, not its value: without an info text the
  // offset is 0 and the list is still made. With hasRepair false the state passed on is always
  // STAY, so the list is certain to exist, and ShowBuildList relies on that.
  if (const auto top = BuildingPage(clan, *building.contents, hasRepair ? params : inOrder, info)) {
    building.list = building.contents->Add<cControlBase>({.y = *top, .width = LIST_WIDTH});
  }
  return building;
}

// Call this after the list is filled, since it reads the list's height. With a list starting at
// 30, a height of 200 makes the page 230 high, while a height of 600 makes it 450 and puts the
// list in a 420 high scroll. Without a list the page keeps the height it already has.
void Present(cClan& clan, BuildingWindow& building, const Markup& title) {
  if (building.list) {
    building.contents->SetHeight(building.list->Y() + std::min(building.list->Height(), LIST_HEIGHT));
    if (building.list->Height() > LIST_HEIGHT) ui::Scroll(*building.contents, building.list, LIST_HEIGHT);
  }
  building.window = Window(clan, building.contents, title, {});
}

// Closes the window that holds the page, then runs what follows.
Callback<> CloseThen(cClan& clan, const WeakRef<cControlBase>& page, Callback<> then) {
  // The window is looked up on the click, not when the button is made, because the page is put
  // into its window only later. The walk goes up through the parents, as a scroll or another
  // holder may stand between page and window, and stops at the first window found. What follows
  // runs even if the page is already gone, and an empty callback means just closing.
  return clan.Weak([page, then] {
    if (const auto shown = page.Lock()) {
      for (Ref<Container> holder = shown->Parent(); holder; holder = holder->Parent()) {
        if (const auto window = holder.As<cWindow>()) {
          window->Destroy();
          break;
        }
      }
    }
    if (then) then();
  });
}

}  // namespace

// Puts the info text at the top and returns the offset below it where a list may start, 8 under
// the text or 0 without one. Nothing is returned for a damaged building, whose repair screen is
// added here, nor for an unknown or missing state, which leaves the info text alone on the page.
std::optional<double> BuildingPage(cClan& clan, cControlBase& page, const Value& params, const Markup& info) {
  const double width = page.Width();
  const double top = info.isEmpty() ? 0 : ui::Centered(page, cTextF::TEXT_TYPE_MINI, info, 0, width)->Bottom() + 8;
  const int state = params["state"].Int(-1);
  if (state == cClan::CLAN_MAP_OBJECT_STATE_STAY) return top;
  if (state == cClan::CLAN_MAP_OBJECT_STATE_DAMAGED) AddRepairScreen(clan, page, params, top, width);
  return std::nullopt;
}

// Lists the repair cost under the notice and sets the page height itself, because Present sizes a
// page only when it has a list.
void AddRepairScreen(cClan& clan, cControlBase& page, const Value& params, double top, double width) {
  const auto text = ui::Centered(page, cTextF::TEXT_TYPE_SIMPLE,
                                 _<cClan>("Это строение повреждено и требует ремонта.") + "<br><br>" +
                                     _<cClan>("Расходы на ремонт:") + "<br>" + ItemLines(params["repair_items"]),
                                 top, width);
  const Value objectId = params["oid"];
  // The button sits on this page, so a strong reference in its callback would make the page hold
  // itself alive.
  const WeakRef<cControlBase> weak = &page;
  ui::TextButton(page, _<cClan>("Починить"), 80, CloseThen(clan, weak, clan.Weak([&clan, objectId] {
                   clan.CommandClanMapObjectRepair({{"oid", objectId}});
                 })),
                 {(width - 80) / 2, text->Bottom() + 10});
  page.SetHeight(text->Bottom() + 40);
}

// With hasRepair true, a damaged building shows the repair screen under the same info text and
// title, and the table is skipped.
void ShowEffects(cClan& clan, const Value& params) {
  BuildingWindow building = OpenBuildingWindow(
      clan, params,
      _<cClan>("Эффекты одного типа не совместимы друг с другом. Элитные эффекты работают в большинстве турниров."),
      true);
  if (building.list) {
    const auto grid = New<cGrid>(clan.GetMain(), {.titles = {_<cClan>("Эффект"), _<cClan>("Тип"), _<cClan>("Время"),
                                                             _<cClan>("Плата"), _<cClan>("Действие")},
                                                  .cell = {.height = 50},
                                                  .columnsWidth = {220, 80, 90, 150, 90}});
    grid->ShowGrid();
    const WeakRef<cControlBase> page = building.contents;
    // The rows are made as the list that holds the table scrolls them into sight.
    const auto makeRow = clan.Weak([&clan, page](const Value& offer) -> cGrid::Row {
      MarkupList bonuses;
      // Each entry is an object of parameter names and values. A parameter without a catalogue
      // name is left out of the line, so no raw key is shown.
      for (const Value& object : offer["e"]) {
        for (const auto& [key, value] : object.Entries()) {
          const Markup name = Catalogued("param::name::" + key);
          if (!name.isEmpty()) bonuses << name + " " + markup::Signed(value);
        }
      }
      const Markup name = NameOf("effect", offer["id"]);
      const double time = offer["time"].Number();
      // The row's values are copied out of the offer, because the button uses them long after the
      // row maker has returned.
      const Value id = offer["id"];
      const auto action = New<cControlBase>(clan.GetMain());
      ui::TextButton(*action, _<cClan>("Получить"), 80, clan.Weak([&clan, name, time, id, page] {
        ui::Confirm(clan.GetMain(),
                    _<cClan>("Получить эффект<br>%0<br>на срок: %1,<br>внеся указанную плату?",
                             {name, markup::Plain(cTimer::NumberToDate(time))}),
                    CloseThen(clan, page, clan.Weak([&clan, id] {
                      clan.CommandClanMapGetEffect({{"id", id}});
                    })));
      }));
      return {ui::CellText(name + "<br><FONT SIZE='-2'>" + Joined(bonuses, ", ") + "</FONT>", 210),
              ui::CellText(offer["t"].Number() == 0 ? _<cClan>("Обычный") : _<cClan>("Элитный")),
              ui::CellText(markup::Plain(cTimer::GetTime(time))), PriceCell(clan, offer["pay"]), action};
    });
    grid->SetLazyContent(params["l"], makeRow, {.view = building.list});
    building.list->AddChild(grid);
  }
  Present(clan, building, _<cClan>("Доступные эффекты"));
}

// Stacks three sections on one list: places, heroes and clans, taken from lists 0, 1 and 2 of the
// message. A place carries its own price, while heroes and clans are priced from the shared prices
// object. The variable y is the running offset, and each block moves it down for the next.
void ShowTeleports(cClan& clan, const Value& params) {
  cMain& main = clan.GetMain();
  BuildingWindow building = OpenBuildingWindow(clan, params, {}, true);
  if (building.list) {
    cControlBase& list = *building.list;
    const WeakRef<cControlBase> page = building.contents;
    const Value lists = params["l"];
    const Value prices = params["prices"];
    double y = 0;
    // Captures by reference and moves y, so it may be called only while this function runs. A bar
    // is 22 high and y moves by 28, which leaves a gap of 6.
    const auto section = [&](const char* title) {
      const auto bar = list.Add<cControlBase>(
          {.y = y, .width = LIST_WIDTH, .height = 22, .backgroundColor = 0x3A2A18, .backgroundAlpha = 0.8});
      ui::Centered(*bar, cTextF::TEXT_TYPE_SIMPLE, markup::Gold(_<cClan>(title)), 2, LIST_WIDTH);
      y += 28;
    };
    // Captures by value, unlike section, because the row makers keep a copy and call it when rows
    // scroll into sight, after this function has returned.
    const auto moveButton = [&clan, page](Callback<> send) {
      const auto cell = New<cControlBase>(clan.GetMain());
      ui::TextButton(*cell, _<cClan>("Переместиться"), 120, clan.Weak([&clan, send, page] {
        ui::Confirm(clan.GetMain(), _<cClan>("Переместиться, внеся указанную плату?"), CloseThen(clan, page, send));
      }));
      return cell;
    };

    section("Карта");
    const auto places =
        New<cGrid>(main, {.titles = {_<cClan>("Место на карте"), _<cClan>("Плата"), _<cClan>("Действие")},
                          .cell = {.height = 40},
                          .columnsWidth = {300, 180, 140}});
    places->ShowGrid();
    // The tables' rows are made as the list that holds them scrolls them into sight.
    places->SetLazyContent(lists[0], clan.Weak([&clan, moveButton](const Value& place) -> cGrid::Row {
      // The type decides which id names the place: "c" and "f" read fid, the rest read rid. The
      // command carries just the type; the ids serve the text.
      const QString type = place["type"].Text();
      const Markup text = type == "c" ? _<cClan>("Столица фракции: %0", {NameOf("fraction", place["fid"])})
                          : type == "f" ? _<cClan>("Крепость: %0", {NameOf("fortress", place["fid"])})
                                        : NameOf("region", place["rid"]);
      return {ui::CellText(text, 290), PriceCell(clan, place["pay"]), moveButton(clan.Weak([&clan, type] {
                clan.CommandClanMapTP({{"tt", cClan::CLAN_MAP_TP_TYPE_MAP}, {"p", {{"tp", type}}}});
              }))};
    }),
                           {.view = building.list});
    y = list.AddChild(places, 0, y)->Bottom() + 10;

    section("Герои");
    // Each hero's line is written when it comes into sight.
    const auto heroLine = Unowned([](const Value& entry) {
      const Value hero = entry["hero"];
      return markup::Plain(hero["hname"]) + ". " +
             LevelPhrase(NameOf("hero", hero["thid"]), markup::Plain(hero["hlevel"]));
    });
    const auto chooser = list.Add<cScrollArea>({.box = {.x = 20, .y = y, .width = 400},
                                                .items = ItemsOf(lists[1]),
                                                .TextOf = heroLine,
                                                .textSize = 12,
                                                .lines = 5});
    // One price holds for every hero, so its text is made once, outside the click.
    const Markup heroPrice = cGameData::MakeItemsString(prices["hero"], ",<br>");
    // The raw chooser pointer relies on the button and the chooser living on the same list.
    ui::TextButton(list, _<cClan>("Переместиться"), 120, clan.Weak([&clan, chooser = chooser.Get(), heroPrice, page] {
      if (!chooser->GetCurrentItem()) {
        return void(ui::Message(clan.GetMain(), _<cClan>("Выберите героя для перемещения")));
      }
      // The hero is fixed at the click, before the question appears, so the command names the hero
      // who was selected when it was asked.
      const Value heroId = chooser->GetParams()["hero"]["hid"];
      ui::Confirm(clan.GetMain(), _<cClan>("Переместиться к герою?<br><br>Плата:<br>%0", {heroPrice}),
                  CloseThen(clan, page, clan.Weak([&clan, heroId] {
                    clan.CommandClanMapTP({{"tt", cClan::CLAN_MAP_TP_TYPE_HEROES}, {"p", {{"id", heroId}}}});
                  })));
    }),
                   {440, y});
    y = chooser->Bottom() + 10;

    section("Кланы");
    const auto clans = New<cGrid>(main, {.titles = {_<cClan>("Клан"), _<cClan>("Плата"), _<cClan>("Действие")},
                                         .cell = {.height = 40},
                                         .columnsWidth = {300, 180, 140}});
    clans->ShowGrid();
    clans->SetLazyContent(lists[2], clan.Weak([&clan, moveButton, prices](const Value& entry) -> cGrid::Row {
      // The joint state picks both the colour and the price: white with the ally price, or red
      // with the enemy price. The state is also sent back with the clan's id.
      const bool isJoint = entry["state"] == cClan::CLANWAR_CLAN_STATE_IN_JOINT;
      const Value state = entry["state"], clanId = entry["clan"]["cid"];
      return {
          ui::CellText(markup::Colored(isJoint ? 0xFFFFFF : 0xFF0000,
                                       _<cClan>("Клановая карта клана: %0", {markup::Plain(entry["clan"]["cname"])})),
                       290),
          PriceCell(clan, isJoint ? prices["ally"] : prices["enemy"]), moveButton(clan.Weak([&clan, state, clanId] {
            clan.CommandClanMapTP({{"tt", cClan::CLAN_MAP_TP_TYPE_CLANS}, {"p", {{"s", state}, {"id", clanId}}}});
          }))};
    }),
                          {.view = building.list});
    list.AddChild(clans, 0, y);
  }
  Present(clan, building, _<cClan>("Доступно для перемещения"));
}

void ShowBuildList(cClan& clan, const Value& params) {
  cMain& main = clan.GetMain();
  BuildingWindow building = OpenBuildingWindow(clan, params, {}, false);
  const WeakRef<cControlBase> page = building.contents;
  // The site's own id, sent as oid; the id of the chosen offer goes separately as id.
  const Value siteId = params["oid"];
  constexpr double THIRD = LIST_WIDTH / 3;
  // Rows are made by index after this function returns, so the offers are copied into a vector
  // that the copies of the row maker share.
  const auto offers = std::make_shared<const std::vector<Value>>(params["l"].Items());
  const auto makeRow = clan.Weak([&clan, &main, offers, siteId, page](int row) -> Ref<DisplayObject> {
    const Value& offer = offers->at(row);
    const auto panel = New<cControlBase>(main, {.width = LIST_WIDTH, .border = 11});
    const auto found = main.GetData()->GetObjectData({{"ID", offer["object_tid"]}});
    // An offer whose object is not in the catalogue gets an empty node: its model is skipped, but
    // its price and button are still shown.
    const XmlNode descriptor = found.empty() ? XmlNode() : found.front();
    const QString group = descriptor.Attribute("GROUP").Text();
    const Markup name = Catalogued("object::name::" + group);
    // Despite its name this is a vertical offset: the bottom of the name, or 5 without one, where
    // the description starts.
    double left = 5;
    if (!name.isEmpty())
      left = ui::Centered(*panel, cTextF::TEXT_TYPE_SIMPLE, markup::Colored(markup::GOLD, name), 5, THIRD)->Bottom();
    const Markup text = Catalogued("object::text::" + group);
    if (!text.isEmpty()) ui::Centered(*panel, cTextF::TEXT_TYPE_MINI, text, left, THIRD - 10);
    if (descriptor) {
      const QString model = descriptor.Attribute("NAME").Text();
      const auto figure = New<cModel>(main, {.noShadow = false});
      const auto holder = panel->Add<cControlBase>({.x = THIRD, .width = THIRD, .height = 120});
      // The base point and size are read in the callback, once the image has been handled. The
      // figure is placed so that its base point lands in the middle of the column, 110 down: a
      // base of (40, 90) puts it at (67, 20). Until then the figure has no parent, and the
      // callback's reference holds it. A figure without width is logged and not added.
      figure->SetImage(ServerFile("pics/objects/", model, ".xml"),
                       holder->Weak([holder = holder.Get(), figure, &main, model] {
                         const Point base = figure->GetBasePoint();
                         if (figure->GetDimensions().width <= 0) {
                           return main.Debug("Фалй pics/objects/" + model + ".xml не загружен");
                         }
                         holder->AddChild(figure, Round(THIRD / 2 - base.x), Round(110 - base.y));
                       }));
    }
    const auto price = panel->Add<cControlBase>({.x = 2 * THIRD, .width = THIRD});
    double priceY =
        ui::Centered(*price, cTextF::TEXT_TYPE_MINI, _<cClan>("Плата за возведение"), 5, THIRD)->Bottom() + 4;
    int index = 0;
    for (const Value& item : offer["pay"]["items"]) {
      const Value itemType = item["tid"];
      // Five cells to a row, 40 apart: the item with index 6 goes to x 50, one row down.
      const auto cell = price->Add<cCommonItem>(
          {.p = {{"tid", itemType}, {"c", item["c"]}},
           .box = {.x = 10 + (index % 5) * 40, .y = priceY + (index / 5) * 40, .width = 36, .height = 36},
           .showCount = true,
           .position = cCommonItem::BOTTOM_RIGHT,
           .image = ServerFile("pics/items/", itemType.Text(), ".png")});
      cell->On(Event::RELEASE, clan.Weak([&main, itemType] { main.GetData()->ShowItemInfo({{"tid", itemType}}); }));
      ++index;
    }
    // Rounds the number of rows up: 7 items take 2 rows and add 84, 10 items also take 2, and no
    // items add just the gap of 4.
    priceY += ((index + 4) / 5) * 40 + 4;
    // Both false and 0 mark an offer as unavailable. Its button stays, but a click gives a message
    // in place of the question.
    const bool available = offer["available"] != false && offer["available"] != 0;
    const Value offerId = offer["id"];
    // Falls back to the catalogue key, so that the question always names something.
    const Markup shownName = name.isEmpty() ? markup::Plain("object::name::" + group) : name;
    ui::TextButton(*price, _<cClan>("Возвести"), 80, clan.Weak([&clan, available, offerId, siteId, shownName, page] {
      if (!available) return void(ui::Message(clan.GetMain(), _<cClan>("Временно недоступно")));
      ui::Confirm(clan.GetMain(), _<cClan>("Возвести<br>%0,<br>внеся указанную плату?", {shownName}),
                  CloseThen(clan, page, clan.Weak([&clan, offerId, siteId] {
                    clan.CommandClanMapBuild({{"id", offerId}, {"oid", siteId}});
                  })));
    }),
                   {(THIRD - 80) / 2, priceY});
    // At least 130, which holds the 120 high model; a taller price column stretches the row, so a
    // priceY of 140 gives 174.
    panel->SetHeight(std::max(130.0, priceY + 34));
    return panel;
  });
  // The offers are made as they scroll into sight, in the list's place.
  const double top = building.list->Y();
  // The plain list served only to give the offset, which has to be read before it is destroyed.
  // The lazy view must take its place in building.list before Present, which measures and scrolls
  // whatever is there.
  building.list->Destroy();
  building.list = building.contents->AddChild(
      New<cLazyView>(main, {.box = {.width = LIST_WIDTH},
                            .list = {.count = static_cast<int>(offers->size()), .gap = 6, .measured = makeRow}}),
      0, top);
  Present(clan, building, _<cClan>("Доступные для возведения здания"));
}

void ShowRobWindow(cClan& clan, const Value& params) {
  constexpr double WIDTH = 320;
  const auto contents = New<cControlBase>(clan.GetMain(), {.width = WIDTH});
  const auto text = ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE,
                                 _<cClan>("Разграбить строение?") + "<br><br>" + _<cClan>("Будет получено:") + "<br>" +
                                     ItemLines(params["rob_items"]),
                                 0, WIDTH);
  // The object's id and coordinates are copied now, as the button outlives the message.
  const Value rob{{"oid", params["oid"]}, {"x", params["x"]}, {"y", params["y"]}};
  const WeakRef<cControlBase> page = contents;
  // Both buttons close the window; the empty callback makes cancel send nothing.
  ui::OkCancelRow(*contents, {WIDTH / 2, text->Bottom() + 10},
                  CloseThen(clan, page, clan.Weak([&clan, rob] { clan.CommandClanMapObjectRob(rob); })),
                  CloseThen(clan, page, {}));
  contents->SetHeight(text->Bottom() + 40);
  Window(clan, contents, NameOf("object", params["gid"]), {.isModal = true});
}

}  // namespace clan
