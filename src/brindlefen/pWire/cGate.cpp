#include "brindlefen/pWire/cGate.h"

#include <QDateTime>
#include <QRegularExpression>
#include <stdexcept>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cMobileMenu.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pWire/RequestStats.h"
#include "brindlefen/pWire/cError.h"
#include "brindlefen/pWire/cPushChannel.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/net/Http.h"
#include "platform/system/HostSystem.h"

struct cGate::Reply {
  QByteArray text;  // UTF-8
  std::int64_t arrival;
  QStringList actions;
};

namespace {

// The log field is never trimmed, so it does not get the whole of a huge reply.
constexpr int MAX_LOGGED_REPLY = 20'000;

double SecondsBetween(std::int64_t from, std::int64_t to) { return static_cast<double>(to - from) / 1000; }

// A reply holds no more than this: far less than a download to a file, which is not kept in memory.
constexpr qsizetype MAX_REPLY_BYTES = 32 << 20;

// The server escapes apostrophes, which JSON does not allow: the backslash goes, but one that is itself escaped stays.
// Tabs become blanks. A reply that needs neither is not copied.
QByteArray Cleaned(const QByteArray& json) {
  if (!json.contains("\\'") && !json.contains('\t')) return json;
  QByteArray cleaned;
  cleaned.reserve(json.size());
  for (qsizetype index = 0; index < json.size(); ++index) {
    const char character = json[index];
    if (character == '\\' && index + 1 < json.size()) {
      const char next = json[index + 1];
      if (next != '\'') cleaned += character;
      cleaned += next == '\t' ? ' ' : next;
      ++index;
    } else {
      cleaned += character == '\t' ? ' ' : character;
    }
  }
  return cleaned;
}

// The length of the text in UTF-16 code units, without making the text.
qsizetype Utf16Length(const QByteArray& utf8) {
  qsizetype length = 0;
  for (const char byte : utf8) {
    const auto unit = static_cast<unsigned char>(byte);
    if ((unit & 0xC0) != 0x80) length += unit >= 0xF0 ? 2 : 1;
  }
  return length;
}

}  // namespace

cGate::cGate(cMain& main, QString address)
    : main_(main),
      address_(std::move(address)),
      lastIds_{{cMain::MODULE_ID_MAP, 0}, {cMain::MODULE_ID_BATTLE, 0}},
      push_(New<cPushChannel>(main)) {}

cGate::~cGate() = default;

void cGate::AddCookieField(HttpRequest& request) const {
  if (cookie_["name"].Truthy() && cookie_["value"].Truthy()) {
    request.fields.push_back({cookie_["name"].Text(), cookie_["value"].Text()});
  }
}

void cGate::Send(const QString& module, const Value& data, const SendOptions& options, Callback<> onError) {
  if (options.isNeedLockCursor && main_.GetCursor()) main_.GetCursor()->Lock();
  if (main_.GetMobileMenu()) main_.GetMobileMenu()->Lock();

  isWorking_ = true;
  data.Set("id", sendTimes_.size());
  sendTimes_.push_back(Clock::Elapsed());
  const QString json = data.ToJson();
  HttpRequest request{.url = address_ + module, .fields = {{"json", json}}};
  if (main_.IsOnMobile()) AddCookieField(request);

  const auto succeed = Weak([this, options](const QByteArray& body) {
    isWorking_ = false;
    Deliver(body, options);
  });
  const auto fail = Weak([this, options, onError] {
    isWorking_ = false;
    if (main_.GetCursor()) main_.GetCursor()->Unlock();
    if (main_.GetMobileMenu()) main_.GetMobileMenu()->Unlock();
    Guarded(onError);
    options.OnSettled();
  });
  Services::Http().Send(
      request, {.onSuccess = succeed, .onError = fail, .onProgress = options.OnProgress, .maxBytes = MAX_REPLY_BYTES});
  main_.GetStats().requests.bytesOut += static_cast<double>(EncodeForm(request.fields).size());
  if (main_.IsLogging()) main_.Log("--->" + json);
}

void cGate::SendFile(const QString& module, const PickedFile& file, const Value& params, const SendOptions& options,
                     Callback<> onError) {
  HttpRequest request{.url = address_ + module,
                      .fields = {{"json", Value{{"m", params["m"]}, {"p", params["p"]}}.ToJson()}},
                      .file = HttpRequest::File{params["name"].Text(), file.name, file.bytes}};
  AddCookieField(request);
  const auto fail = Weak([this, options, onError] {
    if (main_.GetCursor()) main_.GetCursor()->Unlock();
    Guarded(onError);
    options.OnSettled();
  });
  Services::Http().Send(request,
                        {.onSuccess = Weak([this, options](const QByteArray& body) { Deliver(body, options); }),
                         .onError = fail,
                         .onSendProgress = options.OnProgress,
                         .maxBytes = MAX_REPLY_BYTES});
}

void cGate::Deliver(const QByteArray& body, const SendOptions& options) {
  options.CallBack ? options.CallBack(QString::fromUtf8(body)) : ReceiveUtf8(body, options.isNeedUnlockCursor);
  options.OnSettled();
}

void cGate::Receive(const QString& data, bool isNeedUnlockCursor) { ReceiveUtf8(data.toUtf8(), isNeedUnlockCursor); }

// The reply is read as it came, so that it costs little more than its own size and what it holds.
void cGate::ReceiveUtf8(const QByteArray& data, bool isNeedUnlockCursor) {
  if (isNeedUnlockCursor && main_.GetCursor() && main_.GetCursor()->IsLocked()) main_.GetCursor()->Unlock();
  if (main_.GetMobileMenu()) main_.GetMobileMenu()->Unlock();

  Reply reply{data, Clock::Elapsed()};
  if (main_.IsLogging()) main_.Log("<--- " + QString::fromUtf8(data));
  try {
    Dispatch(reply);
  } catch (const std::exception& error) {
    ReportError(error.what());
    main_.Debug(">>>>> cGate.Receive( ) " + QDateTime::fromMSecsSinceEpoch(Clock::UnixMs()).toString() +
                " ERROR\nName: Error\nMessage: " + error.what() + "\nStack trace:\n" + reply.actions.join(", ") +
                "\ndata:\n" + QString::fromUtf8(data.left(MAX_LOGGED_REPLY)));
  }
}

void cGate::Dispatch(Reply& reply) {
  const std::optional<Value> items = Value::FromUtf8Json(Cleaned(reply.text));
  if (!items || !items->IsContainer()) throw std::runtime_error("the reply is neither a JSON list nor an object");
  if (items->IsRecord()) return DispatchError(*items);
  for (const Value& item : *items) {
    if (!item["m"].Exists()) continue;
    if (item["error"].Exists()) {
      DispatchError(item);
    } else if (item["a"].Exists()) {
      DispatchAction(item, reply);
    }
  }
}

void cGate::DispatchError(const Value& item) {
  const QString moduleId = item["m"].Text();
  const int code = item["error"].Int();
  cModuleBase* module = main_.GetModuleById(moduleId);
  if (!module) throw std::runtime_error("an error came for an unknown module");
  if (module->HandleError(code, item.Has("details") ? item["details"] : nullptr)) return;
  // An error may come before the start-up has loaded the table, as one for the content list does.
  const Ref<cError>& table = main_.GetError();
  ui::Message(main_, table ? table->GetErrorMsg(moduleId, code) : cError::GetUnknownErrorMsg(moduleId, code));
}

void cGate::DispatchAction(const Value& item, Reply& reply) {
  const QString moduleId = item["m"].Text();
  const QString action = item["a"].Text();
  reply.actions << moduleId + u'.' + action;
  cModuleBase* module = main_.GetModuleById(moduleId);
  if (!module) return;

  // A list keeps its length and elements, so only a record takes the timing keys.
  Value params = item["p"];
  const int id = item["id"].Int(-1);
  if (id >= 0 && id < std::ssize(sendTimes_) && (params.IsRecord() || !params.Exists())) {
    params.Set("FullTimeExicution", SecondsBetween(sendTimes_[id], reply.arrival));
    params.Set("ProcessingTime", SecondsBetween(reply.arrival, Clock::Elapsed()));
    params.Set("DataLength", Utf16Length(reply.text));
  }
  if (moduleId == cMain::MODULE_ID_STAT && action == "t") params.Set("actions_str", reply.actions.join(", "));
  if (!IsLate(item)) module->Run(action, params);
}

// Replies of the map and the battle must be run in the order of their commands; one that is overtaken is refused.
bool cGate::IsLate(const Value& item) {
  const auto last = lastIds_.find(item["m"].Text());
  if (last == lastIds_.end() || !item["id"].Exists()) return false;
  if (item["id"].Number() >= *last) {
    *last = item["id"].Number();
    return false;
  }
  main_.Debug("Опоздавшие данные: object.m = " + item["m"].Text() + ", object.a = " + item["a"].Text() +
              ", object.id =" + item["id"].Text() + ". Last id = " + NumberText(*last));
  // One such message says it all: a reply of many overtaken items opens no pile of them.
  cDialog::ShowDialog(main_, {.text = _(this, "Ошибка при обработке команд.<br>Обновите страницу."),
                              .buttons = cDialog::BUTTON_OK,
                              .name = "lateReplies"});
  return true;
}

void cGate::SetBOSHParams(const Value& params) { push_->SetBOSHParams(params); }

void cGate::CreateBOSHConnection() { push_->CreateBOSHConnection(); }

void cGate::DestroyBOSHConnection(bool) { push_->DestroyBOSHConnection(); }

bool cGate::IsBOSHConected() const { return push_->IsBOSHConected(); }

bool cGate::isBOSHed() const { return push_->IsBOSHed(); }

void cGate::OpenRoom(const QString& name) { push_->OpenRoom(name); }

void cGate::DestroyRoom(const QString& name, bool) { push_->DestroyRoom(name); }
