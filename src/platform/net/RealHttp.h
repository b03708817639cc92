#pragma once

#include <memory>

#include "platform/net/Http.h"

class QNetworkAccessManager;

// The cookies live in memory, for the run.
class RealHttp : public HttpClient {
 public:
  RealHttp();
  ~RealHttp() override;

 protected:
  void Start(const HttpRequest& request, const Ref<Transfer>& transfer) override;

 private:
  std::unique_ptr<QNetworkAccessManager> network_;
};
