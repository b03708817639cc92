#pragma once

#include <QSet>
#include <map>
#include <stdexcept>

#include "brindlefen/areas/battlefield/BattleCodes.h"
#include "brindlefen/areas/battlefield/Hex.h"
#include "platform/base/Callback.h"
#include "platform/base/Value.h"

class cBattle;
class cBattlefield;
class cBattleObject;
class cBattlePanel;
class cBattleSpellbook;
class cControlBase;
class cHeroUnit;
class cMain;
class cNormalUnit;
class cSpellSolid;

namespace battle {

// The server named something that the battle does not hold. That fails the action, and playback goes on.
struct Missing : std::runtime_error {
  Missing(const char* what, const Value& id);
};

// The records of one kind by their id, and their figures on the field.
template <class Figure>
struct Table {
  // These two give nothing for an unknown id.
  Value Find(const Value& id) const {
    const auto found = records.find(id.Int(-1));
    return found == records.end() ? Value() : found->second;
  }
  Ref<Figure> FindFigure(const Value& id) const {
    const auto found = figures.find(id.Int(-1));
    return found == figures.end() ? Ref<Figure>() : found->second;
  }

  Value Record(const Value& id) const {
    Value record = Find(id);
    if (!record.Exists()) throw Missing(kind, id);
    return record;
  }
  Ref<Figure> FigureOf(const Value& id) const {
    Ref<Figure> figure = FindFigure(id);
    if (!figure) throw Missing(kind, id);
    return figure;
  }

  const char* kind;
  std::map<int, Value> records;
  std::map<int, Ref<Figure>> figures;
};

}  // namespace battle

// All that belongs to one battle: its records, its figures and its screen. The next battle gets a new scene, so
// whatever still waits on this one through Weak() falls silent when it is closed.
class cBattleScene : public Object {
 public:
  cBattleScene(cMain& main, cBattle& module, int battleState);
  ~cBattleScene() override;

  // Removes every figure and panel, and unloads the sounds. The figures' model files are left in the picture store
  // and named in `models`.
  void Close();
  // Forgets the field and the figures without the records, when something else has taken them off the display.
  void LoseScreen();

  // Both throw while there is none.
  cBattlefield& Field() const;
  void RequireField() const { Field(); }
  void RefreshMenu() const;
  void RedrawCurrentArea() const;
  // Plays a spell's sound when it has one, and calls back as soon as that has begun.
  void PlaySpellSound(const QString& spell, Callback<> onStarted = {});
  // Mirrors the mana of the player's hero in the hero module and the top bar.
  void ShowOwnMana(const Value& mana) const;
  Value RulerParams(const Value& unit) const { return heroes.Find(unit["ruler"])["params"]; }

  cMain& main;
  cBattle& module;

  battle::Table<cNormalUnit> units{"stack"};
  battle::Table<cHeroUnit> heroes{"hero"};
  battle::Table<cBattleObject> objects{"object"};
  battle::Table<cSpellSolid> spells{"solid spell"};
  hex::Area tacticMap;

  int battleState;
  int myHeroPlace = -1;
  int currentUnitId = -1;
  Value unitsQueue;
  Value currentUnitDamages;

  std::map<int, Value> spellsList;
  int choosedSpell = -1;
  QString spellChooseTargetStage;
  Value spellTargets = Value::Record();
  Ref<cBattleSpellbook> spellbook;

  Ref<cControlBase> battleWindow;
  Ref<cBattlefield> bf;
  WeakRef<cBattlePanel> controlsWindow;
  WeakRef<cControlBase> optionsWindow;
  std::vector<WeakRef<cControlBase>> hints;
  // Files to unload at the end.
  QSet<QString> sounds;
  // The model files of the figures taken off the field.
  QSet<QString> models;
};
