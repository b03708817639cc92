#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

// The game's news as a scrolled column of cards.
class cNews : public cControlBase {
 public:
  cNews(cMain& main, const Options& options);

  // Replaces the news by a list of {d: date, h: headline, t: body}.
  void Update(const Value& list);

 private:
  Ref<cControlBase> MakeCard(const Value& newsItem) const;

  WeakRef<cControlBase> page_;
};
