/*
 * Turns mini-game numbers into ids and data keys, admits a module's program only when its
 * signature holds, limits which pictures a game may load, and packs a game's data for storage and
 * back. The functions share no state and answer a refusal with an empty optional, leaving the
 * report to the caller. cApps passes a downloaded file through VerifiedProgram before it builds
 * the game.
 */
#include "brindlefen/areas/events/AppRules.h"

#include <QRegularExpression>

#include "platform/base/Url.h"
#include "platform/storage/Digest.h"

namespace apps {

namespace {

// The closing slash makes a prefix test end at a folder border: "games/a" would also match
// "games/ab/x.png", while "games/a/" does not.
QString AsFolder(QString root) {
  if (!root.isEmpty() && !root.endsWith(u'/')) root += u'/';
  return root;
}

}  // namespace

QString FullId(const Value& number) { return APP_PREFIX + number.Text(); }

// The hero part of a data key is ignored: app_5_77 gives 5 as well.
QString NumberOf(const QString& fullId) { return fullId.section(u'_', 1, 1); }

QString DataKey(const QString& fullId, const Value& heroId) { return fullId + "_" + heroId.Text(); }

std::optional<Module> SplitModule(const QByteArray& file) {
  const QByteArray magic(MODULE_MAGIC);
  if (!file.startsWith(magic) || file.size() < magic.size() + SIGNATURE_BYTES) return std::nullopt;
  return Module{file.mid(magic.size(), SIGNATURE_BYTES), file.mid(magic.size() + SIGNATURE_BYTES)};
}

std::optional<QString> VerifiedProgram(const QByteArray& file, const QString& publicKey) {
  const auto module = SplitModule(file);
  if (!module || !IsSignatureValid(module->program, module->signature, publicKey)) return std::nullopt;
  return QString::fromUtf8(module->program);
}

std::optional<QString> PictureAddress(const QString& path, const QString& imagesRoot, const QString& appPath) {
  static const QRegularExpression SCHEME("^[A-Za-z][A-Za-z0-9+.-]*:");
  if (path.isEmpty() || !StaysInFolder(path)) return std::nullopt;
  if (!SCHEME.match(path).hasMatch()) {
    // "/x" and "//host/x" name a file of this computer or another server; a game's own folder is a web address.
    static const QRegularExpression WEB("^https?://", QRegularExpression::CaseInsensitiveOption);
    if (path.startsWith(u'/') || !WEB.match(appPath).hasMatch()) return std::nullopt;
    return AsFolder(appPath) + path;
  }
  // An empty root would be a prefix of every path, so it is skipped.
  for (const QString& root : {AsFolder(imagesRoot), AsFolder(appPath)}) {
    if (!root.isEmpty() && !root.startsWith("file:", Qt::CaseInsensitive) && path.startsWith(root)) return path;
  }
  return std::nullopt;
}

Value StoredData(const Value& data, bool asString) {
  if (!data.Exists() || (data.IsText() && data.Text().isEmpty())) return Value();
  if (!asString) return data;
  return ToBase64(data.ToJson().toUtf8());
}

Value ReadData(const Value& stored) {
  if (!stored.IsText() || stored.Text().isEmpty()) return stored;
  // Text that does not decode to JSON reads as an absent value, as if nothing had been stored.
  return Value::FromUtf8Json(FromBase64(stored.Text())).value_or(Value());
}

}  // namespace apps
