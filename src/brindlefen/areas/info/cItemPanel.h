#pragma once

#include "brindlefen/pControls/MadeLines.h"
#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"
#include "platform/base/Xml.h"
#include "platform/text/TextFormat.h"

class cGameData;
class cTextF;

// Describes an item type, and what the input knows of one instance of it.
class cItemPanel : public cControlBase {
 public:
  using WorksFor = cGameData;

  cItemPanel(cMain& main, const Value& input);

  // Empty for an item that does not expire.
  const Ref<cTextF>& GetLiveTextField() const { return liveTextField_; }

 private:
  void AddHead();
  void AddPicture();
  Markup DurabilityText() const;
  void AddOwners();
  void AddPrice();
  void AddSpells();
  void AddDescription();
  void AddInstanceBlocks();
  void AddRecipe();
  MadeLines NamedLines() const;
  MadeLines PetLines() const;

  // These take the next place down.
  Rect NextRow(double gap = 0);
  Ref<DisplayObject> AddBlock(const MadeLines& lines, double gap, Align align = Align::Center);

  Value input_;
  XmlNode descriptor_;
  double bottom_ = 0;
  Ref<cTextF> liveTextField_;
};
