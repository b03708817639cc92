/*
 * Shows one hero in a window of tabs, the first filled from the reply that opened it and the
 * others on a click. A click only sends a command through cHeroData; the reply comes back to this
 * card by hero id, and the matching Show method puts the content into its tab. The battle and log
 * lists are kept between replies and made anew when their filter, or the number of battles, has
 * changed. Their checkboxes and pagers ask again through AskForBattles and AskForLog.
 */
#include "brindlefen/areas/info/cHeroCard.h"

#include "brindlefen/areas/chat/cLogs.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/cBattleList.h"
#include "brindlefen/areas/info/cHeroCardTab.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/areas/info/cHeroHistoryTab.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {
constexpr double WIDTH = 670, HEIGHT = 720, LIST_WIDTH = 620;
}

// isTactic_ has to be set before AddTabs, as it decides which tabs there are, and the tabs must
// exist before one is shown or filled. The id comes from the reply, so a card that was found by
// name still asks for its other tabs by id.
cHeroCard::cHeroCard(cMain& main, const Value& card)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = WIDTH, .height = HEIGHT, .shadow = true, .isDraggable = !main.IsOnMobile()}}),
      module_(main.Module<cHeroData>()),
      id_(card["h"]["id"]),
      isTactic_(card["h"]["th"] == cHero::HERO_TYPE_TACTIC),
      tabs_(New<cTabPanel>(
          main, {.box = {.width = 640, .height = 650}, .button_width = 75, .button_border = 6, .body_border = 5})) {
  AddTabs();
  tabs_->ShowTab(TAB_HERO);
  tabs_->ClipToContent();
  ShowHero(card);
  SetContents(tabs_);
  AddTopRow(card["h"]["hname"].Text());
}

// The order of the add calls gives the tabs their indexes, which have to match the enum Tab. A
// tactic hero departs from it: the battles stand at 1 there, not at TAB_BATTLES, which is 3.
void cHeroCard::AddTabs() {
  const auto add = [this](const char* caption, Callback<> onClick, const char* page = nullptr) {
    // Copies what it needs, because the click comes after add has returned. The page may stay a
    // pointer, since the callers pass literals.
    const auto open = [this, onClick, page] {
      if (page) main_.TrackPageGoogle(page);
      onClick();
    };
    tabs_->AddTab({.name = _(this, caption), .content = New<cControlBase>(main_), .callBack = Weak(open)});
  };
  // Opening the tab again starts from page 1 with the box as it now stands, or unticked when there
  // is no list yet, and sends no period.
  const Callback<> askForBattles = Weak([this] { AskForBattles(1, battles_ && battles_->IsPvpTicked(), false); });
  if (isTactic_) {
    add("Герой", {});
    add("Битвы", askForBattles);
    return;
  }
  add("Герой", Weak([this] { module_.CommandGetData({{"id", id_}}); }));
  add("Медали", Weak([this] { module_.CommandMedals({{"id", id_}}); }));
  add("История", Weak([this] { module_.CommandHistroy(id_); }), "hero/info/history");
  add("Битвы", askForBattles, "hero/info/battles");
  add("Лог", Weak([this] { AskForLog(0, logs_ && logs_->IsImportantTicked()); }), "hero/info/log");
}

void cHeroCard::AddTopRow(const QString& heroName) {
  constexpr double TOP = 20;
  // The row is laid out from the right, each control from the one before: close at 670 - 20 - 54 =
  // 596, the page button at 537 and the search field at 432, ending 5 short of that button.
  const auto close = ui::CancelButton(*this, Weak([this] { Destroy(); }), {WIDTH - 20 - 54, TOP});
  const auto page =
      ui::SkinButton(*this, "gui/buttons/right/1/*.gif", Weak([this, heroName] { cUtils::ViewHero(main_, heroName); }),
                     {close->X() - 59, TOP}, _(this, "Открыть в новом окне"));
  const auto search = ui::Input(*this, {page->X() - 105, TOP + 2, 100, 20});
  ui::Tooltip(main_, *search, cTooltip::Options{.text = _(this, "Поиск героя по имени")});
  // The handler keeps a bare pointer, as a Ref to the field inside the field's own handler would
  // keep it alive. The text goes out as the id, and the reply opens or raises the card of the hero
  // found.
  search->On(Event::KEY_PRESS, Weak([this, search = search.Get()](Event& event) {
               if (event.keyCode == KEY_ENTER && !search->Text().isEmpty())
                 module_.CommandGetData({{"id", search->Text()}});
             }));
}

void cHeroCard::ShowHero(const Value& card) { tabs_->SetTabContent(TAB_HERO, New<cHeroCardTab>(main_, card)); }

void cHeroCard::ShowMedals(const Value& params) {
  // TAB_MEDALS is 1, where a tactic hero has the battles.
  if (isTactic_) return;
  tabs_->SetTabContent(TAB_MEDALS,
                       module_.MakeAchievements({{"m", params["m"]}, {"a", params["a"]}, {"medalsInRow", 5}}));
}

void cHeroCard::ShowHistory(const Value& params) {
  if (isTactic_) return;
  tabs_->SetTabContent(TAB_HISTORY, New<cHeroHistoryTab>(main_, params));
}

void cHeroCard::AskForBattles(int page, bool isPvpOnly, bool keepsPeriod) {
  const Value request = {{"id", id_}, {"p", page}, {"pvp", isPvpOnly}};
  // The period is read from the list, so keepsPeriod needs a living one; only the list's own
  // checkbox and pager ask for it.
  if (keepsPeriod) {
    request.Set("month", battles_->GetMonth());
    request.Set("year", battles_->GetYear());
  }
  module_.CommandGetBattles(request);
}

void cHeroCard::ShowBattles(const Value& params) {
  const Value list = params["b"];
  const bool isPvpOnly = list["pvp"].Number() != 0;
  // The filter and the total are handed over when a list is made, so a change in either needs a
  // new list. IsPvpOnly is what the list was made with and IsPvpTicked is its box now, so the
  // reply to a fresh tick shows up here as a mismatch.
  if (!battles_ || battles_->IsPvpOnly() != isPvpOnly || battles_->GetBattlesCount() != list["c"].Number()) {
    const auto battles = New<cBattleList>(
        main_, {.height = 630,
                .totalElements = list["c"].Number(),
                .month = list["m"].Int(),
                .year = list["y"].Int(),
                .pvpOnly = isPvpOnly,
                .pageElementCount = list["cp"].Number(),
                .gridWidth = LIST_WIDTH,
                .CheckboxClickFunction = Weak([this](bool isTicked) { AskForBattles(0, isTicked, true); }),
                .pagerOnClickFunc =
                    Weak([this](int page) { AskForBattles(page, battles_ && battles_->IsPvpTicked(), true); })});
    // battles_ is weak, so the local Ref has to hold the new list until the tab takes it.
    battles_ = battles;
    tabs_->SetTabContent(isTactic_ ? 1 : TAB_BATTLES, battles);
  }
  // The reply counts pages from 0 and the pager from 1: a 2 marks button 3, and a negative page
  // counts as the first.
  battles_->GetPager()->UpdatePagerButtons(ToInt(std::max(list["p"].Number(), 0.0) + 1));
  battles_->UpdateGamesList(params);
}

// Pages count from 0 here, unlike in AskForBattles, so the log's pager takes one off: its button 3
// asks for page 2.
void cHeroCard::AskForLog(int page, bool isImportantOnly) {
  module_.CommandItemsLog({{"id", id_}, {"p", page}, {"i", isImportantOnly ? 1 : 0}});
}

void cHeroCard::ShowLogs(const Value& params) {
  if (isTactic_) return;
  const bool isImportantOnly = params["l"]["i"].Number() != 0;
  // Another page goes into the same list; only a reply with the other filter replaces it.
  if (!logs_ || logs_->IsImportantOnly() != isImportantOnly) {
    const auto logs = New<cLogs>(
        main_, {.gridWidth = LIST_WIDTH,
                .height = 620,
                .importantOnly = isImportantOnly,
                .PagerClick = Weak([this](int page) { AskForLog(page - 1, logs_ && logs_->IsImportantTicked()); }),
                .CheckboxClickFunction = Weak([this](bool isTicked) { AskForLog(0, isTicked); })});
    logs_ = logs;
    tabs_->SetTabContent(TAB_LOG, logs);
  }
  logs_->UpdateLogs(params);
}
