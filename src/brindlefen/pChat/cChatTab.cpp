/*
 * Keeps a tab's lines as HTML and rebuilds the whole text area from them. AddLine marks the tab
 * stale and posts one redraw, which later lines share; a hidden tab stays stale until CatchUp is
 * called. A lock remembers the scroll line and the line count, from which a redraw finds the same
 * view again.
 */
#include "brindlefen/pChat/cChatTab.h"

#include "brindlefen/pChat/cChat.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pControls/cTextF.h"

namespace {

constexpr Color AREA_COLOR = 0x241708, AREA_LINE = 0x734A29;

// How many lines the text takes in that area.
int CountTextLines(const cTextF& area, const QString& html) {
  const auto scratch = New<TextField>();
  scratch->SetDefaultFormat(area.DefaultFormat());
  scratch->SetWordWrap(true);
  // Width, format and wrapping must match the real area, or the count would differ from what it
  // shows.
  scratch->SetFieldWidth(area.Width());
  scratch->SetHtml(html);
  // A chat line ends with a break, which leaves an empty last line in the field.
  return scratch->LineCount() - 1;
}

}  // namespace

cChatTab::cChatTab(cMain& main, const Rect& box, const chat::FontSizeOption& size) : cControlBase(main) {
  area_ = chat::AddTextArea(*this, box, size);
  area_->SetBackground(AREA_COLOR);
  area_->SetBorder(AREA_LINE);
  area_->On(Event::LINK, Weak([this](Event& event) { main_.Module<cChat>().LinkHandler(event.text); }));
  // Locking again after a scroll stores the new position; an unlocked tab stays unlocked.
  Add<cScrollbar>({.target = area_, .Callback = Weak([this] { SetLocked(IsLocked()); })});
}

void cChatTab::AddLine(const QString& html, int limit) {
  lines_ << html;
  if (lines_.size() > limit) DropOldestLine();
  DrawSoon();
}

// The lock counts text lines, so it must learn of those that go.
void cChatTab::DropOldestLine() {
  const QString oldest = lines_.takeFirst();
  if (!block_) return;
  const int count = CountTextLines(*area_, oldest);
  block_->numLines -= count;
  if (main_.Module<cChat>().IsTextAddToEnd()) block_->scrollV = std::max(block_->scrollV - count, 1);
}

void cChatTab::Clear() {
  lines_.clear();
  area_->SetHtml({});
}

void cChatTab::DrawSoon() {
  // A redraw is already on its way if the flag was set.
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
  area_->SetHtml((isOldestFirst ? lines_ : QStringList(lines_.crbegin(), lines_.crend())).join(QString()));
  // A narrow column on a mobile device would break words in two.
  area_->KeepWordsWhole();
  if (block_) {
    area_->SetScrollLine(block_->scrollV + (isOldestFirst ? 0 : area_->LineCount() - block_->numLines));
  } else {
    // Without a lock the view jumps to the newest line, at whichever end that is.
    area_->SetScrollLine(isOldestFirst ? area_->MaxScrollLine() : 1);
  }
}

void cChatTab::SetLocked(bool locked) {
  block_ = locked ? std::optional(Lock{area_->ScrollLine(), area_->LineCount()}) : std::nullopt;
}
