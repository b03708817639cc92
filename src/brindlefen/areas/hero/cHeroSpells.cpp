/*
 * Shows two tabbed panels side by side, the spells known and the spells taken into battle, with a
 * page and a grid for each school. StoreInfo only keeps the payload and Update draws it, so
 * StoreInfo must come before each Update that should show new data. A fill sorts the entries by
 * school and level and leaves the cells to be made on demand. A click goes from the grid to Click,
 * which calls the owner's handler or opens a count window; its answer leaves through OnTakeSpell,
 * and the stored spells stay unchanged until the owner feeds them again.
 */
#include "brindlefen/areas/hero/cHeroSpells.h"

#include <map>

#include "brindlefen/areas/hero/HeroRules.h"
#include "brindlefen/areas/hero/cCountWindow.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"

namespace {

// The position in this array is also the index of the tab, of Panel::schools and of the result of
// SpellsBySchool. A change of order moves all of them together, but a fifth school would also need
// the arrays of 4 in the class to grow.
constexpr std::array SCHOOLS{cHero::SCHOOL_ID_FIRE, cHero::SCHOOL_ID_EARTH, cHero::SCHOOL_ID_AIR,
                             cHero::SCHOOL_ID_WATER};
// The panels and the gap add up to 450 + 10 + 278 = 738, the width given to the points line.
constexpr double KNOWN_WIDTH = 450, TAKEN_WIDTH = 278, GAP = 10, VIEW_HEIGHT = 235;
constexpr double CELL_WIDTH = 78, CELL_HEIGHT = 65, CELL_GAP = 5;
// Fifteen cells are three rows of five, 3 * 65 + 2 * 5 = 205 high, which fits into VIEW_HEIGHT. A
// fourth row would need 275.
constexpr std::size_t KNOWN_WITHOUT_SCROLLING = 15;

}  // namespace

cHeroSpells::cHeroSpells(cMain& main, const Options& options) : cControlBase(main), options_(options) {}

// The merge is done once here, so the battle panel and GetCurrentSpellCount read the same list.
void cHeroSpells::StoreInfo(const Value& spells) {
  spells_ = spells;
  heroBattleSpells_ = hero::MergeBattleSpells(spells);
}

// Reads the merged battle list and not the clicked record, whose count may come from the known
// panel. After another StoreInfo it therefore gives the new number for the same spell.
double cHeroSpells::GetCurrentSpellCount() const {
  return heroBattleSpells_.Find("tid", currentSpell_["id"])["c"].Number();
}

void cHeroSpells::Update() {
  // The tabs of the known panel show whether the sheet has been built; later calls only refill it.
  if (!known_.tabs) {
    BuildPanel(known_, 0, KNOWN_WIDTH, _(this, "Заклинания, известные герою"));
    BuildPanel(taken_, KNOWN_WIDTH + GAP, TAKEN_WIDTH, _(this, "Заклинания, выбранные для битвы"));
    // Both panels must exist by now, because ShowSchool turns the tabs of both.
    ShowSchool(0);
  }
  FillPanel(known_, spells_["s"]);
  FillPanel(taken_, heroBattleSpells_);
  if (!options_.needIpText) return;
  // The line is made once, and later updates only replace its text.
  if (!ipText_) ipText_ = ui::Title(*this, {}, {}, KNOWN_WIDTH + GAP + TAKEN_WIDTH);
  ipText_->SetHtml(_(this, "Для взятия заклинаний в битву доступно очков интеллекта: %0 из %1",
                     {spells_["ip"]["ipc"], spells_["ip"]["ip"]}));
}

void cHeroSpells::BuildPanel(Panel& panel, double x, double width, const Markup& title) {
  ui::CenteredInert(*this, cTextF::TEXT_TYPE_SIMPLE, title, 24, width)->SetX(x);
  panel.tabs = Add<cTabPanel>({.box = {.x = x, .y = 42, .width = width, .height = 265}, .button_width = 40});
  // Five cells take 5 * 83 - 5 = 410 of the known page's 430, and three take 3 * 83 - 5 = 244 of
  // the battle page's 258.
  const int inRow = panel.isBattle ? 3 : 5;
  const auto showInfo = Weak([this](const Value& record) {
    ui::ShowInfoWindow(main_, main_.GetData()->SpellInfoSprite({{"tid", record["id"]}, {"image", record["image"]}}));
  });
  for (int index = 0; index < std::ssize(SCHOOLS); ++index) {
    School& school = panel.schools.at(index);
    const auto page = New<cControlBase>(main_, {.width = width - 20, .height = VIEW_HEIGHT});
    // School holds weak references only, so the local reference keeps the page alive until AddTab
    // takes it as content.
    school.page = page;
    school.grid =
        page->Add<cItemsControll>({.box = {.width = inRow * (CELL_WIDTH + CELL_GAP) - CELL_GAP},
                                   .itemWidth = CELL_WIDTH,
                                   .itemHeight = CELL_HEIGHT,
                                   .indent = CELL_GAP,
                                   .indentY = CELL_GAP,
                                   .inRow = inRow,
                                   .OnClick = Weak([this](const Value& record, Event& event) { Click(record, event); }),
                                   .ctrlClick = showInfo});
    const int id = SCHOOLS.at(index);
    panel.tabs->AddTab({.content = page,
                        .callBack = Weak([this, index] { ShowSchool(index); }),
                        .image = QString("gui/ico/school_%1.png").arg(id),
                        .fromCache = true,
                        .tooltip = NameOf("school", id)});
  }
}

// A tab clicked in either panel comes here, so both panels show the same school.
void cHeroSpells::ShowSchool(int index) {
  known_.tabs->ShowTab(index);
  taken_.tabs->ShowTab(index);
}

std::array<std::vector<cHeroSpells::Known>, 4> cHeroSpells::SpellsBySchool(const Value& entries) const {
  // Each school's spells are gathered by level in one pass, those of a level in the order of the entries.
  std::array<std::map<int, std::vector<Known>>, SCHOOLS.size()> byLevel;
  QString missing;  // a line for each spell that the catalogue lacks, written at once
  for (const Value& entry : entries) {
    const XmlNode spell = main_.GetData()->Spell(entry["tid"]);
    if (!spell) {
      if (!missing.isEmpty()) missing += u'\n';
      missing += QStringLiteral("Oтсутствует XML-описание для заклинания: ");
      missing += entry.ToJson();
      continue;
    }
    // A spell whose level is below 1 is left out without a message, and so is one whose school is
    // not in SCHOOLS.
    const int level = spell["@LEVEL"].Int();
    if (level < 1) continue;
    // No school is 0, which is what a school written as no number reads as.
    const auto school = std::ranges::find(SCHOOLS, spell["@SCHOOL"].Number());
    if (school != SCHOOLS.end()) byLevel.at(school - SCHOOLS.begin())[level].push_back({entry, spell, level});
  }
  if (!missing.isEmpty()) main_.Debug(missing);
  std::array<std::vector<Known>, SCHOOLS.size()> bySchool;
  // The map runs through its levels in ascending order, so appending is enough to sort. Entries of
  // levels 3, 1, 3 come out as 1, 3, 3, with the two of level 3 in the order in which they came.
  for (std::size_t index = 0; index < SCHOOLS.size(); ++index) {
    for (auto& [level, spells] : byLevel.at(index))
      bySchool.at(index).insert(bySchool.at(index).end(), std::make_move_iterator(spells.begin()),
                                std::make_move_iterator(spells.end()));
  }
  return bySchool;
}

// Joins the catalogue's data with the hero's entry. CreateSpell, Click and the count window read
// these keys, so a renamed key must be changed there too.
Value cHeroSpells::RecordOf(const Known& known) {
  const XmlNode& spell = known.spell;
  const Value& entry = known.entry;
  return {{"id", spell["@ID"]},        {"school", spell["@SCHOOL"]},
          {"level", spell["@LEVEL"]},  {"image", ServerFile("pics/spells/small/", spell["@EFFECT"].Text(), ".png")},
          {"ip", spell["@IP"]},        {"tp", spell["@TP"]},
          {"tpc", spell["@TPC"]},      {"count", entry["c"]},
          {"iCount", entry["iCount"]}, {"noClick", entry["noClick"]}};
}

void cHeroSpells::FillPanel(Panel& panel, const Value& entries) {
  // The cell maker runs after this method has returned, so it shares ownership of the sorted
  // spells instead of pointing at a local.
  const auto bySchool = std::make_shared<const std::array<std::vector<Known>, 4>>(SpellsBySchool(entries));
  for (std::size_t index = 0; index < SCHOOLS.size(); ++index) {
    School& school = panel.schools.at(index);
    // The old cells are noted before the grid gets its new source and destroyed after it. An entry
    // can be empty, as a cell that was never in sight has not been made.
    const cItemsControll::Items oldCells = school.grid->GetItems();
    const std::size_t count = bySchool->at(index).size();
    // A spell's cell is made as it comes into sight.
    school.grid->SetLazyItems({.count = static_cast<int>(count)},
                              Weak([this, bySchool, index, isBattle = panel.isBattle](int cell) {
                                return CreateSpell(RecordOf(bySchool->at(index).at(cell)), isBattle);
                              }));
    for (const auto& cell : oldCells) {
      if (cell) cell->Destroy();
    }

    // A bar made earlier stays and is refreshed, even if the count has since fallen to 15 or
    // fewer.
    if (school.bar) {
      school.bar->ScrollForDelta(0);
      school.bar->Redraw();
    } else if (panel.isBattle || count > KNOWN_WITHOUT_SCROLLING) {
      // The battle panel gets a bar whatever its count; the known panel gets one from the
      // sixteenth spell.
      school.bar = ui::Scroll(*school.page.Lock(), school.grid.Lock(), VIEW_HEIGHT);
    }
  }
}

Ref<cCommonItem> cHeroSpells::CreateSpell(const Value& record, bool isBattle) const {
  const auto cell = New<cCommonItem>(main_, {.p = record,
                                             .box = {.width = CELL_WIDTH, .height = CELL_HEIGHT},
                                             .image = record["image"].Text(),
                                             .useCache = true});
  // Index 0 puts the scroll picture behind the cell's other children.
  cell->SetChildIndex(ui::Image(*cell, "gui/ico/spellscroll.png"), 0);
  const auto addNumber = [&](const Value& number, double y, Color color) {
    ui::GlowingText(*cell, {.type = cTextF::TEXT_TYPE_SIMPLE,
                            .text = markup::Plain(number.Text("0")),
                            .y = y,
                            .width = CELL_WIDTH - 2,
                            .color = color,
                            .align = Align::Right,
                            .fixedSize = true});
  };
  // The copies taken stand in white at the bottom, from y = 45, and only in the battle panel. The
  // `iCount` number stands in green at the top of a cell in either panel, when it is above 0.
  if (isBattle) addNumber(record["count"], CELL_HEIGHT - 20, 0xFFFFFF);
  if (record["iCount"].Number() > 0) addNumber(record["iCount"], 0, 0x77FF77);
  return cell;
}

void cHeroSpells::Click(const Value& record, Event& event) {
  // A spell set in an artifact is refused only when the sheet would open its own window. An owner
  // with OnSpellClick gets the click and decides for itself.
  if (record["noClick"].Truthy() && !options_.OnSpellClick) {
    ui::Notice(main_, _(this, "Это заклинание вставлено в артефакт"));
    return;
  }
  // Set before the callback, so that the owner can already ask for the current spell inside it.
  currentSpell_ = record;
  if (options_.OnSpellClick) return options_.OnSpellClick(record, event);
  TakeSpellWindow();
}

void cHeroSpells::TakeSpellWindow() {
  const double taken = GetCurrentSpellCount();
  const double price = currentSpell_["ip"].Number();
  const double most = hero::MaxSpellCopies(spells_["ip"]["ipc"].Number(), price, taken);
  // The callback captures values and not the sheet. With 2 copies taken, an answer of 2 calls
  // nothing and returns false, while 3 calls onTake(3, id) and returns true; 0 gives all the
  // copies back.
  const auto take = Unowned([taken, id = currentSpell_["id"], onTake = options_.OnTakeSpell](double count) {
    if (count != taken) onTake(count, id);
    return count != taken;
  });
  ui::ShowBesidePointer(main_, New<cCountWindow>(main_, {.size = {300, 150},
                                                         .title = NameOf("spell", currentSpell_["id"]),
                                                         .subject = _(this, "Цена") + ": " +
                                                                    Markup::Escaped(cUtils::GetSeparatedText(price)),
                                                         .minValue = 0,
                                                         .maxValue = most,
                                                         .value = taken,
                                                         .maxButtonValue = most,
                                                         .isDraggable = true,
                                                         .OnOk = take}));
}
