#include <memory>

#include "brindlefen/pControls/MadeLines.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cMarkupView.h"
#include "tests/brindlefen/pControls/KitTest.h"

namespace {

Function<Markup(int)> Numbered(const std::shared_ptr<int>& made = std::make_shared<int>()) {
  return Unowned([made](int index) {
    ++*made;
    return Markup::Escaped(QString("entry %1").arg(index + 1));
  });
}

// A text with a list in it reads as it did with the list joined into it, wherever the mark stands and however many
// entries there are.
TEST(MadeLines, ASplicedTextReadsAsTheTextWithItsListJoinedIn) {
  const struct {
    Markup text;
    int count;
    Markup joined;
  } cases[] = {
      {"@\n\nChance: 5%\nTime: 1 min", 3, "entry 1<br>entry 2<br>entry 3<br><br>Chance: 5%<br>Time: 1 min"},
      {"Made:<br>[@] and so on<br>End", 2, "Made:<br>[entry 1<br>entry 2] and so on<br>End"},
      {"Made: @", 1, "Made: entry 1"},
      {"Before\n@\nAfter", 0, "Before<br><br>After"},
      {"No list here\nat all", 4, "No list here<br>at all"},
  };
  for (const auto& [text, count, joined] : cases) {
    const MadeLines lines = MadeLines::Spliced(text, "@", count, Numbered());
    EXPECT_EQ(lines.Joined("<br>").Html(), joined.Html()) << text.Html().toStdString();
    EXPECT_EQ(lines.Count(), joined.Html().count("<br>") + 1) << text.Html().toStdString();
  }
}

class MadeLinesShown : public KitTest {};

// A question of a hundred thousand entries makes the lines that it shows, and each of them as the bar brings it into
// sight; one of a few is laid out whole, every line made.
TEST_F(MadeLinesShown, AQuestionMakesOnlyTheLinesInSight) {
  const auto made = std::make_shared<int>();
  MadeLines lines = MarkupList{"Exchange?", ""};
  lines.AddMade(100'000, Numbered(made));
  lines << "End";
  const double bottom = ui::QuestionText(*panel, lines, 300, 400);
  EXPECT_EQ(bottom, 400);
  client.See("entry 1");
  client.NotSee("entry 100000");
  EXPECT_LT(*made, 100);
  const auto view = panel->ChildAt(0).As<cMarkupView>();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Count(), 100'003);
  view->ScrollToEnd();
  client.Settle();
  client.See("entry 100000");
  client.See("End");
  EXPECT_LT(*made, 200);

  panel->DiscardChildren();
  *made = 0;
  ui::QuestionText(*panel, MadeLines().AddMade(5, Numbered(made)), 300, 400);
  client.Settle();
  EXPECT_EQ(*made, 5);
  client.See("entry 5");
  EXPECT_FALSE(panel->ChildAt(0).As<cMarkupView>());
}

}  // namespace
