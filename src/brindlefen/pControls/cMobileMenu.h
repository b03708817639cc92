#pragma once

#include <map>

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cButton;
class cCheckbox;

// The side bar of mobile devices. It stands in for the keyboard with sticky modifiers, paging buttons and a list of
// the hot keys, and shows that a request is running.
class cMobileMenu : public cControlBase {
 public:
  static constexpr int BUTTON_NEXT = 0;
  static constexpr int BUTTON_PREV = 1;
  static constexpr int BUTTON_LAST = 2;
  static constexpr int BUTTON_FIRST = 3;
  static constexpr int BUTTON_UP = 4;
  static constexpr int BUTTON_DOWN = 5;
  static constexpr int BUTTON_KEYS = 6;
  static constexpr int CHECKBOX_CTRL = 0;
  static constexpr int CHECKBOX_ALT = 1;
  static constexpr int CHECKBOX_SHIFT = 2;

  // Where the lists come from: the hot keys' names by action, and the main menu's list of its buttons.
  struct Sources {
    Function<Value()> keyNames;
    Function<Ref<cControlBase>()> mainMenu;
  };

  cMobileMenu(cMain& main, const Options& options, Sources sources);

  // Show and hide the busy picture.
  void Lock();
  void Unlock();

  // Enables the button, or with an empty action disables it. The last binder wins; unknown ids are ignored.
  void SetOnClickFunc(int id, Callback<> action);
  void SetButtonEnable(int id, bool value = true);
  bool GetCheckboxState(int id) const;
  // Changes the looks alone, not the modifier.
  void SetCheckboxState(int id, bool value);

  // Shows the list of hot keys with the quick menu beside it, or hides them.
  void ShowMobileKeysMenu();
  void UpdateMobileKeysMenu();

 private:
  struct SideButton {
    Ref<cButton> button;
    QString disabledPicture;
  };

  // Both give the control's lower edge.
  double AddButton(int id, const QString& name, double y);
  double AddToggle(int id, const QString& name, double y, bool& (*modifier)());
  Ref<cControlBase> MakeKeyEntry(const QString& action, const Markup& text);
  void ShowQuickMenu();
  void HideLists();

  const Sources sources_;
  std::map<int, SideButton> buttons_;
  std::map<int, Ref<cCheckbox>> toggles_;
  Ref<DisplayObject> busyPicture_;
  WeakRef<cControlBase> keysList_;
  WeakRef<cControlBase> quickMenu_;
};
