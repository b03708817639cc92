#pragma once

#include "brindlefen/areas/lobby/RatingRules.h"
#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pControls/cGrid.h"

class cCheckbox;
class cList;
class cScrollbar;
class cStatistic;
class cTextF;

// The content of one tab of the ratings window, filled anew by the rows of every reply for it.
class cRatingTab : public cControlBase {
 public:
  using WorksFor = cStatistic;

  explicit cRatingTab(cMain& main);
  virtual void Fill(const Value& data) = 0;
  // What the tab's own filters choose; the tabs without filters use the default.
  virtual int GetSubFilter() const;
  virtual bool GetBracelets() const { return false; }
};

// The tabs that list heroes by one figure: experience, duels, hunts, tactics, fractions.
class cRatingListTab : public cRatingTab {
 public:
  cRatingListTab(cMain& main, int code);
  void Fill(const Value& data) override;

 private:
  QString valueKey_;
  Ref<cGrid> grid_;
};

// The heroes who killed the most of each monster.
class cRecordsTab : public cRatingTab {
 public:
  explicit cRecordsTab(cMain& main);
  void Fill(const Value& data) override;
  int GetSubFilter() const override;

 private:
  cGrid::Row MakeRecordRow(const rating::RecordRow& row);

  Ref<cList> races_;
  Ref<cControlBase> area_;
  Ref<cControlBase> icons_;
  Ref<cControlBase> iconCells_;
  Ref<cGrid> grid_;
  Ref<cScrollbar> scroll_;
};

// The census of heroes, drawn into one picture.
class cCensusTab : public cRatingTab {
 public:
  explicit cCensusTab(cMain& main);
  void Fill(const Value& data) override;

 private:
  void Compose();
  Ref<cControlBase> MakeTitlesGrid() const;

  rating::Census census_;
  Ref<cControlBase> area_;
  WeakRef<DisplayObject> picture_;
};

// Pets and their owners.
class cPetsTab : public cRatingTab {
 public:
  explicit cPetsTab(cMain& main);
  void Fill(const Value& data) override;
  int GetSubFilter() const override;
  bool GetBracelets() const override;

 private:
  Ref<cControlBase> MakePetCell(const Value& row);

  Ref<cList> types_;
  Ref<cCheckbox> bracelets_;
  Ref<cGrid> grid_;
  Ref<cControlBase> area_;
  Ref<cScrollbar> scroll_;
};

namespace rating {
// A hero of a rating row: portrait, race, name and level, and the clan's crest; a click opens the hero's card.
Ref<cControlBase> MakeHeroInfoSprite(cMain& main, const Value& row);
// A battle's view button.
Ref<cControlBase> CreateViewButton(cMain& main, const Value& battle);
}  // namespace rating
