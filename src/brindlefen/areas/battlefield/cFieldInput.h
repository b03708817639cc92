#pragma once

#include <cstdint>
#include <optional>

#include "brindlefen/areas/battlefield/ClickRules.h"
#include "brindlefen/areas/battlefield/FieldPointer.h"
#include "platform/base/Value.h"

class cBattlefield;
class cBattleObject;
class cControlBase;
class cFieldCommands;
class cFieldPanels;
class cFieldRecords;
class cFieldTargets;
class cHeroUnit;
class cMain;
class cNormalUnit;
class cPointer;
class cSpellSolid;
class cTooltip;
class cUnit;

// Turns the mouse, or on a touch screen the ring, into the battlefield's cursor, hover feedback and clicks. It finds
// what lies under the pointer and asks the figure that acts: the current stack or, while a spell is aimed, its hero.
class cFieldInput : public Object {
 public:
  // Attaches itself to the field, which closes it before it goes.
  explicit cFieldInput(cBattlefield& field);
  ~cFieldInput() override;
  void Close();

  void CursorMoveHandler(const Event& event);
  void CursorClickHandler(const Event& event);
  void CursorOutHandler();
  void RepositionPointer();

 private:
  // One of these at most, in this order of precedence; a hero or a machine only off the grid.
  struct Pointed {
    Ref<cUnit> Figure() const;

    Ref<cNormalUnit> stack;
    std::vector<Ref<cNormalUnit>> bodies;
    Ref<cSpellSolid> spell;
    Ref<cBattleObject> object;
    Ref<cHeroUnit> hero;
    Ref<cNormalUnit> machine;
    bool isOnGrid = false;
  };

  struct Cursor {
    int type = 0;
    bool isCombat = true;
  };

  // The battle's parts; only while there is a battle.
  cFieldRecords& Records() const;
  cFieldTargets& Targets() const;
  cFieldCommands& Commands() const;
  cFieldPanels& Panels() const;
  cNormalUnit& Current() const;
  Ref<cUnit> OwnHero() const;
  Ref<cUnit> Actor() const;
  bool IsCurrentMine() const;
  bool HasTurn() const;
  bool IsLocked() const;
  FieldPointer Read(const Event& event) const;
  Pointed Find(const FieldPointer& pointer) const;
  bool IsAltAimed(const FieldPointer& pointer, const Pointed& pointed) const;

  bool TakeChange(const FieldPointer& pointer);
  Cursor Hover(const FieldPointer& pointer, bool isChanged);
  Cursor HoverCell(const FieldPointer& pointer, const Pointed& pointed, bool isChanged);
  Cursor HoverStack(const FieldPointer& pointer, const Ref<cNormalUnit>& stack, bool isChanged);
  int HoverGround(const FieldPointer& pointer, const Pointed& pointed);
  int HoverBodies(const FieldPointer& pointer, const Pointed& pointed);
  int HoverSpell(const FieldPointer& pointer);
  int HoverObject(const FieldPointer& pointer, cBattleObject& object);
  int HoverEmptyCell(const FieldPointer& pointer);
  Cursor HoverOffGrid(const FieldPointer& pointer, const Pointed& pointed);
  bool OffersCast(const FieldPointer& pointer) const;
  void SetTarget(const Ref<cUnit>& unit);
  void MarkSpellArea(hex::Cell cell);

  void ShowEffects(const FieldPointer& pointer, const cNormalUnit& stack, bool isChanged);
  void ShowBodies(const FieldPointer& pointer, bool isChanged);
  void PlaceList(const WeakRef<cControlBase>& list, const FieldPointer& pointer, double gap) const;
  void DropLists();
  void ShowForecast(const cUnit& target, Point stage);
  void DropForecast();

  click::Action Judge(const FieldPointer& pointer, const Pointed& pointed, bool isLocked) const;
  // The current stack's hover code against the stack, where a click there would send what it offers; else denied.
  int OfferAgainst(const FieldPointer& pointer, const Ref<cNormalUnit>& stack) const;
  void Perform(click::Action action, const FieldPointer& pointer, const Pointed& pointed);
  void LogRecord(const QString& title, const Value& record) const;

  void SnapRing(Point point);
  void OfferAttacks(hex::Cell cell);
  bool IsRingOffering() const;

  cMain& main_;
  cBattlefield& field_;
  std::optional<hex::Cell> currentCell_;
  std::optional<std::int64_t> currentCellSaveTime_;
  Modifiers keyModificators_;
  Ref<cTooltip> damagesTooltip_;
  WeakRef<cControlBase> bodiesList_;
  WeakRef<cControlBase> effectsList_;
  Ref<cPointer> ring_;
};
