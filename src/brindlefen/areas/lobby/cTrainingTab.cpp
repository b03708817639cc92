/*
 * Lets the player put together an enemy army and pay to fight it. Make takes an offer, loads army_
 * from it, and builds the hire entries, the row of army slots and the buttons. army_ is the one
 * record of the army: the steppers write to it through ChangeCount, slot presses and splits
 * through PressSlot, and ShowArmy redraws the slots from it. ApplyEnablingRule has to follow
 * whenever the army's slots or hires_ change, as it decides which steppers can be used. AskToFight
 * sends the finished army to cLobby.
 */
#include "brindlefen/areas/lobby/cTrainingTab.h"

#include <unordered_set>

#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"
#include "platform/base/Sort.h"
#include "platform/base/Xml.h"

namespace {

constexpr double WIDTH = 740, HEIGHT = 614, ICON_WIDTH = 58, ICON_HEIGHT = 64, ENTRY_WIDTH = 90, HIRE_HEIGHT = 330;
// Seven entries of 90 take 630 of the 690 that the hire list is wide; an eighth would need 720.
constexpr int IN_ROW = 7;
// The second text becomes the id of the list item, and AskToFight sends the id of the chosen item
// as "t".
const std::pair<const char*, const char*> PLACEMENTS[] = {
    {"Противник справа", "0"}, {"Противник в центре", "-5"}, {"Противник по краям", "5"}, {"Лабиринт", "-100"}};

QString IconPath(int tid) { return ServerFile("pics/units/ico/", QString::number(tid), ".jpg"); }

}  // namespace

cTrainingTab::cTrainingTab(cMain& main) : cControlBase(main) { ClipTo(WIDTH, HEIGHT); }

// The data comes before the controls, because the hire entries read points_, offered_ and army_
// while they are being made. The enabling rule comes last, since it goes over the finished hires_.
void cTrainingTab::Make(const Value& params) {
  if (trainingContent_) trainingContent_->Destroy();
  trainingContent_ = Add<cControlBase>({});
  hires_.clear();
  points_ = params["tp"].Number();
  // One hire entry for each offered type, however many times it is named.
  offered_.clear();
  // The first mention keeps its place: 12, 7, 12 becomes 12, 7. Two entries for one type would
  // each have a stepper for the same total in army_.
  std::unordered_set<int> named;
  for (const Value& tid : params["tids"]) {
    if (named.insert(tid.Int()).second) offered_.push_back(tid.Int());
  }
  // Each stepper starts from army_.Total, so the army has to be loaded before the hire list is
  // made.
  army_.Load(params["u"], offered_);

  auto& content = *trainingContent_;
  // All that follows is placed from the bottom of this text, so it moves down if the text breaks
  // into more lines.
  double y = ui::Centered(content, cTextF::TEXT_TYPE_SIMPLE,
                          _(this,
                            "Здесь герой может проводить тренировочные битвы, самостоятельно формируя армию "
                            "противника.<br>Медали и достижения в таких битвах не зарабатываются.<br>Стоимость одной "
                            "попытки: %0 х уровень героя.",
                            {Markup::Escaped(Grouped(params["pc"]))}),
                          6, WIDTH)
                 ->Bottom() +
             6;
  ListItems items;
  for (const auto& [label, code] : PLACEMENTS) items.push_back({_(this, label), {{"id", code}}});
  placement_ = content.Add<cList>(
      {.box = {.x = (WIDTH - 180) / 2, .y = y, .width = 180}, .items = items, .numItems = 4, .textSize = 12});
  y += 28;
  hireArea_ = content.Add<cControlBase>({.x = 10, .y = y, .width = WIDTH - 20, .height = HIRE_HEIGHT, .border = 11});
  MakeHireList(0);
  MakeArmyRow(y + HIRE_HEIGHT + 10);
  ApplyEnablingRule();
}

// Make calls this for a new offer and Clear for an emptied army. The old controls and hires_ are
// dropped together, because the handlers find their entry by its index in hires_.
void cTrainingTab::MakeHireList(double top) {
  hireArea_->DiscardChildren();
  hires_.clear();
  // The offered types by race, each race's types by their sublevel and then their level.
  std::map<int, std::vector<std::pair<XmlNode, int>>> byRace;
  for (const int tid : offered_) {
    // A type that the catalogue does not describe cannot be priced, and is not offered.
    const XmlNode unit = main_.GetData()->Unit(tid);
    if (!unit) continue;
    // The map keeps the races in ascending order of their id, whatever the order of the offer.
    byRace[unit["@RID"].Int()].push_back({unit, tid});
  }
  const auto list = hireArea_->Add<cControlBase>({.x = 5, .y = top + 5, .width = WIDTH - 50});
  double y = 0;
  for (auto& [race, units] : byRace) {
    // The sort is stable, so types that agree in both keys stay in the order in which they were
    // offered.
    StableSort(units, [](const auto& a, const auto& b) {
      const QString sa = a.first["@SUBLEVEL"].Text(), sb = b.first["@SUBLEVEL"].Text();
      if (sa != sb) return sa < sb;
      return a.first["@LEVEL"].Text() < b.first["@LEVEL"].Text();
    });
    y = ui::Title(*list, _(this, "Раса: %0", {NameOf("race", race)}), {0, y})->Bottom() + 4;
    for (std::size_t i = 0; i < units.size(); ++i) {
      const auto entry = MakeHireEntry(units[i].second, units[i].first["@LEAD"].Int());
      // Entry 9 gets column 9 % 7 = 2 and row 9 / 7 = 1, which puts it at x 180, and 94 below the
      // first row.
      list->AddChild(entry, double(i % IN_ROW) * ENTRY_WIDTH, y + double(i / IN_ROW) * (ICON_HEIGHT + 30));
    }
    // Rounds up to whole rows: 8 units make (8 + 6) / 7 = 2 rows, 188 high, with 6 more before the
    // next race.
    y += double((units.size() + IN_ROW - 1) / IN_ROW) * (ICON_HEIGHT + 30) + 6;
  }
  // The height is known only now that all races are placed. Up to 320 the list fits the area and
  // gets no scrollbar.
  list->SetHeight(y);
  if (y > HIRE_HEIGHT - 10) ui::Scroll(*hireArea_, list, HIRE_HEIGHT - 10);
}

// Makes the controls for one type and appends them to hires_. The handlers hold an index and not a
// reference, because the vector may move its elements as it grows. That index is the size before
// push_back, so nothing else may be appended in between.
Ref<cControlBase> cTrainingTab::MakeHireEntry(int tid, int lead) {
  const auto entry = New<cControlBase>(main_, {.width = ENTRY_WIDTH - 4});
  const std::size_t index = hires_.size();
  Hire hire{.tid = tid};
  hire.icon = entry->Add<cCommonItem>(
      {.p = {{"tid", tid}, {"c", army_.Total(tid)}},
       .box = {.x = (ENTRY_WIDTH - 4 - ICON_WIDTH) / 2, .width = ICON_WIDTH, .height = ICON_HEIGHT},
       .showCount = true,
       .position = cCommonItem::BOTTOM_RIGHT,
       .image = IconPath(tid),
       .useCache = true,
       .onLoaded = Weak([this, index] {
         // Should the image be ready at once, the entry is not in hires_ yet. The test then skips
         // it, and the call at the end of the method sets the colour instead.
         if (index < hires_.size()) ShowIconColour(hires_[index]);
       })});
  hire.icon->SetTooltip(_(this, "За следующего юнита: %0", {Markup::Escaped(Grouped(std::max(lead, 0)))}));
  hire.icon->On(Event::PRESS, Weak([this, tid](Event& event) {
                  event.Stop();
                  main_.GetData()->ShowUnitPanel({{"unit", {{"id", tid}}}, {"button", true}});
                }));
  // Units without a leadership cost still count one point each.
  const double highest =
      std::clamp(lead > 0 ? std::ceil(points_ / lead) : points_, 0.0, double(lobby::TrainingArmy::MOST));
  // The clamp keeps the maximum between 0 and MOST. For a type without a leadership cost and 500
  // points, it is 500 or MOST, whichever is less.
  hire.stepper = entry->Add<cNumericStepper>({.box = {.x = (ENTRY_WIDTH - 4 - 50) / 2, .y = ICON_HEIGHT + 4},
                                              .minValue = 0,
                                              .maxValue = highest,
                                              .value = double(army_.Total(tid)),
                                              .mobile = false});
  hire.stepper->On(cNumericStepper::CHANGE_VALUE, Weak([this, index] { ChangeCount(index); }));
  hires_.push_back(hire);
  ShowIconColour(hires_.back());
  return entry;
}

// Grey marks a type of which no more can be added. With a maximum of 0 it is grey from the start,
// since 0 >= 0.
void cTrainingTab::ShowIconColour(const Hire& hire) const {
  const bool atHighest = hire.stepper && hire.stepper->GetValue() >= hire.stepper->GetMaxValue();
  hire.icon->SetFilters(atHighest ? Filters{ui::GREYSCALE} : Filters{});
}

// Centres seven tiles of 66, six gaps of 6 and 40 for the split button: (740 - 462 - 36 - 40) / 2
// = 101. The 7 written out here has to agree with SLOTS, which the loop uses.
void cTrainingTab::MakeArmyRow(double top) {
  constexpr double TILE = 66, GAP = 6;
  const double left = (WIDTH - 7 * TILE - 6 * GAP - 40) / 2;
  for (int slot = 0; slot < lobby::TrainingArmy::SLOTS; ++slot) {
    const auto tile = trainingContent_->Add<cControlBase>(
        {.x = left + slot * (TILE + GAP), .y = top, .width = TILE, .height = TILE + 6, .border = 11});
    tile->SetElementBackground(*tile, {.image = main_.GetImage("gui/bkg/1.png")});
    tile->ClipTo(TILE, TILE + 6);
    // The handler sits on the tile because ShowArmy keeps the tile and replaces the icon inside
    // it.
    tile->On(Event::PRESS, Weak([this, slot](Event& event) { PressSlot(slot, event); }));
    ui::HandCursor(main_, *tile);
    slots_[std::size_t(slot)] = tile;
  }
  splitButton_ = ui::SkinButton(*trainingContent_, "gui/buttons/split/", Weak([this] {
    army_.ToggleSplitMode();
    ShowArmy();
  }),
                                {left + 7 * (TILE + GAP) + 4, top + 20}, _(this, "Разделить отряд"));
  const double buttonsTop = top + TILE + 20;
  ui::TextButton(*trainingContent_, _(this, "В бой!"), 80, Weak([this] { AskToFight(); }),
                 {WIDTH / 2 - 90, buttonsTop});
  ui::TextButton(*trainingContent_, _(this, "Очистить"), 80, Weak([this] { Clear(); }), {WIDTH / 2 + 10, buttonsTop});
  // Has to come last: ShowArmy uses every tile and the split button.
  ShowArmy();
}

// Redraws all slots from army_, so a caller can use it after a change without telling which slots
// are affected.
void cTrainingTab::ShowArmy() {
  for (int slot = 0; slot < lobby::TrainingArmy::SLOTS; ++slot) {
    const auto& tile = slots_[std::size_t(slot)];
    tile->DiscardChildren();
    // With nothing selected the optional is empty, and an empty optional equals no slot number.
    const bool marked = army_.Selected() == slot || army_.IsSplitTarget(slot);
    tile->SetBorder(marked ? 5 : 11);
    if (const auto& stack = army_.At(slot)) {
      const auto icon = tile->Add<cCommonItem>({.p = {{"tid", stack->tid}, {"c", stack->count}},
                                                .box = {.x = 4, .y = 4, .width = ICON_WIDTH, .height = ICON_HEIGHT},
                                                .showCount = true,
                                                .position = cCommonItem::BOTTOM_RIGHT,
                                                .countSize = 16,
                                                .image = IconPath(stack->tid),
                                                .useCache = true});
      // Lets the press reach the tile below, which has the handler.
      icon->SetMouseEnabled(false);
    }
  }
  splitButton_->SetEnabled(army_.CanSplit());
}

// The index may belong to an entry that is not in hires_, either not yet or no longer, hence the
// range test.
void cTrainingTab::ChangeCount(std::size_t entry) {
  if (entry >= hires_.size()) return;
  Hire& hire = hires_[entry];
  const int count = ToInt(hire.stepper->GetValue());
  hire.icon->UpdateItemCount(QString::number(count));
  // An event that brings no new total leaves the stacks as they are.
  if (count != army_.Total(hire.tid)) {
    army_.SetTotal(hire.tid, count);
    ShowArmy();
  }
  ShowIconColour(hire);
  ApplyEnablingRule();
}

// A full army takes no new type.
void cTrainingTab::ApplyEnablingRule() {
  const bool isFull = army_.IsFull();
  for (const Hire& hire : hires_) {
    // A type that is already in the army stays enabled even when the army is full, so its count
    // can still be raised or lowered.
    hire.stepper->SetEnabled(!isFull || army_.Total(hire.tid) > 0);
  }
}

void cTrainingTab::PressSlot(int slot, const Event& event) {
  // With ctrl, a press shows the panel of the unit and leaves the army and the selection alone; on
  // an empty slot it does nothing.
  const bool ctrl = event.keys.ctrl || (main_.IsOnMobile() && cUtils::ctrlKey());
  if (ctrl) {
    if (const auto& stack = army_.At(slot))
      main_.GetData()->ShowUnitPanel({{"unit", {{"id", stack->tid}}}, {"button", true}});
    return;
  }
  // Read before the press is passed on, because the press may change the selection, and the split
  // dialog needs the stack that was selected until then.
  const std::optional<int> selected = army_.Selected();
  const auto result = army_.PressSlot(slot, event.keys.shift || cUtils::shiftKey() || army_.IsSplitMode());
  if (result == lobby::TrainingArmy::Press::ASK_SPLIT && selected) {
    const auto& stack = *army_.At(*selected);
    ShowUnitSeparatorWindow(stack.tid, stack.count, Weak([this](int count) {
                              // A split can take up the last free slot, so the enabling rule is
                              // applied again.
                              army_.Split(count);
                              ShowArmy();
                              ApplyEnablingRule();
                            }),
                            Weak([this] {
                              // A cancel moves no units, so only the marks on the slots need
                              // redrawing.
                              army_.EndSelection();
                              ShowArmy();
                            }));
  }
  // The dialog answers through its callbacks, so this also runs while it is open, and shows the
  // marked slots behind it.
  ShowArmy();
  ApplyEnablingRule();
}

// Returns at once; the answer comes later through onOk or onCancel. The choice runs from 1 to
// count, so the whole stack can be moved too.
void cTrainingTab::ShowUnitSeparatorWindow(int tid, int count, Callback<int> onOk, Callback<> onCancel) {
  const auto contents = New<cControlBase>(main_, {.width = 220, .height = 110});
  ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, NameOf("unit", tid), 0, 220);
  const auto stepper =
      contents->Add<cNumericStepper>({.box = {.x = 70, .y = 30}, .minValue = 1, .maxValue = double(count), .value = 1});
  ui::SkinButton(*contents, "gui/buttons/max/",
                 contents->Weak([stepper = stepper.Get(), count] { stepper->SetValue(count); }),
                 {stepper->Right() + 8, 32});
  const auto window = ui::Framed(contents, {30, 40}, {.isModal = true, .OnEscClose = [] {}}, _(this, "Разделить"));
  // The handlers hold raw pointers, because a Ref to contents kept by a button inside it would
  // form a ring that keeps both alive. They also go through contents->Weak, which ties them to
  // contents and not to the tab.
  ui::OkCancelRow(*contents, {110, 76}, contents->Weak([contents = contents.Get(), stepper = stepper.Get(), onOk] {
    // Read before the window is destroyed, since the stepper goes with it.
    const int chosen = int(stepper->GetValue());
    if (const auto holder = contents->Parent()) holder->Destroy();
    onOk(chosen);
  }),
                  contents->Weak([contents = contents.Get(), onCancel] {
                    if (const auto holder = contents->Parent()) holder->Destroy();
                    onCancel();
                  }));
  ui::ShowCentered(main_, window);
}

// The hire list is built again so that each stepper starts from the total in the emptied army.
void cTrainingTab::Clear() {
  army_.Clear();
  MakeHireList(0);
  ShowArmy();
  ApplyEnablingRule();
}

// The army and the placement are read when the player confirms, not when the question appears. An
// empty army sends nothing.
void cTrainingTab::AskToFight() {
  ui::Confirm(
      main_, _(this, "Внести плату и начать битву?"), Weak([this] {
        if (army_.IsEmpty()) return;
        main_.Module<cLobby>().CommandTraining({{"a", army_.ToCommand()}, {"t", placement_->GetId()}, {"h", 0}});
      }));
}
