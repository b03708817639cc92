#pragma once

#include "brindlefen/areas/battlefield/cFieldModel.h"

// What a stack shoots. Its model tells where it leaves the shooter and what its impact looks like.
class cMissile : public cFieldModel {
 public:
  using cFieldModel::cFieldModel;

  // The impact's model file; empty when there is none.
  const QString& GetEffect() const { return effect_; }
  // From the base point of a shooter that faces right, for the angle "UP", "STR" or "DWN".
  std::optional<Point> GetShootCoords(const QString& angle) const;

 protected:
  void SetAdditionalInfo(const ModelInfo& info) override;

 private:
  QString effect_;
  std::map<QString, Point> shootCoords_;
};
