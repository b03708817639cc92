/*
 * Checks the battlefield's rules as plain functions, with no client running: hex geometry, the
 * reach of walkers and flyers, the depth order of models and the action that a click leads to.
 * Cells are written {row, column}, and even rows lie half a cell to the right of odd ones, so
 * several cases come in pairs, one for each kind of row. The reach tests go through Reach(), which
 * runs hex::GenerateMap over GRID. The click tests start from MY_TURN, change its flags and
 * compare all the answers of ClickEverything() at once.
 */
#include <gtest/gtest.h>

#include "brindlefen/areas/battlefield/ClickRules.h"
#include "brindlefen/areas/battlefield/DepthOrder.h"
#include "brindlefen/areas/battlefield/Reach.h"

using hex::Cell;
using hex::Cells;

namespace {

constexpr hex::Grid GRID{.rows = 11, .cols = 15, .cellWidth = 60, .cellHeight = 50};

hex::Area Reach(const hex::Walker& walker, const Cells& blocked = {}) {
  return hex::GenerateMap(GRID, walker, [&](Cell cell) { return !hex::Contains(blocked, cell); });
}

TEST(Hex, PixelsAndCellsMapOntoEachOther) {
  // Centres lie 60 apart in x and 40 in y, so {10, 14} is at x = 60 + 14 * 60 = 900 and y = 28 +
  // 10 * 40 = 428.
  EXPECT_EQ(GRID.CellPoint({0, 0}), Point(60, 28));
  EXPECT_EQ(GRID.CellPoint({1, 0}), Point(30, 68));
  // A point off the field is not clamped: {5, 5} lies left of row 0, whose first cell starts at x
  // = 30, and gives column -1.
  const std::pair<Point, Cell> cases[] = {
      {{0, 0}, {-1, 0}}, {{5, 5}, {0, -1}}, {{59, 46}, {1, 0}}, {{61, 46}, {1, 1}}, {{900, 428}, {10, 14}}};
  for (const auto& [point, cell] : cases) EXPECT_EQ(GRID.CellAt(point), cell);
}

TEST(Hex, TheDistanceIsTheLeastNumberOfSteps) {
  for (const Cell start : {Cell{4, 4}, Cell{5, 9}}) {
    for (int range = 0; range < 15; ++range) {
      EXPECT_EQ(Reach({.cells = {start}, .range = range}), hex::GetCellsWithin(GRID, {start}, range));
    }
  }
  // Ten steps down also shift five columns to the right, which leaves 14 - 5 = 9 steps along the
  // row: 19 in all.
  EXPECT_EQ(hex::GetDistanceBetweenCells({0, 0}, {10, 14}), 19);
  EXPECT_EQ(hex::GetDistanceBetweenCells({4, 4}, {7, 1}), 5);
}

TEST(Hex, StepsLinesAndShapesFollowTheShiftOfTheRows) {
  EXPECT_EQ(hex::GetNearestCellTowards({2, 3}, {4, 5}), Cell({3, 4}));
  // From {4, 7} the cells {3, 7} and {3, 8} are equally near to the target, and the tie goes to
  // {3, 7}.
  EXPECT_EQ(hex::GetNearestCellTowards({4, 7}, {0, 7}), Cell({3, 7}));
  EXPECT_EQ(hex::GetNearestCellTowards({5, 7}, {0, 7}), Cell({4, 7}));
  // A line counts its start and runs straight up in a zigzag; side 0 leans right first, side 1
  // left.
  EXPECT_EQ(hex::GetLineArea({4, 3}, 0, 3), Cells({{4, 3}, {3, 4}, {2, 3}}));
  EXPECT_EQ(hex::GetLineArea({5, 3}, 1, 3), Cells({{5, 3}, {4, 2}, {3, 3}}));
  // The pattern is read row by row, here three wide and two high, with the middle of its top row
  // on the target. Both results look alike on screen, though their column numbers differ.
  EXPECT_EQ(hex::GetShapeCells({5, 4}, "000111", 3, 2), Cells({{6, 3}, {6, 4}, {6, 5}}));
  EXPECT_EQ(hex::GetShapeCells({4, 4}, "000111", 3, 2), Cells({{5, 4}, {5, 5}, {5, 6}}));
  // A pattern shorter than its size leaves the remaining cells out.
  EXPECT_EQ(hex::GetShapeCells({4, 4}, "1", 2, 1), Cells({{4, 4}}));
  // No grid is passed that could end the line, so the length itself has to be capped.
  EXPECT_LE(std::ssize(hex::GetLineArea({4, 3}, 0, INT_MAX)), hex::MAX_EXTENT);
}

TEST(Hex, AStrikeComesFromTheNeighbourThatThePointerLeansTo) {
  for (const Cell target : {Cell{4, 4}, Cell{5, 4}}) {
    // Listed in the order in which GetNearestCells() gives the neighbours; the two must change
    // together.
    const int cursors[] = {9, 8, 7, 10, 11, 12};
    for (int index = 0; const Cell neighbour : hex::GetNearestCells(target)) {
      const Point lean = (GRID.CellPoint(neighbour) - GRID.CellPoint(target)) / 4;
      const hex::AttackInfo attack = hex::GetAttackInfo(target, lean);
      EXPECT_EQ(attack.from, neighbour);
      EXPECT_EQ(attack.isLeftDir, lean.x > 0);
      EXPECT_EQ(attack.cursor, cursors[index++]);
    }
  }
}

TEST(WalkMap, AWalkerGoesRoundAWallAndAFlyerCrossesIt) {
  const Cells wall = {{3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}};
  // Range 5 is just enough for {3, 6}, by way of {4, 4}, {3, 4}, {2, 4} and {2, 5}; {5, 6} behind
  // the wall would take 7.
  const hex::Area walked = Reach({.cells = {{5, 4}}, .range = 5}, wall);
  EXPECT_FALSE(walked.contains({5, 5}));
  EXPECT_FALSE(walked.contains({5, 6}));
  EXPECT_TRUE(walked.contains({3, 6}));

  const hex::Area flown = Reach({.cells = {{5, 4}}, .range = 5, .isFlying = true}, wall);
  // For a flyer a blocked cell is in the area with the value false: it can be crossed but not
  // landed on. A walker's area has no entry for it.
  EXPECT_FALSE(flown.at({5, 5}));
  EXPECT_TRUE(flown.at({5, 9}));
  EXPECT_FALSE(hex::CanTakeUpCell(flown, {{5, 4}}, {5, 5}));
}

TEST(WalkMap, ATwoCellStackNeedsRoomForItsTail) {
  Cells wallWithGap;
  for (int col = 0; col < GRID.cols; ++col) {
    if (col != 5) wallWithGap.push_back({4, col});
  }
  // The head comes first and the tail is to its left, so a head in the gap at {4, 5} would put the
  // tail on the blocked {4, 4}.
  const hex::Walker wide{.cells = {{5, 5}, {5, 4}}, .range = 3};
  EXPECT_FALSE(Reach(wide, wallWithGap).contains({4, 5}));
  EXPECT_TRUE(Reach({.cells = {{5, 5}}, .range = 3}, wallWithGap).contains({3, 5}));

  // Three steps to the left bring the head to column 2, and the tail beyond that.
  const hex::Area open = Reach(wide);
  EXPECT_TRUE(open.contains({5, 1}));
  EXPECT_FALSE(open.contains({5, 0}));
  // To the right the head leads, so three steps end at column 5 + 3 = 8.
  EXPECT_FALSE(open.contains({5, 9}));

  const hex::Walker flyer{.cells = wide.cells, .range = 3, .isFlying = true};
  EXPECT_FALSE(hex::CanTakeUpCell(Reach(flyer, wallWithGap), flyer.cells, {4, 5}));
  EXPECT_TRUE(hex::CanTakeUpCell(Reach(flyer, wallWithGap), flyer.cells, {3, 5}));
}

TEST(DepthOrder, SomePairsIgnoreWhereTheyStand) {
  using depth::Kind;
  using depth::Model;
  const Model ground{Kind::GroundObject}, standing{Kind::StandingObject}, spell{Kind::Spell}, hero{Kind::Hero};
  const Model stack{Kind::Stack}, machine{Kind::Machine}, effect{Kind::Effect};
  const Model body{.kind = Kind::Stack, .isDead = true}, wreck{.kind = Kind::Machine, .isDead = true};
  // Being a tower takes a wreck out of the rule that puts wrecks below stacks and standing
  // objects: those pairs go by place again.
  const Model ruin{.kind = Kind::Machine, .isDead = true, .isTower = true};
  // Puts the first model well in front, where place alone would draw it on top, so a true result
  // means that the kinds decide. Exactly one of the two orders must hold, or sorting would have no
  // definite result.
  const auto staysBelowWhenNearer = [](Model near, const Model& far) {
    near.depth = near.cell = 100;
    EXPECT_NE(depth::IsBelow(near, far), depth::IsBelow(far, near));
    return depth::IsBelow(near, far);
  };
  const std::pair<Model, Model> fixed[] = {{ground, body},   {ground, spell},   {body, standing}, {body, spell},
                                           {body, hero},     {body, stack},     {body, machine},  {wreck, stack},
                                           {wreck, machine}, {wreck, standing}, {ruin, spell},    {stack, effect}};
  for (const auto& [below, above] : fixed) EXPECT_TRUE(staysBelowWhenNearer(below, above));
  const std::pair<Model, Model> byPlace[] = {{ground, ground}, {ruin, standing}, {ruin, stack},  {wreck, hero},
                                             {body, wreck},    {stack, spell},   {stack, stack}, {standing, stack}};
  for (const auto& [near, far] : byPlace) EXPECT_FALSE(staysBelowWhenNearer(near, far));

  // In one row a wall goes by its cell, which is the reverse of the depth.
  EXPECT_TRUE(depth::IsBelow({.kind = Kind::Stack, .depth = 9, .cell = 4}, {Kind::StandingObject, 8, 5}));
  // With depth and cell equal, the lower id goes below, which keeps the order definite.
  EXPECT_TRUE(depth::IsBelow({.kind = Kind::Stack, .id = 1}, {.kind = Kind::Stack, .id = 2}));
}

using click::Action;

constexpr click::Situation MY_TURN{.heroStatus = 1, .battleState = 1, .isStackMine = true, .hasTurn = true};

// The expected lists below match these eight answers by position, so a new click kind changes each
// of them.
std::vector<Action> ClickEverything(const click::Situation& situation) {
  return {click::OnStack(situation, {.isEnemy = true, .actorAttacks = true}),
          click::OnBodies(situation, true),
          click::OnSpell(situation),
          click::OnObject(situation, true),
          click::OnObject(situation, false),
          click::OnEmptyCell(situation),
          click::OnHero(situation, {.hasTurnOwner = true}),
          click::OnMachine(situation)};
}

TEST(ClickRules, NothingIsSentOutOfTurnOrWhileTheCursorIsLocked) {
  // The four bits run through all 16 mixes of the flags; each of the three bars must be enough by
  // itself under every mix.
  for (int flags = 0; flags < 16; ++flags) {
    click::Situation situation = MY_TURN;
    situation.canCast = flags & 1;
    situation.isSpellChosen = flags & 2;
    situation.isAltArmed = flags & 4;
    situation.keys.shift = flags & 8;
    click::Situation locked = situation, waiting = situation, foreign = situation;
    locked.isLocked = true;
    waiting.hasTurn = false;
    foreign.isStackMine = false;
    for (const click::Situation& barred : {locked, waiting, foreign}) {
      EXPECT_EQ(ClickEverything(barred), std::vector<Action>(8, Action::Nothing)) << flags;
    }
  }
}

TEST(ClickRules, AChosenSpellComesBeforeAStacksOwnAndShiftSetsThatAside) {
  using enum Action;
  click::Situation situation = MY_TURN;
  const std::vector<Action> usual = {Act, Move, Act, Act, Move, Move, Nothing, Act};
  EXPECT_EQ(ClickEverything(situation), usual);
  situation.canCast = true;
  EXPECT_EQ(ClickEverything(situation),
            std::vector<Action>({Cast, Cast, Cast, CastOnCell, CastOnCell, CastOnCell, Nothing, Act}));
  situation.keys.shift = true;
  EXPECT_EQ(ClickEverything(situation), usual);
  // The flags add up: canCast and shift are still set here, so the chosen spell is shown to win
  // over both.
  situation.isSpellChosen = true;
  EXPECT_EQ(ClickEverything(situation),
            std::vector<Action>({Target, Target, Target, Target, Target, TargetCell, Nothing, Nothing}));
}

}  // namespace
