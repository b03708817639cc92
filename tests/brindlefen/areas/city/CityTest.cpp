#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pSound/cSoundStore.h"
#include "tests/support/ClientTest.h"

namespace {

class City : public ClientTest {
 protected:
  City() : ClientTest({.start = "city"}) {}

  void Run(const char* action, const Value& params) {
    client.Reply(Value::List({{{"m", "city"}, {"a", action}, {"p", params}}}));
  }

  void OpenFort(int dwellings) {
    const Value entries = Value::List();
    for (int unit = 1; unit <= dwellings; ++unit) entries.Push({{"tuid", unit}, {"tbid", 10 + unit}});
    Run("fort", {{"u", entries}});
  }
};

TEST_F(City, ADwellingSoundsForJustAsLongAsAHireWindowIsOpen) {
  const auto isPlaying = [] { return bool(cSoundStore::GetSoundChannel("sounds/dwelling.wav")); };
  const Value offer = {{"u", Value::List({{{"tid", 1}}})}};
  Main().Module<cCity>().SetCurrentBuildingType("unit1");
  Run("hire", offer);
  Run("hire", offer);
  EXPECT_TRUE(isPlaying());

  Run("build", {{"id", 9}, {"tid", 4}});
  EXPECT_FALSE(isPlaying());
}

TEST_F(City, OnlyAFullFortIsAnimatedAndOnlyWhileItIsOpen) {
  OpenFort(6);
  EXPECT_FALSE(cModel::IsAnimationQueuePlaying());
  client.Key("esc");

  OpenFort(7);
  client.Wait(5000);
  EXPECT_TRUE(cModel::IsAnimationQueuePlaying());
  client.Key("esc");
  EXPECT_FALSE(cModel::IsAnimationQueuePlaying());
}

}  // namespace
