// The hero window: its tabs, the doll and the army strip's buttons.

#include "tools/content/Area.h"

namespace {

using namespace art;

// A statue that stands behind the doll's slots.
QImage Body() {
  // One shade serves all the shapes, so their overlaps melt into a single figure.
  constexpr Rgb STATUE = Lighter(STONE, 0.12);
  Canvas canvas(268, 310);
  canvas.Limb({130, 180}, {122, 290}, 30, 20, STATUE).Limb({154, 180}, {162, 290}, 30, 20, STATUE);
  // The two halves of an arm share a point, 80, 122 here and 192, 134 on the other side, so the
  // elbow stays closed. Move both ends together.
  canvas.Limb({110, 88}, {80, 122}, 24, 18, STATUE).Limb({80, 122}, {40, 84}, 18, 14, STATUE);
  canvas.Limb({174, 88}, {192, 134}, 24, 18, STATUE).Limb({192, 134}, {200, 174}, 18, 14, STATUE);
  canvas.Blob({{98, 66}, {186, 66}, {168, 150}, {178, 204}, {106, 204}, {116, 150}}, STATUE);
  return canvas.Limb({142, 44}, {142, 72}, 18, 22, STATUE).Oval({142, 27}, 20, 25, STATUE).Image();
}

void Draw(content::Output& out) {
  // The first part of each pair becomes the file name, as in gui/ico/30x30/inventory.png, so
  // renaming a tab here renames its picture.
  const std::pair<QString, QImage> tabs[] = {
      {"inventory", Emoji("🎒")}, {"skills", Emoji("🎓")}, {"perks", Emoji("💪")},   {"magic", Emoji("🔮")},
      {"medals", Emoji("🏅")}, {"quest", Emoji("📜")},  {"refs", Emoji("🤝")}, {"battles", Symbol(Sign::SWORDS)},
      {"vassals", Emoji("🛡")}};
  for (const auto& [name, mark] : tabs) out.Picture("gui/ico/30x30/" + name + ".png", Icon({30, 30}, mark));
  out.Picture("gui/hero/body.png", Body());
  out.Toggle("gui/checkbox/tactic", {58, 36}, Emoji("🚩"));
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
