#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"
#include "platform/base/Xml.h"

// Describes a unit type or a stack, with the bonuses of its hero in brackets.
class cUnitPanel : public cControlBase {
 public:
  cUnitPanel(cMain& main, const Value& input);

 private:
  void AddFigure(const Value& talismans);
  void AddCount(cControlBase& area) const;
  void AddRows();
  void AddFortune(const char* key, const char* lowest, const char* highest, double y);
  // The stack's own value, else the type's.
  Value ValueOf(const char* key, const char* attribute) const;
  Markup WithBonus(const char* key, const Value& value) const;
  Markup DamageText() const;

  Value unit_;
  Value adds_;
  XmlNode descriptor_;
};
