/*
 * Loads content files for the start and hands them to a reader, as text or as parsed XML. The XML
 * loader is the text loader with a parsing step as its reader, so errors, progress and the final
 * call to done are handled in one place.
 */
#include "brindlefen/pUtils/ContentFile.h"

#include "brindlefen/cMain.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Guard.h"
#include "platform/base/Xml.h"

void LoadContentText(cMain& main, const QString& path, const QString& title, Callback<const QString&> onRead,
                     Callback<> done) {
  cFileLoader::Load(main.GetImagesRoot() + path, {.onSuccess = main.Weak([onRead, done](const LoadedFile& file) {
                                                    // Only the reader runs inside Guarded; done stands
                                                    // after it, so that the start goes on whatever the
                                                    // reader made of the text.
                                                    Guarded([&] { onRead(file.text); });
                                                    done();
                                                  }),
                                                  .onError = main.Weak([&main, done](const LoadError& error) {
                                                    main.Log(error.Text());
                                                    done();
                                                  }),
                                                  .onProgress = main.Weak([&main, title](double total, double loaded) {
                                                    cUtils::PreLoader(main, title, total, loaded);
                                                  })});
}

void LoadContentXml(cMain& main, const QString& path, const QString& title, Callback<const XmlNode&> onRead,
                    Callback<> done) {
  const auto parse = main.Weak([&main, path, onRead](const QString& text) {
    const XmlNode root = XmlNode::Parse(text);
    // Neither branch calls done, because LoadContentText does so once this reader returns, for a
    // malformed file too.
    root ? onRead(root) : main.LogError(path + " is malformed");
  });
  LoadContentText(main, path, title, parse, std::move(done));
}
