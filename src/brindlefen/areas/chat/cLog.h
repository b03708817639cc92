#pragma once

#include <QStringList>
#include <deque>

#include "brindlefen/pControls/cControlBase.h"

class cTextF;

// A scrolling window of HTML entries, with tools to clear them, copy them and change their size.
class cLog : public cControlBase {
 public:
  using WorksFor = cLog;

  struct Options {
    BoxOptions box;
    bool textAddToEnd = false;
    int maxMessage = 10;  // shown; all are kept for copying
    int minTextSize = 8;
    int maxTextSize = 16;
    QString branchFontSize;  // the key of its text size in the option branch "chat"
  };

  cLog(cMain& main, const Options& options);

  void Make();
  void AddText(const Markup& html);
  // An entry that is made when it is first shown or copied, so that a long burst of them costs what the log shows.
  void AddText(Function<Markup()> makeHtml);
  // One entry, by default the middle one; empty when there is none.
  QString GetText(int line = -1) const;
  // These two show with the next entry.
  void SetAddTextToEnd(bool value = false) { options_.textAddToEnd = value; }
  void SetMaxMessage(int value = 10) { options_.maxMessage = value; }

 private:
  void AskToClear();
  void AskForFormat();
  void Copy(bool asHtml) const;
  void ShowEntries();

  struct Entry {
    Markup html;
    Function<Markup()> make;  // until it is first wanted
  };
  void AddEntry(Entry entry);
  const Markup& Html(Entry& entry) const;
  Markup Joined(std::deque<Entry>::iterator from, std::deque<Entry>::iterator to) const;

  Options options_;
  mutable std::deque<Entry> messageArray_;  // made as they are wanted, even by a reader
  bool isShowDue_ = false;
  Ref<cTextF> area_;
};
