#pragma once

#include <QString>

// Makes any text safe inside markup and inside a quoted attribute, where it then reads exactly as it was given.
QString EscapeHtml(const QString& text);
