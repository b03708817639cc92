#include <gtest/gtest.h>

#include "brindlefen/pUtils/AstrologersHour.h"

namespace {

QString Words(const char* forecast) {
  const AstrologersHour words(nullptr, Value::FromJson(forecast).value());
  return QStringList{words.hour, words.place, words.subject, words.scope, words.effect}.join(u'|');
}

TEST(AstrologersHour, NamesTheHourItsBattlesAndWhomItTouches) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"type": "power", "choice": "by_level", "value": 3, "battle": {"place": [1, 0]}})",
       "Силы|на карте мира и на Арене|урон войск|3 уровня|повышен"},
      {R"({"type": "spells_block", "choice": "by_school", "value": "40", "battle": {"place": [0]}})",
       "Подавления магии|на Арене|заклинания|школы магии Земли|заблокированы"},
      // A school that is not known leaves the words of the school alone, with no blank after them.
      {R"({"type": "spells_expert", "choice": "by_school", "value": 99})",
       "Экспертных эффектов||многие заклинания эффектов|школы магии|всегда произносятся героями на экспертном уровне"},
      // Troops have no school and spells no race.
      {R"({"type": "weakness", "choice": "by_school", "value": 34})", "Слабости||урон войск||понижен"},
      {R"({"type": "spells_block", "choice": "by_race", "value": 2})", "Подавления магии||заклинания||заблокированы"},
      {R"({"type": "weakness", "choice": "specific", "value": "<b>"})",
       "Слабости||урон войск|unit::name::&lt;b&gt;|понижен"},
      {R"({"type": "power", "choice": "by_level", "value": "<b>%1"})",
       "Силы||урон войск|&lt;b&gt;&#37;1 уровня|повышен"},
      {R"({"type": "new", "battle": {"place": [1]}})", "|на карте мира|||"},
  };
  for (const auto& [forecast, words] : cases) EXPECT_EQ(Words(forecast), words) << forecast;
}

TEST(AstrologersHour, TellsTheArenaAloneAsItsWordsRunOnFromTheWorldMapsWhereAsked) {
  using enum AstrologersHour::ArenaAlone;
  const std::tuple<const char*, AstrologersHour::ArenaAlone, const char*> cases[] = {
      {R"({"battle": {"place": [0]}})", RUNS_ON, " и на Арене"},
      {R"({"battle": {"place": [0]}})", NAMED, "на Арене"},
      {R"({"battle": {"place": [1, 0]}})", RUNS_ON, "на карте мира и на Арене"},
      {R"({"battle": {"place": [1]}})", RUNS_ON, "на карте мира"},
      {R"({"battle": {"place": []}})", RUNS_ON, ""},
      {R"({"battle": {"place": []}})", NAMED, ""},
  };
  for (const auto& [forecast, arenaAlone, place] : cases) {
    EXPECT_EQ(AstrologersHour(nullptr, Value::FromJson(forecast).value(), arenaAlone).place.Html(), place) << forecast;
  }
}

}  // namespace
