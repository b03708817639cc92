#pragma once

#include <QStringList>

#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cTextF.h"
#include "platform/base/Value.h"

// A titled row or column of check boxes, of which a click leaves exactly one ticked.
class cCheckBoxGroup : public cControlBase {
 public:
  static constexpr int LOCATION_ROW = 0, LOCATION_COLUMN = 1;

  struct BoxStyle {
    Color textColor = 0xFFFFFF;
    bool fixedSize = false;
    Real fontSize = 12;
  };

  struct Options {
    BoxOptions box;
    int location = LOCATION_ROW;
    Markup groupName;  // translated for the group
    BoxStyle checkBoxParams;
    QStringList labels;
    std::vector<Value> values;
    Value checked;  // "0" by default
    Real indent;
    Real titleTextSize;
    cTextF::Type titleTextType = cTextF::TEXT_TYPE_TITLE;
    Align titleAlign = Align::Center;
    Markup info;
    ::Callback<> Callback;  // after each click
  };

  cCheckBoxGroup(cMain& main, const Options& options);

  // Builds the group; called once, before it is shown.
  void ShowGroup();
  Value GetValue() const;
  // Tells nobody.
  void SetValue(const Value& value);
  QString GetLabel(const Value& value) const;
  Ref<cCheckbox> GetCheckboxByLabel(const QString& label) const;

 private:
  struct Choice {
    QString label;
    Value value;
    Ref<cCheckbox> box;
  };

  void AddChoices();
  void Choose(std::size_t index);

  Options options_;
  std::vector<Choice> choices_;
  std::size_t current_ = 0;
};
