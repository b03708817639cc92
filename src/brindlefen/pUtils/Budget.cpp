/*
 * Finds the count by halving the range, in about thirty steps for a billion.
 */
#include "brindlefen/pUtils/Budget.h"

#include <cmath>

double LargestAffordableCount(double budget, const std::function<double(double count)>& priceOf) {
  // Written as a negation so that a NaN price gives 0 as well.
  if (!(priceOf(1) <= budget)) return 0;
  double fits = 1;
  double tooMany = UNLIMITED_COUNT + 1;
  while (tooMany - fits > 1) {
    const double middle = std::floor((fits + tooMany) / 2);
    (priceOf(middle) <= budget || priceOf(1) <= 0 ? fits : tooMany) = middle;
  }
  return fits;
}
