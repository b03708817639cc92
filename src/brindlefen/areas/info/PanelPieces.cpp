/*
 * Builds the pieces that the game's info windows are put together from: item, unit, hero, spell
 * and skill panels, rows of signs and talismans, price grids, and text for items and parameters.
 * The cGameData methods take Value records, look up names and texts in the catalogue, and return a
 * control or markup for the caller to place. ShowSomeContentWindow puts a finished panel into a
 * window near a point. Talisman icons and parameter lines are made on demand, so their makers
 * share ownership of the filtered records.
 */
#include <QHash>
#include <array>
#include <memory>
#include <utility>

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/areas/info/cHeroPanel.h"
#include "brindlefen/areas/info/cItemPanel.h"
#include "brindlefen/areas/info/cUnitPanel.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Numbers.h"

namespace {

constexpr int OWNERS_FEE_ITEM = 1530;
constexpr double SIGN_GAP = 2;
// By the talisman's type, from 1.
constexpr const char* TALISMAN_ICONS[] = {"attack_t", "defense_t", "hp_t", "damage_t", "speed_t"};
constexpr double TALISMAN_WIDTH = 20, TALISMAN_GAP = 2;

// Type must lie in 1 to 5, since it indexes the table directly: 2 reads entry 1 and gives
// gui/unit/defense_t.png. MakeTalismansInfo drops other types before its icons get here.
QString TalismanIcon(int type) { return QString("gui/unit/%1.png").arg(TALISMAN_ICONS[type - 1]); }

Markup TalismanTooltip(const Value& talisman) {
  Markup text = NameOf("item", talisman["titem"]) + "<br>" + _<cGameData>("Действует до") + ": " +
                Markup::Escaped(cTimer::GetFullTime(talisman["to"].Number()));
  for (const Value& effect : talisman["e"]) {
    for (const auto& [key, value] : effect.Entries())
      text += "<br>" + NameOf("param", key) + " " + markup::Signed(value);
  }
  return text;
}

// A catalogue thing's name over its description; gives the lower edge. An absurd id names nothing, as everywhere.
double AddNameAndText(cControlBase& panel, const QString& type, const Value& id, double width) {
  // Holds the UTF-8 bytes while both lookups read them through constData().
  const QByteArray key = type.toUtf8();
  const auto name =
      ui::Centered(panel, cTextF::TEXT_TYPE_TITLE, CatalogueTextOrKey(key.constData(), "name", id), 0, width);
  return ui::Centered(panel, cTextF::TEXT_TYPE_SIMPLE, CatalogueTextOrKey(key.constData(), "text", id),
                      name->Bottom() + 12, width)
      ->Bottom();
}

}  // namespace

cGameData::cGameData(cMain& main, Callback<> onLoaded) : cCatalogue(main, std::move(onLoaded)) {}

bool cGameData::IsModelItem(const QString& tid) const { return Item(tid)["@MODEL"] == "1"; }

void cGameData::AddJewels(Container& area, const Value& jewelry) { AddJewelriesToParent(area, jewelry); }

// The window is 30 larger than its content each way and opens beside stagePoint, or beside the
// pointer when none is given. Content that is null or has no clip opens nothing.
void cGameData::ShowSomeContentWindow(const Ref<cControlBase>& content, std::optional<Point> stagePoint) {
  constexpr double GAP = 10;
  if (!content || !content->Clip()) return;
  const auto window = ui::DraggableWindow(content, {.closeAfterMouseUp = true, .OnEscClose = [] {}});
  const Point size(content->Width() + 30, content->Height() + 30);
  window->ClipTo(size.x, size.y);
  const Point point = stagePoint ? main_.GlobalToLocal(*stagePoint) : main_.LocalPointer();
  // To the right of the point by the gap, or to its left when the right side has no room: at x 700
  // with a window 200 wide, that is 710 or 490.
  const double x = point.x + size.x > cMain::WINDOW_WIDTH ? point.x - size.x - GAP : point.x + GAP;
  const double y = point.y + size.y > cMain::WINDOW_HEIGHT ? point.y - size.y : point.y;
  // Flipping can give a negative place: a point at 150 and a width of 200 give -60, which is
  // raised to 0 to keep the left edge in view.
  main_.GetDialogSprite()->AddChild(window, Round(std::max(x, 0.0)), Round(std::max(y, 0.0)));
  window->TakeFocus();
}

Ref<cControlBase> cGameData::ItemInfoSprite(const Value& input, WeakRef<cTextF>* liveTextField) {
  const auto panel = New<cItemPanel>(main_, input);
  if (liveTextField) *liveTextField = panel->GetLiveTextField();
  return panel;
}

Ref<cControlBase> cGameData::UnitInfoSprite(const Value& input) { return New<cUnitPanel>(main_, input); }

Ref<cControlBase> cGameData::HeroInfoSprite(const Value& input, bool withCloseButton) {
  return New<cHeroPanel>(main_, input, withCloseButton);
}

Ref<cControlBase> cGameData::SpellInfoSprite(const Value& input) {
  constexpr double WIDTH = 270;
  const auto panel = New<cControlBase>(main_);
  const auto scroll =
      ui::Image(*panel, "gui/ico/spellscroll.png", {0, AddNameAndText(*panel, "spell", input["tid"], WIDTH) + 10});
  ui::CenterX(*scroll, WIDTH);
  if (input["image"].Truthy()) {
    const Rect area = scroll->BoundsIn(*panel);
    // The scroll's bounds are copied into the callback, which centres the picture on them once
    // there is a picture to measure.
    ui::LoadImage(*panel, input["image"].Text(), {}, Unowned([area](Bitmap& picture) { ui::Center(picture, area); }));
  }

  double y = scroll->Bottom();
  if (input["level"].Exists()) {
    // Levels below 2 read as the first rank, exactly 2 as the second, and anything above as the
    // third.
    const double level = input["level"].Number();
    const Markup name = _(this, level < 2 ? "Начальный" : level == 2 ? "Продвинутый" : "Экспертный");
    y = ui::Centered(*panel, cTextF::TEXT_TYPE_MINI, name + " " + _(this, "уровень"), y + 10, WIDTH)->Bottom();
  }
  if (input["effect"].Truthy() && input["effect"] != 0) {
    const Markup effect = _(this, "Эффект") + ": " + markup::Plain(input["effect"]);
    y = ui::Centered(*panel, cTextF::TEXT_TYPE_MINI, effect, y, WIDTH)->Bottom();
  }
  if (input["closeButton"] != false) ui::CenterX(*ui::OkButton(*panel, ui::CloseHolder(*panel), {0, y + 15}), WIDTH);
  return panel;
}

Ref<cControlBase> cGameData::SkillInfoSprite(const Value& input) {
  constexpr double WIDTH = 250, GAP = 12;
  const auto panel = New<cControlBase>(main_);
  const QString type = input["type"].Text();
  double y = AddNameAndText(*panel, type, input["name"].Exists() ? input["name"] : input["tid"], WIDTH) + GAP;
  if (type == "skill" || type == "spec") {
    ui::LoadImage(*panel, input["image"].Text(), {0, y}, [](Bitmap& picture) { ui::CenterX(picture, WIDTH); });
    // Room for the picture is a fixed height, not its measured one, so the button's place does not
    // depend on the load. A skill whose text ends at 100 has its picture at 112 and its button at
    // 112 + 93 + 12 = 217.
    y += (type == "skill" ? 93 : 44) + GAP;
  }
  ui::CenterX(*ui::OkButton(*panel, ui::CloseHolder(*panel), {0, y}), WIDTH);
  return panel;
}

// The tid picks the catalogue entry that decides whether there is an overlay; the id names the
// item itself and is what the request sends. Unless @STACK is "f" the result is a null reference,
// which callers must expect.
Ref<cControlBase> cGameData::MakeMagnifierContainer(const Value& id, const Value& tid, double width, double height) {
  if (Item(tid)["@STACK"].Text() != "f") return {};
  const auto overlay = New<cControlBase>(main_, {.width = width, .height = height});
  ui::Center(*ui::Image(*overlay, "gui/ico/magnifier.png"), {0, 0, width, height});
  ui::StopPresses(*overlay);
  // The request is sent from the confirmation's callback, not from the click, so the fee is named
  // before anything is asked of the server.
  overlay->On(Event::CLICK, Weak([this, id](Event& event) {
                event.Stop();
                const Markup fee = "<br>" + NameOf("item", OWNERS_FEE_ITEM) + " x1<br>";
                ui::Confirm(main_, _(this, "Заплалить %0 за анализ истории владения?", {fee}),
                            Weak([this, id] { main_.Module<cHeroData>().CommandGetItemOwners(id); }));
              }));
  return overlay;
}

Ref<cControlBase> cGameData::MakeSignsSprite(const Value& signs, double width, double height) {
  const auto row = New<cControlBase>(main_, {.width = width, .height = height});
  double x = 2;
  // The row is shown whole, and a sign stands at least its gap after the one before it.
  for (const Value& record : ui::ShownWhole(signs, {.pitch = SIGN_GAP, .across = true})) {
    const auto sign = row->Add<cControlBase>({.x = x, .y = 2});
    // With images 16 and 20 wide, the signs stand at 2, 20 and 42.
    x += ui::Image(*sign, ServerFile("gui/signs/", record["pic"].Text(), ".png"))->Width() + SIGN_GAP;
    ui::Tooltip(main_, *sign,
                {.text = NameOf("sign", record["pic"]) + "<br>" + TextOf("sign", record["pic"]), .align = Align::Left});
    // The handler keeps a bare pointer to the row: a counted reference would have the row, its
    // sign and the sign's handler hold one another.
    sign->On(Event::OVER, row->Weak([row = row.Get()](Event& event) {
      event.Stop();  // the portrait below would dim the signs
      row->SetAlpha(1);
    }));
  }
  return row;
}

// Keeps the talismans of this unit type whose own type has an icon, in the order given. With none
// left, the column has its width and no content.
Ref<cControlBase> cGameData::MakeTalismansInfo(const Value& unitType, const Value& talismans, double height) {
  const auto column = New<cControlBase>(main_, {.width = TALISMAN_WIDTH});
  const auto taken = std::make_shared<std::vector<Value>>();
  // Marks the types whose icon has been measured, so the store is asked once for each. Talismans
  // of a repeated type are still listed separately.
  std::array<bool, std::size(TALISMAN_ICONS)> isShown{};
  double tallest = 0;
  for (const Value& talisman : talismans) {
    const int type = talisman["type"].Int();
    if (talisman["tunit"] != unitType || type < 1 || type > std::ssize(TALISMAN_ICONS)) continue;
    taken->push_back(talisman);
    if (!std::exchange(isShown[type - 1], true))
      tallest = std::max<double>(tallest, main_.GetStore()->GetFromCache(cMain::GetImage(TalismanIcon(type))).Height());
  }
  if (taken->empty()) return column;
  // The icons stand from the top, each its gap below the one before; a column that passes the height scrolls within
  // it beside a bar, so that every talisman and its tooltip can be reached.
  const double pitch = tallest + TALISMAN_GAP;
  const double room = std::min(height, static_cast<double>(cMain::WINDOW_HEIGHT));
  ui::EveryEntry(*column, static_cast<int>(taken->size()), {}, {.pitch = pitch, .length = room},
                 column->Weak([&main = main_, taken](int index) {
                   const Value& talisman = (*taken)[index];
                   const auto icon = New<cControlBase>(main);
                   ui::Image(*icon, TalismanIcon(talisman["type"].Int()));
                   ui::Tooltip(main, *icon, {.text = TalismanTooltip(talisman), .align = Align::Left});
                   return icon;
                 }));
  const double whole = static_cast<double>(taken->size()) * pitch;
  // The gap after the last icon does not count towards the fit: three icons 18 tall have a step of
  // 20 and take 60 with it, yet fit in a room of 58.
  if (whole - TALISMAN_GAP <= room) column->SetHeight(whole);
  return column;
}

Ref<cControlBase> cGameData::MakeResourcesPriceSprite(const Value& price, int inRow) {
  cItemsControll::Items cells;
  for (const Value& part : price) {
    cells.push_back(New<cCommonItem>(main_, {.p = {{"tid", part["tid"]}, {"c", part["c"]}},
                                             .box = {.width = 34, .height = 18},
                                             .showCount = true,
                                             .fixedSize = true,
                                             .image = ServerFile("gui/resource/", part["tid"].Text(), ".gif"),
                                             .fromCache = true}));
  }
  const auto grid = New<cItemsControll>(main_, {.items = cells, .itemWidth = 34, .inRow = inRow});
  grid->ClipToContent();
  return grid;
}

// Gives pieces such as "Sword x3", parted by the delimiter. Records may name the item by tid or by
// id, and tid is tried first.
Markup cGameData::MakeItemsString(const Value& items, const Markup& delimiter) {
  MarkupList parts;
  for (const Value& item : items)
    parts << NameOf("item", item["tid"].Or(item["id"])) + " x" + Markup::Escaped(Grouped(item["c"]));
  return Joined(parts, delimiter);
}

// Flattens the records into one list of named parameters, in the order received, and returns lines
// that are written on request. The same parameter in two records gives two lines; their values are
// not added up.
MadeLines cGameData::MakeParamsArray(const Value& records) {
  // Whether a parameter has a name is looked up once for each; a line is written only when it is needed.
  QHash<QString, bool> isNamed;
  const auto named = std::make_shared<std::vector<Value::Entry>>();
  for (const Value& record : records) {
    for (Value::Entry& entry : record.Entries()) {
      auto known = isNamed.find(entry.key);
      if (known == isNamed.end()) known = isNamed.insert(entry.key, HasCatalogueText("param::name::" + entry.key));
      if (*known) named->push_back(std::move(entry));
    }
  }
  return MadeLines().AddMade(static_cast<int>(named->size()), Unowned([named](int index) {
                               const Value::Entry& entry = (*named)[index];
                               return " " + NameOf("param", entry.key) + ": " + markup::Signed(entry.value);
                             }));
}
