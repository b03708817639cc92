#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"
#include "platform/base/Xml.h"

class cInventoryItem;
class cNumericStepper;

// Asks before an action on an item: how many, and what else its use needs. Its creator places it.
class cItemConfirm : public cWindow {
 public:
  using WorksFor = cInventoryItem;

  struct Options {
    Value art;
    XmlNode itemData;
    int action = 0;
    Markup caption;
    Color captionColor = 0;
    Callback<double, const Value&> OnOk;  // the count and the use's extra keys; runs after the window has closed
  };

  cItemConfirm(cMain& main, const Options& options);
  ~cItemConfirm() override;

 private:
  void AddSalePrice();
  void AddSubAction(const QString& name, const Value& params);
  void AddStackChoice();
  void AddCoins(double coinsPerItem);
  void AddCharisma(const Value& unitType);
  void AddGiftFields();
  void AddPetRename(const Value& price);
  void AddNameField(const Markup& label, double width);
  Ref<cTextF> AddLine(const Markup& html, double height = 0);

  double Count() const;
  // Runs the function now, and at each change of the count.
  void FollowCount(const Callback<>& show);
  void Confirm();

  Options options_;
  Ref<cControlBase> panel_;
  Ref<cTextF> name_;
  Ref<cNumericStepper> numeric_;
  Ref<cTextF> nameField_;
  Ref<cTextF> textField_;
  Function<Value()> extras_;  // a use's own keys, in place of the fields'
  double y_ = 0;              // where the next line goes
  double height_ = 100;
  bool ignoresCount_ = false;
  bool isPossible_ = true;
};
