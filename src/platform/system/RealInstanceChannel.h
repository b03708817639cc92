#pragma once

#include <memory>
#include <vector>

#include "platform/system/InstanceChannel.h"

class QLocalServer;

// A call is one line of JSON on a local socket.
class RealInstanceChannel : public InstanceChannel {
 public:
  RealInstanceChannel();
  ~RealInstanceChannel() override;

  void Send(const QString& name, const QString& method, const QString& argument, Callback<bool> onDelivered) override;
  bool Listen(const QString& name, const QString& method, Callback<const QString&> onCall) override;

 private:
  std::vector<std::unique_ptr<QLocalServer>> servers_;
};
