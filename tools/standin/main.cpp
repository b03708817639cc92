// The stand-in server on a loopback port.

#include <httplib.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <mutex>

#include "platform/net/Url.h"
#include "tools/standin/Server.h"

namespace {

constexpr auto HOST = "127.0.0.1";

void PrintLine(const QString& line) {
  std::puts(qUtf8Printable(line));
  std::fflush(stdout);
}

struct Form {
  QString Field(const QString& name) const { return QString::fromUtf8(fields.value(name)); }

  QHash<QString, QByteArray> fields;
  QString fileName;
};

// A plain form or an upload. The library's own reading of forms refuses those above 8 KB, such as a full notepad.
Form ReadForm(const httplib::Request& request, const httplib::ContentReader& read) {
  Form form;
  QString field;
  const auto append = [&](const char* bytes, std::size_t size) {
    form.fields[field].append(bytes, static_cast<qsizetype>(size));
    return true;
  };
  const auto beginPart = [&](const httplib::MultipartFormData& part) {
    field = QString::fromStdString(part.name);
    if (!part.filename.empty()) form.fileName = QString::fromStdString(part.filename);
    return true;
  };
  if (request.is_multipart_form_data()) {
    read(beginPart, append);
  } else {
    read(append);
    for (const auto& [name, value] : DecodeForm(form.fields.take(field))) form.fields[name] = value.toUtf8();
  }
  return form;
}

QString SessionOf(const httplib::Request& request, const Form& form) {
  if (form.fields.contains(standin::Server::COOKIE)) return form.Field(standin::Server::COOKIE);
  static const QRegularExpression cookie(QString(R"((?:^|;\s*)%1=([^;]*))").arg(standin::Server::COOKIE));
  return cookie.match(QString::fromStdString(request.get_header_value("Cookie"))).captured(1);
}

void AnswerCommand(standin::Server& server, const httplib::Request& request, const Form& form,
                   httplib::Response& response) {
  const Value record = Value::FromJson(form.Field("json")).value_or(Value());
  const standin::Command command = {.module = QString::fromStdString(request.get_param_value("a")),
                                    .name = record["m"].Text(),
                                    .params = record["p"],
                                    .id = record["id"],
                                    .fileName = form.fileName,
                                    .now = QDateTime::currentSecsSinceEpoch()};
  const QString session = server.OpenSession(SessionOf(request, form));
  response.set_header("Set-Cookie", QString("%1=%2; Path=/").arg(standin::Server::COOKIE, session).toStdString());
  response.set_content(server.Answer(session, command).ToJson().toStdString(), "application/json");
}

void AnswerFile(standin::Server& server, const httplib::Request& request, httplib::Response& response) {
  const QString path = QString::fromStdString(request.path).mid(1);
  if (const auto bytes = server.Fetch(path)) {
    response.set_content(bytes->toStdString(), QMimeDatabase().mimeTypeForData(*bytes).name().toStdString());
  } else {
    response.status = 404;
    PrintLine("no file " + path);
  }
}

// Gives the port, or -1.
int Bind(httplib::Server& http, int port) {
  // The library's own options would let two servers share one port.
  http.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  if (port == 0) return http.bind_to_any_port(HOST);
  return http.bind_to_port(HOST, port) ? port : -1;
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Plays Brindlefen's game server on this computer, with canned answers.");
  parser.addHelpOption();
  parser.addOption({"port", "The port to listen on; 0 takes a free one.", "N", "8080"});
  parser.process(application);

  standin::Server server(standin::Folders::OfProgram(), PrintLine);
  std::mutex oneAtATime;
  httplib::Server http;
  http.set_tcp_nodelay(true);
  http.Post("/gate\\.php", [&](const auto& request, auto& response, const httplib::ContentReader& read) {
    const Form form = ReadForm(request, read);
    const std::lock_guard lock(oneAtATime);
    AnswerCommand(server, request, form, response);
  });
  http.Get("/.*", [&](const auto& request, auto& response) {
    const std::lock_guard lock(oneAtATime);
    AnswerFile(server, request, response);
  });

  bool isPort = false;
  const int wanted = parser.value("port").toUShort(&isPort);
  const int port = isPort ? Bind(http, wanted) : -1;
  if (port < 0) {
    std::fprintf(stderr, "cannot listen on port %s\n", qUtf8Printable(parser.value("port")));
    return 1;
  }
  PrintLine(QString("The stand-in server listens at http://%1:%2/").arg(HOST).arg(port));
  return http.listen_after_bind() ? 0 : 1;
}
