#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cFortress;
class cHistoryTab;
class cTabPanel;

// The fortress window: the information panel on the left, and the tabs of the siege, the history and, for heroes with
// a standing at the fortress, the clan's buttons.
class cFortressWindow : public cWindow {
 public:
  using WorksFor = cFortress;

  cFortressWindow(cMain& main, const Value& fortressData);
  ~cFortressWindow() override;

  // Each replaces its tab's content; a tab that is not shown stays hidden.
  void UpdateSiege(const Value& params);
  void UpdateHistory(const Value& sieges);
  // The results of a siege asked for from the history tab; false when the tab is not on screen.
  bool ShowSiegeResults(const Value& params);

 private:
  Ref<cControlBase> MakeFortressInfo();
  void AddPicture(cControlBase& panel);
  void AddInfoButtons(cControlBase& panel);
  void MakeFortressTabs(cControlBase& contents);
  Ref<DisplayObject> MakeTab(int id, const Value& params);
  // Anything but a list of sieges gives the table without rows.
  Ref<cControlBase> MakeHistory(const Value& sieges);
  Ref<cControlBase> MakeClanOptions();
  void OpenShop();
  void BuyStamp();

  cFortress& Module() const;

  Value data_;
  Value fortress_;  // the record `f`
  Ref<cTabPanel> tabPanel_;
  WeakRef<cHistoryTab> history_;
};
