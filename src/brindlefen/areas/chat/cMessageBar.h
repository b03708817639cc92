#pragma once

#include <array>
#include <optional>

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/pUtils/Connected.h"
#include "brindlefen/pWire/cModuleBase.h"

class cBattleLog;
class cChat;
class cNotePad;
class cPost;
class cSystemLog;
class cTabPanel;
class cTextF;

// The side panel: the chat, the battle log, the notepad, the contacts and the network log, above a clock and the meter.
// It keeps the post's windows too, which it makes when they are first needed.
class cMessageBar : public cModuleBase, public cHero::Chat, public cMenu::NotePad {
 public:
  static constexpr auto ID = cMain::MODULE_ID_MESSAGE_BAR;

  static constexpr int TAB_ID_CHAT = 0, TAB_ID_LOG = 1, TAB_ID_NOTEPAD = 2, TAB_ID_SOCIAL = 3, TAB_ID_SYSTEM_LOG = 4;
  static constexpr auto CHAT = "chat", LOG = "log", NOTEPAD = "notepad", SOCIAL = "social", SYSTEM_LOG = "systemlog";

  // What the panel's tabs ask of the account.
  class Account {
   public:
    // Asks the server for the notepad's text.
    virtual void LoadNote() = 0;
    // Stores the notepad's text on the server.
    virtual void SaveNote(const QString& text) = 0;
    // Asks the server for the contacts of the social tab.
    virtual void LoadContacts() = 0;

   protected:
    ~Account() = default;
  };
  struct Parts {
    Account& account;
  };

  cMessageBar(cMain& main, QString moduleId);
  ~cMessageBar() override;
  // Once, when the modules are made; a tab that asks the account before it throws std::logic_error.
  void Connect(const Parts& parts) { parts_.Connect(parts); }
  Account& GetAccount() const { return parts_->account; }

  // The notepad's text, where it has changes not yet saved.
  std::optional<QString> ChangedNote() const override;

  bool HandleError(int code, const Value& details) override;

  // Builds the panel anew unless it is on the chat layer.
  void Show();
  // By the tab's key. Showing the chat starts it when there is a hero; anything else stops it.
  void SetTabVisible(const QString& id, bool visible = true);
  bool GetTabVisible(const QString& id) const;
  void SetTabContent(int id, const Ref<DisplayObject>& content);
  void UpdatePing(double ms);
  // Adds an entry to the network log, once that has been built.
  void AddToSystemLog(const Markup& html);

  // Into the chat's common tab, while there is a chat.
  void WriteInChat(const Markup& html) override;
  QString DescribeLogEntry(const Value& type) override;
  // The post's windows, made when first needed, and kept.
  cPost& GetPost();

  // Null until the panel is first built.
  cChat* GetChat() const { return chat_; }
  // Empty while there is no panel.
  Ref<cControlBase> GetChatWindow() const { return window_.Lock(); }
  Ref<cTabPanel> GetChatTab() const { return tabs_.Lock(); }
  Ref<cBattleLog> GetBattleLog() const { return battleLog_.Lock(); }
  Ref<cNotePad> GetNotePad() const { return notePad_.Lock(); }
  Ref<cSystemLog> GetSystemLog() const { return systemLog_.Lock(); }

  // The post's commands, which the server takes on the hero module.
  static constexpr auto COMMAND_DELETE_POST = "DeletePost";
  static constexpr auto COMMAND_GET_POST = "GetPost";
  static constexpr auto COMMAND_GET_POSTS = "GetPosts";
  static constexpr auto COMMAND_SEND_POST = "SendPost";
  static constexpr auto COMMAND_TO_ARCHIVE = "ToArchive";
  void CommandDeletePost(const Value& folder, const Value& id);
  void CommandGetPost(const Value& folder, const Value& id);
  void CommandGetPosts(const Value& folder);
  void CommandSendPost(const Value& addressee, const Value& clanId, const Value& subject, const Value& body,
                       const Value& answeredId);
  void CommandToArchive(const Value& id);

 private:
  Ref<cControlBase> MakePanel();
  void MakeTabs(cControlBase& panel, double width, double height);
  void MakeFoot(cControlBase& panel, const Rect& foot);
  void CheckNotePad();

  Connected<Parts> parts_;
  cChat* chat_ = nullptr;
  std::array<bool, TAB_ID_SYSTEM_LOG + 1> isTabHidden_{};
  WeakRef<cControlBase> window_;
  WeakRef<cTabPanel> tabs_;
  WeakRef<cBattleLog> battleLog_;
  WeakRef<cNotePad> notePad_;
  WeakRef<cSystemLog> systemLog_;
  WeakRef<cTextF> ping_;
  Ref<cPost> posts_;
};
