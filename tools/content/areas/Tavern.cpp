// The tavern, its contest, campaigns and adventures, and the quest givers.

#include "tools/content/Area.h"

namespace {

using namespace art;

void Draw(content::Output& out) { out.Button("gui/buttons/match/menu", {26, 26}, Emoji("📊")); }

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
