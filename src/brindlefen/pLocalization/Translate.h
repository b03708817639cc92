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

// What takes the place of a placeholder. A text of the program's own (a QString or a literal) goes in as it stands,
// since it may be markup; a Value, which comes from the server or the options, goes in as plain text that can neither
// add markup nor be taken for a later placeholder.
class Var {
 public:
  Var() = default;
  Var(const QString& html) : text_(html) {}
  Var(const char* html) : text_(html) {}
  Var(const Value& value) : text_(PlainText(value)) {}
  template <class T>
  requires std::is_arithmetic_v<T> Var(T number) : text_(Value(number).Text()) {}

  // The value's text, escaped for markup, with "%" written so that no placeholder is found in it.
  static QString PlainText(const Value& value);
  const QString& Text() const { return text_; }

 private:
  QString text_;
};
using Vars = std::vector<Var>;
// A list of the server's values, each as plain text.
Vars PlainVars(const std::vector<Value>& values);

// In both translators value i takes the place of the first "%i".

// An interface text: _(this, "Уровень %0", {level}).
QString _(ClassKey owner, const QString& text, const Vars& vars = {});
// The same from a plain function: _<cHero>("Герой не выбран.").
template <class Owner>
QString _(const QString& text, const Vars& vars = {}) {
  return _(ClassKey::Of<Owner>(), text, vars);
}

// Fills a template, translated already, of words of which some may be missing: a value that is empty takes one blank
// beside its placeholder with it, so that no two blanks meet and none is left before a stop. "В битвах %0 %1." with ""
// and "x" gives "В битвах x.".
QString FilledLeavingOutEmpty(QString text, const Vars& vars);

// A catalogue text such as "item::name::31". Where there is none, the key itself, as plain text: its id is often the
// server's.
QString __(const QString& key, const Vars& vars = {});
// Whether the catalogue has a text for the key (which may be empty).
bool HasCatalogueText(const QString& key);
// Short for __("item::name::" + id) and __("item::text::" + id). A missing id, or one that is an absurd number
// (not-a-number, an infinity, a fraction, or beyond 2^53), names nothing and gives the empty text, not the key.
QString NameOf(const char* type, const Value& id);
QString TextOf(const char* type, const Value& id);
// The same name, or nothing where the catalogue has none: for a label that had better be blank than show a key.
QString NameOrNothing(const char* type, const Value& id);
// The same for either field, save that a missing id gives the bare key, such as "object::name::", where a screen shows
// that for what the catalogue cannot name.
QString CatalogueTextOrKey(const char* type, const char* field, const Value& id);
