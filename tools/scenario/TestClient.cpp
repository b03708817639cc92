// The test client's life: its services, its start states and the passing of time.

#include "tools/scenario/TestClient.h"

#include <QTemporaryDir>

#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/areas/menu/cTutorial.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/cGate.h"
#include "platform/base/Clock.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"
#include "tools/fakes/Fakes.h"
#include "tools/scenario/Forms.h"

namespace {

// The store record that StoreOptions fills, with the branches under its "options" entry.
constexpr auto OPTIONS_RECORD = "cacheData";
constexpr int SAMPLE_HERO_ID = 1;
constexpr int STATUS_IN_CITY = 0;
constexpr int STATUS_ON_MAP = 1;

void RequireOneOf(const QString& value, const QStringList& known, const QString& kind) {
  if (!known.contains(value)) throw StepFailure("unknown " + kind + ' ' + scenario::Quoted(value));
}

}  // namespace

TestClient::TestClient() : TestClient(Options()) {}

// Both names are checked before the clock and the fakes, which outlive this object, are touched.
// The clock option is in seconds, so 1000 becomes 1000000 ms. Files and state reach the server
// before ReachStart boots the client; with "boot", main_ stays null until a later call needs it.
TestClient::TestClient(Options options) : options_(std::move(options)) {
  RequireOneOf(options_.start, {"boot", "login", "city", "map", "demo"}, "start");
  RequireOneOf(options_.system, {"WIN", "MAC", "AND", "IOS"}, "system");
  Clock::SetUnixMs(options_.clock * 1000);
  InstallServices();
  StoreOptions();
  for (const auto& [path, content] : options_.files.Entries()) server_.SetFile(path, server_.FileFrom(content));
  server_.SetState(options_.state);
  if (options_.start != "boot") ReachStart();
}

TestClient::~TestClient() { End(); }

cMain& TestClient::Main() {
  Boot();
  return *main_;
}

// Settling first lets a pending error surface before anything is torn down. The store and the
// secrets are copied by value, as they must outlast End and be put back after InstallServices.
// StoreOptions isn't run again, so the options stay as the client left them; the next call that
// boots makes the new client.
void TestClient::Restart() {
  Settle();
  const auto records = Fakes::Get().store.records;
  const auto secrets = Fakes::Get().credentials.secrets;
  const std::int64_t now = Clock::UnixMs();
  End();
  Clock::SetUnixMs(now);
  InstallServices();
  Fakes::Get().store.records = records;
  Fakes::Get().credentials.secrets = secrets;
  ForgetRecords();
}

void TestClient::UseNewFolder() {
  // The former one stays with the process that made it.
  folder_->setAutoRemove(false);
  // PlaceLocalFiles makes a folder only when there is none.
  folder_.reset();
  PlaceLocalFiles();
}

// A text is passed on unchanged, so a case can also send what isn't valid JSON.
void TestClient::Reply(const Value& items) {
  const QString text = items.IsText() ? items.Text() : items.ToJson();
  cMain& main = Main();
  Guarded([&] { main.GetGate()->Receive(text, false); });
  Settle();
}

void TestClient::Wait(std::int64_t ms) {
  // Booting comes first, so that the time passes for a client that exists.
  Boot();
  Clock::Advance(ms);
  Settle();
}

void TestClient::Settle() {
  Boot();
  RunAndPaint();
}

void TestClient::InstallServices() {
  // Errors are gathered here and thrown later by RunAndPaint.
  SetErrorObserver(Weak([this](const QString& message) { errors_ << message; }));
  Fakes& fakes = Fakes::Get();
  fakes.system.Become(options_.system, ToInt(options_.screen.x), ToInt(options_.screen.y));
  for (const auto& [name, value] : options_.page.Entries()) fakes.system.info.pageParameters.Set(name, value.Text());
  fakes.page.isAvailable = options_.page["vk"].Text() == "true" || options_.page["fb"].Text() == "true";
  fakes.http.responder = [self = WeakRef(this)](const HttpRequest& request) { return self->server_.Respond(request); };
  PlaceLocalFiles();
  Stage::Get().SetViewSize(options_.screen.x, options_.screen.y);
}

void TestClient::PlaceLocalFiles() {
  if (!folder_) folder_ = std::make_unique<QTemporaryDir>();
  SystemInfo& info = Fakes::Get().system.info;
  info.storageFolder = folder_->filePath("storage");
  info.documentsFolder = folder_->filePath("documents");
}

// The case's own options go in last and win name by name: {"mobile": {"show_tips": true}} replaces
// that one value and leaves "dont_question" as set here.
void TestClient::StoreOptions() {
  Value stored = Value::Record();
  if (!options_.emptyStore) stored.Set("mobile", {{"save_content_to_local", false}, {"dont_question", true}});
  if (options_.start != "boot") {
    // What is shown only the first time would lie over the start state.
    stored["mobile"].Set("show_tips", false);
    stored.Set("settings", {{"showBuildingsTooltip", false}});
  }
  for (const auto& [branch, values] : options_.options.Entries()) {
    if (!stored.Has(branch)) stored.Set(branch, Value::Record());
    // A deep copy keeps later changes to the stored record out of options_.
    for (const auto& [name, value] : values.Entries()) stored[branch].Set(name, value.DeepCopy());
  }
  if (!stored.IsEmpty()) Fakes::Get().store.records[OPTIONS_RECORD] = {{"options", stored}};
}

// The session answer must be queued before Boot, which starts the client that asks for it. "login"
// queues none. The records are dropped last, so that a case sees only the traffic and sounds of
// its own steps.
void TestClient::ReachStart() {
  server_.UseStandIn(true);
  if (options_.start == "city") AnswerCheckWithHero(STATUS_IN_CITY);
  if (options_.start == "map") AnswerCheckWithHero(STATUS_ON_MAP);
  Boot();
  if (options_.start == "demo") BeginDemo();
  if (!options_.options["settings"]["showTutorial"].Truthy()) main_->Module<cMenu>().GetTutorial().Remove();
  server_.UseStandIn(false);
  ForgetRecords();
}

void TestClient::BeginDemo() {
  Guarded([this] { cUtils::OpenInnerDemo(*main_, {{"hero_id", -1}}); });
  // The sample content's opening hint is read and closed; a case that brings its own files gets its own hints.
  const Target ok = Target::Picture("buttons/ok/");
  if (Sees(ok) && options_.files.IsEmpty()) Click(ok);
}

// The session check may lead straight into the game, which spares the login form and the hero choice.
void TestClient::AnswerCheckWithHero(int status) {
  server_.SetState({{"account.isLoggedIn", true}, {"place.status", status}});
  // One answer carries both steps: the session item first, then everything that choosing the hero
  // returns.
  const Value items = Value::List({server_.AskStandIn("user", "Check").Find("a", "session_id")});
  for (const Value& item : server_.AskStandIn("user", "SetHero", {{"id", SAMPLE_HERO_ID}})) items.Push(item);
  server_.AnswerNext("user", "Check", items);
}

void TestClient::Boot() {
  if (main_) return;
  Guarded([this] {
    main_ = New<cMain>({.language = options_.language});
    Stage::Get().AddChild(main_);
  });
  // Not Settle, which calls Boot again and would recurse without end if main_ were still null.
  RunAndPaint();
}

void TestClient::RunAndPaint() {
  Clock::Advance(0);
  if (Stage::Get().NeedsRender()) Guarded([] { Stage::Get().Render(); });
  if (options_.allowErrors || errors_.isEmpty()) return;
  // The exchange empties the list, so that an error already reported doesn't fail the next step
  // too.
  throw StepFailure("the client caught an error: " + scenario::Listed(std::exchange(errors_, {})));
}

void TestClient::ForgetRecords() {
  server_.commands.clear();
  server_.requested.clear();
  Fakes::Get().sound.played.clear();
}

// Leaves server_ and folder_ alone, which Restart relies on to keep the server's state and the
// local files.
void TestClient::End() {
  main_ = nullptr;
  heldKeys_ = {};
  keysDown_ = {};
  isTouching_ = false;
  EndRun();
}
