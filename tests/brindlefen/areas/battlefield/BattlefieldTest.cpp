/*
 * Opens battles with a handful of stacks, plays server actions written as short JSON, and points
 * and clicks at hexes. The results are read from the cursor, the marks and pictures on the field,
 * the field's own records of cells and bodies, and the commands sent. The cursor's lock tells when
 * playback is over, so most steps wait for it before the next begins. Expected counts follow from
 * the hex geometry: a full circle has 7 cells at radius 1 and 19 at radius 2.
 */
#include "brindlefen/areas/battlefield/cBattleObject.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cHeroUnit.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "platform/display/Bitmap.h"
#include "tests/support/ClientTest.h"
#include "tools/scenario/FieldSetup.h"
#include "tools/scenario/Screen.h"

using hex::Cell;
using scenario::Json;
using scenario::StackEntry;

namespace {

// These are the kinds that StackEntry takes second. Its first argument is the stack's own id, by
// which actions and Stack() name it.
enum Unit { SPEARMAN = 1, BOWMAN = 2, GRIFFIN = 3, KNIGHT = 6, GOBLIN = 8, CATAPULT = 146, TENT = 148, TOWER = 150 };
constexpr Modifiers CTRL{.ctrl = true}, SHIFT{.shift = true}, ALT{.alt = true};
// A piece of JSON for StackEntry's last argument, not a whole object.
constexpr auto SHOOTER = "'shots':5";

// The offset is counted from the middle of the hex and decides which side of a target is pointed
// at.
Target Hex(int row, int col, int dx = 0, int dy = 0) { return Value{{"hex", Value::List({row, col, dx, dy})}}; }

class Field : public ClientTest {
 protected:
  Field() = default;
  explicit Field(const TestClient::Options& options) : ClientTest(options) {}

  void Open(std::initializer_list<Value> stacks, scenario::FieldSetup setup = {}) {
    setup.stacks = Value::List(stacks);
    scenario::OpenBattle(client, setup);
  }
  // Takes the actions as a comma-separated list without brackets and returns without waiting for
  // them to end.
  void Start(const QString& actions) { scenario::PlayActions(client, Json("[" + actions + "]")); }
  // The cursor is locked until the last action has called back.
  void Play(const QString& actions) {
    Start(actions);
    // The limit of 20 seconds turns an action that never calls back into a failure instead of a
    // hang. The assertion leaves this method alone; the test that called it goes on.
    for (int waited = 0; IsBusy() && waited < 20'000; waited += 100) client.Wait(100);
    ASSERT_FALSE(IsBusy()) << actions.toStdString();
  }
  // Whether the picture shows at some moment of the playback.
  bool Shows(const QString& actions, const QString& picture) {
    Start(actions);
    bool wasSeen = false;
    // Steps of 20 ms catch pictures that show briefly. The loop runs on after a sighting, so that
    // the next step starts with playback over.
    for (int waited = 0; IsBusy() && waited < 20'000; waited += 20) {
      client.Wait(20);
      wasSeen = wasSeen || client.Sees(Target::Picture(picture));
    }
    // A playback that does not end counts as a failure even if the picture was seen.
    return wasSeen && !IsBusy();
  }
  void ExpectCursor(const Target& target, int type, Modifiers keys = {}) {
    // Without the pause the field may still answer for the last position: in the spell area test,
    // a hover right after another leaves the marks where they were.
    client.Wait(250);
    client.Hover(target, keys);
    client.ExpectCursor("combat", type);
  }
  void ChooseSpell(const QString& icon) {
    client.Click(Target::Picture("battle/cast/"));
    client.Click(Target::Picture("spells/small/" + icon));
  }
  // The list may name just some of the command's fields. The empty batch then waits until the
  // cursor is unlocked, so the next click is not lost.
  void ExpectTurn(const QString& method, const QString& list) {
    client.Sent("b", "Turn", {{"method", method}, {"list", Json(list)}});
    Play("");
  }

  bool IsBusy() { return Main().GetCursor()->IsLocked(); }
  cBattlefield& Bf() { return *scenario::VisibleOfType<cBattlefield>().at(0); }
  cNormalUnit& Stack(int id) { return *Bf().GetUnitById(id); }
  int Marks(const char* layer) {
    int count = 0;
    // Hidden marks stay among the layer's children, so just the visible ones are counted.
    for (const auto& mark : Bf().ChildByName(layer).As<Container>()->Children()) count += mark->IsVisible();
    return count;
  }
  // Tints and highlights are filters on the stack's parts, so their sum tells how many lie on it
  // at once.
  int FilterCount(int id) {
    int count = 0;
    for (const auto& child : Stack(id).Children()) count += static_cast<int>(child->GetFilters().size());
    return count;
  }
};

TEST_F(Field, InPlacementAPickedStackWalksWithoutACommand) {
  Open({StackEntry(1, SPEARMAN, 0, 0, 0), StackEntry(2, KNIGHT, 0, 2, 1, "'wide':'t'"), StackEntry(3, GOBLIN, 1, 5, 14),
        StackEntry(4, TENT, 0, 9, 0, {}, "'type':3")},
       {.placement = Json("[[0,0],[0,1],[2,0],[2,1],[4,0],[4,1]]")});
  // Of the six placement cells the spearman takes one and the wide knight two, which leaves three.
  EXPECT_EQ(Marks("occupied"), 3);
  // Clicking the tent does not pick it, so the spearman stays the current stack.
  client.Click(Hex(9, 0));
  EXPECT_EQ(Bf().GetCurrentUnit()->GetId(), 1);
  client.Click(Hex(2, 0));
  // Row 6 is not among the placement cells.
  ExpectCursor(Hex(6, 0), cCursor::TYPE_BF_DENIED);
  ExpectCursor(Hex(4, 0), cCursor::TYPE_BF_WALK);
  client.Click(Hex(4, 0));
  client.Wait(3000);
  // The tail takes the clicked cell here, but the head may not keep its column that way.
  EXPECT_EQ(Stack(2).GetHeadPosition(), Cell({2, 1}));
  client.Click(Hex(4, 1));
  EXPECT_TRUE(IsBusy());
  client.Wait(3000);
  EXPECT_FALSE(IsBusy());
  // The head comes first and the tail second, one column to the left for a stack of this side.
  EXPECT_EQ(Stack(2).GetPosition(), hex::Cells({{4, 1}, {4, 0}}));
  EXPECT_TRUE(Bf().IsCellEmpty({2, 1}));
  client.NotSent("b", "Turn");

  Bf().NextUnit();
  EXPECT_EQ(Bf().GetCurrentUnit()->GetId(), 1);
}

TEST_F(Field, APlacementWalkThatOutlastsThePlacementYieldsToTheServer) {
  Open({StackEntry(1, SPEARMAN, 0, 0, 0), StackEntry(2, GOBLIN, 1, 5, 14)}, {.placement = Json("[[0,0],[2,0],[9,0]]")});
  client.Click(Hex(9, 0));
  // The actions arrive while the stack is still walking to row 9, and the last one puts it in row
  // 2.
  Start("{'a':'a10','p':{'h':0,'s':1}},{'a':'a17','p':{'s':1}},{'a':'a18','p':{'u':[{'id':1,'row':2,'col':0}]}}");
  client.Wait(5000);
  EXPECT_EQ(Bf().GetUnitInCell({2, 0}), &Stack(1));
  // The drawn figure must stand there as well; a walk that ran on would carry it away from its
  // cell.
  EXPECT_EQ(Stack(1).GetFoot(), Bf().GetCellCoords({2, 0}, false));
}

TEST_F(Field, AStackThatComesAgainUnderItsIdTakesTheBlows) {
  Open({StackEntry(1, SPEARMAN, 0, 4, 4), StackEntry(2, GOBLIN, 1, 4, 6)});
  // The same id comes back one cell nearer, at column 5. The body found there in the end shows
  // that the blow hit the new stack and not the old one.
  const Value again{{"uid", 2}, {"u", StackEntry(2, GOBLIN, 1, 4, 5)}};
  scenario::PlayActions(client, Value::List({{{"a", "a61"}, {"p", again}}}));
  client.Wait(5000);
  Play("{'a':'a33','p':{'a':1,'t':2,'r':[{'a':1,'t':2,'k':10,'r':1}]}}");
  EXPECT_EQ(Bf().GetBodies({4, 5}).size(), 1);
}

TEST_F(Field, ReachIsShownAndAClickSendsOneMove) {
  Open({StackEntry(1, SPEARMAN, 0, 5, 5, "'speed':2"), StackEntry(2, BOWMAN, 1, 5, 11, "'speed':1,'range':2", SHOOTER)},
       {.objects = Json("[{'id':1,'tid':1,'r':5,'c':6},{'id':2,'tid':12,'r':5,'c':4,'w':false,'type':3}]")});
  // Of the 19 cells within two steps, the object at column 6 blocks its own and the one straight
  // behind it, which would need a third step.
  EXPECT_EQ(Marks("occupied"), 17);
  ExpectCursor(Hex(5, 6), cCursor::TYPE_BF_DENIED);
  ExpectCursor(Hex(5, 11), cCursor::TYPE_BF_DENIED);
  // The bowman's speed of 1 gives its own cell and the six around it.
  EXPECT_EQ(Marks("occupied_other"), 7);
  ExpectCursor(Hex(5, 11), cCursor::TYPE_BF_HELP, CTRL);
  // The marked range of 2 is a full circle of 19 cells.
  client.See(Target::Picture("hex_filled_red"), 19);
  client.Wheel(Hex(0, 0), 1, CTRL);
  client.NotSee(Target::Name("grid"));

  // The late answer keeps the first command pending while the second click of the pair arrives.
  client.Server().AnswerNext("b", "Turn", Value::List(), 1000);
  client.DoubleClick(Hex(5, 4));
  client.Sent("b", "Turn", {{"method", "Move"}, {"list", Json("{'id':1,'r':5,'c':4}")}});
  // The check before has used up the one command, so this finds a second one if it was sent.
  client.NotSent("b", "Turn");
}

TEST_F(Field, AWalkEndsInTheRightCellAndDepth) {
  Open({StackEntry(1, SPEARMAN, 0, 3, 5), StackEntry(2, GOBLIN, 1, 4, 6),
        StackEntry(3, GRIFFIN, 0, 8, 3, "'wide':'t','fly':'t'")});
  // A lower index is drawn further back: row 3 lies behind row 4, and after the walk to row 5 the
  // order turns round.
  EXPECT_LT(Bf().IndexOf(&Stack(1)), Bf().IndexOf(&Stack(2)));
  Play("{'a':'a25','p':{'id':1,'p':[{'r':4,'c':5},{'r':5,'c':5}]}},{'a':'a25','p':{'id':3,'p':[{'r':2,'c':9}]}}");
  EXPECT_EQ(Stack(1).GetFoot(), Bf().GetCellCoords({5, 5}, false));
  EXPECT_GT(Bf().IndexOf(&Stack(1)), Bf().IndexOf(&Stack(2)));
  EXPECT_EQ(Stack(1).GetDirection(), cModel::DIRECTION_LEFT);
  // The path names the head's cell, column 9, and the wide griffin's tail takes column 8.
  EXPECT_EQ(Bf().GetUnitInCell({2, 8}), &Stack(3));

  // A stack that was put on another's cell does not erase it when the other leaves.
  Bf().PlaceUnit(&Stack(2), {5, 5});
  Bf().PlaceUnit(&Stack(1), {0, 0});
  EXPECT_EQ(Bf().GetUnitInCell({5, 5}), &Stack(2));
}

TEST_F(Field, AStrikeComesFromThePointedSideAndLeavesABody) {
  Open({StackEntry(1, SPEARMAN, 0, 4, 4), StackEntry(2, GOBLIN, 1, 4, 6),
        StackEntry(3, GOBLIN, 1, 9, 9, {}, "'canRevive':false")});
  // The offsets go clockwise from the lower left, as y grows downwards, and the cursor numbers
  // rise with them from 7 to 12.
  const std::tuple<int, int, int> sides[] = {{-8, 12, 7},  {-15, 0, 8}, {-8, -12, 9},
                                             {8, -12, 10}, {15, 0, 11}, {8, 12, 12}};
  for (const auto& [dx, dy, cursor] : sides) ExpectCursor(Hex(4, 6, dx, dy), cursor);
  client.See("15 - 25");
  client.Click(Hex(4, 6, 8, -12));
  // Here r and c name the cell to strike from, at the target's upper right, and rt and ct the
  // target's own cell.
  ExpectTurn("Att", "{'id':1,'aim':2,'rt':4,'ct':6,'r':3,'c':7,'l':true,'s':0}");

  // Two rows for one stack start two animations on it, and both must still end.
  Play("{'a':'a33','p':{'a':1,'t':2,'r':[{'a':1,'t':2,'k':2,'r':0},{'a':1,'t':2,'k':1,'r':0}]}}");
  // The two rows kill 2 and 1 of the ten, so 7 are left, just as many as the next blow kills.
  client.See("7");
  Play("{'a':'a33','p':{'a':1,'t':2,'r':[{'a':1,'t':2,'k':7,'r':1},{'a':1,'t':3,'k':10,'r':1}]}}");
  // Placing the dead stack on its cell again must not lay down a second body.
  Bf().PlaceUnit(&Stack(2), {4, 6});
  EXPECT_EQ(Bf().GetBodies({4, 6}).size(), 1);
  // Stack 3 cannot be revived, so it leaves no body behind.
  EXPECT_TRUE(Bf().GetBodies({9, 9}).empty());
  // The one badge left is the living spearman's.
  client.See(Target::Name("badge"), 1);
  ExpectCursor(Hex(4, 6), cCursor::TYPE_BF_WALK);

  // The state goes back to 0 first, and then a48 raises the stack: it holds its cell again and is
  // no longer listed as a body.
  EXPECT_TRUE(Shows("{'a':'a21','p':{'p':[{'id':2,'n':'state','v':0}]}},{'a':'a48','p':{'id':2}}", "resurrection"));
  EXPECT_EQ(Bf().GetUnitInCell({4, 6}), &Stack(2));
  EXPECT_TRUE(Bf().GetBodies({4, 6}).empty());
}

TEST_F(Field, AShooterShootsUnlessBlockedOrTold) {
  Open({StackEntry(1, BOWMAN, 0, 5, 2, "'range':4", SHOOTER), StackEntry(2, GOBLIN, 1, 5, 6),
        StackEntry(3, GOBLIN, 1, 1, 9)});
  // The goblin in row 5 is four cells away, just within the range of 4; the other one is beyond
  // it.
  ExpectCursor(Hex(1, 9), cCursor::TYPE_BF_LONG_SHOOT);
  ExpectCursor(Hex(5, 6), cCursor::TYPE_BF_SHOOT);
  client.Click(Hex(5, 6));
  ExpectTurn("RAtt", "{'id':1,'aim':2,'rt':5,'ct':6,'s':0}");
  // With Shift the shooter walks up and strikes from the cell on the target's left, column 5.
  client.Click(Hex(5, 6, -15, 0), SHIFT);
  ExpectTurn("Att", "{'r':5,'c':5,'l':false,'s':1}");

  EXPECT_TRUE(Shows("{'a':'a31','p':{'a':1,'t':3,'r':[{'a':1,'t':3,'row':1,'col':9,'k':1,'r':0}]}}", "missiles/arrow"));
  client.NotSee(Target::Picture("missiles/arrow"));
  // A goblin on the next cell blocks shooting, even at the other one. The blocker can still be
  // struck from the bowman's own cell, on its left.
  Play("{'a':'a25','p':{'id':2,'p':[{'r':5,'c':3}]}}");
  ExpectCursor(Hex(1, 9), cCursor::TYPE_BF_DENIED);
  ExpectCursor(Hex(5, 3, -15, 0), cCursor::TYPE_BF_ATTACK_RIGHT);
}

TEST_F(Field, AStacksOwnSpellAndAbilityHaveTheirCommands) {
  Open({StackEntry(1, SPEARMAN, 0, 5, 2, "'casts_target':'enemyunit'", "'castsl':1,'alt_ablt':[1]"),
        StackEntry(2, GOBLIN, 1, 5, 12)});
  ExpectCursor(Hex(5, 12), cCursor::TYPE_BF_CAST);
  client.Click(Hex(5, 12));
  ExpectTurn("UnitCast", "{'id':1,'aim':2,'rt':5,'ct':12}");
  ExpectCursor(Hex(0, 7), cCursor::TYPE_BF_ALT_ACTION, ALT);
  client.Click(Hex(0, 7), ALT);
  ExpectTurn("AltAbility", "{'name':'field_ratt','type':'cell','aim':null,'rt':0,'ct':7}");
  // The hero stands outside the hexes, so the click is aimed at a point 20 above its foot.
  client.Click(Bf().LocalToGlobal(Bf().GetHeroBySide(1)->GetFoot() + Point(0, -20)), ALT);
  ExpectTurn("AltAbility", "{'type':'hero','aim':1}");
}

TEST_F(Field, ASpellsAreaFollowsThePointerAndTwoTargetsGoTogether) {
  Open({StackEntry(1, SPEARMAN, 0, 5, 2), StackEntry(2, GOBLIN, 1, 5, 9)},
       {.spells = Json("[{'id':0,'tid':2,'c':1,'mp':1,'ico':'fireball','target':{'first':{'type':'cell','area':{'type':"
                       "'circle','size':1}}}},"
                       "{'id':1,'tid':15,'c':1,'mp':1,'ico':'teleport','target':{'first':{'type':'myunit'},"
                       "'second':{'type':'emptycell','area':{'type':'circle','size':0}}}}]")});
  ChooseSpell("fireball");
  ExpectCursor(Hex(5, 8), cCursor::TYPE_BF_CAST);
  EXPECT_EQ(Marks("spellmark"), 7);
  // The goblin at column 9 lies within the circle around column 8 and is highlighted.
  EXPECT_EQ(FilterCount(2), 1);
  client.Hover(Hex(0, 0));
  EXPECT_EQ(Marks("spellmark"), 7);
  // One unit aside makes the pointer move again. In the corner the circle keeps four cells: the
  // middle, the one beside it and two below.
  ExpectCursor(Hex(0, 0, 1, 0), cCursor::TYPE_BF_CAST);
  EXPECT_EQ(Marks("spellmark"), 4);
  EXPECT_EQ(FilterCount(2), 0);

  ChooseSpell("teleport");
  ExpectCursor(Hex(5, 9), cCursor::TYPE_BF_DENIED);
  // The enemy is refused as the first target and the own stack taken; then the occupied cell is
  // refused as the second and the free one taken. One command carries both.
  for (const Target& target : {Hex(5, 9), Hex(5, 2), Hex(5, 9), Hex(7, 7)}) client.Click(target);
  ExpectTurn("Cast", "{'sid':1,'p':{'first':{'id':1,'r':5,'c':2},'second':{'r':7,'c':7}}}");
  Play("{'a':'a45','p':{'c':0,'t':1,'row':7,'col':7}}");
  EXPECT_EQ(Bf().GetUnitInCell({7, 7}), &Stack(1));
  // The stack must not stay faded once it has been moved.
  EXPECT_EQ(Stack(1).Alpha(), 1);
}

TEST_F(Field, SpellsShowTheirStagesAndLeaveNothingBehind) {
  Open({StackEntry(1, SPEARMAN, 0, 5, 2), StackEntry(2, GOBLIN, 1, 5, 9), StackEntry(3, GOBLIN, 1, 8, 11)});
  // Counted before the spells, so that an effect left on the field shows up as an extra child at
  // the end.
  const int children = Bf().ChildCount();
  const QString cast = "{'a':'a44','p':{'tc':0,'c':0,'s':%1,%2'r':[{'t':2,'k':0,'r':0},{'t':3,'rz':1,'r':1}]}}";
  const std::tuple<int, const char*, const char*> cases[] = {{2, "'t':2,", "fireball_sheet"},
                                                             {2, "'row':3,'col':3,", "fireball_spell"},
                                                             {7, "'t':2,", "chainligtning"},
                                                             {18, "", "armageddon"},
                                                             {17, "", "spells/resistance"}};
  for (const auto& [spell, target, picture] : cases)
    EXPECT_TRUE(Shows(cast.arg(spell).arg(target), picture)) << picture;
  // Stack 99 and effect 999 do not exist here; such entries must be passed over without stopping
  // playback.
  Play("{'a':'a52','p':{'u':[1,99]}},{'a':'a54','p':{'p':[{'u':1,'e':27},{'u':99,'e':1},{'u':2,'e':999}]}}");
  client.Wait(2000);
  EXPECT_EQ(Bf().ChildCount(), children);
  // Its rows carry 'r':1 but also 'rz':1, and a stack that resists does not die.
  EXPECT_FALSE(Stack(3).IsDead());
}

TEST_F(Field, WithoutItsFilesEverythingStillEndsAndKills) {
  // Background, grid, figure, effects, missile and sound fail to load. An action that waited for
  // one of them without end would keep the cursor locked.
  for (const char* file : {"pics/bg/2.jpg", "pics/others/hex.png", "pics/units/goblin.xml", "pics/spells/firebolt.xml",
                           "pics/units/missiles/arrow.xml", "pics/spells/chainligtning.png", "sounds/units/shot.wav"}) {
    client.Server().SetFile(file, {.fails = true});
  }
  Open({StackEntry(1, BOWMAN, 0, 5, 2, {}, SHOOTER), StackEntry(2, GOBLIN, 1, 5, 9), StackEntry(3, GOBLIN, 1, 8, 9)});
  Play(
      "{'a':'a31','p':{'a':1,'t':2,'r':[{'a':1,'t':2,'r':0}]}},{'a':'a31','p':{'a':2,'tr':1,'tc':1}},"
      "{'a':'a25','p':{'id':2,'p':[{'r':5,'c':8}]}},{'a':'a44','p':{'tc':0,'c':0,'s':7,'r':[{'t':2},{'t':3}]}},"
      "{'a':'a44','p':{'tc':0,'c':0,'s':1,'t':2,'r':[{'t':2,'k':10,'r':1}]}},{'a':'a55','p':{'u':[3,3]}}");
  // The goblin walked to column 8 before the spell killed it, so its body lies there. Stack 3,
  // named twice in a55, leaves one body too.
  EXPECT_EQ(Bf().GetBodies({5, 8}).size(), 1);
  EXPECT_EQ(Bf().GetBodies({8, 9}).size(), 1);
}

TEST_F(Field, AWallSpellBlocksItsCellsUntilItGoes) {
  // The wall has to go at the DISPELL stage even though the animation for it cannot be loaded.
  client.Server().SetFile("pics/spells/firewall_3_dispell.xml", {.fails = true});
  Open({StackEntry(1, SPEARMAN, 0, 4, 3, "'speed':2"), StackEntry(2, GOBLIN, 1, 5, 12)});
  const QString put =
      "{'a':'a63','p':{'ss':[{'id':5,'tid':3,'owner':0,'o_type':0,'dir':0,'len':3,'iswall':true,'r':5,'c':4}]}}";
  const Target flames = Target::Picture("firewall_3_stay");
  for (const char* stage : {"TRIGGER", "DISPELL"}) {
    Play(put);
    client.See(flames);
    // With direction 0 and length 3 the wall runs from row 5 up to row 3.
    for (const Cell cell : {Cell{5, 4}, Cell{4, 4}, Cell{3, 4}}) EXPECT_TRUE(Bf().IsSpellInCell(cell, true));
    // With speed 2, the straight way through column 4 is the spearman's one path to this cell, so
    // the wall bars it.
    ExpectCursor(Hex(4, 5), cCursor::TYPE_BF_DENIED);
    // With 'remove' set to false the wall outlasts its trigger; without that field, either stage
    // takes it away.
    Play("{'a':'a65','p':{'stage':'TRIGGER','s':5,'remove':false}}");
    client.See(flames);
    Play(QString("{'a':'a65','p':{'stage':'%1','s':5}}").arg(stage));
    client.NotSee(flames);
    ExpectCursor(Hex(4, 5), cCursor::TYPE_BF_WALK);
  }
}

TEST_F(Field, MachinesBreakWallsAndHealAndTheBridgeLetsItsTeamThrough) {
  const QString machine = "'type':3,'shots':9";
  Open({StackEntry(1, CATAPULT, 0, 7, 1, "'wide':'t','speed':0", machine), StackEntry(2, GOBLIN, 1, 5, 11),
        StackEntry(3, TOWER, 1, 1, 11, {}, machine + ",'grp':4"), StackEntry(4, TENT, 0, 9, 1, {}, "'type':3"),
        StackEntry(5, BOWMAN, 0, 3, 1, {}, SHOOTER)},
       {.objects = Json("[{'id':1,'tid':10,'r':4,'c':10,'type':1,'t':1,'hp':50,'hpl':50,'s':'STAY'},"
                        "{'id':2,'tid':11,'r':5,'c':10,'type':2,'t':1,'tnw':1,'s':'STAY'}]")});
  // The catapult may aim at the tower and the wall, but not at an ordinary stack.
  ExpectCursor(Hex(5, 11), cCursor::TYPE_BF_DENIED);
  ExpectCursor(Hex(1, 11), cCursor::TYPE_BF_CATAPULT_SHOOT);
  ExpectCursor(Hex(4, 10), cCursor::TYPE_BF_CATAPULT_SHOOT);
  client.Click(Hex(4, 10));
  ExpectTurn("ROAtt", "{'id':1,'aim':1,'rt':4,'ct':10}");
  EXPECT_TRUE(Shows("{'a':'a71','p':{'a':1,'t':1,'r':[{'a':1,'t':1,'row':4,'col':10,'d':50}]}}", "stone_hit"));
  // The wall's cell becomes free through the a73 changes, not through the shot. Then a9 hands the
  // turn to the bowman, who cannot shoot at the tower.
  Play("{'a':'a73','p':{'p':[{'id':1,'n':'hp_left','v':0},{'id':1,'n':'map','v':'1'}]}},{'a':'a9','p':{'id':5}}");
  EXPECT_TRUE(Bf().IsCellEmpty({4, 10}));
  ExpectCursor(Hex(1, 11), cCursor::TYPE_BF_DENIED);

  Play("{'a':'a9','p':{'id':4}}");
  // The tent heals the bowman but not the catapult, which is a machine like itself.
  ExpectCursor(Hex(7, 1), cCursor::TYPE_BF_DENIED);
  ExpectCursor(Hex(3, 1), cCursor::TYPE_BF_HEAL);
  client.Click(Hex(3, 1));
  ExpectTurn("Heal", "{'id':4,'aim':5}");

  // Whether the bridge's cell counts as empty depends on who asks: it does for the goblin of its
  // own side and not for the bowman.
  EXPECT_TRUE(Bf().IsCellEmpty({5, 10}, &Stack(2)));
  EXPECT_FALSE(Bf().IsCellEmpty({5, 10}, &Stack(5)));
  Play("{'a':'a25','p':{'id':2,'p':[{'r':5,'c':10}]}}");
  EXPECT_EQ(Bf().GetObjectById(2)->GetCurrentState(), "Open");
  // The bridge closes once the goblin has stepped off. The same a55 that kills goblins elsewhere
  // leaves the tower standing.
  Play("{'a':'a25','p':{'id':2,'p':[{'r':5,'c':9}]}},{'a':'a55','p':{'u':[3]}}");
  EXPECT_EQ(Bf().GetObjectById(2)->GetCurrentState(), "Close");
  EXPECT_EQ(Bf().GetUnitInCell({1, 11}), &Stack(3));
}

TEST_F(Field, ACloneKeepsItsTintThroughStoning) {
  Open({StackEntry(1, SPEARMAN, 0, 5, 2), StackEntry(2, GOBLIN, 1, 5, 9, {}, "'type':1")});
  // The clone's tint is one filter and the stone the other. Naming the stack twice must not add a
  // third.
  Play("{'a':'a59','p':{'t':1,'u':[2,2]}}");
  EXPECT_EQ(FilterCount(2), 2);
  Play("{'a':'a59','p':{'t':0,'u':[2]}}");
  EXPECT_EQ(FilterCount(2), 1);
}

TEST_F(Field, CtrlListsTheEffectsOfAStackAndTheBodiesOfACell) {
  Open({StackEntry(1, SPEARMAN, 0, 5, 2, {}, "'e':{'e27':{'id':27,'t':2},'e10':{'id':10,'t':-1}}"),
        StackEntry(2, GOBLIN, 1, 5, 9, {}, "'state':1")});
  ExpectCursor(Hex(5, 2), cCursor::TYPE_BF_HELP, CTRL);
  // The stack has two effects, but just one of them gets an icon.
  client.See(Target::Picture("spells/tiny/"), 1);
  ExpectCursor(Hex(5, 9), cCursor::TYPE_BF_HELP, CTRL);
  client.NotSee(Target::Picture("spells/tiny/"));
  // The picture's number is the goblin's kind, 8, so the body in the cell is listed by what it
  // was.
  client.See(Target::Picture("tiny/8.gif"));
  client.Hover(Point(900, 300));
  client.NotSee(Target::Picture("tiny/8.gif"));
}

class TouchField : public Field {
 protected:
  TouchField() : Field({.start = "boot", .system = "AND", .screen = {1280, 780}}) {}
};

TEST_F(TouchField, TheRingOffersTheSidesThatCanBeReached) {
  Open({StackEntry(1, SPEARMAN, 0, 4, 4, "'speed':2"), StackEntry(2, GOBLIN, 1, 4, 6)});
  // On a touch screen the first tap on an enemy opens a ring of sides instead of striking.
  client.Click(Hex(4, 6));
  client.See("15 - 25");
  // The three cells on the near side, and the cursor in the middle.
  client.See(Target::Picture("combat"), 4);
  // The tap lands on the ring's left icon, which stands for striking from column 5.
  client.Click(Hex(4, 6, -45, -3));
  ExpectTurn("Att", "{'aim':2,'r':4,'c':5}");
  // The first tap on a free cell sends nothing; the second on the same cell sends the move.
  client.Click(Hex(6, 4));
  client.NotSent("b", "Turn");
  client.Click(Hex(6, 4));
  ExpectTurn("Move", "{'r':6,'c':4}");
}

}  // namespace
