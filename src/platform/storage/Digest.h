#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

std::uint32_t Crc32(const QByteArray& bytes);
// Read piece by piece; none when the file cannot be read.
std::optional<std::uint32_t> Crc32OfFile(const QString& path);
// In lower-case hexadecimal.
QString Md5(const QByteArray& bytes);

QString ToBase64(const QByteArray& bytes);
// Characters outside the alphabet are skipped, and a last block of fewer than four is ignored.
QByteArray FromBase64(const QString& text);

// Whether the 64-byte Ed25519 signature of the bytes holds for the public key, given in Base64. Never without a key.
bool IsSignatureValid(const QByteArray& bytes, const QByteArray& signature, const QString& publicKey);

// From the system's cryptographically secure source.
QByteArray SecureRandomBytes(int count);
// From 0 up to but not including the count, each equally likely.
std::uint32_t SecureRandomBelow(std::uint32_t count);
