#include "brindlefen/pUtils/LinkRouter.h"

#include <stdexcept>

void LinkRouter::Register(const QString& kind, Opener open) {
  if (!openers_.emplace(kind, std::move(open)).second)
    throw std::logic_error("the link kind " + kind.toStdString() + " has an owner already");
}

void LinkRouter::Open(const QString& kind, const Value& params) const {
  const auto found = openers_.find(kind);
  if (found == openers_.end() || found->second.IsExpired()) {
    if (log_) log_("A link of the kind " + kind + " opens nothing: no area owns it");
    return;
  }
  found->second(params);
}
