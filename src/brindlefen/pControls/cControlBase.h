#pragma once

#include "brindlefen/pControls/Real.h"
#include "platform/base/Html.h"
#include "platform/display/Container.h"

class cBorder;
class cMain;

// The base of every panel, window and control, and a plain panel itself: a background, a frame, modal dimming,
// dragging, closing by Esc and minimising. Destroy() ends it with all the controls and texts that it holds.
class cControlBase : public Container {
 public:
  // A number of 0 counts as absent, so black is written 0x000001.
  struct Options {
    Real x;
    Real y;
    Real width;
    Real height;
    Color backgroundColor = 0;
    Real backgroundAlpha;
    std::optional<Color> borderColor;
    std::optional<int> border;  // a cBorder type
    bool shadow = false;
    bool isModal = false;
    bool isModalFull = false;
    bool isDraggable = false;
    Real dragIndent;
    std::optional<Rect> dragRegion;
    Real alphaOnDrag;
    Callback<> OnStopDrag;
    bool closeAfterMouseUp = false;
    Callback<> OnEscClose;  // makes Esc close the control, and runs afterwards; [] {} will do

    Options WithDefaultSize(double defaultWidth, double defaultHeight) const;
  };

  struct Background {
    QString image;  // a key of the picture store
    bool stone = false;
    bool needRepeat = false;
  };

  struct PointerOptions {
    int position = 0;
    Real indent_v;
    Real indent_h;
    Callback<> onShow;
  };

  struct MinimizeOptions {
    Markup text;
    Real x;
    Real y;
    Real width;
    Real height;
    QString parentName;
    Callback<> Expand;
  };

  explicit cControlBase(cMain& main);
  cControlBase(cMain& main, const Options& options);
  ~cControlBase() override;

  // Makes a control or a text field and adds it: Add<cButton>({.text = "OK"}).
  template <class T>
  Ref<T> Add(const typename T::Options& options) {
    if constexpr (std::is_base_of_v<cControlBase, T>) {
      return AddChild(New<T>(main_, options));
    } else {
      return AddChild(New<T>(options));
    }
  }

  cMain& GetMain() const { return main_; }
  void Discard() override { Destroy(); }

  // A control grows to at least that size, and never shrinks.
  virtual void SetWidth(double width);
  virtual void SetHeight(double height);
  // Shows only that much of the control, which is then also its size; without arguments, its present size.
  void ClipTo(double width, double height);
  void ClipToContent() { ClipTo(Width(), Height()); }

  void SetBorder(int type = 0);
  const Ref<cBorder>& GetBorder() const { return border_; }
  void SetElementBackground(Container& element, const Background& background) const;
  // The stone covers the control whole, and again whenever SetWidth or SetHeight makes it larger.
  void SetStoneBackground();
  bool HasStoneBackground() const { return isStone_; }

  // A disabled control takes no input through any of its parts, pointer or keyboard, Tab included, and is shown
  // dimmed; a button shows its disabled skin instead.
  virtual void SetEnabled(bool enabled);
  bool IsEnabled() const { return IsInputEnabled(); }

  void ShowPointer(const PointerOptions& options);
  void HidePointer();
  void Minimize(const Ref<DisplayObject>& target, const MinimizeOptions& options);
  // The title bar that stands for the minimised control, while there is one.
  const WeakRef<cControlBase>& MinimizedBar() const { return miniTarget_; }
  // Names the content that this control moves along the clip round it, as a carousel's arrow steps its row and a grid's
  // cell moves what is wider than it by its arrows: each part of the content that lies across within the clip and is
  // no longer than it comes whole into sight as the content moves, so what the clip hides of them at a time is no
  // fault. A pager that shows one page at a time moves nothing: a row that its clip cuts is cut on every page. `step`,
  // where it is known, is how far a press moves the content, up to where its end meets the clip's.
  void SetMoves(const Ref<DisplayObject>& content, double step = 0) {
    moves_ = content;
    movesStep_ = step;
  }
  const WeakRef<DisplayObject>& GetMoves() const { return moves_; }
  double GetMovesStep() const { return movesStep_; }
  // Names the list that this control holds, as the kit's holders of a list do (a grid's rows, a menu's, the entries
  // that ui::EveryEntry lays out), so that a check may ask whether each entry that it was handed can be brought into
  // sight: `handed` entries, each of which `entry` places in the holder's `content` (an empty rectangle for one that
  // stands nowhere), whose clip a scroll bar or the arrows that name it (SetMoves) move; `step`, where arrows move it,
  // is how far a press moves it, up to where its end meets the clip's.
  struct HeldList {
    int handed = 0;
    WeakRef<DisplayObject> content;
    Function<Rect(int)> entry;
    double step = 0;
  };
  void SetHeld(HeldList list) { held_ = std::move(list); }
  const HeldList& GetHeld() const { return held_; }

 protected:
  void TearDown() override;
  void AttachOnTop(const Ref<DisplayObject>& child) override;
  bool IsFocusable() const override { return static_cast<bool>(onEscClose_); }

  cMain& main_;

 private:
  struct Drag;

  void Dim(bool wholeScreen);
  void SetUpDrag();
  void StartDragging(const Event& event);
  void FinishDragging();
  void SettleAfterDrag(const Ref<DisplayObject>& released);
  bool IsPointerFarOutside() const;

  Ref<cBorder> border_;
  Ref<Container> fone_;  // the modal dimming
  WeakRef<cControlBase> miniTarget_;
  WeakRef<DisplayObject> moves_;
  double movesStep_ = 0;
  HeldList held_;
  std::unique_ptr<Drag> drag_;
  Callback<> onEscClose_;
  bool showsPointer_ = false;
  bool isStone_ = false;
};

using BoxOptions = cControlBase::Options;
