#include "brindlefen/pLocalization/Translate.h"

#include <cmath>
#include <cstring>

#include "brindlefen/pLocalization/cLocalizer.h"
#include "platform/base/Numbers.h"

namespace {

QString Filled(QString text, const std::vector<Value>& vars) {
  for (std::size_t index = 0; index < vars.size(); ++index) {
    const QString placeholder = u'%' + QString::number(index);
    if (const qsizetype at = text.indexOf(placeholder); at >= 0)
      text.replace(at, placeholder.size(), vars[index].Text());
  }
  return text;
}

// Beyond this a double no longer holds every whole number, so no two ids could be told apart.
constexpr double LARGEST_ID = 9007199254740992.0;  // 2^53

// A number that cannot be an id: not-a-number, an infinity, a fraction or a whole number beyond the exact ones,
// whether it came as a number or as the text that such a number is written as. Ids that are words are none of these.
bool IsAbsurdNumber(const Value& id) {
  double number = 0;
  if (id.IsNumber()) {
    number = id.Number(NAN);
  } else if (id.IsText()) {
    const QString text = id.Text().trimmed();
    if (text.compare(u"NaN", Qt::CaseInsensitive) == 0 || text.endsWith(u"Infinity", Qt::CaseInsensitive)) return true;
    number = ParseNumber(text);
    if (std::isnan(number)) return false;  // a word
  } else {
    return false;
  }
  return !std::isfinite(number) || number != std::trunc(number) || std::abs(number) > LARGEST_ID;
}

QString CatalogueText(const char* type, const char* field, const Value& id) {
  if (IsAbsurdNumber(id)) return {};
  return __(type + QString("::") + field + "::" + id.Text());
}

}  // namespace

// The compiler writes a class of the global namespace as its length and its name, behind a "P" for a pointer to it.
QString ClassKey::Name() const {
  if (!type_) return QStringLiteral("static");
  return QString::fromLatin1(type_->name() + std::strspn(type_->name(), "P0123456789"));
}

QString _(ClassKey owner, const QString& text, const std::vector<Value>& vars) {
  return Filled(cLocalizer::GetTranslatedString(owner, text), vars);
}

QString __(const QString& key, const std::vector<Value>& vars) {
  return Filled(cLocalizer::GetTranslatedText(key), vars);
}

QString NameOf(const char* type, const Value& id) { return CatalogueText(type, "name", id); }

QString TextOf(const char* type, const Value& id) { return CatalogueText(type, "text", id); }
