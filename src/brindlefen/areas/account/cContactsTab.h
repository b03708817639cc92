#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cUser;

// The side panel's friends, foes, black list and moderators.
class cContactsTab : public cControlBase {
 public:
  using WorksFor = cUser;

  // `room` is the size of the side panel's tab panel.
  cContactsTab(cMain& main, const Value& contacts, Point room);

  void UpdateMutedList();

 private:
  Ref<cControlBase> AddBox(int kind, std::vector<Value> contacts, double y);
  double AddInputRow(cControlBase& box, int kind, double y);
  void FillRow(cControlBase& row, int kind, const Value& contact);
  void AddStatusIcon(cControlBase& row, const Value& contact);
  void AskToRemove(int kind, const Value& contact);
  std::vector<Value> BlackList() const;

  double boxWidth_;
  double tallBoxHeight_;
  Ref<cControlBase> mutedBox_;
};
