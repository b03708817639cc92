// What the player does.

#include "platform/base/Numbers.h"
#include "tools/fakes/Fakes.h"
#include "tools/scenario/Forms.h"
#include "tools/scenario/Keyboard.h"
#include "tools/scenario/Step.h"
#include "tools/scenario/TestClient.h"

namespace scenario {
namespace {

// Only the pointer steps ask for this; one without "keys" gets the default Modifiers.
Modifiers HeldIn(const Value& step) { return step.Has("keys") ? ModifiersOf(TextOf(step["keys"])) : Modifiers(); }

// Each entry is the step's name, the further keys it takes ("?" marks one that may be left out)
// and its work. The value under the step's own name is the main argument: {"drag": A, "to": B}
// drags from A to B, and {"wait": 100} passes 100 to Wait.
const Step STEPS[] = {
    {"click", {"keys?"}, [](TestClient& client, const Value& step) { client.Click(step["click"], HeldIn(step)); }},
    {"right_click",
     {"keys?"},
     [](TestClient& client, const Value& step) { client.RightClick(step["right_click"], HeldIn(step)); }},
    {"double_click",
     {"keys?"},
     [](TestClient& client, const Value& step) { client.DoubleClick(step["double_click"], HeldIn(step)); }},
    {"hover", {"keys?"}, [](TestClient& client, const Value& step) { client.Hover(step["hover"], HeldIn(step)); }},
    {"press", {"keys?"}, [](TestClient& client, const Value& step) { client.Press(step["press"], HeldIn(step)); }},
    {"release",
     {"keys?"},
     [](TestClient& client, const Value& step) { client.Release(step["release"], HeldIn(step)); }},
    {"drag",
     {"to", "keys?"},
     [](TestClient& client, const Value& step) { client.Drag(step["drag"], step["to"], HeldIn(step)); }},
    {"wheel",
     {"by", "keys?"},
     [](TestClient& client, const Value& step) {
       client.Wheel(step["wheel"], ToInt(NumberOf(step["by"])), HeldIn(step));
     }},
    {"type", {}, [](TestClient& client, const Value& step) { client.Type(TextOf(step["type"])); }},
    {"key", {}, [](TestClient& client, const Value& step) { client.Key(TextOf(step["key"])); }},
    {"key_down", {}, [](TestClient& client, const Value& step) { client.KeyDown(TextOf(step["key_down"])); }},
    {"key_up", {}, [](TestClient& client, const Value& step) { client.KeyUp(TextOf(step["key_up"])); }},
    {"wait", {}, [](TestClient& client, const Value& step) { client.Wait(ToInt(NumberOf(step["wait"]))); }},
    {"copy", {}, [](TestClient&, const Value& step) { Fakes::Get().system.clipboard = TextOf(step["copy"]); }},
};

// The value under "pick_file" is the file's name, and "is" describes its contents. The step only
// leaves both in the shared fakes; it clicks nothing itself.
const Step PICK_FILE("pick_file", {"is"}, [](TestClient& client, const Value& step) {
  // A description that yields no bytes picks an empty file under that name.
  const QByteArray bytes = client.Server().FileFrom(step["is"]).bytes.value_or(QByteArray());
  Fakes::Get().system.fileToPick = {TextOf(step["pick_file"]), bytes};
});

const Step RESTART("restart", {}, [](TestClient& client, const Value& step) {
  // With a false flag the step does nothing.
  if (FlagOf(step["restart"])) client.Restart();
});

}  // namespace
}  // namespace scenario
