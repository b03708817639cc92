#include "brindlefen/pLocalization/cLocalizer.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

#include "platform/base/PerRun.h"
#include "platform/base/Xml.h"

namespace {

struct Translations {
  struct Record {
    QString name;
    QString text;
  };

  QString locale = cLocalizer::LANG_TYPE_RU;
  QHash<QString, QHash<QString, QString>> strings;  // by class, then by escaped source text
  QHash<QString, QHash<QString, Record>> texts;     // by type, then by id
};

Translations& Store() { return PerRun<Translations>(); }

// A class key is a package path, the class's name and whatever suffix the file uses. The names are unique.
QString ClassNameIn(const QString& key) {
  static const QRegularExpression name("^\\w+");
  return name.match(key.section(u'/', -1)).captured();
}

// The files name a text by this form of it. It is compared as it stands: a line feed and "<br>" both become
// "&lt&br&gt&", so turning it back would lose one of them.
QString EscapedSourceText(QString text) {
  // `_` asks for it on every text it is given, and most texts hold none of these characters.
  static constexpr QStringView ESCAPED = u"\n\"<>'";
  if (std::ranges::none_of(text, [](QChar c) { return ESCAPED.contains(c); })) return text;
  return text.replace("\n", "&lt&br&gt&")
      .replace("\"", "&quot&")
      .replace("<", "&lt&")
      .replace(">", "&gt&")
      .replace("'", "&apos&");
}

}  // namespace

void cLocalizer::SetLocale(const QString& locale) { Store().locale = locale; }

bool cLocalizer::ReadStrings(const QString& xml) {
  const XmlNode root = XmlNode::Parse(xml);
  if (!root) return false;
  QHash<QString, QHash<QString, QString>> read;
  for (const XmlNode& file : root.Children("file")) {
    QHash<QString, QString>& strings = read[ClassNameIn(file["@name"].Text())];
    for (const XmlNode& entry : file.Children("str")) {
      const QString id = entry["@id"].Text();
      if (!strings.contains(id)) strings[id] = entry.RawText();
    }
  }
  Store().strings = std::move(read);
  return true;
}

bool cLocalizer::ReadTexts(const QString& xml) {
  const XmlNode root = XmlNode::Parse(xml);
  for (const XmlNode& group : root.Children()) {
    const std::vector<XmlNode> records = group.Children();
    if (records.empty()) return false;
    auto& table = Store().texts[records.front().Name()] = {};
    for (const XmlNode& record : records) {
      table[record["@id"].Text()] = {record.Child("name").Text().remove(u'\r'),
                                     record.Child("text").Text().remove(u'\r')};
    }
  }
  return static_cast<bool>(root);
}

QString cLocalizer::GetLocale() { return Store().locale; }

QString cLocalizer::GetTranslatedString(ClassKey owner, const QString& text) {
  const QString translation = Store().strings.value(owner.Name()).value(EscapedSourceText(text));
  return translation.isEmpty() ? text : translation;
}

QString cLocalizer::GetTranslatedText(const QString& key) { return FindTranslatedText(key).value_or(key); }

std::optional<QString> cLocalizer::FindTranslatedText(const QString& key) {
  const QStringList parts = key.split("::");
  if (parts.size() < 3) return {};
  const auto table = Store().texts.constFind(parts[0]);
  if (table == Store().texts.constEnd()) return {};
  const auto record = table->constFind(parts[2]);
  if (record == table->constEnd()) return {};
  if (parts[1] == "name") return record->name;
  if (parts[1] == "text") return record->text;
  return {};
}
