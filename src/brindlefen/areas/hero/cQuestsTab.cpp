/*
 * Shows the hero's quests in two tabbed lists, in progress and finished, with room for a quest's
 * page on the right. Choosing a line doesn't fill the page: it sends CommandQuestInfo with the
 * quest's id, and the page appears once ShowPage is called with the text. Switching tabs or
 * dropping the choice removes the page.
 */
#include "brindlefen/areas/hero/cQuestsTab.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollArea.h"
#include "brindlefen/pControls/cTabPanel.h"

namespace {

constexpr int QUEST_STATE_IN_PROGRESS = 1, QUEST_STATE_FINISHED = 2;
constexpr double HEIGHT = 380, HEAD_HEIGHT = 30, PAGE_AREA_WIDTH = 460;

}  // namespace

cQuestsTab::cQuestsTab(cMain& main, const Value& quests) : cControlBase(main, {.width = 740, .height = HEIGHT}) {
  const auto tabs = Add<cTabPanel>({.box = {.width = 270, .height = HEIGHT - HEAD_HEIGHT},
                                    .head_height = HEAD_HEIGHT,
                                    .button_width = 100,
                                    .button_border = 13,
                                    .body_border = 11,
                                    .button_fontsize = 12});
  AddList(*tabs, _(this, "Активные"), quests, QUEST_STATE_IN_PROGRESS);
  AddList(*tabs, _(this, "Завершенные"), quests, QUEST_STATE_FINISHED);
  // The tabs' callback uses only questInfo_ and lists_, so a tab can be shown before the page's
  // container exists.
  tabs->ShowTab(0);
  questInfoContainer_ = Add<cControlBase>({.x = 280, .width = PAGE_AREA_WIDTH, .height = HEIGHT, .border = 11});
}

// A quest whose state matches neither tab appears in neither list.
void cQuestsTab::AddList(cTabPanel& tabs, const Markup& name, const Value& quests, int state) {
  ListItems lines;
  for (const Value& quest : quests) {
    if (quest["state"] == state) lines.push_back({NameOf("quest", quest["qid"]), {{"id", quest["qid"]}}});
  }
  const auto list = New<cScrollArea>(main_, {.box = {.width = 245, .height = HEIGHT - 52}, .items = lines});
  lists_.emplace_back(list);
  // The list is captured weakly, since a strong reference inside its own handler would keep the
  // list alive through itself.
  list->On(cScrollArea::CHOICE_VALUE,
           Weak([this, list = WeakRef(list)] { main_.Module<cHero>().CommandQuestInfo(list->GetParams()["id"]); }));
  list->On(cScrollArea::REMOVE_VALUE, Weak([this] { RemovePage(); }));
  // The choice is cleared in both lists, so a line left selected in the hidden tab can't stand
  // without its page.
  const auto startOver = Weak([this] {
    RemovePage();
    for (const auto& each : lists_) each->RemoveCurrentItem();
  });
  tabs.AddTab({.name = name, .content = list, .callBack = startOver});
}

// The old page goes first, so pages don't pile up in the container when another quest is chosen.
void cQuestsTab::ShowPage(const QString& text) {
  RemovePage();
  const auto page =
      questInfoContainer_->AddChild(main_.Module<cHero>().GetParts().questPages.MakeQuestPage(text, {420, 360}), 0, 10);
  ui::CenterX(*page, PAGE_AREA_WIDTH);
  questInfo_ = page;
}

void cQuestsTab::RemovePage() {
  if (questInfo_) questInfo_->Destroy();
}
