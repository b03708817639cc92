/*
 * Finds texts in the visible text fields and tells where they stand and whether they are cut. Both
 * the wanted text and the shown one are squeezed before they are compared, and a map back to the
 * original indices turns a match into the bounds of its characters. FindText takes whole fields
 * and links first and falls back to parts of texts only when there are none. IsShownWhole searches
 * on its own and tests the letters of each occurrence. Nothing here settles the client, so callers
 * do that beforehand.
 */
#include "tools/scenario/TextSearch.h"

#include <cmath>

#include "platform/text/TextField.h"
#include "tools/scenario/Screen.h"

namespace scenario {
namespace {

// A squeezed text that knows where in the original each of its characters stands.
struct SqueezedText {
  explicit SqueezedText(const QString& original) {
    for (int index = 0; index < original.size(); ++index) {
      const QChar character = original[index].isSpace() ? QChar(' ') : original[index];
      // A blank is dropped only after another blank, and the placeholder of an embedded object
      // always. "a", three white spaces and "b" become "a b" with the places 0, 1 and 4. A leading
      // or trailing blank survives, hence the trimming elsewhere.
      if (character == QChar::ObjectReplacementCharacter || (character == ' ' && text.endsWith(' '))) continue;
      text += character;
      places.push_back(index);
    }
  }

  QString text;
  // Has one entry for each character of `text`, in rising order.
  std::vector<int> places;
};

// The first visible line of the characters from `begin` up to `end`; empty when none of them can be seen.
Rect AreaOfWords(const TextField& field, int begin, int end) {
  Rect line;
  for (int index = begin; index < end; ++index) {
    const Rect letter = field.VisibleStageBounds(field.CharBounds(index).Intersected(field.LocalBounds()));
    if (letter.IsEmpty()) continue;
    // A letter whose centre lies below the line so far belongs to the next line. Comparing centres
    // keeps letters of differing height on one line together.
    if (!line.IsEmpty() && letter.Center().y > line.Bottom()) break;
    line = line.United(letter);
  }
  return line;
}

void AddIfVisible(std::vector<Rect>& areas, const Rect& area) {
  if (!area.IsEmpty()) areas.push_back(area);
}

void AddWholeMatches(std::vector<Rect>& areas, const TextField& field, const QString& text) {
  const QString shown = field.ShownText();
  const std::size_t countBefore = areas.size();
  for (const auto& [begin, end] : field.LinkRanges()) {
    if (Squeezed(shown.mid(begin, end - begin)).trimmed() == text) AddIfVisible(areas, AreaOfWords(field, begin, end));
  }
  // The field itself counts only if none of its links did, so a field that is one single link
  // gives one area and not two.
  if (areas.size() == countBefore && Squeezed(shown).trimmed() == text) areas.push_back(field.VisibleStageBounds());
}

void AddPartMatches(std::vector<Rect>& areas, const TextField& field, const QString& text) {
  const SqueezedText shown(field.ShownText());
  // The search goes on behind each match, so matches never overlap. The text must not be empty, or
  // this would not advance; FindText sees to that.
  for (qsizetype at = shown.text.indexOf(text); at >= 0; at = shown.text.indexOf(text, at + text.size())) {
    // The end is one past the place of the last matched character, since there may be no entry
    // after it.
    AddIfVisible(areas, AreaOfWords(field, shown.places[at], shown.places[at + text.size() - 1] + 1));
  }
}

// Neither a clip nor the field's edge takes anything of the letter.
bool IsLetterWhole(const TextField& field, int index) {
  const Rect letter = field.CharBounds(index);
  const Point from = field.LocalToGlobal({letter.x, letter.y});
  const Point to = field.LocalToGlobal({letter.Right(), letter.Bottom()});
  const Rect seen = field.VisibleStageBounds(letter.Intersected(field.LocalBounds()));
  constexpr double SLACK = 0.5;
  // The visible part is compared with the letter's full size on the stage. The absolute values
  // allow for a mirrored field, where the corners change sides, and the slack for rounding.
  return seen.width >= std::abs(to.x - from.x) - SLACK && seen.height >= std::abs(to.y - from.y) - SLACK;
}

}  // namespace

QString Squeezed(const QString& text) { return SqueezedText(text).text; }

QString TextShownBy(const TextField& field) { return Squeezed(field.ShownText()); }

std::vector<Rect> FindText(const QString& text) {
  const QString wanted = Squeezed(text).trimmed();
  // A text of nothing but white space gets no fields to search, and so no areas.
  const auto fields = wanted.isEmpty() ? std::vector<Ref<TextField>>() : VisibleOfType<TextField>();
  std::vector<Rect> areas;
  for (const Ref<TextField>& field : fields) AddWholeMatches(areas, *field, wanted);
  if (!areas.empty()) return areas;
  for (const Ref<TextField>& field : fields) AddPartMatches(areas, *field, wanted);
  return areas;
}

bool IsShownWhole(const QString& text) {
  const QString wanted = Squeezed(text).trimmed();
  if (wanted.isEmpty()) return false;
  for (const Ref<TextField>& field : VisibleOfType<TextField>()) {
    const SqueezedText shown(field->ShownText());
    // Steps by one character, unlike AddPartMatches, so that an overlapping occurrence is tried
    // too when an earlier one is cut.
    for (qsizetype at = shown.text.indexOf(wanted); at >= 0; at = shown.text.indexOf(wanted, at + 1)) {
      bool isWhole = true;
      for (qsizetype letter = at; letter < at + wanted.size() && isWhole; ++letter) {
        // Blanks have nothing to cut, so only the other characters are tested.
        isWhole = shown.text[letter] == ' ' || IsLetterWhole(*field, shown.places[letter]);
      }
      if (isWhole) return true;
    }
  }
  return false;
}

}  // namespace scenario
