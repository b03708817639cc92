#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "platform/storage/Files.h"
#include "tests/support/EventLoop.h"

namespace {

struct Program : QProcess {
  ~Program() override {
    terminate();
    if (!waitForFinished(5000)) kill();
  }

  // The first part of its output that matches.
  QString Await(const char* pattern) {
    QString output;
    const QRegularExpression wanted(pattern);
    RunEventsUntil([&] { return (output += readAllStandardOutput()).contains(wanted); });
    return wanted.match(output).captured(1);
  }
};

bool IsStored(const QTemporaryDir& folder, const char* text) {
  for (QDirIterator file(folder.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
    if (files::Read(file.next()).value_or("").contains(text)) return true;
  }
  return false;
}

}  // namespace

TEST(RealWindow, ThePlayerClicksTypesAndLogsIn) {
  const QString programs = QCoreApplication::applicationDirPath();
  const QTemporaryDir data;
  Program screen, server, client;
  screen.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1000x780x24", "-nolisten", "tcp"});
  server.start(programs + "/brindlefen-standin", {"--port", "0"});
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", ":" + screen.Await("(\\d+)\n"));
  environment.insert("QT_QPA_PLATFORM", "xcb");
  client.setProcessEnvironment(environment);
  client.start(programs + "/brindlefen", {"--server", server.Await("(http://\\S+)\\s"), "--data", data.path()});

  // Nothing tells when a screen is ready, so the input is repeated until it has had its effect.
  const auto actUntilStored = [&](const QString& commands, const char* text) {
    return RunEventsUntil([&] {
      if (IsStored(data, text)) return true;
      QProcess hand;
      hand.setProcessEnvironment(environment);
      hand.start("xdotool", commands.split(u' '));
      hand.waitForFinished();
      QThread::msleep(200);
      return false;
    });
  };
  ASSERT_TRUE(actUntilStored("mousemove 532 477 click 1", "\"dont_question\":true"));
  // A click that came after the offer had gone has left the field, and a try whose typing went astray has brought up
  // the form's complaint, which the next try's Enter dismisses; so each try clicks the field and types it afresh.
  const QString emptying = "End" + QString(" BackSpace").repeated(24);
  EXPECT_TRUE(actUntilStored("mousemove 535 400 click 1 key " + emptying + " k n i g h t Tab w o r d Return",
                             "\"login\":\"knight\""));
}
