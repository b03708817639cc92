#include <memory>
#include <vector>

#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace {

constexpr int STONE_OF_DAMAGE = 2, STONE_OF_SPELL = 3;
constexpr int MAX_HOLES = 32;
// The narrowest slice of an icon that a row too long for its room leaves in sight, to take the pointer.
constexpr double LEAST_SLICE = 3;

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

// The icons of a row longer than its room even at the narrowest slices: it stands as long as all of them do, and
// holds only those in view.
class StoneStrip : public Container {
 public:
  explicit StoneStrip(Rect extent) : extent_(extent) {}
  Rect ContentBounds() const override { return extent_.United(Container::ContentBounds()); }

 private:
  Rect extent_;
};

}  // namespace

// The icons stand side by side where the room beside the parent's left edge, up to its clip (an item cell's) or else
// the screen's edge, holds them all. Where it does not, each is still seen and takes the pointer, for its tooltip:
// they step closer, each cut to the slice that the next leaves free and the last whole; and where even slices of the
// narrowest would not fit, the row keeps to its room and the wheel over it moves it along, a stone at a time. The row
// is too small for arrows or a bar, and only the icons in view are made.
void cGameData::AddJewelriesToParent(Container& parent, const Value& jewelry, int layer) {
  const Value listed = jewelry["list"];
  if (!listed.Exists()) return;
  const auto stones = std::make_shared<const std::vector<Value>>(listed.Items());
  const int count = static_cast<int>(stones->size());
  const int entries = std::max(count, std::min(jewelry["max_cnt"].Int(), MAX_HOLES));
  const Picture hole = main_.GetStore()->GetFromCache("pics/others/jewelry_empty.png");
  const Markup holeText =
      _(this, "Отверстие под драгоценный камень") + " " + _(this, "%0 - %1 уровня", {jewelry["lmin"], jewelry["lmax"]});
  const double stoneWidth = count > 0 ? StoneIcon(*main_.GetStore(), stones->front()).Width() : 0;
  const auto widthOf = [=, holeWidth = hole.Width()](int entry) { return entry < count ? stoneWidth : holeWidth; };
  const double room = parent.Clip() ? parent.Clip()->width - 1 : cMain::WINDOW_WIDTH - 1;
  const double natural = count * stoneWidth + (entries - count) * hole.Width();
  // How far apart the icons stand where they do not stand side by side.
  const double pitch = natural <= room || entries < 2
                           ? 0
                           : std::max(std::floor((room - widthOf(entries - 1)) / (entries - 1)), LEAST_SLICE);
  const auto place = [=](int entry) {
    return pitch > 0 ? entry * pitch : std::min(entry, count) * stoneWidth + std::max(entry - count, 0) * hole.Width();
  };
  const double length = entries == 0 ? 0 : place(entries - 1) + widthOf(entries - 1);
  const double height = std::max(count > 0 ? StoneIcon(*main_.GetStore(), stones->front()).Height() : 0.0,
                                 entries > count ? hole.Height() : 0.0);

  const auto row = New<cControlBase>(main_);
  const bool moves = pitch > 0 && length > room + 0.5;
  const Ref<Container> strip =
      moves ? Ref<Container>(New<StoneStrip>(Rect{0, 0, length, height})) : Ref<Container>(row);
  const auto sliceOf = [=](int entry) {
    return entry + 1 < entries ? std::min(place(entry + 1) - place(entry), widthOf(entry)) : widthOf(entry);
  };
  const auto make = [this, stones, count, holeText, hole, place, sliceOf, widthOf, height,
                     strip = WeakRef<Container>(strip)](int entry, bool isWhole) {
    const auto icon = strip.Lock()->AddChild(New<cControlBase>(main_), place(entry), 0);
    if (entry < count) {
      icon->AddChild(New<Bitmap>(StoneIcon(*main_.GetStore(), stones->at(entry))));
      ui::Tooltip(main_, *icon, cTooltip::Options{.text = MakeJewelryText(stones->at(entry))});
    } else {
      icon->AddChild(New<Bitmap>(hole));
      ui::Tooltip(main_, *icon, cTooltip::Options{.text = holeText});
    }
    if (const double slice = sliceOf(entry); !isWhole && slice < widthOf(entry)) icon->ClipTo(slice, height);
  };
  if (!moves) {
    for (int entry = 0; entry < entries; ++entry) make(entry, false);
  } else {
    // The view holds as many slices as the room does besides one whole icon, the last that it shows: the wheel moves
    // it along by a stone, and only the icons in view stand in the strip.
    const double widest = std::max(count > 0 ? stoneWidth : 0.0, entries > count ? hole.Width() : 0.0);
    const int inView = std::max(static_cast<int>(std::floor((room - widest) / pitch)) + 1, 1);
    row->ClipTo((inView - 1) * pitch + widest, height);
    row->AddChild(strip);
    const auto first = std::make_shared<int>(0);
    const auto show = [strip = WeakRef<Container>(strip), make, first, pitch, inView, entries] {
      const Ref<Container> icons = strip.Lock();
      if (!icons) return;
      icons->RemoveChildren();
      icons->SetX(-*first * pitch);
      const int end = std::min(*first + inView, entries);
      for (int entry = *first; entry < end; ++entry) make(entry, entry == end - 1);
    };
    show();
    row->On(Event::WHEEL, Unowned([show, first, inView, entries](Event& event) {
              const int next = Clamp(*first + (event.wheel > 0 ? -1 : 1), 0, std::max(entries - inView, 0));
              if (event.wheel == 0 || next == *first) return;
              // What holds the row moves no further while the row does.
              event.Stop();
              *first = next;
              show();
            }));
    row->SetMoves(strip, pitch);
  }
  row->SetHeld({.handed = entries, .content = strip, .entry = Unowned([place, sliceOf, height](int entry) {
                                                       return Rect{place(entry), 0, sliceOf(entry), height};
                                                     })});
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
