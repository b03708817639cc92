#pragma once

#include <QGuiApplication>

namespace scenario {

// The application of a program that runs cases: without a display, in UTC, and ready to be forked.
class Program : public QGuiApplication {
 public:
  Program(int& argc, char** argv);
};

void PrintLine(const QString& line);

}  // namespace scenario
