#include <gtest/gtest.h>

#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "platform/base/Ref.h"

namespace {

// A target as the text field reports it: the attribute's references that the escape writes read back.
QString Clicked(const Markup& target) {
  return QString(target.Html())
      .replace("&lt;", "<")
      .replace("&gt;", ">")
      .replace("&quot;", "\"")
      .replace("&#39;", "'")
      .replace("&#37;", "%")
      .replace("&amp;", "&");
}

// Values that hold each separator of each grammar, its escape sign, a written escape, markup, and the endings of a
// hero's name and an address, bare and as their carried form reads.
const QStringList VALUES = {"7", "7_gamejoin", "1_2_99",          "31^77",       "a?b^c=d", "%5F",  "100%",   "%%",
                            "",  "_",          "<b>'x'</b>&amp;", "Любава_hero", "hero",    "link", "%68ero", "%6cink"};

struct Opened : Object {
  QStringList kinds;
  Value params;
};

}  // namespace

TEST(ChatLink, EachValueComesBackAsItWasAndTheKindAsItWasWritten) {
  for (const QString& value : VALUES) {
    const auto item = chat_link::Read(Clicked(chat_link::Item(value, value, value)));
    EXPECT_EQ(item.kind, "item") << value.toStdString();
    EXPECT_EQ(item.values, QStringList({value, value, value})) << value.toStdString();
    const auto instance = chat_link::Read(Clicked(chat_link::Instance(value, value)));
    EXPECT_EQ(instance.kind, "item") << value.toStdString();
    EXPECT_EQ(instance.values, QStringList({value, "0", "0", value})) << value.toStdString();
    for (const auto& [made, kind] : {std::pair{chat_link::Object(value), "object"},
                                     {chat_link::BetGame(value), "gamejoin"},
                                     {chat_link::Clan(value), "clan"},
                                     {chat_link::Medal(value), "medal"},
                                     {chat_link::Title(value), "achievement"},
                                     {chat_link::Hero(value), "hero"}}) {
      const auto read = chat_link::Read(Clicked(made));
      EXPECT_EQ(read.kind, kind) << value.toStdString();
      EXPECT_EQ(read.values, QStringList({value})) << value.toStdString() << " " << kind;
    }
  }
}

TEST(ChatLink, TargetsWithoutASeparatorInTheirValuesReadAsTheGameWritesThem) {
  EXPECT_EQ(Clicked(chat_link::Item(31)), "31_item");
  EXPECT_EQ(Clicked(chat_link::Item(31, 17, 40)), "31_item_17_40");
  EXPECT_EQ(Clicked(chat_link::Instance(31, 55)), "31_item_0_0_55");
  EXPECT_EQ(Clicked(chat_link::Clan(5)), "5_clan");
  EXPECT_EQ(Clicked(chat_link::BetGame(7)), "7_gamejoin");
  EXPECT_EQ(Clicked(chat_link::Medal(3)), "3_medal");
  EXPECT_EQ(Clicked(chat_link::Title(3)), "3_achievement");
  EXPECT_EQ(Clicked(chat_link::Hero("Мирон")), "Мирон_hero");
  EXPECT_EQ(Clicked(chat_link::Item("7_gamejoin")), "7%5Fgamejoin_item");
  // A last value that spells an ending is carried, so the text ends as no hero's name or address does.
  EXPECT_EQ(Clicked(chat_link::Item(31, 5, "hero")), "31_item_5_%68ero");
  EXPECT_EQ(Clicked(chat_link::Instance(31, "link")), "31_item_0_0_%6Cink");
  EXPECT_EQ(Clicked(chat_link::Item(31, "hero", 5)), "31_item_hero_5");
  // The server's own links, and addresses, read as they stand.
  EXPECT_EQ(chat_link::Read("109_item_17_40").values, QStringList({"109", "17", "40"}));
  EXPECT_EQ(chat_link::Read("http://a.example/%5F_x_link").values, QStringList({"http://a.example/%5F_x"}));
  EXPECT_EQ(chat_link::Read("link").kind, "link");
}

TEST(ChatLink, AValueThatTheGameCallsANumberOpensOnlyAsOne) {
  const auto owner = New<Opened>();
  LinkRouter links{{}};
  for (const QString& kind : {link_kind::CLAN, link_kind::ITEM, link_kind::ITEM_INSTANCE}) {
    links.Register(kind, owner->Weak([&owner = *owner, kind](const Value& params) {
      owner.kinds << kind;
      owner.params = params;
    }));
  }
  EXPECT_TRUE(chat_link::OpenShared(links, chat_link::Read("7x_clan")));
  EXPECT_TRUE(owner->kinds.isEmpty());
  chat_link::OpenShared(links, chat_link::Read(Clicked(chat_link::Clan("7"))));
  EXPECT_EQ(owner->params["id"], 7);
  EXPECT_TRUE(owner->params["id"].IsNumber());
  chat_link::OpenShared(links, chat_link::Read(Clicked(chat_link::Item(31, "1_2_99", 5))));
  EXPECT_EQ(owner->kinds.last(), link_kind::ITEM);
  EXPECT_FALSE(owner->params["d"].Exists());
  chat_link::OpenShared(links, chat_link::Read(Clicked(chat_link::Item(31, 17, 40))));
  EXPECT_EQ(owner->params["d"], 17);
  EXPECT_EQ(owner->params["dmax"], 40);
  EXPECT_FALSE(chat_link::OpenShared(links, chat_link::Read("0_game")));
}

TEST(LogLink, EachValueComesBackAsItWas) {
  for (const QString& value : VALUES) {
    const log_link::Read read(Clicked(log_link::Target("itemData", {value, value})));
    EXPECT_EQ(read.kind, "itemData") << value.toStdString();
    EXPECT_EQ(read.first, value);
    EXPECT_EQ(read.second, value);
  }
  EXPECT_EQ(Clicked(log_link::Target("itemData", {31, ""})), "itemData^31^");
  EXPECT_EQ(Clicked(log_link::Target("itemData", {"31^77", ""})), "itemData^31%5E77^");
  EXPECT_EQ(log_link::Read("heroData^a_b").first, "a_b");
}

TEST(DialogLink, EachValueComesBackAsItWas) {
  for (const QString& value : VALUES) {
    const EventLink read = EventLink::Parse(Clicked(EventLink::Target("minimap", {{"m", value}, {"x", value}})));
    EXPECT_EQ(read.command, "minimap") << value.toStdString();
    EXPECT_EQ(read.params["m"].Text(), value);
    EXPECT_EQ(read.params["x"].Text(), value);
  }
  EXPECT_EQ(Clicked(EventLink::Target("minimap", {{"m", 3}, {"x", 10}, {"y", 12}})), "minimap?m=3^x=10^y=12");
  // Any "%" of a server's own link that is no mark of these stays as it is.
  EXPECT_EQ(EventLink::Parse("help?id=a%20b").params["id"], "a%20b");
}

TEST(LinkNumber, OnlyAWholeNumberIsOne) {
  for (const char* number : {"0", "7", "-3", "123456789012345"}) EXPECT_TRUE(link_text::Number(number).IsNumber());
  for (const char* other : {"", "7_clan", "7x", " 7", "1.5", "0x10", "1e3", "1234567890123456", "٣", "7\n"}) {
    EXPECT_FALSE(link_text::Number(other).Exists()) << other;
  }
}
