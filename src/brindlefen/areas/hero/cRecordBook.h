#pragma once

#include <QHash>
#include <vector>

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cCheckbox;
class cHero;
class cLazyView;
class cList;
class cScrollbar;

// The map objects the hero has met, with the time until each may be visited again.
class cRecordBook : public cWindow {
 public:
  using WorksFor = cHero;

  cRecordBook(cMain& main, const Value& params);

 private:
  void Refill();
  Ref<DisplayObject> MakeLine(const Markup& html);

  std::vector<Value> records_;
  QHash<QString, Markup> groupLinks_;  // by object type
  Ref<cList> filter_;
  Ref<cCheckbox> notVisited_;
  Ref<cControlBase> contents_;
  Ref<cLazyView> list_;
  Ref<cScrollbar> bar_;
};
