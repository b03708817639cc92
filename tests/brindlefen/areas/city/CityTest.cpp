/*
 * Drives the city screen of a running client with scripted server replies and checks what lasts
 * beyond a single reply: a dwelling's sound, the fort's animation and the cells of the storage
 * grids. Run() and OpenFort() build the replies for the city, while the storage test sends its own
 * for the hero.
 */
#include <set>

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pSound/cSoundStore.h"
#include "tests/support/ClientTest.h"
#include "tools/scenario/Screen.h"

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
  // The second reply opens the offer anew while the first is still up; the sound must outlast that
  // and still end with the one reply below.
  Run("hire", offer);
  EXPECT_TRUE(isPlaying());

  Run("build", {{"id", 9}, {"tid", 4}});
  EXPECT_FALSE(isPlaying());
}

TEST_F(City, OnlyAFullFortIsAnimatedAndOnlyWhileItIsOpen) {
  // One dwelling short of the seven that make the fort full.
  OpenFort(6);
  EXPECT_FALSE(cModel::IsAnimationQueuePlaying());
  client.Key("esc");

  OpenFort(7);
  client.Wait(5000);
  EXPECT_TRUE(cModel::IsAnimationQueuePlaying());
  client.Key("esc");
  EXPECT_FALSE(cModel::IsAnimationQueuePlaying());
}

// Of the cells of both grids, a reply that moves one item makes again only the two that show something else.
TEST_F(City, AStorageReplyMakesAgainOnlyTheCellsThatItChanges) {
  const auto items = [](std::initializer_list<int> types) {
    Value list = Value::List();
    for (const int type : types) list.Push({{"id", type}, {"tid", type}, {"c", 1}});
    return list;
  };
  const auto reply = [&](const char* action, const Value& params) {
    client.Reply(Value::List({{{"m", "hero"}, {"a", action}, {"p", params}}}));
  };
  const auto cells = [] {
    // Cells are told apart by address, so a cell that was made again counts as new even if it
    // shows the same item.
    std::set<const cCommonItem*> shown;
    for (const auto& cell : scenario::VisibleOfType<cCommonItem>()) shown.insert(cell.Get());
    return shown;
  };
  const auto madeSince = [&](const std::set<const cCommonItem*>& before) {
    return std::ranges::count_if(cells(), [&](const cCommonItem* cell) { return !before.contains(cell); });
  };
  // Cells that are visible before the storage opens are counted first, so the sums below do not
  // depend on them.
  const std::size_t elsewhere = cells().size();
  reply("storage", {{"sid", 1}, {"ss", 20}, {"bs", 20}, {"s", items({104, 105, 106})}, {"i", items({202})}});
  auto before = cells();
  // The two grids have 20 slots each, empty ones included. ASSERT stops the test here, as the
  // later counts rest on this one.
  ASSERT_EQ(before.size(), elsewhere + 40);

  reply("stored", {{"s", items({104, 202, 106})}, {"i", items({})}});
  // Item 202 takes the slot of 105 in one grid and leaves an empty slot in the other.
  EXPECT_EQ(madeSince(before), 2);
  EXPECT_EQ(cells().size(), elsewhere + 40);

  // A bought slot adds one empty cell; a reply that changes nothing makes nothing.
  before = cells();
  reply("addstore", Value::List());
  EXPECT_EQ(madeSince(before), 1);
  // Taken anew after each change, since madeSince() compares with the last set stored.
  before = cells();
  reply("unstored", {{"s", items({104, 202, 106})}, {"i", items({})}});
  EXPECT_EQ(madeSince(before), 0);
  EXPECT_EQ(cells().size(), elsewhere + 41);
}

}  // namespace
