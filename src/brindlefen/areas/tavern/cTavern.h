#pragma once

#include "brindlefen/pUtils/Connected.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pWire/cModuleBase.h"
#include "platform/base/Value.h"

class cContestSetup;
class cTabPanel;
class cTavernWindow;

// The tavern window: rumours, exchanges, parcels, the contest, adventures and campaigns. It has no wire of its own:
// the city, the quest module and the lobby carry its requests and hand it their replies.
class cTavern : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_TAVERN;

  static constexpr int TAVERN_TAB_ID_RUMORS = 0, TAVERN_TAB_ID_EXCHANGES = 1, TAVERN_TAB_ID_POST = 2;
  static constexpr int TAVERN_TAB_ID_LOST = 3, TAVERN_TAB_ID_ADVENTURE = 4, TAVERN_TAB_ID_CAMPAIGN = 5;
  static constexpr double TAVERN_TAB_WIDTH = 700, TAVERN_TAB_HEIGHT = 480;

  static constexpr int MATCH_STATE_NOT_FOUND = -1, MATCH_STATE_COMMON = 0, MATCH_STATE_BETS = 1;
  static constexpr int MATCH_STATE_PLAY = 2, MATCH_STATE_FINISHED = 3, MATCH_STATE_CLOSED = 4;

  static constexpr int PARCEL_TAX_PAYER_SENDER = 0, PARCEL_TAX_PAYER_RECEIVER = 1;

  static constexpr int CAMPAIGN_TAB_ID_INFO = 0, CAMPAIGN_TAB_ID_LOBBY = 1, CAMPAIGN_TAB_ID_RESULT = 2;

  static constexpr int ADVENTURE_TAB_ID_MAPS = 0, ADVENTURE_TAB_ID_ACTIVE = 1, ADVENTURE_TAB_ID_HISTORY = 2;
  static constexpr int ADV_TYPE_ID_PARTY_PVE = 0, ADV_TYPE_ID_CLAN_PVE = 1, ADV_TYPE_ID_PARTY_PVP = 2;
  static constexpr int ADV_TYPE_ID_CLAN_PVP = 3;
  static constexpr int ADV_HERO_STATUS_PLAY = 0, ADV_HERO_STATUS_WIN = 1, ADV_HERO_STATUS_LOSE = 2;
  static constexpr int ADV_HERO_STATUS_DRAW = 3;

  // The campaign's and the adventures' tabs, which the campaigns make.
  class CampaignTabs {
   public:
    virtual ~CampaignTabs() = default;
    // The adventure tab's content, from its payload.
    virtual Ref<cControlBase> MakeAdventureTab(const Value& params) = 0;
    // The campaign tab's content, from its payload.
    virtual Ref<cControlBase> MakeCampaignTab(const Value& params) = 0;
  };
  // The start-up hands it in once the modules are made.
  struct Parts {
    CampaignTabs& campaigns;
  };

  cTavern(cMain& main, QString moduleId);
  ~cTavern() override;
  void Connect(const Parts& parts) { parts_.Connect(parts); }

  // Opens the tavern window from a list of {t, p}, read by position.
  Ref<Container> GetTavern(const Value& tabs);
  // Rebuilds the tabs that the entries name, while the window is open.
  void UpdateTabs(const Value& tabs);
  // Whether the window is on the stage.
  bool IsOpen() const;
  // Ends the tavern's timer entries.
  void Destroy() { StopTimers(); }

  // Parcels: the send window, for the items that the hero may send.
  void ShowItemsList(const Value& params);

  // The city's answers: entering the tavern opens its window, or refills the tabs while it is open; the items that the
  // hero may send in a parcel.
  void ActionEnterTavern(const Value& params);
  void ActionForparcel(const Value& params) { ShowItemsList(params); }

  // The contest's set-up windows.
  void ShowHireLostArmyDialog(const Value& params);
  void ShowHireSkillsDialog(const Value& params);
  void ShowHireSpellsDialog(const Value& params);
  void ShowHireArtefactDialog(const Value& params);

  // The content of the campaign tab and of the adventure tab, as last made; empty before.
  Ref<cControlBase> GetCampaignContent() const;
  Ref<cControlBase> GetAdventureContent() const;

  // What the contest tab, the parcels and the campaigns keep between their builds.
  cTimer::Entry& ContestTick() { return matchQuestTick_; }
  cTimer::Entry& ContestRefresh() { return matchInfoUpdate_; }
  cTimer::Entry& CampaignStartTick() { return campaignStartTick_; }
  double GetParcelTax() const { return tax_; }
  void SetParcelRules(double tax, double minLevel);
  double GetParcelMinLevel() const { return minlevel_; }
  const Value& GetAdventureTypes() const { return adventureTypes_; }
  void SetAdventureTypes(const Value& ids) { adventureTypes_ = ids; }

  // Removes the three timer entries; also when the window leaves the stage in any way.
  void StopTimers();

  // The tavern window's commands, which the server takes on the city module and the lobby.
  static constexpr auto COMMAND_ADV_MAPS = "AdvMaps";
  static constexpr auto COMMAND_CAMPAIGN_LIST = "GetCampaignList";
  static constexpr auto COMMAND_GET_PARCEL_ITEMS = "GetParcelItems";
  static constexpr auto COMMAND_GET_TAVERN_TAB = "GetTavernTab";
  static constexpr auto COMMAND_PARCEL_GET = "ParcelGet";
  static constexpr auto COMMAND_PARCEL_SEND = "ParcelSend";
  void CommandGetParcelItems();
  void CommandGetTavernTab(const Value& data);
  void CommandParcelGet(const Value& data);
  void CommandParcelSend(const Value& data);
  void CommandAdvMaps();
  void CommandGetCampaignList();

 private:
  Ref<DisplayObject> MakeTab(int tabId, const Value& params);
  template <class Window>
  void ReplaceSetup(WeakRef<cContestSetup>& held, const Value& params);

  Connected<Parts> parts_;
  WeakRef<cTavernWindow> window_;
  cTimer::Entry matchQuestTick_;
  cTimer::Entry matchInfoUpdate_;
  cTimer::Entry campaignStartTick_;
  double tax_ = 0;
  double minlevel_ = 0;
  Value adventureTypes_ = Value::List();
  WeakRef<cContestSetup> hireUnitWindow_, hireSkillsWindow_, hireSpellsWindow_, hireArtefactWindow_;
  WeakRef<cControlBase> campaignContainer_;
  WeakRef<cControlBase> adventureContent_;
};
