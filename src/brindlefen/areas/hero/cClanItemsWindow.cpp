/*
 * Shows the clan's items with their holders in a table and lets the player take each one back into
 * the clan storage. The constructor passes a row function to HeadedTable, which fills the three
 * columns from MakeClanItemInfo, MakeHeroHref and CreateReturnItemButton. An item's "p" runs
 * through the whole flow: it sets the name's colour, the button's wording, the question and the
 * argument sent with the command. ReturnedText is separate from the window and words the report
 * from the params of a return.
 */
#include "brindlefen/areas/hero/cClanItemsWindow.h"

#include "brindlefen/areas/hero/HeroWidgets.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cItemPicker.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Html.h"

namespace {

constexpr double WIDTH = 600, HEIGHT = 470, ROW_HEIGHT = 50;
constexpr double ITEM_COLUMN = 300, HERO_COLUMN = 180, BUTTON_COLUMN = 100;
// Values of an item's "p". DELETED switches the texts from taking back to restoring, while GREY
// affects only the colour.
constexpr int DELETED = 2, GREY = 1;

// State 1 gives grey, 2 gives red and all others white.
Color RowColor(const Value& item) {
  const int state = item["p"].Int();
  return state == GREY ? 0xCCCCCC : state == DELETED ? 0xFF0000 : 0xFFFFFF;
}

}  // namespace

Markup cClanItemsWindow::ReturnedText(const Value& params) {
  const Markup item = markup::Colored(markup::GOLD, NameOf("item", params["tid"])), hero = markup::Gold(params["h"]);
  // Here "p" is read from the report's own params, as the method is static and has no window or
  // item to ask.
  if (params["p"].Int() == DELETED) {
    return _<cHero>("Артефакт") + "<br>" + item + ",<br>" + _<cHero>("удалённый героем") + " " + hero + ",<br>" +
           _<cHero>("восстановлен в клановое хранилище");
  }
  return _<cHero>("Артефакт") + "<br>" + item + "<br>" + _<cHero>("забран у героя") + " " + hero + "<br>" +
         _<cHero>("в клановое хранилище");
}

cClanItemsWindow::cClanItemsWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.border = 3, .shadow = true, .isModal = true}}),
      scroll_(params["id"]) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Клановые артефакты"), 0, WIDTH - ui::OK_BUTTON_WIDTH);
  ui::CancelButton(*contents, Weak([this] { Destroy(); }), {WIDTH - ui::OK_BUTTON_WIDTH, 0});
  const auto note =
      ui::CenteredInert(*contents, cTextF::TEXT_TYPE_MINI,
                        _(this, "Глава клана может вернуть в клановое хранилище любой из этих артефактов,") + "<br>" +
                            _(this, "потратив один Свиток контроля кланового имущества.") + "<br>" +
                            _(this, "Нельзя забирать артефакты у героев, находящихся в битве либо в заявке на битву."),
                        ui::BUTTON_HEIGHT + 4, WIDTH);
  hero::HeadedTable(*contents,
                    {.titles = {_(this, "Предмет"), _(this, "Герой"), _(this, "Забрать")},
                     .cell = {.height = ROW_HEIGHT},
                     .columnsWidth = {ITEM_COLUMN, HERO_COLUMN, BUTTON_COLUMN},
                     .contentAlign = {Align::Left, Align::Center, Align::Center}},
                    params["l"], Weak([this](const Value& item) {
                      // The cells come in the order of the titles and column widths above, so a
                      // change to one list needs the same change in the others.
                      return cGrid::Row{MakeClanItemInfo(item), MakeHeroHref(item), CreateReturnItemButton(item)};
                    }),
                    note->Bottom() + 8, HEIGHT);
  contents->ClipTo(WIDTH, HEIGHT);
  ClipTo(WIDTH + 30, HEIGHT + 30);
  SetContents(contents);
}

Ref<cControlBase> cClanItemsWindow::MakeClanItemInfo(const Value& item) const {
  const auto cell = New<cControlBase>(main_);
  const auto square = cell->Add<cCommonItem>(ui::ItemCellOptions(ui::ItemCellRecord(item)));
  square->On(Event::PRESS, Weak([this, item](Event& event) {
               // Stops the press here, so it doesn't go on to the controls around the square.
               event.Stop();
               // The item's flat fields are regrouped for ShowItemInfo: durability moves under
               // "art", and the expiry becomes the seconds left, worked out at the press and not
               // when the row was made.
               const Value input = {{"tid", item["tid"]},
                                    {"art", {{"d", item["d"]}, {"dmax", item["dmax"]}}},
                                    {"liveTime", cItemPicker::SecondsLeft(item["expire"])}};
               for (const char* key : {"sp", "cid", "cn", "cl", "cr", "hname", "hlevel", "hid", "pet", "creator",
                                       "for_hero", "jewelry", "pic", "named", "addparams"}) {
                 if (item[key].Exists()) input.Set(key, item[key]);
               }
               main_.GetData()->ShowItemInfo(input);
             }));
  // A row that tells no durability shows none, rather than empty brackets.
  const bool hasDurability = item["d"].Exists() && item["dmax"].Exists();
  const Markup name = NameOf("item", item["tid"]) +
                      (hasDurability ? " [" + markup::Plain(item["d"]) + "/" + markup::Plain(item["dmax"]) + "]" : "");
  const auto text = cell->Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_SIMPLE, .text = markup::Colored(RowColor(item), name), .width = ITEM_COLUMN - 60});
  ui::PlaceRightOf(*text, *square, 6);
  return cell;
}

Ref<cControlBase> cClanItemsWindow::MakeHeroHref(const Value& item) const {
  const auto cell = New<cControlBase>(main_);
  const auto link = cell->Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_SIMPLE,
       .text = markup::Link(EscapeHtml(item["hname"].Text()),
                            markup::Plain(item["hname"]) + " [" + markup::Plain(item["hlevel"]) + "]"),
       .wordWrap = false,
       .multiline = false});
  link->On(Event::LINK, Weak([this](Event& event) { main_.GetData()->ShowHeroInteractionMenu(event.text); }));
  return cell;
}

Ref<cControlBase> cClanItemsWindow::CreateReturnItemButton(const Value& item) {
  const auto cell = New<cControlBase>(main_);
  const bool restores = item["p"].Int() == DELETED;
  // The item is copied into the callback, as the question is built only at the click, when the row
  // function has long returned.
  const auto ask = Weak([this, item, restores] {
    const Markup name = markup::Colored(markup::GOLD, NameOf("item", item["tid"])), hero = markup::Gold(item["hname"]);
    const Markup question = restores ? _(this, "Восстановить") + "<br>" + name + ",<br>" + _(this, "удалённый героем") +
                                           " " + hero + ",<br>" + _(this, "в клановое хранилище?")
                                     : _(this, "Забрать") + "<br>" + name + "<br>" + _(this, "у героя") + " " + hero +
                                           "<br>" + _(this, "в клановое хранилище?");
    ui::Confirm(main_, question, Weak([this, item] {
                  // The item's "p" goes with the command, so a restored item and one taken from a
                  // hero are told apart. The window then closes, so one window makes at most one
                  // return.
                  main_.Module<cHero>().CommandReturnClanItem(item["id"], scroll_, item["p"]);
                  Destroy();
                }));
  });
  ui::TextButton(*cell, restores ? _(this, "Восстановить") : _(this, "Забрать"), 80, ask);
  return cell;
}
