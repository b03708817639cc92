#pragma once

#include <QString>

// Reports page views to a web-analytics service, each as a GET with the keys "id" and "page". Without a service it
// reports nothing, and failures are ignored.
class PageViewTracker {
 public:
  PageViewTracker(QString service, QString propertyId);

  void Report(const QString& page) const;

 private:
  QString service_;
  QString propertyId_;
};
