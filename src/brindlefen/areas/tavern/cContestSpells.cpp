/*
 * Lets the player set charges of battle spells within a budget, on a cHeroSpells sheet clipped to
 * the window. The sheet reports a new count to Take, which edits chosen_, and Refresh feeds the
 * list and the points left back to the sheet.
 */
#include "brindlefen/areas/tavern/cContestSpells.h"

#include "brindlefen/areas/hero/cHeroSpells.h"
#include "brindlefen/areas/tavern/cQuest.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"

namespace {

constexpr Point CONTENTS{740, 415}, VIEW{740, 350};
constexpr double GAP = 5, BUTTONS_GAP = 10;

}  // namespace

cContestSpells::cContestSpells(cMain& main, const Value& params)
    : cContestSetup(main, CONTENTS, _<cTavern>("Набор заклинаний")),
      offered_(params["tids"]),
      budget_(params["ip"].Number()) {
  // The choice is changed in place, and the reply stays as it came.
  for (const Value& spell : params["spells"]) chosen_.Push(spell.DeepCopy());
  sheet_ = New<cHeroSpells>(main, {.OnTakeSpell = Weak([this](double count, const Value& id) { Take(count, id); })});
  contents_->AddChild(sheet_, 0, title_->Bottom() + GAP);
  sheet_->ClipTo(VIEW.x, VIEW.y);
  Refresh();
  AddFrameButtons(sheet_->Y() + VIEW.y + BUTTONS_GAP);
}

// The count replaces the old one and is not added to it: for an entry with c = 3, a count of 5
// makes it 5, and a count of 0 removes the entry.
void cContestSpells::Take(double count, const Value& spellId) {
  MarkChanged();
  bool found = false;
  for (int index = 0; index < chosen_.Size(); ++index) {
    if (!(chosen_[index]["tid"] == spellId)) continue;
    found = true;
    if (count > 0) {
      chosen_[index].Set("c", count);
    } else {
      chosen_.Remove(index);
    }
    break;
  }
  if (!found) chosen_.Push({{"c", count}, {"tid", spellId}});
  Refresh();
}

void cContestSpells::Refresh() {
  double left = budget_;
  // Each charge costs the spell's @IP: from a budget of 20, three charges at 2 and one at 5 leave
  // 9.
  for (const Value& spell : chosen_) left -= main_.GetData()->Spell(spell["tid"])["@IP"].Number() * spell["c"].Number();
  sheet_->StoreInfo({{"bs", chosen_}, {"s", offered_}, {"ip", {{"ip", budget_}, {"ipc", left}}}});
  sheet_->Update();
}

void cContestSpells::Send() { main_.Module<cQuest>().CommandSetMatchSpells({{"s", chosen_}}); }

void cContestSpells::Clear() {
  MarkChanged();
  chosen_ = Value::List();
  Refresh();
}
