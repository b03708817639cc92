#include "platform/script/ScriptGame.h"

#include <QScopeGuard>
#include <cmath>

#include "platform/base/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"
#include "platform/display/Event.h"
#include "platform/text/TextField.h"

namespace {

// The drawing operations, in the order the writers' contract lists them.
const QStringList DRAW_OPERATIONS = {"rect",   "circle", "line", "text",  "picture", "move",   "show", "setText",
                                     "remove", "clear",  "on",   "after", "every",   "cancel", "now"};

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

// What a call of the game may spend.
ScriptEntry::Limit Spending(int limitMs, QString over = {}) {
  return {.ms = limitMs,
          .over = over.isEmpty() ? "ran over " + QString::number(limitMs) + " ms" : over,
          .memoryMiB = ScriptGame::CALL_MEMORY_MIB};
}

// Reads a game's style record, a list of arguments and the like: each read is made inside the running entry.
class Reader {
 public:
  explicit Reader(ScriptEntry& entry) : entry_(entry) {}

  ScriptValue At(const ScriptValue& list, int index) { return entry_.At(list, index); }
  ScriptValue Get(const ScriptValue& record, const char* key) { return entry_.Get(record, key); }
  double Number(const ScriptValue& record, const char* key, double otherwise) {
    return ScriptEntry::Number(Get(record, key)).value_or(otherwise);
  }
  double Argument(const ScriptValue& list, int index) { return ScriptEntry::Number(At(list, index)).value_or(0); }
  Color ColorOf(const ScriptValue& style, const char* key, Color otherwise) {
    return static_cast<Color>(Number(style, key, otherwise)) & 0xFFFFFF;
  }
  std::optional<Stroke> StrokeOf(const ScriptValue& style) {
    if (!ScriptEntry::Number(Get(style, "line"))) return std::nullopt;
    return Stroke{.color = ColorOf(style, "line", 0), .width = Number(style, "lineWidth", 1)};
  }
  QString Text(const ScriptValue& value) { return entry_.Text(value); }

 private:
  ScriptEntry& entry_;
};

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

}  // namespace

ScriptGame::ScriptGame(Options options)
    : options_(std::move(options)), surface_(New<GameSurface>(options_.width, options_.height)) {
  engine_ = std::make_unique<ScriptEngine>(static_cast<ScriptHost&>(*this));
  surface_->On(Event::PRESS, Weak([this] { surface_->TakeFocus(); }));
}

ScriptGame::~ScriptGame() { Stop(); }

void ScriptGame::Stop() {
  if (std::exchange(stopped_, true)) return;
  timers_.clear();
  listeners_.clear();
  waiting_.clear();
}

std::optional<ScriptFailure> ScriptGame::Load(const QString& program) {
  ScriptEntry entry(*engine_, "the program", Spending(LOAD_LIMIT_MS));
  // The program's own line numbers stay right: the wrapper adds nothing before its first line. A program that closes
  // the wrapper early runs its rest right here, inside the entry as well.
  ScriptValue wrapper;
  if (auto failure = entry.Evaluate("(function (exports, screen) {" + program + "\n})", "game", wrapper)) {
    return failure;
  }
  exports_ = entry.NewObject();
  const ScriptValue screen = entry.ScreenObject(DRAW_OPERATIONS, options_.width, options_.height);
  return entry.Call(wrapper, ScriptEntry::Undefined(), {exports_, screen});
}

std::optional<ScriptFailure> ScriptGame::Create(const QString& className) {
  // Only what the program exported itself: not what every object inherits, such as its constructor.
  ScriptEntry entry(*engine_, "the constructor", Spending(LOAD_LIMIT_MS));
  return entry.Construct(exports_, className, instance_);
}

std::optional<ScriptFailure> ScriptGame::Init(const Value& start, Callback<> onReady) {
  onReady_ = std::move(onReady);
  QStringList names;
  for (const auto& [name, operation] : options_.host) names << name;
  ScriptEntry entry(*engine_, "Init", Spending(LOAD_LIMIT_MS));
  return entry.CallMethod(instance_, "Init", {entry.HostObject(names), entry.FromJson(start), entry.ReadyFunction()});
}

void ScriptGame::Ready() {
  if (!std::exchange(readyCalled_, true)) onReady_();
}

double ScriptGame::Spent(std::int64_t nowMs) {
  const std::int64_t from = nowMs - SHARE_WINDOW_MS;
  while (!runs_.empty() && runs_.front().first <= from) {
    spentMs_ -= runs_.front().second;
    runs_.pop_front();
  }
  return runs_.empty() ? (spentMs_ = 0) : spentMs_;
}

void ScriptGame::RunHandler(const QString& what, const ScriptValue& function, const Value& event) {
  if (stopped_) return;
  // A call may run up to its limit, but no further than what is left of the game's share of the last window. The
  // window is on the client's clock, which is the time of the world outside in a real client, and what a call runs is
  // time of the world outside always.
  const SteadyClock::time_point began = SteadyClock::now();
  const double left = SHARE_MS - Spent(Clock::Elapsed());
  const ScriptEntry::Limit limit =
      left < CALL_LIMIT_MS
          ? Spending(static_cast<int>(std::ceil(left)), "went past the game's share of " + QString::number(SHARE_MS) +
                                                            " ms in " + QString::number(SHARE_WINDOW_MS) + " ms")
          : Spending(CALL_LIMIT_MS);
  std::optional<ScriptFailure> failure;
  {
    ScriptEntry entry(*engine_, what, limit);
    failure = entry.Call(function, ScriptEntry::Undefined(), {entry.FromJson(event)});
  }
  const SteadyClock::time_point ended = SteadyClock::now();
  const double ran = std::chrono::duration<double, std::milli>(ended - began).count();
  runs_.emplace_back(Clock::Elapsed(), ran);
  spentMs_ += ran;
  if (!failure) return;
  // A handler that runs away would do so again at the next frame; one that throws stops only itself.
  if (failure->kind == ScriptFailure::Kind::Interrupted) Stop();
  options_.onFailure(*failure);
}

Value ScriptGame::CallHost(int index, const Value& arguments) {
  if (stopped_ || index < 0 || index >= std::ssize(options_.host)) return Value();
  return options_.host[index].second(arguments);
}

ScriptValue ScriptGame::Draw(ScriptEntry& entry, const QString& operation, const ScriptValue& arguments) {
  const ScriptValue none = ScriptEntry::Undefined();
  if (stopped_) return none;
  Reader read(entry);
  const ScriptValue style = read.At(arguments, 4);
  const auto id = [&] { return static_cast<int>(read.Argument(arguments, 0)); };
  const auto node = [&]() -> DisplayObject* {
    const auto found = nodes_.find(id());
    return found == nodes_.end() ? nullptr : found->second.node.Get();
  };
  if (operation == "rect" || operation == "circle" || operation == "line") {
    const auto shape = New<Container>();
    const double a = read.Argument(arguments, 0), b = read.Argument(arguments, 1), c = read.Argument(arguments, 2);
    if (operation == "rect") {
      const double d = read.Argument(arguments, 3), radius = read.Number(style, "radius", 0);
      const Fill fill = Fill::Solid(read.ColorOf(style, "fill", 0), read.Number(style, "alpha", 1));
      const std::optional<Stroke> stroke = read.StrokeOf(style);
      if (radius > 0) {
        shape->Draw().AddRoundRect({0, 0, c, d}, radius, fill, stroke);
      } else {
        shape->Draw().AddRect({0, 0, c, d}, fill, stroke);
      }
      shape->MoveTo(a, b);
      // A plain rectangle is painted only where it is seen; other shapes are painted whole.
      const Rect box = WithLine({0, 0, c, d}, stroke);
      return ScriptEntry::Of(AddNode(entry, shape, style, box, !(radius > 0)));
    }
    if (operation == "circle") {
      const ScriptValue circleStyle = read.At(arguments, 3);
      const std::optional<Stroke> stroke = read.StrokeOf(circleStyle);
      shape->Draw().AddCircle(
          {0, 0}, c, Fill::Solid(read.ColorOf(circleStyle, "fill", 0), read.Number(circleStyle, "alpha", 1)), stroke);
      shape->MoveTo(a, b);
      return ScriptEntry::Of(AddNode(entry, shape, circleStyle, WithLine({-c, -c, 2 * c, 2 * c}, stroke), false));
    }
    const double d = read.Argument(arguments, 3);
    const Stroke stroke{.color = read.ColorOf(style, "line", 0), .width = read.Number(style, "lineWidth", 1)};
    shape->Draw().AddLine({a, b}, {c, d}, stroke);
    return ScriptEntry::Of(AddNode(entry, shape, style, WithLine({a, b, c - a, d - b}, stroke), false));
  }
  if (operation == "text") {
    const ScriptValue textStyle = read.At(arguments, 3);
    const QString text = read.Text(read.At(arguments, 2));
    const auto field = New<TextField>();
    field->SetSelectable(false);
    field->SetDefaultFormat({.size = read.Number(textStyle, "size", 12),
                             .color = read.ColorOf(textStyle, "color", 0),
                             .bold = ScriptEntry::Truthy(read.Get(textStyle, "bold"))});
    if (const auto width = ScriptEntry::Number(read.Get(textStyle, "width"))) {
      field->SetWordWrap(true);
      field->SetMultiline(true);
      field->SetFieldWidth(*width);
    }
    field->SetAutoSize(AutoSize::Left);
    field->MoveTo(read.Argument(arguments, 0), read.Argument(arguments, 1));
    const int added = AddNode(entry, field, textStyle, {}, false);
    if (added) SetText(entry, added, *field, text);
    return ScriptEntry::Of(added);
  }
  if (operation == "picture") {
    const auto holder = New<Container>();
    holder->MoveTo(read.Argument(arguments, 0), read.Argument(arguments, 1));
    const QString path = read.Text(read.At(arguments, 2));
    const int added = AddNode(entry, holder, none, {}, false);
    if (added) {
      waiting_[added] = path;
      FetchPictures();
    }
    return ScriptEntry::Of(added);
  }
  if (operation == "move") {
    Move(entry, id(), read.Argument(arguments, 1), read.Argument(arguments, 2));
  } else if (operation == "show") {
    if (DisplayObject* found = node()) found->SetVisible(ScriptEntry::Truthy(read.At(arguments, 1)));
  } else if (operation == "setText") {
    if (auto* field = dynamic_cast<TextField*>(node())) SetText(entry, id(), *field, read.Text(read.At(arguments, 1)));
  } else if (operation == "remove") {
    Forget(id());
  } else if (operation == "clear") {
    for (const auto& [key, drawn] : std::exchange(nodes_, {})) drawn.node->Destroy();
    pixels_ = 0;
    characters_ = 0;
    waiting_.clear();
  } else if (operation == "on") {
    return ScriptEntry::Of(Listen(entry, read.Text(read.At(arguments, 0)), read.At(arguments, 1)));
  } else if (operation == "after" || operation == "every") {
    return ScriptEntry::Of(StartTimer(entry, read.Argument(arguments, 0), read.At(arguments, 1), operation == "every"));
  } else if (operation == "cancel") {
    timers_.erase(id());
    listeners_.erase(id());
  } else if (operation == "now") {
    return ScriptEntry::Of(static_cast<double>(Clock::Elapsed()));
  }
  return none;
}

double ScriptGame::Seen(const Rect& box, Point at) const {
  const double whole = Area(box);
  if (!std::isfinite(whole)) return whole;
  const Rect shown = box.Translated(at).Intersected({0, 0, options_.width, options_.height});
  return shown.IsEmpty() ? 0 : Area(shown);
}

int ScriptGame::AddNode(ScriptEntry& entry, const Ref<DisplayObject>& node, const ScriptValue& style, const Rect& box,
                        bool isSeenOnly) {
  if (std::ssize(nodes_) >= MAX_NODES) {
    entry.Interrupt("kept more than " + QString::number(MAX_NODES) + " nodes drawn at once");
    return 0;
  }
  const double pixels = isSeenOnly ? Seen(box, node->Position()) : Area(box);
  if (!(pixels_ + pixels <= MAX_PIXELS)) {
    entry.Interrupt(OverPixels());
    return 0;
  }
  Reader read(entry);
  if (const auto alpha = ScriptEntry::Number(read.Get(style, "alpha"));
      alpha && !dynamic_cast<Container*>(node.Get())) {
    node->SetAlpha(*alpha);
  }
  // The surface alone takes the pointer, so that events tell where inside the game they happened.
  node->SetMouseEnabled(false);
  surface_->AddChild(node);
  nodes_[nextId_] = {.node = node, .seen = isSeenOnly ? std::optional(box) : std::nullopt, .pixels = pixels};
  pixels_ += pixels;
  return nextId_++;
}

bool ScriptGame::MayHold(ScriptEntry& entry, int id, double pixels, int characters) {
  const auto found = nodes_.find(id);
  if (found == nodes_.end()) return false;
  Drawn& drawn = found->second;
  const double allPixels = pixels_ - drawn.pixels + pixels;
  const long allCharacters = characters_ - drawn.characters + characters;
  if (allCharacters > MAX_CHARACTERS) {
    entry.Interrupt("kept more than " + QString::number(MAX_CHARACTERS) + " characters of text at once");
    return false;
  }
  if (!(allPixels <= MAX_PIXELS)) {
    entry.Interrupt(OverPixels());
    return false;
  }
  pixels_ = allPixels;
  characters_ = allCharacters;
  drawn.pixels = pixels;
  drawn.characters = characters;
  return true;
}

void ScriptGame::Move(ScriptEntry& entry, int id, double x, double y) {
  const auto found = nodes_.find(id);
  if (found == nodes_.end()) return;
  Drawn& drawn = found->second;
  const Point from = drawn.node->Position();
  drawn.node->MoveTo(x, y);
  if (drawn.seen && !MayHold(entry, id, Seen(*drawn.seen, drawn.node->Position()), drawn.characters)) {
    drawn.node->MoveTo(from);
  }
}

void ScriptGame::SetText(ScriptEntry& entry, int id, TextField& field, const QString& text) {
  const int characters = static_cast<int>(std::min<qsizetype>(text.size(), MAX_CHARACTERS + 1));
  if (!MayHold(entry, id, 0, characters)) return;
  field.SetText(text);
  // Laid out here, inside the entry that asked for it, rather than when it is first painted.
  MayHold(entry, id, Area(field.LocalBounds()), characters);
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
  if (stopped_ || bytes.isEmpty()) return;
  const auto found = nodes_.find(id);
  if (found == nodes_.end()) return;
  // A file that declares more pixels than the drawing has room for is not decoded at all.
  const double room = MAX_PIXELS - pixels_;
  const Picture picture = Picture::Decode(bytes, address, room);
  if (!picture) {
    return options_.onRefusal("the picture " + address +
                              " is not shown: it is no picture that the drawing has room for (" +
                              QString::number(MAX_PIXELS, 'f', 0) + " pixels in all)");
  }
  found->second.pixels = Area(picture.Bounds());
  pixels_ += found->second.pixels;
  static_cast<Container&>(*found->second.node).AddChild(New<Bitmap>(picture, true));
}

void ScriptGame::Forget(int id) {
  const auto found = nodes_.find(id);
  if (found == nodes_.end()) return;
  pixels_ -= found->second.pixels;
  characters_ -= found->second.characters;
  found->second.node->Destroy();
  nodes_.erase(found);
  waiting_.erase(id);
}

bool ScriptGame::MayAddLive(ScriptEntry& entry) {
  if (std::ssize(timers_) + std::ssize(listeners_) < MAX_LIVE) return true;
  entry.Interrupt("kept more than " + QString::number(MAX_LIVE) + " timers and listeners at once");
  return false;
}

int ScriptGame::Listen(ScriptEntry& entry, const QString& type, const ScriptValue& handler) {
  if (!ScriptEntry::IsCallable(handler)) return 0;
  struct Kind {
    const char* name;
    EventType event;
  };
  static const Kind KINDS[] = {{"pointerdown", Event::PRESS}, {"pointerup", Event::RELEASE},
                               {"pointermove", Event::MOVE},  {"keydown", Event::KEY_PRESS},
                               {"keyup", Event::KEY_RELEASE}, {"frame", Event::FRAME}};
  for (const Kind& kind : KINDS) {
    if (type != kind.name) continue;
    if (!MayAddLive(entry)) return 0;
    const bool isKey = kind.event == Event::KEY_PRESS || kind.event == Event::KEY_RELEASE;
    const bool isFrame = kind.event == Event::FRAME;
    const QString what = QString("a %1 handler").arg(kind.name);
    const int id = nextId_++;
    listeners_[id] = surface_->Listen(kind.event, Weak([this, handler, isKey, isFrame, what](Event& event) {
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
                                        RunHandler(what, handler, record);
                                      }));
    return id;
  }
  return 0;
}

int ScriptGame::StartTimer(ScriptEntry& entry, double delayMs, const ScriptValue& handler, bool repeats) {
  if (!ScriptEntry::IsCallable(handler) || !MayAddLive(entry)) return 0;
  const int id = nextId_++;
  auto& timer = timers_[id];
  timer = std::make_unique<Timer>();
  const auto run = Weak([this, handler, id, repeats] {
    // A timer that runs once is forgotten before its handler, which may start another.
    if (!repeats) timers_.erase(id);
    RunHandler("a timer", handler, Value::Record());
  });
  if (repeats) {
    timer->Start(delayMs, run);
  } else {
    timer->StartOnce(delayMs, run);
  }
  return id;
}
