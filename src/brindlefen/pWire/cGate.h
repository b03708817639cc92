#pragma once

#include <QHash>

#include "brindlefen/pWire/cModuleBase.h"

class cPushChannel;
class Transfer;
struct HttpRequest;

// The one road to the game server: sends commands and files, and hands each item of a reply to its module.
class cGate : public Object {
 public:
  // `address` is completed by a module's id.
  cGate(cMain& main, QString address);
  ~cGate() override;

  // `data` holds the command's `m` and `p`.
  void Send(const QString& module, const Value& data, const SendOptions& options = {}, Callback<> onError = {});
  void SendFile(const QString& module, const PickedFile& file, const Value& params, const SendOptions& options = {},
                Callback<> onError = {});
  void Receive(const QString& data, bool isNeedUnlockCursor = true);
  bool IsWorking() const { return isWorking_; }

  // The session cookie, {name, value}. The record itself is handed out.
  void SetCookie(const Value& sid) { cookie_ = sid; }
  const Value& GetCookie() const { return cookie_; }

  // The push channel.
  cPushChannel& GetPushChannel() const { return *push_; }
  void SetBOSHParams(const Value& params);
  void CreateBOSHConnection();
  void DestroyBOSHConnection(bool isNeedLeave = true);
  // The parameters stay until the next SetBOSHParams.
  void ClearBOSHParams() {}
  bool IsBOSHConected() const;
  bool isBOSHed() const;
  void OpenRoom(const QString& name);
  void DestroyRoom(const QString& name, bool isNeedLeave = true);

 private:
  struct Reply;

  void AddCookieField(HttpRequest& request) const;
  void Deliver(const QByteArray& body, const SendOptions& options);
  void ReceiveUtf8(const QByteArray& data, bool isNeedUnlockCursor);
  void Dispatch(Reply& reply);
  void DispatchError(const Value& item);
  void DispatchAction(const Value& item, Reply& reply);
  bool IsLate(const Value& item);

  cMain& main_;
  QString address_;
  Value cookie_ = Value::Record();
  bool isWorking_ = false;
  std::vector<std::int64_t> sendTimes_;  // by command id
  QHash<QString, double> lastIds_;       // of the modules whose replies must keep their order
  Ref<cPushChannel> push_;
};
