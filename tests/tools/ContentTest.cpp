/*
 * Checks the sample content that lies built beside the test program, then the generator that makes
 * such content. The first tests walk the built XML and look for each picture, file and frame it
 * refers to. The ContentGenerator tests write small area folders into a temporary folder, run the
 * generator as a process of its own, and read back the merged result, its exit code and its
 * complaints.
 */
#include <QCoreApplication>
#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include "brindlefen/pLocalization/cLocalizer.h"
#include "platform/base/Xml.h"
#include "platform/storage/Files.h"

namespace {

using testing::HasSubstr;

QString Built(const QString& path) { return QCoreApplication::applicationDirPath() + "/" + path; }
QString Content(const QString& path) { return Built("content/" + path); }

// A file that cannot be read gives an empty text, the same as an empty file does.
QString ReadText(const QString& path) { return QString::fromUtf8(files::Read(path).value_or("")); }

XmlNode ReadXml(const QString& path) { return XmlNode::Parse(ReadText(Content(path))); }

QSize PictureSize(const QString& path) {
  QImageReader reader(Content(path));
  // The format is told from the bytes, so a picture whose extension does not fit its contents is
  // still measured. For a missing or unreadable one the size is invalid, which counts as empty.
  reader.setDecideFormatFromContent(true);
  return reader.size();
}

// The names of nested folders add up to the path, so the prefix must end in a slash. The count
// lets the caller tell a list that was checked from one that was empty.
int CheckListedPictures(const XmlNode& folder, const QString& prefix) {
  int count = 0;
  for (const XmlNode& dir : folder.Children("dir"))
    count += CheckListedPictures(dir, prefix + dir["@name"].Text() + "/");
  for (const XmlNode& image : folder.Children("image")) {
    const QString path = prefix + image["@name"].Text();
    EXPECT_FALSE(PictureSize(path).isEmpty()) << path.toStdString();
    ++count;
  }
  return count;
}

void CheckFrames(const XmlNode& model) {
  const QSize sheet = PictureSize(model["@FILE"].Text());
  ASSERT_EQ(sheet.width(), model["@WIDTH"].Int() * model["@INROW"].Int());
  // A sheet 40 high with cells 20 high and 4 in a row has 40 / 20 * 4 = 8 cells, so frames 1 to 8
  // are allowed.
  const int cells = sheet.height() / model["@HEIGHT"].Int() * model["@INROW"].Int();
  for (const XmlNode& animation : model.Children("ANIMATION")) {
    for (QString frame : animation["@FRAMES"].Text().split(',')) {
      // An underscore in a frame is dropped before the number is read. Text that is no number
      // becomes 0 and fails the lower bound.
      EXPECT_THAT(frame.remove('_').toInt(), testing::AllOf(testing::Ge(1), testing::Le(cells)));
    }
  }
}

TEST(SampleContent, ListsPicturesThatExist) { EXPECT_GT(CheckListedPictures(ReadXml("graphics.xml"), "pics/"), 0); }

TEST(SampleContent, RefersOnlyToFilesAndFramesThatExist) {
  int models = 0;
  for (QDirIterator files(Content(""), {"*.xml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QString path = files.next();
    SCOPED_TRACE(path.toStdString());
    const XmlNode root = XmlNode::Parse(ReadText(path));
    ASSERT_TRUE(root);
    for (const char* element : {"SOUND", "MISSILE", "EFFECT", "EXTERNAL"}) {
      for (const XmlNode& node : root.Descendants(element)) {
        const QString file = node["@FILE"].Text();
        // An element without a file passes; one that names a file needs it to be there.
        EXPECT_TRUE(!node["@FILE"].Truthy() || QFile::exists(Content(file))) << file.toStdString();
      }
    }
    if (root.Name() != "MODEL") continue;
    CheckFrames(root);
    ++models;
  }
  // Without this the test would pass on a folder that holds no model.
  EXPECT_GT(models, 0);
}

TEST(SampleContent, GivesEveryCatalogueEntryItsOwnIdNameAndPictures) {
  const struct {
    const char* type;
    const char* attribute;
    QString file;
  } needs[] = {
      {"item", "@ID", "pics/items/%1.png"},
      {"unit", "@CODE", "pics/units/%1.xml"},
      {"unit", "@ID", "pics/units/ico/%1.jpg"},
      {"unit", "@ID", "pics/units/ico/tiny/%1.gif"},
      {"unit", "@FONE", "%1"},
      {"spell", "@EFFECT", "pics/spells/small/%1.png"},
      {"spell", "@EFFECT", "pics/spells/tiny/%1.png"},
  };
  // The texts of a language are loaded before its names are looked up, so a name lacking in one
  // language fails there even if the other has it.
  for (const QString language : {"ru", "en"}) {
    ASSERT_TRUE(cLocalizer::ReadTexts(ReadText(Content("locales/" + language + "/data.xml"))));
    for (const auto& [type, attribute, file] : needs) {
      QStringList ids;
      // The type gives the catalogue's file: "item" reads xml/items.xml. For "@FONE" the pattern
      // is "%1" alone, so the attribute is itself the path.
      for (const XmlNode& record : ReadXml(QString("xml/%1s.xml").arg(type)).Children()) {
        SCOPED_TRACE(record.OuterXml().toStdString());
        EXPECT_TRUE(QFile::exists(Content(file.arg(record[attribute].Text()))));
        EXPECT_FALSE(NameOf(type, record["@ID"]).Html().contains("::"));
        ids.append(record["@ID"].Text());
      }
      EXPECT_FALSE(ids.isEmpty());
      // The call gives the number of entries it removed, so 0 means that no ID came twice.
      EXPECT_EQ(ids.removeDuplicates(), 0) << type;
    }
  }
}

class ContentGenerator : public testing::Test {
 protected:
  void Write(const QString& path, const QByteArray& bytes) { files::Write(folder.filePath(path), bytes); }
  QString Result(const QString& path) { return ReadText(folder.filePath("content/" + path)); }

  int Run() {
    QProcess generator;
    // The generator gets the data folder and the folder in which it makes "content", where Result
    // looks.
    generator.start(Built("brindlefen-content"), {folder.filePath("data"), folder.path()});
    generator.waitForFinished(-1);
    complaints = generator.readAllStandardError().toStdString();
    return generator.exitCode();
  }

  QTemporaryDir folder;
  std::string complaints;
};

TEST_F(ContentGenerator, MergesTheAreasData) {
  Write("data/a/texts.txt", "# a comment\nomen 1 | Ворон | Raven | <b>Кар</b> | <b>Caw</b> & co\n");
  // Omen 1 is already in data/a. The text here must lose to that one with a complaint, while omen
  // 2 is merged and the run still succeeds.
  Write("data/b/texts.txt", "omen 1 | Сова | Owl\nomen 2 | Жаба | Toad\n");
  Write("data/a/errors.txt", "omens 7 | Поздно | Too late\n");
  // The file holds a backslash and an "n", which must become a line break in the key. One of the
  // two spaces before the bar belongs to the key, and the space at the end of the line to the
  // translation.
  Write("data/a/english.txt", "[static]\nЭто \"<i>\"\\nвсё:  | That is \"all\": \n");
  Write("data/a/xml/omens.xml", R"(<A><OMEN ID="1"/></A>)");
  Write("data/b/xml/omens.xml", R"(<B><OMEN ID="2"/></B>)");
  Write("data/b/omens/page.txt", "as it is");
  Write("content/stale.txt", "left from an earlier run");
  ASSERT_EQ(Run(), 0) << complaints;

  EXPECT_THAT(complaints, HasSubstr("text omen 1 of data/b is left out"));
  ASSERT_TRUE(cLocalizer::ReadTexts(Result("locales/en/data.xml")));
  EXPECT_EQ(NameOf("omen", 1), "Raven");
  EXPECT_EQ(TextOf("omen", 1), "<b>Caw</b> & co");
  EXPECT_EQ(NameOf("omen", 2), "Toad");
  ASSERT_TRUE(cLocalizer::ReadStrings(Result("locales/en.xml")));
  EXPECT_EQ(_(nullptr, "Это \"<i>\"\nвсё: "), "That is \"all\": ");
  EXPECT_THAT(Result("locales/ru/errors.xml").toStdString(),
              HasSubstr("<MODULE ID=\"omens\">\n<ERROR ID=\"7\"><TEXT>Поздно</TEXT>"));
  EXPECT_EQ(XmlNode::Parse(Result("xml/omens.xml")).Children("OMEN").size(), 2u);
  EXPECT_EQ(Result("omens/page.txt"), "as it is");
  // The leftover must be gone after the run; a missing file reads as empty.
  EXPECT_EQ(Result("stale.txt"), "");
  // Drawn afresh, a picture comes out the same.
  const QString sheet = "pics/units/wolf_sheet.png";
  EXPECT_TRUE(files::Read(folder.filePath("content/" + sheet)).value() == files::Read(Content(sheet)));
}

TEST_F(ContentGenerator, NamesAMalformedLine) {
  // Two parts stand where the well-formed line of the test above has three.
  Write("data/a/errors.txt", "omens 7 | Поздно\n");
  EXPECT_EQ(Run(), 1);
  EXPECT_THAT(complaints, HasSubstr("errors.txt: malformed line: omens 7"));
}

}  // namespace
