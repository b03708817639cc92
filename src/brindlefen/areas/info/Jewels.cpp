#include <limits>

#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace {

constexpr int STONE_OF_DAMAGE = 2, STONE_OF_SPELL = 3;
constexpr int MAX_HOLES = 32;
// The narrowest that a stone's icon may be; they stand side by side.
constexpr double LEAST_STONE_WIDTH = 4;

Picture StoneIcon(const cFileStore& store, const Value& stone) {
  const int type = stone["type"].Int();
  const double facets = stone["ups"].Number();
  return store.GetFromCache("pics/others/jewelry.png",
                            cFileStore::SheetCell{.row = type >= 0 && type <= STONE_OF_SPELL ? type : 0,
                                                  .col = facets < 6 ? 0 : (facets < 10 ? 1 : 2)});
}

Markup SpellStrength(const Value& spell) {
  const Value strength = spell["power"].Number() != 0 ? spell["power"] : spell["params"]["coeff"];
  return strength.Exists() ? " (" + markup::Plain(strength) + ")" : Markup();
}

}  // namespace

void cGameData::AddJewelriesToParent(Container& parent, const Value& jewelry, int layer) {
  const Value stones = jewelry["list"];
  if (!stones.Exists()) return;
  const auto row = New<cControlBase>(main_);
  // The row is shown whole: an icon that the parent's clip, as an item cell's, would cut or hide is left out with
  // those after it, its tooltip being out of reach.
  const double room = parent.Clip() ? parent.Clip()->width - 1 : std::numeric_limits<double>::infinity();
  const auto add = [&](const Picture& picture, const Markup& tooltip) {
    if (row->Width() + picture.Width() > room) return false;
    const auto icon = row->Add<cControlBase>({.x = row->Width()});
    icon->AddChild(New<Bitmap>(picture));
    ui::Tooltip(main_, *icon, cTooltip::Options{.text = tooltip});
    return true;
  };
  // What lies beyond the screen's width would stand outside it.
  bool isWhole = true;
  for (const Value& stone : ui::ShownWhole(stones, {.pitch = LEAST_STONE_WIDTH, .across = true})) {
    if (!(isWhole = add(StoneIcon(*main_.GetStore(), stone), MakeJewelryText(stone)))) break;
  }
  for (int hole = stones.Size(); isWhole && hole < std::min(jewelry["max_cnt"].Int(), MAX_HOLES); ++hole) {
    isWhole = add(main_.GetStore()->GetFromCache("pics/others/jewelry_empty.png"),
                  _(this, "Отверстие под драгоценный камень") + " " +
                      _(this, "%0 - %1 уровня", {jewelry["lmin"], jewelry["lmax"]}));
  }
  row->MoveTo(1, parent.Height() - row->Height() - 2);
  parent.AddChildAt(row, layer < 0 ? parent.ChildCount() : layer);
}

Markup cGameData::MakeJewelryText(const Value& stone) { return MakeJewelryLines(stone).Joined("<br>"); }

MadeLines cGameData::MakeJewelryLines(const Value& stone) {
  const auto fact = [&](const char* label, const char* key) {
    return _<cGameData>(label) + ": " + markup::Plain(stone[key]);
  };
  MadeLines lines = MarkupList{
      stone["tid"].Exists() ? "<b>" + NameOf("item", stone["tid"]) + "</b>" : _<cGameData>("Драгоценный камень"),
      fact("Ювелир", "creator"), fact("Уровень", "level")};
  if (stone["ups"].Number() > 0) lines << "<b>" + fact("Дополнительных граней", "ups") + "</b>";

  const int type = stone["type"].Int(-1);
  if (type == 0 || type == 1) {
    lines << _<cGameData>("Добавляет герою") + ":";
    lines += MakeParamsArray(stone["params"]);
  } else if (type == STONE_OF_DAMAGE || type == STONE_OF_SPELL) {
    lines << _<cGameData>("При атаке в битве") + ":";
    lines += MakeAfterAttackAbilitiesArrayForJewelry(stone);
  }
  return lines;
}

MarkupList cGameData::MakeAfterAttackAbilitiesArrayForJewelry(const Value& stone) {
  MarkupList lines;
  for (const Value& ability : stone["units_aa_abilities"]) {
    const Value chance = ability["params"]["chance"], spell = ability["params"]["spell"];
    const Markup name = NameOf("spell", spell["id"]);
    if (stone["type"] == STONE_OF_DAMAGE) {
      lines << _<cGameData>("%0% шанс на %1 урона заклинанием %2", {chance, spell["power"]["b"], name});
    } else if (stone["type"] == STONE_OF_SPELL) {
      lines << _<cGameData>("%0% шанс на заклинание %1%2", {chance, name, SpellStrength(spell)});
    }
  }
  return lines;
}
