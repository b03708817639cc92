/*
 * Runs RealHttp against a server on a thread of this process, and FetchToFile against the fakes,
 * and checks how each transfer ends. A test sets the server's handlers first and then asks for an
 * Address, which starts it. Exchange sends a request and runs the event loop until its Outcome has
 * a body or an error. The last test turns form fields into text and back without any transfer.
 */
#include <httplib.h>

#include <QDir>
#include <future>
#include <thread>

#include "platform/base/Clock.h"
#include "platform/net/Fetch.h"
#include "platform/net/RealHttp.h"
#include "platform/storage/Files.h"
#include "tests/support/EventLoop.h"
#include "tools/fakes/Fakes.h"

namespace {

using Request = const httplib::Request&;
using Response = httplib::Response&;

// Notes how a transfer ends.
struct Outcome : Object {
  Transfer::Handlers Handlers() {
    return {.onSuccess = Weak([this](const QByteArray& bytes) { bodies << bytes; }),
            .onError = Weak([this](const LoadError& error) { errors.push_back(error); }),
            .onProgress = Weak([this](double total, double loaded) {
              progress = {total, loaded};
            })};
  }
  // An empty body counts as an end too, since it is still an entry in the list.
  bool HasEnded() const { return !bodies.empty() || !errors.empty(); }

  // Lists, so that a transfer that ends twice would show.
  QByteArrayList bodies;
  std::vector<LoadError> errors;
  // The last report alone, with the total as x and what is loaded as y.
  Point progress;
};

class RealHttpTest : public testing::Test {
 protected:
  // The client goes first, while the server still runs, and stop ends the loop that join waits
  // for. Only a started thread can be joined, so each test must call Address at least once.
  ~RealHttpTest() override {
    http.reset();
    server.stop();
    thread.join();
  }

  // The first call starts the server, so its handlers are set before.
  QString Address(const QString& path) {
    // Port 0 means not started. Binding before the thread begins makes the port known for the
    // address, and waiting until the server runs keeps a stop from coming before its loop.
    if (port == 0) {
      port = server.bind_to_any_port("127.0.0.1");
      thread = std::thread([this] { server.listen_after_bind(); });
      RunEventsUntil([this] { return server.is_running(); });
    }
    return QString("http://127.0.0.1:%1").arg(port) + path;
  }

  Ref<Outcome> Exchange(const HttpRequest& request) {
    const auto outcome = New<Outcome>();
    // The transfer that Send returns is dropped, and the request must end all the same. It may not
    // end within Send, even for an address that cannot work.
    http->Send(request, outcome->Handlers());
    EXPECT_FALSE(outcome->HasEnded());
    EXPECT_TRUE(RunEventsUntil([&] { return outcome->HasEnded(); }));
    return outcome;
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::optional<RealHttp> http{std::in_place};
};

TEST_F(RealHttpTest, PostsFormsBodiesAndFiles) {
  server.Post("/form", [](Request in, Response out) { out.set_content(in.get_param_value("json"), "text/plain"); });
  server.Post("/raw", [](Request in, Response out) {
    out.set_content(in.get_header_value("Content-Type") + in.body, "text/plain");
  });
  server.Post("/upload", [](Request in, Response out) {
    const auto file = in.get_file_value("crest");
    out.set_content(in.get_file_value("json").content + file.filename + file.content, "text/plain");
  });
  // Plus, ampersand, equals and percent all have a meaning in a form, so the text comes back whole
  // only if each is escaped.
  const QString json = R"({"t":"а+b & c=100%"})";
  // The size is given because the bytes begin with a zero, at which a plain string would end.
  const QByteArray picture("\0\r\n--\xFF", 6);

  EXPECT_EQ(Exchange({.url = Address("/form"), .fields = {{"json", json}}})->bodies, QByteArrayList{json.toUtf8()});
  EXPECT_EQ(Exchange({.url = Address("/raw"), .body = "<body/>", .contentType = "text/xml"})->bodies,
            QByteArrayList{"text/xml<body/>"});
  // The quote and line break in the file's name arrive as %22, %0D and %0A; sent raw they would
  // end the quoted name or its header line.
  const HttpRequest upload{Address("/upload"), {{"json", json}}, HttpRequest::File{"crest", "a\"\r\n.png", picture}};
  EXPECT_EQ(Exchange(upload)->bodies, QByteArrayList{json.toUtf8() + "a%22%0D%0A.png" + picture});
}

TEST_F(RealHttpTest, FollowsRedirectsAndKeepsCookies) {
  server.Get("/login", [](Request, Response out) {
    out.set_header("Set-Cookie", "sid=7; Path=/");
    // This body is not delivered, only that of the page the redirect leads to.
    out.set_content("moved", "text/plain");
    out.set_redirect("/who");
  });
  server.Get("/who", [](Request in, Response out) { out.set_content(in.get_header_value("Cookie"), "image/png"); });

  // The cookie goes along with the redirected request already, and with the separate one after it.
  EXPECT_EQ(Exchange({.url = Address("/login")})->bodies, QByteArrayList{"sid=7"});
  const auto later = Exchange({.url = Address("/who")});
  EXPECT_EQ(later->bodies, QByteArrayList{"sid=7"});
  EXPECT_EQ(later->progress, Point(5, 5));
}

TEST_F(RealHttpTest, EveryFailureEndsInOneErrorWithoutTheQuery) {
  server.Get("/broken", [](Request, Response out) {
    out.status = 500;
    out.set_content("oops", "text/plain");
  });
  server.Get("/cut", [](Request, Response out) {
    // The first call writes 4 of the 100 bytes promised; the next, at offset 4, returns false,
    // which breaks the answer off.
    out.set_content_provider(100, "image/png", [](size_t offset, size_t, httplib::DataSink& sink) {
      return offset == 0 && sink.write("half", 4);
    });
  });
  server.Get("/local", [](Request, Response out) { out.set_redirect("file:///etc/hostname"); });

  for (const QString& address : {Address("/broken"), Address("/cut"), Address("/local"), QString("http://127.0.0.1:1/"),
                                 QString("file:///etc/hostname"), QString("nonsense")}) {
    SCOPED_TRACE(address.toStdString());
    // What came before the failure, such as "oops" or "half", must not be handed on as a body.
    const auto outcome = Exchange({.url = address + "?token=secret"});
    EXPECT_TRUE(outcome->bodies.empty());
    ASSERT_EQ(outcome->errors.size(), 1u);
    EXPECT_FALSE(outcome->errors[0].Text().contains("secret"));
  }
}

TEST_F(RealHttpTest, AHeldRequestBlocksNoOtherAndIsSilentOnceAborted) {
  // The first tells that the server is in the handler, the second lets it go on. A promise can be
  // set only once, so /held may be requested only once.
  std::promise<void> arrived, released;
  server.Get("/held", [&](Request, Response out) {
    arrived.set_value();
    released.get_future().wait();
    out.set_content("late", "text/plain");
  });
  server.Get("/quick", [](Request, Response out) { out.set_content("quick", "text/plain"); });
  Outcome held;
  const auto transfer = http->Send({.url = Address("/held")}, held.Handlers());

  EXPECT_EQ(Exchange({.url = Address("/quick")})->bodies, QByteArrayList{"quick"});
  arrived.get_future().wait();
  transfer->Abort();
  // Without this the handler would never return, and the server could not finish for the
  // destructor's join.
  released.set_value();
  // Another exchange keeps the event loop running, so that a late answer wrongly passed on could
  // show.
  Exchange({.url = Address("/quick")});
  EXPECT_FALSE(held.HasEnded());
}

TEST(FetchToFile, ReplacesTheFileOnlyWhenAllHasArrived) {
  Fakes& fakes = Fakes::Get();
  const QString folder = fakes.system.info.storageFolder;
  const QString path = folder + "/a.zip";
  files::Write(path, "old");
  // No answer leaves the request open, for the test to feed by hand.
  fakes.http.responder = [](const HttpRequest&) { return std::nullopt; };

  Outcome lost;
  // Half of the file arrives, and the old one must stand untouched.
  FetchToFile("http://site/a.zip", path, lost.Handlers())->Receive(QByteArray(100'000, 'x'), 200'000);
  EXPECT_EQ(files::Read(path), "old");
  FakeHttp::Answer(fakes.http.sent.back().transfer, FakeAnswer::Failure());
  Clock::Advance(0);
  EXPECT_EQ(lost.errors.size(), 1u);
  EXPECT_EQ(files::Read(path), "old");
  // Nothing partly written is left beside the old file.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"a.zip"});

  fakes.http.answers["http://site/a.zip"] = {"new"};
  Outcome whole, unwritable;
  FetchToFile("http://site/a.zip", path, whole.Handlers());
  // The path leads through a file as if it were a folder, so the bytes arrive but cannot be
  // written, which must end in an error.
  FetchToFile("http://site/a.zip", path + "/below-a-file", unwritable.Handlers());
  Clock::Advance(0);
  EXPECT_EQ(whole.bodies.size(), 1);
  EXPECT_EQ(files::Read(path), "new");
  EXPECT_TRUE(unwritable.bodies.empty());
  EXPECT_EQ(unwritable.errors.size(), 1u);
}

TEST(Url, FormsSurviveEncoding) {
  // The name is escaped like the value, or its equals sign would be taken for the separator.
  const QString form = EncodeForm({{"h", "я & a+b#(1)"}, {"a=b", ""}});
  EXPECT_EQ(form, "h=%D1%8F%20%26%20a%2Bb%23(1)&a%3Db=");
  // The empty piece between the two ampersands is dropped, which leaves four fields. The third is
  // split at its first equals sign, its plus becomes a space and its lone percent stays.
  const FormFields fields = DecodeForm(form + "&&c=1+1=2%&d");
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[0].value, "я & a+b#(1)");
  EXPECT_EQ(fields[1].name, "a=b");
  EXPECT_EQ(fields[2].value, "1 1=2%");
  // %zz is no pair of hex digits and stays as it is, while %41 becomes A.
  EXPECT_EQ(DecodeUrlValue("%zz%41"), "%zzA");
}

}  // namespace
