/*
 * Turns the command line into a Launch, then builds the window, the services and the client, and
 * runs the event loop until it quits. The options are read under a short-lived QCoreApplication,
 * which is gone before the QApplication is made, since Qt allows one application object at a time.
 * A mistake in them ends the process with status 2 before a window exists. The overrides in the
 * Launch give the window its size and then go to the services, which are installed before the
 * client is created. Shutdown runs the other way: timer, client, then EndRun.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstdio>

#include "brindlefen/Settings.h"
#include "brindlefen/cMain.h"
#include "platform/app/RealServices.h"
#include "platform/base/Clock.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"
#include "platform/base/Random.h"
#include "platform/base/Url.h"
#include "platform/display/RealClock.h"
#include "platform/display/Stage.h"
#include "platform/display/Window.h"
#include "platform/system/Memory.h"

namespace {

struct Launch {
  QString language;
  // The page parameters start as a record because RealSystem ignores overrides of any other kind.
  SystemOverrides system{.ownAddress = "app:/brindlefen", .pageParameters = Value::Record()};
  bool printsErrors = false;
};

// Leaves through std::exit, so the callers' locals are not destroyed, and code after a failed
// check can rely on the check having passed.
[[noreturn]] void Refuse(const QString& reason) {
  std::fprintf(stderr, "brindlefen: %s\n", qUtf8Printable(reason));
  std::exit(2);
}

// The option's value, which must match the pattern; empty when the option is not given.
QRegularExpressionMatch Checked(const QCommandLineParser& parser, const QString& name, const QString& pattern) {
  // The anchors make the whole value match: "ru|en" accepts "en" but not "eng". An option given
  // with an empty value is refused too, while one left out yields a match without captures.
  const auto match = QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(parser.value(name));
  if (parser.isSet(name) && !match.hasMatch())
    Refuse("--" + name + " cannot be '" + parser.value(name) + "'; see --help");
  return match;
}

// The file is loaded first, so that --server wins over the site address in it. Both addresses get
// a final slash if the given one has none.
void ApplySettings(const QCommandLineParser& parser) {
  Settings& settings = Settings::Get();
  if (parser.isSet("settings")) {
    if (const auto problem = settings.Load(parser.value("settings"))) Refuse(*problem);
  }
  if (!parser.isSet("server")) return;
  const QString server = parser.value("server");
  if (!IsWebAddress(server)) Refuse("--server needs an http or https address, not '" + server + "'");
  settings.siteAddress = settings.pageSiteAddress = server.endsWith(u'/') ? server : server + u'/';
}

// Read before the window system is touched, so that --help and a mistake need no display.
Launch ReadCommandLine(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("The player's client of Brindlefen.");
  parser.addOptions({
      {{"h", "help"}, "Shows this text."},
      {"server", "The game server's address, in place of the settings' site address.", "URL"},
      {"settings", "A JSON file with settings; see docs/settings.md.", "FILE"},
      {"language", "The interface language; by default the one chosen last.", "ru|en"},
      {"debug", "The log's level: 1 errors, 2 everything. Shift+Alt+Backspace shows the log.", "0-9"},
      {"system", "Behaves as on that system; AND and IOS have the mobile layout.", "WIN|MAC|AND|IOS"},
      {"screen", "The size of that system's screen, and of the window.", "WxH"},
      {"page", "A page parameter, such as vk=true; may be repeated.", "NAME=VALUE"},
      {"data", "The folder for the stored options and the local content.", "FOLDER"},
  });
  if (!parser.parse(QCoreApplication::arguments())) Refuse(parser.errorText());
  if (!parser.positionalArguments().isEmpty())
    Refuse("'" + parser.positionalArguments().front() + "' is no option; see --help");
  // showHelp ends the process, so help is printed without the settings file being read.
  if (parser.isSet("help")) parser.showHelp();
  ApplySettings(parser);

  Launch launch{.language = Checked(parser, "language", "ru|en").captured()};
  launch.system.type = Checked(parser, "system", "WIN|MAC|AND|IOS").captured();
  launch.system.dataFolder = parser.value("data");
  // Each side has three or four digits and no leading zero, so 100 to 9999: "1280x720" gives
  // Point(1280, 720), and "99x720" is refused.
  if (const auto screen = Checked(parser, "screen", "([1-9]\\d{2,3})x([1-9]\\d{2,3})"); screen.hasMatch()) {
    launch.system.screen = Point(screen.captured(1).toInt(), screen.captured(2).toInt());
  } else if (launch.system.type == cMain::SYSTEM_ANDROID || launch.system.type == cMain::SYSTEM_IOS) {
    launch.system.screen = Point(1280, 720);
  }
  // Level 0 and a missing option look the same here, since an empty capture converts to 0. Level 2
  // makes the address end in "?debug=2".
  if (const int level = Checked(parser, "debug", "\\d").captured().toInt(); level > 0) {
    launch.system.ownAddress += "?debug=" + QString::number(level);
    launch.printsErrors = true;
  }
  for (const QString& parameter : parser.values("page")) {
    // Below 1 covers both a missing "=" (-1) and an empty name (0). Only the first "=" separates,
    // so "a=b=c" sets a to "b=c".
    if (parameter.indexOf(u'=') < 1) Refuse("--page needs NAME=VALUE, not '" + parameter + "'");
    launch.system.pageParameters.Set(parameter.section(u'=', 0, 0), parameter.section(u'=', 1));
  }
  return launch;
}

// Qt would abort without one.
bool HasDisplay() {
  // One variable that is not empty is enough; one that is set but empty counts as missing.
  return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty);
}

}  // namespace

int main(int argc, char** argv) {
  const Launch launch = ReadCommandLine(argc, argv);
  if (!HasDisplay()) Refuse("there is no display to open a window on");
  const QApplication application(argc, argv);
  QApplication::setApplicationName("Brindlefen");
  Random::Shared() = Random(QRandomGenerator::system()->generate64());
  if (launch.printsErrors) {
    SetErrorObserver([](const QString& error) { std::fprintf(stderr, "error: %s\n", qUtf8Printable(error)); });
  }

  const RealClock clock;
  const Point size = launch.system.screen.value_or(Point(1000, 780));
  Window window({.title = "Brindlefen", .width = ToInt(size.x), .height = ToInt(size.y)});
  InstallRealServices(window, launch.system);

  const Ref<cMain> client = Stage::Get().AddChild(New<cMain>({.language = launch.language}));
  Timer memoryKeeper;
  // Sharing its waking lets this timer wait for another task due within the clock's latitude, so
  // that it need not wake the process on its own.
  memoryKeeper.Start(5000, GiveBackFreedPages, Timer::Waking::Shared);
  const int status = QApplication::exec();
  // Stopping clears the timer's id, so its destructor, which runs after EndRun, has nothing left
  // to take from the schedule.
  memoryKeeper.Stop();
  client->Destroy();
  // Unfinished downloads and playing sounds take their temporary files with them.
  EndRun();
  return status;
}
