#pragma once

#include <cmath>
#include <cstdlib>

// The lie of the sample world, which the stand-in server plays and the sample content has a preview of.
namespace geography {

constexpr int WIDTH = 120, HEIGHT = 100;
constexpr int HOME_X = 50, HOME_Y = 50;

enum Band { DIRT, SAND, GRASS, SNOW, SWAMP, HEATH, ASH, ROAD, WATER, ROCK, EDGE, BAND_COUNT };

// The same for a cell every time, and unlike its neighbours'.
constexpr unsigned Scatter(int x, int y) {
  const unsigned mixed = (static_cast<unsigned>(x) * 73856093U ^ static_cast<unsigned>(y) * 19349663U) * 2654435761U;
  return mixed >> 12;
}

inline Band BandAt(int x, int y) {
  // 1 on the rim of that oval.
  const auto reach = [&](double centerX, double centerY, double radiusX, double radiusY) {
    return std::hypot((x - centerX) / radiusX, (y - centerY) / radiusY);
  };
  if (x < 1 || y < 1 || x >= WIDTH - 1 || y >= HEIGHT - 1) return EDGE;
  const double coast = 102 + 4 * std::sin(y / 7.0);
  if (x > coast || reach(64, 55, 8, 5) < 1) return WATER;
  if (x > coast - 3 || reach(64, 55, 9.5, 6.5) < 1) return SAND;
  if (reach(36, 38, 6, 4) < 1 || reach(78, 28, 4, 9) < 1) return ROCK;
  if (reach(53.5, 48, 1.6, 1.6) < 1 || reach(24, 60, 12, 8) < 1) return SWAMP;
  if (y == HOME_Y + 1 && x > 36 && x <= HOME_X + 2) return ROAD;
  if (y < 18 + 3 * std::sin(x / 9.0)) return SNOW;
  if (y > 76 + 3 * std::sin(x / 6.0)) return ASH;
  if (reach(45, 61, 10, 5) < 1) return DIRT;
  return reach(80, 72, 12, 7) < 1 ? HEATH : GRASS;
}

// Peaceful round the home city, then ordinary; dangerous and hostile towards the south.
inline int ZoneAt(int x, int y) {
  if (std::abs(x - HOME_X) <= 3 && std::abs(y - HOME_Y) <= 2) return 0;
  if (y >= 70) return 3;
  return y >= 55 && x < 56 ? 2 : 1;
}

inline int RegionAt(int x, int y) { return y >= 70 ? 3 : x < 56 ? 1 : 2; }

// The clan's own map: a meadow in a lake, where the clan raises its buildings.
constexpr int CLAN_WIDTH = 40, CLAN_HEIGHT = 32;
constexpr int CLAN_ARRIVAL_X = 20, CLAN_ARRIVAL_Y = 17;

inline Band ClanBandAt(int x, int y) {
  if (x < 1 || y < 1 || x >= CLAN_WIDTH - 1 || y >= CLAN_HEIGHT - 1) return EDGE;
  const double reach = std::hypot((x - CLAN_WIDTH / 2.0) / 15, (y - CLAN_HEIGHT / 2.0) / 11);
  if (reach > 1.15) return WATER;
  if (reach > 1) return SAND;
  return y == CLAN_ARRIVAL_Y + 1 && std::abs(x - CLAN_ARRIVAL_X) < 8 ? ROAD : GRASS;
}

// A map that the hero can stand on: its id and preview, its size and its terrain.
struct Land {
  int id;
  int width;
  int height;
  Band (*bandAt)(int x, int y);
  bool isFogged;
  Band BandAt(int x, int y) const { return bandAt(x, y); }
};

constexpr int WORLD_ID = 1;
inline constexpr Land WORLD{WORLD_ID, WIDTH, HEIGHT, geography::BandAt, true};
// Its id is the one that the sample clan's holdings name.
inline constexpr Land CLAN_MAP{3, CLAN_WIDTH, CLAN_HEIGHT, ClanBandAt, false};

inline const Land& LandOf(int id) { return id == CLAN_MAP.id ? CLAN_MAP : WORLD; }

}  // namespace geography
