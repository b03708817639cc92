#include "tools/scenario/Program.h"

#include "platform/base/PerRun.h"
#include "platform/display/Picture.h"
#include "platform/text/TextField.h"

namespace scenario {
namespace {

// The application reads these while it is made. Newer Qt converts large pictures in threads of a pool of its own,
// which a copy of the process would wait for forever, for the copy has none of them: cases are copies.
char** WithEnvironment(char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_NO_GLIB", "1");
  qputenv("QT_NO_GUI_THREADPOOL", "1");
  qputenv("TZ", "UTC");
  return argv;
}

// Fonts and picture codecs load once here instead of once in every case.
void WarmUp() {
  Ref<TextField> field = New<TextField>();
  field->SetHtml("Aa Яя <b>Aa Яя</b>");
  Picture picture(100, 100);
  picture.Draw(*field);
  Picture::Decode(picture.EncodePng());
  field = nullptr;
  EndRun();
}

}  // namespace

Program::Program(int& argc, char** argv) : QGuiApplication(argc, WithEnvironment(argv)) { WarmUp(); }

void PrintLine(const QString& line) {
  std::puts(qUtf8Printable(line));
  std::fflush(stdout);
}

}  // namespace scenario
