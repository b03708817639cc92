#include "brindlefen/areas/tactics/cTacticHero.h"
#include "brindlefen/areas/tactics/cTacticSpells.h"
#include "brindlefen/areas/tavern/cContestSpells.h"
#include "brindlefen/pControls/Ui.h"
#include "tests/support/ClientTest.h"

namespace {

// The windows in which spells are taken for a battle change their choice as the player takes casts. The reply they
// were built from is the caller's, and another window may be built from it.
class SpellChoices : public ClientTest {
 protected:
  SpellChoices() : ClientTest({.start = "city"}) {}

  // Takes as many casts of the fire bolt as the points allow in a window from the records, closes it, and opens
  // another from the same records.
  void TakeAndOpenAgain(const Value& records, const std::function<Ref<cControlBase>()>& open) {
    const Value sent = records.DeepCopy();
    Ref<cControlBase> window = open();
    client.Settle();
    const QString first = DialogLayerTree();
    ASSERT_FALSE(first.isEmpty());
    client.Click(Target::Picture("spells/small/firebolt"));
    client.Click(Target::Picture("buttons/max"));
    client.Click(Target::Picture("buttons/ok"));
    EXPECT_NE(DialogLayerTree(), first) << "no cast was taken";
    window->Destroy();
    window = open();
    client.Settle();
    EXPECT_EQ(DialogLayerTree(), first);
    EXPECT_TRUE(records.SameAs(sent)) << records.ToJson().toStdString();
  }
};

}  // namespace

TEST_F(SpellChoices, ATacticsHerosSpellsOpenAgainAsTheRecordsSay) {
  const Value records = {{"tp", 5000}, {"tids", Value::List({1, 2})}, {"sp", Value::List({{{"tid", 1}, {"c", 2}}})}};
  const auto owner = New<cTacticHero>(Main());
  TakeAndOpenAgain(records, [&] {
    const auto window = New<cTacticSpells>(Main(), *owner, records);
    ui::ShowCentered(Main(), window);
    return window;
  });
}

TEST_F(SpellChoices, AContestsSpellsOpenAgainAsTheRecordsSay) {
  const Value records = {{"spells", Value::List({{{"tid", 1}, {"c", 1}}})},
                         {"tids", Value::List({{{"tid", 1}}, {{"tid", 2}}})},
                         {"ip", 12}};
  TakeAndOpenAgain(records, [&] {
    const auto window = New<cContestSpells>(Main(), records);
    ui::ShowCentered(Main(), window);
    return window;
  });
}
