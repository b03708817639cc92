#pragma once

#include <QStringList>

#include "platform/base/Value.h"

class TestClient;

namespace scenario {

// A step of scenario files. Define one as a constant in any file below steps/:
//   const scenario::Step WHEEL("wheel", {"by", "keys?"}, [](TestClient& client, const Value& step) { ... });
class Step {
 public:
  // Receives the step's whole record, and throws StepFailure when the step fails.
  using Work = void (*)(TestClient& client, const Value& step);

  // The companions are the keys that stand beside the step's own; one that ends in "?" may be left out.
  Step(const char* key, QStringList companions, Work work);

  static void Run(TestClient& client, const Value& step);
};

// Where the step "shot" writes; nowhere while it is empty.
QString& ShotsFolder();

}  // namespace scenario
