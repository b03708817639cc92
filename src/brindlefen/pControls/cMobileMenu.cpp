/*
 * Lays out a column of picture buttons and toggles and ties them to modifier flags and actions.
 * The toggles flip the flags of cUtils themselves, while a button stays disabled until
 * SetButtonEnable or a non-empty action given to SetOnClickFunc turns it on. The keys button opens
 * a list built from the keysMenu options, with a second menu to its left. Both lists are children
 * of the dialog sprite, not of this control, so only weak references to them are kept. Releasing
 * an entry sends its action to cMain as a keyboard event and hides both lists.
 */
#include "brindlefen/pControls/cMobileMenu.h"

#include "brindlefen/cMain.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cTextF.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cHorse.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"
#include "platform/base/Sort.h"

namespace {

constexpr int CONTROL_WIDTH = 50;
constexpr int BUTTON_HEIGHT = 50;
constexpr int TOGGLE_HEIGHT = 100;
constexpr int GAP = 2;
constexpr int GROUP_GAP = 6;
constexpr int LIST_WIDTH = 320;
constexpr int ENTRY_HEIGHT = 50;

struct KeyEntry {
  QString action;
  double place;
  Markup text;
};

// An action is listed only if its option is marked visible and the given names have an entry for
// it.
std::vector<KeyEntry> ListedKeys(const Value& names) {
  std::vector<KeyEntry> keys;
  for (const auto& [action, option] : cGameOptions::GetOption("keysMenu").Entries()) {
    if (option["visible"].Truthy() && names.Has(action)) {
      // The names are the client's own, translated.
      keys.push_back({action, option["n"].Number(), Markup::Own(names[action]["text"].Text())});
    }
  }
  // Stable, so that actions with the same place keep the order of the options.
  StableSort(keys, [](const KeyEntry& a, const KeyEntry& b) { return a.place < b.place; });
  return keys;
}

}  // namespace

cMobileMenu::cMobileMenu(cMain& main, const Options& options, Sources sources)
    : cControlBase(main, options), sources_(std::move(sources)) {
  SetName("mobilemenu");
  // Each call returns the lower edge of what it added, and the gap after it gives the next y. The
  // keys button takes 0 to 50, so ctrl starts at 56 and ends at 156, alt starts at 158, shift at
  // 260 and next at 366.
  double y = AddButton(BUTTON_KEYS, "keys", 0) + GROUP_GAP;
  y = AddToggle(CHECKBOX_CTRL, "ctrl", y, &cUtils::ctrlKey) + GAP;
  y = AddToggle(CHECKBOX_ALT, "alt", y, &cUtils::altKey) + GAP;
  y = AddToggle(CHECKBOX_SHIFT, "shift", y, &cUtils::shiftKey) + GROUP_GAP;
  y = AddButton(BUTTON_NEXT, "next", y) + GAP;
  y = AddButton(BUTTON_LAST, "last", y) + GAP;
  y = AddButton(BUTTON_PREV, "prev", y) + GAP;
  y = AddButton(BUTTON_FIRST, "first", y) + GROUP_GAP;
  y = AddButton(BUTTON_UP, "up", y) + GAP;
  AddButton(BUTTON_DOWN, "down", y);

  SetOnClickFunc(BUTTON_KEYS, Weak([this] { ShowMobileKeysMenu(); }));
  // Must follow the binding above, which enables the button because its action is not empty. The
  // action stays bound for when the button is enabled later.
  SetButtonEnable(BUTTON_KEYS, false);

  busyPicture_ = New<cHorse>();
  busyPicture_->SetName("busy");
  busyPicture_->SetVisible(false);
  AddChild(busyPicture_, Round((options.width - busyPicture_->Width()) / 2),
           options.height - busyPicture_->Height() - 5);
}

double cMobileMenu::AddButton(int id, const QString& name, double y) {
  const QString folder = "gui/buttons/mobilemenu/" + name + "/";
  const auto button = Add<cButton>({.box = {.y = y, .width = CONTROL_WIDTH, .height = BUTTON_HEIGHT}, .skin = folder});
  // Stored before the call below, which finds the button by its id and ignores an id it does not
  // know.
  buttons_[id] = {button, folder + "disabled.png"};
  SetButtonEnable(id, false);
  return y + BUTTON_HEIGHT;
}

// The modifier is a function that returns a reference to the flag, so a click negates the flag
// itself without reading the checkbox. Code that sets the flag elsewhere has to call
// SetCheckboxState to keep the picture in step.
double cMobileMenu::AddToggle(int id, const QString& name, double y, bool& (*modifier)()) {
  const QString folder = "gui/checkbox/mobilemenu/" + name + "/";
  toggles_[id] = Add<cCheckbox>({.box = {.y = y, .width = CONTROL_WIDTH, .height = TOGGLE_HEIGHT},
                                 .images = {folder + "on.png", folder + "off.png"},
                                 .callBack = Unowned([modifier] { modifier() = !modifier(); })});
  return y + TOGGLE_HEIGHT;
}

void cMobileMenu::Lock() { busyPicture_->SetVisible(true); }

void cMobileMenu::Unlock() { busyPicture_->SetVisible(false); }

void cMobileMenu::SetOnClickFunc(int id, Callback<> action) {
  if (!buttons_.contains(id)) return;
  buttons_.at(id).button->SetOnClickFunc(action);
  SetButtonEnable(id, static_cast<bool>(action));
}

void cMobileMenu::SetButtonEnable(int id, bool value) {
  if (!buttons_.contains(id)) return;
  const auto& [button, disabledPicture] = buttons_.at(id);
  value ? button->SetButtonEnabled() : button->SetButtonDisabled(disabledPicture);
}

// Reads the checkbox, not the modifier flag; an unknown id counts as unchecked.
bool cMobileMenu::GetCheckboxState(int id) const { return toggles_.contains(id) && toggles_.at(id)->IsChecked(); }

void cMobileMenu::SetCheckboxState(int id, bool value) {
  if (toggles_.contains(id)) toggles_.at(id)->SetCheck(value);
}

void cMobileMenu::ShowMobileKeysMenu() {
  // The dialog sprite owns the list, so it may be gone or detached by now and is then built anew.
  // A list that is only hidden is shown again with the entries it had.
  if (!keysList_ || !keysList_->Parent()) {
    UpdateMobileKeysMenu();
  } else if (keysList_->IsVisible()) {
    return HideLists();
  }
  keysList_->Raise();
  keysList_->SetVisible(true);
  // Comes last because the quick menu takes its position from the keys list.
  ShowQuickMenu();
}

void cMobileMenu::UpdateMobileKeysMenu() {
  if (keysList_) keysList_->Destroy();
  const auto list = New<cControlBase>(main_, {.width = LIST_WIDTH});
  double y = 0;
  for (const KeyEntry& key : ListedKeys(sources_.keyNames())) {
    list->AddChild(MakeKeyEntry(key.action, key.text), 0, y);
    y += ENTRY_HEIGHT;
  }
  const Ref<Container>& dialogs = main_.GetDialogSprite();
  // The bar's origin is converted to the sprite's coordinates, and the list ends 4 to the left of
  // it: a bar at 900 puts the list at 900 - 4 - 320 = 576.
  keysList_ = dialogs->AddChild(list, dialogs->GlobalToLocal(LocalToGlobal()).x - 4 - LIST_WIDTH, 5);
}

Ref<cControlBase> cMobileMenu::MakeKeyEntry(const QString& action, const Markup& text) {
  const auto entry = New<cControlBase>(main_, {.width = LIST_WIDTH, .height = ENTRY_HEIGHT, .border = cBorder::TYPE_8});
  entry->SetName("mobilemenuitem^" + action);
  entry->SetStoneBackground();
  entry->ClipTo(LIST_WIDTH, ENTRY_HEIGHT);
  const auto label = entry->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                         .text = text,
                                         .x = 10,
                                         .width = 280,
                                         .align = Align::Left,
                                         .mouseEnabled = false});
  label->SetY(Round((ENTRY_HEIGHT - label->Height()) / 2));
  // The action is captured by value, since the key it came from lives only while the list is being
  // built.
  entry->On(Event::RELEASE, Weak([this, action] {
              main_.MakeKeyboardEvent(action);
              HideLists();
            }));
  return entry;
}

void cMobileMenu::ShowQuickMenu() {
  // The old menu goes before the option is looked at, so switching the option off also removes a
  // menu shown earlier.
  if (quickMenu_) quickMenu_->Destroy();
  if (!cGameOptions::GetOption("settings", "quick_main_menu").Truthy()) return;
  // A failure to build this menu is only logged, and the keys list beside it stays usable.
  try {
    const Ref<cControlBase> menu = sources_.mainMenu();
    if (!menu) return;
    quickMenu_ = main_.GetDialogSprite()->AddChild(menu, keysList_->X() - GAP - menu->Width(), keysList_->Y());
  } catch (const std::exception& error) {
    main_.Debug("ОШИБКА: " + QString::fromUtf8(error.what()));
  }
}

// Hides without destroying: the keys list is reused at the next opening, while the quick menu is
// replaced then.
void cMobileMenu::HideLists() {
  if (keysList_) keysList_->SetVisible(false);
  if (quickMenu_) quickMenu_->SetVisible(false);
}
