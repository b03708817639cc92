// What the player should see and hear.

#include <QRegularExpression>

#include "brindlefen/cMain.h"
#include "platform/base/Numbers.h"
#include "platform/storage/Files.h"
#include "platform/text/TextField.h"
#include "tools/fakes/Fakes.h"
#include "tools/scenario/Forms.h"
#include "tools/scenario/Screen.h"
#include "tools/scenario/Step.h"
#include "tools/scenario/Sweep.h"
#include "tools/scenario/TestClient.h"
#include "tools/scenario/TextSearch.h"

namespace scenario {
namespace {

const Step SEE("see", {"count?"}, [](TestClient& client, const Value& step) {
  client.See(step["see"], step.Has("count") ? std::optional(ToInt(NumberOf(step["count"]))) : std::nullopt);
});

const Step NOT_SEE("not_see", {}, [](TestClient& client, const Value& step) { client.NotSee(step["not_see"]); });

// Two texts that are both shown, each in a field of its own that does not reach into the other's.
const Step APART("apart", {}, [](TestClient& client, const Value& step) {
  const Value texts = step["apart"];
  if (texts.Size() != 2) throw StepFailure("apart takes two texts");
  client.Settle();
  std::vector<Rect> areas;
  for (const QString& text : {TextOf(texts[0]), TextOf(texts[1])}) {
    const std::vector<Rect> found = FindText(text);
    if (found.empty()) throw StepFailure("expected to see \"" + text + "\"");
    areas.push_back(found.back());
  }
  if (areas[0].Intersects(areas[1])) {
    throw StepFailure("\"" + TextOf(texts[0]) + "\" and \"" + TextOf(texts[1]) + "\" overlap");
  }
});

// Some visible field shows the text with none of its letters cut, by a clip that holds the field or by its own edge.
const Step WHOLE("whole", {}, [](TestClient& client, const Value& step) {
  client.Settle();
  const QString text = TextOf(step["whole"]);
  if (IsShownWhole(text)) return;
  throw StepFailure("expected to see \"" + text + "\" whole, but " +
                    (FindText(text).empty() ? QString("it is not shown") : "a clip or its field's edge cuts it"));
});

// The control at the target stands clear: nothing else that takes the pointer reaches into its box, and no frame of
// a panel round it is painted over its edge.
const Step CLEAR("clear", {}, [](TestClient& client, const Value& step) {
  client.Settle();
  const std::optional<Point> at = LocateTarget(client, step["clear"]);
  if (!at) throw StepFailure("expected to see " + step["clear"].ToJson() + "; " + DescribeScreen(step["clear"]));
  if (const QStringList found = WhatOverlaps(*at); !found.isEmpty()) {
    throw StepFailure("expected " + step["clear"].ToJson() + " to stand clear, but " + found.join("; "));
  }
});

// No field of the open windows and dialogs shows a Russian word, but within the texts listed, which the server sent.
// The game screen behind them is looked at only while none is open. A screen with no text at all fails, so that the
// step cannot pass for want of anything to read.
const Step NO_RUSSIAN("no_russian", {}, [](TestClient& client, const Value& step) {
  static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  const Value form = step["no_russian"];
  if (!form.IsList() && !(form.IsBool() && form.Truthy())) {
    throw StepFailure("true or a list of texts is needed, not " + form.ToJson());
  }
  client.Settle();
  QStringList allowed;
  for (const Value& text : form) allowed.push_back(Squeezed(TextOf(text)));
  std::vector<Ref<TextField>> fields = VisibleOfType<TextField>();
  const Ref<Container>& windows = client.Main().GetDialogSprite();
  if (std::ranges::any_of(fields, [&](const auto& field) { return windows->Contains(field); })) {
    std::erase_if(fields, [&](const auto& field) { return !windows->Contains(field); });
  }
  if (std::ranges::none_of(fields, [](const auto& field) { return !TextShownBy(*field).trimmed().isEmpty(); })) {
    throw StepFailure("expected no Russian text, but there is no text to look at");
  }
  QStringList russian;
  for (const Ref<TextField>& field : fields) {
    QString shown = TextShownBy(*field);
    for (const QString& text : allowed) shown.remove(text);
    if (shown.contains(cyrillic)) russian.push_back("\"" + shown.trimmed() + "\"");
  }
  if (!russian.isEmpty()) throw StepFailure("expected no Russian text, but saw " + russian.join(", "));
});

const Step OPTION("option", {}, [](TestClient& client, const Value& step) {
  const Value form = step["option"];
  CheckKeys(form, {"branch", "name", "is"});
  client.ExpectOption(TextOf(form["branch"]), TextOf(form["name"]), form["is"]);
});

const Step CURSOR("cursor", {}, [](TestClient& client, const Value& step) {
  const Value form = step["cursor"];
  CheckKeys(form, {"family?", "type"});
  client.ExpectCursor(form["family"].Text("adventure"), ToInt(NumberOf(form["type"])));
});

const Step SHOT("shot", {}, [](TestClient& client, const Value& step) {
  const auto path = files::Join(ShotsFolder(), TextOf(step["shot"]) + ".png");
  if (!path) throw StepFailure("the name leaves the folder of the shots");
  ShotsFolder().isEmpty() ? client.Settle() : client.Shot(*path);
});

const Step QUIT("quit", {}, [](TestClient& client, const Value& step) {
  client.Settle();
  const bool hasQuit = Fakes::Get().system.hasQuit;
  if (hasQuit != FlagOf(step["quit"])) throw StepFailure(hasQuit ? "the client has quit" : "the client runs on");
});

const Step RECORD_STEPS[] = {
    {"sound", {}, [](TestClient& client, const Value& step) { client.ExpectSound(TextOf(step["sound"])); }},
    {"no_sound",
     {},
     [](TestClient& client, const Value& step) { client.ExpectSound(TextOf(step["no_sound"]), false); }},
    {"opened", {}, [](TestClient& client, const Value& step) { client.ExpectOpened(TextOf(step["opened"])); }},
    {"not_opened",
     {},
     [](TestClient& client, const Value& step) { client.ExpectOpened(TextOf(step["not_opened"]), false); }},
    {"requested", {}, [](TestClient& client, const Value& step) { client.ExpectRequested(TextOf(step["requested"])); }},
    {"not_requested",
     {},
     [](TestClient& client, const Value& step) { client.ExpectRequested(TextOf(step["not_requested"]), false); }},
    {"clipboard", {}, [](TestClient& client, const Value& step) { client.ExpectClipboard(TextOf(step["clipboard"])); }},
};

}  // namespace
}  // namespace scenario
