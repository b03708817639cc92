/*
 * Checks the chat and the event log at three levels. Functions that turn text or server values
 * into markup are called directly, and Shown() passes their markup through a text field to get
 * what a player would read. The black list is tested on the chat module of the running client.
 * Tabs and logs are built as controls, filled and then read after client.Settle(), while the last
 * test lets the client poll a scripted server.
 */
#include <QRegularExpression>

#include "brindlefen/areas/chat/ChatLines.h"
#include "brindlefen/areas/chat/ChatText.h"
#include "brindlefen/areas/chat/LogLines.h"
#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/areas/chat/cChatTab.h"
#include "brindlefen/areas/chat/cLog.h"
#include "brindlefen/pControls/cTextF.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pWire/cLogWindow.h"
#include "platform/system/Clipboard.h"
#include "tests/support/ClientTest.h"

namespace {

using Chat = ClientTest;

// The field separates its lines with a carriage return, which becomes a bar here so that expected
// texts can mark line ends. Tags that work as markup vanish, while escaped ones stay readable: a
// hero named "<b>%5" must come out just so.
QString Shown(const QString& html) {
  const auto field = New<TextField>();
  field->SetHtml(Markup::Own(html));
  return field->Text().replace(u'\r', u'|');
}

Value Json(const char* text) { return Value::FromJson(text).value(); }

// A percent sign with a digit is a slot for an argument that nothing has filled.
bool HasPlaceholder(const QString& html) { return html.contains(QRegularExpression(R"(%\d)")); }

}  // namespace

TEST_F(Chat, OnlyAWholeOwnHostMakesALink) {
  // Case, a subdomain, letters stuck to the front of the scheme and an @ after the host's end do
  // not prevent a link.
  for (const char* own :
       {"http://brindlefen.example", "https://WIKI.brindlefen.example/a?b=@c", "xhttp://brindlefen.example/,"})
    EXPECT_TRUE(chat::ParseLinks(Markup::Escaped(own)).Html().contains("_link")) << own;
  // None of these becomes a link: the own name followed by more of a host, another ending, another
  // scheme, or an @ or backslash before the first slash of the path. Such text has to come back
  // unchanged.
  for (const char* foreign : {"http://brindlefen.example.evil.test/", "http://brindlefen.evil/",
                              "ftp://brindlefen.example/", "http://brindlefen.example@evil.test/",
                              "http://evil.test@brindlefen.example/", "http://evil.test\\.brindlefen.example/"}) {
    EXPECT_EQ(chat::ParseLinks(Markup::Escaped(foreign)), Markup::Escaped(foreign));
  }
  // An address inside a tag of the line's own markup is left as it is.
  const Markup picture = "<img src='http://brindlefen.example/a.png'>";
  EXPECT_EQ(chat::ParseLinks(picture), picture);
}

TEST_F(Chat, OutgoingTextFollowsItsRules) {
  // "sh" and "ch" are taken as pairs, so "shch" gives two letters, and the single letter W stands
  // for the one that it might suggest. A capital pair needs both letters large: "YA" is one
  // letter, while "Zh" is read as Z and h. Letters without a counterpart, as in "Qx", stay.
  EXPECT_EQ(chat::FromTranslit("shchuka Wuka Zhuk YAd sol' Qx"), "шчука Щука Зхук Яд соль Qx");
  EXPECT_EQ(chat::FindRudeWord("бляха"), -1);
  // The 3 is the index of the space before the word, not of its first letter.
  EXPECT_EQ(chat::FindRudeWord("вот Бляха"), 3);
  // Arguments are separated by carets: number, width and filler. 5 is 101 in binary, and one x
  // fills it up to four places. On the way back an x counts as a zero bit, so 1x1 is 4 + 0 + 1.
  EXPECT_EQ(chat::AnswerCommand("//n_to_s^5^4^x"), "Convert 5 to binary string ( 4) = x101");
  EXPECT_EQ(chat::AnswerCommand("//s_to_n^1x1"), "Convert 1x1 to number = 5");
}

TEST_F(Chat, TheBlackListIsBoundedAndIgnoresCase) {
  cChat& chat = Main().Module<cChat>();
  for (int number = 0; number < 25; ++number) chat.AddHeroToBlackList("Враг" + QString::number(number));
  // A full list turns newcomers away and keeps the early names, so 3 and 4 are still there for the
  // steps below.
  EXPECT_EQ(chat.GetBlackList().Size(), 20);
  chat.ClearMessagesArray();
  chat.RemoveHeroFromBlackList("вРАГ3");
  chat.AddHeroToBlackList("ВРАГ4");
  // 20 less the removed name is 19: the name added again in other capitals is a duplicate, and
  // clearing the messages has left the list alone.
  EXPECT_EQ(chat.GetBlackList().Size(), 19);
  EXPECT_FALSE(chat.CheckHeroInBlackList("Враг3"));
}

TEST_F(Chat, EveryAnnouncementAndLogTypeHasAFilledLine) {
  Main();
  int announcements = 0, logTypes = 0;
  // An unknown type gives an empty announcement, and a log line that is just its number, which is
  // how the known ones are counted. The parameters are nearly all absent, so each line must also
  // read without them.
  for (int type = -1; type < 5000; ++type) {
    const QString announcement = chat::MakeAnnouncement({{"t", type}, {"params", {{"tid", 1}}}});
    const QString line = eventlog::MakeLine({{"t", type}});
    announcements += !announcement.isEmpty();
    logTypes += line != QString::number(type);
    EXPECT_FALSE(HasPlaceholder(announcement + line)) << type;
    EXPECT_FALSE(Shown(line).contains(QRegularExpression(R"(FFE794|\^)"))) << type;
  }
  // Both totals must be raised or lowered when a type is added or removed.
  EXPECT_EQ(announcements, 49);
  EXPECT_EQ(logTypes, 224);
}

TEST_F(Chat, AnnouncementsChooseTheirWords) {
  Main();
  // Each expected text is only a part of the whole. The name "%3" must survive, so filled-in text
  // is not searched for slots again. In the last case 9 heroes at the start and 2 at the finish
  // make 9 - 2 = 7 defeated.
  const std::tuple<int, const char*, const char*> cases[] = {
      {10, R"({"fid": 99, "cid": 0, "clans": [{"type": 2, "clan_name": "<А>", "clan_level": 3}]})",
       "Атакуют:|<А> [3]|Защищаются:|Монстры|"},
      {10, R"({"cid": 4})", "Защищаются:||"},
      {11, R"({"owner": {"cid": 4, "cname": "Совы", "clevel": 2}})", "Клан Совы [2] сохранил контроль"},
      {26, R"({"h_m": "%3", "h_s": "Мирон"})", "Герой %3 стал наставником героя Мирон"},
      {33, "{}", "Нет победителя"},
      {39, R"({"tid": 2, "heroes": 4, "can_join": false})", "Участников: 4.|"},
      {42, R"({"type": "spells_block", "choice": "by_school", "value": "43", "battle": {"place": [1, 0]}})",
       "час Подавления магии. В битвах на карте мира и на Арене заклинания школы магии Огня заблокированы."},
      {42, R"({"type": "power", "battle": {"place": [1]}})", "час Силы. В битвах на карте мира урон войск повышен."},
      {42, R"({"type": "weakness", "choice": "by_level", "value": 3})", "В битвах урон войск 3 уровня понижен."},
      {47, R"({"sub_type": 101, "p": {"fid": 99}, "counts": {"heroes": {"start": 9, "finish": 2}}, "curse": 5})",
       "на Крепость fortress::name::99.||Повержено вольных героев: 7 из 9|Проклятие: 5%|"},
  };
  for (const auto& [type, params, expected] : cases) {
    const QString shown = Shown(chat::MakeAnnouncement({{"t", type}, {"params", Json(params)}}));
    EXPECT_TRUE(shown.contains(expected)) << shown.toStdString();
  }
}

TEST_F(Chat, TheEventsListsAstrologersLeaveOutWhatTheyDoNotSay) {
  Main();
  EXPECT_TRUE(Shown(cChat::MakeAstrologersInfo(Json(R"({"type": "power", "battle": {"place": [0]}})")))
                  .contains("час Силы. В битвах на Арене урон войск повышен."));
}

TEST_F(Chat, LogLinesTakeTheirFragments) {
  Main();
  // These are compared whole. 1500 is grouped as 1`500, an absent count reads as x1, and of
  // "4_5_6" only the first two parts are shown, as 4:5.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"t": 4100, "n1": 0, "n2": 99, "n3": 7})", "Захвачена крепость fortress::name::99. Осада #7"},
      {R"({"t": 4204, "hname": "<b>%5", "n2": 0, "n3": 7, "s2": "Совы"})",
       "Герой <b>%5 захватил объект object::name:: у клана Совы. Битва #7"},
      {R"({"t": 4102, "hname": "А", "tid": 0, "c": 1500, "n2": 99, "n3": 0})",
       "Героем А взято item::name::0 x1`500 из казны крепости fortress::name::99. Дань Бандерлогам: 0"},
      {R"({"t": 4450, "hname": "А", "tid": 0, "n2": 2})", "Герой А передал item::name::0 x1 в Хранилище Фабрики #2"},
      {R"({"t": 4350, "hname": "А", "n3": 99, "s3": "4_5_6"})", "Герой А захватил клетку region::name::99, 4:5"},
  };
  for (const auto& [entry, expected] : cases) EXPECT_EQ(Shown(eventlog::MakeLine(Json(entry))), expected);
}

TEST_F(Chat, ALockedTabKeepsItsLinesInViewInBothOrders) {
  for (const bool isOldestFirst : {false, true}) {
    Main().Module<cChat>().SetTextAddToEnd(isOldestFirst);
    const auto tab = New<cChatTab>(Main(), Rect(0, 0, 180, 100), chat::FontSizeOption{"chatFontSize"});
    const auto area = tab->GetArea();
    // The counter lives inside the lambda, so numbers run on across calls and no two entries are
    // alike.
    auto addLines = [&, number = 0](int count) mutable {
      while (count-- > 0) tab->AddLine("from<br>" + markup::Plain(++number) + "<br>", 40);
      client.Settle();
    };
    // The view shows its lines through one field of those in sight.
    const auto top = [&] {
      const auto field = area->Children().front().As<TextField>();
      // Two neighbouring lines are taken because every entry has a line "from" that is the same in
      // all of them; with two, the number is always included.
      return field->Text().section(u'\r', field->ScrollLine() - 1, field->ScrollLine());
    };
    addLines(35);
    // The share is 0 at the top and 1 at the bottom, so an unlocked tab rests at whichever end
    // gets the newest line.
    EXPECT_EQ(area->ScrolledShare(), isOldestFirst ? 1 : 0);

    area->ScrollToTop();
    area->ScrollBy(30);
    const QString locked = top();
    tab->SetLocked(true);
    // The later lines overflow the store.
    for (const int count : {2, 6}) {
      addLines(count);
      // New lines above the view, or old ones dropped there, would move the text if the scroll
      // position were not adjusted.
      EXPECT_EQ(top(), locked) << isOldestFirst;
    }
    // A lock whose lines were all cleared away shows the newest as they come.
    tab->Clear();
    addLines(20);
    EXPECT_EQ(area->ScrolledShare(), isOldestFirst ? 1 : 0);
    tab->SetLocked(false);
    addLines(1);
    EXPECT_EQ(area->ScrolledShare(), isOldestFirst ? 1 : 0);
  }
}

TEST_F(Chat, ALogShowsItsNewestEntriesAndCopiesAll) {
  const auto log = Main().GetChatSprite()->AddChild(
      New<cLog>(Main(), {.box = {.x = 810, .width = 180, .height = 200}, .maxMessage = 2}));
  log->Make();
  for (const Markup& entry : {Markup("<b>one</b><br>"), Markup("two<br>"), Markup("three<br>")}) log->AddText(entry);
  client.Settle();
  client.See("three two");
  client.NotSee("two one");
  EXPECT_EQ(log->GetText(), "two<br>");
  // Entries are numbered from 0 as they arrive, so 3 is one past the last and gives an empty text.
  EXPECT_EQ(log->GetText(3), "");

  for (const char* format : {"html", "text"}) {
    client.Click(Target::Picture("logs/copy"));
    client.Click(format);
    client.Key("enter");
    // The copy also holds the entry that maxMessage keeps out of view. Wrapping one side in
    // QString makes this compare the words and not two pointers.
    EXPECT_TRUE(Clipboard::Text().contains(format == QString("html") ? "<b>one</b>" : "three\ntwo\none\n"));
  }
}

// A burst of entries costs what the log shows of it: the others are made when they are copied.
TEST_F(Chat, ALogMakesAnEntryWhenItFirstShowsOrCopiesIt) {
  const auto log = Main().GetChatSprite()->AddChild(
      New<cLog>(Main(), {.box = {.x = 810, .width = 180, .height = 200}, .textAddToEnd = true, .maxMessage = 2}));
  log->Make();
  std::vector<int> made;
  for (int entry = 0; entry < 5; ++entry) {
    log->AddText(client.Weak([&made, entry] {
      made.push_back(entry);
      return "entry " + markup::Plain(entry) + "<br>";
    }));
  }
  client.Settle();
  client.See("entry 3 entry 4");
  // Only the two entries in view have been made; asking for entry 1 below makes that one alone.
  EXPECT_EQ(made, (std::vector<int>{3, 4}));
  EXPECT_EQ(log->GetText(1), "entry 1<br>");

  client.Click(Target::Picture("logs/copy"));
  client.Click("text");
  client.Key("enter");
  EXPECT_EQ(Clipboard::Text(), "entry 0\nentry 1\nentry 2\nentry 3\nentry 4\n");
  // Entries 3, 4 and 1 were made before the copy, so the order is mixed. Five elements after
  // sorting show that no entry was made twice.
  std::ranges::sort(made);
  EXPECT_EQ(made, (std::vector<int>{0, 1, 2, 3, 4}));
}

class ChatInCity : public ClientTest {
 protected:
  ChatInCity() : ClientTest({.start = "city", .options = Json(R"({"settings": {"showTutorial": false}})")}) {}
};

TEST_F(ChatInCity, APollThatCannotReachTheServerIsOnlyLoggedAndPollingGoesOn) {
  Main().SetConfigData("debug", 2);
  // Set before the wait, so that the failure meets the first poll. One poll falls within the 5200
  // and the next within the 5000 after it, which shows that the failure has not stopped the
  // polling.
  client.Server().AnswerNext("c", "G", ScriptedServer::Answer{.kind = ScriptedServer::Answer::Kind::Failure});
  client.Wait(5200);
  client.Sent("c", "G");
  EXPECT_TRUE(Main().GetLog().GetText().contains(">>>>>>>>>> Чат. Сервер временно недоступен."));
  client.NotSee("Сервер временно недоступен.");
  client.Wait(5000);
  client.Sent("c", "G");
}
