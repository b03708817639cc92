#pragma once

#include <limits>

#include "brindlefen/pControls/cButton.h"

// A two-picture toggle with an optional label beside it.
class cCheckbox : public cButton {
 public:
  static constexpr EventType CHANGE_VALUE{"changeValue"};

  struct Options {
    BoxOptions box;  // 32 × 24 by default
    std::optional<QString> text;
    Real fontSize;
    Color textColor = 0;
    bool fixedSize = false;
    Markup tooltip;
    bool isChecked = false;
    std::array<QString, 2> images = {"gui/checkbox/on.gif", "gui/checkbox/off.gif"};
    QString name;
    Callback<> callBack;  // after each click, before the event
  };

  cCheckbox(cMain& main, const Options& options);

  bool IsChecked() const { return isChecked_; }
  // Tells nobody.
  void SetCheck(bool check);
  void SetButtonEnabled() override;
  void SetText(const QString& text) override;

 protected:
  // The label stands beside the box, so nothing holds it back.
  double LabelRoom() const override { return std::numeric_limits<double>::infinity(); }

 private:
  std::array<QString, 2> images_;
  bool isChecked_ = false;
};
