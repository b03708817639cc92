/*
 * Keeps the steps of scenario files in one map by key, which Step constants fill as they are
 * constructed and Run reads.
 */
#include "tools/scenario/Step.h"

#include "tools/scenario/Forms.h"
#include "tools/scenario/StepFailure.h"

namespace scenario {
namespace {

struct Definition {
  QStringList keys;
  Step::Work work;
};

std::map<QString, Definition>& Definitions() {
  static std::map<QString, Definition> definitions;
  return definitions;
}

}  // namespace

// The step's own key joins its companions, so CheckKeys gets the full list of keys.
Step::Step(const char* key, QStringList companions, Work work) {
  if (!Definitions().try_emplace(key, Definition{companions << key, work}).second)
    qFatal("two steps are called %s", key);
}

// The first entry with a defined key picks the step, and its keys are checked before its work
// starts.
void Step::Run(TestClient& client, const Value& step) {
  for (const auto& [key, argument] : step.Entries()) {
    if (!Definitions().contains(key)) continue;
    const Definition& definition = Definitions().at(key);
    CheckKeys(step, definition.keys);
    return definition.work(client, step);
  }
  throw StepFailure("unknown step");
}

QString& ShotsFolder() {
  static QString folder;
  return folder;
}

}  // namespace scenario
