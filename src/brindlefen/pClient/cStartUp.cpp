/*
 * Runs the start as a queue of steps, from the background picture to the attention pointer, and
 * then hands control back to the main object. A step gets a callback and calls it when its work is
 * done, at once or after a load, which lets the next step run. The steps fill the main object's
 * gate, store, error table, catalogue, cursor and pointer, and later ones use what earlier ones
 * made, so their order matters. After the queue come up to two questions to the player, and then
 * OnFinishInit.
 */
#include "brindlefen/pClient/cStartUp.h"

#include "brindlefen/pClient/HotKeys.h"
#include "brindlefen/pClient/cCache.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pLocalization/cLocalizer.h"
#include "brindlefen/pSound/cSoundStore.h"
#include "brindlefen/pUtils/LocalContent.h"
#include "brindlefen/pUtils/TranslationFiles.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cHorse.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/cError.h"
#include "brindlefen/pWire/cGate.h"
#include "platform/base/Guard.h"
#include "platform/system/HostSystem.h"

namespace {

constexpr auto GATE_POINT = "gate.php?a=";

// Gives a rectangle at 0,0 of 1024 by 768 as "0,0 1024x768".
QString Describe(const Rect& rect) {
  return QString("%1,%2 %3x%4").arg(rect.x).arg(rect.y).arg(rect.width).arg(rect.height);
}

}  // namespace

// A size that the page does not give falls back to the limit itself and so does not count as
// small. One short side is enough: 1200 by 700 is small, 1000 by 780 is not.
bool cStartUp::IsPageSmall(const Value& page) {
  return page["windowWidth"].Number(1000) < 1000 || page["windowHeight"].Number(780) < 780;
}

void cStartUp::Init() {
  // Static because the queued callbacks keep references to these rows after Init has returned. The
  // options come before the steps that read settings, the gate before the request for the stamps,
  // and the language before the error table, which is loaded for it.
  static constexpr Step STEPS[] = {
      {"", "Load fone", "ОШИБКА: Не удалось загрузить фон локально...", &cStartUp::LoadBackground},
      {"Init local store", "Init local store", "ОШИБКА: Ошибка при работе с настройками...", &cStartUp::OpenOptions},
      {"", "", "ОШИБКА: Не удалось включить масштабирование...", &cStartUp::ScaleSmallPage},
      {"Init gate", "Init GATE", "ОШИБКА: Ошибка инициализации gate...", &cStartUp::CreateGate},
      {"Init cache", "Init CACHE", "ОШИБКА: Ошибка инициализации cache...", &cStartUp::FetchVersionStamps},
      {"", "", "ОШИБКА: проблемы с проверкой и запросом разрешения на запись...", &cStartUp::AskStoragePermission},
      {"", "", "ОШИБКА: Ошибка загрузки архива с мобильным контентом...", &cStartUp::InstallArchive},
      {"", "", "ОШИБКА: Ошибка обновления мобильного контента...", &cStartUp::UpdateContent},
      {"Load localizaton", "Load localization", "ОШИБКА: Ошибка загрузки локализации...", &cStartUp::LoadTranslations},
      {"Init filestore", "Init FILESTORE", "ОШИБКА: Ошибка создания store...", &cStartUp::LoadPictures},
      {"", "Init ERROR", "ОШИБКА: Ошибка создания error...", &cStartUp::LoadErrorTable},
      {"Init gamedata", "Init GAMEDATA", "ОШИБКА: Ошибка загрузки описаний...", &cStartUp::LoadCatalogue},
      {"", "Init CURSOR", "ОШИБКА: Ошибка создания курсора...", &cStartUp::CreateCursor},
      {"", "Init POINTER", "ОШИБКА: Ошибка создания указателя внимания...", &cStartUp::LoadPointer},
  };
  DescribeSystem();
  HandInHotKeyActions();
  // The catalogue is loaded by a later step, so the sound data is fetched through a callback,
  // which gives an empty node until then.
  cSoundStore::Init(
      main_, main_.Weak([&main = main_] { return main.GetData() ? main.GetData()->GetSoundsData() : XmlNode(); }));
  // This callback runs when the queue is through, so the questions come after the last step.
  const cFuncQueue queue(Keep([this] { OfferLocalContent(); }));
  for (const Step& step : STEPS) queue.AddFunction(Keep([this, &step](const Callback<>& next) { Run(step, next); }));
  queue.Start();
}

void cStartUp::DescribeSystem() {
  const SystemInfo& system = Services::System().Info();
  main_.Debug("Client version: " + system.runtimeVersion);
  main_.Debug(
      QString("AIR: true, mobile: %1, system: %2, screen: %3x%4, scale: %5, chat: %6, visible: %7, safe area: %8")
          .arg(Value(main_.IsOnMobile()).Text(), main_.GetSystemType())
          .arg(main_.SCREEN_WIDTH)
          .arg(main_.SCREEN_HEIGHT)
          .arg(main_.SCALE_FACTOR)
          .arg(main_.CHAT_WIDTH)
          .arg(Describe(system.visibleScreen), Describe(system.safeArea.value_or(Rect()))));
  main_.Debug("Language: " + system.language);
  main_.Debug("Languages: " + system.languages.join(", "));
}

// Shows and logs the texts of a step, then runs it under a guard. A step must call next once on
// each of its paths, or the queue stands still. If it fails under the guard, next is called here
// in its place.
void cStartUp::Run(const Step& step, const Callback<>& next) {
  // Returning without next ends the queue, since the steps work on the main object.
  if (main_.IsDestroyed()) return;
  const auto work = [&] {
    if (*step.label) cUtils::PreLoader(main_, step.label);
    if (*step.logLine) main_.Log(step.logLine);
    (this->*step.work)(next);
  };
  if (!Guarded(work, (step.failure + std::string("\n")).c_str())) next();
}

void cStartUp::LoadBackground(Callback<> next) {
  const auto show = Keep([this, next](const LoadedFile& file) {
    background_ = main_.AddChild(New<Bitmap>(file.picture));
    ui::Center(*background_, {0, 0, main_.SCREEN_WIDTH / main_.SCALE_FACTOR, main_.SCREEN_HEIGHT / main_.SCALE_FACTOR});
    // The horse is already a child of the main object. Adding it again brings it to the front,
    // above the background just added.
    main_.AddChild(main_.GetHorse());
    next();
  });
  // A missing picture is logged and the queue goes on; background_ then stays empty.
  const auto skip = Keep([this, next] {
    main_.Log("Не удалось загрузить файл с картинкой main.jpg");
    next();
  });
  cFileLoader::Load("app:/assets/main.jpg", {.onSuccess = show, .onError = skip});
}

// From here on the language is known, and what the start shows before the translations are loaded is in it.
void cStartUp::OpenOptions(Callback<> next) {
  main_.Log(cGameOptions::Init());
  // The language given at the start wins over the stored one. It is only read here;
  // LoadTranslations settles and stores it. Anything but English falls back to Russian.
  const QString language = main_.language.isEmpty() ? StoredLanguage() : main_.language;
  ReadOwnTranslation(language == cLocalizer::LANG_TYPE_EN ? cLocalizer::LANG_TYPE_EN : cLocalizer::LANG_TYPE_RU);
  next();
}

// The setting is stored rather than applied, and OnFinishInit applies it at the end. It must
// follow OpenOptions, which initialises the options.
void cStartUp::ScaleSmallPage(Callback<> next) {
  const bool isFacebook = cUtils::GetSocialNetworkType() == cUtils::SOCIAL_NETWORK_TYPE_FACEBOOK;
  if (isFacebook && IsPageSmall(Services::System().Info().pageParameters)) {
    main_.Log("Set scale");
    cGameOptions::SetOptions("settings", {{"clientScale", true}});
  }
  next();
}

void cStartUp::CreateGate(Callback<> next) {
  main_.gate_ = New<cGate>(main_, main_.GetServerRoot() + GATE_POINT);
  next();
}

// Without the server's answer the start goes no further.
void cStartUp::FetchVersionStamps(Callback<> next) {
  // The module has to exist before its command can be sent, and the command travels through the
  // gate made by the previous step.
  main_.AddCacheModule();
  main_.Module<cCache>().CommandGetList(Keep([this, next](const QString& reply) {
    // The reply arrives raw, so it is passed to the gate here, before next, because later steps
    // load files whose addresses depend on the stamps.
    main_.GetGate()->Receive(reply);
    next();
  }));
}

void cStartUp::AskStoragePermission(Callback<> next) {
  // Only the mobile layout asks; on other systems the queue goes straight on.
  main_.IsOnMobile() ? local_content::AskStoragePermission(main_, next) : next();
}

void cStartUp::InstallArchive(Callback<> next) { local_content::InstallArchive(main_, next); }

void cStartUp::UpdateContent(Callback<> next) { local_content::Update(main_, next); }

QString cStartUp::StoredLanguage() { return cGameOptions::GetOption("settings", "language").Text(); }

// Brings the language in use and the stored one into line. With "ru" stored and "en" given, "en"
// is used and written back; with none given, the stored one is taken and nothing is written.
void cStartUp::LoadTranslations(Callback<> next) {
  const QString stored = StoredLanguage();
  if (main_.language.isEmpty()) main_.language = stored;
  if (main_.language != stored) cGameOptions::SetOptions("settings", {{"language", main_.language}});
  LoadTranslation(main_.GetLaguage(), next, main_.GetImagesRoot(), main_);
}

// The store gets next itself, so the queue waits for the store and not merely for its creation.
// The error table and the catalogue below work the same way.
void cStartUp::LoadPictures(Callback<> next) { main_.store_ = New<cFileStore>(main_, next); }

void cStartUp::LoadErrorTable(Callback<> next) { main_.error_ = New<cError>(main_, main_.GetLaguage(), next); }

void cStartUp::LoadCatalogue(Callback<> next) { main_.data_ = New<cGameData>(main_, next); }

void cStartUp::CreateCursor(Callback<> next) {
  main_.cursor_ = New<cCursor>(main_);
  next();
}

// The model's picture comes from the file store's constants, and the step ends in the callback of
// SetImage, when the animation can be stopped. The pointer ignores the mouse so that it does not
// catch clicks meant for what lies under it.
void cStartUp::LoadPointer(Callback<> next) {
  main_.pointer_ = New<cModel>(main_, {.noShadow = true});
  main_.pointer_->IgnoreMouse();
  main_.pointer_->SetName("_pointer");
  main_.pointer_->SetImage(cFileStore::POINTER_MODEL, Keep([this, next] {
                             main_.pointer_->StopAnimation();
                             next();
                           }));
}

// Asks only while the player has neither chosen local content nor answered before. The archive and
// update steps have already run, so a "yes" takes effect at the next start, as the text says.
void cStartUp::OfferLocalContent() {
  const Value choice = cGameOptions::GetOption("mobile");
  if (choice["save_content_to_local"].Truthy() || choice["dont_question"].Truthy()) return Finish();
  // Makes the callback for a button. Both answers set "dont_question", so either one ends the
  // asking, and both continue with Finish.
  const auto answer = [this](bool isWanted) {
    return Keep([this, isWanted] {
      cGameOptions::SetOptions("mobile", {{"save_content_to_local", isWanted}, {"dont_question", true}});
      Finish();
    });
  };
  const Markup offer =
      _(this,
        "Сейчас Brindlefen каждый раз загружает нужные картинки и тексты с сервера.<br>Есть возможность один раз "
        "загрузить весь набор (примерно 100Мб) на устройство для быстрого доступа, что в дальнейшем существенно снизит "
        "трафик и повысит скорость.<br>Этой возможностью можно управлять в Настройках.<br><br>Загрузить при следующем "
        "запуске игры контент на устройство?");
  // Esc must not leave the start waiting; it answers nothing, so the offer comes again.
  cDialog::ShowDialog(main_, {.text = offer,
                              .width = main_.IsOnMobile() ? 400 : 350,
                              .height = main_.IsOnMobile() ? 300 : 250,
                              .isModalFull = true,
                              .OnOk = answer(true),
                              .OnCancel = answer(false),
                              .OnEscClose = Keep([this] { Finish(); })});
}

// Clears the start screen and goes on to the main object, unless the restart question is open. In
// that case its answer calls OnFinishInit, and calling it here too would finish the start twice.
void cStartUp::Finish() {
  bool isAsking = false;
  const auto finish = [&] {
    // Empty when the picture could not be loaded.
    if (background_) background_->Destroy();
    main_.GetHorse()->RemoveFromParent();
    // Leaves the lambda only; the check after the guard still runs and finishes the start.
    if (!cGameOptions::GetOption("settings", "need_client_reload").Truthy()) return;
    OfferRestart();
    // Set after the dialog is up, so if anything before this fails, the flag stays false and the
    // start still finishes.
    isAsking = true;
  };
  Guarded(finish, "ОШИБКА: Не удалось завершить инициализацию...\n");
  if (!isAsking) main_.OnFinishInit();
}

// The flag is cleared with either answer, before quitting as well, or the next start would ask
// again. Esc counts as "no" here, whereas in OfferLocalContent it stores nothing.
void cStartUp::OfferRestart() {
  const auto answer = [this](bool restarts) {
    return Keep([this, restarts] {
      cGameOptions::SetOptions("settings", {{"need_client_reload", false}});
      restarts ? Services::System().Quit() : main_.OnFinishInit();
    });
  };
  cDialog::ShowDialog(main_, {.text = _(this, "Главный модуль был обновлён.<br>Перезапустить клиент?"),
                              .isModalFull = true,
                              .OnOk = answer(true),
                              .OnCancel = answer(false),
                              .OnEscClose = answer(false)});
}
