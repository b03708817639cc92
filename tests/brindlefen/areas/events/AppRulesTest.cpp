/*
 * Exercises the AppRules functions directly, with no client running: the forms of game ids and
 * storage keys, signed modules, picture addresses and stored data. Functions that undo each other
 * are checked as pairs, JoinModule against VerifiedProgram and StoredData against ReadData. The
 * tests share no state, so their order does not matter.
 */
#include <sodium.h>

#include "brindlefen/areas/events/AppRules.h"
#include "platform/storage/Digest.h"

namespace {

using namespace apps;

// FullId takes a number or its text. NumberOf drops the prefix and also a trailing part such as
// the 77 that DataKey appends, so "app_5_77" gives "5" again.
TEST(AppRules, IdsAndKeys) {
  EXPECT_EQ(FullId(5), "app_5");
  EXPECT_EQ(FullId("5"), "app_5");
  EXPECT_EQ(NumberOf("app_5"), "5");
  EXPECT_EQ(NumberOf("app_5_77"), "5");
  EXPECT_EQ(DataKey("app_5", 77), "app_5_77");
}

TEST(AppRules, OnlyAModuleSignedByThePublishersKeyGivesItsProgram) {
  QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, 0), secretKey(crypto_sign_SECRETKEYBYTES, 0);
  crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                      reinterpret_cast<unsigned char*>(secretKey.data()));
  const QByteArray program = "exports.Game = function () {};";
  QByteArray signature(SIGNATURE_BYTES, 0);
  // The signature covers the program's bytes alone; JoinModule puts the pieces together
  // afterwards.
  crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                       reinterpret_cast<const unsigned char*>(program.data()), program.size(),
                       reinterpret_cast<const unsigned char*>(secretKey.data()));
  const QString key = ToBase64(publicKey);
  const QByteArray module = JoinModule(signature, program);
  EXPECT_EQ(VerifiedProgram(module, key), QString(program));

  QByteArray changed = module;
  // The last byte is the closing semicolon. With a space in its place the length and the header
  // stay as they were, so the refusal has to come from checking the signature.
  changed[changed.size() - 1] = ' ';
  QByteArray otherKey(crypto_sign_PUBLICKEYBYTES, 0), otherSecret(crypto_sign_SECRETKEYBYTES, 0);
  crypto_sign_keypair(reinterpret_cast<unsigned char*>(otherKey.data()),
                      reinterpret_cast<unsigned char*>(otherSecret.data()));
  struct Case {
    const char* what;
    QByteArray file;
    QString key;
  };
  const Case refused[] = {
      {"one byte changed", changed, key},
      {"no signature at all", program, key},
      {"the first line alone", QByteArray(MODULE_MAGIC) + "short", key},
      {"another publisher's key", module, ToBase64(otherKey)},
      {"no key", module, ""},
  };
  for (const Case& c : refused) EXPECT_EQ(VerifiedProgram(c.file, c.key), std::nullopt) << c.what;
}

TEST(AppRules, AGamesPicturesComeFromBelowItsRootsAlone) {
  const QString images = "http://site.example/", app = "http://site.example/apps/games/";
  struct Case {
    const char* path;
    std::optional<QString> address;
  };
  const Case cases[] = {
      {"lantern.png", "http://site.example/apps/games/lantern.png"},
      {"art/lantern.png?v=2", "http://site.example/apps/games/art/lantern.png?v=2"},
      {"http://site.example/pics/apps/1.png", "http://site.example/pics/apps/1.png"},
      {"http://site.example/apps/games/x.png", "http://site.example/apps/games/x.png"},
      {"../secret.png", std::nullopt},
      {"art/../../x.png", std::nullopt},
      {"%2e%2e/x.png", std::nullopt},
      {"%252e%252e/x.png", std::nullopt},
      {"http://site.example/pics/../../x.png", std::nullopt},
      {"art\\..\\x.png", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"//other.example/x.png", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"app:/assets/loading.png", std::nullopt},
      {"http://other.example/x.png", std::nullopt},
      {"http://site.example.evil/x.png", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PictureAddress(c.path, images, app), c.address) << c.path;
  // A game's folder that the server names elsewhere than on the web lends its pictures nothing.
  for (const char* folder : {"file:///home/player/", "FILE:/etc/", "qrc:/games/", ""})
    EXPECT_EQ(PictureAddress("lantern.png", images, folder), std::nullopt) << folder;
}

TEST(AppRules, DataIsStoredAsBase64OfItsJsonTextOrUnchanged) {
  // The Cyrillic name shows that the text passes through Base64 as UTF-8.
  const Value data = {{"best", 50}, {"name", "Ярополк"}};
  const Value stored = StoredData(data, true);
  ASSERT_TRUE(stored.IsText());
  EXPECT_EQ(QString::fromUtf8(FromBase64(stored.Text())), data.ToJson());
  EXPECT_EQ(ReadData(stored).ToJson(), data.ToJson());

  EXPECT_EQ(StoredData(data, false).ToJson(), data.ToJson());
  EXPECT_EQ(ReadData(data).ToJson(), data.ToJson());
  // A missing value, null and empty text all count as no data, in either storage form.
  for (const Value& empty : {Value(), Value(nullptr), Value("")}) {
    EXPECT_FALSE(StoredData(empty, true).Exists());
    EXPECT_FALSE(StoredData(empty, false).Exists());
  }
  EXPECT_FALSE(ReadData("not base64 of json").Exists());
}

}  // namespace
