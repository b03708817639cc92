/*
 * Fills a scrolling column with one row per setting and puts fixed buttons under it. A control
 * takes its first value from cGameOptions, writes back through Option when the player changes it,
 * and leaves a refresher that reads the store again. ResetToDefaults relies on this: it rewrites
 * the store and then runs the refreshers, so a control added without one would go on showing its
 * old value.
 */
#include "brindlefen/areas/account/cSettingsTab.h"

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/areas/account/cOptionsWindow.h"
#include "brindlefen/pControls/cCheckBoxGroup.h"
#include "brindlefen/pControls/cSlider.h"
#include "brindlefen/pSound/cSoundStore.h"
#include "brindlefen/pUtils/LocalContent.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/base/Numbers.h"
#include "platform/storage/CredentialStore.h"
#include "platform/system/Browser.h"

namespace {

constexpr double WIDTH = cOptionsWindow::TAB_WIDTH, HEIGHT = cOptionsWindow::TAB_HEIGHT;
constexpr double ROWS_WIDTH = 544, ROWS_HEIGHT = 400;
// The slider runs from 0 to 100 while the store and the sound code take a fraction, so 35 on the
// slider is 0.35 in the option.
constexpr double MAX_VOLUME = 100;

}  // namespace

Value cSettingsTab::Option::Get() const { return cGameOptions::GetOption(branch, key); }

// Passes a single pair, so a control writes its own key only.
void cSettingsTab::Option::Set(const Value& value) const { cGameOptions::SetOptions(branch, {{key, value}}); }

// onReset becomes the first refresher, so after a reset it runs before those of the tab's own
// controls.
cSettingsTab::cSettingsTab(cMain& main, Callback<> close, Callback<> onReset)
    : cControlBase(main, {.width = WIDTH, .height = HEIGHT}), refreshers_{onReset} {
  rows_ = Add<cControlBase>({.width = ROWS_WIDTH, .height = ROWS_HEIGHT});
  // The rows must be in place before the next two steps, which take the column's height and make
  // it scroll.
  AddRows();
  rows_->SetHeight(rows_->Height());  // so that the wheel works between the rows too
  ui::Scroll(*this, rows_, ROWS_HEIGHT);
  AddButtons(close);
}

void cSettingsTab::AddRows() {
  // The language is already stored when the dialog appears, because AddGroup writes the option
  // before it calls onChange.
  AddGroup("language", "Язык/Language", {}, {{"Русский", "ru"}, {"English", "en"}}, cCheckBoxGroup::LOCATION_ROW,
           Weak([this](const Value& language) { account::ShowChangeLanguageDialog(main_, language.Text()); }));
  AddCheckbox("battleResult", "Показывать информацию о битве",
              _(this, "Показывать после окончания битвы информационное окно с подробной информацией о ней"));
  AddCheckbox("tipOnEnter", "Показывать слухи от Трактирщика",
              _(this, "Показывать в чате слухи от Трактирщика при заходе героя в игру"));
  AddCheckbox("smartInfo", "Показывать уровень интеллекта монстров",
              _(this, "Показывать уровень интеллекта монстров при каждом их действии в битве"));
  AddCheckbox("showDailyQuests", "Ежедневные задания",
              _(this, "Показывать диалог с ежедневными заданиями после выбора героя"));
  AddCheckbox("systemMessages", "Показывать информационные окна",
              _(this,
                "Показывать сообщения о переключении наборов артефактов, навыков, заклинаний; о переходах героя в "
                "разные области карты и т.п. "));
  AddCheckbox("mapReplica", "Реплики на карте",
              _(this, "Дублировать на карте реплики героев в чате, если они находятся на её видимом участке"));
  // Besides being stored, this one takes effect at once through SetScaleMode.
  AddCheckbox("clientScale", "Масштабирование",
              _(this, "При включённом масштабировании игра занимает всё свободное пространство браузера или клиента"),
              Weak([this](bool isOn) { main_.SetScaleMode(isOn); }));
  AddCheckbox("isSound", "Звук", _(this, "Включает/отключает воспроизведение звуков и музыки"));
  AddVolume();
  AddCheckbox("checkMemory", "Сообщать о перерасходе памяти",
              _(this,
                "Рекомендовать в чате обновить страницу в случае, когда занимаемая приложением память превысит "
                "комфортный уровень"));
  AddMemoryLimit();
  // The note about reloading appears both on ticking and on unticking, as the callback ignores the
  // new state.
  AddCheckbox("onlyfirstframe", "Отключить анимацию",
              _(this,
                "При отключенной анимации загружается и проигрывается только первый её кадр, что позволяет повысить "
                "производительность игры на несовременных компьютерах.\nНе рекомендуется использовать без особой "
                "необходимости."),
              Weak([this] { account::ShowReloadNote(main_); }));
  AddGroup("optimization", "Оптимизация",
           _(this, "Оптимизация анимации. Перезапустите игру, для того, чтобы изменения вступили в силу."),
           {{"Память экономится, но производительность может снизиться", 1},
            {"Производительность повышается, но дополнительно расходуется память", 2}},
           cCheckBoxGroup::LOCATION_COLUMN);
  AddCheckbox(
      "wallPost", "Лента новостей",
      _(this,
        "Публиковать сообщения об игровых события на стену или в ленту новостей для пользователей социальных сетей"));
  AddCheckbox("showTutorial", "Советник", _(this, "Автоматически показывать советы по игре"));
  // On other devices the row is not built, so the option gets neither a control nor a refresher.
  if (main_.IsOnMobile()) {
    AddCheckbox("quick_main_menu", "Быстрое меню",
                _(this, "Дублировать главное меню рядом со списком клавиш быстрого доступа"));
  }
  // This option lives in the "mobile" branch, so both names are given; a bare key would mean
  // "settings".
  AddCheckbox({"save_content_to_local", "mobile"}, "Загружать и хранить контент на устройстве", LocalContentInfo());
}

// The first row starts at 0 and the gap counts only between rows: after a row that ends at 40, the
// next starts at 50 with the default gap. The bottom is read when the next row is made, so a row
// must be filled before NewRow is called again.
Ref<cControlBase> cSettingsTab::NewRow(double gap) {
  lastRow_ = rows_->Add<cControlBase>({.y = lastRow_ ? lastRow_->Bottom() + gap : 0});
  return lastRow_;
}

// The option is captured by value and keeps only pointers to its names, so these must outlive the
// tab, as string literals do.
void cSettingsTab::AddCheckbox(Option option, const char* label, const Markup& info, Callback<bool> onChange) {
  const auto row = NewRow();
  const auto box =
      row->Add<cCheckbox>({.text = _(this, label), .isChecked = option.Get().Truthy(), .name = option.key});
  // The store is written before onChange runs, so a callback that reads the option finds the new
  // value. The handler belongs to the box and therefore captures the plain pointer, not a Ref to
  // its own owner.
  box->On(cCheckbox::CHANGE_VALUE, Weak([option, onChange, box = box.Get()] {
            option.Set(box->IsChecked());
            onChange(box->IsChecked());
          }));
  refreshers_.push_back(Weak([option, box] { box->SetCheck(option.Get().Truthy()); }));

  // The explanation starts at the box's bottom and so adds to the row's height, which places the
  // next row. Its link handler serves the archive address in LocalContentInfo.
  const auto explanation = ui::Mini(*row, info, {0, box->Bottom()}, ROWS_WIDTH);
  explanation->On(Event::LINK, [](Event& event) { Browser::Open(event.text); });
}

void cSettingsTab::AddGroup(Option option, const char* title, const Markup& info, const std::vector<Choice>& choices,
                            int location, Callback<const Value&> onChange) {
  cCheckBoxGroup::Options options = {.box = {.width = ROWS_WIDTH},
                                     .location = location,
                                     .groupName = _(this, title),
                                     .checked = option.Get(),
                                     .titleTextSize = 14,
                                     .titleAlign = Align::Left,
                                     .info = info};
  // Labels and values are matched by position, so both lists must grow together.
  for (const Choice& choice : choices) {
    options.labels << _(this, choice.label);
    options.values.push_back(choice.value);
  }
  const auto row = NewRow();
  // The options need their callback before the group exists, so it can't capture the group. It
  // looks the group up in the row by name when it fires, which works only while the name set below
  // equals option.key.
  options.Callback = row->Weak([option, onChange, row = row.Get()] {
    const Value value = row->ChildByName(option.key).As<cCheckBoxGroup>()->GetValue();
    option.Set(value);
    onChange(value);
  });
  const auto group = row->Add<cCheckBoxGroup>(options);
  group->SetName(option.key);
  group->ShowGroup();
  refreshers_.push_back(Weak([option, group] { group->SetValue(option.Get()); }));
}

void cSettingsTab::AddVolume() {
  const Option option = "soundVolume";
  // Turns the stored fraction into a whole slider position within range: 0.357 becomes 36, and 1.4
  // becomes 140 and is then cut to 100.
  const auto stored = [option] { return Clamp(Round(option.Get().Number() * MAX_VOLUME), 0, MAX_VOLUME); };
  const auto row = NewRow();
  const auto caption = ui::Label(*row, _(this, "Громкость"));
  const auto slider = row->Add<cSlider>({.box = {.width = 200}, .maxValue = MAX_VOLUME, .currentValue = stored()});
  slider->SetName(option.key);
  ui::PlaceRightOf(*slider, *caption, 10);
  // The same fraction goes to the store, for later, and to cSoundStore, for the sound playing now.
  slider->On(cSlider::CHANGE_VALUE, Weak([option, slider = slider.Get()] {
               const double volume = slider->GetCurrentValue() / MAX_VOLUME;
               option.Set(volume);
               cSoundStore::ChangeVolume(volume);
             }));
  refreshers_.push_back(Weak([stored, slider] { slider->SetCurrentValue(stored()); }));
}

void cSettingsTab::AddMemoryLimit() {
  const Option option = "maxMemoryToCheck";
  const auto row = NewRow(8);
  const auto caption = ui::Label(*row, _(this, "Количество памяти (Mb)"));
  const auto input = ui::Input(*row, {caption->Right() + 10, 0, 100, 20}, option.key);
  // The text is stored just as it was typed, without turning it into a number.
  input->On(Event::CHANGE, Weak([option, input = input.Get()] { option.Set(input->Text()); }));
  refreshers_.push_back(Weak([option, input] { input->SetText(option.Get().Text()); }));
  // The input is created without a value, so the refresher just added is run once to fill it. This
  // call must stay directly after the push_back.
  refreshers_.back()();
}

// %0 takes the link to the archive under the server root, and %1 the local folder with a slash at
// its end.
Markup cSettingsTab::LocalContentInfo() const {
  const Markup archive = markup::Plain(main_.GetServerRoot() + local_content::ARCHIVE_PATH);
  return _(this,
           "Загружать весь необходимый контент (примерно 100Мб) на устройство для снижения трафика и ускорения "
           "игры.<br>Вы можете самостоятельно скачать архив с контентом по адресу %0 и распаковать в каталог: %1",
           {markup::Link(archive, "<u>" + archive + "</u>"), markup::Gold(local_content::Folder() + "/")});
}

// The buttons are added to the tab itself and not to rows_, so they stay in place while the rows
// scroll.
void cSettingsTab::AddButtons(Callback<> close) {
  constexpr int BUTTON_WIDTH = 120;
  constexpr double TOP = HEIGHT - 24;
  const auto askToReset = [this] {
    ui::Ask(main_, _(this, "Установить все настройки по умолчанию?"), Weak([this] { ResetToDefaults(); }));
  };
  ui::TextButton(*this, _(this, "По умолчанию"), BUTTON_WIDTH, Weak(askToReset), {0, TOP})
      ->SetTooltip(_(this, "Установить все настройки по умолчанию"));

  const auto askToCheck = [this] {
    const Markup question = _(this,
                              "Проверить данные?<br>При следующем запуске приложения локальные данные будут "
                              "проверены на актуальность и при необходимости обновлены.");
    // Confirming only stores 0 in last_check; as the question says, the data is checked at the
    // next start.
    ui::Ask(main_, question, [] { Option("last_check", "mobile").Set(0); }, {0, 200});
  };
  // Decided once, while the tab is built: ticking the storage option afterwards does not bring the
  // button up until the tab is built again.
  if (main_.IsAIR() && Option("save_content_to_local", "mobile").Get().Truthy()) {
    ui::TextButton(*this, _(this, "Проверить данные"), BUTTON_WIDTH, Weak(askToCheck), {BUTTON_WIDTH + 10, TOP})
        ->SetTooltip(_(this, "Проверить локальные данные"));
  }
  ui::TextButton(*this, _(this, "Закрыть"), BUTTON_WIDTH, close, {WIDTH - BUTTON_WIDTH, TOP});
}

// The store must be reset before the refreshers run, since they show whatever it holds at that
// moment. The password is kept in the credential store, apart from the options, and so needs its
// own removal.
void cSettingsTab::ResetToDefaults() {
  cGameOptions::SetDefaultOptions({"oauth2", "auto_account"});
  Services::Credentials().Remove(account::PASSWORD_KEY);
  for (const auto& refresh : refreshers_) refresh();
}
