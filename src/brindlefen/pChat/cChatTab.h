#pragma once

#include <QStringList>

#include "brindlefen/pChat/TextTools.h"

// One tab of the chat: its latest lines, their text area and its scroll lock. It draws only while it is the tab that
// is shown, and once for all the lines that arrive together.
class cChatTab : public cControlBase {
 public:
  cChatTab(cMain& main, const Rect& box, const chat::FontSizeOption& size);

  // Beyond the limit, the oldest line goes.
  void AddLine(const QString& html, int limit);
  void Clear();
  void RewriteTextField();
  // Draws what has arrived since the last drawing.
  void CatchUp();

  bool IsLocked() const { return block_.has_value(); }
  // A locked tab keeps the lines in view that it shows now.
  void SetLocked(bool locked);
  const Ref<cTextF>& GetArea() const { return area_; }

 private:
  struct Lock {
    int scrollV;
    int numLines;
  };

  void DrawSoon();
  void DropOldestLine();

  QStringList lines_;
  std::optional<Lock> block_;
  bool isStale_ = false;
  Ref<cTextF> area_;
};
