/*
 * Lays out the strip below the city picture, with a column of picture buttons on the left and the
 * news beside it. The constructor walks a table of icon, texts and member function, and
 * MakeInfoButton turns each entry into a clickable row. A click then asks the city or the hero
 * module to act, or opens the arena's panel in a window of its own.
 */
#include "brindlefen/areas/city/cCityMenu.h"

#include "brindlefen/areas/city/CityWidgets.h"
#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/city/cCityView.h"
#include "brindlefen/areas/city/cNews.h"
#include "brindlefen/areas/hero/cHero.h"
#include "platform/display/Bitmap.h"

namespace {

// The strip gets the height that the top bar and the city view leave. A strip 376 high would give
// rows of (376 - 16) / 4 = 90, starting at 8, 98, 188 and 278.
constexpr double STRIP_HEIGHT = cMain::WINDOW_HEIGHT - cMain::TOP_HEIGHT - cCityView::HEIGHT - 2;
constexpr double BUTTONS_MARGIN = 8, ROW_HEIGHT = (STRIP_HEIGHT - 2 * BUTTONS_MARGIN) / 4;
constexpr double TEXT_BOX_WIDTH = 299, LEAST_ICON_SIZE = 80;
constexpr int CAPITAL_SHOP = 1;

}  // namespace

cCityMenu::cCityMenu(cMain& main)
    : cControlBase(main, {.width = cMain::WINDOW_WIDTH, .height = STRIP_HEIGHT, .border = cBorder::TYPE_10}) {
  ClipTo(cMain::WINDOW_WIDTH, STRIP_HEIGHT);
  SetStoneBackground();

  // The order here is the order from top to bottom. ROW_HEIGHT divides by four, so another entry
  // needs that divisor changed too.
  const InfoButton buttons[] = {
      {"gui/ico/tomap.png", "Выход из замка",
       "Прогуливаемся в поисках сокровищ и славы среди монстров и врагов сотоварищи.", &cCityMenu::LeaveForMap},
      {"gui/ico/arena.png", "Арена, дуэльная и турнирная",
       "Сражаемся на турнирах, в дуэлях или командных битвах. Охотимся в тепличных условиях.", &cCityMenu::OpenArena},
      {"gui/ico/hero.png", "Герой",
       "Управляем армией, артефактами, навыками, умениями и магией героя. Изучаем историю битв и доходы от рефералов.",
       &cCityMenu::OpenHeroWindow},
      {"gui/ico/market.png", "Столичный магазин",
       "Покупаем всяческие всячины по умеренным ценам и с символическим налогом.", &cCityMenu::OpenCapitalShop},
  };
  // Collects the right edge of the widest button, so that the news starts 10 pixels beyond it.
  double right = 0;
  for (int row = 0; const InfoButton& info : buttons) {
    const auto button = MakeInfoButton(info);
    ui::CenterY(*button, ROW_HEIGHT, BUTTONS_MARGIN + row++ * ROW_HEIGHT);
    right = std::max(right, button->Right());
  }
  news_ = Add<cNews>({.x = right + 10, .y = 13, .width = 390, .height = 347, .border = cBorder::TYPE_10});
}

// Defined here, where cNews.h is included, as the header only declares cNews.
cCityMenu::~cCityMenu() = default;

Ref<cControlBase> cCityMenu::MakeInfoButton(const InfoButton& info) {
  const auto button = Add<cControlBase>({.x = 5});
  const auto icon = button->Add<cControlBase>(
      {.width = LEAST_ICON_SIZE, .height = LEAST_ICON_SIZE, .border = cBorder::TYPE_13, .shadow = true});
  ui::Image(*icon, info.icon);

  const auto box = button->Add<cControlBase>({.x = icon->Right() + 5,
                                              .width = TEXT_BOX_WIDTH,
                                              .height = icon->Height(),
                                              .border = cBorder::TYPE_10,
                                              .shadow = true});
  box->SetStoneBackground();
  // Leaves 8 pixels free on either side of the text: 299 - 16 = 283.
  const double textWidth = TEXT_BOX_WIDTH - 16;
  const auto title = box->Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE,
                                       .text = _(this, info.title),
                                       .x = 8,
                                       .y = 5,
                                       .width = textWidth,
                                       .size = 14,
                                       .align = Align::Left});
  ui::Mini(*box, _(this, info.text), {8, title->Bottom()}, textWidth);

  // With the children out of the mouse's way, icon, title and text act as one button.
  button->SetChildrenMouseEnabled(false);
  // The action is copied, because info refers to the constructor's local table, which is gone by
  // the time of a click.
  button->On(Event::RELEASE, Weak([this, action = info.action] { (this->*action)(); }));
  ui::HandCursor(main_, *button);
  return button;
}

void cCityMenu::LeaveForMap() { main_.Module<cCity>().CommandToMap(); }

void cCityMenu::OpenArena() {
  const Ref<cControlBase> panel = main_.Module<cCity>().GetParts().arena.MakeArenaPanel();
  // The arena may have no panel to give; the click then does nothing.
  if (!panel) return;
  const auto window = New<cWindow>(
      main_, {.caption = _(this, "Арена"),
              .contents = panel,
              .flags = cWindow::FLAG_NEED_CENTER,
              .box = {.width = panel->Width() + 40, .height = cMain::WINDOW_HEIGHT - cMain::TOP_HEIGHT - 1}});
  // One pixel below the top bar; the window's height is shortened by the same amount, so it ends
  // at the bottom edge of the game.
  main_.GetDialogSprite()->AddChild(window, 0, cMain::TOP_HEIGHT + 1);
}

void cCityMenu::OpenHeroWindow() {
  auto& hero = main_.Module<cHero>();
  // During a battle the click is ignored and no window is asked for.
  if (hero.GetHeroStatus() != cHero::HERO_STATUS_IN_BATTLE) hero.CommandMakeHeroWindow();
}

void cCityMenu::OpenCapitalShop() { main_.Module<cHero>().OpenShop(CAPITAL_SHOP, 0); }
