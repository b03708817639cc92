#pragma once

#include "brindlefen/areas/hero/cActionIcon.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Value.h"
#include "platform/base/Xml.h"

class cDoll;
class cItemConfirm;
class cTextF;

// The icon of an item that a hero owns. It offers the item's actions, asks where that is needed, and hands the chosen
// one to its owner. It ends itself when the item expires.
class cInventoryItem : public cActionIcon {
 public:
  static constexpr int ITEM_ACTION_DELETE = 0, ITEM_ACTION_ON = 1, ITEM_ACTION_OFF = 2, ITEM_ACTION_SELL = 3;
  static constexpr int ITEM_ACTION_TRADE = 4, ITEM_ACTION_POST = 5, ITEM_ACTION_USE = 6, ITEM_ACTION_REPAIR = 7;

  static constexpr auto ITEM_SUBACTION_UNPUCK = "unpack", ITEM_SUBACTION_HEALUNIT = "healunit";
  static constexpr auto ITEM_SUBACTION_COMPAS = "compas", ITEM_SUBACTION_GIFT = "gift";
  static constexpr auto ITEM_SUBACTION_KINSHIP_BREAK = "kinship_break", ITEM_SUBACTION_PET_RENAME = "pet_rename";
  static constexpr auto ITEM_SUBACTION_TO_MONEY = "to_money", ITEM_SUBACTION_RESTORE_HERO = "restore_hero";
  static constexpr auto ITEM_SUBACTION_ADAMANTINE_BRACELET = "adamant_bracelet";

  struct Request {
    int container;
    int action;
    Value id;
    double count;
    Value additionalParams;
  };

  struct Options {
    Value art;  // the item, with the keys of its owner clan
    Real width = 44;
    Real height = 44;
    XmlNode itemData;        // by default the descriptor of the item's type
    bool noActions = false;  // every press opens the info panel
    int position = -1;       // of the count: a cCommonItem::Position, or below the icon
    int container = 0;
    WeakRef<cDoll> doll;  // by default the hero window's
    std::vector<int> actions;
    int defaultAction = -1;  // for a press beside the actions' pictures
    Callback<const Request&> onAction;
    Callback<cInventoryItem&, Event&> onCtrlClick;  // in place of the info panel
  };

  // How far a count wider than the icon reaches past the icon's left edge; a grid's cell holds that much beside it.
  static constexpr double COUNT_REACH = 2;

  cInventoryItem(cMain& main, const Options& options);

  // Offers the action when the descriptor and the doll allow it. Nothing is ever taken back.
  void SetActionOn(int code);
  // Offers the action when the descriptor allows it, whatever the doll holds.
  void OfferAction(int code);
  // Whether an item of that type could go on the doll now: no slot that it blocks holds anything, and one of its slots
  // is empty.
  static bool FitsOnDoll(const XmlNode& itemData, const cDoll& doll);
  const std::vector<int>& GetBlockSlots() const { return blockSlots_; }
  Value GetSlot() const { return art_["s"]; }
  Value GetTid() const { return art_["tid"]; }
  Value GetId() const { return art_["id"]; }

 protected:
  void TearDown() override;
  void DecorateOverlay(int code, DisplayObject& overlay) override;

 private:
  void SetImage();
  void AddCountLabel(int position);
  void AddMagnifier();
  void ShowMagnifier(bool show);
  void HighlightSlots(bool value);

  void HandlePress(Event& event);
  void ShowInfo(Event& event);
  void ShowActionMenu();
  void RunAction(int code);
  void GetActionConfirm(int code);

  double LiveTime() const;
  void CountDown();

  Value art_;
  XmlNode itemData_;
  Options options_;
  std::vector<int> blockSlots_;
  bool isHighlighting_ = false;
  Ref<cControlBase> magnifier_;
  Subscription altPresses_;  // while the pointer is over the icon
  Subscription altReleases_;
  WeakRef<cItemConfirm> confirmWindow_;
  WeakRef<cTextF> timerTextField_;
  cTimer::Entry countdown_;
};
