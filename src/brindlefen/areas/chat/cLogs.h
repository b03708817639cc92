#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cCheckbox;
class cGrid;
class cSimplePager;

// One page of an event log that the server keeps. Its owner asks for the pages and hands the replies on.
class cLogs : public cControlBase {
 public:
  struct Options {
    Real gridWidth;
    Real height;
    bool importantOnly = false;
    Callback<int> PagerClick;              // pages count from 1
    Callback<bool> CheckboxClickFunction;  // with it, the box "Важные" is shown
  };

  cLogs(cMain& main, const Options& options);

  // Takes a log reply's params.
  void UpdateLogs(const Value& params);
  // The translated and unfilled template of an event type; empty for an unknown one.
  static QString GetLog(const Value& type);
  const Ref<cSimplePager>& GetPager() const { return pager_; }
  // As it was given; a click on the box does not change it.
  bool IsImportantOnly() const { return importantOnly_; }
  // As the box stands now, which a page asked for follows.
  bool IsImportantTicked() const;

 private:
  Ref<DisplayObject> MakeEventCell(const Value& entry);
  void LinkHendler(const QString& link);

  double eventWidth_;
  double height_;  // of the pager's area, which the page keeps within
  bool importantOnly_;
  Ref<cGrid> grid_;
  Ref<cSimplePager> pager_;
  WeakRef<cCheckbox> importantBox_;
};
