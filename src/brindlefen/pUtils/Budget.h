#pragma once

#include <functional>

// What counts as "as many as you like" when every count fits, as it does at a price of 0.
constexpr double UNLIMITED_COUNT = 1'000'000'000;

// The largest count whose total price is within the budget, for a price that grows with the count. It always ends.
double LargestAffordableCount(double budget, const std::function<double(double count)>& priceOf);
