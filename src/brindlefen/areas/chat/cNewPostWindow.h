#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cCheckbox;
class cPost;

// The form for a new letter or a reply, to one hero or to the whole clan. It stays open until the server confirms.
class cNewPostWindow : public cWindow {
 public:
  using WorksFor = cPost;

  cNewPostWindow(cMain& main, const Value& params);

 private:
  void FollowClanBox();
  void Send() const;

  Value answeredId_;
  Ref<cTextF> addressee_;
  Ref<cCheckbox> toClan_;  // empty for a hero without a clan
  Ref<cTextF> subject_;
  Ref<cTextF> body_;
};
