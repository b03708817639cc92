#pragma once

#include <array>

#include "brindlefen/pControls/cControlBase.h"
#include "platform/display/Picture.h"
#include "platform/text/TextFormat.h"

class Bitmap;
class cTextF;
class cTooltip;
class StateButton;

// A push button. It has no looks, and takes no clicks, until it is given a skin or its states are painted.
class cButton : public cControlBase {
 public:
  static constexpr int STATE_UP = 0, STATE_OVER = 1, STATE_DOWN = 2, STATE_HIT_TEST = 3;

  struct Options {
    BoxOptions box;               // 100 × 20 by default
    std::optional<QString> text;  // plain
    Real fontSize;
    Color textColor = 0;
    bool align = false;  // centres the label
    bool fixedSize = false;
    QString skin;  // see SetSkin
    Markup tooltip;
    Callback<Event&> OnClick;
    Callback<Event&> OnCtrlClick;
    bool needDefaultBackground = false;
  };

  cButton(cMain& main, const Options& options);
  ~cButton() override;

  // Paints the three states from gui paths: a folder with "up.png", "over.png" and "down.png"
  // ("gui/buttons/close/16/"), a pattern with "*" for those three words ("gui/buttons/logs/save/*.gif"), or one picture
  // for all.
  void SetSkin(const QString& skin);
  // `image` is a key of the picture store; without one the state gets a rectangle of that colour.
  void SetBackground(int state, Color color, const QString& image = {}, double alpha = 1);
  void SetSolidBackground(Color color, double alpha = 1);
  void SetDefaultBackground() { SetSolidBackground(0xFFFFFF); }
  void SetIcon(const QString& url, bool fromCache = false);
  void SetGlowing(int state, Color color);
  void SetOffset(int state, double dx = 0, double dy = 0);

  // `pic` is the gui path of the disabled look.
  virtual void SetButtonEnabled();
  virtual void SetButtonDisabled(const QString& pic = {});
  // Either of the two; the disabled look is the skin's own "disabled" picture, when it has one.
  void SetEnabled(bool enabled) override;
  bool IsDisabled() const { return disabled_; }

  void SetOnClickFunc(Callback<Event&> handler);
  QString GetText() const;
  virtual void SetText(const QString& text);
  const Ref<cTextF>& GetLabel() const { return label_; }
  void SetTooltip(const Markup& text, int type = 1, Align align = Align::Center);
  // The tooltip while it is shown.
  Ref<cTooltip> GetToolTip() const { return tooltip_.Lock(); }

  // These lay out the label and the icon; the button's own rectangle stays.
  void SetWidth(double width) override;
  void SetHeight(double height) override;
  // Gives the button the keyboard, so that Enter presses it.
  void Focus();

 protected:
  void TearDown() override;
  void SetDisabled(bool disabled);
  void PaintStates(const QString& skin);
  // How wide the label may grow on a mobile device: the inside of the button's frame.
  virtual double LabelRoom() const;

 private:
  struct State {
    Ref<Container> holder;
    Ref<Bitmap> picture;
    Ref<Bitmap> icon;
    QString firstImage;
  };

  State& StateAt(int state);
  void MakeLabel(const Options& options);
  void CenterLabel();
  void ShowIcon(const Picture& picture);
  void HandleRelease(Event& event);
  void HideTooltip();

  Point size_;
  Ref<StateButton> button_;
  std::array<State, 3> states_;
  Ref<cTextF> label_;
  QString skin_;
  bool isLabelCentered_;
  bool disabled_ = false;
  Callback<Event&> onClick_;
  Callback<Event&> onCtrlClick_;
  std::vector<Subscription> tooltipListeners_;
  WeakRef<cTooltip> tooltip_;
};

// A 54 × 24 button with a skin of its own. It shows nothing until it is enabled or disabled.
class cFixedButton : public cButton {
 public:
  void SetButtonEnabled() override;
  void SetButtonDisabled(const QString& pic = {}) override;

 protected:
  cFixedButton(cMain& main, Options options, const char* name);

 private:
  QString folder_;
};

class cButtonOk : public cFixedButton {
 public:
  cButtonOk(cMain& main, const Options& options) : cFixedButton(main, options, "ok") {}
};

class cButtonBuy : public cFixedButton {
 public:
  cButtonBuy(cMain& main, const Options& options) : cFixedButton(main, options, "buy") {}
};

class cButtonCancel : public cFixedButton {
 public:
  cButtonCancel(cMain& main, const Options& options) : cFixedButton(main, options, "cancel") {}
};
