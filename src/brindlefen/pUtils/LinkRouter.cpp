/*
 * Gives the registry a fallback that logs unowned kinds, or stays silent without a log.
 */
#include "brindlefen/pUtils/LinkRouter.h"

LinkRouter::LinkRouter(std::function<void(const QString&)> log)
    : openers_([log = std::move(log)](const QString& kind) {
        if (log) log("A link of the kind " + kind + " opens nothing: no area owns it");
      }) {}
