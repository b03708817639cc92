#pragma once

#include <map>

#include "brindlefen/pControls/cWindow.h"

class cChat;
class cCheckbox;

// Lets the player choose the channels to receive, and whether Latin letters are sent as Cyrillic ones.
class cChatOptionsWindow : public cWindow {
 public:
  using WorksFor = cChat;

  explicit cChatOptionsWindow(cMain& main);

 private:
  void Save();
  QString RoomOf(int channel) const;

  std::map<int, Ref<cCheckbox>> boxes_;  // by channel
};
