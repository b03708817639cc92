/*
 * Turns the description of a four-legged animal into a figure that can be drawn in a given pose.
 * FigureOf keeps a copy of the beast in a closure, and DrawBeast, on each call, looks up the
 * proportions of its breed and paints from back to front: far wing, far legs, tail, body, near
 * legs, neck and head, near wing, rider. That order is what hides the joints. The parts share
 * nothing but the canvas, whose nested frames pass on the scale, height and tilt, so they measure
 * from the middle of the body, with the head to the right and y growing downwards.
 */
#include "tools/content/art/Beast.h"

namespace art {
namespace {

// The proportions of a breed before Beast::scale is applied. A negative neckAngle points upwards,
// so the horse's -55 is a neck that rises steeply to the right.
struct Build {
  double halfLength;
  double halfDepth;
  double leg;  // from the middle of the body to the ground
  // A factor and not a width: 1.35 makes the top of a front leg 10 * 1.35 = 13.5 wide.
  double legWidth;
  double neck;
  double neckAngle;
  Wings wings;
};

// The rows stand in the order of the enumerators, whose value is the index. A new breed needs its
// row at the same position.
Build BuildOf(Breed breed) {
  constexpr Build BUILDS[] = {
      {25, 11, 34, 1, 21, -55, Wings::NONE},         {23, 9, 25, 0.9, 11, -30, Wings::NONE},
      {25, 15, 23, 1.05, 7, -5, Wings::NONE},        {23, 11, 29, 1, 19, -62, Wings::FEATHERS},
      {23, 12.5, 26, 1.35, 29, -62, Wings::LEATHER},
  };
  return BUILDS[static_cast<int>(breed)];
}

// Shared by the drawing of the neck and by FigureOf, so that a portrait is centred where the head
// really is.
QPointF NeckRoot(const Build& build) { return {build.halfLength - 8, -3}; }

void DrawEye(Canvas& canvas, QPointF center, Rgb iris) {
  canvas.Dot(center, 1.6, iris).Dot(center + QPointF(0.3, 0), 0.85, INK);
  // The brow slopes down towards the muzzle, which gives the eye its angry look.
  canvas.Line({center + QPointF(-2, -2), center + QPointF(2.2, -0.9)}, INK, 0.9);
}

// A lower jaw that hinges on the origin and opens by `gape`.
void DrawJaw(Canvas& canvas, Rgb color, double length, double gape) {
  // A positive angle turns the jaw downwards, from 4 degrees when shut to 34 at a gape of 1.
  const auto frame = canvas.At({1, 3}, 4 + gape * 30);
  // The teeth come before the jaw, which covers their roots. A length of 14 gives teeth at 13, 10
  // and 7, while the hippogriff's 5 gives none.
  for (double x = length - 1; x > 5; x -= 3) canvas.Fill(Polygon({{x - 1, 0}, {x, -3.4}, {x + 1, 0}}), Color(WHITE));
  canvas.Limb({}, {length, 0.5}, 6, 2.6, Darker(color, 0.15));
}

// Coordinates start at the end of the neck. The jaw is painted first so that the skull overlaps
// its hinge; the horse has no separate jaw and ignores the gape.
void DrawHead(Canvas& canvas, const Beast& beast, double gape) {
  const Rgb coat = beast.coat;
  switch (beast.breed) {
    case Breed::HORSE:
      canvas.Poly({{-4, -3}, {-4, -11}, {0, -4}}, coat).Limb({0, 0}, {12, 9}, 11, 6.5, coat);
      canvas.Dot({3, -0.5}, 1.2, INK).Dot({13, 8}, 0.8, INK).Line({{11, 4}, {7, 10}, {-16, 12}}, BLOOD, 0.9);
      break;
    case Breed::WOLF:
      DrawJaw(canvas, Lighter(coat), 14, gape);
      canvas.Poly({{-1, -5}, {2, -14}, {5, -4}}, Darker(coat));
      canvas.Blob({{-9, -6}, {4, -8}, {8, -3}, {18, -1}, {18, 3.5}, {3, 4}, {-4, 10}, {-10, 4}}, coat);
      canvas.Poly({{-6, -4}, {-4, -15}, {1, -5}}, coat).Dot({17, 0}, 1.6, INK);
      DrawEye(canvas, {4.5, -2}, 0xFFD040);
      break;
    case Breed::BOAR:
      DrawJaw(canvas, coat, 14, gape);
      canvas.Blob({{-9, -13}, {5, -9}, {12, -2}, {19, 0}, {19, 7}, {4, 8}, {-9, 13}}, coat)
          .Oval({18, 3}, 2, 3.6, 0xC08878);
      canvas.Poly({{-5, -7}, {-8, -18}, {1, -9}}, Darker(coat, 0.2));
      canvas.Blob({{9, 6}, {14, 4}, {14, -5}, {14, -5}, {18, 6}, {11, 9}}, BONE);
      DrawEye(canvas, {5, -2.5}, FIRE);
      break;
    case Breed::HIPPOGRIFF:
      DrawJaw(canvas, GOLD, 5, gape);
      canvas.Poly({{-1, -6}, {-15, -10}, {-9, -4}, {-15, -1}, {-8, 2}, {-11, 8}, {0, 6}}, beast.mane)
          .Oval({0, 0}, 7.5, 6.5, beast.mane);
      canvas.Blob({{5, -4}, {5, -4}, {15, -4}, {15, 6}, {15, 6}, {11, 2}, {5, 3.5}, {5, 3.5}}, GOLD);
      DrawEye(canvas, {2.5, -1.5}, FIRE);
      break;
    case Breed::DRAGON:
      // The added 0.2 keeps the mouth ajar by 10 degrees even at rest. The far horn and the frill
      // come before the skull and the near horn after it.
      DrawJaw(canvas, coat, 16, gape + 0.2);
      canvas.Limb({1, -4}, {-8, -16}, 3.6, 0.6, Darker(BONE, 0.2))
          .Poly({{-3, -2}, {-14, 0}, {-8, 3}, {-12, 8}, {-1, 5}}, beast.mane);
      canvas.Blob({{-7, -6}, {5, -8}, {9, -3}, {19, -4}, {21, 3}, {4, 3}, {-6, 7}}, coat);
      canvas.Limb({-2, -4}, {-15, -12}, 4, 0.6, BONE).Dot({17, -1}, 0.8, INK);
      DrawEye(canvas, {4.5, -2.4}, 0xFFE060);
      break;
  }
}

void DrawTail(Canvas& canvas, const Beast& beast, const Build& build, const Pose& pose) {
  // The root lies 3 inside the rump, where the body, painted later, covers it. As the tail points
  // left, a positive angle lifts it, by 18 degrees at full pace.
  const auto frame = canvas.At({3 - build.halfLength, -4}, pose.Wave(0.3) * 6 + pose.pace * 18 + pose.fall * 25);
  if (beast.breed == Breed::BOAR) {
    canvas.Curve({}, {-10, -4}, {-7, 7}, Darker(beast.coat), 1.8);
  } else if (beast.breed == Breed::DRAGON) {
    canvas.Poly({{-29, -4}, {-27, -15}, {-21, -5}}, beast.mane);
    canvas.Blob({{6, -5}, {-8, -1}, {-19, 13}, {-26, -8}, {-26, -8}, {-28, 20}, {-10, 18}, {6, 11}}, beast.coat);
  } else {
    const Rgb color = beast.breed == Breed::HORSE ? beast.mane : Darker(beast.coat, 0.15);
    canvas.Blob({{2, -2}, {-10, -4}, {-14, 9}, {-17, 21}, {-17, 21}, {-6, 15}, {-3, 4}}, color);
  }
}

// Places hip, knee and foot by two angles, where 90 is straight down and a smaller angle reaches
// forward. Far legs are darker and stand a little further forward than near ones.
void DrawLeg(Canvas& canvas, const Beast& beast, const Build& build, const Pose& pose, bool isFront, bool isFar) {
  // Winged beasts do not step. Their pace goes into tuck instead, so at pace 1 the legs are folded
  // by 0.7; for the others the difference is zero and only a fall tucks them.
  const double steps = build.wings == Wings::NONE ? pose.pace : 0;
  // The offsets 0, 0.16, 0.42 and 0.58 give each of the four legs its own moment in the stride.
  const double phase = (isFront ? 0 : 0.42) + (isFar ? 0.16 : 0);
  const double tuck = std::max(pose.fall, (pose.pace - steps) * 0.7);
  // Only the backward half of a swing lifts the front legs; the blow itself puts them down again.
  const double pawing = isFront ? std::max(pose.cheer, std::max(0.0, -pose.swing)) : 0;
  const double upper =
      (isFront ? 92 : 76) + (isFar ? -10 : 4) - pose.Wave(phase) * steps * 32 - tuck * 68 - pawing * 45;
  const double bend =
      (isFront ? -2 : 26) + std::max(0.0, pose.Wave(phase + 0.25)) * steps * 50 + tuck * 140 + pawing * 60;

  const QPointF top((build.halfLength - 9) * (isFront ? 1 : -1), 2);
  // The two parts make up 0.9 of the leg. For a horse 2 + 34 * 0.9 is 32.6, and half the thickness
  // of the foot brings the sole to about the ground at 34.
  const QPointF knee = top + Polar(upper, build.leg * 0.47);
  const QPointF foot = knee + Polar(upper + bend, build.leg * 0.43);
  const Rgb color = Darker(beast.coat, isFar ? 0.35 : 0.04);
  const double width = build.legWidth;
  const bool hasTalons = beast.breed == Breed::HIPPOGRIFF && isFront;
  const bool hasPaws = hasTalons || beast.breed == Breed::WOLF || beast.breed == Breed::DRAGON;
  // The lower part goes first so that the upper one covers the knee.
  canvas.Limb(knee, foot, 5 * width, 3.6 * width, hasTalons ? GOLD : color);
  canvas.Limb(top, knee, (isFront ? 10 : 14) * width, 5 * width, color);
  canvas.Limb(foot, foot + QPointF(hasPaws ? 4.5 : 1.5, 0.6), 4.2 * width, 3.4 * width,
              hasTalons ? GOLD : (hasPaws ? color : 0x302822));
}

// Draws a row of overlapping spikes. Call it before the body or neck it grows from, because the
// spikes start a third of their height below the ridge and need to be covered there.
void DrawCrest(Canvas& canvas, QPointF from, QPointF to, double height, Rgb color) {
  const QLineF ridge(from, to);
  // QLineF counts angles counterclockwise and Polar clockwise, hence the minus. At -90 the spikes
  // would stand upright on a ridge; -115 leans them back by 25 degrees.
  const QPointF up = Polar(-ridge.angle() - 115, height);
  const int spikes = std::max(2, int(ridge.length() / 5));
  for (int spike = 0; spike < spikes; ++spike) {
    const QPointF root = ridge.pointAt(double(spike) / spikes);
    // Each spike is 1.6 steps wide, so it overlaps the next and leaves no gap; the last one
    // reaches a little past the end of the ridge.
    canvas.Poly({root - up / 3, root + up, ridge.pointAt((spike + 1.6) / spikes) - up / 3}, color);
  }
}

void DrawNeckAndHead(Canvas& canvas, const Beast& beast, const Build& build, const Pose& pose) {
  // On a ridden beast the swing does not move the head; the pose is passed on to the rider.
  const double bite = beast.rider ? 0 : pose.swing;
  // Positive degrees lower the head. The aim counts only in proportion to the bite, so at rest it
  // has no effect, and at full bite an aim of 28 adds 19.6 degrees.
  const double bow = bite * 26 + pose.aim * std::abs(bite) * 0.7 - pose.cheer * 18 - pose.recoil * 20 + pose.Wave() * 2;
  // In death the neck of every breed ends up at 14 degrees, just below the horizontal.
  const double angle = std::lerp(build.neckAngle + bow, 14.0, pose.fall);
  const QPointF root = NeckRoot(build);
  const QPointF head = root + Polar(angle, build.neck + std::max(0.0, bite) * 3);
  const QPointF nape = Polar(angle - 90, 5);
  if (beast.breed != Breed::HIPPOGRIFF) DrawCrest(canvas, root + nape * 1.5, head + nape * 0.8, 6, beast.mane);
  canvas.Limb(root, head, build.halfDepth * 1.55, 9.5, beast.breed == Breed::HIPPOGRIFF ? beast.mane : beast.coat);

  const auto frame = canvas.At(head, bow * 0.6 + pose.fall * 8);
  DrawHead(canvas, beast, std::max(std::abs(bite), pose.cheer));
  // A bite being drawn back is negative and gives no fire, unless magic is above zero.
  const double breath = std::max(pose.magic, bite);
  if (beast.breed != Breed::DRAGON || breath <= 0) return;
  for (int puff = 0; puff < 5; ++puff) {
    const QPointF place(15 + puff * 4 * breath, 7 + puff);
    canvas.Glow(place, 5 + puff * 1.5, FIRE).Glow(place, 3 + puff * 0.7, PALE_GOLD);
  }
}

void DrawBeast(Canvas& canvas, const Beast& beast, const Pose& pose) {
  const Build build = BuildOf(beast.breed);
  const double half = build.halfLength;
  const double depth = build.halfDepth;
  const bool flies = build.wings != Wings::NONE;
  const double rear = std::max(pose.cheer, std::max(0.0, -pose.swing) * 0.6) + pose.recoil * 0.4;
  // The height of the middle of the body above the ground. A fall takes it from the leg's length
  // to just under half the body's thickness, for a horse from 34 to 9, so that the body lies on
  // the ground.
  const double height =
      std::lerp(build.leg + rear * 5 + pose.pace * ((flies ? 12 : 0) - pose.Wave() * 2), depth - 2, pose.fall);
  const double lift = std::lerp(0.6 + pose.Wave() * (0.12 + pose.pace) - pose.pace * 0.4 + rear * 0.4, -0.5, pose.fall);

  // Both frames are named so that they last until the function returns. The scale is set first, so
  // the height and shifts of the body are scaled with it.
  const auto whole = canvas.At({}, 0, beast.scale);
  const auto body =
      canvas.At({pose.swing * 6 - pose.recoil * 5 - 4, -height}, -rear * 17 + pose.Wave(0.2) * pose.pace * 3);
  const auto drawWing = [&](double shade, double extraLift) {
    // This frame ends with each call, so the shrinking of a falling wing does not reach the legs
    // and body drawn next.
    const auto shoulder = canvas.At({half * 0.25, -depth * 0.6}, 0, 1 - pose.fall * 0.3);
    if (flies) DrawWing(canvas, build.wings, Darker(beast.coat, shade), lift + extraLift);
  };
  drawWing(0.35, 0.45);
  for (const bool isFront : {false, true}) DrawLeg(canvas, beast, build, pose, isFront, true);
  DrawTail(canvas, beast, build, pose);
  if (beast.breed == Breed::BOAR || beast.breed == Breed::DRAGON) {
    DrawCrest(canvas, {5 - half, 2 - depth * 0.85}, {half - 8, -depth * 0.9}, 7, beast.mane);
  }
  canvas.Blob({{-half - 2, -depth},
               {0, -depth * 0.8},
               {half, -depth * 1.25},
               {half + 3, depth},
               {0, depth * 1.05},
               {-half - 1, depth * 0.75}},
              beast.coat);
  for (const bool isFront : {false, true}) DrawLeg(canvas, beast, build, pose, isFront, false);
  DrawNeckAndHead(canvas, beast, build, pose);
  drawWing(0, 0);

  if (!beast.rider) return;
  canvas.Poly({{-14, -depth + 1}, {9, -depth + 1}, {10, 9}, {-3, 12}, {-16, 9}}, beast.rider->cloth);
  canvas.Line({{9, 8}, {-3, 11}, {-15, 8}}, GOLD, 1.3);
  // A falling rider turns counterclockwise, which is backwards, and sinks by 8 with the saddle.
  const auto saddle = canvas.At({-2, -depth - 3 + pose.fall * 8}, -82 * pose.fall, 0.88);
  DrawRider(canvas, *beast.rider, pose);
}

}  // namespace

// The closure holds its own copy, so the figure may outlive the argument. The face is measured
// from the ground, hence the subtracted leg, and must be multiplied by the same scale as the
// drawing. With a rider, the rider's face is taken and the framed height grows from 46 to 68.
Figure FigureOf(const Beast& beast) {
  const Build build = BuildOf(beast.breed);
  const QPointF head = NeckRoot(build) + Polar(build.neckAngle, build.neck) + QPointF(-1, 3 - build.leg);
  return {.draw = [beast](Canvas& canvas, const Pose& pose) { DrawBeast(canvas, beast, pose); },
          .face = (beast.rider ? QPointF(9, -build.leg - 25) : head) * beast.scale,
          .faceHeight = (beast.rider ? 68 : 46) * beast.scale};
}

}  // namespace art
