#pragma once

#include "brindlefen/cModuleBase.h"

class cTextF;

// Quests and their givers.
class cQuest : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_QUEST;

  using cModuleBase::cModuleBase;

  bool HandleError(int code, const Value& details) override;

  void CommandQuests(const Value& giverId) { SendCommand("Quests", {{"id", giverId}}); }
  void CommandGetMatchHistory(const Value& data) { SendCommand("GetHistory", data); }
  void CommandAction(const Value& data) { SendCommand("Action", {{"data", data}}); }

  // A scrolled page of a conversation. Once it has been answered its links are off, unless the answer fails.
  Ref<cControlBase> MakeDialogPage(const QString& text, Point size = {450, 470});
  // One page among several. Its links stay on, and tell the server the page's name.
  Ref<cControlBase> MakeNonAloneDialogPage(const QString& text, Point size = {450, 470});

 private:
  Ref<cTextF> AddPageText(cControlBase& page, const QString& text, Point size) const;
  // True when the link has sent an answer.
  bool FollowLink(const QString& target, const Value& addedParams);

  int questerId_ = 0;
  WeakRef<cTextF> answeredText_;
};
