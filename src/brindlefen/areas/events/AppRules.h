#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/base/Value.h"

// The rules of the mini-games host, free of any display: ids, the signed module file, the keys of a game's data and
// the pictures a game may load.
namespace apps {

inline constexpr auto APP_PREFIX = "app_";
// The first line of a module file; the 64 bytes of the signature follow, then the program.
inline constexpr char MODULE_MAGIC[] = "BRINDLEFEN-APP 1\n";
inline constexpr int SIGNATURE_BYTES = 64;

// app_5 for 5.
QString FullId(const Value& number);
// The second "_"-separated part: 5 for app_5.
QString NumberOf(const QString& fullId);
// The key of a game's data for a hero: app_5_77.
QString DataKey(const QString& fullId, const Value& heroId);

struct Module {
  QByteArray signature;
  QByteArray program;
};
// The parts of a module file; none when it lacks the first line or the signature.
std::optional<Module> SplitModule(const QByteArray& file);
// The program of a module file whose signature by the publisher holds for the key; none otherwise.
std::optional<QString> VerifiedProgram(const QByteArray& file, const QString& publicKey);
// The signed file, as the signing tool writes it.
inline QByteArray JoinModule(const QByteArray& signature, const QByteArray& program) {
  return QByteArray(MODULE_MAGIC) + signature + program;
}

// The address of a picture that a game names: a relative path goes below its own folder, and a full address must lie
// below the images root or the game's folder. None for one that climbs out, names a local file or another server.
std::optional<QString> PictureAddress(const QString& path, const QString& imagesRoot, const QString& appPath);

// Per-game data as it is stored: the Base64 of the JSON text, or the value itself; absent or empty clears it.
Value StoredData(const Value& data, bool asString);
// And as the game gets it back: a text is decoded, anything else is given unchanged.
Value ReadData(const Value& stored);

}  // namespace apps
