#include "platform/script/ScriptGame.h"

#include <QScopeGuard>
#include <cmath>
#include <ctime>
#include <deque>

#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"
#include "platform/display/Event.h"
#include "platform/display/PictureFiles.h"
#include "platform/script/ScriptRunner.h"
#include "platform/text/TextField.h"

static_assert(ScriptRunner::ENTRY_PROCESSOR_SECONDS * 1000 >
                  ScriptGame::AnswerLimitMs(std::max(ScriptGame::LOAD_LIMIT_MS, ScriptGame::CALL_LIMIT_MS)),
              "the system's cap of an entry's processor time lies past the client's wait for its answer");

namespace {

// The node that stands for the game: it takes the pointer everywhere inside its size, and the keyboard.
class GameSurface : public Container {
 public:
  GameSurface(double width, double height) {
    Draw().AddRect({0, 0, width, height}, Fill::Clear());
    SetClip(Rect{0, 0, width, height});
  }

 protected:
  bool IsFocusable() const override { return true; }
};

// What all the games that run hold of the client together: the time they have spent within the last window, and
// their drawings.
struct AllGames {
  int games = 0;
  // The runs that ended within the last window: when each ended on the client's clock, and how long it ran, in
  // milliseconds.
  std::deque<std::pair<std::int64_t, double>> runs;
  double spentMs = 0;
  int nodes = 0;
  double pixels = 0;
  long characters = 0;
  // What their processes held resident as their last entries ended, in bytes.
  std::size_t resident = 0;

  // What the games ran within the last window of the client's clock, in milliseconds.
  double Spent(std::int64_t nowMs) {
    const std::int64_t from = nowMs - ScriptGame::SHARE_WINDOW_MS;
    while (!runs.empty() && runs.front().first <= from) {
      spentMs -= runs.front().second;
      runs.pop_front();
    }
    return runs.empty() ? (spentMs = 0) : spentMs;
  }
  void Ran(double ms) {
    runs.emplace_back(Clock::Elapsed(), ms);
    spentMs += ms;
  }
};

AllGames& All() {
  static AllGames all;
  return all;
}

double Milliseconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// The processor time that this thread of the client has taken, in milliseconds.
double ThreadMs() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return static_cast<double>(spent.tv_sec) * 1000 + static_cast<double>(spent.tv_nsec) / 1e6;
}

// A finite number, or 0.
double Finite(const Value& value) { return value.IsNumber() && std::isfinite(value.Number()) ? value.Number() : 0; }
// A number of a request's list, or 0.
double Argument(const Value& request, int index) { return Finite(request["args"][index]); }
double StyleNumber(const Value& style, const char* key, double otherwise) {
  const Value value = style[key];
  return value.IsNumber() && std::isfinite(value.Number()) ? value.Number() : otherwise;
}
Color ColorOf(const Value& style, const char* key, Color otherwise) {
  return static_cast<Color>(StyleNumber(style, key, otherwise)) & 0xFFFFFF;
}
std::optional<Stroke> StrokeOf(const Value& style) {
  if (!style["line"].IsNumber()) return std::nullopt;
  return Stroke{.color = ColorOf(style, "line", 0), .width = StyleNumber(style, "lineWidth", 1)};
}

// The pixels that a box covers: as many as it holds, however it was given.
double Area(const Rect& box) { return std::abs(box.width) * std::abs(box.height); }

// A shape's box with its line, as wide as it is painted.
Rect WithLine(const Rect& box, const std::optional<Stroke>& stroke) {
  const double half = stroke ? stroke->PaintedWidth() / 2 : 0;
  const Rect upright{std::min(box.x, box.Right()), std::min(box.y, box.Bottom()), std::abs(box.width),
                     std::abs(box.height)};
  return upright.Inflated(half, half);
}

QString OverPixels() {
  return "kept more than " + QString::number(ScriptGame::MAX_PIXELS, 'f', 0) + " pixels drawn at once";
}
QString OverGamesMemory() {
  return "went past the " + QString::number(ScriptGame::GAMES_MEMORY_MIB) +
         " MiB of memory that all games may hold together";
}
QString OverShare() {
  return "went past the games' share of " + QString::number(ScriptGame::SHARE_MS) + " ms in " +
         QString::number(ScriptGame::SHARE_WINDOW_MS) + " ms";
}
QString OverNodes() { return "kept more than " + QString::number(ScriptGame::MAX_NODES) + " nodes drawn at once"; }
QString OverCharacters() {
  return "kept more than " + QString::number(ScriptGame::MAX_CHARACTERS) + " characters of text at once";
}

}  // namespace

ScriptGame::ScriptGame(Options options)
    : options_(std::move(options)), surface_(New<GameSurface>(options_.width, options_.height)) {
  const bool isRoom = All().games < MAX_GAMES;
  ++All().games;
  surface_->On(Event::PRESS, Weak([this] { surface_->TakeFocus(); }));
  if (!isRoom) {
    notStarted_ = "could not be run: " + QString::number(MAX_GAMES) + " games run at once already";
    return;
  }
  // The process's start, its engine's included, is no part of any entry's time: it is waited for here.
  Value hello;
  if (!process_.Start(options_.program) ||
      channel::Receive(process_.Fd(), channel::MAX_RECORD, hello,
                       SteadyClock::now() + std::chrono::milliseconds(START_LIMIT_MS)) != channel::Received::Record ||
      hello["op"].Text() != "hello") {
    process_.End();
  }
}

ScriptGame::~ScriptGame() {
  Stop();
  ForgetAll();
  // The share is of the games that run: once none does, what they spent is forgotten.
  if (--All().games == 0) All() = {};
}

void ScriptGame::Stop() {
  if (std::exchange(stopped_, true)) return;
  timers_.clear();
  listeners_.clear();
  waiting_.clear();
  come_.clear();
  decodeLater_.reset();
  process_.End();
  All().resident -= std::exchange(resident_, 0);
}

void ScriptGame::Tally() {
  if (!isEntered_ || std::exchange(isTallied_, true)) return;
  const double processMs = processFromMs_ < 0 ? -1 : process_.ProcessorMs();
  // Should the system no longer tell the process's time, the entry is counted as the time outside that it took.
  spentMs_ = processMs < 0 ? Milliseconds(SteadyClock::now() - enteredAt_)
                           : std::max(processMs - processFromMs_, 0.0) + std::max(ThreadMs() - clientFromMs_, 0.0);
}

ScriptFailure ScriptGame::End(const QString& what, const QString& why) {
  Tally();
  process_.End();
  All().resident -= std::exchange(resident_, 0);
  return {.kind = ScriptFailure::Kind::Interrupted, .text = why, .entry = what};
}

std::size_t ScriptGame::Resident() {
  const std::size_t now = process_.ResidentBytes();
  All().resident += now - resident_;
  resident_ = now;
  return All().resident;
}

std::optional<ScriptFailure> ScriptGame::TakePixels(const QString& what, const Value& record,
                                                    SteadyClock::time_point deadline, int answerMs) {
  // Only a decoding gives pixels, once, and no more of them than it was given room for.
  const double width = Finite(record["width"]), height = Finite(record["height"]);
  if (!(decodingRoom_ > 0) || decoded_ || width != std::floor(width) || height != std::floor(height) ||
      !display::IsPossibleSize(width, height) || width * height > decodingRoom_) {
    return End(what, "sent what the channel does not allow");
  }
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
  const auto size = static_cast<std::size_t>(width * height * 4);
  if (image.isNull() || static_cast<std::size_t>(image.sizeInBytes()) != size) {
    return End(what, "could not be given the memory of its picture");
  }
  switch (channel::ReceiveBytes(process_.Fd(), reinterpret_cast<char*>(image.bits()), size, deadline)) {
    case channel::Received::Record:
      decoded_ = Picture(image, decodingAddress_);
      return std::nullopt;
    case channel::Received::TimedOut:
      return End(what, "did not answer within " + QString::number(answerMs) + " ms");
    default:
      return End(what, process_.HowItEnded());
  }
}

void ScriptGame::Refuse(const QString& why) {
  if (refused_.isEmpty()) refused_ = why;
}

std::optional<ScriptFailure> ScriptGame::Enter(Value request, const QString& what, int limitMs, const QString& over,
                                               const QByteArray& bytes) {
  if (stopped_) return std::nullopt;
  // A game's events come from the event loop, which never runs inside an entry; should one come, it waits for none.
  if (isEntered_) return std::nullopt;
  if (!process_.IsRunning()) {
    return End(what, notStarted_.isEmpty() ? "could not be run: its process did not start" : notStarted_);
  }
  isEntered_ = true;
  refused_.clear();
  enteredAt_ = SteadyClock::now();
  clientFromMs_ = ThreadMs();
  processFromMs_ = process_.ProcessorMs();
  spentMs_ = 0;
  isTallied_ = false;
  const auto left = qScopeGuard([this] {
    Tally();
    isEntered_ = false;
  });
  request.Set("what", what);
  request.Set("ms", std::max(limitMs, 1));
  const QString overLimit = over.isEmpty() ? "ran over " + QString::number(limitMs) + " ms" : over;
  request.Set("over", overLimit);
  // What it may grow by: no more than a call may take, nor past what all games may hold together.
  const double leftMiB = GAMES_MEMORY_MIB - static_cast<double>(Resident()) / (1024 * 1024);
  const QString overMemory = OverGamesMemory();
  if (leftMiB < 1) return End(what, overMemory);
  const bool isMemoryShort = leftMiB < CALL_MEMORY_MIB;
  request.Set("memoryMiB", isMemoryShort ? static_cast<int>(leftMiB) : CALL_MEMORY_MIB);
  if (isMemoryShort) request.Set("overMemory", overMemory);
  // The client's clock as the entry begins, which the game's process carries on for the game's now(): still, when the
  // time is virtual, and with the time that passes meanwhile when it is real.
  request.Set("now", static_cast<double>(Clock::Elapsed()));
  request.Set("isClockStill", Clock::IsVirtual());
  if (!bytes.isEmpty()) request.Set("size", static_cast<double>(bytes.size()));
  if (!channel::Send(process_.Fd(), request) ||
      !channel::SendBytes(process_.Fd(), bytes.constData(), static_cast<std::size_t>(bytes.size()))) {
    return End(what, process_.HowItEnded() + " before it could run");
  }
  std::optional<ScriptFailure> failure = Serve(what, limitMs, overLimit);
  // The game whose entry took all games' memory past their bound is closed; the others go on.
  if ((!failure || failure->kind != ScriptFailure::Kind::Interrupted) && !stopped_ && process_.IsRunning() &&
      Resident() > GAMES_MEMORY_MIB * std::size_t{1024 * 1024}) {
    failure = End(what, overMemory);
  }
  return failure;
}

std::optional<ScriptFailure> ScriptGame::Serve(const QString& what, int limitMs, const QString& over) {
  // The process stops the entry at its limit; one that cannot be stopped there is ended a little later.
  const int answerMs = AnswerLimitMs(limitMs);
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(answerMs);
  for (;;) {
    Value record;
    switch (channel::Receive(process_.Fd(), channel::MAX_RECORD, record, deadline)) {
      case channel::Received::Record:
        break;
      case channel::Received::TimedOut:
        return End(what, "did not answer within " + QString::number(answerMs) + " ms");
      case channel::Received::Closed: {
        const QString ended = process_.HowItEnded();
        if (process_.ExitCode() == ScriptRunner::TIME_EXIT_CODE) return End(what, over);
        return End(what, process_.ExitCode() == ScriptRunner::MEMORY_EXIT_CODE
                             ? "held more than " + QString::number(ScriptRunner::ADDRESS_SPACE_MIB) + " MiB of memory"
                             : ended);
      }
      case channel::Received::Malformed:
        return End(what, "sent what the channel does not allow");
    }
    const QString op = record["op"].Text();
    if (op == "done") {
      const Value told = record["failure"];
      if (!told.Exists()) return std::nullopt;
      const auto kind = static_cast<ScriptFailure::Kind>(
          std::clamp(static_cast<int>(Finite(told["kind"])), 0, static_cast<int>(ScriptFailure::Kind::NoMethod)));
      ScriptFailure failure{.kind = kind,
                            .text = told["text"].Text(),
                            .name = told["name"].Text(),
                            .message = told["message"].Text(),
                            .stack = told["stack"].Text(),
                            .number = static_cast<int>(std::clamp(Finite(told["number"]), -1e9, 1e9)),
                            .entry = told["entry"].Text()};
      if (kind == ScriptFailure::Kind::Interrupted) failure.entry = what;
      return failure;
    }
    Value answer = {{"op", "reply"}};
    bool isAnswered = true;
    if (op == "ready") {
      if (!std::exchange(readyCalled_, true)) onReady_();
      isAnswered = false;
    } else if (op == "draw") {
      // The game goes on without waiting: it counts what it makes as the drawing does.
      isAnswered = false;
      Draw(record);
    } else if (op == "host") {
      // The game's process reads what the game hands the host into a list of plain values; anything else is none of
      // its making.
      const double index = record["index"].IsNumber() ? Finite(record["index"]) : -1;
      if (index >= 0 && index < std::ssize(options_.host) && index == std::floor(index) && record["args"].IsList()) {
        const Value result = options_.host[static_cast<int>(index)].second(record["args"]);
        if (result.Exists()) answer.Set("value", result);
      } else {
        Refuse("sent what the channel does not allow");
      }
    } else if (op == "pixels") {
      if (auto failure = TakePixels(what, record, deadline, answerMs)) return failure;
      isAnswered = false;
    } else if (op == "random") {
      answer.Set("value", Random::Shared().Next());
    } else {
      Refuse("sent what the channel does not allow");
    }
    // A host operation may have closed the game, which ends its process.
    if (stopped_) return std::nullopt;
    // An entry that went past what the game may hold is stopped at once, with its process.
    if (!refused_.isEmpty()) return End(what, refused_);
    if (isAnswered && !channel::Send(process_.Fd(), answer)) return End(what, process_.HowItEnded());
  }
}

std::optional<ScriptFailure> ScriptGame::Load(const QString& program) {
  return Enter({{"op", "load"}, {"program", program}, {"width", options_.width}, {"height", options_.height}},
               "the program", LOAD_LIMIT_MS);
}

std::optional<ScriptFailure> ScriptGame::Create(const QString& className) {
  return Enter({{"op", "create"}, {"class", className}}, "the constructor", LOAD_LIMIT_MS);
}

std::optional<ScriptFailure> ScriptGame::Init(const Value& start, Callback<> onReady) {
  onReady_ = std::move(onReady);
  Value names = Value::List();
  for (const auto& [name, operation] : options_.host) names.Push(name);
  return Enter({{"op", "init"}, {"host", names}, {"start", start}}, "Init", LOAD_LIMIT_MS);
}

void ScriptGame::RunHandler(const QString& what, int handler, const Value& event, bool once) {
  if (stopped_ || isEntered_) return;
  // A call may take up to its limit, but no more than what is left of the share of the last window that all games
  // have together. The window is on the client's clock, which is the time of the world outside in a real client; what
  // a call takes is processor time, of the game's process and of the client as it serves it.
  const double left = SHARE_MS - All().Spent(Clock::Elapsed());
  const bool isShareShort = left < CALL_LIMIT_MS;
  const QString overShare = OverShare();
  // Once the share is spent, as the decoding of a game's pictures between its calls may spend it, no call runs at all:
  // one short enough to end before its process is interrupted would pass it unseen.
  std::optional<ScriptFailure> failure;
  if (left <= 0) {
    failure = End(what, overShare);
  } else {
    const int limitMs = isShareShort ? static_cast<int>(std::ceil(left)) : CALL_LIMIT_MS;
    failure = Enter({{"op", "call"}, {"handler", handler}, {"event", event}, {"once", once}}, what, limitMs,
                    isShareShort ? overShare : QString());
    All().Ran(spentMs_);
  }
  if (!failure) return;
  // A handler that runs away would do so again at the next frame; one that throws stops only itself.
  if (failure->kind == ScriptFailure::Kind::Interrupted) Stop();
  options_.onFailure(*failure);
}

void ScriptGame::Draw(const Value& request) {
  const QString operation = request["name"].Text();
  const auto give = [&](int made) {
    // The game's process numbered it as well: the two counts go alike, or the process is not this client's.
    if (refused_.isEmpty() && Finite(request["id"]) != made) Refuse("sent what the channel does not allow");
  };
  const Value style = request["style"].IsRecord() ? request["style"] : Value::Record();
  const QString text = request["text"].Text();
  const int id = static_cast<int>(std::clamp(Argument(request, 0), -1e9, 1e9));
  const auto node = [&]() -> DisplayObject* {
    const auto found = nodes_.find(id);
    return found == nodes_.end() ? nullptr : found->second.node.Get();
  };
  const double a = Argument(request, 0), b = Argument(request, 1), c = Argument(request, 2), d = Argument(request, 3);
  if (operation == "rect") {
    const auto shape = New<Container>();
    const double radius = StyleNumber(style, "radius", 0);
    const Fill fill = Fill::Solid(ColorOf(style, "fill", 0), StyleNumber(style, "alpha", 1));
    const std::optional<Stroke> stroke = StrokeOf(style);
    if (radius > 0) {
      shape->Draw().AddRoundRect({0, 0, c, d}, radius, fill, stroke);
    } else {
      shape->Draw().AddRect({0, 0, c, d}, fill, stroke);
    }
    shape->MoveTo(a, b);
    // A plain rectangle is painted only where it is seen; other shapes are painted whole.
    return give(AddNode(shape, style, WithLine({0, 0, c, d}, stroke), !(radius > 0)));
  }
  if (operation == "circle") {
    const auto shape = New<Container>();
    const std::optional<Stroke> stroke = StrokeOf(style);
    shape->Draw().AddCircle({0, 0}, c, Fill::Solid(ColorOf(style, "fill", 0), StyleNumber(style, "alpha", 1)), stroke);
    shape->MoveTo(a, b);
    return give(AddNode(shape, style, WithLine({-c, -c, 2 * c, 2 * c}, stroke), false));
  }
  if (operation == "line") {
    const auto shape = New<Container>();
    const Stroke stroke{.color = ColorOf(style, "line", 0), .width = StyleNumber(style, "lineWidth", 1)};
    shape->Draw().AddLine({a, b}, {c, d}, stroke);
    return give(AddNode(shape, style, WithLine({a, b, c - a, d - b}, stroke), false));
  }
  if (operation == "text") {
    const auto field = New<TextField>();
    field->SetSelectable(false);
    field->SetDefaultFormat(
        {.size = StyleNumber(style, "size", 12), .color = ColorOf(style, "color", 0), .bold = style["bold"].Truthy()});
    if (style["width"].IsNumber()) {
      field->SetWordWrap(true);
      field->SetMultiline(true);
      field->SetFieldWidth(StyleNumber(style, "width", 0));
    }
    field->SetAutoSize(AutoSize::Left);
    field->MoveTo(a, b);
    const int added = AddNode(field, style, {}, false);
    if (added) SetText(added, *field, text);
    return give(added);
  }
  if (operation == "picture") {
    const auto holder = New<Container>();
    holder->MoveTo(a, b);
    const int added = AddNode(holder, Value::Record(), {}, false);
    if (added) {
      waiting_[added] = text;
      FetchPictures();
    }
    return give(added);
  }
  if (operation == "on") return give(Listen(text));
  if (operation == "after" || operation == "every") return give(StartTimer(a, operation == "every"));
  if (operation == "move") {
    Move(id, b, c);
  } else if (operation == "show") {
    if (DisplayObject* found = node()) found->SetVisible(request["args"][1].Truthy());
  } else if (operation == "setText") {
    if (auto* field = dynamic_cast<TextField*>(node())) SetText(id, *field, text);
  } else if (operation == "remove") {
    Forget(id);
  } else if (operation == "clear") {
    ForgetAll();
  } else if (operation == "cancel") {
    timers_.erase(id);
    listeners_.erase(id);
  } else {
    Refuse("sent what the channel does not allow");
  }
}

double ScriptGame::Seen(const Rect& box, Point at) const {
  const double whole = Area(box);
  if (!std::isfinite(whole)) return whole;
  const Rect shown = box.Translated(at).Intersected({0, 0, options_.width, options_.height});
  return shown.IsEmpty() ? 0 : Area(shown);
}

int ScriptGame::AddNode(const Ref<DisplayObject>& node, const Value& style, const Rect& box, bool isSeenOnly) {
  if (std::ssize(nodes_) >= MAX_NODES || All().nodes >= MAX_NODES) {
    Refuse(OverNodes());
    return 0;
  }
  const double pixels = isSeenOnly ? Seen(box, node->Position()) : Area(box);
  if (!(pixels_ + pixels <= MAX_PIXELS) || !(All().pixels + pixels <= MAX_PIXELS)) {
    Refuse(OverPixels());
    return 0;
  }
  if (style["alpha"].IsNumber() && !dynamic_cast<Container*>(node.Get()))
    node->SetAlpha(StyleNumber(style, "alpha", 1));
  // The surface alone takes the pointer, so that events tell where inside the game they happened.
  node->SetMouseEnabled(false);
  surface_->AddChild(node);
  nodes_[nextId_] = {.node = node, .seen = isSeenOnly ? std::optional(box) : std::nullopt, .pixels = pixels};
  pixels_ += pixels;
  All().pixels += pixels;
  ++All().nodes;
  return nextId_++;
}

bool ScriptGame::MayHold(int id, double pixels, int characters) {
  const auto found = nodes_.find(id);
  if (found == nodes_.end()) return false;
  Drawn& drawn = found->second;
  const double morePixels = pixels - drawn.pixels;
  const long moreCharacters = characters - drawn.characters;
  if (characters_ + moreCharacters > MAX_CHARACTERS || All().characters + moreCharacters > MAX_CHARACTERS) {
    Refuse(OverCharacters());
    return false;
  }
  if (!(pixels_ + morePixels <= MAX_PIXELS) || !(All().pixels + morePixels <= MAX_PIXELS)) {
    Refuse(OverPixels());
    return false;
  }
  pixels_ += morePixels;
  All().pixels += morePixels;
  characters_ += moreCharacters;
  All().characters += moreCharacters;
  drawn.pixels = pixels;
  drawn.characters = characters;
  return true;
}

void ScriptGame::Move(int id, double x, double y) {
  const auto found = nodes_.find(id);
  if (found == nodes_.end()) return;
  Drawn& drawn = found->second;
  const Point from = drawn.node->Position();
  drawn.node->MoveTo(x, y);
  if (drawn.seen && !MayHold(id, Seen(*drawn.seen, drawn.node->Position()), drawn.characters)) {
    drawn.node->MoveTo(from);
  }
}

void ScriptGame::SetText(int id, TextField& field, const QString& text) {
  const int characters = static_cast<int>(std::min<qsizetype>(text.size(), MAX_CHARACTERS + 1));
  if (!MayHold(id, 0, characters)) return;
  field.SetText(text);
  // Laid out here, inside the entry that asked for it, rather than when it is first painted.
  MayHold(id, Area(field.LocalBounds()), characters);
}

void ScriptGame::FetchPictures() {
  // A request that is answered at once asks for the next one from this loop, not from a call deeper down.
  if (isFetching_) return;
  isFetching_ = true;
  const auto done = qScopeGuard([this] { isFetching_ = false; });
  while (fetching_ < MAX_FETCHING && !waiting_.empty()) {
    const auto [id, path] = *waiting_.begin();
    waiting_.erase(waiting_.begin());
    ++fetching_;
    options_.loadPicture(path, Weak([this, id](const QByteArray& bytes, const QString& address) {
                           --fetching_;
                           PlacePicture(id, bytes, address);
                           FetchPictures();
                         }));
  }
}

void ScriptGame::PlacePicture(int id, const QByteArray& bytes, const QString& address) {
  if (stopped_ || bytes.isEmpty() || !nodes_.contains(id)) return;
  come_.push_back({id, bytes, address});
  // Inside an entry, as a file that is at hand comes at once, the decoding waits for the entry's end.
  if (!isEntered_) return DecodePictures();
  if (!decodeLater_) decodeLater_ = std::make_unique<Timer>();
  if (!decodeLater_->IsRunning()) decodeLater_->StartOnce(0, Weak([this] { DecodePictures(); }));
}

void ScriptGame::DecodePictures() {
  // A picture that comes while one is decoded waits its turn in this loop.
  if (isDecoding_ || isEntered_) return;
  isDecoding_ = true;
  while (!stopped_ && !come_.empty()) {
    const Come come = std::move(come_.front());
    come_.pop_front();
    if (!nodes_.contains(come.id)) continue;
    // A file that declares more pixels than the drawing has room for is not decoded at all.
    const double room = std::min(MAX_PIXELS - pixels_, MAX_PIXELS - All().pixels);
    const QString refused = "the picture " + come.address +
                            " is not shown: it is no picture that the drawing has room for (" +
                            QString::number(MAX_PIXELS, 'f', 0) + " pixels in all)";
    if (room < 1 || come.bytes.size() > MAX_PICTURE_BYTES) {
      options_.onRefusal(refused);
      continue;
    }
    // The decoding is the games' time, under their share as a call is; once the share is spent, the game is closed.
    const QString what = "the decoding of a picture";
    const double left = SHARE_MS - All().Spent(Clock::Elapsed());
    const bool isShareShort = left < CALL_LIMIT_MS;
    std::optional<ScriptFailure> failure;
    decoded_ = {};
    if (left <= 0) {
      failure = End(what, OverShare());
    } else {
      decodingRoom_ = room;
      decodingAddress_ = come.address;
      failure = Enter({{"op", "decode"}, {"room", room}}, what,
                      isShareShort ? static_cast<int>(std::ceil(left)) : CALL_LIMIT_MS,
                      isShareShort ? OverShare() : QString(), come.bytes);
      decodingRoom_ = 0;
      All().Ran(spentMs_);
    }
    if (failure) {
      isDecoding_ = false;
      if (failure->kind == ScriptFailure::Kind::Interrupted) Stop();
      return options_.onFailure(*failure);
    }
    if (stopped_) break;
    const Picture picture = std::exchange(decoded_, {});
    if (!picture) {
      options_.onRefusal(refused);
      continue;
    }
    Drawn& drawn = nodes_.at(come.id);
    drawn.pixels = Area(picture.Bounds());
    pixels_ += drawn.pixels;
    All().pixels += drawn.pixels;
    static_cast<Container&>(*drawn.node).AddChild(New<Bitmap>(picture, true));
  }
  isDecoding_ = false;
}

void ScriptGame::Forget(int id) {
  const auto found = nodes_.find(id);
  if (found == nodes_.end()) return;
  pixels_ -= found->second.pixels;
  characters_ -= found->second.characters;
  All().pixels -= found->second.pixels;
  All().characters -= found->second.characters;
  --All().nodes;
  found->second.node->Destroy();
  nodes_.erase(found);
  waiting_.erase(id);
}

void ScriptGame::ForgetAll() {
  All().nodes -= static_cast<int>(nodes_.size());
  All().pixels -= pixels_;
  All().characters -= characters_;
  for (const auto& [key, drawn] : std::exchange(nodes_, {})) drawn.node->Destroy();
  pixels_ = 0;
  characters_ = 0;
  waiting_.clear();
}

bool ScriptGame::MayAddLive() {
  if (std::ssize(timers_) + std::ssize(listeners_) < MAX_LIVE) return true;
  Refuse("kept more than " + QString::number(MAX_LIVE) + " timers and listeners at once");
  return false;
}

int ScriptGame::Listen(const QString& type) {
  struct Kind {
    const char* name;
    EventType event;
  };
  static const Kind KINDS[] = {{"pointerdown", Event::PRESS}, {"pointerup", Event::RELEASE},
                               {"pointermove", Event::MOVE},  {"keydown", Event::KEY_PRESS},
                               {"keyup", Event::KEY_RELEASE}, {"frame", Event::FRAME}};
  for (const Kind& kind : KINDS) {
    if (type != kind.name) continue;
    if (!MayAddLive()) return 0;
    const bool isKey = kind.event == Event::KEY_PRESS || kind.event == Event::KEY_RELEASE;
    const bool isFrame = kind.event == Event::FRAME;
    const QString what = QString("a %1 handler").arg(kind.name);
    const int id = nextId_++;
    listeners_[id] = surface_->Listen(kind.event, Weak([this, id, isKey, isFrame, what](Event& event) {
                                        Value record = Value::Record();
                                        if (isFrame) {
                                          record.Set("time", static_cast<double>(Clock::Elapsed()));
                                        } else if (isKey) {
                                          record.Set("code", event.keyCode);
                                          record.Set("key", event.text);
                                        } else {
                                          const Point local = surface_->GlobalToLocal(event.stage);
                                          record.Set("x", local.x);
                                          record.Set("y", local.y);
                                        }
                                        RunHandler(what, id, record, false);
                                      }));
    return id;
  }
  return 0;
}

int ScriptGame::StartTimer(double delayMs, bool repeats) {
  if (!MayAddLive()) return 0;
  const int id = nextId_++;
  auto& timer = timers_[id];
  timer = std::make_unique<Timer>();
  const auto run = Weak([this, id, repeats] {
    // A timer that runs once is forgotten before its handler, which may start another.
    if (!repeats) timers_.erase(id);
    RunHandler("a timer", id, Value::Record(), !repeats);
  });
  if (repeats) {
    timer->Start(delayMs, run);
  } else {
    timer->StartOnce(delayMs, run);
  }
  return id;
}
