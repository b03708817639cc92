// The hero's services: the tools that open them, and what their windows name and show.

#include "tools/content/Area.h"

namespace {

using namespace art;
using content::Bilingual;

struct Tool {
  int id;
  const char* glyph;
  Bilingual name;
};

// Each opens one service when it is used.
const Tool TOOLS[] = {
    {1601, "🔧", {"Набор реставратора", "Restorer's kit"}},
    {1602, "🏺", {"Свиток возрождения вещи", "Scroll of mending"}},
    {1603, "🧽", {"Губка забвения", "Sponge of oblivion"}},
    {1604, "💌", {"Письмо возврата", "Letter of return"}},
    {1605, "✂", {"Ножницы имён", "Shears of names"}},
    {1606, "🖋", {"Перо именования", "Naming quill"}},
    {1607, "🏆", {"Печать победителя", "Victor's seal"}},
    {1608, "🔨", {"Молот разрушителя", "Breaker's hammer"}},
    {1609, "💎", {"Оправа ювелира", "Jeweller's setting"}},
    {1610, "⛏", {"Щипцы ювелира", "Jeweller's tongs"}},
    {1611, "🔩", {"Сверло ювелира", "Jeweller's drill"}},
    {1612, "📖", {"Книга чар", "Book of charms"}},
    {1613, "🕯", {"Свеча очищения", "Candle of cleansing"}},
    {1614, "🎲", {"Кости удачи", "Dice of luck"}},
    {1615, "🧿", {"Оберег стаи", "Pack's talisman"}},
    {1616, "📝", {"Перо писца", "Scribe's feather"}},
    {1617, "🎒", {"Заплечный мешок", "Knapsack"}},
    {1618, "🃏", {"Колода выбора", "Deck of choice"}},
    {1619, "🎓", {"Грамота наставника", "Mentor's charter"}},
    {1620, "🗿", {"Камень обелиска", "Obelisk stone"}},
    {1621, "🌟", {"Жезл перерождения", "Wand of rebirth"}},
    {1622, "🛡", {"Знак клана", "Clan token"}},
    {1623, "🌀", {"Клановый портал", "Clan portal"}},
    {1624, "📕", {"Книга странствий", "Book of travels"}},
    {1625, "📜", {"Свиток контроля кланового имущества", "Scroll of clan property"}},
};

void Draw(content::Output& out) {
  for (const Tool& tool : TOOLS) {
    out.Picture(QString("items/%1.png").arg(tool.id), Icon({44, 44}, Emoji(tool.glyph), ROYAL));
    out.Records("items", QString(R"(<ITEM ID="%1" SUB_ID="15" GROUP="1" MODEL="0" SLOTS="" BLOCKS="" )"
                                 R"(STACK="t" ON="f" ACT="t"><PRICE><ITEM ID="31" COUNT="100"/></PRICE></ITEM>)")
                             .arg(tool.id));
    out.Text("item", tool.id, tool.name, {"Открывает услугу.", "Opens a service."});
  }
  out.Button("gui/buttons/exchange", {54, 24}, Emoji("🔄"));
  out.Button("gui/buttons/plus/16", {16, 16}, Emoji("➕"));
  out.Button("gui/buttons/reload/16", {16, 16}, Emoji("🔄"));
  out.File("pics/others/puzzle.png", Icon({591, 544}, Emoji("🧩"), STONE));

  for (const auto& [key, name] : {std::pair{"Атака", Bilingual{"Атака", "Attack"}},
                                  {"Защита", {"Защита", "Defence"}},
                                  {"Сила_магии", {"Сила магии", "Spell power"}},
                                  {"Знания", {"Знания", "Knowledge"}}}) {
    out.Text("param", key, name, {"Растёт с уровнем героя.", "Grows with the hero's level."});
  }
  out.Text("effect", 2, {"Каменная кожа", "Stone skin"});
  out.Text("effect", 3, {"Зоркий глаз", "Keen eye"});
  out.Text("dialog", "7101", {"Вопрос стражи", "The guard's question"},
           {"Пропустить обоз с %0 золота к %1?", "Let the convoy with %0 gold through to %1?"});
  out.Text("dialog", "7102", {"Обелиски", "The obelisks"},
           {"Посетите все обелиски, и картина откроет место клада.",
            "Visit every obelisk, and the picture shows where the treasure lies."});
  out.Text("dialog", "7103", {"Меняла", "The changer"},
           {"Меняю травы на зелья, честно и без обмана.", "Herbs for potions, fair and square."});
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
