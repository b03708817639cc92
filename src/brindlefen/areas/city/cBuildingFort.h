#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Xml.h"

class cFortCard;

// The city's seven dwellings as cards.
class cBuildingFort : public cWindow {
 public:
  cBuildingFort(cMain& main, const XmlNode& layout, const Value& params);
  ~cBuildingFort() override;

  // From the hero's stacks `u` and charisma `h`.
  void UpdateDataLabels(const Value& params);

 protected:
  void TearDown() override;

 private:
  void MakeCard(cControlBase& board, const XmlNode& layout, const Value& dwelling);
  void CountModelLoaded();

  std::vector<Ref<cFortCard>> cards_;
  double heroCpc_;
  int awaitedModels_ = 1;  // one more while the cards are being made, since a model may be there at once
};
