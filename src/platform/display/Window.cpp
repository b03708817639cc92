/*
 * Joins a native window to the stage: Qt's events become the stage's input, and what the stage
 * shows is painted into a backing store and flushed. Events pass through Handle, while requests to
 * render reach Present at once at a frame's end, or else through a timer. Present has the view
 * place what changed, then updates the cursor and the input method, then paints. Qt's positions
 * and regions are in the window's points but the view's boxes are in device pixels, so Present
 * converts between them wherever the ratio is not 1.
 */
#include "platform/display/Window.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <optional>

#include "platform/base/Guard.h"
#include "platform/display/Keys.h"
#include "platform/display/Node.h"
#include "platform/display/Pixels.h"
#include "platform/display/Region.h"
#include "platform/display/StageState.h"

using namespace display;

namespace {

Point ToPoint(QPointF point) { return {point.x(), point.y()}; }

Rect ToRect(const QRect& box) { return {box.x(), box.y(), box.width(), box.height()}; }

// Formats that the painter paints into as into a picture of its own, all of whose pixels are opaque.
bool IsPaintedStraight(QImage::Format format) {
  return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
}

Qt::CursorShape CursorOf(const StageState& state) {
  // A hidden cursor wins over whatever shape the pointer asks for.
  if (!state.isSystemCursorVisible) return Qt::BlankCursor;
  const PointerShape shape = state.pointer.Shape();
  if (shape == PointerShape::Hand) return Qt::PointingHandCursor;
  return shape == PointerShape::Text ? Qt::IBeamCursor : Qt::ArrowCursor;
}

}  // namespace

// Holds what the window last showed or told Qt, so that a cursor, a caret or a picture is renewed
// only when it differs. The stage is held weakly: once it is gone, events go straight to QWindow
// and nothing is presented.
class Window::Native : public QWindow {
 public:
  explicit Native(const Object& owner) : store_(this) {
    // Due once the waiting input has been read, so a burst of changes is painted once and without delay. At the end
    // of a frame the window is painted in the same pass.
    presenter_.setSingleShot(true);
    presenter_.callOnTimeout([this] { Guarded([this] { Present(); }); });
    stage_->State().onNeedsRender = owner.Weak([this](bool isFrameOver) {
      if (!isFrameOver) return presenter_.start(0);
      // Drops a painting still waiting on the timer, since this one covers its changes as well.
      presenter_.stop();
      Present();
    });
  }

  void TellSize() { stage_->SetViewSize(width(), height(), devicePixelRatio()); }

 protected:
  bool event(QEvent* event) override {
    bool isHandled = false;
    if (stage_) Guarded([&] { isHandled = Handle(*event); });
    return isHandled || QWindow::event(event);
  }

 private:
  bool Handle(QEvent& event);
  void HandleButton(const QMouseEvent& event);
  void HandleWheel(const QWheelEvent& event);
  void HandleTouch(const QTouchEvent& event);
  void HandleKey(const QKeyEvent& event);
  void HandleInputMethod(const QInputMethodEvent& event);
  void AnswerInputMethod(QInputMethodQueryEvent& query) const;
  void FollowFocus();
  void ShowCursor();
  void Present();

  WeakRef<Stage> stage_ = &Stage::Get();
  QBackingStore store_;
  // The store's pixels, in device pixels.
  BorrowedPixels pixels_;
  QTimer presenter_;
  // Asks for the whole window to be flushed, which is apart from what must be painted again: that
  // follows from `paintedFrames_`.
  bool needsWholePicture_ = true;
  // The view's frames when its picture was last painted here.
  std::optional<long> paintedFrames_;
  // Angle left over from earlier wheel events, less than one notch and with the sign of its
  // direction.
  int wheelRemainder_ = 0;
  WeakRef<DisplayObject> typedField_;
  unsigned fieldPlacings_ = 0;
  QRectF caret_;
  // What the pointer's shape was last taken from.
  WeakRef<DisplayObject> pointed_;
  unsigned pointedPlacings_ = 0;
  Point pointerAt_;
  bool isCursorVisible_ = true;
};

namespace {

// Until the object, or anything in it, changes or moves, what it shows stays the same.
bool IsUnchanged(const WeakRef<DisplayObject>& known, unsigned& placings, const Ref<DisplayObject>& object) {
  // No object counts as 0, so having none twice in a row is no change.
  const unsigned now = object ? Node::Of(*object).placed.placings : 0;
  return known == object.Get() && std::exchange(placings, now) == now;
}

}  // namespace

// True keeps the event from QWindow. Loss of focus returns false, so the stage hears of it and
// QWindow's own handling still runs.
bool Window::Native::Handle(QEvent& event) {
  switch (event.type()) {
    case QEvent::Expose:
    case QEvent::Resize:
      // The screen may have lost any part of the window, even where the tree has not changed.
      needsWholePicture_ = true;
      TellSize();
      Present();
      return true;
    case QEvent::MouseMove: {
      const auto& move = static_cast<QMouseEvent&>(event);
      stage_->InputMove(ToPoint(move.position()), ReadModifiers(move.modifiers()),
                        move.buttons().testFlag(Qt::LeftButton));
      ShowCursor();
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      HandleButton(static_cast<QMouseEvent&>(event));
      return true;
    case QEvent::Wheel:
      HandleWheel(static_cast<QWheelEvent&>(event));
      return true;
    case QEvent::Leave:
      stage_->InputLeave();
      return true;
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
      stage_->InputDeactivate();
      return false;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      HandleTouch(static_cast<QTouchEvent&>(event));
      return true;
    case QEvent::TouchCancel:
      stage_->InputTouchCancel();
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      HandleKey(static_cast<QKeyEvent&>(event));
      return true;
    case QEvent::InputMethod:
      HandleInputMethod(static_cast<QInputMethodEvent&>(event));
      return true;
    case QEvent::InputMethodQuery:
      AnswerInputMethod(static_cast<QInputMethodQueryEvent&>(event));
      return true;
    default:
      return false;
  }
}

void Window::Native::HandleButton(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton && event.button() != Qt::RightButton) return;
  const auto button = event.button() == Qt::LeftButton ? Stage::Button::Left : Stage::Button::Right;
  if (event.type() == QEvent::MouseButtonPress) {
    // Text still being composed is committed before the stage hears of the press, which may move
    // the focus to another field.
    QGuiApplication::inputMethod()->commit();
    stage_->InputPress(ToPoint(event.position()), button, ReadModifiers(event.modifiers()));
  } else {
    stage_->InputRelease(ToPoint(event.position()), button, ReadModifiers(event.modifiers()));
  }
}

void Window::Native::HandleWheel(const QWheelEvent& event) {
  // A touchpad sends parts of a notch.
  wheelRemainder_ += event.angleDelta().y();
  // A notch is 120 units. Three events of 50 add up to 150, which gives one notch and leaves 30.
  // Division and remainder both round toward zero, so -150 gives -1 and leaves -30.
  const int notches = wheelRemainder_ / QWheelEvent::DefaultDeltasPerStep;
  wheelRemainder_ %= QWheelEvent::DefaultDeltasPerStep;
  if (notches != 0) stage_->InputWheel(ToPoint(event.position()), notches, ReadModifiers(event.modifiers()));
}

void Window::Native::HandleTouch(const QTouchEvent& event) {
  if (event.deviceType() != QInputDevice::DeviceType::TouchScreen) return;
  for (const QEventPoint& point : event.points()) {
    // Fingers that rest while another moves are reported as moves too.
    auto phase = Stage::TouchPhase::Move;
    if (point.state() == QEventPoint::Pressed) phase = Stage::TouchPhase::Begin;
    if (point.state() == QEventPoint::Released) phase = Stage::TouchPhase::End;
    stage_->InputTouch(phase, point.id(), ToPoint(point.position()));
  }
  // A finger on an input field calls up the keyboard on the screen.
  const Ref<DisplayObject> focus = stage_->Focus();
  if (event.type() == QEvent::TouchEnd && focus == stage_->TargetAt(stage_->Pointer())) {
    // `typedField_` is otherwise renewed only in Present, so it is brought up to date before it
    // decides about the keyboard. With neither a focus nor a target the comparison above also
    // holds, but then there is no field and no keyboard.
    FollowFocus();
    if (typedField_) QGuiApplication::inputMethod()->show();
  }
}

void Window::Native::HandleKey(const QKeyEvent& event) {
  const KeyStroke stroke = ReadKey(event);
  if (event.type() == QEvent::KeyPress) {
    // A held key gives repeated presses, marked as such, but a single release: the releases that
    // come with auto-repeat are dropped.
    stage_->InputKeyPress(stroke.code, stroke.character, stroke.keys, stroke.text, event.isAutoRepeat());
  } else if (!event.isAutoRepeat()) {
    stage_->InputKeyRelease(stroke.code, stroke.character, stroke.keys);
  }
}

void Window::Native::HandleInputMethod(const QInputMethodEvent& event) {
  if (const QString& text = event.commitString(); !text.isEmpty()) {
    // The composed text is cleared before its final form arrives, or the field would hold both for
    // a moment. The whole string goes in one key press with code 0: "ab" passes 'a' as the
    // character and "ab" as the text.
    stage_->InputPreedit({});
    stage_->InputKeyPress(0, text.front(), {}, text);
  }
  stage_->InputPreedit(event.preeditString());
}

void Window::Native::AnswerInputMethod(QInputMethodQueryEvent& query) const {
  query.setValue(Qt::ImEnabled, static_cast<bool>(typedField_));
  // Answers from what FollowFocus last stored, so a query costs no walk through the tree.
  query.setValue(Qt::ImCursorRectangle, caret_);
  query.accept();
}

void Window::Native::FollowFocus() {
  Ref<DisplayObject> field = stage_->Focus();
  // A focused object that is off the stage or takes no text counts as no field, which turns the
  // input method off.
  if (field && !(field->IsOnStage() && Node::Of(*field).AcceptsText())) field = nullptr;
  // Finding the caret on the window takes a walk up the tree.
  if (IsUnchanged(typedField_, fieldPlacings_, field)) return;
  QRectF caret;
  if (field) {
    const Node& node = Node::Of(*field);
    caret = ToQt(node.ToStage().Then(stage_->State().view.ToWindow()).Map(node.CaretBounds()));
  }
  const bool isOtherField = std::exchange(typedField_, field) != field.Get();
  const bool hasCaretMoved = std::exchange(caret_, caret) != caret;
  // Text composed for the former field must not go on into the next one.
  if (isOtherField) QGuiApplication::inputMethod()->reset();
  // Makes Qt ask again, which AnswerInputMethod then answers with the new field and caret.
  if (isOtherField || hasCaretMoved) QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImCursorRectangle);
}

void Window::Native::ShowCursor() {
  const StageState& state = stage_->State();
  const Ref<DisplayObject> target = state.pointer.Target();
  const bool isSameTarget = IsUnchanged(pointed_, pointedPlacings_, target);
  const bool isSamePlace = std::exchange(pointerAt_, state.pointer.Position()) == pointerAt_;
  const bool isSameVisibility = std::exchange(isCursorVisible_, state.isSystemCursorVisible) == isCursorVisible_;
  if (isSameTarget && isSamePlace && isSameVisibility) return;
  pointed_ = target;
  if (const Qt::CursorShape shape = CursorOf(stage_->State()); shape != cursor().shape()) setCursor(shape);
}

void Window::Native::Present() {
  // While the window is hidden nothing is painted; the Expose event that shows it calls Present
  // again.
  if (!stage_ || !isExposed()) return;
  TellSize();
  StageState& state = stage_->State();
  View& view = state.view;
  Node& root = Node::Of(*stage_.Lock());
  if (store_.size() != size()) {
    store_.resize(size());
    needsWholePicture_ = true;
    // The resized store can't be relied on to hold the old picture. Without a frame count, Place
    // damages the whole view.
    paintedFrames_.reset();
  }
  state.StartPainting();
  const std::vector<QRect>& boxes = view.Place(root, paintedFrames_);
  // Both follow Place, so that they work from the places about to be shown.
  ShowCursor();
  FollowFocus();

  const double ratio = devicePixelRatio();
  const Matrix toPoints = Matrix::Scaling(1 / ratio, 1 / ratio);
  QRegion region;
  if (std::exchange(needsWholePicture_, false)) {
    region = QRect({}, size());
  } else if (ratio == 1) {
    region = RegionOf(boxes);
  } else {
    std::vector<QRect> points;
    points.reserve(boxes.size());
    // Regions of the store are in whole points. At a ratio of 2, a box from pixel 3 to 5 spans
    // points 1.5 to 2.5 and so needs the points from 1 to 3.
    for (const QRect& box : boxes) points.push_back(Covering(toPoints.Map(ToRect(box))));
    region = RegionOf(points);
  }
  if (region.isEmpty()) return;

  store_.beginPaint(region);
  auto* picture = dynamic_cast<QImage*>(store_.paintDevice());
  // Painting straight into the store needs an image with one pixel for each of the view's device
  // pixels. Otherwise the view paints its own picture, and the region is copied from it.
  if (picture && picture->size() == view.DeviceBox().size() && IsPaintedStraight(picture->format())) {
    // The same pixels, counted in device pixels as the painter counts them.
    view.PaintInto(root, pixels_.Over(*picture));
  } else {
    const QImage& own = view.PaintOwnPicture(root).Image();
    QPainter painter(store_.paintDevice());
    // Copied pixels replace what the store held instead of being blended with it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Undoes the ratio of the store, so that one unit of the painter is one device pixel.
    painter.scale(1 / ratio, 1 / ratio);
    for (const QRect& part : region) {
      // Widening to whole points may take in pixels outside the changed boxes: points 1 to 3 at a
      // ratio of 2 are pixels 2 to 6. The view's own picture is complete, so these are right as
      // well.
      const QRect pixels = ratio == 1 ? part : Covering(toPoints.Inverted().Map(ToRect(part)));
      painter.drawImage(pixels.topLeft(), own, pixels);
    }
    // Nothing here uses the repainted region; taking it keeps it from growing with each frame.
    view.TakeRepainted();
  }
  // Read after the painting, which is what raises the count.
  paintedFrames_ = view.Frames();
  store_.endPaint();
  store_.flush(region);
}

Window::Window(const Options& options) : native_(std::make_unique<Native>(*this)) {
  SetTitle(options.title);
  Resize(options.width, options.height);
  native_->show();
  // Gives the stage its size without waiting for the first Expose or Resize event.
  native_->TellSize();
}

// Defined here, where Native is complete, as deleting it requires.
Window::~Window() = default;

void Window::SetTitle(const QString& title) { native_->setTitle(title); }

void Window::Resize(int width, int height) { native_->resize(width, height); }

bool Window::IsFullScreen() const { return native_->windowStates().testFlag(Qt::WindowFullScreen); }

void Window::SetFullScreen(bool fullScreen) {
  // Changes one flag among the present states, so that a maximized window keeps that state too.
  native_->setWindowStates(native_->windowStates().setFlag(Qt::WindowFullScreen, fullScreen));
}

void Window::Close() { native_->close(); }
