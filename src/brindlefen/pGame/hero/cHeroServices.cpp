#include "brindlefen/pControls/Ui.h"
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
  ui::Center(*window, {0, 0, cMain::WINDOW_WIDTH, cMain::WINDOW_HEIGHT});
  main.GetDialogSprite()->AddChild(window);
}

}  // namespace

void cHero::EnumerateWindowServices() {
  AddAction("bag_items", Weak([this](const Value& p) {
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
  for (const bool isParty : {false, true}) {
    AddAction(isParty ? "clan_party_ports" : "clanports", Weak([this, isParty](const Value& p) {
                if (portList_) portList_->Destroy();
                const auto list = New<cPortList>(main_, p, isParty);
                ui::ShowCentered(main_, list);
                portList_ = list;
              }));
  }
  AddAction("request", &cHero::ActionRequest);
}

void cHero::ActionRequest(const Value& params) {
  const QString title = NameOf("dialog", params["did"]);
  const QString key = "dialog::text::" + params["did"].Text();
  QString text = __(key);
  text = text.contains("dialog::text::") ? _(this, "Надпись неразборчива...")
                                         : __(key, hero::RequestValues(params["vars"], params["vars_trans"]));
  const auto answer = [this, id = params["id"]](int choice) {
    return Weak([this, id, choice] { CommandRequest(id, choice); });
  };
  const auto dialog =
      cDialog::ShowDialog(main_, {.text = (title.contains("dialog::name::") ? QString() : title + "\n\n") + text,
                                  .width = params["width"].Number(350),
                                  .height = params["height"].Number(220),
                                  .isModal = !params["modal"].Exists() || params["modal"].Truthy(),
                                  .OnOk = answer(0),
                                  .OnCancel = answer(1),
                                  .OnEscClose = [] {}});
  if (dialog) dialog->GetText()->On(Event::LINK, Weak([this](Event& event) { LinkHandler(event.text); }));
}

void cHero::ActionUpdateBagItems(const Value& params) {
  if (bagWindow_) bagWindow_->Update(params);
}
