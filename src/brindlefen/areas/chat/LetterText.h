#pragma once

#include <QString>

// The rules for the body of a letter, which any player may have written.
namespace letter {

// Replaces each "__item::name::31__" by that catalogue text.
QString WithCatalogueTexts(QString body);
// Keeps the formatting and the "event:" links; every other tag becomes plain text.
QString SafeMarkup(const QString& body);
// The visible text with "> " before each line, and an empty line for the answer.
QString Quote(const QString& body);

}  // namespace letter
