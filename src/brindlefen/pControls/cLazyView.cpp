/*
 * Builds the box first, since the list is made over the control.
 */
#include "brindlefen/pControls/cLazyView.h"

cLazyView::cLazyView(cMain& main, Options options)
    : cControlBase(main, options.box),
      hasWidth_(options.box.width > 0),
      list_(LazyList::Make(*this, std::move(options.list))) {}
