/*
 * Checks how text is read as numbers, how halves round, how the stable sorts order their items and
 * how XML text becomes nodes. The readings come from tables whose expected results are written out
 * as text, so NaN and Infinity can be compared like ordinary numbers. The sorts are also given
 * comparisons that are no strict weak order, which std::sort does not allow. XML is read in two
 * ways: Parse refuses a faulty document, while ParseUpToFault keeps what was complete.
 */
#include <gtest/gtest.h>

#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/base/Sort.h"
#include "platform/base/Xml.h"

namespace {

// The expected readings stand in the order ParseNumber, ParseLeadingInt, ParseLeadingDecimal. The
// whole text must be a number for the first, so "12px" gives NaN there and 12 from the other two;
// "0x1F" is 31 for the first two, but a decimal stops at the x and reads 0.
TEST(Numbers, TheThreeReadingsOfText) {
  const struct {
    QString text;
    const char* readings;
  } cases[] = {
      {" -12.5 ", "-12.5 -12 -12.5"},
      {"12px", "NaN 12 12"},
      {"", "0 NaN NaN"},
      {"0x1F", "31 31 0"},
      {".5e1", "5 NaN 5"},
      {"inf", "NaN NaN NaN"},
      {"--1", "NaN NaN NaN"},
      {"1e999", "Infinity 1 Infinity"},
  };
  for (const auto& [text, readings] : cases) {
    const QStringList found{NumberText(ParseNumber(text)), NumberText(ParseLeadingInt(text)),
                            NumberText(ParseLeadingDecimal(text))};
    EXPECT_EQ(found.join(u' '), readings);
  }
}

TEST(Numbers, HalvesRoundUpward) {
  EXPECT_EQ(Round(2.5), 3);
  // Halves go towards positive infinity, so -2.5 becomes -2 and not -3.
  EXPECT_EQ(Round(-2.5), -2);
  // This is the largest double below one half. Adding 0.5 to it yields exactly 1, so rounding by
  // the floor of x + 0.5 would give 1 here.
  EXPECT_EQ(Round(0.49999999999999994), 0);
  EXPECT_EQ(RoundToInt(NAN), 0);
}

TEST(StableSort, KeepsTiesInOrderAndSurvivesAnyComparison) {
  std::vector<int> items{31, 12, 33, 11, 20};
  // Just the tens are compared: 12 ties with 11 and 31 with 33, and each pair must keep its order.
  StableSort(items, [](int left, int right) { return left / 10 < right / 10; });
  EXPECT_EQ(items, (std::vector{12, 11, 20, 31, 33}));

  Random random;
  // The answers contradict one another, so no order can be expected, just that no item is lost or
  // doubled.
  StableSort(items, [&](int, int) { return random.Next() < 0.5; });
  EXPECT_THAT(items, testing::UnorderedElementsAre(11, 12, 20, 31, 33));
}

// Sorting by keys made once gives the order that making them at each comparison gives, ties and odd orders included.
TEST(StableSort, ByKeysMadeOnceInTheOrderOfTheComparisonOfThem) {
  Random random;
  std::vector<int> items(500);
  for (int& item : items) item = static_cast<int>(random.Next() * 1000);
  // Ties are common: 140 and 147 both have the key (0, "14").
  const auto keyOf = [](int item) { return std::pair(item % 7, QString::number(item / 10)); };
  const auto orders = {+[](const std::pair<int, QString>& a, const std::pair<int, QString>& b) { return a < b; },
                       +[](const std::pair<int, QString>& a, const std::pair<int, QString>& b) {
                         return a.first <= b.first;  // no strict weak order
                       }};
  for (const auto comesBefore : orders) {
    std::vector<int> expected = items, sorted = items;
    StableSort(expected, [&](int a, int b) { return comesBefore(keyOf(a), keyOf(b)); });
    int made = 0;
    StableSortByKey(
        sorted, [&](int item) { return ++made, keyOf(item); }, comesBefore);
    EXPECT_EQ(sorted, expected);
    // One key for each of the 500 items, however many comparisons the sort makes.
    EXPECT_EQ(made, 500);
  }
}

TEST(Xml, AnswersChainedQuestionsAndRefusesBadDocuments) {
  const XmlNode root = XmlNode::Parse(R"(<R><I ID="5"><N> меч <![CDATA[<b>]]></N></I><I/></R>)");
  EXPECT_EQ(root.Children("I").size(), 2);
  EXPECT_EQ(root.Child("I")["@ID"], 5);
  // The text and the CDATA section are joined, the outer space goes and the space between them
  // stays.
  EXPECT_EQ(root.Child("I")["N"], "меч <b>");
  EXPECT_TRUE(root.Child("X").Child("Y")["@Z"].IsAbsent());

  EXPECT_FALSE(XmlNode::Parse("<a><b></a>"));
  // The tags match, so it is the depth of 100,000 elements that has this refused.
  EXPECT_FALSE(XmlNode::Parse(QString("<a>").repeated(100'000) + QString("</a>").repeated(100'000)));
}

TEST(Xml, KeepsTheElementsThatEndedBeforeAFault) {
  // Each pair holds a text and what is read of it. An element still open at the fault is dropped
  // with its content, except the root, which is closed around its finished children. A root whose
  // own start tag is cut off, as in "<t", leaves nothing.
  const std::pair<QString, QString> cases[] = {
      {R"(<t><g id="а"><p>Раз</p></g><g id="б"><p>Два</p></g></t>)",
       R"(<t><g id="а"><p>Раз</p></g><g id="б"><p>Два</p></g></t>)"},
      {R"(<?xml version="1.0"?><t><g id="а"><p>Раз</p></g><g id="б"><p>Два</p></g>)",
       R"(<t><g id="а"><p>Раз</p></g><g id="б"><p>Два</p></g></t>)"},
      {R"(<t><g id="а"><p>Раз</p></g><g id="б"><p>Два)", R"(<t><g id="а"><p>Раз</p></g></t>)"},
      {R"(<t><g id="а"/><g id="б"></x></t>)", R"(<t><g id="а"/></t>)"},
      {R"(<t><g id="а"/>&)", R"(<t><g id="а"/></t>)"},
      {"<t>", "<t/>"},
      {"<t><g>😀</g><g>Два", "<t><g>😀</g></t>"},
      {"<t", ""},
      {"", ""},
  };
  for (const auto& [text, read] : cases)
    EXPECT_EQ(XmlNode::ParseUpToFault(text).OuterXml(), read) << text.toStdString();
}

}  // namespace
