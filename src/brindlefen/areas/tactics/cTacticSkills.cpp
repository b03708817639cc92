/*
 * Lets the player buy secondary skills, with the learning grid on the left and the chosen skills
 * on the right. Both are fed from skills_, which holds the chosen levels, the offered ones and the
 * points. Learn and Clear alter the chosen list and then call Refresh, which recounts the points
 * and redraws both sides; Save sends the list.
 */
#include "brindlefen/areas/tactics/cTacticSkills.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cSkillGrid.h"
#include "brindlefen/areas/hero/cSkills.h"
#include "brindlefen/areas/tactics/cTacticHero.h"
#include "brindlefen/areas/tactics/cTactics.h"
#include "brindlefen/pControls/Ui.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 750, HEIGHT = 480, GRID_WIDTH = 400, GRID_HEIGHT = 370;

}  // namespace

cTacticSkills::cTacticSkills(cMain& main, cTacticHero& owner, const Value& params)
    : cTacticEditor(main, owner, params, &tactics::Spends::skills, WIDTH, HEIGHT),
      available_(total_ - spends_.army - spends_.items - spends_.spells - spends_.others) {
  // The list is copied because Learn and Clear edit it in place; a payload without a list starts
  // with no skills.
  const Value chosen = params["sk"].IsList() ? params["sk"].Copy() : Value::List();
  // Under sp, the inner sp is the whole allowance and spc what is left of it: 500 available with
  // skills worth 120 gives 380.
  skills_ = {{"s", chosen},
             {"ts", params["tids"]},
             {"sp", {{"sp", available_}, {"spc", available_ - tactics::SkillsSpend(chosen, params["tids"])}}}};
  owner_.ShowBudget(spends_, skills_["sp"]["spc"].Number(), total_);
  const double introBottom =
      AddIntro(_(this,
                 "Здесь можно потратить очки на приобретение героем вторичных навыков.\nЦены навыков у "
                 "героев разных типов значительно различается. Помните, что экспертные магические "
                 "навыки позволяют колдовать заклинания по уменьшенной цене и с максимальной "
                 "эффективностью."));
  const double top = Round(introBottom + 5);
  skillsView_ = New<cSkills>(main, {});
  grid_ = skillsView_->MakeLearnSkillControll(skills_, Weak([this](const Value& level) { Learn(level); }));
  AddChild(grid_, 5, top);
  grid_->ClipTo(GRID_WIDTH, GRID_HEIGHT);
  ui::Scroll(*this, grid_, GRID_HEIGHT);
  chosenHolder_ = Add<cControlBase>({.x = GRID_WIDTH + 25, .y = top});
  chosenHolder_->AddChild(skillsView_->MakeHeroSecondSkills(skills_["s"]));

  const double buttonsY = top + GRID_HEIGHT + 8;
  AddButtons(buttonsY);
}

void cTacticSkills::Learn(const Value& level) {
  MarkChanged();
  // A level whose branch finds no room leaves the list as it was.
  if (!tactics::HasRoomForBranch(skills_["s"], level["sid"])) {
    cDialog::ShowDialog(
        main_, {.text = _(this, "Нет места для выбранного навыка"), .buttons = cDialog::BUTTON_OK, .isModal = true});
    return;
  }
  skills_["s"].Push({{"l", level["l"]}, {"sid", level["sid"]}, {"tid", level["tid"]}});
  Refresh();
}

void cTacticSkills::Refresh() {
  // The spend is recounted from the whole list each time, so there is no running figure to drift
  // from the skills held.
  const double remaining = available_ - tactics::SkillsSpend(skills_["s"], skills_["ts"]);
  skills_["sp"].Set("spc", remaining);
  grid_->Update(skills_);
  chosenHolder_->DiscardChildren();
  chosenHolder_->AddChild(skillsView_->MakeHeroSecondSkills(skills_["s"]));
  tactics::Spends shown = spends_;
  shown.skills = available_ - remaining;
  owner_.ShowBudget(shown, remaining, total_);
}

void cTacticSkills::Save() {
  Value sent = Value::List();
  // Only the tids are sent, in the order of the list.
  for (const Value& skill : skills_["s"]) sent.Push({{"tid", skill["tid"]}});
  Sending(available_ - skills_["sp"]["spc"].Number());
  // The flag stays set until the server confirms the save.
  main_.Module<cTactics>().CommandSetTacticHeroSkills(sent);
}

void cTacticSkills::Clear() {
  MarkChanged();
  skills_["s"].Clear();
  Refresh();
}
