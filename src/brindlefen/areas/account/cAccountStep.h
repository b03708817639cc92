#pragma once

#include "brindlefen/areas/account/cAccountForm.h"

class cButton;

// One step of a wizard that proves the right to an account: an instruction, a form and its OK button.
class cAccountStep : public cControlBase {
 public:
  struct Options {
    Real width;
    Markup text;
    std::vector<cAccountForm::Field> fields;
    Real rowHeight;
    // By default two fifths and half of the width.
    Real labelWidth = 0;
    Real inputWidth = 0;
    Real inputHeight = 20;
    Real labelGap = cAccountForm::LABEL_GAP;
    Real okGap = 2;
    ClassKey messages = ClassKey::Of<cUser>();
    Callback<const Value&> onSubmit;  // gets the form's values
  };

  cAccountStep(cMain& main, const Options& options);

  // The step stays in sight, but takes no more input.
  void Freeze();

 private:
  Ref<cButton> ok_;
};
