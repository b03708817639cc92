#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cTextF;

// A row of short texts, one of them current; a click on another makes that one current.
class cSwitcher : public cControlBase {
 public:
  struct Item {
    Markup text;
    Value value;
  };

  struct Options {
    std::vector<Item> items;
    Value current;
    Real size_min;
    Real size_max;
    ::Callback<const Value&> Callback;
  };

  cSwitcher(cMain& main, const Options& options);

 private:
  void Choose(const Value& value);

  Options options_;
  std::vector<Ref<cTextF>> texts_;
};
