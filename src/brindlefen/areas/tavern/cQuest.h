#pragma once

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/pWire/cModuleBase.h"
#include "platform/base/Value.h"

class cMatchHistory;
class cScrollbar;
class cTextF;

// Quest givers and their conversations, the server's dialog pages, and the wire of the tavern's contest.
class cQuest : public cModuleBase, public cHeroData::MatchHistories, public cHero::QuestPages {
 public:
  static constexpr auto ID = cMain::MODULE_ID_QUEST;

  static constexpr int MATCH_HERO_STATE_PLAY = 0, MATCH_HERO_STATE_WIN = 1, MATCH_HERO_STATE_LOSE = 2;
  static constexpr int ERROR_QUEST_ACTION_IS_NOT_UNDER_CONDITION = 10101;

  static constexpr auto COMMAND_QUESTS = "Quests", COMMAND_QUEST = "Quest", COMMAND_ACTION = "Action";
  static constexpr auto COMMAND_GET_MATCH_INFO = "GetMatchInfo", COMMAND_MATCH_BET = "MatchBet";
  static constexpr auto COMMAND_GET_MATCH_ARMY = "GetMatchArmy", COMMAND_GET_MATCH_SKILLS = "GetMatchSkills";
  static constexpr auto COMMAND_GET_MATCH_SPELLS = "GetMatchSpells", COMMAND_GET_MATCH_ITEMS = "GetMatchItems";
  static constexpr auto COMMAND_SET_MATCH_ARMY = "SetMatchArmy", COMMAND_SET_MATCH_SKILLS = "SetMatchSkills";
  static constexpr auto COMMAND_SET_MATCH_SPELLS = "SetMatchSpells", COMMAND_SET_MATCH_ITEMS = "SetMatchItems";
  static constexpr auto COMMAND_GET_MATCH_HISTORY = "GetHistory", COMMAND_MATCH_DETAILS = "GetMDetails";

  cQuest(cMain& main, QString moduleId);
  ~cQuest() override;

  void EnumerateActions() override;
  bool HandleError(int code, const Value& details) override;

  void CommandQuests(const Value& giverId) { SendCommand(COMMAND_QUESTS, {{"id", giverId}}); }
  void CommandQuest(const Value& questId) { SendCommand(COMMAND_QUEST, {{"qid", questId}}); }
  void CommandAction(const Value& data) { SendCommand(COMMAND_ACTION, {{"data", data}}); }

  // The contest. The set commands send their record as the set-up window built it.
  void CommandGetMatchInfo() { SendCommand(COMMAND_GET_MATCH_INFO); }
  void PollMatchInfo() { SendPoll(COMMAND_GET_MATCH_INFO); }
  void CommandMatchBet(const Value& data) { SendCommand(COMMAND_MATCH_BET, data); }
  void CommandGetMatchArmy() { SendCommand(COMMAND_GET_MATCH_ARMY); }
  void CommandGetMatchSkills() { SendCommand(COMMAND_GET_MATCH_SKILLS); }
  void CommandGetMatchSpells() { SendCommand(COMMAND_GET_MATCH_SPELLS); }
  void CommandGetMatchItems() { SendCommand(COMMAND_GET_MATCH_ITEMS); }
  void CommandSetMatchArmy(const Value& data) { SendCommand(COMMAND_SET_MATCH_ARMY, data); }
  void CommandSetMatchSkills(const Value& data) { SendCommand(COMMAND_SET_MATCH_SKILLS, data); }
  void CommandSetMatchSpells(const Value& data) { SendCommand(COMMAND_SET_MATCH_SPELLS, data); }
  void CommandSetMatchItems(const Value& data) { SendCommand(COMMAND_SET_MATCH_ITEMS, data); }
  // Without an id the window opens with no contest chosen.
  void CommandGetMatchHistory(const Value& data = nullptr) { SendCommand(COMMAND_GET_MATCH_HISTORY, data); }
  void ShowMatchHistory(const Value& matchId) override { CommandGetMatchHistory({{"id", matchId}}); }
  void CommandGetMatchDetails() { SendCommand(COMMAND_MATCH_DETAILS); }

  // A scrolled page of a conversation. Once it has been answered its links are off, unless the answer fails.
  Ref<cControlBase> MakeDialogPage(const QString& text, Point size = {450, 470});
  Ref<cControlBase> MakeQuestPage(const QString& text, Point size) override { return MakeDialogPage(text, size); }
  // One page among several. Its links stay on, and tell the server the page's name.
  Ref<cControlBase> MakeNonAloneDialogPage(const QString& text, Point size = {450, 470});
  Ref<cControlBase> MakeQuestPageAmongMany(const QString& text, Point size) override {
    return MakeNonAloneDialogPage(text, size);
  }

  // Opens the contest history window, or refreshes the open one.
  void UpdateMathcHistory(const Value& params);

 private:
  void ActionQuester(const Value& params);
  void ActionUpdateQuests(const Value& params);
  void ActionQuest(const Value& params);
  void ActionMatchInfo(const Value& params);
  void ActionMatchArmy(const Value& params);
  void ActionMatchSkills(const Value& params);
  void ActionMatchSpells(const Value& params);
  void ActionMatchItems(const Value& params);
  void ActionHistory(const Value& params) { UpdateMathcHistory(params); }
  void ActionMatchDetails(const Value& params);

  Ref<cControlBase> MakeQuestList(const Value& quests, Point size);
  Ref<cControlBase> MakeQuestButton(const Value& quest);
  void ClearQuestContainer();
  void ShowQuestList(const Value& quests);

  Ref<cTextF> AddPageText(cControlBase& page, const QString& text, Point size) const;
  // True when the link has sent an answer.
  bool FollowLink(const QString& target, const Value& addedParams);
  bool IsAnswered(const Ref<cTextF>& field) const;

  Value questerId_ = 0;
  WeakRef<cControlBase> questContainer_;
  WeakRef<cControlBase> questList_;
  WeakRef<cControlBase> quest_;
  WeakRef<cScrollbar> scroller_;
  // The alone pages whose answer is under way, the latest last: an error turns that one on again.
  std::vector<WeakRef<cTextF>> answeredTexts_;
  WeakRef<cMatchHistory> matchHistoryWindow_;
};
