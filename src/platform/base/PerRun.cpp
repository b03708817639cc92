#include "platform/base/PerRun.h"

#include <vector>

namespace {

std::vector<void (*)()>& CleanUps() {
  static auto* cleanUps = new std::vector<void (*)()>();
  return *cleanUps;
}

}  // namespace

void AtEndOfRun(void (*cleanUp)()) { CleanUps().push_back(cleanUp); }

void EndRun() {
  // A destructor may make state anew; that is freed in its turn.
  while (!CleanUps().empty()) {
    const auto cleanUp = CleanUps().back();
    CleanUps().pop_back();
    cleanUp();
  }
}
