#include <stdexcept>

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pWire/cModuleBase.h"
#include "platform/system/FrameMeter.h"
#include "tests/support/ClientTest.h"

namespace {

// What the screen was like when one of the probe's steps ran.
struct Seen {
  LeaveStep step;
  bool hasCity;
  bool hasHero;
  bool showsMeter;
  bool hasMarker;
};

// A module that takes part in the teardown at a few steps, subscribed out of their order, and notes what it sees.
class Probe : public cModuleBase {
 public:
  Probe(cMain& main, std::vector<Seen>& seen, LeaveStep failing)
      : cModuleBase(main, "probe"), seen_(seen), failing_(failing) {
    for (const LeaveStep step :
         {LeaveStep::SidePanelChat, LeaveStep::Map, LeaveStep::HeroChoice, LeaveStep::LoginForm}) {
      OnLeave(step, Weak([this, step] { Note(step); }));
    }
  }

 private:
  void Note(LeaveStep step) {
    const Ref<Container>& dialogs = main_.GetDialogSprite();
    seen_.push_back({step, bool(main_.Module<cCity>().GetCitySprite()), main_.Module<cHero>().GetHeroId() > 0,
                     bool(main_.GetMonitor()->Parent()), bool(dialogs->ChildByName("marker"))});
    // The layers' step comes after this one and must take the marker away.
    if (step == LeaveStep::SidePanelChat) dialogs->AddChild(New<Container>())->SetName("marker");
    if (step == failing_) throw std::runtime_error("a step that fails");
  }

  std::vector<Seen>& seen_;
  const LeaveStep failing_;
};

class SessionLost : public ClientTest {
 protected:
  SessionLost() : ClientTest({.start = "city", .allowErrors = true}) {}

  // The probe fails at `failing`; the hero module is the one that hears of the lost authorisation.
  std::vector<Seen> LoseSession(LeaveStep failing) {
    std::vector<Seen> seen;
    const auto probe = New<Probe>(Main(), seen, failing);
    EXPECT_TRUE(Main().Module<cHero>().HandleError(cModuleBase::ERROR_AUTH_NEED, nullptr));
    client.Settle();
    return seen;
  }
};

}  // namespace

TEST_F(SessionLost, TheStepsRunInTheirOrderWhateverTheOrderOfSubscribing) {
  ASSERT_TRUE(Main().GetMonitor()->Parent());
  const std::vector<Seen> seen = LoseSession(LeaveStep::HeroChoice);
  ASSERT_EQ(seen.size(), 4u);
  // The hero choice comes before the hero and the city; the map after them, and before the meter goes.
  EXPECT_EQ(seen[0].step, LeaveStep::HeroChoice);
  EXPECT_TRUE(seen[0].hasCity && seen[0].hasHero && seen[0].showsMeter);
  EXPECT_EQ(seen[1].step, LeaveStep::Map);
  EXPECT_FALSE(seen[1].hasCity || seen[1].hasHero);
  EXPECT_TRUE(seen[1].showsMeter);
  EXPECT_EQ(seen[2].step, LeaveStep::SidePanelChat);
  EXPECT_FALSE(seen[2].showsMeter);
  EXPECT_EQ(seen[3].step, LeaveStep::LoginForm);
  EXPECT_FALSE(seen[3].hasMarker);
  // The probe's first step failed; that cost only that step, and the teardown still ends on the login form.
  EXPECT_EQ(client.Errors().size(), 1);
  client.See("Запомнить");
}

TEST_F(SessionLost, ASecondLossRunsEveryStepAgainAndLeavesNothingMoreSubscribed) {
  LoseSession(LeaveStep::LoginForm);
  const int listeners = Main().ListenerCount();
  const std::vector<Seen> seen = LoseSession(LeaveStep::LoginForm);
  std::vector<LeaveStep> steps;
  for (const Seen& one : seen) steps.push_back(one.step);
  EXPECT_EQ(steps,
            (std::vector{LeaveStep::HeroChoice, LeaveStep::Map, LeaveStep::SidePanelChat, LeaveStep::LoginForm}));
  EXPECT_FALSE(seen[3].hasMarker);
  EXPECT_EQ(Main().ListenerCount(), listeners);
  // Only the probe's own failures: no module's step fails for running a second time.
  EXPECT_EQ(client.Errors().size(), 2);
  client.See("Запомнить", 1);
}

namespace {

// A module that takes a few steps of leaving and notes them, with whether the dialog layer was still filled.
class StepNotes : public cModuleBase {
 public:
  StepNotes(cMain& main, std::vector<std::pair<LeaveStep, bool>>& seen) : cModuleBase(main, "notes"), seen_(seen) {
    for (const LeaveStep step : {LeaveStep::Shop, LeaveStep::Party, LeaveStep::Map, LeaveStep::Ratings,
                                 LeaveStep::Lobby, LeaveStep::HeroInfo}) {
      OnLeave(step, Weak([this, step] { seen_.emplace_back(step, main_.GetDialogSprite()->ChildCount() > 0); }));
    }
  }

 private:
  std::vector<std::pair<LeaveStep, bool>>& seen_;
};

class LeavingTest : public ClientTest {
 protected:
  LeavingTest() : ClientTest({.start = "city", .allowErrors = true}) {}

  std::vector<std::pair<LeaveStep, bool>> Run(Leaving way) {
    std::vector<std::pair<LeaveStep, bool>> seen;
    Main().GetDialogSprite()->AddChild(New<Container>());
    New<StepNotes>(Main(), seen)->Leave(way);
    client.Settle();
    return seen;
  }
};

}  // namespace

// Each way keeps its own order where the ways differ: the party before the shop when the session is lost, after it
// when the game's screens go; the layers emptied last when the session is lost, before the ratings when the screens go;
// the map closed before the party on entering the game. The hero is forgotten again after the map has closed.
TEST_F(LeavingTest, EachWayRunsItsStepsInItsOwnOrder) {
  using enum LeaveStep;
  const auto steps = [](const std::vector<std::pair<LeaveStep, bool>>& seen) {
    std::vector<LeaveStep> only;
    for (const auto& [step, dialogsFilled] : seen) only.push_back(step);
    return only;
  };
  const auto lost = Run(Leaving::SessionLost);
  EXPECT_EQ(steps(lost), (std::vector{Lobby, Party, Ratings, Shop, HeroInfo, Map}));
  EXPECT_TRUE(lost.back().second);

  const auto screens = Run(Leaving::GameScreens);
  EXPECT_EQ(steps(screens), (std::vector{Lobby, Shop, Party, Ratings, HeroInfo, Map, HeroInfo}));
  EXPECT_TRUE(screens[2].second);
  EXPECT_FALSE(screens[3].second);

  EXPECT_EQ(steps(Run(Leaving::EnterGame)), (std::vector{Lobby, Map, Party}));
  EXPECT_EQ(steps(Run(Leaving::EnterBattle)), (std::vector{Ratings, Shop}));
}
