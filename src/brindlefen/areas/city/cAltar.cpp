/*
 * Runs the altar window with its four tabs. Each tab starts with its explanation alone; its
 * callback asks the city module for the data, and UpdateTabs puts the answers in. MakeTab picks
 * the class of the content by tab id, and a tab is rebuilt as a whole instead of being changed in
 * place. The chosen merge result is therefore kept here, where it outlasts the merge tab that
 * shows it.
 */
#include "brindlefen/areas/city/cAltar.h"

#include "brindlefen/areas/city/CityWidgets.h"
#include "brindlefen/areas/city/cAchievementsTab.h"
#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/city/cMergeTab.h"
#include "brindlefen/areas/city/cSacrificeTab.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "platform/base/Numbers.h"

namespace {

constexpr int ALTAR_OBJECT_GROUP = 2;

// The position in TABS is the tab id used for the panel, the request and the content, so the order
// of the entries must match the ALTART_TAB_ID constants.
struct TabInfo {
  const char* label;
  const char* page;
  const char* explanation;
};

// By tab id.
constexpr TabInfo TABS[] = {
    {"Войска", "map/altar/passunits",
     "Здесь можно принести в жертву упакованные войска.<br>За каждую упаковку герой получает опыт.<br>"
     "Жертвовать можно войска любой расы, кроме родной расы героя.<br>"
     "Только жертвой новый уровень получить нельзя - требуется затем победить в любой битве."},
    {"Артефакты", "map/altar/passitems",
     "Здесь можно принести в жертву артефакты.<br>"
     "За каждый артефакт герой получает опыт, пропорциональный его стоимости и прочности.<br>"
     "Нельзя жертвовать клановые и временные артефакты, а так же артефакты несоответствующего герою уровня.<br>"
     "Только жертвой новый уровень получить нельзя - требуется затем победить в любой битве."},
    {"Слияние", "map/altar/exchanges",
     "Здесь герой может испытать свою удачу<br>"
     "и попытаться объединить несколько упакованых юнитов в новый, более редкий артефакт,<br>"
     "обладающий уникальными свойствами и способами дальнейшего использования.<br>"
     "Шанс успешного слияния зависит от вида и количества используемых артефактов."},
    {"Звания", "map/altar/achievements",
     "Здесь герой может пожертвовать часть некоторых своих званий другим героям.<br>"
     "Когда кто-то воспользуется именно Вашим даром, Ваш герой получит от Алтаря вознаграждение.<br>"
     "Жертвовать можно не все звания, и только те из них, которые еще не получены.<br>"
     "Приобретая часть звания, помните об имеющихся ограничениях по уровню героя."},
};

}  // namespace

cAltar::cAltar(cMain& main, const Options& options) : cControlBase(main, options) {
  ClipTo(options.width, options.height);
  SetStoneBackground();
  const auto title =
      ui::CenteredInert(*this, cTextF::TEXT_TYPE_TITLE, NameOf("object", ALTAR_OBJECT_GROUP), 10, options.width);
  // Placed from the title's real bottom edge, so a taller title moves the tabs down.
  tabs_ = Add<cTabPanel>({.box = {.y = Round(title->Bottom()) + 10, .width = 720, .height = 510},
                          .button_width = 110,
                          .button_border = cBorder::TYPE_5,
                          .body_border = cBorder::TYPE_4});
  ui::CenterX(*tabs_, options.width);
  for (int id = 0; id < std::ssize(TABS); ++id) {
    tabs_->AddTab({.name = _(this, TABS[id].label),
                   .callBack = Weak([this, id] { main_.Module<cCity>().CommandGetAltarTab(id); })});
    tabs_->SetTabContent(id, MakeTab(id));
  }
  // Comes after the loop, when the tab to show has been added and has content.
  tabs_->ShowTab(ALTART_TAB_ID_PASS_UNITS);
  city::CloseButton(*this, options.width);
}

cAltar::~cAltar() = default;

void cAltar::UpdateTabs(const Value& tabs) {
  for (const Value& tab : tabs) {
    // A missing id reads as -1 and is skipped, as is one past the end. This check keeps the index
    // into TABS within 0 to 3, since UpdateTab has none of its own.
    if (const int id = tab["t"].Int(-1); id >= 0 && id < std::ssize(TABS)) UpdateTab(id, tab["p"]);
  }
}

void cAltar::UpdateTab(int tabId, const Value& params) {
  tabs_->SetTabContent(tabId, MakeTab(tabId, params));
  main_.TrackPageGoogle(TABS[tabId].page);
}

Ref<cControlBase> cAltar::MakeTab(int tabId, const Value& params) {
  Ref<cControlBase> tab;
  // No data yet, as on the constructor's calls: a bare tab holds the place, and the explanation is
  // still added below.
  if (!params.Truthy()) {
    tab = New<cAltarTab>(main_);
  } else if (tabId == ALTART_TAB_ID_EXCHANGE) {
    // A new answer may list fewer results. With choice 4 and only 3 results the choice goes back
    // to the first; an empty list also gives 0.
    if (mergeResultCurrent_ >= params["res"].Size()) mergeResultCurrent_ = 0;
    // Choosing a result stores it and rebuilds the tab from the same params, without asking the
    // server again. It goes through UpdateTab, so the page is tracked once more as well.
    tab = New<cMergeTab>(main_, params, mergeResultCurrent_, Weak([this, params](int result) {
                           mergeResultCurrent_ = result;
                           UpdateTab(ALTART_TAB_ID_EXCHANGE, params);
                         }));
  } else if (tabId == ALTART_TAB_ID_ACHIEVEMENTS) {
    tab = New<cAchievementsTab>(main_, params);
  } else {
    // Troops and artefacts share one class, and the flag tells it which of the two it shows.
    tab = New<cSacrificeTab>(main_, params, tabId == ALTART_TAB_ID_PASS_UNITS);
  }
  // Added here so that each kind of tab, the bare one included, gets its text in the same way.
  tab->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                    .text = _(this, TABS[tabId].explanation),
                    .width = cAltarTab::ALTAR_TAB_WIDTH,
                    .align = Align::Center,
                    .fixedSize = true});
  return tab;
}
