/*
 * Checks the engine of the demo battle without a client: distances, setup files, turn order,
 * movement, attacks, spells, the computer's play and the outcome. Fight builds an engine from
 * small JSON stacks, opens the battle, sends Ready and keeps the batch of actions from the latest
 * command. The tests send commands, then compare the batch in outline or in detail and read the
 * battle's state directly. Stacks are numbered from 0, first the left side and then the right, in
 * the order they are listed. The seed makes the random rolls repeatable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brindlefen/areas/demo/DemoAttacks.h"
#include "brindlefen/areas/demo/DemoOpponent.h"
#include "brindlefen/areas/demo/cDemoEngine.h"
#include "brindlefen/areas/demo/cDemoWalkMap.h"
#include "platform/base/Random.h"

namespace demo {
namespace {

using testing::ElementsAre;

Value Json(const QString& text) { return Value::FromJson(text).value(); }

// Ten creatures of 6 hit points that deal 1 damage each, changed by the given JSON fields.
Value Stack(int row, int col, const QString& fields = {}) {
  const Value params = Json(R"({"tid":1,"c":10,"hp":6,"exp":3,"speed":4,"attack":5,"defense":5,"min_dmg":1,)"
                            R"("max_dmg":1,"num_att":1,"num_ratt":1,"num_catt":1,"fight_value":10})");
  // The given fields replace defaults of the same name, so "speed":9 wins over 4. This has to
  // happen before the record is built, because tid and abilities are read back out of the params.
  for (const auto& [key, value] : Json("{" + fields + "}").Entries()) params.Set(key, value);
  return {{"tid", params["tid"]}, {"row", row}, {"col", col}, {"abilities", params["abilities"]}, {"p", params}};
}

Value Rock(int row, int col, int width = 1, int height = 1) {
  return {{"r", row}, {"c", col}, {"width", width}, {"height", height}};
}

// A battle that is ready for its first command. A computer on the right that is first in turn has
// already played by then, and its actions are part of the batch.
struct Fight {
  struct Options {
    Value left;
    Value right;
    Value objects;
    bool isRightAComputer = false;
    QStringList hints;
    Value placement;
    int seed = 1;
  };

  explicit Fight(const Options& options) : random(options.seed), engine(SetupOf(options), TipsOf(options), random) {
    // The battle must be opened before Ready. The two batches are kept apart, since Send
    // overwrites batch and leaves opening as it is.
    opening = engine.Open();
    Send("Ready", options.placement);
  }

  // The left player may place stacks on the four cells of tmap and holds two spells, which
  // commands address by their index 0 and 1 and not by their id. A negative id makes the right
  // side a computer.
  static Setup SetupOf(const Options& options) {
    const Value player = Json(R"({"id":1,"place":0,"team":0,"tmap":[[0,0],[1,0],[2,0],[3,1]],
      "params":{"params":{"level":1,"mpc":12.5,"sp":2}},
      "spells":[{"id":41,"name":"bless","count":5,"mp":5,"school_level":2},
                {"id":46,"name":"stoneskin","count":2,"mp":1,"power":3}]})");
    player.Set("units", options.left);
    const Value opponent{
        {"id", options.isRightAComputer ? -1 : 2}, {"place", 1}, {"team", 1}, {"units", options.right}};
    return {{{"field_width", 15}, {"field_height", 11}, {"objects", options.objects}}, Value::List({player, opponent})};
  }

  static Tips TipsOf(const Options& options) {
    Tips tips;
    // A group gets one hint titled with the group's own name, so an outline tells which group a
    // hint came from.
    for (const QString& group : options.hints) tips[group] = Value::List({{{"title", group}}});
    return tips;
  }

  Error Send(const QString& method, const Value& params) {
    const cDemoEngine::Answer answer = engine.CommandTurn(method, params);
    // The batch is stored on an error too, because a refused command may already have carried out
    // a part, such as the walk before a blow.
    batch = answer.batch;
    return answer.error;
  }
  Error Send(const QString& method, const char* params) { return Send(method, Json(params)); }
  void Defend() { Send("Def", {{"id", battle.turnOwner}}); }

  // The actions in order, with each hint as its title.
  static QString Outline(const Value& items) {
    QStringList names;
    for (const Value& item : items) names << (item["a"] == "a100" ? item["p"]["title"] : item["a"]).Text();
    return names.join(u' ');
  }
  QString Outline() const { return Outline(batch); }
  // Finds the first action of that name. When the batch has none, the result's Exists() is false,
  // which the morale test relies on.
  Value Payload(const char* action) const { return batch.Find("a", action)["p"]; }

  // Members are built in the order they are declared: the engine takes random, and battle refers
  // into the engine. Moving one ahead of what it needs would use an object before it is built.
  Random random;
  cDemoEngine engine;
  cDemoBattle& battle = engine.GetBattle();
  Value opening;
  Value batch;
};

TEST(DemoField, DistancesAndObjectShapesFollowTheShiftedRows) {
  // Odd rows lie half a cell to the left of even ones. So {0, 0} touches {1, 1}, and {1, 1}
  // touches {2, 0}, but {1, 1} is two steps from {0, 2}.
  EXPECT_EQ(GetDistanceBetweenCells({0, 0}, {1, 1}), 1);
  EXPECT_EQ(GetDistanceBetweenCells({0, 0}, {2, 2}), 3);
  EXPECT_EQ(GetDistanceBetweenCells({1, 1}, {2, 0}), 1);
  EXPECT_EQ(GetDistanceBetweenCells({1, 1}, {0, 2}), 2);
  EXPECT_EQ(cDemoObject(Rock(1, 5, 2, 2)).GetPosition(), (Cells{{1, 5}, {1, 6}, {2, 4}, {2, 5}}));
  // The map is read row by row, and a 1 leaves its cell out. "101" drops {2, 5} and {3, 5} and
  // keeps {2, 6}; the fourth cell, {3, 6}, has no digit and is kept.
  EXPECT_EQ(cDemoObject(Json(R"({"r":2,"c":5,"width":2,"height":2,"map":"101"})")).GetPosition(),
            (Cells{{2, 6}, {3, 6}}));
}

TEST(DemoFiles, KeepWhatWasReadBeforeAFault) {
  // The second user's data cannot be read, so that user is dropped while the first stays. Absent
  // parts of the first become empty lists, and an empty tmap adds no field.
  const auto setup = ReadSetup(R"(<d><battlefield><params>{"id":7}</params></battlefield><users>
    <u><data>{"id":1}</data><params>{"sp":2}</params><tmap/><units><s>{"tid":3}</s></units></u>
    <u><data>{broken</data></u></users></d>)");
  EXPECT_EQ(setup.battlefield.ToJson(), R"({"id":7,"objects":[]})");
  EXPECT_EQ(setup.usersData.ToJson(), R"([{"id":1,"params":{"params":{"sp":2}},"spells":[],"units":[{"tid":3}]}])");

  const Tips tips = ReadTips(R"(<t><g id="a"><p/></g><g id="a"><p x="5"><title>Б</title></p></g></t>)");
  EXPECT_EQ(tips.at("a").ToJson(), R"([{"title":"Б","text":"","x":5,"y":0,"width":0,"modal":0,"queue":0}])");
  // A file that breaks off keeps what ended before it did.
  const auto cutSetup = ReadSetup(R"(<d><battlefield><params>{"id":7}</params></battlefield><users><u><data>{"id")");
  EXPECT_EQ(cutSetup.battlefield.ToJson(), R"({"id":7,"objects":[]})");
  EXPECT_EQ(cutSetup.usersData.Size(), 0);
  // Group b is never closed and is left out as a whole, even though its title had begun.
  const Tips cut = ReadTips(R"(<t><g id="a"><p><title>А</title></p></g><g id="b"><p><title>Б)");
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut.at("a")[0]["title"], "А");
}

TEST(DemoEngine, OpensInPlacementAndShowsEachHintOnce) {
  Fight fight({.left = Value::List({Stack(0, 0)}),
               .right = Value::List({Stack(0, 14, R"("shots":2)")}),
               .hints = {"a14", "a17", "a22", "simple_unit", "about_queue", "archer", "about_spellbook"}});
  // Hints are titled like the action they belong to here, so a doubled name is an action followed
  // by its hint. After Ready a17 comes again, but alone, as its hint has been shown.
  EXPECT_EQ(Fight::Outline(fight.opening), "a2 a14 a14 a38 a36 a23 a18 a3 a19 a22 a101 a17 a17");
  EXPECT_EQ(fight.Outline(), "a17 a23 a18 a9 a3 a19 a22 simple_unit about_queue");
  // The opening batch is played late, and must still tell of the time before Ready.
  EXPECT_EQ(fight.opening.Find("a", "a23")["p"]["h"][0]["s"], USER_STATUS_WAIT);
  fight.Defend();
  EXPECT_EQ(fight.Outline(), "a29 a9 archer a3 a22 a22");
  fight.Defend();
  EXPECT_EQ(fight.Outline(), "a29 a41 a9 a3 a22");
  fight.Defend();
  EXPECT_EQ(fight.Outline(), "a29 a9 a3 a22 about_spellbook");
}

TEST(DemoEngine, ReadyPlacesOnlyWhatFitsTheMap) {
  const Fight fight({.left = Value::List({Stack(0, 0), Stack(1, 0), Stack(2, 0), Stack(5, 0), Stack(6, 0)}),
                     .right = Value::List({Stack(0, 14)}),
                     .placement = Json(R"([{"id":0,"row":1,"col":0},{"id":1,"row":0,"col":0},{"id":2,"row":9,"col":9},
                                           {"id":3,"row":2,"col":0},{"id":5,"row":3,"col":1}])")});
  // Stacks 0 and 1 trade places, though each asks for a cell the other held. Stack 2 asks for a
  // cell outside tmap and stack 3 for the one where stack 2 remains, so both stay. Id 5 belongs to
  // the opponent and is ignored.
  Cells heads;
  for (const cDemoUnit& unit : fight.battle.units) heads.push_back(unit.Head());
  EXPECT_EQ(heads, (Cells{{1, 0}, {0, 0}, {2, 0}, {5, 0}, {6, 0}, {0, 14}}));
  EXPECT_EQ(fight.battle.field.UnitAt({1, 0}), 0);
}

TEST(DemoEngine, TheComputerPlaysAfterReadyWhenItIsFirst) {
  const Fight fight({.left = Value::List({Stack(0, 0)}),
                     .right = Value::List({Stack(0, 14, R"("speed":6)")}),
                     .isRightAComputer = true,
                     .hints = {"about_queue"}});
  // The computer's speed of 6 puts it first, so one batch holds the answer to Ready, its walk of
  // six cells from column 14 to 8, and the start of the player's turn.
  EXPECT_EQ(fight.Outline(), "a17 a23 a18 a9 a3 a19 a22 a25 a34 a9 a3 a22 about_queue");
  EXPECT_EQ(fight.battle.Unit(1).Head(), (Cell{0, 8}));
  EXPECT_EQ(fight.battle.turnOwner, 0);
}

TEST(DemoTurnOrder, EquallyFastSidesAlternate) {
  Fight fight({.left = Value::List({Stack(0, 0), Stack(2, 0)}), .right = Value::List({Stack(0, 14)})});
  // The -1 marks the end of the round, and what follows it is the next round. Stack 1 of the left
  // side closes this round, so the next one opens with stack 2 of the right.
  EXPECT_THAT(fight.battle.unitsQueue, ElementsAre(0, 2, 1, -1));
  fight.Defend();
  EXPECT_THAT(fight.battle.unitsQueue, ElementsAre(2, 1, -1, 0));
  fight.Defend();
  EXPECT_THAT(fight.battle.unitsQueue, ElementsAre(1, -1, 2, 0));
  fight.Defend();
  EXPECT_THAT(fight.battle.unitsQueue, ElementsAre(2, 0, 1, -1));
  EXPECT_EQ(fight.Payload("a41")["n"], 1);
}

TEST(DemoTurnOrder, WaitingStacksGoLastSlowestFirstAndOnlyOnce) {
  Fight fight({.left = Value::List({Stack(0, 0, R"("speed":9)"), Stack(2, 0, R"("speed":7)"), Stack(4, 0)}),
               .right = Value::List(
                   {Stack(0, 14, R"("tid":146)"), Stack(2, 14, R"("tid":149)"), Stack(4, 14, R"("speed":2)")})});
  // Stack 3 goes ahead of faster ones because of its tid 146, and stack 4 with tid 149 gets no
  // turn at all. The rest follow by speed: 9, 7, 4 and 2.
  EXPECT_THAT(fight.battle.unitsQueue, ElementsAre(3, 0, 1, 2, 5, -1));
  EXPECT_EQ(fight.Send("Wait", R"({"id":0})"), ERROR_UNIT_NOT_HAVE_TURN);
  fight.Defend();
  fight.Send("Wait", R"({"id":0})");
  fight.Send("Wait", R"({"id":1})");
  // Both waiting stacks stand behind those that still have to act, with speed 7 before speed 9.
  // Two defences later it is stack 1's turn again, and a second wait is refused.
  EXPECT_THAT(fight.battle.unitsQueue, ElementsAre(2, 5, 1, 0, -1, 3));
  fight.Defend();
  fight.Defend();
  EXPECT_EQ(fight.Send("Wait", R"({"id":1})"), ERROR_UNIT_ALREADY_WAIT);
}

TEST(DemoTurnOrder, MoraleGivesAHalfStrengthTurnOrTakesOne) {
  int extraTurns = 0;
  int lostTurns = 0;
  // One battle tells nothing about a chance, so 400 seeds are counted against the expected share.
  for (int seed = 0; seed < 400; ++seed) {
    Fight fight({.left = Value::List({Stack(0, 0, R"("morale":7,"shots":9,"range":20)")}),
                 .right = Value::List({Stack(0, 14, R"("morale":-2,"speed":3)")}),
                 .seed = seed});
    const char* shot = R"({"id":0,"aim":1,"rt":0,"ct":14})";
    fight.Send("RAtt", shot);
    if (fight.Payload("a27").Exists()) ++lostTurns;
    if (!fight.Payload("a26").Exists()) continue;
    ++extraTurns;
    fight.Send("RAtt", shot);
    // An extra turn strikes at half strength: ten creatures deal 5 instead of 10. It cannot bring
    // another extra turn.
    EXPECT_EQ(fight.Payload("a31")["r"][0]["d"], 5);
    EXPECT_FALSE(fight.Payload("a26").Exists());
  }
  // A morale of 7 counts as 3, and each point is one chance in 24: 400 * 3 / 24 = 50.
  EXPECT_NEAR(extraTurns, 400 * 3 / 24, 18);
  // The right stack's turn comes up in this batch only when the left gains no extra one, which
  // leaves about 350 battles with a chance of 2 in 24.
  EXPECT_NEAR(lostTurns, 350 * 2 / 24, 15);
}

TEST(DemoMovement, AWideStackWalksRoundAWallThatAFlyerCrosses) {
  Fight fight({.left = Value::List({Stack(2, 3, R"("wide":"t","speed":9)"), Stack(1, 2, R"("fly":"t")")}),
               .right = Value::List({Stack(10, 14, R"("speed":1)")}),
               .objects = Value::List({Rock(0, 4, 1, 4)})});
  EXPECT_EQ(fight.Send("Move", R"({"id":0,"r":2,"c":4})"), ERROR_UNIT_CANT_TAKEUP_CELL);
  // The wall leaves no room for the tail, so the chosen cell becomes the tail.
  EXPECT_EQ(fight.Send("Move", R"({"id":0,"r":2,"c":5})"), ERROR_NO_ERROR);
  EXPECT_EQ(fight.battle.Unit(0).position, (Cells{{2, 6}, {2, 5}}));
  EXPECT_EQ(fight.Payload("a25")["p"].Size(), 6);

  // Column 7 is five cells away, one more than the speed of 4. For the flyer the path holds just
  // the landing cell, while the walker's path above lists each step.
  EXPECT_EQ(fight.Send("Move", R"({"id":1,"r":1,"c":7})"), ERROR_UNIT_CANT_TAKEUP_CELL);
  fight.Send("Move", R"({"id":1,"r":1,"c":6})");
  EXPECT_EQ(fight.Payload("a25")["p"].ToJson(), R"([{"r":1,"c":6}])");
}

TEST(DemoAttacks, Damage) {
  // The base is 10 creatures times 10, so 100. A point of attack above the defence adds 5 percent
  // and a point below takes 2.5, held between 30 and 400 percent. In the fifth row 100 * 1.5 * 0.8
  // = 120, and i_rdmg plays no part in a melee blow. Dropping 80 percent of defence 25 leaves 5,
  // equal to the attack. Full resistance still lets 1 through.
  const struct {
    const char* attacker;
    const char* defender;
    double damage;
  } cases[] = {
      {R"("attack":20)", R"("defense":10)", 150},
      {R"("attack":10)", R"("defense":20)", 75},
      {R"("attack":100)", R"("defense":0)", 400},
      {R"("attack":0)", R"("defense":50)", 30},
      {R"("i_mdmg":50,"i_rdmg":900)", R"("r_mdmg":20)", 120},
      {R"("abilities":[{"name":"droptdefense","params":{"pct":80}}])", R"("defense":25)", 100},
      {R"("tid":147)", R"("r_mdmg":0)", 50},
      {R"("attack":5)", R"("r_mdmg":100)", 1},
  };
  for (const auto& [attacker, defender, damage] : cases) {
    Fight fight({.left = Value::List({Stack(0, 0, QString(R"("min_dmg":10,"max_dmg":10,)") + attacker), Stack(5, 0)}),
                 .right = Value::List({Stack(0, 14, defender)})});
    EXPECT_EQ(Damage(fight.battle, fight.battle.Unit(0), fight.battle.Unit(2), {}), damage) << attacker;
  }
}

TEST(DemoAttacks, AChargeIsRetaliatedOnce) {
  Fight fight(
      {.left = Value::List({Stack(0, 0, R"("num_att":2,"abilities":[{"name":"jousting","params":{"coeff":50}}])")}),
       .right = Value::List({Stack(0, 4)})});
  EXPECT_EQ(fight.Send("Att", R"({"id":0,"aim":1,"rt":0,"ct":4,"r":0,"c":3})"), ERROR_NO_ERROR);
  EXPECT_EQ(fight.Outline(), "a25 a33 a21 a33 a21 a33 a21 a34 a9 a3 a22");
  // Three cells of run-up at 50 percent each make 10 * 2.5 = 25 damage. That leaves 35 of 60 hit
  // points: five whole creatures and one with 5, so four are killed.
  EXPECT_EQ(fight.Payload("a33")["r"].ToJson(), R"([{"a":0,"t":1,"row":0,"col":4,"d":25,"k":4,"r":0}])");
  EXPECT_EQ(fight.Payload("a21")["p"].ToJson(),
            R"([{"id":1,"n":"count","v":6},{"id":1,"n":"hp_left","v":5},{"id":1,"n":"state","v":0}])");
  // The six survivors strike back once for 6 and kill exactly one creature, so the next has its
  // full 6 hit points. The second blow gets no answer.
  EXPECT_EQ(fight.battle.Unit(0).count, 9);
  EXPECT_EQ(fight.battle.Unit(0).hpLeft, 6);
}

TEST(DemoAttacks, ABlowAtNothingKeepsTheMoveAndTheTurn) {
  Fight fight({.left = Value::List({Stack(0, 0)}), .right = Value::List({Stack(0, 14)})});
  // The target cell {0, 4} is empty, as stack 1 stands at column 14. The walk to {0, 3} is not
  // taken back, and the stack may still act.
  EXPECT_EQ(fight.Send("Att", R"({"id":0,"aim":1,"rt":0,"ct":4,"r":0,"c":3})"), ERROR_NOTHING_TO_ATTACK_HERE);
  EXPECT_EQ(fight.Outline(), "a25");
  EXPECT_EQ(fight.battle.turnOwner, 0);
}

TEST(DemoAttacks, AbilitiesWidenTheStrike) {
  // Stack 1 is the target at {4, 5}, 2 stands behind it, 3 touches both attacker and target, and 4
  // is at the attacker's back. Stack 5 touches the target but belongs to group 1, which the cloud
  // spares.
  const struct {
    const char* ability;
    const char* command;
    const char* hit;
  } cases[] = {
      {R"("name":"none")", "Att", "1"},
      {R"("name":"aroundattack")", "Att", "4,3,1"},
      {R"("name":"lineattack","params":{"len":2})", "Att", "1,2"},
      {R"("name":"multiheadattack","params":{"len":3})", "Att", "1,3"},
      {R"("name":"cloudattack","params":{"immunegroup":1})", "RAtt", "1,2,3"},
  };
  for (const auto& [ability, command, hit] : cases) {
    // A shooter starts at column 0, since an enemy next to it would block the shot.
    const int column = QString(command) == "Att" ? 4 : 0;
    Fight fight(
        {.left = Value::List({Stack(4, column, QString(R"("shots":1,"abilities":[{%1}])").arg(ability))}),
         .right = Value::List({Stack(4, 5), Stack(4, 6), Stack(3, 5), Stack(4, 3), Stack(5, 6, R"("group":1)")})});
    fight.Send(command, R"({"id":0,"aim":1,"rt":4,"ct":5,"r":4,"c":4})");
    QStringList victims;
    for (const Value& record : fight.batch[0]["p"]["r"]) victims << record["t"].Text();
    // The order of the victims is not part of the rule, so both lists are sorted before they are
    // compared.
    victims.sort();
    QStringList expected = QString(hit).split(u',');
    expected.sort();
    EXPECT_EQ(victims.join(u','), expected.join(u',')) << ability;
  }
}

TEST(DemoAttacks, ShotsAreHalvedBeyondRangeAndBlockedByANeighbour) {
  Fight fight({.left = Value::List({Stack(0, 0, R"("shots":2,"range":5,"speed":9)"), Stack(9, 0, R"("shots":2)")}),
               .right = Value::List({Stack(0, 6, R"("speed":1)"), Stack(9, 1, R"("speed":1)")})});
  fight.Send("RAtt", R"({"id":0,"aim":2,"rt":0,"ct":6})");
  EXPECT_EQ(fight.Outline(), "a31 a21 a34 a9 a3 a22");
  // The target is six cells away with a range of 5, so ten creatures deal 5.
  EXPECT_EQ(fight.Payload("a31")["r"][0]["d"], 5);
  EXPECT_EQ(fight.Payload("a21")["p"].Find("n", "shots")["v"], 1);
  EXPECT_EQ(fight.Payload("a3")["n"], 2);
  EXPECT_EQ(fight.Send("RAtt", R"({"id":1,"aim":2,"rt":0,"ct":6})"), ERROR_UNIT_CANT_SHOT);
}

TEST(DemoSpells, OneCastARoundAndEffectsRunOut) {
  Fight fight(
      {.left = Value::List({Stack(0, 0, R"("min_dmg":2,"max_dmg":5,"speed":9)"), Stack(5, 0, R"("immune":[41])")}),
       .right = Value::List({Stack(0, 14)})});
  const cDemoUnit& unit = fight.battle.Unit(0);
  const auto cast = [&](int spell, int target) {
    return fight.Send("Cast", {{"hid", 0}, {"sid", spell}, {"p", {{"first", {{"id", target}}}}}});
  };
  const auto playRound = [&] {
    for (int turn = 0; turn < 3; ++turn) fight.Defend();
  };

  // A refused cast does not use up the round's cast: two fail here before the third succeeds.
  EXPECT_EQ(cast(0, 1), ERROR_SPELL_UNIT_IMMUNE_TO_SPELL);
  EXPECT_EQ(cast(2, 0), ERROR_SPELL_IS_NOT_FOUND);
  EXPECT_EQ(cast(0, 0), ERROR_NO_ERROR);
  EXPECT_EQ(fight.Outline(), "a50 a49 a21 a51 a28 a42 a20 a40 a22 a3");
  // The spell costs 5 of the 12.5 set up by SetupOf.
  EXPECT_EQ(fight.Payload("a40")["p"]["mpc"], 7.5);
  EXPECT_EQ(std::pair(unit.Param("min_dmg"), unit.Param("max_dmg")), std::pair(6.0, 6.0));
  EXPECT_EQ(cast(1, 0), ERROR_SPELL_HERO_ALREADY_CAST);

  playRound();
  // A new round lets the hero cast again; playRound defends once for each of the three stacks.
  cast(1, 0);
  EXPECT_EQ(fight.Outline(), "a49 a21 a51 a54 a42 a20 a40 a22 a3");
  EXPECT_EQ(fight.Payload("a21")["p"].ToJson(), R"([{"id":0,"n":"defense","v":8}])");
  playRound();
  // The first spell has run out after two rounds, and both damage values return to what the stack
  // was built with.
  EXPECT_EQ(fight.Payload("a21")["p"].ToJson(), R"([{"id":0,"n":"min_dmg","v":2},{"id":0,"n":"max_dmg","v":5}])");
  cast(1, 0);
  // Casting again while the effect still lasts does not add to it: the defence stays 8 and does
  // not rise to 11.
  EXPECT_EQ(unit.Param("defense"), 8);
  playRound();
  // The second spell had a count of 2, and both are used.
  EXPECT_EQ(cast(1, 0), ERROR_SPELL_SCROLLS_ENDED);
  playRound();
  EXPECT_EQ(unit.Param("defense"), 5);
}

TEST(DemoSpells, ACastRenewsAurasAndAValueTakenToZeroComesBack) {
  const QString aura = R"("speed":9,"abilities":[{"name":"aura","params":)"
                       R"({"target":"enemyunit","radius":1,"spell":{"id":70,"turns":-1},"params":[{"attack":-5}]}}])";
  Fight fight({.left = Value::List({Stack(0, 0, aura)}), .right = Value::List({Stack(0, 1), Stack(9, 9)})});
  const char* cast = R"({"hid":0,"sid":1,"p":{"first":{"id":0}}})";
  fight.Send("Cast", cast);
  // The aura takes 5 from an attack of 5. The zero must stay a real value, or there would be
  // nothing to restore later. Stack 2 is out of the radius and keeps its 5.
  EXPECT_EQ(fight.battle.Unit(1).Param("attack"), 0);
  EXPECT_EQ(fight.battle.Unit(2).Param("attack"), 5);
  // After this walk stack 1 is out of the radius. The two defences end the round, as the hero may
  // not cast twice in one.
  fight.Send("Move", R"({"id":0,"r":4,"c":0})");
  fight.Defend();
  fight.Defend();
  fight.Send("Cast", cast);
  EXPECT_EQ(fight.Payload("a50")["p"].ToJson(), R"([{"id":1,"e":70}])");
  EXPECT_EQ(fight.battle.Unit(1).Param("attack"), 5);
}

TEST(DemoOpponent, ShootsShootersFirstStrikesWhenBlockedAndDefendsWhenWalledIn) {
  const auto firstTurn = [](const Value& computer, const Value& objects = {}) {
    const Fight fight({.left = Value::List({Stack(5, 5), Stack(0, 0, R"("shots":1)")}),
                       .right = Value::List({computer}),
                       .objects = objects,
                       .isRightAComputer = true});
    // Ready itself produces seven actions when there are no hints, so index 7 is the computer's
    // first one.
    const Value action = fight.batch[7];
    return action["a"].Text() + " " + action["p"]["t"].Text();
  };
  // Stack 0 is closer, but stack 1 can shoot and is chosen.
  EXPECT_EQ(firstTurn(Stack(5, 8, R"("speed":5,"shots":3)")), "a31 1");
  // An enemy next to the computer blocks its shot, and the rocks close off the cells around stack
  // 1, so it strikes its neighbour.
  EXPECT_EQ(firstTurn(Stack(5, 6, R"("speed":5,"shots":3,"fly":"f")"), Value::List({Rock(0, 1), Rock(1, 0, 2)})),
            "a33 0");
  // Rocks shut the computer into the corner, so it can neither reach nor shoot anyone. A defence
  // has no target, which leaves the text after the space empty.
  EXPECT_EQ(firstTurn(Stack(10, 14, R"("speed":5)"), Value::List({Rock(10, 13), Rock(9, 14)})), "a29 ");
}

TEST(DemoOutcome, TheLastDeathFellsTheMachinesAndBringsLoot) {
  Fight fight({.left = Value::List({Stack(0, 0, R"("min_dmg":20,"max_dmg":20,"speed":9)")}),
               .right = Value::List({Stack(0, 1, R"("tid":7,"c":5,"hp":20,"exp":10)"), Stack(9, 9, R"("tid":148)")}),
               .isRightAComputer = true,
               .hints = {"dead_unit"}});
  fight.Send("Att", R"({"id":0,"aim":1,"rt":0,"ct":1,"r":0,"c":0})");
  // Ten creatures dealing 20 make 200 damage against 5 * 20 hit points. With its last living stack
  // gone the right side loses, though stack 2 with tid 148 was never struck.
  EXPECT_EQ(fight.Outline(), "dead_unit a33 a21 a34 a9 a3 a22 a55 a41 a9 a3 a22 a10 a8");
  const Value result = fight.Payload("a8");
  EXPECT_EQ(result["exp"].ToJson(), "[50]");
  // The machine is not listed among the killed, and it brings no experience: 5 creatures times 10
  // make the 50 above.
  EXPECT_EQ(result["kill"].ToJson(), R"([[{"id":7,"c":5}],[]])");
  EXPECT_EQ(result["sides"][0]["status"], USER_STATUS_WIN);
  EXPECT_EQ(result["sides"][1]["status"], USER_STATUS_LOSE);
  EXPECT_NEAR(result["items"][0][0]["c"].Int(), 100, 50);
  EXPECT_TRUE(result["items"][1].IsEmpty());
}

// Any legal command for the stack whose turn it is; an attack when one is drawn and possible.
std::pair<QString, Value> RandomCommand(cDemoBattle& battle, Random& random) {
  const cDemoUnit& unit = *battle.GetTurnOwnerUnit();
  const cDemoWalkMap walkMap(battle, unit);
  // Defending is always possible, so others is never empty and the draw at the end has something
  // to choose from.
  std::vector<std::pair<QString, Value>> attacks, others{{"Def", {{"id", unit.id}}}};
  if (!unit.isWait) others.push_back({"Wait", {{"id", unit.id}}});
  for (int index = 0; index < 15 * 11; ++index) {
    const Cell cell{index / 15, index % 15};
    if (!walkMap.CanTakeUpCell(cell)) continue;
    others.push_back({"Move", {{"id", unit.id}, {"r", cell.row}, {"c", cell.col}}});
    for (const Cell target : battle.field.GetNearestCells(cell)) {
      const int aim = battle.GetUnitInCell(target);
      // NO_UNIT has to be ruled out first, as it is no id that Unit could look up.
      if (aim == NO_UNIT || battle.Unit(aim).owner == unit.owner) continue;
      attacks.push_back(
          {"Att",
           {{"id", unit.id}, {"aim", aim}, {"rt", target.row}, {"ct", target.col}, {"r", cell.row}, {"c", cell.col}}});
    }
  }
  // When attacks exist they are preferred three times out of four, so that the battle moves
  // towards an end while waiting, walking and defending still occur.
  const auto& choices = attacks.empty() || random.Below(4) == 0 ? others : attacks;
  return choices[random.Below(static_cast<int>(choices.size()))];
}

QString PlayRandomBattle(int seed) {
  const auto army = [](int column) {
    const QString strong = R"("min_dmg":2,"max_dmg":6,"morale":2,)";
    return Value::List({Stack(0, column, strong + R"("wide":"t","speed":6)"), Stack(3, column, strong + R"("shots":4)"),
                        Stack(6, column, strong + R"("wide":"t","fly":"t")"), Stack(9, column, R"("morale":-2)")});
  };
  Fight fight({.left = army(1),
               .right = army(13),
               .objects = Value::List({Rock(2, 6, 2, 2), Rock(7, 7, 1, 3), Rock(5, 4)}),
               .isRightAComputer = seed % 2 == 0,
               .seed = seed});
  // The player's choices come from a generator of their own, so they do not shift the rolls inside
  // the engine.
  Random player(seed);
  QString record;
  // The bound keeps a battle that never ends from hanging the run; the check of isFinished after
  // the loop then reports it.
  for (int turn = 0; turn < 5000 && !fight.battle.isFinished; ++turn) {
    const auto [method, params] = RandomCommand(fight.battle, player);
    EXPECT_EQ(fight.Send(method, params), ERROR_NO_ERROR) << params.ToJson().toStdString();
    record += fight.batch.ToJson();
    for (const cDemoUnit& unit : fight.battle.units) {
      // A cell names one unit, so two living stacks on the same cell would make one of these
      // checks fail. The dead are skipped because others may stand where they fell.
      for (const Cell cell : unit.IsDead() ? Cells() : unit.position) {
        EXPECT_EQ(fight.battle.field.UnitAt(cell), unit.id);
        EXPECT_TRUE(fight.battle.field.IsCellOpen(cell, 0));
      }
    }
  }
  EXPECT_TRUE(fight.battle.isFinished);
  return record;
}

TEST(DemoEngine, RandomBattlesEndKeepStacksApartAndReplayAlike) {
  for (int seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE(seed);
    // The whole records are compared, so a difference in one roll or one action shows. EXPECT_TRUE
    // is used because EXPECT_EQ would print both long texts on a failure.
    EXPECT_TRUE(PlayRandomBattle(seed) == PlayRandomBattle(seed));
  }
}

}  // namespace
}  // namespace demo
