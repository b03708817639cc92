#include "tools/scenario/Garbler.h"

#include "brindlefen/pWire/Doors.h"
#include "tools/fakes/FakeHttp.h"
#include "tools/scenario/Forms.h"
#include "tools/scenario/Json.h"

namespace scenario {
namespace {

constexpr int MAX_CHANGES = 4;
constexpr int MAX_DELAY_MS = 3000;

Value Absurd(Dice& dice) {
  return dice.Pick(Json("[null, true, false, 0, 1, 2, -1, -7, 0.5, 99, 65536, 2147483647, -2147483648, 4294967296,"
                        " 1e18, -1e300, '', '0', 'x', '<b><a href=event:x>%0 &</font>', '../../x',"
                        " [], {}, [null], [[]], [0, -1, 2147483647], {'0': {}}, {'id': 1}]")
                       .Items());
}

// The text with markup around it, or repeated into a long one, as a name that a player chose might be. Its length
// stays bounded however often it is garbled again.
Value Distorted(const QString& text, Dice& dice) {
  constexpr int MAX_LENGTH = 5000;
  if (text.size() >= MAX_LENGTH) return text.left(dice.Below(MAX_LENGTH));
  if (dice.OneIn(3)) return text.repeated(1 + dice.Below(MAX_LENGTH / std::max<int>(text.size(), 1)));
  return "<font color='#ff0000'><b>" + text + "</b></font> <a href='event:x'>&lt;%0&amp;</a><img src='x'>";
}

// Changes one value at any depth.
void ChangeWithin(const Value& container, Dice& dice) {
  const Value::Entry entry = dice.Pick(container.Entries());
  if (!entry.value.IsEmpty() && !dice.OneIn(5)) return ChangeWithin(entry.value, dice);
  if (entry.value.IsText() && dice.OneIn(3)) return container.Set(entry.key, Distorted(entry.value.Text(), dice));
  if (dice.OneIn(4)) return container.Remove(entry.key);
  if (dice.OneIn(6)) return container.Set(entry.key, dice.Pick(container.Items()).DeepCopy());
  container.Set(entry.key, Absurd(dice));
}

// The markups that a text of the server's may hold; %1 is the text.
constexpr const char* MARKUPS[] = {
    "<a href='event:7_gamejoin'>%1</a>", "%1<img src='pics/markup-probe.png'>", "<font size='72'>%1</font>", "<b>%1",
    "%1 &amp; &lt;b&gt; &#37;0",
};
constexpr int PICTURE = 1;

// A list's element written once for many ({"repeat": n, "of": element}) stands for each of them.
Value Unrepeated(const Value& value) { return IsRepeat(value) ? value["of"] : value; }

// The place of a text within the payload as the client meets it, without the steps into repeated elements.
QStringList AsMet(const Value& payload, const QStringList& place) {
  QStringList at;
  Value value = payload;
  for (const QString& step : place) {
    if (step == "of" && IsRepeat(value)) {
      value = value["of"];
      continue;
    }
    at << step;
    value = value[step];
  }
  return at;
}

// Whether a text at that place of a reply's payload is a field that the client takes as markup on purpose.
bool IsDoor(std::span<const doors::Field> doors, const Value& item, const Value& payload, const QStringList& place) {
  const QString module = item["m"].Text(), action = item["a"].Text();
  const QStringList at = AsMet(payload, place);
  return std::ranges::any_of(doors, [&](const doors::Field& field) {
    if (!field.module || module != field.module || action != field.action) return false;
    const QStringList steps = QString(field.path).split('/');
    if (steps.size() != at.size()) return false;
    QStringList entries;  // what each "*" stands for
    for (qsizetype step = 0; step < steps.size(); ++step) {
      if (steps[step] == "*") {
        entries << at[step];
      } else if (steps[step] != at[step]) {
        return false;
      }
    }
    return std::ranges::all_of(field.when, [&](const doors::Condition& condition) {
      if (!condition.path) return true;
      Value value = payload;
      qsizetype entry = 0;
      for (const QString& step : QString(condition.path).split('/')) {
        value = Unrepeated(value[step == "*" ? entries.value(entry++) : step]);
      }
      // As loosely as the client reads it: a text "3" is a chat line of type 3 there too.
      return value.Exists() && value.Int(-1) == condition.value;
    });
  });
}

// A reply item that a payload carries for the client to run as one, as a chat message of a method does.
bool IsReplyItem(const Value& value) { return value["m"].IsText() && value["a"].IsText() && value.Has("p"); }

void MarkItem(const Value& item, std::span<const doors::Field> doors, int& next);

void MarkWithin(const Value& container, const Value& item, std::span<const doors::Field> doors, QStringList& at,
                int& next) {
  for (const Value::Entry& entry : container.Entries()) {
    at << entry.key;
    if (IsReplyItem(entry.value)) {
      MarkItem(entry.value, doors, next);
    } else if (entry.value.IsContainer()) {
      MarkWithin(entry.value, item, doors, at, next);
    } else if (entry.value.IsText()) {
      int kind = next++ % std::ssize(MARKUPS);
      if (kind == PICTURE && IsDoor(doors, item, item["p"], at)) kind = next++ % std::ssize(MARKUPS);
      container.Set(entry.key, QString(MARKUPS[kind]).arg(entry.value.Text()));
    }
    at.removeLast();
  }
}

void MarkItem(const Value& item, std::span<const doors::Field> doors, int& next) {
  const char* key = item.Has("error") ? "details" : "p";
  if (!item[key].IsContainer()) return;
  QStringList at;
  MarkWithin(item[key], item, doors, at, next);
}

}  // namespace

Value Marked(const Value& items, Dice& dice, std::span<const doors::Field> doors) {
  const Value copy = items.DeepCopy();
  int next = dice.Below(std::ssize(MARKUPS));
  for (const Value& item : copy) MarkItem(item, doors, next);
  return copy;
}

Value Garbled(const Value& items, Dice& dice) {
  const Value copy = items.DeepCopy();
  for (const Value& item : copy) {
    const char* key = item.Has("error") ? "details" : "p";
    if (dice.OneIn(20)) item.Set(key, Absurd(dice));
    for (int left = dice.Below(MAX_CHANGES + 1); left > 0 && !item[key].IsEmpty(); --left) {
      ChangeWithin(item[key], dice);
    }
  }
  return copy;
}

void Garble(FakeAnswer& answer, bool isReply, Dice& dice) {
  if (dice.OneIn(30)) answer.status = 0;
  if (dice.OneIn(6)) answer.delayMs += dice.Below(MAX_DELAY_MS);
  if (!isReply || dice.OneIn(2)) return;
  if (const auto items = Value::FromUtf8Json(answer.body)) answer.body = Garbled(*items, dice).ToJson().toUtf8();
}

}  // namespace scenario
