#include "brindlefen/pLocalization/Placeholders.h"

#include <algorithm>
#include <array>
#include <queue>

// The text is held as a list of pieces: runs without "%", and each "%" on a piece of its own, so that a "%" keeps its
// identity while values take the places of others. A "%" followed by digits is a placeholder of each value whose
// number those digits begin with; each such pair waits in a queue ordered by the value's number. The value whose turn
// comes takes the place of the first "%" of its pairs that is still in the text. The digits after a "%" never change
// but for growing at their end, where a value takes the place of the "%" that ends them, so a pair once made holds
// until its "%" is taken; and a value's own "%"s, and the "%" just before it, are the only ones that may gain pairs.
// Which of two pieces stands first is kept by a tree over all the pieces ever made, in the order of the text.

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int DigitsOf(qsizetype number) {
  int digits = 1;
  for (; number >= 10; number /= 10) ++digits;
  return digits;
}

class Filler {
 public:
  Filler(const QString& text, const std::vector<QStringView>& values)
      : values_(values), digits_(DigitsOf(std::max<qsizetype>(qsizetype(values.size()) - 1, 0))) {
    pieces_.push_back({});  // the start of the text, which never goes
    int last = 0;
    const QStringView all(text);
    for (qsizetype at = 0; at < all.size();) {
      const qsizetype percent = all.indexOf(u'%', at);
      const qsizetype end = percent < 0 ? all.size() : percent;
      if (end > at) last = Add(all.mid(at, end - at), false, last);
      if (percent < 0) break;
      last = Add(all.mid(percent, 1), true, last);
      at = percent + 1;
    }
    firstMade_ = int(pieces_.size());
    BuildTree();
    for (int piece = 1; piece < firstMade_; ++piece)
      if (pieces_[piece].percent) Offer(piece, -1);
  }

  QString Filled() {
    while (!waiting_.empty()) {
      const qsizetype index = waiting_.top().index;
      int first = -1;
      for (; !waiting_.empty() && waiting_.top().index == index; waiting_.pop()) {
        const int piece = waiting_.top().piece;
        if (!pieces_[piece].taken && (first < 0 || Before(piece, first))) first = piece;
      }
      if (first >= 0) Take(first, index);
    }
    qsizetype size = 0;
    for (int piece = pieces_[0].next; piece >= 0; piece = pieces_[piece].next) size += pieces_[piece].text.size();
    QString filled;
    filled.reserve(size);
    for (int piece = pieces_[0].next; piece >= 0; piece = pieces_[piece].next) filled += pieces_[piece].text;
    return filled;
  }

 private:
  struct Piece {
    QStringView text;
    bool percent = false;
    bool taken = false;
    int digitsOffered = 0;  // how many of the digits after a "%" have been made into pairs
    int prev = -1, next = -1;
    int parent = -1, left = -1, right = -1;
    quint32 priority = 0;
  };
  struct Pair {
    qsizetype index;
    int piece;
    bool operator<(const Pair& other) const { return index > other.index; }
  };

  // Makes a piece and puts it into the text after `after`; the tree is told by the caller.
  int Add(QStringView text, bool percent, int after) {
    const int piece = int(pieces_.size());
    Piece made;
    made.text = text;
    made.percent = percent;
    made.prev = after;
    made.next = pieces_[after].next;
    seed_ = seed_ * 1664525u + 1013904223u;
    made.priority = seed_;
    pieces_.push_back(made);
    if (made.next >= 0) pieces_[made.next].prev = piece;
    pieces_[after].next = piece;
    return piece;
  }

  void Unlink(int piece) {
    Piece& gone = pieces_[piece];
    pieces_[gone.prev].next = gone.next;
    if (gone.next >= 0) pieces_[gone.next].prev = gone.prev;
  }

  // The pieces of the text as first given, by the stack that builds a tree ordered by place and by priority at once.
  void BuildTree() {
    std::vector<int> spine;
    for (int piece = 0; piece < firstMade_; ++piece) {
      int last = -1;
      while (!spine.empty() && pieces_[spine.back()].priority < pieces_[piece].priority) {
        last = spine.back();
        spine.pop_back();
      }
      pieces_[piece].left = last;
      if (last >= 0) pieces_[last].parent = piece;
      if (!spine.empty()) {
        pieces_[spine.back()].right = piece;
        pieces_[piece].parent = spine.back();
      }
      spine.push_back(piece);
    }
    root_ = spine.front();
  }

  // Puts a piece made later into the tree right after another.
  void PlaceAfter(int piece, int after) {
    if (pieces_[after].right < 0) {
      pieces_[after].right = piece;
      pieces_[piece].parent = after;
    } else {
      int below = pieces_[after].right;
      while (pieces_[below].left >= 0) below = pieces_[below].left;
      pieces_[below].left = piece;
      pieces_[piece].parent = below;
    }
    while (pieces_[piece].parent >= 0 && pieces_[pieces_[piece].parent].priority < pieces_[piece].priority)
      RotateUp(piece);
  }

  void RotateUp(int piece) {
    Piece& child = pieces_[piece];
    const int up = child.parent;
    Piece& parent = pieces_[up];
    if (parent.left == piece) {
      parent.left = child.right;
      if (child.right >= 0) pieces_[child.right].parent = up;
      child.right = up;
    } else {
      parent.right = child.left;
      if (child.left >= 0) pieces_[child.left].parent = up;
      child.left = up;
    }
    child.parent = parent.parent;
    if (child.parent < 0) {
      root_ = piece;
    } else if (pieces_[child.parent].left == up) {
      pieces_[child.parent].left = piece;
    } else {
      pieces_[child.parent].right = piece;
    }
    parent.parent = piece;
  }

  // Whether one piece stands before another in the text.
  bool Before(int one, int other) {
    if (one < firstMade_ && other < firstMade_) return one < other;
    pathOne_.clear();
    pathOther_.clear();
    for (int at = one; at >= 0; at = pieces_[at].parent) pathOne_.push_back(at);
    for (int at = other; at >= 0; at = pieces_[at].parent) pathOther_.push_back(at);
    auto a = pathOne_.rbegin(), b = pathOther_.rbegin();
    while (a + 1 != pathOne_.rend() && b + 1 != pathOther_.rend() && *(a + 1) == *(b + 1)) ++a, ++b;
    // *a == *b is the lowest piece above both (or one of them).
    if (a + 1 == pathOne_.rend()) return pieces_[one].right == *(b + 1);
    if (b + 1 == pathOther_.rend()) return pieces_[other].left == *(a + 1);
    return pieces_[*a].left == *(a + 1);
  }

  // Makes the pairs of a "%" whose digits have grown, for the values after `after`.
  void Offer(int percent, qsizetype after) {
    Piece& mark = pieces_[percent];
    if (mark.digitsOffered >= digits_) return;
    std::array<int, 20> digits{};  // a count of values has at most 19
    int count = 0;
    for (int piece = mark.next; piece >= 0 && !pieces_[piece].percent && count < digits_; piece = pieces_[piece].next) {
      const QStringView text = pieces_[piece].text;
      qsizetype at = 0;
      while (at < text.size() && count < digits_ && IsDigit(text[at])) digits[count++] = text[at++].unicode() - u'0';
      if (at < text.size() && count < digits_) break;
    }
    qsizetype index = 0;
    for (int length = 1; length <= count && (length == 1 || digits[0] != 0); ++length) {
      index = index * 10 + digits[length - 1];
      if (length > mark.digitsOffered && index > after && index < qsizetype(values_.size()))
        waiting_.push({index, percent});
    }
    mark.digitsOffered = std::max(mark.digitsOffered, count);
  }

  // The "%" whose digits reach up to the end of a piece, if it lies within the digits that can make a placeholder.
  int PercentEndingAt(int piece) {
    qsizetype digits = 0;
    for (; piece > 0; piece = pieces_[piece].prev) {
      if (pieces_[piece].percent) return piece;
      const QStringView text = pieces_[piece].text;
      for (qsizetype at = text.size(); at-- > 0;)
        if (!IsDigit(text[at]) || ++digits > digits_) return -1;
    }
    return -1;
  }

  void Take(int percent, qsizetype index) {
    qsizetype digits = DigitsOf(index);
    for (int piece = pieces_[percent].next; digits > 0;) {
      Piece& run = pieces_[piece];
      const qsizetype cut = std::min(digits, run.text.size());
      run.text = run.text.mid(cut);
      digits -= cut;
      const int next = run.next;
      if (run.text.isEmpty()) Unlink(piece);
      piece = next;
    }
    pieces_[percent].taken = true;
    const int before = pieces_[percent].prev;
    Unlink(percent);

    const QStringView value = values_[std::size_t(index)];
    std::vector<int> marks;
    int last = before;
    for (qsizetype at = 0; at < value.size();) {
      const qsizetype mark = value.indexOf(u'%', at);
      const qsizetype end = mark < 0 ? value.size() : mark;
      if (end > at) {
        const int made = Add(value.mid(at, end - at), false, last);
        PlaceAfter(made, last);
        last = made;
      }
      if (mark < 0) break;
      const int made = Add(value.mid(mark, 1), true, last);
      PlaceAfter(made, last);
      marks.push_back(last = made);
      at = mark + 1;
    }
    for (const int mark : marks) Offer(mark, index);
    if (const int left = PercentEndingAt(before); left >= 0) Offer(left, index);
  }

  const std::vector<QStringView>& values_;
  const int digits_;
  std::vector<Piece> pieces_;
  int firstMade_ = 0;
  int root_ = 0;
  quint32 seed_ = 2463534242u;
  std::priority_queue<Pair> waiting_;
  std::vector<int> pathOne_, pathOther_;
};

}  // namespace

QString FillPlaceholders(const QString& text, const std::vector<QStringView>& values) {
  if (values.empty() || !text.contains(u'%')) return text;
  // A short text of few values, as nearly every one is, is filled value after value: that costs no more there.
  if (qsizetype(values.size()) * text.size() > 1024) return Filler(text, values).Filled();
  QString filled = text;
  for (std::size_t index = 0; index < values.size(); ++index) {
    const QString placeholder = u'%' + QString::number(index);
    if (const qsizetype at = filled.indexOf(placeholder); at >= 0)
      filled.replace(at, placeholder.size(), values[index].data(), values[index].size());
  }
  return filled;
}
