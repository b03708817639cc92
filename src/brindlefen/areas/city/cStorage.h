#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/Value.h"

class cCommonItem;
class cControlBase;
class cItemsControll;
class cMain;

// The window of a storage on the world map. The city module makes one of these when it is first needed, and keeps it.
class cStorage : public Object {
 public:
  explicit cStorage(cMain& main);

  // The server's replies, which the city module takes on the hero module for it. Opens the window, in place of an open
  // one.
  void ActionEnterStorage(const Value& params);
  // Each takes the stored items `s` and the hero's `i`, while the window is open.
  void ActionStored(const Value& params) { Update(params); }
  void ActionUnStored(const Value& params) { Update(params); }
  void ActionAddStore(const Value&);

 private:
  enum Type { TYPE_STORAGE, TYPE_HERO };

  struct Side {
    double slots = 0;
    Value items;
    std::vector<Value> shown;  // what the grid's cells show, one to a cell; nothing for a free slot
    WeakRef<cControlBase> panel;
    WeakRef<cItemsControll> grid;
  };

  void Update(const Value& params);
  void MakeItemsContainer(Type type);
  // A reply that changes a few cells makes only those again.
  void ShowChanges(Type type);
  int CellCount(const Side& side) const;
  Ref<cCommonItem> MakeItem(Type type, const Value& item);
  void AddMoveButton(cCommonItem& cell, Type type);
  void ShowItemMenu(Type type, const Value& record);

  Markup MoveWord(Type from) const;
  void StartMove(Type from, const Value& record);
  void ItemsStoreWindow(Type from, const Value& record);
  void SendMove(Type from, const Value& id, double count);
  void AskToBuySlot();

  cMain& main_;
  Value storageId_;
  Value slotPrice_;
  Side sides_[2];
  WeakRef<cControlBase> window_;
  WeakRef<cControlBase> contents_;
};
