/*
 * Lets the player hire units for a contest within a charisma budget and arrange them as stacks in
 * a strip of slots. Each offered type has one stepper that counts all its pieces, and ChangeCount
 * carries a change over to the budget, the other types' maximums and the stacks. offers_, slots_
 * and remaining_ describe the same army, so they have to change together. BuildUnits makes the
 * panel and the strip anew, at the start from the received army and in Clear from an empty one.
 * Send reads only the slots.
 */
#include "brindlefen/areas/tavern/cContestArmy.h"

#include <QMap>
#include <algorithm>

#include "brindlefen/areas/tavern/TavernRules.h"
#include "brindlefen/areas/tavern/cQuest.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"

namespace {

constexpr Point CONTENTS{500, 600}, VIEW{400, 400}, PICTURE{58, 64};
constexpr double GAP = 10, CELL_WIDTH = 80, CELL_PITCH = 85, GROUP_COLUMN = 200, COLUMN_PITCH = 210, SLOT_GAP = 8;

QString Grouped(double value) { return cUtils::GetSeparatedText(value); }

void Grey(const cCommonItem& cell, bool grey) {
  // There may be no picture yet, which is why the cell calls ShowOffer again once its image has
  // loaded.
  if (const auto& picture = cell.GetImage()) picture->SetFilters(grey ? Filters{ui::GREYSCALE} : Filters{});
}

}  // namespace

cContestArmy::cContestArmy(cMain& main, const Value& params)
    : cContestSetup(main, CONTENTS, _<cTavern>("Найм армии")),
      tids_(params["tids"]),
      cp_(params["cp"].Number()),
      gcp_(params["gcp"]) {
  remaining_ = cp_;
  // The budget has to be settled before BuildUnits runs, since the first cell already takes its
  // maximum from remaining_.
  for (const Value& stack : params["army"]) remaining_ -= PriceOf(stack["tid"], stack["c"].Number());
  charisma_ = ui::CenteredInert(*contents_, cTextF::TEXT_TYPE_TITLE, {}, title_->Bottom(), CONTENTS.x);
  ShowCharisma();
  BuildUnits(params["army"]);
  // Comes last because the buttons stand below the strip, which BuildUnits makes and in turn
  // places by the charisma line.
  AddFrameButtons(strip_->Bottom() + 15);
}

double cContestArmy::PriceOf(const Value& tid, double count) const {
  const XmlNode unit = main_.GetData()->Unit(tid);
  return tavern::StackPrice(count, unit["@LEAD"].Number(), unit["@HIRE"].Number());
}

void cContestArmy::ShowCharisma() {
  charisma_->SetHtml(
      _(this, "Харизма: %0 / %1",
        {markup::Plain(Grouped(remaining_)), markup::Plain(Grouped(cp_) + " / " + Grouped(gcp_.Number()))}));
  // Centred again because the text's width changes with the figures.
  ui::CenterX(*charisma_, CONTENTS.x);
}

void cContestArmy::BuildUnits(const Value& army) {
  // The old list goes before the panel that it makes rows for. The cells' handlers hold addresses
  // inside offers_, so the panel is destroyed before offers_ is cleared.
  lines_.reset();
  if (units_) units_->Destroy();
  if (unitsBar_) unitsBar_->Discard();
  if (strip_) strip_->Destroy();
  offers_.clear();
  slots_ = {};

  QMap<QString, double> totals;
  // One type may stand in several slots, while its offer has a single stepper, so the stacks are
  // summed first: 10 and 5 give a count of 15.
  for (const Value& stack : army) totals[stack["tid"].Text()] += stack["c"].Number();
  // The map is ordered by its key, so the groups come out from the lowest level to the highest.
  QMap<double, std::vector<int>> groups;
  offers_.reserve(tids_.Size());
  for (const Value& tid : tids_) {
    const XmlNode unit = main_.GetData()->Unit(tid);
    groups[unit["@LEVEL"].Number()].push_back(static_cast<int>(offers_.size()));
    offers_.push_back({.tid = tid,
                       .lead = unit["@LEAD"].Number(),
                       .hire = unit["@HIRE"].Number(),
                       .count = totals.value(tid.Text())});
  }

  // Groups stand two to a band of the panel, each centred in its column (or alone in the panel), and the panel
  // scrolls only down: a group's cells run on in lines of as many whole cells as fit there, so that none stands
  // beyond the panel or over its neighbour. Every line of the panel has one pitch, and its cells are made as it comes
  // into sight.
  const auto bands = std::make_shared<std::vector<Band>>();
  int column = 0, lineCount = 0;
  const int groupCount = static_cast<int>(groups.size());
  int placed = 0;
  for (const std::vector<int>& group : groups) {
    if (column == 0) bands->push_back({.firstLine = lineCount});
    Band& band = bands->back();
    // True only for the last group when the number of groups is odd; it then gets the whole width
    // of the panel.
    const bool alone = column == 0 && placed == groupCount - 1;
    const double room = alone ? VIEW.x : GROUP_COLUMN;
    // The first cell needs its width and each further one a pitch. A column of 200 fits (200 - 80)
    // / 85 = 1 more cell, so 2; the whole 400 fits 3 more, so 4.
    const auto perLine = static_cast<std::size_t>((room - CELL_WIDTH) / CELL_PITCH) + 1;
    // Two cells in a line take 85 + 80 = 165, which leaves 17.5 on each side of a 200 column,
    // rounded to 18 for the left one.
    const double width = (static_cast<double>(std::min(group.size(), perLine)) - 1) * CELL_PITCH + CELL_WIDTH;
    const double left = alone ? (VIEW.x - width) / 2 : column * COLUMN_PITCH + (GROUP_COLUMN - width) / 2;
    band.groups.push_back({.offers = group, .perLine = perLine, .left = std::round(left)});
    // Rounds up, so 5 cells at 2 to a line need 3 lines. The taller group sets the height of the
    // band.
    band.lines = std::max(band.lines, static_cast<int>((group.size() + perLine - 1) / perLine));
    ++placed;
    // The band closes when both columns are filled or the groups run out, and only then is the
    // first line of the next band known.
    if (++column == 2 || placed == groupCount) {
      column = 0;
      lineCount += band.lines;
    }
  }

  const auto units = contents_->Add<cControlBase>({.y = charisma_->Bottom() + GAP, .width = VIEW.x});
  units->SetX((CONTENTS.x - VIEW.x) / 2);
  units_ = units;
  // The first cell tells the pitch of the lines.
  double pitch = 1;
  if (!bands->empty()) {
    const LineGroup& first = bands->front().groups.front();
    // Made at once, since the height of a real cell is needed before any line can be placed. The
    // line maker later finds it present and skips it.
    const auto cell = MakeUnitCell(offers_[first.offers.front()]);
    units->AddChild(cell, first.left, 0);
    SetMaximum(offers_[first.offers.front()]);
    pitch = cell->Height() + GAP;
  }
  const auto makeLine = [this, units = units.Get(), bands, pitch](int line) {
    const auto band = std::ranges::upper_bound(*bands, line, {}, &Band::firstLine) - 1;
    const auto within = static_cast<std::size_t>(line - band->firstLine);
    for (const LineGroup& group : band->groups) {
      // Groups in a band may differ in length. With 3 offers at 2 to a line, the second line runs
      // from 2 to 3, and a third would run from 4 to 3 and so makes nothing.
      const std::size_t end = std::min(group.offers.size(), (within + 1) * group.perLine);
      for (std::size_t index = within * group.perLine; index < end; ++index) {
        Offer& offer = offers_[group.offers[index]];
        if (offer.cell) continue;
        units->AddChild(MakeUnitCell(offer), group.left + (index % group.perLine) * CELL_PITCH, line * pitch);
        SetMaximum(offer);
      }
    }
  };
  lines_ = LazyList::Make(
      *units, {.count = lineCount, .makeRow = units->Weak(makeLine), .pitch = pitch, .gap = GAP, .holdsLength = true});
  // At least as high as the view, however few lines there are.
  units->SetHeight(std::max(units->Height(), VIEW.y));
  unitsBar_ = ui::Scroll(*contents_, units, VIEW.y);

  const auto strip = contents_->Add<cControlBase>({.y = units->Y() + VIEW.y + GAP});
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    const auto box = strip->Add<cControlBase>({.x = SLOT_GAP + slot * (PICTURE.x + SLOT_GAP),
                                               .y = SLOT_GAP,
                                               .width = PICTURE.x,
                                               .height = PICTURE.y,
                                               .border = 1});
    contents_->SetElementBackground(*box, {.image = cMain::GetImage("gui/bkg/1.png"), .needRepeat = true});
  }
  strip->SetWidth(strip->Width() + SLOT_GAP);
  strip->SetHeight(strip->Height() + SLOT_GAP);
  ui::CenterX(*strip, CONTENTS.x);
  strip_ = strip;
  // Slots are numbered from 1 on the wire and from 0 here. strip_ has to be set by now, or
  // PlaceStack returns without placing anything. A stack whose type is not on offer still gets its
  // slot.
  for (const Value& stack : army) PlaceStack(stack["s"].Int() - 1, stack["tid"], stack["c"].Number());
}

Ref<cControlBase> cContestArmy::MakeUnitCell(Offer& offer) {
  const auto cell = New<cControlBase>(main_, {.width = CELL_WIDTH});
  const Value tid = offer.tid;
  // The image may arrive after the offers have been rebuilt, so its handler keeps an index instead
  // of an address, and checks both the range and the type before it draws.
  const std::size_t index = &offer - offers_.data();
  offer.cell = cell->Add<cCommonItem>({.p = {{"tid", tid}, {"c", offer.count}},
                                       .box = {.width = PICTURE.x, .height = PICTURE.y},
                                       .showCount = true,
                                       .position = 3,
                                       .image = ServerFile("pics/units/ico/", tid.Text(), ".jpg"),
                                       .onLoaded = Weak([this, index, tid] {
                                         if (index < offers_.size() && offers_[index].tid == tid)
                                           ShowOffer(offers_[index]);
                                       })});
  offer.cell->SetX((CELL_WIDTH - PICTURE.x) / 2);
  offer.cell->On(Event::RELEASE, Weak([this, tid] { main_.GetData()->ShowUnitPanel({{"unit", {{"id", tid}}}}); }));
  offer.headroom = cell->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                      .color = cTextF::GOLD,
                                      .align = Align::Right,
                                      .wordWrap = false,
                                      .mouseEnabled = false});
  offer.headroom->SetFilters({GlowFilter{.color = 0x000001, .blurX = 2, .blurY = 2, .strength = 4}});
  // The maximum starts at the present count, which allows no raise. Both callers follow with
  // SetMaximum, which works out the real one.
  offer.stepper = cell->Add<cNumericStepper>(
      {.box = {.y = PICTURE.y + 2, .width = 40}, .minValue = 0, .maxValue = offer.count, .value = offer.count});
  ui::CenterX(*offer.stepper, CELL_WIDTH);
  // A bare address, valid only as long as offers_ is not resized; it is filled completely before
  // the first cell is made.
  Offer* changed = &offer;
  offer.stepper->On(cNumericStepper::CHANGE_VALUE, Weak([this, changed] {
                      if (!isSettingBack_) ChangeCount(*changed);
                    }));
  return cell;
}

void cContestArmy::SetMaximum(Offer& offer) {
  if (!offer.stepper) return;  // a cell not yet in sight, which takes its maximum when it is made
  const double maximum = tavern::MaxStackCount(offer.count, offer.lead, offer.hire, remaining_);
  // Setting the stepper can raise its change event. The flag keeps that from reaching ChangeCount,
  // which would treat the adjustment as the player's own.
  isSettingBack_ = true;
  offer.stepper->SetParams({.maxValue = maximum, .value = std::min(offer.stepper->GetValue(), maximum)});
  isSettingBack_ = false;
  ShowOffer(offer);
}

void cContestArmy::ShowOffer(const Offer& offer) {
  if (!offer.cell) return;
  const double maximum = offer.stepper->GetMaxValue();
  // Shows how many more pieces the type can take: a maximum of 12 with 9 hired reads +3. The label
  // is then aligned to the right edge, because its width varies.
  offer.headroom->SetHtml("+" + Markup::Escaped(NumberText(maximum - offer.count)));
  offer.headroom->SetX(offer.cell->Right() - offer.headroom->Width());
  // With nothing left to add, the picture turns grey.
  Grey(*offer.cell, offer.count == maximum);
}

void cContestArmy::ChangeCount(Offer& offer) {
  const double before = offer.count, after = offer.stepper->GetValue();
  if (after == before) return;
  std::vector<Slot*> held;
  // Collected in slot order, which SpreadStackCounts relies on when it raises the first stack and
  // cuts from the last.
  for (Slot& slot : slots_) {
    if (slot.cell && slot.tid == offer.tid) held.push_back(&slot);
  }
  const auto free = std::ranges::find_if(slots_, [](const Slot& slot) { return !slot.cell; });
  // A type that has no stack and no room for one is not raised: it could not be saved.
  if (held.empty() && free == slots_.end() && after > 0) {
    isSettingBack_ = true;
    // The stepper already shows the new count, so it is put back under the flag, and neither the
    // budget nor the offer has been touched yet.
    offer.stepper->SetValue(before);
    isSettingBack_ = false;
    return;
  }
  MarkChanged();
  // Charges only the difference between the two total prices, so a cut gives charisma back.
  remaining_ -= PriceOf(offer.tid, after) - PriceOf(offer.tid, before);
  offer.count = after;
  ShowCharisma();
  // All types draw on one budget, so a raise here lowers what the others can grow to and a cut
  // lifts it. This has to come after remaining_ is updated.
  for (Offer& other : offers_) {
    if (&other != &offer) SetMaximum(other);
  }
  offer.cell->UpdateItemCount(NumberText(after));
  ShowOffer(offer);

  // The strip holds what the stepper counts, however many stacks of the type it has.
  std::vector<double> counts;
  for (const Slot* slot : held) counts.push_back(slot->count);
  // With stacks of 10 and 5, a step from 15 to 12 leaves 10 and 2. A step to 8 leaves 8 and 0, and
  // the second slot is then freed for another type.
  counts = tavern::SpreadStackCounts(counts, after);
  for (std::size_t index = 0; index < held.size(); ++index) {
    Slot& slot = *held[index];
    if (counts[index] == slot.count) continue;
    if (counts[index] > 0) {
      slot.count = counts[index];
      slot.cell->UpdateItemCount(NumberText(slot.count));
    } else {
      slot.cell->Destroy();
      slot = {};
    }
  }
  // The first stack of a type goes into the first free slot. The early return above has made sure
  // that there is one, and with no stacks held the loop has not changed any slot.
  if (held.empty() && after > 0) {
    PlaceStack(static_cast<int>(free - slots_.begin()), offer.tid, after);
  }
}

void cContestArmy::PlaceStack(int slot, const Value& tid, double count) {
  const auto strip = strip_.Lock();
  // A slot number outside the strip is ignored, and so is a call after the strip is gone.
  if (slot < 0 || slot >= SLOT_COUNT || !strip) return;
  // A stack that already stands in the slot is replaced, not added to.
  if (slots_[slot].cell) slots_[slot].cell->Destroy();
  const auto cell = strip->Add<cCommonItem>(
      {.p = {{"tid", tid}, {"c", count}},
       .box = {.x = SLOT_GAP + slot * (PICTURE.x + SLOT_GAP), .y = SLOT_GAP, .width = PICTURE.x, .height = PICTURE.y},
       .showCount = true,
       .position = 3,
       .countSize = 16,
       .image = ServerFile("pics/units/ico/", tid.Text(), ".jpg")});
  cell->On(Event::RELEASE, Weak([this, tid] { main_.GetData()->ShowUnitPanel({{"unit", {{"id", tid}}}}); }));
  slots_[slot] = {.tid = tid, .count = count, .cell = cell};
}

void cContestArmy::Send() {
  const Value army = Value::List();
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    // Empty slots are left out, and each stack carries its own number, so gaps in the strip
    // survive. Adding 1 reverses the shift made in BuildUnits.
    if (slots_[slot].cell) army.Push({{"s", slot + 1}, {"c", slots_[slot].count}, {"tid", slots_[slot].tid}});
  }
  main_.Module<cQuest>().CommandSetMatchArmy({{"a", army}});
}

void cContestArmy::Clear() {
  MarkChanged();
  // Reset before the rebuild, because the first cell's maximum is worked out from it there.
  remaining_ = cp_;
  ShowCharisma();
  BuildUnits(Value::List());
}
