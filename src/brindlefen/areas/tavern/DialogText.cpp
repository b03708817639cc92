/*
 * Prepares server texts for display by expanding catalogue keys and hero names, and opens the
 * targets of links in them.
 */
#include "brindlefen/areas/tavern/DialogText.h"

#include <QRegularExpression>

#include "brindlefen/cMain.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "platform/base/Html.h"

namespace tavern {

QString PrepareStoryText(QString text) {
  static const QRegularExpression BREAKS(R"([\n\r\\])"), KEY("__(.*?)__");
  text.remove(BREAKS);
  for (int count = 0; count < MAX_DIALOG_KEYS; ++count) {
    // Each pass searches from the start again, so keys that a replacement brings in are expanded
    // too.
    const QRegularExpressionMatch key = KEY.match(text);
    if (!key.hasMatch()) break;
    text.replace(key.capturedStart(), key.capturedLength(), __(key.captured(1)));
  }
  return text;
}

QString PrepareDialogText(QString text, const QString& heroName) {
  static const QRegularExpression NAME("@@.*?@@");
  // Names go in after the keys, so name marks inside catalogue texts are replaced as well, and a
  // hero's name is never itself searched for keys.
  return PrepareStoryText(std::move(text)).split(NAME).join(EscapeHtml(heroName));
}

// A command that matches none of these opens nothing.
void FollowDialogLink(cMain& main, const QString& command, const Value& params) {
  const LinkRouter& links = main.Links();
  if (command == "help") links.Open(link_kind::HELP, {{"id", params["id"]}});
  if (command == "object") links.Open(link_kind::OBJECT, {{"id", params["id"]}});
  if (command == "unit") links.Open(link_kind::UNIT, {{"id", params["id"]}, {"button", true}});
  if (command == "item") links.Open(link_kind::ITEM, {{"id", params["id"]}});
  if (command == "minimap") links.Open(link_kind::QUEST_TARGET, params);
}

}  // namespace tavern
