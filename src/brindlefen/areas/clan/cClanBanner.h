#pragma once

#include "brindlefen/areas/clan/ClanRules.h"
#include "brindlefen/areas/clan/cClan.h"
#include "platform/display/DisplayObject.h"

class cControlBase;
class cNumericStepper;
class cTextF;

// The clan banner: the editor that spreads the clan's rating points over perks priced by geometric series, and the
// window that buys the banner.
class cClanBanner : public Object {
 public:
  using WorksFor = cClan;

  cClanBanner(cMain& main, cClan& clan);

  void ShowEditor(const Value& params);
  void ShowBuyWindow(const Value& params);
  void MarkSaved() { bannedDataSave_ = true; }

  // "Name: +5, Other: -2": each key that has a parameter name, with its total.
  static Markup BonusSummary(const Value& totals);

 private:
  struct Row {
    Value tid;
    clan::BannerPerk perk;
    WeakRef<cNumericStepper> numeric;  // while the row is in sight
    WeakRef<cTextF> priceText;
    Value effects;
  };

  Ref<cControlBase> MakeBannerParamsGrid();
  Ref<DisplayObject> CreateBannerPerkSprite(Row& row);
  Ref<DisplayObject> CreateBannerNumeric(std::size_t index);
  Ref<DisplayObject> CreateBannerPerkInfo(const Row& row);
  void ChangePoints(std::size_t index);
  void UpdateBannerPerkPriceText(Row& row);
  void UpdateBannerNumericsMaxValue();
  void UpdateBannerDataCurrentPoints(double points);
  void UpdateBannerDataTitle();
  // The bonus of every point given, summed by parameter.
  Value GetBannerParamsAllEffects() const;
  void UpdateBannerParamsText();
  void BannerDataSave();
  void BannerDataClear();
  void Cancel();
  Markup RefusalText(int code) const;

  cMain& main_;
  cClan& clan_;
  double pointsTotal_ = 0;
  double pointsCurrent_ = 0;
  int edit_ = 0;
  std::vector<Row> bannerData_;
  bool bannedDataSave_ = true;
  WeakRef<cTextF> bannerDataTitle_;
  WeakRef<cTextF> bannerParamsText_;
  WeakRef<cControlBase> editor_;
};
