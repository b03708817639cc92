#pragma once

#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Html.h"

class cMarkupView;

// Lines of markup, each shown under the one before, of which a run may come from a maker that makes each line only
// when it is needed: so that a text of a hundred thousand entries, each looked up and written, costs at first the
// lines a view shows, and a short one is joined whole.
class MadeLines {
 public:
  MadeLines() = default;
  MadeLines(const MarkupList& lines);

  MadeLines& operator<<(const Markup& line);
  MadeLines& operator+=(const MadeLines& more);
  // That many lines more, each made by the maker from its index among them.
  MadeLines& AddMade(int count, Function<Markup(int)> make);
  // The lines of a text cut at its line breaks (a line feed or a <br>), where the mark stands, once, for that many
  // lines made by the maker: what stands before the mark on its line begins the first of them, and what follows it ends
  // the last. Without them, the mark's line keeps only what stands round it.
  static MadeLines Spliced(const Markup& text, const Markup& mark, int count, Function<Markup(int)> make);

  int Count() const { return count_; }
  // Every line made, with that between each two.
  Markup Joined(const Markup& between) const;
  // Every line, each a paragraph of the view, where those of a maker are made only as the view needs them.
  void AppendTo(cMarkupView& view) const;

 private:
  // Lines given, or that many of a maker.
  struct Run {
    MarkupList given;
    int count = 0;
    Function<Markup(int)> make;
  };

  std::vector<Run> runs_;
  int count_ = 0;
};
