/*
 * Builds the options window of a running battle and carries each change to where it acts. The
 * field switches flip the battlefield and the speed group calls the battle, both at once. Store,
 * behind the OK button, writes these to the options together with the optimization choice. Sound
 * goes its own way and is saved as soon as it changes. The window is laid out from top to bottom,
 * each row placed under what is already there.
 */
#include "brindlefen/areas/battle/cBattleOptions.h"

#include "brindlefen/areas/battle/cBattle.h"
#include "brindlefen/areas/battle/cBattleMenu.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckBoxGroup.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cSlider.h"
#include "brindlefen/pSound/cSoundStore.h"
#include "brindlefen/pUtils/cGameOptions.h"

namespace {

constexpr double GAP = 5;
constexpr double INDENT = 10;

// Measures what has been added so far, so rows must be added in the order they appear. If the
// contents end at 40, the next row starts at 45.
double NextRow(const cControlBase& contents, double gap = GAP) { return contents.LocalBounds().Bottom() + gap; }

// Gives both groups the same look: the layout and title settings here replace whatever the caller
// passed in them.
Ref<cCheckBoxGroup> AddGroup(cControlBase& contents, cCheckBoxGroup::Options options) {
  options.location = cCheckBoxGroup::LOCATION_COLUMN;
  options.titleTextSize = 16;
  options.titleAlign = Align::Left;
  const auto group = contents.Add<cCheckBoxGroup>(options);
  group->ShowGroup();
  return group;
}

}  // namespace

cBattleOptions::cBattleOptions(cMain& main, cBattle& battle, const Ref<cBattlefield>& field)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.border = 3, .shadow = true, .isDraggable = true, .OnEscClose = [] {}}}),
      battle_(battle),
      field_(field) {
  // The contents come first because the window takes its size from them: contents of 300 by 400
  // give a window of 330 by 470.
  const auto contents = MakeContents();
  SetWidth(contents->Width() + 30);
  SetHeight(contents->Height() + 70);
  SetCaption(_(this, "Настройки"));
  SetContents(contents);
}

cBattleOptions::~cBattleOptions() = default;

void cBattleOptions::TearDown() {
  // Undoes the disabling done when the menu's options button was pressed. The menu may be gone
  // already, hence the test.
  if (const auto menu = battle_.GetBattleMenu()) menu->SetButtonEnabled(cBattleMenu::BATTLE_MENU_BUTTON_OPTIONS);
  cWindow::TearDown();
}

Ref<cControlBase> cBattleOptions::MakeContents() {
  const auto contents = New<cControlBase>(main_);
  // The checkbox starts from the field's present state and each change flips the field, which
  // takes no value. The two agree only as long as both start equal.
  for (const battle::FieldSwitch& option : battle::FIELD_SWITCHES) {
    contents->Add<cCheckbox>({.box = {.y = contents->ChildCount() > 0 ? NextRow(*contents) : 0},
                              .text = _(this, option.label),
                              .fontSize = 12,
                              .textColor = 0xFFFFFF,
                              .isChecked = (*field_.*option.isOn)(),
                              .name = option.key,
                              .callBack = Weak([this, flip = option.flip] { (*field_.*flip)(); })});
  }
  // Taken after the checkboxes and before the groups, so the widest checkbox sets the width of the
  // groups and the centring of the OK button.
  const double width = contents->Width();
  // The callback reads speed_, which is assigned when AddGroup returns, so it counts on running
  // later than that. With no usable value the speed falls back to 1.
  speed_ =
      AddGroup(*contents, {.box = {.y = NextRow(*contents), .width = width},
                           .groupName = _(this, "Скорость анимации"),
                           .labels = {_(this, "Нормально"), _(this, "Быстро"), _(this, "Мгновенно")},
                           .values = {"1", "2", "4"},
                           .checked = cGameOptions::GetOption("bf", "animationSpeed").Text(),
                           .Callback = Weak([this] { battle_.SetAnimationSpeedCoef(speed_->GetValue().Number(1)); })});
  AddSound(*contents);
  // Has no callback: the choice is only written by Store, and its hint tells the player that a
  // restart is needed.
  optimization_ = AddGroup(
      *contents,
      {.box = {.y = NextRow(*contents, 2 * GAP), .width = width},
       .groupName = _(this, "Оптимизация"),
       .labels = {_(this, "Расход памяти снижен в ущерб производительности."),
                  _(this, "Выше как производительность, так и расход памяти.")},
       .values = {1, 2},
       .checked = cGameOptions::GetOption("settings", "optimization"),
       .info = _(this, "Оптимизация анимации. Перезапустите игру, для того, чтобы изменения вступили в силу.")});
  ui::CenterX(*ui::OkButton(*contents, Weak([this] { Store(); }), {0, NextRow(*contents)}), width);
  return contents;
}

// Both controls save on change, so closing the window without OK does not undo them.
void cBattleOptions::AddSound(cControlBase& contents) {
  const Value settings = cGameOptions::GetOption("settings");
  ui::Title(contents, _(this, "Звук"), {0, NextRow(contents)});
  const auto isSound = contents.Add<cCheckbox>({.box = {.x = INDENT, .y = NextRow(contents)},
                                                .text = _(this, "Включить/выключить"),
                                                .fontSize = 12,
                                                .textColor = 0xFFFFFF,
                                                .isChecked = settings["isSound"].Truthy(),
                                                .name = "isSound"});
  isSound->On(cCheckbox::CHANGE_VALUE, isSound->Weak([&box = *isSound] {
    cGameOptions::SetOptions("settings", {{"isSound", box.IsChecked()}});
  }));

  const auto label = ui::Label(contents, _(this, "Громкость"), {INDENT, NextRow(contents)});
  // The option holds a fraction and the slider a percentage: a stored 0.4 shows as 40 and goes
  // back as 0.4.
  const auto volume =
      contents.Add<cSlider>({.box = {.width = 200}, .currentValue = settings["soundVolume"].Number() * 100});
  ui::PlaceRightOf(*volume, *label, INDENT);
  volume->On(cSlider::CHANGE_VALUE, volume->Weak([&slider = *volume] {
    cGameOptions::SetOptions("settings", {{"soundVolume", slider.GetCurrentValue() / 100}});
    // Saving the option is paired with a call to the sound store, which is given the same
    // fraction.
    cSoundStore::ChangeVolume(slider.GetCurrentValue() / 100);
  }));
}

void cBattleOptions::Store() {
  const Value options = {{"animationSpeed", speed_->GetValue()}};
  // Asks the field rather than the checkboxes, so what is kept is the state the battle really has.
  // Without OK the switches hold for this battle but are not written.
  for (const battle::FieldSwitch& option : battle::FIELD_SWITCHES) options.Set(option.key, (*field_.*option.isOn)());
  cGameOptions::SetOptions("bf", options);
  cGameOptions::SetOptions("settings", {{"optimization", optimization_->GetValue()}});
  Destroy();
}
