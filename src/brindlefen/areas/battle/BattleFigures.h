#pragma once

#include "brindlefen/areas/battle/cBattleScene.h"

// How the entries of the wire become records, and records get their figures. Every `onReady` is called once, whatever
// becomes of the files, unless the battle ends first.
namespace battle {

// Wire keys by the record's field.
using KeyMap = std::initializer_list<std::pair<const char*, const char*>>;
Value ReadEntry(const Value& entry, KeyMap keys);

Value ReadUnitEntry(const cBattleScene& scene, const Value& entry);
// Makes the stack's figure, in place of any it had. Once its model and sounds are loaded it goes onto the field.
void AddUnitOnBattlefield(cBattleScene& scene, const Value& unit, Callback<> onReady);
// The same for a stack that comes during the fight, with the sound of its entrance. That is for `onReady` to play.
void AddNewcomer(cBattleScene& scene, const Value& unit, const QString& sound,
                 Callback<const Ref<cNormalUnit>&> onReady);
void AddHeroOnBattlefield(cBattleScene& scene, const Value& hero, Callback<> onReady);
void AddObjectOnBattlefield(cBattleScene& scene, const Value& object, Callback<> onReady);
void AddSolidSpellOnBattlefield(cBattleScene& scene, const Value& spell, Callback<> onReady);

// Plays a state of a wall or a bridge and stays on its last frame.
void HoldState(cBattleObject& object, const QString& state);

}  // namespace battle
