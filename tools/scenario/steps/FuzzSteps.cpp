// The steps that the fuzzer's cases need.

#include <sys/resource.h>

#include "tools/scenario/Forms.h"
#include "tools/scenario/Step.h"
#include "tools/scenario/TestClient.h"

namespace scenario {
namespace {

constexpr long MAX_RESIDENT_KIB = 2L << 20;

const Step GARBLE("garble", {},
                  [](TestClient& client, const Value& step) { client.Server().Garble(NumberOf(step["garble"])); });

const Step TRY("try", {}, [](TestClient& client, const Value& step) {
  try {
    Step::Run(client, step["try"]);
  } catch (const StepFailure&) {
    // Its target may well be gone.
  }
  rusage usage = {};
  getrusage(RUSAGE_SELF, &usage);
  if (usage.ru_maxrss > MAX_RESIDENT_KIB) throw StepFailure("used gigabytes of memory");
});

}  // namespace
}  // namespace scenario
