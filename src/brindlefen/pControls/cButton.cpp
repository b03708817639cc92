/*
 * Builds a push button from one StateButton with three holders, one for each look, and lays a
 * label over it. Pictures, icons and offsets go into the holders, while size_, fixed at
 * construction, is the rectangle in which icon and label are centred. Enabling and disabling run
 * through SetDisabled, and firstImage keeps each state's normal picture so that it can come back
 * after a disabled one. Clicks arrive at HandleRelease, and the tooltip has its own set of
 * listeners.
 */
#include "brindlefen/pControls/cButton.h"

#include "brindlefen/cMain.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cTextF.h"
#include "brindlefen/pControls/cTooltip.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/display/StateButton.h"

namespace {

// PaintStates indexes this with STATE_UP, STATE_OVER and STATE_DOWN, so the order must match those
// constants.
constexpr const char* STATE_NAMES[] = {"up", "over", "down"};

cButton::Options WithFixedSize(cButton::Options options) {
  options.box.width = 54;
  options.box.height = 24;
  return options;
}

// With "over", "gui/buttons/close/16/" becomes "gui/buttons/close/16/over.png". A path with
// neither a final slash nor "*" comes back unchanged, so all three states share it.
QString SkinPicture(QString skin, const char* state) {
  if (skin.endsWith(u'/')) skin += "*.png";
  return skin.replace(u'*', state);
}

}  // namespace

cButton::cButton(cMain& main, const Options& options)
    : cControlBase(main, options.box.WithDefaultSize(100, 20)),
      size_(options.box.width.Or(100), options.box.height.Or(20)),
      isLabelCentered_(options.align),
      onClick_(options.OnClick),
      onCtrlClick_(options.OnCtrlClick) {
  for (State& state : states_) state.holder = New<Container>();
  const Ref<Container>& up = states_[STATE_UP].holder;
  // The up holder is also the hit area, so what is painted or moved there decides where the button
  // can be pressed.
  button_ = AddChild(New<StateButton>(
      {.up = up, .over = states_[STATE_OVER].holder, .down = states_[STATE_DOWN].holder, .hitArea = up}));
  button_->On(Event::RELEASE, Weak([this](Event& event) { HandleRelease(event); }));
  button_->On(Event::KEY_PRESS, Weak([this](Event& event) {
                if (event.keyCode == KEY_ENTER && !disabled_) onClick_(event);
              }));

  if (options.text) MakeLabel(options);
  if (options.needDefaultBackground) SetDefaultBackground();
  if (!options.skin.isEmpty()) SetSkin(options.skin);
  if (!options.tooltip.isEmpty()) SetTooltip(options.tooltip);
}

cButton::~cButton() = default;

void cButton::TearDown() {
  HideTooltip();
  onClick_ = onCtrlClick_ = nullptr;
  cControlBase::TearDown();
}

// states_ has three entries; STATE_HIT_TEST, which is 3, goes to the up state because that holder
// is the hit area.
cButton::State& cButton::StateAt(int state) { return At(states_, state == STATE_HIT_TEST ? STATE_UP : state); }

void cButton::SetSkin(const QString& skin) {
  skin_ = skin;
  // Forgetting the old first images lets the new skin become the look that SetButtonEnabled
  // restores.
  for (State& state : states_) state.firstImage.clear();
  PaintStates(skin);
}

void cButton::PaintStates(const QString& skin) {
  for (const int state : {STATE_UP, STATE_OVER, STATE_DOWN}) {
    SetBackground(state, 0, cMain::GetImage(SkinPicture(skin, STATE_NAMES[state])));
  }
}

void cButton::SetBackground(int state, Color color, const QString& image, double alpha) {
  State& painted = StateAt(state);
  if (image.isEmpty()) return painted.holder->Draw().AddRect({0, 0, size_.x, size_.y}, Fill::Solid(color, alpha));
  // Noted before the cache check and only while still empty, so a disabled picture painted over a
  // skin does not replace it.
  if (painted.firstImage.isEmpty()) painted.firstImage = image;
  const Ref<cFileStore>& store = main_.GetStore();
  if (!store || !store->isBitmapCached(image)) return;
  if (!painted.picture) {
    painted.picture = New<Bitmap>(Picture(), true);
    painted.holder->AddChildAt(painted.picture, 0);
  }
  painted.picture->SetPicture(store->GetFromCache(image));
}

void cButton::SetSolidBackground(Color color, double alpha) {
  for (const int state : {STATE_UP, STATE_OVER, STATE_DOWN}) SetBackground(state, color, {}, alpha);
}

void cButton::SetIcon(const QString& url, bool fromCache) {
  if (fromCache) return ShowIcon(main_.GetStore()->GetFromCache(cMain::GetImage(url)));
  cFileLoader::Load(main_.GetImagesRoot() + url,
                    {.onSuccess = Weak([this](const LoadedFile& file) { ShowIcon(file.picture); })});
}

void cButton::ShowIcon(const Picture& picture) {
  for (State& state : states_) {
    if (!state.icon) state.icon = state.holder->AddChild(New<Bitmap>(Picture(), true));
    state.icon->SetPicture(picture);
    // In a 100 × 20 button a 16 × 16 icon lands at (42, 2).
    state.icon->MoveTo(Round((size_.x - picture.Width()) / 2), Round((size_.y - picture.Height()) / 2));
  }
}

void cButton::SetGlowing(int state, Color color) {
  StateAt(state).holder->SetFilters({GlowFilter{.color = color, .blurX = 10, .blurY = 10, .strength = 0.8}});
}

void cButton::SetOffset(int state, double dx, double dy) {
  const Ref<Container>& holder = StateAt(state).holder;
  // The shift adds to the present position: two calls with dy = 1 move the holder by 2.
  holder->MoveTo(holder->Position() + Point(dx, dy));
}

void cButton::SetDisabled(bool disabled) {
  disabled_ = disabled;
  SetInputEnabled(!disabled);
  button_->SetEnabled(!disabled);
  if (disabled) HideTooltip();
}

void cButton::SetButtonEnabled() {
  if (!disabled_) return;
  SetDisabled(false);
  for (const int state : {STATE_UP, STATE_OVER, STATE_DOWN}) {
    if (const QString image = states_[state].firstImage; !image.isEmpty()) SetBackground(state, 0, image);
  }
}

void cButton::SetButtonDisabled(const QString& pic) {
  if (disabled_) return;
  SetDisabled(true);
  if (!pic.isEmpty()) PaintStates(pic);
}

void cButton::SetEnabled(bool enabled) {
  enabled ? SetButtonEnabled() : SetButtonDisabled(SkinPicture(skin_, "disabled"));
}

void cButton::SetOnClickFunc(Callback<Event&> handler) { onClick_ = std::move(handler); }

void cButton::HandleRelease(Event& event) {
  // Without onClick_ a Ctrl click does nothing either. The Ctrl branch returns before Stop, so
  // only a plain click stops the event here.
  if (!onClick_) return;
  if (onCtrlClick_ && main_.GetKeys(event).ctrl) return onCtrlClick_(event);
  event.Stop();
  onClick_(event);
}

void cButton::Focus() { button_->TakeFocus(); }

void cButton::MakeLabel(const Options& options) {
  label_ = New<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                        .width = size_.x,
                        .size = options.fontSize,
                        .color = options.textColor,
                        .wordWrap = false,
                        .fixedSize = options.fixedSize,
                        .mouseEnabled = false});
  // label_ must be set by now, or SetText would call MakeLabel again without end. The qualified
  // name keeps an override in a derived class from being called.
  cButton::SetText(*options.text);
  AddChild(label_);
}

void cButton::CenterLabel() {
  if (isLabelCentered_) label_->SetX(Round((size_.x - label_->Width()) / 2));
}

QString cButton::GetText() const { return label_ ? label_->Text() : QString(); }

void cButton::SetText(const QString& text) {
  if (!label_) return MakeLabel({.text = text});
  // Read before the text changes: the label is centred vertically only if it was empty until now,
  // and later texts keep its y. Growth is limited before centring, which needs the final size.
  const bool hadNoHeight = label_->Length() == 0;
  label_->SetText(text);
  label_->KeepGrowthWithin(LabelRoom());
  if (hadNoHeight) label_->SetY(Round((size_.y - label_->Height()) / 2));
  CenterLabel();
}

// A button 100 wide whose border has an edge of 8 leaves 84 for the label; without a border it is
// the full 100.
double cButton::LabelRoom() const {
  const double frame = GetBorder() ? GetBorder()->GetEdgeSize() : 0;
  return size_.x - 2 * frame;
}

void cButton::SetWidth(double width) {
  if (label_) label_->SetFieldWidth(width);
  for (const State& state : states_) {
    if (state.icon) state.icon->SetX(Round((width - state.icon->Width()) / 2));
  }
}

void cButton::SetHeight(double height) {
  if (label_) label_->SetFieldHeight(height);
  for (const State& state : states_) {
    if (state.icon) state.icon->SetY(Round((height - state.icon->Height()) / 2));
  }
}

void cButton::SetTooltip(const Markup& text, int type, Align align) {
  HideTooltip();
  // Dropping the old listeners first leaves one set at a time, and an empty text simply removes
  // the tooltip.
  tooltipListeners_.clear();
  if (text.isEmpty()) return;
  tooltipListeners_.push_back(Listen(Event::ENTER, Weak([this, text, type, align](Event& event) {
                                       HideTooltip();
                                       const auto tooltip =
                                           New<cTooltip>(main_, {.text = text, .type = type, .align = align});
                                       tooltip->Show(event.stage + Point(10, 10));
                                       tooltip_ = tooltip;
                                     })));
  for (const EventType end : {Event::LEAVE, Event::REMOVED_FROM_STAGE}) {
    tooltipListeners_.push_back(Listen(end, Weak([this] { HideTooltip(); })));
  }
  // A press hides the tooltip too, lest it lie over, or under, what the click opens. On a mobile device the touch that
  // shows the tooltip is also the press, so there it stays until the next touch elsewhere, or a window over it.
  if (!main_.IsOnMobile()) tooltipListeners_.push_back(Listen(Event::PRESS, Weak([this] { HideTooltip(); })));
}

void cButton::HideTooltip() {
  if (tooltip_) tooltip_->Destroy();
}

cFixedButton::cFixedButton(cMain& main, Options options, const char* name)
    : cButton(main, WithFixedSize(std::move(options))), folder_(QString("gui/buttons/%1/").arg(name)) {}

// Unlike the base method this has no early return: disabled_ starts out false, and the first call
// must still paint the button.
void cFixedButton::SetButtonEnabled() {
  PaintStates(folder_ + "*.gif");
  SetDisabled(false);
}

// The path has no "*", so all three states get the one picture; the argument is not used.
void cFixedButton::SetButtonDisabled(const QString&) {
  PaintStates(folder_ + "disabled.gif");
  SetDisabled(true);
}
