#pragma once

#include <array>

#include "brindlefen/pWire/cModuleBase.h"

class cHeroBox;
class cTextF;

// The hero box and the resource counters of the top bar.
class cInfo : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_INFO;

  static constexpr int RESOURCE_ID_GOLD = 31, RESOURCE_ID_WOOD = 32, RESOURCE_ID_ORE = 33, RESOURCE_ID_MERCURY = 34;
  static constexpr int RESOURCE_ID_SULFUR = 35, RESOURCE_ID_CRYSTAL = 36, RESOURCE_ID_GEM = 37;

  cInfo(cMain& main, const QString& moduleId);

  void EnumerateActions() override;

  void Show(bool value = true);
  void SetHeroInfo();
  // A `value` from 0 to 1 takes the place of the hero's own share.
  void UpdateHeroHP(const Value& params = {});
  void UpdateHeroMP(const Value& params = {});
  // {id, count} by resource id.
  Value GetResources() const;
  // Looks like the bar, without its values.
  Ref<cControlBase> CreateEmptyInfoSprite();

 private:
  struct Counter {
    double count = 0;
    Ref<cControlBase> box;
    Ref<cTextF> label;
  };

  void ActionUpdateInfo(const Value& params);
  void ActionSetInfo(const Value& params);
  // Null for anything but a resource.
  Counter* FindCounter(const Value& id);
  static void SetResource(Counter& counter, double count);
  void DrawChange(const Counter& counter, double change);

  Ref<cHeroBox> heroBox_;
  std::array<Counter, RESOURCE_ID_GEM - RESOURCE_ID_GOLD + 1> counters_;
};
