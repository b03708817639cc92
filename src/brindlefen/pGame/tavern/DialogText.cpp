/*
 * Turns catalogue text into dialogue markup by dropping line breaks and backslashes, then
 * translating keys, then filling in the hero's name.
 */
#include "brindlefen/pGame/tavern/DialogText.h"

#include <QRegularExpression>

#include "brindlefen/pLocalization/Translate.h"
#include "platform/base/Html.h"

namespace tavern {

QString PrepareStoryText(QString text) {
  static const QRegularExpression BREAKS(R"([\n\r\\])"), KEY("__(.*?)__");
  text.remove(BREAKS);
  // Each pass searches from the start, so keys inside a translation are translated too.
  for (int count = 0; count < MAX_DIALOG_KEYS; ++count) {
    const QRegularExpressionMatch key = KEY.match(text);
    if (!key.hasMatch()) break;
    text.replace(key.capturedStart(), key.capturedLength(), __(key.captured(1)));
  }
  return text;
}

QString PrepareDialogText(QString text, const QString& heroName) {
  // The name goes in last, so underscores in it are not read as a key.
  static const QRegularExpression NAME("@@.*?@@");
  return PrepareStoryText(std::move(text)).split(NAME).join(EscapeHtml(heroName));
}

}  // namespace tavern
