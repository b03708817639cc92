#pragma once

#include "platform/display/Picture.h"
#include "platform/net/Transfer.h"

// What a load delivers: the text of a file whose name ends in ".xml", ".php" or ".txt", else its picture; or, when
// they are asked for, its bytes as they came.
struct LoadedFile {
  QString text;
  Picture picture;
  QByteArray bytes;
};

// The one way to fetch a content file, from a server or from the local content folder.
class cFileLoader {
 public:
  // Binary asks for a picture whatever the file's name, Bytes for the file undecoded. AppStorage never goes to the
  // network.
  enum class DataFormat { Text, Binary, Bytes, AppStorage };

  struct Request {
    Callback<const LoadedFile&> onSuccess;
    Callback<const LoadError&> onError;  // of the last attempt
    ProgressCallback onProgress;
    DataFormat dataFormat = DataFormat::Text;
    QString backupURL;  // tried once when the first attempt fails
  };

  // Starts at once and answers from the event loop. A server address gets its version stamp. A path that climbs out
  // of its root fails, and so does a picture that cannot be decoded.
  static void Load(const QString& url, const Request& request);

  static QByteArray Base64Decode(const QString& text);
  // Calls nothing when the text holds no picture.
  static void LoadFromBase64(const QString& text, Callback<const Picture&> callback);
};

// The path of the file that a value of the server's names in a content folder: folder, value and ending, the value
// taken as one segment. A value that would leave its folder or name another file once decoded (see `InFolder`) gives
// instead a path that the loader refuses, so that what shows the file shows it as one that could not be loaded.
QString ServerFile(const QString& folder, const QString& value, const QString& ending = {});
// The same for a path of several steps below a root, such as a clan's crest: refused where a step leads up or the
// path holds a break, as it stands or decoded (see `StaysInFolder`).
QString ServerPath(const QString& root, const QString& path);
