#pragma once

#include <map>

#include "brindlefen/pWire/cModuleBase.h"

class cHeroCard;

// The cards of any heroes, and the panel of an item that only the server knows.
class cHeroData : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_HERO_DATA;

  // What the cards, the battle lists and the info panels open in the areas above, which fill it in when they are
  // made. A clan's info, a tournament's branch and a siege's history they open through the chat's hooks.
  struct Hooks {
    // Invites a hero into the own clan.
    Function<void(const QString& heroName)> inviteToClan;
    // Asks the world map for the stamp of a map object's fief.
    Function<void(const Value& objectId)> stampFief;
    // Opens a contest's match history.
    Function<void(const Value& matchId)> showMatchHistory;
  };

  cHeroData(cMain& main, QString moduleId);
  Hooks& GetHooks() { return hooks_; }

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
  Ref<cControlBase> MakeAchievements(const Value& params, double width = 616, double height = 610);
  // Forgets the open cards.
  void Destroy() { cards_.clear(); }

 private:
  // The info panels of a type of object, item or unit, and the server's panel of an item instance, as links open them.
  void RegisterInfoLinks();
  void ActionHeroDataWindow(const Value& params);
  void ActionItemInfo(const Value& params);
  // Empty unless it is open.
  Ref<cHeroCard> FindCard(const Value& heroId) const;

  Hooks hooks_;
  std::map<QString, WeakRef<cHeroCard>> cards_;  // by hero id
};
