/*
 * Derives the folders from the program's own: /x/build gives /x/tools/standin for the answers and
 * /x/build/content for the content.
 */
#include "tools/standin/Folders.h"

#include <QCoreApplication>
#include <QDir>

namespace standin {

Folders Folders::OfProgram() {
  const QString program = QCoreApplication::applicationDirPath();
  return {.answers = QDir::cleanPath(program + "/../tools/standin"),
          .content = program + "/content",
          .settings = program + "/standin-settings.json"};
}

}  // namespace standin
