#pragma once

// The fog's tiles in the terrain sheet.
namespace world {

constexpr int FOG_ROW = 14;
constexpr int FIRST_FULL_FOG = 51, LAST_FULL_FOG = 54;

// The bit that tells of a visible neighbour, by its row and column in the 3 × 3 block.
constexpr int NEIGHBOUR_BITS[3][3] = {{4, 2, 1}, {16, 0, 8}, {128, 64, 32}};

struct FogTile {
  int mask;
  int column;
};

// A visible side sets its two corners too. The last two masks have no tile of their own, and borrow a darker one.
constexpr FogTile FOG_TILES[] = {
    {1, 15},   {4, 35},   {5, 18},   {7, 0},    {32, 22},  {36, 40},  {37, 20},  {39, 24},  {41, 2},   {45, 26},
    {47, 13},  {128, 34}, {129, 17}, {133, 41}, {135, 44}, {148, 36}, {149, 45}, {151, 37}, {160, 16}, {161, 19},
    {164, 42}, {165, 21}, {167, 33}, {169, 25}, {173, 48}, {175, 27}, {180, 46}, {181, 32}, {183, 49}, {189, 9},
    {191, 8},  {224, 4},  {225, 30}, {228, 47}, {229, 31}, {231, 29}, {233, 14}, {237, 28}, {239, 43}, {244, 38},
    {245, 39}, {247, 7},  {253, 6},  {255, 10}, {33, 15},  {132, 35},
};

}  // namespace world
