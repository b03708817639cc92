/*
 * Checks the info card's text wrapping, the merging and order of awards, and the tooltip of an
 * award, the last through a real text field.
 */
#include <gtest/gtest.h>

#include "brindlefen/areas/info/CardRules.h"
#include "platform/text/TextField.h"
#include "tests/support/Printers.h"

namespace {

TEST(CardRules, AGiftsTextIsBrokenAtBlanksWhereItHasAny) {
  const QString word(40, 'a'), line(60, 'b');
  EXPECT_EQ(card::WrapGiftText(line + line + "tail"), line + "\n" + line + "\ntail");
  EXPECT_EQ(card::WrapGiftText(word + " " + word), word + " \n" + word);
  EXPECT_EQ(card::WrapGiftText("hi\n" + word + " x " + word), "hi\n" + word + " x \n" + word);
  EXPECT_EQ(card::WrapGiftText(QString(100'000, 'c')).count('\n'), 101);
}

TEST(CardRules, AwardsAreMergedAndOrderedByKind) {
  const Value awards = *Value::FromJson(R"([
      {"type": 3, "tid": 1}, {"type": 3, "tid": 1}, {"type": 0, "tid": 2, "ttid": 10}, {"type": 0, "tid": 2, "ttid": 9},
      {"type": 0, "tid": "2", "ttid": 10}, {"type": 4, "tid": 3}, {"type": 1, "tid": 4}, {"type": 9, "tid": 5},
      {"type": 2, "tid": 6, "place": 2, "c": 7}, {"type": 2, "tid": 7, "place": 1, "c": 3}])");
  QStringList cells;
  for (const Value& group : card::MakeAwardsInfo(awards)) cells << group["tid"].Text() + "x" + group["c"].Text();
  // Kinds come in the order 2, 1, 4, 0, 3, and kind 9 is dropped. Text "2" merges with the number
  // 2, while a different ttid keeps a group apart; the two equal awards of kind 3 still count as
  // one.
  EXPECT_EQ(cells.join(' '), "7x3 6x7 4x1 3x1 2x1 2x2 1x1");
}

TEST(CardRules, AnAwardsPlaceAddsNeitherMarkupNorAPlaceholder) {
  const auto field = New<TextField>();
  field->SetHtml(card::AwardTooltip({{"type", card::AWARD_TYPE_TOURNAMENT}, {"place", "<b>%2, 50%"}, {"ttid", 5}}));
  // The place's tag and percent sign must reach the reader as typed characters.
  EXPECT_EQ(field->Text(), " За <b>%2, 50% место. tournament::name::5");
}

}  // namespace
