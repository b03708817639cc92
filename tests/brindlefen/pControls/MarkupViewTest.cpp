#include <QImage>
#include <functional>

#include "brindlefen/pControls/cMarkupView.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/system/Clipboard.h"
#include "platform/text/TextField.h"
#include "tests/brindlefen/pControls/KitTest.h"
#include "tools/scenario/TextSearch.h"

namespace {

constexpr double WIDTH = 180, HEIGHT = 300;
constexpr Point CORNER(3, 35);
constexpr Color BACKGROUND = 0x241708, LINE = 0x734A29;

// Lines as the chat makes them: a name that links, a break, and a text that wraps.
QStringList Lines(int count, int words) {
  QStringList lines;
  for (int index = 0; index < count; ++index) {
    QString text;
    for (int word = 0; word < words + index % 7; ++word) text += QString(" слово%1").arg(word);
    lines << QString("<font color=\"#FFE794\"><a href=\"event:name%1\">Мирон%1:</a></font><br>%2 номер %1<br>")
                 .arg(index)
                 .arg(text);
  }
  return lines;
}

class MarkupView : public KitTest {
 protected:
  // Ctrl+A is a hot key of the game, which the stage takes before any text: here it is free for the text.
  void SetUp() override { cGameOptions::SetOptions("keyboardEvent", {{"auction", "ctrl+shift+q"}}); }

  Ref<cMarkupView> NewView(const QStringList& lines, double size = 10, std::optional<double> growth = {}) {
    const auto made = panel->AddChild(New<cMarkupView>({.width = WIDTH,
                                                        .height = HEIGHT,
                                                        .format = {.size = size, .color = 0xFFFFFF},
                                                        .background = BACKGROUND,
                                                        .border = LINE,
                                                        .keepWordsWhole = growth}),
                                      CORNER.x, CORNER.y);
    for (const QString& line : lines) made->Append(Markup::Own(line));
    client.Settle();
    return made;
  }

  // One field of all the lines, in the view's place and looks.
  Ref<TextField> NewField(const QStringList& lines) {
    const auto field = panel->AddChild(New<TextField>(), CORNER.x, CORNER.y);
    field->SetDefaultFormat({.size = 10, .color = 0xFFFFFF});
    field->SetWordWrap(true);
    field->SetMultiline(true);
    field->SetBackground(BACKGROUND);
    field->SetBorder(LINE);
    field->Resize(WIDTH, HEIGHT);
    field->SetHtml(Markup::Own(lines.join(QString())));
    return field;
  }

  // The screen with one field of all the lines scrolled to that line, and with the view after the step; newest first,
  // the field has them the other way round.
  std::pair<QImage, QImage> BothAfter(const QStringList& lines, const std::function<int(TextField&)>& scrollField,
                                      const std::function<void(cMarkupView&)>& step, bool isNewestFirst = false) {
    const auto field = NewField(isNewestFirst ? QStringList(lines.crbegin(), lines.crend()) : lines);
    field->SetScrollLine(scrollField(*field));
    client.Settle();
    const QImage fieldShows = client.Screen().Image().copy();
    field->Destroy();

    const auto view = NewView(lines);
    step(*view);
    client.Settle();
    const QImage viewShows = client.Screen().Image().copy();
    view->Destroy();
    return {fieldShows, viewShows};
  }

  // The screen and the clipboard after the same steps of the pointer and the keys, with one field of all the lines and
  // with the view.
  struct Outcome {
    QImage shows;
    QString copied;
    bool operator==(const Outcome&) const = default;
  };
  std::pair<Outcome, Outcome> BothAfterSteps(const QStringList& lines, const std::function<void()>& steps) {
    const auto field = NewField(lines);
    const auto after = [&] {
      Clipboard::SetText({});
      client.Settle();
      steps();
      client.Settle();
      return Outcome{client.Screen().Image().copy(), Clipboard::Text()};
    };
    const Outcome fieldDid = after();
    field->Destroy();
    const auto view = NewView(lines);
    const Outcome viewDid = after();
    view->Destroy();
    return {fieldDid, viewDid};
  }

  static Point At(double x, double y) { return {CORNER.x + x, CORNER.y + y}; }
};

}  // namespace

// Scrolled anywhere, the view paints what one field of all its lines paints, and in either order.
TEST_F(MarkupView, ShowsWhatAFieldOfAllItsLinesDoes) {
  const QStringList lines = Lines(60, 12);
  const auto top = [](TextField&) { return 1; };
  const auto end = [](TextField& field) { return field.MaxScrollLine(); };
  const std::vector<std::tuple<const char*, std::function<int(TextField&)>, std::function<void(cMarkupView&)>>> cases =
      {
          {"as opened", top, [](cMarkupView&) {}},
          {"down by some lines", [](TextField&) { return 1 + 37; }, [](cMarkupView& view) { view.ScrollBy(37); }},
          {"at the end", end, [](cMarkupView& view) { view.ScrollToEnd(); }},
          {"past the end and back", [](TextField& field) { return field.MaxScrollLine() - 5; },
           [](cMarkupView& view) {
             view.ScrollBy(100000);
             view.ScrollBy(-5);
           }},
          {"the thumb at the end", end, [](cMarkupView& view) { view.ScrollToShare(1); }},
          {"the thumb at the top after the end", top,
           [](cMarkupView& view) {
             view.ScrollToEnd();
             view.ScrollToShare(0);
           }},
      };
  for (const auto& [name, scrollField, step] : cases) {
    SCOPED_TRACE(name);
    const auto [fieldShows, viewShows] = BothAfter(lines, scrollField, step);
    EXPECT_TRUE(fieldShows == viewShows);
  }
  SCOPED_TRACE("newest first");
  const auto [fieldShows, viewShows] = BothAfter(
      lines, [](TextField&) { return 20; },
      [](cMarkupView& view) {
        view.SetNewestFirst(true);
        view.ScrollToTop();
        view.ScrollBy(19);
      },
      true);
  EXPECT_TRUE(fieldShows == viewShows);
}

// A paragraph that ends with a line end of its text, as a log's rows do, or with a <br> inside tags that close after
// it, is shown as one that ends with a <br>: with no empty line after it.
TEST_F(MarkupView, TakesALineEndOrABreakBeforeClosingTagsForTheParagraphsEnd) {
  const std::vector<std::pair<const char*, std::function<QString(const QString&)>>> endings = {
      {"a line end", [](const QString& line) { return line.left(line.size() - 4) + "\n"; }},
      {"a break in bold", [](const QString& line) { return "<font size='9'><b>" + line + "</b></font>"; }},
  };
  for (const auto& [ending, made] : endings) {
    QStringList lines;
    for (const QString& line : Lines(40, 12)) lines << made(line);
    for (const auto& [name, scrollField, step] :
         std::vector<std::tuple<const char*, std::function<int(TextField&)>, std::function<void(cMarkupView&)>>>{
             {"as opened", [](TextField&) { return 1; }, [](cMarkupView&) {}},
             {"at the end", [](TextField& field) { return field.MaxScrollLine(); },
              [](cMarkupView& view) { view.ScrollToEnd(); }}}) {
      SCOPED_TRACE(std::string(ending) + ", " + name);
      const auto [fieldShows, viewShows] = BothAfter(lines, scrollField, step);
      EXPECT_TRUE(fieldShows == viewShows);
    }
  }
}

// Lines in a font smaller than the view's fill it down to its foot, wherever it is scrolled, as in one field of all of
// them.
TEST_F(MarkupView, FillsItsHeightWithLinesInASmallerFont) {
  QStringList lines;
  for (int index = 0; index < 200; ++index) lines << QString("<font size='-2'>%1. Тема %1</font><br>").arg(index + 1);
  for (const auto& [name, scrollField, step] :
       std::vector<std::tuple<const char*, std::function<int(TextField&)>, std::function<void(cMarkupView&)>>>{
           {"as opened", [](TextField&) { return 1; }, [](cMarkupView&) {}},
           {"down by some lines", [](TextField&) { return 1 + 37; }, [](cMarkupView& view) { view.ScrollBy(37); }},
           {"at the end", [](TextField& field) { return field.MaxScrollLine(); },
            [](cMarkupView& view) { view.ScrollToEnd(); }}}) {
    SCOPED_TRACE(name);
    const auto [fieldShows, viewShows] = BothAfter(lines, scrollField, step);
    EXPECT_TRUE(fieldShows == viewShows);
  }
}

// The text is selected by the pointer and the keys and copied over all the lines, in sight or not, as in one field of
// all of them.
TEST_F(MarkupView, SelectsAndCopiesWhatAFieldOfAllItsLinesDoes) {
  QStringList lines = Lines(60, 12);
  lines.insert(3, QString());
  lines.insert(9, "<br>");
  lines.insert(20, "<b>&lt;жирный&gt;</b> &amp; 'a' \"b\"<br>");
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"a drag below the view, past its edge",
       [&] {
         client.Drag(At(30, 60), At(100, HEIGHT + 80));
         client.Key("ctrl+c");
       }},
      {"a drag out of the view above and back",
       [&] {
         client.Wheel(At(90, 150), -12);
         client.Drag(At(150, 280), At(20, -40));
         client.Key("ctrl+insert");
       }},
      {"keys after a click",
       [&] {
         client.Click(At(60, 100));
         for (const char* key : {"down", "down", "pagedown", "shift+pagedown", "shift+down", "shift+end", "ctrl+c"})
           client.Key(key);
       }},
      {"word by word, across lines",
       [&] {
         client.Click(At(5, 40));
         for (const char* key : {"ctrl+left", "ctrl+left", "left", "shift+ctrl+right", "shift+ctrl+right",
                                 "shift+right", "shift+home", "ctrl+c", "right", "up", "pageup", "shift+pagedown"})
           client.Key(key);
       }},
      // The field scrolls its caret's empty line after the last line break into sight, beyond the view's end.
      {"all of it",
       [&] {
         client.Click(At(60, 100));
         client.Key("ctrl+a");
         client.Key("ctrl+c");
         client.Key("ctrl+home");
       }},
      {"from the end to the beginning",
       [&] {
         client.Click(At(60, 100));
         client.Key("ctrl+end");
         client.Key("shift+ctrl+home");
         client.Key("ctrl+c");
         client.Key("shift+pagedown");
       }},
      {"a double click",
       [&] {
         client.DoubleClick(At(60, 100));
         client.Key("ctrl+c");
       }},
      {"a selection that the focus leaves",
       [&] {
         client.Drag(At(30, 60), At(100, 200));
         client.Click(At(600, 500));
       }},
  };
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    const auto [fieldDid, viewDid] = BothAfterSteps(lines, step);
    EXPECT_TRUE(fieldDid.shows == viewDid.shows);
    if (fieldDid.shows != viewDid.shows && qEnvironmentVariableIsSet("SHOTS")) {
      fieldDid.shows.save(QString("/tmp/mv-%1-field.png").arg(name));
      viewDid.shows.save(QString("/tmp/mv-%1-view.png").arg(name));
    }
    EXPECT_EQ(viewDid.copied.toStdString(), fieldDid.copied.toStdString());
  }
  SCOPED_TRACE("by single steps over empty lines");
  const auto [fieldDid, viewDid] = BothAfterSteps({"раз два<br>", "", "", "три<br>", "<br>", "", "четыре<br>"}, [&] {
    client.Click(At(100, 5));
    for (const char* key : {"ctrl+end",
                            "shift+left",
                            "shift+left",
                            "shift+left",
                            "shift+left",
                            "shift+left",
                            "shift+left",
                            "shift+left",
                            "shift+ctrl+left",
                            "shift+ctrl+left",
                            "ctrl+c",
                            "ctrl+home",
                            "right",
                            "right",
                            "right",
                            "right",
                            "right",
                            "right",
                            "right",
                            "right",
                            "right",
                            "shift+ctrl+right",
                            "shift+ctrl+right",
                            "shift+down"})
      client.Key(key);
  });
  EXPECT_TRUE(fieldDid.shows == viewDid.shows);
  EXPECT_EQ(viewDid.copied.toStdString(), fieldDid.copied.toStdString());
  SCOPED_TRACE("by words over lines that hold none, or one only by a reference");
  const auto [fieldPassed, viewPassed] = BothAfterSteps(
      {"раз два<br>", "—— · ——<br>", "<font color='#FFE794'>··· !</font><br>", "&#1076;&amp;<br>",
       "<img src='x.png'> —<br>", "<3 —<br>", "·<br>", "четыре пять<br>"},
      [&] {
        client.Click(At(100, 5));
        for (const char* key : {"ctrl+home", "ctrl+right", "ctrl+right", "ctrl+right", "ctrl+right", "shift+ctrl+right",
                                "shift+ctrl+right", "ctrl+c", "ctrl+end", "ctrl+left", "ctrl+left", "shift+ctrl+left",
                                "shift+ctrl+left", "shift+ctrl+left"})
          client.Key(key);
        client.Key("ctrl+c");
      });
  EXPECT_TRUE(fieldPassed.shows == viewPassed.shows);
  EXPECT_EQ(viewPassed.copied.toStdString(), fieldPassed.copied.toStdString());
}

// A selection stays on its letters while lines come and go; the store emptied under it leaves nothing to copy.
TEST_F(MarkupView, ASelectionKeepsToItsLettersWhileLinesComeAndGo) {
  const auto view = NewView(Lines(30, 5));
  view->SetNewestFirst(true);
  view->ScrollToTop();
  client.DoubleClick("номер");
  for (QString line : Lines(5, 3)) view->Append(Markup::Own(line.replace("Мирон", "Ждан")));
  for (int dropped = 0; dropped < 3; ++dropped) view->DropOldest();
  client.Settle();
  client.Key("ctrl+c");
  client.ExpectClipboard("номер");
  client.Key("shift+ctrl+end");
  client.Key("ctrl+c");
  EXPECT_TRUE(Clipboard::Text().endsWith("номер 3\n")) << Clipboard::Text().right(40).toStdString();
  // The oldest lines go with one end of the selection in them.
  for (int dropped = 0; dropped < 10; ++dropped) view->DropOldest();
  client.Key("ctrl+c");
  EXPECT_TRUE(Clipboard::Text().endsWith("номер 13\n")) << Clipboard::Text().right(40).toStdString();
  view->Clear();
  Clipboard::SetText("before");
  client.Key("ctrl+c");
  client.Key("ctrl+a");
  client.Key("shift+down");
  client.Wheel(At(90, 150), -2);
  client.ExpectClipboard("before");
  view->Append("<br>");
  client.Click(At(60, 5));
  client.Key("ctrl+a");
  client.Key("ctrl+c");
  client.ExpectClipboard("\n");
}

// Odd lines show, scroll, select and copy without harm: empty ones, unclosed markup, and one of a million letters.
TEST_F(MarkupView, OddLinesDoNoHarm) {
  const QString huge = QString(1'000'000, u'ж');
  const auto view = NewView({QString(), "<b>не закрыто<br>", "<font color='#FF0000'><a href='event:x'>ссылка", huge,
                             "<br>", QString(), "последняя<br>"},
                            10, 0);
  view->ScrollToEnd();
  client.See("последняя");
  view->ScrollToMark({.paragraph = 1'000'000, .line = 5});
  view->ScrollToTop();
  client.See("не закрыто");
  client.Click(At(60, 5));
  client.Key("ctrl+a");
  client.Key("ctrl+c");
  EXPECT_TRUE(Clipboard::Text() == "не закрыто\nссылка\n" + huge + "\n\nпоследняя\n");
  client.Drag(At(60, 5), At(60, HEIGHT + 300));
  view->DropOldest();
  view->DropOldest();
  view->SetNewestFirst(true);
  view->ScrollToShare(0.5);
  client.Key("shift+pagedown");
  client.Key("ctrl+c");
  view->Clear();
  client.Wheel(At(60, 50), -3);
  EXPECT_EQ(view->ScrolledShare(), 0);
}

// A notch of the wheel moves a text as far with a scroll bar as without one: the bar's pixels are no lines.
TEST_F(MarkupView, AScrollBarScrollsATextByTheWheelsLines) {
  const auto view = NewView(Lines(60, 12));
  panel->AddChild(New<cScrollbar>(Main(), cScrollbar::Options{.target = view}));
  client.Wheel(At(90, 150), -1);
  EXPECT_EQ(view->TopMark().paragraph, 0);
  EXPECT_EQ(view->TopMark().line, 3);

  const auto field = panel->AddChild(New<TextField>(), 400, 35);
  field->SetWordWrap(true);
  field->SetMultiline(true);
  field->Resize(200, 200);
  QString text;
  for (int line = 1; line <= 100; ++line) text += QString("строка %1\n").arg(line);
  field->SetText(text);
  client.Wheel("строка 2", -1);
  const int alone = field->ScrollLine();
  EXPECT_EQ(alone, 4);
  panel->AddChild(New<cScrollbar>(Main(), cScrollbar::Options{.target = field}));
  client.Wheel("строка 5", -2);
  EXPECT_EQ(field->ScrollLine(), alone + 6);
}

// Only the lines in sight are laid out, wherever the view goes, and the thumb's end shows the last line exactly.
TEST_F(MarkupView, LaysOutOnlyWhatItShows) {
  const auto view = NewView(Lines(100'000, 30));
  client.See("Мирон0:");
  EXPECT_LT(view->CountedCount(), 40);
  view->ScrollToShare(0.5);
  client.Settle();
  EXPECT_LT(view->CountedCount(), 80);
  EXPECT_NEAR(view->ScrolledShare(), 0.5, 0.05);
  // The lines of a paragraph vary little, so the estimate puts the middle of the travel near the middle paragraph.
  EXPECT_NEAR(static_cast<double>(view->TopMark().paragraph), 50'000, 2'000);
  view->ScrollToShare(1);
  client.See("номер 99999");
  EXPECT_EQ(view->ScrolledShare(), 1);
  EXPECT_LT(view->CountedCount(), 120);
  // The last line stands at the foot: the view goes no further.
  view->ScrollBy(10);
  client.See("номер 99999");
  view->SetNewestFirst(true);
  view->ScrollToTop();
  client.See("Мирон99999:");
  client.NotSee("Мирон0:");
  EXPECT_LT(view->CountedCount(), 160);
}

// Paragraphs given by a maker are made only as they are needed, wherever the view goes, and show, scroll and copy as
// those given whole do.
TEST_F(MarkupView, MakesOnlyTheParagraphsThatItNeeds) {
  const QStringList lines = Lines(100'000, 30);
  const auto made = std::make_shared<int>(0);
  const auto make = Unowned([lines, made](int index) {
    ++*made;
    return Markup::Own(lines[index]);
  });
  const auto view = NewView({});
  view->AppendMade(static_cast<int>(lines.size()), make);
  client.See("Мирон0:");
  EXPECT_LT(*made, 40);
  view->ScrollToShare(0.5);
  client.Settle();
  EXPECT_LT(*made, 80);
  EXPECT_NEAR(static_cast<double>(view->TopMark().paragraph), 50'000, 2'000);
  view->ScrollToShare(1);
  client.See("номер 99999");
  EXPECT_LT(*made, 120);
  view->Destroy();

  const QStringList few = Lines(60, 12);
  const auto steps = [&] {
    client.Wheel(At(50, 50), -4);
    client.Drag(At(20, 40), At(60, 200));
    client.Key("ctrl+c");
  };
  const auto field = NewField(few);
  Clipboard::SetText({});
  client.Settle();
  steps();
  client.Settle();
  const Outcome fieldDid{client.Screen().Image().copy(), Clipboard::Text()};
  field->Destroy();
  const auto lazy = NewView({});
  lazy->AppendMade(static_cast<int>(few.size()), Unowned([few](int index) { return Markup::Own(few[index]); }));
  Clipboard::SetText({});
  client.Settle();
  steps();
  client.Settle();
  EXPECT_TRUE(fieldDid == (Outcome{client.Screen().Image().copy(), Clipboard::Text()}));
  EXPECT_FALSE(fieldDid.copied.isEmpty());
}

// A mark names a line of a paragraph, which stays in view while paragraphs come on top and go at the foot.
TEST_F(MarkupView, AMarkKeepsItsLinesWhileLinesComeAndGo) {
  const auto view = NewView(Lines(40, 12));
  view->SetNewestFirst(true);
  view->ScrollToTop();
  view->ScrollBy(25);
  const cMarkupView::Mark mark = view->TopMark();
  client.Settle();
  const QImage before = client.Screen().Image().copy();
  for (QString line : Lines(10, 3)) view->Append(Markup::Own(line.replace("Мирон", "Ждан")));
  view->DropOldest();
  view->ScrollToMark(mark);
  client.Settle();
  EXPECT_TRUE(client.Screen().Image() == before);
  client.NotSee("Ждан");
}

// A click on a link reports its target; the text is selected and copied as in a field.
TEST_F(MarkupView, LinksAreReportedAndTextIsCopied) {
  const auto view = NewView(Lines(30, 5));
  QString clicked;
  view->On(Event::LINK, client.Weak([&clicked](Event& event) { clicked = event.text; }));
  client.Click("Мирон1:");
  EXPECT_EQ(clicked, "name1");
  client.DoubleClick("слово3");
  client.Key("ctrl+c");
  client.ExpectClipboard("слово3");
}

// A word too long for a line makes the text smaller, by up to two points, once, as its line comes; scrolling
// changes nothing.
TEST_F(MarkupView, KeepsWordsWholeAsLinesCome) {
  QStringList lines = Lines(30, 5);
  const auto view = NewView(lines, 12, 0);
  client.Settle();
  const QImage unchanged = client.Screen().Image().copy();
  view->Append(Markup::Own("<br>" + QString(28, u'ж') + "<br>"));
  view->ScrollToTop();
  client.Settle();
  EXPECT_FALSE(client.Screen().Image() == unchanged);
  view->ScrollToEnd();
  client.Settle();
  const QImage atEnd = client.Screen().Image().copy();
  view->ScrollToTop();
  view->ScrollToEnd();
  client.Settle();
  EXPECT_TRUE(client.Screen().Image() == atEnd);
  EXPECT_TRUE(scenario::IsShownWhole(QString(28, u'ж')));
  // A larger size looks at the lines that came before it: the shortest word that breaks at 14 points.
  const auto breaks = [](const QString& word, double size) {
    const auto field = New<TextField>();
    field->SetDefaultFormat({.size = size});
    field->SetWordWrap(true);
    field->SetMultiline(true);
    field->Resize(WIDTH, HEIGHT);
    field->SetText(word);
    return !field->BrokenWord().isEmpty();
  };
  QString word = "ю";
  while (!breaks(word, 14)) word += u'ю';
  ASSERT_FALSE(breaks(word, 12));
  const auto larger = NewView({"<br>" + word + "<br>"}, 10, 0);
  // And the same at a size that it has seen before.
  for (const double size : {14.0, 12.0, 14.0}) {
    larger->SetFontSize(size);
    client.Settle();
    EXPECT_EQ(larger->Children().front().As<TextField>()->BrokenWord(), QString());
  }
}

// One text of markup cut into paragraphs at its line breaks shows in the view what it shows in one field: tags open
// across a break, links, headings and a text that ends without a break.
TEST_F(MarkupView, AMarkupTextCutAtItsBreaksShowsAsTheWholeText) {
  const QString entries =
      "<font size='-2'>1. <a href='event:forum?n=0'>Тема</a> один<br>2. <b>Тема <i>два</i><br>"
      "дальше</b> строка<br>3. a &lt;b&gt; c<br></font>";
  for (const QString& html :
       {"<br><p align='center'><b>Заголовок:</b></p>" + entries + "<br><p align='center'><b>Пусто:</b></p>",
        entries + "\nхвост без разрыва", QString("<font color='#FFE794'>один<br>два<br>три</font><br>")}) {
    SCOPED_TRACE(html.toStdString());
    const auto field = NewField({html});
    client.Settle();
    const QImage fieldShows = client.Screen().Image().copy();
    field->Destroy();
    QStringList paragraphs;
    for (const Markup& paragraph : cMarkupView::Paragraphs(Markup::Own(html))) paragraphs << paragraph.Html();
    const auto view = NewView(paragraphs);
    const QImage viewShows = client.Screen().Image().copy();
    view->Destroy();
    EXPECT_TRUE(fieldShows == viewShows);
  }
}
