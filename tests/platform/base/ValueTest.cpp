/*
 * Checks the loosely typed Value: how each kind reads as number, text and truth, how containers
 * are shared, copied and changed, and how JSON is read and written. Handles to a container share
 * it, so many tests change it through one handle and look through another. Records get the most
 * attention, because their names can be shared between records and are looked up through an index
 * once there are many. Two tests measure heap use, so they take the count before and after the
 * work and keep the results alive in between.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/base/Value.h"
#include "platform/system/Memory.h"

namespace {

// For texts known to be valid: a refused one has no value to take, and the test ends there.
Value Json(const char* text) { return Value::FromJson(text).value(); }

// The number is read with -1 as the fallback, so -1 marks kinds that have none: absent, null, NaN,
// containers, and texts such as "" or "7 gold". Fractions are cut off, 12.5 to 12, and 1e300 is
// held at INT_MAX. The text "0" is true although its number is 0.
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
    // Asking further into something that is not there gives an absent value at each step, so a
    // chain needs no checks between.
    EXPECT_TRUE(value["a"]["b"][3].IsAbsent());
  }
}

TEST(Value, EqualityIsLooseButNothingIsNotZero) {
  EXPECT_TRUE(Value(5) == "5");
  EXPECT_TRUE(Value(true) == 1);
  EXPECT_TRUE(Value() == nullptr);
  EXPECT_FALSE(Value() == 0);
  EXPECT_FALSE(Value(nullptr) == false);
  // Two texts are compared as texts, so the leading zero counts, although a number beside a text
  // compares by value.
  EXPECT_FALSE(Value("05") == "5");
  // Containers are equal when they are the same one. SameAs compares the content instead, and
  // strictly: 1 and "1" differ there.
  EXPECT_FALSE(Json("[1]") == Json("[1]"));
  EXPECT_TRUE(Json(R"({"a":[1]})").SameAs(Json(R"({"a":[1]})")));
  EXPECT_FALSE(Json(R"({"a":[1]})").SameAs(Json(R"({"a":["1"]})")));
}

TEST(Value, ContainersAreSharedUntilCopied) {
  const Value hero{{"army", {{"c", 1}}}, {"none", Value()}};
  const Value shallow = hero.Copy();
  const Value deep = hero.DeepCopy();
  // A const handle can still change the container it refers to. The shallow copy shares "army" and
  // so shows 2, but has its own outer record and misses "id"; the deep copy keeps 1.
  hero["army"].Set("c", 2);
  hero.Set("id", 9);
  EXPECT_EQ(shallow.ToJson(), R"({"army":{"c":2}})");
  EXPECT_EQ(deep.ToJson(), R"({"army":{"c":1}})");
}

TEST(Value, AnEmptyListServesAsARecordForAllWhoShareIt) {
  const Value reply = Json(R"({"p":[]})");
  // The empty list turns into a record in place. Each reply["p"] is a new handle, so a change that
  // stayed in the handle would be lost.
  reply["p"].Set("b", 1);
  // Once it is a record, a number is a name like any other and makes no room for two thousand
  // million elements.
  reply["p"].Set(2000000000, 2);
  reply["p"].Set("a", 3);
  EXPECT_EQ(reply.ToJson(), R"({"p":{"b":1,"2000000000":2,"a":3}})");
}

TEST(Value, LargeRecordsStayRightAfterRemovals) {
  Value record;
  for (int i = 0; i < 100; ++i) record.Set(i * 2, i);
  // The number 198 and the text "198" name the same field.
  EXPECT_EQ(record["198"], 99);
  record.Remove(0);
  // Removing the first field must not leave the look-up pointing one place off.
  EXPECT_EQ(record[198], 99);
  EXPECT_FALSE(record.Has(0));
}

TEST(Value, AWalkSurvivesChangesToItsList) {
  const Value list = Json("[1,2,3]");
  int visits = 0;
  for (const Value& item : list) {
    visits += item.Int();
    // Emptying the list ends the walk after its first element, so the sum stays 1, and the element
    // in hand must stay readable.
    list.Clear();
  }
  EXPECT_EQ(visits, 1);
}

// Whatever mix of settings, removals, look-ups and walks a record goes through, it reads as a plain list of names in
// order of arrival would, and neither its copies nor the records whose names it shared notice.
TEST(Value, ARecordReadsTheSameAfterAnyMixOfRemovalsAndLookUps) {
  using Fields = std::vector<std::pair<QString, int>>;
  const auto entriesOf = [](const Value& record) {
    Fields fields;
    for (const auto& [key, value] : record.Entries()) fields.emplace_back(key, value.Int(-1));
    return fields;
  };
  // Sixteen and seventeen lie on either side of the size past which names are looked up through an
  // index.
  for (const int size : {6, 16, 17, 40, 300}) {
    SCOPED_TRACE(size);
    QString text;
    Fields expected;
    for (int i = 0; i < size; ++i) {
      // For i = 3 this adds ,"k3":3 and the first field goes without the comma.
      text += QString(R"(%1"k%2":%2)").arg(i > 0 ? "," : "").arg(i);
      expected.emplace_back(QString("k%1").arg(i), i);
    }
    // Both records come from one text with the same names. The second is left alone, and at the
    // end it must still read as that text.
    const Value twins = Json(("[{" + text + "},{" + text + "}]").toUtf8().constData());
    const Value record = twins[0];
    std::vector<std::pair<Value, Fields>> copies;
    // A fixed seed makes each run take the same steps, so a failure at a given step can be
    // repeated.
    std::uint32_t seed = 12345;
    const auto next = [&seed](int below) {
      // Unsigned arithmetic wraps by definition. The low eight bits are dropped below because they
      // repeat in short cycles in such a generator.
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(below));
    };
    for (int step = 0; step < 6000; ++step) {
      // Twice as many names as the record began with, so that steps also meet names it does not
      // have.
      const QString name = QString("k%1").arg(next(2 * size));
      const auto found =
          std::find_if(expected.begin(), expected.end(), [&](const auto& field) { return field.first == name; });
      // Of a hundred steps about 40 remove, 25 set, 30 look up, 2 walk the values, 2 walk the
      // entries and 1 copies.
      const int choice = next(100);
      if (choice < 40) {
        record.Remove(name);
        if (found != expected.end()) expected.erase(found);
      } else if (choice < 65) {
        record.Set(name, step);
        // Setting a name that is there keeps its place; a new or removed one goes to the end.
        found != expected.end() ? void(found->second = step) : void(expected.emplace_back(name, step));
      } else if (choice < 95) {
        ASSERT_EQ(record[name].Int(-1), found == expected.end() ? -1 : found->second)
            << name.toStdString() << " at " << step;
        ASSERT_EQ(record.Has(name), found != expected.end());
        ASSERT_EQ(record.Size(), static_cast<int>(expected.size()));
      } else if (choice < 97) {
        ASSERT_FALSE(record.Contains(nullptr));  // nor the absent value of a gap
        int at = 0;
        for (const Value& value : record) ASSERT_EQ(value.Int(-1), expected[at++].second);
        ASSERT_EQ(at, static_cast<int>(expected.size()));
      } else if (choice < 99) {
        ASSERT_EQ(entriesOf(record), expected) << "at " << step;
      } else {
        copies.emplace_back(record.Copy(), expected);
        // The copy parts from its source at once, so names still shared between the two would show
        // in one of them.
        copies.back().first.Remove(name);
        std::erase_if(copies.back().second, [&](const auto& field) { return field.first == name; });
      }
    }
    EXPECT_EQ(entriesOf(record), expected);
    for (const auto& [copy, fields] : copies) EXPECT_EQ(entriesOf(copy), fields);
    EXPECT_EQ(twins[1].ToJson(), "{" + text + "}");
  }
  // A walk that removes what it has seen goes on from the field that was next to it.
  const Value record = Json(R"({"a":"a","b":"b","c":"c","d":"d","e":"e"})");
  QString seen;
  for (const Value& value : record) {
    seen += value.Text();
    // Each field holds its own name as its value, so the value just seen serves as the name to
    // remove.
    record.Remove(value);
  }
  // After "a" goes, the walk reads "c", and after that "e", so "b" and "d" are passed over and
  // stay in the record.
  EXPECT_EQ(seen, "ace");
  EXPECT_EQ(record.ToJson(), R"({"b":"b","d":"d"})");
  record.Remove("b");
  record.Remove("d");
  // A record emptied by removals takes a pushed element and becomes a list.
  record.Push(1);
  EXPECT_EQ(record.ToJson(), "[1]");
}

TEST(Json, RoundTripsAndRefusesWhatIsMalformed) {
  const char* text = R"([{"z":"щит\n\"","a":0.1,"n":null},true,-3])";
  EXPECT_EQ(Json(text).ToJson(), text);
  // The last text is a million open brackets: reading it must end in a refusal and not exhaust the
  // stack.
  for (const QString& bad : {QString(), QString("[1,"), QString("{} x"), QString(1'000'000, u'[')}) {
    EXPECT_FALSE(Value::FromJson(bad));
  }
}

// Strings are decoded in a copy of the text: the caller's text stays as it was, and a zero byte ends the text.
TEST(Json, EscapesDecodeAndTheTextReadIsLeftAlone) {
  // Texts with a zero byte are given their length, since a plain C string would end there. After a
  // complete value the zero byte ends the reading; inside a string it leaves the string open, and
  // the text is refused. A leading byte order mark is skipped, and half of a surrogate pair is
  // refused.
  const struct {
    QByteArray json;
    const char* expected;  // nullptr where the text is refused
  } cases[] = {
      {R"(["\u0041\u00e9\u0429\/\\\"\b\f\n\r\t"])", "[\"Aé\u0429/\\\\\\\"\\b\\f\\n\\r\\t\"]"},
      {R"({"\ud83d\udc09\u0000k":"\ud83d\udc09"})", "{\"\U0001F409\\u0000k\":\"\U0001F409\"}"},
      {"\xEF\xBB\xBF[\"x\"]", R"(["x"])"},
      {QByteArray("[1]\0[2]", 7), "[1]"},
      {QByteArray("[\"a\0b\"]", 7), nullptr},
      {R"(["\ud83d"])", nullptr},
      {R"(["\ud83d\u0041"])", nullptr},
      {R"(["\u12"])", nullptr},
      {R"(["\x"])", nullptr},
      {R"(["abc\)", nullptr},
      {R"({"ab)", nullptr},
  };
  for (const auto& [json, expected] : cases) {
    SCOPED_TRACE(json.toStdString());
    // Built from the raw bytes to have a block of its own: an ordinary copy would share the block
    // with json, and a write into it would change both and go unnoticed.
    const QByteArray before(json.constData(), json.size());
    const std::optional<Value> value = Value::FromUtf8Json(json);
    EXPECT_EQ(value.has_value(), expected != nullptr);
    if (value && expected) EXPECT_EQ(value->ToJson(), QString::fromUtf8(expected));
    EXPECT_EQ(json, before);
  }
  // The escape comes after 100,000 letters of two bytes each, so decoding has to carry a long text
  // along.
  const QString longText(100'000, u'щ');
  EXPECT_EQ(Json(("[\"" + longText + "\\n\"]").toUtf8().constData())[0].Text(), longText + "\n");
}

TEST(Json, NumbersAreReadExactlyWhateverTheirExponent) {
  // The last number has an exponent nine above the smallest 32-bit int, so counting its fraction
  // digits into a 32-bit exponent would overflow. It must read as 0.
  EXPECT_EQ(Json("[0.9999999999999999,-12.5E+2,4294967296,0.00000000000001e-2147483639]").ToJson(),
            "[0.9999999999999999,-1250,4294967296,0]");
}

TEST(Value, RecordsOfTheSameNamesChangeEachAlone) {
  // The last record names "a" twice: the later value 7 wins, in the place of the first.
  const Value list = Json(R"([{"a":1,"b":"x"},{"a":2,"b":"y"},{"b":3},{"a":4,"b":"z"},{"a":5,"b":6,"a":7}])");
  const Value copy = list[0].Copy();
  list[0].Set("c", 8);
  list[1].Remove("a");
  list[2].Set("b", 9);
  // A field set to an absent value is left out of the JSON.
  list[3].Set("a", Value());
  copy.Set("d", 10);
  // Past sixteen fields a record's names are looked up through an index.
  Value grown = list[4];
  QString grownFields;
  // grown is a second handle to list[4], so these forty fields must appear in the list as well.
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
  // Changing and clearing the records above must not reach records of the same names read later.
  EXPECT_EQ(Json(R"([{"a":1},{"a":2}])")[0].ToJson(), R"({"a":1})");
}

TEST(Value, ShortAndLongTextsReadTheSame) {
  // Taking characters off the front can leave a text starting inside its block, and reserve leaves
  // room after the end; neither may show in the value.
  QString removedFront = "··" + QString(20, u'x');
  removedFront.remove(0, 2);
  QString reserved = "abc";
  reserved.reserve(100);
  // The lengths step by one, 14 and 15 Latin letters, then 7 and 8 characters of Cyrillic text,
  // beside texts with no heap block of their own.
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
    // Of all these texts " 12 " alone is a number, with the spaces around it ignored; the empty
    // one gives the fallback too.
    EXPECT_EQ(value.Number(-1), text.isEmpty() ? -1 : text == " 12 " ? 12 : -1);
    EXPECT_FALSE(value == Value(text + "."));
  }
  QString source(20, u'a');
  const Value kept = source;
  // Writing through the index detaches source from any shared block, so the value keeps its twenty
  // letters a.
  source[0] = u'b';
  EXPECT_EQ(kept.Text(), QString(20, u'a'));
}

TEST(Value, NumbersAndShortTextsTakeNoRoomOfTheirOwn) {
  // The vector has its full size before the first count, so its own block is not measured.
  std::vector<Value> values(30'000);
  const std::size_t before = HeapBytesInUse();
  // Each round fills three values: a fraction, a short Latin text and a short Cyrillic one. The
  // last round starts at 29,997, which is why values[29'998] is checked.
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
  // The text is already in memory at this point, so the difference is what the parsed reply holds.
  const std::size_t before = HeapBytesInUse();
  const std::optional<Value> reply = Value::FromUtf8Json(text);
  const std::size_t bytes = HeapBytesInUse() - before;
  ASSERT_TRUE(reply);
  // 99,999 leaves 3 when divided by 4, so this record has a clan and not null.
  EXPECT_EQ((*reply)[99'999]["clan"]["n"], "Wolves");
  EXPECT_LE(bytes, 5 * static_cast<std::size_t>(text.size())) << bytes << " bytes for " << text.size();
}

}  // namespace

TEST(Value, TellsAnAbsurdWholeNumberFromAWordOrAnExactOne) {
  // Whole numbers count as exact up to 9007199254740992, which is 2 to the power 53. Texts are
  // judged by the number they spell, with spaces and case ignored for nan, but a word such as
  // "noinfinity" is just a word.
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
