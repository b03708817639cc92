/*
 * Drives the log window through the screen, mouse, keys and clipboard and holds it to two
 * standards: a plain text field given the same text, and fixed bounds on lines and characters. The
 * comparison opens the log, reads its text, runs a set of steps and records pixels and clipboard,
 * then closes it and repeats the steps on the field. The other tests append text while the log is
 * open or closed, and check what is in sight, how many lines the view has counted and what text
 * the log keeps. Toggle both opens and closes the log, so the calls must stay paired within a
 * test.
 */
#include <QImage>
#include <functional>

#include "brindlefen/cMain.h"
#include "brindlefen/pControls/cMarkupView.h"
#include "brindlefen/pWire/cLogWindow.h"
#include "platform/system/Clipboard.h"
#include "platform/text/TextField.h"
#include "tests/brindlefen/pControls/KitTest.h"

namespace {

// The comparison is of the whole screen, so the field must cover exactly the rectangle of the
// log's text; a pixel of difference here fails every case.
constexpr double WIDTH = 794, HEIGHT = 500;
constexpr Point CORNER(3, 35);

QString Paragraphs(int count, int length) {
  QStringList lines;
  for (int index = 0; index < count; ++index) {
    QString line = QString("line %1:").arg(index);
    for (int word = 0; line.size() < length; ++word) line += QString(" w%1x%2").arg(index).arg(word);
    lines << line.left(length);
  }
  return lines.join(u'\n');
}

class LogView : public KitTest {
 protected:
  void SetUp() override { Main().ClearLogText(); }

  // The screen after the same steps with the log shown, and with one field of all the text that it shows, set up as
  // the log is.
  std::pair<QImage, QImage> BothAfter(const QString& text, const std::function<void()>& steps) {
    // The text is read after Toggle, so that anything opening the log adds to it reaches the field
    // too. The clipboard is emptied before each half; otherwise a step that copies nothing would
    // be judged by an earlier copy.
    Main().ClearLogText();
    Main().AppendLogText(text);
    Main().GetLog().Toggle();
    const QString shown = Main().GetLog().GetText();
    Clipboard::SetText({});
    client.Settle();
    steps();
    // A deep copy, which stays as it is when the screen is drawn again for the field.
    const QImage viewShows = client.Screen().Image().copy();
    viewClipboard = Clipboard::Text();
    // The log must be closed before the field is drawn, or the second picture would hold both.
    Main().GetLog().Toggle();
    Clipboard::SetText({});

    const auto field = panel->AddChild(New<TextField>(), CORNER.x, CORNER.y);
    field->SetDefaultFormat({.size = 10});
    field->SetWordWrap(true);
    field->SetMultiline(true);
    field->SetBackground(0xFFFFFF);
    field->Resize(WIDTH, HEIGHT);
    field->SetText(shown);
    // The last scroll line depends on the format, wrapping, width and text, so this comes after
    // them. It starts the field at its foot, where the log opens.
    field->SetScrollLine(field->MaxScrollLine());
    client.Settle();
    steps();
    const QImage fieldShows = client.Screen().Image().copy();
    fieldClipboard = Clipboard::Text();
    field->Destroy();
    return {fieldShows, viewShows};
  }

  static Point At(double x, double y) { return {CORNER.x + x, CORNER.y + y}; }

  // What the latest BothAfter found on the clipboard after each half; the next call overwrites
  // both.
  QString viewClipboard, fieldClipboard;
};

}  // namespace

// Whatever the text and however it is scrolled or selected, the view paints what one field of the whole text paints,
// and copies what it copies.
TEST_F(LogView, ShowsAndCopiesWhatAFieldOfTheWholeTextDoes) {
  // Tags, an entity, quotes, a tab and "\r\n" must come out of the markup view as they do from the
  // field.
  const QString shortText = "Время работы: 0:05\n\tОбработано запросов: 3\n<b>&amp;</b> 'a' \"b\"\r\nконец";
  const QString wrapped = Paragraphs(120, 230) + "\n";
  // The runs of 600 and 9000 letters have no space to wrap at, and a lone "\r" stands between two
  // paragraphs.
  const QString mixed = "\n\n" + QString(600, u'ж') + "\n" + Paragraphs(30, 400) + "\n\nlast " + QString(9000, u'q') +
                        "\r" + Paragraphs(40, 20);
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"as opened", [] {}},
      {"the wheel up, then down",
       [&] {
         client.Wheel(At(400, 250), 7);
         client.Wheel(At(400, 250), -2);
       }},
      {"the wheel far up", [&] { client.Wheel(At(400, 250), 300); }},
      {"keys after a click",
       [&] {
         // The click gives the focus, without which the keys would not reach the text.
         client.Click(At(300, 200));
         for (const char* key : {"down", "down", "pageup", "pageup", "up", "end", "shift+pagedown", "shift+down"})
           client.Key(key);
         client.Key("ctrl+c");
       }},
      {"word by word, and beyond both ends",
       [&] {
         client.Wheel(At(400, 250), 9);
         client.Click(At(500, 8));
         // Each key goes on from the caret and selection that the one before left, so the order is
         // part of the case: the selection reaches the start, swings over to the end, and is then
         // dropped by a plain arrow.
         for (const char* key :
              {"ctrl+left", "ctrl+left", "shift+ctrl+right", "home", "up", "up", "pagedown", "pagedown", "pagedown",
               "shift+ctrl+home", "shift+ctrl+end", "left", "right", "pageup"})
           client.Key(key);
       }},
      {"a selection that the focus leaves",
       [&] {
         client.Drag(At(30, 60), At(400, 300));
         // 900 is past the width of 794 and 560 past the height of 500, so this click lands
         // outside.
         client.Click(At(900, 560));
       }},
      {"a drag below the view",
       [&] {
         client.Wheel(At(400, 250), 40);
         client.Drag(At(200, 100), At(250, 580));
         // The usual keys for cutting: both the text left on the screen and the clipboard must
         // match the field's.
         client.Key("shift+delete");
       }},
      {"a drag out of the view and back",
       [&] {
         client.Wheel(At(400, 250), 12);
         client.Drag(At(150, 480), At(20, 40));
         client.Key("ctrl+insert");
       }},
      {"a double and a triple click",
       [&] {
         client.Wheel(At(400, 250), 4);
         client.DoubleClick(At(100, 100));
         client.Key("ctrl+c");
         // A further press at the same point makes the third click. The copy came before it, so
         // the clipboard tests the double click and the picture the triple one.
         client.Press(At(100, 100));
         client.Release(At(100, 100));
       }},
      {"the whole text", [&] {
         client.Click(At(10, 10));
         client.Key("ctrl+home");
         client.Key("ctrl+shift+end");
         client.Key("ctrl+c");
         // The clipboard already holds the whole selection; these two keys shrink it for the
         // picture.
         client.Key("shift+left");
         client.Key("shift+ctrl+left");
       }}};
  for (const QString& text : {shortText, wrapped, mixed}) {
    for (const auto& [name, step] : steps) {
      SCOPED_TRACE(QString("%1, %2 characters").arg(name).arg(text.size()).toStdString());
      const auto [fieldShows, viewShows] = BothAfter(text, step);
      EXPECT_TRUE(fieldShows == viewShows);
      // With SHOTS set in the environment, a mismatch leaves both pictures in /tmp, named by step
      // and text length so that cases don't overwrite each other.
      if (fieldShows != viewShows && qEnvironmentVariableIsSet("SHOTS")) {
        fieldShows.save(QString("/tmp/log-%1-%2-field.png").arg(name).arg(text.size()));
        viewShows.save(QString("/tmp/log-%1-%2-view.png").arg(name).arg(text.size()));
      }
      // Long texts are told apart by their length and their ends.
      EXPECT_TRUE(viewClipboard == fieldClipboard)
          << viewClipboard.size() << " characters: " << viewClipboard.left(30).toStdString() << "…"
          << viewClipboard.right(30).toStdString() << ", not " << fieldClipboard.size();
    }
  }
}

// Only the lines in sight are laid out, wherever the view is, and the last line stands at the foot.
TEST_F(LogView, LaysOutOnlyWhatItShows) {
  Main().AppendLogText(Paragraphs(40'000, 200));
  Main().GetLog().Toggle();
  // The log is taken to be the dialog's last child; the assertion stops the test if another type
  // stands there.
  const auto view = Main().GetDialogSprite()->ChildAt(Main().GetDialogSprite()->ChildCount() - 1).As<cMarkupView>();
  ASSERT_TRUE(view);
  client.See("line 39999:");
  client.NotSee("line 39978:");
  EXPECT_LT(view->CountedCount(), 100);
  // The wheel counts the lines of what it passes, and no more.
  int passed = 0;
  // The allowance adds up, since counted lines stay counted: 115 after the first turn, 1615 after
  // the second and 16615 after the third, still well short of 40,000.
  for (int notches : {5, 500, 5000}) {
    client.Wheel(Point(400, 250), notches);
    passed += 3 * notches;
    EXPECT_LT(view->CountedCount(), 100 + passed);
  }
  // Without the focus the key must do nothing. After the click it goes to the foot, marked by text
  // that the test did not append, and the jump must not count the lines between.
  client.Key("ctrl+end");
  client.NotSee("Время работы");
  client.Click(Point(10, 40));
  client.Key("ctrl+end");
  client.See("Время работы");
  EXPECT_LT(view->CountedCount(), 100 + passed);
}

// Lines written while it is shown show where they fall in sight, and the view stays where it was, as a field's does;
// a line written in pieces shows whole.
TEST_F(LogView, WrittenLinesShowWhereTheyFallAndMoveNothing) {
  Main().GetLog().Toggle();
  Main().ClearLogText();
  Main().AppendLogText("first");
  Main().AppendLogText(" half\nsecond");
  client.See("first half");
  client.See("second");
  // The view stands at the top, so a thousand lines added below must not move it; closing and
  // reopening brings it to the end.
  Main().AppendLogText("\n" + Paragraphs(1000, 200));
  client.See("first half");
  client.NotSee("line 999:");
  Main().GetLog().Toggle();
  Main().GetLog().Toggle();
  client.See("line 999:");
  Main().AppendLogText("\n" + Paragraphs(10, 20).replace("line", "added"));
  client.See("Время работы");
  client.NotSee("added 9:");
  client.Wheel(Point(400, 250), -10);
  client.See("added 9:");
  Main().ClearLogText();
  client.NotSee("line");
  // The view had been scrolled far down a text now gone, and must still show a short new one.
  Main().AppendLogText("again");
  client.See("again");
}

// Whoever writes and however, the log holds at most its lines and characters, the oldest going first and the first line
// then telling how many have gone, and a line past its bound is cut with a mark; a secret that the cut meets is masked.
TEST_F(LogView, HoldsABoundedAmount) {
  const QString cut = "… [строка обрезана]";
  const QString longLine = QString(1'000'000, u'x');
  struct Writing {
    const char* name;
    std::function<void()> write;
    // Counted as line breaks plus one, so text ending in a break has an empty last line: 100
    // written lines give 101.
    qsizetype lines;    // that it then holds
    QString firstLine;  // that it then begins with
    QString lastLines;  // that it ends with
  };
  const std::vector<Writing> writings = {
      {"a hundred lines of a million characters",
       [&] {
         for (int line = 0; line < 100; ++line) Main().Debug(longLine + QString::number(line));
       },
       101, QString(cLogWindow::MOST_LINE_LENGTH, u'x') + cut, "x" + cut + "\n"},
      {"a line written in many pieces",
       [&] {
         // The cut falls in the twentieth piece, the one of "t", so the bound applies to the
         // joined line and not to each piece. The text after the break must start a line of its
         // own.
         for (int piece = 0; piece < 30; ++piece) Main().AppendLogText(QString(1000, QChar(u'a' + piece % 26)));
         Main().AppendLogText("\nnext");
       },
       2, QString(1000, u'a') + QString(1000, u'b'), "t" + cut + "\nnext"},
      {"more lines than it holds, one at a time",
       [&] {
         for (int line = 0; line < cLogWindow::MOST_LINES + 7; ++line) Main().Debug(QString("строка %1").arg(line));
       },
       cLogWindow::MOST_LINES + 1, "Старые строки убраны из журнала: 8",
       QString("строка %1\n").arg(cLogWindow::MOST_LINES + 6)},
      {"more lines than it holds, at once",
       [&] {
         Main().Debug("before");
         QStringList lines;
         for (int line = 0; line < 2 * cLogWindow::MOST_LINES; ++line) lines << QString("л%1").arg(line);
         Main().Debug(lines.join("\r\n"));
       },
       cLogWindow::MOST_LINES + 1, QString("Старые строки убраны из журнала: %1").arg(cLogWindow::MOST_LINES + 2),
       QString("л%1\n").arg(2 * cLogWindow::MOST_LINES - 1)},
      {"more characters than it holds",
       [&] {
         for (int line = 0; line < 500; ++line) Main().Debug(QString(cLogWindow::MOST_LINE_LENGTH - 10, u'z') + "!");
       },
       cLogWindow::MOST_CHARACTERS / (cLogWindow::MOST_LINE_LENGTH - 9) + 2, "Старые строки убраны из журнала: 100",
       "z!\n"},
      {"a secret where the line is cut",
       [&] {
         // The text up to the password's opening quote is 31 characters, so with 33 left two of
         // the password fit before the cut, and both must be stars.
         Main().Debug(QString(cLogWindow::MOST_LINE_LENGTH - 33, u'j') +
                      R"({"m":"Login","p":{"n":"a","p":"topsecretpassword"}})");
       },
       2, QString(cLogWindow::MOST_LINE_LENGTH - 33, u'j') + R"({"m":"Login","p":{"n":"a","p":"**)" + cut + "\n",
       cut + "\n"},
      {"a secret that the line's end makes one, past the cut",
       [&] {
         // The message name that makes "a" a secret comes after the cut, so masking has to take
         // account of the line beyond what is kept.
         Main().Debug(R"({"a":"topsecretanswer","p":{"n":")" + QString(2 * cLogWindow::MOST_LINE_LENGTH, u'k') +
                      R"("},"m":"NewPassword"})");
       },
       2, R"({"a":"***","p":{"n":"kkk)", "k" + cut + "\n"},
  };
  for (const bool isShown : {false, true}) {
    for (const Writing& writing : writings) {
      SCOPED_TRACE(QString("%1%2").arg(writing.name).arg(isShown ? ", while it is shown" : "").toStdString());
      // Opened before the clearing, so that nothing opening adds is counted with the writing.
      if (isShown) Main().GetLog().Toggle();
      Main().ClearLogText();
      writing.write();
      if (isShown) {
        client.Settle();
        // What the view holds is what the log holds.
        const auto view =
            Main().GetDialogSprite()->ChildAt(Main().GetDialogSprite()->ChildCount() - 1).As<cMarkupView>();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Count(), writing.lines);
        Main().GetLog().Toggle();
      }
      const QString text = Main().GetLog().GetText();
      EXPECT_EQ(text.count(u'\n') + 1, writing.lines);
      EXPECT_TRUE(text.startsWith(writing.firstLine)) << text.left(80).toStdString();
      EXPECT_TRUE(text.endsWith(writing.lastLines)) << text.right(80).toStdString();
      EXPECT_LE(text.size(), cLogWindow::MOST_CHARACTERS + 2 * cLogWindow::MOST_LINES + 100);
      // Both secrets begin with "top", and no other writing contains it.
      EXPECT_FALSE(text.contains("top"));
    }
  }
}
