/*
 * Builds the table of hot key actions, hands it to the utilities, and turns key presses into
 * actions. A row holds a callback that looks its module up when it runs, so the table can be
 * handed in before the modules are made. A press becomes a text such as "ctrl+i", which is
 * compared with the combinations in the "keyboardEvent" option, and the name of the matching
 * action goes to the main object. A second handler on the stage gives a lost keyboard focus back
 * to a text field.
 */
#include "brindlefen/pClient/HotKeys.h"

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/battle/cBattle.h"
#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/areas/events/cApps.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/map/cMap.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/pControls/cTextF.h"
#include "brindlefen/pSound/cSoundStore.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pWire/cLogWindow.h"
#include "platform/display/Stage.h"

namespace {

// The container number is captured by value, and the module is fetched at the press. The table is
// built while cStartUp::Init runs, when cHero does not exist yet, so fetching it here would be too
// early.
Callback<cMain&> HeroTab(int container) {
  return Unowned([container](cMain& main) { main.Module<cHero>().CommandMakeHeroWindow({{"c", container}}); });
}

Callback<cMain&> MenuPress(cMenu::Button button) {
  return Unowned([button](cMain& main) { main.Module<cMenu>().EmulationButtonPressed(button); });
}

Callback<cMain&> BattleButton(int button) {
  return Unowned([button](cMain& main) { main.Module<cBattle>().PressMenuButton(button); });
}

// Takes a pointer to a cHero method, so one helper serves the dress, skill, magic and all-saves
// commands. LoadSet(&cHero::CommandLoadDress, 2) gives a callback that calls CommandLoadDress(2)
// on the hero module.
template <class Command>
Callback<cMain&> LoadSet(Command command, int number) {
  return Unowned([command, number](cMain& main) { (main.Module<cHero>().*command)(number); });
}

// An id of zero or below counts as no hero, and then the keys for medals and games do nothing.
bool IsHeroChosen(cMain& main) { return main.Module<cHero>().GetHeroId() > 0; }

// Gives the new value.
bool FlipSetting(const char* name) {
  // The option is read, inverted and stored at once, so callers must act on the returned value and
  // not flip again.
  const bool isOn = !cGameOptions::GetOption("settings", name).Truthy();
  cGameOptions::SetOptions("settings", {{name, isOn}});
  return isOn;
}

void OpenInventory(cMain& main) { main.Module<cHero>().CommandMakeHeroWindow(); }

void OpenMedals(cMain& main) {
  if (IsHeroChosen(main)) HeroTab(16)(main);
}

void UseCompass(cMain& main) { main.Module<cHero>().CommandCompass(); }

// Muting sets the volume to 0 but leaves the stored "soundVolume" alone, so the next press can
// bring the former loudness back.
void ToggleSound() {
  cSoundStore::ChangeVolume(FlipSetting("isSound") ? cGameOptions::GetOption("settings", "soundVolume").Number() : 0);
}

// Stores the setting as well as applying it, because OnFinishInit sets the scale mode from the
// same "clientScale" at the next start.
void ToggleScaling(cMain& main) { main.SetScaleMode(FlipSetting("clientScale")); }

void ToggleAnimation() { FlipSetting("onlyfirstframe"); }

void OpenGames(cMain& main) {
  if (IsHeroChosen(main)) main.Module<cApps>().CommandList();
}

// A hero without a clan has no clan map to go to, so the key then does nothing.
void GoToClanMap(cMain& main) {
  if (main.Module<cHero>().GetHeroClanId() > 0) main.Module<cClan>().CommandClanMapTo();
}

// The member list below is initialised before the constructor body runs, so the loop appends its
// ten rows after the written ones.
struct HotKeyTable {
  HotKeyTable() {
    for (int set = 1; set <= 10; ++set) {
      const QString number = QString::number(set);
      // The last digit keeps the combination to one key: set 3 gives "ctrl+alt+3" and number 39,
      // set 10 gives "ctrl+alt+0" and number 46. The numbers go on from 36, the highest in the
      // list below, so a new row there must not take one from 37 to 46.
      actions.push_back({"load_all_saves_" + number, "ctrl+alt+" + number.right(1), set <= 3, 36 + set,
                         "Герой: Загрузить все три набора #" + number, LoadSet(&cHero::CommandLoadAllSaves, set)});
    }
  }

  std::vector<HotKeyAction> actions = {
      {"inventory", "ctrl+i", false, 11, "Герой: Инвентарь", OpenInventory},
      {"skills", "ctrl+s", false, 12, "Герой: Навыки", HeroTab(1)},
      {"perks", "ctrl+p", false, 13, "Герой: Умения", HeroTab(2)},
      {"magic", "ctrl+m", false, 14, "Герой: Магия", HeroTab(3)},
      {"medals", "ctrl+d", false, 18, "Герой: Медали", OpenMedals},
      {"battles", "ctrl+b", false, 15, "Герой: Битвы", HeroTab(12)},
      {"quests", "ctrl+q", false, 16, "Герой: Квесты", HeroTab(14)},
      {"referals", "ctrl+r", false, 17, "Герой: Рефералы", HeroTab(13)},
      {"load_dress_1", "ctrl+1", true, 1, "Герой: Загрузить набор артефактов #1", LoadSet(&cHero::CommandLoadDress, 1)},
      {"load_dress_2", "ctrl+2", true, 4, "Герой: Загрузить набор артефактов #2", LoadSet(&cHero::CommandLoadDress, 2)},
      {"load_dress_3", "ctrl+3", true, 7, "Герой: Загрузить набор артефактов #3", LoadSet(&cHero::CommandLoadDress, 3)},
      {"load_skill_1", "ctrl+4", true, 2, "Герой: Загрузить набор навыков #1", LoadSet(&cHero::CommandLoadSkills, 1)},
      {"load_skill_2", "ctrl+5", true, 5, "Герой: Загрузить набор навыков #2", LoadSet(&cHero::CommandLoadSkills, 2)},
      {"load_skill_3", "ctrl+6", true, 8, "Герой: Загрузить набор навыков #3", LoadSet(&cHero::CommandLoadSkills, 3)},
      {"load_cast_1", "ctrl+7", true, 3, "Герой: Загрузить набор заклинаний #1", LoadSet(&cHero::CommandLoadMagic, 1)},
      {"load_cast_2", "ctrl+8", true, 6, "Герой: Загрузить набор заклинаний #2", LoadSet(&cHero::CommandLoadMagic, 2)},
      {"load_cast_3", "ctrl+9", true, 9, "Герой: Загрузить набор заклинаний #3", LoadSet(&cHero::CommandLoadMagic, 3)},
      {"battle_wait", "ctrl+alt+w", false, 32, "Битва: Ждать", BattleButton(2)},
      {"battle_defense", "ctrl+alt+d", false, 33, "Битва: Занять оборону", BattleButton(1)},
      {"battle_magic", "ctrl+alt+c", false, 34, "Битва: Открыть книгу заклинаний", BattleButton(0)},
      {"end_tactic", "ctrl+alt+e", false, 35, "Битва: Закончить расстановку", BattleButton(9)},
      {"options", "ctrl+o", false, 31, "Меню: Настройки", MenuPress(cMenu::MENU_BUTTON_OPTIONS)},
      {"statistic", "ctrl+l", false, 30, "Меню: Рейтинги", MenuPress(cMenu::MENU_BUTTON_STAT)},
      {"tourneys", "ctrl+t", false, 29, "Меню: Турнирная история", MenuPress(cMenu::MENU_BUTTON_TOURNEY)},
      {"forum", "ctrl+f", false, 28, "Форум", MenuPress(cMenu::MENU_BUTTON_POST)},
      {"auction", "ctrl+a", false, 27, "Меню: Аукцион", MenuPress(cMenu::MENU_BUTTON_AUCTION)},
      {"clan", "ctrl+k", false, 26, "Меню: Клан", MenuPress(cMenu::MENU_BUTTON_CLAN)},
      {"party", "ctrl+p", false, 25, "Меню: Партия", MenuPress(cMenu::MENU_BUTTON_PARTY)},
      {"hero", "ctrl+h", false, 24, "Меню: Выбрать другого героя", MenuPress(cMenu::MENU_BUTTON_HEROES)},
      {"exit", "ctrl+e", false, 23, "Меню: Выход", MenuPress(cMenu::MENU_BUTTON_EXIT)},
      {"compass", "ctrl+0", true, 10, "Использовать компас", UseCompass},
      {"mute", "ctrl+alt+m", true, 20, "Звук включить/выключить", ToggleSound},
      {"scaling", "ctrl+alt+s", false, 22, "Масштабирование игры включить/выключить", ToggleScaling},
      {"onlyfirstframe", "ctrl+alt+a", true, 21, "Анимацию включить/выключить", ToggleAnimation},
      {"games", "ctrl+g", false, 19, "Мини-игры", OpenGames},
      {"clan_map_to", "ctrl+alt+k", false, 36, "На клановую карту", GoToClanMap},
  };
};

// Tries three groups in turn: the fixed screen switch, the combinations from the options, then the
// fixed service keys. The first match ends the handling, so a combination from the options wins
// over a service key but cannot replace the screen switch.
void HandleKey(cMain& main, Event& event) {
  // While cUser reports that hot keys are being changed, a press must not run the action it is
  // bound to.
  if (main.IsOnMobile() || main.Module<cUser>().IsChangeHotKeys()) return;
  const auto [ctrl, shift, alt] = event.keys;
  const bool hasAllModifiers = ctrl && shift && alt;
  // The asterisk is accepted from the number pad and from the 8 key of the main row.
  if (hasAllModifiers && (event.keyCode == KEY_NUMPAD_MULTIPLY || event.keyCode == '8')) return main.ChangeScreen();

  const QString combination = main.KeysToString(event);
  for (const auto& [action, bound] : cGameOptions::GetOption("keyboardEvent").Entries()) {
    // A press that yields no text is skipped, or it would match an action whose combination is
    // empty.
    if (combination.isEmpty() || bound != combination) continue;
    event.PreventDefault();
    // The keys leave the field while the action runs, and come back to it unless what the action opened took them:
    // under a modal window that it opened, the field hears none until the window goes, as when a button opened it.
    Stage& stage = Stage::Get();
    // The stage takes the focus before the action and serves as a marker: if it still has it
    // afterwards, nothing else took it, and the former field gets it back. An action that moved
    // the focus keeps its choice.
    const Ref<DisplayObject> former = stage.Focus();
    stage.TakeFocus();
    main.MakeKeyboardEvent(action);
    if (former && stage.Focus() == &stage) stage.GiveFocusBack(former);
    return;
  }

  if (hasAllModifiers && event.keyCode == KEY_SPACE) {
    main.Module<cMap>().ToggleDevelopPanel();
  } else if (event.keyCode == KEY_BACKSPACE && shift && alt) {
    // Prevented so that the press does not also act as an ordinary Backspace.
    event.PreventDefault();
    main.ShowLogText();
  } else if (event.keyCode == KEY_BACKSPACE && ctrl && main.GetLog().IsShown()) {
    main.ClearLogText();
  }
}

// Only a focus that goes to nothing is given back; otherwise no dialog could take Enter or Esc.
void KeepFocus() {
  if (Stage::Get().Focus()) return;
  WeakRef<cTextF>& holder = cTextF::currentHoldingField();
  // The holder is a reference to the shared slot, so this also makes the chat field the current
  // holder for later calls.
  if (!holder) holder = cTextF::chat();
  // A field that has been taken off the stage cannot receive keys, so it is left alone.
  if (holder && holder->IsOnStage()) holder->TakeFocus();
}

}  // namespace

void HandInHotKeyActions() { SetHotKeyActions(HotKeyTable().actions); }

// The key handler runs at once, but the focus check is posted: during FOCUS_OUT the next holder
// may not be set yet, and KeepFocus would take a normal move between two fields for a loss.
void AttachKeyboard(cMain& main) {
  Stage::Get().On(Event::KEY_PRESS, main.Weak([&main](Event& event) { HandleKey(main, event); }));
  Stage::Get().On(Event::FOCUS_OUT, main.Weak([] { Clock::Post(KeepFocus); }));
}
