/*
 * Scrolls a target by arrows, track, thumb, wheel and touches, and keeps the thumb where the
 * target stands. SetTarget sorts the target into one of three kinds, and the later methods choose
 * their branch by view_, then text_, and take what is left for a container that scrolls by its
 * clip. Arrows, wheel, track and touches go through ScrollForDelta, which ends in Redraw; the
 * thumb goes the other way, through FollowThumb. While the thumb is dragged it leads, and Redraw
 * leaves it alone.
 */
#include "brindlefen/pControls/cScrollbar.h"

#include <algorithm>
#include <cmath>

#include "brindlefen/pControls/LazyList.h"
#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cMarkupView.h"
#include "platform/base/Numbers.h"

namespace {

// The arrows and the thumb are squares of this size.
constexpr double PART = Thumb::SIZE;
// ARROW_DELTA goes to ScrollForDelta whatever the target is, so an arrow moves a text by 5 lines
// but a container by 5 pixels.
constexpr double SCROLL_DELTA = 20, ARROW_DELTA = 5, TOUCH_MOVE_TRESHOLD = 5;

}  // namespace

cScrollbar::cScrollbar(cMain& main, const Options& options)
    : cControlBase(main, {.width = PART, .height = PART}), callback_(options.Callback) {
  track_ = Add<cControlBase>({.y = PART, .width = PART});
  // The track keeps its press and its release to itself, as the thumb and the arrows do, so that a window that closes
  // on a click stays open while its bar pages it.
  track_->On(Event::PRESS, [](Event& event) { event.Stop(); });
  track_->On(Event::RELEASE, Weak([this](Event& event) {
               event.Stop();
               Page(event);
             }));
  // The range is asked for through a function because travel_ is still 0 here and gets its value
  // in SetTarget.
  thumb_ = Add<Thumb>({.range = Weak([this] { return Rect(0, PART, 0, travel_); }),
                       .onSlide = Weak([this] { FollowThumb(); }),
                       .onDrop = callback_});
  if (options.target) SetTarget(options.target);
}

void cScrollbar::TearDown() {
  // The target is not a part of the bar, so the subscriptions on it have to be dropped here.
  onTarget_.clear();
  cControlBase::TearDown();
}

double cScrollbar::ShortestHeight() { return 3 * PART; }

void cScrollbar::SetTarget(const Ref<DisplayObject>& target) {
  target_ = target;
  text_ = target.As<TextField>();
  view_ = target.As<cMarkupView>();
  if (text_ || view_) {
    onTarget_.push_back(target->Listen(Event::SCROLL, Weak([this] { Redraw(); })));
  } else {
    // ScrollTo moves a clip and gives up without one, so a container that has none gets one of its
    // present size.
    if (!target->Clip()) target->SetClip(Rect(0, 0, target->Width(), target->Height()));
    FollowTouches(*target);
  }
  // The wheel's lines scroll a text as they scroll it without a bar; a container takes the bar's pixels for each.
  onTarget_.push_back(target->Listen(Event::WHEEL, Weak([this](Event& event) {
                                       event.PreventDefault();
                                       const double step = text_ || view_ ? 1 : SCROLL_DELTA;
                                       // A positive wheel means upward: one step of 1 gives -1
                                       // line for a text and -20 pixels for a container.
                                       if (!thumb_->IsDragged()) ScrollForDelta(-step * event.wheel);
                                     })));

  const double height = target->Height();
  // Two arrows and the thumb itself are taken off: a target of 3 * PART + 100 pixels leaves 100 to
  // travel. A shorter one leaves 0, for which FollowThumb returns before it would divide.
  travel_ = std::max(height - 3 * PART, 0.0);
  MoveTo(target->Right(), target->Y());
  track_->SetHeight(height - 2 * PART);
  track_->SetStoneBackground();
  ui::SkinButton(*this, "gui/buttons/up/16/*.gif", Weak([this] { ScrollForDelta(-ARROW_DELTA); }));
  ui::SkinButton(*this, "gui/buttons/down/16/*.gif", Weak([this] { ScrollForDelta(ARROW_DELTA); }), {0, height - PART});
  // Needs the travel set above to place the thumb.
  Redraw();
}

// A list that makes its rows as they come into sight reaches as far as its last row, made or not.
double cScrollbar::HiddenHeight() const {
  const auto container = target_.Lock().As<Container>();
  if (!container) return 0;
  // Starting from the container's own height keeps the result from going below 0. With a height of
  // 100, a child that ends at 250 gives 150; a lazy list at y 10 with a length of 500 gives 410.
  double bottom = container->Height();
  const auto reach = [&bottom](const DisplayObject& object, double top) {
    if (const auto length = LazyList::LengthIn(object)) bottom = std::max(bottom, top + *length);
  };
  reach(*container, 0);
  for (const auto& child : container->Children()) {
    bottom = std::max(bottom, child->Bottom());
    reach(*child, child->Y());
  }
  return bottom - container->Height();
}

void cScrollbar::ScrollTo(double top) {
  if (!target_ || !target_->Clip()) return;
  const Rect clip = *target_->Clip();
  const double y = Clamp(top, 0, HiddenHeight());
  target_->SetClip(Rect(0, y, clip.width, clip.height));
  // For a target that makes its contents as they come into view.
  if (y != clip.y) target_->Dispatch(Event::SCROLL);
}

void cScrollbar::ScrollForDelta(double delta) {
  if (view_) {
    view_->ScrollBy(ToInt(delta));
  } else if (text_) {
    text_->SetScrollLine(ToInt(text_->ScrollLine() + delta));
  } else if (target_ && target_->Clip()) {
    ScrollTo(target_->Clip()->y + delta);
  }
  // A container's SCROLL event is not listened to here, so this call is what brings the thumb
  // along.
  Redraw();
}

void cScrollbar::Redraw() {
  // Scrolling by the thumb may raise the target's SCROLL event, which leads back here; placing the
  // thumb then would pull it from under the pointer.
  if (!target_ || thumb_->IsDragged()) return;
  if (view_) return thumb_->SetY(PART + travel_ * view_->ScrolledShare());
  const double offset = text_ ? text_->ScrollLine() - 1 : target_->Clip().value_or(Rect()).y;
  const double range = text_ ? text_->MaxScrollLine() - 1 : HiddenHeight();
  // The offset can exceed the range when the contents have shrunk since the last scroll, hence the
  // limit of 1. With nothing hidden the thumb rests at the top.
  thumb_->SetY(PART + (range > 0 ? travel_ * std::min(offset / range, 1.0) : 0));
}

int cScrollbar::GetLinesPerPage() const {
  if (view_) return view_->LinesPerPage();
  // Fewer than two lines give 0, which also keeps the divisor below from being 0.
  if (!text_ || text_->LineCount() < 2) return 0;
  return FloorToInt(text_->Height() / (text_->TextHeight() / (text_->LineCount() - 1)));
}

void cScrollbar::FollowThumb() {
  if (!target_ || travel_ == 0) return;
  const double share = (thumb_->Y() - PART) / travel_;
  if (view_) {
    view_->ScrollToShare(share);
  } else if (!text_) {
    ScrollTo(std::floor(share * HiddenHeight()));
  } else {
    const int steps = text_->MaxScrollLine() - (text_.Lock().As<cTextF>() ? 0 : 1);
    text_->SetScrollLine(FloorToInt(share * steps + 1));
  }
  callback_();
}

void cScrollbar::Page(const Event& event) {
  if (!target_) return;
  const double page = text_ || view_ ? GetLinesPerPage() : target_->Height();
  // The thumb's place is in the bar's coordinates, so the pointer is brought into them too. A
  // release level with the thumb scrolls nothing, yet the callback still runs.
  const double y = GlobalToLocal(event.stage).y;
  if (y < thumb_->Y())
    ScrollForDelta(-page);
  else if (y > thumb_->Bottom())
    ScrollForDelta(page);
  callback_();
}

void cScrollbar::FollowTouches(DisplayObject& target) {
  const Callback<Event&> follow = Weak([this](Event& event) {
    const double y = GlobalToLocal(event.stage).y;
    // The first finger is followed until it ends or leaves; others are ignored meanwhile.
    if (!touchId_) {
      touchId_ = event.touchId;
      touchY_ = y;
    } else if (touchId_ == event.touchId && std::abs(y - touchY_) >= TOUCH_MOVE_TRESHOLD) {
      // touchY_ changes only when a scroll happens, so slow movements add up until they reach the
      // threshold. A finger that goes from 100 up to 90 gives 10, and the contents follow it
      // upward.
      ScrollForDelta(std::exchange(touchY_, y) - y);
    }
  });
  const Callback<Event&> forget = Weak([this](Event& event) {
    if (touchId_ == event.touchId) touchId_.reset();
  });
  for (const EventType type : {Event::TOUCH_BEGIN, Event::TOUCH_ENTER, Event::TOUCH_MOVE})
    onTarget_.push_back(target.Listen(type, follow));
  for (const EventType type : {Event::TOUCH_END, Event::TOUCH_LEAVE}) onTarget_.push_back(target.Listen(type, forget));
}
