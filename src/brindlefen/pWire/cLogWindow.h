#pragma once

#include <QString>
#include <cstdint>
#include <deque>

#include "platform/base/Html.h"
#include "platform/base/Ref.h"

class cMain;
class DisplayObject;
class cMarkupView;

// Replaces passwords, the session cookie and the other secrets of a log line by three asterisks.
QString MaskSecrets(QString text, const QString& cookie);

// The client's trace, and the view that shows it. While that is hidden nothing is laid out, and while it is shown
// only what it shows. Whoever writes, it holds a bounded amount: the oldest lines go first, and the first line then
// says how many have gone; a line longer than its bound is cut, and ends with a mark that says so.
class cLogWindow : public Object {
 public:
  static constexpr int MOST_LINES = 50'000;
  static constexpr qsizetype MOST_CHARACTERS = 8'000'000;
  static constexpr qsizetype MOST_LINE_LENGTH = 20'000;

  explicit cLogWindow(cMain& main) : main_(main) {}

  void Append(const QString& text);
  void Clear();
  // Its lines, each ended by a line feed but the last, which is being written.
  QString GetText() const;

  bool IsShown() const;
  // Showing it adds the request statistics.
  void Toggle();
  // The meter shows the statistics in its tooltip, and a click on it toggles the log.
  void AttachTo(DisplayObject& meter);

 private:
  Markup Shown(std::size_t index, bool isFollowed) const;
  QString DroppedLine() const;
  static QString CutMark();
  void Continue(const QString& piece);
  void StartLine(const QString& piece);
  void DropOldest();
  void Refill();

  cMain& main_;
  std::deque<QString> lines_{QString()};
  qsizetype characters_ = 0;
  std::int64_t dropped_ = 0;
  bool isLastCut_ = false;
  Ref<cMarkupView> field_;
};
