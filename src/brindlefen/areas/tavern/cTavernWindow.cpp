/*
 * Builds the tavern window as a title, a tab panel and a close button stacked by their measured
 * heights. One table drives the panel: a row's index is the tab id, the key into the payloads and
 * the argument of makeTab, so moving a row changes all three. Content is made once at
 * construction; a tab's callback then sends its request, and SetTabContent puts later content in
 * by the same id.
 */
#include "brindlefen/areas/tavern/cTavernWindow.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/areas/tavern/cQuest.h"
#include "brindlefen/areas/tavern/cTavern.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cTabPanel.h"

namespace {

constexpr Point SIZE{750, 610}, BODY{720, 510};
constexpr double BUTTON_WIDTH = 110, TITLE_TOP = 10, GAP = 10;

struct TabInfo {
  const char* label;
  void (*request)(cMain& main, int tabId);
};

void AskCity(cMain& main, int tabId) { main.Module<cTavern>().CommandGetTavernTab({{"t", tabId}}); }

// By tab id.
constexpr TabInfo TABS[] = {
    {"Слухи", AskCity},
    {"Обмен", AskCity},
    {"Посылки", AskCity},
    {"Состязание", [](cMain& main, int) { main.Module<cQuest>().CommandGetMatchInfo(); }},
    {"Приключения", [](cMain& main, int) { main.Module<cTavern>().CommandAdvMaps(); }},
    {"Походы", [](cMain& main, int) { main.Module<cTavern>().CommandGetCampaignList(); }},
};

}  // namespace

cTavernWindow::cTavernWindow(cMain& main, const Value& tabs, Function<Ref<DisplayObject>(int, const Value&)> makeTab,
                             Callback<> onGone)
    : cControlBase(main, {.width = SIZE.x, .height = SIZE.y, .border = cBorder::TYPE_3, .shadow = true}),
      onGone_(std::move(onGone)) {
  ClipTo(SIZE.x, SIZE.y);
  SetStoneBackground();
  const auto title = ui::CenteredInert(*this, cTextF::TEXT_TYPE_TITLE, _(this, "Таверна"), TITLE_TOP, SIZE.x);
  tabs_ = Add<cTabPanel>(
      {.box = {.y = title->Bottom() + GAP, .width = BODY.x, .height = BODY.y}, .button_width = BUTTON_WIDTH});
  ui::CenterX(*tabs_, SIZE.x);
  for (int id = 0; id < std::ssize(TABS); ++id) {
    // The id is captured by value because the loop is over when the callback runs. AskCity sends
    // it as "t"; the other requests ignore it.
    tabs_->AddTab({.name = _(this, TABS[id].label), .callBack = Weak([this, id] { TABS[id].request(main_, id); })});
    const Value tab = tabs[id]["p"];
    // A tab with no "p" still gets content: makeTab is handed an empty Value.
    tabs_->SetTabContent(id, makeTab(id, tab.Exists() ? tab : Value()));
  }
  tabs_->ShowTab(0);
  ui::CancelButton(*this, Weak([this] { Destroy(); }), {SIZE.x - ui::OK_BUTTON_WIDTH - GAP, GAP});
}

void cTavernWindow::SetTabContent(int tabId, const Ref<DisplayObject>& content) {
  tabs_->SetTabContent(tabId, content);
}

// However the window goes, its countdowns and its refresh go with it.
void cTavernWindow::TearDown() {
  // The exchange empties the member before the callback runs, so the window holds neither it nor
  // its captures afterwards. It runs before the base class tears down.
  std::exchange(onGone_, nullptr)();
  cControlBase::TearDown();
}
