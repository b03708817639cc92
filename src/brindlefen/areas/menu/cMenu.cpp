/*
 * Builds the toolbar and keeps the state of its buttons: place, picture, whether enabled, and a
 * badge with a count or mark. Each button has a slot in buttons_, and the methods that change a
 * button look it up there and do nothing where there is none. Clicks, emulated presses and the
 * rows of the mobile list all end in ButtonPressed. The mobile list is made from the same slots,
 * so it shows the same buttons in the order of their places.
 */
#include "brindlefen/areas/menu/cMenu.h"

#include <cmath>

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/menu/cTutorial.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cMobileMenu.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"
#include "platform/base/Sort.h"

namespace {

// The bar widens with the chat: a chat of 260 gives 498 + 260 - 200 = 558.
constexpr double DESKTOP_WIDTH = 498, DESKTOP_CHAT_WIDTH = 200, HEIGHT = 32;
constexpr double BUTTON_SIZE = 26, BUTTON_TOP = 3;
constexpr int LAST_PLACE = 14;
// Left edges of the buttons in a bar 498 wide; AddButton shifts them by the extra width. The last
// button ends at 470 + 26 = 496.
constexpr double PLACES[LAST_PLACE + 1] = {86, 113, 141, 168, 195, 222, 250, 278, 305, 332, 360, 387, 415, 442, 470};
constexpr double ROW_WIDTH = 300, ROW_HEIGHT = 50;

}  // namespace

cMenu::cMenu(cMain& main, const QString& moduleId)
    : cModuleBase(main, moduleId),
      presses_([&main](const QString& button) { main.Log("The toolbar's button " + button + " has no press"); }),
      bar_(main.GetMenuSprite()),
      width_(DESKTOP_WIDTH + main.CHAT_WIDTH - DESKTOP_CHAT_WIDTH) {
  OnLeave(LeavePhase::Screens, {Leaving::SessionLost, Leaving::LogOut}, Weak([this] { Show(false); }));
  // The screens that follow have no hero to advise.
  OnLeave(LeavePhase::Screens, {Leaving::SessionLost, Leaving::GameScreens}, Weak([this] { GetTutorial().Remove(); }));
  // The side menu's button for the keys is switched off on logging out but not on a lost session.
  // There may be no side menu at all.
  OnLeave(LeavePhase::Screens, {Leaving::LogOut}, Weak([this] {
            if (const auto& sideMenu = main_.GetMobileMenu())
              sideMenu->SetButtonEnable(cMobileMenu::BUTTON_KEYS, false);
          }));
  cHero& hero = main.Module<cHero>();
  hero.AddAction("unreaded", Weak([this](const Value& params) { ActionUnreaded(params); }));
  hero.inPartyChanged.Listen(Weak(
      [this](bool inParty) { inParty ? SetButtonEnabled(MENU_BUTTON_PARTY) : SetButtonDisabled(MENU_BUTTON_PARTY); }));
  TakeOwnPresses();
  bar_->SetWidth(width_);
  bar_->SetHeight(HEIGHT);
  bar_->SetStoneBackground();
  bar_->ClipTo(width_, HEIGHT);
  bar_->SetBorder(11);
  // The chat's width cancels out here: the left edge is at WINDOW_WIDTH - 298 for every chat, and
  // a wider chat extends the bar to the right.
  bar_->SetX(cMain::WINDOW_WIDTH + main.CHAT_WIDTH - width_);

  AddButton(MENU_BUTTON_CASH, 1, "Кошелек", "cash");
  AddButton(MENU_BUTTON_TUTORIAL, 2, "Советник", "tips");
  AddButton(MENU_BUTTON_HELP, 3, "Помощь", "help");
  AddButton(MENU_BUTTON_TOTE, 4, "Игорный дом", "tote");
  AddButton(MENU_BUTTON_MAIL, 5, "Почта", "mail");
  AddButton(MENU_BUTTON_OPTIONS, 6, "Настройки", "user");
  AddButton(MENU_BUTTON_STAT, 7, "Рейтинги", "tops");
  AddButton(MENU_BUTTON_TOURNEY, 8, "Турнирная история", "tourney/menu");
  AddButton(MENU_BUTTON_AUCTION, 9, "Аукцион", "auction");
  AddButton(MENU_BUTTON_CLAN, 10, "Клан", "clan");
  AddButton(MENU_BUTTON_PARTY, 11, "Партия", "party");
  AddButton(MENU_BUTTON_TACTIC, 12, "Brindlefen Tactics", "tactic");
  AddButton(MENU_BUTTON_HEROES, 13, "Выбрать другого героя", "heroes");
  AddButton(MENU_BUTTON_EXIT, LAST_PLACE, "Выйти из игры", "exit");
  // Place 0 stays empty outside a page. The two buttons then have no slot, and calls that name
  // them change nothing.
  if (cUtils::IsInPage()) {
    const bool isVk = cUtils::GetSocialNetworkType() == cUtils::SOCIAL_NETWORK_TYPE_VKONTAKTE;
    AddButton(MENU_BUTTON_SOCIAL, 0, isVk ? "ВКонтакте" : "Facebook", isVk ? "social/vk" : "social/fb");
    AddButton(MENU_BUTTON_EXPAND, LAST_PLACE, "На весь экран / в окне", "expand");  // a page has no way out
  }
  Show(false);
}

void cMenu::AddButton(Button number, int place, const char* tip, const QString& folder) {
  const bool isGif = number == MENU_BUTTON_HEROES || number == MENU_BUTTON_EXIT;
  // A std::map does not move its elements, so this reference holds while the slot is completed
  // below. The `*` in the skin's path stands for the button's state.
  Slot& button =
      buttons_[number] = {number, place, _(this, tip), "gui/buttons/" + folder + (isGif ? "/*.gif" : "/*.png")};
  // On a wide mobile screen the buttons are spread to the left by 5 for each place before the
  // last: place 14 stays, 13 moves by 5 and 1 by 65.
  const double spread = main_.IsOnMobile() && main_.IsWideScreen() ? (LAST_PLACE - place) * 5 : 0;
  button.control = bar_->Add<cButton>({.box = {.x = PLACES[place] + width_ - DESKTOP_WIDTH - spread,
                                               .y = BUTTON_TOP,
                                               .width = BUTTON_SIZE,
                                               .height = BUTTON_SIZE},
                                       .skin = button.skin,
                                       .tooltip = button.tip,
                                       .OnClick = Weak([this, number] { ButtonPressed(number); })});
}

void cMenu::Show(bool value) { bar_->SetVisible(value); }

// Makes the adviser where there is none yet, also when the leave handler asks for it just to
// remove it.
cTutorial& cMenu::GetTutorial() {
  if (!tutorial_) tutorial_ = New<cTutorial>(main_);
  return *tutorial_;
}

Ref<cControlBase> cMenu::GetMenuSprite() const { return bar_; }

void cMenu::SetButtonEnabled(Button button) {
  if (const auto found = buttons_.find(button); found != buttons_.end()) found->second.control->SetEnabled(true);
}

void cMenu::SetButtonDisabled(Button button) {
  const auto found = buttons_.find(button);
  if (found == buttons_.end()) return;
  found->second.control->SetEnabled(false);
  // The badge's reference is weak, so it reads as null afterwards and the next text makes a new
  // badge. Enabling the button again does not bring the old one back.
  if (found->second.badge) found->second.badge->Destroy();
}

// A count is shown only as a number: none, nothing and what is no number are not shown.
void cMenu::ShowCountOnButton(Button button, const QString& count) {
  // The number serves as a test; what goes on the badge is the text as it came.
  const double number = ParseNumber(count);
  AddTextOnButton(button, std::isfinite(number) ? count : QString());
}

void cMenu::AddTextOnButton(Button button, const QString& text, Color color) {
  const auto found = buttons_.find(button);
  if (found == buttons_.end()) return;
  auto& badge = found->second.badge;
  // Clearing keeps the badge for later use. A text that is no number passes this test, so marks
  // can be shown as well as counts.
  if (ParseNumber(text) == 0) {
    if (badge) badge->SetText({});
    return;
  }
  // The colour is applied when the badge is made; later calls change its text and leave the colour
  // as it is.
  if (!badge) {
    badge = bar_->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                               .color = color,
                               .align = Align::Right,
                               .wordWrap = false,
                               .mouseEnabled = false});
    badge->AddFilter(GlowFilter{.color = 0x000000, .strength = 6});
  }
  badge->SetHtml("<b>" + Markup::Escaped(text) + "</b>");
  // Lines the badge up with the button's lower right corner. It must follow SetHtml, since the
  // size depends on the new text.
  badge->MoveTo(found->second.control->X() + BUTTON_SIZE - badge->Width(), BUTTON_TOP + BUTTON_SIZE - badge->Height());
}

bool cMenu::IsEnabled(Button button) const {
  const auto found = buttons_.find(button);
  // A button that has a slot also counts as disabled while the bar is hidden, so
  // EmulationButtonPressed drops its press then.
  return found == buttons_.end() || (bar_->IsVisible() && !found->second.control->IsDisabled());
}

void cMenu::EmulationButtonPressed(Button button) {
  if (IsEnabled(button)) ButtonPressed(button);
}

// The map is ordered by button number, so the slots are copied and sorted by place. The list is a
// snapshot: pictures and handlers follow the state at this moment, and a later change needs a new
// list.
Ref<cControlBase> cMenu::GetMobileMenuSprite() {
  std::vector<Slot> rows;
  for (const auto& [number, button] : buttons_) rows.push_back(button);
  StableSort(rows, [](const Slot& a, const Slot& b) { return a.place < b.place; });

  const auto list = New<cControlBase>(main_);
  for (std::size_t index = 0; index < rows.size(); ++index) AddMobileMenuItem(*list, rows[index], index * ROW_HEIGHT);
  return list;
}

void cMenu::AddMobileMenuItem(cControlBase& list, const Slot& button, double y) {
  const auto row = list.Add<cControlBase>({.y = y, .width = ROW_WIDTH, .height = ROW_HEIGHT, .border = 9});
  row->SetStoneBackground();
  row->ClipTo(ROW_WIDTH, ROW_HEIGHT);
  const bool isDisabled = button.control->IsDisabled();
  // replace() changes its string in place, so it works on a copy and the slot keeps its `*`.
  const auto picture = ui::Image(*row, QString(button.skin).replace('*', isDisabled ? "disabled" : "up"), {10, 0});
  ui::CenterY(*picture, ROW_HEIGHT);
  ui::PlaceRightOf(*ui::Title(*row, button.tip), *picture, 10);
  // A disabled row gets no handler, so releasing on it does nothing.
  if (isDisabled) return;
  // The number is copied because the slot passed in belongs to a local list that is gone when the
  // row is pressed.
  row->On(Event::RELEASE, Weak([this, number = button.number] {
            main_.GetMobileMenu()->ShowMobileKeysMenu();
            ButtonPressed(number);
          }));
}
