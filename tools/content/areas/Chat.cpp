// The side panel's tab icons and the chat's tools.

#include "tools/content/Area.h"

namespace {

using namespace art;

// Paints the four tab icons from glyphs through one loop, then writes three buttons and a
// two-state toggle with symbols or letters as faces. The constant below hands this function to
// Area.
void Draw(content::Output& out) {
  for (const auto& [name, glyph] : {std::pair{"chat", "💬"}, {"log", "📜"}, {"social", "🤝"}, {"netlog", "📡"}})
    out.Picture(QString("gui/ico/%1.png").arg(name), Icon({20, 20}, Emoji(glyph)));
  out.Button("gui/buttons/chat/noname", {16, 16}, Symbol(Sign::CROSS));
  out.Button("gui/buttons/font/down", {24, 24}, Letters("A−"));
  out.Button("gui/buttons/font/up", {24, 24}, Letters("A+"));
  out.Toggle("gui/checkbox/chat/scroll", {24, 24}, Symbol(Sign::UP_DOWN));
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
