#pragma once

#include <functional>

#include "brindlefen/pControls/Real.h"
#include "platform/text/TextField.h"

// The client's text field: every label, title, message and input box.
class cTextF : public TextField {
 public:
  enum Type { TEXT_TYPE_NONE, TEXT_TYPE_TITLE, TEXT_TYPE_SIMPLE, TEXT_TYPE_MINI, TEXT_TYPE_INPUT };

  static constexpr Color GOLD = 0xFFE794;
  // The fill and the line of a field with a background or a border of its own.
  static constexpr Color FIELD_BACKGROUND = 0x342210, FIELD_LINE = 0x734A29;
  // How many points larger the text of a typed field is on a mobile device, unless its size is fixed.
  static constexpr double MOBILE_GROWTH = 2;
  static constexpr double MOST_NARROWING = 2;

  // A number or colour of 0 counts as absent. All types but the input take the height of their text, and without word
  // wrap its width too; SetAutoSize(AutoSize::None) makes a field keep the size it is given.
  struct Options {
    Type type = TEXT_TYPE_NONE;
    Markup text;
    Real x;
    Real y;
    Real width;  // absent: the text's width + 6
    Real height;
    Real size;
    Color color = 0;
    Align align = Align::Unset;
    std::optional<AutoSize> autoSize;
    bool wordWrap = true;
    bool multiline = true;
    bool fixedSize = false;  // no larger on mobile devices
    bool password = false;
    bool holdFocus = false;
    bool border = false;
    bool background = false;
    Color backgroundColor = 0;
    Color borderColor = 0;
    bool mouseEnabled = true;
    QString name;
  };

  // The chat's input field, and the field to which the keyboard focus returns.
  static WeakRef<cTextF>& chat();
  static WeakRef<cTextF>& currentHoldingField();

  explicit cTextF(const Options& options);

  // Takes the keyboard focus and keeps it, as a click on it does: a focus that goes to nothing comes back here.
  void HoldFocus();

  // Also switches word wrap on.
  void SetWidth(double width);
  // A text that its growth on a mobile device takes past that width keeps the size it has elsewhere; call it again
  // after the text changes.
  void KeepGrowthWithin(double width);
  // The same, and a text that passes the width even so is shown a point smaller at a time, by up to MOST_NARROWING
  // points, until it fits; what fits keeps its size.
  void FitWithin(double width);
  // A one-line text that passes the width, as one the server made long does, is shown as far as leaves room for an
  // ellipsis after it. The beginning keeps its looks and the ellipsis takes those of the text where it is cut; call it
  // again after the text changes.
  void ElideWithin(double width);
  // The same for a wrapped text that passes the height: it is shown as far as the lines that fit leave room for an
  // ellipsis after it.
  void ElideWithinHeight(double height);
  // For a wrapped text: when a word breaks across two lines, the text is shown at the size that it has elsewhere, and
  // while a word still breaks, a point smaller at a time, by up to MOST_NARROWING points. Call it again after the text
  // changes; the size of text set later stays.
  void KeepWordsWhole();
  // The field's bounds with the text at the size that it has elsewhere.
  Rect UngrownBounds() const;
  void Discard() override { Destroy(); }

 private:
  // Shows the longest beginning of the text that, with an ellipsis after it, no longer passes.
  void ElideWhile(const std::function<bool()>& passes);

  bool isHolding_ = false;
  bool grows_ = false;
  bool isGrowthKept_ = false;  // shown at the size of elsewhere since KeepGrowthWithin
};
