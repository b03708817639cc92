/*
 * Runs the post's windows: the folders, the form for a new letter and the menu of a hero. Choosing
 * a folder's tab sends a request, and ActionPosts puts the list from the reply into that tab,
 * making the main window first if there is none. ActionGetPost then shows a single letter in a
 * folder's view, and ActionPosted closes the form once a letter has been accepted.
 */
#include "brindlefen/areas/chat/cPost.h"

#include "brindlefen/areas/chat/cMessageBar.h"
#include "brindlefen/areas/chat/cNewPostWindow.h"
#include "brindlefen/areas/chat/cPostFolder.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pControls/cWindow.h"
#include "brindlefen/pGame/catalogue/cGameData.h"

namespace {

constexpr double WIDTH = 790, HEIGHT = 740, MARGIN = 20;
constexpr const char* FOLDER_NAMES[] = {"Входящие", "Архив", "Исходящие"};

// Folder numbers come from replies and index both the tabs and folders_, so they are checked here
// first. The loop that makes the tabs ends by the same test.
bool IsFolder(int folder) { return folder >= 0 && folder < std::ssize(FOLDER_NAMES); }

}  // namespace

void cPost::MakeWindow() {
  const auto contents = New<cControlBase>(main_);
  contents->ClipTo(WIDTH, HEIGHT);
  ui::Title(*contents, _(this, "Почта"), {0, 12}, WIDTH);
  ui::CloseCross(*contents, Weak([this] { window_->Destroy(); }), {WIDTH - 32, 16});
  ui::TextButton(*contents, _(this, "Написать письмо"), 120, Weak([this] { ShowNewPostWindow(); }), {WIDTH - 162, 12});

  const auto tabs = contents->Add<cTabPanel>(
      {.box = {.x = MARGIN, .y = 42, .width = WIDTH - 2 * MARGIN, .height = 640}, .button_width = 120});
  // The tabs are added in folder order, so a folder's number is also its tab's index, which
  // ActionPosts relies on.
  for (int folder = 0; IsFolder(folder); ++folder) {
    tabs->AddTab({.name = _(this, FOLDER_NAMES[folder]),
                  .callBack = Weak([this, folder] { main_.Module<cMessageBar>().CommandGetPosts(folder); })});
  }
  tabs->ShowTab(POST_FOLDER_INCOME);
  tabs_ = tabs;
  window_ = main_.GetDialogSprite()->AddChild(New<cWindow>(main_, {.contents = contents, .box = {.shadow = true}}),
                                              (cMain::WINDOW_WIDTH - WIDTH) / 2, cMain::TOP_HEIGHT + 5);
}

void cPost::ActionPosts(const Value& params) {
  const int folder = params["f"].Int();
  // The window comes before the folder check, so a reply with an unknown folder still opens the
  // post. SetTabContent below needs tabs_, which MakeWindow sets.
  if (!window_) MakeWindow();
  if (!IsFolder(folder)) return;
  // A blank control replaces the old list, so letters that are gone do not stay on view.
  if (params["l"].IsEmpty()) return tabs_->SetTabContent(folder, New<cControlBase>(main_));
  const auto content = New<cPostFolder>(main_, *this, folder, params["l"]);
  tabs_->SetTabContent(folder, content);
  folders_[folder] = lastFilled_ = content;
}

void cPost::ActionGetPost(const Value& params) {
  const int folder = params["f"].Int();
  // A letter whose folder is out of range, or has no view, is shown in the view filled last; if
  // there is none either, the reply is dropped.
  const auto& view = IsFolder(folder) && folders_[folder] ? folders_[folder] : lastFilled_;
  if (view) view->ShowLetter(folder, params["p"]);
}

void cPost::ShowNewPostWindow(const Value& params) {
  // Only one form is open at a time: a second call leaves the first one and its text alone, and
  // its own params are not used.
  if (newPost_) return;
  const auto window = New<cNewPostWindow>(main_, params);
  newPost_ = window;
  ui::ShowCentered(main_, window);
}

void cPost::ActionPosted(const Value&) {
  RemoveNewPostWindow();
  cDialog::ShowDialog(main_, {.text = _<cHero>("Письмо отправлено"),
                              .width = 350,
                              .height = 120,
                              .buttons = cDialog::BUTTON_OK,
                              .isModalFull = true});
}

void cPost::RemoveNewPostWindow() {
  if (newPost_) newPost_->Destroy();
}

void cPost::ShowHeroMenu(const QString& name) {
  const auto menu = main_.GetData()->MakeHeroInteractionMenu(name);
  ui::ShowMenu(main_, menu);
  heroMenu_ = menu;
}

// Any of the three may not be open, so each is tested. The object itself remains usable, and the
// next list of letters makes the window again.
void cPost::Destroy() {
  for (const auto& window : {window_, newPost_, heroMenu_}) {
    if (window) window->Destroy();
  }
}
