/*
 * Draws a hero's skill sheet: on the left the specialization, the base skills, the other
 * parameters and the six best learnt skills, on the right the skills that can be learnt. Make does
 * the drawing from info_ and can be called again; it keeps the panels and the grid, and rebuilds
 * the parts whose contents change. The numbers pass through shownParams_, which UpdateHeroData can
 * change without a full Make. Learning goes from the grid through a callback to cHero as a
 * command.
 */
#include "brindlefen/areas/hero/cSkills.h"

#include "brindlefen/areas/hero/HeroRules.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cSkillGrid.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double PANEL_WIDTH = 300, PANEL_HEIGHT = 350, LEARNING_WIDTH = 430;
// Tops of the four blocks of the left panel. The last has three rows of skills 48 apart, each 44
// high, and so ends at 200 + 140 = 340 of 350.
constexpr double SPECS_Y_COORD = 10, BASE_SKILLS_Y_COORD = 32, BASE_PARAMS_Y_COORD = 116, SECOND_SKILLS_Y_COORD = 200;
constexpr double X_INDENT = 4, ICON_LENGTH = 42, STRIP_WIDTH = 292, STRIP_HEIGHT = 17;
// The block always has this many places; those without a skill are drawn empty.
constexpr std::size_t SKILL_COUNT = 6;

// The parameters copied into shownParams_. UpdateHeroData passes over ids that are not there, so a
// new cell needs its id in this list.
constexpr const char* SHOWN_PARAMS[] = {"attack", "defense", "sp", "kn", "exp", "morale", "luck", "mpc", "mp"};

// One skill has three names: id is its key among the hero's parameters, file the name of its
// picture, and word its key in the catalogue.
struct BaseSkill {
  const char* id;
  const char* file;
  const char* word;
};

constexpr BaseSkill BASE_SKILLS[] = {
    {"attack", "att", "Атака"}, {"defense", "def", "Защита"}, {"sp", "sp", "Сила_магии"}, {"kn", "kn", "Знания"}};

Ref<cControlBase> CreateFoneSprite(cControlBase& parent, const Rect& box) {
  return parent.Add<cControlBase>({.x = box.x,
                                   .y = box.y,
                                   .width = box.width,
                                   .height = box.height,
                                   .backgroundColor = 0x000001,
                                   .backgroundAlpha = 0.3,
                                   .border = 12});
}

Ref<cControlBase> StonePanel(cControlBase& parent, double x, double width) {
  const auto panel = parent.Add<cControlBase>({.x = x, .width = width, .height = PANEL_HEIGHT, .border = 11});
  panel->SetStoneBackground();
  return panel;
}

// The text ignores the mouse, so that a press reaches the strip below it, where OpenInfoOnPress
// listens.
void AddStripText(cControlBase& strip, const Markup& html, double y) {
  strip.Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                     .text = html,
                     .y = y,
                     .width = strip.Width(),
                     .align = Align::Center,
                     .fixedSize = true,
                     .mouseEnabled = false});
}

// Marks the record as a "param" because the same record goes to SkillInfoSprite when the info
// window is opened.
Ref<cCommonItem> BaseCell(cMain& main, Value record, const Markup& title, const QString& image, bool showsZero) {
  record.Set("type", "param");
  return New<cCommonItem>(main, {.p = record,
                                 .box = {.width = ICON_LENGTH, .height = ICON_LENGTH},
                                 .title = title,
                                 .showCount = showsZero,
                                 .fixedSize = true,
                                 .image = image,
                                 .fromCache = true});
}

cItemsControll::Items BaseSkillCells(cMain& main, const Value& params) {
  cItemsControll::Items cells;
  for (const BaseSkill& skill : BASE_SKILLS) {
    cells.push_back(BaseCell(main, {{"id", skill.id}, {"tid", skill.word}, {"c", params[skill.id].Number()}},
                             NameOf("param", skill.word), QString("gui/skills/42/%1.gif").arg(skill.file), true));
  }
  return cells;
}

// Gives the four cells of the second row. Their counts are finished values or texts: grouped
// digits for experience, "current/full" for mana.
cItemsControll::Items BaseParamCells(cMain& main, const Value& params) {
  const auto cell = [&](const char* id, const char* name, const Value& shown, const QString& image, bool showsZero) {
    const Markup title = _<cSkills>(name);
    return BaseCell(main, {{"id", id}, {"tid", title}, {"name", name}, {"c", shown}}, title, image, showsZero);
  };
  const auto mood = [&](const char* id, const char* name) {
    // The value is also the name of the picture, so it is held to -3..3: a morale of 5 shows as 3
    // and loads 3.gif.
    const int value = Clamp(params[id].Int(), -3, 3);
    return cell(id, name, value, QString("gui/skills/%1/42/%2.gif").arg(id).arg(value), false);
  };
  // Current mana can have a fraction and is rounded down, so 17.8 of 40 reads "17/40" and never
  // more than the hero can spend.
  const QString mana = NumberText(std::floor(params["mpc"].Number())) + "/" + NumberText(params["mp"].Number());
  return {cell("exp", "Опыт", Grouped(params["exp"]), "gui/skills/42/exp.gif", true), mood("morale", "Мораль"),
          mood("luck", "Удача"), cell("mana", "Мана", mana, "gui/skills/42/mana.gif", true)};
}

}  // namespace

// Draws nothing yet; Make does that from info_.
cSkills::cSkills(cMain& main, const Options& options)
    : cControlBase(main, options.box), noCtrlKey_(options.noCtrlKey) {}

// The left panel has to come first, as all the blocks that follow are added to it. The numbers are
// copied before the rows that show them are made.
void cSkills::Make() {
  if (!heroPanel_) CreateHeroSkillsSprite();
  CreateHeroSpecsSprite();
  for (const char* id : SHOWN_PARAMS) shownParams_.Set(id, info_.heroParams[id].Number());
  CreateBaseRows();
  // The old block is destroyed first, or the new one would be drawn over it.
  if (secondSkills_) secondSkills_->Destroy();
  secondSkills_ = heroPanel_->AddChild(MakeHeroSecondSkills(info_.skills["s"]), X_INDENT, SECOND_SKILLS_Y_COORD);

  // Without this entry the learning half is neither made nor updated.
  const Value points = info_.skills["sp"];
  if (!points.Exists()) return;
  if (learnSkillControll_) {
    learnSkillControll_->Update(info_.skills);
  } else {
    MakeLearningSkillsSprite();
  }
  // The field is created by MakeLearningSkillsSprite, so the text can only be set after the branch
  // above. "spc" is shown as the points available out of "sp".
  expTextField_->SetHtml(_(this, "Доступно очков навыков: %0 из %1", {points["spc"], points["sp"]}));
}

// Takes changes as pairs of "id" and "c", such as "mpc" with 12, keeps those that are shown and
// redraws the two rows. Before Make there is no panel to draw on, and Make later sets all these
// numbers from info_.
void cSkills::UpdateHeroData(const Value& entries) {
  for (const Value& entry : entries) {
    if (shownParams_.Has(entry["id"])) shownParams_.Set(entry["id"], entry["c"].Number());
  }
  if (heroPanel_) CreateBaseRows();
}

void cSkills::CreateHeroSkillsSprite() {
  const auto panel = StonePanel(*this, 0, PANEL_WIDTH);
  // The strips behind the two rows are made once with the panel, so they lie below the rows, which
  // CreateBaseRows replaces.
  for (const double y : {BASE_SKILLS_Y_COORD, BASE_PARAMS_Y_COORD}) {
    CreateFoneSprite(*panel, {X_INDENT, y, STRIP_WIDTH, STRIP_HEIGHT});
  }
  heroPanel_ = panel;
}

// Made anew at each Make. Only the first specialization is shown, and without one the strip says
// so and does not react to a press.
void cSkills::CreateHeroSpecsSprite() {
  if (specs_) specs_->Destroy();
  const auto line = CreateFoneSprite(*heroPanel_.Lock(), {X_INDENT, SPECS_Y_COORD, STRIP_WIDTH, STRIP_HEIGHT});
  specs_ = line;
  const Value id = info_.specs[0]["sid"];
  AddStripText(*line, _(this, "Специализация") + ": " + (id.Exists() ? NameOf("spec", id) : _(this, "нет")), 0);
  if (id.Exists())
    OpenInfoOnPress(*line, {{"tid", id}, {"image", ServerFile("pics/specs/", id.Text(), ".png")}, {"type", "spec"}});
}

void cSkills::CreateBaseRows() {
  // Four icons and three gaps are 4 * 42 + 3 * 25 = 243 wide, so in a panel of 300 the rows start
  // at 28.
  constexpr double GAP = 25, ROW_WIDTH = 4 * ICON_LENGTH + 3 * GAP;
  if (baseRows_) baseRows_->Destroy();
  baseRows_ = heroPanel_->Add<cControlBase>({.x = std::floor((PANEL_WIDTH - ROW_WIDTH) / 2)});
  const auto showInfo =
      Weak([this](const Value& record) { ui::ShowInfoWindow(main_, main_.GetData()->SkillInfoSprite(record), false); });
  // Both rows read shownParams_ and not info_, so that they show changes that came after the last
  // Make.
  for (const auto& [y, cells] : {std::pair(BASE_SKILLS_Y_COORD, BaseSkillCells(main_, shownParams_)),
                                 std::pair(BASE_PARAMS_Y_COORD, BaseParamCells(main_, shownParams_))}) {
    baseRows_->Add<cItemsControll>({.box = {.y = y},
                                    .items = cells,
                                    .itemWidth = ICON_LENGTH,
                                    .indent = GAP,
                                    .noCtrlKey = noCtrlKey_,
                                    .ctrlClick = showInfo});
  }
}

// Returns a block that has no parent yet, so the caller decides where it stands.
Ref<cControlBase> cSkills::MakeHeroSecondSkills(const Value& learnt) {
  std::vector<Value> skills = hero::BestSkills(learnt);
  // Cuts a longer list to six and fills a shorter one with empty values, which AddSecondSkill
  // draws as empty places.
  skills.resize(SKILL_COUNT);
  const auto block = New<cControlBase>(main_);
  for (std::size_t index = 0; index < SKILL_COUNT; ++index) {
    // Two to a row: index 3 stands at x 148 and y 48.
    AddSecondSkill(*block, {index % 2 * 148, index / 2 * 48}, skills.at(index));
  }
  return block;
}

void cSkills::AddSecondSkill(cControlBase& block, Point at, const Value& skill) {
  const auto cell = block.Add<cControlBase>({.x = at.x, .y = at.y, .width = 144, .height = 44});
  // A place without a skill has no id and takes the picture named "0"; it then gets its background
  // but neither text nor info.
  const QString id = skill["tid"].Text("0");
  ui::LoadImage(*cell, ServerFile("pics/skills/", id, ".png"));
  const auto box = CreateFoneSprite(*cell, {46, 0, 98, 44});
  if (!skill.Exists()) return;
  // The catalogue's own name, its first word on a line of its own.
  const QString name = NameOf("skill", id);
  AddStripText(*box, Markup::Own(name.section(' ', 0, 0) + "\n" + name.section(' ', 1)), 0);
  // The text just added is the box's first child; it is centred over the 44 pixels of the box.
  ui::CenterY(*box->ChildAt(0), 44);
  OpenInfoOnPress(*cell,
                  {{"tid", skill["tid"]}, {"image", ServerFile("pics/skills/big/", id, ".png")}, {"type", "skill"}});
}

// Opens the info with Ctrl held, or on any press when noCtrlKey_ was set. That flag is copied, as
// the handler is tied to main_ and may outlive the sheet.
void cSkills::OpenInfoOnPress(DisplayObject& object, const Value& record) {
  // It does not need the sheet, which those who take only the block of skills may drop.
  object.On(Event::PRESS, main_.Weak([&main = main_, record, always = noCtrlKey_](const Event& event) {
    if (always || main.GetKeys(event).ctrl) ui::ShowInfoWindow(main, main.GetData()->SkillInfoSprite(record));
  }));
}

Ref<cSkillGrid> cSkills::MakeLearnSkillControll(const Value& skills, Callback<const Value&> onClick) {
  return New<cSkillGrid>(main_, {.skills = skills, .OnClick = std::move(onClick)});
}

void cSkills::MakeLearningSkillsSprite() {
  // Starts 10 to the right of the left panel and ends at 310 + 430 = 740.
  const auto panel = StonePanel(*this, PANEL_WIDTH + 10, LEARNING_WIDTH);
  const auto strip = CreateFoneSprite(*panel, {X_INDENT, SPECS_Y_COORD, LEARNING_WIDTH - 2 * X_INDENT, 26});
  ui::Title(*strip, _(this, "Изучение навыков"), {0, 1}, strip->Width());
  // Left empty here; Make fills in the points after each update.
  expTextField_ = ui::CenteredInert(*panel, cTextF::TEXT_TYPE_SIMPLE, {}, 46, LEARNING_WIDTH);

  // The grid has already asked the player when this is called, so the command is sent at once.
  const auto grid = MakeLearnSkillControll(
      info_.skills, Weak([this](const Value& record) { main_.Module<cHero>().CommandLearnSkill(record["id"]); }));
  learnSkillControll_ = panel->AddChild(grid, 20, 75);
  // The visible part ends at 75 + 267 = 342, inside the panel's 350; longer lists scroll.
  ui::Scroll(*panel, grid, 267);
}
