// What the controls of the kit wear, and the buttons that many screens share.

#include "tools/content/Area.h"

namespace {

using namespace art;
using content::Output;

// One row describes a square picture whose side is corner * 2 + middle, so that is the smallest
// size at which the nine-slice cut keeps both corners whole. The edge is drawn inside the corners
// and also chooses between a plain frame and a gilded one.
struct Border {
  int number;
  int corner;  // the size of the corners that the nine-slice cut leaves unstretched
  int middle;
  int edge;
  Rgb metal;
};

// The number is the whole of the file name, so it must stay unique within the table. Three rows
// (0, 1 and 100) have an edge of 8 or more and get the wooden frame with scrollwork; the rest are
// plain.
constexpr Border BORDERS[] = {
    {0, 26, 3, 8, BRONZE},     {1, 46, 3, 20, BRONZE},    {2, 7, 3, 6, BRONZE},      {3, 7, 3, 6, IRON},
    {4, 4, 1, 4, BRONZE},      {5, 14, 2, 5, BRONZE},     {6, 4, 10, 3, BRONZE},     {7, 4, 10, 3, GOLD},
    {8, 1, 1, 1, 0x8C7442},    {9, 1, 1, 1, GOLD},        {10, 2, 1, 2, PALE_GOLD},  {11, 1, 1, 1, 0x7A6842},
    {12, 7, 1, 5, GOLD},       {13, 7, 1, 4, BRONZE},     {100, 12, 76, 12, IRON},   {1000, 2, 1, 2, 0xE03428},
    {1001, 2, 1, 2, 0x3C6CF0}, {1002, 2, 1, 2, 0x38B038}, {1003, 2, 1, 2, 0xF09828},
};

// Gilded scrollwork for the top left corner, on a grid of 26 by 26.
void DrawCornerPiece(Canvas& canvas) {
  // The outline is its own mirror image across the diagonal: (18, 8) answers (8, 18), and (25, 4)
  // answers (4, 25). Keep that symmetry when moving a point, or the quarter-turned copies will no
  // longer match along a side.
  canvas.Blob({{0.5, 0.5},
               {0.5, 0.5},
               {18, 0.5},
               {25, 4},
               {25, 4},
               {18, 8},
               {11, 6},
               {13, 13},
               {13, 13},
               {6, 11},
               {8, 18},
               {4, 25},
               {4, 25},
               {0.5, 18}},
              GOLD);
  canvas.Line({{11, 4}, {19, 4}}, Darker(GOLD, 0.5), 0.8).Line({{4, 11}, {4, 19}}, Darker(GOLD, 0.5), 0.8);
  canvas.Oval({5.2, 5.2}, 2.8, 2.8, BLOOD).Dot({4.4, 4.3}, 0.8, WHITE, 0.8);
}

QImage BorderPicture(const Border& border) {
  // Border 0 gives 26 * 2 + 3 = 55 pixels, border 100 gives 12 * 2 + 76 = 100.
  const int side = border.corner * 2 + border.middle;
  // An edge under 8 has no room for two rails with wood between them.
  if (border.edge < 8) return Frame({side, side}, border.edge, border.metal);

  Canvas canvas(Frame({side, side}, border.edge, Darker(WOOD, 0.15)));
  const int rail = border.edge > 8 ? 4 : 2;
  // The inner rail is inset so that it ends flush with the wood. For border 1 the side is 95, the
  // edge 20 and the rail 4: the inset is 16, the inner side 95 - 32 = 63, and 16 + 4 is the edge
  // again.
  const int innerSide = side - 2 * (border.edge - rail);
  canvas.Put(Frame({side, side}, rail + 1, border.metal));
  canvas.Put(Frame({innerSide, innerSide}, rail, border.metal), QPoint(border.edge - rail, border.edge - rail));
  // The angle is counted from zero in each pass, so a pass relies on the transforms of the one
  // before having ended with its two locals. Keep both results in named variables until the piece
  // is drawn.
  for (int quarter = 0; quarter < 4; ++quarter) {
    const auto turned = canvas.At(canvas.Bounds().center(), quarter * 90);
    // After the turn about the centre, this moves the origin back to a corner and scales the
    // 26-unit grid to the corner size, about 1.77 for border 1. The divisor must stay 26.0, since
    // 12 / 26 in integers would be 0.
    const auto corner = canvas.At(-canvas.Bounds().center(), 0, border.corner / 26.0);
    DrawCornerPiece(canvas);
  }
  return canvas.Image();
}

// Triangles and arrows point right at 0 degrees and turn clockwise, so 90 is down, 180 left and
// -90 up.
QImage Pointing(Sign sign, double degrees) { return Turned(Symbol(sign), degrees); }

void DrawKitButtons(Output& out) {
  // Blank buttons share one height, and the width alone names the file.
  for (int width : {24, 54, 80, 120, 270}) out.Button("gui/buttons/empty/" + QString::number(width), {width, 24});
  out.Button("gui/buttons/ok", {54, 24}, Symbol(Sign::CHECK), "gif", Darker(MOSS, 0.15));
  out.Button("gui/buttons/cancel", {54, 24}, Symbol(Sign::CROSS), "gif", Darker(BLOOD, 0.25));
  out.Button("gui/buttons/buy", {54, 24}, Emoji("💰"), "gif");
  out.Button("gui/buttons/close/16", {16, 16}, Symbol(Sign::CROSS), "png", Darker(BLOOD, 0.25));
  out.Button("gui/buttons/left/16", {16, 16}, Pointing(Sign::TRIANGLE, 180));
  out.Button("gui/buttons/right/16", {16, 16}, Pointing(Sign::TRIANGLE, 0));
  out.Button("gui/buttons/up/16", {16, 16}, Pointing(Sign::TRIANGLE, -90), "gif");
  out.Button("gui/buttons/down/16", {16, 16}, Pointing(Sign::TRIANGLE, 90), "gif");
  out.Button("gui/buttons/updown/16", {16, 16}, Symbol(Sign::UP_DOWN));
  for (const auto& [state, name] : BUTTON_STATES) {
    // The first pair is spelled out because the list takes its element type from it; the bare
    // braces after it convert to that type.
    for (const auto& [way, degrees] : {std::pair{"up", -90}, {"down", 90}}) {
      // The arrow gets 14 units of air above and below, 14 + 72 + 14 = 100, and may use the full
      // width.
      const QImage arrow = Canvas(100, 100).Fit(Pointing(Sign::TRIANGLE, degrees), {0, 14, 100, 72}).Image();
      out.Picture(QString("gui/stepper/%1_%2.gif").arg(way, name), Button({16, 10}, arrow, state));
    }
  }
  // Unlike the stepper arrows, the slider has a single picture, drawn in the OVER state.
  out.Picture("gui/scroll/slider.gif", Button({16, 16}, Tinted(Symbol(Sign::MENU), WOOD), State::OVER, BRONZE));
}

void DrawCheckboxes(Output& out) {
  const QImage box = Framed(Stone({32, 24}, Darker(STONE, 0.5)), 4);
  out.Picture("gui/checkbox/off.gif", box);
  // The tick goes on a copy of the empty box, so both states match outside it. The offset centres
  // it: (32 - 16) / 2 = 8 and (24 - 16) / 2 = 4.
  out.Picture("gui/checkbox/on.gif", Canvas(box).Put(Icon({16, 16}, Symbol(Sign::CHECK)), {8, 4}).Image());
  out.Picture("gui/checkbox/chat/order/on.png", Button({24, 24}, Pointing(Sign::TO_END, 90)));
  out.Picture("gui/checkbox/chat/order/off.png", Button({24, 24}, Pointing(Sign::TO_END, -90)));
}

void DrawSharedButtons(Output& out) {
  const struct {
    const char* folder;
    QSize size;
    QImage mark;
    // A row that leaves out the extension gets png, so the rows that need a gif must say so.
    const char* extension = "png";
  } buttons[] = {
      {"max", {54, 24}, Pointing(Sign::TO_END, -90), "gif"},
      {"min", {54, 24}, Pointing(Sign::TO_END, 90), "gif"},
      {"left/1", {54, 24}, Pointing(Sign::ARROW, 180), "gif"},
      {"right/1", {54, 24}, Pointing(Sign::ARROW, 0), "gif"},
      {"logs/clear", {24, 24}, Emoji("🗑"), "gif"},
      {"logs/copy", {24, 24}, Emoji("📋"), "gif"},
      {"logs/save", {24, 24}, Emoji("🖋"), "gif"},
      {"view/16", {16, 16}, Emoji("🔍")},
      {"q/24", {16, 16}, Letters("?")},
      {"reload", {24, 24}, Letters("↻")},
      {"chat/getname", {16, 16}, Emoji("💬")},
      {"chat/options", {24, 24}, Emoji("⚙")},
      {"battle/view", {16, 16}, Emoji("👁")},
      {"battle/join", {32, 16}, Symbol(Sign::SWORD)},
      {"tourney/view", {16, 16}, Emoji("🏆")},
      {"match/view", {16, 16}, Emoji("🎯")},
      {"siege/view", {16, 16}, Emoji("🏰")},
      {"map/plus", {16, 16}, Symbol(Sign::PLUS)},
      {"map/minus", {16, 16}, Symbol(Sign::MINUS)},
      {"split",
       {58, 36},
       Sheet({Icon({64, 64}, Pointing(Sign::ARROW, 180)), Icon({64, 64}, Symbol(Sign::ARROW))}, {72, 64}, 2)},
  };
  for (const auto& button : buttons) {
    out.Button(QString("gui/buttons/") + button.folder, button.size, button.mark, button.extension);
  }
}

void DrawSideMenu(Output& out) {
  const std::pair<QString, QImage> buttons[] = {
      {"keys", Symbol(Sign::MENU)},           {"next", Symbol(Sign::TRIANGLE)},
      {"last", Symbol(Sign::TO_END)},         {"prev", Pointing(Sign::TRIANGLE, 180)},
      {"first", Pointing(Sign::TO_END, 180)}, {"up", Pointing(Sign::ARROW, -90)},
      {"down", Pointing(Sign::ARROW, 90)},
  };
  for (const auto& [name, mark] : buttons) {
    // Fitting the mark into the middle 72 units of 100 leaves the same margin on all four sides,
    // whatever the proportions of the sign.
    out.Button("gui/buttons/mobilemenu/" + name, {50, 50}, Canvas(100, 100).Fit(mark, {14, 14, 72, 72}).Image());
  }
  // The loop variable is a QString by value because the list holds plain C strings, and toLower()
  // below needs the converted one. The label keeps its capital, the file name does not.
  for (const QString key : {"Ctrl", "Alt", "Shift"}) {
    // The word is turned to read from bottom to top, which suits a button twice as high as it is
    // wide.
    const QImage label = Canvas(160, 300).Fit(Turned(Letters(key), -90), {40, 0, 80, 300}).Image();
    out.Toggle("gui/checkbox/mobilemenu/" + key.toLower(), {50, 100}, label);
  }
}

void Draw(Output& out) {
  out.Picture("gui/bkg/1.png", Stone({256, 256}, 0x38322B));
  for (const Border& border : BORDERS)
    out.Picture(QString("gui/border/%1.png").arg(border.number), BorderPicture(border));
  DrawKitButtons(out);
  DrawCheckboxes(out);
  DrawSharedButtons(out);
  DrawSideMenu(out);
}

// The constructor runs during static initialization and receives Draw, which nothing else here
// calls. __FILE_NAME__ is the bare file name, so moving the file to another directory leaves it
// unchanged while renaming the file does not.
const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
