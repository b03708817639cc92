/*
 * Builds the side panel with its tabs and foot, and passes messages between them, the account and
 * the hero module. Show makes the panel through MakePanel, which calls MakeTabs and then MakeFoot;
 * the members that point to the controls are weak, so code that can run without a panel tests them
 * first. Replies about the post arrive as actions of the hero module and go to a cPost that is
 * created on demand. The Command methods send the post's requests through the same module.
 */
#include "brindlefen/areas/chat/cMessageBar.h"

#include <algorithm>

#include "brindlefen/areas/chat/ChatLines.h"
#include "brindlefen/areas/chat/cBattleLog.h"
#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/areas/chat/cLogs.h"
#include "brindlefen/areas/chat/cNotePad.h"
#include "brindlefen/areas/chat/cPost.h"
#include "brindlefen/areas/chat/cSystemLog.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cClock.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pControls/cWindow.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"
#include "platform/system/FrameMeter.h"

namespace {

constexpr char VERSION[] = "v 143.281126";
constexpr double MARGIN = 6, BUTTON_SIZE = 30, FOOT_HEIGHT = 38, CONTENT_INSET = 5, CLOCK_X = 2, CLOCK_WIDTH = 60,
                 METER_GAP = 4, TAB_START = 10, TAB_GAP = 4, NARROW_TAB_GAP = 2;
constexpr int BATTLE_LOG_ENTRIES = 30;

struct Tab {
  const char* key;
  const char* icon;
  const char* tooltip;
};

// By id.
constexpr Tab TABS[] = {
    {cMessageBar::CHAT, "gui/ico/chat.png", "Чат"},
    {cMessageBar::LOG, "gui/ico/log.png", "Лог битвы"},
    {cMessageBar::NOTEPAD, "gui/ico/note.png", "Блокнот"},
    {cMessageBar::SOCIAL, "gui/ico/social.png", "Друзья/Недруги/Черный список/Модераторы"},
    {cMessageBar::SYSTEM_LOG, "gui/ico/netlog.png", "Лог сети"},
};

// The tab buttons: where the first begins, how wide each is and the gap between them.
struct TabRow {
  double start, width, gap;
};

// A chat column too narrow for the whole row, as on a mobile screen not much wider than the game window, first closes
// the gaps and then narrows the buttons, so that every tab stays in it.
TabRow TabRowFor(double width) {
  // The full row needs 10 + 5 * 30 + 4 * 4 = 176. At a width of 150 the room is 150 - 5 * 2 = 140,
  // so each button is 28 wide and the row ends at 2 + 5 * 28 + 4 * 2 = 150. Rounding down keeps
  // the last button from passing the edge.
  constexpr double COUNT = std::size(TABS);
  if (TAB_START + COUNT * BUTTON_SIZE + (COUNT - 1) * TAB_GAP <= width) return {TAB_START, BUTTON_SIZE, TAB_GAP};
  const double room = width - COUNT * NARROW_TAB_GAP;
  return {NARROW_TAB_GAP, std::min(BUTTON_SIZE, std::floor(room / COUNT)), NARROW_TAB_GAP};
}

// -1 for an unknown key.
int TabId(const QString& key) {
  // The position found is used as the tab's id, so TABS has to keep the order of the TAB_ID
  // constants.
  const Tab* tab = std::ranges::find_if(TABS, [&](const Tab& known) { return key == known.key; });
  return tab == std::end(TABS) ? -1 : static_cast<int>(tab - TABS);
}

}  // namespace

// A note that the player has emptied is still a change: it gives an empty string, which differs
// from no value.
std::optional<QString> cMessageBar::ChangedNote() const {
  if (!notePad_ || !notePad_->TextChanged()) return {};
  return notePad_->GetText();
}

cMessageBar::cMessageBar(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  // The chat exists for this class only once a panel has been built, so a session lost before that
  // leaves nothing to clear.
  OnLeave(LeavePhase::Screens, {Leaving::SessionLost}, Weak([this] {
            if (!chat_) return;
            chat_->ClearMessagesArray();
            chat_->Hide();
          }));
  cHero& hero = main.Module<cHero>();
  main.Module<cMenu>().OnPress(cMenu::MENU_BUTTON_MAIL, Weak([this] { CommandGetPosts(0); }));
  hero.AddAction("posts", Weak([this](const Value& params) { GetPost().ActionPosts(params); }));
  hero.AddAction("getpost", Weak([this](const Value& params) { GetPost().ActionGetPost(params); }));
  hero.AddAction("posted", Weak([this](const Value& params) { GetPost().ActionPosted(params); }));
  // Closes the windows but keeps the cPost for the next use. It tests posts_ instead of calling
  // GetPost, which would create one just to close it.
  hero.windowsClosed.Listen(Weak([this] {
    if (posts_) posts_->Destroy();
  }));
}

cPost& cMessageBar::GetPost() {
  if (!posts_) posts_ = New<cPost>(main_);
  return *posts_;
}

void cMessageBar::WriteInChat(const Markup& html) {
  if (chat_) chat_->AddText(html);
}

QString cMessageBar::DescribeLogEntry(const Value& type) { return cLogs::GetLog(type); }

// Defined here, where cPost is a complete type; the header only declares its name.
cMessageBar::~cMessageBar() = default;

// The base class handles the error, but its result is dropped and the answer is false for every
// code.
bool cMessageBar::HandleError(int code, const Value& details) {
  cModuleBase::HandleError(code, details);
  return false;
}

void cMessageBar::Show() {
  // A window that is alive but no longer on the chat layer is destroyed before a new one is made,
  // so two panels never stand side by side.
  if (!window_ || window_->Parent() != main_.GetChatSprite()) {
    if (window_) window_->Destroy();
    main_.GetChatSprite()->AddChild(MakePanel(), cMain::WINDOW_WIDTH, cMain::TOP_HEIGHT);
  }
  // Has to follow MakePanel, since the battle log is created there on the first call.
  battleLog_->SetAddTextToEnd(true);
}

// The tabs' content gets what the foot and the row of buttons leave: a panel 700 high gives 700 -
// 38 - 30 = 632, and the foot begins at 662.
Ref<cControlBase> cMessageBar::MakePanel() {
  const double width = main_.CHAT_WIDTH, height = cMain::WINDOW_HEIGHT - cMain::TOP_HEIGHT;
  const auto panel = New<cControlBase>(main_);
  panel->ClipTo(width - 2 * MARGIN, height - 2 * MARGIN);
  MakeTabs(*panel, panel->Width(), panel->Height() - FOOT_HEIGHT - BUTTON_SIZE);
  MakeFoot(*panel, {0, panel->Height() - FOOT_HEIGHT, panel->Width(), FOOT_HEIGHT});
  const auto window = New<cWindow>(
      main_, {.contents = panel, .flags = cWindow::FLAG_NEED_CENTER, .box = {.width = width, .height = height}});
  // window_ is weak, so the returned reference is what keeps the window alive until Show adds it
  // to the layer.
  window_ = window;
  return window;
}

void cMessageBar::MakeTabs(cControlBase& panel, double width, double height) {
  const TabRow row = TabRowFor(width);
  const auto tabs = panel.Add<cTabPanel>({.box = {.width = width, .height = height},
                                          .head_height = BUTTON_SIZE,
                                          .button_width = row.width,
                                          .button_offset = row.gap,
                                          .button_start_offset = row.start});
  tabs_ = tabs;
  // The flags belong to the tabs of the previous panel; the new ones start visible.
  isTabHidden_ = {};

  const BoxOptions box{.width = width - 2 * CONTENT_INSET, .height = height - 2 * CONTENT_INSET};
  const auto made = [](auto content) {
    content->Make();
    return content;
  };
  // These locals own the controls until addTab hands them to the panel. The members assigned below
  // are weak and would not keep them.
  const auto battleLog = made(New<cBattleLog>(main_, {.box = box, .maxMessage = BATTLE_LOG_ENTRIES}));
  const auto notePad = made(New<cNotePad>(main_, box));
  const auto systemLog = made(New<cSystemLog>(main_, box));
  battleLog_ = battleLog;
  notePad_ = notePad;
  systemLog_ = systemLog;
  chat_ = &main_.Module<cChat>();

  const auto addTab = [&](int id, const Ref<DisplayObject>& content, Callback<> action = {}) {
    tabs->AddTab({.content = content,
                  .callBack = std::move(action),
                  .image = TABS[id].icon,
                  .fromCache = true,
                  .tooltip = _(this, TABS[id].tooltip)});
  };
  // AddTab is given no id, so the order of these calls must match the TAB_ID constants, by which
  // SetTabVisible and SetTabContent address the tabs later. The social tab starts without content;
  // choosing it asks the account for the contacts.
  addTab(TAB_ID_CHAT, chat_->MakeChatWindow(box.width, box.height));
  addTab(TAB_ID_LOG, battleLog);
  addTab(TAB_ID_NOTEPAD, notePad, Weak([this] { CheckNotePad(); }));
  addTab(TAB_ID_SOCIAL, nullptr, Weak([this] { GetAccount().LoadContacts(); }));
  addTab(TAB_ID_SYSTEM_LOG, systemLog);

  // The chat comes last because making it visible also brings its tab to the front. Both calls
  // need tabs_ and chat_ to be set already.
  SetTabVisible(SOCIAL, cGameOptions::GetOption("chat", "socialVisible").Truthy());
  SetTabVisible(CHAT);
}

void cMessageBar::MakeFoot(cControlBase& panel, const Rect& foot) {
  const double secondRow = foot.Bottom() - 16;
  const auto addCaption = [&](const Markup& text, double x, double width, double size) {
    return panel.Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                              .text = text,
                              .x = x,
                              .y = secondRow,
                              .width = width,
                              .size = size,
                              .align = Align::Center,
                              .fixedSize = true});
  };
  if (const auto& meter = main_.GetMonitor()) {
    // A narrow chat column, as on a mobile screen not much wider than the game window, leaves the meter only the room
    // beside the clock.
    meter->SetScale(1);
    // A foot 200 wide leaves 200 - 2 - 60 - 2 * 4 = 130, so a meter 260 wide is drawn at half its
    // width. The scale was set back to 1 above because the meter outlives the panel and may carry
    // an earlier one; the minimum of 1 keeps the factor positive when there is no room.
    const double room = foot.width - CLOCK_X - CLOCK_WIDTH - 2 * METER_GAP;
    if (meter->Width() > room) meter->SetScale(std::max(room, 1.0) / meter->Width(), 1);
    panel.AddChild(meter, foot.Right() - meter->Width() - METER_GAP, foot.y + 3);
    ping_ = addCaption({}, meter->X(), meter->Width(), 9);
    UpdatePing(0);
  }
  panel.Add<cClock>({.box = {.x = CLOCK_X, .y = foot.y, .width = CLOCK_WIDTH}, .time = cUtils::GetServerTime()})
      ->Start();
  addCaption(VERSION, CLOCK_X, CLOCK_WIDTH, 8);
}

// Opening the tab has three outcomes. With unsaved changes the player is asked: OK saves them,
// Cancel loads the stored text over them. An unchanged empty notepad is loaded, and an unchanged
// one with text is left as it is, without a request.
void cMessageBar::CheckNotePad() {
  const auto load = Weak([this] { GetAccount().LoadNote(); });
  if (notePad_->TextChanged()) {
    // The text is captured here, so OK saves what the notepad held when the question was asked.
    const auto save = Weak([this, text = notePad_->GetText()] { GetAccount().SaveNote(text); });
    cDialog::ShowDialog(
        main_,
        {.text = _(this, "Сохранить изменения в блокноте?"), .isModalFull = true, .OnOk = save, .OnCancel = load});
  } else if (notePad_->GetText().isEmpty()) {
    GetAccount().LoadNote();
  }
}

// An unknown key, or a call without a panel, changes nothing, not even the flag. With a hero id of
// 0 the chat's tab is still shown and brought forward, but the chat itself is hidden instead of
// started.
void cMessageBar::SetTabVisible(const QString& id, bool visible) {
  const int tab = TabId(id);
  if (!tabs_ || tab < 0) return;
  if (tab == TAB_ID_CHAT && visible && main_.Module<cHero>().GetHeroId() > 0) {
    chat_->CommandInit();
  } else if (tab == TAB_ID_CHAT) {
    chat_->Hide();
  }
  tabs_->SetTabVisible(tab, visible);
  isTabHidden_[tab] = !visible;
  if (tab == TAB_ID_CHAT && visible) tabs_->ShowTab(tab);
}

// An unknown key counts as visible, and so does every tab before the first panel, when the flags
// are all false.
bool cMessageBar::GetTabVisible(const QString& id) const { return TabId(id) < 0 || !isTabHidden_[TabId(id)]; }

void cMessageBar::SetTabContent(int id, const Ref<DisplayObject>& content) {
  if (tabs_) tabs_->SetTabContent(id, content);
}

// The memory figure is rounded and the ping is printed as given, for example "212mb / 48ms".
// Without a meter in the foot there is no caption, and the call does nothing.
void cMessageBar::UpdatePing(double ms) {
  if (ping_) ping_->SetText(NumberText(Round(chat::MemoryInUse())) + "mb / " + NumberText(ms) + "ms");
}

void cMessageBar::AddToSystemLog(const Markup& html) {
  if (systemLog_) systemLog_->AddText(html);
}

void cMessageBar::CommandDeletePost(const Value& folder, const Value& id) {
  main_.Module<cHero>().SendCommand(COMMAND_DELETE_POST, {{"f", folder}, {"id", id}});
}

void cMessageBar::CommandGetPost(const Value& folder, const Value& id) {
  main_.Module<cHero>().SendCommand(COMMAND_GET_POST, {{"f", folder}, {"id", id}});
}

// The menu's mail button asks for folder 0; the tabs of the post window each pass their own index.
void cMessageBar::CommandGetPosts(const Value& folder) {
  main_.Module<cHero>().SendCommand(COMMAND_GET_POSTS, {{"f", folder}});
}

// The letter form fills either addressee or clanId and sends null for the other.
void cMessageBar::CommandSendPost(const Value& addressee, const Value& clanId, const Value& subject, const Value& body,
                                  const Value& answeredId) {
  main_.Module<cHero>().SendCommand(
      COMMAND_SEND_POST, {{"hname", addressee}, {"cid", clanId}, {"t", subject}, {"b", body}, {"r", answeredId}});
}

void cMessageBar::CommandToArchive(const Value& id) {
  main_.Module<cHero>().SendCommand(COMMAND_TO_ARCHIVE, {{"id", id}});
}
