/*
 * Checks the battle's targeting rules by asking the module directly instead of pointing with the
 * mouse, and the swap of models on the first of April. The fixture lays out living stacks, bodies
 * and a rock, then gives the player one spell whose target type, area and power each test chooses
 * anew.
 */
#include <QDateTime>
#include <QSet>

#include "brindlefen/areas/battle/AprilSwap.h"
#include "brindlefen/areas/battle/cBattle.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/pUtils/cUtils.h"
#include "tests/support/ClientTest.h"
#include "tools/scenario/FieldSetup.h"
#include "tools/scenario/Screen.h"

using scenario::Json;
using scenario::StackEntry;

namespace {

constexpr auto FIRST = cBattle::TARGET_NUMBER_FOR_SPELL_FIRST;
constexpr int OWN_PLACE = 0, ENEMY_PLACE = 1, ALLY_PLACE = 2;
constexpr int ROCK = 30;

// Column 1 holds the player's, the ally's and the enemy's stack. Column 4 holds a body of each, then the body of an own
// stack that is immune to the spell.
class SpellTargets : public ClientTest {
 protected:
  // The order matters: a23 brings in place 2, the ally's, before a18 adds stacks that belong to
  // it.
  SpellTargets() {
    scenario::OpenBattle(client, {.stacks = Value::List({StackEntry(1, 1, OWN_PLACE, 1, 1)}),
                                  .objects = Json("[{'id':30,'tid':1,'r':9,'c':9,'type':0,'rl':3}]")});
    Play("a23", Json("{'h':[{'pl':2,'t':0,'id':0,'s':1,'p':{'params':{}}}]}"));
    // State 1 with a count of 0 makes the entry a body. Ids 4 to 7 lie in rows 1 to 4 of column 4.
    const auto body = [](int id, int owner, int row, const char* params = "") {
      return StackEntry(id, 1, owner, row, 4, params, "'state':1,'cnt':0,'dir':0");
    };
    Play("a18", {{"u", Value::List({StackEntry(2, 1, ALLY_PLACE, 2, 1, "", "'dir':0"),
                                    StackEntry(3, 1, ENEMY_PLACE, 3, 1), body(4, OWN_PLACE, 1), body(5, ALLY_PLACE, 2),
                                    body(6, ENEMY_PLACE, 3), body(7, OWN_PLACE, 4, "'immune':[2]")})}});
  }

  void Play(const char* action, const Value& params) {
    scenario::PlayActions(client, Value::List({{{"a", action}, {"p", params}}}));
    client.Wait(500);
  }
  // Replaces the spell list with one spell, then selects it and its first stage, on which the area
  // and target questions depend. Its tid of 2 is the number that body 7 is immune to.
  void Choose(const QString& type, const QString& area = "circle", int size = 0, int power = 0) {
    const Value stage = {{"type", type}, {"area", {{"type", area}, {"size", size}}}};
    Play("a38", {{"s", Value::List({{{"id", 0}, {"tid", 2}, {"effect", power}, {"target", {{FIRST, stage}}}}})}});
    Battle().SetChoosedSpell(0);
    Battle().SetSpellChooseTargetStage(FIRST);
  }

  cBattle& Battle() { return Main().Module<cBattle>(); }
  cBattlefield& Field() { return *scenario::VisibleOfType<cBattlefield>().at(0); }
};

TEST_F(SpellTargets, EachTypeAcceptsItsOwnKinds) {
  // The three living stacks, the four bodies, a free cell, a taken cell and the rock.
  const std::pair<const char*, const char*> cases[] = {
      {"myunit", "x-- ---- -- -"},    {"teamunit", "xx- ---- -- -"},  {"enemyunit", "--x ---- -- -"},
      {"anyunit", "xxx ---- -- -"},   {"mybody", "--- xx-- -- -"},    {"teambody", "--- xx-- -- -"},
      {"enemybody", "--- --x- -- -"}, {"myany", "x-- xx-- -- -"},     {"teamany", "xx- xx-- -- -"},
      {"cell", "xxx xxxx xx -"},      {"emptycell", "--- xxxx x- -"}, {"object", "--- ---- -- x"},
      {"self", "--- ---- -- -"},
  };
  // Each string has one mark per candidate, in groups. For "mybody", "--- xx-- -- -" refuses the
  // living, accepts the own and the ally's body, and refuses the enemy's and the immune one.
  for (const auto& [type, expected] : cases) {
    Choose(type, "circle", 0, 3);
    std::string marks;
    const auto mark = [&marks](bool isAccepted) { marks += isAccepted ? 'x' : '-'; };
    for (const int id : {1, 2, 3}) mark(Battle().IsUnitAppropriateForSpell(id, FIRST));
    marks += ' ';
    for (const int row : {1, 2, 3, 4}) mark(Battle().IsBodyAppropriateForSpell(Field().GetBodies({row, 4}), FIRST));
    marks += ' ';
    // Column 7 of row 1 is free; column 1 holds the player's stack.
    for (const int col : {7, 1}) mark(Battle().IsCellAppropriateForSpell({1, col}, FIRST));
    marks += ' ';
    mark(Battle().IsObjectAppropriateForSpell(ROCK, FIRST));
    EXPECT_EQ(marks, expected) << type;
  }
  // The rock's 'rl' is 3, so the power of 3 used above reaches it and 2 does not.
  Choose("object", "circle", 0, 2);
  EXPECT_FALSE(Battle().IsObjectAppropriateForSpell(ROCK, FIRST));
}

TEST_F(SpellTargets, AreasEndAtTheEdgeAndALineNeedsFreeCells) {
  Choose("cell", "circle", 2);
  // A circle of size 2 has 1 + 6 + 12 = 19 cells.
  EXPECT_EQ(Battle().GetSpellArea({5, 7}).size(), 19u);
  Choose("cell", "circle", 1);
  // Of the 7 cells of a circle of size 1, the two above row 0 fall away.
  EXPECT_EQ(Battle().GetSpellArea({0, 7}).size(), 5u);

  Choose("emptycell", "line", 3);
  EXPECT_EQ(Battle().GetSpellArea({5, 7}).size(), 3u);
  EXPECT_TRUE(Battle().IsCellAppropriateForSpell({5, 7}, FIRST));
  // From row 1 a line of three does not fit on the field, while further down a line of one fits
  // even in row 0.
  EXPECT_FALSE(Battle().IsCellAppropriateForSpell({1, 7}, FIRST));
  // The cell itself is free. The line is refused for the enemy's stack further up the column, in
  // row 3.
  EXPECT_FALSE(Battle().IsCellAppropriateForSpell({5, 1}, FIRST));
  Choose("emptycell", "line", 1);
  EXPECT_TRUE(Battle().IsCellAppropriateForSpell({0, 7}, FIRST));
}

TEST_F(ClientTest, OnTheFirstOfAprilAModelIsSwappedWithinItsGroup) {
  Main();
  const auto looksOn = [](int day, const char* code) {
    // Noon leaves twelve hours on either side, so a shift between time zones does not easily
    // change the day.
    cUtils::SetServerTime(static_cast<double>(QDateTime({2030, 4, day}, {12, 0}).toSecsSinceEpoch()));
    QSet<QString> looks;
    // With three looks drawn about equally often, the chance that 200 draws miss one is
    // negligible.
    for (int draw = 0; draw < 200; ++draw) looks << battle::ReplaceUnitCodeForJoke(code);
    return looks;
  };
  EXPECT_EQ(looksOn(1, "medusa"), (QSet<QString>{"medusa", "medusaq", "iceelem"}));
  EXPECT_EQ(looksOn(1, "catapult"), QSet<QString>{"catapult"});
  EXPECT_EQ(looksOn(2, "medusa"), QSet<QString>{"medusa"});
}

}  // namespace
