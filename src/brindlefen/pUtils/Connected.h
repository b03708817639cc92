#pragma once

#include <optional>
#include <stdexcept>

// What a lower area asks of the areas above it: a record of references to the small interfaces that they implement,
// which the start-up hands in once, right after the modules are made. Asking before then is a fault of the start-up,
// and throws rather than doing nothing.
template <class Record>
class Connected {
 public:
  void Connect(const Record& parts) { parts_.emplace(parts); }

  const Record& operator*() const {
    if (!parts_) throw std::logic_error("a part was asked for before the start-up connected the areas");
    return *parts_;
  }
  const Record* operator->() const { return &**this; }

 private:
  std::optional<Record> parts_;
};
