#pragma once

#include "brindlefen/areas/social/cSocial.h"
#include "brindlefen/pControls/cControlBase.h"

class cGrid;

// The player's friends on the network, a page at a time. Those who do not play yet can be invited.
class cFriendsList : public cControlBase {
 public:
  static constexpr double WIDTH = 500, HEIGHT = 500;
  static constexpr int FRIENDS_PER_PAGE = 6;

  cFriendsList(cMain& main, const std::vector<cSocial::Friend>& friends);
  ~cFriendsList() override;

 private:
  void UpdateFriendsList(int page);
  Ref<cControlBase> MakeRow(const cSocial::Friend& person);
  void AddPicture(cControlBase& row, const QString& address);

  const std::vector<cSocial::Friend> friends_;
  Ref<cGrid> grid_;
};
