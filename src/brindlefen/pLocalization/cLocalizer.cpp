#include "brindlefen/pLocalization/cLocalizer.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

#include "brindlefen/Settings.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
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

// Gives the file's text to `onLoaded`, or logs the failure and calls `done`.
void LoadFile(cMain& main, const QString& root, const QString& path, const char* title,
              Callback<const QString&> onLoaded, Callback<> done) {
  cFileLoader::Load(root + path, {.onSuccess = main.Weak([onLoaded](const LoadedFile& file) { onLoaded(file.text); }),
                                  .onError = main.Weak([&main, address = root + path, done](const LoadError& error) {
                                    main.Log("Localizer. Error with load " + address + " ->" + error.Text());
                                    done();
                                  }),
                                  .onProgress = main.Weak([&main, title](double total, double loaded) {
                                    cUtils::PreLoader(main, title, total, loaded);
                                  }),
                                  .backupURL = Settings::Get().translationsBackupAddress + path});
}

}  // namespace

void cLocalizer::LoadTranslation(const QString& locale, Callback<> done, const QString& root, cMain& main) {
  Store().locale = locale;
  const auto readTexts = main.Weak([&main, done](const QString& xml) {
    if (!ReadTexts(xml)) main.Log("Localizer. Error with prepare translation data ->the file is malformed");
    done();
  });
  const auto readStrings = main.Weak([&main, locale, root, done, readTexts](const QString& xml) {
    if (ReadStrings(xml)) return LoadFile(main, root, "locales/" + locale + "/data.xml", "Load texts", readTexts, done);
    main.LogError("Localizer. Error with load " + root + "locales/" + locale + ".xml ->the file is malformed");
    done();
  });
  LoadFile(main, root, "locales/" + locale + ".xml", "Load messages", readStrings, done);
}

bool cLocalizer::ReadStrings(const QString& xml) {
  const XmlNode root = XmlNode::Parse(xml);
  for (const XmlNode& file : root.Children("file")) {
    QHash<QString, QString>& strings = Store().strings[ClassNameIn(file["@name"].Text())];
    for (const XmlNode& entry : file.Children("str")) {
      const QString id = entry["@id"].Text();
      if (!strings.contains(id)) strings[id] = entry.RawText();
    }
  }
  return static_cast<bool>(root);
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

QString cLocalizer::GetTranslatedText(const QString& key) {
  const QStringList parts = key.split("::");
  const auto table = Store().texts.value(parts.value(0));
  const auto record = table.constFind(parts.value(2));
  if (parts.size() < 3 || record == table.constEnd()) return key;
  return parts[1] == "name" ? record->name : parts[1] == "text" ? record->text : key;
}
