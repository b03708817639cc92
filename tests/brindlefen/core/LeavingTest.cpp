#include <optional>
#include <stdexcept>
#include <string>

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/map/cMap.h"
#include "brindlefen/pWire/cModuleBase.h"
#include "platform/system/FrameMeter.h"
#include "tests/support/ClientTest.h"

namespace {

// What the screen was like when one of a probe's steps ran.
struct Seen {
  std::string probe;
  LeavePhase phase;
  bool hasCity;
  bool hasHero;
  bool showsMeter;
  bool hasMarker;
};

// A module made after all the others that takes a step in each phase, taken out of their order, and notes what it
// sees.
class Probe : public cModuleBase {
 public:
  Probe(cMain& main, std::string name, std::vector<Seen>& seen, std::optional<LeavePhase> failing)
      : cModuleBase(main, QString::fromStdString(name)), name_(std::move(name)), seen_(seen), failing_(failing) {
    for (const LeavePhase phase : {LeavePhase::Next, LeavePhase::Forget, LeavePhase::Screens, LeavePhase::Layers}) {
      OnLeave(phase, {Leaving::SessionLost}, Weak([this, phase] { Note(phase); }));
    }
  }

 private:
  void Note(LeavePhase phase) {
    const Ref<Container>& dialogs = main_.GetDialogSprite();
    seen_.push_back({name_, phase, bool(main_.Module<cCity>().GetCitySprite()), main_.Module<cHero>().GetHeroId() > 0,
                     bool(main_.GetMonitor()->Parent()), bool(dialogs->ChildByName("marker"))});
    // The layers are emptied after the screens have closed, and must take the marker away.
    if (phase == LeavePhase::Screens) dialogs->AddChild(New<Container>())->SetName("marker");
    if (phase == failing_) throw std::runtime_error("a step that fails");
  }

  const std::string name_;
  std::vector<Seen>& seen_;
  const std::optional<LeavePhase> failing_;
};

class SessionLost : public ClientTest {
 protected:
  SessionLost() : ClientTest({.start = "city", .allowErrors = true}) {}

  // Two probes, made one after the other; the first fails at `failing`. The hero module is the one that hears of the
  // lost authorisation.
  std::vector<Seen> LoseSession(LeavePhase failing) {
    std::vector<Seen> seen;
    const auto first = New<Probe>(Main(), "first", seen, failing);
    const auto second = New<Probe>(Main(), "second", seen, std::nullopt);
    EXPECT_TRUE(Main().Module<cHero>().HandleError(cModuleBase::ERROR_AUTH_NEED, nullptr));
    client.Settle();
    return seen;
  }
};

}  // namespace

TEST_F(SessionLost, ThePhasesRunInTheirOrderAndWithinOneTheModuleMadeLastGoesFirst) {
  ASSERT_TRUE(Main().GetMonitor()->Parent());
  const std::vector<Seen> seen = LoseSession(LeavePhase::Screens);
  ASSERT_EQ(seen.size(), 8u);
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].phase, LeavePhase(i / 2)) << i;
    EXPECT_EQ(seen[i].probe, i % 2 ? "first" : "second") << i;
  }
  // The probes' screens go before those of the modules made before them: the city and the hero are still there.
  EXPECT_TRUE(seen[1].hasCity && seen[1].hasHero && seen[1].showsMeter);
  // Then every screen has closed, and the probes forget before the hero module, which was made before them.
  EXPECT_FALSE(seen[2].hasCity);
  EXPECT_TRUE(seen[2].hasHero && seen[2].showsMeter && seen[2].hasMarker);
  // The base empties the layers after the modules' steps of that phase; what follows comes after it.
  EXPECT_FALSE(seen[5].hasHero);
  EXPECT_TRUE(seen[5].showsMeter && seen[5].hasMarker);
  EXPECT_FALSE(seen[7].showsMeter || seen[7].hasMarker);
  // The first probe's step failed; that cost only that step, and the teardown still ends on the login form.
  EXPECT_EQ(client.Errors().size(), 1);
  client.See("Запомнить");
}

TEST_F(SessionLost, ASecondLossRunsEveryStepAgainAndAGoneModuleTakesNone) {
  LoseSession(LeavePhase::Next);
  // The probes of the first loss are gone; only those made for the second take their steps.
  const std::vector<Seen> seen = LoseSession(LeavePhase::Next);
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_FALSE(seen.back().hasMarker);
  // Only the probes' own failures: no module's step fails for running a second time.
  EXPECT_EQ(client.Errors().size(), 2);
  client.See("Запомнить", 1);
}

namespace {

// A module that takes a step for each way of leaving but the session's loss, and notes the ways that ran it.
class WayNotes : public cModuleBase {
 public:
  WayNotes(cMain& main, std::vector<Leaving>& seen) : cModuleBase(main, "notes"), seen_(seen) {
    for (const Leaving way :
         {Leaving::LogOut, Leaving::GameScreens, Leaving::EnterGame, Leaving::EnterBattle, Leaving::HeroScreens}) {
      OnLeave(LeavePhase::Screens, {way}, Weak([this, way] { seen_.push_back(way); }));
    }
  }

 private:
  std::vector<Leaving>& seen_;
};

class LeavingTest : public ClientTest {
 protected:
  LeavingTest() : ClientTest({.start = "map", .allowErrors = true}) {}

  std::vector<Leaving> Run(Leaving way) {
    std::vector<Leaving> seen;
    New<WayNotes>(Main(), seen)->Leave(way);
    client.Settle();
    return seen;
  }
};

}  // namespace

// A step runs in the ways it names, and the logout takes the game's screens down too.
TEST_F(LeavingTest, AStepRunsInTheWaysItNames) {
  using enum Leaving;
  EXPECT_EQ(Run(SessionLost), std::vector<Leaving>{});
  EXPECT_EQ(Run(LogOut), (std::vector{GameScreens, LogOut}));
  for (const Leaving way : {GameScreens, EnterGame, EnterBattle, HeroScreens}) EXPECT_EQ(Run(way), std::vector{way});
}

namespace {

// A module made after all the others that notes, when the modules forget, whether the map and the hero are still there.
class ForgetNotes : public cModuleBase {
 public:
  ForgetNotes(cMain& main, bool& mapOpen, bool& heroKnown) : cModuleBase(main, "forget") {
    OnLeave(LeavePhase::Forget, {Leaving::GameScreens}, Weak([this, &mapOpen, &heroKnown] {
              mapOpen = bool(main_.Module<cMap>().GetMiniMap());
              heroKnown = main_.Module<cHero>().GetHeroId() > 0;
            }));
  }
};

}  // namespace

// The teardown of the game's screens closes the map, which tells the hero whether it walks, before the hero module
// forgets the hero; nothing of the hero is left once it is over.
TEST_F(LeavingTest, TheHeroIsForgottenAfterTheMapHasClosed) {
  cHero& hero = Main().Module<cHero>();
  ASSERT_TRUE(Main().Module<cMap>().GetMiniMap());
  bool mapOpen = true, heroKnown = false;
  const auto notes = New<ForgetNotes>(Main(), mapOpen, heroKnown);
  hero.Leave(Leaving::GameScreens);
  client.Settle();
  EXPECT_FALSE(mapOpen);
  EXPECT_TRUE(heroKnown);
  EXPECT_LE(hero.GetHeroId(), 0);
  EXPECT_EQ(Main().GetDialogSprite()->ChildCount(), 0);
}
