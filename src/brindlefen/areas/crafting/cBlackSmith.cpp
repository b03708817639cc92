/*
 * Runs the smithy window and its exchange with the server. The city's bsmith action and the
 * repaired and items answers go to Update(), which opens the window if there is none and refills
 * the state smithy. A tab click only sends a command found through TABS; the content comes later,
 * when the answer reaches its Action method, which builds a control and hands it to SetTab(). The
 * window, the tab panel and the share buttons are held weakly, so answers for the other tabs
 * change nothing on screen once the window is closed. Rates and place parameters live in the
 * module and outlast the tabs.
 */
#include "brindlefen/areas/crafting/cBlackSmith.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/crafting/CraftingCells.h"
#include "brindlefen/areas/crafting/cCraftTab.h"
#include "brindlefen/areas/crafting/cEnchantCard.h"
#include "brindlefen/areas/crafting/cEnchantTab.h"
#include "brindlefen/areas/crafting/cPlaceCard.h"
#include "brindlefen/areas/crafting/cSmithPlacesTab.h"
#include "brindlefen/areas/crafting/cStateSmithyTab.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cTabPanel.h"

namespace {

// The tabs start 5 below the heading, so the heading may take up to 65 (510 - 440 - 5) before the
// clip cuts the tabs. MARGIN is added once to each side length: the window is 730 by 540.
constexpr double CONTENT_WIDTH = 700, CONTENT_HEIGHT = 510, TABS_HEIGHT = 440, MARGIN = 30;
// In the order of the rows and keys in ShowShareWindow(): pct, cpct, mi, ma.
constexpr double SHARE_FIELD_DEFAULTS[] = {100, 100, 1, 99};
constexpr double ENCHANT_PRICE_DEFAULT = 100;

struct Tab {
  const char* name;
  // Null for a tab whose clicks are not reported; ClickTab() tests it before tracking.
  const char* page;
  void (cBlackSmith::*command)();
};

// By tab id.
constexpr Tab TABS[] = {
    {"Госкузница", nullptr, &cBlackSmith::CommandItems},
    {"Кузница", "city/smithy/private", &cBlackSmith::CommandInfo},
    {"Кузнецы", "city/smithy/shared", &cBlackSmith::CommandAvailable},
    {"Заклинатели", "city/smithy/enchant", &cBlackSmith::CommandEnchantInfo},
    {"Создание", "city/smithy/craft", &cBlackSmith::CommandCraftInfo},
};

}  // namespace

cBlackSmith::cBlackSmith(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  // The opening action is registered with the city's module rather than in EnumerateActions(),
  // because it arrives among the city's answers.
  main_.Module<cCity>().AddAction("bsmith", Weak([this](const Value& params) { ActionBlackSmith(params); }));
}

cBlackSmith::~cBlackSmith() = default;

void cBlackSmith::EnumerateActions() {
  AddAction("repaired", &cBlackSmith::ActionRepair);
  AddAction("bs", &cBlackSmith::ActionInfo);
  AddAction("share", &cBlackSmith::ActionShare);
  AddAction("unshare", &cBlackSmith::ActionUnshare);
  AddAction("available", &cBlackSmith::ActionAvailable);
  AddAction("items", &cBlackSmith::ActionItems);
  AddAction("enchant_info", &cBlackSmith::ActionEnchantInfo);
  AddAction("enchant", &cBlackSmith::ActionEnchant);
  AddAction("craft", &cBlackSmith::ActionCraft);
  AddAction("craft_info", &cBlackSmith::ActionCraftInfo);
}

void cBlackSmith::Update(const Value& params) {
  // An answer without dpct or ppct leaves the earlier rate standing. Both are stored before the
  // tab is made, so that a tab asking for GetStrRate() or GetPercentRate() gets the rates of this
  // answer.
  if (params["dpct"].Exists()) strRate_ = params["dpct"].Number();
  if (params["ppct"].Exists()) percentRate_ = params["ppct"].Number();
  // Must come before SetTab(), which destroys the content it is given when no window is open.
  if (!blackSmith_) MakeBlackSmith();
  SetTab(TAB_ID_STATE_BLACKSMITH, MakeStateBlackSmith(params));
}

void cBlackSmith::MakeBlackSmith() {
  const auto content = New<cControlBase>(main_);
  content->ClipTo(CONTENT_WIDTH, CONTENT_HEIGHT);
  const auto title = crafting::Heading(*content, _(this, "Кузница"), 0, CONTENT_WIDTH);
  const auto tabs = content->Add<cTabPanel>(
      {.box = {.y = title->Bottom() + 5, .width = CONTENT_WIDTH, .height = TABS_HEIGHT}, .button_width = 120});
  // The index serves as tab id, as row of TABS and as the id given to ClickTab(), so the order of
  // the table must follow the TAB_ID constants.
  for (int id = 0; id < std::ssize(TABS); ++id) {
    tabs->AddTab({.name = _(this, TABS[id].name), .callBack = Weak([this, id] { ClickTab(id); })});
    tabs->SetTabContent(id, MakeTab(id));
  }
  tabs->ShowTab(TAB_ID_STATE_BLACKSMITH);

  const auto window = New<cWindow>(main_, {.contents = content,
                                           .flags = cWindow::FLAG_NEED_CENTER,
                                           .box = {.width = CONTENT_WIDTH + MARGIN,
                                                   .height = CONTENT_HEIGHT + MARGIN,
                                                   .shadow = true,
                                                   .isModal = true,
                                                   .OnEscClose = [] {}}});
  // The button lies within the window's own contents. A strong reference in its callback would
  // close a ring of ownership and keep the window alive after closing.
  const WeakRef<cWindow> weak = window;
  ui::CancelButton(*content, Weak([weak] {
    if (const auto open = weak.Lock()) open->Destroy();
  }),
                   {CONTENT_WIDTH - 54, 0});
  // These members are weak: the local references keep the window and its tabs alive until
  // ShowCentered() puts the window on show.
  blackSmith_ = window;
  blackSmithTabs_ = tabs;
  ui::ShowCentered(main_, window);
}

// A blank control that fills each tab until the server's answer replaces it through SetTab().
Ref<cControlBase> cBlackSmith::MakeTab(int) { return New<cControlBase>(main_); }

Ref<cControlBase> cBlackSmith::MakeStateBlackSmith(const Value& params) {
  return New<cStateSmithyTab>(main_, *this, params);
}

Ref<cControlBase> cBlackSmith::MakeHeroBlackSmith(const Value& params) {
  return New<cSmithPlacesTab>(main_, *this, params, BLACKSMITH_TYPE_HERO);
}

Ref<cControlBase> cBlackSmith::MakeShareBlackSmith(const Value& params) {
  return New<cSmithPlacesTab>(main_, *this, params, BLACKSMITH_TYPE_OUTER);
}

Ref<cControlBase> cBlackSmith::MakeEnchantInfo(const Value& params) { return New<cEnchantTab>(main_, *this, params); }

Ref<cControlBase> cBlackSmith::MakeCraftInfo(const Value& params) { return New<cCraftTab>(main_, *this, params); }

Ref<cControlBase> cBlackSmith::MakePlace(const Value& place, const Ref<cItemsControll>& itemsGrid, int bsType) {
  return New<cPlaceCard>(main_, *this, place, itemsGrid, bsType);
}

Ref<cControlBase> cBlackSmith::MakeEnchantingPlace(const Value& place, const Ref<cItemsControll>& artefacts,
                                                   const Ref<cItemsControll>& scrolls, int bsType) {
  return New<cEnchantCard>(main_, *this, place, artefacts, scrolls, bsType);
}

// Nothing is rebuilt here: the tab keeps its present content until the answer to the command
// arrives.
void cBlackSmith::ClickTab(int id) {
  const Tab& tab = TABS[id];
  if (tab.page) main_.TrackPageGoogle(tab.page);
  (this->*tab.command)();
}

// Takes over content that is already built, which is why it has to destroy it when the window was
// closed in the meantime.
void cBlackSmith::SetTab(int id, const Ref<cControlBase>& content) {
  const auto tabs = blackSmithTabs_.Lock();
  if (!blackSmith_ || !tabs) return content->Destroy();
  tabs->SetTabContent(id, content);
}

void cBlackSmith::ActionInfo(const Value& params) {
  // Stored even when no window is open, since the parameters belong to the module and not to a
  // tab.
  place_ = crafting::PlaceParameters::From(params);
  if (!blackSmith_) return;
  // Clearing comes before the new cards are made: buttons entered during their making would
  // otherwise be wiped at once, and SetShareState() would no longer find them.
  ClearShareButtons();
  SetTab(TAB_ID_HERO_BLACKSMITH, MakeHeroBlackSmith(params));
}

void cBlackSmith::ActionAvailable(const Value& params) {
  place_ = crafting::PlaceParameters::From(params);
  if (!blackSmith_) return;
  ClearShareButtons();
  SetTab(TAB_ID_SHARED, MakeShareBlackSmith(params));
}

void cBlackSmith::ActionEnchantInfo(const Value& params) {
  if (!blackSmith_) return;
  SetTab(TAB_ID_ENCHANT_INFO, MakeEnchantInfo(params));
}

void cBlackSmith::ActionCraftInfo(const Value& params) {
  if (!blackSmith_) return;
  SetTab(TAB_ID_KRAFT, MakeCraftInfo(params));
}

void cBlackSmith::ActionShare(const Value& params) { SetShareState(params["bs_id"], true); }
void cBlackSmith::ActionUnshare(const Value& params) { SetShareState(params["bs_id"], false); }

void cBlackSmith::EnterShareButton(const Value& bsId, const Ref<cButton>& button) {
  // Entering a second button for the same id replaces the first, so only the latest card follows a
  // change of state.
  shareButtons_[bsId.Text()] = button;
}

// Brings a visible button in line with the server's answer. An id without an entry, or one whose
// button is already gone, is passed over.
void cBlackSmith::SetShareState(const Value& bsId, bool share) {
  const auto entry = shareButtons_.find(bsId.Text());
  if (entry == shareButtons_.end()) return;
  const auto button = entry->second.Lock();
  if (!button) return;
  // The caption names what a click will do, not the present state: a shared place reads
  // "Приватное" and its click sends Unshare. Text and callback must therefore change together.
  button->SetText(share ? _(this, "Приватное") : _(this, "Публичное"));
  button->SetOnClickFunc(OnClickShareButton(share, bsId));
}

// Making a place private needs no details and is sent at once; making it public first asks for the
// terms in a window.
Callback<Event&> cBlackSmith::OnClickShareButton(bool share, const Value& bsId) {
  if (share) return Weak([this, bsId] { CommandUnshare(bsId); });
  return Weak([this, bsId] { ShowShareWindow(bsId); });
}

Callback<Event&> cBlackSmith::OnClickEnchantShareButton(bool share, const Value& price) {
  if (share) return Weak([this] { CommandEnchantUnshare(); });
  return Weak([this, price] { ShowEnchantShareWindow(price); });
}

void cBlackSmith::ShowShareWindow(const Value& bsId) {
  const std::vector<crafting::FieldRow> rows = {{_(this, "Процент от цены ремонта"), "100"},
                                                {_(this, "Процент для соклановцев"), "100"},
                                                {_(this, "Чинить вещи уровнем от"), "1"},
                                                {_(this, "до"), "99"}};
  // The texts come back in the order of the rows, and that index picks both the key and the
  // default: text 2 goes to mi with the fallback 1. A new field needs a row, a key, a default and
  // a higher loop limit.
  crafting::ShowFieldsWindow(main_, rows, Weak([this, bsId](const QStringList& texts) {
                               const char* keys[] = {"pct", "cpct", "mi", "ma"};
                               Value data = {{"bs_id", bsId}};
                               for (int i = 0; i < 4; ++i)
                                 data.Set(keys[i], crafting::TypedOr(texts.value(i), SHARE_FIELD_DEFAULTS[i]));
                               CommandShare(data);
                             }));
}

void cBlackSmith::ShowEnchantShareWindow(const Value& price) {
  // Both fields start from the current price, or from "0" if the place has none; the fallback for
  // what is typed is ENCHANT_PRICE_DEFAULT instead.
  const QString text = price.Text("0");
  const std::vector<crafting::FieldRow> rows = {{_(this, "Стоимость за единицу"), text},
                                                {_(this, "Стоимость для соклановцев"), text}};
  crafting::ShowFieldsWindow(main_, rows, Weak([this](const QStringList& texts) {
                               CommandEnchantShare({{"p", crafting::TypedOr(texts.value(0), ENCHANT_PRICE_DEFAULT)},
                                                    {"cp", crafting::TypedOr(texts.value(1), ENCHANT_PRICE_DEFAULT)}});
                             }));
}
