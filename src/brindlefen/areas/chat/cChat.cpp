/*
 * Receives the chat's messages, sorts them into the window's tabs and switches between polling and
 * the push channel. CommandInit asks for the start, and ActionInit stores the settings on which
 * polling and the limits depend. Messages then arrive through ActionActions or ActionLastMessages
 * and pass AddMessage, which filters them, makes the line and hands it to AddText. Polling runs
 * only while the chat is initialised; Hide ends that state, and a later CommandInit begins it
 * anew.
 */
#include "brindlefen/areas/chat/cChat.h"

#include "brindlefen/areas/chat/ChatLines.h"
#include "brindlefen/areas/chat/cChatTab.h"
#include "brindlefen/areas/chat/cChatWindow.h"
#include "brindlefen/areas/chat/cLogs.h"
#include "brindlefen/areas/chat/cMessageBar.h"
#include "brindlefen/areas/chat/cSystemLog.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/areas/menu/cTips.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/RequestStats.h"
#include "brindlefen/pWire/cGate.h"
#include "brindlefen/pWire/cPushChannel.h"
#include "platform/base/Guard.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"
#include "platform/system/FrameMeter.h"

namespace {

constexpr double MEMORY_CHECK_PERIOD = 300;
constexpr double ERROR_DIALOG_HEIGHT = 180;

// Besides the common tab, and whatever the player's channel mask says.
constexpr std::pair<int, int> CHAT_TABS_BY_CHANNEL[] = {
    {cChat::CHANNEL_ID_TRADE, cChat::CHAT_TAB_TRADE}, {cChat::CHANNEL_ID_CLAN, cChat::CHAT_TAB_CLAN},
    {cChat::CHANNEL_ID_PARTY, cChat::CHAT_TAB_PARTY}, {cChat::CHANNEL_ID_LOG, cChat::CHAT_TAB_LOG},
    {cChat::CHANNEL_ID_FLOOD, cChat::CHAT_TAB_FLOOD}, {cChat::CHANNEL_ID_GAMES, cChat::CHAT_TAB_GAMES},
};

// These types alone are subject to the black list and can appear as replicas on the map.
bool IsSpeech(int type) { return type == cChat::MESSAGE_TYPE_SIMPLE || type == cChat::MESSAGE_TYPE_PRIVATE; }

// Relies on the order of the type numbers: a new type is shown only if it lies between the two
// ends of the range or is named here.
bool IsShown(int type) {
  return type == cChat::MESSAGE_TYPE_ANNOUNCE ||
         (type >= cChat::MESSAGE_TYPE_SIMPLE && type <= cChat::MESSAGE_TYPE_ACHIEVEMENTS &&
          type != cChat::MESSAGE_TYPE_METHOD);
}

void ShowPollingBadge(cMain& main, bool isPolling) {
  main.Module<cMenu>().AddTextOnButton(cMenu::MENU_BUTTON_EXIT, isPolling ? "•" : "");
}

}  // namespace

cChat::cChat(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  if (const Ref<cGate>& gate = main.GetGate()) {
    cPushChannel& push = gate->GetPushChannel();
    push.globalRoomJoined.Listen(Weak([this] {
      // Once the shared room delivers the messages, polling would fetch them a second time. One
      // forced request for the channels follows the switch.
      StopAutoUpdate();
      SendPoll("Channels", {{"force", true}});
    }));
    push.pollingNeeded.Listen(Weak([this] { StartAutoUpdate(); }));
    push.noted.Listen(Weak([this](const Markup& line) {
      // Notes of the push channel are shown to administrators only; for other roles they are
      // dropped.
      if (main_.Module<cHero>().GetHeroChatRole() == cHero::ROLE_ADMINISTRATOR) AddText(line);
    }));
  }
  OnLeave(LeavePhase::Screens, {Leaving::GameScreens}, Weak([this] { Hide(); }));
  OnLeave(LeavePhase::Forget, {Leaving::LogOut}, Weak([this] { ClearMessagesArray(); }));
}

void cChat::EnumerateActions() {
  AddAction("init", &cChat::ActionInit);
  AddAction("a", &cChat::ActionActions, Payload::List);
  AddAction("i", &cChat::ActionLastMessages, Payload::List);
  AddAction("p", &cChat::ActionSetParams, Payload::List);
  AddAction("s", &cChat::ActionStats);
}

// True means that the error is dealt with here. What the base class answers is not passed on: an
// error left to it counts as handled only if it is ERROR_AUTH_NEED.
bool cChat::HandleError(int code, const Value& details) {
  const auto tell = [this](const Markup& html) { ui::Message(main_, html, ERROR_DIALOG_HEIGHT); };
  switch (code) {
    case ERROR_USER_IS_MUTED:
      tell(_(this, "Продолжительность бана чата") + ":<br>" + EscapeHtml(details["expire"].Text()) + _(this, " сек") +
           ".<br>" + _(this, "Причина") + ":<br>" + EscapeHtml(details["reason"].Text()) + u'.');
      return true;
    case ERROR_USER_IS_NOT_FOUND:
      tell(_(this, "Игрок не найден"));
      // Both errors close the chat, but only the first one shows a message.
      [[fallthrough]];
    case ERROR_USER_HERO_IN_NOT_CHOOSED:
      Hide();
      return true;
    case ERROR_MESSAGE_BAD_RECEIVER_NAME:
    case ERROR_MESSAGE_RECEIVER_IS_NOT_FOUND:
      tell(_(this, "Герой с таким именем не найден"));
      return true;
    case SERVER_UNAVAILABLE:
      main_.Log(">>>>>>>>>> Чат. Сервер временно недоступен.");
      return true;
    default:
      cModuleBase::HandleError(code, details);
      return code == ERROR_AUTH_NEED;
  }
}

void cChat::CommandInit() {
  // The flag is set with the request and not with the answer, so further calls in between send
  // nothing. Hide clears it, which lets the next call ask again.
  if (std::exchange(isInitialised_, true)) return;
  SendCommand("Init", {{"ch", cGameOptions::GetOption("chat", "chanels")}});
}

void cChat::CommandGet() { SendPoll("G"); }

void cChat::CommandSaveChanels(int mask) { SendCommand("Channels", {{"ch", mask}}); }

void cChat::CommandStats(const Value& params) { SendCommand("Stats", params); }

// The tabs are emptied only if polling was running, while the flag, the memory check and the
// window's channel are reset in either case. Clearing the flag also keeps a late wish for polling
// from starting it again.
void cChat::Hide() {
  if (poll_.IsRunning()) {
    StopAutoUpdate();
    if (window_) window_->ClearTabs();
  }
  isInitialised_ = false;
  cTimer::removeFunction(memoryCheck_);
  if (window_) window_->ResetChannel();
}

void cChat::StartAutoUpdate() {
  // The push channel can ask for polling at any time, even after Hide; without initialisation the
  // request ends in a stop, which also clears the badge.
  if (!isInitialised_) return StopAutoUpdate();
  poll_ = cTimer::addFunction({.interval = settings_["period"].Number(), .func = Weak([this] { CommandGet(); })});
  ShowPollingBadge(main_, true);
}

void cChat::StopAutoUpdate() {
  cTimer::removeFunction(poll_);
  ShowPollingBadge(main_, false);
}

void cChat::ActionInit(const Value& params) {
  ActionSetParams(params["settings"]);
  MakeBlackList();
  // Kept so that Hide can remove the check again.
  memoryCheck_ =
      cTimer::addFunction({.interval = MEMORY_CHECK_PERIOD, .func = Weak([this] { RunCheckMemoryFunction(); })});
  isInitialised_ = true;
}

void cChat::ActionSetParams(const Value& params) {
  // Merges by name: a setting that the list does not mention keeps its earlier value.
  for (const Value& setting : params) settings_.Set(setting["name"], setting["value"]);
}

void cChat::ActionActions(const Value& messages) {
  for (const Value& message : messages) {
    const Value params = message["p"];
    // Such an entry is an order to run another module's action, not a line to show.
    if (message["m"] == MESSAGE_TYPE_METHOD) {
      Guarded([&] { RunSomeMethod(params["run"]); });
    } else {
      AddMessage(params, message["m"].Int(), params["ch"].Int());
    }
  }
  // Polling is the fallback for when the gate neither has a push connection nor reports isBOSHed.
  if (!FollowPushChannel()) StartAutoUpdate();
}

void cChat::ActionLastMessages(const Value& messages) {
  // The messages that follow fill the tabs anew; without this, lines already shown would appear
  // twice.
  if (window_) window_->ClearTabs();
  for (const Value& message : messages) AddMessage(message["p"], message["m"].Int(), message["p"]["ch"].Int());
  FollowPushChannel();
  StartAutoUpdate();
}

// Tells whether the push channel is in use. Polling stops only when the connection really stands;
// if only isBOSHed holds, the answer is true but a running poll goes on. A chat not yet
// initialised asks for its start instead.
bool cChat::FollowPushChannel() {
  const bool isConnected = main_.GetGate()->IsBOSHConected();
  if (!isConnected && !main_.GetGate()->isBOSHed()) return false;
  if (!isInitialised_) {
    CommandInit();
  } else if (isConnected) {
    StopAutoUpdate();
  }
  return true;
}

void cChat::RunSomeMethod(const Value& run) {
  cModuleBase* module = main_.GetModuleById(run["m"].Text());
  // An order for an unknown module or without an action is passed over.
  if (module && run["a"].Exists()) module->Run(run["a"].Text(), run["p"]);
}

void cChat::AddMessage(const Value& message, int type, int channel) {
  const QString sender = message["from"]["n"].Text();
  // Tested before the line is made, so a black-listed hero's speech reaches neither a tab nor the
  // map. Announcements and other types are not checked against the list.
  if (!IsShown(type) || (IsSpeech(type) && CheckHeroInBlackList(sender))) return;
  const cHero& hero = main_.Module<cHero>();
  const Markup line = chat::MakeMessage(message, type, channel, hero.GetHeroName());

  const bool isPrivate = type == MESSAGE_TYPE_PRIVATE;
  // The option is a mask of channel bits: with a mask of 6, channel 4 passes because 4 & 6 is 4,
  // and channel 1 does not. Private lines ignore the mask.
  if (isPrivate || (channel & cGameOptions::GetOption("chat", "chanels").Int())) AddText(line, CHAT_TAB_COMMON);
  for (const auto& [tabChannel, tab] : CHAT_TABS_BY_CHANNEL) {
    // Compares the whole number, not single bits, so a line goes to a channel's tab even if the
    // player has masked that channel out of the common one.
    if (tabChannel == channel) AddText(line, tab);
  }
  if (isPrivate) AddText(line, CHAT_TAB_PRIVATE);

  if (IsSpeech(type) && hero.GetHeroStatus() == cHero::HERO_STATUS_ON_MAP &&
      cGameOptions::GetOption("settings", "mapReplica").Truthy()) {
    mapReplicaSaid(sender, line);
  }
  if (type == MESSAGE_TYPE_ANNOUNCE && message["t"] == chat::ANNOUNCE_TYPE_ABOUT_EVENTS) ShowGreetingTip();
}

void cChat::AddText(const Markup& html, int tab) {
  // Text that arrives while there is no window is dropped, not kept for later.
  if (!window_) return;
  if (const auto target = window_->GetTab(tab == CURRENT_TAB ? currentTab_ : tab))
    target->AddLine(html, settings_["msgCountMax"].Int());
}

void cChat::ShowGreetingTip() {
  const auto show = Weak([this](cTips& tips) {
    if (!cGameOptions::GetOption("settings", "tipOnEnter").Truthy()) return;
    const QString tip = tips.GetRandomTip(true);
    // The tips are the client's own texts, in markup.
    if (!tip.isEmpty())
      AddText(Markup::Escaped(cTimer::GetClockTime(cUtils::GetClientTime())) + u' ' + Markup::Own(tip) + "<br>");
  });
  // The tips are created hidden, only as a source of a random text that the callback adds as a
  // chat line.
  New<cTips>(main_, {.show = false, .Callback = show});
}

void cChat::RunCheckMemoryFunction() {
  const Value options = cGameOptions::GetOption("settings");
  if (!options["checkMemory"].Truthy() || chat::MemoryInUse() <= options["maxMemoryToCheck"].Number()) return;
  // Takes the path of a server message, so the warning gets the usual form. Its channel has no tab
  // in the table above, so it appears in the common tab alone, and only if the player's mask
  // includes that channel.
  AddMessage({{"t", chat::ANNOUNCE_TYPE_CHECK_MEMORY}, {"time", cUtils::GetClientTime()}}, MESSAGE_TYPE_ANNOUNCE,
             CHANNEL_ID_COMMON);
}

// Answers a request for the client's state; the ids in the request are sent back, so that the
// answer can be matched to it. Without a system log the network part holds only the request
// statistics.
void cChat::ActionStats(const Value& params) {
  const auto log = main_.Module<cMessageBar>().GetSystemLog();
  const QString meter = "mem: " + NumberText(chat::MemoryInUse()) +
                        ", fps: " + NumberText(Round(main_.GetMonitor()->LastFrameRate())) +
                        ", fpsAVG: " + QString::number(main_.GetFps());
  CommandStats({{"to", params["to"]},
                {"from", {{"hid", params["hid"]}, {"hname", params["hname"]}}},
                {"stats",
                 {{"net", (log ? log->GetText() : QString()) + main_.GetStats().ToText(" up to ", " = ")},
                  {"monotor", meter},
                  {"player", cUtils::GetPlayerInfo()},
                  {"sign", cGameOptions::GetOption("ss", "ss")},
                  {"mobile", main_.IsOnMobile()}}}});
}

Ref<cControlBase> cChat::MakeChatWindow(double width, double height) {
  // A new window begins on the common tab, so text meant for the current tab must go there as
  // well.
  currentTab_ = CHAT_TAB_COMMON;
  const auto window = New<cChatWindow>(main_, width, height);
  window_ = window;
  return window;
}

// Null while there is no window; CommandSay tests for that before it touches the field.
Ref<cTextF> cChat::GetInputTextField() const { return window_ ? window_->GetInput() : nullptr; }

void cChat::AddPrivateNickname(const QString& name) {
  if (window_) window_->SetPrivateTarget(name);
}
