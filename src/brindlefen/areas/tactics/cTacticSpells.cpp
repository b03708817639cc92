/*
 * Spends part of a hero's battle budget on casts of spells. The sheet shows the known spells with
 * the current choice, and a click on one opens a modal window whose stepper previews the cost in
 * remaining_ at once. OK commits the count through Take, while Cancel and Esc put the earlier
 * budget back. The spending on spells is not stored but derived from remaining_ and the four other
 * spends, so chosen_ and remaining_ have to change together. Save sends the whole choice, not the
 * differences.
 */
#include "brindlefen/areas/tactics/cTacticSpells.h"

#include <algorithm>

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cHeroSpells.h"
#include "brindlefen/areas/tactics/cTacticHero.h"
#include "brindlefen/areas/tactics/cTactics.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 740, HEIGHT = 455, SHEET_HEIGHT = 350, TAKE_WIDTH = 220, TAKE_HEIGHT = 120;

}  // namespace

// The base class is built first, so total_ and spends_ can already be read for remaining_. The
// member pointer tells the base which of the spends belongs to this tab.
cTacticSpells::cTacticSpells(cMain& main, cTacticHero& owner, const Value& params)
    : cTacticEditor(main, owner, params, &tactics::Spends::spells, WIDTH, HEIGHT),
      remaining_(tactics::Remaining(total_, spends_)),
      // The choice is changed in place, and the reply stays as it came.
      chosen_(params["sp"].IsList() ? params["sp"].DeepCopy() : Value::List()),
      known_(Value::List()) {
  ShowBudgetRow();
  for (const Value& id : params["tids"]) known_.Push({{"tid", id}});
  const double introBottom =
      AddIntro(_(this,
                 "Здесь можно потратить очки на заклинания для битвы.\nВ бою герой не сможет произнести "
                 "заклинаний одного вида больше того количества, которое было им взято для битвы, даже "
                 "если ему хватит маны. Цена каждого заклинания растет в зависимости от набранного "
                 "количества."));
  const auto view = Add<cControlBase>({.y = Round(introBottom + 5)});
  sheet_ = view->AddChild(New<cHeroSpells>(
      main, {.OnSpellClick = Weak([this](const Value& spell, Event& event) { ShowTakeWindow(spell, event.stage); }),
             .needIpText = false}));
  Feed();
  view->ClipTo(WIDTH, SHEET_HEIGHT);

  const double buttonsY = view->Y() + SHEET_HEIGHT + 5;
  AddButtons(buttonsY);
}

// Has to follow each replacement or edit of chosen_, as Take and Clear do, or the sheet goes on
// showing the earlier counts.
void cTacticSpells::Feed() {
  sheet_->StoreInfo({{"bs", chosen_}, {"s", known_}});
  sheet_->Update();
}

// Prices every entry anew from the catalogue, so the result does not depend on the differences
// that the stepper's previews added up.
double cTacticSpells::ChosenSpend() const {
  double sum = 0;
  for (const Value& entry : chosen_) {
    const XmlNode spell = main_.GetData()->Spell(entry["tid"]);
    sum += tactics::PriceOf(entry["c"].Number(), spell["@TP"].Number(), spell["@TPC"].Number());
  }
  return sum;
}

void cTacticSpells::ShowTakeWindow(const Value& spell, Point at) {
  const double price = spell["tp"].Number(), q = spell["tpc"].Number();
  const double taken = chosen_.Find("tid", spell["id"])["c"].Number();
  // Kept for restore. The limit is also worked out from it once, so it does not shrink as the
  // previews lower remaining_.
  const double before = remaining_;
  const double limit = tactics::Limit(price, taken, q, before);

  const auto contents = New<cControlBase>(main_, {.width = TAKE_WIDTH, .height = TAKE_HEIGHT});
  const auto name = ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE, NameOf("spell", spell["id"]), 0, TAKE_WIDTH);
  const auto priceLine = ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, {}, name->Bottom() + 2, TAKE_WIDTH);
  const auto writePrice = [this, priceLine = priceLine.Get(), price, q](double count) {
    priceLine->SetHtml(_(this, "Цена за следующий") + ": " +
                       Markup::Escaped(cUtils::GetSeparatedText(tactics::NextPrice(count, price, q))));
  };
  writePrice(taken);
  const auto stepper = contents->Add<cNumericStepper>(
      {.box = {.y = Round(priceLine->Bottom() + 6)}, .minValue = 0, .maxValue = limit, .value = taken});
  ui::CenterX(*stepper, TAKE_WIDTH);
  // The change event gives only the new count, so the previous one is kept here, shared with the
  // handler because it outlives this function. Going from 2 to 4 takes PriceOf(4) - PriceOf(2) off
  // the budget, and going back to 2 returns the same sum.
  const auto last = std::make_shared<double>(taken);
  stepper->On(cNumericStepper::CHANGE_VALUE, Weak([this, stepper = stepper.Get(), last, price, q, writePrice](Event&) {
                const double v = stepper->GetValue();
                remaining_ -= tactics::PriceOf(v, price, q) - tactics::PriceOf(*last, price, q);
                *last = v;
                MarkChanged();
                ShowBudgetRow();
                writePrice(v);
              }));

  // The previews touch only remaining_ and never chosen_, so putting this one figure back undoes
  // them all.
  const Callback<> restore = Weak([this, before] {
    remaining_ = before;
    MarkChanged();
    ShowBudgetRow();
  });
  const auto window = New<cWindow>(main_, {.contents = contents,
                                           .flags = cWindow::FLAG_NEED_CENTER,
                                           .box = {.width = TAKE_WIDTH + 20,
                                                   .height = TAKE_HEIGHT + 20,
                                                   .shadow = true,
                                                   .isModal = true,
                                                   .isDraggable = true,
                                                   .OnEscClose = restore}});
  // The buttons belong to the window's contents, so a strong reference in their handlers would
  // form a cycle that keeps the window alive.
  const WeakRef<cWindow> held = window;
  const double buttonsY = TAKE_HEIGHT - 26;
  const auto max = ui::MaxButton(
      *contents, Weak([stepper = stepper.Get(), limit](Event&) { stepper->SetValue(limit); }), {5, buttonsY});
  const auto ok = ui::OkButton(*contents, Weak([this, held, stepper = stepper.Get(), id = spell["id"]](Event&) {
    // The count is read before the window is destroyed, since the stepper is part of it and is
    // held here by a bare pointer.
    Take(id, stepper->GetValue());
    if (held) held->Destroy();
  }),
                               {max->Right() + 6, buttonsY});
  ui::CancelButton(*contents, Weak([held, restore](Event&) {
    restore();
    if (held) held->Destroy();
  }),
                   {ok->Right() + 6, buttonsY});

  main_.GetDialogSprite()->AddChild(window);
  // The window opens at the click. Where it would run over the right or bottom edge it flips to
  // the other side of the point, and since that can give a negative coordinate, the move below
  // stops at 0.
  const double x = at.x + window->Width() > cMain::WINDOW_WIDTH ? at.x - window->Width() : at.x;
  const double y = at.y + window->Height() > cMain::WINDOW_HEIGHT ? at.y - window->Height() : at.y;
  window->MoveTo(Round(std::max(0.0, x)), Round(std::max(0.0, y)));
}

// Sets the count of one spell: 0 or less removes its entry, a spell not yet chosen is added, and 0
// for such a spell leaves the list as it was.
void cTacticSpells::Take(const Value& tid, double count) {
  bool found = false;
  for (int i = 0; i < chosen_.Size(); ++i) {
    if (chosen_[i]["tid"] != tid) continue;
    found = true;
    if (count <= 0) {
      chosen_.Remove(i);
    } else {
      chosen_[i].Set("c", count);
    }
    // Leaving at the first match also keeps the loop from running on over indexes that Remove has
    // shifted.
    break;
  }
  if (!found && count > 0) chosen_.Push({{"c", count}, {"tid", tid}});
  // Replaces the previewed figure with one computed from the list. spends_.spells is left out, as
  // it does not follow the edits: with 100 in total, 60 spent elsewhere and 15 on the chosen
  // spells, 25 remain, and SpellsSpend gives 15 back.
  remaining_ = total_ - spends_.army - spends_.items - spends_.skills - spends_.others - ChosenSpend();
  Feed();
  MarkChanged();
  ShowBudgetRow();
}

void cTacticSpells::ShowBudgetRow() {
  // A copy, so that only the displayed row gets the current spell figure and spends_ stays as it
  // was.
  tactics::Spends shown = spends_;
  shown.spells = SpellsSpend();
  ShowSpends(shown, remaining_);
}

void cTacticSpells::Save() {
  Sending(SpellsSpend());
  main_.Module<cTactics>().CommandSetTacticHeroSpells(chosen_);
}

void cTacticSpells::Clear() {
  chosen_ = Value::List();
  // With no spells chosen, all that the four other parts leave is free again.
  remaining_ = total_ - spends_.army - spends_.items - spends_.skills - spends_.others;
  Feed();
  MarkChanged();
  ShowBudgetRow();
}
