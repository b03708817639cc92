#pragma once

#include "brindlefen/pControls/LazyList.h"
#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cModel;

// The account's heroes, a tile for each, and a last tile for one more.
class cHeroChoice : public cControlBase {
 public:
  cHeroChoice(cMain& main, const Value& params);

 protected:
  void TearDown() override;

 private:
  void FillHeroTile(cControlBase& tile, const Value& hero, std::int64_t arrived);
  void AddFigure(cControlBase& tile, const Value& hero);
  void AddCountdown(cControlBase& tile, const Value& hero, double y, std::int64_t arrived);
  void FillLastTile(cControlBase& tile, const Value& params);
  void StartIdleShow();
  void OnHeroClick(const Value& id, const Event& event);
  void OfferPlace(const Value& price);
  void ShowDeletionDialog(const Value& id);

  std::vector<Ref<cModel>> figures_;
  int awaitedFigures_ = 0;  // of the tiles made so far
  std::unique_ptr<LazyList> rows_;
  bool isSetedHero_ = false;
};
