/*
 * Runs the start-up steps that put the game's content on the device: permission, archive, update.
 * Each step goes straight to `next` when the stored choice is off, and otherwise starts its work
 * inside Guarded, whose false result also leads to `next`. The steps share no object. What one
 * leaves for another lies in the "mobile" options and in the content folder, where graphics.xml
 * marks an archive as unpacked.
 */
#include "brindlefen/pUtils/LocalContent.h"

#include "brindlefen/cMain.h"
#include "brindlefen/pUtils/cDownloader.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUpdateMobileContent.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pUtils/cZip.h"
#include "platform/base/Guard.h"
#include "platform/storage/Files.h"
#include "platform/system/HostSystem.h"
#include "platform/system/StoragePermission.h"

namespace local_content {
namespace {

constexpr char FOLDER_NAME[] = "brindlefen";
constexpr char MAIN_MODULE[] = "brindlefen";
constexpr char ARCHIVE_FAILED[] = "ОШИБКА: Ошибка загрузки архива с мобильным контентом...\n";

// Only the first three characters of the runtime version are compared, so a longer system constant
// would never match.
bool IsOnMobile() {
  const QString type = Services::System().Info().runtimeVersion.left(3);
  return type == cMain::SYSTEM_ANDROID || type == cMain::SYSTEM_IOS;
}

// Holds the content folder, and the archive until that is unpacked.
QString ParentFolder() {
  const SystemInfo& system = Services::System().Info();
  return IsOnMobile() ? system.storageFolder : system.documentsFolder;
}

bool IsChosen() { return cGameOptions::GetOption("mobile", "save_content_to_local").Truthy(); }

void NoteContentLoaded() {
  cGameOptions::SetOptions("mobile", {{"content_loaded", true}, {"save_content_to_local", true}});
}

// The player is then offered local content anew at the end of the start.
void SwitchOff(cMain& main) {
  // Clearing the choice makes IsChosen false for the later steps, and the images root goes back to
  // the server so that pictures are not sought in a local folder.
  cGameOptions::SetOptions("mobile", {{"content_loaded", false},
                                      {"imagesroot", main.GetServerRoot()},
                                      {"save_content_to_local", false},
                                      {"dont_question", false},
                                      {"last_check", 0}});
}

// Downloads the archive, twice if need be, and unpacks it.
class FirstRun : public Object {
 public:
  FirstRun(cMain& main, Callback<> next) : main_(main), next_(std::move(next)) {}

  void Download() {
    // InstallArchive keeps no reference to this object, so the Keep callbacks hold it until the
    // download has ended.
    const auto downloader = New<cDownloader>(main_, Keep([this](const cDownloadEvent& event) { Unpack(event.file); }),
                                             Keep([this](const LoadError& error) { RetryOnce(error); }));
    // The root and the archive's path are joined as they are, so the server root must end in "/".
    // The archive lands beside the content folder, not in it.
    downloader->Download(main_.GetServerRoot() + ARCHIVE_PATH, ParentFolder() + "/qvm_content.zip");
  }

 private:
  void RetryOnce(const LoadError& error) {
    // The exchange returns the old flag: the first failure finds false, sets it and downloads
    // again; the second finds true and gives up.
    if (std::exchange(hasRetried_, true)) return GiveUp(error.Text());
    Download();
  }

  void Unpack(const QString& archive) {
    // The folder is made before unpacking because MakeFolder writes its marker file only when the
    // folder does not exist yet.
    MakeFolder();
    const auto onComplete = [this, archive] {
      // The archive is removed only here, once unpacking is complete, and `next_` comes last so
      // that the following step finds the options already set.
      files::Remove(archive);
      NoteContentLoaded();
      next_();
    };
    // The archive is not signed, so the main module comes only with the update that follows.
    cZip::UpPack(archive, Folder(),
                 {.onComplete = Keep(onComplete),
                  .onError = Keep([this](const QString& error) { GiveUp(error); }),
                  .onProgress = Weak([this](int done, int total, const QString&) {
                    // The unpacker reports done before total, while PreLoader takes the total
                    // first.
                    cUtils::PreLoader(main_, "Unpack content", total, done);
                  }),
                  .isLeftOut = &IsMainModule});
  }

  // A failure does not stop the start. The player's choice stays on, so a later start tries again
  // if graphics.xml is absent.
  void GiveUp(const QString& error) {
    main_.LogError(ARCHIVE_FAILED + error);
    next_();
  }

  cMain& main_;
  Callback<> next_;
  bool hasRetried_ = false;
};

}  // namespace

QString Folder() { return ParentFolder() + u'/' + FOLDER_NAME; }

// On a mobile system this gives "app-storage:/brindlefen/"; elsewhere it is the folder's own
// address with "/" added.
QString Root() { return (IsOnMobile() ? QString("app-storage:/") + FOLDER_NAME : files::AddressOf(Folder())) + u'/'; }

void AskStoragePermission(cMain& main, Callback<> next) {
  if (!IsChosen() || Services::Permission().IsGranted()) return next();
  // The answer comes after this function has returned, so `next` is captured by copy.
  const auto onAnswer = [&main, next](bool isGranted) {
    // Guarded keeps a failure to store the options from holding up `next`.
    if (!isGranted) Guarded([&] { SwitchOff(main); }, "ОШИБКА: проблемы с обработкой ответа пользователя...\n");
    next();
  };
  const auto ask = [&] { Services::Permission().Request(main.Weak(onAnswer)); };
  if (!Guarded(ask, "ОШИБКА: проблемы с проверкой и запросом разрешения на запись...\n")) next();
}

void InstallArchive(cMain& main, Callback<> next) {
  // The permission counts only on mobile systems; elsewhere the player's choice alone decides.
  if (!IsChosen() || (IsOnMobile() && !Services::Permission().IsGranted())) {
    main.Log("Загрузка мобильного контента отключена.\n");
    return next();
  }
  // This one file stands for the whole archive: the other files are not looked at here.
  if (files::Exists(Folder() + "/graphics.xml")) {
    main.Log("Архив с мобильным контентом уже был загружен.\n");
    UseAsImagesRoot(main);
    NoteContentLoaded();
    return next();
  }

  const auto start = [&] {
    main.Log("Load and unpack content");
    cUtils::PreLoader(main, cDownloader::LABEL);
    // The last check was of a folder that is gone. The next must compare every file, however this step ends.
    cGameOptions::SetOptions("mobile", {{"last_check", 0}});
    New<FirstRun>(main, next)->Download();
  };
  if (!Guarded(start, ARCHIVE_FAILED)) next();
}

void Update(cMain& main, Callback<> next) {
  if (!IsChosen()) {
    main.Log("Обновление мобильного контента отключено.\n");
    return next();
  }
  const auto start = [&] {
    main.Log("Check mobile content");
    cUpdateMobileContent::Check(main, next, main.GetServerRoot());
  };
  if (!Guarded(start, "ОШИБКА: Ошибка обновления мобильного контента...\n")) next();
}

void MakeFolder() {
  // An empty .nomedia file tells Android's media scanner to pass the folder by, which keeps game
  // pictures out of the gallery. An existing folder is left as it is.
  if (!files::Exists(Folder())) files::Write(Folder() + "/.nomedia", {});
}

void UseAsImagesRoot(cMain& main) {
  main.SetConfigData("imagesroot", Root());
  cGameOptions::SetOptions("mobile", {{"imagesroot", Root()}});
}

bool IsMainModule(const QString& path) {
  // Case is ignored because some file systems ignore it too: there "BRINDLEFEN" in the content
  // folder would be the same file as "brindlefen".
  return path.compare(*files::Join(Folder(), MAIN_MODULE), Qt::CaseInsensitive) == 0;
}

}  // namespace local_content
