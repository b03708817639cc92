#pragma once

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pWire/cModuleBase.h"
#include "platform/base/Value.h"

class cControlBase;
class cTabPanel;
class cHongVotesTab;
class cHongBonusesTab;
class cHongAutoeventsTab;
class cHongAttacksTab;

// The gong hall: votes, the fractions' weekly bonus, competitions and the records of monster attacks. Every request
// goes out through the hero module; the server opens the window.
class cHong : public cModuleBase, public cHero::News {
 public:
  static constexpr auto ID = cMain::MODULE_ID_HONG;

  static constexpr int HONG_TAB_ID_VOTES = 0, HONG_TAB_ID_BONUSES = 1, HONG_TAB_ID_AUTOEVENTS = 2;
  static constexpr int HONG_TAB_ID_MONSTERS_ATTACKS = 3;
  static constexpr int ATTACKS_TAB_ID_LEADERS = 0, ATTACKS_TAB_ID_HISTORY = 1;
  static constexpr int VOTE_STATE_OPEN = 0, VOTE_STATE_CLOSE = 1, VOTE_STATE_CANCEL = 2;
  static constexpr double WIDTH = 780, HEIGHT = 690, HONG_TAB_WIDTH = 730, HONG_TAB_HEIGHT = 560;

  cHong(cMain& main, QString moduleId);
  ~cHong() override;

  void EnumerateActions() override;
  bool HandleError(int code, const Value& details) override;

  // The events window's news, which the chat's, the gong hall's and the tournaments' texts make.
  Markup DescribeAstrologers(const Value& params) override;
  Markup DescribeCommonCause(const Value& params) override;
  markup::ListBlock DescribeOpenVotes(const Value& list) override;
  markup::ListBlock DescribeOpenEvents(const Value& list) override;
  markup::ListBlock DescribeOpenTournaments(const Value& list) override;

  // The hero module's replies that the gong hall takes on it.
  void ActionHongTabs(const Value& params) { GetHong(params); }
  void ActionNewVoteData(const Value& params) { MakeNewVoteWindow(params); }
  void ActionAttacksLeaders(const Value& params);
  void ActionAttacksHistory(const Value& params) { UpdateAttacksHistory(params); }
  void ActionAttacksBattles(const Value& params) { AttackBattlesForHero(params); }

  // `tabs` fills the tabs it names; the window is built first when it is closed.
  void GetHong(const Value& params);
  void UpdateTabs(const Value& tabs);
  // A new tab body; without params the tab's empty state.
  Ref<cControlBase> MakeTab(int tabId, const Value& params = {});

  void MakeNewVoteWindow(const Value& params);
  // The blocks of the hero module's list of open events.
  markup::ListBlock MakeOpenVotesList(const Value& list) const;
  markup::ListBlock MakeOpenEventsList(const Value& events) const;

  void UpdateAttacksTabs(const Value& tabs, int active = -1);
  void UpdateAttacksHistory(const Value& params);
  void AttackBattlesForHero(const Value& params);

  // The filters of the tab requests, read from the tabs' controls; null while the controls are gone.
  Value GetVotesAdds() const;
  Value GetAutoeventsAdds() const;
  Value GetMonstersAttackAdds() const;

  void Destroy();
  bool IsHong() const;

  // The gong hall's commands, which the server takes on the hero module.
  static constexpr auto COMMAND_AUTOEVENT_CREATE = "AutoeventCreate";
  static constexpr auto COMMAND_AUTOEVENT_CREATE_DATA = "AutoeventCreateData";
  static constexpr auto COMMAND_AUTOEVENT_GET_DATA = "AutoeventData";
  static constexpr auto COMMAND_AUTOEVENT_GET_INFO = "AutoeventInfo";
  static constexpr auto COMMAND_CREATE_VOTE = "CreateVote";
  static constexpr auto COMMAND_FRACTION_BONUS_GET = "FractionBonusGet";
  static constexpr auto COMMAND_FRACTION_BONUS_LEADERS = "FractionBonusLeaders";
  static constexpr auto COMMAND_FRACTION_BONUS_PAY = "FractionBonusPay";
  static constexpr auto COMMAND_HONG_ATTACKS_HERO_BATTLES = "HongAttacksHeroBattles";
  static constexpr auto COMMAND_HONG_ATTACKS_HISTORY = "HongAttacksHistory";
  static constexpr auto COMMAND_HONG_ATTACKS_LEADERS = "HongAttacksLeaders";
  static constexpr auto COMMAND_NEW_VOTE_GET_DATA = "NewVoteGetData";
  static constexpr auto COMMAND_VOTE_ADD = "VoteAdd";
  static constexpr auto COMMAND_VOTE_GET_INFO = "VoteGetInfo";
  void CommandAutoeventCreate(const Value& filter);
  void CommandAutoeventCreateData(const Value& type, const Value& minLevel, const Value& maxLevel,
                                  const Value& rewardId, const Value& count, const Value& filter);
  void CommandAutoeventData(const Value& eventId, const Value& minLevel, const Value& maxLevel, const Value& race,
                            const Value& type);
  void CommandAutoeventInfo(const Value& eventId);
  void CommandCreateVote(const Value& title, const Value& question, const Value& days, const Value& choices,
                         const Value& answers);
  void CommandFractionBonusGet(const Value& bonusId);
  void CommandFractionBonusLeaders(const Value& group);
  void CommandFractionBonusPay(const Value& amount);
  void CommandGetHongAttacksHeroBattles(const Value& id, const Value& month, const Value& year);
  void CommandGetHongAttacksHistory(const Value& data);
  void CommandGetHongAttacksLeaders(const Value& tab, const Value& month, const Value& year, const Value& filter);
  void CommandNewVoteGetData();
  void CommandVoteAdd(const Value& voteId, const Value& answers);
  void CommandVoteGetInfo(const Value& voteId);

 private:
  void MakeMainContainer();
  Ref<cControlBase> MakeMonstersAttacksContent(const Value& params);

  void ActionVoteInfo(const Value& params);
  void ActionVoteVoted(const Value& params);
  void ActionFractionBonusPaied(const Value& params);
  void ActionFractionBonusGeted(const Value& params);
  void ActionFractionBonusLeaders(const Value& params);
  void ActionAutoeventInfo(const Value& params);
  void ActionAutoeventData(const Value& params);
  void ActionAutoeventCreate(const Value& params);

  WeakRef<cControlBase> maincontainer_;
  WeakRef<cTabPanel> tabs_;
  WeakRef<cHongVotesTab> votes_;
  WeakRef<cHongBonusesTab> bonuses_;
  WeakRef<cHongAutoeventsTab> autoevents_;
  WeakRef<cHongAttacksTab> attacks_;
};
