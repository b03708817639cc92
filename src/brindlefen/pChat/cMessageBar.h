#pragma once

#include "brindlefen/cModuleBase.h"

class cBattleLog;
class cChat;
class cNotePad;
class cTabPanel;

// The side panel with the chat and the logs.
class cMessageBar : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_MESSAGE_BAR;

  using cModuleBase::cModuleBase;

  // Null until the chat tab has been built.
  cChat* GetChat() const;
  void UpdatePing(double ms);
  // Adds an entry to the network log, once that has been built.
  void AddToSystemLog(const QString& html);

  void Show();
  // Empty before the panel is built.
  Ref<cControlBase> GetChatWindow() const;
  Ref<cTabPanel> GetChatTab() const;
  Ref<cNotePad> GetNotePad() const;
  Ref<cBattleLog> GetBattleLog() const;
  // By the tab's key: "chat", "log", "notepad", "social" or "systemlog".
  void SetTabVisible(const QString& id, bool visible = true);
  bool GetTabVisible(const QString& id) const;
  void SetTabContent(int id, const Ref<DisplayObject>& content);
};
