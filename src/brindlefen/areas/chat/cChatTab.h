#pragma once

#include <optional>

#include "brindlefen/areas/chat/TextTools.h"
#include "brindlefen/pControls/cMarkupView.h"

// One tab of the chat: its latest lines, their text area and its scroll lock. It draws only while it is the tab that
// is shown, and once for all the lines that arrive together. The area holds the lines, and lays out those in sight.
class cChatTab : public cControlBase {
 public:
  cChatTab(cMain& main, const Rect& box, const chat::FontSizeOption& size);

  // Beyond the limit, the oldest line goes.
  void AddLine(const Markup& html, int limit);
  void Clear();
  void RewriteTextField();
  // Draws what has arrived since the last drawing.
  void CatchUp();

  bool IsLocked() const { return block_.has_value(); }
  // A locked tab keeps the lines in view that it shows now.
  void SetLocked(bool locked);
  const Ref<cMarkupView>& GetArea() const { return area_; }

 private:
  void DrawSoon();

  // The lock is the line at the top of the area, which stays the same line while lines come and go.
  std::optional<cMarkupView::Mark> block_;
  bool isStale_ = false;
  Ref<cMarkupView> area_;
};
