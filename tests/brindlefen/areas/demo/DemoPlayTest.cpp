/*
 * Plays the sample battle from start to end through the pointer and checks the result and the
 * messages sent. The loop in the test confirms hints and calls TakeTurn when the cursor is free.
 * TakeTurn reads the field to find enemies, then acts by hovering and clicking, so each command
 * passes through the same cursor logic as a player's.
 */
#include "brindlefen/areas/battle/cBattle.h"
#include "brindlefen/areas/battlefield/Reach.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "tests/support/ClientTest.h"
#include "tools/scenario/Screen.h"

namespace {

const Target HINT_OK = Target::Picture("buttons/ok/");
// Points off the centre of a hexagon, one towards each of its six neighbours. The side the cursor
// is on can decide where an attack comes from, so all six are tried.
constexpr Point SIDES[] = {{-15, 0}, {-8, -12}, {-8, 12}, {8, -12}, {8, 12}, {15, 0}};

// A player without finesse: attacks whatever the cursor offers, and otherwise walks towards the enemy.
class DemoPlay : public ClientTest {
 protected:
  DemoPlay() : ClientTest({.start = "demo"}) {}

  static Target Hex(hex::Cell cell, Point aside = {}) {
    return Value{{"hex", Value::List({cell.row, cell.col, aside.x, aside.y})}};
  }

  bool Attack(const hex::Cells& enemies) {
    for (const hex::Cell enemy : enemies) {
      for (const Point side : SIDES) {
        // The cursor's type follows from the hover, so it has to be read after it and before the
        // click.
        client.Hover(Hex(enemy, side));
        if (Main().GetCursor()->GetType() == cCursor::TYPE_BF_DENIED) continue;
        client.Click(Hex(enemy, side));
        return true;
      }
    }
    return false;
  }

  void TakeTurn() {
    const Ref<cBattlefield> field = scenario::VisibleOfType<cBattlefield>().at(0);
    const Ref<cNormalUnit> stack = field->GetCurrentUnit();
    hex::Cells enemies;
    // Ids run from 0 without gaps, and the first id without a unit ends the loop.
    for (int id = 0; const Ref<cNormalUnit> other = field->GetUnitById(id); ++id) {
      if (other->GetTeam() != stack->GetTeam() && !other->IsDead()) enemies.push_back(other->GetHeadPosition());
    }
    if (Attack(enemies)) return;

    hex::Cell best = stack->GetHeadPosition();
    for (const auto& [cell, isEmpty] : stack->GetWalkMap()) {
      // Only a strictly shorter distance counts, so a stack that cannot get nearer keeps its own
      // cell as best and defends below instead of walking to and fro.
      const bool isNearer = hex::GetDistanceBetween({cell}, enemies) < hex::GetDistanceBetween({best}, enemies);
      if (isNearer && field->IsCellEmpty(cell) && stack->CanTakeUpCell(cell)) best = cell;
    }
    client.Click(best != stack->GetHeadPosition() ? Hex(best) : Target::Picture("battle/def/"));
  }
};

TEST_F(DemoPlay, TheSampleBattleIsWonByPointerAlone) {
  client.Click(Target::Picture("battle/ready/"));
  client.Key("enter");
  // The limit ends a battle that never finishes; the status check below then fails.
  for (int step = 0; step < 1000 && !client.Sees("Битва закончилась"); ++step) {
    if (client.Sees(HINT_OK)) {
      client.Click(HINT_OK);
    } else if (!Main().GetCursor()->IsLocked()) {
      TakeTurn();
    }
    client.Wait(500);
  }
  EXPECT_EQ(Main().Module<cBattle>().GetHeroStatus(1), battle::HERO_STATUS_LOSE);
  client.ExpectNoMissingFiles();
  client.Click("Закрыть");
  client.Sent("user", "RunDemo", {{"s", 2}});
  client.See("Демо-битва");
  client.NotSent("b", {});
  client.NotSent("user", "SetHero");
}

}  // namespace
