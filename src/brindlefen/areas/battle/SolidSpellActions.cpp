// The actions of spells that stay on the field.

#include "brindlefen/areas/battle/BattleActions.h"
#include "brindlefen/areas/battle/BattleFigures.h"
#include "brindlefen/areas/battle/BattleLines.h"
#include "brindlefen/areas/battlefield/cBattlefield.h"
#include "brindlefen/areas/battlefield/cSpellSolid.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pGraphics/cAnimation.h"
#include "brindlefen/pUtils/cFuncList.h"
#include "platform/display/Bitmap.h"

namespace battle {
namespace {

// The spells that make the grid glow when another casts them, and the colour of that.
constexpr std::pair<int, Color> GLOWING_SPELLS[] = {{21, 0xFFFF00}, {37, 0xFF0000}, {131, 0xFFFFFF}};

// Serves both the full list of solid spells and the single spell of a played stage. Records are
// stored in the loop, figures are made once the list starts, and done goes to the list.
void PutSpells(cBattleScene& scene, const Value& entries, Done done) {
  scene.RequireField();
  cFuncList figures(done);
  for (const Value& entry : entries) {
    if (entry["id"].Int(-1) < 0) continue;
    const Value fresh = ReadEntry(entry, {{"id", "id"},
                                          {"tid", "tid"},
                                          {"owner", "owner"},
                                          {"owner_type", "o_type"},
                                          {"dir", "dir"},
                                          {"len", "len"},
                                          {"is_wall", "iswall"},
                                          {"is_bad", "isbad"},
                                          {"row", "r"},
                                          {"col", "c"}});
    // try_emplace leaves a known record untouched: if id 7 is sent twice, the second reading is
    // dropped and the figure is made from the first.
    const Value spell = scene.spells.records.try_emplace(entry["id"].Int(), fresh).first->second;
    figures.AddFunction(
        scene.Weak([&scene, spell](Done counted) { AddSolidSpellOnBattlefield(scene, spell, counted); }));
  }
  figures.Start();
}

void ActionSetSolidSpells(cBattleScene& scene, const Value& params, Done done) { PutSpells(scene, params["ss"], done); }

// Tells two cases apart: the spell is on record but has no figure on the field, or it is not on
// record at all. Only the dispel stage gets the prefix, "1. " for the first case and "2. " for the
// second.
void LogAbsence(cBattleScene& scene, const QString& stage, const Value& id) {
  const bool hasRecord = scene.spells.Find(id).Exists();
  const QString number = stage != cSpell::STAGE_TYPE_DISPELL ? "" : (hasRecord ? "1. " : "2. ");
  scene.main.LogError(number + "ОШИБКА: Пробуем сыграть " + stage + " для заклинания #" + id.Text() +
                      (hasRecord ? ", которое отсутствует на поле боя" : ", которого нет в списке заклинаний"));
}

void PlayStage(cBattleScene& scene, const Value& params, Done done) {
  const QString stage = params["stage"].Text();
  // PutSpells walks a list, so the single entry is wrapped in one.
  if (stage == cSpell::STAGE_TYPE_SPELL) return PutSpells(scene, Value::List({params["ss"]}), done);
  if (stage != cSpell::STAGE_TYPE_DISPELL && stage != cSpell::STAGE_TYPE_TRIGGER) return done();

  const auto figure = scene.spells.FindFigure(params["s"]);
  if (!figure) {
    LogAbsence(scene, stage, params["s"]);
    return done();
  }
  if (stage == cSpell::STAGE_TYPE_DISPELL) return figure->PlayDispell(figure->GetHeadPosition(), done);
  // The last argument is true when "remove" is absent; only a "remove" that is present and false
  // turns it off.
  figure->PlayTrigger(figure->GetHeadPosition(), done, !params["remove"].Exists() || params["remove"].Truthy());
}

// Kept apart from PlayStage so that each of its early returns still leads to the redraw. The
// redraw does not wait for done.
void ActionPlaySolidSpellStage(cBattleScene& scene, const Value& params, Done done) {
  PlayStage(scene, params, done);
  scene.RedrawCurrentArea();
}

void GlowGrid(cBattlefield& field, Color color, Done done) {
  const Ref<Bitmap> grid = field.GetGrid();
  // Takes the grid's present alpha as it is created, so it has to stand before SetAlpha(1);
  // otherwise the grid would be "restored" to 1.
  const Callback<> dim = field.Weak([&field, alpha = grid->Alpha(), done] {
    field.GetGrid()->SetAlpha(alpha);
    done();
  });
  grid->SetAlpha(1);
  cAnimation::GlowFilterBlur(grid, dim, color);
}

void ActionCastSolidSpell(cBattleScene& scene, const Value& params, Done done) {
  const CasterType type = StackUnlessSaid(params["tc"]);
  const bool isHero = type == CASTER_TYPE_HERO;
  // A caster without a record only costs the log line; the glow below does not depend on it.
  if ((isHero ? scene.heroes.Find(params["c"]) : scene.units.Find(params["c"])).Exists()) {
    Log(scene, line::CAST_SOLID_SPELL, CasterOf(scene, type, params["c"]), SpellName(params["s"]));
  }
  // The player's own hero is logged like the others but gets no glow.
  if (isHero && params["c"] == scene.myHeroPlace) return done();
  for (const auto& [spell, color] : GLOWING_SPELLS) {
    // GlowGrid now owes the call of done, so the function must leave here. Spell 21, for example,
    // glows 0xFFFF00, and a spell outside the table falls through to the plain done().
    if (params["s"] == spell) return GlowGrid(scene.Field(), color, done);
  }
  done();
}

}  // namespace

// Two codes share ActionSetSolidSpells, so a change to it affects both.
Actions SolidSpellActions() {
  return {
      {"a63", ActionSetSolidSpells},
      {"a64", ActionCastSolidSpell},
      {"a65", ActionPlaySolidSpellStage},
      {"a66", ActionSetSolidSpells},
  };
}

}  // namespace battle
