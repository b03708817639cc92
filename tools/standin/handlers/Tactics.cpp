// The Tactics arena: its heroes, their point budget and the five editors' data.
#include "tools/standin/handlers/Tactics.h"

#include <cmath>

namespace {

using standin::Call;

// All the arena's data is in the state's "tactics". Each editor has a pair of commands: the Get
// one sends its data together with the budget, and the Set one works out the price of the new
// choice, passes it to Spend and stores the choice only if that succeeds. The prices come from the
// state's tables and not from the command. The last function lets code outside this file hand over
// commands about a hero that may belong to the arena.
constexpr int ERROR_POINTS = 31;

Value Tactics(const Call& call) { return call.state["tactics"]; }

void SendHeroes(Call& call) {
  const Value tactics = Tactics(call);
  call.Send("user", "gettactichero", {{"h", tactics["heroes"]}, {"c", tactics["c"]}});
}

// The sum of a series in which each further piece costs `q` times the one before, rounded up: 3
// pieces from 10 at 1.2 cost 10 + 12 + 14.4 = 36.4, so 37. A `q` of 1 or less gives a flat price,
// which also avoids dividing by zero.
double SeriesPrice(double count, double first, double q) {
  return q > 1 ? std::ceil(first * (std::pow(q, count) - 1) / (q - 1)) : first * count;
}

// The budget with one spend replaced, or a failure when it would exceed the total.
bool Spend(Call& call, const char* key, double points) {
  const Value budget = Tactics(call)["budget"];
  double spent = points;
  for (const char* other : {"tap", "tip", "tspp", "tskp", "top"}) {
    // The old value under `key` is left out, since the new one replaces it; counting both would
    // refuse a repeated save. Each editor's key must be in the list above, or its points would
    // escape the others' sums.
    if (QString(other) != key) spent += budget[other].Number();
  }
  // Reaching the total exactly is allowed: with 60 of 100 spent elsewhere, 40 passes and 41 fails.
  // On failure the answer has already been made and the budget is unchanged, so callers must
  // simply return.
  if (spent > budget["tp"].Number()) {
    call.Fail(ERROR_POINTS);
    return false;
  }
  budget.Set(key, points);
  return true;
}

// An editor's data beside the budget.
Value WithBudget(const Value& tactics, const Value& fields) {
  // A copy, so the editor's fields do not end up in the stored budget.
  const Value payload = tactics["budget"].Copy();
  for (const auto& [key, value] : fields.Entries()) payload.Set(key, value);
  return payload;
}

void Saved(Call& call) { call.Send("hero", "tactic_saved"); }

const standin::Handler GET_HEROES("user", "GetTacticHeroes", [](Call& call) { SendHeroes(call); });

const standin::Handler NEW_HERO("user", "NewTacticHero", [](Call& call) {
  Value portraits = Value::List();
  for (const Value& type : Tactics(call)["types"]) {
    // The portrait's id is ten times the hero type, and CreateTacticHero divides by ten to get the
    // type back: type 4 gives 40, and 40 gives 4 again.
    portraits.Push({{"id", type["thid"].Int() * 10}, {"thid", type["thid"]}, {"pic", type["name"]}});
  }
  call.Send("user", "newtactichero", {{"l", 10}, {"h", Tactics(call)["types"]}, {"p", portraits}});
});

const standin::Handler CREATE_HERO("user", "CreateTacticHero", [](Call& call) {
  const Value heroes = Tactics(call)["heroes"];
  const int type = call.command.params["id"].Int() / 10;
  const Value model = Tactics(call)["types"].Find("thid", type);
  // The hero's id follows from the length of the list: 9001 for the first, 9002 for the second. It
  // stays unique as long as heroes are not taken out of the list, and deleting one here only marks
  // it.
  heroes.Push({{"hid", 9001 + heroes.Size()},
               {"hname", call.command.params["name"]},
               {"thname", model["name"]},
               {"thport", model["name"]},
               {"thid", type},
               {"trating", 1500},
               {"s", 0},
               {"dd", 0},
               {"level", 10}});
  SendHeroes(call);
});

const standin::Handler GET_ARMY("hero", "GetTacticHeroArmy", [](Call& call) {
  const Value tactics = Tactics(call);
  call.Send("hero", "get_tacticarmy", WithBudget(tactics, {{"tids", tactics["unitTids"]}, {"u", tactics["army"]}}));
});

const standin::Handler SET_ARMY("hero", "SetTacticHeroArmy", [](Call& call) {
  const Value prices = Tactics(call)["unitPrices"];
  QHash<QString, double> counts;
  // Stacks of one type are added up before pricing. As each unit costs more than the last, two
  // stacks of 100 priced apart would come out cheaper than one of 200.
  for (const Value& stack : call.command.params["a"]) counts[stack["tid"].Text()] += stack["c"].Number();
  double points = 0;
  for (auto it = counts.begin(); it != counts.end(); ++it)
    points += SeriesPrice(it.value(), prices[it.key()].Number(), 1.01);
  // Spend has to come before the army is stored, so a refused army leaves the old one in place.
  if (!Spend(call, "tap", points)) return;
  Tactics(call).Set("army", call.command.params["a"]);
  Saved(call);
});

const standin::Handler GET_ITEMS("hero", "GetTacticHeroItems", [](Call& call) {
  const Value tactics = Tactics(call);
  call.Send("hero", "get_tacticitems", WithBudget(tactics, {{"tids", tactics["itemTids"]}, {"i", tactics["worn"]}}));
});

const standin::Handler SET_ITEMS("hero", "SetTacticHeroItems", [](Call& call) {
  double points = 0;
  // Items cost a flat price each, with no rise for further ones, unlike units and spells.
  for (const Value& item : call.command.params["i"]) points += Tactics(call)["itemPrices"][item["tid"].Text()].Number();
  if (!Spend(call, "tip", points)) return;
  Tactics(call).Set("worn", call.command.params["i"]);
  Saved(call);
});

const standin::Handler GET_SPELLS("hero", "GetTacticHeroSpells", [](Call& call) {
  const Value tactics = Tactics(call);
  call.Send("hero", "get_tacticspells",
            WithBudget(tactics, {{"tids", tactics["spellTids"]}, {"sp", tactics["spells"]}}));
});

const standin::Handler SET_SPELLS("hero", "SetTacticHeroSpells", [](Call& call) {
  double points = 0;
  for (const Value& spell : call.command.params["s"]) {
    // Each entry is priced as a series of its own, with every further piece a fifth dearer than
    // the one before.
    points += SeriesPrice(spell["c"].Number(), Tactics(call)["spellPrices"][spell["tid"].Text()].Number(), 1.2);
  }
  if (!Spend(call, "tspp", points)) return;
  Tactics(call).Set("spells", call.command.params["s"]);
  Saved(call);
});

const standin::Handler GET_SKILLS("hero", "GetTacticHeroSkills", [](Call& call) {
  const Value tactics = Tactics(call);
  call.Send("hero", "get_tacticskills",
            WithBudget(tactics, {{"tids", tactics["skillTable"]}, {"sk", tactics["skills"]}}));
});

const standin::Handler SET_SKILLS("hero", "SetTacticHeroSkills", [](Call& call) {
  // Only the skill types come back; the table tells their branches and levels.
  Value chosen = Value::List();
  double points = 0;
  for (const Value& skill : call.command.params["s"]) {
    const Value entry = Tactics(call)["skillTable"].Find("tid", skill["tid"]);
    // A skill that the table does not know is neither charged nor saved.
    if (!entry.Exists()) continue;
    chosen.Push({{"sid", entry["sid"]}, {"tid", entry["tid"]}, {"l", entry["l"]}});
    points += entry["p"].Number();
  }
  if (!Spend(call, "tskp", points)) return;
  Tactics(call).Set("skills", chosen);
  Saved(call);
});

const standin::Handler GET_OTHERS("hero", "GetTacticHeroOthers", [](Call& call) {
  const Value tactics = Tactics(call);
  call.Send("hero", "get_tacticothers", WithBudget(tactics, {{"data", {{"spec", tactics["spec"]}}}}));
});

const standin::Handler SET_OTHERS("hero", "SetTacticHeroOthers", [](Call& call) {
  const Value spec = Tactics(call)["spec"];
  const Value tid = call.command.params["s"]["spec"]["tid"];
  const double price = spec["tids"].Find("tid", tid)["price"].Number();
  // Choosing no specialty, a `tid` of 0, costs nothing and so frees the points spent on the old
  // one.
  if (!Spend(call, "top", tid.Int() > 0 ? price : 0)) return;
  spec.Set("tid", tid);
  spec.Set("price", price);
  Saved(call);
});

const standin::Handler GET_BATTLES("hero", "GetTacticBattles",
                                   [](Call& call) { call.AddAnswer("hero/TacticBattles"); });

const standin::Handler STATUS("lobby", "TacticStatus", [](Call& call) { call.AddAnswer("lobby/TacticStatus"); });

const standin::Handler APPLY("lobby", "AddTactic", [](Call& call) {
  // Stored before the status answer is added, so that the answer can show the new queue.
  Tactics(call).Set("queued", call.command.params["t"]);
  call.AddAnswer("lobby/TacticStatus");
});

}  // namespace

namespace standin {

// Returns false, with nothing sent or changed, when the id is not one of the arena's heroes, so
// the caller can treat the command as meant for another hero. True means the answer is already
// made.
bool AnswerForTacticsHero(Call& call) {
  const Value hero = Tactics(call)["heroes"].Find("hid", call.command.params["id"]);
  if (!hero.Exists()) return false;
  if (call.command.name == "SetHero") {
    call.state["tactics"].Set("chosen", hero);
    call.AddAnswer("user/SetTacticHero");
    return true;
  }
  // DeleteHero only marks the hero, which stays in the list, and any other command that gets here
  // clears the mark. A deletion can therefore be taken back.
  hero.Set("dd", call.command.name == "DeleteHero" ? 90 : 0);
  SendHeroes(call);
  return true;
}

}  // namespace standin
