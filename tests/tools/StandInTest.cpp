#include <QCoreApplication>
#include <QDirIterator>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/base/Url.h"
#include "platform/display/Picture.h"
#include "platform/storage/Digest.h"
#include "platform/storage/Files.h"
#include "platform/storage/ZipArchive.h"
#include "tools/standin/Server.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The order of the fields matters: the server is built from the folder's path and its callback
// appends to the log, so both must be declared before it and outlive it.
class StandIn : public testing::Test {
 protected:
  void Write(const QString& path, const QByteArray& bytes) { files::Write(folder.filePath(path), bytes); }

  // Hands the last session back to the server, so state changed by one call is seen by the next
  // within a test. The fixed id 4 and time 1000 show up in the expected answers, as in $now+60
  // giving 1060.
  QString Ask(const QString& name, const Value& params = {}) {
    session = server.OpenSession(session);
    return server.Answer(session, {.module = "shop", .name = name, .params = params, .id = 4, .now = 1000}).ToJson();
  }

  QTemporaryDir folder;
  QStringList log;
  QString session;
  standin::Server server{{folder.path(), folder.filePath("content")}, [this](const QString& line) { log << line; }};
};

TEST_F(StandIn, FillsInItsFiles) {
  Write("state/money.json", R"({"gold": 100, "bag": [{"k": 2, "n": "axe"}]})");
  Write("fragments/price.json", R"({"a": 2, "b": "$p.count*10+2"})");
  // The rows run in order on one session and depend on it: $add takes 4 from the 100 gold, and the
  // next row reads the 96 that this left. A missing $p.none drops out of its list, and $set, $push
  // and $add leave no element behind either. In the second row the fragment gives b as 4*10+2 =
  // 42, while the form's own a replaces the fragment's.
  const std::pair<QByteArray, QString> rows[] = {
      {R"(["$p.count", "$now+60", "$now-1", "$p.none", "$$p", "x${p.count}y"])", R"([4,1060,999,"$p","x4y"])"},
      {R"({"...": "$fragment:price", "a": 6})", R"({"a":6,"b":42})"},
      {R"([0, {"...": {"$repeat": 2, "each": "$i*2"}}])", "[0,2,4]"},
      {R"({"$repeat": "$state.money.bag", "each": "$item.n"})", R"(["axe"])"},
      {R"({"$find": "$state.money.bag", "where": "k", "is": "2"})", R"({"k":2,"n":"axe"})"},
      {R"([{"$switch": "$p.count", "4": "four", "default": 0}, {"$switch": 1, "default": 8}])", R"(["four",8])"},
      {R"([{"$add": "money.gold", "value": "$p.count*-1"}, "$state.money.gold"])", "[96]"},
      {R"([{"$set": "a.b", "value": "$state.money.gold"}, {"$push": "a.l", "value": 2}, "$state.a"])",
       R"([{"b":96,"l":[2]}])"},
      {R"({"id": 5, "c": 6, "x": 7, "none": {}})", R"({"id":"5","c":6,"x":7,"none":[]})"},
  };
  for (const auto& [form, expected] : rows) {
    // The same file is overwritten for each row, so the server has to read it anew at each call.
    Write("answers/shop/Quote.json", R"([{"m": "shop", "a": "list", "p": )" + form + "}]");
    EXPECT_EQ(Ask("Quote", {{"count", 4}}), R"([{"m":"shop","a":"list","p":)" + expected + R"(,"id":4}])");
  }
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(StandIn, AnswersNothingWhereItCannotAndSaysWhy) {
  // This is a valid answer lying where ../../secret leads from answers/shop, so an empty reply to
  // that name can't be put down to a missing file.
  Write("secret.json", R"([{"m": "shop", "a": "secret"}])");
  Write("answers/shop/Loop.json", R"("$answer:shop/Loop")");
  Write("answers/shop/Typo.json", R"(["$nwo"])");
  for (const QString name : {"Sell", "../../secret", "Loop", "Typo"}) EXPECT_EQ(Ask(name), "[]");
  EXPECT_THAT(log, ElementsAre("no answer for shop/Sell", "no answer for shop/../../secret",
                               "faulty answer for shop/Loop: answers/shop/Loop.json includes itself",
                               "faulty answer for shop/Typo: unknown expression $nwo"));
}

TEST_F(StandIn, ServesItsContentAndNothingElse) {
  Write("content/xml/items.xml", "<ITEMS/>");
  Write("private.txt", "no");
  EXPECT_EQ(server.Fetch("xml/items.xml"), "<ITEMS/>");
  // A folder, a missing file, and a file that does exist outside the content, named once by a
  // relative and once by an absolute path.
  for (const QString& path : QStringList{"xml", "xml/none.xml", "../private.txt", folder.filePath("private.txt")}) {
    EXPECT_FALSE(server.Fetch(path)) << path.toStdString();
  }

  // The list holds the path, a comma and the CRC-32 of the bytes in hexadecimal, one file to a
  // line.
  EXPECT_EQ(server.Fetch("update/files_mobile.txt"),
            "xml/items.xml," + QByteArray::number(Crc32("<ITEMS/>"), 16) + '\n');
  Write("got.zip", server.Fetch("files/qvm_content.zip").value());
  const ZipArchive archive(folder.filePath("got.zip"));
  ASSERT_EQ(archive.EntryCount(), 1);
  EXPECT_EQ(archive.EntryName(0), "xml/items.xml");

  // The stamp is taken before the file changes and asked of the same server after it, so a stamp
  // worked out only once would fail here.
  const auto stamp = server.Fetch("update/stamp_airdesktop.txt");
  Write("content/xml/items.xml", "<ITEMS></ITEMS>");
  EXPECT_NE(server.Fetch("update/stamp_airdesktop.txt"), stamp);

  const auto captcha = server.Fetch("php/kcaptcha/index.php");
  EXPECT_TRUE(Picture::Decode(captcha.value()));
  EXPECT_NE(server.Fetch("php/kcaptcha/index.php"), captcha);
}

// Parsing alone would miss faults that show only when an answer is filled in, so answers and shows
// are also run, each in a new session so that none sees state left by another.
TEST(StandInAnswers, AreAllWellFormed) {
  const standin::Folders folders = standin::Folders::OfProgram();
  QStringList faults;
  standin::Server server(folders, [&](const QString& line) { faults << line; });
  int count = 0;
  for (QDirIterator file(folders.answers, {"*.json"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();
       ++count) {
    // For example answers/shop/Buy.json loses its five-character ending and splits into answers,
    // shop and Buy, which makes the call shop/Buy.
    const QStringList path = QDir(folders.answers).relativeFilePath(file.next()).chopped(5).split('/');
    EXPECT_TRUE(Value::FromUtf8Json(*files::Read(file.filePath()))) << file.filePath().toStdString();
    if (path[0] == "answers") server.Answer(server.OpenSession(), {path[1], path.last()});
    if (path[0] == "shows") server.Answer(server.OpenSession(), {"c", "Say", {{"msg", "//show^" + path[1]}}});
  }
  // Without this the test would pass on an empty or misplaced folder.
  EXPECT_GT(count, 0);
  EXPECT_THAT(faults, IsEmpty());
}

class StandInProgram : public testing::Test {
 protected:
  // Port 0 lets the system pick a free port, so the address has to be read from the program's
  // first line of output. The tests append paths to it directly, so it must end in a slash.
  void SetUp() override {
    program.start(QCoreApplication::applicationDirPath() + "/brindlefen-standin", {"--port", "0"});
    ASSERT_TRUE(program.waitForReadyRead());
    address = QRegularExpression("http://\\S+").match(program.readLine()).captured();
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
  }

  void TearDown() override {
    program.kill();
    program.waitForFinished();
  }

  // Replies progress only while events are processed, hence the local loop. The reply still
  // belongs to its manager, so callers don't delete it.
  static QNetworkReply* Finished(QNetworkReply* reply) {
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return reply;
  }

  Value Send(QNetworkAccessManager& browser, const QString& name) {
    QNetworkRequest request(address + "gate.php?a=user");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // The 9000 characters make each call also a test that a long body is taken in whole.
    const QString form = EncodeForm({{"json", Value{{"m", name}, {"p", {{"long", QString(9000, 'x')}}}}.ToJson()}});
    return Value::FromUtf8Json(Finished(browser.post(request, form.toUtf8()))->readAll()).value_or(Value());
  }

  Value Upload(QNetworkAccessManager& browser, const FormFields& fields) {
    QHttpMultiPart upload(QHttpMultiPart::FormDataType);
    for (const auto& [name, value] : fields) {
      QHttpPart part;
      part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"" + name + '"');
      part.setBody(value.toUtf8());
      upload.append(part);
    }
    const QNetworkRequest request(address + "gate.php?a=user");
    // The upload can live on the stack because Finished returns only once the reply is done with
    // it.
    return Value::FromUtf8Json(Finished(browser.post(request, &upload))->readAll()).value_or(Value());
  }

  QProcess program;
  QString address;
};

TEST_F(StandInProgram, KnowsASessionByItsCookieOrItsField) {
  QNetworkAccessManager player;
  const Value sid = Send(player, "Check").Find("a", "session_id")["p"]["sid"];
  EXPECT_TRUE(Send(player, "Login").Find("a", "login").Exists());
  EXPECT_TRUE(Send(player, "Check").Find("a", "gethero").Exists());

  // Each manager keeps its own cookies, so this one starts without the player's session and gains
  // it only through the form field.
  QNetworkAccessManager stranger;
  EXPECT_TRUE(Send(stranger, "Check").Find("a", "auth").Exists());
  const FormFields fields = {{"json", R"({"m": "Check"})"}, {sid["name"].Text(), sid["value"].Text()}};
  EXPECT_TRUE(Upload(stranger, fields).Find("a", "gethero").Exists());

  // The encoded slash keeps the client from resolving the two dots itself. The program does lie
  // beside the content folder, so the 404 is a refusal.
  const QNetworkReply* outside = Finished(player.get(QNetworkRequest(address + "..%2Fbrindlefen-standin")));
  EXPECT_EQ(outside->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
}

TEST_F(StandInProgram, GivesFilesAsTheyLieWithTheirTypes) {
  QNetworkAccessManager player;
  const QString content = QCoreApplication::applicationDirPath() + "/content/";
  const std::pair<const char*, const char*> files[] = {
      {"locales/en.xml", "application/xml"}, {"graphics.xml", "application/xml"}, {"pics/gui/bkg/1.png", "image/png"}};
  for (const auto& [path, type] : files) {
    QNetworkRequest request(address + path);
    // Setting this header by hand turns off Qt's own decompression, so the bytes and the
    // Content-Encoding compared below are what the server sent.
    request.setRawHeader("Accept-Encoding", "gzip, deflate, br");
    QNetworkReply* reply = Finished(player.get(request));
    EXPECT_EQ(reply->header(QNetworkRequest::ContentTypeHeader).toString(), type) << path;
    EXPECT_EQ(reply->rawHeader("Content-Encoding"), "") << path;
    EXPECT_EQ(reply->readAll(), files::Read(content + path)) << path;
  }
  const QNetworkReply* captcha = Finished(player.get(QNetworkRequest(address + "php/kcaptcha/index.php")));
  EXPECT_EQ(captcha->header(QNetworkRequest::ContentTypeHeader).toString(), "image/png");
}

TEST_F(StandInProgram, GivesAPartOfAFileOnlyFromWithinIt) {
  QNetworkAccessManager player;
  const QByteArray whole = files::Read(QCoreApplication::applicationDirPath() + "/content/graphics.xml").value();
  const auto part = [&](const QByteArray& range) {
    QNetworkRequest request(address + "graphics.xml");
    request.setRawHeader("Range", "bytes=" + range);
    QNetworkReply* reply = Finished(player.get(request));
    return std::pair(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll());
  };
  const QByteArray size = QByteArray::number(whole.size());
  // Both ends of a range count, so 10-19 is ten bytes.
  EXPECT_EQ(part("10-19"), std::pair(206, whole.mid(10, 10)));
  // Appending a 0 to the size gives an end ten times too far, which is cut to the end of the file.
  EXPECT_EQ(part("10-" + size + "0"), std::pair(206, whole.mid(10)));
  // The first byte asked for is one past the last, so nothing can be given.
  EXPECT_EQ(part(size + "-" + size + "0"), std::pair(416, QByteArray()));
}

}  // namespace
