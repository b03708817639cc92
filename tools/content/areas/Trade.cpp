// The pictures of the market, the shop and the auction.

#include "tools/content/Area.h"

namespace {

using namespace art;

void Draw(content::Output& out) {
  // An administrator's control that annuls a lot.
  out.Button("gui/buttons/minus", {18, 18}, Symbol(Sign::MINUS, BLOOD));
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
