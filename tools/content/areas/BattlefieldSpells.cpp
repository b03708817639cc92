// What spells and effects look and sound like on the battlefield.

#include "tools/content/Area.h"
#include "tools/content/art/Dice.h"
#include "tools/content/art/Marks.h"

namespace {

using namespace art;
using content::Output;

// Builds the spells' animated models, the sound records that go with them and the sound files
// themselves. Draw turns the EFFECTS table into sparkling marks with an effect record for each,
// then adds bolts, lightning, bursts, storms and walls of fire by hand. AddSpell is the common way
// out: it writes a spell's first model and ties its name to a sound. Further stages are separate
// models, which Stage writes at once, returning the reference that the first model has to carry.
// Sound names given to AddSpell must match the files of MakeSounds.
constexpr Rgb ICE = 0xBFE6FF;
constexpr Rgb DUST = 0xA89878;

// The name links the spell's model, its sound record and its effect record. isGood decides nothing
// but the sound.
struct Effect {
  int id;
  const char* name;
  Rgb color;
  const char* glyph;
  bool isGood;
};

constexpr Effect EFFECTS[] = {
    {1, "goodmorale", GOLD, "🚩", true},     {2, "badmorale", IRON, "🏳", false},
    {3, "goodluck", LEAF, "🍀", true},       {4, "badluck", IRON, "🌧", false},
    {5, "drainlife", BLOOD, "🦇", false}, {6, "resistance", STEEL, "🛡", true},
    {8, "bloodlust", BLOOD, "🩸", true},  {9, "resurrection", LEAF, "🌱", true},
    {10, "stoneskin", DUST, "🧱", true},  {11, "slow", MOSS, "🐌", false},
    {12, "summon", VIOLET, "🐺", true},      {13, "haste", SKY, "💨", true},
    {14, "cure", LEAF, "💚", true},          {15, "teleport", SKY, "🌀", true},
    {16, "clone", ROYAL, "🪞", true},     {27, "bless", GOLD, "🕊", true},
    {32, "curse", VIOLET, "💀", false},      {35, "regenerate", LEAF, "🌿", true},
    {36, "deathblow", BLOOD, "☠", false},   {40, "berserk", FIRE, "👹", false},
    {43, "shock", SKY, "⚡", false},         {77, "smart", PALE_GOLD, "💡", true},
};

// Writes the stage as a file of its own and returns the element that points to it. For "firewall"
// and "STAY" the model is spells/firewall_stay and the reference pics/spells/firewall_stay.xml.
QString Stage(Output& out, const QString& spell, const QString& stage, Model model) {
  const QString name = "spells/" + spell + "_" + stage.toLower();
  out.Model(name, model.Set("SPELL_STAGE", stage));
  return QString(R"(<EXTERNAL FILE="pics/%1.xml"/>)").arg(name);
}

void AddSpell(Output& out, const QString& name, const QString& sound, Model model, const char* stage = "SPELL") {
  out.Model("spells/" + name, model.Set("SPELL_STAGE", stage));
  QString stages;
  // The sound is tied to the SPELL stage even when the first model is a MOVE stage, so a bolt is
  // heard when it bursts and not in flight. Teleport is heard in both.
  for (const QString& heard : name == "teleport" ? QStringList{"MOVE", "SPELL"} : QStringList{"SPELL"}) {
    stages += QString(R"(<STAGE NAME="%1"><SOUND FILE="sounds/spells/%2.wav"/></STAGE>)").arg(heard, sound);
  }
  out.Records("sounds", QString(R"(<SPELLS><SPELL NAME="%1">%2</SPELL></SPELLS>)").arg(name, stages));
}

void AddEffectRecord(Output& out, int id, const QString& name) {
  out.Records("effects", QString(R"(<EFFECT ID="%1" SPELL="%2" ALPHA="1"/>)").arg(id).arg(name));
}

// Flies from the caster and bursts at the target.
void AddBolt(Output& out, const QString& name, const QString& sound, Rgb color, int blast) {
  Model flight({64, 40}, {32, 20});
  flight.Set("TYPE", "SPELL").Set("MOVESPEED", 24).Loop("SPELL", 3, 60, [color](Canvas& canvas, double time) {
    // The trail is painted from the tail forward, so the head ends up on top. Puff 4 sits at x =
    // -18 with radius 8 and strength 0.28, puff 0 at x = 14 with radius 16 and full strength.
    for (int puff = 4; puff >= 0; --puff) canvas.Glow({14.0 - puff * 8, 0}, 16 - puff * 2, color, 1 - puff * 0.18);
    canvas.Fill(Star({14, 0}, 8 + time * 5, 3, 4), Color(WHITE));
  });
  // The burst's file is written while this argument is built, before AddSpell writes the flight
  // that refers to it.
  AddSpell(out, name, sound, flight.Add(Stage(out, name, "SPELL", Burst(color, blast))), "MOVE");
}

void DrawLightning(Canvas& canvas, QPointF from, QPointF to, int seed) {
  constexpr int JAGS = 10;
  Dice dice(seed);
  Points line = {from};
  // Nine inner points shift sideways by up to 9 while both ends stay exact. The shift is in x
  // alone, which suits bolts that fall steeply.
  for (int jag = 1; jag < JAGS; ++jag) line.push_back(from + (to - from) * jag / JAGS + QPointF(dice.Roll(-9, 9), 0));
  line.push_back(to);
  canvas.Line(line, SKY, 7, 0.45).Line(line, WHITE, 2.2);
}

Model Lightning() {
  return Model({80, 260}, {40, 236}).Set("TYPE", "SPELL").Animate("SPELL", 7, 60, [](Canvas& canvas, double time) {
    // The painter caps opacity at 1, so the bolt stays solid until time 0.2 and fades after that.
    canvas.Painter().setOpacity(1.2 - time);
    // The seed changes in thirds of the animation, so the bolt keeps one shape for a few frames
    // and then jumps to another.
    DrawLightning(canvas, {0, -232}, {0, -20}, int(time * 3));
    canvas.Glow({0, -20}, 38, SKY, 0.9);
  });
}

// One tile of a storm that covers the field.
Model Storm(Rgb color) {
  return Model({200, 200}, {0, 0}).Set("TYPE", "SPELL").Animate("SPELL", 10, 70, [color](Canvas& canvas, double time) {
    // The sine starts at about 0.25, peaks near the middle and ends at about 0.13, so the storm
    // swells and dies down without a blank frame.
    canvas.Painter().setOpacity(std::sin((0.08 + time * 0.88) * M_PI));
    // The dice are made anew in each frame, and the flakes drift smoothly as long as new dice
    // repeat their rolls. Dice kept across frames would scatter them afresh.
    Dice dice;
    for (int flake = 0; flake < 14; ++flake) {
      // A flake ends at 186 at most in both directions, so its glow of 11 still fits the tile of
      // 200.
      const QPointF place = QPointF(dice.Roll(24, 150), dice.Roll(34, 110)) + QPointF(36, 76) * time;
      canvas.Line({place - QPointF(12, 26), place}, color, 3, 0.5).Glow(place, 11, color).Dot(place, 2.5, WHITE);
    }
  });
}

void DrawFlames(Canvas& canvas, int length, double height, double flicker) {
  Dice dice;
  // Cells go from the farthest to the nearest, so nearer flames cover those behind. The wall
  // climbs in a zigzag that follows rows of hexagons: three cells have their feet at (0, -72),
  // (22.5, -32) and (0, 8).
  for (int cell = length - 1; cell >= 0; --cell) {
    const QPointF foot(cell % 2 * 22.5, 8 - cell * 40);
    canvas.Glow(foot - QPointF(0, 18), 30, FIRE, 0.6 * height);
    for (const double aside : {-12, 12, -4, 5}) {
      // A full turn of the sine for flicker 0 to 1 brings the flames back to where they began, so
      // the burning loop has no jump.
      const double swing = std::sin((flicker + dice.Roll(0, 1)) * 2 * M_PI);
      const QPointF root = foot + QPointF(aside, 0), tip = root + QPointF(swing * 4, -(40 + swing * 8) * height);
      canvas.Fill(Rounded({root + QPointF(-12, 2), tip, tip, root + QPointF(12, 2)}),
                  Gradient(root, tip, {Color(PALE_GOLD), Color(FIRE), Color(BLOOD, 0.7)}));
    }
  }
}

void AddFireWall(Output& out, int length) {
  const QString name = length > 1 ? QString("firewall_%1").arg(length) : "firewall";
  // The picture grows by 40 for each cell and the origin moves down with it, which keeps 24 pixels
  // below the origin at any length.
  const auto blank = [length] { return Model({112, 56 + length * 40}, {56, 32 + length * 40}).Set("TYPE", "SPELL"); };
  const auto flames = [&](double from, double to) {
    // The inner lambda copies from, to and length, so it does not depend on the locals of this
    // call.
    return blank().Animate("SPELL", 6, 70, [=](Canvas& canvas, double time) {
      DrawFlames(canvas, length, from + (to - from) * time, time);
    });
  };
  // The constant height of 1 meets the end of the growing flames and the start of the fading ones.
  const Model burning =
      blank().Loop("SPELL", 6, 90, [=](Canvas& canvas, double time) { DrawFlames(canvas, length, 1, time); });
  AddSpell(out, name, "fire",
           flames(0.1, 1)
               .Add(Stage(out, name, "STAY", burning))
               .Add(Stage(out, name, "DISPELL", flames(1, 0.05)))
               .Add(Stage(out, name, "TRIGGER", Burst(FIRE, 44))));
}

void MakeSounds(Output& out) {
  out.Sound("sounds/spells/good.wav", Tune({3, 7, 10, 15}, 0.07));
  out.Sound("sounds/spells/bad.wav", Tune({-5, -8, -11, -17}, 0.09));
  out.Sound("sounds/spells/fire.wav", {{0, 0.5, 250, 900, 1, 0.35}, {0.35, 0.5, 120, 50, 0.7, 0.5}});
  out.Sound("sounds/spells/ice.wav", {{0, 0.3, 2400, 1500, 0.5, 0.2}, {0.25, 0.4, 1800, 0, 0.2, 0.25}});
  out.Sound("sounds/spells/thunder.wav", {{0, 0.12, 2600, 900, 1, 0.5}, {0.08, 0.9, 130, 40, 0.9, 0.6}});
}

void Draw(Output& out) {
  for (const Effect& effect : EFFECTS) {
    AddSpell(out, effect.name, effect.isGood ? "good" : "bad", Sparkles(effect.color, Emoji(effect.glyph)));
    AddEffectRecord(out, effect.id, effect.name);
  }
  AddBolt(out, "firebolt", "fire", FIRE, 30);
  AddBolt(out, "fireball", "fire", FIRE, 64);
  AddBolt(out, "icebolt", "ice", ICE, 32);
  AddBolt(out, "disruptiveray", "bad", VIOLET, 26);
  for (const char* name : {"lightning", "chainlightnin"}) AddSpell(out, name, "thunder", Lightning());
  Canvas bolt(28, 160);
  // The bolt runs down the middle of a picture 28 wide, so a shift of 9 stays inside.
  DrawLightning(bolt, {14, 0}, {14, 160}, 1);
  out.Picture("spells/chainligtning.png", bolt.Image());

  for (const char* name : {"earthquake", "removeobstacle", "catapulte"})
    AddSpell(out, name, "thunder", Burst(DUST, 40));
  AddSpell(out, "armageddon", "fire", Storm(FIRE));
  AddSpell(out, "blizzard", "ice", Storm(ICE));
  for (const int length : {1, 2, 3}) AddFireWall(out, length);
  MakeSounds(out);
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
