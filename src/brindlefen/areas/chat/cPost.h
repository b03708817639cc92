#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Value.h"

class cControlBase;
class cMain;
class cPostFolder;
class cTabPanel;

// The mail windows. The message bar makes one of these when it is first needed, and keeps it.
class cPost : public Object {
 public:
  static constexpr int POST_FOLDER_INCOME = 0, POST_FOLDER_ARCHIVE = 1, POST_FOLDER_OUTCOME = 2;

  explicit cPost(cMain& main) : main_(main) {}

  // The server's replies, which the side panel takes on the hero module for it. Opens the window when needed, and
  // fills the tab of the folder `f`.
  void ActionPosts(const Value& params);
  void ActionGetPost(const Value& params);
  // The letter has gone: its window closes.
  void ActionPosted(const Value& params);
  // `params` may hold the addressee `hname`, and the `t`, `b` and `id` of the letter that is answered.
  void ShowNewPostWindow(const Value& params = {});
  void RemoveNewPostWindow();
  void ShowHeroMenu(const QString& name);
  // Closes the windows; they can be opened again.
  void Destroy();

 private:
  void MakeWindow();

  cMain& main_;
  WeakRef<cControlBase> window_;
  WeakRef<cTabPanel> tabs_;
  WeakRef<cPostFolder> folders_[POST_FOLDER_OUTCOME + 1];
  WeakRef<cPostFolder> lastFilled_;
  WeakRef<cControlBase> newPost_;
  WeakRef<cControlBase> heroMenu_;
};
