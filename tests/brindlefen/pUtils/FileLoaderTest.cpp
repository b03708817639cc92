#include "brindlefen/Settings.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pUtils/LocalContent.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Clock.h"
#include "platform/storage/Files.h"
#include "tests/support/ClientTest.h"
#include "tools/fakes/Fakes.h"

namespace {

using DataFormat = cFileLoader::DataFormat;

class FileLoaderTest : public testing::Test, public Object {
 protected:
  // All that the load has called back with: a text, "picture" or the address of an error.
  QString Load(const QString& url, const QString& backup = {}, DataFormat format = DataFormat::Text) {
    results.clear();
    cFileLoader::Load(
        url, {.onSuccess = Weak([this](const LoadedFile& file) { results << (file.picture ? "picture" : file.text); }),
              .onError = Weak([this](const LoadError& error) { results << "error " + error.address; }),
              .dataFormat = format,
              .backupURL = backup});
    EXPECT_TRUE(results.empty());
    Clock::Advance(0);
    return results.join(", ");
  }

  FakeHttp& http = Fakes::Get().http;
  const QString site = Settings::Get().siteAddress;
  const QByteArray png = Picture(2, 2).EncodePng();
  QStringList results;
};

TEST_F(FileLoaderTest, OnlyTheFilesOwnNameMakesItText) {
  http.responder = [this](const HttpRequest&) { return FakeAnswer{png}; };
  for (const QString url :
       {"http://php.example/txt/a.xml/b.png", "http://site/phptxt.gif", "http://site/a.png?b.txt"}) {
    EXPECT_EQ(Load(url), "picture") << url.toStdString();
  }
  EXPECT_EQ(Load("http://site/index.php?7", {}, DataFormat::Binary), "picture");

  http.responder = [](const HttpRequest&) { return FakeAnswer{"\xEF\xBB\xBFтекст"}; };
  for (const QString url : {"http://site/a.xml", "http://site/a.php?b.png", "http://site/A.TXT"}) {
    EXPECT_EQ(Load(url), "текст") << url.toStdString();
  }
}

TEST_F(FileLoaderTest, TriesTheBackupOnce) {
  const QString local = local_content::Root();
  files::Write(local_content::Folder() + "/here.png", png);
  files::Write(local_content::Folder() + "/damaged.png", "no picture");
  http.answers[site + "a.png"] = {png};

  EXPECT_EQ(Load(local + "here.png", site + "a.png"), "picture");
  EXPECT_TRUE(http.sent.empty());
  EXPECT_EQ(Load(local + "missing.png"), "error " + local + "missing.png");
  EXPECT_EQ(Load(local + "missing.png", site + "a.png"), "picture");
  EXPECT_EQ(Load(local + "damaged.png", site + "a.png"), "picture");
  EXPECT_EQ(Load(site + "b.png", site + "c.png"), "error " + site + "c.png");
  EXPECT_EQ(http.sent.size(), 4u);
}

TEST_F(FileLoaderTest, RefusesAPathThatClimbsBelowOrOutOfItsRoot) {
  Settings::Get().siteAddress = "http://site/game/";
  http.responder = [](const HttpRequest&) { return FakeAnswer{"served"}; };
  files::Write(local_content::Folder() + "/../secret.txt", "secret");
  files::Write(local_content::Folder() + "/a.txt", "local");

  for (const QString& root : {QString("http://site/game/"), QString("http://other/game/"), local_content::Root()}) {
    for (const QString path : {"../secret.txt", "pics/../../secret.txt", "%2e%2E%2fsecret.txt", "..\\secret.txt"}) {
      EXPECT_EQ(Load(root + path), "error " + root + path);
    }
  }
  // A step up that stays in the root still leaves its folder, as a server's value that holds it would; what follows
  // the query is not read.
  for (const QString& root : {QString("http://site/game/"), local_content::Root()}) {
    for (const QString path : {"pics/../a.txt", "pics/%2e%2e/a.txt", "pics/%252e%252e/a.txt"}) {
      EXPECT_EQ(Load(root + path), "error " + root + path);
    }
  }
  EXPECT_TRUE(http.sent.empty());
  EXPECT_EQ(Load("http://site/game/a.txt?../.."), "served");
  EXPECT_EQ(Load(local_content::Root() + "a.txt"), "local");
}

TEST_F(FileLoaderTest, AServersValueIsOneSegmentOfItsPathOrAFileThatFailsToLoad) {
  EXPECT_EQ(ServerFile("pics/items/", "125", ".png"), "pics/items/125.png");
  EXPECT_EQ(ServerFile("pics/units/heroes/p/", "a b%20c..", "_b.png"), "pics/units/heroes/p/a b%20c.._b.png");
  EXPECT_EQ(ServerPath(site, "clans/8/crest.png"), site + "clans/8/crest.png");

  http.responder = [](const HttpRequest&) { return FakeAnswer{"served"}; };
  for (const QString value : {"", ".", "..", "a/b", "a\\b", "a?b", "a#b", "a%2fb", "a%2Fb", "%2e%2e", "a%5cb", "a%3fb",
                              "a%23b", "a%252fb", "a%25252fb", "a%00b", "a%0ab", "%2e%2e%2f%2e%2e%2fprobe"}) {
    const QString path = ServerFile("pics/items/", value, ".png");
    EXPECT_EQ(Load(site + path), "error " + site + path) << value.toStdString();
    EXPECT_EQ(Load(local_content::Root() + path), "error " + local_content::Root() + path) << value.toStdString();
  }
  for (const QString path : {"../crest.png", "clans/%2e%2e/%2e%2e/crest.png", "clans\\8.png", "clans/8%0a.png"}) {
    const QString address = ServerPath(site, path);
    EXPECT_EQ(Load(address), "error " + address) << path.toStdString();
  }
  EXPECT_TRUE(http.sent.empty());
}

using FileLoaderInClientTest = ClientTest;

TEST_F(FileLoaderInClientTest, AListedServerFileCarriesItsVersionStamp) {
  const Value stamps = Value::List({{{"f", "pics/a.png"}, {"t", 42}}});
  client.Reply(Value::List({{{"m", "cache"}, {"a", "list"}, {"p", {{"list", stamps}}}}}));
  cFileLoader::Load(Main().GetImagesRoot() + "pics/a.png", {});
  client.ExpectRequested("pics/a.png?42");
}

}  // namespace
