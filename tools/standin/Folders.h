#pragma once

#include <QString>

namespace standin {

struct Folders {
  // The sample content beside the running program, and the answers in the source tree that holds its build folder.
  static Folders OfProgram();

  QString answers;  // holds answers/, fragments/, shows/ and state/
  QString content;
  QString settings;  // the client's settings for this stand-in: the sample publisher's key
};

}  // namespace standin
