#pragma once

#include "brindlefen/pControls/cControlBase.h"

// A scrolling window of HTML entries, with tools to clear them, copy them and change their size.
class cLog : public cControlBase {
 public:
  struct Options {
    BoxOptions box;
    bool textAddToEnd = false;
    int maxMessage = 10;
    QString branchFontSize;  // the key of its text size in the option branch "chat"
  };

  cLog(cMain& main, const Options& options);

  void Make();
  void AddText(const QString& html);
  void SetAddTextToEnd(bool value = false);
  void SetMaxMessage(int value = 10);
};
