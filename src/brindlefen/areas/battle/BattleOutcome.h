#pragma once

#include <QString>
#include <vector>

#include "platform/base/Value.h"

namespace battle {

// One entry of the result's `sides`, with what the other lists hold for it.
struct Participant {
  bool IsHero() const { return side["id"].Int() != 0; }
  bool HasType() const { return side["thid"].Int() > 0; }
  int Status() const { return side["status"].Int(-1); }
  // Markup; a side of monsters is named after its unit type and level.
  Markup Name() const;
  QString LargePicture() const;
  QString SmallPicture() const;

  Value side;
  Value exp, items, lost, kill, cast, broken, chances;
};

// The statuses in the order in which the result lists them, with their groups' captions.
struct StatusGroup {
  int status;
  const char* caption;
};
extern const std::vector<StatusGroup> STATUS_GROUPS;

// The end of a battle, as the player sees it.
struct Outcome {
  Outcome(const Value& params, int myId);

  // Null for a watcher.
  const Participant* Me() const;
  bool IsOpponent(const Participant& other) const;

  int myId;
  std::vector<Participant> sides;   // as they came
  std::vector<Participant> heroes;  // by status; those of an unknown one are left out
  Value newLevel;                   // the player's entry of `levelups`
  bool hasBrokenItems = false;
  bool hasChances = false;

 private:
  std::size_t me_;  // the player's index in `sides`, or their number
};

}  // namespace battle
