/*
 * Brings the local content folder in line with the server during the start. The steps follow one
 * another through callbacks: the server's stamp, the list of files, a checksum for each listed
 * file, then the fetching of those that differ. A failed file is counted and passed over, and the
 * new stamp is saved only if none failed. Finish then points the images at the folder and hands
 * control back to the caller; without the server's stamp the start stops at a notice instead.
 */
#include "brindlefen/pUtils/cUpdateMobileContent.h"

#include "brindlefen/Settings.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pUtils/LocalContent.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Clock.h"
#include "platform/base/Guard.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/net/Fetch.h"
#include "platform/storage/Digest.h"
#include "platform/storage/Files.h"
#include "platform/system/HostSystem.h"

namespace {

constexpr char COMPARING_FAILED[] = "ОШИБКА: Ошибка проверки локальных файлов контента:\n";
constexpr char FETCHING_FAILED[] = "ОШИБКА: Ошибка загрузки мобильного контента:\n";
constexpr char FINISHING_FAILED[] = "ОШИБКА: Ошибка завершения обновления файлов:\n";
constexpr char SIGNATURE_SUFFIX[] = ".sig";

std::uint32_t ReadStamp(const QString& text) {
  const double number = ParseNumber(text);
  // A text that gives no finite number counts as stamp 0.
  return std::isfinite(number) ? static_cast<std::uint32_t>(ToLong(number)) : 0;
}

bool HasChecksum(const QString& path, const QString& listedCrc32) {
  const auto crc32 = Crc32OfFile(path);
  // The list has to give the sum in small hexadecimal letters without leading zeros: 0x00AB12CD is
  // compared as "ab12cd". A file whose sum cannot be taken counts as different and is fetched.
  return crc32 && QString::number(*crc32, 16) == listedCrc32;
}

}  // namespace

void cUpdateMobileContent::Check(cMain& main, Callback<> upCallback, const QString& serverRoot) {
  // No reference is kept here. The object lives on through the callbacks that its steps wrap in
  // Keep, so a step that waits must leave at least one of those behind.
  New<cUpdateMobileContent>(main, std::move(upCallback), serverRoot)->LoadStamp();
}

cUpdateMobileContent::cUpdateMobileContent(cMain& main, Callback<> upCallback, QString serverRoot)
    : main_(main), upCallback_(std::move(upCallback)), serverRoot_(std::move(serverRoot)) {}

QString cUpdateMobileContent::UpdateFileAddress(const char* kind) const {
  // The root has to end with a slash, since this and the file names are joined to it directly. On
  // mobile the stamp is at "update/stamp_mobile.txt" below it.
  return serverRoot_ + "update/" + kind + (main_.IsOnMobile() ? "_mobile.txt" : "_airdesktop.txt");
}

void cUpdateMobileContent::LoadStamp() {
  const auto onStamp = [this](const LoadedFile& file) {
    serverStamp_ = ReadStamp(file.text);
    // Equal stamps skip the comparison entirely, so a local file that was changed or lost is not
    // noticed until the server's stamp changes.
    if (cGameOptions::GetOption("mobile", "last_check") == serverStamp_) return Finish();
    LoadList();
  };
  // This path does not reach Finish, so the caller's callback is not run and the notice stays.
  const auto onError = [this] {
    cFileLoader::Load("app:/assets/nonet.png",
                      {.onSuccess = Keep([this](const LoadedFile& file) { ShowNoNetwork(file.picture); })});
  };
  const auto onProgress = [this](double total, double loaded) {
    // The larger number is taken as the total, so that the progress cannot pass its end when the
    // total is reported too small.
    cUtils::PreLoader(main_, "Load server timestamp", std::max(total, loaded), loaded);
  };
  cFileLoader::Load(UpdateFileAddress("stamp"), {Keep(onStamp), Keep(onError), Weak(onProgress)});
}

void cUpdateMobileContent::ShowNoNetwork(const Picture& picture) {
  const auto notice = New<Container>();
  notice->AddChild(New<Bitmap>(picture));
  if (main_.GetSystemType() == cMain::SYSTEM_ANDROID) notice->On(Event::TAP, [] { Services::System().Quit(); });
  // The screen is brought to unscaled units before centring: a width of 1000 at scale 2 leaves
  // 500, and a picture 300 wide goes to 100.
  main_.AddChild(notice, Round((main_.SCREEN_WIDTH / main_.SCALE_FACTOR - picture.Width()) / 2),
                 Round((main_.SCREEN_HEIGHT / main_.SCALE_FACTOR - picture.Height()) / 2));
}

void cUpdateMobileContent::LoadList() {
  const auto onList = [this](const LoadedFile& file) {
    ReadList(file.text);
    Try(COMPARING_FAILED, &cUpdateMobileContent::CompareNext);
  };
  const auto onError = [this](const LoadError& error) {
    main_.LogError(COMPARING_FAILED + error.Text());
    // The start goes on with the content that is there. The old stamp stays, so the next start
    // asks for the list again.
    Finish();
  };
  const auto onProgress = [this](double total, double loaded) {
    const QString counts = cUtils::GetSeparatedText(loaded) + " / " + cUtils::GetSeparatedText(total);
    cUtils::PreLoader(main_, "Load content list (" + counts + ")", std::max(total, loaded), loaded);
  };
  cFileLoader::Load(UpdateFileAddress("files"), {Keep(onList), Keep(onError), Weak(onProgress)});
}

void cUpdateMobileContent::ReadList(const QString& text) {
  const QString folder = local_content::Folder();
  for (const QString& line : text.split(u'\n')) {
    const QStringList fields = line.split(u',');
    // A line is "name,checksum", and further fields are ignored. Empty lines, such as the one
    // after a final line break, drop out here.
    if (fields.size() < 2) continue;
    // The names come from the server, so one that would lead outside the folder is logged and left
    // out, and the other lines still count.
    if (const auto path = files::Join(folder, fields[0])) {
      listed_.push_back({fields[0], *path, fields[1]});
    } else {
      main_.LogError(COMPARING_FAILED + fields[0] + ": the path leaves the content folder");
    }
  }
}

// One file for each turn of the event loop, so that the window goes on painting.
void cUpdateMobileContent::CompareNext() {
  if (comparedCount_ == listed_.size()) {
    // Set before the first fetch, because CountArrived measures the speed from this moment. An
    // empty list comes here at once and goes on to save the stamp.
    fetchingBegan_ = Clock::Elapsed();
    return Try(FETCHING_FAILED, &cUpdateMobileContent::FetchNext);
  }
  if (comparedCount_ == 0) local_content::MakeFolder();

  // The count moves on before the work, so the posted call takes the next file. The reference
  // stays good because the list no longer grows once comparing has begun.
  const ListedFile& file = listed_[comparedCount_++];
  if (!HasChecksum(file.path, file.crc32)) outdated_.push_back(file);
  // Whole-number division rounds down: after 3 of 8 files it shows 37%.
  cUtils::PreLoader(main_, "Check content: " + QString::number(100 * comparedCount_ / listed_.size()) + "%");
  Clock::Post(Keep([this] { Try(COMPARING_FAILED, &cUpdateMobileContent::CompareNext); }));
}

void cUpdateMobileContent::FetchNext() {
  // The files are fetched one after another: CountArrived or CountFailed raises the count and
  // comes back here.
  if (fetchedCount_ == outdated_.size()) {
    // After a failure the old stamp stays, so that the next start checks again.
    if (!hasFailed_) cGameOptions::SetOptions("mobile", {{"last_check", serverStamp_}});
    return Finish();
  }
  const ListedFile& file = outdated_[fetchedCount_];
  if (local_content::IsMainModule(file.path)) return FetchMainModule(file);

  // Success brings no size with it, so the last progress report is what gets counted. Without the
  // reset, a file that reported none would be counted with the bytes of the one before.
  currentFileBytes_ = 0;
  FetchToFile(serverRoot_ + file.name, file.path,
              {.onSuccess = Keep([this, file] { CountArrived(file, currentFileBytes_); }),
               .onError = Keep([this](const LoadError& error) { CountFailed(error.Text()); }),
               .onProgress = Weak([this](double, double loaded) { currentFileBytes_ = loaded; })});
}

void cUpdateMobileContent::FetchMainModule(const ListedFile& file) {
  // The module is fetched into memory rather than to its path, so the installed one stays
  // untouched until the signature has been checked.
  Fetch(serverRoot_ + file.name,
        {.onSuccess = Keep([this, file](const QByteArray& module) { CheckMainModule(file, module); }),
         .onError = Keep([this](const LoadError& error) { CountFailed(error.Text()); })});
}

void cUpdateMobileContent::CheckMainModule(const ListedFile& file, const QByteArray& module) {
  constexpr int NOT_FOUND = 404;
  const auto onSignature = [this, file, module](const QByteArray& signature) {
    InstallMainModule(file, module, signature);
  };
  // A module without a signature is refused; one whose signature merely did not get through is tried again.
  const auto onError = [this, file, module](const LoadError& error) {
    if (error.status == NOT_FOUND) return InstallMainModule(file, module, {});
    CountFailed(error.Text());
  };
  Fetch(serverRoot_ + file.name + SIGNATURE_SUFFIX, {Keep(onSignature), Keep(onError)});
}

void cUpdateMobileContent::InstallMainModule(const ListedFile& file, const QByteArray& module,
                                             const QByteArray& signature) {
  if (!IsSignatureValid(module, signature, Settings::Get().mainModuleKey)) {
    // A refused module is logged but still counted as arrived below, so it does not hold back the
    // new stamp. A failed write does, and the next start tries again.
    main_.LogError(FETCHING_FAILED + file.name + ": the signature does not verify");
  } else if (files::Write(file.path, module)) {
    // Stored at once: should the client end before the check does, the next check finds the module current.
    cGameOptions::SetOptions("settings", {{"need_client_reload", true}});
  } else {
    return CountFailed("cannot write " + file.path);
  }
  CountArrived(file, static_cast<double>(module.size()));
}

void cUpdateMobileContent::CountArrived(const ListedFile& file, double bytes) {
  fetchedBytes_ += bytes;
  // At least one millisecond is assumed, which keeps the division below from meeting zero. 3000000
  // bytes in 1500 ms give 2000000 a second.
  const double seconds = static_cast<double>(std::max<std::int64_t>(Clock::Elapsed() - fetchingBegan_, 1)) / 1000;
  const QString label =
      QString("Load %1 (%2/%3)  Bytes: %4 Bps: %5")
          .arg(EscapeHtml(file.name), QString::number(fetchedCount_), QString::number(outdated_.size()),
               cUtils::GetSeparatedText(fetchedBytes_), cUtils::GetSeparatedText(std::ceil(fetchedBytes_ / seconds)));
  cUtils::PreLoader(main_, label, static_cast<double>(outdated_.size()), static_cast<double>(fetchedCount_));
  // Raised after the label is made, so the label tells how many files were done before this one:
  // the first of five shows (0/5).
  ++fetchedCount_;
  Try(FETCHING_FAILED, &cUpdateMobileContent::FetchNext);
}

void cUpdateMobileContent::CountFailed(const QString& error) {
  main_.LogError(FETCHING_FAILED + error);
  // One failure is enough to keep the old stamp, though the remaining files are still fetched. At
  // the next start those that arrived match their checksums and are not fetched again.
  hasFailed_ = true;
  ++fetchedCount_;
  Try(FETCHING_FAILED, &cUpdateMobileContent::FetchNext);
}

void cUpdateMobileContent::Finish() {
  // This runs after a failed update too, and it is guarded so that an error here does not keep the
  // callback below from being posted.
  Guarded([this] { local_content::UseAsImagesRoot(main_); }, FINISHING_FAILED);
  // The callback is moved out of the member, so the object no longer holds it. Being posted, it
  // runs after the present step has returned.
  Clock::Post(std::exchange(upCallback_, {}));
}

void cUpdateMobileContent::Try(const char* failureText, void (cUpdateMobileContent::*step)()) {
  // A step that fails ends the update, yet the start goes on through Finish. When one step runs
  // the next through Try, the inner call deals with the failure and the outer one sees success, so
  // Finish is not run twice for it.
  if (!Guarded([&] { (this->*step)(); }, failureText)) Finish();
}
