/*
 * Works out the figures that the altar shows, from plain values and without any state. MergeChance
 * adds up GetSpheresPrice over the given set. A universal sphere goes by the size of the set
 * alone.
 */
#include "brindlefen/areas/city/AltarRules.h"

#include <cmath>

#include "platform/base/Numbers.h"

namespace altar {
namespace {

// From level 1 up; each is half of the next, to two decimals.
constexpr double BASE_BY_LEVEL[] = {0.55, 1.1, 2.19, 4.38, 8.75, 17.5, 35};
constexpr int TYPES_FOR_UNIVERSAL_SPHERE = 9;

}  // namespace

double ArtefactExperience(const Value& artefact, double fullPrice, double coefficient) {
  const double base = artefact["dmax_base"].Number();
  // Price 1000 at durability 30 of 40 gives floor(750); the coefficient comes after the rounding.
  const double experience = std::floor(fullPrice * std::min(artefact["d"].Number(), base) / base) * coefficient;
  // A base of 0 gives 0 / 0, which ends as 0 here.
  return std::isfinite(experience) ? experience : 0;
}

bool IsUniversalSphere(const Value& result) { return result["tid"] == ALTAR_MERGE_UNIVERSAL_SPHERE_ID; }

bool IsOffered(const Value& item, const Value& result) {
  if (!result.Exists() || item["tid"] == result["tid"]) return false;
  return IsUniversalSphere(result) ? item["level"].Number() == 0 : item["rid"] == result["rid"];
}

double GetSpheresPrice(int level, const Value& sublevel, double counts) {
  if (level < 1 || level > std::ssize(BASE_BY_LEVEL)) return 0;
  // Three units of level 3, sublevel 1: 2.19 / 3 = 0.73, plus 2 * 3 / 10, makes 1.33.
  const double first = BASE_BY_LEVEL[level - 1] * (sublevel == 1 ? 1 : 2) / 3;
  return first + (counts - 1) * level / 10;
}

double MergeChance(const Value& result, const Value& given) {
  if (IsUniversalSphere(result)) return given.Size() == TYPES_FOR_UNIVERSAL_SPHERE ? 100 : 0;
  double sum = 0;
  for (const Value& entry : given)
    sum += GetSpheresPrice(entry["level"].Int(), entry["sub_level"], entry["c"].Number());
  return std::min(Round(sum * 100) / 100, 100.0);
}

}  // namespace altar
