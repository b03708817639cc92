#pragma once

#include <QString>
#include <deque>

#include "platform/base/Ref.h"

class cMain;
class DisplayObject;
class cMarkupView;

// Replaces passwords, the session cookie and the other secrets of a log line by three asterisks.
QString MaskSecrets(QString text, const QString& cookie);

// The client's trace, and the view that shows it. While that is hidden nothing is laid out, and while it is shown
// only what it shows.
class cLogWindow : public Object {
 public:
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
  QString Shown(std::size_t index, bool isFollowed) const;
  void Continue(const QString& piece);
  void StartLine(const QString& piece);
  void Refill();

  cMain& main_;
  std::deque<QString> lines_{QString()};
  Ref<cMarkupView> field_;
};
