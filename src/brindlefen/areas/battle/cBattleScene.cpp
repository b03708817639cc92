/*
 * Holds the state of one battle and takes its screen apart. Close ends the scene for good, while
 * LoseScreen, which Close also runs, drops only what is displayed and keeps the records. Figures
 * leave their model names in a shared set as they go, and spell sounds collect their file names in
 * another so that Close can unload them.
 */
#include "brindlefen/areas/battle/cBattleScene.h"

#include "brindlefen/areas/battle/cBattleMenu.h"
#include "brindlefen/areas/battle/cBattlePanel.h"
#include "brindlefen/areas/battle/cBattleSpellbook.h"
#include "brindlefen/areas/battlefield/cBattleObject.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cHeroUnit.h"
#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/areas/battlefield/cSpellSolid.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/menu/cInfo.h"
#include "brindlefen/pSound/cSoundStore.h"

namespace {

// The figures' model files stay in the picture store: the module decides which of them the next battle keeps.
template <class Figure>
void RemoveFigures(battle::Table<Figure>& table, QSet<QString>& models) {
  // The table is emptied before the first figure goes, so a lookup made during removal finds none
  // of them. The model name is read while the figure is still whole.
  for (const auto& [id, figure] : std::exchange(table.figures, {})) {
    models.insert(figure->GetImageName());
    figure->Remove(false);
    figure->Destroy();
  }
}

}  // namespace

// A table's kind and the id make the message: kind "stack" and id 7 read "the battle has no stack
// 7".
battle::Missing::Missing(const char* what, const Value& id)
    : std::runtime_error(QString("the battle has no %1 %2").arg(what, id.Text()).toStdString()) {}

cBattleScene::cBattleScene(cMain& main, cBattle& module, int battleState)
    : main(main), module(module), battleState(battleState) {}

cBattleScene::~cBattleScene() = default;

void cBattleScene::Close() {
  // Ended first, so that no weak callback of this scene runs while its parts are being taken down.
  EndLifetime();
  LoseScreen();
  cSoundStore::UnloadSound(sounds.values());
  if (const auto window = std::exchange(battleWindow, nullptr)) window->Destroy();
}

void cBattleScene::LoseScreen() {
  cModel::ClearAnimationQueue();
  // Must come before the figures are removed, as the codes are read from them and the table is
  // empty afterwards.
  for (const auto& [id, figure] : units.figures) cSoundStore::UnloadModelSounds(main, figure->GetCode());
  RemoveFigures(units, models);
  RemoveFigures(heroes, models);
  RemoveFigures(objects, models);
  RemoveFigures(spells, models);
  if (const auto book = std::exchange(spellbook, nullptr)) book->Destroy();
  if (optionsWindow) optionsWindow->Destroy();
  for (const auto& hint : std::exchange(hints, {})) {
    if (hint) hint->Destroy();
  }
  if (const auto field = std::exchange(bf, nullptr)) field->Destroy();
}

cBattlefield& cBattleScene::Field() const {
  if (!bf) throw battle::Missing("field", {});
  return *bf;
}

void cBattleScene::RefreshMenu() const {
  if (controlsWindow) controlsWindow->GetMenu().SetState(battleState);
}

// Does nothing when the current stack has no figure. The walk map is reset first, so the area is
// not drawn from the old one.
void cBattleScene::RedrawCurrentArea() const {
  const auto current = units.FindFigure(currentUnitId);
  if (!current) return;
  current->ResetWalkMap();
  Field().DrawActiveArea(current, true);
}

// onStarted is called even when the spell has no sound, so a caller waiting on it still goes on.
// After the scene is closed it is not called at all.
void cBattleScene::PlaySpellSound(const QString& spell, Callback<> onStarted) {
  cSoundStore::GetSpellSound(main, spell, cSpell::STAGE_TYPE_SPELL, Weak([this, onStarted](const Ref<cSound>& sound) {
                               if (sound) {
                                 sound->Play();
                                 sounds.insert(sound->GetFileName());
                               }
                               onStarted();
                             }));
}

void cBattleScene::ShowOwnMana(const Value& mana) const {
  main.Module<cHero>().GetHeroParams().Set("mpc", mana);
  main.Module<cInfo>().UpdateHeroMP();
}
