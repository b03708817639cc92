/*
 * Lets the player spend Tactics points on units, arrange them in seven slots and send the result
 * to the server. The payload fills two stores: offers_ holds how many of a type are hired and
 * slots_ where they stand, and OnStep carries each change of count from the first to the second.
 * The points left, remaining_, are the one running figure, and the army's spend is worked out from
 * them. Clicks on the slots only move units and leave the points alone.
 */
#include "brindlefen/areas/tactics/cTacticArmy.h"

#include <algorithm>

#include "brindlefen/areas/hero/cCountWindow.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/tactics/cTacticHero.h"
#include "brindlefen/areas/tactics/cTactics.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/LooseIndex.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 750, HEIGHT = 480, VIEW_WIDTH = 620, VIEW_HEIGHT = 290;
constexpr double OFFER_WIDTH = 86, OFFER_HEIGHT = 96, SLOT_WIDTH = 62, SLOT_HEIGHT = 68;
constexpr int PLAIN_FRAME = 11, MARKED_FRAME = 5;

QString UnitPicture(int tid) { return ServerFile("pics/units/ico/", QString::number(tid), ".jpg"); }

}  // namespace

cTacticArmy::cTacticArmy(cMain& main, cTacticHero& owner, const Value& params)
    : cTacticEditor(main, owner, params, &tactics::Spends::army, WIDTH, HEIGHT),
      remaining_(tactics::Remaining(total_, spends_)),
      tids_(params["tids"]),
      stored_(params["u"]) {
  ShowBudgetRow();
  const double introBottom =
      AddIntro(_(this,
                 "Здесь можно потратить очки на набор армии.\nКаждое войско имеет свою цену, которая "
                 "растёт в зависимости от количества уже набранных войcк одного типа.\nС увеличением "
                 "рейтинга герою становится доступным всё более широкий выбор войск."));

  const LooseIndex offered(tids_);
  for (const Value& stack : stored_) {
    const int s = stack["s"].Int();
    const int tid = stack["tid"].Int();
    if (offered.First(tid) < 0) {
      // Leaving the tab offers to save the army without it.
      MarkChanged();
      continue;
    }
    // Slots are numbered from 1 in the payload and from 0 here, so s = 7 lands at index 6; the
    // check keeps other numbers from writing outside the array.
    if (s >= 1 && s <= 7) {
      slots_[s - 1] = {tid, stack["c"].Number()};
    }
  }
  hireView_ = Add<cControlBase>({.y = Round(introBottom + 5)});
  BuildHireList();

  const double rowY = Round(hireView_->Y() + VIEW_HEIGHT + 10);
  for (std::size_t i = 0; i < slotViews_.size(); ++i) {
    const auto slot = Add<cControlBase>({.x = 5 + i * (SLOT_WIDTH + 4.0),
                                         .y = rowY,
                                         .width = SLOT_WIDTH,
                                         .height = SLOT_HEIGHT,
                                         .border = PLAIN_FRAME});
    // The stack's picture lives in a holder of its own: DrawSlots discards the holder's children
    // at each redraw, while the slot keeps its border and click handler.
    slotStacks_[i] = slot->Add<cControlBase>({});
    slot->On(Event::CLICK, Weak([this, index = static_cast<int>(i)](Event& event) { ClickSlot(index, event); }));
    slotViews_[i] = slot;
  }
  splitButton_ = Add<cButton>({.box = {.x = 5 + 7 * (SLOT_WIDTH + 4) + 6, .y = rowY, .width = 58, .height = 36},
                               .skin = "gui/buttons/split/",
                               .tooltip = _(this, "Разделить отряд"),
                               .OnClick = Weak([this](Event&) { ToggleSplitMode(); })});
  splitButton_->SetButtonDisabled("gui/buttons/split/disabled.png");
  DrawSlots();
  ChangeNumericsEnable();

  const double buttonsY = rowY + SLOT_HEIGHT + 10;
  AddButtons(buttonsY);
}

// Builds the list from tids_ and stored_, when the tab opens and again after Clear. The limits
// worked out at the end rest on remaining_, so both it and stored_ have to be set beforehand.
void cTacticArmy::BuildHireList() {
  hireView_->DiscardChildren();
  offers_.clear();
  std::map<int, double> hired;
  // One type may stand in several slots, and its price depends on the whole count: stacks of 10
  // and 5 give 15 hired.
  for (const Value& stack : stored_) hired[stack["tid"].Int()] += stack["c"].Number();
  std::map<int, std::vector<std::pair<XmlNode, int>>> races;
  for (const Value& id : tids_) {
    const XmlNode unit = main_.GetData()->Unit(id);
    const int tid = id.Int();
    if (!unit || offers_.contains(tid)) continue;  // one offer for each type, however often it is named
    offers_[tid] = {.tid = tid, .lead = unit["@LEAD"].Number(), .hire = unit["@HIRE"].Number(1), .hired = hired[tid]};
    races[unit["@RID"].Int()].push_back({unit, tid});
  }
  const auto list = New<cControlBase>(main_, {.width = VIEW_WIDTH});
  double y = 0;
  for (auto& [race, units] : races) {
    std::stable_sort(units.begin(), units.end(), [](const auto& a, const auto& b) {
      const int sa = a.first["@SUBLEVEL"].Int(), sb = b.first["@SUBLEVEL"].Int();
      return sa != sb ? sa < sb : a.first["@LEVEL"].Int() < b.first["@LEVEL"].Int();
    });
    const auto title = ui::Title(*list, _(this, "Раса: %0", {NameOf("race", race)}), {5, y});
    y = Round(title->Bottom() + 2);
    int index = 0;
    for (const auto& [unit, tid] : units) {
      const auto cell = MakeOffer(offers_[tid]);
      list->AddChild(cell, 5 + (index % 7) * OFFER_WIDTH, y + (index / 7) * OFFER_HEIGHT);
      ++index;
    }
    // Adding 6 before the division rounds the rows up: 7 cells take one row, 8 take two, so y then
    // grows by 2 × 96 + 4 = 196.
    y += ((index + 6) / 7) * OFFER_HEIGHT + 4;
  }
  list->SetHeight(y);
  hireView_->AddChild(list);
  ui::Scroll(*hireView_, list, VIEW_HEIGHT);
  UpdateNumercsParams();
}

// Takes the map's own entry and stores the new controls in it. The handlers keep only the tid and
// look the offer up when they run, since Clear empties offers_ and a kept reference would dangle.
Ref<cControlBase> cTacticArmy::MakeOffer(Offer& offer) {
  const auto box = New<cControlBase>(main_, {.width = OFFER_WIDTH - 4, .height = OFFER_HEIGHT - 4});
  const int tid = offer.tid;
  offer.cell = box->Add<cCommonItem>({.p = {{"tid", tid}, {"c", offer.hired}, {"p", offer.lead}, {"q", offer.hire}},
                                      .box = {.width = 58, .height = 64},
                                      .showCount = true,
                                      .image = UnitPicture(tid)});
  offer.cell->UpdateItemCount(QString::number(offer.hired));
  offer.cell->On(Event::CLICK, Weak([this, tid](Event& event) { ShowUnitPanel(tid, event); }));
  ui::Tooltip(main_, *offer.cell, Weak([this, tid] {
                const Offer& it = offers_[tid];
                const double v = it.stepper ? it.stepper->GetValue() : it.hired;
                return _(this, "За следующего юнита: %0",
                         {Markup::Escaped(cUtils::GetSeparatedText(tactics::PriceOf(v + 1, it.lead, it.hire) -
                                                                   tactics::PriceOf(v, it.lead, it.hire)))});
              }));
  offer.headroom =
      box->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI, .color = 0xFFFFCC, .wordWrap = false, .mouseEnabled = false});
  offer.headroom->SetFilters({GlowFilter{.color = 0x000001, .blurX = 2, .blurY = 2, .strength = 4}});
  offer.stepper = box->Add<cNumericStepper>({.box = {.y = 66, .width = 44}, .minValue = 0, .value = offer.hired});
  offer.stepper->On(cNumericStepper::CHANGE_VALUE, Weak([this, tid](Event&) { OnStep(tid); }));
  return box;
}

// All offers draw on the same remaining_, so a step in one type moves the limits of the others.
// The type just stepped can be left out: its limit includes the units already hired, and hiring
// more lowers the budget to match. At a flat price of 10, 2 hired with 50 points left give a limit
// of 7; 4 hired with 30 left still give 7.
void cTacticArmy::UpdateNumercsParams(int exceptTid) {
  for (auto& [tid, offer] : offers_) {
    if (tid == exceptTid) continue;
    offer.limit = tactics::Limit(offer.lead, offer.hired, offer.hire, remaining_);
    if (offer.stepper) {
      // SetParams may raise CHANGE_VALUE, and OnStep would take that for the player's step and
      // charge for it. The previous value is put back, not 0, because this also runs inside
      // OnStep, which holds handling_ for its own type.
      const int previous = std::exchange(handling_, tid);
      offer.stepper->SetParams({.maxValue = offer.limit, .value = std::min(offer.hired, offer.limit)});
      handling_ = previous;
    }
    Refresh(offer);
  }
}

void cTacticArmy::Refresh(Offer& offer) {
  if (!offer.stepper) return;
  const double value = offer.hired;
  offer.headroom->SetText("+" + QString::number(offer.limit - value));
  offer.headroom->MoveTo(58 - offer.headroom->Width(), 0);
  offer.cell->SetFilters(value >= offer.limit ? Filters{ui::GREYSCALE} : Filters{});
}

// Carries a step through in a fixed order: the points first, then the count, then whatever is
// worked out from them. ShowBudgetRow and the other offers' limits read remaining_, so run any
// sooner they would show the state before the step.
void cTacticArmy::OnStep(int tid) {
  if (handling_ == tid) return;
  Offer& offer = offers_[tid];
  MarkChanged();
  const int previous = std::exchange(handling_, tid);
  const double v = offer.stepper->GetValue();
  const double o = offer.hired;
  // Charges the difference between the whole price of v units and that of o. Stepping down makes
  // it negative and so gives points back.
  remaining_ -= tactics::PriceOf(v, offer.lead, offer.hire) - tactics::PriceOf(o, offer.lead, offer.hire);
  offer.hired = v;
  ShowBudgetRow();
  UpdateNumercsParams(tid);
  offer.cell->UpdateItemCount(QString::number(v));
  offer.cell->GetParams().Set("c", v);
  tactics::FollowCount(slots_, tid, v);
  Refresh(offer);
  DrawSlots();
  ChangeNumericsEnable();
  handling_ = previous;
}

// With all seven slots taken, a type not hired yet would have nowhere to stand, so its stepper is
// switched off; types already hired can still grow in their own stacks. locked_ records this, so
// the steppers are switched on again only when a slot falls empty after a lock.
void cTacticArmy::ChangeNumericsEnable() {
  if (!tactics::HasEmptySlot(slots_)) {
    for (auto& [tid, offer] : offers_) {
      if (offer.hired == 0 && offer.stepper) offer.stepper->SetEnabled(false);
    }
    locked_ = true;
  } else if (locked_) {
    for (auto& [tid, offer] : offers_) {
      if (offer.stepper) offer.stepper->SetEnabled(true);
    }
    locked_ = false;
  }
}

void cTacticArmy::DrawSlots() {
  for (std::size_t i = 0; i < slotViews_.size(); ++i) {
    cControlBase& view = *slotStacks_[i];
    view.DiscardChildren();
    const tactics::Stack& stack = slots_[i];
    if (stack.Empty()) continue;
    const auto cell = view.Add<cCommonItem>({.p = {{"tid", stack.tid}, {"c", stack.c}},
                                             .box = {.x = 2, .y = 2, .width = 58, .height = 64},
                                             .showCount = true,
                                             .position = cCommonItem::BOTTOM_RIGHT,
                                             .countSize = 16,
                                             .image = UnitPicture(stack.tid)});
    cell->UpdateItemCount(QString::number(stack.c));
    cell->SetMouseEnabled(false);
  }
  MarkTargets();
}

void cTacticArmy::MarkTargets() {
  for (std::size_t i = 0; i < slotViews_.size(); ++i) {
    // The test of selected_ comes before its use as an index, as -1 stands for no selection. Split
    // mode marks the slots that can take part of the stack: empty ones and those of the same type.
    const bool target = splitMode_ && selected_ >= 0 && (slots_[i].Empty() || slots_[i].tid == slots_[selected_].tid) &&
                        static_cast<int>(i) != selected_;
    const bool marked = static_cast<int>(i) == selected_ || target;
    slotViews_[i]->SetBorder(marked ? MARKED_FRAME : PLAIN_FRAME);
  }
}

// The first click picks a filled slot, a second on the same slot drops it, and one on another slot
// acts. A different type is swapped, even in split mode; an empty slot or the same type takes the
// whole stack, or with Shift or split mode a part chosen in the dialog. Ctrl on a filled slot only
// opens the unit's panel.
void cTacticArmy::ClickSlot(int index, Event& event) {
  const Modifiers keys = main_.GetKeys(event);
  tactics::Stack& clicked = slots_[index];
  if (keys.ctrl && !clicked.Empty()) return ShowUnitPanel(clicked.tid, event);
  MarkChanged();
  if (selected_ < 0) {
    if (!clicked.Empty()) selected_ = index;
    return AfterClick();
  }
  if (selected_ == index) {
    selected_ = -1;
    return AfterClick();
  }
  tactics::Stack& source = slots_[selected_];
  const bool split = keys.shift || splitMode_;
  if (!clicked.Empty() && clicked.tid != source.tid) {
    std::swap(clicked, source);
  } else if (!split) {
    // An empty slot has a count of 0, so one line covers both cases: 10 units moved there stay 10,
    // and merged into 4 they make 14.
    clicked = {source.tid, clicked.c + source.c};
    source = {};
  } else {
    // The dialog answers later, so its handlers keep the two indices and read the slots again
    // then. The selection stays until one of them clears it.
    const int from = selected_;
    ShowUnitSeparatorWindow(source.tid, source.c, Weak([this, from, index](double n) {
                              tactics::Stack& s = slots_[from];
                              tactics::Stack& t = slots_[index];
                              // Not std::clamp: a stack of less than one unit would turn its bounds round.
                              n = std::min(std::max(n, 1.0), s.c);
                              t = {s.tid, t.c + n};
                              s.c -= n;
                              // Splitting off all 10 of 10 empties the source, and resetting it
                              // drops the old tid too.
                              if (s.Empty()) s = {};
                              ClearSelection();
                              DrawSlots();
                              ChangeNumericsEnable();
                            }),
                            Weak([this] {
                              ClearSelection();
                              DrawSlots();
                            }));
    return;
  }
  ClearSelection();
  DrawSlots();
  ChangeNumericsEnable();
}

void cTacticArmy::AfterClick() {
  if (selected_ >= 0 && slots_[selected_].c > 1) {
    splitButton_->SetButtonEnabled();
  } else {
    if (selected_ < 0) splitMode_ = false;
    splitButton_->SetButtonDisabled("gui/buttons/split/disabled.png");
  }
  MarkTargets();
}

void cTacticArmy::ClearSelection() {
  selected_ = -1;
  splitMode_ = false;
  splitButton_->SetButtonDisabled("gui/buttons/split/disabled.png");
  MarkTargets();
}

void cTacticArmy::ToggleSplitMode() {
  if (selected_ < 0 || slots_[selected_].c <= 1) return;
  splitMode_ = !splitMode_;
  MarkTargets();
}

void cTacticArmy::ShowUnitSeparatorWindow(const Value& tid, double count, Callback<double> onOk, Callback<> onCancel) {
  // OnClosed may also come after an OK; the flag, shared by both handlers, keeps onCancel from
  // running after onOk.
  const auto confirmed = std::make_shared<bool>(false);
  const auto window = New<cCountWindow>(main_, {.size = {250, 130},
                                                .title = _(this, "Разделить"),
                                                .subject = NameOf("unit", tid),
                                                .minValue = 1,
                                                .maxValue = count,
                                                .value = 1,
                                                .maxButtonValue = count,
                                                .OnOk = Weak([onOk, confirmed](double n) {
                                                  *confirmed = true;
                                                  onOk(n);
                                                  return true;
                                                }),
                                                .OnClosed = Weak([onCancel, confirmed] {
                                                  if (!*confirmed) onCancel();
                                                })});
  ui::ShowCentered(main_, window);
}

// Works backwards from the points left: 1000 in all, 300 left and 500 in the other four spends
// make 200 for the army. spends_ is fixed at the payload's figures, so its own army value no
// longer serves once a count has changed.
double cTacticArmy::ArmySpend() const {
  return total_ - remaining_ - spends_.items - spends_.skills - spends_.spells - spends_.others;
}

void cTacticArmy::ShowBudgetRow() {
  tactics::Spends shown = spends_;
  shown.army = ArmySpend();
  ShowSpends(shown, remaining_);
}

void cTacticArmy::Save() {
  // The flag stays set until the server confirms, so that a refused save still counts as unsaved.
  Sending(ArmySpend());
  Value stacks = Value::List();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].Empty()) continue;
    stacks.Push({{"s", static_cast<int>(i) + 1}, {"c", slots_[i].c}, {"tid", slots_[i].tid}});
  }
  main_.Module<cTactics>().CommandSetTacticHeroArmy(stacks);
}

// Empties the army on the screen only; Save sends it. The army's points return to remaining_, and
// stored_ has to be emptied before BuildHireList, which counts the hired units from it. The old
// lock went with the old steppers, so locked_ is cleared as well.
void cTacticArmy::Clear() {
  MarkChanged();
  remaining_ = total_ - spends_.items - spends_.skills - spends_.spells - spends_.others;
  stored_ = Value::List();
  slots_ = {};
  locked_ = false;
  BuildHireList();
  ClearSelection();
  DrawSlots();
  ChangeNumericsEnable();
  ShowBudgetRow();
}

void cTacticArmy::ShowUnitPanel(int tid, Event& event) {
  const auto& data = main_.GetData();
  data->ShowSomeContentWindow(data->UnitInfoSprite({{"unit", {{"id", tid}}}}), event.stage);
}
