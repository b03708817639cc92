// The stand-in server on a loopback port.

#include <httplib.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <mutex>

#include "tools/standin/Server.h"

namespace {

constexpr auto HOST = "127.0.0.1";

void PrintLine(const QString& line) {
  std::puts(qUtf8Printable(line));
  std::fflush(stdout);
}

// From a plain form or from an upload.
QString FormField(const httplib::Request& request, const char* name) {
  const bool isUpload = request.is_multipart_form_data();
  return QString::fromStdString(isUpload ? request.get_file_value(name).content : request.get_param_value(name));
}

QString SessionOf(const httplib::Request& request) {
  const QString field = FormField(request, standin::Server::COOKIE);
  if (!field.isEmpty()) return field;
  static const QRegularExpression cookie(QString(R"((?:^|;\s*)%1=([^;]*))").arg(standin::Server::COOKIE));
  return cookie.match(QString::fromStdString(request.get_header_value("Cookie"))).captured(1);
}

standin::Command CommandOf(const httplib::Request& request) {
  const Value record = Value::FromJson(FormField(request, "json")).value_or(Value());
  standin::Command command = {.module = QString::fromStdString(request.get_param_value("a")),
                              .name = record["m"].Text(),
                              .params = record["p"],
                              .id = record["id"],
                              .now = QDateTime::currentSecsSinceEpoch()};
  for (const auto& [field, part] : request.files) {
    if (!part.filename.empty()) command.fileName = QString::fromStdString(part.filename);
  }
  return command;
}

void AnswerCommand(standin::Server& server, const httplib::Request& request, httplib::Response& response) {
  const QString session = server.OpenSession(SessionOf(request));
  response.set_header("Set-Cookie", QString("%1=%2; Path=/").arg(standin::Server::COOKIE, session).toStdString());
  response.set_content(server.Answer(session, CommandOf(request)).ToJson().toStdString(), "application/json");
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
  const auto routeTo = [&](auto answer) {
    return [&, answer](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard lock(oneAtATime);
      answer(server, request, response);
    };
  };
  httplib::Server http;
  http.set_tcp_nodelay(true);
  http.Post("/gate\\.php", routeTo(AnswerCommand));
  http.Get("/.*", routeTo(AnswerFile));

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
