/*
 * Handles the "user" commands that switch, create, delete and restore heroes or drop a contact,
 * each by changing the call's state and then naming the answer to send. Switching and creating
 * share one routine that moves the chosen hero's record into the current one. Commands that name
 * an existing hero by id first offer the call to the Tactics handler and stop if it takes it.
 */
#include "tools/standin/Call.h"
#include "tools/standin/handlers/Tactics.h"

namespace {

// The heroes of the account differ in their common record and their place; they share army, bag and money.
void SwitchTo(const Value& state, const Value& chosen) {
  const Value common = state["hero"]["h"];
  // Looked up before the loop, which overwrites the current hid with the chosen one.
  const Value left = state["heroes"].Find("hid", common["hid"]);
  left.Set("place", state["place"]);
  for (const auto& [key, value] : chosen.Entries()) {
    if (key != "place") common.Set(key, value);
  }
  state["hero"]["p"]["params"].Set("level", chosen["level"]);
  state.Set("place", chosen["place"]);
}

const standin::Handler SET_HERO("user", "SetHero", [](standin::Call& call) {
  if (standin::AnswerForTacticsHero(call)) return;
  const Value chosen = call.state["heroes"].Find("hid", call.command.params["id"]);
  // An unknown id or the current hero's own id changes nothing, but the answer still goes out.
  if (chosen.Exists() && chosen["hid"] != call.state["hero"]["h"]["hid"]) SwitchTo(call.state, chosen);
  call.AddAnswer("user/SetHero");
});

const standin::Handler CREATE_HERO("user", "CreateHero", [](standin::Call& call) {
  const Value heroes = call.state["heroes"];
  const QString looks = call.command.params["id"].Text();
  // With two heroes listed, the new one gets hid 3.
  const Value hero = {{"hid", heroes.Size() + 1},
                      {"hname", call.command.params["name"]},
                      {"thpic", looks},
                      {"thport", looks},
                      {"level", 1},
                      {"clan_id", 0},
                      {"dd", 0},
                      {"place", {{"status", 0}, {"x", 50}, {"y", 50}}}};
  heroes.Push(hero);
  SwitchTo(call.state, hero);
  call.AddAnswer("user/SetHero");
});

// The hero stays in the list either way; only its dd changes, to 7200 on deletion and back to 0 on
// restoring.
void SetDeletionDelay(standin::Call& call, int seconds) {
  if (standin::AnswerForTacticsHero(call)) return;
  call.state["heroes"].Find("hid", call.command.params["id"]).Set("dd", seconds);
  call.AddAnswer("user/GetHeroes");
}

const standin::Handler DELETE_HERO("user", "DeleteHero", [](standin::Call& call) { SetDeletionDelay(call, 7200); });
const standin::Handler RESTORE_HERO("user", "RestoreHero", [](standin::Call& call) { SetDeletionDelay(call, 0); });

const standin::Handler UN_SOCIAL("user", "UnSocial", [](standin::Call& call) {
  auto contacts = call.state["contacts"].Items();
  std::erase_if(contacts, [&](const Value& contact) { return contact["hid"] == call.command.params["hid"]; });
  call.state.Set("contacts", Value::ListOf(contacts));
  call.AddAnswer("user/GetSocial");
});

}  // namespace
