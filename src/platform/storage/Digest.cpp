/*
 * Computes checksums, converts Base64, checks signatures and draws random numbers, with zlib, Qt
 * and libsodium doing the work. A CRC-32 is carried on from piece to piece, so a file gives the
 * same value as its bytes in memory. Whatever calls libsodium starts it first, and throws if it
 * cannot start.
 */
#include "platform/storage/Digest.h"

#include <sodium.h>
#include <zlib.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

constexpr qint64 PIECE_BYTES = 256 << 10;

const unsigned char* Unsigned(const QByteArray& bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.constData());
}

std::uint32_t ContinueCrc32(std::uint32_t crc, const QByteArray& bytes) {
  return static_cast<std::uint32_t>(crc32_z(crc, Unsigned(bytes), bytes.size()));
}

void StartSodium() {
  // Repeated calls do no harm: sodium_init gives 1 when it has run before, and only a negative
  // result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("the cryptographic library cannot start");
}

}  // namespace

std::uint32_t Crc32(const QByteArray& bytes) { return ContinueCrc32(0, bytes); }

std::optional<std::uint32_t> Crc32OfFile(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
  std::uint32_t crc = 0;
  while (!file.atEnd()) {
    const QByteArray piece = file.read(PIECE_BYTES);
    // Nothing read before the end means a failure. Going on would loop for ever, and stopping with
    // the sum so far would pass for a whole file's.
    if (piece.isEmpty()) return {};
    crc = ContinueCrc32(crc, piece);
  }
  return crc;
}

QString Md5(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString ToBase64(const QByteArray& bytes) { return QString::fromLatin1(bytes.toBase64()); }

QByteArray FromBase64(const QString& text) {
  static const QRegularExpression FOREIGN("[^A-Za-z0-9+/=]+");
  const QByteArray letters = QString(text).remove(FOREIGN).toLatin1();
  // Ten letters give 10 / 4 * 4 = 8, so the last two are dropped.
  return QByteArray::fromBase64(letters.left(letters.size() / 4 * 4));
}

bool IsSignatureValid(const QByteArray& bytes, const QByteArray& signature, const QString& publicKey) {
  const QByteArray key = FromBase64(publicKey);
  // libsodium takes both as bare pointers of fixed length, so a shorter key or signature would be
  // read past its end.
  if (key.size() != crypto_sign_PUBLICKEYBYTES || signature.size() != crypto_sign_BYTES) return false;
  StartSodium();
  return crypto_sign_verify_detached(Unsigned(signature), Unsigned(bytes), bytes.size(), Unsigned(key)) == 0;
}

QByteArray SecureRandomBytes(int count) {
  StartSodium();
  QByteArray bytes(std::max(count, 0), '\0');
  randombytes_buf(bytes.data(), bytes.size());
  return bytes;
}

std::uint32_t SecureRandomBelow(std::uint32_t count) {
  StartSodium();
  // Without the bias that a remainder would bring. A count of 0 gives 0.
  return randombytes_uniform(count);
}
