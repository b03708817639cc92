/*
 * Draws the rune wheel and plays its spins. The constructor lays out the rules, the wheel, the
 * column of prizes and the strip of days. A confirmed spin sends a command, Roll turns the arrow
 * through three stages, and Stopped applies the outcome only when the arrow rests. A rune's state
 * is its cell's alpha, full when open, while the prizes' state is kept apart in available_,
 * because their cells may not exist at the moment.
 */
#include "brindlefen/areas/events/cWheelTab.h"

#include <cmath>
#include <numbers>

#include "brindlefen/areas/events/EventRules.h"
#include "brindlefen/areas/events/EventsUi.h"
#include "brindlefen/areas/events/cTote.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cButton.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cAnimation.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double MARGIN = 5, WHEEL_WIDTH = 580, WHEEL_HEIGHT = 422, RADIUS = 170, CELL = 44;
constexpr Point CENTER = {220, 210};
// CLOSED is the alpha of an unopened rune and UNAVAILABLE that of a prize that can't be taken yet.
// Neither may become 1, which is how an open rune is recognised.
constexpr double FADE = 0.025, CLOSED = 0.25, UNAVAILABLE = 0.5;
constexpr int FAST_FRAMES = 100, FAST_SPEED = 27, SLOW_FRAMES = 30, SLOW_SPEED = 13, LAST_SPEED = 7;

// Indexed by the day counted from zero; the last label also speaks for the days after the fifth.
constexpr const char* DAY_LABELS[] = {"День<br>первый", "День<br>второй", "День<br>третий", "День<br>четвертый",
                                      "День<br>пятый+"};
// Indexed by a prize's position: the prize at position 2 needs three runes.
constexpr const char* RUNES_NEEDED[] = {"одну руну", "две руны",  "три руны", "четыре руны",
                                        "пять рун",  "шесть рун", "семь рун", "восемь рун"};

}  // namespace

cWheelTab::cWheelTab(cMain& main, const Value& params)
    : cControlBase(main, {.width = events::TAB_WIDTH, .height = events::TAB_HEIGHT}), wheel_(params["wheel"]) {
  ClipTo(events::TAB_WIDTH, events::TAB_HEIGHT);
  const auto rules = Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_MINI,
       .text = _(this,
                 "Крутите стрелку, открывайте руны, выбирайте приз.<br>Если крутить стрелку каждый день, качество "
                 "призов повышается. Лучшие призы доступны с пятого дня. При смене дня все руны закрываются.<br>"
                 "Рукоятка пропадает: если открыть все восемь рун, если попасть в уже открытую руну либо если "
                 "забрать приз."),
       .width = events::TAB_WIDTH,
       .align = Align::Center,
       .fixedSize = true});
  const double top = rules->Bottom() + 10;
  const auto days = MakeWheelDays(wheel_);
  // The strip is measured first and set against the bottom edge, so the prizes can be given
  // exactly the room between the rules and the days.
  const double daysTop = events::TAB_HEIGHT - days->Height();
  AddChild(MakeWheel(params), 120, top);
  AddChild(MakeWheelPrizes(wheel_["prizes"], daysTop - top), 40, top);
  AddChild(days, MARGIN, daysTop);
}

cWheelTab::~cWheelTab() = default;

// Builds the ring of runes, the counter of handles, the spin button and the arrow, and keeps
// references to the parts that Stopped changes later.
Ref<cControlBase> cWheelTab::MakeWheel(const Value& params) {
  const auto view = New<cControlBase>(main_, {.width = WHEEL_WIDTH, .height = WHEEL_HEIGHT});
  view->ClipTo(WHEEL_WIDTH, WHEEL_HEIGHT);
  wheelView_ = view;
  runes_.clear();
  for (int rune = 0; rune < RUNES; ++rune) {
    // Runes stand 45 degrees apart, starting at the right and going clockwise, as y grows
    // downwards. Rune 2 is at 90 degrees: x = 220 - 22 = 198, y = 210 + 170 - 22 = 358.
    const double angle = 45.0 * rune * std::numbers::pi / 180;
    const auto cell = ui::ItemTypeCell(main_, FIRST_RUNE + rune, {.p = {{"tid", FIRST_RUNE + rune}}});
    view->AddChild(cell, Round(CENTER.x + RADIUS * std::cos(angle) - CELL / 2),
                   Round(CENTER.y + RADIUS * std::sin(angle) - CELL / 2));
    cell->SetAlpha(wheel_["filled"][rune].Truthy() ? 1 : CLOSED);
    // The position in runes_ is the rune's number, which Stopped relies on.
    runes_.push_back(cell);
  }

  handles_ = params["c"].Number();
  handle_ = ui::ItemTypeCell(main_, params["tid"], {.p = {{"tid", params["tid"]}, {"c", handles_}}, .showCount = true});
  view->AddChild(handle_, 480, 5);
  handle_->On(Event::RELEASE, Weak([this, type = params["tid"]] { main_.GetData()->ShowItemInfo({{"tid", type}}); }));

  spin_ = events::SmallButton(*view, _(this, "Раскрутить стрелку"), 120, Weak([this] { AskToSpin(); }), {445, 75});
  // No spin without a handle, nor once the attempts have reached their maximum.
  if (handles_ <= 0 || wheel_["attempts"].Number() >= wheel_["max"].Number()) spin_->SetEnabled(false);

  // The holder's origin is the wheel's centre and the picture is shifted inside it, so that
  // rotating the holder turns the arrow about that centre.
  const auto holder = view->Add<cControlBase>({.x = CENTER.x, .y = CENTER.y});
  ui::LoadImage(*holder, "pics/others/wheel_arrow.png", {-25, -125})->SetSmooth(true);
  arrow_ = holder;
  // Rests on the rune of the previous roll; a missing value reads as -1 and leaves the arrow
  // unturned.
  if (const int last = wheel_["prev_roll"].Int(-1); last != -1) holder->SetRotation(events::RuneRotation(last));
  return view;
}

// Counts the cells at full alpha. A rune still fading in or out isn't counted.
int cWheelTab::GetWheelOpenedRunes() const {
  return static_cast<int>(std::ranges::count_if(runes_, [](const auto& rune) { return rune->Alpha() == 1; }));
}

void cWheelTab::AskToSpin() {
  Markup question = _(this, "Раскрутить стрелку") + "?";
  // The warning appears only when more runes are open than are fireproof: with two fireproof, the
  // third open rune brings it.
  if (GetWheelOpenedRunes() > wheel_["fireproof"].Number()) {
    question += "<br>" + _(this, "При попадании в уже открытую руну,<br>закроются все не несгораемые призы");
  }
  cDialog::ShowDialog(main_,
                      {.text = question, .height = 150, .isModal = true, .OnOk = Weak([this] {
                                                                           // Disabled before the command goes out, so that a
                                                                           // second spin can't be asked for during the first.
                                                                           // Stopped enables it again when the params say so.
                                                                           spin_->SetEnabled(false);
                                                                           main_.Module<cTote>().CommandWheelRoll();
                                                                         })});
}

// Plays the spin whose result is already in the params. The stages are written last to first,
// because each takes the next as its onEnd; they run fast, slow, then onto the rune.
void cWheelTab::Roll(const Value& params) {
  // Keeps the number within the ring, since it later indexes runes_: 9 would become 7.
  const int rune = Clamp(params["rune"].Int(), 0, RUNES - 1);
  const auto last = Keep([this, params] { Stopped(params); });
  const auto slow = Keep([this, rune, last] {
    // The last stage turns to an angle instead of for a count of frames, so the arrow ends on its
    // rune wherever the earlier stages left it. Rune 3 is at 135.
    cAnimation::Rotate(
        arrow_,
        {.type = cAnimation::ROTATION_TYPE_TO_ANGLE, .speed = LAST_SPEED, .to_angle = 45 * rune, .onEnd = last});
  });
  const auto fast =
      Keep([this, slow] { cAnimation::Rotate(arrow_, {.speed = SLOW_SPEED, .counts = SLOW_FRAMES, .onEnd = slow}); });
  cAnimation::Rotate(arrow_, {.speed = FAST_SPEED, .counts = FAST_FRAMES, .onEnd = fast});
}

// Applies the result once the arrow rests: first the rune and prizes, then the closing of runes,
// the button and the handles.
void cWheelTab::Stopped(const Value& params) {
  const int rune = Clamp(params["rune"].Int(), 0, RUNES - 1);
  if (params["res"] == "hit") {
    const int prize = params["prize"].Int(-1);
    // A hit may open a rune without a prize. A missing or out-of-range position only skips the
    // prize; the rune still lights up.
    const bool hasPrize = params["prize"].Exists() && prize >= 0 && prize < std::ssize(prizes_);
    cAnimation::FadeIn(runes_[rune], FADE, Keep([this, prize, hasPrize] {
                         if (!hasPrize) return;
                         // Set when the rune has finished fading in, so until then a click on the
                         // prize still gets the notice about runes.
                         available_[prize] = true;
                         if (const Ref<cCommonItem> cell = prizes_[prize].Lock()) cAnimation::FadeIn(cell, FADE);
                       }));
  } else if (params["prizes"].Exists()) {
    for (int position = 0; position < std::ssize(prizes_); ++position) {
      const bool stays = params["prizes"][position].Truthy();
      // Recorded before the cell is looked up: a prize without a cell right now gets the proper
      // alpha when its cell is made.
      available_[position] = stays;
      const Ref<cCommonItem> cell = prizes_[position].Lock();
      if (!cell) continue;
      if (stays) {
        cell->SetAlpha(1);
      } else {
        cAnimation::FadeOut(cell, FADE, {}, cell->Alpha(), UNAVAILABLE);
      }
    }
  }
  if (params["clear_runes"] == true) {
    for (const auto& cell : runes_) {
      // Closed runes are passed over, as fading them from 1 would make them flash.
      if (cell->Alpha() == 1) cAnimation::FadeOut(cell, FADE, {}, 1, CLOSED);
    }
  }
  if (params["button"] == true) spin_->SetEnabled(true);
  if (params["c"].Exists()) {
    const double change = params["c"].Number();
    // `c` is a change here, not the total that MakeWheel reads under the same key: 5 handles and a
    // `c` of -1 leave 4.
    handles_ += change;
    handle_->UpdateItemCount(NumberText(handles_));
    DrawCountChange(*wheelView_, change, {handle_->X() + CELL / 2, handle_->Y() + CELL / 2});
  }
}

// Floats the change away from the counter, green with a plus for a gain and red otherwise; a
// negative number brings its own minus.
void cWheelTab::DrawCountChange(cControlBase& container, double value, Point at) {
  const auto label =
      container.Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                             .text = Markup::Escaped(value > 0 ? "+" + NumberText(value) : NumberText(value)),
                             .size = 16,
                             .color = value > 0 ? Color(0x00FF00) : Color(0xFF0000),
                             .align = Align::Left,
                             .wordWrap = false});
  label->AddFilter(GlowFilter{.color = 0x000001, .blurX = 2, .blurY = 2, .strength = 4});
  label->MoveTo(at.x + 10, at.y - label->Height() / 2);
  cAnimation::Move(label, {.x = label->X(), .y = 150, .speed = 0.5});
  // The label removes itself when it has faded, so labels don't pile up in the view.
  cAnimation::FadeOut(label, 0.01, label->Keep([label = label.Get()] { label->Destroy(); }));
}

Ref<cControlBase> cWheelTab::MakeWheelPrizes(const Value& prizes, double height) {
  const auto column = New<cControlBase>(main_);
  // Both lists get their full length before any cell is made, since the maker below reads and
  // writes them by position.
  prizes_.assign(prizes.Size(), {});
  available_.clear();
  for (const Value& prize : prizes) available_.push_back(prize["open"].Truthy());
  // Every prize, those that pass the room above the days scrolled beside a bar.
  ui::EveryEntry(
      *column, prizes, {}, {.pitch = CELL + MARGIN, .length = height}, Weak([this](const Value& prize, int position) {
        const auto cell = ui::ItemTypeCell(main_, prize["tid"],
                                           {.p = prize, .showCount = true, .position = cCommonItem::BOTTOM_RIGHT});
        cell->SetAlpha(available_[position] ? 1 : UNAVAILABLE);
        const Value type = prize["tid"];
        // With Ctrl a click shows the item's description, as the right button does; otherwise it
        // tries to take the prize.
        cell->On(Event::RELEASE, Weak([this, position, type](Event& event) {
                   if (main_.GetKeys(event).ctrl) return main_.GetData()->ShowItemInfo({{"tid", type}});
                   TakePrize(position);
                 }));
        cell->On(Event::RIGHT_RELEASE, Weak([this, type] { main_.GetData()->ShowItemInfo({{"tid", type}}); }));
        cell->On(Event::OVER, Weak([this] { main_.GetCursor()->SetType(cCursor::TYPE_POINTER); }));
        prizes_[position] = cell;
        return cell;
      }));
  column->On(Event::OUT, Weak([this] { main_.GetCursor()->SetType(cCursor::TYPE_DEFAULT); }));
  return column;
}

// A prize not yet open only explains how many runes it needs. An open one is requested by its
// position, after a confirmation, as taking it ends the session.
void cWheelTab::TakePrize(int position) {
  if (position < 0 || position >= std::ssize(available_)) return;
  if (!available_[position]) {
    ui::Notice(main_, _(this, "Откройте %0,<br>чтобы взять этот приз", {_(this, RUNES_NEEDED[position % RUNES])}),
               {300, 130});
    return;
  }
  ui::Confirm(main_, _(this, "Закончить сеанс и взять приз?"), Weak([this, position] {
                main_.Module<cTote>().CommandWheelGetPrize({{"id", QString::number(position)}});
              }));
}

// Draws one box a day, counted from zero: with today at 2, boxes 0 to 2 are solid and cast a
// shadow, and the rest are half transparent.
Ref<cControlBase> cWheelTab::MakeWheelDays(const Value& wheel) {
  constexpr double WIDTH = 720, HEIGHT = 80, BOX_HEIGHT = 60;
  const auto strip = New<cControlBase>(main_, {.width = WIDTH, .height = HEIGHT});
  strip->ClipTo(WIDTH, HEIGHT);
  const int days = wheel["days"].Int(), today = wheel["day"].Int();
  const int width = events::DayBoxWidth(days);
  // So many days that their boxes would have no width leave the strip empty.
  if (width <= 0) return strip;
  for (int day = 0; day < days; ++day) {
    const bool reached = day <= today;
    // Boxes are 10 apart: at a width of 134, day 2 starts at 288.
    const auto box = strip->Add<cControlBase>(
        {.x = day * (width + 10.0), .y = 10, .width = width, .height = BOX_HEIGHT, .border = 5, .shadow = reached});
    box->SetStoneBackground();
    box->SetAlpha(reached ? 1 : 0.5);
    // Days beyond the last label keep their box but get no text, which also keeps the index within
    // DAY_LABELS.
    if (day >= std::ssize(DAY_LABELS)) continue;
    const auto label = box->Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE,
                                         .text = _(this, DAY_LABELS[day]),
                                         .width = static_cast<double>(width),
                                         .align = Align::Center,
                                         .fixedSize = true});
    ui::CenterY(*label, BOX_HEIGHT);
  }
  return strip;
}
