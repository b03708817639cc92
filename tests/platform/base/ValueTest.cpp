#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/base/Value.h"
#include "platform/system/Memory.h"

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

TEST(Value, RecordsOfTheSameNamesChangeEachAlone) {
  const Value list = Json(R"([{"a":1,"b":"x"},{"a":2,"b":"y"},{"b":3},{"a":4,"b":"z"},{"a":5,"b":6,"a":7}])");
  const Value copy = list[0].Copy();
  list[0].Set("c", 8);
  list[1].Remove("a");
  list[2].Set("b", 9);
  list[3].Set("a", Value());
  copy.Set("d", 10);
  // Past sixteen fields a record's names are looked up through an index.
  Value grown = list[4];
  QString grownFields;
  for (int i = 0; i < 40; ++i) {
    grown.Set(QString("k%1").arg(i), i);
    grownFields += QString(R"(,"k%1":%1)").arg(i);
  }
  EXPECT_EQ(list.ToJson(), R"([{"a":1,"b":"x","c":8},{"b":"y"},{"b":9},{"b":"z"},{"a":7,"b":6)" + grownFields + "}]");
  EXPECT_EQ(copy.ToJson(), R"({"a":1,"b":"x","d":10})");
  EXPECT_EQ(list[4]["k39"], 39);
  EXPECT_EQ(list[4]["a"], 7);
  EXPECT_TRUE(Json(R"([{"a":1},{"a":2}])")[1].Has("a"));
  list[0].Clear();
  list[0].Push(11);
  EXPECT_EQ(list[0].ToJson(), "[11]");
  EXPECT_EQ(Json(R"([{"a":1},{"a":2}])")[0].ToJson(), R"({"a":1})");
}

TEST(Value, ShortAndLongTextsReadTheSame) {
  QString removedFront = "··" + QString(20, u'x');
  removedFront.remove(0, 2);
  QString reserved = "abc";
  reserved.reserve(100);
  const QString texts[] = {"",
                           "abcdefghijklmn",
                           "abcdefghijklmno",
                           "été à l'œil",
                           "Клинок!",
                           "Клинок!!",
                           " 12 ",
                           QStringLiteral("a long text kept in the program"),
                           QString::fromRawData(reinterpret_cast<const QChar*>(u"raw text of no heap block"), 25),
                           removedFront,
                           reserved,
                           QString(300, u'щ')};
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    const Value value = text;
    const Value parsed = Json(("[" + Value(text).ToJson() + "]").toUtf8().constData())[0];
    EXPECT_EQ(value.Text(), text);
    EXPECT_EQ(parsed.Text(), text);
    EXPECT_TRUE(value == parsed && value.SameAs(parsed));
    EXPECT_EQ(value.Truthy(), !text.isEmpty());
    EXPECT_EQ(value.Number(-1), text.isEmpty() ? -1 : text == " 12 " ? 12 : -1);
    EXPECT_FALSE(value == Value(text + "."));
  }
  QString source(20, u'a');
  const Value kept = source;
  source[0] = u'b';
  EXPECT_EQ(kept.Text(), QString(20, u'a'));
}

TEST(Value, NumbersAndShortTextsTakeNoRoomOfTheirOwn) {
  std::vector<Value> values(30'000);
  const std::size_t before = HeapBytesInUse();
  for (std::size_t i = 0; i < values.size(); i += 3) {
    values[i] = static_cast<double>(i) / 7;
    values[i + 1] = QString("name %1").arg(i);
    values[i + 2] = "Щит";
  }
  // Less than a byte for each, whatever else the program holds meanwhile.
  EXPECT_LT(static_cast<double>(HeapBytesInUse()) - static_cast<double>(before), static_cast<double>(values.size()));
  EXPECT_EQ(values[29'998].Text(), "name 29997");
}

// A reply of many small records, as the server sends lists of heroes, items or records.
TEST(Json, AParsedReplyTakesAtMostFiveTimesItsText) {
  QByteArray text = "[";
  for (int i = 0; i < 100'000; ++i) {
    if (i > 0) text += ',';
    text += QString(R"({"id":%1,"tid":%2,"name":"%3","c":%4,"online":%5,"clan":%6})")
                .arg(100'000 + i)
                .arg(2001 + i % 10)
                .arg(i % 3 == 0 ? QString("Герой %1").arg(i) : QString("hero%1").arg(i))
                .arg(i % 50)
                .arg(i % 2 == 0 ? "true" : "false")
                .arg(i % 4 == 0 ? "null" : R"({"id":7,"n":"Wolves"})")
                .toUtf8();
  }
  text += "]";
  const std::size_t before = HeapBytesInUse();
  const std::optional<Value> reply = Value::FromUtf8Json(text);
  const std::size_t bytes = HeapBytesInUse() - before;
  ASSERT_TRUE(reply);
  EXPECT_EQ((*reply)[99'999]["clan"]["n"], "Wolves");
  EXPECT_LE(bytes, 5 * static_cast<std::size_t>(text.size())) << bytes << " bytes for " << text.size();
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
