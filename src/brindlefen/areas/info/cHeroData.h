#pragma once

#include <map>

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pUtils/Connected.h"
#include "brindlefen/pWire/cModuleBase.h"

class cHeroCard;

// The cards of any heroes, and the panel of an item that only the server knows.
class cHeroData : public cModuleBase, public cHero::RecordPanels {
 public:
  static constexpr auto ID = cMain::MODULE_HERO_DATA;

  // What the cards, the battle lists and the info panels open in the areas above, which implement it. A clan's info, a
  // tournament's branch and a siege's history they open as links, through the router.
  class ClanInvitations {
   public:
    virtual ~ClanInvitations() = default;
    // Invites a hero into the own clan.
    virtual void InviteToClan(const QString& heroName) = 0;
  };
  class FiefStamps {
   public:
    virtual ~FiefStamps() = default;
    // Asks for the stamp of a map object's fief.
    virtual void StampFief(const Value& objectId) = 0;
  };
  class MatchHistories {
   public:
    virtual ~MatchHistories() = default;
    // Opens a contest's match history.
    virtual void ShowMatchHistory(const Value& matchId) = 0;
  };
  // The start-up hands them in once the modules are made.
  struct Parts {
    ClanInvitations& clans;
    FiefStamps& fiefs;
    MatchHistories& matches;
  };

  cHeroData(cMain& main, QString moduleId);
  void Connect(const Parts& parts) { parts_.Connect(parts); }
  const Parts& GetParts() const { return *parts_; }

  void EnumerateActions() override;
  bool HandleError(int code, const Value& details) override;

  // `id` is the hero's id or name.
  void CommandGetData(const Value& data) { SendCommand("GetData", {{"id", data["id"]}}); }
  void CommandMedals(const Value& data) { SendCommand("Medals", data); }
  void CommandHistroy(const Value& id) { SendCommand("History", {{"id", id}}); }
  // `id`, `month`, `year`, `pvp` and the page `p`, counted from 1.
  void CommandGetBattles(const Value& data);
  void CommandItemsLog(const Value& data) { SendCommand("ItemsLog", data); }
  // The instance `id` and its type `tid`.
  void CommandItemInfo(const Value& data) { SendCommand("ItemInfo", data); }

  // The medals `m` and the titles `a`, with `medalsInRow`.
  Ref<cControlBase> MakeAchievements(const Value& params, double width = 616, double height = 610) override;
  Ref<cBattlePages> MakeBattleList(const cBattlePages::Options& options) override;
  // Forgets the open cards.
  void Destroy() { cards_.clear(); }

  // The hero cards' and the info panels' commands, which the server takes on the hero module.
  static constexpr auto COMMAND_CHECK_HERO = "CheckHero";
  static constexpr auto COMMAND_GET_GIFTS = "GetGifts";
  static constexpr auto COMMAND_GET_ITEM_OWNERS = "GetItemOwners";
  static constexpr auto COMMAND_MENTORING_INVITE = "MentoringInvite";
  static constexpr auto COMMAND_PARTY_INVITE = "PartyInvite";
  static constexpr auto COMMAND_VIEW_BATTLE = "ViewBattle";
  void CommandCheckHero(const Value& heroId);
  void CommandGetGifts(const Value& recipient);
  void CommandGetItemOwners(const Value& id);
  void CommandMentoringInvite(const Value& heroName);
  void CommandPartyInvite(const Value& heroName);
  void CommandViewBattle(const Value& id);

 private:
  // The info panels of a type of object, item or unit, and the server's panel of an item instance, as links open them.
  void RegisterInfoLinks();
  void ActionHeroDataWindow(const Value& params);
  void ActionItemInfo(const Value& params);
  // Empty unless it is open.
  Ref<cHeroCard> FindCard(const Value& heroId) const;

  Connected<Parts> parts_;
  std::map<QString, WeakRef<cHeroCard>> cards_;  // by hero id
};
