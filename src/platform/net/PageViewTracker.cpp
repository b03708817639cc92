/*
 * Appends the encoded property and page to the service's address and sends it without handlers.
 */
#include "platform/net/PageViewTracker.h"

#include "platform/net/Http.h"

PageViewTracker::PageViewTracker(QString service, QString propertyId)
    : service_(std::move(service)), propertyId_(std::move(propertyId)) {}

void PageViewTracker::Report(const QString& page) const {
  if (service_.isEmpty()) return;
  // A service ending in "?v=1" continues with "&id=".
  const QChar separator = service_.contains(u'?') ? u'&' : u'?';
  Services::Http().Send({.url = service_ + separator + EncodeForm({{"id", propertyId_}, {"page", page}})}, {});
}
