#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Xml.h"

class cButton;

// What a building is for, needs and costs, with the buttons that build it.
class cBuildWindow : public cWindow {
 public:
  using WorksFor = class cBuildingHall;

  // In any other state the building cannot be built yet, for a reason that only the server knows.
  static constexpr int STATE_AVAILABLE = 0, STATE_BUILT = 1, STATE_TOO_DEAR = 2;

  // `building` is its entry in the hall's list.
  cBuildWindow(cMain& main, const XmlNode& layout, const Value& building);
  ~cBuildWindow() override;

 private:
  Markup StateSentence() const;
  Markup ConditionsText() const;
  void AddPrice(cControlBase& contents);
  void AddCoinButton();
  void Build();
  void AskToSpendCoins();

  Value building_;
  XmlNode descriptor_;
  Ref<cButton> buildButton_;
};
