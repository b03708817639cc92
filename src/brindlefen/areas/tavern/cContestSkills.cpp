/*
 * Lets the player spend skill points on secondary skills, using the controls that a cSkills sheet
 * makes. The learning control reports a picked level to Take, which adds it to chosen_, and
 * Refresh then redraws the control, the block of chosen skills and the points line from that list.
 * Send passes on the tid of each chosen level.
 */
#include "brindlefen/areas/tavern/cContestSkills.h"

#include "brindlefen/areas/hero/cSkillGrid.h"
#include "brindlefen/areas/hero/cSkills.h"
#include "brindlefen/areas/tavern/TavernRules.h"
#include "brindlefen/areas/tavern/cQuest.h"
#include "brindlefen/pControls/Ui.h"

namespace {

constexpr Point CONTENTS{460, 660};
constexpr double GAP = 5, VIEW_HEIGHT = 420, BLOCK_GAP = 10;
constexpr int MAX_GROUPS = 6;

}  // namespace

cContestSkills::cContestSkills(cMain& main, const Value& params)
    : cContestSetup(main, CONTENTS, _<cTavern>("Набор навыков")),
      table_(params["tids"]),
      budget_(params["sp"].Number()) {
  for (const Value& level : params["skills"]) chosen_.Push(level);
  points_ =
      contents_->Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE, .y = title_->Bottom(), .size = 14, .wordWrap = false});
  sheet_ = New<cSkills>(main, {});
  // Payload reads table_, budget_ and chosen_, so the earlier choice has to be in chosen_ by now.
  learnSkillControll_ = sheet_->MakeLearnSkillControll(Payload(), Weak([this](const Value& level) { Take(level); }));
  // Holds the line until Refresh writes the real text, since the control below is placed by the
  // bottom of this field.
  points_->SetHtml(" ");
  contents_->AddChild(learnSkillControll_, std::round((CONTENTS.x - learnSkillControll_->Width()) / 2),
                      points_->Bottom() + GAP);
  ui::Scroll(*contents_, learnSkillControll_, VIEW_HEIGHT);
  Refresh();
  // Refresh has to run first: it makes the block whose bottom places the buttons.
  AddFrameButtons(secondSkills_->Bottom() + 15);
}

Value cContestSkills::Payload() const {
  return {{"ts", table_},
          {"s", chosen_},
          {"sp", {{"sp", budget_}, {"spc", tavern::SkillPointsLeft(budget_, chosen_, table_)}}}};
}

void cContestSkills::Take(const Value& level) {
  MarkChanged();
  // The limit is on groups and not on levels, so the sid of the picked level goes into the count.
  if (tavern::ChosenSkillGroups(chosen_, level["sid"]) >= MAX_GROUPS) {
    cDialog::ShowDialog(
        main_, {.text = _(this, "Нет места для выбранного навыка!"), .buttons = cDialog::BUTTON_OK, .isModal = true});
    return;
  }
  chosen_.Push({{"l", level["l"]}, {"sid", level["sid"]}, {"tid", level["tid"]}});
  Refresh();
}

void cContestSkills::Refresh() {
  const Value payload = Payload();
  learnSkillControll_->Update(payload);
  if (secondSkills_) secondSkills_->Destroy();
  const auto block = contents_->AddChild(sheet_->MakeHeroSecondSkills(chosen_));
  // Placed by the height of the view, because the control scrolls inside it.
  block->MoveTo({std::round((CONTENTS.x - block->Width()) / 2), learnSkillControll_->Y() + VIEW_HEIGHT + BLOCK_GAP});
  secondSkills_ = block;
  points_->SetHtml(_(this, "Доступно очков навыков: %0 из %1", {payload["sp"]["spc"], budget_}));
  ui::CenterX(*points_, CONTENTS.x);
}

void cContestSkills::Send() {
  const Value skills = Value::List();
  for (const Value& level : chosen_) skills.Push({{"tid", level["tid"]}});
  main_.Module<cQuest>().CommandSetMatchSkills({{"s", skills}});
}

void cContestSkills::Clear() {
  MarkChanged();
  chosen_ = Value::List();
  Refresh();
}
