// The stand-in server on a loopback port.

#include <httplib.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <mutex>

#include "platform/base/Url.h"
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

// The library would squeeze every text at brotli's highest quality, which makes a translation wait a tenth of a
// second on a loopback where it gains nothing; a body of a known length goes as it is. Only a body that the library
// holds has its ranges checked, and only one that has bytes is answered at all: a request for a part, or for an empty
// file, goes that way, lest bytes beyond the end be sent or the answer never end.
void SetBody(const httplib::Request& request, httplib::Response& response, const QByteArray& bytes,
             const std::string& type) {
  if (!request.ranges.empty() || bytes.isEmpty()) return response.set_content(bytes.toStdString(), type);
  const auto body = std::make_shared<QByteArray>(bytes);
  response.set_content_provider(body->size(), type,
                                [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                  return sink.write(body->constData() + offset, length);
                                });
}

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
  SetBody(request, response, server.Answer(session, command).ToJson().toUtf8(), "application/json");
}

void AnswerFile(standin::Server& server, const httplib::Request& request, httplib::Response& response) {
  const QString path = QString::fromStdString(request.path).mid(1);
  if (const auto bytes = server.Fetch(path)) {
    // A file's name tells its type at once, where reading the bytes would cost more than the rest of the answer. A
    // page's name tells nothing of what it gives.
    const QMimeDatabase types;
    const QMimeType type =
        path.endsWith(".php") ? types.mimeTypeForData(*bytes) : types.mimeTypeForFileNameAndData(path, *bytes);
    SetBody(request, response, *bytes, type.name().toStdString());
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

  // Without its answers every command would get an empty one, and the client would wait at a bare screen.
  const standin::Folders folders = standin::Folders::OfProgram();
  if (!QDir(folders.answers + "/answers").exists()) {
    std::fprintf(stderr, "no answers at %s: run the stand-in from the build folder of its source tree\n",
                 qUtf8Printable(folders.answers));
    return 1;
  }
  standin::Server server(folders, PrintLine);
  std::mutex oneAtATime;
  httplib::Server http;
  http.set_tcp_nodelay(true);
  // As a common web server does; the library's own five would make the start open a hundred connections.
  http.set_keep_alive_max_count(100);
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
