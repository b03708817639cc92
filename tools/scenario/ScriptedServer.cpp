#include "tools/scenario/ScriptedServer.h"

#include <sodium.h>

#include <QFile>
#include <QFileInfo>

#include "brindlefen/Settings.h"
#include "brindlefen/areas/events/AppRules.h"
#include "platform/base/Clock.h"
#include "platform/base/Guard.h"
#include "platform/display/Picture.h"
#include "tools/fakes/FakeHttp.h"
#include "tools/scenario/Forms.h"
#include "tools/scenario/StepFailure.h"
#include "tools/standin/Paths.h"
#include "tools/standin/Server.h"

namespace {

constexpr int NOT_FOUND = 404;
constexpr Color PLAIN_PICTURE_COLOR = 0xFF4080C0;

// A command without an answer is no fault, but a bad file is.
void ReportFaults(const QString& line) {
  if (line.startsWith("faulty")) ReportError("the stand-in server has a " + line);
}

// None for an address on another site.
std::optional<QString> PathOnSite(const QString& address) {
  // Schemes are cut off before comparing, so the same site matches under either one. If
  // "host/app/pics/a.png?v=2" follows the scheme and the site's rest is "host/app/", the path is
  // "pics/a.png". Decoding comes last: earlier it could shift the cut or turn an encoded question
  // mark into a query.
  const Settings& settings = Settings::Get();
  for (const QString& site : {settings.siteAddress, settings.pageSiteAddress}) {
    if (address.section("://", 1).startsWith(site.section("://", 1))) {
      return DecodeUrlValue(WithoutQuery(address).section("://", 1).mid(site.section("://", 1).size()));
    }
  }
  return {};
}

// A mini-game of the case's own, signed with the sample publisher's key that the build keeps beside the programs.
QByteArray SignedBySamplePublisher(const QString& program) {
  QFile file(QFileInfo(standin::Folders::OfProgram().settings).path() + "/publisher.key");
  const QByteArray seed = file.open(QIODevice::ReadOnly) ? QByteArray::fromBase64(file.readAll().trimmed()) : "";
  // A key file that cannot be opened leaves the seed empty, so the size check catches that as well
  // as a key of the wrong length.
  if (seed.size() != crypto_sign_SEEDBYTES || sodium_init() < 0) {
    throw StepFailure("the build has no sample publisher's key to sign with");
  }
  unsigned char publicKey[crypto_sign_PUBLICKEYBYTES], secretKey[crypto_sign_SECRETKEYBYTES];
  crypto_sign_seed_keypair(publicKey, secretKey, reinterpret_cast<const unsigned char*>(seed.data()));
  const QByteArray bytes = program.toUtf8();
  // libsodium writes crypto_sign_BYTES bytes into this buffer without checking its size, so it
  // must hold at least that many.
  QByteArray signature(apps::SIGNATURE_BYTES, 0);
  crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                       reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<std::size_t>(bytes.size()),
                       secretKey);
  // Unlike a plain memset, this wipe is not optimised away, though the array is not read again.
  sodium_memzero(secretKey, sizeof secretKey);
  return apps::JoinModule(signature, bytes);
}

}  // namespace

QString SentCommand::Text() const { return module + ' ' + name + (params.Exists() ? ' ' + params.ToJson() : ""); }

ScriptedServer::ScriptedServer()
    : standIn_(std::make_unique<standin::Server>(standin::Folders::OfProgram(), ReportFaults)) {
  // The client trusts the mini-games that the sample publisher signed.
  const QString settings = standin::Folders::OfProgram().settings;
  if (QFileInfo::exists(settings)) Settings::Get().Load(settings);
}

// Defined here because the header only declares standin::Server, and unique_ptr needs the complete
// type to delete it.
ScriptedServer::~ScriptedServer() = default;

void ScriptedServer::AnswerNext(const QString& module, const QString& name, Answer answer) {
  // A multimap keeps equal keys in the order of insertion, which makes the answers to one command
  // a queue.
  answers_.emplace(std::pair(module, name), std::move(answer));
}

void ScriptedServer::AnswerNext(const QString& module, const QString& name, const Value& items, double delayMs) {
  AnswerNext(module, name, Answer{.body = items.ToJson().toUtf8(), .delayMs = delayMs});
}

Value ScriptedServer::AskStandIn(const QString& module, const QString& name, const Value& params) {
  return standIn_->Answer(Session(), {.module = module, .name = name, .params = params, .now = Clock::UnixMs() / 1000});
}

void ScriptedServer::SetState(const Value& changes) {
  for (const auto& [path, value] : changes.Entries()) {
    // The deep copy keeps the server's later changes to its state out of the scenario's own
    // record.
    standin::SetValueAt(standIn_->StateOf(Session()), path, value.DeepCopy());
  }
}

void ScriptedServer::Restart() {
  standIn_ = std::make_unique<standin::Server>(standin::Folders::OfProgram(), ReportFaults);
  isDown_ = false;
}

void ScriptedServer::SetFile(const QString& path, File file) { files_[path] = std::move(file); }

ScriptedServer::File ScriptedServer::FileFrom(const Value& content) {
  if (content.IsNull()) return {.fails = true};
  if (content.IsText()) return {content.Text().toUtf8()};
  scenario::CheckKeys(content, {"base64?", "picture?", "copy?", "signed?"});
  if (content.Has("signed")) return {SignedBySamplePublisher(scenario::TextOf(content["signed"]))};
  if (content.Has("base64")) return {QByteArray::fromBase64(scenario::TextOf(content["base64"]).toLatin1())};
  if (content.Has("picture")) {
    const Point size = scenario::PointOf(content["picture"]);
    return {Picture(size.x, size.y, PLAIN_PICTURE_COLOR).EncodePng()};
  }
  // Fetched now rather than at the request, so a wrong path fails the step that names it.
  const auto bytes = standIn_->Fetch(scenario::TextOf(content["copy"]));
  if (!bytes) throw StepFailure("the sample content has no " + content["copy"].Text());
  return {bytes};
}

FakeAnswer ScriptedServer::Respond(const HttpRequest& request) {
  const std::optional<QString> path = PathOnSite(request.url);
  // An address on another site has no path, so it is no command and ends as not found, even while
  // the server is down.
  const bool isCommand = path == "gate.php";
  FakeAnswer answer = {.status = NOT_FOUND};
  if (isCommand) {
    answer = AnswerCommand(request.url.section("?a=", 1), request);
  } else {
    requested << request.url;
    if (path && isDown_) return FakeAnswer::Failure();
    if (path && !request.IsPost()) answer = AnswerFile(*path);
  }
  if (dice_) scenario::Garble(answer, isCommand, *dice_);
  return answer;
}

// Hands the server the last id and keeps the one it returns, as Restart may have put a new server
// in place since.
const QString& ScriptedServer::Session() { return session_ = standIn_->OpenSession(session_); }

FakeAnswer ScriptedServer::AnswerCommand(const QString& module, const HttpRequest& request) {
  const Value record = Value::FromJson(request.Field("json")).value_or(Value());
  const SentCommand sent = {module, record["m"].Text(), record["p"], Value::Record(),
                            request.file ? request.file->name : QString()};
  for (const FormField& field : request.fields) {
    if (field.name != "json") sent.fields.Set(field.name, field.value);
  }
  // Recorded before the down check, so the test also sees commands that failed in transport.
  // Scripted answers are not used up by those.
  commands.push_back(sent);
  if (isDown_) return FakeAnswer::Failure();

  Answer answer = {.kind = usesStandIn_ ? Answer::Kind::StandIn : Answer::Kind::Body};
  if (const auto [next, end] = answers_.equal_range({module, sent.name}); next != end) {
    // Taking the entry out of the map uses each scripted answer once; the next such command gets
    // the one after it.
    answer = answers_.extract(next).mapped();
  }
  if (answer.kind == Answer::Kind::Failure) return {.status = 0, .delayMs = answer.delayMs};
  if (answer.kind == Answer::Kind::StandIn) {
    // The server gets its own copy of the parameters, so that the recorded command stays as it was
    // sent.
    const standin::Command command = {module,       sent.name,     sent.params.DeepCopy(),
                                      record["id"], sent.fileName, Clock::UnixMs() / 1000};
    answer.body = standIn_->Answer(Session(), command).ToJson().toUtf8();
  }
  return {.body = answer.body, .delayMs = answer.delayMs};
}

FakeAnswer ScriptedServer::AnswerFile(const QString& path) {
  const File file = files_.contains(path) ? files_.at(path) : File();
  if (file.fails) return {.status = NOT_FOUND, .delayMs = file.delayMs};
  // A file set without bytes still takes the sample content, which lets a test delay a file
  // without replacing it.
  const auto bytes = file.bytes ? file.bytes : standIn_->Fetch(path);
  if (bytes) return {.body = *bytes, .delayMs = file.delayMs};
  // Each missing path is listed once, in the order of the first requests.
  if (!missingPaths_.contains(path)) {
    missingPaths_.insert(path);
    missing << path;
  }
  return {.status = NOT_FOUND, .delayMs = file.delayMs};
}
