#include "brindlefen/pLocalization/Translate.h"

#include <cstring>

#include "brindlefen/pLocalization/LevelPhrase.h"
#include "brindlefen/pLocalization/Placeholders.h"
#include "brindlefen/pLocalization/cLocalizer.h"
#include "platform/base/Html.h"

namespace {

QString Filled(const QString& text, const Vars& vars) {
  std::vector<QStringView> values;
  values.reserve(vars.size());
  for (const Var& var : vars) values.push_back(var.Text());
  return FillPlaceholders(text, values);
}

QString PlainKey(const QString& key) { return Var::PlainText(key); }

QString CatalogueText(const char* type, const char* field, const Value& id) {
  if (id.Text().trimmed().isEmpty() || id.IsAbsurdWhole()) return {};
  return __(type + QString("::") + field + "::" + id.Text());
}

}  // namespace

// The compiler writes a class of the global namespace as its length and its name, behind a "P" for a pointer to it.
QString ClassKey::Name() const {
  if (!type_) return QStringLiteral("static");
  return QString::fromLatin1(type_->name() + std::strspn(type_->name(), "P0123456789"));
}

QString Var::PlainText(const Value& value) { return EscapeHtml(value.Text()).replace(u'%', "&#37;"); }

Vars PlainVars(const std::vector<Value>& values) { return Vars(values.begin(), values.end()); }

QString _(ClassKey owner, const QString& text, const Vars& vars) {
  return Filled(cLocalizer::GetTranslatedString(owner, text), vars);
}

QString FilledLeavingOutEmpty(QString text, const Vars& vars) {
  for (std::size_t index = 0; index < vars.size(); ++index) {
    if (!vars[index].Text().isEmpty()) continue;
    const QString placeholder = u'%' + QString::number(index);
    const qsizetype at = text.indexOf(placeholder);
    if (at < 0) continue;
    const qsizetype end = at + placeholder.size();
    if (at > 0 && text[at - 1] == u' ') {
      text.remove(at - 1, end - at + 1);
    } else {
      text.remove(at, end < text.size() && text[end] == u' ' ? end - at + 1 : end - at);
    }
  }
  return Filled(text, vars);
}

QString LevelPhrase(const QString& of, const QString& level) {
  if (of.isEmpty()) return _(nullptr, "%0 уровня", {level});
  return _(nullptr, "%0 %1 уровня", {of, level});
}

QString __(const QString& key, const Vars& vars) {
  const std::optional<QString> text = cLocalizer::FindTranslatedText(key);
  return text ? Filled(*text, vars) : PlainKey(key);
}

bool HasCatalogueText(const QString& key) { return cLocalizer::FindTranslatedText(key).has_value(); }

QString NameOf(const char* type, const Value& id) { return CatalogueText(type, "name", id); }

QString TextOf(const char* type, const Value& id) { return CatalogueText(type, "text", id); }

QString NameOrNothing(const char* type, const Value& id) {
  return HasCatalogueText(type + QString("::name::") + id.Text()) ? NameOf(type, id) : QString();
}

QString CatalogueTextOrKey(const char* type, const char* field, const Value& id) {
  if (id.Text().trimmed().isEmpty()) return __(type + QString("::") + field + "::");
  return CatalogueText(type, field, id);
}
