#pragma once

#include <map>
#include <vector>

#include "brindlefen/areas/battlefield/Hex.h"
#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class Bitmap;
class cBattleObject;
struct cFieldBattle;
class cFieldCommands;
class cFieldPanels;
class cFieldRecords;
class cFieldTargets;
class cFieldInput;
class cFuncList;
class cHeroUnit;
class cHexLayer;
class cNormalUnit;
class cSpellSolid;
class cUnit;

// The field on which a battle is shown: the terrain, the grid with its highlights, the table of what stands in each
// cell, and every model of the battle as its children. Destroying it ends them all, with whatever they were playing.
class cBattlefield : public cControlBase {
 public:
  static constexpr int TYPE_DIRT = 0, TYPE_SAND = 1, TYPE_GRASS = 2, TYPE_SNOW = 3, TYPE_SWAMP = 4, TYPE_ROUGH = 5;
  static constexpr int TYPE_SUBTERRANEAN = 6, TYPE_LAVA = 7, TYPE_WATER = 8, TYPE_WATER2 = 9, TYPE_ARENA_1x1 = 100;

  static constexpr int TYPE_BATTLE_1x1 = 0, TYPE_BATTLE_2x2 = 1, TYPE_BATTLE_FFA = 2, TYPE_BATTLE_HUNT_1x1 = 3;
  static constexpr int TYPE_BATTLE_HUNT_2x2 = 4, BATTLE_TYPE_AROUND_1x1 = 5, BATTLE_TYPE_AROUND_2x1 = 6;
  static constexpr int BATTLE_TYPE_AROUND_2x2 = 7, BATTLE_TYPE_SIEGE_1x1 = 8, BATTLE_TYPE_SIEGE_2x1 = 9;
  static constexpr int BATTLE_TYPE_3x3 = 10, BATTLE_TYPE_HUNT_3x3 = 11;

  static constexpr auto HEX_PICTURE = "pics/others/hex.png";
  static constexpr auto CHAIN_LIGHTNING = "chainlightnin";

  enum Substrate { SUBSTRATE_OCCUPATE = 1, SUBSTRATE_SPELLMARKS = 2, SUBSTRATE_GRID = 3 };
  enum MapType { BATTLE_MAP_TYPE_WALK, BATTLE_MAP_TYPE_SHOOT };
  // What the ids of an effect's targets are.
  enum class Targets { Stacks, HeroPlaces };

  struct Options {
    int type = TYPE_GRASS;
    int typeBattle = TYPE_BATTLE_1x1;
    int rows = 11;
    int cols = 15;
    double scale = 1;
    int addRows = 0;
    double left = 50;
    double top = 100;
  };

  using Stacks = std::vector<Ref<cNormalUnit>>;

  cBattlefield(cMain& main, const Options& options);
  ~cBattlefield() override;

  // Builds the picture and takes the pointer. Calls back once, also when the pictures fail; no model may come before.
  void SetBackground(Callback<> onReady);
  // The battle that the field shows, in its parts; each is empty until the battle has built the field, and after the
  // field is torn down.
  void SetBattle(const cFieldBattle& battle);
  Ref<cFieldRecords> GetRecords() const;
  Ref<cFieldTargets> GetTargets() const;
  Ref<cFieldCommands> GetCommands() const;
  Ref<cFieldPanels> GetPanels() const;

  // Geometry; see also Hex.h. A local point counts from the grid's origin, the others are in the field's coordinates.
  const hex::Grid& GetGeometry() const { return grid_; }
  Point GetOrigin() const { return origin_; }
  Point GetCellCoords(hex::Cell cell, bool needLocal = true) const;
  hex::Cell GetCellByCoords(Point local) const { return grid_.CellAt(local); }
  int GetCellId(hex::Cell cell) const { return grid_.CellId(cell); }
  double GetCellWidth() const { return grid_.cellWidth; }
  int GetColsCount() const { return grid_.cols; }
  double GetFieldScale() const { return scale_; }
  double GetFieldWidth() const { return Width(); }
  hex::Cells GetRealNearestCells(hex::Cell cell) const;
  hex::Cells GetLineArea(hex::Cell start, const cUnit& caster, int length = 1) const;
  bool CanBeLineSpellAppliedToCell(hex::Cell start, const cUnit& caster, int length) const;

  // Lookups. A cell outside the grid is empty and holds nothing.
  bool IsCellFound(hex::Cell cell) const { return grid_.Contains(cell); }
  bool IsCellEmpty(hex::Cell cell, const cUnit* unit = nullptr) const;
  bool IsSpellInCell(hex::Cell cell, bool wallOnly = false) const;
  Ref<cNormalUnit> GetUnitInCell(hex::Cell cell) const;
  Ref<cSpellSolid> GetSpellInCell(hex::Cell cell) const;
  Ref<cBattleObject> GetObjectInCell(hex::Cell cell) const;
  Stacks GetBodies(hex::Cell cell) const;
  Ref<cNormalUnit> GetUnitById(int id) const;
  Ref<cBattleObject> GetObjectById(int id) const;
  Ref<cHeroUnit> GetHeroBySide(int side) const;
  // The battle's placement map, with the cells that are free now.
  hex::Area GetPlacementMap() const;
  const Ref<cNormalUnit>& GetCurrentUnit() const { return currentUnit_; }

  // Figures and objects. A hero ignores the cell and takes its spot beside the grid. Without `reAdd` a stack is only
  // taken off its cells.
  void AddUnit(const Ref<cUnit>& unit, hex::Cell cell = hex::NOWHERE, int id = -1);
  void PlaceUnit(const Ref<cUnit>& unit, hex::Cell cell, bool checkMap = true, bool reAdd = true,
                 bool checkTail = true);
  void AddObject(const Ref<cBattleObject>& object, hex::Cell cell);
  void PlaceObject(const Ref<cBattleObject>& object, hex::Cell cell);
  void RemoveObject(const Ref<cBattleObject>& object);
  void SetSpellInCell(hex::Cell cell, const Ref<cSpellSolid>& spell);
  // Open or close the drawbridge that the figure would cover with its head in the cell, and call back when it rests.
  Ref<cBattleObject> PrepareBridge(const Ref<cUnit>& unit, hex::Cell cell, Callback<> onOpen = {});
  void CloseBridge(const Ref<cUnit>& unit, hex::Cell cell, Callback<> onClosed = {});
  void UpdateDepths();

  void SetCurrentUnit(const Ref<cNormalUnit>& unit);
  bool IsUnitCurrent(const Ref<cUnit>& unit) const;
  // True when it was the target already.
  bool SetTargetedUnit(const Ref<cUnit>& unit = {});
  void NextUnit() { StepCurrentUnit(1); }
  void PrevUnit() { StepCurrentUnit(-1); }
  void RemoveUnitsOutline();
  void RemoveObjectsOutline();
  void RemoveSolidSpellsOutline();
  void RemoveAllOutlines();

  // Highlights: a stack's reach (in placement, the placement map), given cells, and the outlines of a spell's cells.
  void DrawActiveArea(const Ref<cNormalUnit>& unit, bool needForceRedraw = false, MapType type = BATTLE_MAP_TYPE_WALK);
  void DrawActiveArea(const hex::Area& area);
  void DrawSpellArea(const hex::Cells& cells);
  void ClearSubstrates(Substrate type);
  bool IsMapOwner(const cUnit& unit) const;
  const Ref<Bitmap>& GetGrid() const { return gridLayer_; }

  // Each setter flips its switch.
  void SetGridVisible();
  void SetOccupiedVisible();
  void SetShowRangeMovementUnitVisible() { showRangeMovementUnit_ = !showRangeMovementUnit_; }
  void SetShowRangeMovementOtherUnitVisible() { showRangeMovementOtherUnit_ = !showRangeMovementOtherUnit_; }
  void SetShowUnitDamage() { showUnitDamage_ = !showUnitDamage_; }
  bool GetGridVisible() const;
  bool GetOccupiedVisible() const;
  bool GetShowRangeMovementUnitVisible() const { return showRangeMovementUnit_; }
  bool GetShowRangeMovementOtherUnitVisible() const { return showRangeMovementOtherUnit_; }
  bool GetShowUnitDamage() const { return showUnitDamage_; }

  // Effects. `units` is the server's list of ids; `effect` is a descriptor's ID or, as a text, its SPELL.
  void PlayEffect(const Value& effect, const Value& units, Callback<> UpCallback, Targets targets = Targets::Stacks);
  // Adds a step that plays the effect on a figure, or at a point and in its own size.
  void AddEffect(cFuncList& list, const Ref<cUnit>& unit, const QString& name, double alpha);
  void AddEffect(cFuncList& list, Point point, const QString& name);
  // `params` is a list of {u: stack, e: effect}.
  void PlayMultiplyEffects(const Value& params, Callback<> UpCallback);
  // Calls back at once; the stacks fall when the caller starts the animation queue.
  void PlayMultiplyDies(const Value& units, Callback<> UpCallback);
  void PlayBloodlustEffect(const Value& units, Callback<> UpCallback);
  void PlayChainLightning(const Value& units, Callback<> UpCallback);
  // Calls back when it has begun, or has turned out to be missing.
  void PlaySpellSound(const QString& spell, const QString& stage, Callback<> onStarted);

  // On a touch screen: judges the cell under the ring anew, and puts the ring on top.
  void RepositionPointer();

 protected:
  // Every model that is put on the field learns of it.
  void AttachOnTop(const Ref<DisplayObject>& child) override;
  void TearDown() override;

 private:
  struct CellContents {
    Ref<cNormalUnit> unit;
    Ref<cSpellSolid> spell;
    std::vector<Ref<cBattleObject>> object;
    Stacks bodies;
  };
  struct EffectPlay;

  void LoadPicture(const QString& path, Callback<const Picture&> onDone) const;
  void BuildGrid(const Picture& cellPicture);
  // Null outside the grid.
  CellContents* Contents(hex::Cell cell);
  // Empty there.
  const CellContents& Look(hex::Cell cell) const;

  hex::Cell GetHeroSpot(const cUnit& hero) const;
  void TakeOffCells(const Ref<cNormalUnit>& unit);
  void TakeOffCells(const Ref<cBattleObject>& object);
  void ResetMaps();
  void RefreshAfterChange();
  Ref<cBattleObject> FindBridge(const Ref<cUnit>& unit, hex::Cell cell) const;
  void StepCurrentUnit(int step);

  bool IsInPlacement() const;
  void FillCells(cHexLayer& layer, const QString& picture, const hex::Area& area);
  void MarkCells(cHexLayer& layer, const QString& picture, const hex::Cells& cells);
  QString GetOtherFilledHexName() const;

  Stacks GetStacks(const Value& ids) const;
  void StartEffect(const EffectPlay& play, const Callback<>& onEnd);
  void PlayBolt(Point from, Point to, const Callback<>& onEnd);

  const int terrain_;
  const int typeBattle_;
  const int addRows_;
  const double scale_;
  const Point origin_;
  hex::Grid grid_;
  WeakRef<cFieldRecords> records_;
  WeakRef<cFieldTargets> targets_;
  WeakRef<cFieldCommands> commands_;
  WeakRef<cFieldPanels> panels_;

  std::vector<CellContents> cells_;
  std::vector<Ref<cUnit>> units_;
  std::map<int, Ref<cHeroUnit>> heroes_;
  std::map<int, Ref<cBattleObject>> objects_;
  Ref<cNormalUnit> currentUnit_;
  Ref<cUnit> targetedUnit_;

  const Ref<cHexLayer> occupied_, occupiedOther_, spellmark_;
  const Ref<Bitmap> gridLayer_;
  int mapOwner_ = 0;
  int mapOwnerOther_ = 0;
  MapType mapType_ = BATTLE_MAP_TYPE_WALK;
  bool showRangeMovementUnit_ = false;
  bool showRangeMovementOtherUnit_ = true;
  bool showUnitDamage_ = false;

  Ref<cFieldInput> input_;
};
