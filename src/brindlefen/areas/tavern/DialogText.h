#pragma once

#include <QString>

#include "platform/base/Value.h"

class cMain;

namespace tavern {

// A catalogue text may name further ones, but must not go on for ever by naming itself.
constexpr int MAX_DIALOG_KEYS = 1000;

// The server's page markup made ready to show: line breaks and backslashes go, each shortest run between two pairs of
// underscores becomes the catalogue text of its key, over and over, and each run between two pairs of at signs
// becomes the hero's name, escaped, in one pass.
QString PrepareDialogText(QString text, const QString& heroName);
// The same without hero names.
QString PrepareStoryText(QString text);

// Opens what a link of a quest's page or of a story names, of the kinds that they share with the hero's dialogs: a
// help topic, an info panel, a quest's target.
void FollowDialogLink(cMain& main, const QString& command, const Value& params);

}  // namespace tavern
