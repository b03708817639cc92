#include "brindlefen/areas/hero/cDailyQuests.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGraphics/cAnimation.h"

namespace {

constexpr Point PAGE{250, 300};
constexpr double GAP = 20, PITCH = PAGE.x + 16 + GAP, TITLE_HEIGHT = 20, FRAME = 30;

}  // namespace

cDailyQuests::cDailyQuests(cMain& main, const Value& given)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true}}) {
  // The pages stand side by side, without a scroll bar: those that would pass the screen's edge are not shown.
  const Value quests =
      ui::ShownWhole(given, {.pitch = PITCH, .room = cMain::WINDOW_WIDTH + main.CHAT_WIDTH - FRAME - GAP});
  const double width = std::max(1, quests.Size()) * PITCH + GAP;
  const double height = TITLE_HEIGHT + GAP + PAGE.y;
  const auto contents = New<cControlBase>(main, {.width = width, .height = height});
  ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Ежедневные задания"), 0, width);
  ui::CancelButton(*contents, Weak([this] { Destroy(); }), {width - ui::OK_BUTTON_WIDTH, 0});
  double x = GAP;
  for (const Value& quest : quests) {
    contents->AddChild(main.Module<cHero>().GetParts().questPages.MakeQuestPageAmongMany(quest["text"].Text(), PAGE), x,
                       TITLE_HEIGHT + GAP);
    x += PITCH;
  }
  contents->ClipTo(width, height);
  ClipTo(width + FRAME, height + FRAME);
  SetContents(contents);
  ui::Center(*this, {0, 0, cMain::WINDOW_WIDTH + main.CHAT_WIDTH, cMain::WINDOW_HEIGHT});
}

void cDailyQuests::HidePage(const QString& name) {
  const auto page = GetContent().As<Container>()->ChildByName(name);
  if (page) cAnimation::FadeOut(page, 0.025, page->Weak([&page = *page] { page.Destroy(); }), page->Alpha());
}
