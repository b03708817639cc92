// The items of the shared catalogue.

#include "tools/content/Area.h"
#include "tools/content/art/Bestiary.h"
#include "tools/content/art/Goods.h"

namespace {

using namespace art;
using content::Bilingual;
using content::Output;

// The size of both the still picture and the animated model of an item, so that one can stand in
// the place of the other.
constexpr QSize ICON(44, 44);
// The number ties three places together: the row in Equipment, the MODEL attribute in Descriptor
// and the extra model made in Draw.
constexpr int ANIMATED_ITEM = 135;
// Runes adds the position in its table to this, so the eight runes take 671 to 678. No other item
// may use a number in that range.
constexpr int FIRST_RUNE = 671;

// These strings are attributes that Descriptor copies unchanged into the opening ITEM tag, so each
// must stay valid XML there. This is the only set with PURCHASE.
constexpr auto PLAIN = R"(STACK="t" ON="f" ACT="f" PURCHASE="1")";
constexpr auto USABLE = R"(STACK="t" ON="f" ACT="t")";
// The kinds with this set are also those with a slot in doll. Descriptor decides by the slot and
// not by this string, so the two must be kept in step.
constexpr auto WORN = R"(STACK="f" ON="t" ACT="f")";
constexpr auto BOUND = R"(STACK="t" ON="f" ACT="f" DROP="f" SELL="f" TRADE="f")";

// What all items of one sort have in common. It holds plain pointers to string literals, which
// lets the kinds be compile-time constants.
struct Kind {
  int subId;
  Rgb backdrop;
  const char* rules;
  // Slot numbers separated by commas, for the SLOTS attribute. An empty string means that the item
  // cannot be worn. It must not be null, since Descriptor reads its first character.
  const char* doll = "";
};

// The client sorts items into its tabs by these groups: 2, 3 and 16 are arms; 4, 5, 6 and 9 clothing; 7 and 8
// jewellery; the rest, up to 18, sundries; 19 and above in no tab.
constexpr Kind RESOURCE{1, STONE, PLAIN}, WEAPON{2, 0x7C3C30, WORN, "4"}, SHIELD{3, IRON, WORN, "5"};
constexpr Kind HELMET{4, IRON, WORN, "1"}, ARMOUR{5, IRON, WORN, "6"}, CLOAK{6, IRON, WORN, "2"};
// A list of slots lets several items of a kind be worn together: a ring fits slot 7 or 8, an
// amulet only 3.
constexpr Kind AMULET{7, VIOLET, WORN, "3"}, RING{8, VIOLET, WORN, "7,8"}, BOOTS{9, IRON, WORN, "9"};
constexpr Kind TRINKET{11, ROYAL, WORN, "14,15,16,17,18,30"}, SUPPLY{12, MOSS, USABLE}, MATERIAL{13, STONE, PLAIN};
// The recipe's 25 is outside the order of its neighbours and, being above 18, keeps recipes out of
// the tabs.
constexpr Kind QUEST{14, BRONZE, BOUND}, SCROLL{15, ROYAL, USABLE}, RECIPE{25, WOOD, PLAIN}, PRESENT{17, BLOOD, USABLE};
constexpr Kind SPELL_SCROLL{18, VIOLET, USABLE}, JEWEL{19, STONE, PLAIN}, PET{20, MOSS, WORN, "28"};
constexpr Kind MARK{21, WOOD, WORN, "25,29"}, MASK{22, VIOLET, WORN, "31"}, TATTOO{23, SKIN, WORN, "32"};
constexpr Kind BOOK{24, ROYAL, WORN, "19"};

// The machines share a group and a look but not a slot, so the slot is passed in. The four in
// Equipment take 10 to 13, one each.
constexpr Kind MachineFor(const char* slot) { return {10, 0x60784C, WORN, slot}; }

// The tables below fill this by position, so a new field must go at the end with a default, or
// every row has to change.
struct Item {
  int id;
  Kind kind;
  // The price in gold. Descriptor also derives the level, the wear and the group from it, so a new
  // price can change more than the cost. Zero leaves the item without a price.
  int gold;
  QImage mark;
  Bilingual name;
  Bilingual text;
  // Slots that the item takes up besides its own. The bow and the trident lie in the weapon slot
  // and block 5, the shield's.
  const char* blocks = "";
  // Ready XML, placed unchanged inside the ITEM element after the price. A row that uses it must
  // first give an empty string for blocks.
  const char* recipe = "";
};

// Draws the unit on a canvas with room to spare and then trims the empty border, so figures of
// different sizes fill their icons alike.
QImage Whole(int unitId) {
  Canvas canvas(260, 240);
  // The result is kept in a variable so that it lives until the figure is drawn. An unnamed
  // temporary would be destroyed at the end of this line.
  const auto frame = canvas.At({130, 200}, 0, 2);
  UnitFigure(unitId).draw(canvas, {});
  return Trimmed(canvas.Image());
}

QImage Blade(Rgb hilt) { return Turned(Symbol(Sign::SWORD, hilt), -45); }
QImage Scroll(const QImage& badge) { return Badged(Emoji("📜"), badge); }

// clang-format off
std::vector<Item> Resources() {
  // The number appears twice in most rows, as the item's own and as the picture's, and the two
  // must agree. Descriptor uses 31, 33 and 36 as the currencies of its prices, so these three must
  // keep their meaning.
  return {
      {31, RESOURCE, 1, Resource(31), {"Золото", "Gold"}, {"Звонкая монета, которую берут везде.", "Ringing coin, taken everywhere."}},
      {32, RESOURCE, 20, Resource(32), {"Дерево", "Wood"}, {"Брёвна для стен и машин.", "Logs for walls and engines."}},
      {33, RESOURCE, 20, Resource(33), {"Руда", "Ore"}, {"Болотное железо.", "Bog iron."}},
      {34, RESOURCE, 40, Resource(34), {"Ртуть", "Mercury"}, {"Живое серебро алхимиков.", "The alchemists' living silver."}},
      {35, RESOURCE, 40, Resource(35), {"Сера", "Sulfur"}, {"Держать подальше от огня.", "Keep away from fire."}},
      {36, RESOURCE, 40, Resource(36), {"Кристаллы", "Crystals"}, {"Хранят в себе чары.", "They hold enchantments."}},
      {37, RESOURCE, 40, Resource(37), {"Самоцветы", "Gems"}, {"Слабость всех драконов.", "Every dragon's weakness."}},
      {1070, RESOURCE, 100, Resource(1070), {"Хрошики", "Groats"}, {"Редкая монета для особых покупок.", "A rare coin for special purchases."}},
      {1239, MATERIAL, 50, Emoji("🗺"), {"Подорожная", "Travel warrant"}, {"Открывает дорогу в дальние земли.", "Opens the road to far lands."}},
      {1530, MATERIAL, 80, Emoji("🔎"), {"Лупа оценщика", "Appraiser's glass"}, {"Покажет, кто владел вещью прежде.", "Shows who owned a thing before."}},
      {1550, MATERIAL, 120, Emoji("🌀"), {"Камень врат", "Gate stone"}, {"Переносит на земли клана.", "Carries a hero to the clan's lands."}},
  };
}

// The effects are only told in words here; nothing is derived from the texts. Level, group and
// wear come from the price: the leather helm at 300 is of level 1, the crown at 5200 of level 8.
std::vector<Item> Equipment() {
  return {
      {101, HELMET, 300, Helmet(LEATHER), {"Кожаный шлем", "Leather helm"}, {"Защита +1.", "Defence +1."}},
      {102, HELMET, 1200, Helmet(STEEL, BLOOD), {"Шлем сотника", "Captain's helm"}, {"Защита +2, мораль +1.", "Defence +2, morale +1."}},
      {103, HELMET, 5200, Emoji("👑"), {"Корона Марки", "Crown of the March"}, {"Знания +4.", "Knowledge +4."}},
      {104, CLOAK, 400, Cloak(MOSS), {"Плащ следопыта", "Tracker's cloak"}, {"Удача +1.", "Luck +1."}},
      {105, CLOAK, 2600, Cloak(BLOOD), {"Багряная мантия", "Crimson mantle"}, {"Сила магии +3.", "Spell power +3."}},
      {106, AMULET, 500, Amulet(SKY), {"Амулет росы", "Dew amulet"}, {"Мана +10.", "Mana +10."}},
      {107, AMULET, 1800, Amulet(BLOOD), {"Сердце углей", "Ember heart"}, {"Сила магии +2.", "Spell power +2."}},
      {108, AMULET, 900, Emoji("📿"), {"Чётки отшельника", "Hermit's beads"}, {"Знания +2.", "Knowledge +2."}},
      {109, WEAPON, 350, Blade(IRON), {"Короткий меч", "Short sword"}, {"Атака +1.", "Attack +1."}},
      {110, WEAPON, 4200, Tinted(Blade(GOLD), FIRE, 0.7), {"Клинок зари", "Dawn blade"}, {"Атака +5.", "Attack +5."}},
      {111, WEAPON, 800, Emoji("🪓"), {"Секира", "Battle axe"}, {"Атака +2.", "Attack +2."}},
      {112, WEAPON, 1500, Staff(SKY), {"Посох туманов", "Staff of mists"}, {"Сила магии +2.", "Spell power +2."}},
      {113, WEAPON, 2200, Emoji("🏹"), {"Тисовый лук", "Yew bow"}, {"Атака +4. Занимает обе руки.", "Attack +4. Takes both hands."}, "5"},
      {114, WEAPON, 3400, Emoji("🔱"), {"Острога водяного", "Nix's trident"}, {"Атака +6. Занимает обе руки.", "Attack +6. Takes both hands."}, "5"},
      {115, SHIELD, 250, Shield(LEATHER, Symbol(Sign::MENU, IRON), IRON), {"Дубовый щит", "Oak shield"}, {"Защита +1.", "Defence +1."}},
      {116, SHIELD, 1400, Shield(ROYAL, Emoji("⚜")), {"Щит стража", "Warden's shield"}, {"Защита +3.", "Defence +3."}},
      {117, SHIELD, 4600, Shield(BLOOD, Emoji("🐉"), GOLD), {"Драконий щит", "Dragon shield"}, {"Защита +5.", "Defence +5."}},
      {118, ARMOUR, 450, Cuirass(LEATHER, BRONZE), {"Кожаный доспех", "Leather jerkin"}, {"Защита +1.", "Defence +1."}},
      {119, ARMOUR, 1900, Cuirass(STEEL, ROYAL), {"Стальная кираса", "Steel cuirass"}, {"Защита +3.", "Defence +3."}},
      {120, ARMOUR, 5600, Cuirass(GOLD, BLOOD), {"Солнечные латы", "Sun plate"}, {"Защита +4, здоровье +2.", "Defence +4, health +2."}},
      {121, RING, 600, FingerRing(STEEL, LEAF), {"Кольцо удачи", "Ring of luck"}, {"Удача +1.", "Luck +1."}},
      {122, RING, 1300, FingerRing(GOLD, 0xE03840), {"Кольцо жизни", "Ring of life"}, {"Здоровье +1.", "Health +1."}},
      {123, RING, 2400, FingerRing(GOLD, SKY), {"Кольцо ветра", "Ring of wind"}, {"Скорость +1.", "Speed +1."}},
      {124, BOOTS, 300, Emoji("🥾"), {"Болотные сапоги", "Fen boots"}, {"Не вязнут в трясине.", "They never stick in the mire."}},
      {125, BOOTS, 2100, Tinted(Emoji("👢"), SKY), {"Сапоги гонца", "Courier's boots"}, {"Скорость +1.", "Speed +1."}},
      {126, MachineFor("10"), 1500, Whole(147), {"Баллиста", "Ballista"}, {"Стреляет по врагу в каждой битве.", "Shoots at the enemy in every battle."}},
      {127, MachineFor("11"), 900, Whole(149), {"Обоз", "Supply cart"}, {"Подвозит стрелы.", "Keeps the shooters in arrows."}},
      {128, MachineFor("12"), 700, Whole(148), {"Шатёр лекаря", "Healer's tent"}, {"Лечит раненых в бою.", "Heals the wounded in battle."}},
      {129, MachineFor("13"), 2000, Whole(146), {"Катапульта", "Catapult"}, {"Нужна при осаде.", "Needed for a siege."}},
      {130, TRINKET, 400, Emoji("🍀"), {"Клевер", "Clover"}, {"Удача +1.", "Luck +1."}},
      {131, TRINKET, 700, Emoji("📯"), {"Боевой рог", "War horn"}, {"Мораль +1.", "Morale +1."}},
      {132, TRINKET, 550, Emoji("🧭"), {"Компас", "Compass"}, {"Не даст заблудиться.", "It keeps a hero on the path."}},
      {133, TRINKET, 1600, Emoji("⌛"), {"Песочные часы", "Hourglass"}, {"Чары держатся на ход дольше.", "Spells last one turn longer."}},
      {134, TRINKET, 1100, Emoji("🪶"), {"Перо гиппогрифа", "Hippogriff's feather"}, {"Скорость +1.", "Speed +1."}},
      {ANIMATED_ITEM, TRINKET, 3800, Emoji("🔮"), {"Око топи", "Eye of the fen"}, {"Сила магии +2, знания +2.", "Spell power +2, knowledge +2."}},
      {136, MARK, 1000, Emoji("🎖"), {"Знак отваги", "Mark of valour"}, {"Мораль +1.", "Morale +1."}},
      {137, MARK, 1000, Emoji("🏵"), {"Знак гильдии", "Guild mark"}, {"Знания +1.", "Knowledge +1."}},
      {138, PET, 3000, Emoji("🐺"), {"Волчонок", "Wolf cub"}, {"Растёт и сражается рядом с героем.", "Grows and fights at the hero's side."}},
      {139, MASK, 1700, Emoji("🎭"), {"Маска лицедея", "Player's mask"}, {"Скрывает имя героя.", "Hides the hero's name."}},
      {140, TATTOO, 1200, Tinted(Emoji("🐍"), ROYAL), {"Татуировка змеи", "Serpent tattoo"}, {"Атака +1.", "Attack +1."}},
      {141, BOOK, 500, Emoji("📕"), {"Книга заклинаний", "Spell book"}, {"Без неё герой не колдует.", "No hero casts without one."}},
  };
}

// The recipes name other items by number. Item 220 makes two of 201 from three of 216 and one of
// 217, and 221 makes the dawn blade, 110, from ore and crystals. Renumbering any of these means
// changing the recipe strings as well. The neighbouring raw strings join into one.
std::vector<Item> Wares() {
  return {
      {201, SUPPLY, 120, Potion(0xE03840), {"Зелье здоровья", "Healing potion"}, {"Ставит раненых на ноги.", "Puts the wounded back on their feet."}},
      {202, SUPPLY, 150, Potion(0x3878F0), {"Зелье маны", "Mana potion"}, {"Восполняет ману.", "Restores mana."}},
      {203, SUPPLY, 260, Potion(LEAF), {"Зелье удачи", "Luck potion"}, {"Удача +1 на один час.", "Luck +1 for an hour."}},
      {204, SUPPLY, 55, Whole(1), {"Копейщик в запасе", "Spearman in reserve"}, {"Встанет в строй по первому зову.", "Joins the army when called."}},
      {205, SCROLL, 90, Scroll(Emoji("❤")), {"Свиток лечения", "Scroll of healing"}, {"Лечит один отряд.", "Heals one stack."}},
      {206, SCROLL, 200, Scroll(Emoji("🏰")), {"Свиток возврата", "Scroll of return"}, {"Переносит героя в город.", "Takes the hero to the city."}},
      {207, SCROLL, 160, Scroll(Emoji("👁")), {"Свиток разведки", "Scroll of scouting"}, {"Разгоняет туман вокруг.", "Lifts the fog all around."}},
      {208, SPELL_SCROLL, 300, Scroll(Emoji("🔥")), {"Свиток огня", "Scroll of fire"}, {"Хранит огненный шар.", "Holds a fireball."}},
      {209, SPELL_SCROLL, 300, Scroll(Emoji("⚡")), {"Свиток молнии", "Scroll of lightning"}, {"Хранит молнию.", "Holds a lightning bolt."}},
      {210, QUEST, 0, Emoji("🗝"), {"Ржавый ключ", "Rusty key"}, {"От какой он двери?", "Which door does it fit?"}},
      {211, QUEST, 0, Emoji("✉"), {"Письмо старосты", "Elder's letter"}, {"Передать лично в руки.", "To be delivered by hand."}},
      {212, QUEST, 0, Emoji("🥚"), {"Драконье яйцо", "Dragon's egg"}, {"Ещё тёплое.", "It is still warm."}},
      {213, PRESENT, 100, Emoji("🎁"), {"Подарок", "Gift"}, {"Что внутри, узнает получатель.", "The receiver will learn what is inside."}},
      {214, PRESENT, 60, Emoji("🌹"), {"Роза", "Rose"}, {"Скажет больше слов.", "It says more than words."}},
      {215, PRESENT, 40, Emoji("🍺"), {"Кружка эля", "Mug of ale"}, {"За победу!", "To victory!"}},
      {216, MATERIAL, 15, Emoji("🌿"), {"Болотная мята", "Fen mint"}, {"Основа любого зелья.", "The base of every potion."}},
      {217, MATERIAL, 25, Emoji("🍄"), {"Мухомор", "Toadstool"}, {"В пищу не годится.", "Not for eating."}},
      {218, MATERIAL, 30, Emoji("🦴"), {"Старая кость", "Old bone"}, {"Найдена в кургане.", "Found in a barrow."}},
      {219, MATERIAL, 45, Emoji("🧵"), {"Паучий шёлк", "Spider silk"}, {"Крепче стали.", "Stronger than steel."}},
      {220, RECIPE, 400, Scroll(Potion(0xE03840)), {"Рецепт зелья", "Potion recipe"}, {"Как сварить зелье здоровья.", "How to brew a healing potion."}, "",
       R"(<RECIPE_RESULT><ITEM ID="201" COUNT="2"/></RECIPE_RESULT>)"
       R"(<RECIPE_COSTS><ITEM ID="216" COUNT="3"/><ITEM ID="217" COUNT="1"/></RECIPE_COSTS>)"},
      {221, RECIPE, 1800, Scroll(Emoji("🔨")), {"Чертёж клинка", "Blade pattern"}, {"Как выковать клинок зари.", "How to forge a dawn blade."}, "",
       R"(<RECIPE_RESULT><ITEM ID="110" COUNT="1"/></RECIPE_RESULT>)"
       R"(<RECIPE_COSTS><ITEM ID="33" COUNT="20"/><ITEM ID="36" COUNT="5"/></RECIPE_COSTS>)"
       R"(<RECIPE_ADDS LEVEL="5"><PARAM ID="attack" VALUE="1"/><PARAM ID="luck" VALUE="1"/></RECIPE_ADDS>)"},
      {222, JEWEL, 800, Gem(0xE03840), {"Рубин", "Ruby"}, {"Вставляется в оружие.", "To be set in a weapon."}},
      {223, JEWEL, 800, Gem(0x3878F0), {"Сапфир", "Sapphire"}, {"Вставляется в доспех.", "To be set in armour."}},
      {224, JEWEL, 800, Gem(0x38C060), {"Изумруд", "Emerald"}, {"Ранит врага чарами.", "Wounds the foe with magic."}},
      {225, JEWEL, 800, Gem(0xF0B030), {"Топаз", "Topaz"}, {"Накладывает чары при ударе.", "Casts a spell with a blow."}},
  };
}

// What the demonstration battle gives its winner.
std::vector<Item> Trophies() {
  // The prices rise by 20 from 200 to 360, all below 700, so every trophy is of level 1 and falls
  // into group 2.
  return {
      {75, TRINKET, 200, Emoji("🔔"), {"Колокольчик", "Handbell"}, {"Отгоняет болотные огни.", "Scares off the marsh lights."}},
      {76, TRINKET, 220, Emoji("🐚"), {"Раковина", "Shell"}, {"Шепчет о далёком море.", "Whispers of a distant sea."}},
      {77, TRINKET, 240, Emoji("🕯"), {"Вечная свеча", "Lasting candle"}, {"Горит и не тает.", "Burns and never melts."}},
      {78, TRINKET, 260, Emoji("🏺"), {"Древний кувшин", "Ancient jar"}, {"Старше любого кургана.", "Older than any barrow."}},
      {79, TRINKET, 280, Emoji("🎲"), {"Игральная кость", "Lucky die"}, {"Чаще падает шестёркой.", "It favours the six."}},
      {80, TRINKET, 300, Emoji("🧿"), {"Оберег от сглаза", "Warding eye"}, {"Отводит дурной взгляд.", "Turns the evil eye aside."}},
      {81, TRINKET, 320, Emoji("🪲"), {"Нефритовый жук", "Jade beetle"}, {"Иногда шевелится.", "Now and then it stirs."}},
      {82, TRINKET, 340, Emoji("🌰"), {"Заветный орех", "Wishing nut"}, {"Его ещё никто не расколол.", "Nobody has cracked it yet."}},
      {83, TRINKET, 360, Emoji("🌙"), {"Осколок луны", "Moon shard"}, {"Светится в темноте.", "Glows in the dark."}},
  };
}

std::vector<Item> Runes() {
  // The Russian words are in the genitive, because they follow the word for rune in the name.
  const struct {
    Bilingual of;
    Rgb color;
    // One unbroken line in the stone's own coordinates, with the origin at its middle and y
    // running down. A closed sign, such as that of earth, repeats its first point at the end.
    Points strokes;
  } runes[] = {
      {{"огня", "fire"}, FIRE, {{4, -8}, {-4, 0}, {4, 8}}},
      {{"воды", "water"}, SKY, {{-3, 9}, {-3, -9}, {5, -3}}},
      {{"земли", "earth"}, LEAF, {{-7, 6}, {0, -7}, {7, 6}, {-7, 6}}},
      {{"ветра", "wind"}, WHITE, {{-4, 9}, {-4, -9}, {4, -4}, {-4, 1}}},
      {{"солнца", "sun"}, PALE_GOLD, {{-6, -6}, {6, -6}, {6, 6}, {-6, 6}, {-6, -1}, {1, -1}}},
      {{"луны", "moon"}, 0xC8A0F8, {{0, -9}, {6, 0}, {0, 9}, {-6, 0}, {0, -9}}},
      {{"крови", "blood"}, 0xF85048, {{-7, -6}, {-3, 7}, {0, -2}, {3, 7}, {7, -6}}},
      {{"времени", "time"}, 0x60F0D0, {{-6, -8}, {6, -8}, {-6, 8}, {6, 8}, {-6, -8}}},
  };
  std::vector<Item> items;
  for (const auto& [of, color, strokes] : runes) {
    Canvas stone(100, 120);
    // Moves the origin to the middle of the canvas and enlarges 3.4 times, so the stone's height
    // of 34 becomes about 116 of the 120 pixels. The variable must live until the drawing below is
    // done.
    const auto frame = stone.At({50, 60}, 0, 3.4);
    // The sign is drawn twice, first wide and faint and then narrow and full, which makes it seem
    // to glow. In the other order the faint line would lie over the sharp one.
    stone.Blob({{-12, -16}, {10, -17}, {15, 4}, {10, 17}, {-14, 15}}, IRON).Line(strokes, color, 5, 0.3).Line(strokes, color, 2);
    // The size is read before the item is added, so the first rune gets 671 + 0. The order of the
    // table therefore fixes the numbers.
    items.push_back({FIRST_RUNE + static_cast<int>(items.size()), MATERIAL, 250, stone.Image(),
                     {"Руна " + of.ru, "Rune of " + of.en}, {"Одна из восьми рун колеса.", "One of the wheel's eight runes."}});
  }
  return items;
}
// clang-format on

QString Descriptor(const Item& item) {
  // Whole-number division makes a level of each 700 gold: 699 gives level 1, 700 gives 2 and 5600
  // gives 9.
  const int level = 1 + item.gold / 700;
  const bool isWorn = *item.kind.doll != '\0';
  // Items that cannot be worn are all in group 1. Worn ones start at 2 and move up at levels 4 and
  // 8: the crown, at level 8, has 2 + 8 / 4 = 4.
  const int group = isWorn ? 2 + level / 4 : 1;
  QString xml = QString(R"(<ITEM ID="%1" SUB_ID="%2" GROUP="%3" MODEL="%4")")
                    .arg(item.id)
                    .arg(item.kind.subId)
                    .arg(group)
                    .arg(item.id == ANIMATED_ITEM ? 1 : 0);
  // The tag is still open here. All attributes, those for worn items included, must be added
  // before the closing bracket below.
  xml += QString(R"( SLOTS="%1" BLOCKS="%2" %3)").arg(item.kind.doll, item.blocks, item.kind.rules);
  // The crown at 5200 gold gets LEVEL 8, USE 30 + 80 = 110 and TP 520.
  if (isWorn) xml += QString(R"( LEVEL="%1" USE="%2" TP="%3")").arg(level).arg(30 + level * 10).arg(item.gold / 10);
  xml += ">";
  // The quest items cost 0 and so get no PRICE element at all, not an empty one.
  if (item.gold > 0) {
    xml += QString(R"(<PRICE><ITEM ID="31" COUNT="%1"/>)").arg(item.gold);
    // From level 4, that is from 2100 gold, the price also asks for ore and crystals. The dawn
    // blade at 4200 is of level 7 and costs 7 ore and 3 crystals besides its gold. Half the level
    // is at least 2 here, so no count of zero is written.
    if (level > 3) xml += QString(R"(<ITEM ID="33" COUNT="%1"/><ITEM ID="36" COUNT="%2"/>)").arg(level).arg(level / 2);
    xml += "</PRICE>";
  }
  return xml + item.recipe + "</ITEM>";
}

// The model's origin is its top left corner, so the icon goes in without an offset and lies just
// as in the still picture.
Model Twinkling(const QImage& icon) {
  Model model(ICON, {0, 0});
  return model.Loop("STAY", 10, 110, [&](Canvas& canvas, double time) {
    // The icon is drawn first in each frame, under the light. The glow is nothing at times 0 and 1
    // and strongest, at 0.6, halfway.
    canvas.Put(icon).Glow({22, 19}, 18, SKY, 0.6 * std::sin(time * M_PI));
    // The spark circles the centre of the glow at a distance of 11, one full turn as time goes
    // from 0 to 1, so the loop closes without a jump.
    canvas.Fill(Star(QPointF(22, 19) + Polar(time * 360, 11), 5, 1.2, 4), Color(WHITE));
  });
}

void Draw(Output& out) {
  // All five tables are built before the first item is drawn and live until the loop ends. Item
  // numbers must be unique across them, since they name the files, the records and the texts.
  for (const std::vector<Item>& items : {Resources(), Equipment(), Wares(), Trophies(), Runes()}) {
    for (const Item& item : items) {
      // The backdrop comes from the kind, so items of one sort share a colour.
      const QImage icon = Icon(ICON, item.mark, item.kind.backdrop);
      out.Picture(QString("items/%1.png").arg(item.id), icon);
      if (item.id == ANIMATED_ITEM) out.Model(QString("items/%1").arg(item.id), Twinkling(icon));
      // Resources and materials, the runes among them, can appear as costs and so need a small
      // picture too. This one has no backdrop.
      const bool isPaidWith = item.kind.subId == RESOURCE.subId || item.kind.subId == MATERIAL.subId;
      if (isPaidWith) out.Picture(QString("gui/resource/%1.gif").arg(item.id), Icon({20, 18}, item.mark));
      out.Records("items", Descriptor(item));
      out.Text("item", item.id, item.name, item.text);
    }
  }
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
