/*
 * Gives controls their common window behaviour: background, border, dimming behind a modal window,
 * closing on Esc, dragging, the shared attention pointer and shrinking to a bar. Work that needs a
 * parent waits until the control is added to the stage. A drag runs from StartDragging to
 * FinishDragging, while listeners on the stage and the main object catch releases that the control
 * does not hear itself; SettleAfterDrag then decides about the keyboard focus. What the control
 * has placed outside itself, such as the dimming sheet, the bar and the pointer, is taken away in
 * TearDown.
 */
#include "brindlefen/pControls/cControlBase.h"

#include <cmath>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/display/Stage.h"
#include "platform/display/StateButton.h"

namespace {

// The attention pointer is one model for everybody, so only its latest user may take it away.
bool StandsOver(const cModel& pointer, const DisplayObject& control) {
  // ShowPointer stamps this name on the model, so a later user's stamp replaces that of an earlier
  // one.
  return pointer.Name() == control.Name() + "/pointer";
}

}  // namespace

// Exists only for a control made draggable. A live subscription in `moves` doubles as the sign
// that a drag is running.
struct cControlBase::Drag {
  std::optional<Rect> region;
  double indent;
  double alpha;
  Callback<> onStop;
  bool closesOnClick;
  bool hasMoved = false;
  Subscription moves;  // while a drag runs
  Subscription drops;
  Subscription releases;
  Subscription windowExits;
};

cControlBase::Options cControlBase::Options::WithDefaultSize(double defaultWidth, double defaultHeight) const {
  Options sized = *this;
  sized.width = width.Or(defaultWidth);
  sized.height = height.Or(defaultHeight);
  return sized;
}

cControlBase::cControlBase(cMain& main) : main_(main) {}

cControlBase::cControlBase(cMain& main, const Options& options) : main_(main), onEscClose_(options.OnEscClose) {
  if (options.width != 0 || options.height != 0) {
    std::optional<Stroke> outline;
    if (options.borderColor) outline = Stroke{.color = *options.borderColor};
    const Color color = options.backgroundColor ? options.backgroundColor : 0xFFFFFF;
    Draw().AddRect({0, 0, options.width, options.height}, Fill::Solid(color, options.backgroundAlpha), outline);
  }
  MoveTo(options.x, options.y);

  if (options.isModal || options.isModalFull) {
    // Dim puts its sheet into the parent, and there is none yet while the constructor runs.
    On(Event::ADDED_TO_STAGE, Weak([this, wholeScreen = options.isModalFull] { Dim(wholeScreen); }));
  }
  if (onEscClose_) {
    // An Esc that went down in a dialog, and closed it, must not also close the window that the focus returns to.
    const Callback<Event&> followEsc = Weak([this, isDown = false](Event& event) mutable {
      if (event.keyCode != KEY_ESCAPE) return;
      // Closing takes a press and a release that both arrive here. A release alone finds wasDown
      // false and is ignored; a press sets isDown and waits for its release.
      const bool wasDown = std::exchange(isDown, event.type == Event::KEY_PRESS);
      if (isDown || !wasDown) return;
      // Copied before Destroy, because TearDown empties the member.
      const Callback<> onClosed = onEscClose_;
      Destroy();
      onClosed();
    });
    for (const EventType type : {Event::KEY_PRESS, Event::KEY_RELEASE}) On(type, followEsc);
    TakeFocus();
  }
  if (options.isDraggable) {
    drag_.reset(new Drag{.region = options.dragRegion,
                         .indent = options.dragIndent.Or(50),
                         .alpha = options.alphaOnDrag.Or(0.4),
                         .onStop = options.OnStopDrag,
                         .closesOnClick = options.closeAfterMouseUp});
    // The range of the drag is worked out from the parent, so this too waits for the stage.
    On(Event::ADDED_TO_STAGE, Weak([this] { SetUpDrag(); }));
  }
  if (options.border) SetBorder(*options.border);
  if (options.shadow) AddFilter(ShadowFilter{.distance = 10, .alpha = 0.5});
}

cControlBase::~cControlBase() = default;

void cControlBase::TearDown() {
  SetBorder();
  HidePointer();
  // The bar, like the dimming sheet below, is a child of another container and would outlive the
  // control if it were not destroyed here.
  if (miniTarget_) miniTarget_->Destroy();
  if (drag_) {
    // Resetting the record afterwards drops its subscriptions, so the stage and the main object no
    // longer call into this control.
    StopDrag();
    *drag_ = {};
  }
  if (fone_) std::exchange(fone_, nullptr)->Destroy();
  onEscClose_ = nullptr;
  Container::TearDown();
}

void cControlBase::AttachOnTop(const Ref<DisplayObject>& child) {
  Container::AttachOnTop(child);
  if (border_) border_->Enclose(*child);
}

void cControlBase::SetWidth(double width) {
  // The new size comes from a clear rectangle that keeps the other extent as it was. The stone and
  // the border were laid for the old size, so both are renewed.
  Draw().AddRect({0, 0, width, LocalBounds().Bottom()}, Fill::Clear());
  if (isStone_) SetStoneBackground();
  if (border_) border_->Redraw();
}

void cControlBase::SetHeight(double height) {
  Draw().AddRect({0, 0, LocalBounds().Right(), height}, Fill::Clear());
  if (isStone_) SetStoneBackground();
  if (border_) border_->Redraw();
}

void cControlBase::SetStoneBackground() {
  // Remembered so that SetWidth and SetHeight know to lay the stone again.
  isStone_ = true;
  SetElementBackground(*this, {.stone = true});
}

void cControlBase::ClipTo(double width, double height) {
  SetClip(Rect(0, 0, width, height));
  if (border_) border_->Redraw();
}

void cControlBase::SetEnabled(bool enabled) {
  SetInputEnabled(enabled);
  SetAlpha(enabled ? 1 : 0.5);
}

void cControlBase::SetBorder(int type) {
  if (border_) std::exchange(border_, nullptr)->Destroy();
  // On a destroyed control the call only removes the old border and makes no new one.
  if (type == cBorder::TYPE_NO_BORDER || IsDestroyed()) return;
  const auto border = New<cBorder>(main_, type);
  border->SetTarget(*this);
  // Kept only once its target is set, so a child attached in the meantime does not reach Enclose
  // through AttachOnTop.
  border_ = border;
}

void cControlBase::SetElementBackground(Container& element, const Background& background) const {
  // An empty image path stands for the stone picture, which is painted only if stone was asked
  // for.
  const bool isStone = background.image.isEmpty();
  if (!main_.GetStore() || (isStone && !background.stone)) return;
  const Picture picture = main_.GetStore()->GetFromCache(isStone ? cMain::GetImage("gui/bkg/1.png") : background.image);
  const Rect bounds = element.LocalBounds();
  // Bounds that start at 5 and are 40 wide give a fill of 40 for a clipped element, but of 45 for
  // an unclipped one, whose fill reaches from the origin to the far edge.
  const Rect whole =
      element.Clip() ? Rect(0, 0, bounds.width, bounds.height) : Rect(0, 0, bounds.Right(), bounds.Bottom());
  element.Draw().AddRect(isStone || background.needRepeat ? whole : picture.Bounds(), Fill::Tiled(picture));
}

void cControlBase::Dim(bool wholeScreen) {
  // A control that comes back to the stage keeps its first sheet and gets no second one.
  if (fone_) return;
  const double top = wholeScreen ? 0 : cMain::TOP_HEIGHT;
  const double width = cMain::WINDOW_WIDTH + (wholeScreen ? main_.CHAT_WIDTH : 0);
  fone_ = New<Container>();
  fone_->Draw().AddRect({0, top, width, cMain::WINDOW_HEIGHT - top}, Fill::Solid(0x000000, 0.4));
  fone_->SetHidingTabStops(true);
  // Taking the control's own index puts the sheet directly beneath it and above the siblings that
  // were already below.
  Parent()->AddChildAt(fone_, Parent()->IndexOf(this));
}

void cControlBase::SetUpDrag() {
  // The control may be added to the stage more than once; a second pass would double every
  // listener.
  if (drag_->releases) return;
  if (!drag_->region) {
    const Ref<Container> parent = Parent();
    const double freeWidth = cMain::WINDOW_WIDTH + (parent == &main_ ? main_.CHAT_WIDTH : 0);
    const Rect area = parent->Clip().value_or(Rect(0, 0, freeWidth, cMain::WINDOW_HEIGHT + cMain::TOP_HEIGHT));
    // With the parent at 0, 0, a 300 × 150 control in a 1000 × 600 area with an indent of 50 may
    // be moved from -100, -50 to 950, 550, so a part of it stays within reach. The region is
    // worked out once and then kept.
    const Point first(std::floor(parent->X() - Width() / 3), std::floor(parent->Y() - Height() / 3));
    const Point last = parent->Position() + Point(area.width - drag_->indent, area.height - drag_->indent);
    drag_->region = Rect(first.x, first.y, last.x - first.x, last.y - first.y);
  }

  On(Event::PRESS, Weak([this](Event& event) { StartDragging(event); }));
  On(Event::RELEASE, Weak([this] { FinishDragging(); }));
  On(Event::LEAVE, Weak([this] {
       // Leaving the control does not end a drag by itself: the pointer must have moved and be
       // outside the zone of IsPointerFarOutside.
       if (!drag_->moves || !drag_->hasMoved || !IsPointerFarOutside()) return;
       FinishDragging();
       SettleAfterDrag(this);
     }));
  // On the release's way down: a button under the pointer would keep it from coming back up.
  const auto letGo = Weak([this] {
    if (!drag_->moves) return;
    // `moves` is left set, so that the release listeners that run after this one can still tell
    // that a drag was going on and finish it.
    StopDrag();
    SetAlpha(1);
  });
  drag_->drops = Stage::Get().Listen(Event::RELEASE, letGo, {.capture = true});
  drag_->releases = main_.Listen(Event::RELEASE, Weak([this](Event& event) {
                                   // If the control heard the release itself, FinishDragging has
                                   // already cleared `moves` and is not run twice.
                                   if (drag_->moves) FinishDragging();
                                   SettleAfterDrag(event.target);
                                 }));
  drag_->windowExits = Stage::Get().Listen(Event::LEFT_WINDOW, Weak([this] {
                                             // Unlike FinishDragging, this neither calls onStop
                                             // nor closes the control.
                                             StopDrag();
                                             drag_->moves = {};
                                             SettleAfterDrag(Stage::Get().Focus());
                                           }));
}

void cControlBase::StartDragging(const Event& event) {
  const Ref<DisplayObject>& pressed = event.target;
  if (pressed.As<cButton>() || pressed.As<TextField>() || pressed.As<StateButton>() || main_.GetKeys(event).ctrl)
    return;
  Raise();
  if (!main_.IsOnMobile()) SetAlpha(drag_->alpha);
  StartDrag(drag_->region);
  // Raise may have put the control over the cursor, so the cursor is placed on top again.
  if (main_.GetCursor()) main_.GetCursor()->PlaceAbove();
  drag_->hasMoved = false;
  // Any move during the drag tells it apart from a plain click, which closesOnClick depends on.
  // Capturing hears the move before a child could stop it.
  drag_->moves = Stage::Get().Listen(Event::MOVE, Weak([this] { drag_->hasMoved = true; }), {.capture = true});
}

void cControlBase::FinishDragging() {
  if (drag_->moves) SetAlpha(1);
  StopDrag();
  drag_->moves = {};
  drag_->onStop();
  // Destroy comes last, as TearDown resets the drag record that the lines above still use.
  if (drag_->closesOnClick && !drag_->hasMoved) Destroy();
}

// Takes the keyboard back for Esc, but not from a field that was just clicked, nor from another window that wants it.
void cControlBase::SettleAfterDrag(const Ref<DisplayObject>& released) {
  // Leaving the window ends a drag without restoring the alpha, so it is done here.
  if (Alpha() == drag_->alpha) SetAlpha(1);
  const Ref<DisplayObject> focus = Stage::Get().Focus();
  if (!onEscClose_ || !IsOnStage() || !IsVisible() || Contains(focus)) return;
  if (focus == released && focus.As<TextField>()) return;
  // Walks up from the focused object. After a release outside this control, any focusable control
  // on the way keeps the focus; after one inside it, only a dialog does.
  for (Ref<DisplayObject> holder = focus; holder; holder = holder->Parent()) {
    const auto window = holder.As<cControlBase>();
    if (window && window->IsFocusable() && (!Contains(released) || window.As<cDialog>())) return;
  }
  TakeFocus();
}

bool cControlBase::IsPointerFarOutside() const {
  const Ref<Container> parent = Parent();
  if (!parent) return true;
  // The zone is the parent's box moved left and up by a third of the control's size: for a 600 ×
  // 400 parent at 0, 0 and a 150 × 90 control it runs from -50, -30 to 550, 370.
  const Rect near(parent->X() - Width() / 3, parent->Y() - Height() / 3, parent->Width(), parent->Height());
  return !near.Contains(main_.LocalPointer());
}

void cControlBase::ShowPointer(const PointerOptions& options) {
  const Ref<cModel>& pointer = main_.GetPointer();
  if (!pointer) return;
  Point place;
  if (options.position == 0 || options.position == 1) {
    const ModelSize size = pointer->GetDimensions();
    // Over a control 100 wide, a pointer of 40 × 30 is shifted by 30, -35, which centres it above
    // the control with a gap of 5. The place is converted because the pointer lives in the dialog
    // sprite.
    const Point offset((Width() - size.width) / 2 + options.indent_h, -size.height - options.indent_v.Or(5));
    place = main_.GetDialogSprite()->GlobalToLocal(LocalToGlobal()) + offset;
  }
  pointer->SetName(Name() + "/pointer");
  main_.GetDialogSprite()->AddChild(pointer, place.x, place.y);
  pointer->StartAnimation(cModel::ANIM_TYPE_STAY, {.needLoop = true});
  showsPointer_ = true;
  options.onShow();
}

void cControlBase::HidePointer() {
  // Clearing the flag first makes a repeated call do nothing. If another control has taken the
  // pointer since, the name no longer matches and the pointer is left to it.
  if (!std::exchange(showsPointer_, false)) return;
  const Ref<cModel>& pointer = main_.GetPointer();
  if (!pointer || !StandsOver(*pointer, *this)) return;
  pointer->StopAnimation();
  pointer->RemoveFromParent();
}

void cControlBase::Minimize(const Ref<DisplayObject>& target, const MinimizeOptions& options) {
  // Does nothing while a bar exists, or for a target without a parent, since the bar is placed
  // beside the target there.
  if (miniTarget_ || !target->Parent()) return;
  const Rect box(0, 0, options.width.Or(200), options.height.Or(34));
  const auto storePlace = Weak([this, name = options.parentName] {
    // The place is stored only for a bar with a name, which serves as its key in the options.
    if (name.isEmpty() || !miniTarget_) return;
    cGameOptions::SetOptions("minimize", {{name, {{"x", miniTarget_->X()}, {"y", miniTarget_->Y()}}}});
  });
  const auto bar = target->Parent()->AddChild(New<cControlBase>(main_, {.x = options.x.Or(target->X()),
                                                                        .y = options.y.Or(target->Y()),
                                                                        .width = box.width,
                                                                        .height = box.height,
                                                                        .border = cBorder::TYPE_13,
                                                                        .shadow = true,
                                                                        .isDraggable = true,
                                                                        .OnStopDrag = storePlace}));
  miniTarget_ = bar;

  const auto title =
      New<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE, .text = options.text, .wordWrap = false, .mouseEnabled = false});
  ui::Center(*title, box);
  bar->AddChild(title);

  // The target may end while it is minimized, so it is held weakly; the bar is destroyed whether
  // or not the target is still there.
  const auto expand = Weak([this, window = WeakRef(target), onExpand = options.Expand] {
    onExpand();
    if (window) {
      window->Raise();
      window->SetVisible(true);
    }
    if (miniTarget_) miniTarget_->Destroy();
  });
  // In a bar of 200 × 34 the button stands at 166, 5, which leaves 10 free at its right.
  bar->Add<cButton>({.box = {.x = box.width - 34, .y = (box.height - 24) / 2, .width = 24, .height = 24},
                     .skin = "gui/checkbox/chat/order/off.png",
                     .tooltip = _<cControlBase>("Развернуть"),
                     .OnClick = expand});
  bar->SetStoneBackground();
  // The target is hidden but stays in its parent, so expanding needs only to raise and show it.
  target->SetVisible(false);
}
