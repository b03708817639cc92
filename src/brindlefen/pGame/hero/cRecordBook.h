#pragma once

#include <vector>

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cCheckbox;
class cHero;
class cList;
class cTextF;

// The map objects the hero has met, with the time until each may be visited again.
class cRecordBook : public cWindow {
 public:
  using WorksFor = cHero;

  cRecordBook(cMain& main, const Value& params);

 private:
  // A record's line is made once; a filter only numbers the lines that it leaves.
  struct Line {
    QString type;  // of the object
    bool isVisited = false;
    QString html;  // all but the number
  };

  void Refill();

  std::vector<Line> lines_;
  Ref<cList> filter_;
  Ref<cCheckbox> notVisited_;
  Ref<cTextF> list_;
};
