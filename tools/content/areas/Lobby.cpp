// The arena lobby, the tournaments, the ratings and the party panel.

#include "tools/content/Area.h"
#include "tools/content/art/Scenery.h"

namespace {

using namespace art;

void Draw(content::Output& out) {
  // The hunting regions.
  const std::pair<int, Scenery> regions[] = {{0, MEADOW}, {2, FOREST}, {3, MARSH},   {4, DESERT},
                                             {5, SNOW},   {6, NIGHT},  {7, VOLCANO}, {8, DUSK}};
  for (const auto& [id, scenery] : regions) {
    out.Picture(QString("bg/ico/%1.jpg").arg(id), Framed(Landscape({160, 140}, scenery, 0.6, id)));
  }
  out.Button("gui/buttons/battle/flee", {48, 36}, Emoji("🏳"), "png", Darker(BLOOD, 0.25));
  out.Button("gui/buttons/logs/help", {16, 16}, Letters("?"));
  out.Button("gui/buttons/max", {24, 24}, Symbol(Sign::TO_END));
  // A clan's crest, as the clans root serves it.
  out.Picture("clans/crest1.png", Medallion(20, Emoji("🛡"), Darker(ROYAL, 0.2)));
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
