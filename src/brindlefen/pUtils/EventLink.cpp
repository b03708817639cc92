#include "brindlefen/pUtils/EventLink.h"

#include <QStringList>

EventLink EventLink::Parse(const QString& target) {
  EventLink link{target.section('?', 0, 0), Value::Record()};
  for (const QString& pair : target.section('?', 1, 1).split('^')) {
    if (pair.contains('=')) link.params.Set(pair.section('=', 0, 0), pair.section('=', 1, 1));
  }
  return link;
}
