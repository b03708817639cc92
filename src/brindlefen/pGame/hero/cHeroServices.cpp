/*
 * Binds the server's answers to the service windows and dialogs they open, and relays the Tactics
 * answers to their screen. Windows that may stand only once are kept in a member such as
 * bagWindow_ or portList_: a new answer destroys the held window, builds another from its payload
 * and stores it, while an update goes to the held one. Windows without such a member are built and
 * shown, then left to themselves. Handlers look up windows and screens when the answer arrives,
 * because these may have come or gone since the binding.
 */
#include "brindlefen/cGate.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/account/cUser.h"
#include "brindlefen/pGame/graphics/cFileStore.h"
#include "brindlefen/pGame/graphics/cModel.h"
#include "brindlefen/pGame/hero/cClanItemsWindow.h"
#include "brindlefen/pGame/hero/cEventsWindow.h"
#include "brindlefen/pGame/hero/cExchangesWindow.h"
#include "brindlefen/pGame/hero/cHeroWindow.h"
#include "brindlefen/pGame/hero/cItemOwnersWindow.h"
#include "brindlefen/pGame/hero/cPrimaryParamsWindow.h"
#include "brindlefen/pGame/hero/cPuzzleWindow.h"
#include "brindlefen/pGame/hero/cRebornWindow.h"
#include "brindlefen/pGame/hero/cRecordBook.h"
#include "brindlefen/pGame/hero/cSpecsWindow.h"
#include "brindlefen/pGame/hero/cSpellsBlockWindow.h"
#include "brindlefen/pGame/hero/cTalismansWindow.h"
#include "brindlefen/pGame/hero/cTextListWindow.h"
#include "brindlefen/pGame/tactic/cTacticHero.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pGame/hero/cBagWindow.h"
#include "brindlefen/pGame/hero/ServiceRules.h"
#include "brindlefen/pGame/hero/cBookEffectsWindow.h"
#include "brindlefen/pGame/hero/cBookmarksWindow.h"
#include "brindlefen/pGame/hero/cEffectsClearWindow.h"
#include "brindlefen/pGame/hero/cHero.h"
#include "brindlefen/pGame/hero/cPortList.h"

// The service windows that the server opens with the hero's actions, other than the item pickers.
namespace {

// In the middle of the whole design height, not modal.
void ShowInDesignHeight(cMain& main, const Ref<DisplayObject>& window) {
  // Placed before it is added, so the window never stands on display at another spot.
  ui::Center(*window, {0, 0, cMain::WINDOW_WIDTH, cMain::WINDOW_HEIGHT});
  main.GetDialogSprite()->AddChild(window);
}

}  // namespace

void cHero::EnumerateWindowServices() {
  AddAction("bag_items", Weak([this](const Value& p) {
              // The former bag goes first, or two would stand on screen and "update_bag_items"
              // would reach only the newer one. The other windows held in members follow the same
              // order of destroy, build, show and store.
              if (bagWindow_) bagWindow_->Destroy();
              const auto window = New<cBagWindow>(main_, p);
              ui::ShowCentered(main_, window);
              bagWindow_ = window;
            }));
  AddAction("update_bag_items", &cHero::ActionUpdateBagItems);
  AddAction("effects_clear_list",
            Weak([this](const Value& p) { ShowInDesignHeight(main_, New<cEffectsClearWindow>(main_, p)); }));
  AddAction("effects_chose_list",
            Weak([this](const Value& p) { ShowInDesignHeight(main_, New<cBookEffectsWindow>(main_, p)); }));
  AddAction("bookmarks", Weak([this](const Value& p) {
              if (bookmarks_) bookmarks_->Destroy();
              const auto window = New<cBookmarksWindow>(main_, p);
              ui::ShowCentered(main_, window);
              bookmarks_ = window;
            }));
  // Both lists share portList_, so opening one closes the other. Each lambda copies its own
  // isParty: false goes with "clanports" and true with "clan_party_ports".
  for (const bool isParty : {false, true}) {
    AddAction(isParty ? "clan_party_ports" : "clanports", Weak([this, isParty](const Value& p) {
                if (portList_) portList_->Destroy();
                const auto list = New<cPortList>(main_, p, isParty);
                ui::ShowCentered(main_, list);
                portList_ = list;
              }));
  }
  AddAction("request", &cHero::ActionRequest);
  EnumerateTacticRelays();

  // The second argument is never read; its type alone tells the template lambda which window to
  // build, hence the typed null pointers. The window class needs a constructor that takes cMain
  // and the payload. No member keeps the window, so a second answer does not replace the first.
  const auto opens = [this]<class Window>(const char* action, Window*) {
    AddAction(action, Weak([this](const Value& p) { ui::ShowCentered(main_, New<Window>(main_, p)); }));
  };
  opens("clanitems", static_cast<cClanItemsWindow*>(nullptr));
  opens("spells_list_for_block", static_cast<cSpellsBlockWindow*>(nullptr));
  opens("item_owners", static_cast<cItemOwnersWindow*>(nullptr));
  opens("talismans", static_cast<cTalismansWindow*>(nullptr));
  opens("params_info", static_cast<cPrimaryParamsWindow*>(nullptr));
  opens("puzzle", static_cast<cPuzzleWindow*>(nullptr));
  opens("open_events", static_cast<cEventsWindow*>(nullptr));
  opens("specs_chose_list", static_cast<cSpecsWindow*>(nullptr));
  AddAction("clanitem_returned",
            Weak([this](const Value& p) { ui::Notice(main_, cClanItemsWindow::ReturnedText(p)); }));
  // This and "pedigree" share one window class; the static functions DiceHistory and Relatives
  // turn their different payloads into its content.
  AddAction("check_luck", Weak([this](const Value& p) {
              ui::ShowCentered(main_, New<cTextListWindow>(main_, cTextListWindow::DiceHistory(p)));
            }));
  AddAction("pedigree", Weak([this](const Value& p) {
              ui::ShowCentered(main_, New<cTextListWindow>(main_, cTextListWindow::Relatives(p)));
            }));
  EnumerateHeroChecks();
  AddAction("for_reborn", Weak([this](const Value& p) {
              if (rebornWindow_) rebornWindow_->Destroy();
              const auto window = New<cRebornWindow>(main_, p);
              ui::ShowCentered(main_, window);
              rebornWindow_ = window;
            }));
  AddAction("reborned", &cHero::ActionReborned);
  AddAction("hero_restored", Weak([this](const Value& p) {
              cDialog::ShowDialog(main_, {.text = _(this, "Герой успешно воскрешен и помещен на Ваш аккаунт под именем:") +
                                                      "<br><br>" + markup::Plain(p["name"]),
                                          .width = 350,
                                          .buttons = cDialog::BUTTON_OK,
                                          .isModalFull = true});
            }));
  AddAction("reroll", Weak([this](const Value& p) {
              const QString text = _(this, "Параметры успешно перераспределены.") + "<br>" + _(this, "Старые значения:") +
                                   "<br>" + markup::Plain(p["pold"]) + "<br>" + _(this, "Новые значения:") + "<br>" +
                                   markup::Plain(p["pnew"]) + "<br>";
              cDialog::ShowDialog(main_,
                                  {.text = text, .width = 300, .height = 170, .buttons = cDialog::BUTTON_OK, .isModal = true});
            }));
  AddAction("vizits", Weak([this](const Value& p) {
              if (recordBook_) recordBook_->Destroy();
              const auto book = New<cRecordBook>(main_, p);
              ui::ShowCentered(main_, book);
              // Has to follow ShowCentered, which sets the position; an earlier shift would be
              // overwritten. The book then stands lower than the centre by TOP_HEIGHT.
              book->SetY(book->Y() + cMain::TOP_HEIGHT);
              recordBook_ = book;
            }));
  AddAction("exchanges", Weak([this](const Value& p) {
              if (exchanges_) exchanges_->Destroy();
              const auto window = New<cExchangesWindow>(main_, p);
              ui::ShowCentered(main_, window);
              exchanges_ = window;
            }));
}

// The Tactics screen sends its commands through the hero module; their answers go to it while it exists.
void cHero::EnumerateTacticRelays() {
  // The pass functions are plain function pointers, so the lambdas given below can capture nothing
  // and get the screen as an argument. The screen is looked up for each answer, and without one
  // the answer is dropped.
  const auto relay = [this](const char* action, void (*pass)(cTacticHero&, const Value&)) {
    AddAction(action, Weak([this, pass](const Value& p) {
                if (cTacticHero* screen = main_.Module<cUser>().GetTacticHero()) pass(*screen, p);
              }));
  };
  relay("tactic_saved", [](cTacticHero& screen, const Value&) { screen.ActionTacticSaved(); });
  relay("tblist", [](cTacticHero& screen, const Value& p) { screen.UpdateTacticBattleList(p); });
  relay("tactic_status", [](cTacticHero& screen, const Value& p) { screen.UpdateHeroStatusInfo(p); });
  // The five "get_tactic" answers take the same way and differ only in the tab that they fill.
  relay("get_tacticarmy", [](cTacticHero& screen, const Value& p) { screen.SetTabContent(cTacticHero::TAB_ARMY, p); });
  relay("get_tacticitems",
        [](cTacticHero& screen, const Value& p) { screen.SetTabContent(cTacticHero::TAB_ARTIFACTS, p); });
  relay("get_tacticspells",
        [](cTacticHero& screen, const Value& p) { screen.SetTabContent(cTacticHero::TAB_SPELLS, p); });
  relay("get_tacticskills",
        [](cTacticHero& screen, const Value& p) { screen.SetTabContent(cTacticHero::TAB_SKILLS, p); });
  relay("get_tacticothers",
        [](cTacticHero& screen, const Value& p) { screen.SetTabContent(cTacticHero::TAB_OTHERS, p); });
}

void cHero::EnumerateHeroChecks() {
  // The lambda keeps the text as a bare pointer, so it must outlive the binding, as the string
  // literals below do.
  const auto notice = [this](const char* action, const char* text, bool withAccounts) {
    AddAction(action, Weak([this, text, withAccounts](const Value& p) {
                // The order matters, as the values fill the text by position: "hname" is %0 and
                // "accs" is %1. The latter is added only for the text that has a %1.
                std::vector<Value> values = {markup::Plain(p["hname"])};
                if (withAccounts) values.push_back(p["accs"]);
                QString html = _(this, text, values).replace("\n", "<br>");
                // The line on relatives appears only for a count above zero: p = 2 adds
                // "Родственников: 2", while p = 0 adds nothing.
                if (p["p"].Number() > 0) html += "<br>" + _(this, "Родственников: %0", {p["p"]});
                ui::Message(main_, html);
              }));
  };
  notice("check_hero_OK", "У героя %0 всё хорошо.", false);
  notice("check_hero_WRONG", "Параметры героя %0 ошибочны.<br>Обратитесь к Администрации проекта.", false);
  notice("check_hero_accs", "С устройства героя %0 играет аккаунтов: %1.<br>Обратитесь к Администрации проекта.", true);
}

// Nothing is reset until the player presses OK; the dialog only announces the change of hero type.
void cHero::ActionReborned(const Value&) {
  cDialog::ShowDialog(main_, {.text = _(this, "Тип героя успешно изменен"),
                              .buttons = cDialog::BUTTON_OK,
                              .isModal = true,
                              .OnOk = Weak([this] {
                                // The windows go first, then the queued animations and only then
                                // the models, so that neither is left over when the models are
                                // unloaded. The connection is closed before its parameters are
                                // cleared. The list of heroes is requested last, once the old
                                // state is gone.
                                if (heroWindow_) heroWindow_->Destroy();
                                if (rebornWindow_) rebornWindow_->Destroy();
                                cModel::ClearAnimationQueue();
                                main_.GetStore()->UnloadModels();
                                main_.GetGate()->DestroyBOSHConnection();
                                main_.GetGate()->ClearBOSHParams();
                                main_.Module<cUser>().CommandGetHeroes();
                              })});
}

// Shows a question whose wording is chosen by "did" and sends the player's choice back under the
// request's "id".
void cHero::ActionRequest(const Value& params) {
  const QString title = NameOf("dialog", params["did"]);
  const QString key = "dialog::text::" + params["did"].Text();
  QString text = __(key);
  // A text that still holds the key's prefix has no translation: for did = 5, a result with
  // "dialog::text::" in it gives the "illegible" wording instead. The first lookup serves only
  // this test; the second one fills in the variables.
  text = text.contains("dialog::text::") ? _(this, "Надпись неразборчива...")
                                         : __(key, hero::RequestValues(params["vars"], params["vars_trans"]));
  // Makes the handler for one button: 0 is sent for OK and 1 for Cancel. The id is copied, since
  // the handler runs long after params has gone out of scope.
  const auto answer = [this, id = params["id"]](int choice) {
    return Weak([this, id, choice] { CommandRequest(id, choice); });
  };
  // An untranslated title is left out together with its blank line. The size falls back to 350 by
  // 220, and the dialog is modal unless "modal" is present and false. The Escape handler is empty
  // and, unlike the two buttons, sends no choice.
  const auto dialog =
      cDialog::ShowDialog(main_, {.text = (title.contains("dialog::name::") ? QString() : title + "\n\n") + text,
                                  .width = params["width"].Number(350),
                                  .height = params["height"].Number(220),
                                  .isModal = !params["modal"].Exists() || params["modal"].Truthy(),
                                  .OnOk = answer(0),
                                  .OnCancel = answer(1),
                                  .OnEscClose = [] {}});
  // ShowDialog may give no dialog, hence the test. Links inside the text are passed to
  // LinkHandler.
  if (dialog) dialog->GetText()->On(Event::LINK, Weak([this](Event& event) { LinkHandler(event.text); }));
}

// An update never opens a bag; it only refreshes one that is already held.
void cHero::ActionUpdateBagItems(const Value& params) {
  if (bagWindow_) bagWindow_->Update(params);
}
