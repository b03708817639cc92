/*
 * Runs the Tactics hero's window: seven tabs, the row of points below them, and the question about
 * unsaved changes when the player leaves a tab. A click goes through ClickTab to RequestTab, which
 * only sends a command; SetTabContent is the separate step that puts a new editor in its tab. An
 * editor registers its save, rollback and confirmation callbacks through AttachEditor. When the
 * player chooses to save first, the move to the next tab waits in callback_ until
 * ActionTacticSaved runs it.
 */
#include "brindlefen/areas/tactics/cTacticHero.h"

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/cHeroCardTab.h"
#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/areas/tactics/cTacticArmy.h"
#include "brindlefen/areas/tactics/cTacticItems.h"
#include "brindlefen/areas/tactics/cTacticOthers.h"
#include "brindlefen/areas/tactics/cTacticSkills.h"
#include "brindlefen/areas/tactics/cTacticSpells.h"
#include "brindlefen/areas/tactics/cTactics.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pLocalization/LevelPhrase.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/cGate.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 760, HEIGHT = 710;

struct TabInfo {
  const char* label;
  const char* page;
};
// The index is the tab id that ShowHero passes to MakeTab and ClickTab, so the order has to agree
// with the TAB_ID constants.
constexpr TabInfo TABS[] = {{"Герой", "tactics/hero"},           {"Армия", "tactics/hero/army"},
                            {"Артефакты", "tactics/hero/items"}, {"Заклинания", "tactics/hero/spells"},
                            {"Навыки", "tactics/hero/skills"},   {"Другое", "tactics/hero/others"},
                            {"Битвы", "tactics/hero/battles"}};

// One width for each field of heroPoints_; together they make 740, which fits the window's 760.
constexpr double BUDGET_WIDTHS[] = {72, 102, 102, 102, 122, 102, 138};

}  // namespace

cTacticHero::cTacticHero(cMain& main) : main_(main) {}

cTacticHero::~cTacticHero() = default;

bool cTacticHero::IsHeroWindowShown() const { return heroWindow_ && heroWindow_->IsOnStage() && heroTab_; }

Ref<cControlBase> cTacticHero::MakeCasualButton(const CasualButton& options) const {
  const auto button = New<cControlBase>(
      main_, {.width = options.width, .height = options.height, .border = options.border, .shadow = true});
  button->SetStoneBackground();
  const double textWidth = options.textWidth > 0 ? options.textWidth : options.width;
  const auto text = button->Add<cTextF>({.type = options.textType,
                                         .text = options.text,
                                         .width = textWidth,
                                         .align = Align::Center,
                                         .mouseEnabled = false});
  ui::Center(*text, {0, 0, options.width, options.height});
  ui::HandCursor(main_, *button);
  // The handler takes its own copy of OnOk, as the options may be gone by the time the button is
  // released.
  button->On(Event::RELEASE, button->Weak([onOk = options.OnOk](Event&) { onOk(); }));
  return button;
}

// Builds the window anew for the hero in params["h"], after destroying the one before. The id and
// the whole payload are kept because RequestTab needs them later, when params is no longer at
// hand.
void cTacticHero::ShowHero(const Value& params) {
  const Value hero = params["h"];
  currentHeroId_ = hero["hid"];
  heroParams_ = params;
  if (heroWindow_) heroWindow_->Destroy();

  const auto contents = New<cControlBase>(main_, {.width = WIDTH, .height = HEIGHT});
  const auto close = ui::CancelButton(*contents, Weak([this](Event&) { CloseHeroWindow(); }));
  ui::Tooltip(main_, *close, {.text = _(this, "Выбрать другого тактического героя")});
  close->MoveTo(WIDTH - close->Width(), 0);
  const auto refresh = ui::TextButton(*contents, _(this, "Обновить"), 80,
                                      Weak([this](Event&) { main_.Module<cTactics>().CommandGetTacticStatus(); }));
  refresh->MoveTo(close->X() - 10 - refresh->Width(), 0);

  const Markup title =
      markup::Plain(hero["hname"]) + ". " + LevelPhrase(NameOf("hero", hero["thid"]), markup::Plain(hero["level"]));
  const auto caption = ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE, title, 0, WIDTH);
  // The caption is as wide as the window and is added after the two buttons in the same row, so it
  // has to let the mouse through to them.
  caption->SetMouseEnabled(false);

  const auto tabs = contents->Add<cTabPanel>({.box = {.y = caption->Bottom() + 5, .width = WIDTH, .height = 500},
                                              .button_width = 100,
                                              .button_border = 6,
                                              .body_border = 5});
  heroTab_ = tabs;
  for (int id = 0; id < std::ssize(TABS); ++id) {
    tabs->AddTab({.name = _(this, TABS[id].label), .content = MakeTab(id, params), .callBack = Weak([this, id] {
                                                                                     ClickTab(id);
                                                                                   })});
  }
  tabs->ShowTab(TAB_ID_INVENTORY);

  const auto budget = MakeBudgetRow(hero);
  contents->AddChild(budget);
  budget->MoveTo(Round((WIDTH - budget->Width()) / 2), tabs->Bottom() + 10);

  contents->ClipTo(WIDTH, HEIGHT);
  const auto window = ui::Framed(contents, {30, 30}, {.shadow = true});
  window->MoveTo(Round((cMain::WINDOW_WIDTH - window->Width()) / 2), cMain::TOP_HEIGHT + 5);
  heroWindow_ = window;
  main_.GetDialogSprite()->AddChild(window);
  main_.Module<cTactics>().CommandGetTacticStatus();
}

// Only the hero card has its contents at once; the other tabs start as empty controls, and their
// data is requested when the player clicks them.
Ref<cControlBase> cTacticHero::MakeTab(int tabId, const Value& params) {
  if (tabId == TAB_ID_INVENTORY) {
    // The card's rectangle is taller than what it shows; held to 480, the tab stands clear of the panel's frame.
    const auto tab = New<cControlBase>(main_);
    tab->ClipTo(610, 480);
    // The flag is set on a copy, so the payload that ShowHero keeps in heroParams_ stays as it
    // came.
    const Value card = params.Copy();
    card.Set("gifts", false);
    tab->AddChild(New<cHeroCardTab>(main_, card));
    return tab;
  }
  return New<cControlBase>(main_);
}

// Builds the row once and keeps its fields in heroPoints_, so later changes only replace text. The
// field at index 0 is a caption; the others are indexed by tab id, the five spends and then the
// points left.
Ref<cControlBase> cTacticHero::MakeBudgetRow(const Value& hero) {
  MarkupList titles;
  for (const char* title : {"Потрачено", "Армия", "Артефакты", "Заклинания", "Навыки", "Другое", "Осталось"}) {
    titles << _(this, title);
  }
  const auto grid = New<cGrid>(main_, {.titles = titles,
                                       .cell = {.height = 30},
                                       .columnsWidth = {std::begin(BUDGET_WIDTHS), std::end(BUDGET_WIDTHS)},
                                       .style = 0});
  grid->ShowGrid();
  cGrid::Row row;
  for (std::size_t i = 0; i < heroPoints_.size(); ++i) {
    const auto field = New<cTextF>(cTextF::Options{.type = cTextF::TEXT_TYPE_SIMPLE,
                                                   .width = BUDGET_WIDTHS[i],
                                                   .color = cTextF::GOLD,
                                                   .align = Align::Center,
                                                   .mouseEnabled = false});
    field->SetText("0");
    heroPoints_[i] = field;
    row.push_back(field);
  }
  grid->SetContent({row});
  heroPoints_[0]->SetText(_(this, "Очки"));
  const tactics::Spends spends = tactics::Spends::Of(hero);
  const double total = hero["tpnt"].Number();
  ShowBudget(spends, tactics::Remaining(total, spends), total);
  return grid;
}

// The tab id doubles as the column. An id out of range or a field not built yet is passed over, so
// a call before the row exists does nothing. Only the battles column uses total: 300 left of 900
// reads "300 / 900".
void cTacticHero::UpdateHeroPionts(int tabId, double count, double total) {
  if (tabId < 0 || tabId >= std::ssize(heroPoints_) || !heroPoints_[tabId]) return;
  QString text = cUtils::GetSeparatedText(count);
  if (tabId == TAB_ID_BATTLES) text += " / " + cUtils::GetSeparatedText(total);
  heroPoints_[tabId]->SetText(text);
}

void cTacticHero::ShowBudget(const tactics::Spends& spends, double remaining, double total) {
  UpdateHeroPionts(TAB_ID_ARMY, spends.army);
  UpdateHeroPionts(TAB_ID_ITEMS, spends.items);
  UpdateHeroPionts(TAB_ID_SPELLS, spends.spells);
  UpdateHeroPionts(TAB_ID_SKILLS, spends.skills);
  UpdateHeroPionts(TAB_ID_OTHERS, spends.others);
  UpdateHeroPionts(TAB_ID_BATTLES, remaining, total);
}

// Replaces all three callbacks together, so that they belong to the same editor.
void cTacticHero::AttachEditor(Callback<> save, Callback<> rollback, Callback<> saved) {
  save_ = std::move(save);
  rollback_ = std::move(rollback);
  confirmed_ = std::move(saved);
}

// Only the five editor tabs are built here, and nothing is built once the window has gone, so a
// late answer is dropped. Building an editor has an effect of its own: its constructor clears the
// unsaved-changes flag.
void cTacticHero::SetTabContent(int id, const Value& params) {
  if (id < TAB_ID_ARMY || id > TAB_ID_OTHERS || !IsHeroWindowShown()) return;
  const Ref<cControlBase> editor = id == TAB_ID_ARMY     ? GetArmy(params)
                                   : id == TAB_ID_ITEMS  ? GetItems(params)
                                   : id == TAB_ID_SPELLS ? GetSpells(params)
                                   : id == TAB_ID_SKILLS ? GetSkills(params)
                                                         : GetOthers(params);
  heroTab_->SetTabContent(id, editor);
}

Ref<cControlBase> cTacticHero::GetArmy(const Value& params) { return New<cTacticArmy>(main_, *this, params); }

Ref<cControlBase> cTacticHero::GetItems(const Value& params) { return New<cTacticItems>(main_, *this, params); }

Ref<cControlBase> cTacticHero::GetSpells(const Value& params) { return New<cTacticSpells>(main_, *this, params); }

Ref<cControlBase> cTacticHero::GetSkills(const Value& params) { return New<cTacticSkills>(main_, *this, params); }

Ref<cControlBase> cTacticHero::GetOthers(const Value& params) { return New<cTacticOthers>(main_, *this, params); }

// Leaving a tab with unsaved changes asks first. OK saves and puts the move off until the server
// confirms; Cancel drops the changes and moves at once.
void cTacticHero::ClickTab(int tabId) {
  main_.TrackPageGoogle(TABS[tabId].page);
  // A move still waiting from an earlier click must not run on the next confirmation.
  callback_ = {};
  if (!dataIsChanged_) return RequestTab(tabId);
  cDialog::ShowDialog(main_, {.text = "<b><FONT COLOR='#FF0000'>" + _(this, "Изменения не сохранены!") +
                                      "</FONT></b><br>" + _(this, "Сохранить?"),
                              .height = 130,
                              .isModal = true,
                              .OnOk = Weak([this, tabId] {
                                if (save_) save_();
                                if (tabId == TAB_ID_BATTLES) save_ = {};
                                callback_ = Weak([this, tabId] {
                                  RequestTab(tabId);
                                  dataIsChanged_ = false;
                                });
                              }),
                              .OnCancel = Weak([this, tabId] {
                                // SetTabContent builds no editor for the battles tab that could
                                // redraw the row of points, so the saved figures are put back
                                // here. Clearing rollback_ keeps it from running a second time.
                                if (tabId == TAB_ID_BATTLES && rollback_) {
                                  rollback_();
                                  rollback_ = {};
                                }
                                RequestTab(tabId);
                                dataIsChanged_ = false;
                              })});
}

// Only sends the command for the tab's data. The default branch serves the battles tab, with the
// hero id out of heroParams_ and the month and year kept in the members.
void cTacticHero::RequestTab(int tabId) {
  auto& tactics = main_.Module<cTactics>();
  switch (tabId) {
    case TAB_ID_INVENTORY:
      return main_.Module<cUser>().CommandSetHero(currentHeroId_, false, false, true);
    case TAB_ID_ARMY:
      return tactics.CommandGetTacticHeroArmy();
    case TAB_ID_ITEMS:
      return tactics.CommandGetTacticHeroItems();
    case TAB_ID_SPELLS:
      return tactics.CommandGetTacticHeroSpells();
    case TAB_ID_SKILLS:
      return tactics.CommandGetTacticHeroSkills();
    case TAB_ID_OTHERS:
      return tactics.CommandGetTacticHeroOthers();
    default:
      return tactics.CommandGetTacticBattles(
          {{"id", heroParams_["h"]["hid"]}, {"month", battleMonth_}, {"year", battleYear_}, {"p", 1}});
  }
}

void cTacticHero::ActionTacticSaved() {
  cDialog::ShowDialog(main_, {.text = _(this, "Изменения сохранены"),
                              .width = 350,
                              .height = 120,
                              .buttons = cDialog::BUTTON_OK,
                              .isModalFull = true});
  dataIsChanged_ = false;
  // The editor's figure is confirmed before callback_ asks for the next tab, whose editor will
  // register callbacks of its own.
  if (confirmed_) confirmed_();
  if (callback_) callback_();
}

// Goes back to the choice of heroes: clears the queued animations, unloads the models and ends the
// connection before asking for the hero list. The window itself isn't destroyed here.
void cTacticHero::CloseHeroWindow() {
  main_.Module<cMenu>().Destroy();
  cModel::ClearAnimationQueue();
  main_.GetStore()->UnloadModels();
  main_.GetGate()->DestroyBOSHConnection();
  main_.GetGate()->ClearBOSHParams();
  main_.Module<cUser>().CommandGetTacticHeroes();
}

// Drops what must not carry on after the window's use: the callbacks lead into an editor, and the
// two timers would otherwise stay registered.
void cTacticHero::Destroy() {
  dataIsChanged_ = false;
  save_ = {};
  callback_ = {};
  rollback_ = {};
  confirmed_ = {};
  isButtonPressed_ = false;
  checkedTactic_.clear();
  cTimer::removeFunction(statusPoll_);
  cTimer::removeFunction(statusCountdown_);
}
