#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Value.h"

class cMain;

// The mail windows. The hero module makes one of these when it is first needed, and keeps it.
class cPost : public Object {
 public:
  explicit cPost(cMain& main);

  // Opens the window when needed, and fills the tab of that folder.
  void SetTabContent(int folder, const Value& params);
  void ShowPost(const Value& params);
  void RemoveNewPostWindow();
  // Closes the windows; they can be opened again.
  void Destroy();
};
