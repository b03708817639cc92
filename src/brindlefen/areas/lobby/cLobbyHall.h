#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pControls/cFormRegistration.h"
#include "brindlefen/pControls/cGrid.h"
#include "platform/base/Value.h"

class cButton;
class cCheckBoxGroup;
class cGrid;
class cList;
class cLobby;
class cScrollbar;
class cTextF;

// The hall: the open games with their seats, and the form that creates one.
class cLobbyHall : public cControlBase {
 public:
  using WorksFor = cLobby;

  explicit cLobbyHall(cMain& main);

  void UpdateGamesList(const Value& params);
  void SetCreateEnabled(bool enabled);
  void SetCancelEnabled(bool enabled);
  // The own game is gone.
  void ActionRemove();

 private:
  void CreateChangeGameSprite();
  void CreateNewGameSprite();
  Ref<cCheckBoxGroup> AddGroup(cControlBase& form, const Markup& title, const QStringList& labels,
                               const std::vector<Value>& values, const Value& checked, double x);
  Markup LabelOf(const Ref<cCheckBoxGroup>& group, const Value& value) const;
  // A countdown in the row goes on from the time the list arrived.
  cGrid::Row MakeGameRow(const Value& game, const std::vector<Value>& heroes, bool mayJoin, std::int64_t arrived);
  void CreateGame();
  void AskToJoin(const Value& game, int side);
  void AskForPassword(const Value& game, int side);
  void AskToRemove();

  cLobby& lobby_;
  Ref<cGrid> gamesList_;
  Ref<cControlBase> listArea_;
  WeakRef<cScrollbar> scroller_;
  Ref<cButton> startButton_;
  Ref<cButton> cancelButton_;
  Ref<cCheckBoxGroup> time_;
  Ref<cCheckBoxGroup> type_;
  Ref<cCheckBoxGroup> distr_;
  Ref<cList> items_;
  Ref<cTextF> min_;
  Ref<cTextF> max_;
  Ref<cTextF> bet_;
  Ref<cTextF> password_;
};
