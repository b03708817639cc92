#pragma once

#include <QString>

// A level after what has it, in the order that the language puts them: "Воин 7 уровня", "Warrior level 7"; with nothing
// before it, "7 уровня". Neither part is escaped.
QString LevelPhrase(const QString& of, const QString& level);
