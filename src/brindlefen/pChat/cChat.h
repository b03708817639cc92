/*
 * Gives other code the chat's interface, found through cMain by its ID: adding and clearing lines,
 * automatic updates and the blacklist.
 */
#pragma once

#include "brindlefen/cModuleBase.h"

// The chat.
class cChat : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_CHAT;

  using cModuleBase::cModuleBase;

  void StartAutoUpdate(bool isInit = false);
  void StopAutoUpdate();
  void AddText(const QString& html, int tab = 0);
  void ClearMessagesArray();
  void Hide();

  // A list of {hname}.
  Value GetBlackList() const;
  void RemoveHeroFromBlackList(const QString& hname);
};
