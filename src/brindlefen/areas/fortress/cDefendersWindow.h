#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cFortress;

// The clans that applied to defend the fortress, and the holders' answer to each. No more applications get buttons
// than the fortress may have defenders.
class cDefendersWindow : public cWindow {
 public:
  using WorksFor = cFortress;

  cDefendersWindow(cMain& main, const Value& params);

 private:
  Ref<DisplayObject> MakeStatusCell(const Value& clan, bool withButtons);

  Value fid_;
};
