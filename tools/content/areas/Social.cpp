// The buttons of the sign-in providers.

#include "tools/content/Area.h"
#include "tools/content/art/Marks.h"

namespace {

using namespace art;

void Draw(content::Output& out) {
  // The first string is the provider's folder and the second the letters drawn in white on the
  // colour, so vk gives oauth2/vk/up.png with VK on royal blue.
  const std::tuple<QString, QString, Rgb> providers[] = {
      {"vk", "VK", ROYAL}, {"ok", "OK", FIRE}, {"facebook", "F", ROYAL}, {"google", "G", BLOOD}};
  for (const auto& [folder, letters, color] : providers) {
    out.Picture("oauth2/" + folder + "/up.png", Icon({36, 36}, Letters(letters, WHITE), color));
  }
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
