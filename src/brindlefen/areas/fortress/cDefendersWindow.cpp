/*
 * Lists clans with their siege status and lets the player accept or reject some of them. The
 * constructor decides for the whole list at once which rows get buttons, then a lazy grid calls
 * MakeStatusCell for each row it needs. An answer passes through a confirmation and then goes to
 * cFortress with the fortress's and the clan's ids.
 */
#include "brindlefen/areas/fortress/cDefendersWindow.h"

#include "brindlefen/areas/fortress/FortressRules.h"
#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 370, HEIGHT = 300, VIEW_WIDTH = 350, VIEW_HEIGHT = 250, ROW_HEIGHT = 30;

}  // namespace

cDefendersWindow::cDefendersWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = WIDTH + 30, .height = HEIGHT + 30, .shadow = true, .isModal = true}}),
      fid_(params["fid"]) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  // y is the title's lower edge plus 4, and both the grid's position and the height left for it
  // follow from it.
  const double y = ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE,
                                markup::Colored(markup::GOLD, _(this,
                                                                "Заявки на защиту крепости<br><FONT COLOR='#FFFFFF' "
                                                                "SIZE='12px'>Максимум кланов-защитников: %0</FONT>",
                                                                {markup::Plain(params["max"])})),
                                0, WIDTH - fortress::CLOSE_WIDTH)
                       ->Bottom() +
                   4;
  fortress::CloseButton(*contents, WIDTH, Weak([this] { Destroy(); }));

  const std::vector<Value> clans = params["clans"].Items();
  std::vector<Value> statuses;
  for (const Value& clan : clans) statuses.push_back(clan["status"]);
  // The flags come back in the order of the clans and are read by the same index, so neither list
  // may be sorted or filtered alone.
  const std::vector<bool> buttons = fortress::DefenderButtons(statuses, params["max"].Number());
  // The view and its scroll bar beside it stand in the middle, where the window's edge cuts neither.
  const auto grid = fortress::TitledGrid(*contents, {_(this, "Клан"), _(this, "Статус")}, {250, 100}, ROW_HEIGHT,
                                         {(WIDTH - VIEW_WIDTH - Thumb::SIZE) / 2, Round(y)});
  // Rows are made after the constructor has returned, so the clans and their flags live in a
  // shared, constant copy that the row callback holds.
  const auto shown = std::make_shared<const std::pair<std::vector<Value>, std::vector<bool>>>(clans, buttons);
  grid->SetLazyContent({.count = static_cast<int>(clans.size())}, Weak([this, shown](int index) -> cGrid::Row {
                         const Value& clan = shown->first[index];
                         return {fortress::ClanBadge(main_, clan, 240), MakeStatusCell(clan, shown->second[index])};
                       }));
  // A tall title shortens the view: with y at 60 the view is 300 - 60 = 240 high, while with y at
  // 40 it gets the full 250.
  ui::Scroll(*contents, grid, std::min(VIEW_HEIGHT, HEIGHT - y));
  contents->ClipTo(WIDTH, HEIGHT);
  SetContents(contents);
}

// Gives the two answer buttons or a word for the status. The flag is tested first, so a row with
// buttons shows no status.
Ref<DisplayObject> cDefendersWindow::MakeStatusCell(const Value& clan, bool withButtons) {
  if (withButtons) {
    const auto cell = New<cControlBase>(main_);
    const Markup name = markup::Plain(clan["clan_name"]);
    // Both ids are copied into one value that the nested callbacks carry, as the confirmation is
    // answered after this method has returned.
    const Value answer{{"id", fid_}, {"cid", clan["clan_id"]}};
    ui::SkinButton(*cell, "gui/buttons/map/minus/", Weak([this, name, answer] {
      ui::Confirm(main_, _(this, "Отказать клану %0 в регистрации на защиту?", {name}),
                  Weak([this, answer] { main_.Module<cFortress>().CommandReject(answer["id"], answer["cid"]); }));
    }));
    ui::SkinButton(*cell, "gui/buttons/map/plus/", Weak([this, name, answer] {
      ui::Confirm(main_, _(this, "Подтвердить регистрацию клана %0 на защиту?", {name}),
                  Weak([this, answer] { main_.Module<cFortress>().CommandAccept(answer["id"], answer["cid"]); }));
    }),
                   {36, 0});
    return cell;
  }
  // A status outside the four named ones gives an empty cell, so the grid still gets an object for
  // the column.
  switch (clan["status"].Int(-1)) {
    case cFortress::SIEGE_CLAN_STATUS_ACCEPTED:
      return ui::CellText(_(this, "Защищает"));
    case cFortress::SIEGE_CLAN_STATUS_REJECTED:
      return ui::CellText(_(this, "Отказано"));
    case cFortress::SIEGE_CLAN_STATUS_CANCELED:
      return ui::CellText(_(this, "Снят"));
    case cFortress::SIEGE_CLAN_STATUS_ENDED:
      return ui::CellText(_(this, "Закончил"));
    default:
      return New<cControlBase>(main_);
  }
}
