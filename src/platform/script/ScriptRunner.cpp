#include "platform/script/ScriptRunner.h"

#include <sys/resource.h>

#include <QBuffer>
#include <QImage>
#include <cmath>

#include "platform/display/PictureFiles.h"
#include "platform/script/Channel.h"
#include "platform/script/Watchdog.h"

namespace {

// The drawing operations, in the order the writers' contract lists them.
const QStringList DRAW_OPERATIONS = {"rect",   "circle", "line", "text",  "picture", "move",   "show", "setText",
                                     "remove", "clear",  "on",   "after", "every",   "cancel", "now"};

// The longest text that is sent: one character more than a game's texts may hold together, so that the client can
// tell one past it.
constexpr int MOST_TEXT = 100'001;
// The longest that a failure's texts are told: past the longest line of the client's log, which cuts it with its
// mark, and short enough that the three of them, each character escaped, fit in one record.
constexpr int MOST_FAILURE_TEXT = 40'000;

ScriptEntry::Limit LimitOf(const Value& request) {
  return {.ms = static_cast<int>(request["ms"].Number()),
          .over = request["over"].Text(),
          .memoryMiB = static_cast<int>(request["memoryMiB"].Number()),
          .overMemory = request["overMemory"].Text()};
}

Value Told(const ScriptFailure& failure) {
  const auto cut = [](const QString& text) { return text.left(MOST_FAILURE_TEXT); };
  return {{"kind", static_cast<int>(failure.kind)},
          {"text", cut(failure.text)},
          {"name", cut(failure.name)},
          {"message", cut(failure.message)},
          {"stack", cut(failure.stack)},
          {"number", failure.number},
          {"entry", cut(failure.entry)}};
}

// Reads the game's values inside the running entry, as plain data.
class Reader {
 public:
  explicit Reader(ScriptEntry& entry) : entry_(entry) {}

  // A finite number, or nothing.
  Value Number(const ScriptValue& value) {
    const auto number = ScriptEntry::Number(value);
    return number ? Value(*number) : Value();
  }
  Value Argument(const ScriptValue& list, int index) { return Number(entry_.At(list, index)); }
  QString Text(const ScriptValue& list, int index) { return entry_.Text(entry_.At(list, index), MOST_TEXT); }
  // The style's numbers of those keys, and its `bold` as true or false.
  Value Style(const ScriptValue& style, std::initializer_list<const char*> keys) {
    Value record = Value::Record();
    for (const char* key : keys) {
      const ScriptValue value = entry_.Get(style, key);
      if (QLatin1String(key) == QLatin1String("bold")) {
        record.Set(key, ScriptEntry::Truthy(value));
      } else if (const Value number = Number(value); number.Exists()) {
        record.Set(key, number);
      }
    }
    return record;
  }

 private:
  ScriptEntry& entry_;
};

// Lets the process take that much more processor time than it has taken so far; the system ends it past that.
void AllowProcessor(int seconds) {
  rusage usage = {};
  rlimit limit = {};
  if (getrusage(RUSAGE_SELF, &usage) != 0 || getrlimit(RLIMIT_CPU, &limit) != 0) return;
  const double used =
      usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  limit.rlim_cur = static_cast<rlim_t>(std::ceil(used)) + static_cast<rlim_t>(seconds);
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_cur > limit.rlim_max) limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_CPU, &limit);
}

}  // namespace

const QStringList ScriptRunner::EVENT_TYPES = {"pointerdown", "pointerup", "pointermove", "keydown", "keyup", "frame"};

ScriptRunner::ScriptRunner(int fd)
    : fd_(fd), engine_(std::make_unique<ScriptEngine>(static_cast<ScriptHost&>(*this))) {}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::Prepare() {
  // The decoders of the pictures' formats, which the system loads as they are first asked for.
  QBuffer jpeg;
  QImage(1, 1, QImage::Format_RGB32).save(&jpeg, "jpeg");
  display::DecodeImage(jpeg.data());
  display::DecodeImage(QByteArray::fromHex("47494638396101000100800000ff00000000002c00000000010001000002024401003b"));
  // What the engine reads of the system as the language's built-ins are first used: the time zone, the locale.
  ScriptEntry entry(*engine_, "the start", {.ms = 1000, .over = "ran over 1000 ms", .memoryMiB = 256});
  ScriptValue result;
  entry.Evaluate(
      "[new Date().toString(), new Date(0).toLocaleString(), (1.5).toLocaleString(), 'a'.localeCompare('b'),"
      " 'İ'.toLocaleLowerCase(), /\\p{L}/u.test('ж'), JSON.stringify({a: [1]})].join()",
      "start", result);
}

int ScriptRunner::Serve() {
  // The engine stands: the client may now count the time of its entries.
  if (!channel::Send(fd_, {{"op", "hello"}})) return 0;
  while (!lost_) {
    Value request;
    if (channel::Receive(fd_, channel::MAX_CLIENT_RECORD, request) != channel::Received::Record) return 0;
    AllowProcessor(ENTRY_PROCESSOR_SECONDS);
    nowMs_ = request["now"].Number();
    nowSince_ = std::chrono::steady_clock::now();
    isClockStill_ = request["isClockStill"].Truthy();
    const auto failure = Run(request);
    Value done = {{"op", "done"}};
    if (failure) done.Set("failure", Told(*failure));
    if (!channel::Send(fd_, done)) return 0;
  }
  return 0;
}

std::optional<ScriptFailure> ScriptRunner::Run(const Value& request) {
  const QString op = request["op"].Text();
  const ScriptEntry::Limit limit = LimitOf(request);
  if (op == "load") {
    ScriptEntry entry(*engine_, "the program", limit);
    // The program's own line numbers stay right: the wrapper adds nothing before its first line. A program that
    // closes the wrapper early runs its rest right here, inside the entry as well.
    ScriptValue wrapper;
    if (auto failure =
            entry.Evaluate("(function (exports, screen) {" + request["program"].Text() + "\n})", "game", wrapper)) {
      return failure;
    }
    exports_ = entry.NewObject();
    const ScriptValue screen =
        entry.ScreenObject(DRAW_OPERATIONS, request["width"].Number(), request["height"].Number());
    return entry.Call(wrapper, ScriptEntry::Undefined(), {exports_, screen});
  }
  if (op == "create") {
    // Only what the program exported itself: not what every object inherits, such as its constructor.
    ScriptEntry entry(*engine_, "the constructor", limit);
    return entry.Construct(exports_, request["class"].Text(), instance_);
  }
  if (op == "init") {
    QStringList names;
    for (const Value& name : request["host"]) names << name.Text();
    ScriptEntry entry(*engine_, "Init", limit);
    return entry.CallMethod(instance_, "Init",
                            {entry.HostObject(names), entry.FromJson(request["start"]), entry.ReadyFunction()});
  }
  if (op == "decode") return Decode(request, limit), std::nullopt;
  if (op == "call") {
    const int id = static_cast<int>(request["handler"].Number());
    const auto found = handlers_.find(id);
    if (found == handlers_.end()) return std::nullopt;
    const ScriptValue handler = found->second;
    // A timer that runs once is forgotten before its handler, which may start another.
    if (request["once"].Truthy()) handlers_.erase(found);
    ScriptEntry entry(*engine_, request["what"].Text(), limit);
    return entry.Call(handler, ScriptEntry::Undefined(), {entry.FromJson(request["event"])});
  }
  lost_ = true;
  return std::nullopt;
}

void ScriptRunner::Decode(const Value& request, const ScriptEntry::Limit& limit) {
  // The file follows the request as it is.
  const double fileSize = request["size"].Number();
  if (!(fileSize >= 1 && fileSize <= static_cast<double>(channel::MAX_CLIENT_RECORD))) {
    lost_ = true;
    return;
  }
  QByteArray bytes(static_cast<qsizetype>(fileSize), Qt::Uninitialized);
  if (channel::ReceiveBytes(fd_, bytes.data(), static_cast<std::size_t>(bytes.size())) != channel::Received::Record) {
    lost_ = true;
    return;
  }
  // No interrupt reaches a decoder: the process ends at the limit, and the client closes the game for it.
  watchdog::EndAfter(std::max(limit.ms, 1), TIME_EXIT_CODE);
  const QImage image =
      display::DecodeImage(bytes, request["room"].Number()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  watchdog::Disarm();
  // A picture that is none, or is past its bounds, comes back as nothing.
  if (image.isNull()) return;
  const auto size = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 4;
  if (static_cast<std::size_t>(image.sizeInBytes()) != size ||
      !channel::Send(fd_, {{"op", "pixels"}, {"width", image.width()}, {"height", image.height()}}) ||
      !channel::SendBytes(fd_, reinterpret_cast<const char*>(image.constBits()), size)) {
    lost_ = true;
  }
}

Value ScriptRunner::Ask(ScriptEntry* entry, const Value& request) {
  Value answer;
  if (lost_ || !channel::Send(fd_, request) ||
      channel::Receive(fd_, channel::MAX_CLIENT_RECORD, answer) != channel::Received::Record) {
    // Without the client nothing more is to be done: the entry ends at once, and so does the process.
    lost_ = true;
    if (entry) entry->Interrupt("lost the client");
    return Value();
  }
  return answer["value"];
}

Value ScriptRunner::CallHost(int index, const Value& arguments) {
  return Ask(nullptr, {{"op", "host"}, {"index", index}, {"args", arguments}});
}

double ScriptRunner::Random() { return Ask(nullptr, {{"op", "random"}}).Number(); }

void ScriptRunner::Ready() {
  if (!channel::Send(fd_, {{"op", "ready"}})) lost_ = true;
}

ScriptValue ScriptRunner::Draw(ScriptEntry& entry, const QString& operation, const ScriptValue& arguments) {
  Reader read(entry);
  Value request = {{"op", "draw"}, {"name", operation}};
  const auto argument = [&](int index) { return read.Argument(arguments, index); };
  if (operation == "now") {
    const auto passed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - nowSince_);
    return ScriptEntry::Of(nowMs_ + (isClockStill_ ? 0 : static_cast<double>(passed.count())));
  }
  if (operation == "rect" || operation == "line") {
    request.Set("args", Value::List({argument(0), argument(1), argument(2), argument(3)}));
    request.Set("style", read.Style(entry.At(arguments, 4), {"radius", "fill", "alpha", "line", "lineWidth"}));
  } else if (operation == "circle") {
    request.Set("args", Value::List({argument(0), argument(1), argument(2)}));
    request.Set("style", read.Style(entry.At(arguments, 3), {"fill", "alpha", "line", "lineWidth"}));
  } else if (operation == "text") {
    request.Set("args", Value::List({argument(0), argument(1)}));
    request.Set("text", read.Text(arguments, 2));
    request.Set("style", read.Style(entry.At(arguments, 3), {"size", "color", "bold", "width", "alpha"}));
  } else if (operation == "picture") {
    request.Set("args", Value::List({argument(0), argument(1)}));
    request.Set("text", read.Text(arguments, 2));
  } else if (operation == "move") {
    request.Set("args", Value::List({argument(0), argument(1), argument(2)}));
  } else if (operation == "show") {
    request.Set("args", Value::List({argument(0), ScriptEntry::Truthy(entry.At(arguments, 1))}));
  } else if (operation == "setText") {
    request.Set("args", Value::List({argument(0)}));
    request.Set("text", read.Text(arguments, 1));
  } else if (operation == "remove" || operation == "cancel") {
    request.Set("args", Value::List({argument(0)}));
  } else if (operation == "on" || operation == "after" || operation == "every") {
    const ScriptValue handler = entry.At(arguments, 1);
    if (!ScriptEntry::IsCallable(handler)) return ScriptEntry::Of(0);
    if (operation == "on") {
      const QString type = read.Text(arguments, 0);
      if (!EVENT_TYPES.contains(type)) return ScriptEntry::Of(0);
      request.Set("text", type);
    } else {
      request.Set("args", Value::List({argument(0)}));
    }
    const int id = Send(entry, request, true);
    if (id > 0) handlers_[id] = handler;
    return ScriptEntry::Of(id);
  }
  // Nothing of the game's runs again for a cancelled number.
  if (const Value number = request["args"][0]; operation == "cancel" && number.IsNumber()) {
    handlers_.erase(static_cast<int>(std::clamp(number.Number(), -1e9, 1e9)));
  }
  const bool isMade = operation == "rect" || operation == "circle" || operation == "line" || operation == "text" ||
                      operation == "picture";
  const int id = Send(entry, request, isMade);
  return isMade ? ScriptEntry::Of(id) : ScriptEntry::Undefined();
}

int ScriptRunner::Send(ScriptEntry& entry, Value& request, bool makes) {
  // The number of what it makes is the next one, counted here as the client counts it: what the client cannot hold
  // ends this process rather than giving a number back, so the game goes on without waiting for the client.
  const int id = makes ? nextId_++ : 0;
  if (makes) request.Set("id", id);
  if (!channel::Send(fd_, request)) {
    lost_ = true;
    entry.Interrupt("lost the client");
  }
  return id;
}
