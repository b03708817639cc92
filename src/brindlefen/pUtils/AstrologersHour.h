#pragma once

#include <QString>

#include "brindlefen/pLocalization/Translate.h"
#include "platform/base/Value.h"

// The astrologers' forecast of an hour, {type, choice, value, battle: {place}}, in the words that the tips, the chat
// and the battle log put into their sentences. Each word is translated under the class that shows it; a word that the
// forecast does not give is empty, and so is every one but the place for a type that is not known. Values from the
// server are escaped.
struct AstrologersHour {
  // How the battles of the Arena alone are told: "на Арене", or as the words that run on from the world map's,
  // a blank and "и на Арене".
  enum class ArenaAlone { NAMED, RUNS_ON };

  AstrologersHour(ClassKey owner, const Value& forecast, ArenaAlone arenaAlone = ArenaAlone::NAMED);

  Markup hour;     ///< "Силы"
  Markup place;    ///< "на карте мира и на Арене"
  Markup subject;  ///< "урон войск"
  Markup scope;  ///< whose: "3 уровня", "расы …", a unit's or a spell's name, "школы магии Огня"
  Markup effect;  ///< "повышен"
};
