/*
 * Ties action names to the handlers of cHero, most of which build a window from the payload and
 * put it on screen. Windows that must not pile up are remembered in members such as bagWindow_ and
 * portList_: the old one is destroyed before the next is made, and later actions reach the open
 * one through the same member. Two handlers do more than show something. The one for a finished
 * change of type drops the models and the connection before it asks for the heroes again, and the
 * one for a request hands the player's choice to CommandRequest.
 */
#include "brindlefen/areas/hero/ServiceRules.h"
#include "brindlefen/areas/hero/cBagWindow.h"
#include "brindlefen/areas/hero/cBookEffectsWindow.h"
#include "brindlefen/areas/hero/cBookmarksWindow.h"
#include "brindlefen/areas/hero/cClanItemsWindow.h"
#include "brindlefen/areas/hero/cEffectsClearWindow.h"
#include "brindlefen/areas/hero/cEventsWindow.h"
#include "brindlefen/areas/hero/cExchangesWindow.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cHeroWindow.h"
#include "brindlefen/areas/hero/cItemOwnersWindow.h"
#include "brindlefen/areas/hero/cPortList.h"
#include "brindlefen/areas/hero/cPrimaryParamsWindow.h"
#include "brindlefen/areas/hero/cPuzzleWindow.h"
#include "brindlefen/areas/hero/cRebornWindow.h"
#include "brindlefen/areas/hero/cRecordBook.h"
#include "brindlefen/areas/hero/cSpecsWindow.h"
#include "brindlefen/areas/hero/cSpellsBlockWindow.h"
#include "brindlefen/areas/hero/cTalismansWindow.h"
#include "brindlefen/areas/hero/cTextListWindow.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pWire/cGate.h"

// The service windows that the server opens with the hero's actions, other than the item pickers.
namespace {

// In the middle of the whole design height, not modal.
void ShowInDesignHeight(cMain& main, const Ref<DisplayObject>& window) {
  // The rectangle starts at 0, 0 and spans the full design size, so the window is placed before it
  // joins the dialog layer.
  ui::Center(*window, {0, 0, cMain::WINDOW_WIDTH, cMain::WINDOW_HEIGHT});
  main.GetDialogSprite()->AddChild(window);
}

}  // namespace

// The strings are the protocol's own keys, so spellings such as "vizits" or "reborned" must stay
// as they are. The payload of an action arrives as the params of the handler named beside it.
void cHero::EnumerateWindowServices() {
  AddAction("bag_items", &cHero::ActionBagItems);
  AddAction("update_bag_items", &cHero::ActionUpdateBagItems);
  AddAction("effects_clear_list", &cHero::ActionEffectsClearList);
  AddAction("effects_chose_list", &cHero::ActionEffectsChooseList);
  AddAction("bookmarks", &cHero::ActionBookMarks);
  AddAction("clanports", &cHero::ActionClanports);
  AddAction("clan_party_ports", &cHero::ActionClanPartyPorts);
  AddAction("request", &cHero::ActionRequest);
  AddAction("clanitems", &cHero::ActionClanItems);
  AddAction("clanitem_returned", &cHero::ActionClanItemReturned);
  AddAction("spells_list_for_block", &cHero::ActionMakeSpellsListForBlock);
  AddAction("item_owners", &cHero::ActionItemOwners);
  AddAction("check_luck", &cHero::ActionCheckLuck);
  AddAction("talismans", &cHero::ActionTalismans);
  AddAction("for_reborn", &cHero::ActionForReborn);
  AddAction("reborned", &cHero::ActionReborned);
  AddAction("hero_restored", &cHero::ActionHeroRestored);
  AddAction("pedigree", &cHero::ActionPedigree);
  AddAction("params_info", &cHero::ActionPrimaryParameters);
  AddAction("reroll", &cHero::ActionReroll);
  AddAction("puzzle", &cHero::ActionPuzzle);
  AddAction("vizits", &cHero::ActionVisits);
  AddAction("open_events", &cHero::ActionOpenEventsList);
  AddAction("specs_chose_list", &cHero::ActionSpecsChoseList);
  AddAction("exchanges", &cHero::ActionExchanges);
  // The hero checks are registered from here, so one call to this method covers both groups.
  EnumerateHeroChecks();
}

// The old bag goes before the new one is built, so this action leaves one bag open. bagWindow_
// then leads ActionUpdateBagItems to the newest window.
void cHero::ActionBagItems(const Value& params) {
  if (bagWindow_) bagWindow_->Destroy();
  const auto window = New<cBagWindow>(main_, params);
  ui::ShowCentered(main_, window);
  bagWindow_ = window;
}

void cHero::ActionEffectsClearList(const Value& params) {
  ShowInDesignHeight(main_, New<cEffectsClearWindow>(main_, params));
}

void cHero::ActionEffectsChooseList(const Value& params) {
  ShowInDesignHeight(main_, New<cBookEffectsWindow>(main_, params));
}

void cHero::ActionBookMarks(const Value& params) {
  if (bookmarks_) bookmarks_->Destroy();
  const auto window = New<cBookmarksWindow>(main_, params);
  ui::ShowCentered(main_, window);
  bookmarks_ = window;
}

void cHero::ActionClanports(const Value& params) { ShowPortList(params, false); }

void cHero::ActionClanPartyPorts(const Value& params) { ShowPortList(params, true); }

// Both port actions end here and share portList_, so opening the party's list closes the clan's
// list and the other way round.
void cHero::ShowPortList(const Value& params, bool isPartyList) {
  if (portList_) portList_->Destroy();
  const auto list = New<cPortList>(main_, params, isPartyList);
  ui::ShowCentered(main_, list);
  portList_ = list;
}

void cHero::ActionClanItems(const Value& params) { ui::ShowCentered(main_, New<cClanItemsWindow>(main_, params)); }

// The wording comes from a static method of cClanItemsWindow, so the notice needs no open window
// of that class.
void cHero::ActionClanItemReturned(const Value& params) { ui::Notice(main_, cClanItemsWindow::ReturnedText(params)); }

void cHero::ActionMakeSpellsListForBlock(const Value& params) {
  ui::ShowCentered(main_, New<cSpellsBlockWindow>(main_, params));
}

void cHero::ActionItemOwners(const Value& params) { ui::ShowCentered(main_, New<cItemOwnersWindow>(main_, params)); }

// DiceHistory turns the payload into the content of a general text list. ActionPedigree uses the
// same window class with Relatives.
void cHero::ActionCheckLuck(const Value& params) {
  ui::ShowCentered(main_, New<cTextListWindow>(main_, cTextListWindow::DiceHistory(params)));
}

void cHero::ActionTalismans(const Value& params) { ui::ShowCentered(main_, New<cTalismansWindow>(main_, params)); }

// The window is remembered for two reasons: a repeated action replaces it, and the OK button in
// ActionReborned closes it.
void cHero::ActionForReborn(const Value& params) {
  if (rebornWindow_) rebornWindow_->Destroy();
  const auto window = New<cRebornWindow>(main_, params);
  ui::ShowCentered(main_, window);
  rebornWindow_ = window;
}

void cHero::ActionHeroRestored(const Value& params) {
  // The name is joined through markup::Plain because the text around it is markup with its own
  // <br> tags.
  cDialog::ShowDialog(main_, {.text = _(this, "Герой успешно воскрешен и помещен на Ваш аккаунт под именем:") +
                                      "<br><br>" + markup::Plain(params["name"]),
                              .width = 350,
                              .buttons = cDialog::BUTTON_OK,
                              .isModalFull = true});
}

void cHero::ActionPedigree(const Value& params) {
  ui::ShowCentered(main_, New<cTextListWindow>(main_, cTextListWindow::Relatives(params)));
}

void cHero::ActionPrimaryParameters(const Value& params) {
  ui::ShowCentered(main_, New<cPrimaryParamsWindow>(main_, params));
}

void cHero::ActionReroll(const Value& params) {
  // The payload brings the values as ready strings, `pold` from before the reroll and `pnew` from
  // after it. Each stands on a line of its own under its heading.
  const Markup text = _(this, "Параметры успешно перераспределены.") + "<br>" + _(this, "Старые значения:") + "<br>" +
                      markup::Plain(params["pold"]) + "<br>" + _(this, "Новые значения:") + "<br>" +
                      markup::Plain(params["pnew"]) + "<br>";
  cDialog::ShowDialog(main_,
                      {.text = text, .width = 300, .height = 170, .buttons = cDialog::BUTTON_OK, .isModal = true});
}

void cHero::ActionPuzzle(const Value& params) { ui::ShowCentered(main_, New<cPuzzleWindow>(main_, params)); }

void cHero::ActionVisits(const Value& params) {
  if (recordBook_) recordBook_->Destroy();
  const auto book = New<cRecordBook>(main_, params);
  ui::ShowCentered(main_, book);
  // ShowCentered decides the place, so the shift down by TOP_HEIGHT has to follow it. Made
  // earlier, it would be lost to the centring.
  book->SetY(book->Y() + cMain::TOP_HEIGHT);
  recordBook_ = book;
}

void cHero::ActionOpenEventsList(const Value& params) { ui::ShowCentered(main_, New<cEventsWindow>(main_, params)); }

void cHero::ActionSpecsChoseList(const Value& params) { ui::ShowCentered(main_, New<cSpecsWindow>(main_, params)); }

void cHero::ActionExchanges(const Value& params) { MakeExchangesList(params); }

void cHero::MakeExchangesList(const Value& params) {
  // Closing the old list first keeps repeated "exchanges" actions from stacking windows.
  if (exchanges_) exchanges_->Destroy();
  const auto window = New<cExchangesWindow>(main_, params);
  ui::ShowCentered(main_, window);
  exchanges_ = window;
}

void cHero::EnumerateHeroChecks() {
  AddAction("check_hero_OK", &cHero::ActionCheckHeroOK);
  AddAction("check_hero_WRONG", &cHero::ActionCheckHeroWRONG);
  AddAction("check_hero_accs", &cHero::ActionCheckHeroAccs);
}

void cHero::ActionCheckHeroOK(const Value& params) { ShowHeroCheck(params, "У героя %0 всё хорошо."); }

// The three outcomes differ only in the line that they pass to ShowHeroCheck, which looks it up as
// a translation key, so an edit here must be matched in the translations.
void cHero::ActionCheckHeroWRONG(const Value& params) {
  ShowHeroCheck(params, "Параметры героя %0 ошибочны.<br>Обратитесь к Администрации проекта.");
}

void cHero::ActionCheckHeroAccs(const Value& params) {
  ShowHeroCheck(params, "С устройства героя %0 играет аккаунтов: %1.<br>Обратитесь к Администрации проекта.");
}

// The checked hero's name and the count are written as text.
void cHero::ShowHeroCheck(const Value& params, const char* line) {
  // %0 takes the name and %1 the number of accounts. The lines for OK and WRONG have no %1, so the
  // count has no place in them.
  Markup text = _(this, line, {params["hname"], params["accs"]});
  // The relatives get a line only when there are some: with `p` at 3 a line with 3 is added, with
  // 0 the message stays as it was.
  if (params["p"].Number() > 0) text += "<br>" + _(this, "Родственников: %0", {params["p"]});
  ui::Message(main_, text);
}

// The payload is not used. Nothing is torn down while the message stands; the work starts when the
// player presses OK.
void cHero::ActionReborned(const Value&) {
  cDialog::ShowDialog(main_, {.text = _(this, "Тип героя успешно изменен"),
                              .buttons = cDialog::BUTTON_OK,
                              .isModal = true,
                              .OnOk = Weak([this] {
                                // Either window may be gone by the time OK is pressed, so both are
                                // tested here and not when the dialog is made.
                                if (heroWindow_) heroWindow_->Destroy();
                                if (rebornWindow_) rebornWindow_->Destroy();
                                // The queue is emptied before the models are unloaded, so that no
                                // queued animation is left for a model that has gone.
                                cModel::ClearAnimationQueue();
                                main_.GetStore()->UnloadModels();
                                main_.GetGate()->DestroyBOSHConnection();
                                main_.GetGate()->ClearBOSHParams();
                                // This comes last: the heroes are asked for once the old
                                // connection and its parameters are gone.
                                AskForHeroes();
                              })});
}

void cHero::ActionRequest(const Value& params) {
  // A name or text without a translation comes back as its own key. For a `did` of 12 the text key
  // is "dialog::text::12"; finding "dialog::text::" in the result means that there is no such
  // text, and a stock line takes its place. A missing title is dropped in the same way further
  // down.
  const Markup title = NameOf("dialog", params["did"]);
  const QString key = "dialog::text::" + params["did"].Text();
  const Markup text = __(key).Html().contains("dialog::text::")
                          ? _(this, "Надпись неразборчива...")
                          : __(key, hero::RequestValues(params["vars"], params["vars_trans"]));
  // Makes one callback for each button, 0 for OK and 1 for Cancel. The request's id is captured by
  // value, because the answer comes after this handler has returned.
  const auto answer = [this, id = params["id"]](int choice) {
    return Weak([this, id, choice] { CommandRequest(id, choice); });
  };
  // Without sizes in the payload the dialog is 350 by 220, and without `modal` it is modal; only a
  // `modal` that is present and false turns that off. OnEscClose is an empty function, so it sends
  // neither choice.
  const auto dialog =
      cDialog::ShowDialog(main_, {.text = (title.Html().contains("dialog::name::") ? Markup() : title + "\n\n") + text,
                                  .width = params["width"].Number(350),
                                  .height = params["height"].Number(220),
                                  .isModal = !params["modal"].Exists() || params["modal"].Truthy(),
                                  .OnOk = answer(0),
                                  .OnCancel = answer(1),
                                  .OnEscClose = [] {}});
  // ShowDialog may give no dialog, hence the test before its text is used. Links inside the text
  // go to LinkHandler.
  if (dialog) dialog->GetText()->On(Event::LINK, Weak([this](Event& event) { LinkHandler(event.text); }));
}

// The data has to be stored first, since UpdateShortcuts takes no argument and works from what is
// stored.
void cHero::ActionShortcuts(const Value& params) {
  SetShortcutsData(params["s"]);
  UpdateShortcuts();
}

// An update never opens the bag. With no bag open the payload is dropped, and the next "bag_items"
// brings its own.
void cHero::ActionUpdateBagItems(const Value& params) {
  if (bagWindow_) bagWindow_->Update(params);
}
