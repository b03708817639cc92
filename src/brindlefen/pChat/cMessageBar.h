#pragma once

#include "brindlefen/cModuleBase.h"

class cChat;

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
};
