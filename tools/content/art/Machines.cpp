/*
 * Draws war machines as figures that stand on the origin and move with a Pose. FigureOf picks a
 * drawing function by the machine's number and wraps it, so that being hit and collapsing work
 * alike for the five of them. The single functions use only the parts of the pose that suit them,
 * mostly `swing` and `aim`. Wheels and chassis are shared, and the archer on the tower comes from
 * DrawRider.
 */
#include "tools/content/art/Machines.h"

#include "tools/content/art/Person.h"

namespace art {
namespace {

constexpr Rgb TIMBER = 0x9A6A38;

void DrawWheel(Canvas& canvas, QPointF hub, double radius) {
  canvas.Oval(hub, radius, radius, IRON).Oval(hub, radius - 1.5, radius - 1.5, WOOD);
  // Each line is a full diameter, so half a turn in four steps gives eight spokes.
  for (int turn = 0; turn < 180; turn += 45) {
    canvas.Line({hub + Polar(turn, radius - 2), hub - Polar(turn, radius - 2)}, Lighter(TIMBER, 0.15), 1.2);
  }
  canvas.Oval(hub, 2, 2, STEEL);
}

void DrawChassis(Canvas& canvas, double half) {
  canvas.Box({-half, -16, half * 2, 6}, TIMBER, 1);
  // The hubs sit 9 units in from the ends. At 8 above the ground with a radius of 8.5, the wheels
  // sink half a unit into it.
  for (const double side : {-1, 1}) DrawWheel(canvas, {side * (half - 9), -8}, 8.5);
}

void DrawCatapult(Canvas& canvas, const Pose& pose) {
  {
    // The arm points left, so a larger angle lifts it: 8 degrees wound up at swing -1, 22 at rest
    // and 88, almost upright, at swing 1. The block ends the frame before the parts that must not
    // turn.
    const auto arm = canvas.At({4, -17}, 22 + pose.swing * (pose.swing < 0 ? 14 : 66));
    // The stone is gone as soon as the arm swings forward. It is drawn before the bucket, which
    // hides its lower half.
    if (pose.swing <= 0) canvas.Oval({-35, -5}, 5, 5, IRON);
    canvas.Limb({}, {-32, 0}, 4.5, 3.2, TIMBER)
        .Blob({{-43, -3}, {-43, -3}, {-27, -3}, {-27, -3}, {-30, 5}, {-40, 5}}, WOOD);
  }
  canvas.Limb({28, -15}, {11, -40}, 3.5, 3.5, Darker(TIMBER, 0.2)).Box({7, -46, 6, 32}, TIMBER, 1);
  canvas.Oval({9, -43}, 4.5, 4.5, LEATHER).Oval({3, -18}, 4.5, 4.5, PARCHMENT);
  DrawChassis(canvas, 32);
}

void DrawBallista(Canvas& canvas, const Pose& pose) {
  canvas.Poly({{-9, -15}, {-3, -34}, {3, -34}, {9, -15}}, Darker(TIMBER, 0.2));
  DrawChassis(canvas, 26);
  // The stock points 8 degrees upwards at rest and follows the aim only as far as the swing goes:
  // an aim of 40 at full swing gives 16 degrees downwards.
  const auto stock = canvas.At({0, -35}, -8 + pose.aim * std::abs(pose.swing) * 0.6);
  // The string is hooked at -12 at rest and at -22 when wound up. After the shot it is at 4, in
  // line with the ends of the bow, and so is straight.
  const double nock = pose.swing > 0 ? 4 : -12 + pose.swing * 10;
  canvas.Line({{4, -22}, {nock, -2}, {4, 18}}, BONE, 0.8).Limb({-27, 1}, {24, 1}, 5, 5, TIMBER);
  canvas.Curve({4, -22}, {32, -2}, {4, 18}, INK, 4.6).Curve({4, -22}, {32, -2}, {4, 18}, BRONZE, 3);
  // The bolt has left the stock once the swing is positive.
  if (pose.swing > 0) return;
  canvas.Limb({nock, -3}, {nock + 42, -3}, 2, 2, PARCHMENT)
      .Poly({{nock + 40, -6}, {nock + 49, -3}, {nock + 40, 0}}, STEEL);
}

void DrawTent(Canvas& canvas, const Pose& pose) {
  canvas.Line({{0, -46}, {0, -64}}, WOOD, 1.6).Poly({{0, -64}, {15, -60 + pose.Wave() * 2}, {0, -56}}, MOSS);
  canvas.Poly({{-30, 0}, {-26, -28}, {26, -28}, {30, 0}, {0, 3}}, BONE)
      .Poly({{4, 2}, {12, -26}, {20, 1}}, Darker(WOOD, 0.6));
  canvas.Poly({{-30, -27}, {-10, -38}, {0, -50}, {10, -38}, {30, -27}, {0, -24}}, MOSS);
  canvas.Line({{-13, -19}, {-13, -6}}, MOSS, 4).Line({{-19.5, -12.5}, {-6.5, -12.5}}, MOSS, 4);
  // The glow takes the stronger of spell and swing, and is fully transparent when both are zero.
  canvas.Glow({12, -12}, 24, LEAF, std::max(pose.magic, std::abs(pose.swing)));
}

// The cart ignores the pose, but needs the parameter to fit into the table in FigureOf.
void DrawCart(Canvas& canvas, const Pose&) {
  for (int arrow = 0; arrow < 6; ++arrow) {
    const QPointF tail(-19 + arrow * 3.4, -43 - arrow % 2 * 3);
    canvas.Line({{-13.0 + arrow, -26}, tail}, PARCHMENT, 1).Limb(tail, tail + QPointF(0.4, 4), 2.6, 2, BLOOD);
  }
  canvas.Box({3, -41, 14, 18}, LEATHER, 4).Line({{3.5, -36}, {16.5, -36}}, IRON, 1.4);
  canvas.Limb({14, -15}, {30, -3}, 2.6, 2.2, WOOD);
  // The planks come after the arrows and hide their lower ends, which start at -26, below the
  // upper edge at -30.
  for (int plank = 0; plank < 3; ++plank) canvas.Box({-21, -30.0 + plank * 6, 41, 6}, TIMBER, 1);
  DrawWheel(canvas, {-2, -11}, 11.5);
}

void DrawArrowTower(Canvas& canvas, const Pose& pose) {
  // The archer disappears halfway through the collapse. He is drawn before the wall, so that the
  // battlements cover his leg.
  if (pose.fall < 0.5) {
    const auto platform = canvas.At({0, -58}, 0, 0.75);
    DrawRider(canvas, {.hat = Hat::KETTLE, .weapon = Weapon::BOW, .cloth = BLOOD}, pose);
  }
  constexpr Rgb WALL = 0x8C877C;
  canvas.Poly({{-19, 0}, {-16, -48}, {16, -48}, {19, 0}, {0, 3}}, WALL).Box({-2, -36, 4, 12}, INK, 2);
  for (int course = 1; course < 7; ++course) canvas.Line({{-16, course * -7.0}, {16, course * -7.0}}, INK, 0.6, 0.25);
  for (const double x : {-21.0, -4.5, 12.0}) canvas.Box({x, -61, 9, 8}, WALL);
  canvas.Box({-21, -54, 42, 9}, WALL);
}

}  // namespace

Figure FigureOf(Machine machine) {
  // The order must be that of the enum Machine, whose value is the index. A new machine needs its
  // entry at the same place.
  constexpr void (*DRAW[])(Canvas&, const Pose&) = {DrawCatapult, DrawBallista, DrawTent, DrawCart, DrawArrowTower};
  const auto draw = [machine](Canvas& canvas, const Pose& pose) {
    {
      // A machine does not fall over: it caves in.
      const auto frame = canvas.At({-pose.recoil * 3, 0}, -pose.recoil * 4);
      // The origin is on the ground, so the foot stays where it is. Scaling acts on the shape
      // before shearing does: at fall 1 a point 50 units up ends 16 up and 4.8 to the left.
      canvas.Painter().shear(pose.fall * 0.3, 0);
      canvas.Painter().scale(1, 1 - pose.fall * 0.68);
      DRAW[static_cast<int>(machine)](canvas, pose);
    }
    if (pose.fall < 0.4) return;
    // The rubble is drawn after the block so that it is not squashed too. Its size grows from 5.2
    // at fall 0.4 to 13.
    for (const double x : {-22, -4, 17}) DrawRock(canvas, {x, 3}, 13 * pose.fall, 0x6A5C4C);
  };
  return {.draw = draw, .face = {0, machine == Machine::TOWER ? -48.0 : -28.0}, .faceHeight = 84};
}

}  // namespace art
