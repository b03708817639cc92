/*
 * Turns the server's quest answers into lists and pages, and the links on those pages back into
 * commands. ActionQuester opens the giver's window and keeps a weak hold on its quest area; later
 * answers swap the list or the page inside that area, and draw nothing once it is gone. A clicked
 * link goes through FollowLink, and a page that has sent an answer stays in answeredTexts_ until
 * an error frees it or the page itself goes. Most contest answers are passed to the tavern while
 * it is open, whereas history and match details open windows from here.
 */
#include "brindlefen/areas/tavern/cQuest.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/areas/map/cLand.h"
#include "brindlefen/areas/map/cMap.h"
#include "brindlefen/areas/tavern/DialogText.h"
#include "brindlefen/areas/tavern/cMatchHistory.h"
#include "brindlefen/areas/tavern/cMatchStats.h"
#include "brindlefen/areas/tavern/cQuesterWindow.h"
#include "brindlefen/areas/tavern/cTavern.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pWire/Doors.h"
#include "brindlefen/pWire/cError.h"

namespace {

// Width and height. Thirteen buttons take 13 * 35 = 455 and fit the list's 466; a fourteenth makes
// it grow.
constexpr Point QUEST_LIST{450, 466}, QUEST_BUTTON{440, 35};
// A quest's page keeps its text and its scroll bar within the quest area's frame, 8 pixels each side of 480, with
// 6 pixels to spare on either side.
constexpr Point QUEST_PAGE{430, 470};
// LIST_ROOM is the spare height below the last button of a list that has outgrown QUEST_LIST.
constexpr double LIST_ROOM = 30, AREA_TOP = 10;

}  // namespace

cQuest::cQuest(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {}

cQuest::~cQuest() = default;

// The names are those under which answers arrive, so they must match what the server sends.
void cQuest::EnumerateActions() {
  AddAction("quester", &cQuest::ActionQuester);
  AddAction("quests", &cQuest::ActionUpdateQuests);
  AddAction("quest", &cQuest::ActionQuest);
  AddAction("match_army", &cQuest::ActionMatchArmy);
  AddAction("match_skills", &cQuest::ActionMatchSkills);
  AddAction("match_spells", &cQuest::ActionMatchSpells);
  AddAction("match_info", &cQuest::ActionMatchInfo);
  AddAction("match_items", &cQuest::ActionMatchItems);
  AddAction("history", &cQuest::ActionHistory);
  AddAction("mdetails", &cQuest::ActionMatchDetails);
}

bool cQuest::HandleError(int code, const Value& details) {
  // The answer that failed was the latest one sent: its page may be answered again.
  if (!answeredTexts_.empty()) answeredTexts_.pop_back();
  // Other codes go to the base class, but only after the page above has been released. The dialog
  // for this one is filled from the "c" entry of the details.
  if (code != ERROR_QUEST_ACTION_IS_NOT_UNDER_CONDITION) return cModuleBase::HandleError(code, details);
  main_.GetData()->ShowGameErrorDialog(main_.GetError()->GetErrorMsg(moduleId_, code), details["c"]);
  return true;
}

void cQuest::ActionQuester(const Value& params) {
  // A "list" link does not name its giver: FollowLink sends this id. The window's close callback
  // sets it back to 0.
  questerId_ = params["quester"]["id"];
  // The giver's window takes over from the map, when the map is open.
  cMap& map = main_.Module<cMap>();
  if (const auto land = map.GetLand()) {
    land->SetDisableSpriteVisible(false);
    map.DropWalkParams();
    map.AddUpdateDynamicFunction();
  }
  const auto window = New<cQuesterWindow>(main_, params["quester"], Weak([this] { questerId_ = 0; }));
  // The area has to be known before the list is shown, because ShowQuestList returns at once
  // without it.
  questContainer_ = window->GetQuestArea();
  ShowQuestList(params["quests"]);
  ui::ShowCentered(main_, window);
}

void cQuest::ActionUpdateQuests(const Value& params) {
  // ShowQuestList removes only the old bar, so the old list or page has to go first or the new
  // list would be laid over it.
  ClearQuestContainer();
  ShowQuestList(params["quests"]);
}

void cQuest::ActionQuest(const Value& params) {
  ClearQuestContainer();
  // The list's bar is a child of the area, not of the list, so it is removed separately. The page
  // brings a bar of its own.
  if (scroller_) scroller_->Destroy();
  // The window may have been closed while the answer was on its way.
  const auto area = questContainer_.Lock();
  if (!area) return;
  const auto page = area->AddChild(MakeDialogPage(params["text"].Text(), QUEST_PAGE), 0, AREA_TOP);
  ui::CenterX(*page, area->Width());
  quest_ = page;
}

void cQuest::ShowQuestList(const Value& quests) {
  const auto area = questContainer_.Lock();
  if (!area) return;
  if (scroller_) scroller_->Destroy();
  // An empty list takes the room of a full one, so that its bar too keeps within the area's frame.
  const Point size{QUEST_LIST.x, area->Height() - 2 * AREA_TOP};
  const auto list = area->AddChild(MakeQuestList(quests, size), 0, AREA_TOP);
  questList_ = list;
  // In an area 490 high the room is 490 - 2 * 10 = 470. Up to 13 quests give a list of 466, shown
  // whole; 14 give 14 * 35 + 30 = 520, seen through 470.
  scroller_ = ui::Scroll(*area, list, std::min(list->Height(), size.y));
  // The list and its bar stand in the middle, clear of the area's frame.
  ui::CenterX(*list, area->Width() - scroller_->Width());
  // The bar is placed last, since it follows the list's right edge and the list is centred by the
  // bar's width.
  scroller_->SetX(list->Right());
}

// Leaves the scroll bar to the callers. The references are weak, so whatever went with its window
// is skipped.
void cQuest::ClearQuestContainer() {
  if (questList_) questList_->Destroy();
  if (quest_) quest_->Destroy();
}

Ref<cControlBase> cQuest::MakeQuestList(const Value& quests, Point size) {
  if (quests.IsEmpty()) {
    const auto empty = New<cControlBase>(main_, {.width = size.x, .height = size.y});
    const auto text = ui::Title(*empty, _(this, "Доступных квестов нет"));
    ui::Center(*text, {0, 0, size.x, size.y});
    return empty;
  }
  const auto list = New<cControlBase>(main_, {.width = QUEST_LIST.x, .height = QUEST_LIST.y, .shadow = true});
  const double y = quests.Size() * QUEST_BUTTON.y;
  if (y > QUEST_LIST.y) list->SetHeight(y + LIST_ROOM);
  // The buttons are made as they scroll into sight.
  const auto shown = std::make_shared<const std::vector<Value>>(quests.Items());
  // Rows are made after this method has returned, so the callback shares ownership of the quests.
  // The box's x of (450 - 440) / 2 = 5 centres the buttons.
  list->AddChild(New<cLazyView>(main_, {.box = {.x = (QUEST_LIST.x - QUEST_BUTTON.x) / 2},
                                        .list = {.count = static_cast<int>(shown->size()),
                                                 .measured = Weak([this, shown](int index) -> Ref<DisplayObject> {
                                                   return MakeQuestButton(shown->at(index));
                                                 }),
                                                 .view = list}}));
  return list;
}

Ref<cControlBase> cQuest::MakeQuestButton(const Value& quest) {
  const auto bar = New<cControlBase>(main_, {.width = QUEST_BUTTON.x, .height = QUEST_BUTTON.y, .border = 1});
  bar->SetStoneBackground();
  // The caption is looked up by quest id: a qid of 12 gives the key "quest::name::12".
  const auto title = ui::Label(*bar, __("quest::name::" + quest["qid"].Text()));
  // The caption lies over the bar and must not catch the press meant for it.
  title->SetMouseEnabled(false);
  ui::Center(*title, {0, 0, QUEST_BUTTON.x, QUEST_BUTTON.y});
  // Each button asks once.
  const auto sent = std::make_shared<bool>(false);
  bar->On(Event::PRESS, Weak([this, sent, id = quest["qid"]] {
            // exchange returns the old value while setting the flag: the first press sees false
            // and sends, later ones see true and stop. The flag belongs to this button, so a
            // rebuilt list can ask again.
            if (std::exchange(*sent, true)) return;
            CommandQuest(id);
          }));
  return bar;
}

Ref<cTextF> cQuest::AddPageText(cControlBase& page, const QString& text, Point size) const {
  const auto field =
      page.Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                        // A quest's page is the server's markup, with its answers as links.
                        .text = Markup::FromServer(
                            Door::QUEST_PAGE, tavern::PrepareDialogText(text, main_.Module<cHero>().GetHeroName())),
                        .width = size.x,
                        .fixedSize = true});
  // The bar stands 6 pixels right of the text: at 436 for a quest's page 430 wide.
  ui::Scroll(page, field, size.y)->SetX(size.x + 6);
  return field;
}

Ref<cControlBase> cQuest::MakeDialogPage(const QString& text, Point size) {
  const auto page = New<cControlBase>(main_);
  // Weak, because the field holds this handler: a strong reference would make the field own itself
  // and never be freed.
  const WeakRef field = AddPageText(*page, text, size);
  field->On(Event::LINK, Weak([this, field](const Event& event) {
              const auto clicked = field.Lock();
              // The check comes first, so a second click on an answered page neither sends nor
              // follows anything. Links other than "list" and "action" make FollowLink return
              // false and leave the page open to an answer.
              if (IsAnswered(clicked) || !FollowLink(event.text, {})) return;
              // Fields that have gone are dropped here, which keeps the vector short. The new one
              // must go to the end, where HandleError takes it from.
              std::erase_if(answeredTexts_, [](const WeakRef<cTextF>& answered) { return !answered; });
              answeredTexts_.push_back(clicked);
            }));
  return page;
}

Ref<cControlBase> cQuest::MakeNonAloneDialogPage(const QString& text, Point size) {
  const auto page = New<cControlBase>(main_);
  const Value origin{{"alone", false}, {"targetname", page->Name()}};
  AddPageText(*page, text, size)->On(Event::LINK, Weak([this, origin](const Event& event) {
                                       FollowLink(event.text, origin);
                                     }));
  return page;
}

bool cQuest::IsAnswered(const Ref<cTextF>& field) const {
  return std::ranges::any_of(answeredTexts_,
                             [&field](const WeakRef<cTextF>& answered) { return answered.Lock() == field; });
}

bool cQuest::FollowLink(const QString& target, const Value& addedParams) {
  const auto [command, params] = EventLink::Parse(target);
  // Runs for every command, before the two that are sent from here.
  tavern::FollowDialogLink(main_, command, params);
  // The map may keep the link's record as its target: the page's values go into a copy, for the answer alone.
  const Value answer = params.Copy();
  for (const auto& [key, value] : addedParams.Entries()) answer.Set(key, value);
  // Only the giver's id goes with this command; the link's own values and the added ones are left
  // out.
  if (command == "list") CommandQuests(questerId_);
  if (command == "action") CommandAction(answer);
  return command == "list" || command == "action";
}

void cQuest::ActionMatchInfo(const Value& params) {
  // UpdateTabs takes a list of tabs, so the answer is wrapped as a single entry. The 3 is
  // TAVERN_TAB_ID_LOST, for which the tavern builds the contest tab.
  if (main_.Module<cTavern>().IsOpen()) main_.Module<cTavern>().UpdateTabs(Value::List({{{"t", 3}, {"p", params}}}));
}

// Like the three set-up answers below, it opens nothing when the tavern was left before the reply
// came.
void cQuest::ActionMatchArmy(const Value& params) {
  if (main_.Module<cTavern>().IsOpen()) main_.Module<cTavern>().ShowHireLostArmyDialog(params);
}

void cQuest::ActionMatchSkills(const Value& params) {
  if (main_.Module<cTavern>().IsOpen()) main_.Module<cTavern>().ShowHireSkillsDialog(params);
}

void cQuest::ActionMatchSpells(const Value& params) {
  if (main_.Module<cTavern>().IsOpen()) main_.Module<cTavern>().ShowHireSpellsDialog(params);
}

void cQuest::ActionMatchItems(const Value& params) {
  if (main_.Module<cTavern>().IsOpen()) main_.Module<cTavern>().ShowHireArtefactDialog(params);
}

void cQuest::UpdateMathcHistory(const Value& params) {
  // A window that has left the stage may still be referenced elsewhere, so being alive is not
  // enough for a refresh: a new one is made instead.
  if (const auto window = matchHistoryWindow_.Lock(); window && window->IsOnStage()) return window->Refresh(params);
  const auto window = New<cMatchHistory>(main_, params);
  ui::ShowCentered(main_, window);
  matchHistoryWindow_ = window;
}

// No reference is kept: each answer opens another window.
void cQuest::ActionMatchDetails(const Value& params) { ui::ShowCentered(main_, New<cMatchStats>(main_, params)); }
