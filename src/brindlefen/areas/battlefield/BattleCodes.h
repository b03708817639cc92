#pragma once

#include "platform/display/Color.h"

// The codes that the battle server, the battle module and the battlefield share.
namespace battle {

enum GlobalStatus { BATTLE_STATUS_GAME, BATTLE_STATUS_VIEW, BATTLE_STATUS_DEMO, BATTLE_STATUS_OUTER_DEMO };

enum PlayMode {
  PLAY_MODE_NONE = -1,
  PLAY_MODE_WAITING_PARTY,
  PLAY_MODE_NORMAL_PARTY,
  PLAY_MODE_OPENED_PARTY,
  PLAY_MODE_FINISHED_PARTY,
};

// What the server is told of a demo battle.
enum DemoStage { DEMO_STARTED, DEMO_ABANDONED, DEMO_FINISHED };

enum HeroStatus {
  HERO_STATUS_AI = -99,
  HERO_STATUS_VIEWER = -1,
  HERO_STATUS_WAIT,
  HERO_STATUS_READY,
  HERO_STATUS_SURRENDER,
  HERO_STATUS_DRAW,
  HERO_STATUS_LOSE,
  HERO_STATUS_WIN,
  HERO_STATUS_QUIT,
};

enum UnitType { UNIT_TYPE_COMMON, UNIT_TYPE_CLONE, UNIT_TYPE_SUMMON, UNIT_TYPE_SERVICE };

enum UnitGroup {
  UNIT_GROUP_ALIVE,
  UNIT_GROUP_DEAD,
  UNIT_GROUP_ELEMENTAL,
  UNIT_GROUP_MECHANISM,
  UNIT_GROUP_LEFT_ARROW_TOWER,
  UNIT_GROUP_RIGHT_ARROW_TOWER,
  UNIT_GROUP_CENTER_ARROW_TOWER,
};

enum UnitState {
  UNIT_STATE_ALIVE,
  UNIT_STATE_DEAD,
  UNIT_STATE_PARALYZE,
  UNIT_STATE_BINDED,
  UNIT_STATE_BLINDED,
  UNIT_STATE_STONED,
};

enum CasterType { CASTER_TYPE_HERO, CASTER_TYPE_UNIT, CASTER_TYPE_OBJECT };

// In a turn order, in place of a stack's id.
constexpr int ROUND_END = -1;
// The player's hero in the demonstration battle.
constexpr int DEMO_HERO_ID = 1;

struct PlaceColors {
  Color color;
  int border;  // a cBorder type
};

constexpr int PLACE_COUNT = 6;
constexpr PlaceColors PLACE_COLORS[PLACE_COUNT] = {{0xB05B1E, 1000}, {0x3399FF, 1001}, {0xDAA520, 1002},
                                                   {0x33CC00, 1003}, {0xFF0000, 11},   {0x0000FF, 11}};

// An unknown place has the colours of the first.
constexpr PlaceColors ColorsOfPlace(int place) { return PLACE_COLORS[place >= 0 && place < PLACE_COUNT ? place : 0]; }

}  // namespace battle
