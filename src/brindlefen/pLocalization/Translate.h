#pragma once

#include <QString>
#include <typeinfo>
#include <vector>

#include "platform/base/Value.h"

// Names the class under which a text is filed in the translation file. A window that works for a module says
// `using WorksFor = cHero;` once, and its texts are filed under that class.
class ClassKey {
 public:
  ClassKey(std::nullptr_t) {}
  template <class T>
  ClassKey(const T* object) {
    if constexpr (requires { typename T::WorksFor; }) {
      type_ = &typeid(typename T::WorksFor*);
    } else if constexpr (std::is_polymorphic_v<T>) {
      type_ = &typeid(*object);
    } else {
      type_ = &typeid(T*);
    }
  }
  template <class T>
  static ClassKey Of() {
    return ClassKey(typeid(T*));
  }

  // "cHero", or "static" for no class.
  QString Name() const;

 private:
  explicit ClassKey(const std::type_info& type) : type_(&type) {}

  const std::type_info* type_ = nullptr;
};

// In both translators value i takes the place of the first "%i". Neither escapes anything.

// An interface text: _(this, "Уровень %0", {level}).
QString _(ClassKey owner, const QString& text, const std::vector<Value>& vars = {});
// The same from a plain function: _<cHero>("Герой не выбран.").
template <class Owner>
QString _(const QString& text, const std::vector<Value>& vars = {}) {
  return _(ClassKey::Of<Owner>(), text, vars);
}

// A catalogue text such as "item::name::31"; the key itself when there is none.
QString __(const QString& key, const std::vector<Value>& vars = {});
// Short for __("item::name::" + id) and __("item::text::" + id). A missing id, or one that is an absurd number
// (not-a-number, an infinity, a fraction, or beyond 2^53), names nothing and gives the empty text, not the key.
QString NameOf(const char* type, const Value& id);
QString TextOf(const char* type, const Value& id);
// The same name, or nothing where the catalogue has none: for a label that had better be blank than show a key.
QString NameOrNothing(const char* type, const Value& id);
// The same for either field, save that a missing id gives the bare key, such as "object::name::", where a screen shows
// that for what the catalogue cannot name.
QString CatalogueTextOrKey(const char* type, const char* field, const Value& id);
