/*
 * Opens the help window and single tips, and carries out the links inside their texts. The topic
 * tree is built once from the game data and shared by successive windows, while LoadText serves
 * both windows and tips. At most one window of each kind is kept: a new one replaces the old.
 */
#include "brindlefen/areas/menu/cHelp.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/menu/cHelpWindow.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Url.h"

cHelp::cHelp(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  // Links from elsewhere and the toolbar's button both end in ShowHelp; the button gives no id and
  // so opens "index".
  main.Links().Register(link_kind::HELP, Weak([this](const Value& link) { ShowHelp(link["id"].Text()); }));
  main.Module<cMenu>().OnPress(cMenu::MENU_BUTTON_HELP, Weak([this] { ShowHelp(); }));
}

void cHelp::EnumerateActions() { AddAction("topic", &cHelp::ActionTopic); }

help::Topic& cHelp::GetTree() {
  // Read at the first use and not again. The window's rows hold references to these topics, so
  // replacing the tree while a window is open would leave them dangling.
  if (!tree_) tree_ = help::ReadTree(main_.GetData()->GetHelp());
  return *tree_;
}

void cHelp::ShowHelp(const QString& id) {
  // The reference is weak, so it is empty again if the player has already closed the window.
  if (helpWindow_) helpWindow_->Destroy();
  const auto window = New<cHelpWindow>(main_, id);
  helpWindow_ = window;
  ui::ShowCentered(main_, window);
}

void cHelp::LoadText(const QString& address, Callback<const QString&> onLoaded, Callback<> onError) const {
  const auto read = [onLoaded](const LoadedFile& file) { onLoaded(help::ReadContent(file.text)); };
  // The success callback isn't tied to this module, so a caller whose object may disappear during
  // loading has to pass a weak one, as ActionTopic and the help window do.
  cFileLoader::Load(ServerPath(main_.GetImagesRoot() + cGameData::GetHelpPath(), address),
                    {.onSuccess = Unowned(read), .onError = onError});
}

void cHelp::ActionTopic(const Value& params) {
  // An id for which no path is given loads nothing. A failed load is silent too, since no error
  // callback is passed.
  const std::optional<QString> file = InFolder("/tips/", params["id"].Text(), ".txt");
  if (file) LoadText(*file, Weak([this](const QString& html) { ShowTopic(html); }));
}

void cHelp::ShowTopic(const QString& html) {
  constexpr double SIZE = 500, HEAD_HEIGHT = 30;
  const auto panel = New<cControlBase>(main_, {.width = SIZE, .height = SIZE});
  ui::Title(*panel, _(this, "Подсказка"), {}, SIZE);
  // topic_ is read when the button is pressed, by which time it refers to this window.
  ui::CancelButton(*panel, Weak([this] { topic_->Destroy(); }), {SIZE - 54, 0});
  // A tip's file is markup of the game's own content.
  const auto text = ui::Label(*panel, Markup::Own(html), {0, HEAD_HEIGHT}, SIZE - 16);
  text->On(Event::LINK, Weak([this](Event& event) { LinkHandler(event.text); }));
  ui::Scroll(*panel, text, SIZE - HEAD_HEIGHT);

  // The earlier tip has to go before topic_ is overwritten, or nothing here could reach it any
  // more.
  if (topic_) topic_->Destroy();
  const auto window = New<cWindow>(main_, {.contents = panel,
                                           .flags = cWindow::FLAG_NEED_CENTER,
                                           .box = {.width = SIZE + 30, .height = SIZE + 30, .shadow = true}});
  // Centred over the game window and the chat beside it together.
  ui::Center(*window, {0, 0, cMain::WINDOW_WIDTH + main_.CHAT_WIDTH, cMain::WINDOW_HEIGHT});
  topic_ = main_.GetDialogSprite()->AddChild(window);
}

void cHelp::LinkHandler(const QString& target) {
  const auto [command, params] = EventLink::Parse(target);
  const QString id = params["id"].Text();
  if (command == "demo") {
    cUtils::OpenInnerDemo(main_, {{"hero_id", main_.Module<cHero>().GetHeroId()}});
  } else if (command == "help") {
    // The search opens the topic's ancestors in the shared tree even when the topic has no
    // address; a window is opened only when it has one.
    const auto found = help::FindTopic(GetTree(), id);
    if (found && !found->address.isEmpty()) ShowHelp(id);
  } else if (command == "topic") {
    // Shows the linked tip in place of the present one. A command that matches no branch is
    // ignored.
    ActionTopic({{"id", id}});
  } else if (command == "object") {
    main_.Links().Open(link_kind::OBJECT, {{"id", id}});
  } else if (command == "unit") {
    main_.Links().Open(link_kind::UNIT, {{"id", id}});
  } else if (command == "item") {
    main_.Links().Open(link_kind::ITEM, {{"id", id}});
  }
}
