/*
 * Checks the EventRules functions by plain calls with worked values, with no client started. The
 * cases cover vote shares, tag stripping, the check of a new vote's form, tote factors, roulette
 * fields, wheel angles and the reading of typed numbers. The form check and the answer count are
 * given the same limits, so that they agree on which answers count.
 */
#include <gtest/gtest.h>

#include "brindlefen/areas/events/EventRules.h"

namespace {

using namespace events;

TEST(EventRules, AnAnswersShareIsRoundedToFourPlaces) {
  EXPECT_EQ(VoteShare(1, 3), 33.3333);
  EXPECT_EQ(VoteShare(2, 3), 66.6667);
  EXPECT_EQ(VoteShare(1, 2), 50);
  EXPECT_EQ(VoteShare(5, 0), 0);
}

// A tag runs from the nearest opening bracket to its closing one, so the lone < in "1 < 2 <i>"
// stays and "<<b>>" loses just its inner <b>.
TEST(EventRules, TagsAreTakenOutOnlyBetweenTheirBrackets) {
  EXPECT_EQ(StripTags("a<b>c</b>d"), "acd");
  EXPECT_EQ(StripTags("1 < 2 <i>x</i>"), "1 < 2 x");
  EXPECT_EQ(StripTags("<<b>>"), "<>");
}

const NewVoteLimits LIMITS = {.minTitle = 3,
                              .maxTitle = 20,
                              .minQuestion = 5,
                              .maxQuestion = 100,
                              .minDays = 1,
                              .maxDays = 7,
                              .maxChoices = 3,
                              .maxAnswers = 4,
                              .minAnswer = 2,
                              .maxAnswer = 10};

TEST(EventRules, ANewVoteNeedsMoreCountedAnswersThanChoices) {
  const struct {
    const char* days;
    const char* choices;
    const char* answers;
    bool valid;
  } cases[] = {
      {"3", "1", "Да\rНет", true},               // two answers, one choice
      {"3", "2", "Да\rНет", false},              // as many choices as answers
      {"3", "2", "Да\rНет\rВозможно", true},     //
      {"3", "1", "Да\rН\rНет", true},            // the short line is not counted
      {"3", "1", "Да\rН", false},                // and leaves one answer
      {"3", "1", "Да\rНет\rА1\rА2\rА3", false},  // more than the most answers
      {"8", "1", "Да\rНет", false},              // too long a period
      {"3", "0", "Да\rНет", false},              // no choice
      {"3", "", "Да\rНет", false},               // an empty field
  };
  for (const auto& c : cases) {
    // The title and the question lie within LIMITS, so the other three fields alone decide each
    // case.
    const NewVoteForm form = {"Заголовок", "Вопрос для всех", c.days, c.choices, c.answers};
    EXPECT_EQ(IsNewVoteValid(form, LIMITS), c.valid) << c.days << " " << c.choices << " " << c.answers;
  }
  EXPECT_EQ(CountedAnswers("Да\rН\rНет", LIMITS), (QStringList{"Да", "Нет"}));
}

// A bank of 1000 less 10 percent leaves 900: over stakes of 600 that is 1.5, and over 700 it is
// 1.2857, shown as 1.286. A factor below 1 is drawn in colour, exactly 1 is not, and zero stakes
// give a question mark.
TEST(EventRules, TheToteFactorIsTheBankLessItsDeductionOverTheAnswersStakes) {
  const struct {
    double bank, discount, stakes;
    const char* shown;
  } cases[] = {{1000, 10, 600, "1.5"},   {1000, 10, 1000, "<FONT COLOR='#FF2222'>0.9</FONT>"},
               {1000, 10, 700, "1.286"}, {1000, 10, 300, "3"},
               {1000, 10, 675, "1.333"}, {1000, 10, 0, "?"},
               {1000, 15, 850, "1"}};
  for (const auto& [bank, discount, stakes, shown] : cases) {
    EXPECT_EQ(FactorText(PayoutFactor(bank, discount, stakes)).Html(), shown) << stakes;
  }
}

// Fields run down a column of four before the next begins: row 1 of column 2 is 2 * 4 + 1 + 1 =
// 10.
TEST(EventRules, TheRouletteBoardIsNumberedByColumns) {
  EXPECT_EQ(HeroField(0, 0), 1);
  EXPECT_EQ(HeroField(3, 0), 4);
  EXPECT_EQ(HeroField(1, 2), 10);
  EXPECT_EQ(HeroField(3, 8), 36);
  EXPECT_EQ(RACE_FIELDS[3], 47);
}

// Each rune adds 45 degrees to the first one's 90. Rune 5 would stand at 315, which is brought
// back to -45, while 180 is kept as it is.
TEST(EventRules, TheWheelsArrowPointsAtItsRuneWithinAHalfTurnEachWay) {
  EXPECT_EQ(RuneRotation(0), 90);
  EXPECT_EQ(RuneRotation(2), 180);
  EXPECT_EQ(RuneRotation(5), -45);
  EXPECT_EQ(RuneRotation(6), 0);
  EXPECT_EQ(DayBoxWidth(5), 134);
  EXPECT_EQ(DayBoxWidth(7), 92);
  EXPECT_EQ(DayBoxWidth(0), 0);
}

TEST(EventRules, AnInputGivesTheNumberItBeginsWith) {
  EXPECT_EQ(LeadingInteger("12abc"), 12);
  EXPECT_EQ(LeadingInteger("-3"), -3);
  EXPECT_EQ(LeadingInteger("abc"), std::nullopt);
  EXPECT_EQ(LeadingInteger(""), std::nullopt);
}

}  // namespace
