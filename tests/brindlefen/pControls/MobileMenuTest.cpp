/*
 * Drives the on-screen menu and the pager of a client with the system AND and a screen of 1280 by
 * 780. Taps go to pictures under mobilemenu/, and the outcome is read from the screen, the options
 * and the modifier flags of Main. What a tap can't set, such as a button's handler, is set on the
 * menu directly.
 */
#include "brindlefen/pControls/cMobileMenu.h"
#include "brindlefen/pControls/cPager.h"
#include "tests/support/GraphicsFixture.h"

namespace {

constexpr auto MUTE_ENTRY = "Звук включить/выключить";

class MobileMenu : public GraphicsFixture {
 protected:
  MobileMenu() : GraphicsFixture({.start = "boot", .system = "AND", .screen = {1280, 780}}) {}

  // Names the button's folder and not one picture in it, since the picture changes with the state,
  // as to disabled.png.
  void Tap(const QString& name) { client.Click(Target::Picture("mobilemenu/" + name + "/")); }

  const Ref<cMobileMenu> menu = Main().GetMobileMenu();
};

TEST_F(MobileMenu, RunsAHotKeyFromTheListThatItsKeysButtonShowsAndHides) {
  Tap("keys");
  client.NotSee(MUTE_ENTRY);
  menu->SetButtonEnable(cMobileMenu::BUTTON_KEYS);
  Tap("keys");
  EXPECT_LT(client.Locate("Использовать компас").y, client.Locate(MUTE_ENTRY).y);
  client.NotSee("Герой: Инвентарь");
  Tap("keys");
  client.NotSee(MUTE_ENTRY);

  Tap("keys");
  client.Click(MUTE_ENTRY);
  client.ExpectOption("settings", "isSound", true);
  client.NotSee(MUTE_ENTRY);
}

TEST_F(MobileMenu, ReadsTheOptionsAgainOnlyWhenTheListHasLeftItsLayer) {
  menu->ShowMobileKeysMenu();
  menu->ShowMobileKeysMenu();
  // The list still stands in the dialog layer, so the next call leaves it as it is; the options
  // count once ClearTarget has emptied the layer.
  cGameOptions::SetOptions("keysMenu", {{"inventory", {{"visible", true}, {"n", 0}}}});
  menu->ShowMobileKeysMenu();
  client.NotSee("Герой: Инвентарь");

  cMain::ClearTarget(Main().GetDialogSprite());
  menu->ShowMobileKeysMenu();
  EXPECT_LT(client.Locate("Герой: Инвентарь").y, 55);
}

TEST_F(MobileMenu, HoldsAModifierUntilItsToggleIsTappedAgain) {
  Tap("ctrl");
  Tap("shift");
  Tap("shift");
  EXPECT_TRUE(Main().mobileCtrlKey());
  EXPECT_FALSE(Main().mobileShiftKey());
  EXPECT_FALSE(Main().mobileAltKey());
  EXPECT_TRUE(menu->GetCheckboxState(cMobileMenu::CHECKBOX_CTRL));
  EXPECT_FALSE(menu->GetCheckboxState(7));
}

TEST_F(MobileMenu, PagesAList) {
  std::vector<int> pages;
  const auto pager = New<cPager>(
      Main(), {.box = {.width = 400}, .totalElements = 20, .onClick = Weak([&](int page) { pages.push_back(page); })});
  Main().GetDialogSprite()->AddChild(pager)->Show();
  // From page 1, prev reports nothing; next gives 2, last 4, next at the end nothing, prev 3 and
  // first 1.
  for (const auto* button : {"prev", "next", "last", "next", "prev", "first"}) Tap(button);
  EXPECT_EQ(pages, (std::vector{2, 4, 3, 1}));
}

TEST_F(MobileMenu, GivesAButtonToItsLastBinder) {
  QString pressed;
  menu->SetOnClickFunc(cMobileMenu::BUTTON_UP, Weak([&] { pressed += "first"; }));
  menu->SetOnClickFunc(cMobileMenu::BUTTON_UP, Weak([&] { pressed += "second"; }));
  Tap("up");
  // An empty handler unbinds the button and shows it disabled.
  menu->SetOnClickFunc(cMobileMenu::BUTTON_UP, {});
  Tap("up");
  EXPECT_EQ(pressed, "second");
  client.See(Target::Picture("mobilemenu/up/disabled.png"));
}

}  // namespace
