/*
 * Lays out the social window as three tabs and fills them as data comes in. Clicking a tab asks
 * for its data through cSocial or a command, while ShowFriends, ShowPurse and ShowAccount take the
 * data, build a fresh panel and put it in place of the tab's old content. Nothing is updated in
 * place, so a second call for a tab discards what the first one built. The tabs are addressed by
 * their TAB_ID numbers, which have to agree with the order in which the constructor adds them.
 */
#include "brindlefen/areas/social/cSocialWindow.h"

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/social/SocialCommands.h"
#include "brindlefen/areas/social/cFriendsList.h"
#include "brindlefen/areas/social/cSocialAccountTab.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pUtils/cHorse.h"
#include "platform/base/Html.h"

namespace {

constexpr double WIDTH = cSocialWindow::TAB_CONTENT_WIDTH, HEIGHT = cSocialWindow::TAB_CONTENT_HEIGHT;
// PRICE_ROW is the height of a row of prices and also the height set aside for the titles above
// them.
constexpr double BODY_MARGIN = 20, FRAME = 15, PRICE_ROW = 30;

}  // namespace

// Makes the tab panel before the window, because the base class needs the panel's size and is
// built before any member. The private constructor then receives the finished panel.
cSocialWindow::cSocialWindow(cMain& main, cSocial& social, bool isModal)
    : cSocialWindow(main, social, isModal,
                    New<cTabPanel>(main, {.box = {.width = WIDTH + BODY_MARGIN, .height = HEIGHT + BODY_MARGIN},
                                          .button_width = 120,
                                          .button_border = 6,
                                          .body_border = 5})) {}

cSocialWindow::cSocialWindow(cMain& main, cSocial& social, bool isModal, const Ref<cTabPanel>& tabPanel)
    : cWindow(main, {.contents = tabPanel,
                     .flags = FLAG_NEED_CENTER,
                     .box = {.width = tabPanel->Width() + 2 * FRAME,
                             .height = tabPanel->Height() + 2 * FRAME,
                             .border = 3,
                             .shadow = true,
                             .isModal = isModal}}),
      social_(social),
      tabPanel_(tabPanel) {
  // The order gives the tabs their numbers: friends 0, purse 1, account 2, as in the TAB_ID
  // constants. A tab inserted here without changing those would send content to the wrong tab.
  const std::pair<const char*, Callback<>> tabs[] = {
      {"Друзья", Weak([this] { social_.ShowFriends(); })},
      {"Кошелёк", Weak([this] { social::CommandSNPayList(main_); })},
      {"Аккаунт", Weak([this] { social::CommandGetSNAccount(main_); })},
  };
  for (const auto& [name, onClick] : tabs) {
    tabPanel_->AddTab({.name = _(&social_, name), .content = NewPanel(), .callBack = onClick});
  }
  tabPanel_->ShowTab(TAB_ID_FRIENDS);

  const auto close = ui::CancelButton(*this, Weak([this] { Destroy(); }));
  // Lines up the button's right edge with the panel's: a panel 600 wide and a button 20 wide give
  // 600 + 15 - 20 = 595.
  close->MoveTo(tabPanel_->Width() + FRAME - close->Width(), FRAME);
}

// Defined here because the header only declares the types that the members refer to, and they are
// complete in this file.
cSocialWindow::~cSocialWindow() = default;

Ref<cControlBase> cSocialWindow::NewPanel() const {
  return New<cControlBase>(main_, {.width = WIDTH, .height = HEIGHT});
}

Ref<cTextF> cSocialWindow::Describe(cControlBase& panel, const char* text) const {
  return panel.Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_SIMPLE, .text = _(&social_, text), .width = WIDTH, .align = Align::Center});
}

// Takes the place of the whole friends tab until ShowFriends puts the list there.
void cSocialWindow::ShowLoading() { tabPanel_->SetTabContent(TAB_ID_FRIENDS, New<cHorse>()); }

// Leaves the current tab as it is, unlike ShowPurse, so friends that arrive late do not pull the
// player away from another tab.
void cSocialWindow::ShowFriends(const std::vector<cSocial::Friend>& friends) {
  constexpr double LIST_TOP = 100;
  const auto panel = NewPanel();
  Describe(*panel, social_.GetWording().friendsDescription);
  panel->AddChild(New<cFriendsList>(main_, friends), (WIDTH - cFriendsList::WIDTH) / 2, LIST_TOP);
  tabPanel_->SetTabContent(TAB_ID_FRIENDS, panel);
}

void cSocialWindow::ShowPurse(const Value& prices) {
  const auto panel = NewPanel();
  const auto description = Describe(*panel, social_.GetWording().purseDescription);
  const auto link =
      ui::Label(*panel, _(&social_, "<FONT COLOR='#FFE794'><a href='event:a'><u>Подробнее о монетах</u></a></FONT>"),
                {0, description->Bottom()});
  ui::CenterX(*link, WIDTH);
  // The release is stopped here, so that the click on the link goes no further than opening the
  // cash window.
  link->On(Event::RELEASE, Weak([this](Event& release) {
             release.Stop();
             main_.Module<cUser>().ShowCashWindow(0);
           }));

  const double top = link->Bottom() + 10;
  // The panel shows what the tab will, so that the prices' bar is kept within it.
  panel->ClipTo(WIDTH, HEIGHT);
  // The columns take 3/8, 3/8, 1/8 and 1/8, which together fill the width. The rows scroll in what
  // is left under the titles: with the top at 150 that is 600 - 150 - 30 = 420, or fourteen rows.
  // A "pct" of 15 is shown as "15%" and 0 as "-".
  const auto grid = panel->Add<cGrid>({.box = {.y = top},
                                       .titles = {_(&social_, social_.GetWording().currencyTitle),
                                                  _(&social_, "Получить монеты"), _(&social_, "Экономия"), " "},
                                       .cell = {.height = PRICE_ROW},
                                       .columnsWidth = {WIDTH * 3 / 8, WIDTH * 3 / 8, WIDTH / 8, WIDTH / 8},
                                       .style = 0});
  grid->ShowGrid();
  // Every price: those that the panel cannot hold below the titles scroll within it.
  grid->SetWholeContent(prices, Weak([this](const Value& row, int position) -> cGrid::Row {
                          const QString saving = row["pct"].Number() != 0 ? row["pct"].Text() + "%" : "-";
                          return {ui::CellText(EscapeHtml(row["pay"].Text())),
                                  ui::CellText(EscapeHtml(row["c"].Text())), ui::CellText(EscapeHtml(saving)),
                                  NewBuyButton(row, position)};
                        }),
                        HEIGHT - top - PRICE_ROW);
  ui::CenterX(*grid, WIDTH);
  tabPanel_->SetTabContent(TAB_ID_PURSE, panel);
  tabPanel_->ShowTab(TAB_ID_PURSE);
}

// The click handler keeps its own row and position, since it runs long after the call that built
// the row has returned. The position travels with the row because the payment names the row by it.
Ref<DisplayObject> cSocialWindow::NewBuyButton(const Value& row, int position) const {
  const Markup tooltip =
      _(&social_, social_.GetWording().buyTooltip, {EscapeHtml(row["pay"].Text()), EscapeHtml(row["c"].Text())});
  const auto button =
      New<cButtonBuy>(main_, {.tooltip = tooltip, .OnClick = Weak([=, this] { social_.Buy(row, position); })});
  button->SetButtonEnabled();
  return button;
}

void cSocialWindow::ShowAccount(const Value& params) {
  const auto tab = New<cSocialAccountTab>(main_, social_, params);
  // Remembered so that GetAccountTab can hand the tab to whoever brings the later steps; it comes
  // back empty once the tab is gone.
  accountTab_ = tab;
  tabPanel_->SetTabContent(TAB_ID_ACCAUNT, tab);
  // Only now can its input take the focus.
  if (params["s"] == 1) tab->ShowStep(params);
}
