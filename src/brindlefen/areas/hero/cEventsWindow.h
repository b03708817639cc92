#pragma once

#include <variant>
#include <vector>

#include "brindlefen/pControls/cWindow.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Value.h"

class cHero;
class cMarkupView;
class cScrollbar;

// What is going on in the world now: forum topics, the astrologers, monster attacks, the common cause, the gong
// hall's votes and competitions, and the open tournaments. The lists may be of any length: the box makes their entries
// only as they are seen, and takes the whole text into an editable field of its own at the first key that types into
// it.
class cEventsWindow : public cWindow {
 public:
  using WorksFor = cHero;

  cEventsWindow(cMain& main, const Value& params);

  static markup::ListBlock MakeForumInfo(const Value& topics);
  static markup::ListBlock MakeMonstersAttackInfo(const Value& attacks);

 private:
  using Block = std::variant<Markup, markup::ListBlock>;

  void ShowBlock(const Block& block);
  Markup Text() const;
  static bool Types(const Event& key);
  void StartTyping(const Event& key);

  std::vector<Block> blocks_;
  Ref<cControlBase> contents_;
  Ref<cMarkupView> view_;
  Ref<cScrollbar> bar_;
  Callback<Event&> followLink_;
};
