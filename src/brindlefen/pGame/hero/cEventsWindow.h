#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;
class cMarkupView;
class cScrollbar;

// What is going on in the world now: forum topics, the astrologers, monster attacks, the common cause, the gong
// hall's votes and competitions, and the open tournaments. The lists may be of any length: the box shows them laid
// out only where they are seen, and takes the whole text into an editable field of its own at the first key that
// types into it.
class cEventsWindow : public cWindow {
 public:
  using WorksFor = cHero;

  cEventsWindow(cMain& main, const Value& params);

  static Markup MakeForumInfo(const Value& topics);
  static Markup MakeMonstersAttackInfo(const Value& attacks);

 private:
  static bool Types(const Event& key);
  void StartTyping(const Event& key);

  Markup html_;
  Ref<cControlBase> contents_;
  Ref<cMarkupView> view_;
  Ref<cScrollbar> bar_;
  Callback<Event&> followLink_;
};
