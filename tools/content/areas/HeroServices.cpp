// The hero's services: the tools that open them, and what their windows name and show.

#include "tools/content/Area.h"

namespace {

using namespace art;
using content::Bilingual;

// Turns a table of tools into item pictures, item records and texts, then adds the buttons, puzzle
// picture, effect names and dialog texts of the service windows. Draw walks the table once, and a
// tool's id links its picture, record and name. What differs between tools is only the id, the
// glyph and the name; the rest of the record is shared.
struct Tool {
  int id;
  const char* glyph;
  Bilingual name;
};

// Each opens one service when it is used.
const Tool TOOLS[] = {
    {3101, "🔧", {"Набор реставратора", "Restorer's kit"}},
    {3102, "🏺", {"Свиток возрождения вещи", "Scroll of mending"}},
    {3103, "🧽", {"Губка забвения", "Sponge of oblivion"}},
    {3104, "💌", {"Письмо возврата", "Letter of return"}},
    {3105, "✂", {"Ножницы имён", "Shears of names"}},
    {3106, "🖋", {"Перо именования", "Naming quill"}},
    {3107, "🏆", {"Печать победителя", "Victor's seal"}},
    {3108, "🔨", {"Молот разрушителя", "Breaker's hammer"}},
    {3109, "💎", {"Оправа ювелира", "Jeweller's setting"}},
    {3110, "⛏", {"Щипцы ювелира", "Jeweller's tongs"}},
    {3111, "🔩", {"Сверло ювелира", "Jeweller's drill"}},
    {3112, "📖", {"Книга чар", "Book of charms"}},
    {3113, "🕯", {"Свеча очищения", "Candle of cleansing"}},
    {3114, "🎲", {"Кости удачи", "Dice of luck"}},
    {3115, "🧿", {"Оберег стаи", "Pack's talisman"}},
    {3116, "📝", {"Перо писца", "Scribe's feather"}},
    {3117, "🎒", {"Заплечный мешок", "Knapsack"}},
    {3118, "🃏", {"Колода выбора", "Deck of choice"}},
    {3119, "🎓", {"Грамота наставника", "Mentor's charter"}},
    {3120, "🗿", {"Камень обелиска", "Obelisk stone"}},
    {3121, "🌟", {"Жезл перерождения", "Wand of rebirth"}},
    {3122, "🛡", {"Знак клана", "Clan token"}},
    {3123, "🌀", {"Клановый портал", "Clan portal"}},
    {3124, "📕", {"Книга странствий", "Book of travels"}},
    {3125, "📜", {"Свиток контроля кланового имущества", "Scroll of clan property"}},
};

void Draw(content::Output& out) {
  for (const Tool& tool : TOOLS) {
    out.Picture(QString("items/%1.png").arg(tool.id), Icon({44, 44}, Emoji(tool.glyph), ROYAL));
    // The two raw literals join into one string, so %1 is filled once with the tool's id. The
    // sub-id, the flags and the price of 100 of item 31 are the same for all the tools.
    out.Records("items", QString(R"(<ITEM ID="%1" SUB_ID="15" GROUP="1" MODEL="0" SLOTS="" BLOCKS="" )"
                                 R"(STACK="t" ON="f" ACT="t"><PRICE><ITEM ID="31" COUNT="100"/></PRICE></ITEM>)")
                             .arg(tool.id));
    // The description is the same for the whole table; only the name tells one tool from another.
    out.Text("item", tool.id, tool.name, {"Открывает услугу.", "Opens a service."});
  }
  out.Button("gui/buttons/exchange", {54, 24}, Emoji("🔄"));
  out.Button("gui/buttons/plus/16", {16, 16}, Emoji("➕"));
  out.Button("gui/buttons/reload/16", {16, 16}, Emoji("🔄"));
  // This path carries its own pics/ folder, unlike the paths given to Picture.
  out.File("pics/others/puzzle.png", Icon({591, 544}, Emoji("🧩"), STONE));

  // Effect 1 is named in Info.cpp, so the numbers here go on from 2. A new effect needs a number
  // that neither file uses.
  out.Text("effect", 2, {"Каменная кожа", "Stone skin"});
  out.Text("effect", 3, {"Зоркий глаз", "Keen eye"});
  // The marks %0 and %1 are not filled here but go out as part of the text. Both languages need
  // the same marks, though their order in the sentence may differ.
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
