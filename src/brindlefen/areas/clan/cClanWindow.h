#pragma once

#include <array>

#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/pControls/cWindow.h"

class cClanHeader;
class cClanMembers;
class cTabPanel;

// The hero's own clan: header and members, storage, management, settings, politics and the list of all clans. A hero
// without a clan gets the creation offer, politics and the list.
class cClanWindow : public cWindow {
 public:
  using WorksFor = cClan;

  // `positions` holds the place of each cClan::Tab, -1 for one that is absent.
  cClanWindow(cMain& main, cClan& clan, const Value& params, const std::array<int, 6>& positions);

  bool HasTab(cClan::Tab tab) const { return positions_.at(tab) >= 0; }
  // Replaces the page of a tab that the window has.
  void SetTabContent(cClan::Tab tab, const Ref<DisplayObject>& content);
  const Ref<cClanHeader>& GetHeader() const { return header_; }
  const Ref<cClanMembers>& GetMembers() const { return members_; }

 private:
  void AddTabs(const Value& params);
  Ref<cControlBase> MakeTab(cClan::Tab tab, const Value& params);
  Ref<cControlBase> MakeInfoTab(const Value& params);
  void ClickTab(cClan::Tab tab);

  cClan& clan_;
  std::array<int, 6> positions_;
  Ref<cTabPanel> tabs_;
  Ref<cClanHeader> header_;
  Ref<cClanMembers> members_;
};
