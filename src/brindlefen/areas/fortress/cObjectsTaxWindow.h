#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cFortress;

// The fees that heroes pay for visiting each kind of object in the fortress's lands. A fee leaves only within its
// bounds: typing past the maximum cuts it there at once, and a fee under the minimum is raised when its field is left
// and on saving, so that the player can type a number whose first digits lie below it.
class cObjectsTaxWindow : public cWindow {
 public:
  using WorksFor = cFortress;

  cObjectsTaxWindow(cMain& main, const Value& params);

 private:
  struct Fee {
    Value kind;             // the payload's own record, whose `pay` is edited
    WeakRef<cTextF> field;  // while its row is in sight
  };

  Ref<cTextF> MakeField(std::size_t index);
  void Cut(std::size_t index);
  void Raise(std::size_t index);
  void Save();

  Value id_;
  Value kinds_;
  std::vector<Fee> fees_;
};
