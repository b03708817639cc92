#pragma once

#include "brindlefen/areas/lobby/RatingRules.h"
#include "brindlefen/pWire/cModuleBase.h"

class cList;
class cRatingTab;
class cTabPanel;
class cTextF;
class cWindow;

// The rating tables: one window with eight tabs, each asked for with the player's filters.
class cStatistic : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_STATISTIC;

  static constexpr auto COMMAND_GET_RATING = "Rating";
  static constexpr int WINDOW_WIDTH = 730, WINDOW_HEIGHT = 636, TAB_CONTENT_WIDTH = 680, TAB_CONTENT_HEIGHT = 470;
  static constexpr int TAB_ID_EXPERIENCE = 0, TAB_ID_DUELIST = 1, TAB_ID_HUNTER = 2, TAB_ID_RECORD = 3;
  static constexpr int TAB_ID_HEROES = 4, TAB_ID_TACTICS = 5, TAB_ID_FRACTIONS = 6, TAB_ID_PETS = 7, TABS = 8;
  static constexpr int DEFAULT_SUB_FILTER = 10;

  struct Position {
    std::optional<double> x;
    std::optional<double> y;
  };

  cStatistic(cMain& main, QString moduleId);
  ~cStatistic() override;

  void EnumerateActions() override;

  // Opens the window, or shows or hides the one there is.
  void ShowStat(const Position& position = {});
  void Hide();
  void DestroyStatistic();
  static int GetWidth() { return WINDOW_WIDTH; }
  static int GetHeight() { return WINDOW_HEIGHT; }

  void CommandGetRating(const rating::Request& request) { SendCommand(COMMAND_GET_RATING, rating::ToCommand(request)); }
  // Asks for a tab with those filters, unless that is just what was asked for last.
  void Update(int tab, int subFilter, bool bracelets = false);
  const std::vector<int>& GetPetTypes() const { return petTypes_; }

 private:
  void MakeStat(const Position& position);
  void ChangeVisible(const Position& position);
  void Place(const Position& position);
  void UpdateShownTab();
  Ref<cRatingTab> MakeTab(int code);
  void ActionUpdateRating(const Value& params);

  // Each tab's builder, which returns its content, and its filler, which takes a `rating` reply for it.
  struct TabMakers {
    Ref<cRatingTab> (cStatistic::*make)();
    void (cStatistic::*update)(const Value& params);
  };
  static const TabMakers TAB_MAKERS[TABS];  // by tab code
  Ref<cRatingTab> MakeExperienceList();
  Ref<cRatingTab> MakeDuelistList();
  Ref<cRatingTab> MakeHunterList();
  Ref<cRatingTab> MakeRecordList();
  Ref<cRatingTab> MakeHeroesList();
  Ref<cRatingTab> MakeTacticsList();
  Ref<cRatingTab> MakeFractonScoretList();
  Ref<cRatingTab> MakePetList();
  void UpdateExperienceList(const Value& params) { FillTab(TAB_ID_EXPERIENCE, params); }
  void UpdateDuelistList(const Value& params) { FillTab(TAB_ID_DUELIST, params); }
  void UpdateHunterList(const Value& params) { FillTab(TAB_ID_HUNTER, params); }
  void UpdateRecordList(const Value& params) { FillTab(TAB_ID_RECORD, params); }
  void UpdateHeroesList(const Value& params) { FillTab(TAB_ID_HEROES, params); }
  void UpdateTacticsList(const Value& params) { FillTab(TAB_ID_TACTICS, params); }
  void UpdateFractionScoreList(const Value& params) { FillTab(TAB_ID_FRACTIONS, params); }
  void UpdatePetList(const Value& params) { FillTab(TAB_ID_PETS, params); }
  void FillTab(int code, const Value& params);

  WeakRef<cWindow> window_;
  WeakRef<cTabPanel> tabs_;
  WeakRef<cList> heroType_;
  WeakRef<cTextF> minLevel_;
  WeakRef<cTextF> maxLevel_;
  std::array<WeakRef<cRatingTab>, TABS> contents_;
  int currentTab_ = 0;
  int shownTab_ = 0;
  rating::Request last_;
  std::vector<int> petTypes_{215, 216, 217, 213, 214, 233, 211, 212, 232, 237, 239, 243};
};
