#include <QImage>
#include <functional>

#include "brindlefen/pControls/cMarkupView.h"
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
  Ref<cMarkupView> NewView(const QStringList& lines, double size = 10, std::optional<double> growth = {}) {
    const auto made = panel->AddChild(New<cMarkupView>({.width = WIDTH,
                                                        .height = HEIGHT,
                                                        .format = {.size = size, .color = 0xFFFFFF},
                                                        .background = BACKGROUND,
                                                        .border = LINE,
                                                        .keepWordsWhole = growth}),
                                      CORNER.x, CORNER.y);
    for (const QString& line : lines) made->Append(line);
    client.Settle();
    return made;
  }

  // The screen with one field of all the lines scrolled to that line, and with the view after the step; newest first,
  // the field has them the other way round.
  std::pair<QImage, QImage> BothAfter(const QStringList& lines, const std::function<int(TextField&)>& scrollField,
                                      const std::function<void(cMarkupView&)>& step, bool isNewestFirst = false) {
    const auto field = panel->AddChild(New<TextField>(), CORNER.x, CORNER.y);
    field->SetDefaultFormat({.size = 10, .color = 0xFFFFFF});
    field->SetWordWrap(true);
    field->SetMultiline(true);
    field->SetBackground(BACKGROUND);
    field->SetBorder(LINE);
    field->Resize(WIDTH, HEIGHT);
    field->SetHtml((isNewestFirst ? QStringList(lines.crbegin(), lines.crend()) : lines).join(QString()));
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

// A mark names a line of a paragraph, which stays in view while paragraphs come on top and go at the foot.
TEST_F(MarkupView, AMarkKeepsItsLinesWhileLinesComeAndGo) {
  const auto view = NewView(Lines(40, 12));
  view->SetNewestFirst(true);
  view->ScrollToTop();
  view->ScrollBy(25);
  const cMarkupView::Mark mark = view->TopMark();
  client.Settle();
  const QImage before = client.Screen().Image().copy();
  for (QString line : Lines(10, 3)) view->Append(line.replace("Мирон", "Ждан"));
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
  view->Append("<br>" + QString(28, u'ж') + "<br>");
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
}
