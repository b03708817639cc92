#pragma once

#include "brindlefen/pControls/cControlBase.h"

class cLog;

// The side panel's tab that tells a battle line by line. The lines themselves are in BattleLines.h.
class cBattleLog : public cControlBase {
 public:
  struct Options {
    BoxOptions box;
    bool textAddToEnd = false;
    int maxMessage = 10;
  };

  cBattleLog(cMain& main, const Options& options);
  ~cBattleLog() override;

  void Make();
  void SetAddTextToEnd(bool value = false);
  void SetMaxMessage(int value = 10);
  // The line is made when the log first shows or copies it.
  void AddLine(Function<Markup()> makeHtml);
  // So many lines at once, each made from its index when the log first shows or copies it, so that a burst of lines
  // costs what the log shows of it.
  void AddLines(int count, Function<Markup(int)> makeHtml);

 private:
  Options options_;
  Ref<cLog> log_;
};
