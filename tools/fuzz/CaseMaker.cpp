#include "tools/fuzz/CaseMaker.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <span>

#include "brindlefen/pWire/cModuleBase.h"
#include "platform/base/Xml.h"
#include "tools/scenario/Process.h"

namespace fuzz {
namespace {

// Beyond the codes that are known, any below this one, and a few that no server should send.
constexpr int MAX_ERROR_CODE = 5000;
const std::vector<int> ODD_ERROR_CODES = {cModuleBase::SERVER_UNAVAILABLE, 0, -7, INT_MAX, INT_MIN};
constexpr int ERROR_BLOCK = 100;  // a module's codes lie together
constexpr int MAX_WAIT_MS = 2500;
constexpr int CLOSING_STEPS = 25;
// The modules are asked which codes up to this one they answer themselves; some lie far beyond the others.
constexpr int MAX_PROBED_CODE = 1 << 15;

const std::vector<const char*> KEYS = {"esc",      "enter",     "space",  "tab",    "up",     "down",   "left",
                                       "right",    "backspace", "delete", "home",   "end",    "pageup", "pagedown",
                                       "multiply", "ctrl+i",    "ctrl+m", "ctrl+a", "ctrl+v", "f1",     "w"};
const std::vector<const char*> TEXTS = {"a", "Рыцарь", "12", "-1", "<b>&amp;", "%0 %1", "  ", "99999999999"};
const std::vector<const char*> POINTER_ACTS = {"click", "click", "click", "right_click", "double_click", "hover"};

bool IsExpectation(const Value& step) {
  return std::ranges::any_of(std::array{"see", "not_see", "sent", "not_sent", "option", "cursor", "shot"},
                             [&](const char* key) { return step.Has(key); });
}

// The codes that the module answers itself.
std::vector<int> HandledErrors(cModuleBase& module) {
  // What a handler looks at, so that none passes a code by for want of details.
  const Value details{{"c", Value::List()}, {"r", "r"}, {"to", 0}, {"tid", 1}, {"ip", "192.0.2.1"}, {"expire", 1}};
  std::vector<int> answered;
  // Below 2: the lost authorisation, which ends the session, and the unreachable server, which is tried anyway.
  for (int code = cModuleBase::ERROR_AUTH_NEED + 1; code < MAX_PROBED_CODE; ++code) {
    try {
      if (module.HandleError(code, details)) answered.push_back(code);
    } catch (const std::exception&) {
      answered.push_back(code);  // a code that makes a module throw is worth trying again in earnest
    }
  }
  return answered;
}

}  // namespace

CaseMaker::CaseMaker(std::vector<scenario::Case> models, unsigned seed) : models_(std::move(models)), dice_(seed) {
  {
    TestClient client({.start = "city", .allowErrors = true});
    for (const auto& [id, module] : client.Main().GetModules()) {
      modules_.push_back(id);
      QStringList actions = module->GetActionIds();
      actions.sort();
      for (const QString& action : actions) actions_.emplace_back(id, action);
    }
    for (const scenario::Case& model : models_) {
      for (const Value& step : model.form["steps"]) Learn(client, step);
    }
    for (const char* language : {"ru", "en"}) LearnErrorTable(client, QString("locales/%1/errors.xml").arg(language));
    LearnHandledErrors(client);
  }
  // The map's module answers its own codes only while the map is shown.
  {
    TestClient onMap({.start = "map", .allowErrors = true});
    LearnHandledErrors(onMap);
  }
  std::ranges::sort(errors_);
  errors_.erase(std::ranges::unique(errors_).begin(), errors_.end());
}

void CaseMaker::Learn(TestClient& client, const Value& step) {
  LearnItems(step["reply"]);
  LearnItems(step["answer"]["with"]);
  if (step.Has("show")) LearnItems(client.Server().AskStandIn("c", "Say", {{"msg", "//show^" + step["show"].Text()}}));
  if (const Value command = step["sent"].Or(step["play"]); command.Has("m")) {
    LearnItems(client.Server().AskStandIn(command["module"].Text(), command["m"].Text(), command["p"].DeepCopy()));
  }
}

void CaseMaker::LearnItems(const Value& items) {
  for (const Value& item : items) {
    if (!item.IsRecord()) continue;
    items_.push_back(item.DeepCopy());
    payloads_[{item["m"].Text(), item["a"].Text()}].push_back(items_.back()["p"]);
    if (item["error"].IsNumber()) errors_.emplace_back(item["m"].Text(), item["error"].Int());
  }
}

void CaseMaker::LearnErrorTable(TestClient& client, const QString& path) {
  const auto bytes = client.Server().FileFrom({{"copy", path}}).bytes;
  for (const XmlNode& module : XmlNode::Parse(QString::fromUtf8(bytes.value_or(""))).Children("MODULE")) {
    for (const XmlNode& error : module.Children("ERROR")) {
      errors_.emplace_back(module["@ID"].Text(), error["@ID"].Text().toInt());
    }
  }
}

void CaseMaker::LearnHandledErrors(TestClient& client) {
  for (const auto& [id, module] : client.Main().GetModules()) {
    // A handler may close a screen, show a dialog or send a command: each module is asked in a copy of the client, so
    // that what one answered leaves the others as they were.
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot ask the modules about their error codes");
    const pid_t copy = scenario::Fork([&, module = module] {
      close(ends[0]);
      const std::vector<int> answered = HandledErrors(*module);
      const auto bytes = std::as_bytes(std::span(answered));
      for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t written = write(ends[1], bytes.data() + at, bytes.size() - at);
        if (written <= 0) break;
        at += std::size_t(written);
      }
    });
    close(ends[1]);
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t got = 0; (got = read(ends[0], buffer, sizeof buffer)) > 0;) bytes.append(buffer, got);
    close(ends[0]);
    std::vector<int> answered(std::size_t(bytes.size()) / sizeof(int));
    if (!answered.empty()) std::memcpy(answered.data(), bytes.constData(), answered.size() * sizeof(int));
    waitpid(copy, nullptr, 0);
    // A module that answers nearly every code alike, as one whose screen is closed may, names none of its own.
    if (std::ssize(answered) > MAX_PROBED_CODE / 2) continue;
    for (const int each : answered) errors_.emplace_back(id, each);
  }
}

QStringList CaseMaker::Known() const {
  QStringList lines;
  for (const QString& id : modules_) {
    const auto actions = std::ranges::count(actions_, id, &std::pair<QString, QString>::first);
    QStringList codes;
    for (const auto& [module, code] : errors_) {
      if (module == id) codes << QString::number(code);
    }
    lines << QString("%1: %2 actions, errors %3").arg(id).arg(actions).arg(codes.join(' '));
  }
  return lines;
}

Value CaseMaker::Make() {
  const Value form = dice_.Pick(models_).form.DeepCopy();
  const Value steps = Value::List({{{"standin", true}}});
  const auto add = [&](const Value& step) { steps.Push({{"try", step}}); };

  // One case in four puts markup into every text of every reply, and fails where the client takes one for markup.
  isMarked_ = dice_.OneIn(4);
  // Up to some point the scenario runs undisturbed, so that deep screens are reached too.
  int calmSteps = dice_.Below(form["steps"].Size());
  for (const Value& step : form["steps"]) {
    if (calmSteps-- == 0) steps.Push({{"garble", dice_.Below(INT_MAX)}});
    if (IsExpectation(step)) continue;
    if (isMarked_ && step["reply"].IsList()) {
      step.Set("reply", Marked(step["reply"], dice_));
    } else if (calmSteps < 0 && step["reply"].IsList()) {
      step.Set("reply", Garbled(step["reply"], dice_));
    }
    add(step);
    while (calmSteps < 0 && dice_.OneIn(3)) add(Noise());
  }
  for (int left = CLOSING_STEPS; left > 0; --left) add(Noise());
  if (isMarked_) steps.Push({{"not_requested", scenario::MARKUP_PROBE}});

  form.Set("steps", steps);
  form.Set("allow_errors", true);
  // A scenario's own bounds are set for what it alone does; the case made of it mixes in the replies of others, some of
  // them long, so only the run's bounds judge it.
  form.Remove("most_seconds");
  form.Remove("most_mib");
  return form;
}

Value CaseMaker::Noise() {
  const auto reply = [&](const Value& item) {
    const Value items = Value::List({item});
    return Value{{"reply", isMarked_ ? Marked(items, dice_) : Garbled(items, dice_)}};
  };
  switch (dice_.Below(12)) {
    case 0:
    case 1:
    case 2:
      return reply(AnyAction());
    case 3:
      return reply(dice_.Pick(items_));
    case 4:
      return reply(AnyError());
    case 5:
      return {{"wait", dice_.Below(MAX_WAIT_MS)}};
    case 6:
      return dice_.OneIn(4) ? Value{{"type", dice_.Pick(TEXTS)}} : Value{{"key", dice_.Pick(KEYS)}};
    case 7:
      return {{"drag", AnyPoint()}, {"to", AnyPoint()}};
    case 8:
      return {{"wheel", AnyPoint()}, {"by", dice_.Below(21) - 10}};
    default:
      return {{dice_.Pick(POINTER_ACTS), AnyPoint()}};
  }
}

Value CaseMaker::AnyAction() {
  const auto& action = dice_.Pick(actions_);
  const auto known = payloads_.find(action);
  return {{"m", action.first},
          {"a", action.second},
          {"p", known != payloads_.end() ? dice_.Pick(known->second) : dice_.Pick(items_)["p"]}};
}

Value CaseMaker::AnyError() {
  QString module = dice_.Pick(modules_);
  int code = dice_.Below(MAX_ERROR_CODE);
  if (dice_.OneIn(8)) code = cModuleBase::ERROR_AUTH_NEED;
  if (dice_.OneIn(8)) code = dice_.Pick(ODD_ERROR_CODES);
  if (!errors_.empty() && dice_.OneIn(2)) {
    const auto& known = dice_.Pick(errors_);
    code = known.second;
    // The module's own code may know neighbours that no scenario uses.
    if (dice_.OneIn(3)) code += dice_.Below(ERROR_BLOCK) - code % ERROR_BLOCK;
    if (!dice_.OneIn(4)) module = known.first;
  }
  return {{"m", module}, {"error", code}, {"details", dice_.Pick(items_)["details"]}};
}

Value CaseMaker::AnyPoint() {
  const Point screen = TestClient::Options().screen;
  return Value::List({dice_.Below(screen.x), dice_.Below(screen.y)});
}

}  // namespace fuzz
