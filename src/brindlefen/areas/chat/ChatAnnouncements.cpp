// The wording of the announcements.

#include <QStringList>

#include "brindlefen/areas/chat/ChatLines.h"
#include "brindlefen/areas/chat/ChatMarkup.h"
#include "brindlefen/areas/chat/ChatText.h"
#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/AstrologersHour.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pWire/Doors.h"
#include "platform/base/Numbers.h"

namespace chat {
namespace {

// Domains and fortresses are given by the first and last number of their range, and AttackedPlace
// counts both ends in.
constexpr int EVENT_SUB_TYPE_ID_CAPITAL = 30, EVENT_SUB_TYPE_ID_DOMAIN01 = 31, EVENT_SUB_TYPE_ID_DOMAIN06 = 36;
constexpr int EVENT_SUB_TYPE_ID_FORTRESS01 = 101, EVENT_SUB_TYPE_ID_FORTRESS09 = 109;
// Compared with the `type` of each clan in a siege message.
constexpr int SIEGE_DEFENDER = 1, SIEGE_ATTACKER = 2;

// A link takes two placeholders of a template: its target, then its text.
struct Anchor {
  // Puts the whole link into one placeholder, for lists and for templates that don't write the
  // `<a>` tag themselves.
  Markup Html() const { return Link(target, text); }

  Markup target;
  Markup text;
};

// What fills one placeholder, or the two of a link.
struct Filling {
  // Both constructors are implicit on purpose of use: a braced Fillings list can mix plain markup
  // and anchors.
  Filling(const Markup& html) : texts{html} {}
  Filling(const Anchor& anchor) : texts{anchor.target, anchor.text} {}

  MarkupList texts;
};
using Fillings = std::vector<Filling>;

// Flattens the fillings behind whatever `vars` already holds, so the caller's `vars` decides where
// the numbering starts. With {stamp} in front, an anchor and a markup become %1, %2 and %3; with
// nothing in front they become %0, %1 and %2. With `mayLackWords` the template is fetched unfilled
// first, so that empty words can be dropped while filling.
Markup Phrase(const char* text, const Fillings& fillings, Vars vars = {}, bool mayLackWords = false) {
  for (const Filling& filling : fillings) {
    for (const Markup& html : filling.texts) vars.push_back(html);
  }
  return mayLackWords ? FilledLeavingOutEmpty(_<cChat>(text), vars) : _<cChat>(text, vars);
}

Markup Word(const char* text) { return _<cChat>(text); }

// Describes the entries in their own order. The `::` below reaches the joining function outside
// this namespace, which this template's name would otherwise hide.
template <class Describe>
Markup Joined(const Value& entries, const Markup& separator, Describe describe) {
  MarkupList texts;
  for (const Value& entry : entries) texts << describe(entry);
  return ::Joined(texts, separator);
}

// The name serves both as the link's target and as its text, so a hero takes two placeholders.
Anchor Hero(const Value& name) { return {chat_link::Hero(name), Plain(name)}; }

// The level goes into the text only; the target is still made from the bare name. A hero of level
// 12 reads "Name [ 12 ]".
Anchor HeroWithLevel(const Value& p) { return {chat_link::Hero(p["h"]), Plain(p["h"]) + " [ " + Plain(p["l"]) + " ]"}; }

Anchor Clan(const Value& id, const Value& name) { return {chat_link::Clan(id), Plain(name)}; }

// Name and level are joined as raw text, and Clan then passes the whole through Plain. The result
// is a finished link and takes one placeholder, unlike Clan, which takes two.
Markup ClanWithLevel(const Value& id, const Value& name, const Value& level) {
  return Clan(id, name.Text() + " [" + level.Text() + u']').Html();
}

Anchor Item(const Value& type) { return {chat_link::Item(type), NameOf("item", type)}; }

// Reads the same as Item, but the target also carries the id, so it points at one particular thing
// and not just at its type.
Anchor Instance(const Value& type, const Value& id) { return {chat_link::Instance(type, id), NameOf("item", type)}; }

Anchor MapObject(const Value& p) { return {chat_link::Object(p["t"]), NameOf("object", p["g"])}; }

// `gap` stands after each colon: " " gives "(x: 5, y: 7)", an empty one gives "(x:5, y:7)".
Markup Cell(const Value& p, const Markup& gap) {
  return "(x:" + gap + Plain(p["x"]) + ", y:" + gap + Plain(p["y"]) + u')';
}

// For wordings without placeholders, since each row of the table needs a function to call.
Fillings Nothing(const Value&) { return {}; }

// Fills %1 to %4, the hero taking the last two. The wording about robbers shares it and uses only
// the first two.
Fillings Garrison(const Value& p) { return {NameOf("fraction", p["f"]), Cell(p, " "), Hero(p["h"])}; }

Fillings TwoClans(const Value& p) { return {Clan(p["from_id"], p["from_name"]), Clan(p["to_id"], p["to_name"])}; }

Fillings Challenger(const Value& p) { return {HeroWithLevel(p)}; }

Fillings Fortress(const Value& p) { return {NameOf("fortress", p["fid"])}; }

// Fills %1 to %3. The wording about bets uses only the name and the bank, so the participants must
// stay last.
Fillings Match(const Value& p) {
  return {NameOf("dialog", p["did"]), Markup::Escaped(Grouped(p["cash"])),
          Joined(p["heroes"], ", ", [](const Value& hero) { return Hero(hero["hname"]).Html(); })};
}

// The brackets appear only when there are awards: "Name (Item x2, Item x1)", or just "Name".
Markup Winner(const Value& hero) {
  const Markup awards = Joined(hero["award"], ", ", [](const Value& award) {
    return Item(award["tid"]).Html() + " x" + Markup::Escaped(Grouped(award["c"]));
  });
  return Hero(hero["hname"]).Html() + (awards.isEmpty() ? awards : " (" + awards + u')');
}

// Equal bounds get the wording for a single level: 5 and 7 read as "5-7", 5 and 5 as "5".
Markup TourneyRequest(const Value& request) {
  const Markup from = Plain(request["mi"]), to = Plain(request["ma"]), count = Plain(request["c"]);
  return from != to ? Phrase("%0-%1 уровни героев: %2", {from, to, count})
                    : Phrase("%0 уровень героев: %1", {from, count});
}

// Keeps the clans whose `type` is `side`, in the order they came. The result is empty if no clan
// is on that side, which SiegeStart relies on to detect a siege without defending clans.
Markup SiegeSide(const Value& clans, int side) {
  MarkupList links;
  for (const Value& clan : clans) {
    if (clan["type"] == side) links << ClanWithLevel(clan["clan_id"], clan["clan_name"], clan["clan_level"]);
  }
  return ::Joined(links, ",<br>");
}

Fillings SiegeStart(const Value& p) {
  Markup defenders = SiegeSide(p["clans"], SIEGE_DEFENDER);
  // Monsters are named only if no clan defends and `cid` isn't positive. With a positive `cid` and
  // no defending clan the list stays empty.
  if (defenders.isEmpty() && p["cid"].Number() <= 0) defenders = Word("Монстры");
  return {NameOf("fortress", p["fid"]), SiegeSide(p["clans"], SIEGE_ATTACKER), defenders};
}

Markup SiegeOutcome(const Value& p) {
  const Value owner = p["owner"];
  const Markup link = ClanWithLevel(owner["cid"], owner["cname"], owner["clevel"]);
  // A change of owner is tested first, so the monsters' wording is reached only when the fortress
  // was kept.
  if (p["newowner"].Truthy()) return Phrase("Новый владелец: %0", {link});
  if (owner["cid"].Number() <= 0) return Word("Монстры сохранили контроль над крепостью");
  return Phrase("Клан %0 сохранил контроль над крепостью", {link});
}

// The faces of a die count from 0.
Markup Points(const Value& hits) {
  double sum = 0;
  for (const Value& hit : hits) sum += hit.Number() + 1;
  return Joined(hits, "+", [](const Value& hit) { return markup::Plain(hit.Number() + 1); }) + u'=' +
         markup::Plain(sum);
}

Markup HuntScore(const Value& p) {
  return Joined(p["score"], ",<br>", [](const Value& score) {
    return NameOf("fraction", score["fid"]) + " - " + Plain(score["s"]) + " / " + Plain(score["h"]);
  });
}

Markup HuntLeaders(const Value& p) {
  return Joined(p["heroes"], ",<br>",
                [](const Value& hero) { return Hero(hero["h"]).Html() + " - " + Plain(hero["s"]); });
}

Markup CapturedObject(const Value& object) { return MapObject(object).Html() + ", " + NameOf("region", object["r"]); }

// The count goes inside the link's text, so it is clickable too; in Winner it stands after the
// link.
Markup GainedItem(const Value& item) {
  const Anchor link = Item(item["tid"]);
  return Link(link.target, link.text + " x" + Markup::Escaped(Grouped(item["c"])));
}

// The hero takes %1 and %2, so the game is %3, the item of the bet %4, its amount %5, the heroes
// %6 and the link to join %7.
Fillings NewGame(const Value& p) {
  const Markup join = "<br><b>" + Link(chat_link::BetGame(p["id"]), Word("Присоединиться")) + "</b>";
  return {Hero(p["hname"]),
          NameOf("game", p["tid"]),
          NameOf("item", p["bet_type"]),
          Markup::Escaped(Grouped(p["bet"])),
          Plain(p["heroes"]),
          p["can_join"] == false ? Markup() : join};
}

// The order is that of the placeholders in both astrologers' templates: %1 to %5 in the
// announcement, %0 to %4 in the info block. Some of the words may be empty, so both callers ask
// Phrase to leave empty ones out.
Fillings Astrologers(const Value& p) {
  const AstrologersHour words(ClassKey::Of<cChat>(), p);
  return {words.hour, words.place, words.subject, words.scope, words.effect};
}

// The fraction is read from the key, not from the entry: it is the part after the first
// underscore, up to the next one if there is any, so a key like "x_3" gives "3". The separator
// differs between the chat line and the info block.
Markup Patronages(const Value& p, const Markup& separator) {
  MarkupList lines;
  for (const auto& [key, patronage] : p["data"].Entries())
    lines << NameOf("fraction", key.section(u'_', 1, 1)) + " - \"" + NameOf("regiongroup", patronage["g"]) + u'"';
  return ::Joined(lines, separator);
}

// The subtype picks the kind of place, and the place's own id must be there as well. Subtype 33
// with a `rid` gives the region's name; without one it matches no later range and the result is
// empty. The capital reads its fraction from `p` itself, the others read the inner `p`.
Markup AttackedPlace(const Value& p) {
  const int type = p["sub_type"].Int();
  const Value region = p["p"]["rid"], fortress = p["p"]["fid"];
  if (type == EVENT_SUB_TYPE_ID_CAPITAL) return Word("земли фракции") + u' ' + NameOf("fraction", p["fid"]);
  if (type >= EVENT_SUB_TYPE_ID_DOMAIN01 && type <= EVENT_SUB_TYPE_ID_DOMAIN06 && region.Exists())
    return NameOf("region", region);
  if (type >= EVENT_SUB_TYPE_ID_FORTRESS01 && type <= EVENT_SUB_TYPE_ID_FORTRESS09 && fortress.Exists())
    return Word("Крепость") + u' ' + NameOf("fortress", fortress);
  return {};
}

// Leaves out a count that is zero or less together with its label, so only what was found is
// listed. Both counts share the placeholder %2.
Fillings AttackStart(const Value& p) {
  const Value monsters = p["counts"]["npcs"], heroes = p["counts"]["heroes"];
  Markup found;
  if (monsters.Number() > 0) found += Word("Монстров") + ": " + Plain(monsters);
  if (heroes.Number() > 0) found += "<br>" + Word("Вольных героев") + ": " + Plain(heroes);
  return {AttackedPlace(p), found};
}

// Turns the counts before and after into a number of losses: a start of 50 and a finish of 20 give
// "30 из 50". With nothing at the start the title is dropped as well, so a line break put into the
// title by the caller disappears with it.
Markup Defeated(const Markup& title, const Value& counts) {
  const double start = counts["start"].Number();
  if (start <= 0) return {};
  return title + ": " + markup::Plain(start - counts["finish"].Number()) + Word(" из ") + markup::Plain(start);
}

// Always gives three fillings, empty where there is nothing to tell. Monsters and heroes share %2,
// which keeps the curse at %3.
Fillings AttackFinish(const Value& p) {
  return {AttackedPlace(p),
          Defeated(Word("Повержено монстров"), p["counts"]["npcs"]) +
              Defeated("<br>" + Word("Повержено вольных героев"), p["counts"]["heroes"]),
          p["curse"].Number() > 0 ? "<br>" + Word("Проклятие") + ": " + Plain(p["curse"]) + u'%' : Markup()};
}

// One kind of announcement: how it is coloured, what it says and how its message's params become
// the placeholders.
struct Wording {
  AnnounceType type;
  Color color;
  const char* text;  // its placeholders count from 1
  // Must give its fillings in the order of the placeholders in `text`, an anchor counting as two.
  // It is a plain function pointer, so a lambda in the table can't capture anything.
  Fillings (*fill)(const Value& params);
  bool mayLackWords = false;  // a word left empty goes with its blank
};

// MakeAnnouncement takes the first row with the message's type, and a type without a row shows
// nothing. Where a template writes `<a href='event:%1'>%2</a>` the filling has to be an anchor; a
// finished link there would put a tag inside the attribute.
constexpr Wording WORDINGS[] = {
    // The message is the game's own markup, with links; a link may lead only into the game.
    {ANNOUNCE_TYPE_MESSAGE, CYAN, "%1",
     [](const Value& p) -> Fillings {
       // The links are guarded while this is still text, before it is accepted as markup. Other
       // params, such as names, go through Plain or Escaped instead and can't bring tags of their
       // own.
       return {Markup::FromServer(Door::SERVER_MESSAGE, WithGuardedLinks(p["msg"].Text()))};
     }},
    {ANNOUNCE_TYPE_GARNISON, RED, "Гарнизон фракции %1 %2 атакован героем: <b><a href='event:%3'>%4</a></b>", Garrison},
    {ANNOUNCE_TYPE_MATCH_START, BLUE, "Стартовал %1. Банк: %2. Участники: %3<br>Тотализатор принимает ставки", Match},
    {ANNOUNCE_TYPE_MATCH_FINISH, BLUE, "Закончился %1. Победители: %2",
     [](const Value& p) -> Fillings {
       return {NameOf("dialog", p["did"]), Joined(p["heroes"], ", ", Winner)};
     }},
    {ANNOUNCE_TYPE_MATCH_CANCEL, BLUE, "%1 отменён. Участников: %2 из %3.",
     [](const Value& p) -> Fillings {
       return {NameOf("dialog", p["did"]), Plain(p["h"]), Plain(p["c"])};
     }},
    {ANNOUNCE_TYPE_MATCH_BET, BLUE, "%1: в Таверне принимаются ставки на участие. Банк: %2", Match},
    {ANNOUNCE_TYPE_CHECK_MEMORY, ORANGE,
     "Рекомендуется обновить страницу: объем занимаемой памяти (%1 Мб) превысил комфортный максимум в %2 Мб.",
     [](const Value&) -> Fillings {
       // Takes nothing from the message: the figures are the client's current memory use and its
       // own limit from the settings.
       return {markup::Plain(MemoryInUse()), Plain(cGameOptions::GetOption("settings", "maxMemoryToCheck"))};
     }},
    {ANNOUNCE_TYPE_TOURNEY_REQUESTS, BLUE, "<b>Заявки на турнирах.</b><br>%1",
     [](const Value& p) -> Fillings { return {Joined(p, "<br>", TourneyRequest)}; }},
    {ANNOUNCE_TYPE_SIEGE_START, BLUE, "Началась осада крепости %1.<br>Атакуют:<br>%2<br>Защищаются:<br>%3", SiegeStart},
    {ANNOUNCE_TYPE_SIEGE_FINISH, BLUE, "Закончилась осада крепости %1.<br>%2",
     [](const Value& p) -> Fillings {
       return {NameOf("fortress", p["fid"]), SiegeOutcome(p)};
     }},
    {ANNOUNCE_TYPE_SIEGE_CANCEL, BLUE, "Не состоялась осада крепости %1.", Fortress},
    {ANNOUNCE_TYPE_CLANWAR_CALL, RED,
     "Клан <b><a href='event:%1'>%2</a></b> объявил войну клану <b><a href='event:%3'>%4</a></b>", TwoClans},
    {ANNOUNCE_TYPE_CLAN_OBJECT_ATTACK, RED,
     "Клановое имущество <b><a href='event:%1'>%2</a></b> %3 атаковано героем <b><a href='event:%4'>%5</a></b>",
     [](const Value& p) -> Fillings {
       // The object takes %1 and %2, the cell %3 and the attacker %4 and %5. The cell is written
       // without gaps here, unlike in Garrison.
       return {MapObject(p), Cell(p, ""), Hero(p["h"])};
     }},
    {ANNOUNCE_TYPE_ROBBER_GARNISON, RED, "Гарнизон фракции %1 %2 разрушен разбойниками", Garrison},
    {ANNOUNCE_TYPE_DIG_BIG_TREASURE, BLUE, "Герой <b><a href='event:%1'>%2</a></b> выкопал Большой клад",
     [](const Value& p) -> Fillings { return {Hero(p["h"])}; }},
    {ANNOUNCE_TYPE_DRAGON_REACHED_NEST, BLUE,
     "%1 свил гнездо где-то в горах Хребта мира. Многие удивительные события ожидаются в землях фракции %2",
     [](const Value& p) -> Fillings {
       return {NameOf("aihero", p["aithid"]), NameOf("fraction", p["f"])};
     }},
    {ANNOUNCE_TYPE_ARENA_LOBBY_CREATE, BLUE, "Герой <b><a href='event:%1'>%2</a></b> предлагает сразиться на Арене",
     Challenger},
    {ANNOUNCE_TYPE_CLANPIECE_CALL, BLUE,
     "Клан <b><a href='event:%1'>%2</a></b> предложил клану <b><a href='event:%3'>%4</a></b> договор о ненападении<br>",
     TwoClans},
    {ANNOUNCE_TYPE_CLANJOINT_CALL, BLUE,
     "Клан <b><a href='event:%1'>%2</a></b> предложил клану <b><a href='event:%3'>%4</a></b>"
     " договор о совместном использовании имущества<br>",
     TwoClans},
    {ANNOUNCE_TYPE_MONSTERS_WEEK, BLUE,
     "Совет Фракций сообщает о побеге из Школы монстров. Сегодня это %1, %2 отрядов.",
     [](const Value& p) -> Fillings {
       return {NameOf("unit", p["tid"]), Plain(p["c"])};
     }},
    {ANNOUNCE_TYPE_ADV_PARTY_PVP_CREATE, BLUE,
     "Партия героя <b><a href='event:%1'>%2</a></b> предлагает сразиться в ПвП приключении", Challenger},
    {ANNOUNCE_TYPE_ADV_CLAN_PVP_CREATE, BLUE,
     "Клан <b><a href='event:%1'>%2</a></b> предлагает сразиться в ПвП приключении",
     [](const Value& p) -> Fillings { return {Clan(p["id"], p["name"])}; }},
    {ANNOUNCE_TYPE_KOH_RECORD, BLUE, "На Арене скоро начнется соревнование Царь Горы.<br>Подано заявок: %1",
     [](const Value& p) -> Fillings { return {Plain(p["c"])}; }},
    {ANNOUNCE_TYPE_CUBE, GREY,
     "Герой <b><a href='event:%1'>%2</a></b> бросил <font color='#DAA520'><a href='event:%3'>%4</a></font>"
     " %5 раз. Выпало %6 очков.",
     [](const Value& p) -> Fillings {
       // The two anchors take %1 to %4, so the number of throws is %5 and the points are %6.
       return {Hero(p["h"]), Item(p["tid"]), Plain(p["cnt"]), Points(p["hits"])};
     }},
    {ANNOUNCE_TYPE_MENTORING, BLUE,
     "Герой <b><a href='event:%1'>%2</a></b> стал наставником героя <b><a href='event:%3'>%4</a></b>",
     [](const Value& p) -> Fillings {
       return {Hero(p["h_m"]), Hero(p["h_s"])};
     }},
    {ANNOUNCE_TYPE_MONSTERS_HOUR, BLUE, "Где-то %1 объявились %2, до %3 отрядов.",
     [](const Value& p) -> Fillings {
       // A missing direction becomes -1, which MakeDirectionString words as somewhere on the map.
       return {MakeDirectionString(p["dir"].Int(-1)), NameOf("unit", p["tid"]), Plain(p["c"])};
     }},
    {ANNOUNCE_TYPE_CLANMAP_CREATE, BLUE,
     "Герой <b><a href='event:%1'>%2</a></b> основал карту для клана <b><a href='event:%3'>%4</a></b>",
     [](const Value& p) -> Fillings {
       return {HeroWithLevel(p), Clan(p["cid"], p["cname"])};
     }},
    {ANNOUNCE_TYPE_CUBE_BONUSCODE, GREY,
     "Герой <b><a href='event:%1'>%2</a></b> бросил <font color='#DAA520'><a href='event:%3'>%4</a></font>"
     " %5 раз. И породил бонусный код для самых ловких: %6",
     [](const Value& p) -> Fillings {
       return {Hero(p["h"]), Item(p["tid"]), Plain(p["cnt"]), Plain(p["code"])};
     }},
    {ANNOUNCE_TYPE_TOTE_FOR_BATTLES, BLUE, "Тотализатор принимает ставки на исход стартовавших битв.", Nothing},
    {ANNOUNCE_TYPE_JEWELER_GOOD_INLAY, BLUE,
     "Умелый ювелир <b><a href='event:%1'>%2</a></b> огранил <b><a href='event:%3'>%4</a></b> на +%5 граней.",
     [](const Value& p) -> Fillings {
       return {Hero(p["h"]), Instance(p["tid"], p["id"]), Plain(p["c"])};
     }},
    {ANNOUNCE_TYPE_GREAT_HUNT_START, BLUE, "Начинается Великая Охота!", Nothing},
    {ANNOUNCE_TYPE_GREAT_HUNT_END, BLUE, "Закончилась Великая Охота. Результаты:<br>%1<br>Лидеры:<br>%2",
     [](const Value& p) -> Fillings {
       // An empty score is replaced by a word for having no winner, so that the heading of the
       // results isn't left with nothing under it.
       return {p["score"].IsEmpty() ? Word("Нет победителя") : HuntScore(p), HuntLeaders(p)};
     }},
    {ANNOUNCE_TYPE_GREAT_HUNT_CURRENT, BLUE, "Текущий счёт на Великой Охоте:<br>%1<br>Лидеры:<br>%2",
     [](const Value& p) -> Fillings {
       return {HuntScore(p), HuntLeaders(p)};
     }},
    {ANNOUNCE_TYPE_GREAT_HUNT_CIRCLE, BLUE,
     "Герой <b><a href='event:%1'>%2</a></b> из фракции %3 на Великой Охоте активировал %4.",
     [](const Value& p) -> Fillings {
       return {Hero(p["h"]), NameOf("fraction", p["fid"]), NameOf("object", p["obj"])};
     }},
    {ANNOUNCE_TYPE_BANDERLOGS_ATTACK, RED, "Бандерлогами захвачены объекты: %1",
     [](const Value& p) -> Fillings { return {"<br>" + Joined(p["objects"], ";<br>", CapturedObject)}; }},
    {ANNOUNCE_TYPE_AUTOEVENT_CREATE, BLUE,
     "Герой <b><a href='event:%1'>%2</a></b>"
     " объявляет соревнование: %3, на %4 суток, для уровней героев %5 / %6. Награда: <a href='event:%7'>%8</a> x%9.",
     [](const Value& p) -> Fillings {
       // Seven fillings for nine placeholders: the hero takes %1 and %2, the next four take %3 to
       // %6, the award's link %7 and %8, and its count %9.
       return {Hero(p["h"]),
               NameOf("autoeventtype", p["taid"]),
               Plain(p["p"]),
               Plain(p["lmin"]),
               Plain(p["lmax"]),
               Instance(p["atid"], p["aid"]),
               Markup::Escaped(Grouped(p["ac"]))};
     }},
    {ANNOUNCE_TYPE_AUTOEVENT_AWARD, BLUE,
     "Герой <b><a href='event:%1'>%2</a></b> занял первое место в соревновании %3, объявленном героем "
     "<b><a href='event:%4'>%5</a></b>, и получил в награду: <a href='event:%6'>%7</a> x%8.",
     [](const Value& p) -> Fillings {
       // Two heroes appear here: `h`, who won, fills %1 and %2, and `ah`, who announced the
       // contest, fills %4 and %5. Swapping them would still give a well-formed but false
       // sentence.
       return {Hero(p["h"]), NameOf("autoeventtype", p["taid"]), Hero(p["ah"]), Instance(p["atid"], p["aid"]),
               Markup::Escaped(Grouped(p["ac"]))};
     }},
    {ANNOUNCE_TYPE_GAME_CREATE, BLUE,
     "Герой <b><a href='event:%1'>%2</a></b> создал новую игру <b><a href='event:0_game'>%3</a></b><br>"
     "Ставка: %4 x%5,<br>Участников: %6.%7",
     NewGame},
    {ANNOUNCE_TYPE_VOTE_CREATE, BLUE,
     "Герой <b><a href='event:%1'>%2</a></b> создал в Гонге голосование: <b><a href='event:0_hong'>%3</a></b>",
     [](const Value& p) -> Fillings {
       // Only the title is filled in; the link's target `0_hong` is fixed in the template, so
       // Plain is enough and no anchor is needed.
       return {Hero(p["h"]), Plain(p["t"])};
     }},
    {ANNOUNCE_TYPE_HERO_GET_ITEMS, BLUE, "Герой <b><a href='event:%1'>%2</a></b> получает:<br>%3",
     [](const Value& p) -> Fillings {
       return {Hero(p["h"]), Joined(p["i"], "<br>", GainedItem)};
     }},
    {ANNOUNCE_TYPE_ASTROLOGERS_EVENT, BLUE, "Астрологи объявляют час %1. В битвах %2 %3 %4 %5.", Astrologers, true},
    {ANNOUNCE_TYPE_ABOUT_EVENTS, BLUE,
     "Наберите в чате //help для списка команд.<br>Список открытых событий <u><a href='event:0_events'>здесь</a></u>.",
     Nothing},
    {ANNOUNCE_TYPE_CLAN_MAP_ATTACK, RED,
     "Клан <b><a href='event:%1'>%2</a></b> объявил об атаке на клановую карту клана <b><a href='event:%3'>%4</a></b>",
     TwoClans},
    {ANNOUNCE_TYPE_COMMON_CAUSE, BLUE, "Общее Дело. Шефство фракций над регионами: %1",
     [](const Value& p) -> Fillings { return {"<br>" + Patronages(p, "<br>")}; }},
    {ANNOUNCE_TYPE_MONSTERS_ATTACK_START, RED, "Зафиксировано нападение на %1.<br>Обнаружено:<br>%2", AttackStart},
    {ANNOUNCE_TYPE_MONSTERS_ATTACK_FINISH, BLUE, "Результаты отражения нападения на %1.<br>%2%3", AttackFinish},
    {ANNOUNCE_TYPE_MONSTERS_ATTACK_TRAP, RED, "Столица фракции %1 окружена Ловушками Тёмных Богов.",
     [](const Value& p) -> Fillings { return {NameOf("fraction", p["f"])}; }},
    {ANNOUNCE_TYPE_MONSTERS_TAKE_DOMAIN, RED, "%1 захвачены монстрами.",
     [](const Value& p) -> Fillings { return {NameOf("region", p["rid"])}; }},
    {ANNOUNCE_TYPE_MONSTERS_TAKE_FORTRESS, RED, "Крепость %1 захвачена монстрами.", Fortress},
};

// `title` is a phrase to translate, while `html` is put in as it is and must already be finished
// markup.
Markup InfoBlock(const char* title, const Markup& html) {
  return "<p align='center'><b>" + Word(title) + ":</b></p><font size='-2'>" + html + "</font>";
}

}  // namespace

// Finds the wording by type, fills it and adds colour, time and a closing break. Empty markup
// means that there is nothing to show, either for an unlisted type or for a game of a kind that
// isn't announced.
Markup MakeAnnouncement(const Value& message) {
  const Value params = message["params"];
  // A message without a type is looked up as -1.
  const Wording* wording = std::ranges::find(WORDINGS, message["t"].Int(-1), &Wording::type);
  if (wording == std::end(WORDINGS)) return {};
  // The creation of a game is announced only for the kinds 1 and 2.
  if (wording->type == ANNOUNCE_TYPE_GAME_CREATE && params["tid"] != 1 && params["tid"] != 2) return {};
  // The memory notice alone goes without a time.
  const Markup stamp = wording->type == ANNOUNCE_TYPE_CHECK_MEMORY ? Markup() : TimeStamp(message["time"]);
  // The stamp is also handed to Phrase as %0. That is what makes the table's placeholders count
  // from 1; without it each filling would slip by one.
  return stamp + Colored(wording->color, Phrase(wording->text, wording->fill(params), {stamp}, wording->mayLackWords)) +
         "<br>";
}

// 0 is the centre, and 1 to 8 go clockwise from the north, so 3 is the east. Values outside 0 to
// 8, such as the -1 for a missing direction, give the general "на карте". The order of the list is
// the meaning of the number.
Markup MakeDirectionString(int direction) {
  constexpr const char* DIRECTIONS[] = {"в центре",      "на севере",      "на северо-востоке",
                                        "на востоке",    "на юго-востоке", "на юге",
                                        "на юго-западе", "на западе",      "на северо-западе"};
  return Word(direction >= 0 && direction < std::ssize(DIRECTIONS) ? DIRECTIONS[direction] : "на карте");
}

}  // namespace chat

// Repeats the announcement's sentence without a stamp, so its placeholders start at %0. Without
// params the heading stays over an empty body.
Markup cChat::MakeAstrologersInfo(const Value& params) {
  if (!params.Exists()) return chat::InfoBlock("Астрологи", {});
  return chat::InfoBlock(
      "Астрологи",
      chat::Phrase("Астрологи объявляют час %0. В битвах %1 %2 %3 %4.", chat::Astrologers(params), {}, true) + "<br>");
}

// Lists the same patronages as the announcement, but on one line, parted by commas. Without params
// the body is a single line break.
Markup cChat::MakeCommonCauseInfo(const Value& params) {
  if (!params.Exists()) return chat::InfoBlock("Общее Дело", "<br>");
  return chat::InfoBlock("Общее Дело",
                         chat::Word("Шефство фракций над регионами") + ": " + chat::Patronages(params, ", ") + ".<br>");
}
