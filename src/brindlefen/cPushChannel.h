#pragma once

#include <QString>
#include <memory>

#include "platform/base/Ref.h"

class cMain;
class Value;

// The gate's second road: the XMPP connection over which the server pushes reply lists. While it is down, the chat
// polls over HTTP.
class cPushChannel : public Object {
 public:
  explicit cPushChannel(cMain& main);
  ~cPushChannel() override;

  // Takes the params of the action "BOSHconnect".
  void SetBOSHParams(const Value& params);
  // Does nothing while a connection is active.
  void CreateBOSHConnection();
  void DestroyBOSHConnection(bool isNeedLeave = true);
  void ReconnectToBOSH();
  bool IsBOSHConected() const;
  // Whether the channel is wanted: from parameters that name a user until the reconnect attempts run out.
  bool IsBOSHed() const;

  // Joins a room unless it is held and active.
  void OpenRoom(const QString& name);
  // These only forget; the server is not told, whatever the flag says.
  void DestroyRoom(const QString& name, bool isNeedLeave = true);
  void DestroyAllRooms(bool isNeedLeave = true);

 private:
  struct State;
  std::unique_ptr<State> state_;
};
