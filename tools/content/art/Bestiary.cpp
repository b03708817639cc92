/*
 * Maps the ids of units and the types of heroes to their looks. The base units 1 to 21 are split
 * between PEOPLE and BEASTS, and the machines have ids of their own. UnitFigure finds the table
 * that holds an id, changes a copy if the unit is an upgrade, and hands it to the FigureOf for
 * that kind. The tables themselves stay constant.
 */
#include "tools/content/art/Bestiary.h"

#include "tools/content/art/Beast.h"
#include "tools/content/art/Machines.h"

namespace art {
namespace {

constexpr Rgb GREEN_SKIN = 0x7FA548;
constexpr Rgb DARK_STEEL = 0x565A68;
constexpr Rgb GRAVE_LIGHT = 0x60F0B0;
constexpr Rgb BROWN_HAIR = 0x5A3820;

using enum Face;
using enum Dress;
using enum Weapon;

// Keyed by base unit. Upgrades have no entry, because UnitFigure derives them, and an id listed
// here must not be in BEASTS too, since this table is searched first and would hide it. Fields
// left out keep the defaults of Person, and those given have to follow its order of declaration.
const std::map<int, Person> PEOPLE = {
    {1, {.hat = Hat::KETTLE, .weapon = SPEAR, .hair = BROWN_HAIR, .shield = ROYAL}},
    {2, {.hat = Hat::HOOD, .weapon = BOW, .cloth = 0x2C7C88}},
    {4, {.hat = Hat::GREAT_HELM, .dress = PLATE, .cloth = BLOOD, .shield = BLOOD, .bulk = 1.1, .scale = 1.05}},
    {5, {.hat = Hat::POINTED, .dress = ROBE, .weapon = STAFF, .hair = BONE, .beard = BONE}},
    {8, {.face = BRUTE, .weapon = CLUB, .skin = 0xA4C454, .cloth = 0xB86C28, .bulk = 0.9, .scale = 0.78}},
    {10, {.face = BRUTE, .weapon = BOW, .skin = 0x6C8C4C, .cloth = 0x8C4028, .hair = 0x241C18, .bulk = 1.2}},
    {11, {.weapon = CLAWS, .wings = Wings::GAUZE, .cloth = 0xD868A8, .hair = FIRE, .bulk = 0.8, .scale = 0.8}},
    {13,
     {.face = BRUTE,
      .dress = BARE,
      .weapon = CLUB,
      .skin = 0x6E8C84,
      .cloth = WOOD,
      .hair = MOSS,
      .bulk = 1.55,
      .scale = 1.2}},
    {15, {.face = SKULL, .dress = BARE, .skin = BONE, .cloth = 0x50403C, .shield = 0x50403C, .magic = BLOOD}},
    {16,
     {.face = SKULL,
      .hat = Hat::KETTLE,
      .dress = BARE,
      .weapon = BOW,
      .skin = BONE,
      .cloth = VIOLET,
      .metal = DARK_STEEL}},
    {17, {.face = SKULL, .hat = Hat::HOOD, .dress = SHROUD, .weapon = SCYTHE, .skin = 0xC8E0DC, .cloth = 0x6C94A0}},
    {18,
     {.face = BRUTE,
      .hat = Hat::HORNS,
      .dress = BARE,
      .weapon = CLAWS,
      .wings = Wings::LEATHER,
      .skin = 0x80848E,
      .cloth = IRON,
      .bulk = 1.15,
      .scale = 0.92}},
    {19,
     {.hat = Hat::HOOD,
      .dress = ROBE,
      .weapon = STAFF,
      .skin = 0xC4C0B4,
      .cloth = 0x4C2C64,
      .beard = 0x282428,
      .magic = GRAVE_LIGHT}},
};

// Entries without a breed, 6 and 20, are horses by the default of Beast, and these are also the
// two with riders.
const std::map<int, Beast> BEASTS = {
    {3, {.breed = Breed::HIPPOGRIFF, .coat = 0xA87038, .mane = BONE}},
    {6,
     {.coat = 0xD8D2C4,
      .mane = 0x8C8070,
      .rider = Person{.hat = Hat::GREAT_HELM, .dress = PLATE, .weapon = SPEAR, .cape = ROYAL}}},
    {7, {.breed = Breed::DRAGON, .coat = 0xDCA030, .mane = BLOOD, .scale = 1.12}},
    {9, {.breed = Breed::WOLF, .coat = 0x868A90, .mane = 0x54565C}},
    {12, {.breed = Breed::BOAR, .coat = 0x70503A, .mane = 0x30241C, .scale = 1.1}},
    {14, {.breed = Breed::DRAGON, .coat = 0x2C8070, .mane = GOLD, .scale = 1.12}},
    {20,
     {.coat = 0x3A3840,
      .mane = VIOLET,
      .rider = Person{.face = SKULL,
                      .hat = Hat::HORNS,
                      .dress = PLATE,
                      .weapon = AXE,
                      .skin = BONE,
                      .cloth = VIOLET,
                      .metal = DARK_STEEL,
                      .cape = 0x38204C}}},
    {21, {.breed = Breed::DRAGON, .coat = 0xB8C0C4, .mane = VIOLET, .scale = 1.12}},
};

// Looked up by the full id, so machines have no upgraded look.
const std::map<int, Machine> MACHINES = {
    {146, Machine::CATAPULT}, {147, Machine::BALLISTA}, {148, Machine::TENT},
    {149, Machine::CART},     {150, Machine::TOWER},
};

// The position is the hero type minus one. A missing row would not stop the build but leave a
// Person with default looks at the end.
constexpr Person HEROES[HERO_TYPES] = {
    {.hat = Hat::CROWN, .dress = PLATE, .hair = BROWN_HAIR, .beard = BROWN_HAIR, .shield = ROYAL, .cape = BLOOD},
    {.hat = Hat::POINTED, .dress = ROBE, .weapon = STAFF, .hair = 0xC8702C, .cape = 0x203868, .bulk = 0.9},
    {.face = BRUTE,
     .hat = Hat::HORNS,
     .dress = PLATE,
     .weapon = AXE,
     .skin = GREEN_SKIN,
     .cloth = BLOOD,
     .metal = BRONZE,
     .cape = WOOD,
     .magic = FIRE,
     .bulk = 1.25},
    {.hat = Hat::HOOD,
     .dress = ROBE,
     .weapon = STAFF,
     .cloth = MOSS,
     .beard = 0xC4C0B4,
     .cape = LEATHER,
     .magic = LEAF},
    {.face = SKULL,
     .hat = Hat::CROWN,
     .dress = PLATE,
     .skin = BONE,
     .cloth = VIOLET,
     .metal = DARK_STEEL,
     .cape = VIOLET},
    {.dress = ROBE,
     .weapon = SCYTHE,
     .skin = 0xDCD0CC,
     .cloth = VIOLET,
     .hair = 0x2C2838,
     .cape = 0x282030,
     .magic = GRAVE_LIGHT,
     .bulk = 0.9},
};

}  // namespace

// Unit 24, for example, is 24 - 21 = 3, the hippogriff, with a golden mane and a scale of 1.06. An
// id found in none of the tables makes the last lookup throw std::out_of_range.
Figure UnitFigure(int unitId) {
  // An upgrade, whose id is its base unit's plus 21, is that unit a little larger and in gold.
  const bool upgrade = unitId > 21 && unitId <= 42;
  // Ids above 42 stay as they are, which lets the machines fall through to the last lookup.
  const int base = upgrade ? unitId - 21 : unitId;
  if (PEOPLE.contains(base)) {
    Person person = PEOPLE.at(base);
    if (upgrade) {
      // People show the gold as a cape, which also gives one to those who had none in the table.
      // Beasts show it in the mane, and a rider keeps his own colours.
      person.cape = GOLD;
      person.scale *= 1.06;
    }
    return FigureOf(person);
  }
  if (BEASTS.contains(base)) {
    Beast beast = BEASTS.at(base);
    if (upgrade) {
      beast.mane = GOLD;
      // Multiplied rather than set, so that differences in size between units remain: 1.12 becomes
      // about 1.19.
      beast.scale *= 1.06;
    }
    return FigureOf(beast);
  }
  return FigureOf(MACHINES.at(unitId));
}

// Types count from 1 and wrap round, so 7 looks like 1. The type must be at least 1, because the
// remainder of a negative number is negative in C++.
Person HeroLook(int heroType) { return HEROES[(heroType - 1) % HERO_TYPES]; }

// Any race other than 2 and 3 gets the meadow, so there is no failing case.
Scenery Homeland(int race) {
  if (race == 2) return MARSH;
  return race == 3 ? NIGHT : MEADOW;
}

}  // namespace art
