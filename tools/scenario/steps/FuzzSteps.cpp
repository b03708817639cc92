// The steps that the fuzzer's cases need.

#include "tools/scenario/Forms.h"
#include "tools/scenario/Step.h"
#include "tools/scenario/TestClient.h"

namespace scenario {
namespace {

const Step GARBLE("garble", {},
                  [](TestClient& client, const Value& step) { client.Server().Garble(NumberOf(step["garble"])); });

const Step TRY("try", {}, [](TestClient& client, const Value& step) {
  try {
    Step::Run(client, step["try"]);
  } catch (const StepFailure&) {
    // Its target may well be gone.
  }
});

}  // namespace
}  // namespace scenario
