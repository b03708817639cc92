#include "brindlefen/areas/crafting/cJewelHall.h"
#include "brindlefen/areas/crafting/cNamesHall.h"
#include "brindlefen/cMain.h"
#include "tests/support/ClientTest.h"

namespace {

class GrailHalls : public ClientTest {
 protected:
  GrailHalls() : ClientTest({.start = "city"}) {}
};

}  // namespace

// A hall fills in the mastery that a profession without a level lacks. The reply it is built from is the caller's,
// and the next hall built from it must find it as it came.
TEST_F(GrailHalls, AHallBuiltAgainFromTheSameRecordsLooksTheSameAndLeavesThemAsTheyCame) {
  struct Case {
    const char* name;
    std::function<Ref<cControlBase>(cMain&, const Value&)> make;
  };
  const Case cases[] = {
      {"jewel", [](cMain& main, const Value& params) { return New<cJewelHall>(main, params); }},
      {"names", [](cMain& main, const Value& params) { return New<cNamesHall>(main, params); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const Value records = {{"profs", {{"jewel", {{"craft_chance", 10}}}, {"crafter", {{"min", 12}}}}},
                           {"jewel_stones", Value::List()},
                           {"items", Value::List()}};
    const Value sent = records.DeepCopy();
    const auto first = Main().GetDialogSprite()->AddChild(each.make(Main(), records));
    client.Settle();
    client.See("уровень профессии: 1");
    const QString shown = DialogLayerTree();
    first->Destroy();
    const auto second = Main().GetDialogSprite()->AddChild(each.make(Main(), records));
    client.Settle();
    EXPECT_EQ(DialogLayerTree(), shown);
    EXPECT_TRUE(records.SameAs(sent)) << records.ToJson().toStdString();
    second->Destroy();
  }
}
