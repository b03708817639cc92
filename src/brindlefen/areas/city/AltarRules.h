#pragma once

#include "platform/base/Value.h"

// What the altar promises. The server decides what it gives.
namespace altar {

constexpr int ALTAR_MERGE_UNIVERSAL_SPHERE_ID = 945;

// For an artefact with the durability `d` of `dmax_base`; one without these is worth nothing.
double ArtefactExperience(const Value& artefact, double fullPrice, double coefficient);

bool IsUniversalSphere(const Value& result);
// Whether the item can go into a merge for that result.
bool IsOffered(const Value& item, const Value& result);
// What that many units add to the chance, in percent; nothing for a level outside 1 to 7.
double GetSpheresPrice(int level, const Value& sublevel, double counts);
// In percent with at most two decimals, for a set of {level, sub_level, c}, one for each type.
double MergeChance(const Value& result, const Value& given);

}  // namespace altar
