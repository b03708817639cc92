#pragma once

#include <QHash>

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

  // The list's text for the records of that object type (0 for all), perhaps only those not visited.
  static QString RecordsHtml(const Value& records, const QString& type, bool notVisitedOnly,
                             const std::function<QString(const Value& type)>& groupName);

 private:
  void Refill();

  Value records_;
  QHash<QString, QString> groupNames_;  // by object type
  Ref<cList> filter_;
  Ref<cCheckbox> notVisited_;
  Ref<cTextF> list_;
};
