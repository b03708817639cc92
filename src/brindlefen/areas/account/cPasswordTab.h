#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cButton;
class cTextF;
class cUser;

// Changes the password, once the server has told the account's control question.
class cPasswordTab : public cControlBase {
 public:
  using WorksFor = cUser;

  explicit cPasswordTab(cMain& main);

  void ShowQuestion(const Value& question);

 private:
  Ref<cTextF> questionField_;
  Ref<cButton> saveButton_;
};
