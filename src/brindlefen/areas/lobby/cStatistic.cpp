/*
 * Shows the ratings window and asks the server for rows as the player changes tab or filters.
 * ShowStat builds the window through MakeStat or toggles the one on stage. A tab change, a new
 * filter or a re-showing goes through Update, which sends the request; the reply reaches
 * ActionUpdateRating, which hands it to the tab named by its id, whichever tab is shown by then.
 * The display tree holds the controls and this class keeps weak references, so each may be empty;
 * Place and ChangeVisible need window_ to be set.
 */
#include "brindlefen/areas/lobby/cStatistic.h"

#include "brindlefen/areas/lobby/cRatingTabs.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pUtils/LinkRouter.h"

namespace {

// The tab panel starts at 36 to leave a row for the filters above it, and ends at 36 + 490 = 526,
// inside the content height of 566.
constexpr double CONTENT_WIDTH = 700, CONTENT_HEIGHT = 566, PANEL_TOP = 36;
const char* const LABELS[] = {"Опыт", "Дуэли", "Охоты", "Рекорды", "Герои", "Тактика", "Фракции", "Питомцы"};

}  // namespace

cStatistic::cStatistic(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  // Leaving hides the window but does not destroy it, so its filters and filled tabs are still
  // there for the next ShowStat.
  OnLeave(LeavePhase::Screens, {Leaving::SessionLost, Leaving::GameScreens, Leaving::EnterBattle},
          Weak([this] { Hide(); }));
  // The toolbar makes the window afresh; the others open it or hide it again, the login form over the chat too.
  main.Module<cMenu>().OnPress(cMenu::MENU_BUTTON_STAT, Weak([this] {
                                 DestroyStatistic();
                                 ShowStat();
                               }));
  main.Links().Register(link_kind::RATINGS, Weak([this](const Value& link) {
                          if (!link["overChat"].Truthy()) return ShowStat();
                          // Centres the window in the span from CHAT_WIDTH to WINDOW_WIDTH; y
                          // comes out the same as the default in Place, so x alone differs from a
                          // plain opening.
                          ShowStat({.x = (cMain::WINDOW_WIDTH + main_.CHAT_WIDTH - GetWidth()) / 2,
                                    .y = (cMain::WINDOW_HEIGHT + cMain::TOP_HEIGHT - GetHeight()) / 2});
                        }));
}

cStatistic::~cStatistic() = default;

void cStatistic::EnumerateActions() { AddAction("rating", &cStatistic::ActionUpdateRating); }

void cStatistic::ShowStat(const Position& position) {
  // A window that has left the stage cannot be toggled, so it is built again.
  if (!window_ || !window_->IsOnStage()) return MakeStat(position);
  ChangeVisible(position);
}

void cStatistic::Hide() {
  if (window_) window_->SetVisible(false);
}

void cStatistic::DestroyStatistic() {
  // Destroys the window while it is still a direct child of the dialog layer; otherwise the
  // reference is just dropped. Setting currentTab_ to -1 then lets the next Update through even if
  // its filters equal the last ones.
  if (window_ && window_->Parent() == main_.GetDialogSprite()) window_->Destroy();
  window_ = {};
  currentTab_ = -1;
}

void cStatistic::MakeStat(const Position& position) {
  const auto content = New<cControlBase>(main_, {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  const auto tabs = content->Add<cTabPanel>({.box = {.y = PANEL_TOP, .width = 700, .height = 490},
                                             .head_height = 40,
                                             .button_width = 79,
                                             .button_border = 6,
                                             .body_border = 5});
  tabs_ = tabs;
  for (int code = 0; code < TABS; ++code) {
    // Records the tab before asking, so that later filter changes address the tab in view. The
    // sub-filter and bracelets are read from the content at that moment; if the content is gone,
    // nothing is sent.
    tabs->AddTab({.name = _(this, LABELS[code]), .callBack = Weak([this, code] {
                                                   shownTab_ = code;
                                                   if (const auto tab = contents_[std::size_t(code)].Lock()) {
                                                     Update(code, tab->GetSubFilter(), tab->GetBracelets());
                                                   }
                                                 })});
  }
  // Contents are made for the eight tabs at once, but no rows are requested here; a tab asks for
  // its own when its callback runs.
  for (int code = 0; code < TABS; ++code) tabs->SetTabContent(code, MakeTab(code));
  tabs->ShowTab(TAB_ID_EXPERIENCE);
  // Set by hand, so that shownTab_ is right whether or not ShowTab runs the callback.
  shownTab_ = TAB_ID_EXPERIENCE;

  // The filters: hero type and levels.
  const auto label = ui::Label(*content, _(this, "Тип"), {0, 6});
  // The first item carries id 0 for any hero type, and the 18 types follow with ids 1 to 18; the
  // chosen id becomes the request's race.
  ListItems types = {{_(this, "Любой"), {{"id", 0}}}};
  for (int type = 1; type <= 18; ++type) types.push_back({NameOf("hero", type), {{"id", type}}});
  const auto heroType =
      content->Add<cList>({.box = {.x = label->Right() + 5, .y = 4, .width = 150}, .items = types, .numItems = 10});
  heroType->On(cList::CHANGE_VALUE, Weak([this] { UpdateShownTab(); }));
  heroType_ = heroType;
  const auto levels = ui::Label(*content, _(this, "Уровни"), {heroType->Right() + 20, 6});
  const auto from = ui::Label(*content, _(this, "от"), {levels->Right() + 6, 6});
  const auto minLevel = ui::Input(*content, {from->Right() + 4, 4, 30, 20}, "l1");
  const auto to = ui::Label(*content, _(this, "до"), {minLevel->Right() + 6, 6});
  const auto maxLevel = ui::Input(*content, {to->Right() + 4, 4, 30, 20}, "l2");
  // The levels are sent as the text typed, without parsing, so the fields admit digits alone. An
  // empty field goes out as empty text.
  for (const auto& field : {minLevel, maxLevel}) field->SetAllowedCharacters("0-9");
  minLevel_ = minLevel;
  maxLevel_ = maxLevel;
  ui::OkButton(*content, Weak([this] { UpdateShownTab(); }), {maxLevel->Right() + 12, 2});

  const auto window =
      New<cWindow>(main_, {.caption = _(this, "Рейтинги (обновляются раз в час)"),
                           .contents = content,
                           .flags = cWindow::FLAG_NEED_CENTER,
                           .box = {.width = WINDOW_WIDTH, .height = WINDOW_HEIGHT, .border = 3, .shadow = true}});
  window_ = window;
  // The cross goes through the same toggle as ShowStat, so the window is hidden and can be shown
  // again without being rebuilt.
  const auto close = ui::CloseCross(*window, Weak([this] { ChangeVisible({}); }), {WINDOW_WIDTH - 26, 8});
  ui::MinimizeButton(*window, *close, _(this, "Статистика героев"), "statistic", ClassKey::Of<cStatistic>());
  main_.GetDialogSprite()->AddChild(window);
  Place(position);

  // Forgets what was asked for an earlier window, since the tabs just built have not been filled
  // from it.
  last_ = {};
  Update(TAB_ID_EXPERIENCE, DEFAULT_SUB_FILTER);
}

void cStatistic::Place(const Position& position) {
  // Each coordinate falls back on its own: a position with x alone keeps that x and centres y
  // between TOP_HEIGHT and WINDOW_HEIGHT.
  const double x = position.x.value_or((cMain::WINDOW_WIDTH - WINDOW_WIDTH) / 2);
  const double y = position.y.value_or((cMain::TOP_HEIGHT + cMain::WINDOW_HEIGHT - WINDOW_HEIGHT) / 2);
  window_->MoveTo(x, y);
}

// A re-shown window asks again for the tab that it shows, so that the tab shown and the one asked for agree.
void cStatistic::ChangeVisible(const Position& position) {
  window_->SetVisible(!window_->IsVisible());
  window_->Raise();
  // Placed at every toggle, so a re-shown window stands at the given position or the centre, not
  // where it was last.
  Place(position);
  if (window_->IsVisible()) UpdateShownTab();
}

void cStatistic::UpdateShownTab() {
  const auto tab = contents_[std::size_t(shownTab_)].Lock();
  // If the content is gone the request still goes out, with sub-filter 10 and no bracelets, and
  // the reply makes the content anew.
  Update(shownTab_, tab ? tab->GetSubFilter() : DEFAULT_SUB_FILTER, tab && tab->GetBracelets());
}

void cStatistic::Update(int tab, int subFilter, bool bracelets) {
  // The filters exist only while their window does; without them there is nothing to build a
  // request from.
  if (!heroType_ || !minLevel_ || !maxLevel_) return;
  const rating::Request request{.tab = tab,
                                .race = heroType_->GetId(),
                                .minLevel = minLevel_->Text(),
                                .maxLevel = maxLevel_->Text(),
                                .rid = subFilter,
                                .oa = bracelets};
  // The whole request is compared, tab included: pressing OK with unchanged levels sends nothing,
  // while moving from tab 0 to tab 1 with the same filters does send.
  if (request == last_ && currentTab_ != -1) return;
  last_ = request;
  currentTab_ = tab;
  CommandGetRating(request);
}

// The rows must keep the order of the TAB_ID constants and of LABELS, since one code indexes them
// all. Code 3, for instance, takes the label at index 3, MakeRecordList and UpdateRecordList.
const cStatistic::TabMakers cStatistic::TAB_MAKERS[TABS] = {
    {&cStatistic::MakeExperienceList, &cStatistic::UpdateExperienceList},
    {&cStatistic::MakeDuelistList, &cStatistic::UpdateDuelistList},
    {&cStatistic::MakeHunterList, &cStatistic::UpdateHunterList},
    {&cStatistic::MakeRecordList, &cStatistic::UpdateRecordList},
    {&cStatistic::MakeHeroesList, &cStatistic::UpdateHeroesList},
    {&cStatistic::MakeTacticsList, &cStatistic::UpdateTacticsList},
    {&cStatistic::MakeFractonScoretList, &cStatistic::UpdateFractionScoreList},
    {&cStatistic::MakePetList, &cStatistic::UpdatePetList},
};

Ref<cRatingTab> cStatistic::MakeTab(int code) {
  const auto tab = (this->*TAB_MAKERS[code].make)();
  // Only a weak reference stays here; the caller must give the returned content to the tab panel,
  // or it is lost.
  contents_[std::size_t(code)] = tab;
  return tab;
}

Ref<cRatingTab> cStatistic::MakeExperienceList() { return New<cRatingListTab>(main_, TAB_ID_EXPERIENCE); }
Ref<cRatingTab> cStatistic::MakeDuelistList() { return New<cRatingListTab>(main_, TAB_ID_DUELIST); }
Ref<cRatingTab> cStatistic::MakeHunterList() { return New<cRatingListTab>(main_, TAB_ID_HUNTER); }
Ref<cRatingTab> cStatistic::MakeRecordList() { return New<cRecordsTab>(main_); }
Ref<cRatingTab> cStatistic::MakeHeroesList() { return New<cCensusTab>(main_); }
Ref<cRatingTab> cStatistic::MakeTacticsList() { return New<cRatingListTab>(main_, TAB_ID_TACTICS); }
Ref<cRatingTab> cStatistic::MakeFractonScoretList() { return New<cRatingListTab>(main_, TAB_ID_FRACTIONS); }
Ref<cRatingTab> cStatistic::MakePetList() { return New<cPetsTab>(main_); }

void cStatistic::FillTab(int code, const Value& params) {
  if (const auto tab = contents_[std::size_t(code)].Lock()) tab->Fill(params["data"]);
}

void cStatistic::ActionUpdateRating(const Value& params) {
  // Taken before the id is checked, so a reply without a usable tab still replaces the pet types.
  if (params["pet_types"].IsList()) {
    petTypes_.clear();
    for (const Value& type : params["pet_types"]) petTypes_.push_back(type.Int());
  }
  const int code = params["id"].Int(-1);
  // Guards the array accesses below: a missing id becomes -1, 8 is past the end, and a value such
  // as 2.5 fails the comparison with its integer form.
  if (code < 0 || code >= TABS || !(params["id"].Number() == code)) return;
  auto tab = contents_[std::size_t(code)].Lock();
  // While the panel lives, a missing content is rebuilt so the reply is not lost; without the
  // panel the reply is dropped.
  if (!tab) {
    if (!tabs_) return;
    tab = MakeTab(code);
    tabs_->SetTabContent(code, tab);
  }
  (this->*TAB_MAKERS[code].update)(params);
}
