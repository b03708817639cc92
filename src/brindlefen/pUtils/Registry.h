#pragma once

#include <QString>
#include <functional>
#include <map>
#include <stdexcept>
#include <type_traits>

#include "platform/base/Callback.h"

// What a lower area runs for the areas above it, each deed registered by the area that owns it under a key: a kind of
// link, a button of the toolbar. A key has one owner, held weakly, so that a deed whose owner has gone is as if it
// were never registered; running a key that no owner holds is told and does nothing.
template <class Key, class... Args>
class Registry {
 public:
  using Deed = Callback<Args...>;

  // `unheard` is told the key of a run that no owner heard, as text.
  explicit Registry(std::function<void(const QString& key)> unheard) : unheard_(std::move(unheard)) {}

  // A second owner of a key is a fault of the start-up: it throws std::logic_error, and the first keeps the key.
  void Register(const Key& key, Deed deed) {
    if (!deeds_.emplace(key, std::move(deed)).second)
      throw std::logic_error("the key " + Text(key).toStdString() + " has an owner already");
  }

  void Run(const Key& key, Args... args) const {
    const auto found = deeds_.find(key);
    if (found == deeds_.end() || found->second.IsExpired()) {
      if (unheard_) unheard_(Text(key));
      return;
    }
    found->second(static_cast<Args&&>(args)...);
  }

 private:
  static QString Text(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
      return QString::number(static_cast<std::underlying_type_t<Key>>(key));
    } else {
      return QString(key);
    }
  }

  std::function<void(const QString&)> unheard_;
  std::map<Key, Deed> deeds_;
};
