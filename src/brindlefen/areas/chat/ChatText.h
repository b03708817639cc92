#pragma once

#include <QString>
#include <optional>

#include "platform/base/Html.h"

// The rules for the text that players write.
namespace chat {

// Makes links of the own-site addresses that stand outside the tags. Only a blank or a tag ends an address.
Markup ParseLinks(const Markup& html);
// Makes the links in the server's markup go through the chat's handler, which opens no outside address.
QString WithGuardedLinks(QString html);

// Where the first rude stem of the list begins; -1 for a clean text.
int FindRudeWord(const QString& text);
QString FromTranslit(const QString& text);
// The plain answer to a "//" command that the client knows itself; none for the server's commands.
std::optional<QString> AnswerCommand(const QString& text);

}  // namespace chat
