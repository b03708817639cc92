#include "tools/standin/Call.h"

namespace {

// The heroes of the account differ in their common record and their place; they share army, bag and money.
void SwitchTo(const Value& state, const Value& chosen) {
  const Value common = state["hero"]["h"];
  const Value left = state["heroes"].Find("hid", common["hid"]);
  left.Set("place", state["place"]);
  for (const auto& [key, value] : chosen.Entries()) {
    if (key != "place") common.Set(key, value);
  }
  state["hero"]["p"]["params"].Set("level", chosen["level"]);
  state.Set("place", chosen["place"]);
}

const standin::Handler SET_HERO("user", "SetHero", [](standin::Call& call) {
  const Value chosen = call.state["heroes"].Find("hid", call.command.params["id"]);
  if (chosen.Exists() && chosen["hid"] != call.state["hero"]["h"]["hid"]) SwitchTo(call.state, chosen);
  call.AddAnswer("user/SetHero");
});

}  // namespace
