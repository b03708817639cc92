#include "platform/net/RealHttp.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// Names come from the server and from the player's disk; they must not end the header that they stand in.
QByteArray Quoted(const QString& name) {
  return '"' + name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

QHttpPart FormPart(const QByteArray& names, const QByteArray& body) {
  QHttpPart part;
  part.setRawHeader("Content-Disposition", "form-data; name=" + names);
  part.setBody(body);
  return part;
}

QNetworkReply* Upload(QNetworkAccessManager& network, const QNetworkRequest& target, const HttpRequest& request) {
  auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
  for (const auto& [name, value] : request.fields) form->append(FormPart(Quoted(name), value.toUtf8()));
  const HttpRequest::File& file = *request.file;
  QHttpPart filePart = FormPart(Quoted(file.field) + "; filename=" + Quoted(file.name), file.bytes);
  filePart.setRawHeader("Content-Type", "application/octet-stream");
  form->append(filePart);

  QNetworkReply* reply = network.post(target, form);
  form->setParent(reply);
  return reply;
}

QNetworkReply* Issue(QNetworkAccessManager& network, const HttpRequest& request) {
  QNetworkRequest target{QUrl(request.url)};
  if (!request.IsPost()) return network.get(target);
  // A host gets only a few connections, and a command must not wait for one behind a screenful of pictures.
  target.setPriority(QNetworkRequest::HighPriority);
  if (request.file) return Upload(network, target, request);
  target.setRawHeader("Content-Type",
                      request.body ? request.contentType.toUtf8() : "application/x-www-form-urlencoded");
  return network.post(target, request.body ? *request.body : EncodeForm(request.fields).toLatin1());
}

int StatusOf(const QNetworkReply& reply) { return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

bool IsSuccess(int status) { return status >= 200 && status <= 299; }

// The body of an error page or of a redirect is no part of the answer.
void PassOnBody(QNetworkReply& reply, Transfer& transfer) {
  const QByteArray piece = reply.readAll();
  if (!IsSuccess(StatusOf(reply))) return;
  transfer.Receive(piece, reply.header(QNetworkRequest::ContentLengthHeader).toDouble());
}

void Finish(QNetworkReply& reply, Transfer& transfer) {
  PassOnBody(reply, transfer);
  const int status = StatusOf(reply);
  if (status != 0 && !IsSuccess(status)) {
    // Qt's own text for this would repeat the whole address, with its query.
    transfer.Fail("HTTP status " + QString::number(status), status);
  } else if (reply.error() != QNetworkReply::NoError) {
    transfer.Fail(reply.errorString());
  } else {
    transfer.Succeed();
  }
}

}  // namespace

RealHttp::RealHttp() : network_(std::make_unique<QNetworkAccessManager>()) {}

RealHttp::~RealHttp() = default;

void RealHttp::Start(const HttpRequest& request, const Ref<Transfer>& transfer) {
  QNetworkReply* reply = Issue(*network_, request);
  QObject::connect(reply, &QNetworkReply::readyRead, [reply, transfer] { PassOnBody(*reply, *transfer); });
  QObject::connect(reply, &QNetworkReply::finished, [reply, transfer] { Finish(*reply, *transfer); });
  QObject::connect(reply, &QNetworkReply::uploadProgress, [transfer](qint64 sent, qint64 total) {
    if (total > 0) transfer->ReportSent(static_cast<double>(total), static_cast<double>(sent));
  });
  QObject::connect(reply, &QObject::destroyed, [transfer] {
    transfer->SetOnEnded({});
    transfer->Abort();
  });
  // Freeing a reply closes its connection. That waits for the event loop, because a handler may end the transfer
  // from inside one of the reply's signals.
  transfer->SetOnEnded(Unowned([reply] { reply->deleteLater(); }));
}
