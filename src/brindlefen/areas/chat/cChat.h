#pragma once

#include <optional>

#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pWire/cModuleBase.h"
#include "platform/base/Signal.h"

class cChatWindow;
class cTextF;

// The chat: takes the server's messages into the tabs of its window, polls for them while no push channel is up, and
// sends what the player writes.
class cChat : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_CHAT;

  static constexpr int CHANNEL_ID_SYSTEM = 1, CHANNEL_ID_COMMON = 2, CHANNEL_ID_TRADE = 4, CHANNEL_ID_CLAN = 8;
  static constexpr int CHANNEL_ID_PARTY = 16, CHANNEL_ID_BATTLE = 32, CHANNEL_ID_LOG = 64, CHANNEL_ID_FLOOD = 128;
  static constexpr int CHANNEL_ID_GAMES = 256;

  static constexpr int CHAT_TAB_COMMON = 0, CHAT_TAB_PRIVATE = 1, CHAT_TAB_CLAN = 2, CHAT_TAB_PARTY = 3;
  static constexpr int CHAT_TAB_FLOOD = 4, CHAT_TAB_TRADE = 5, CHAT_TAB_GAMES = 6, CHAT_TAB_LOG = 7;
  static constexpr int CURRENT_TAB = -1;

  static constexpr int MESSAGE_TYPE_SIMPLE = 1, MESSAGE_TYPE_PRIVATE = 2, MESSAGE_TYPE_SYSTEM = 3;
  static constexpr int MESSAGE_TYPE_ITEMS = 4, MESSAGE_TYPE_METHOD = 5, MESSAGE_TYPE_TOURNEY = 6;
  static constexpr int MESSAGE_TYPE_MEDALS = 7, MESSAGE_TYPE_ACHIEVEMENTS = 8, MESSAGE_TYPE_ANNOUNCE = 100;

  static constexpr int ERROR_USER_IS_NOT_FOUND = 3003, ERROR_USER_IS_MUTED = 3006;
  static constexpr int ERROR_USER_HERO_IN_NOT_CHOOSED = 3011, ERROR_MESSAGE_BAD_RECEIVER_NAME = 3012;
  static constexpr int ERROR_MESSAGE_RECEIVER_IS_NOT_FOUND = 3013;

  // Hands the push channel what it needs of the chat.
  cChat(cMain& main, QString moduleId);

  void EnumerateActions() override;
  bool HandleError(int code, const Value& details) override;

  // Starts the chat unless it runs already; Hide stops it.
  void CommandInit();
  void Hide();
  bool GetChatInit() const { return isInitialised_; }
  void SetChatInit(bool value) { isInitialised_ = value; }
  // Polling, for the time that no push channel is up.
  void StartAutoUpdate();
  void StopAutoUpdate();
  void CommandSaveChanels(int mask);

  // The window replaces the former one, with all its lines.
  Ref<cControlBase> MakeChatWindow(double width, double height);
  // Blocks for the list of open events, in the words of the announcements.
  static Markup MakeAstrologersInfo(const Value& params);
  static Markup MakeCommonCauseInfo(const Value& params);
  // Appends a line that ends with its own line break.
  void AddText(const Markup& html, int tab = CHAT_TAB_COMMON);
  int GetCurrentChatTab() const { return currentTab_; }
  void SetCurrentChatTab(int tab) { currentTab_ = tab; }
  bool IsTextAddToEnd() const { return textAddToEnd_; }
  void SetTextAddToEnd(bool value) { textAddToEnd_ = value; }
  // Empty while there is no window.
  Ref<cTextF> GetInputTextField() const;
  void AddPrivateNickname(const QString& name);
  // A link of a chat line: the chat's own kinds here, the others handed to the router.
  void LinkHandler(const QString& target);

  // A hero's line of the common chat while the hero stands on the map, with its sender, for the map to show.
  Signal<QString, Markup> mapReplicaSaid;

  // Checks the pause since the last message and the text's length, then calls CommandSay.
  void Submit(const QString& text, int channel, const QString& to);
  void CommandSay(const QString& text, int channel, const QString& to);

  // The heroes whose messages are hidden. Names compare regardless of case.
  void MakeBlackList();
  bool CheckHeroInBlackList(const QString& hname) const;
  // A list of {hname}.
  Value GetBlackList() const;
  void AddHeroToBlackList(const QString& hname);
  void RemoveHeroFromBlackList(const QString& hname);
  // Forgets the list until it is loaded again.
  void ClearMessagesArray() { blackList_.clear(); }

 private:
  void ActionInit(const Value& params);
  void ActionActions(const Value& messages);
  void ActionLastMessages(const Value& messages);
  void ActionSetParams(const Value& params);
  void ActionStats(const Value& params);
  void CommandGet();
  void CommandStats(const Value& params);

  // Starts the chat or stops the polling, as the push channel asks; false when there is no such channel.
  bool FollowPushChannel();
  void RunSomeMethod(const Value& run);
  void AddMessage(const Value& message, int type, int channel);
  void ShowGreetingTip();
  void RunCheckMemoryFunction();
  void StoreBlackList() const;

  Value settings_ = {
      {"timeBetweenMessages", 1}, {"msgCountMax", 100}, {"period", 5}, {"msg", {{"min", 1}, {"max", 200}}}};
  bool isInitialised_ = false;
  int currentTab_ = CHAT_TAB_COMMON;
  bool textAddToEnd_ = false;
  std::optional<std::int64_t> timeLastRequest_;
  QStringList blackList_;
  cTimer::Entry poll_;
  cTimer::Entry memoryCheck_;
  WeakRef<cChatWindow> window_;
  WeakRef<cControlBase> heroMenu_;
};
