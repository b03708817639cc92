#pragma once

#include <QString>
#include <typeinfo>
#include <vector>

#include "platform/base/Html.h"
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

// What takes the place of a placeholder. Markup of the program's own (a literal, a translation) goes in as it stands;
// a Value, which may come from the server, a player or the options, goes in as plain text that can neither add markup
// nor be taken for a later placeholder. A bare QString says neither, and is refused.
class Var {
 public:
  Var() = default;
  Var(const Markup& html) : text_(html.Html()) {}
  template <std::size_t N>
  Var(const char (&html)[N]) : text_(Markup(html).Html()) {}
#ifdef MARKUP_FIND_CONVERSIONS
  [[deprecated("a text taken as markup")]] Var(const QString& text) : text_(text) {}
#else
  Var(const QString& text) = delete;
  Var(QString&& text) = delete;
#endif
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

// In both translators value i takes the place of the first "%i". The text to translate is the program's own: a
// literal, or markup.

// An interface text: _(this, "Уровень %0", {level}).
Markup _(ClassKey owner, const char* text, const Vars& vars = {});
Markup _(ClassKey owner, const Markup& text, const Vars& vars = {});
// The same from a plain function: _<cHero>("Герой не выбран.").
template <class Owner>
Markup _(const char* text, const Vars& vars = {}) {
  return _(ClassKey::Of<Owner>(), text, vars);
}
template <class Owner>
Markup _(const Markup& text, const Vars& vars = {}) {
  return _(ClassKey::Of<Owner>(), text, vars);
}

// Fills a template, translated already, of words of which some may be missing: a value that is empty takes one blank
// beside its placeholder with it, so that no two blanks meet and none is left before a stop. "В битвах %0 %1." with ""
// and "x" gives "В битвах x.".
Markup FilledLeavingOutEmpty(const Markup& text, const Vars& vars);

// A catalogue text such as "item::name::31". Where there is none, the key itself, as plain text: its id is often the
// server's.
Markup __(const QString& key, const Vars& vars = {});
// Whether the catalogue has a text for the key (which may be empty).
bool HasCatalogueText(const QString& key);
// Short for __("item::name::" + id) and __("item::text::" + id). A missing id, or one that is an absurd number
// (not-a-number, an infinity, a fraction, or beyond 2^53), names nothing and gives the empty text, not the key.
Markup NameOf(const char* type, const Value& id);
Markup TextOf(const char* type, const Value& id);
// The same name, or nothing where the catalogue has none: for a label that had better be blank than show a key.
Markup NameOrNothing(const char* type, const Value& id);
// The same for either field, save that a missing id gives the bare key, such as "object::name::", where a screen shows
// that for what the catalogue cannot name.
Markup CatalogueTextOrKey(const char* type, const char* field, const Value& id);
