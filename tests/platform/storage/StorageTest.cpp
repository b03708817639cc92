/*
 * Runs paths, stored records, archives and digests on good input and on damaged or misleading
 * input, which has to end in a plain refusal: a false result, an empty record or an exception. The
 * tests that need files write them to the fake system's storage folder and read them back from
 * there.
 */
#include <QFileInfo>

#include "platform/storage/Digest.h"
#include "platform/storage/Files.h"
#include "platform/storage/RealStores.h"
#include "platform/storage/ZipArchive.h"
#include "tests/support/Zip.h"
#include "tools/fakes/Fakes.h"

namespace {

QString Storage() { return Fakes::Get().system.info.storageFolder; }

TEST(Files, NoPathLeavesItsRoot) {
  // "../root/a" would come back inside the root and is still refused, as are backslashes and drive
  // letters, whatever the platform.
  for (const QString path : {"..", "../a", "a/../../b", "a/./../..", "../root/a", "/etc/passwd", "..\\a", "C:\\a"}) {
    EXPECT_FALSE(files::Join("/root", path)) << path.toStdString();
  }
  EXPECT_FALSE(files::Join("/root", QString::fromLatin1("..\0", 3)));
  // Only a part that is exactly two dots climbs: it takes back b, while "..c" stays as a name.
  EXPECT_EQ(files::Join("/root", "a//b/../..c"), "/root/a/..c");

  EXPECT_EQ(files::PathOf("app-storage:/a%20b/c.png?7"), Storage() + "/a b/c.png");
  EXPECT_EQ(files::PathOf(files::AddressOf("/Мои файлы/100% #1?") + "/a.xml"), "/Мои файлы/100% #1?/a.xml");
  // %2e%2e is two dots once decoded, so the check for climbing has to come after the decoding.
  for (const QString address : {"app:/../a", "app-storage:/%2e%2e/a", "file://host/a", "http://site/a"}) {
    EXPECT_FALSE(files::PathOf(address)) << address.toStdString();
  }
  EXPECT_FALSE(files::Read("/dev/zero"));
}

TEST(FileKeyValueStore, KeepsRecordsForItsOwnerAndSurvivesDamage) {
  const Value record{{"options", {{"chat", {{"name", "Гром"}, {"period", 5}}}}}};
  const QString path = Storage() + "/cacheData.json";
  ASSERT_EQ(FileKeyValueStore(Storage()).Write("cacheData", record, {}), KeyValueStore::Result::Done);

  // A new store object has to find the record on disk, not in the memory of the one that wrote it.
  EXPECT_TRUE(FileKeyValueStore(Storage()).Read("cacheData").SameAs(record));
  EXPECT_FALSE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther));
  EXPECT_EQ(FileKeyValueStore(path).Write("below a file", record, {}), KeyValueStore::Result::Failed);
  files::Write(path, R"({"options":)");
  EXPECT_TRUE(FileKeyValueStore(Storage()).Read("cacheData").SameAs(Value::Record()));
}

TEST(ZipArchive, ADamagedEntryLeavesTheOldFile) {
  const QString archive = Storage() + "/a.zip", target = Storage() + "/x/y/file";
  // The new bytes are as long as the old, so the archive's offsets still hold and only the entry's
  // checksum no longer fits.
  files::Write(archive, MakeZip({{"целый", "whole"}, {"damaged", "payload"}}).replace("payload", "pAyload"));
  const ZipArchive zip(archive);

  ASSERT_EQ(zip.EntryCount(), 2);
  EXPECT_EQ(zip.EntryName(0), "целый");
  zip.Extract(0, target);
  EXPECT_THROW(zip.Extract(1, target), std::runtime_error);
  EXPECT_EQ(files::Read(target), "whole");
  EXPECT_THROW(ZipArchive{target}, std::runtime_error);
}

TEST(Digest, MatchesPublishedValues) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926);
  EXPECT_EQ(Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(FromBase64("Zm9v\nYg=="), "foob");
  // The last group has three characters and no padding, and it is dropped whole.
  EXPECT_EQ(FromBase64("Zm9vYmE"), "foo");

  const QByteArray large(700'000, 'x');
  files::Write(Storage() + "/large", large);
  EXPECT_EQ(Crc32OfFile(Storage() + "/large"), Crc32(large));
  EXPECT_FALSE(Crc32OfFile(Storage()));
}

// The second test vector of RFC 8032.
TEST(Digest, OnlyTheRightSignatureUnderTheRightKeyHolds) {
  const QString key = ToBase64(QByteArray::fromHex("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c"));
  const QByteArray signature = QByteArray::fromHex(
      "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da"
      "085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00");
  EXPECT_TRUE(IsSignatureValid("r", signature, key));
  EXPECT_FALSE(IsSignatureValid("s", signature, key));
  // A signature is 64 bytes long; one byte less is refused.
  EXPECT_FALSE(IsSignatureValid("r", signature.left(63), key));
  EXPECT_FALSE(IsSignatureValid("r", signature, ""));
}

}  // namespace
