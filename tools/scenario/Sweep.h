#pragma once

#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

class DisplayObject;

// The sweep over every window and dialog that a case shows: as it opens, each control of it that listens to the
// pointer is shown, lies within the window and the screen, and is what the pointer reaches at its centre, with no
// picture painted over it; no text is cut off by its field, unless the field scrolls; and each holder of a list can
// bring every entry that it was handed into sight.
namespace scenario {

struct Finding {
  // The class of the window, or of a plain window's contents.
  QString window;
  // "outside", "covered", "cut", "clipped" or "dropped".
  QString kind;
  // The control's class, with its text or its first picture.
  QString control;
  // Where it lies, or what covers it.
  QString detail;

  QString Text() const;
};

// What a window's own rules ask for, though the sweep finds it. Each line of the file names the window's class, the
// kind of finding, a part of the control's description, ": " and a part of what was found of it (what covers it, or
// how its text is cut, never where on the screen), and after " -- " the reason:
//   cPagerTestWindow covered cButton gui/buttons/arrow: is painted over by NineSlice -- the arrows stand in the frame
// Blank lines and those that begin with "#" are skipped.
class SweepExceptions {
 public:
  SweepExceptions() = default;
  // An unreadable file, or a line without what it excuses or without its reason, or that names a place, throws
  // StepFailure.
  static SweepExceptions Read(const QString& path);

  // The line that covers the finding, from 0; -1 when none does.
  int Find(const Finding& finding) const;
  int Size() const { return static_cast<int>(lines_.size()); }
  const QString& Text(int line) const { return lines_.at(line).text; }

 private:
  struct Line {
    QString window;
    QString kind;
    QString control;
    QString detail;
    QString text;
  };

  std::vector<Line> lines_;
};

// What of an object the sweep checks: how it takes the pointer, and how it shows its text or its parts.
enum class Aspect { POINTER, LOOK };

// Everything that is wrong with one window, as it is now.
std::vector<Finding> SweepWindow(const Ref<DisplayObject>& window);

// What lies over the box of the control that the pointer reaches at the point (a button, not its skin), though not
// over that point: another control that takes the pointer there, or the frame of a panel round the control painted
// over it. One line each; none when the box is clear. The sweep looks only at centres, as many a window's own rules
// let a control's edge lie under a frame or another control.
QStringList WhatOverlaps(Point at);

// Sweeps what the windows and dialogs show: each control and text once, the first time it is seen shown, so that a
// tab that opens later is swept then. A control that another window covers meanwhile is swept once it no longer does.
class WindowSweep {
 public:
  // `onExcepted` learns each line of the exceptions that covers a finding.
  explicit WindowSweep(SweepExceptions exceptions, std::function<void(int)> onExcepted = {})
      : exceptions_(std::move(exceptions)), onExcepted_(std::move(onExcepted)) {}

  // Throws StepFailure with the findings that the exceptions do not cover.
  void SweepOpened();

 private:
  SweepExceptions exceptions_;
  std::function<void(int)> onExcepted_;
  // By aspect and lifetime, which a weak reference keeps, so that a new object at the same address counts as new.
  std::map<Aspect, std::map<Lifetime*, WeakRef<DisplayObject>>> checked_;
};

}  // namespace scenario
