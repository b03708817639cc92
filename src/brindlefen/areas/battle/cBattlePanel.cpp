/*
 * Shows the state of the battle in text and ties the turn-order strip to the figures on the field.
 * The scene holds the records, and the Show methods read them afresh on each call, so the panel
 * keeps only its controls and the id of the icon being pointed at. PointAtIcon and PointAtFigure
 * mark a stack from the two sides, and both begin with PointAtNothing to remove the previous mark.
 * The strip is replaced as a whole once its pictures have loaded.
 */
#include "brindlefen/areas/battle/cBattlePanel.h"

#include "brindlefen/areas/battle/cBattle.h"
#include "brindlefen/areas/battle/cBattleMenu.h"
#include "brindlefen/areas/battle/cBattleScene.h"
#include "brindlefen/areas/battle/cUnitsQueue.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

using namespace battle;

namespace {

// The counters column ends where the hover boxes begin: 74 + 90 = 164, the value of HOVER_X.
// Change them together.
constexpr double COUNTERS_X = 74, COUNTERS_WIDTH = 90;
constexpr double HOVER_X = 164;
constexpr int HURRY_SECONDS = 15;

// Rounds down, so 7.8 points show as 7 and a part of a point is not shown as a full one.
QString Whole(const Value& number) { return NumberText(std::floor(number.Number())); }

Ref<cTextF> AddLine(cControlBase& parent, Point at, double width, cTextF::Type type, double size = 0) {
  return parent.Add<cTextF>({.type = type,
                             .x = at.x,
                             .y = at.y,
                             .width = width,
                             .size = size,
                             .align = Align::Center,
                             .fixedSize = true,
                             .mouseEnabled = false});
}

// The text starts at the icon's right edge. Only the text is returned; the icon stays in the box
// and is hidden along with it.
Ref<cTextF> AddValue(cControlBase& box, const QString& icon, Point at) {
  const double left = ui::Image(box, "gui/unit/" + icon + ".png", at)->Right();
  return box.Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI, .x = left, .y = at.y, .wordWrap = false, .fixedSize = true});
}

}  // namespace

cBattlePanel::cBattlePanel(cBattleScene& scene, double height)
    : cControlBase(scene.main, {.width = cMain::WINDOW_WIDTH, .height = height, .border = 11}), scene_(scene) {
  ClipTo(cMain::WINDOW_WIDTH, height);
  SetStoneBackground();
  // Set against the right edge with a margin of 5, so the menu follows any change of its WIDTH.
  menu_ = AddChild(New<cBattleMenu>(main_, scene.module), cMain::WINDOW_WIDTH - cBattleMenu::WIDTH - 5, 6);
  CreateStatusPanel();
  strip_ = Add<cUnitsQueue>({.box = {.x = 270, .y = 7},
                             .mouseOver = Weak([this](int id) { PointAtIcon(id); }),
                             .mouseOut = Weak([this] { PointAtNothing(); }),
                             .ctrlClick = Weak([this](int id, Event& event) {
                               scene_.module.MakeUnitInfoWindow(id, event.stage, main_.GetKeys(event));
                             })});
}

cBattlePanel::~cBattlePanel() = default;

cBattleMenu& cBattlePanel::GetMenu() const { return *menu_; }

void cBattlePanel::CreateStatusPanel() {
  turnTimerText_ = AddLine(*this, {2, 7}, 80, cTextF::TEXT_TYPE_TITLE, 24);
  roundNumberText_ = AddLine(*this, {COUNTERS_X, 1}, COUNTERS_WIDTH, cTextF::TEXT_TYPE_SIMPLE);
  turnNumberText_ = AddLine(*this, {COUNTERS_X, 16}, COUNTERS_WIDTH, cTextF::TEXT_TYPE_MINI);
  cellInfo_ = AddLine(*this, {COUNTERS_X, 29}, COUNTERS_WIDTH, cTextF::TEXT_TYPE_MINI);
  roundNumberText_->SetText(_(this, "Раунд: "));
  // Writes the label without a number. It needs turnNumberText_, so it has to come after that line
  // is made.
  ShowTurn(-1);

  // The unit, hero and object boxes lie over the same spot to the right of the counters. All three
  // start hidden and are shown on demand.
  unitInfoWindow_ = Add<cControlBase>({.x = HOVER_X, .y = 6});
  unitHP_ = AddValue(*unitInfoWindow_, "hp_left", {0, 0});
  unitShots_ = AddValue(*unitInfoWindow_, "arrows", {0, 18});
  unitCasts_ = AddValue(*unitInfoWindow_, "casts", {58, 18});
  heroInfo_ = AddLine(*this, {HOVER_X - 14, 9}, 120, cTextF::TEXT_TYPE_MINI);
  objectInfoWindow_ = Add<cControlBase>({.x = HOVER_X, .y = 15});
  objectInfo_ = AddValue(*objectInfoWindow_, "hp_left", {0, 0});
  unitInfoWindow_->SetVisible(false);
  heroInfo_->SetVisible(false);
  objectInfoWindow_->SetVisible(false);

  // Decided once, while the panel is being built. No field holds this line, so other methods
  // cannot change it.
  if (scene_.battleState == PLAY_MODE_WAITING_PARTY && scene_.module.GetHeroStatus() == HERO_STATUS_WAIT) {
    AddLine(*this, {100, 7}, 600, cTextF::TEXT_TYPE_TITLE, 24)->SetText(_(this, "Расставьте войска перед боем"));
  }
}

void cBattlePanel::ShowTimeLeft(int seconds) {
  // Negative time counts as 0 and whole hours are dropped: 3725 seconds are shown as 125. The
  // colour is chosen from the shortened value.
  const int shown = std::max(0, seconds) % 3600;
  const Color color = shown < HURRY_SECONDS ? 0xFF0000 : cTextF::GOLD;
  turnTimerText_->SetText(cTimer::NumberToTime(shown));
  turnTimerText_->SetTextColor(color);
}

// -1 stands for no round yet and shows a dash; ShowTurn shows nothing after its label in that
// case.
void cBattlePanel::ShowRound(int number) {
  roundNumberText_->SetText(_(this, "Раунд: ").Html() + (number == -1 ? "-" : QString::number(number)));
}

void cBattlePanel::ShowTurn(int number) {
  turnNumberText_->SetText(_(this, "Ход: ").Html() + (number == -1 ? "" : QString::number(number)));
}

void cBattlePanel::ShowCellInfo(bool visible, hex::Cell cell) {
  QString text = QString("%1 : %2").arg(cell.row).arg(cell.col);
  // The distance is counted from the head cell of the current unit. Without a field or a current
  // unit only the row and column are shown.
  if (scene_.bf && scene_.bf->GetCurrentUnit()) {
    text += QString(" (%1)").arg(hex::GetDistanceBetweenCells(scene_.bf->GetCurrentUnit()->GetHeadPosition(), cell));
  }
  cellInfo_->SetText(text);
  cellInfo_->SetVisible(visible);
}

// Visibility is set before the record is looked up, so a call that only hides the box needs no id.
// Without a record the texts stay as they were.
void cBattlePanel::ShowUnitInfo(bool visible, int id) {
  unitInfoWindow_->SetVisible(visible);
  const Value unit = scene_.units.Find(id);
  if (!unit.Exists()) return;
  // A dead stack shows 0 whatever its record still holds in hp_left.
  const QString health = unit["state"] == UNIT_STATE_DEAD ? "0" : unit["hp_left"].Text();
  // Full health includes the ruler's bonus. With hp 30, a bonus of 5, 12 left and 8 in the stack
  // the text is "12/35 [8]".
  const double fullHealth = unit["hp"].Number() + scene_.RulerParams(unit)["hp"].Number();
  // The full number of shots comes from the catalogue entry of the unit's type, the remaining
  // number from the stack. A type without shots leaves the text empty.
  const Value fullShots = main_.GetData()->Unit(unit["tid"])["@SHOTS"];
  unitHP_->SetText(health + "/" + NumberText(fullHealth) + " [" + unit["count"].Text() + "]");
  unitShots_->SetText(fullShots.Number() > 0 ? unit["shots"].Text() + "/" + fullShots.Text() : "");
  unitCasts_->SetText(unit["casts_left"].Number() > 0 ? unit["casts_left"].Text() : "");
}

void cBattlePanel::ShowHeroInfo(bool visible, int place) {
  heroInfo_->SetVisible(visible);
  const Value hero = scene_.heroes.Find(place);
  if (!hero.Exists()) return;
  const Value params = hero["params"];
  // The line is set as HTML for the sake of the break, so the name and the numbers are escaped
  // first.
  heroInfo_->SetHtml(EscapeHtml(hero["name"].Text() + " [" + params["level"].Text() + "]") + "<br>" +
                     Markup::Escaped(Whole(params["mpc"])) + "/" + EscapeHtml(params["mp"].Text()));
}

void cBattlePanel::ShowObjectInfo(bool visible, int id) {
  if (!visible) return objectInfoWindow_->SetVisible(false);
  const Value object = scene_.objects.Find(id);
  // A missing number reads as -1. Unless both are known the method leaves the box as it is, since
  // half a ratio would say nothing.
  if (object["hp"].Int(-1) == -1 || object["hp_left"].Int(-1) == -1) return;
  objectInfo_->SetText(object["hp_left"].Text() + "/" + object["hp"].Text());
  objectInfoWindow_->SetVisible(true);
}

void cBattlePanel::PrepareUnitsForQueue(Callback<> onShown) {
  std::vector<cUnitsQueue::Turn> turns;
  QStringList pictures;
  for (const Value& id : scene_.unitsQueue) {
    // ROUND_END is a marker in the queue and not a stack, so it gets the end-of-turn picture. An
    // id with no record is left out.
    const Value unit = scene_.units.Find(id);
    if (id == ROUND_END) {
      turns.push_back({.id = ROUND_END, .picture = "pics/others/endturn.png"});
    } else if (unit.Exists()) {
      turns.push_back({.id = id.Int(),
                       .count = unit["count"],
                       .picture = ServerFile("pics/units/ico/tiny/", unit["tid"].Text(), ".gif"),
                       .border = ColorsOfPlace(unit["owner"].Int()).border});
    }
  }
  for (const cUnitsQueue::Turn& turn : turns) pictures.append(turn.picture);
  // The old strip stays until the pictures are loaded. The turns are copied into the callback, so
  // later changes to the scene's queue do not alter what is stored. The mark is removed before the
  // icons are replaced, and onShown runs last.
  main_.GetStore()->LoadImages(pictures, Weak([this, turns, onShown] {
                                 PointAtNothing();
                                 strip_->StoreUnits(turns);
                                 onShown();
                               }));
}

void cBattlePanel::PointAtIcon(int id) {
  // Must come before pointedIcon_ is set, because it uses the old id to restore the previous
  // figure and then empties the field.
  PointAtNothing();
  const auto figure = scene_.units.FindFigure(id);
  if (!figure) return;
  pointedIcon_ = id;
  figure->SetOutline(cUnit::OUTLINE_HIGHLIGHT);
  scene_.Field().DrawActiveArea(figure, true);
  ShowUnitInfo(true, id);
  ShowHeroInfo(false);
}

// Leaves pointedIcon_ empty, so the next PointAtNothing hides the icon mark but touches no
// figure's outline.
void cBattlePanel::PointAtFigure(int id) {
  PointAtNothing();
  strip_->ShowUnitIco(id, ColorsOfPlace(scene_.units.Find(id)["owner"].Int()).border);
}

void cBattlePanel::PointAtNothing() {
  strip_->HideUnitIco();
  // Reads and empties the id in one step, so a second call finds nothing to restore. -1 stands in
  // when no icon was pointed at.
  const auto figure = scene_.units.FindFigure(std::exchange(pointedIcon_, {}).value_or(-1));
  if (!figure) return;
  const bool isCurrent = figure->GetId() == scene_.currentUnitId;
  // The stack on turn gets its own outline back instead of losing it.
  figure->SetOutline(isCurrent ? cUnit::OUTLINE_CURRENT : 0);
  if (isCurrent) ShowUnitInfo(false);
}
