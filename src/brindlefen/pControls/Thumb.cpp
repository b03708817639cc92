/*
 * Runs a drag from press to drop: Grab starts it and subscribes to the stage, Slide reports on
 * each frame, and Drop ends it. The subscriptions in dragging_ double as the drag's state, so
 * clearing them is what makes IsDragged false.
 */
#include "brindlefen/pControls/Thumb.h"

#include "brindlefen/cMain.h"
#include "platform/display/Stage.h"

Thumb::Thumb(cMain& main, const Options& options)
    : cControlBase(main, {.width = SIZE, .height = SIZE}), options_(options) {
  SetElementBackground(*this, {.image = cMain::GetImage("gui/scroll/slider.gif")});
  On(Event::PRESS, Weak([this](Event& event) {
       event.Stop();
       Grab();
     }));
  On(Event::RELEASE, options.onDrop);
}

void Thumb::TearDown() {
  StopDrag();
  dragging_.clear();
  cControlBase::TearDown();
}

void Thumb::Grab() {
  StartDrag(options_.range());
  reported_ = Position();
  Stage& stage = Stage::Get();
  dragging_.clear();
  dragging_.push_back(Listen(Event::FRAME, Weak([this] { Slide(); })));
  // The release may happen outside the window and never be heard, so leaving the window, or a move
  // with no button down, ends the drag too.
  dragging_.push_back(stage.Listen(Event::LEFT_WINDOW, Weak([this] { Drop(); })));
  dragging_.push_back(stage.Listen(Event::MOVE, Weak([this](Event& event) {
                                     if (!event.isButtonDown) Drop();
                                   })));
  // On its way down, so that the release presses no button that happens to lie under the pointer.
  for (const bool capture : {true, false}) {
    dragging_.push_back(stage.Listen(Event::RELEASE, Weak([this](Event& event) {
                                       event.Stop();
                                       Drop();
                                     }),
                                     {.capture = capture}));
  }
}

void Thumb::Slide() {
  reported_ = Position();
  options_.onSlide();
}

void Thumb::Drop() {
  // A move since the last frame is reported before the drop, so that the last position is not
  // lost. The subscriptions are cleared before onDrop, which therefore finds the thumb no longer
  // dragged.
  if (Position() != reported_) Slide();
  StopDrag();
  dragging_.clear();
  options_.onDrop();
}
