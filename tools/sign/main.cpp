// Signs a mini-game for the client: the publisher's key pair, and the signed module file.
//
//   brindlefen-sign --new-key KEY            writes a new private key (the Base64 of a 32-byte seed)
//   brindlefen-sign --public KEY             prints its public key in Base64, as the setting miniGameKey takes it
//   brindlefen-sign KEY PROGRAM OUT          writes the signed module: the first line, the signature, the program
//   brindlefen-sign --spoil MODULE OUT       writes a copy with the program's last byte changed, which must be refused

#include <sodium.h>

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

#include "brindlefen/areas/events/AppRules.h"

namespace {

int Fail(const char* text) {
  std::fprintf(stderr, "brindlefen-sign: %s\n", text);
  return 1;
}

std::optional<QByteArray> Read(const char* path) {
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool Write(const char* path, const QByteArray& bytes) {
  QSaveFile file(QString::fromLocal8Bit(path));
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

struct KeyPair {
  unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
  unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
};

std::optional<KeyPair> ReadKey(const char* path) {
  const auto text = Read(path);
  if (!text) return std::nullopt;
  const QByteArray seed = QByteArray::fromBase64(text->trimmed());
  if (seed.size() != crypto_sign_SEEDBYTES) return std::nullopt;
  KeyPair pair;
  crypto_sign_seed_keypair(pair.publicKey, pair.secretKey, reinterpret_cast<const unsigned char*>(seed.data()));
  return pair;
}

}  // namespace

int main(int argc, char** argv) {
  if (sodium_init() < 0) return Fail("the cryptography library does not start");
  const QByteArray command = argc > 1 ? argv[1] : "";
  if (argc == 3 && command == "--new-key") {
    QByteArray seed(crypto_sign_SEEDBYTES, 0);
    randombytes_buf(seed.data(), static_cast<std::size_t>(seed.size()));
    return Write(argv[2], seed.toBase64() + '\n') ? 0 : Fail("cannot write the key");
  }
  if (argc == 4 && command == "--spoil") {
    auto module = Read(argv[2]);
    if (!module || module->size() <= apps::JoinModule({}, {}).size() + apps::SIGNATURE_BYTES) {
      return Fail("cannot read the module");
    }
    module->back() = module->back() == ' ' ? '\t' : ' ';
    return Write(argv[3], *module) ? 0 : Fail("cannot write the copy");
  }
  if (argc == 3 && command == "--public") {
    const auto pair = ReadKey(argv[2]);
    if (!pair) return Fail("cannot read the key");
    std::printf(
        "%s\n",
        QByteArray(reinterpret_cast<const char*>(pair->publicKey), crypto_sign_PUBLICKEYBYTES).toBase64().data());
    return 0;
  }
  if (argc != 4) {
    return Fail("usage: brindlefen-sign --new-key KEY | --public KEY | KEY PROGRAM OUT | --spoil MODULE OUT");
  }
  const auto pair = ReadKey(argv[1]);
  if (!pair) return Fail("cannot read the key");
  const auto program = Read(argv[2]);
  if (!program) return Fail("cannot read the program");
  QByteArray signature(crypto_sign_BYTES, 0);
  crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                       reinterpret_cast<const unsigned char*>(program->data()),
                       static_cast<unsigned long long>(program->size()), pair->secretKey);
  return Write(argv[3], apps::JoinModule(signature, *program)) ? 0 : Fail("cannot write the module");
}
