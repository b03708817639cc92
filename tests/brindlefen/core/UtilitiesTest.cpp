/*
 * Tests the helpers beneath the game's screens: secret masking in log lines, timers, step queues,
 * translated text, prices and number formats. Timer and queue tests move time themselves, through
 * Clock::Advance or a driver of their own, so minutes pass without waiting. Their callbacks are
 * mostly bound with Weak to a local Object and stop counting once it goes. Translation tests that
 * need a catalogue load it first and look texts up afterwards. Dates depend on the process's time
 * zone, which one test changes and then puts to UTC.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <cmath>
#include <ctime>
#include <optional>

#include "brindlefen/pLocalization/Placeholders.h"
#include "brindlefen/pLocalization/cLocalizer.h"
#include "brindlefen/pUtils/cFuncList.h"
#include "brindlefen/pUtils/cFuncQueue.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/cLogWindow.h"
#include "platform/base/Clock.h"
#include "platform/base/Xml.h"

// A declaration is enough, as the class serves only as a type argument that leads to the strings
// of "pGame/cHero.any".
class cHero;

TEST(Log, MasksEverySecretAndNothingElse) {
  // The same key is masked or kept by where it stands: Login's outer "p" holds the parameters and
  // stays, while the text "p" inside it is hidden. That text has an escaped quote in it, so a mask
  // that stopped at the first quote would leave the rest in the log.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"m":"Login","p":{"n":"knight","p":"a\"b"}})", R"({"m":"Login","p":{"n":"knight","p":"***"}})"},
      {R"({"sid":{"name":"s","value":"fresh"}})", R"({"sid":{"name":"s","value":"***"}})"},
      {R"({"answer":"Rex","code":12345,"auth_key":"k"})", R"({"answer":"***","code":"***","auth_key":"***"})"},
      {R"({"auto_account":{"id":1234567890},"id":7})", R"({"auto_account":{"id":"***"},"id":7})"},
      {R"({"branch":"auto_account","options":{"is_use":true,"id":"42"}})",
       R"({"branch":"auto_account","options":{"is_use":true,"id":"***"}})"},
      {R"({"m":"NewPassword","p":{"pnew":"x","a":"Rex"}})", R"({"m":"NewPassword","p":{"pnew":"***","a":"***"}})"},
      {R"({"m":"MoveHero1","p":{"a":"Rex","hid":1}})", R"({"m":"MoveHero1","p":{"a":"***","hid":1}})"},
      {R"([{"m":"user","a":"move_hero"}])", R"([{"m":"user","a":"move_hero"}])"},
      {R"({"p":3} at /gate?s=COOKIE)", R"({"p":3} at /gate?s=***)"},
  };
  for (const auto& [line, masked] : cases) EXPECT_EQ(MaskSecrets(line, "COOKIE"), masked);
}

TEST(Timer, RunsEachEntryAtItsIntervalForItsCountOrUntilItsHandleEnds) {
  const Object owner;
  int limited = 0;
  int endless = 0;
  // The delay field is a number of runs, not a wait: this entry runs at 2, 4 and 6 seconds and
  // then ends. Detach lets it live without a handle, whose end would otherwise end the entry too.
  cTimer::addFunction({.interval = 2, .func = owner.Weak([&] { ++limited; }), .delay = 3}).Detach();
  // With no interval given it runs once a second, and with no delay it has no last run. The fifth
  // run removes the entry from inside its own callback, so removal has to work while the function
  // is running.
  cTimer::Entry entry = cTimer::addFunction({.func = owner.Weak([&] {
    if (++endless == 5) cTimer::removeFunction(entry);
  })});
  Clock::Advance(4100);
  EXPECT_EQ(std::pair(limited, endless), std::pair(2, 4));
  Clock::Advance(60'000);
  EXPECT_EQ(std::pair(limited, endless), std::pair(3, 5));
  EXPECT_EQ(cTimer::GetEntryCount(), 0);
}

TEST(Timer, CountsRunsAndMakesAnyIntervalAtLeastATick) {
  const Object owner;
  struct Case {
    double interval;
    std::optional<double> delay;
    int runsIn10s;
  };
  // A limit of 0, -2 or NaN means no run, while an absent one means no end. An interval of 0 or
  // NaN becomes one second, and 0.01 is raised to a tenth of a second, which gives 100 runs in 10
  // seconds.
  const Case cases[] = {
      {1, {}, 10}, {1, 1, 1},     {1, 3, 3},  {1, 0, 0},   {1, -2, 0},   {1, NAN, 0},
      {0, {}, 10}, {NAN, {}, 10}, {-4, 2, 2}, {0.1, 1, 1}, {2.5, {}, 4}, {0.01, {}, 100},
  };
  std::vector<int> runs(std::size(cases));
  // Keeps the handles for the length of the test, since an entry ends with its handle.
  std::vector<cTimer::Entry> entries;
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    entries.push_back(cTimer::addFunction({.interval = cases[index].interval,
                                           .func = owner.Weak([&runs, index] { ++runs[index]; }),
                                           .delay = cases[index].delay}));
  }
  Clock::Advance(999);
  EXPECT_EQ(runs[0] + runs[6] + runs[7], 0) << "the first run comes one interval after the call";
  EXPECT_EQ(runs[9], 1);
  // 999 and 9001 make exactly 10 seconds, so a run due at the tenth second counts: the interval of
  // 2.5 gets its fourth.
  Clock::Advance(9001);
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    const Case& entry = cases[index];
    EXPECT_EQ(runs[index], entry.runsIn10s) << "interval " << entry.interval << ", delay " << entry.delay.value_or(-99);
    EXPECT_EQ(entries[index].IsRunning(), !entry.delay) << "interval " << entry.interval;
  }
  // The entries without a limit, at indexes 0, 6, 7, 10 and 11. Those that used up their runs have
  // left the count although their handles are still held.
  EXPECT_EQ(cTimer::GetEntryCount(), 5);
  entries.clear();
  EXPECT_EQ(cTimer::GetEntryCount(), 0);
  EXPECT_EQ(Clock::PendingCount(), 0);
}

TEST(Timer, AnEntryEndsWithItsHandleOrItsOwner) {
  // Each entry adds a different power of ten, so the sum tells which ran and how often: 202 is two
  // runs of 1 and two of 100.
  int runs = 0;
  std::optional<Object> owner(std::in_place);
  const Object keeper;
  cTimer::Entry handled = cTimer::addFunction({.func = keeper.Weak([&] { ++runs; })});
  cTimer::addFunction({.func = owner->Weak([&] { runs += 100; })}).Detach();
  // Due at the same moment as the entry that it removes, and run before it.
  cTimer::Entry removed;
  // The lambda reads the handle when it runs, and by then the next statement has put a live entry
  // into it.
  cTimer::Entry remover = cTimer::addFunction({.func = keeper.Weak([&] { cTimer::removeFunction(removed); })});
  removed = cTimer::addFunction({.func = keeper.Weak([&] { runs += 10'000; })});
  {
    // Ends at the closing brace, so the count of four below leaves it out.
    const cTimer::Entry dropped = cTimer::addFunction({.func = keeper.Weak([&] { runs += 1'000'000; })});
  }
  EXPECT_EQ(cTimer::GetEntryCount(), 4);

  Clock::Advance(2000);
  EXPECT_EQ(runs, 202);
  owner.reset();
  EXPECT_EQ(cTimer::GetEntryCount(), 2) << "an entry whose owner has gone counts no more";
  // Had the old entry lived on, its five runs in the next five seconds would make the sum 1207
  // instead of 1202.
  handled = cTimer::addFunction({.interval = 5, .func = keeper.Weak([&] { runs += 1000; })});
  Clock::Advance(5000);
  EXPECT_EQ(runs, 1202) << "a handle that is assigned to ends its entry";
  remover = {};
  handled = {};
  EXPECT_EQ(cTimer::GetEntryCount(), 0);
  EXPECT_EQ(Clock::PendingCount(), 0);
}

// A client that was paused makes up the missed runs, one every tenth of a second, and then keeps its rate.
TEST(Timer, MakesUpRunsMissedInAPause) {
  // Both readings come from one number that the test sets, and WakeIn does nothing because the
  // loop calls RunDue by hand.
  struct PausedClock : Clock::Driver {
    std::int64_t Elapsed() const override { return now; }
    std::int64_t UnixMs() const override { return now; }
    void WakeIn(std::int64_t) override {}
    std::int64_t now = 0;
  } driver;
  Clock::SetDriver(&driver);
  const Object owner;
  int runs = 0;
  const cTimer::Entry entry = cTimer::addFunction({.func = owner.Weak([&] { ++runs; })});
  std::vector<int> seen;
  // At 5500 the runs of seconds 1 to 5 are due, and they are made from 5500 to 5900. Nothing is
  // left at 5990, and the sixth and seventh come on time at 6000 and 7000, so the pause does not
  // shift the rhythm.
  for (const std::int64_t at : {5500, 5600, 5700, 5800, 5900, 5990, 6000, 6990, 7000}) {
    driver.now = at;
    Clock::RunDue();
    seen.push_back(runs);
  }
  // The driver lives on this stack frame, so the clock has to let go of it before the test
  // returns.
  Clock::SetDriver(nullptr);
  EXPECT_EQ(seen, (std::vector{1, 2, 3, 4, 5, 5, 6, 6, 7}));
}

TEST(Timer, WritesDurationsAndDates) {
  EXPECT_EQ(cTimer::GetTime(65), "01:05");
  EXPECT_EQ(cTimer::GetTime(3605), "1:00:05");
  EXPECT_EQ(cTimer::GetTime(-5), "00:00");
  // A day, an hour, a minute and a second: here the seconds are left out.
  EXPECT_EQ(cTimer::GetTime(90'061), "1д 01ч 01м ");
  // Holds only while the local zone is UTC, where this moment is 9:05:07.
  EXPECT_EQ(cTimer::GetFullTime(1'709'629'507), "9:05 05.03.2024");
}

// Each time is written as the system's zone gives it, second by second, whatever offset was found for its day before:
// at every change of the offset, summer time, half hours and the zones that skipped a day or moved by seconds included.
TEST(Timer, WritesEveryTimeInTheLocalZoneAsTheSystemDoes) {
  const auto system = [](double value, const char* format) {
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(value)).toString(format);
  };
  const QByteArray zones[] = {
      "Europe/Berlin",   "Europe/Moscow",    "America/Sao_Paulo", "Australia/Lord_Howe",    "Asia/Kathmandu",
      "Africa/Monrovia", "America/St_Johns", "Pacific/Apia",      "EST5EDT,M3.2.0,M11.1.0", "UTC"};
  const qint64 lastDate = 253'402'300'799;
  for (const QByteArray& zone : zones) {
    qputenv("TZ", zone);
    tzset();
    // What was found for the zone before is asked again after a second.
    Clock::Advance(1000);
    std::vector<qint64> times = {0, 1, 86'399, lastDate - 86'400, lastDate};
    const QTimeZone rules(zone);
    const QDateTime from = QDateTime::fromSecsSinceEpoch(0, Qt::UTC), to = from.addYears(80);
    for (const QTimeZone::OffsetData& change : rules.transitions(from, to)) {
      // The start of the UTC day that holds the change. The moments added next lie on both sides
      // of the change within that day, where one offset kept for the whole day would be wrong.
      const qint64 at = change.atUtc.toSecsSinceEpoch(), day = at - at % 86'400;
      times.insert(times.end(), {day, at - 3601, at - 1, at, at + 1, at + 1800, day + 86'399});
    }
    // Every few hours of two years, and the seconds about each change found between them, for a zone that is a rule.
    const auto offset = [](qint64 at) { return QDateTime::fromSecsSinceEpoch(at).offsetFromUtc(); };
    // Six hours and one second, so the samples drift through the day instead of meeting the same
    // four clock times.
    for (qint64 at = 1'700'000'000; at < 1'700'000'000 + 2 * 365 * 86'400; at += 21'601) {
      times.push_back(at);
      qint64 before = at - 21'601, after = at;
      if (offset(before) == offset(after)) continue;
      // Halves the gap, with the two ends kept on different offsets, until they are neighbouring
      // seconds; 21,601 seconds take at most 15 rounds. The later end is then the first second
      // after the change.
      while (after - before > 1) {
        const qint64 middle = (before + after) / 2;
        (offset(middle) == offset(before) ? before : after) = middle;
      }
      times.insert(times.end(), {before, after, after - after % 86'400});
    }
    for (const qint64 at : times) {
      SCOPED_TRACE((zone + " at " + QByteArray::number(at)).toStdString());
      ASSERT_EQ(cTimer::GetDate(at), system(at, "dd.MM.yyyy"));
      ASSERT_EQ(cTimer::GetClockTime(at, true), system(at, "H:mm:ss"));
      ASSERT_EQ(cTimer::GetFullTime(at, true, true), system(at, "dd.MM.yyyy\nH:mm"));
    }
  }
  qputenv("TZ", "UTC");
  tzset();
  Clock::Advance(1000);
  // Out of the range of dates, as the ends of it.
  EXPECT_EQ(cTimer::GetFullTime(-5), "0:00 01.01.1970");
  // NaN goes to the upper end, like a number that is too large, and not to 1970.
  EXPECT_EQ(cTimer::GetFullTime(std::nan("")), "23:59 31.12.9999");
  EXPECT_EQ(cTimer::GetFullTime(1e300), "23:59 31.12.9999");
}

TEST(Queues, ManyStepsThatEndAtOnceRunInOrderAndEndOnce) {
  const Object owner;
  int steps = 0;
  int ends = 0;
  const cFuncQueue queue(owner.Weak([&] { ++ends; }));
  // Each step ends within its own call. If that call ran the following step directly, the calls
  // would nest a hundred thousand deep, so the test guards the stack as well.
  for (int step = 0; step < 100'000; ++step) {
    queue.AddFunction(owner.Weak([&, step](const Callback<>& next) {
      // Counts a step only when all the earlier ones have been counted, so the final sum proves
      // the order too.
      steps += step == steps;
      next();
      // The second call for the same step must neither skip a step nor end the queue again.
      next();
    }));
  }
  queue.Start();
  Clock::Advance(0);
  EXPECT_EQ(std::pair(steps, ends), std::pair(100'000, 1));
}

TEST(Queues, AListEndsWithItsSlowestStep) {
  const Object owner;
  int ends = 0;
  cFuncList list(owner.Weak([&] { ++ends; }));
  // This step reports after 100 ms and the next one at once, so the list has one step still open
  // when Start returns.
  list.AddFunction([](const Callback<>& done) { Clock::After(100, done); });
  list.AddFunction([](const Callback<>& done) { done(); });
  list.Start();
  EXPECT_EQ(ends, 0);
  Clock::Advance(100);
  EXPECT_EQ(ends, 1);
}

TEST(Translators, FindATextByItsClassWhateverTheFilesSuffix) {
  // Once the XML is parsed, angle brackets in an id are still written in the catalogue's own form,
  // a name between two ampersands. Reading turns them back, so the id matches the source text used
  // in the lookup.
  ASSERT_TRUE(cLocalizer::ReadStrings(
      R"(<r><file name="pGame/cHero.any"><str id="&amp;lt&amp;b&amp;gt&amp;%0 из %1">%1 has %0</str></file></r>)"));
  ASSERT_TRUE(cLocalizer::ReadTexts(R"(<r><items><item id="5"><name>Axe</name><text>+%0</text></item></items></r>)"));
  // The translation puts %1 first: a placeholder takes the value of its index, whatever its place
  // in the text.
  EXPECT_EQ(_<cHero>("<b>%0 из %1", {1, "Bo"}), "Bo has 1");
  EXPECT_EQ(_(nullptr, "<b>%0 из %1", {1, 2}), "<b>1 из 2");
  // A line feed and a "<br>" are written alike in the files, and both are found.
  ASSERT_TRUE(cLocalizer::ReadStrings(
      R"(<r><file name="pGame/cHero.any"><str id="Да&amp;lt&amp;br&amp;gt&amp;&amp;quot&amp;нет&amp;quot&amp;">Yes, "no"</str>)"
      R"(<str id="Цена">Price</str><str id="e-mail&amp;apos&amp;у &amp;gt&amp; 5">by e-mail, over 5</str></file></r>)"));
  EXPECT_EQ(_<cHero>("Да<br>\"нет\""), "Yes, \"no\"");
  EXPECT_EQ(_<cHero>("Да\n\"нет\""), "Yes, \"no\"");
  EXPECT_EQ(_<cHero>("Цена"), "Price");
  EXPECT_EQ(_<cHero>("e-mail'у > 5"), "by e-mail, over 5");
  EXPECT_EQ(__("item::text::5", {3}), "+3");
  EXPECT_EQ(NameOf("item", 6), "item::name::6");
}

TEST(Translators, NameNothingByAMissingIdOrOneThatIsAnAbsurdNumber) {
  EXPECT_EQ(NameOf("clanrole", "NaN"), "");
  EXPECT_EQ(TextOf("item", 1e308), "");
  EXPECT_EQ(NameOf("hero", Value()), "");
  // Other ids that the catalogue lacks still come back as their keys.
  EXPECT_EQ(NameOf("item", -1), "item::name::-1");
  EXPECT_EQ(NameOf("param", "attack"), "param::name::attack");
}

// What the server sends goes into markup: its values, and the ids in the keys that the catalogue lacks, show as text.
TEST(Translators, TakeTheServersValuesAndMissingKeysAsText) {
  ASSERT_TRUE(
      cLocalizer::ReadTexts(R"(<r><items><item id="5"><name><![CDATA[<b>Axe</b>]]></name></item></items></r>)"));
  // A Value is escaped, even where it already holds an entity, while a plain string goes in as
  // markup. Escaping covers the percent sign too, which is what keeps a value from posing as a
  // placeholder.
  const std::pair<QString, QString> cases[] = {
      {_(nullptr, "Имя: %0, %1", {Value("<b>a</b>&amp;<a href='event:quit'>"), "<i>b</i>"}),
       "Имя: &lt;b&gt;a&lt;/b&gt;&amp;amp;&lt;a href=&#39;event:quit&#39;&gt;, <i>b</i>"},
      // A value cannot become a placeholder for the next one.
      {_(nullptr, "%0 и %1", {Value("%1"), 2}), "&#37;1 и 2"},
      {_(nullptr, "%0 и %1", {EscapeHtml("%1"), 2}), "&#37;1 и 2"},
      {__("item::name::5", {Value("<b>")}), "<b>Axe</b>"},
      {NameOf("item", "<b>6</b>"), "item::name::&lt;b&gt;6&lt;/b&gt;"},
      {__("item::name::%0", {Value("x")}), "item::name::&#37;0"},
      {NameOrNothing("item", "<b>6</b>"), ""},
      {NameOrNothing("item", 5), "<b>Axe</b>"},
  };
  for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
}

// Value after value, the first placeholder of each in the text as it stands after the ones before.
QString FilledOneByOne(QString text, const std::vector<QString>& values) {
  for (std::size_t index = 0; index < values.size(); ++index) {
    const QString placeholder = u'%' + QString::number(index);
    if (const qsizetype at = text.indexOf(placeholder); at >= 0) text.replace(at, placeholder.size(), values[index]);
  }
  return text;
}

QString FilledAtOnce(const QString& text, const std::vector<QString>& values) {
  // The views point into the caller's strings, which outlive the call.
  return FillPlaceholders(text, std::vector<QStringView>(values.begin(), values.end()));
}

TEST(Translators, FillPlaceholdersAsValueAfterValueWould) {
  const std::vector<QString> twelve = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
  // Traced for "%1%0" with "2" and "b": value 0 makes it "%12", whose first two characters then
  // take "b", leaving "b2". A placeholder without a value stays as written.
  const std::tuple<QString, std::vector<QString>, QString> cases[] = {
      {"%0 и снова %0", {"x"}, "x и снова %0"},
      {"%1 %0 %2", {"a", "b"}, "b a %2"},
      // The placeholder of value 1 takes the start of that of value 10.
      {"%10 %1", twelve, "b0 %1"},
      {"%05", {"a"}, "a5"},
      // A value may hold a later value's placeholder, or make one with what stands beside it.
      {"%0 %1", {"%1", "y"}, "y %1"},
      {"%0%1", {"%", "z"}, "%z"},
      {"%1%0", {"2", "b"}, "b2"},
      {"%%0", {"1", "b"}, "b"},
      {"%1%05", {"", "b"}, "b5"},
      {"%1%0", twelve, "ba"},
      {"%", {"a"}, "%"},
      {"нет", {}, "нет"},
  };
  for (const auto& [text, values, filled] : cases) {
    EXPECT_EQ(FilledOneByOne(text, values), filled) << text.toStdString();
    EXPECT_EQ(FilledAtOnce(text, values), filled) << text.toStdString();
  }
  // Long texts of many values, of marks, digits and letters, against one value after another.
  quint32 seed = 7;
  // The fixed seed draws the same texts on every run, so a failure repeats. The product wraps at
  // 32 bits, and the shift drops the lowest bits, which repeat soonest in such a generator. The
  // bound must not be 0.
  const auto next = [&seed](quint32 below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % below;
  };
  const auto made = [&next](quint32 longest) {
    // Three of the eight letters are percent signs, so placeholders, also ones joined from
    // neighbouring values, come up often.
    static const QString letters = "%%%0112a";
    QString text;
    for (quint32 length = next(longest + 1); length-- > 0;) text += letters[next(letters.size())];
    return text;
  };
  for (int round = 0; round < 3000; ++round) {
    std::vector<QString> values(10 + next(21));
    for (QString& value : values) value = made(4);
    const QString text = made(300);
    ASSERT_EQ(FilledAtOnce(text, values), FilledOneByOne(text, values))
        << (text + u' ' + QStringList(values.begin(), values.end()).join(u'|')).toStdString();
  }
}

// Each value holds the next one's placeholder, which it puts before that of the text.
TEST(Translators, FillAChainOfValuesEachHoldingTheNextPlaceholder) {
  std::vector<QString> values;
  QString text;
  for (int index = 0; index < 20000; ++index) {
    values.push_back(u'%' + QString::number(index + 1) + u'.');
    text += u'%' + QString::number(index) + u' ';
  }
  // Value 0 brings in "%1.", which value 1 fills before the text's own %1, and so on. In the end
  // "%20000" stands in front of 20,000 dots, and the text after the first placeholder is
  // untouched.
  const QString filled = FilledAtOnce(text, values);
  EXPECT_EQ(filled.left(8), "%20000..");
  // Six characters and 20,000 dots end at index 20005, so this piece begins with the last dot.
  EXPECT_EQ(filled.mid(20005, 8), ". %1 %2 ");
  EXPECT_EQ(filled.size(), text.size() - 2 + 6 + 20000);
}

TEST(Translators, LeaveOutAMissingWordWithOneOfItsBlanks) {
  // An empty value takes one neighbouring blank with it, so no double blank or blank before a full
  // stop remains. The number 0 is a word and is shown.
  const std::tuple<Markup, Vars, const char*> cases[] = {
      {"час %0. В битвах %1 %2 %3.", {"Силы", "", "урон войск", "повышен"}, "час Силы. В битвах урон войск повышен."},
      {"час %0. В битвах %1 %2 %3.", {"", "на Арене", "урон войск", ""}, "час. В битвах на Арене урон войск."},
      {"%0 %1 %2", {"", "b", ""}, "b"},
      {"%0|%1", {"", 0}, "|0"},
  };
  for (const auto& [text, vars, filled] : cases)
    EXPECT_EQ(FilledLeavingOutEmpty(text, vars).Html(), filled) << text.Html().toStdString();
}

TEST(Texts, AreCleanedUp) {
  EXPECT_EQ(cUtils::RemoveEmptyLines("a\r\r\r\n\nb"), "a\n\nb");
  EXPECT_EQ(cUtils::RemoveEmptyLines("\n\n\na\n\n\n"), "\n\n\na\n\n\n");
  // The backslashes are literal in these raw strings: both before the apostrophe go, the one
  // before n stays.
  EXPECT_EQ(cUtils::RemoveBackslash(R"(it\\'s \n)"), R"(it's \n)");
}

TEST(Prices, StepsAddUpToTheirRoundedSum) {
  double sum = 0;
  // Unrounded, the steps come to about 110.67. Rounding each alone gives 10, 12, 13, 15, 17, 20
  // and 23, or 110, so the steps have to share out the rounding to reach 111.
  for (int step = 1; step <= 7; ++step) sum += cUtils::GetGeomValue(10, step, 1.15);
  EXPECT_EQ(sum, 111);
  EXPECT_EQ(cUtils::GetGeomValues(7, 10, 1.15), 111);
  // Seven steps cost 111, one more than the 110 at hand, so six is the most.
  EXPECT_EQ(cUtils::GetGeomMaxValue(10, 0, 1.15, 110), 6);
  // A ratio of 1 needs its own case, as the closed formula for a geometric sum divides by the
  // ratio less 1.
  EXPECT_EQ(cUtils::GetGeomMaxValue(2.5, 4, 1, 10), 7);
  EXPECT_EQ(
      cUtils::CalculateItemFullPrice(XmlNode::Parse("<P><ITEM ID='31' COUNT='100'/><ITEM ID='34' COUNT='2'/></P>")),
      180);
}

TEST(Numbers, AreGroupedAndReadBack) {
  EXPECT_EQ(cUtils::GetSeparatedText(1'234'567.5), "1`234`567.5");
  EXPECT_EQ(cUtils::GetSeparatedText(-123), "-123");
  // Cut, not rounded, which would give 1`235K.
  EXPECT_EQ(cUtils::GetRankdeNumber(1'234'567), "1`234K");
  EXPECT_EQ(cUtils::RemoveSeparators("1`234"), 1234);
}
