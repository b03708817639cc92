/*
 * Builds the hero's tabbed window and puts the server's answers into it. A click on a tab only
 * sends a command; the content comes back through ShowTabs, UpdateContainer or UpdateGamesList,
 * which build or refill a control and then bring its tab to the front. The controls register in a
 * map of weak references by container id, and that is how later updates, the close question and
 * the tooltip find them. ShowTabs has to deliver the inventory first, since it builds the doll and
 * the bags that later updates change and makes the window visible.
 */
#include "brindlefen/areas/hero/cHeroWindow.h"

#include "brindlefen/areas/hero/cAutobiography.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cHeroArmy.h"
#include "brindlefen/areas/hero/cHeroPerks.h"
#include "brindlefen/areas/hero/cHeroSpells.h"
#include "brindlefen/areas/hero/cInventoryItem.h"
#include "brindlefen/areas/hero/cItemGrid.h"
#include "brindlefen/areas/hero/cQuestsTab.h"
#include "brindlefen/areas/hero/cReferralsTab.h"
#include "brindlefen/areas/hero/cSavedSetBar.h"
#include "brindlefen/areas/hero/cSkills.h"
#include "brindlefen/areas/hero/cVassalsTab.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = cMain::WINDOW_WIDTH - 16, HEIGHT = 560, CONTENT_HEIGHT = 530, TABS_WIDTH = WIDTH - 25;
constexpr double HERO_ARMY_X = 15, HERO_ARMY_Y = 465;
// The skills, perks and spells are all clipped to this size. The saved-set bar goes under the
// sheet, for the skills at y = 350 + 5 = 355.
constexpr double SHEET_WIDTH = 740, SHEET_HEIGHT = 350;

// A null page makes ClickTab return at once, as for the inventory, which is not asked for by a
// click. A row with a page but a null command must be handled in ClickTab before its last line,
// which calls through the pointer; the battles are such a row.
struct Tab {
  const char* name;
  const char* image;
  const char* page;
  // The command has to be a member that cHero inherits from cHeroCommands: a pointer to a member
  // declared in cHero itself does not convert to this type.
  void (cHeroCommands::*command)();
};

// By tab id.
constexpr std::array<Tab, 10> TABS{{
    {"Инвентарь", "gui/ico/30x30/inventory.png", nullptr, nullptr},
    {"Навыки", "gui/ico/30x30/skills.png", "hero/skills", &cHero::CommandGetHeroSkills},
    {"Умения", "gui/ico/30x30/perks.png", "hero/perks", &cHero::CommandGetPerks},
    {"Магия", "gui/ico/30x30/magic.png", "hero/spells", &cHero::CommandGetHeroSpells},
    {"Медали", "gui/ico/30x30/medals.png", "hero/medals", &cHero::CommandGetHeroMedals},
    {"Битвы", "gui/ico/30x30/battles.png", "hero/battles", nullptr},
    {"Квесты", "gui/ico/30x30/quest.png", "hero/quests", &cHero::CommandQuests},
    {"Рефералы и ученики", "gui/ico/30x30/refs.png", "hero/referrals", &cHero::CommandReferals},
    {"Информация", "gui/ico/note.png", "hero/notes", &cHero::CommandGetNote},
    {"Вассалы", "gui/ico/30x30/vassals.png", "hero/vassals", &cHero::CommandVassals},
}};

// The order here is the order of the bag tabs, so the first entry is the one that MakeBags opens
// with. Each id is also the key under which the bag's grid is registered.
constexpr std::pair<int, const char*> BAGS[] = {{cHero::CONTAINER_ID_BACKPACK_COMMON, "Рюкзак"},
                                                {cHero::CONTAINER_ID_BACKPACK_SCROLLS, "Свитки"},
                                                {cHero::CONTAINER_ID_BACKPACK_RESOURCE, "Ресурсы"},
                                                {cHero::CONTAINER_ID_BACKPACK_QUEST, "Квестовые"},
                                                {cHero::CONTAINER_ID_BACKPACK_PRESENT, "Подарки"}};

// Picks the bag by the item's sid. An sid with no case of its own lands in the common backpack: 18
// goes to the scrolls, while 2 goes to the backpack.
int BagOf(const Value& item) {
  switch (item["sid"].Int()) {
    case 15:
    case 18:
      return cHero::CONTAINER_ID_BACKPACK_SCROLLS;
    case 1:
    case 13:
      return cHero::CONTAINER_ID_BACKPACK_RESOURCE;
    case 14:
      return cHero::CONTAINER_ID_BACKPACK_QUEST;
    case 17:
      return cHero::CONTAINER_ID_BACKPACK_PRESENT;
    default:
      return cHero::CONTAINER_ID_BACKPACK_COMMON;
  }
}

cWindow::Options Frame(cMain& main) {
  // The callback is bound to main and not to the window, because Frame runs while the arguments of
  // the base class are being made, when there is no window to bind to yet.
  const auto closeMailToo = main.Weak([&main] { main.Module<cHero>().Destroy(); });
  return {.flags = cWindow::FLAG_NEED_CENTER,
          .box = {.x = std::ceil((cMain::WINDOW_WIDTH - WIDTH) / 2),
                  .y = std::ceil((cMain::WINDOW_HEIGHT - HEIGHT) / 2) - 30,
                  .width = WIDTH,
                  .height = HEIGHT,
                  .shadow = true,
                  .OnEscClose = closeMailToo}};
}

}  // namespace

cHeroWindow::cHeroWindow(cMain& main) : cWindow(main, Frame(main)), hero_(main.Module<cHero>()) {
  SetVisible(false);
  ClipTo(WIDTH, HEIGHT);
  const auto content = New<cControlBase>(main, {.width = TABS_WIDTH, .height = CONTENT_HEIGHT});
  tabs_ = content->Add<cTabPanel>({.box = {.width = TABS_WIDTH, .height = 400},
                                   .button_width = 45,
                                   .button_offset = 4,
                                   .button_border = 6,
                                   .body_border = 5});
  AddTabs();
  content->ClipTo(TABS_WIDTH, CONTENT_HEIGHT);
  SetContents(content);
  // Drops the fraction of the X that the content has once SetContents has run. The close button
  // below is placed from the content's right edge, so this has to come before it.
  content->SetX(std::floor(content->X()));

  const auto close = ui::CancelButton(*this, Weak([this] { AskToClose(); }),
                                      {content->Right() - ui::OK_BUTTON_WIDTH, content->Y() + 10});
  ui::MinimizeButton(*this, *close, _(this, "Герой"), "heroWindow", this);
  PlaceArmy();
  hero_.ShowUnits();
}

cHeroWindow::~cHeroWindow() = default;

void cHeroWindow::PlaceArmy() {
  // Nothing is added while the hero has no army control. The method is public, so it can be called
  // again when there is one.
  if (const auto army = hero_.GetHeroArmy()) AddChild(army, HERO_ARMY_X, HERO_ARMY_Y);
}

void cHeroWindow::AddTabs() {
  // The tabs must be added in the order of TABS, because the index is also the id that
  // SetTabContent and ShowTab are given later. Each callback captures its own copy of the id.
  for (int id = 0; id < std::ssize(TABS); ++id) {
    tabs_->AddTab({.callBack = Weak([this, id] { ClickTab(id); }),
                   .image = TABS.at(id).image,
                   .fromCache = true,
                   .tooltip = _(this, TABS.at(id).name)});
  }
  tabs_->ShowTab(cHero::TAB_ID_INVENTORY);
}

void cHeroWindow::ClickTab(int id) {
  const Tab& tab = TABS.at(id);
  if (!tab.page) return;
  main_.TrackPageGoogle(tab.page);
  if (id == cHero::TAB_ID_BATTLES) {
    // The request keeps the tick of the list that is already there. With no list yet, it asks with
    // pvp = 0.
    const bool pvpOnly = battleList_ && battleList_->IsPvpTicked();
    return hero_.CommandGetBattles({{"id", hero_.GetHeroId()}, {"p", 1}, {"pvp", pvpOnly ? 1 : 0}});
  }
  // Asking the server again would bring a new cAutobiography in place of the one being edited, and
  // its unsaved text would be lost. So a click on the note tab then offers to save and sends no
  // command.
  const auto note = GetContainer(cHero::CONTAINER_ID_INFO).As<cAutobiography>();
  if (id == cHero::TAB_ID_NOTE && note && !note->IsSaved()) return note->AskToSave();
  (hero_.*tab.command)();
}

// Closes at once if the note was never opened or has been saved. Otherwise the hero module is
// destroyed only from the confirmation's callback.
void cHeroWindow::AskToClose() {
  const auto note = GetContainer(cHero::CONTAINER_ID_INFO).As<cAutobiography>();
  if (!note || note->IsSaved()) return hero_.Destroy();
  const Markup warning = "\n<FONT COLOR='#FF0000'>" + _(this, "Автобиография не сохранена!") + "</FONT>";
  ui::Confirm(main_, _(this, "Закрыть?") + warning, Weak([this] { hero_.Destroy(); }), 130);
}

// Gives null both for an id that was never registered and for a control that has gone since, as
// the map does not keep its controls alive.
Ref<cControlBase> cHeroWindow::GetContainer(int id) const {
  const auto found = containers_.find(id);
  return found == containers_.end() ? nullptr : found->second.Lock();
}

void cHeroWindow::ShowTabs(const Value& params) {
  // No other tab's payload is read here. When the inventory is absent, the window's visibility and
  // contents stay as they are and only the tab is switched.
  if (params["tabs"].Has(cHero::TAB_ID_INVENTORY)) {
    tabs_->SetTabContent(cHero::TAB_ID_INVENTORY, MakeInventory(params["tabs"][cHero::TAB_ID_INVENTORY]));
    SetVisible(true);
    TakeFocus();
  }
  tabs_->ShowTab(params["tab"].Int());
}

Ref<cControlBase> cHeroWindow::MakeInventory(const Value& params) {
  const auto pane = New<cControlBase>(main_);
  // The doll comes first: the bags' icons ask it what can be put on.
  const auto doll = pane->AddChild(MakeDoll(params));
  // The bags are placed from the doll's right edge, and their own right edge then gives the width
  // of the saved-set bar, so the three have to be made in this order.
  const auto bags = pane->AddChild(MakeBags(params["b"]), doll->Right() + 5, 0);
  pane->Add<cSavedSetBar>({.kind = cSavedSetBar::ITEMS, .y = doll->Bottom() + 2, .width = bags->Right()});
  AddItemsCountIcon(*pane, {0, doll->Bottom() + 4});
  return pane;
}

Ref<cControlBase> cHeroWindow::MakeDoll(const Value& params) {
  const auto doll = New<cDoll>(main_, {.container = cHero::CONTAINER_ID_DOLL, .arts = params["h"]});
  containers_[cHero::CONTAINER_ID_DOLL] = doll;
  if (params["e"].IsEmpty()) return doll;
  // The callback holds the params, so the button shows the effects that came with this payload.
  // UpdateDoll changes the items only and leaves this list as it was.
  const auto showEffects = Weak([this, params] {
    main_.GetData()->ShowHeroEffectsList({{"h", {{"hname", hero_.GetHeroName()}}}, {"e", params["e"]}});
  });
  ui::TextButton(*doll, _(this, "Эффекты"), 54, showEffects, {15, 15});
  return doll;
}

Ref<cControlBase> cHeroWindow::MakeBags(const Value& items) {
  // Items keep their incoming order within a bag. A bag that got none still receives an empty
  // list, as the lookup in the loop below creates its entry.
  std::map<int, Value> itemsByBag;
  for (const Value& item : items) itemsByBag[BagOf(item)].Push(item);

  const auto bags = New<cTabPanel>(main_, {.box = {.width = 430, .height = 315},
                                           .head_height = 35,
                                           .button_width = 75,
                                           .button_border = 13,
                                           .body_border = 11,
                                           .button_fontsize = 12});
  // This id stands for the panel with all the bags, while each grid is registered below under its
  // own bag's id.
  containers_[cHero::CONTAINER_ID_BACKPACK] = bags;
  for (const auto& [id, name] : BAGS) {
    // Only the common backpack takes its number of slots from the hero's params; the other bags
    // pass 0.
    const bool isBackpack = id == cHero::CONTAINER_ID_BACKPACK_COMMON;
    const auto grid =
        New<cItemGrid>(main_, {.box = {.width = 418, .height = 300},
                               .container = id,
                               .actions = {cInventoryItem::ITEM_ACTION_DELETE, cInventoryItem::ITEM_ACTION_ON,
                                           cInventoryItem::ITEM_ACTION_SELL, cInventoryItem::ITEM_ACTION_USE},
                               .inrow = 8,
                               .slots = isBackpack ? hero_.GetHeroParams()["slots"].Int() : 0,
                               .arts = itemsByBag[id]});
    containers_[id] = grid;
    // A bag counts as filled once UpdateContainer has put its list in, not when it was asked for.
    // Until then each click on its tab sends the request again.
    const auto askOnce = Weak([this, id = id] {
      if (!filled_.contains(id)) hero_.CommandGetHeroWContainer(id);
    });
    bags->AddTab({.name = _(this, name), .content = grid, .callBack = askOnce});
  }
  // This is a position in BAGS, not a container id.
  bags->ShowTab(0);
  return bags;
}

void cHeroWindow::AddItemsCountIcon(cControlBase& pane, Point at) {
  const auto icon = pane.Add<cControlBase>({.x = at.x, .y = at.y, .width = 30});
  ui::Image(*icon, "gui/buttons/help/up.png");
  // The numbers are read whenever the callback runs, so they follow later changes to the doll and
  // the bag. MakeDoll and MakeBags must have registered both controls before that. With 9 of 12
  // slots worn and 20 of 40 in the backpack, it gives 9 / 12 and 20 / 40.
  const auto count = Weak([this] {
    const SlotsInfo worn = GetContainer(cHero::CONTAINER_ID_DOLL).As<cDoll>()->GetSlotsInfo();
    const SlotsInfo bag = GetContainer(cHero::CONTAINER_ID_BACKPACK_COMMON).As<cItemGrid>()->GetSlotsInfo();
    return _(this, "Артефакты<br>На герое: %0 / %1<br>В Рюкзаке: %2 / %3",
             {worn.items, worn.slots, bag.items, bag.slots});
  });
  ui::Tooltip(main_, *icon, count, {.align = Align::Left});
}

// Content is taken in one of two ways. The doll, the skills, the spells and the bags keep their
// control and change what it holds; the perks and the remaining tabs get a new control with each
// answer.
void cHeroWindow::UpdateContainer(int id, const Value& content) {
  switch (id) {
    case cHero::CONTAINER_ID_DOLL:
      return UpdateDoll(content);
    case cHero::CONTAINER_ID_SKILLS:
      return UpdateSkills(content);
    case cHero::CONTAINER_ID_PERKS:
      return UpdatePerks(content);
    case cHero::CONTAINER_ID_SPELLS:
      return UpdateSpells(content);
    case cHero::CONTAINER_ID_REFERALS:
      return ShowContainer(id, cHero::TAB_ID_REFERALS, New<cReferralsTab>(main_, content));
    case cHero::CONTAINER_ID_QUESTS:
      return ShowContainer(id, cHero::TAB_ID_QUESTS, New<cQuestsTab>(main_, content["quests"]));
    case cHero::CONTAINER_ID_INFO:
      return ShowContainer(id, cHero::TAB_ID_NOTE, New<cAutobiography>(main_, content["n"]));
    case cHero::CONTAINER_ID_ACHIEVEMENT:
      return ShowContainer(id, cHero::TAB_ID_ACHIEVEMENT,
                           hero_.GetParts().recordPanels.MakeAchievements(content, 730, 370));
    case cHero::CONTAINER_ID_VASSALS:
      return ShowContainer(id, cHero::TAB_ID_VASSALS, New<cVassalsTab>(main_, content));
    default:
      // An id without a live grid is ignored, and the bag is then not marked as filled, so its tab
      // can still ask for the list.
      if (const auto bag = GetContainer(id).As<cItemGrid>()) {
        bag->UpdateContent(content);
        filled_.insert(id);
      }
  }
}

// The map refers to the content only weakly, so the tab panel is what has to keep it alive. The
// tab is brought to the front even if the user has opened another one since the request.
void cHeroWindow::ShowContainer(int id, int tab, const Ref<cControlBase>& content) {
  containers_[id] = content;
  tabs_->SetTabContent(tab, content);
  tabs_->ShowTab(tab);
}

void cHeroWindow::UpdateDoll(const Value& changes) {
  const auto doll = GetContainer(cHero::CONTAINER_ID_DOLL).As<cDoll>();
  if (!doll) return;
  // "off" lists slot numbers and "on" whole items. Removal goes first, so that an exchange works:
  // with 3 in "off" and a new item for slot 3 in "on", the slot is empty when the item arrives.
  for (const Value& slot : changes["off"]) doll->RemoveItem(slot.Int());
  for (const Value& item : changes["on"]) doll->AddItem(item);
}

void cHeroWindow::UpdateSkills(const Value& skills) {
  // The pane is built with the first answer and reused while it lives. The reference is weak, so
  // it turns null if the control goes, and the next answer builds a new pane.
  if (!heroSkills_) {
    const auto pane = New<cControlBase>(main_);
    heroSkills_ = pane->Add<cSkills>({.noCtrlKey = true});
    heroSkills_->ClipTo(SHEET_WIDTH, SHEET_HEIGHT);
    pane->Add<cSavedSetBar>({.kind = cSavedSetBar::SKILLS, .y = SHEET_HEIGHT + 5, .width = SHEET_WIDTH});
    ShowContainer(cHero::CONTAINER_ID_SKILLS, cHero::TAB_ID_SKILLS, pane);
  }
  heroSkills_->StoreInfo({.heroParams = hero_.GetHeroParams(), .specs = skills["specs"], .skills = skills});
  heroSkills_->Make();
  // ShowContainer switches the tab only when the pane is new, so this is what does it for a reused
  // one.
  tabs_->ShowTab(cHero::TAB_ID_SKILLS);
}

void cHeroWindow::UpdatePerks(const Value& perks) {
  // The sheet is made anew each time and filled before it is shown, so no member has to refer to
  // it.
  const auto sheet = New<cHeroPerks>(main_);
  sheet->ClipTo(SHEET_WIDTH, SHEET_HEIGHT);
  sheet->StoreInfo({.perksPoints = perks["pp"], .heroPerks = perks["p"], .perks = perks["ps"]});
  sheet->Make();
  ShowContainer(cHero::CONTAINER_ID_PERKS, cHero::TAB_ID_PERKS, sheet);
}

void cHeroWindow::UpdateSpells(const Value& spells) {
  if (!heroSpells_) {
    constexpr double TOP = 8;
    const auto pane = New<cControlBase>(main_, {.width = SHEET_WIDTH, .height = SHEET_HEIGHT});
    heroSpells_ = pane->Add<cHeroSpells>(
        {.OnTakeSpell = Weak([this](double count, const Value& id) { hero_.CommandTakeSpell(count, id); })});
    heroSpells_->SetY(TOP);
    heroSpells_->ClipTo(SHEET_WIDTH, SHEET_HEIGHT);
    // The bar starts at 8 + 350 - 2 = 356, two above the bottom of the clipped sheet.
    pane->Add<cSavedSetBar>({.kind = cSavedSetBar::SPELLS, .y = TOP + SHEET_HEIGHT - 2, .width = SHEET_WIDTH});
    ShowContainer(cHero::CONTAINER_ID_SPELLS, cHero::TAB_ID_SPELLS, pane);
  }
  heroSpells_->StoreInfo(spells);
  heroSpells_->Update();
  tabs_->ShowTab(cHero::TAB_ID_SPELLS);
}

void cHeroWindow::UpdateGamesList(const Value& params) {
  const Value battles = params["b"];
  // The total and the pvp filter are given to the list when it is made, so a change in either
  // needs a new list. Turning pages among 57 battles keeps the list; an answer that counts 58
  // replaces it.
  if (!battleList_ || battleList_->IsPvpOnly() != (battles["pvp"].Number() != 0) ||
      battleList_->GetBattlesCount() != battles["c"].Number()) {
    MakeBattles(battles);
  }
  // The answer counts pages from 0 and the pager from 1, so p = 2 selects button 3.
  battleList_->GetPager()->UpdatePagerButtons(ToInt(battles["p"].Number() + 1));
  battleList_->UpdateGamesList(params);
  tabs_->ShowTab(cHero::TAB_ID_BATTLES);
}

void cHeroWindow::MakeBattles(const Value& battles) {
  const auto pane = New<cControlBase>(main_);
  // Changing the filter starts again from page 0, since the other list may have fewer pages, while
  // turning a page keeps the tick. Both callbacks look at battleList_ when they run, not when they
  // are made.
  battleList_ = pane->AddChild(hero_.GetParts().recordPanels.MakeBattleList(
      {.height = 360,
       .hid = hero_.GetHeroId(),
       .totalElements = battles["c"].Number(),
       .month = battles["m"].Int(),
       .year = battles["y"].Int(),
       .pvpOnly = battles["pvp"].Number() != 0,
       .pageElementCount = battles["cp"].Number(),
       .gridWidth = 730,
       .CheckboxClickFunction = Weak([this](bool pvpOnly) { AskForBattles(0, pvpOnly); }),
       .pagerOnClickFunc = Weak([this](int page) { AskForBattles(page, battleList_->IsPvpTicked()); })}));
  pane->ClipTo(battleList_->Width(), battleList_->Height() + 5);
  ShowContainer(cHero::CONTAINER_ID_BATTLES, cHero::TAB_ID_BATTLES, pane);
}

// Stays within the month and year of the current list, which the request from ClickTab does not
// send. battleList_ must be set; the callers are that list's own callbacks.
void cHeroWindow::AskForBattles(int page, bool pvpOnly) {
  hero_.CommandGetBattles({{"id", hero_.GetHeroId()},
                           {"m", battleList_->GetMonth()},
                           {"y", battleList_->GetYear()},
                           {"p", page},
                           {"pvp", pvpOnly ? 1 : 0}});
}

void cHeroWindow::ShowQuestPage(const QString& text) {
  // The text is dropped if the quests tab has not been built or has gone.
  if (const auto quests = GetContainer(cHero::CONTAINER_ID_QUESTS).As<cQuestsTab>()) quests->ShowPage(text);
}
