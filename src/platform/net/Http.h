#pragma once

#include <optional>

#include "platform/base/Installed.h"
#include "platform/base/Url.h"
#include "platform/net/Transfer.h"

// A GET, unless it carries fields, a file or a body.
struct HttpRequest {
  struct File {
    QString field;
    QString name;
    QByteArray bytes;
  };

  bool IsPost() const { return !fields.empty() || file || body; }
  // The value of the first form field of that name; empty when there is none.
  QString Field(const QString& name) const;

  QString url;
  FormFields fields;  // URL-encoded, or the parts beside the file of a multipart upload
  std::optional<File> file;
  std::optional<QByteArray> body;  // sent as it is, under contentType
  QString contentType;
};

// All requests share one cookie jar. Redirects are followed, a final status outside 200-299 is an error, and there is
// no time-out.
class HttpClient : public Object {
 public:
  // An address that is not http or https ends in onError.
  Ref<Transfer> Send(const HttpRequest& request, Transfer::Handlers handlers);

 protected:
  virtual void Start(const HttpRequest& request, const Ref<Transfer>& transfer) = 0;
};

namespace Services {
// The network that this run sends its requests through.
inline HttpClient& Http() { return Installed<HttpClient>(); }
}  // namespace Services
