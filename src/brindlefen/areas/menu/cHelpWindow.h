#pragma once

#include "brindlefen/areas/menu/HelpTree.h"
#include "brindlefen/pControls/cWindow.h"

class cHelp;
class cScrollbar;

// The tree of topics, and beside it the chosen topic's text under its breadcrumb.
class cHelpWindow : public cWindow {
 public:
  using WorksFor = cHelp;

  cHelpWindow(cMain& main, const QString& id);

 private:
  // Keeps the scroll position; the first tree is scrolled to the current topic.
  void MakeTree();
  // Gives the top of the next row.
  double AddRows(help::Topic& parent, double x, double y);
  void Choose(const QString& id, bool collapsible = false);
  void ShowText(const Markup& html);

  cHelp& help_;
  QString currentBranchId_;
  double currentRowTop_ = 0;
  QString address_;  // of the text that is shown or awaited
  Ref<cControlBase> panel_;
  Ref<cControlBase> rows_;
  Ref<cScrollbar> treeScroller_;
  Ref<cTextF> path_;
  Ref<cTextF> text_;
  Ref<cScrollbar> textScroller_;
};
