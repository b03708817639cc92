/*
 * Fills a fixed 260 by 250 panel for one unit: title bar and figure at the top left, parameter
 * rows on the right, morale and luck icons with a scrolled description below. The constructor
 * keeps the stack's values, the hero's bonuses and the type's descriptor, and the Add methods then
 * draw from those three. A shown number is the stack's own value or else the type's attribute,
 * with the bonus worked in afterwards. The figure's area is furnished later, from the callback of
 * its background picture.
 */
#include "brindlefen/areas/info/cUnitPanel.h"

#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Numbers.h"

using namespace info;

namespace {

constexpr double WIDTH = 260, HEIGHT = 250;
constexpr Rect FIGURE_AREA = {0, 26, 102, 132};
// 26 + 132 + 4 = 162. The parameter rows have to end above this line too, not just the figure.
constexpr double LOWER_TOP = FIGURE_AREA.Bottom() + 4;

}  // namespace

// descriptor_ is looked up with unit_["id"], so unit_ must stay declared before it in the class:
// members are initialized in the order of declaration.
cUnitPanel::cUnitPanel(cMain& main, const Value& input)
    : cControlBase(main, {.width = WIDTH, .height = HEIGHT}),
      unit_(input["unit"]),
      adds_(input["adds"]),
      descriptor_(main.GetData()->Unit(unit_["id"])) {
  ClipTo(WIDTH, HEIGHT);
  // Without the cross the title bar grows from 240 to 258 and takes over the corner.
  const bool hasCloseButton = input["button"] != false;
  ui::TextBar(*this, {0, 0, hasCloseButton ? 240 : 258, 22}, NameOf("unit", unit_["id"]), Align::Center, 12);
  if (hasCloseButton) ui::CloseCross(*this, ui::CloseHolder(*this), {WIDTH - 17, 3});
  AddFigure(input["talismans"]);
  AddRows();
  AddFortune("morale", "@MINM", "@MAXM", LOWER_TOP);
  AddFortune("luck", "@MINL", "@MAXL", LOWER_TOP + 44);

  ui::Bar(*this, {48, LOWER_TOP, WIDTH - 50, HEIGHT - LOWER_TOP - 2});
  // The bar is 208 wide and 250 - 162 - 2 = 86 high; the text wraps at 191 and scrolls within 83,
  // which leaves a strip on the right.
  ui::Scroll(*this, ui::Mini(*this, TextOf("unit", descriptor_["@ID"]), {50, LOWER_TOP + 2}, 191), 83);
}

// Without a descriptor there is neither a picture code nor a background, so the area is left out
// and the rest of the panel is still built.
void cUnitPanel::AddFigure(const Value& talismans) {
  if (!descriptor_) return;
  const auto area = Add<cControlBase>({.y = FIGURE_AREA.y});
  area->ClipTo(FIGURE_AREA.width, FIGURE_AREA.height);
  const auto furnish = [this, area, talismans] {
    const auto figure = area->AddChild(New<cModel>(main_));
    // The callback gets a bare pointer, so that it holds no counted reference to the figure it is
    // handed to. It puts the figure's base point at (51, 117): the middle of the 102 wide area, 15
    // above its lower edge.
    figure->SetImage(ServerFile("pics/units/", descriptor_["@CODE"].Text(), ".xml"),
                     figure->Weak([figure = figure.Get()] {
                       figure->MoveTo(Point(FIGURE_AREA.width / 2, FIGURE_AREA.height - 15) - figure->GetBasePoint());
                     }));
    area->SetBorder(11);
    AddCount(*area);
    area->AddChild(main_.GetData()->MakeTalismansInfo(unit_["id"], talismans, FIGURE_AREA.height - 6), 3, 3);
  };
  ui::LoadImage(*area, descriptor_["@FONE"].Text(), {1, 1}, Weak(furnish));
}

// Only a panel that was given bonuses shows a count, and neither an absent count nor 0 is drawn. A
// negative count stands as "?", so -1 gives "?" and 25 gives "25".
void cUnitPanel::AddCount(cControlBase& area) const {
  const Value count = unit_["count"];
  if (!adds_.Exists() || !count.Exists() || count == 0) return;
  const auto label = ui::Title(area, count.Number() < 0 ? "?" : markup::Plain(count));
  label->SetTextColor(0xFFFFFF);
  label->AddFilter(GlowFilter{.color = 0x000000, .strength = 6});
  // Placed last, because the right-aligned position depends on the width and height that the text
  // has taken.
  label->MoveTo(FIGURE_AREA.width - label->Width() - 2, FIGURE_AREA.height - label->Height() - 2);
}

// Existence decides, not size: an attack of 0 in the stack is shown as 0 and does not fall back to
// the type's attribute.
Value cUnitPanel::ValueOf(const char* key, const char* attribute) const {
  return unit_[key].Exists() ? unit_[key] : descriptor_[attribute];
}

// The bracket holds the total, not the bonus: 5 with a bonus of 3 gives "5(8)". Negative numbers
// are cut at different points: -2 with 3 gives "0(1)", and 5 with -2 gives "5(5)".
Markup cUnitPanel::WithBonus(const char* key, const Value& value) const {
  const double bonus = adds_[key].Number();
  if (bonus == 0 || !value.Exists()) return markup::Plain(value);
  const double own = value.Number();
  return Markup::Escaped(NumberText(std::max(own, 0.0)) + "(" + NumberText(own + std::max(bonus, 0.0)) + ")");
}

// The bracket starts from the type's damage, and one bonus is enough to show both ends: a type of
// 2-3 with bonuses 1 and 0 gives "2-3(3-3)". A least damage of 0 in the stack counts as not given.
Markup cUnitPanel::DamageText() const {
  const Value least = unit_["mind"].Number() != 0 ? unit_["mind"] : descriptor_["@MIND"];
  const Markup range = markup::Plain(least) + "-" + markup::Plain(ValueOf("maxd", "@MAXD"));
  const double leastBonus = adds_["min_dmg"].Number(), mostBonus = adds_["max_dmg"].Number();
  if (leastBonus == 0 && mostBonus == 0) return range;
  return range + Markup::Escaped("(" + NumberText(descriptor_["@MIND"].Number() + leastBonus) + "-" +
                                 NumberText(descriptor_["@MAXD"].Number() + mostBonus) + ")");
}

void cUnitPanel::AddRows() {
  const Value shots = unit_["shots"].Exists() ? unit_["shots"] : ValueOf("arrows", "@SHOTS");
  // Unlike the values read through ValueOf, a health of 0 gives way to the type's.
  const Value health = unit_["hp"].Number() != 0 ? unit_["hp"] : descriptor_["@HP"];
  const struct {
    const char* key;
    const char* word;
    Markup value;
    // False leaves the icon and the bar in place and only omits the texts, so the rows below keep
    // their positions.
    bool isShown = true;
  } rows[] = {{"attack", "Атака", WithBonus("attack", ValueOf("attack", "@ATT"))},
              {"defense", "Защита", WithBonus("defense", ValueOf("defense", "@DEF"))},
              {"arrows", "Выстрелы", WithBonus("arrows", shots), descriptor_["@SHOTS"].Number() != 0},
              {"damage", "Урон", DamageText()},
              {"hp", "Здоровье", WithBonus("hp", health)},
              {"hp_left", "Осталось", WithBonus("hp_left", unit_["hp_left"])},
              {"speed", "Скорость", WithBonus("speed", ValueOf("speed", "@SPEED"))}};

  // The bars run from x 129 to 258 and their icons start at 107, clear of the figure's edge at
  // 102.
  Rect bar(WIDTH - 131, FIGURE_AREA.y, 129, 17);
  for (const auto& row : rows) {
    ui::Image(*this, QString("gui/unit/%1.png").arg(row.key), {bar.x - 22, bar.y});
    ui::Bar(*this, bar);
    if (row.isShown) {
      ui::Line(*this, bar, NameOf("param", row.word), Align::Left);
      ui::Line(*this, bar, row.value, Align::Right);
    }
    // A height of 17 and a gap of 2. The seventh row starts at 26 + 6 * 19 = 140 and ends at 157,
    // above LOWER_TOP.
    bar.y += 19;
  }
}

// Two limits apply in turn: the type's own range, then the -3 to 3 used in the icons' file names.
// With 2 + 3 = 5 and a highest of 4, the degree is 4 and the icon is 3.
void cUnitPanel::AddFortune(const char* key, const char* lowest, const char* highest, double y) {
  const int degree =
      Clamp(ToInt(unit_[key].Number() + adds_[key].Number()), descriptor_[lowest].Int(), descriptor_[highest].Int());
  ui::Bar(*this, {0, y, 46, 42});
  ui::Image(*this, QString("gui/skills/%1/42/%2.gif").arg(key).arg(Clamp(degree, -3, 3)), {2, y});
}
