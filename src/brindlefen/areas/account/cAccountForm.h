#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pControls/cFormRegistration.h"
#include "brindlefen/pLocalization/Translate.h"

class cTextF;
class cUser;

// A column of labelled fields, all of which must be filled in.
class cAccountForm : public cControlBase {
 public:
  using WorksFor = cUser;

  enum class Kind {
    Plain,
    Focused,
    Masked,
    Repeat,    // of the masked field above it
    Shown,     // holds `value` and cannot be edited
    ReadOnly,  // an input that holds `value` and takes no input
    Empty,     // only the label; the owner fills the place
  };

  struct Field {
    Markup label;
    QString name;  // a field without one is not sent
    Kind kind = Kind::Plain;
    Markup tip;
    QString value;
  };

  static constexpr double LABEL_GAP = 5;

  struct Options {
    std::vector<Field> fields;
    Real labelWidth = 140;
    Real inputWidth = 190;
    Real rowHeight = 25;
    Real inputHeight = 20;
    Real labelGap = LABEL_GAP;
    // The class under which the form's own messages are translated.
    ClassKey messages = ClassKey::Of<cUser>();
  };

  cAccountForm(cMain& main, const Options& options);
  ~cAccountForm() override;

  // Tells the player about an empty field or a repeat that differs.
  bool Check() const;
  Value GetValues() const { return sent_.GetComponentsData(); }

 private:
  Ref<cTextF> AddField(const Field& field, const Rect& box);

  ClassKey messages_;
  std::vector<Ref<cTextF>> fields_;
  Ref<cTextF> password_;
  Ref<cTextF> repeat_;
  cFormRegistration sent_;
};
