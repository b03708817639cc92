#include <sodium.h>

#include <QCoreApplication>
#include <QProcess>

#include "brindlefen/Settings.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pUtils/LocalContent.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/app/Services.h"
#include "platform/base/Clock.h"
#include "platform/net/RealHttp.h"
#include "platform/storage/Digest.h"
#include "platform/storage/Files.h"
#include "tests/support/ClientTest.h"
#include "tests/support/EventLoop.h"
#include "tests/support/Zip.h"
#include "tools/fakes/Fakes.h"

namespace {

QByteArray ListLine(const QByteArray& path, const QByteArray& bytes) {
  return path + ',' + QByteArray::number(Crc32(bytes), 16) + '\n';
}

// The client has started without local content; the player has then chosen it, and the test runs its steps.
class LocalContentTest : public ClientTest, public Object {
 protected:
  using Step = void (*)(cMain&, Callback<>);

  explicit LocalContentTest(const QString& system = "WIN") : ClientTest({.start = "boot", .system = system}) {
    Main();
    cGameOptions::SetOptions("mobile", {{"save_content_to_local", true}, {"last_check", 6}});
    Serve("update/stamp_airdesktop.txt", "7\n");
  }

  void Start(Step step) {
    continuations = 0;
    Fakes::Get().http.sent.clear();
    step(Main(), Weak([this] { ++continuations; }));
  }

  void Run(Step step) {
    Start(step);
    Clock::Advance(0);
    EXPECT_EQ(continuations, 1);
  }

  void Serve(const QString& path, const QByteArray& body, int status = 200) {
    Fakes::Get().http.answers[Main().GetServerRoot() + path] = {body, status};
  }

  QStringList Requested() {
    QStringList paths;
    for (const auto& exchange : Fakes::Get().http.sent)
      paths << exchange.request.url.mid(Main().GetServerRoot().size());
    return paths;
  }

  static QString Local(const QString& path) { return local_content::Folder() + u'/' + path; }
  static Value Option(const QString& name) { return cGameOptions::GetOption("mobile", name); }

  int continuations = 0;
};

TEST_F(LocalContentTest, TheArchiveIsUnpackedOnceAndWithoutTheUnsignedModule) {
  Serve(local_content::ARCHIVE_PATH,
        MakeZip({{"graphics.xml", "<a/>"}, {"empty/", ""}, {"pics/a/b.png", "png"}, {"./Brindlefen", "code"}}));
  Run(local_content::InstallArchive);

  EXPECT_EQ(files::Read(Local("pics/a/b.png")), "png");
  EXPECT_TRUE(files::Exists(Local("empty")) && files::Exists(Local(".nomedia")));
  EXPECT_FALSE(files::Exists(Local("Brindlefen")) || files::Exists(Local("../qvm_content.zip")));
  EXPECT_EQ(Option("content_loaded"), true);
  client.See("Unpack content: 100%");

  Run(local_content::InstallArchive);
  EXPECT_TRUE(Requested().empty());
  EXPECT_EQ(Main().GetImagesRoot(), local_content::Root());
}

TEST_F(LocalContentTest, AFailedArchiveLeavesEverythingToTheUpdate) {
  Serve(local_content::ARCHIVE_PATH, "half", 0);
  Run(local_content::InstallArchive);
  EXPECT_EQ(Requested(), QStringList(2, local_content::ARCHIVE_PATH));
  EXPECT_EQ(Option("last_check"), 0);

  Serve(local_content::ARCHIVE_PATH, MakeZip({{"first", "1"}, {"../outside", "2"}, {"last", "3"}}));
  Run(local_content::InstallArchive);
  EXPECT_TRUE(files::Exists(Local("first")));
  EXPECT_FALSE(files::Exists(Local("../outside")) || files::Exists(Local("last")));
  EXPECT_FALSE(Option("content_loaded").Truthy());
}

TEST_F(LocalContentTest, TheUpdateFetchesWhatDiffersAndOnlyIntoItsFolder) {
  files::Write(Local("same"), "new");
  files::Write(Local("changed"), "old");
  files::Write(Local("emptied"), "");
  QByteArray list = "no comma\n";
  for (const QByteArray path : {"same", "changed", "emptied", "a/missing", "../outside"}) {
    list += ListLine(path, "new");
    Serve(path, "new");
  }
  Serve("update/files_airdesktop.txt", list);
  Run(local_content::Update);

  EXPECT_EQ(Requested().mid(2), (QStringList{"changed", "emptied", "a/missing"}));
  for (const QString path : {"changed", "emptied", "a/missing"}) EXPECT_EQ(files::Read(Local(path)), "new");
  EXPECT_EQ(Option("last_check"), 7);
  EXPECT_EQ(Option("imagesroot"), local_content::Root());

  Run(local_content::Update);
  EXPECT_EQ(Requested(), QStringList{"update/stamp_airdesktop.txt"});
}

TEST_F(LocalContentTest, AnIncompleteUpdateIsTriedAgainAtTheNextStart) {
  Serve("update/files_airdesktop.txt", "", 500);
  Run(local_content::Update);
  EXPECT_EQ(Option("last_check"), 6);

  files::Write(Local("lost"), "old");
  Serve("update/files_airdesktop.txt", ListLine("lost", "new") + ListLine("later", "new"));
  Serve("lost", "ne", 0);
  Serve("later", "new");
  Run(local_content::Update);
  EXPECT_EQ(files::Read(Local("lost")), "old");
  EXPECT_EQ(files::Read(Local("later")), "new");
  EXPECT_EQ(Option("last_check"), 6);

  Serve("lost", "new");
  Run(local_content::Update);
  EXPECT_EQ(Option("last_check"), 7);
}

TEST_F(LocalContentTest, TheMainModuleNeedsItsSignature) {
  const auto data = [](QByteArray& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); };
  QByteArray module = "code", key(crypto_sign_PUBLICKEYBYTES, 0), secret(crypto_sign_SECRETKEYBYTES, 0);
  QByteArray signature(crypto_sign_BYTES, 0);
  ASSERT_GE(sodium_init(), 0);
  crypto_sign_keypair(data(key), data(secret));
  crypto_sign_detached(data(signature), nullptr, data(module), module.size(), data(secret));
  Serve("update/files_airdesktop.txt", ListLine("BRINDLEFEN", module));

  const struct {
    const char* name;
    QByteArray key, module;
    int signatureStatus, lastCheck;
    bool isInstalled;
  } cases[] = {
      {"no key", "", module, 200, 7, false},        {"tampered", key, "evil", 200, 7, false},
      {"no signature", key, module, 404, 7, false}, {"signature lost on the way", key, module, 0, 6, false},
      {"signed", key, module, 200, 7, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    cGameOptions::SetOptions("mobile", {{"last_check", 6}});
    Settings::Get().mainModuleKey = ToBase64(test.key);
    Serve("BRINDLEFEN", test.module);
    Serve("BRINDLEFEN.sig", signature, test.signatureStatus);
    Run(local_content::Update);
    EXPECT_EQ(files::Exists(Local("BRINDLEFEN")), test.isInstalled);
    EXPECT_EQ(cGameOptions::GetOption("settings", "need_client_reload"), test.isInstalled);
    EXPECT_EQ(Option("last_check"), test.lastCheck);
  }
}

TEST_F(LocalContentTest, InstallsAndRepairsFromTheStandInServer) {
  const QString programs = QCoreApplication::applicationDirPath();
  QProcess server;
  server.start(programs + "/brindlefen-standin", {"--port", "0"});
  ASSERT_TRUE(server.waitForReadyRead());
  Main().SetConfigData("serverroot", QString(server.readLine()).trimmed().section(u' ', -1));
  Fakes& fakes = Fakes::Get();
  Services::Install({.system = &fakes.system, .http = New<RealHttp>(), .store = &fakes.store});
  const auto run = [this](Step step) {
    Start(step);
    ASSERT_TRUE(RunEventsUntil([this] { return continuations == 1; }));
  };

  run(local_content::InstallArchive);
  const auto items = files::Read(Local("xml/items.xml"));
  ASSERT_TRUE(items);
  files::Write(Local("xml/items.xml"), "damaged");
  files::Remove(Local("graphics.xml"));
  run(local_content::Update);
  EXPECT_EQ(files::Read(Local("xml/items.xml")), items);
  EXPECT_TRUE(files::Exists(Local("graphics.xml")));
  EXPECT_TRUE(Option("last_check").Truthy());
  server.kill();
  server.waitForFinished();
}

class AndroidContentTest : public LocalContentTest {
 protected:
  AndroidContentTest() : LocalContentTest("AND") {}
};

TEST_F(AndroidContentTest, ARefusedPermissionSwitchesLocalContentOff) {
  Fakes::Get().permission.isGranted = Fakes::Get().permission.grantsRequests = false;
  for (const Step step : {local_content::AskStoragePermission, local_content::InstallArchive, local_content::Update}) {
    Run(step);
    EXPECT_TRUE(Requested().empty());
  }
  EXPECT_EQ(Option("save_content_to_local"), false);
  EXPECT_EQ(Option("dont_question"), false);
}

TEST_F(AndroidContentTest, WithoutTheStampTheStartStopsAndATouchQuits) {
  Serve("update/stamp_mobile.txt", "", 0);
  Start(local_content::Update);
  client.Click(Target::Picture("assets/nonet.png"));
  EXPECT_EQ(continuations, 0);
  EXPECT_TRUE(Fakes::Get().system.hasQuit);
}

}  // namespace
