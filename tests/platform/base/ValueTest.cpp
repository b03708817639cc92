#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/base/Value.h"

namespace {

Value Json(const char* text) { return Value::FromJson(text).value(); }

TEST(Value, ReadsEveryKindWithoutFailing) {
  const struct {
    Value value;
    int number;
    const char* text;
    bool truthy;
  } cases[] = {
      {Value(), -1, "", false},
      {nullptr, -1, "", false},
      {false, 0, "false", false},
      {12.5, 12, "12.5", true},
      {"0", 0, "0", true},
      {" 7 ", 7, " 7 ", true},
      {"", -1, "", false},
      {"7 gold", -1, "7 gold", true},
      {NAN, -1, "NaN", false},
      {1e300, INT_MAX, "1e+300", true},
      {Json("[1,2]"), -1, "1,2", true},
      {Value::Record(), -1, "{}", true},
  };
  for (const auto& [value, number, text, truthy] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(value.Int(-1), number);
    EXPECT_EQ(value.Text(), text);
    EXPECT_EQ(value.Truthy(), truthy);
    EXPECT_TRUE(value["a"]["b"][3].IsAbsent());
  }
}

TEST(Value, EqualityIsLooseButNothingIsNotZero) {
  EXPECT_TRUE(Value(5) == "5");
  EXPECT_TRUE(Value(true) == 1);
  EXPECT_TRUE(Value() == nullptr);
  EXPECT_FALSE(Value() == 0);
  EXPECT_FALSE(Value(nullptr) == false);
  EXPECT_FALSE(Value("05") == "5");
  EXPECT_FALSE(Json("[1]") == Json("[1]"));
  EXPECT_TRUE(Json(R"({"a":[1]})").SameAs(Json(R"({"a":[1]})")));
  EXPECT_FALSE(Json(R"({"a":[1]})").SameAs(Json(R"({"a":["1"]})")));
}

TEST(Value, ContainersAreSharedUntilCopied) {
  const Value hero{{"army", {{"c", 1}}}, {"none", Value()}};
  const Value shallow = hero.Copy();
  const Value deep = hero.DeepCopy();
  hero["army"].Set("c", 2);
  hero.Set("id", 9);
  EXPECT_EQ(shallow.ToJson(), R"({"army":{"c":2}})");
  EXPECT_EQ(deep.ToJson(), R"({"army":{"c":1}})");
}

TEST(Value, AnEmptyListServesAsARecordForAllWhoShareIt) {
  const Value reply = Json(R"({"p":[]})");
  reply["p"].Set("b", 1);
  reply["p"].Set(2000000000, 2);
  reply["p"].Set("a", 3);
  EXPECT_EQ(reply.ToJson(), R"({"p":{"b":1,"2000000000":2,"a":3}})");
}

TEST(Value, LargeRecordsStayRightAfterRemovals) {
  Value record;
  for (int i = 0; i < 100; ++i) record.Set(i * 2, i);
  EXPECT_EQ(record["198"], 99);
  record.Remove(0);
  EXPECT_EQ(record[198], 99);
  EXPECT_FALSE(record.Has(0));
}

TEST(Value, AWalkSurvivesChangesToItsList) {
  const Value list = Json("[1,2,3]");
  int visits = 0;
  for (const Value& item : list) {
    visits += item.Int();
    list.Clear();
  }
  EXPECT_EQ(visits, 1);
}

TEST(Json, RoundTripsAndRefusesWhatIsMalformed) {
  const char* text = R"([{"z":"щит\n\"","a":0.1,"n":null},true,-3])";
  EXPECT_EQ(Json(text).ToJson(), text);
  for (const QString& bad : {QString(), QString("[1,"), QString("{} x"), QString(1'000'000, u'[')}) {
    EXPECT_FALSE(Value::FromJson(bad));
  }
}

TEST(Json, NumbersAreReadExactlyWhateverTheirExponent) {
  EXPECT_EQ(Json("[0.9999999999999999,-12.5E+2,4294967296,0.00000000000001e-2147483639]").ToJson(),
            "[0.9999999999999999,-1250,4294967296,0]");
}

}  // namespace

TEST(Value, TellsAnAbsurdWholeNumberFromAWordOrAnExactOne) {
  for (const Value& absurd :
       {Value(NAN), Value(-INFINITY), Value(1e308), Value(2.5), Value(9007199254740993.0 * 2), Value("NaN"),
        Value(" nan "), Value("Infinity"), Value("1e308"), Value("9223372036854775808")})
    EXPECT_TRUE(absurd.IsAbsurdWhole()) << absurd.Text().toStdString();
  for (const Value& sound : {Value(0), Value(-1), Value(9007199254740992.0), Value("42"), Value(""), Value("attack"),
                             Value("noinfinity"), Value(true), Value(), Value(nullptr), Value::List({1})})
    EXPECT_FALSE(sound.IsAbsurdWhole()) << sound.ToJson().toStdString();
  // A fraction is absurd for an id or a count of things, but still a measure.
  EXPECT_FALSE(Value(2.5).IsPastMeasure());
  EXPECT_FALSE(Value("-0.25").IsPastMeasure());
  EXPECT_TRUE(Value("NaN").IsPastMeasure());
  EXPECT_TRUE(Value(-1e308).IsPastMeasure());
}
