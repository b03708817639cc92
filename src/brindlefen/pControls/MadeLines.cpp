/*
 * Keeps a text as an ordered series of runs, each either lines given outright or a count with a
 * maker that is asked by index. Appending extends the last run or opens a new one, and the total
 * count grows with it. Joined calls the makers at once for every line, while AppendTo passes them
 * on to the view, wrapped, so that the order holds and the making is put off.
 */
#include "brindlefen/pControls/MadeLines.h"

#include <QStringList>

#include "brindlefen/pControls/cMarkupView.h"

namespace {

// Each line is a paragraph that ends with its own break, so that an empty line stays a line.
Markup Paragraph(const Markup& line) { return line + "<br>"; }

// Splitting keeps empty parts, so even an empty text gives one line. Spliced relies on this when
// it takes the last line before the mark and the first one after it.
MarkupList LinesOf(const QString& html) {
  MarkupList lines;
  for (const QString& line : html.split(QStringLiteral("<br>"))) lines << Markup::Own(line);
  return lines;
}

}  // namespace

MadeLines::MadeLines(const MarkupList& lines) {
  for (const Markup& line : lines) *this << line;
}

MadeLines& MadeLines::operator<<(const Markup& line) {
  // A run holds one kind of line only, so given lines that follow a maker's run need a run of
  // their own.
  if (runs_.empty() || runs_.back().make) runs_.emplace_back();
  runs_.back().given << line;
  ++count_;
  return *this;
}

MadeLines& MadeLines::operator+=(const MadeLines& more) {
  for (const Run& run : more.runs_) {
    if (run.make) {
      AddMade(run.count, run.make);
    } else {
      for (const Markup& line : run.given) *this << line;
    }
  }
  return *this;
}

MadeLines& MadeLines::AddMade(int count, Function<Markup(int)> make) {
  if (count <= 0) return *this;
  runs_.push_back({.count = count, .make = std::move(make)});
  count_ += count;
  return *this;
}

// With the mark # and two made lines, "a", "b#c", "d" become "a", "b" + make(0), make(1) + "c",
// "d". With one made line both tests in the maker hold, and it gets head and tail alike. If the
// mark is not found, the text is cut into its lines and the maker is dropped.
MadeLines MadeLines::Spliced(const Markup& text, const Markup& mark, int count, Function<Markup(int)> make) {
  const QString html = Markup(text).replace('\n', "<br>").Html();
  const qsizetype at = html.indexOf(mark.Html());
  if (at < 0) return LinesOf(html);
  MarkupList before = LinesOf(html.left(at)), after = LinesOf(html.mid(at + mark.Html().size()));
  const Markup head = before.back(), tail = after.front();
  before.pop_back();
  after.erase(after.begin());
  MadeLines lines(before);
  if (count <= 0) {
    lines << head + tail;
  } else {
    lines.AddMade(count, Unowned([head, tail, count, make = std::move(make)](int index) {
                    Markup line = make(index);
                    if (index == 0) line = head + line;
                    if (index == count - 1) line += tail;
                    return line;
                  }));
  }
  lines += after;
  return lines;
}

Markup MadeLines::Joined(const Markup& between) const {
  Markup joined;
  bool isFirst = true;
  const auto add = [&](const Markup& line) {
    if (!isFirst) joined += between;
    joined += line;
    isFirst = false;
  };
  for (const Run& run : runs_) {
    if (run.make) {
      for (int index = 0; index < run.count; ++index) add(run.make(index));
    } else {
      for (const Markup& line : run.given) add(line);
    }
  }
  return joined;
}

void MadeLines::AppendTo(cMarkupView& view) const {
  for (const Run& run : runs_) {
    if (run.make) {
      view.AppendMade(run.count, Unowned([make = run.make](int index) { return Paragraph(make(index)); }));
    } else {
      for (const Markup& line : run.given) view.Append(Paragraph(line));
    }
  }
}
