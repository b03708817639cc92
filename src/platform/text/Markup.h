#pragma once

#include "platform/text/TextDocument.h"

// The runtime's HTML dialect: b, i, u, br, p, font, a, hr, img and textformat. It is forgiving, and not a browser's:
// a line feed breaks the line and runs of blanks stay.

void AppendMarkup(TextDocument& document, const QString& markup, const TextStyle& base);
QString ToMarkup(const TextDocument& document);
