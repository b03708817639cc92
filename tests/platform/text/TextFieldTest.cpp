/*
 * Puts markup, layout, painting and editing of a text field to the test through what can be seen
 * from outside: its text, its measures, the HTML it gives back and the pixels it paints. Many
 * tests compare two fields that have to agree, such as two spellings of one markup or a reused
 * layout and a fresh one, so that few numbers depend on the font. Input goes through the Stage,
 * which hands keys to the focused field and pointer events to the one under the pointer. A few
 * tests time the work or count laid out paragraphs, since there the cost itself is what must not
 * grow.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <random>

#include "platform/base/Html.h"
#include "platform/display/Stage.h"
#include "platform/system/Clipboard.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"

namespace {

// The field does not wrap and sizes itself to its text, so Width() and TextWidth() follow the
// markup. It is on the Stage, which lets it be clicked and lets its changes show in NeedsRender().
Ref<TextField> Showing(const QString& html) {
  const auto field = Stage::Get().AddChild(New<TextField>());
  field->SetMultiline(true);
  field->SetAutoSize(AutoSize::Left);
  field->SetHtml(Markup::Own(html));
  return field;
}

// Only a fully opaque pixel of exactly this colour counts. The blended edge of a letter does not
// match, so callers use sizes such as 40, whose strokes have solid pixels inside. Nothing beyond
// the first 200 by 100 pixels is seen.
bool Paints(const DisplayObject& object, Color color) {
  Picture picture(200, 100);
  picture.Draw(object);
  for (int pixel = 0; pixel < 200 * 100; ++pixel) {
    if (picture.Pixel(pixel % 200, pixel / 200) == (0xFF000000 | color)) return true;
  }
  return false;
}

// Gives each test a focused, editable field of 200 by 60 that holds a single line unless the test
// says otherwise. The field is initialised before the constructor's body runs, although it is
// declared below it.
class Editing : public testing::Test {
 protected:
  Editing() {
    field->SetEditable(true);
    field->Resize(200, 60);
    field->TakeFocus();
  }

  // Sends a key without a character, as for shortcuts and arrows; Type() does the reverse and
  // sends characters with key code 0.
  static void Press(int key, Modifiers keys = {}) { Stage::Get().InputKeyPress(key, {}, keys); }
  static void Type(const QString& text) {
    for (const QChar character : text) Stage::Get().InputKeyPress(0, character, {}, character);
  }

  const Ref<TextField> field = Stage::Get().AddChild(New<TextField>());
};

}  // namespace

TEST(Markup, ForgivesWhatServersWrite) {
  // Each break reads as one \r, whether it comes from a br, a newline or the end of a paragraph
  // that has text after it. Character numbers may be decimal or hexadecimal (1071 is Я, 0x42 is
  // B), and an unknown entity stays as it was written.
  const std::pair<const char*, const char*> cases[] = {
      {"a<BR>b<br/>c\nd", "a\rb\rc\rd"},
      {"<b>open <i>and never closed", "open and never closed"},
      {"</font>stray <unknown x=1>tags</unknown>", "stray tags"},
      {"runs   of blanks", "runs   of blanks"},
      {"&lt;&amp;&quot;&#1071;&#x42;&nope;", "<&\"ЯB&nope;"},
      {"<p align='center'>one</p><P>two</P>three", "one\rtwo\rthree"},
  };
  for (const auto& [html, text] : cases) EXPECT_EQ(Showing(html)->Text(), text) << html;
}

// Both spellings are compared by the HTML the field writes back, so each pair has to end in the
// same formats. In the last one the relative sizes add up from the outside in: 12 + 2 - 1 = 13. A
// closing font tag also ends the bold that was opened inside it.
TEST(Markup, TagsAndAttributesReadAlikeWhateverTheirCaseAndQuotes) {
  const std::pair<const char*, const char*> cases[] = {
      {"<FONT COLOR='#FF0000' SIZE='14px'>x</FONT>", "<font color=\"#ff0000\" size=14>x</font>"},
      {"<B>b</B><I>i</I><U>u</U>", "<b>b</b><i>i</i><u>u</u>"},
      {"<A HREF='event:a&amp;b' TARGET='_blank'>x</A>", "<a href=\"event:a&b\">x</a>"},
      {"<P ALIGN='CENTER'>x</P>", "<p align=center>x"},
      {"<TEXTFORMAT LEADING='2' INDENT=3>x</TEXTFORMAT>", "<textformat leading=2 indent='3'>x</textformat>"},
      {"<IMG SRC='a.png' WIDTH='5' HEIGHT='6'>", "<img src=a.png width=5 height=6 />"},
      {"<font face='Arial' color='#ff0000'>x", "<font color='#ff0000'>x</font>"},
      {"<font color='#ff0000'><b>x</font>y", "<font color='#ff0000'><b>x</b></font>y"},
      {"<font size='+2'><font size='-1'>x</font></font>", "<font size='13'>x</font>"},
  };
  for (const auto& [html, same] : cases) EXPECT_EQ(Showing(html)->Html(), Showing(same)->Html()) << html;
}

TEST(Markup, EscapedTextReadsAsItWasGiven) {
  // The text holds an entity of its own, so the ampersand has to be escaped as well; otherwise
  // "&amp;" would come back as "&".
  const QString text = "<b a='1'>\"x\" &amp; y</b>";
  EXPECT_EQ(Showing(EscapeHtml(text))->Text(), text);
}

TEST(Markup, SizesAreAbsoluteOrRelativeAndShortColoursAreNumbers) {
  const auto heightOf = [](const QString& size) { return Showing("<font size=" + size + ">x</font>")->TextHeight(); };
  // Relative sizes count from the default of 12: 12 + 8 = 20 and 12 - 2 = 10.
  EXPECT_EQ(heightOf("'+8'"), heightOf("\"20px\""));
  EXPECT_EQ(heightOf("'-2'"), heightOf("10"));
  EXPECT_GT(heightOf("20"), heightOf("10"));
  // "#ff" is read as the number 0xFF, which is pure blue, and not as a shorthand with a digit for
  // each channel.
  EXPECT_TRUE(Paints(*Showing("<font color='#ff' size='40'>H</font>"), 0x0000FF));
  // When an attribute is given twice, the later one counts, even if the two differ in case.
  EXPECT_TRUE(Paints(*Showing("<font COLOR='#FF0000' size='40' color='#ff'>H</font>"), 0x0000FF));
}

TEST(Markup, EachSpanKeepsItsOwnFont) {
  const auto widthOf = [](const QString& html) { return Showing(html)->TextWidth(); };
  EXPECT_LT(widthOf("<font size='30'>a</font>WWWW"), widthOf("<font size='30'>aWWWW</font>"));
  EXPECT_GT(widthOf("a<font size='30'>WWWW</font>"), widthOf("aWWWW"));
  // Adds up the alpha of all pixels, so heavier strokes give a larger sum and the colour itself
  // makes no difference.
  const auto inkOf = [](const QString& html) {
    Picture picture(200, 100);
    picture.Draw(*Showing(html));
    int ink = 0;
    for (int pixel = 0; pixel < 200 * 100; ++pixel) ink += picture.Pixel(pixel % 200, pixel / 200) >> 24;
    return ink;
  };
  EXPECT_GT(inkOf("a<b>WWWW</b>"), inkOf("aWWWW"));
  EXPECT_LT(inkOf("<b>a</b>WWWW"), inkOf("<b>aWWWW</b>"));
  // The colour of the second text forces a span of its own without changing its alpha. Equal sums
  // therefore show that the bold of the "a" does not spill over onto plain text.
  EXPECT_EQ(inkOf("<b>a</b>WWWW"), inkOf("<b>a</b><font color='#000001'>WWWW</font>"));
}

// A part that looks like its paragraph's first is painted with the first's colour, whatever the parts around it are.
TEST(Markup, PartsLikeTheFirstTakeItsColour) {
  const char* cases[] = {
      "<font size='40' color='#FF0000'>H<font color='#00FF00'>H</font></font>",
      "<font size='40' color='#FF0000'>H<a href='event:x'>H</a><font color='#00FF00'>H</font></font>",
      "<font size='40' color='#FF0000'>H<font color='#00FF00'>H</font>H<font color='#00FF00'>H</font></font>",
  };
  for (const char* html : cases) {
    const auto field = Showing(html);
    // Both colours are looked for, since a part that wrongly took its neighbour's colour would
    // show as one of the two missing.
    EXPECT_TRUE(Paints(*field, 0xFF0000)) << html;
    EXPECT_TRUE(Paints(*field, 0x00FF00)) << html;
  }
}

TEST(Markup, HtmlThatIsReadBackShowsTheSame) {
  const auto first =
      Showing("<p align='right'><b>a</b> <font color='#FF0000' size='20'>&lt;b</font></p><a href='event:x'>c</a>");
  const auto second = Showing(first->Html());
  EXPECT_EQ(second->Text(), first->Text());
  EXPECT_EQ(second->Html(), first->Html());
  for (const auto& field : {first, second}) field->SetWordWrap(true);
  EXPECT_EQ(second->CharBounds(0), first->CharBounds(0));
  // The text is "a <b\rc", so index 5 is the link in the second paragraph. Its place shows that
  // the right alignment ends with the first paragraph in both fields.
  EXPECT_EQ(second->CharBounds(5), first->CharBounds(5));
}

TEST(Markup, TagsStillCountAfterManyUnclosedOnes) {
  const auto field = Showing(QString("<font color='#111111'>x").repeated(200) + "<a href='event:x'>link</a>.");
  // The 200 open tags put one x each before the link, so it begins at 200, and the end, 204, is
  // one past its last letter.
  EXPECT_EQ(field->LinkRanges(), (std::vector{std::pair(200, 204)}));
}

TEST(Markup, PicturesTakeTheirRoomOnceTheyHaveCome) {
  Callback<const Picture&> deliver;
  const Object owner;
  // The loader keeps the callback instead of answering, so the test decides when the picture
  // arrives and can measure the field before that.
  TextField::SetPictureLoader(
      owner.Weak([&](const QString&, Callback<const Picture&> onLoaded) { deliver = onLoaded; }));
  const auto field = Showing("<p>a<img src='x.png' width='40'></p>b");
  const double widthBefore = field->Width();
  deliver(Picture(10, 30, 0xFF00FF00));
  // The picture is 10 wide but its tag asks for 40, so the growth shows that the attribute decides
  // the room.
  EXPECT_GE(field->Width(), widthBefore + 39);
  EXPECT_TRUE(Paints(*field, 0x00FF00));
  EXPECT_EQ(field->Html().Html().count("<img"), 1);
}

TEST(Markup, AbsurdInputIsHarmless) {
  // Very deep nesting, long runs of openings, numbers out of range and tags that never end.
  // Parsing, layout and painting all have to come through them.
  for (const QString& html :
       {QString("<b><font size='+9'>").repeated(20'000) + "x", QString("<").repeated(50'000),
        QString("<font size='1e99'>x<img width='-5' height='NaN' src=''>&#99999999999;"),
        "<font" + QString(" size=9").repeated(100'000) + ">x<font color='#ff", QString("<bЯ>x</bЯ><Я>")}) {
    const auto field = Showing(html);
    Stage::Get().Render();
    // One check serves for both measures, because a sum with an infinity or a NaN in it is never
    // finite.
    EXPECT_TRUE(std::isfinite(field->Width() + field->Height()));
  }
}

TEST(TextField, WrapsAndScrollsByLines) {
  const auto field = Showing(QString("word ").repeated(40));
  EXPECT_EQ(field->LineCount(), 1);
  // The field keeps 4 units of margin around its text, which is why a width of 100 leaves 96 for a
  // line further down.
  EXPECT_EQ(field->Width(), field->TextWidth() + 4);

  field->SetAutoSize(AutoSize::None);
  field->SetWordWrap(true);
  field->Resize(100, 50);
  EXPECT_LE(field->TextWidth(), 96);
  // A line far beyond the end is brought back to the last position that still fills the field, so
  // the bottom line is the last one.
  field->SetScrollLine(1000);
  EXPECT_GT(field->ScrollLine(), 5);
  EXPECT_EQ(field->BottomLine(), field->LineCount());
}

TEST(TextField, LinesThatGrowAcrossTheWidthWrapAtItAndNeverRunOn) {
  // Pairs that the face kerns apart, so that a line is wider than its letters' own advances.
  for (const QString& pair :
       {"LJ", "fî", "Ту", "W.", "’‘", "<font size='8'>fi</font>", "<font size='20'>LJ</font> ", "<b>fî</b><u>W.</u>"}) {
    const auto field = New<TextField>();
    field->SetWordWrap(true);
    field->Resize(200, 100);
    QString html;
    // Lines of 1 to 39 pairs bring the text up to the field's width in small steps, so that some
    // line comes close to the edge whatever the widths of the letters.
    for (int count = 1; count < 40; ++count) html += pair.repeated(count) + "<br>";
    field->SetHtml(Markup::Own(html));
    for (int index = 0; index < field->Length(); ++index)
      ASSERT_LE(field->CharBounds(index).Right(), 198.5) << pair.toStdString() << " at " << index;
  }
  EXPECT_EQ(Showing(QStringLiteral(u"one\u2028two"))->LineCount(), 2)
      << "a line separator breaks a line that does not wrap";
}

TEST(TextField, AShortLineWhoseLastLetterLeansPastItsAdvanceWrapsAsAShapedOne) {
  // A slanted or accented letter reaches beyond its advance, and a line keeps room for that. A line separator after
  // the text has the paragraph shaped whatever its length, and adds a line of its own.
  for (const QString& html : {"<i>ab</i>", "<i>Ťľ</i>", "<b><i>ab</i></b>", "<font size='20'><i>ab</i></font>"}) {
    const auto field = New<TextField>(), shaped = New<TextField>();
    field->SetWordWrap(true);
    field->SetHtml(Markup::Own(html));
    shaped->SetWordWrap(true);
    shaped->SetHtml(Markup::Own(html + QChar(QChar::LineSeparator) + "x"));
    // The step is small, so the loop passes closely by the width at which the text starts to wrap.
    // 0.125 is exact in binary, so the widths do not drift and 40 itself is reached.
    for (double width = 8; width <= 40; width += 0.125) {
      field->Resize(width, 100);
      shaped->Resize(width, 100);
      // The one line taken off is the "x" after the separator.
      ASSERT_EQ(field->LineCount(), shaped->LineCount() - 1) << html.toStdString() << " in " << width;
    }
  }
}

TEST(TextField, WrappedLinesBreakBetweenWordsAndOnlyAWordWiderThanTheLineIsBroken) {
  // Each word's letters stay on one line, whatever the spans around it; the one word wider than the line is cut.
  const QString tooLong = QString("Ж").repeated(30);
  for (const QString& html : {QStringLiteral(u"Добрый вечер всем обитателям этого славного королевства"),
                              QStringLiteral(u"<font color='#999999'>12:05</font> <a href='event:Мирон'>Мирон:</a> "
                                             u"<font size='18'>Приветствую странников у северных ворот</font>"),
                              "one two " + tooLong + " three"}) {
    const auto field = New<TextField>();
    field->SetWordWrap(true);
    field->SetMultiline(true);
    field->SetDefaultFormat({.size = 16});
    field->Resize(134, 400);
    field->SetHtml(Markup::Own(html));
    const QString text = field->ShownText();
    int begin = 0;
    // The loop runs one step past the text, so that the last word is closed too, with no space
    // behind it.
    for (int index = 0; index <= text.size(); ++index) {
      if (index < text.size() && text[index] != u' ') continue;
      const QString word = text.mid(begin, index - begin);
      // A word is broken if its first and last letters lie at different heights. The test for size
      // also keeps an empty word, between two spaces, from asking for the bounds before its start.
      const bool isBroken = word.size() > 1 && field->CharBounds(begin).y != field->CharBounds(index - 1).y;
      EXPECT_EQ(isBroken, word == tooLong) << word.toStdString() << " in " << html.toStdString();
      begin = index + 1;
    }
  }
}

TEST(TextField, ALongTextInASmallFieldShapesOnlyTheLinesItShows) {
  QString html;
  for (int number = 1; number <= 3000; ++number)
    html += "<p>" + QString::number(number) + ". <a href='event:object?id=5'>Хранилище</a> [ 5 , 7 ]. " +
            "<font color='#FF0000'>скрыть</font></p>";
  const auto field = New<TextField>();
  field->SetWordWrap(true);
  field->Resize(480, 270);
  field->SetHtml(Markup::Own(html));
  // Placing the lines is the same work for both, so it is left out of the timing.
  ASSERT_EQ(field->LineCount(), 3000);
  const auto seconds = [](const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  // This has to be timed before TextWidth(), which goes through every line; the scroll could then
  // find its own lines already shaped. Half way down, the lines shown are not ones that a layout
  // from the top would reach first.
  const double shown = seconds([&field] {
    field->SetScrollLine(field->MaxScrollLine() / 2);
    Picture(480, 270).Draw(*field);
  });
  // The whole width needs every line.
  const double all = seconds([&field] { field->TextWidth(); });
  EXPECT_LT(shown, all) << shown << " s to scroll and paint against " << all << " s to measure every line";
}

TEST(TextField, ATextSetAgainOrBackToTheOneBeforeIsNotLaidOutAgain) {
  // A clock's colon, lit and dark by turns.
  const QString lit = "19<font color='#FFE794'>:</font>26", dark = "19<font color='#4B2F19'>:</font>26";
  const auto field = Showing({});
  // At this size the colon has solid pixels, which Paints() needs to find its colour.
  field->SetDefaultFormat({.size = 60});
  field->SetHtml(Markup::Own(lit));
  const double width = field->TextWidth();
  Stage::Get().Render();
  const std::int64_t laidOut = TextLayout::ParagraphsLaidOut();
  field->SetHtml(Markup::Own(lit));
  // Setting the text that is already there must not even ask for a repaint.
  EXPECT_FALSE(Stage::Get().NeedsRender());
  for (int second = 0; second < 4; ++second) {
    field->SetHtml(Markup::Own(second % 2 == 0 ? dark : lit));
    EXPECT_TRUE(Stage::Get().NeedsRender());
    EXPECT_EQ(field->TextWidth(), width);
    EXPECT_EQ(Paints(*field, 0x4B2F19), second % 2 == 0) << second;
    EXPECT_EQ(Paints(*field, 0xFFE794), second % 2 != 0) << second;
    Stage::Get().Render();
  }
  // The lit text was laid out before the count was taken, so in four turns only the first dark one
  // costs a paragraph. The other three come from the texts that were kept.
  EXPECT_EQ(TextLayout::ParagraphsLaidOut(), laidOut + 1);

  // What changes the text or its format since is not undone by the text kept from before.
  field->SetTextColor(0x00FF00);
  field->SetHtml(Markup::Own(dark));
  EXPECT_TRUE(Paints(*field, 0x00FF00));
  field->SetHtml(Markup::Own(lit));
  field->AppendHtml("!");
  field->SetHtml(Markup::Own(dark));
  field->SetHtml(Markup::Own(lit));
  EXPECT_EQ(field->Text(), "19:26");
  field->SetHtml(Markup::Own("<b>" + lit + "</b>"));
  EXPECT_TRUE(field->DefaultFormat().color == 0x00FF00);
  EXPECT_TRUE(Paints(*field, 0xFFE794));
}

// A field whose few short texts come back again and again, its size, wrapping, format and mask changed between them,
// looks and measures as one that lays each of them out afresh.
TEST(TextField, ATextThatComesBackLooksAsIfSetAfresh) {
  const QString texts[] = {"19<font color='#FFE794'>:</font>26", "19<font color='#4B2F19'>:</font>26",
                           "<b>ab</b> cd<br>e", "", "<i>" + QString(70, u'w') + " x</i>"};
  // The twin sets a text no other is before each, so that it never shows one laid out before.
  const auto kept = Stage::Get().AddChild(New<TextField>()), twin = Stage::Get().AddChild(New<TextField>());
  // The generator's sequence for a seed is fixed by the C++ standard, and below() takes a plain
  // remainder, so every run goes through the same steps and a failing step number can be replayed.
  std::mt19937 random(7);
  const auto below = [&random](int count) { return static_cast<int>(random() % count); };
  const auto pixels = [](const DisplayObject& object) {
    Picture picture(200, 100);
    picture.Draw(object);
    return picture.Image().copy();
  };
  for (int step = 0; step < 600; ++step) {
    // The values are drawn once for each step, before the loop over the fields, so that both get
    // the same change. They are drawn even if the step has no use for them.
    const int kind = below(10), number = below(5);
    const double width = 20 + below(160), height = 10 + below(80);
    const Color color = 0x102030 * (1 + below(7));
    for (TextField* field : {kept.Get(), twin.Get()}) {
      switch (kind) {
        // Four kinds in ten set a text, which makes the five texts come back often between the
        // other changes.
        case 0:
        case 1:
        case 2:
        case 3:
          if (field == twin.Get()) field->SetHtml("<u>unlike any other</u>");
          field->SetHtml(Markup::Own(texts[number]));
          break;
        case 4:
          field->Resize(width, height);
          break;
        case 5:
          field->SetWordWrap(number % 2 == 0);
          break;
        case 6:
          field->SetAutoSize(static_cast<AutoSize>(number % 4));
          break;
        case 7:
          number % 2 ? field->SetDefaultFormat({.size = 8.0 + number * 3, .color = color}) : field->SetTextColor(color);
          break;
        case 8:
          // Odd numbers format a range: 1 clears bold on the first letter, 3 sets it on the first
          // three. Of the even ones only 0 masks the field, and 2 and 4 unmask it.
          number % 2 ? field->ApplyFormat({.bold = number > 2}, 0, number) : field->SetMasked(number == 0);
          break;
        default:
          field->AppendHtml(number % 2 ? Markup("!") : Markup("<br>z"));
          break;
      }
    }
    // Compared after every step, so the number printed is the first step at which the two fields
    // part.
    ASSERT_EQ(kept->Text(), twin->Text()) << step;
    ASSERT_EQ(kept->TextWidth(), twin->TextWidth()) << step;
    ASSERT_EQ(kept->TextHeight(), twin->TextHeight()) << step;
    ASSERT_EQ(kept->LineCount(), twin->LineCount()) << step;
    ASSERT_TRUE(pixels(*kept) == pixels(*twin)) << step;
  }
}

TEST(TextField, AClickOnALinkNamesItsTarget) {
  const auto field = Showing("plain <a href='event:hero^5'>link</a>");
  QStringList targets;
  field->On(Event::LINK, field->Weak([&](Event& event) { targets << event.text; }));
  // In "plain link" index 1 is an ordinary letter and 8 the "n" of the link, so only the second
  // click may report a target, without its "event:".
  for (const int index : {1, 8}) {
    Stage::Get().InputPress(field->CharBounds(index).Center());
    Stage::Get().InputRelease(field->CharBounds(index).Center());
  }
  EXPECT_EQ(targets, QStringList{"hero^5"});

  Stage::Get().InputPress(field->CharBounds(1).Center());
  Stage::Get().InputMove(field->CharBounds(8).Center());
  Stage::Get().InputRelease(field->CharBounds(8).Center());
  EXPECT_EQ(targets.size(), 1) << "a selection that ends on a link does not follow it";
}

TEST_F(Editing, KeysSelectCutAndPaste) {
  Type("hello world");
  Press(KEY_LEFT, {.ctrl = true, .shift = true});
  Press('X', {.ctrl = true});
  Press(KEY_BACKSPACE);
  Press(KEY_HOME);
  Press('V', {.ctrl = true});
  Press(KEY_DELETE);
  // Step by step: "world" is selected and cut, Backspace takes the space after "hello", the paste
  // at the start gives "worldhello", and Delete removes the "h".
  EXPECT_EQ(field->Text(), "worldello");
}

TEST_F(Editing, ThePointerSelects) {
  field->SetText("abcdef");
  // One unit right of a letter's left edge puts the caret before that letter. The drag from 1 to 4
  // thus selects "bcd", which the typed dash replaces.
  Stage::Get().InputPress(field->CharBounds(1).TopLeft() + Point(1, 5));
  Stage::Get().InputMove(field->CharBounds(4).TopLeft() + Point(1, 5));
  Stage::Get().InputRelease(field->CharBounds(4).TopLeft() + Point(1, 5));
  Type("-");
  EXPECT_EQ(field->Text(), "a-ef");
}

TEST_F(Editing, ASelectionGoesOnBeyondTheFieldAndScrollsIt) {
  field->SetText(QString("line\n").repeated(9) + "last");
  Stage::Get().InputPress(field->CharBounds(2).TopLeft() + Point(0, 5));
  // The pointer is below the field, which is 60 high, and each further move scrolls on, until the
  // selection reaches the last line.
  for (int step = 0; step < 9; ++step) Stage::Get().InputMove({300 + step, 70});
  Stage::Get().InputRelease({308, 70});
  // This press lies outside the field, and the drag before it has ended, so moving back in must
  // leave the selection alone.
  Stage::Get().InputPress({308, 70});
  Stage::Get().InputMove({5, 5});
  EXPECT_EQ(field->SelectionBegin(), 2);
  EXPECT_EQ(field->SelectionEnd(), field->Length());
}

TEST_F(Editing, TwoClicksSelectAWordAndThreeALine) {
  field->SetText("one two three\nfour");
  // Just inside the right edge of the "o" in "two", so the first click puts the caret after it, at
  // 7. The second selects the word, 4 to 7, and the third the line, 0 to 13.
  const Point endOfWord(field->CharBounds(6).Right() - 1, 8);
  for (const auto& selection : {std::pair(7, 7), std::pair(4, 7), std::pair(0, 13)}) {
    Stage::Get().InputPress(endOfWord);
    Stage::Get().InputRelease(endOfWord);
    EXPECT_EQ(std::pair(field->SelectionBegin(), field->SelectionEnd()), selection);
  }
}

TEST_F(Editing, TabSelectsAllAndAPasteBringsOnlyWhatFits) {
  field->SetMaxLength(6);
  const std::pair<const char*, const char*> cases[] = {
      {"", "old"}, {"word\r\n", "word"}, {"a\nb", "a b"}, {"12345😀", "12345"}};
  for (const auto& [copied, text] : cases) {
    field->SetText("old");
    // Focus is taken away first, so that it is Tab that brings it back and selects the old text
    // for the paste to replace.
    Stage::Get().SetFocus(nullptr);
    Clipboard::SetText(copied);
    Press(KEY_TAB);
    Press(KEY_INSERT, {.shift = true});
    EXPECT_EQ(field->Text(), text) << copied;
  }
}

TEST_F(Editing, TypingKeepsToTheLimitsAndIsNeverMarkup) {
  field->SetAllowedCharacters("0-9<b>");
  field->SetMaxLength(5);
  // The x and the y are not allowed, "<b>12" fills the five places, and the 3 finds no room. What
  // was typed stays as letters and is not read as a tag.
  Type("x<b>1y23");
  Press(KEY_ENTER);
  EXPECT_EQ(field->Text(), "<b>12");
}

TEST_F(Editing, AMaskedTextIsNeitherShownNorCopied) {
  field->SetMasked(true);
  Type("secret");
  Press('A', {.ctrl = true});
  Press('C', {.ctrl = true});
  EXPECT_EQ(field->ShownText(), "******");
  Press(KEY_END);
  Press('V', {.ctrl = true});
  // If the copy had gone through, the paste at the end would make this "secretsecret".
  EXPECT_EQ(field->Text(), "secret");
}

TEST_F(Editing, AnInputMethodReplacesItsUnfinishedText) {
  field->SetMultiline(true);
  Stage::Get().InputPreedit("ni");
  // The empty text takes back the unfinished "ni" before the finished character arrives; otherwise
  // both would stay in the field.
  Stage::Get().InputPreedit("");
  Type("你");
  Press(KEY_ENTER);
  EXPECT_EQ(field->Text(), "你\r");
}

TEST(Markup, ALongTextThatIsSetAgainLiesLikeANewOne) {
  const auto lines = [](int first, const QString& tag) {
    QString html;
    for (int number = first; number < first + 20; ++number)
      html += (number == 10 ? tag : "") + "Line <u>" + QString::number(number) + "</u> wraps in a narrow field</b><br>";
    return html;
  };
  const auto changed = New<TextField>(), fresh = New<TextField>();
  for (const auto& field : {changed, fresh}) field->SetWordWrap(true);
  changed->SetHtml(Markup::Own(lines(0, "")));
  ASSERT_GT(changed->LineCount(), 40);
  // The second text leaves out the first three lines and adds three at the end, so most paragraphs
  // are old ones in new places. Any of them that kept its former position would differ from the
  // fresh field.
  for (const auto& field : {changed, fresh}) field->SetHtml(Markup::Own(lines(3, "<b>")));
  ASSERT_EQ(changed->LineCount(), fresh->LineCount());
  for (int index = 0; index < fresh->Length(); ++index)
    ASSERT_EQ(changed->CharBounds(index), fresh->CharBounds(index)) << index;
}

TEST(Markup, AHugeLinkCostsNoMoreThanItsTextToLayOutAgain) {
  // Laid out, then laid out again with a line more, as a chat log is.
  const auto seconds = [](const QString& html) {
    const auto field = New<TextField>();
    field->SetWordWrap(true);
    field->Resize(200, 100);
    const auto start = std::chrono::steady_clock::now();
    field->SetHtml(Markup::Own(html));
    // Called for its effect and not its result: counting the lines needs the layout, which makes
    // it part of the time measured.
    field->LineCount();
    field->SetHtml(Markup::Own(html + "<br>one more"));
    field->LineCount();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const QString name(2'000'000, u'x');
  // The link's target is as long as its text, 2,000,000 characters. Copying it for every piece of
  // the layout would make the linked text far slower, while a ratio between two runs does not
  // depend on the machine's speed.
  const double plain = seconds(name), linked = seconds("<a href='event:" + name + "'>" + name + "</a>");
  EXPECT_LT(linked, 3 * plain) << linked << " s against " << plain << " s";
}
