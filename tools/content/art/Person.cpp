/*
 * Draws people and creatures from a description of their looks and a pose. DrawPerson places the
 * hips for walking, hovering, lunging or falling, and DrawBody then paints from back to front:
 * wings and cape, legs, far arm, torso, head, weapon and near arm. The legs come in as a callback,
 * because they belong in the middle of that order but do not lean with the body. DrawRider uses
 * the same body with a single bent leg. Archers leave the common path after the head, since the
 * bow needs both hands.
 */
#include "tools/content/art/Person.h"

namespace art {
namespace {

// Above the legs everything is measured from the hips.
constexpr QPointF NEAR_SHOULDER(-5, -19);
// The y axis points down, so this is 19 above the hips. Figures face right, and the near arm is
// the one on the left.
constexpr QPointF FAR_SHOULDER(5, -19);

// Where the hand is, and the direction of the weapon in degrees: 0 points right and -90 straight
// up.
struct Grip {
  QPointF hand;
  double angle;
};

// Angles are blended as plain numbers, without taking the shorter way round. From -155 to 12 the
// weapon passes through -71.5, over the head, so the tables must hold the numbers that give the
// wanted path.
Grip Blend(const Grip& from, const Grip& to, double share) {
  return {from.hand + (to.hand - from.hand) * share, std::lerp(from.angle, to.angle, share)};
}

// Applies one influence after another: the blow, the aim, cheering, then falling or bowing. A
// later one overrides the earlier ones by its share, so a dead figure holds its weapon the same
// way whatever the rest of the pose says.
Grip GripOf(Weapon weapon, const Pose& pose) {
  struct Moves {
    Grip rest, woundUp, struck;
  };
  constexpr Moves SLASH = {{{3, -4}, -38}, {{-11, -34}, -155}, {{14, -14}, 12}};
  constexpr Moves THRUST = {{{-11, -6}, -86}, {{-13, -11}, -6}, {{13, -12}, 0}};
  constexpr Moves POINT = {{{13, -10}, -84}, {{-9, -31}, -105}, {{14, -19}, -42}};
  const bool isPole = weapon == Weapon::STAFF || weapon == Weapon::SCYTHE;
  // Everything but spear, staff and scythe is swung like a sword, claws included.
  const Moves& moves = weapon == Weapon::SPEAR ? THRUST : (isPole ? POINT : SLASH);

  // Half a sword blow, swing 0.5, puts the hand halfway between (3, -4) and (14, -14), at (8.5,
  // -9), with an angle of -13.
  Grip grip = Blend(moves.rest, pose.swing < 0 ? moves.woundUp : moves.struck, std::abs(pose.swing));
  const double turn = pose.aim * std::abs(pose.swing);
  // The hand turns about the shoulder and so keeps its distance from it. The aim counts only as
  // far as the swing goes, which leaves a resting weapon alone.
  grip = {NEAR_SHOULDER + QTransform().rotate(turn).map(grip.hand - NEAR_SHOULDER),
          grip.angle + turn + pose.Wave() * 2};
  grip = Blend(grip, {{-11, -36}, -80}, pose.cheer);
  // Bowing is a negative recoil and lowers the weapon, except for staff and scythe, which stay
  // upright. A hit makes the second term negative, so `fall`, at least 0, wins.
  return Blend(grip, {{4, -1}, pose.fall > 0 ? -80.0 : 20.0}, std::max(pose.fall, -pose.recoil * !isPole));
}

Rgb SleeveColor(const Person& person) {
  if (person.dress == Dress::PLATE) return person.metal;
  return person.dress == Dress::BARE ? person.skin : person.cloth;
}

double LimbWidth(const Person& person) {
  // A bare skeleton has thin limbs whatever its bulk.
  return person.face == Face::SKULL && person.dress == Dress::BARE ? 0.5 : person.bulk;
}

// Finds the elbow from the two ends of the arm, so callers only say where the hand is.
void DrawArm(Canvas& canvas, const Person& person, QPointF shoulder, QPointF hand, double shade) {
  constexpr double BONE_LENGTH = 10.5;
  const QLineF reach(shoulder, hand);
  // Both bones are 10.5 long, and the elbow lies beside the middle of the reach. For a reach of
  // 12.6 that is sqrt(110.25 - 39.69) = 8.4 away. Beyond 21 the root would be of a negative
  // number; the limit gives a straight arm, stretched to the hand.
  const double bend = std::sqrt(std::max(0.0, BONE_LENGTH * BONE_LENGTH - reach.length() * reach.length() / 4));
  // QLineF counts angles counterclockwise and Polar clockwise on the screen, hence the minus. The
  // elbow hangs below a hand held out to the right and behind one that hangs down.
  const QPointF elbow = reach.center() + Polar(90 - reach.angle(), bend);
  const Rgb sleeve = Darker(SleeveColor(person), shade);
  const double width = LimbWidth(person);
  const double cuff = person.dress == Dress::ROBE || person.dress == Dress::SHROUD ? 7 : 4.2;
  canvas.Limb(shoulder, elbow, 6.4 * width, 5 * width, sleeve).Limb(elbow, hand, 5 * width, cuff * width, sleeve);
  canvas.Oval(hand, 2.5 * person.bulk, 2.5 * person.bulk, Darker(person.skin, shade));
  if (person.dress == Dress::PLATE) canvas.Oval(shoulder, 5.2, 4.2, Lighter(sleeve, 0.1)).Dot(shoulder, 0.9, GOLD);
}

// A thigh angle of 90 points straight down and a smaller one forwards. `bend` adds to it for the
// shin, so a positive value moves the foot back, as a knee does.
void DrawLeg(Canvas& canvas, const Person& person, QPointF hip, double thighAngle, double bend, double shade) {
  const QPointF knee = hip + Polar(thighAngle, 14);
  const QPointF ankle = knee + Polar(thighAngle + bend, 13.5);
  // Plate and bare legs have one colour down to the foot; other dress gets trousers and boots.
  const bool isClothed = person.dress != Dress::PLATE && person.dress != Dress::BARE;
  const Rgb thigh = Darker(isClothed ? 0x5E5444 : SleeveColor(person), shade);
  const Rgb boot = isClothed ? Darker(LEATHER, shade + 0.1) : thigh;
  const double width = LimbWidth(person);
  canvas.Limb(hip, knee, 8.5 * width, 6.2 * width, thigh).Limb(knee, ankle, 6.4 * width, 4.6 * width, boot);
  canvas.Limb(ankle + QPointF(-0.5, 1), ankle + QPointF(5.5, 1.8), 4.8 * width, 3.2 * width, boot);
}

void DrawSkull(Canvas& canvas, const Person& person) {
  // The jaw goes first, so the skull covers its upper edge.
  canvas.Box({-1.5, 3, 7.5, 5.5}, Darker(person.skin, 0.1), 2).Oval({0, -1}, 7, 6.5, person.skin);
  for (const double x : {0.8, 5.0}) canvas.Dot({x, 0}, 1.8, INK).Dot({x + 0.3, 0.1}, 0.7, Lighter(person.magic));
  canvas.Fill(Polygon({{3.2, 2}, {4.1, 4}, {2.3, 4}}), Color(INK));
  for (const double x : {0.4, 1.9, 3.4, 4.9}) canvas.Line({{x, 5.6}, {x, 7.4}}, INK, 0.45);
}

void DrawFace(Canvas& canvas, const Person& person) {
  if (person.face == Face::SKULL) return DrawSkull(canvas, person);
  const bool isBrute = person.face == Face::BRUTE;
  const double jaw = isBrute ? 9 : 6.5;
  canvas.Blob({{-7, -7}, {6, -8}, {7.5, 0}, {jaw, 8}, {0, 8.5}, {-7, 3}}, person.skin);
  // Hair and beard are left out when their colour is 0. They must follow the face, which they
  // partly cover.
  if (person.hair) canvas.Blob({{7.5, -4}, {5, -10}, {-8, -10}, {-10, 3}, {-6, 9}, {-3, 2}, {-2, -4}}, person.hair);
  if (person.beard) canvas.Blob({{-3, 1}, {-3, 1}, {3, 4}, {8, 2}, {8, 9}, {4, 15}, {4, 15}, {-2, 8}}, person.beard);
  for (const double x : {1.4, 5.4}) {
    canvas.Dot({x, -0.6}, 1.15, isBrute ? 0xFFD040 : WHITE).Dot({x + 0.35, -0.6}, 0.7, INK);
    // The brows slope down towards each other, which gives a stern look.
    canvas.Line({{x - 1.2, x < 3 ? -2.7 : -2}, {x + 1.2, x < 3 ? -2 : -2.7}}, Darker(person.skin, 0.75), 0.8);
  }
  canvas.Line({{3.8, 0}, {4.8, 2.4}, {3.4, 2.7}}, Darker(person.skin, 0.5), 0.55);
  canvas.Line({{1.4, 5}, {isBrute ? 7.0 : 5.0, 5}}, Darker(person.skin, 0.7), 0.7);
  // What follows, the pointed ear and the tusks, is for brutes alone.
  if (!isBrute) return;
  canvas.Poly({{-3.5, -2}, {-14, -6}, {-5, 3}}, person.skin);
  for (const double x : {1.4, 6.6}) canvas.Fill(Polygon({{x - 0.9, 5.4}, {x + 0.2, 2}, {x + 0.9, 5.4}}), Color(BONE));
}

// Hats use the same frame as the face and are drawn after it, so their lower edges must fit the
// head there. The great helm hides the face and brings its own eye slit.
void DrawHat(Canvas& canvas, const Person& person) {
  switch (person.hat) {
    case Hat::NONE:
      break;
    case Hat::KETTLE:
      canvas.Blob({{-7.5, -4}, {-7.5, -4}, {-7, -12}, {7, -12}, {7.5, -4}, {7.5, -4}}, person.metal);
      canvas.Limb({-10, -3.6}, {10.5, -4.4}, 2.2, 2.2, person.metal);
      break;
    case Hat::GREAT_HELM:
      // The plume comes before the metal, which covers its root.
      canvas.Blob({{1, -8}, {-1, -17}, {-12, -15}, {-15, -2}, {-15, -2}, {-8, -10}}, Lighter(person.cloth, 0.1));
      canvas.Blob({{-7.5, 8}, {-7.5, 8}, {-8.5, -10}, {8, -10}, {8.5, 7}, {8.5, 7}, {3, 9.5}}, person.metal);
      canvas.Line({{4, -7.5}, {4, 8}}, GOLD, 1.3).Line({{-2, -1.2}, {7.6, -1.2}}, INK, 1.5);
      break;
    case Hat::HOOD:
      canvas.Blob({{9, -2},
                   {9, -2},
                   {6, -11},
                   {-5, -11},
                   {-13, -6},
                   {-13, -6},
                   {-9, 0},
                   {-11, 11},
                   {4, 11},
                   {4, 11},
                   {-3, 6},
                   {-3, -5},
                   {4, -5}},
                  Darker(person.cloth, 0.1));
      break;
    case Hat::POINTED:
      canvas.Blob({{-7, -5}, {-7, -5}, {-4, -16}, {-10, -23}, {-10, -23}, {2, -20}, {7, -5}, {7, -5}}, person.cloth);
      canvas.Line({{-6, -7}, {6, -7.4}}, GOLD, 1.5).Limb({-12, -4}, {12, -5}, 2.4, 2.4, person.cloth);
      break;
    case Hat::HORNS:
      for (const double side : {-1, 1}) {
        canvas.Blob(
            {{side * 2, -7}, {side * 8, -10}, {side * 7, -18}, {side * 7, -18}, {side * 13, -10}, {side * 5, -3}},
            BONE);
      }
      break;
    case Hat::CROWN:
      canvas.Poly({{-7, -5}, {-8, -13}, {-3.5, -9}, {0, -14}, {3.5, -9}, {7.5, -13}, {6.5, -5}}, GOLD);
      canvas.Dot({1, -7.2}, 1.1, BLOOD);
      break;
  }
}

void DrawTorso(Canvas& canvas, const Person& person, const Pose& pose) {
  // Bulk widens the body but does not make it taller.
  const double half = 8.5 * person.bulk;
  if (person.face == Face::SKULL && person.dress == Dress::BARE) {
    canvas.Limb({0, -24}, {0, 0}, 2.4, 2.4, person.skin).Limb(NEAR_SHOULDER, FAR_SHOULDER, 2.4, 2.4, person.skin);
    // The ribs go upwards from -8 to -17 and widen from 4.6 to 6.7.
    for (int rib = 0; rib < 4; ++rib) canvas.Oval({0.5, -8 - rib * 3.0}, 4.6 + rib * 0.7, 1.2, person.skin);
  } else {
    canvas.Limb({1, -21}, {1.5, -26}, 6 * person.bulk, 5.5, Darker(person.skin, 0.2));
    canvas.Blob({{-half, -23},
                 {half, -23},
                 {half + 1, -13},
                 {half - 2, 0},
                 {half - 2, 0},
                 {2 - half, 0},
                 {2 - half, 0},
                 {-half - 1, -13}},
                SleeveColor(person));
  }

  // Cloth moves by 1 unit with the breath and by 4 at full pace.
  const double sway = pose.Wave() * (1 + pose.pace * 3);
  if (person.dress == Dress::SHROUD) {
    // A shroud has no legs below it and ends in three rags; only their tips sway.
    canvas.Poly(
        {{-7, -2}, {7, -2}, {8, 12}, {3 + sway, 22}, {0, 14}, {-6 + sway, 26}, {-7, 15}, {-17 + sway, 22}, {-11, 8}},
        person.cloth);
  } else {
    const double hem = person.dress == Dress::ROBE ? 27 : 9;
    // A longer skirt spreads wider: with a bulk of 1 a robe reaches 12.4 to each side and a short
    // skirt 9.8. The waist stays fixed while the hem moves by `sway`.
    const double flare = half + hem / 7;
    canvas.Poly({{2 - half, -2}, {half - 2, -2}, {flare + sway, hem}, {sway, hem + 1.5}, {sway - flare, hem}},
                person.cloth);
    if (person.dress != Dress::BARE) {
      canvas.Line({{sway - flare + 1, hem - 1}, {sway, hem + 0.3}, {flare + sway - 1, hem - 1}}, GOLD, 1, 0.85);
    }
    if (person.dress == Dress::ROBE) canvas.Line({{2.5, -21}, {2.5, 0}, {3.5 + sway, hem}}, GOLD, 1.6, 0.85);
  }
  if (person.dress == Dress::PLATE) canvas.Poly({{-2, -21}, {6, -21}, {5.5, -2}, {-2, -2}}, person.cloth);
  if (person.dress == Dress::TUNIC) canvas.Line({{half - 3, -21}, {3 - half, -4}}, Darker(LEATHER, 0.2), 2);
  // The belt is last because it hides the seam between body and skirt.
  canvas.Box({1.5 - half, -3.5, half * 2 - 3, 3}, Darker(LEATHER, 0.25)).Dot({2.5, -2}, 1.4, GOLD);
}

// The weapon points along the x axis from the hand.
void DrawWeapon(Canvas& canvas, const Person& person, const Pose& pose) {
  // The place where the light of a spell appears. A weapon whose end lies elsewhere changes it in
  // its case below.
  QPointF tip(24, 0);
  switch (person.weapon) {
    case Weapon::CLAWS:
    case Weapon::BOW:
      for (const double y : {-2, 0, 2}) canvas.Limb({1, y}, {7, y * 1.6}, 1.6, 0.5, BONE);
      // Claws are short, so the spell shines close to the hand.
      tip = {4, 0};
      break;
    case Weapon::SPEAR:
      canvas.Limb({-26, 0}, {34, 0}, 2, 2, LEATHER).Poly({{32, 0}, {36, -2.8}, {46, 0}, {36, 2.8}}, Lighter(STEEL));
      canvas.Poly({{31, -1}, {28, -10 - pose.Wave()}, {24, -1}}, person.cloth);
      break;
    case Weapon::SWORD:
      canvas.Poly({{3, -2}, {26, -1.8}, {31, 0}, {26, 1.8}, {3, 2}}, Lighter(STEEL)).Line({{4, 0}, {25, 0}}, IRON, 0.5);
      canvas.Limb({3.5, -4.5}, {3.5, 4.5}, 2, 2, GOLD).Oval({-4, 0}, 1.7, 1.7, GOLD);
      break;
    case Weapon::AXE:
      canvas.Limb({-6, 0}, {26, 0}, 2.4, 2.4, LEATHER);
      canvas.Blob(
          {{19, -3}, {19, -3}, {20, 3}, {14, 9}, {14, 9}, {22, 13}, {30, 9}, {30, 9}, {24, 3}, {25, -3}, {25, -3}},
          STEEL);
      break;
    case Weapon::CLUB:
      // The spikes are drawn before the wood, which covers their middle and leaves the points on
      // both sides.
      for (const double x : {17, 23}) canvas.Poly({{x - 2, 0}, {x, -7}, {x + 2, 0}, {x, 7}}, BONE);
      canvas.Limb({-4, 0}, {24, 0}, 2.6, 8.5, LEATHER);
      break;
    case Weapon::STAFF:
      tip = {33, 0};
      canvas.Limb({-32, 0}, {29, 0}, 1.8, 2.6, LEATHER).Glow(tip, 10 + pose.Wave(), person.magic, 0.8);
      canvas.Limb({28, -3}, {28, 3}, 2, 2, GOLD).Oval(tip, 3.4, 3.4, Lighter(person.magic));
      break;
    case Weapon::SCYTHE:
      canvas.Limb({-24, 0}, {30, 0}, 2, 2, Darker(LEATHER));
      canvas.Blob({{30, -2}, {30, -2}, {33, 12}, {20, 24}, {20, 24}, {27, 11}, {25, -1}, {25, -1}}, STEEL);
      break;
  }
  if (pose.magic > 0) {
    canvas.Glow(tip, 17 * pose.magic, person.magic).Fill(Star(tip, 11 * pose.magic, 2, 4), Color(WHITE, 0.9));
  }
}

// Draws both arms and the bow. The far hand holds the bow and the near hand the string, so the
// near arm must come last.
void DrawArchery(Canvas& canvas, const Person& person, const Pose& pose) {
  const double raised = std::max(std::abs(pose.swing), pose.cheer);
  // The string is pulled only while winding up for a shot. In a blow at close range the bow is
  // raised but not drawn.
  const double pull = pose.isShooting ? std::max(0.0, -pose.swing) : 0;
  // Held up, the bow is 17 from the shoulder, within the 21 that an arm can reach. Cheering turns
  // it up to 50 degrees higher.
  const Grip raisedGrip{FAR_SHOULDER + Polar(pose.aim - pose.cheer * 50, 17), pose.aim - pose.cheer * 50};
  const Grip grip = Blend({{14, -7}, 14 + pose.Wave() * 2}, raisedGrip, raised);
  // The ends of the string are at -6, so it is straight without a pull and goes back to -20 with a
  // full one. The arrow moves with it.
  const double nock = -6 - pull * 14;
  DrawArm(canvas, person, FAR_SHOULDER, grip.hand, 0.2);
  {
    const auto frame = canvas.At(grip.hand, grip.angle);
    canvas.Line({{-6, -21}, {nock, 0}, {-6, 21}}, BONE, 0.6);
    canvas.Curve({-6, -21}, {8, 0}, {-6, 21}, INK, 3.2).Curve({-6, -21}, {8, 0}, {-6, 21}, 0xB88040, 1.9);
    if (pull > 0) canvas.Line({{nock, 0}, {nock + 27, 0}}, PARCHMENT, 1.1).Dot({nock + 27, 0}, 1.4, STEEL);
  }
  // The frame of the bow has ended here, so the place on the string is worked out again in the
  // coordinates of the body.
  const QPointF onString = grip.hand + Polar(grip.angle, nock);
  DrawArm(canvas, person, NEAR_SHOULDER, raised > 0 ? onString : QPointF(-4, -1), 0);
}

void DrawShield(Canvas& canvas, Rgb color, QPointF center) {
  const Points outline = {{-7, -10}, {-7, -10}, {0, -12}, {7, -10}, {7, -10}, {7.5, 5}, {0, 13}, {0, 13}, {-7.5, 5}};
  const auto frame = canvas.At(center);
  canvas.Blob(outline, BRONZE);
  // The same outline at 0.8 leaves a bronze rim.
  const auto field = canvas.At({}, 0, 0.8);
  canvas.Blob(outline, color).Fill(Star({0, -1}, 6.5, 2, 4), Color(PALE_GOLD));
}

void DrawBack(Canvas& canvas, const Person& person, const Pose& pose) {
  if (person.wings != Wings::NONE) {
    // A standing figure moves its wings between 0.3 and 0.7, a flying one between -0.4 and 1.4.
    // Falling fades the beat out and lets the wings sink to -1.
    const double lift = (0.5 + pose.Wave() * (0.2 + pose.pace * 0.7)) * (1 - pose.fall) - pose.fall;
    const Rgb color = person.wings == Wings::GAUZE ? person.magic : person.skin;
    const auto frame = canvas.At({-3, -17}, 0, 0.8);
    // The far wing comes first, darker and raised a little more, so that it shows behind the near
    // one.
    DrawWing(canvas, person.wings, Darker(color, 0.3), lift + 0.45);
    DrawWing(canvas, person.wings, color, lift - 0.2);
  }
  if (person.cape) {
    // The cape moves out of step with the breath and streams back by 8 at full pace. The last term
    // draws it in as the figure falls.
    const double flow = (pose.Wave(0.2) * 2 + pose.pace * 8) - pose.fall * 8;
    canvas.Blob({{4, -24}, {-9, -25}, {-14, -4}, {-20 - flow, 22}, {-20 - flow, 22}, {-8, 26}, {4, 22}, {4, 22}},
                person.cape);
  }
  if (person.weapon == Weapon::BOW) {
    canvas.Limb({-10, -24}, {-13, -31}, 3, 5, BONE).Limb({-5, -8}, {-10, -24}, 5, 6, LEATHER);
  }
}

// `drawLegs` comes between what hangs behind the body and the body.
void DrawBody(Canvas& canvas, const Person& person, const Pose& pose, const std::function<void()>& drawLegs) {
  // A robe hangs from the body and would swing off the legs.
  const double suppleness = person.dress == Dress::ROBE ? 0.4 : 1;
  // Leaning forward is positive. A full blow gives 11 degrees, or 4.4 in a robe; a shot gives only
  // 2, and a hit throws the body back by 20.
  const double lean = (pose.swing * (pose.isShooting ? 2 : 11) - pose.recoil * 20 + pose.pace * 5) * suppleness;
  const QPointF breath(0, pose.Wave() * 0.6);
  {
    // The frame ends before the legs are drawn, so they neither lean nor breathe. The same frame
    // is opened again after them for the rest of the body.
    const auto frame = canvas.At(breath, lean);
    DrawBack(canvas, person, pose);
  }
  drawLegs();

  const auto frame = canvas.At(breath, lean);
  // The far hand swings by 4 while walking. The shield hangs on this point and follows it.
  const QPointF farHand(11 + pose.Wave() * pose.pace * 4 - pose.fall * 5, -6);
  if (person.weapon != Weapon::BOW) DrawArm(canvas, person, FAR_SHOULDER, farHand, 0.25);
  DrawTorso(canvas, person, pose);
  {
    // The square of the bulk pushes the head of a heavy figure further forward. A hit and cheering
    // both tip it back.
    const auto head = canvas.At({2 * person.bulk * person.bulk, -31}, -pose.recoil * 16 - pose.cheer * 10);
    DrawFace(canvas, person);
    DrawHat(canvas, person);
  }
  // DrawArchery has drawn both arms by then, so an archer gets neither a shield nor another
  // weapon.
  if (person.weapon == Weapon::BOW) return DrawArchery(canvas, person, pose);

  if (person.shield) DrawShield(canvas, person.shield, farHand + QPointF(0, -3));
  const Grip grip = GripOf(person.weapon, pose);
  {
    const auto hand = canvas.At(grip.hand, grip.angle);
    DrawWeapon(canvas, person, pose);
  }
  // The arm comes after the weapon, so the hand closes over the handle. Its shoulder moves out
  // with the bulk to stay at the edge of the torso.
  DrawArm(canvas, person, {NEAR_SHOULDER.x() * person.bulk, NEAR_SHOULDER.y()}, grip.hand, 0);
}

// Works out where the hips are and how the legs stand; the origin is the ground below the figure.
void DrawPerson(Canvas& canvas, const Person& person, const Pose& pose) {
  const bool isAirborne = person.wings != Wings::NONE || person.dress == Dress::SHROUD;
  // Those who float do not take steps, and a shooter does not lunge.
  const double steps = isAirborne ? 0 : pose.pace;
  const double lunge = pose.isShooting ? 0 : pose.swing;
  // The height above the ground is 5, give or take 2, and 8 more when moving. It shrinks to
  // nothing as the figure falls.
  const double hover = isAirborne ? (5 + pose.Wave() * 2 + pose.pace * 8) * (1 - pose.fall) : 0;
  // The hips sink by up to 2 when the legs are furthest apart, because both follow the same wave.
  const double bob = std::abs(pose.Wave()) * steps * 2;

  // Scaling about the ground keeps small and large figures standing on it.
  const auto whole = canvas.At({}, 0, person.scale);
  // Standing hips are 30 up. A dead figure's are 6 up, about half the thickness of a body on its
  // back; the turn of -88 degrees lays the head to the left.
  const QPointF hips(lunge * 6 - pose.recoil * 4, -30 + pose.fall * 24 + bob - hover);
  const auto frame = canvas.At(hips, -88 * pose.fall);
  DrawBody(canvas, person, pose, [&] {
    if (person.dress == Dress::SHROUD) return;
    // Legs stand 9 degrees to either side of 88. Walking replaces that by the swing of the steps,
    // and a blow in either direction widens it by 12.
    const double stance = 9 * (1 - steps) * (1 - pose.fall) + std::abs(lunge) * 12;
    // The far leg is first and darker, so the near one covers it.
    for (const double side : {1, -1}) {
      const double thigh = 88 - side * (stance + pose.Wave() * steps * 30);
      // A quarter of a cycle ahead, the wave is positive while the leg swings forwards, so the
      // knee bends only then and the leg on the ground stays almost straight. Floating figures
      // trail their shins.
      const double bend =
          5 + std::max(0.0, side * pose.Wave(0.25)) * steps * 50 + (isAirborne ? 35 * (1 - pose.fall) : 0);
      DrawLeg(canvas, person, {side * 3 * person.bulk, 0}, thigh, bend, side > 0 ? 0.25 : 0);
    }
  });
}

}  // namespace

Figure FigureOf(const Person& person) {
  // The 5 is the middle height at which DrawPerson lets a resting figure hover, so that the
  // close-up still shows its face.
  const double hover = person.wings != Wings::NONE || person.dress == Dress::SHROUD ? 5 : 0;
  // The person is copied into the function, so the figure may outlive the argument.
  return {.draw = [person](Canvas& canvas, const Pose& pose) { DrawPerson(canvas, person, pose); },
          .face = QPointF(2, -56 - hover) * person.scale,
          .faceHeight = 42 * person.scale};
}

void DrawRider(Canvas& canvas, const Person& person, const Pose& pose) {
  // The origin is the hips here. Scale, hovering and the turn of a fall are not applied, so the
  // caller's frame must place the rider.
  DrawBody(canvas, person, pose, [&] { DrawLeg(canvas, person, {}, 50, 55, 0); });
}

// The wing is drawn stretched to the left from its root at the origin, so a larger angle raises
// it: lift 0.5 gives -9 degrees and lift -1 gives -72.
void DrawWing(Canvas& canvas, Wings wings, Rgb color, double lift) {
  const auto frame = canvas.At({}, lift * 42 - 30);
  const QPointF wrist(-8, -27);
  if (wings == Wings::GAUZE) {
    canvas.Fill(Rounded({{0, 0}, {0, 0}, {-14, -36}, {-46, -38}, {-34, -8}}), Color(Lighter(color), 0.6));
    canvas.Fill(Rounded({{0, 0}, {0, 0}, {-32, -12}, {-40, 14}, {-14, 14}}), Color(color, 0.6));
    canvas.Curve({}, {-16, -22}, {-34, -29}, WHITE, 0.7, 0.7).Curve({}, {-16, -2}, {-30, 6}, WHITE, 0.7, 0.7);
  } else if (wings == Wings::FEATHERS) {
    for (int feather = 0; feather < 9; ++feather) {
      // The roots run along the bone from 0.15 of its length to 0.99. The feathers fan out from
      // 160 to 216 degrees and grow from 20 to 42.4 long.
      const QPointF root = wrist * (0.15 + feather * 0.105);
      canvas.Limb(root, root + Polar(160 + feather * 7, 20 + feather * 2.8), 8, 3.6,
                  Lighter(color, feather % 2 * 0.15));
    }
    // This shape covers the roots of the feathers.
    canvas.Blob({{4, 3}, {-1, -22}, {-10, -34}, {-27, -35}, {-19, -18}, {-13, 3}}, Darker(color, 0.12));
  } else {
    // The membrane and the finger bones both use these points, so the bones end at the corners of
    // the skin.
    const Points tips = {{-52, -36}, {-46, -13}, {-31, 2}};
    canvas.Blob({{0, 0},
                 {0, 0},
                 wrist,
                 wrist,
                 {-28, -38},
                 tips[0],
                 tips[0],
                 {-37, -24},
                 tips[1],
                 tips[1],
                 {-30, -11},
                 tips[2],
                 tips[2],
                 {-16, -5}},
                Mix(color, FIRE, 0.18));
    for (const QPointF& tip : tips)
      canvas.Curve(wrist, (wrist + tip) / 2 + QPointF(-2, -4), tip, Darker(color, 0.5), 1.2);
    canvas.Limb({}, wrist, 5, 3, color).Limb(wrist, wrist + QPointF(3, -5), 2.2, 0.5, BONE);
  }
}

}  // namespace art
