/*
 * Keeps one tab's lines in a markup view and decides when to bring its order and scroll position
 * up to date. A new line goes into the area at once, but isStale_ puts off the rest to a single
 * posted call. A tab that is hidden when that call runs stays stale until CatchUp is called on
 * showing it.
 */
#include "brindlefen/areas/chat/cChatTab.h"

#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pControls/cTextF.h"

namespace {

constexpr Color AREA_COLOR = 0x241708, AREA_LINE = 0x734A29;

}  // namespace

cChatTab::cChatTab(cMain& main, const Rect& box, const chat::FontSizeOption& size) : cControlBase(main) {
  // In the looks of the side panel's other text areas.
  const auto like = New<cTextF>(cTextF::Options{.type = cTextF::TEXT_TYPE_MINI, .size = size.Stored()});
  area_ = AddChild(New<cMarkupView>({.width = box.width - chat::SCROLL_BAR_WIDTH,
                                     .height = box.height,
                                     .format = like->DefaultFormat(),
                                     .background = AREA_COLOR,
                                     .border = AREA_LINE,
                                     // A narrow column on a mobile device would break words in two.
                                     .keepWordsWhole = main.IsOnMobile() ? cTextF::MOBILE_GROWTH : 0}),
                   box.x, box.y);
  area_->On(Event::LINK, Weak([this](Event& event) { main_.Module<cChat>().LinkHandler(event.text); }));
  // After scrolling, a locked tab takes its mark again from the line now on top, and an unlocked
  // one stays unlocked.
  Add<cScrollbar>({.target = area_, .Callback = Weak([this] { SetLocked(IsLocked()); })});
}

void cChatTab::AddLine(const Markup& html, int limit) {
  area_->Append(html);
  // One line in, at most one out: with a limit of 100, the 101st line pushes out the first.
  if (area_->Count() > limit) area_->DropOldest();
  DrawSoon();
}

void cChatTab::Clear() { area_->Clear(); }

void cChatTab::DrawSoon() {
  // If the tab was stale already, a call is pending or the tab is hidden and waits for CatchUp, so
  // no second call is posted.
  if (std::exchange(isStale_, true)) return;
  Clock::Post(Weak([this] {
    if (IsVisible()) CatchUp();
  }));
}

void cChatTab::CatchUp() {
  if (isStale_) RewriteTextField();
}

void cChatTab::RewriteTextField() {
  isStale_ = false;
  const bool isOldestFirst = main_.Module<cChat>().IsTextAddToEnd();
  // The order is set before scrolling, since it decides at which end the newest line stands. A
  // lock outranks both ends.
  area_->SetNewestFirst(!isOldestFirst);
  if (block_) {
    area_->ScrollToMark(*block_);
  } else if (isOldestFirst) {
    area_->ScrollToEnd();
  } else {
    area_->ScrollToTop();
  }
}

void cChatTab::SetLocked(bool locked) { block_ = locked ? std::optional(area_->TopMark()) : std::nullopt; }
