/*
 * Sets up a battle in the client by feeding it the reply that a server would send. OpenBattle
 * turns a FieldSetup into a list of actions, and PlayActions wraps that list into a single reply;
 * StackEntry makes entries for the setup's stacks.
 */
#include "tools/scenario/FieldSetup.h"

#include "brindlefen/areas/hero/cHero.h"
#include "tools/scenario/TestClient.h"

namespace scenario {
namespace {

// Writes into the record it is given and returns that same record. Later members win: 'hp':25 laid
// over a record with hp 10 leaves 25.
Value WithMembers(const Value& record, const QString& members) {
  for (const auto& [key, value] : Json("{" + members + "}").Entries()) record.Set(key, value);
  return record;
}

Value HeroEntry(int place, int id, bool isPlacing) {
  const Value entry = {{"pl", place}, {"t", place}, {"id", id}, {"isAI", place != 0}, {"s", isPlacing ? 0 : 1}};
  return WithMembers(entry,
                     "'n':'Hero','m':'1','a':'1','mp':50,'isCast':false,"
                     "'p':{'params':{'level':1,'mp':50,'mpc':50,'hp':0,'speed':0},'skills':[]}");
}

}  // namespace

Value StackEntry(int id, int unitType, int owner, int row, int col, const QString& params, const QString& fields) {
  const Value usual = Json(
      "{'speed':4,'hp':10,'num_att':1,'num_catt':1,'immune':[],'min_spell_level':0,"
      "'by_w':0,'by_a':0,'by_e':0,'by_f':0}");
  const Value entry = {{"id", id},     {"tid", unitType}, {"owner", owner}, {"ruler", owner},
                       {"dir", owner}, {"row", row},      {"col", col},     {"p", WithMembers(usual, params)}};
  return WithMembers(WithMembers(entry, "'type':0,'cnt':10,'hpl':10,'shots':0,'state':0,'catt':0,'e':{}"), fields);
}

void OpenBattle(TestClient& client, const FieldSetup& setup) {
  // The placement cells alone decide the phase, which changes the s of a17 and of the player's own
  // hero; the computer's hero has 1 in both.
  const bool isPlacing = setup.placement.Exists();
  const int heroId = client.Main().Module<cHero>().GetHeroId();
  const Value actions = Value::List();
  const auto add = [&](const char* action, const Value& params) { actions.Push({{"a", action}, {"p", params}}); };
  add("a2", Json("{'bf':{'t':2,'w':15,'h':11,'bt':0}}"));
  add("a14", {{"m", setup.placement}});
  add("a38", {{"s", setup.spells.Or(Value::List())}});
  add("a17", {{"s", isPlacing ? 0 : 1}});
  add("a36", {{"o", setup.objects}});
  add("a23", {{"h", Value::List({HeroEntry(0, heroId, isPlacing), HeroEntry(1, 77, false)})}});
  add("a18", {{"u", setup.stacks}});
  // During placement no stack is to act, so setup.turn is then ignored.
  if (!isPlacing) add("a9", {{"id", setup.turn}, {"d", Json("[{'t':2,'mi':15,'ma':25}]")}});
  PlayActions(client, actions);
  client.Wait(500);
}

void PlayActions(TestClient& client, const Value& actions) {
  client.Reply(Value::List({{{"m", "b"}, {"a", "data"}, {"p", actions}}}));
}

}  // namespace scenario
