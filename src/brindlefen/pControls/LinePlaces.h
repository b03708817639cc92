#pragma once

#include <algorithm>
#include <compare>

// A line as a view of paragraphs shows it: of a paragraph, and within it from 0. The views lay out only the paragraphs
// in sight, and walk over the others by their line counts, which `lines` gives (and may find only when asked).
struct LinePlace {
  int paragraph = 0;
  int line = 0;
  auto operator<=>(const LinePlace&) const = default;
};

// The place that many lines on (back, for a negative count), among the paragraphs up to `last`. A paragraph of no lines
// is passed over.
template <class Lines>
LinePlace MovedPlace(LinePlace from, int by, int last, Lines&& lines) {
  LinePlace place{from.paragraph, from.line + by};
  while (place.line < 0 && place.paragraph > 0) place.line += lines(--place.paragraph);
  if (place.line < 0) return {};
  while (place.line >= lines(place.paragraph) && place.paragraph < last) place.line -= lines(place.paragraph++);
  place.line = std::max(std::min(place.line, lines(place.paragraph) - 1), 0);
  return place;
}

// The lines from one place down to another.
template <class Lines>
int LinesBetween(LinePlace from, LinePlace to, Lines&& lines) {
  int count = to.line - from.line;
  for (int paragraph = from.paragraph; paragraph < to.paragraph; ++paragraph) count += lines(paragraph);
  return count;
}
