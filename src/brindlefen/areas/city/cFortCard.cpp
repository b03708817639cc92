/*
 * Shows one dwelling of the fort and lets the player hire from it with a click. The constructor
 * reads the unit from the catalogue and lays out names, picture, model and statistics, but leaves
 * the charisma row and the hired label empty. ShowHired fills these and can be called again
 * whenever the army changes. HandleClick asks the city module for the hire window, or explains why
 * there is none.
 */
#include "brindlefen/areas/city/cFortCard.h"

#include "brindlefen/areas/city/CityWidgets.h"
#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/city/cUnitStand.h"
#include "brindlefen/pControls/Panels.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double MARGIN = 4, LEFT_WIDTH = 150;
constexpr double STAND_X = LEFT_WIDTH + MARGIN + 2, STATISTICS_X = STAND_X + cUnitStand::WIDTH + 2;
// Six rows fit exactly: the last starts at 4 + 5 * 22 = 114 and ends at 134, 4 pixels above the
// card's lower edge.
constexpr double ROW_PITCH = 22, ROW_HEIGHT = 20, ICON_WIDTH = 20;
constexpr double ROW_WIDTH = cFortCard::WIDTH - STATISTICS_X - ICON_WIDTH - MARGIN;

}  // namespace

// price_ is computed from unit_, so unit_ has to stay declared before it in the class.
cFortCard::cFortCard(cMain& main, const XmlNode& layout, const Value& dwelling, Callback<> onModelLoaded)
    : cControlBase(main, {.width = WIDTH, .height = HEIGHT, .border = cBorder::TYPE_10}),
      dwelling_(dwelling),
      unit_(main.GetData()->Unit(dwelling["tuid"])),
      price_(city::TroopPrice::Of(unit_, city::TroopPrice::Rule::Fort)) {
  ClipTo(WIDTH, HEIGHT);
  SetStoneBackground();
  AddCaption(NameOf("unit", GetUnitType()), MARGIN)->SetTextColor(cTextF::GOLD);
  const auto tile = city::Tile(*this, layout, dwelling["tbid"], {MARGIN, 22});
  AddCaption(NameOf("building", dwelling["tbid"]), tile->Bottom() + 2);
  // Only a built dwelling has this label; elsewhere hiredLabel_ stays empty, and ShowHired checks
  // for that.
  if (IsBuilt()) hiredLabel_ = AddCaption({}, tile->Bottom() + 20);

  // When the callback runs within this call, model_ is not yet set and the statistics are not yet
  // there.
  model_ = AddChild(New<cUnitStand>(main, layout, unit_, std::move(onModelLoaded)), STAND_X, MARGIN)->GetModel();
  AddStatistics();

  // Clicks on the texts and pictures then count as clicks on the card.
  SetChildrenMouseEnabled(false);
  On(Event::RELEASE, Weak([this](Event& event) { HandleClick(event); }));
}

cFortCard::~cFortCard() = default;

Ref<cTextF> cFortCard::AddCaption(const Markup& html, double y) {
  return Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                      .text = html,
                      .x = MARGIN,
                      .y = y,
                      .width = LEFT_WIDTH,
                      .align = Align::Center,
                      .fixedSize = true});
}

void cFortCard::AddStatistics() {
  // The dwelling's own mind and maxd are added to the unit's damage: 2 to 4 with additions of 1
  // and 3 reads "3-7".
  const QString damage = NumberText(unit_["@MIND"].Number() + dwelling_["mind"].Number()) + "-" +
                         NumberText(unit_["@MAXD"].Number() + dwelling_["maxd"].Number());
  AddStatistic(0, "Атака", "attack", unit_["@ATT"].Text());
  AddStatistic(1, "Защита", "defense", unit_["@DEF"].Text());
  AddStatistic(2, "Урон", "damage", damage);
  AddStatistic(3, "Здоровье", "hp", unit_["@HP"].Text());
  AddStatistic(4, "Скорость", "speed", unit_["@SPEED"].Text());
  charismaValue_ = AddStatistic(5, "Харизма", "lead", {});
}

Ref<cTextF> cFortCard::AddStatistic(int row, const char* parameter, const char* icon, const QString& value) {
  const double y = MARGIN + row * ROW_PITCH;
  ui::Image(*this, QString("gui/unit/%1.png").arg(icon), {STATISTICS_X, y + 1});
  const auto box = ui::FramedBox(*this, {STATISTICS_X + ICON_WIDTH, y, ROW_WIDTH, ROW_HEIGHT}, cBorder::TYPE_8);
  const auto addText = [&box](const Markup& html, Align align) {
    return box->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                             .text = html,
                             .x = 1,
                             .y = 1,
                             .width = ROW_WIDTH - 2,
                             .size = 11,
                             .align = align,
                             .fixedSize = true});
  };
  addText(NameOf("param", parameter), Align::Left);
  // Returns the value's field, not the name's, so that the charisma can be written later.
  return addText(Markup::Escaped(value), Align::Right);
}

void cFortCard::ShowHired(double hired, double freeCharisma) {
  // The price is that of the next unit: with 12 hired, the 13th. It is shown for dwellings that
  // are not built as well.
  charismaValue_->SetHtml(Markup::Escaped(cUtils::GetSeparatedText(price_.GetPriceUnit(hired + 1))));
  if (!hiredLabel_) return;
  Markup label = _(this, "Нанято") + ": " + Markup::Escaped(NumberText(hired));
  const double further = price_.GetFurtherCount(hired, freeCharisma);
  // The addition tells how many more the free charisma allows, as in "12 +3"; below one it is left
  // out.
  if (further >= 1) label += " <FONT SIZE='-1' COLOR='#FFE794'>+" + Markup::Escaped(NumberText(further)) + "</FONT>";
  hiredLabel_->SetHtml(label);
}

void cFortCard::HandleClick(const Event& event) {
  if (main_.GetCursor()->IsLocked()) return;
  // Comes before the check for the building, so units that can't be hired yet can still be looked
  // at.
  if (main_.GetKeys(event).ctrl) return city::ShowUnitPanel(main_, GetUnitType());
  if (!IsBuilt()) {
    ui::Notice(main_, _(this, "Еще не построено здание для найма этих войск"));
    return;
  }
  const XmlNode building = main_.GetData()->Building(dwelling_["tbid"]);
  auto& module = main_.Module<cCity>();
  // The type goes first, as the hire window that answers the command plays this building's sound.
  module.SetCurrentBuildingType(building["@NAME"].Text());
  module.CommandForHire(building["@LEVEL"].Number());
}
