/*
 * Shows two tabbed lists of spells, the guild's and the hero's, above and beside a panel that
 * sells the selected guild spell. The constructor sorts the catalogue's spells by school and level
 * once; Update then rebuilds both lists from the hero's spells and can run again whenever those
 * change. heroSpells_ links the two lists, as it decides which guild cells are grey. A click on a
 * guild cell goes through SelectSpell, which fills the panel, and the buy button leads through a
 * question to cCity's learn command. Nothing here marks a spell as learned by itself: that takes
 * another call of Update.
 */
#include "brindlefen/areas/city/cMageGuild.h"

#include <memory>

#include "brindlefen/areas/city/CityWidgets.h"
#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Panels.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/display/Bitmap.h"

namespace {

constexpr double WINDOW_WIDTH = cMain::WINDOW_WIDTH - 50, WINDOW_HEIGHT = cMain::WINDOW_HEIGHT - cMain::TOP_HEIGHT - 50;
constexpr double WIDTH = WINDOW_WIDTH - 30, HEIGHT = WINDOW_HEIGHT - 30;
constexpr Rect GUILD_LIST(0, 42, 430, 375), HERO_LIST(440, 42, 280, 585), BUY_PANEL(0, 467, 430, 200);

constexpr double CELL_WIDTH = 78, CELL_HEIGHT = 65, GAP = 5;
constexpr int GUILD_IN_ROW = 5, HERO_IN_ROW = 3;
// The guild's height is five rows of 65 with four gaps of 5, which makes 345.
constexpr Point GUILD_GRID(410, 345), HERO_GRID(245, 545);

// This order sets the order of the hero's tabs and the first places among the guild's tabs.
constexpr int SCHOOLS[] = {cHero::SCHOOL_ID_FIRE, cHero::SCHOOL_ID_EARTH, cHero::SCHOOL_ID_AIR, cHero::SCHOOL_ID_WATER};

void AddSchoolTab(cTabPanel& tabs, int school) {
  tabs.AddTab(
      {.image = QString("gui/ico/school_%1.png").arg(school), .fromCache = true, .tooltip = NameOf("school", school)});
}

Ref<cCommonItem> MakeBlankCell(cMain& main) {
  return New<cCommonItem>(main, {.p = {{"mouseEnabled", false}}, .box = {.width = CELL_WIDTH, .height = CELL_HEIGHT}});
}

}  // namespace

cMageGuild::cMageGuild(cMain& main, int level, const Value& heroSpells)
    : cWindow(main, city::ModalWindow(WINDOW_WIDTH, WINDOW_HEIGHT)) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Магическая гильдия ") + markup::Plain(level), 0,
                    WIDTH);

  // The schools must be known before the guild's tabs are added, as each school left in
  // guildSchools_ gets one tab.
  CollectGuildSpells(level);
  guildTabs_ = AddList(*contents, _(this, "Заклинания, доступные в гильдии"), GUILD_LIST);
  for (const School& school : guildSchools_) AddSchoolTab(*guildTabs_, school.id);
  heroTabs_ = AddList(*contents, _(this, "Заклинания, известные герою"), HERO_LIST);
  for (const int school : SCHOOLS) AddSchoolTab(*heroTabs_, school);
  for (const auto& tabs : {guildTabs_, heroTabs_}) tabs->ShowTab(0);
  CreateBuySprite(*contents);

  contents->ClipTo(WIDTH, HEIGHT);
  SetContents(contents);
  city::CloseButton(*this, WINDOW_WIDTH);
  // This comes last because Update writes to the tabs, the texts, the price and the button made
  // above.
  Update(heroSpells);
}

cMageGuild::~cMageGuild() = default;

void cMageGuild::Update(const Value& heroSpells) {
  // The cells are about to be replaced. Clearing currentSpell_ also lets a click on the same spell
  // fill the panel again, where SelectSpell would otherwise return early.
  DropSelection();
  // The hero's list comes first: it tells which of the guild's spells are grey.
  CreateHeroSpellList(heroSpells);
  CreateGuildSpellList();
}

void cMageGuild::CollectGuildSpells(int level) {
  // The four usual schools are entered first, even without spells, so that their order does not
  // depend on the order of the catalogue.
  for (const int id : SCHOOLS) guildSchools_.push_back({.id = id});
  for (const XmlNode& spell : main_.GetData()->GetSpellData({})) {
    const int spellLevel = spell["@LEVEL"].Int();
    // A guild of level 3 keeps spells of levels 1 to 3; a level of 0 or a higher one is passed
    // over.
    if (spellLevel < 1 || spellLevel > level) continue;
    const int id = spell["@SCHOOL"].Int();
    auto school = std::ranges::find(guildSchools_, id, &School::id);
    // A school outside the usual four goes to the end. The iterator is taken anew from insert,
    // since growing the vector can invalidate the old one.
    if (school == guildSchools_.end()) school = guildSchools_.insert(school, {.id = id});
    school->spells[spellLevel].push_back(spell);
  }
  // Schools without a spell at this guild level get no tab. CreateGuildSpellList relies on this
  // when it reads the last level of each school, which an empty map does not have.
  std::erase_if(guildSchools_, [](const School& school) { return school.spells.empty(); });
}

Ref<cTabPanel> cMageGuild::AddList(cControlBase& contents, const Markup& caption, const Rect& body) {
  ui::CenteredInert(contents, cTextF::TEXT_TYPE_SIMPLE, caption, body.y - 18, body.width)->SetX(body.x);
  return contents.Add<cTabPanel>(
      {.box = {.x = body.x, .y = body.y, .width = body.width, .height = body.height}, .button_width = 60});
}

void cMageGuild::CreateBuySprite(cControlBase& contents) {
  const auto panel = ui::FramedBox(contents, BUY_PANEL, cBorder::TYPE_10);
  name_ = ui::CenteredInert(*panel, cTextF::TEXT_TYPE_TITLE, {}, 5, BUY_PANEL.width);
  description_ = ui::CenteredInert(*panel, cTextF::TEXT_TYPE_SIMPLE, {}, 30, BUY_PANEL.width - 20);
  description_->SetX(10);
  const double buttonY = BUY_PANEL.height - ui::BUTTON_HEIGHT - 8;
  priceSprite_ = panel->Add<cControlBase>({.y = buttonY - ui::ITEM_CELL_SIZE - 6});
  confirmButton_ = panel->Add<cButtonBuy>({.box = {.y = buttonY}, .OnClick = Weak([this] { AskToBuy(); })});
  ui::CenterX(*confirmButton_, BUY_PANEL.width);
}

void cMageGuild::CreateHeroSpellList(const Value& heroSpells) {
  heroSpells_.clear();
  std::map<int, SpellsByLevel> bySchool;
  for (const Value& record : heroSpells) {
    const XmlNode spell = main_.GetData()->Spell(record["tid"]);
    // A spell that the catalogue lacks is logged and skipped, so the rest of the list still
    // appears.
    if (!spell) {
      main_.Log("Oтсутствует XML-описание для заклинания: " + record.ToJson());
      continue;
    }
    // The id is noted before level and school are looked at. A known spell that gets no cell in
    // the hero's tabs still counts as known for the guild's list.
    heroSpells_.insert(spell["@ID"].Text());
    if (const int level = spell["@LEVEL"].Int(); level > 0) bySchool[spell["@SCHOOL"].Int()][level].push_back(spell);
  }

  // The hero's tabs exist for all four schools, so each one gets a grid here, if only an empty
  // one; `tab` keeps step with the order in which the constructor added them.
  for (int tab = 0; const int school : SCHOOLS) {
    // A school's known spells by level; more than the grid holds scroll beside a bar, each cell made as it comes into
    // sight.
    const auto spells = std::make_shared<std::vector<XmlNode>>();
    // The map runs through its levels in rising order, so the lowest spells come first. The list
    // is shared with the callback below, which needs it after this method has returned.
    for (const auto& [level, ofLevel] : bySchool[school]) spells->insert(spells->end(), ofLevel.begin(), ofLevel.end());
    const int count = static_cast<int>(spells->size());
    const auto grid = MakeGrid({.inRow = HERO_IN_ROW}, HERO_GRID);
    grid->ClipTo(HERO_GRID.x, HERO_GRID.y);
    grid->SetLazyItems({.count = count},
                       Weak([this, spells](int index) { return MakeSpellCell(spells->at(index), false); }));
    // Rounded up to whole rows, without a gap after the last. 21 spells make 7 rows, 7 * 70 - 5 =
    // 485, which fits into 545; 22 make 8 rows, 555 high, and need the scrolling view.
    const int rows = (count + HERO_IN_ROW - 1) / HERO_IN_ROW;
    if (rows * (CELL_HEIGHT + GAP) - GAP > HERO_GRID.y) {
      const auto view = New<cControlBase>(main_, {.width = HERO_GRID.x, .height = HERO_GRID.y});
      ui::Scroll(*view, grid, HERO_GRID.y);
      heroTabs_->SetTabContent(tab++, view);
    } else {
      heroTabs_->SetTabContent(tab++, grid);
    }
  }
}

// A row for each level up to the school's highest, filled up with blanks.
void cMageGuild::CreateGuildSpellList() {
  int tab = 0;
  for (School& school : guildSchools_) {
    cItemsControll::Items cells;
    const int highestLevel = school.spells.rbegin()->first;
    for (int level = 1; level <= highestLevel; ++level) {
      // Each level starts a new row: three spells are followed by two blanks, and a level without
      // spells becomes five blanks. This keeps a row's place equal to its level.
      const std::size_t rowEnd = cells.size() + GUILD_IN_ROW;
      for (const XmlNode& spell : school.spells[level])
        cells.push_back(MakeSpellCell(spell, heroSpells_.contains(spell["@ID"].Text())));
      while (cells.size() < rowEnd) cells.push_back(MakeBlankCell(main_));
    }
    // The grid is kept in the school, because SelectSpell has to reach the cells of all tabs, not
    // just the open one.
    school.grid = MakeGrid({.items = cells,
                            .inRow = GUILD_IN_ROW,
                            .selectable = true,
                            .selectFirstItem = false,
                            .OnClick = Weak([this](const Value& record) { SelectSpell(record); })},
                           GUILD_GRID);
    guildTabs_->SetTabContent(tab++, school.grid);
  }
}

// Adds what both lists have in common to the caller's options: the cell size, the row gap and the
// spell details on a ctrl-click. `options` is a copy, so the caller's own stays as it was.
Ref<cItemsControll> cMageGuild::MakeGrid(cItemsControll::Options options, Point leastSize) {
  options.box = {.width = leastSize.x, .height = leastSize.y};
  options.itemWidth = CELL_WIDTH;
  options.itemHeight = CELL_HEIGHT;
  options.indentY = GAP;
  options.ctrlClick = Weak([this](const Value& record) { ShowSpellInfo(record); });
  return New<cItemsControll>(main_, options);
}

Ref<cCommonItem> cMageGuild::MakeSpellCell(const XmlNode& spell, bool isGrey) const {
  const Filters filters = isGrey ? Filters{ui::GREYSCALE} : Filters{};
  // The `id` and `enabled` stored here come back in the record of a click, where SelectSpell reads
  // them.
  const auto cell = New<cCommonItem>(main_, {.p = {{"id", spell["@ID"]}, {"enabled", !isGrey}},
                                             .box = {.width = CELL_WIDTH, .height = CELL_HEIGHT},
                                             .image = ServerFile("pics/spells/small/", spell["@EFFECT"].Text(), ".png"),
                                             .imageFilters = filters});
  const auto scroll = ui::Image(*cell, "gui/ico/spellscroll.png");
  scroll->SetFilters(filters);
  ui::Center(*scroll, {0, 0, CELL_WIDTH, CELL_HEIGHT});
  // The scroll was added last and would cover the spell's picture; index 0 puts it behind.
  cell->SetChildIndex(scroll, 0);
  return cell;
}

void cMageGuild::SelectSpell(const Value& record) {
  TakeFocus();
  const Value id = record["id"];
  // The selection is one for all tabs: the grid that holds the spell marks its cell, and the
  // others drop their focus, so a spell chosen earlier under another school does not stay marked.
  for (const School& school : guildSchools_) {
    const auto cell = school.grid->GetItemByInnerId(id);
    cell ? cell->SetItemBorder(cBorder::TYPE_13) : school.grid->SetFocusItem(nullptr);
  }
  // The borders are set before this check, so a second click on the same spell renews its mark but
  // leaves the panel alone.
  if (id == currentSpell_) return;

  currentSpell_ = id;
  name_->SetHtml(NameOf("spell", id));
  // The description is the catalogue's text as it stands, but for its line breaks; where the catalogue has none, its
  // key, which the catalogue gives escaped for markup.
  const QString key = "spell::text::" + id.Text(), description = TextOf("spell", id);
  description_->SetText(HasCatalogueText(key)   ? QString(description).replace("<br>", "\n")
                        : description.isEmpty() ? description
                                                : key);
  ShowPrice(main_.GetData()->Spell(id).Child("PRICE"));
  // A spell that the hero already knows has `enabled` false, so it cannot be bought again.
  confirmButton_->SetEnabled(record["enabled"].Truthy());
}

void cMageGuild::DropSelection() {
  currentSpell_ = {};
  name_->SetText({});
  description_->SetText({});
  priceSprite_->DiscardChildren();
  confirmButton_->SetEnabled(false);
}

void cMageGuild::ShowPrice(const XmlNode& price) {
  priceSprite_->DiscardChildren();
  const auto showInfo = Weak([this](const Value& record) {
    ui::ShowInfoWindow(main_, main_.GetData()->ItemInfoSprite({{"tid", record["tid"]}}));
  });
  // The number of cells varies with the price, so the row is centred afresh for each spell.
  ui::CenterX(*ui::PriceItemCells(*priceSprite_, price.Children("ITEM"), {.ctrlClick = showInfo}), BUY_PANEL.width);
}

void cMageGuild::ShowSpellInfo(const Value& record) {
  ui::ShowInfoWindow(main_, main_.GetData()->SpellInfoSprite({{"tid", record["id"]}, {"image", record["image"]}}));
}

void cMageGuild::AskToBuy() {
  const Markup question =
      _(this, "Заклинание") + " " + NameOf("spell", currentSpell_) + "\n\n" + _(this, "Купить") + "?";
  // The id is copied when the question opens. The answer then buys the spell that was asked about,
  // even if the selection has changed or been dropped by an Update meanwhile.
  ui::Confirm(main_, question,
              Keep([this, id = currentSpell_.Number()] { main_.Module<cCity>().CommandLearnSpell(id); }));
}
