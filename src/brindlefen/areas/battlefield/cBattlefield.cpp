// The field's picture, cells and highlights. Its figures are in BattlefieldFigures.cpp, its effects in
// BattlefieldEffects.cpp.

#include "brindlefen/areas/battlefield/cBattlefield.h"

#include <algorithm>

#include "brindlefen/areas/battlefield/BattleCodes.h"
#include "brindlefen/areas/battlefield/cBattleObject.h"
#include "brindlefen/areas/battlefield/cFieldBattle.h"
#include "brindlefen/areas/battlefield/cFieldInput.h"
#include "brindlefen/areas/battlefield/cHeroUnit.h"
#include "brindlefen/areas/battlefield/cHexLayer.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/areas/battlefield/cSpellSolid.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"
#include "platform/display/Bitmap.h"

namespace {

constexpr auto FILLED_HEX = "pics/others/hex_filled.png";
constexpr auto SHOOTING_HEX = "pics/others/hex_filled_red.png";
// For a field whose cell picture is missing.
constexpr Rect FALLBACK_CELL(0, 0, 45, 50);
constexpr double MIN_SCALE = 0.1, MAX_SCALE = 4;

// The pictures of the last field, which the next one most likely shows again: decoding the terrain is a good part of
// what opening a battle costs. A path's file does not change while the program runs.
struct LastPictures {
  // Tells which terrain is kept: the picture is reused only when the next field asks for this same
  // path.
  QString terrainPath;
  Picture terrain;
  // Not tied to terrainPath, so it is reused on whatever terrain comes next.
  Picture cell;
};

LastPictures& Last() { return PerRun<LastPictures>(); }

}  // namespace

// Rows and columns are held to at least 1, so the cell table is never empty; its size is read from
// grid_, which must therefore stay declared before cells_. A scale of zero or less becomes 1,
// while 9 becomes 4 and 0.01 becomes 0.1. The cell size is not set here but in BuildGrid.
cBattlefield::cBattlefield(cMain& main, const Options& options)
    : cControlBase(main),
      terrain_(options.type),
      typeBattle_(options.typeBattle),
      addRows_(Clamp(options.addRows, 0, hex::MAX_EXTENT)),
      scale_(options.scale > 0 ? Clamp(options.scale, MIN_SCALE, MAX_SCALE) : 1),
      origin_(options.left, options.top),
      grid_{.rows = Clamp(options.rows, 1, hex::MAX_EXTENT), .cols = Clamp(options.cols, 1, hex::MAX_EXTENT)},
      cells_(grid_.rows * grid_.cols),
      occupied_(New<cHexLayer>("occupied", 0.2)),
      occupiedOther_(New<cHexLayer>("occupied_other", 0.75)),
      spellmark_(New<cHexLayer>("spellmark", 1)),
      gridLayer_(New<Bitmap>(Picture(), true)) {
  SetName("battlefield");
  gridLayer_->SetName("grid");
  gridLayer_->SetAlpha(0.5);
}

cBattlefield::~cBattlefield() = default;

// The model is told of its field before it is attached, so whatever attaching sets off can already
// reach the field.
void cBattlefield::AttachOnTop(const Ref<DisplayObject>& child) {
  if (const auto model = child.As<cFieldModel>()) model->SetBattlefield(this);
  cControlBase::AttachOnTop(child);
}

// std::exchange empties each member before its contents are closed or destroyed, so a model that
// calls back into the field on its way out finds the lists empty and cannot change the one being
// walked. Units and objects are also destroyed from their own lists, which reaches those that are
// not children at the moment.
void cBattlefield::TearDown() {
  if (input_) std::exchange(input_, {})->Close();
  for (const Ref<DisplayObject>& child : Children()) child->Destroy();
  for (const Ref<cUnit>& unit : std::exchange(units_, {})) unit->Destroy();
  for (const auto& [id, object] : std::exchange(objects_, {})) object->Destroy();
  heroes_.clear();
  // The table keeps its size, so a later lookup of a cell in the grid still finds an entry, now an
  // empty one.
  cells_.assign(cells_.size(), {});
  currentUnit_ = nullptr;
  targetedUnit_ = nullptr;
  SetBattle({});
  gridLayer_->SetPicture({});
  cControlBase::TearDown();
}

// The parts are held by weak references, so the field does not keep the battle alive, and the
// getters below can give null at any time.
void cBattlefield::SetBattle(const cFieldBattle& battle) {
  records_ = battle.records;
  targets_ = battle.targets;
  commands_ = battle.commands;
  panels_ = battle.panels;
}

Ref<cFieldRecords> cBattlefield::GetRecords() const { return records_.Lock(); }

Ref<cFieldTargets> cBattlefield::GetTargets() const { return targets_.Lock(); }

Ref<cFieldCommands> cBattlefield::GetCommands() const { return commands_.Lock(); }

Ref<cFieldPanels> cBattlefield::GetPanels() const { return panels_.Lock(); }

// A failure gives the empty picture.
void cBattlefield::LoadPicture(const QString& path, Callback<const Picture&> onDone) const {
  cFileLoader::Load(main_.GetImagesRoot() + path,
                    {.onSuccess = Unowned([onDone](const LoadedFile& file) { onDone(file.picture); }),
                     .onError = Unowned([onDone] { onDone({}); })});
}

// The steps run in a chain: terrain, cell picture, grid, input, then onReady. A picture that fails
// is passed on empty and the chain goes on.
void cBattlefield::SetBackground(Callback<> onReady) {
  const auto takeCell = [this, onReady](const Picture& cellPicture) {
    // Only a picture that did load is kept, so after a failure the next field tries again.
    if (cellPicture) Last().cell = cellPicture;
    BuildGrid(cellPicture);
    // Input starts once BuildGrid has set the cell size, and before onReady, so the caller finds
    // both in place.
    input_ = New<cFieldInput>(*this);
    onReady();
  };
  const QString terrainPath = ServerFile("pics/bg/", QString::number(terrain_), ".jpg");
  const auto takeTerrain = [this, takeCell, terrainPath](const Picture& terrain) {
    // Without a terrain something else must take the pointer.
    if (!terrain) {
      Draw().AddRect({0, 0, cMain::WINDOW_WIDTH, cMain::WINDOW_HEIGHT}, Fill::Solid(0));
    } else {
      // The former terrain is let go and only this one is held. The cell picture is carried over,
      // because it is HEX_PICTURE whatever the terrain.
      Last() = {.terrainPath = terrainPath, .terrain = terrain, .cell = Last().cell};
    }
    // Index 0 puts the terrain beneath any children that are there already.
    AddChildAt(New<Bitmap>(terrain), 0);
    if (const Picture kept = Last().cell) return takeCell(kept);
    LoadPicture(HEX_PICTURE, Weak(takeCell));
  };
  // Kept pictures are taken as loaded ones are, once the present work is over.
  if (Last().terrainPath == terrainPath && Last().terrain) {
    // The picture is captured by value, since another field may replace the kept one before the
    // posted call runs.
    return Clock::Post(Weak([takeTerrain, kept = Last().terrain] { takeTerrain(kept); }));
  }
  LoadPicture(terrainPath, Weak(takeTerrain));
}

// Sets the cell size that the rest of the geometry depends on, then paints all cells into one
// picture. The cell is scaled once and then copied, so a larger grid costs more copies but no more
// scaling.
void cBattlefield::BuildGrid(const Picture& cellPicture) {
  const Rect size = cellPicture ? cellPicture.Bounds() : FALLBACK_CELL;
  // Sizes are whole pixels and at least 1: at scale 0.5 the 45 by 50 fallback gives 22 by 25.
  grid_.cellWidth = std::max(std::floor(size.width * scale_), 1.0);
  grid_.cellHeight = std::max(std::floor(size.height * scale_), 1.0);
  Picture cell(grid_.cellWidth, grid_.cellHeight);
  cell.Draw(cellPicture, {.matrix = Matrix::Scaling(scale_, scale_), .smooth = true});

  // The extra half cell leaves room for the hex rows that stand half a cell aside. With 15 columns
  // of 45 pixels the width is 45 * 15.5 + 1 = 698.5.
  Picture lines(grid_.cellWidth * (grid_.cols + 0.5) + 1, grid_.RowHeight() * (grid_.rows + 0.2) + 2);
  for (int row = 0; row < grid_.rows; ++row) {
    for (int col = 0; col < grid_.cols; ++col) {
      const Point corner = grid_.Corner({row, col});
      lines.CopyPixels(cell, cell.Bounds(), {Round(corner.x), Round(corner.y)}, true);
    }
  }
  gridLayer_->SetPicture(lines);

  // The highlights are added before the grid, so its lines lie over them, and models added later
  // stand above both.
  for (const Ref<cHexLayer>& layer : {occupied_, occupiedOther_, spellmark_}) AddChild(layer, origin_.x, origin_.y);
  AddChild(gridLayer_, origin_.x, origin_.y);
}

// Does nothing until SetBackground has made the input, or once the field is torn down.
void cBattlefield::RepositionPointer() {
  if (input_) input_->RepositionPointer();
}

// With the origin at (50, 100), a local point (45, 38) becomes (95, 138) when needLocal is false.
Point cBattlefield::GetCellCoords(hex::Cell cell, bool needLocal) const {
  return grid_.CellPoint(cell) + (needLocal ? Point() : origin_);
}

hex::Cells cBattlefield::GetRealNearestCells(hex::Cell cell) const {
  hex::Cells cells;
  for (const hex::Cell neighbour : hex::GetNearestCells(cell)) {
    if (IsCellFound(neighbour)) cells.push_back(neighbour);
  }
  return cells;
}

// The line is not cut at the grid's edge, since the grid takes no part in it; callers must test
// the cells themselves.
hex::Cells cBattlefield::GetLineArea(hex::Cell start, const cUnit& caster, int length) const {
  return hex::GetLineArea(start, caster.GetDirection(), length);
}

// IsCellFound is needed because a cell outside the grid counts as empty, and IsSpellInCell because
// IsCellEmpty minds only spells that are walls. A line without cells passes.
bool cBattlefield::CanBeLineSpellAppliedToCell(hex::Cell start, const cUnit& caster, int length) const {
  const hex::Cells line = GetLineArea(start, caster, length);
  return std::all_of(line.begin(), line.end(),
                     [&](hex::Cell cell) { return IsCellFound(cell) && IsCellEmpty(cell) && !IsSpellInCell(cell); });
}

cBattlefield::CellContents* cBattlefield::Contents(hex::Cell cell) {
  return IsCellFound(cell) ? &cells_[GetCellId(cell)] : nullptr;
}

// For reading only: the shared empty entry spares the lookups a bounds check. Changes go through
// Contents, whose null must be tested.
const cBattlefield::CellContents& cBattlefield::Look(hex::Cell cell) const {
  static const CellContents NOTHING;
  return IsCellFound(cell) ? cells_[GetCellId(cell)] : NOTHING;
}

// A cell is taken by a stack, by a spell that is a wall or by an object that is a wall; bodies and
// other objects do not count. Passing a unit leaves out that unit itself, matched by id, and the
// object walls that let its team through, but not spell walls.
bool cBattlefield::IsCellEmpty(hex::Cell cell, const cUnit* unit) const {
  const CellContents& contents = Look(cell);
  if (contents.unit && !(unit && unit->GetId() == contents.unit->GetId())) return false;
  if (IsSpellInCell(cell, true)) return false;
  return std::none_of(contents.object.begin(), contents.object.end(), [&](const Ref<cBattleObject>& object) {
    return object->IsWall() && !(unit && object->IsNoWallForTeam(unit->GetTeam()));
  });
}

bool cBattlefield::IsSpellInCell(hex::Cell cell, bool wallOnly) const {
  const Ref<cSpellSolid>& spell = Look(cell).spell;
  return spell && (!wallOnly || spell->IsWall());
}

Ref<cNormalUnit> cBattlefield::GetUnitInCell(hex::Cell cell) const { return Look(cell).unit; }

Ref<cSpellSolid> cBattlefield::GetSpellInCell(hex::Cell cell) const { return Look(cell).spell; }

// Where several objects share a cell, only the first in the list is given.
Ref<cBattleObject> cBattlefield::GetObjectInCell(hex::Cell cell) const {
  return Look(cell).object.empty() ? nullptr : Look(cell).object.front();
}

cBattlefield::Stacks cBattlefield::GetBodies(hex::Cell cell) const { return Look(cell).bodies; }

// Heroes stand in the same list, so one whose id matches is passed over and the search goes on to
// the stacks.
Ref<cNormalUnit> cBattlefield::GetUnitById(int id) const {
  for (const Ref<cUnit>& unit : units_) {
    if (unit->GetId() == id && !unit->IsHeroFigure()) return unit.As<cNormalUnit>();
  }
  return {};
}

Ref<cBattleObject> cBattlefield::GetObjectById(int id) const {
  return objects_.contains(id) ? objects_.at(id) : nullptr;
}

Ref<cHeroUnit> cBattlefield::GetHeroBySide(int side) const {
  return heroes_.contains(side) ? heroes_.at(side) : nullptr;
}

// The battle's map only says which cells belong to the area; its flags are overwritten with what
// stands there now. The records must be alive, which IsInPlacement tests for DrawActiveArea.
hex::Area cBattlefield::GetPlacementMap() const {
  hex::Area area = records_->GetTacticMap();
  for (auto& [cell, isEmpty] : area) isEmpty = IsCellEmpty(cell);
  return area;
}

bool cBattlefield::IsInPlacement() const {
  return records_ && records_->GetBattleState() == battle::PLAY_MODE_WAITING_PARTY;
}

// Skips the drawing when the same stack and map type were drawn last, so a caller whose cells have
// changed must force it. Placement goes round this check and is drawn anew at each call. A null
// stack leaves the highlights as they are.
void cBattlefield::DrawActiveArea(const Ref<cNormalUnit>& unit, bool needForceRedraw, MapType type) {
  if (!unit || !records_) return;
  if (IsInPlacement()) {
    occupiedOther_->Clear();
    return FillCells(*occupied_, FILLED_HEX, GetPlacementMap());
  }

  const bool isCurrent = IsUnitCurrent(unit);
  // A reference, so the assignment below updates whichever owner was picked. The map type is
  // shared by both: a change of type for one stack makes the other be drawn again too.
  int& owner = isCurrent ? mapOwner_ : mapOwnerOther_;
  if (!needForceRedraw && type == mapType_ && owner == unit->GetId()) return;
  owner = unit->GetId();
  mapType_ = type;

  occupiedOther_->Clear();
  if (type == BATTLE_MAP_TYPE_SHOOT) {
    // A stack that has run out of shots gets an empty area instead of its shooting map.
    const bool hasShots = unit->GetRecord()["shots"].Number() > 0;
    FillCells(*occupied_, SHOOTING_HEX, hasShots ? unit->GetShootingMap() : hex::Area());
  } else if (!isCurrent && showRangeMovementOtherUnit_) {
    // Another stack's reach has its own layer, so the current stack's cells in occupied_ stay
    // untouched.
    FillCells(*occupiedOther_, GetOtherFilledHexName(), unit->GetWalkMap());
  } else {
    FillCells(*occupied_, FILLED_HEX, unit->GetWalkMap());
  }
}

// Leaves mapOwner_ alone, so while it still names a stack, drawing that stack's reach again with
// the same type needs needForceRedraw.
void cBattlefield::DrawActiveArea(const hex::Area& area) {
  occupiedOther_->Clear();
  FillCells(*occupied_, FILLED_HEX, IsInPlacement() ? hex::Area() : area);
}

void cBattlefield::DrawSpellArea(const hex::Cells& cells) {
  occupiedOther_->Clear();
  MarkCells(*spellmark_, HEX_PICTURE, IsInPlacement() ? hex::Cells() : cells);
}

// An area maps each cell to a flag, and only cells whose flag is true are marked.
void cBattlefield::FillCells(cHexLayer& layer, const QString& picture, const hex::Area& area) {
  hex::Cells free;
  for (const auto& [cell, isEmpty] : area) {
    if (isEmpty) free.push_back(cell);
  }
  MarkCells(layer, picture, free);
}

void cBattlefield::MarkCells(cHexLayer& layer, const QString& picture, const hex::Cells& cells) {
  layer.Mark(grid_, cells, main_.GetStore()->GetFromCache(picture), scale_);
}

// Whichever stands out on the terrain.
QString cBattlefield::GetOtherFilledHexName() const {
  // Types not named here, TYPE_ARENA_1x1 among them, get the second picture.
  const bool isLight =
      terrain_ == TYPE_SAND || terrain_ == TYPE_GRASS || terrain_ == TYPE_SNOW || terrain_ == TYPE_ROUGH;
  return isLight ? "pics/others/hex_filled_other_b.png" : "pics/others/hex_filled_other_g.png";
}

// Asks about the current stack's map only; mapOwnerOther_ is not considered.
bool cBattlefield::IsMapOwner(const cUnit& unit) const { return unit.GetId() == mapOwner_; }

void cBattlefield::ClearSubstrates(Substrate type) {
  switch (type) {
    case SUBSTRATE_OCCUPATE:
      occupied_->Clear();
      return occupiedOther_->Clear();
    case SUBSTRATE_SPELLMARKS:
      return spellmark_->Clear();
    case SUBSTRATE_GRID:
      // This drops the picture and not the visibility, so GetGridVisible can still be true
      // afterwards, and flipping the switch does not bring the lines back.
      return gridLayer_->SetPicture({});
  }
}

void cBattlefield::SetGridVisible() { gridLayer_->SetVisible(!GetGridVisible()); }

bool cBattlefield::GetGridVisible() const { return gridLayer_->IsVisible(); }

// The new state is taken from occupied_ and given to both layers, so the two cannot drift apart.
void cBattlefield::SetOccupiedVisible() {
  const bool visible = !GetOccupiedVisible();
  occupied_->SetVisible(visible);
  occupiedOther_->SetVisible(visible);
}

bool cBattlefield::GetOccupiedVisible() const { return occupied_->IsVisible(); }
