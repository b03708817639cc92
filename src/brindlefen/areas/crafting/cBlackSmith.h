#pragma once

#include <map>

#include "brindlefen/areas/crafting/CraftingRules.h"
#include "brindlefen/pWire/cModuleBase.h"

class cButton;
class cItemsControll;
class cTabPanel;
class cWindow;

// The smithy: repair at the state smithy and at heroes' places, enchanting and crafting. The city's `bsmith` opens its
// window; from then on it talks to the server itself.
class cBlackSmith : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_BLACKSMITH;

  static constexpr int BLACKSMITH_TYPE_HERO = 0, BLACKSMITH_TYPE_OUTER = 1;
  static constexpr int BS_PLACE_STATE_UNSHARE = 0, BS_PLACE_STATE_SHARE = 1;
  static constexpr int BS_PLACE_STATUS_STAY = 0, BS_PLACE_STATUS_WORK = 1;
  static constexpr int TAB_ID_STATE_BLACKSMITH = 0, TAB_ID_HERO_BLACKSMITH = 1, TAB_ID_SHARED = 2;
  static constexpr int TAB_ID_ENCHANT_INFO = 3, TAB_ID_KRAFT = 4;

  static constexpr auto COMMAND_ITEMS = "Items";
  static constexpr auto COMMAND_INFO = "Info";
  static constexpr auto COMMAND_AVAILABLE = "Available";
  static constexpr auto COMMAND_ENCHANT_INFO = "EnchantInfo";
  static constexpr auto COMMAND_CRAFT_INFO = "CraftInfo";
  static constexpr auto COMMAND_REPAIR_ITEM = "RepairItem";
  static constexpr auto COMMAND_REPAIR = "Repair";
  static constexpr auto COMMAND_BUY_PLACE = "BuyPlace";
  static constexpr auto COMMAND_SHARE = "Share";
  static constexpr auto COMMAND_UNSHARE = "Unshare";
  static constexpr auto COMMAND_ENCHANT = "Enchant";
  static constexpr auto COMMAND_ENCHAHT_SHARE = "EnchantShare";
  static constexpr auto COMMAND_ENCHANT_UNSHARE = "EnchantUnshare";
  static constexpr auto COMMAND_CRAFT = "Craft";

  static constexpr double itemWidth = 44, itemHeight = 44;

  cBlackSmith(cMain& main, QString moduleId);
  ~cBlackSmith() override;

  void EnumerateActions() override;

  // Opens the window, or refills its state smithy, from {dpct, ppct, i}.
  void Update(const Value& params);
  // The city's answer to entering the smithy.
  void ActionBlackSmith(const Value& params) { Update(params); }

  double GetStrRate() const { return strRate_; }
  double GetPercentRate() const { return percentRate_; }
  const crafting::PlaceParameters& GetPlaceParameters() const { return place_; }
  const crafting::EnchantConstants& GetEnchantConstants() const { return enchant_; }
  void SetEnchantConstants(const crafting::EnchantConstants& constants) { enchant_ = constants; }

  // The cards of a repair place and of an enchanting place, for the grids of their tab.
  Ref<cControlBase> MakePlace(const Value& place, const Ref<cItemsControll>& itemsGrid, int bsType);
  Ref<cControlBase> MakeEnchantingPlace(const Value& place, const Ref<cItemsControll>& artefacts,
                                        const Ref<cItemsControll>& scrolls, int bsType);

  // The public/private buttons of the cards on show, by their place's id.
  void ClearShareButtons() { shareButtons_.clear(); }
  void EnterShareButton(const Value& bsId, const Ref<cButton>& button);
  Callback<Event&> OnClickShareButton(bool share, const Value& bsId);
  Callback<Event&> OnClickEnchantShareButton(bool share, const Value& price);

  void CommandItems() { SendCommand(COMMAND_ITEMS); }
  void CommandInfo() { SendCommand(COMMAND_INFO); }
  void CommandAvailable() { SendCommand(COMMAND_AVAILABLE); }
  void CommandEnchantInfo() { SendCommand(COMMAND_ENCHANT_INFO); }
  void CommandCraftInfo() { SendCommand(COMMAND_CRAFT_INFO); }
  void CommandRepairItem(const Value& id) { SendCommand(COMMAND_REPAIR_ITEM, {{"id", id}}); }
  void CommandRepair(const Value& bsId, const Value& id) { SendCommand(COMMAND_REPAIR, {{"bs_id", bsId}, {"id", id}}); }
  void CommandBuyPlace() { SendCommand(COMMAND_BUY_PLACE); }
  // {bs_id, pct, cpct, mi, ma}
  void CommandShare(const Value& data) { SendCommand(COMMAND_SHARE, data); }
  void CommandUnshare(const Value& bsId) { SendCommand(COMMAND_UNSHARE, {{"bs_id", bsId}}); }
  // {hid, iid, sid, c}
  void CommandEnchant(const Value& data) { SendCommand(COMMAND_ENCHANT, data); }
  // {p, cp}
  void CommandEnchantShare(const Value& data) { SendCommand(COMMAND_ENCHAHT_SHARE, data); }
  void CommandEnchantUnshare() { SendCommand(COMMAND_ENCHANT_UNSHARE); }
  // {id, p, pearl}
  void CommandCraft(const Value& data) { SendCommand(COMMAND_CRAFT, data); }

 private:
  void ActionRepair(const Value& params) { Update(params); }
  void ActionInfo(const Value& params);
  void ActionShare(const Value& params);
  void ActionUnshare(const Value& params);
  void ActionAvailable(const Value& params);
  void ActionItems(const Value& params) { Update(params); }
  void ActionEnchantInfo(const Value& params);
  void ActionEnchant(const Value&) {}
  void ActionCraft(const Value&) {}
  void ActionCraftInfo(const Value& params);

  void MakeBlackSmith();
  Ref<cControlBase> MakeTab(int id);
  Ref<cControlBase> MakeStateBlackSmith(const Value& params);
  Ref<cControlBase> MakeHeroBlackSmith(const Value& params);
  Ref<cControlBase> MakeShareBlackSmith(const Value& params);
  Ref<cControlBase> MakeEnchantInfo(const Value& params);
  Ref<cControlBase> MakeCraftInfo(const Value& params);
  void ClickTab(int id);
  // Puts the content into its tab of the open window; without one it goes.
  void SetTab(int id, const Ref<cControlBase>& content);
  void SetShareState(const Value& bsId, bool share);
  void ShowShareWindow(const Value& bsId);
  void ShowEnchantShareWindow(const Value& price);

  WeakRef<cWindow> blackSmith_;
  WeakRef<cTabPanel> blackSmithTabs_;
  double strRate_ = 0;
  double percentRate_ = 0;
  crafting::PlaceParameters place_;
  crafting::EnchantConstants enchant_;
  std::map<QString, WeakRef<cButton>> shareButtons_;
};
