#include <stdexcept>

#include "brindlefen/pGame/city/cCity.h"
#include "brindlefen/pGame/hero/cHero.h"
#include "brindlefen/pWire/cModuleBase.h"
#include "platform/system/FrameMeter.h"
#include "tests/support/ClientTest.h"

namespace {

// What the screen was like when one of the probe's steps ran.
struct Seen {
  SessionLostStep step;
  bool hasCity;
  bool hasHero;
  bool showsMeter;
  bool hasMarker;
};

// A module that takes part in the teardown at a few steps, subscribed out of their order, and notes what it sees.
class Probe : public cModuleBase {
 public:
  Probe(cMain& main, std::vector<Seen>& seen, SessionLostStep failing)
      : cModuleBase(main, "probe"), seen_(seen), failing_(failing) {
    for (const SessionLostStep step :
         {SessionLostStep::Chat, SessionLostStep::Map, SessionLostStep::HeroScreens, SessionLostStep::LoginForm}) {
      OnSessionLost(step, Weak([this, step] { Note(step); }));
    }
  }

 private:
  void Note(SessionLostStep step) {
    const Ref<Container>& dialogs = main_.GetDialogSprite();
    seen_.push_back({step, bool(main_.Module<cCity>().GetCitySprite()), main_.Module<cHero>().GetHeroId() > 0,
                     bool(main_.GetMonitor()->Parent()), bool(dialogs->ChildByName("marker"))});
    // The layers' step comes after this one and must take the marker away.
    if (step == SessionLostStep::Chat) dialogs->AddChild(New<Container>())->SetName("marker");
    if (step == failing_) throw std::runtime_error("a step that fails");
  }

  std::vector<Seen>& seen_;
  const SessionLostStep failing_;
};

class SessionLost : public ClientTest {
 protected:
  SessionLost() : ClientTest({.start = "city", .allowErrors = true}) {}

  // The probe fails at `failing`; the hero module is the one that hears of the lost authorisation.
  std::vector<Seen> LoseSession(SessionLostStep failing) {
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
  const std::vector<Seen> seen = LoseSession(SessionLostStep::HeroScreens);
  ASSERT_EQ(seen.size(), 4u);
  // The hero choice comes before the hero and the city; the map after them, and before the meter goes.
  EXPECT_EQ(seen[0].step, SessionLostStep::HeroScreens);
  EXPECT_TRUE(seen[0].hasCity && seen[0].hasHero && seen[0].showsMeter);
  EXPECT_EQ(seen[1].step, SessionLostStep::Map);
  EXPECT_FALSE(seen[1].hasCity || seen[1].hasHero);
  EXPECT_TRUE(seen[1].showsMeter);
  EXPECT_EQ(seen[2].step, SessionLostStep::Chat);
  EXPECT_FALSE(seen[2].showsMeter);
  EXPECT_EQ(seen[3].step, SessionLostStep::LoginForm);
  EXPECT_FALSE(seen[3].hasMarker);
  // The probe's first step failed; that cost only that step, and the teardown still ends on the login form.
  EXPECT_EQ(client.Errors().size(), 1);
  client.See("Запомнить");
}

TEST_F(SessionLost, ASecondLossRunsEveryStepAgainAndLeavesNothingMoreSubscribed) {
  LoseSession(SessionLostStep::LoginForm);
  const int listeners = Main().ListenerCount();
  const std::vector<Seen> seen = LoseSession(SessionLostStep::LoginForm);
  std::vector<SessionLostStep> steps;
  for (const Seen& one : seen) steps.push_back(one.step);
  EXPECT_EQ(steps, (std::vector{SessionLostStep::HeroScreens, SessionLostStep::Map, SessionLostStep::Chat,
                                SessionLostStep::LoginForm}));
  EXPECT_FALSE(seen[3].hasMarker);
  EXPECT_EQ(Main().ListenerCount(), listeners);
  // Only the probe's own failures: no module's step fails for running a second time.
  EXPECT_EQ(client.Errors().size(), 2);
  client.See("Запомнить", 1);
}
