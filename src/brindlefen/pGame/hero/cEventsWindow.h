#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;

// What is going on in the world now: forum topics, the astrologers, monster attacks, the common cause, the gong
// hall's votes and competitions, and the open tournaments.
class cEventsWindow : public cWindow {
 public:
  using WorksFor = cHero;

  cEventsWindow(cMain& main, const Value& params);

  static QString MakeForumInfo(const Value& topics);
  static QString MakeMonstersAttackInfo(const Value& attacks);
};
