#include <vector>

#include "tests/support/ClientTest.h"
#include "tools/scenario/Garbler.h"
#include "tools/scenario/Json.h"

namespace {

// The marks fall in turn from where the dice start; some start puts the picture on any one text.
constexpr unsigned SEEDS = 40;

// Whether marking the reply ever puts the planted picture into the text at that path of its first item's payload.
bool GetsPicture(const Value& items, const QString& path, std::span<const doors::Field> doors = doors::FIELDS) {
  for (unsigned seed = 0; seed < SEEDS; ++seed) {
    scenario::Dice dice(seed);
    Value text = Marked(items, dice, doors)[0]["p"];
    for (const QString& step : path.split('/')) text = text[step];
    if (text.Text().contains("markup-probe")) return true;
  }
  return false;
}

TEST(MarkedTest, SparesTheDoorsOfTheTableAndNoOtherText) {
  const struct {
    const char* reply;
    const char* path;
    bool isDoor;
  } cases[] = {
      {"{'m': 'user', 'a': 'login', 'p': {'n': {'d': '1.1', 'h': 'Новое', 't': 'Тело'}}}", "n/t", true},
      {"{'m': 'user', 'a': 'login', 'p': {'n': {'d': '1.1', 'h': 'Новое', 't': 'Тело'}}}", "n/h", false},
      {"{'m': 'user', 'a': 'gethero', 'p': {'n': {'t': 'Тело'}}}", "n/t", true},
      {"{'m': 'c', 'a': 'a', 'p': [{'m': 3, 'p': {'msg': 'Система'}}]}", "0/p/msg", true},
      {"{'m': 'c', 'a': 'i', 'p': [{'m': 1, 'p': {'msg': 'Игрок'}}, {'m': 3, 'p': {'msg': 'Система'}}]}", "0/p/msg",
       false},
      {"{'m': 'c', 'a': 'i', 'p': [{'m': 1, 'p': {'msg': 'Игрок'}}, {'m': 3, 'p': {'msg': 'Система'}}]}", "1/p/msg",
       true},
      {"{'m': 'c', 'a': 'a', 'p': [{'m': 100, 'p': {'t': 0, 'params': {'msg': 'Сервер'}}}]}", "0/p/params/msg", true},
      {"{'m': 'c', 'a': 'a', 'p': [{'m': 100, 'p': {'t': 40, 'params': {'msg': 'Сервер', 't': 'Голос'}}}]}",
       "0/p/params/msg", false},
      {"{'m': 'c', 'a': 'a', 'p': [{'m': 5, 'p': {'run': {'m': 'user', 'a': 'login', 'p': {'n': {'t': 'Тело', 'h': "
       "'Новое'}}}}}]}",
       "0/p/run/p/n/t", true},
      {"{'m': 'c', 'a': 'a', 'p': [{'m': 5, 'p': {'run': {'m': 'user', 'a': 'login', 'p': {'n': {'t': 'Тело', 'h': "
       "'Новое'}}}}}]}",
       "0/p/run/p/n/h", false},
      {"{'m': 'hero', 'a': 'getpost', 'p': {'f': 0, 'p': {'b': 'Письмо', 't': 'Тема', 'hname': 'Ульф'}}}", "p/b", true},
      {"{'m': 'hero', 'a': 'getpost', 'p': {'f': 0, 'p': {'b': 'Письмо', 't': 'Тема', 'hname': 'Ульф'}}}", "p/t",
       false},
      {"{'m': 'hero', 'a': 'hong_tabs', 'p': {'tabs': [{'t': '0', 'p': {'l': [{'hid': 0, 't': 'Админ'}, {'hid': 7, "
       "'t': 'Герой'}]}}]}}",
       "tabs/0/t", false},
      {"{'m': 'hero', 'a': 'hong_tabs', 'p': {'tabs': [{'t': 0, 'p': {'l': [{'hid': 0, 't': 'Админ'}, {'hid': 7, 't': "
       "'Герой'}]}}]}}",
       "tabs/0/p/l/0/t", true},
      {"{'m': 'hero', 'a': 'hong_tabs', 'p': {'tabs': [{'t': 0, 'p': {'l': [{'hid': 0, 't': 'Админ'}, {'hid': 7, 't': "
       "'Герой'}]}}]}}",
       "tabs/0/p/l/1/t", false},
      {"{'m': 'hero', 'a': 'open_events', 'p': {'data': {'v': [{'hid': 7, 't': 'Герой'}], 'e': [{'t': 'Событие'}]}}}",
       "data/v/0/t", false},
      {"{'m': 'hero', 'a': 'open_events', 'p': {'data': {'v': [{'hid': 7, 't': 'Герой'}], 'e': [{'t': 'Событие'}]}}}",
       "data/e/0/t", false},
      {"{'m': 'tote', 'a': 'tote', 'p': {'t': {'q': 'Вопрос'}, 'a': [{'n': '1', 't': 'Ответ'}]}}", "a/0/t", true},
      {"{'m': 'tote', 'a': 'tote', 'p': {'t': {'q': 'Вопрос'}, 'a': [{'n': '1', 't': 'Ответ'}]}}", "a/0/n", false},
      // An element written once for many stands for each of them.
      {"{'m': 'hero', 'a': 'daily_quests', 'p': {'quests': [{'repeat': 30, 'of': {'text': 'Задание', 'n': 'x'}}]}}",
       "quests/0/of/text", true},
      {"{'m': 'hero', 'a': 'daily_quests', 'p': {'quests': [{'repeat': 30, 'of': {'text': 'Задание', 'n': 'x'}}]}}",
       "quests/0/of/n", false},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(GetsPicture(Value::List({scenario::Json(each.reply)}), each.path), !each.isDoor)
        << each.reply << " at " << each.path;
  }
}

class MarkedClientTest : public ClientTest {
 protected:
  MarkedClientTest() : ClientTest({.start = "boot", .allowErrors = true}) {}

  // Shows the hero list with its news, marked under the doors given from each start of the dice, and tells whether the
  // client ever fetched the planted picture. Counts where it was planted.
  bool FetchesPicture(std::span<const doors::Field> doors, int& inBody, int& elsewhere) {
    const Value items = scenario::Json(
        "[{'m': 'user', 'a': 'gethero', 'p': {'h': [], 'u': {}, 'n': {'d': '1.1', 'h': 'Новости', 't': 'Тело'}}}]");
    for (unsigned seed = 0; seed < SEEDS; ++seed) {
      scenario::Dice dice(seed);
      const Value marked = Marked(items, dice, doors);
      const Value news = marked[0]["p"]["n"];
      inBody += news["t"].Text().contains("markup-probe");
      elsewhere += news["h"].Text().contains("markup-probe") + news["d"].Text().contains("markup-probe");
      client.Reply(marked);
      client.Settle();
      if (!client.Server().requested.filter(scenario::MARKUP_PROBE).isEmpty()) return true;
    }
    return false;
  }
};

// A field that the client takes as markup while the table lacks it is a finding.
TEST_F(MarkedClientTest, FindsAFieldTakenAsMarkupOutsideTheTable) {
  std::vector<doors::Field> lacking;
  std::ranges::copy_if(doors::FIELDS, std::back_inserter(lacking),
                       [](const doors::Field& field) { return field.door != Door::LOGIN_NEWS; });
  int inBody = 0, elsewhere = 0;
  EXPECT_TRUE(FetchesPicture(lacking, inBody, elsewhere));
  EXPECT_GT(inBody, 0);
}

// The news body that the table names gets no picture; the date and the headline do, and show it as text.
TEST_F(MarkedClientTest, SparesTheNewsBodyThatTheTableNames) {
  int inBody = 0, elsewhere = 0;
  EXPECT_FALSE(FetchesPicture(doors::FIELDS, inBody, elsewhere));
  EXPECT_EQ(inBody, 0);
  EXPECT_GT(elsewhere, 0);
}

}  // namespace
