/*
 * Shows the day's quests as a row of page pictures in a centred window and can fade one of them
 * out by name. The constructor sizes the window from the number of quests, hands the row a maker
 * that gets pages from the hero module, and keeps a weak reference to what holds them, which
 * HidePage later searches.
 */
#include "brindlefen/areas/hero/cDailyQuests.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGraphics/cAnimation.h"

namespace {

constexpr Point PAGE{250, 300};
// PITCH is the step from one page to the next: 250 + 16 + 20 = 286. Three quests want 3 * 286 + 20
// = 878, and an empty list still gets room for one page, 306, before the limit of the screen
// applies.
constexpr double GAP = 20, PITCH = PAGE.x + 16 + GAP, TITLE_HEIGHT = 20, FRAME = 30;

}  // namespace

cDailyQuests::cDailyQuests(cMain& main, const Value& given)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true}}) {
  // Every page, side by side, each made as it comes into sight: a row wider than the screen is moved along by its
  // arrows.
  const double width = std::min(std::max(1, given.Size()) * PITCH + GAP, cMain::WINDOW_WIDTH + main.CHAT_WIDTH - FRAME);
  const double height = TITLE_HEIGHT + GAP + PAGE.y;
  const auto contents = New<cControlBase>(main, {.width = width, .height = height});
  ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Ежедневные задания"), 0, width);
  ui::CancelButton(*contents, Weak([this] { Destroy(); }), {width - ui::OK_BUTTON_WIDTH, 0});
  pages_ = ui::EveryEntry(*contents, given, {GAP, TITLE_HEIGHT + GAP},
                          {.pitch = PITCH, .length = width - GAP, .across = true}, Weak([&main](const Value& quest) {
                            return Ref<DisplayObject>(main.Module<cHero>().GetParts().questPages.MakeQuestPageAmongMany(
                                quest["text"].Text(), PAGE));
                          }))
               ->GetHeld()
               .content;
  contents->ClipTo(width, height);
  ClipTo(width + FRAME, height + FRAME);
  SetContents(contents);
  ui::Center(*this, {0, 0, cMain::WINDOW_WIDTH + main.CHAT_WIDTH, cMain::WINDOW_HEIGHT});
}

void cDailyQuests::HidePage(const QString& name) {
  const Ref<Container> pages = pages_.Lock().As<Container>();
  const auto page = pages ? pages->ChildByName(name) : nullptr;
  // A page that has not been made yet, or whose holder is gone, is not found and nothing happens.
  // The closing callback is bound weakly to the page itself, so it does not keep the page alive
  // while it fades.
  if (page) cAnimation::FadeOut(page, 0.025, page->Weak([&page = *page] { page.Destroy(); }), page->Alpha());
}
