// The clans' pictures, the diplomacy button and the buildings of the clan map.

#include "tools/content/Area.h"

namespace {

using namespace art;

void Draw(content::Output& out) {
  out.Button("gui/buttons/diplomacy", {26, 26}, Emoji("🤝"), "png", Darker(ROYAL, 0.2));

  // Below the clans root: the sample clan's emblem and crest, those that an upload puts in their place, and another
  // clan's.
  const struct {
    const char* folder;
    const char* emblem;
    const char* crest;
    Rgb face;
  } clans[] = {{"clans/7/", "🐺", "🐺", MOSS}, {"clans/8/", "🦊", "🦊", Darker(BLOOD, 0.2)}};
  for (const auto& clan : clans) {
    out.File(QString(clan.folder) + "emblem.png", Medallion(150, Emoji(clan.emblem), clan.face));
    out.File(QString(clan.folder) + "crest.png", Icon({16, 16}, Emoji(clan.crest)));
  }
  out.File("clans/7/emblem2.png", Medallion(150, Emoji("🌙"), ROYAL));
  out.File("clans/7/crest2.png", Icon({16, 16}, Emoji("🌙")));

  // The clan map's buildings stand on the sample world with the figures of others.
  const std::pair<int, const char*> buildings[] = {{271, "gate"},      {2601, "storage"}, {2602, "altar"},
                                                   {2603, "signpost"}, {2604, "well"},    {2605, "boulder"},
                                                   {2606, "storage"}};
  for (const auto& [id, figure] : buildings) {
    out.Records("objects", QString(R"(<OBJECT ID="%1" GROUP="%1" NAME="%2" W="1" H="1" MAP="0" ACTIVE="1" OVL="f"/>)")
                               .arg(id)
                               .arg(figure));
  }
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
