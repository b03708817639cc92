#pragma once

#include <QString>

// What went wrong in a mini-game's code: an exception it threw, or the watchdog that stopped it.
struct ScriptFailure {
  enum class Kind {
    Error,        // an Error object: name, message and stack are set
    Other,        // anything else that was thrown; text holds it
    Interrupted,  // it ran longer or spent more than it may; entry and text tell which and how
    NoClass,      // the program exported nothing of that name that can be created
    NoMethod,     // the instance has no method of that name; text holds the name
  };

  Kind kind = Kind::Error;
  QString text;  // the thrown value as a text; for Interrupted, what the entry did wrong
  QString name;
  QString message;
  QString stack;
  int number = 0;  // the error's own `number`, where it sets one
  QString entry;   // for Interrupted: the entry into the game's code that was stopped, such as "Init"
};
