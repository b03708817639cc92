#pragma once

#include <functional>
#include <map>

#include "platform/net/Http.h"

struct FakeAnswer {
  static FakeAnswer Failure() { return {.status = 0}; }

  QByteArray body;
  int status = 200;  // 0: the connection is lost, after whatever body is given
  double delayMs = 0;
};

class FakeHttp : public HttpClient {
 public:
  struct Exchange {
    HttpRequest request;
    Ref<Transfer> transfer;
  };

  // Ends a request that the responder has left open.
  static void Answer(const Ref<Transfer>& transfer, const FakeAnswer& answer);

  // Answers by address, without its query; these come before the responder.
  std::map<QString, FakeAnswer> answers;
  // Asked at once for every other request; giving nothing leaves the request open. Without one the answer is 404.
  std::function<std::optional<FakeAnswer>(const HttpRequest&)> responder;
  // Every request so far.
  std::vector<Exchange> sent;

  ~FakeHttp() override;

 protected:
  void Start(const HttpRequest& request, const Ref<Transfer>& transfer) override;
};
