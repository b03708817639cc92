#pragma once

#include "platform/base/Html.h"

// A level after what has it, in the order that the language puts them: "Воин 7 уровня", "Warrior level 7"; with nothing
// before it, "7 уровня". Both parts are markup: a server's name or level goes in through markup::Plain.
Markup LevelPhrase(const Markup& of, const Markup& level);
