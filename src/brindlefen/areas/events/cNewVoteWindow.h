#pragma once

#include "brindlefen/areas/events/EventRules.h"
#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cTextF;

// The form in which a hero puts a public vote to the players, for a price in items.
class cNewVoteWindow : public cWindow {
 public:
  using WorksFor = class cHong;

  // From the limits of `new_vote_data`.
  cNewVoteWindow(cMain& main, const Value& params);

 private:
  events::NewVoteForm ReadForm() const;
  void Confirm();

  events::NewVoteLimits limits_;
  Markup itemName_, itemCount_;  // the price
  Ref<cTextF> title_, question_, days_, choices_, answers_;
};
