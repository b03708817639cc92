#pragma once

#include <memory>

#include "brindlefen/pControls/LazyList.h"
#include "brindlefen/pControls/cControlBase.h"

// A control that is nothing but one lazy list over itself: most often a column of rows of any height, which the list
// measures as it makes them (LazyList::Options::measured), one under the other, through the control's clip rectangle
// (ui::Scroll) or that of the options' view.
class cLazyView : public cControlBase {
 public:
  struct Options {
    BoxOptions box;
    LazyList::Options list;
  };

  cLazyView(cMain& main, Options options);

  LazyList& List() { return *list_; }
  const LazyList& List() const { return *list_; }
  // Whether its box gave it a width; without one, it knows only the width of the rows made so far.
  bool HasWidth() const { return hasWidth_; }

 private:
  bool hasWidth_;
  std::unique_ptr<LazyList> list_;
};
