/*
 * Loads a locale in two files, one after the other: the strings first, then data.xml, which is
 * requested only when the strings could be read. Each callback either passes `done` on or calls
 * it, never both, which is what keeps it to one call. The client's own copy is read at once,
 * through the same ReadStrings.
 */
#include "brindlefen/pUtils/TranslationFiles.h"

#include "brindlefen/Settings.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pLocalization/cLocalizer.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/storage/Files.h"

namespace {

// Gives the file's text to `onLoaded`, or logs the failure and calls `done`.
void LoadFile(cMain& main, const QString& root, const QString& path, const char* title,
              Callback<const QString&> onLoaded, Callback<> done) {
  // On success the duty to call `done` passes to `onLoaded`. The error callback runs only after
  // the backup address has been tried as well.
  cFileLoader::Load(root + path, {.onSuccess = main.Weak([onLoaded](const LoadedFile& file) { onLoaded(file.text); }),
                                  .onError = main.Weak([&main, address = root + path, done](const LoadError& error) {
                                    main.Log("Localizer. Error with load " + address + " ->" + error.Text());
                                    done();
                                  }),
                                  .onProgress = main.Weak([&main, title](double total, double loaded) {
                                    cUtils::PreLoader(main, title, total, loaded);
                                  }),
                                  .backupURL = Settings::Get().translationsBackupAddress + path});
}

}  // namespace

void LoadTranslation(const QString& locale, Callback<> done, const QString& root, cMain& main) {
  cLocalizer::SetLocale(locale);
  // A malformed data.xml is logged and the start goes on with the strings already read.
  const auto readTexts = main.Weak([&main, done](const QString& xml) {
    if (!cLocalizer::ReadTexts(xml)) main.Log("Localizer. Error with prepare translation data ->the file is malformed");
    done();
  });
  // This runs after LoadTranslation has returned, so the locale, the root and both callbacks are
  // captured by copy.
  const auto readStrings = main.Weak([&main, locale, root, done, readTexts](const QString& xml) {
    // The return matters: from here LoadFile answers for `done`, and falling through would call it
    // a second time.
    if (cLocalizer::ReadStrings(xml))
      return LoadFile(main, root, ServerFile("locales/", locale, "/data.xml"), "Load texts", readTexts, done);
    main.LogError("Localizer. Error with load " + root + ServerFile("locales/", locale, ".xml") +
                  " ->the file is malformed");
    done();
  });
  LoadFile(main, root, ServerFile("locales/", locale, ".xml"), "Load messages", readStrings, done);
}

void ReadOwnTranslation(const QString& locale) {
  const QString address = ServerFile("app:/assets/locales/", locale, ".xml");
  const std::optional<QByteArray> xml = files::Read(files::PathOf(address).value_or(""));
  // When the file cannot be read, nothing is logged and the store stays as it was.
  if (xml) cLocalizer::ReadStrings(QString::fromUtf8(*xml));
}
