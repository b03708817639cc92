#pragma once

#include "brindlefen/pWire/cModuleBase.h"

class cTabPanel;

// The halls of the grail: alchemy, names and jewellery. It has no wire of its own: the city carries its requests and
// hands it the server's `grail` actions.
class cGrail : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_GRAIL;

  static constexpr int GRAIL_TAB_ID_ALCHEMY = 0, GRAIL_TAB_ID_NAMED = 1, GRAIL_TAB_ID_JEWELRY = 2;
  static constexpr double GRAIL_TAB_WIDTH = 700, GRAIL_TAB_HEIGHT = 480;
  static constexpr double itemWidth = 44, itemHeight = 44;

  cGrail(cMain& main, QString moduleId);
  ~cGrail() override;

  // Builds the window from a list of {t, p}, hall i from entry i, and puts it on the dialog layer.
  Ref<Container> GetGrail(const Value& tabs_data);
  // Rebuilds hall t from p for each entry; the hall on show stays.
  void UpdateTabs(const Value& tabs);
  // The city's answer to entering the grail: the window opens, or refills the halls while it is open.
  void ActionEnterGrail(const Value& params);
  // Empty while there is none.
  Ref<Container> GetWindow() const { return window_.Lock(); }

  // A hall's panel; an unknown id gives an empty control, and so does a hall without a payload.
  Ref<cControlBase> MakeTab(int tabId, const Value& params);
  Ref<cControlBase> MakeAlchemyInfo(const Value& params);
  Ref<cControlBase> MakeNamedInfo(const Value& params);
  Ref<cControlBase> MakeJewelInfo(const Value& params);

  // The grail's and its halls' commands, which the server takes on the city module.
  static constexpr auto COMMAND_ALCHEMY_ADD = "AlchemyAdd";
  static constexpr auto COMMAND_ALCHEMY_CHANGE = "AlchemyChange";
  static constexpr auto COMMAND_GET_GRAIL_TAB = "GetGrailTab";
  static constexpr auto COMMAND_JEWELRY_CRAFT = "JewelryCraft";
  static constexpr auto COMMAND_JEWELRY_INLAY = "JewelryInlay";
  static constexpr auto COMMAND_NAMED_SET_NAME = "NamedSetName";
  void CommandAlchemyAdd(const Value& data);
  void CommandAlchemyChange(const Value& data);
  void CommandGetGrailTab(const Value& data);
  void CommandJewelryCraft(const Value& data);
  void CommandJewelryInlay(const Value& data);
  void CommandNamedSetName(const Value& data);

 private:
  void ClickHall(int id);

  WeakRef<cTabPanel> tabs_;
  WeakRef<Container> window_;
};
