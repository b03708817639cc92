/*
 * Paints a bust over a landscape, strictly from back to front, because later shapes cover earlier
 * ones. Portrait sets up the grid, lays down the inside of the hood or the back hair, and then
 * calls the helpers for shoulders, face, eyes and headgear in that order. The helpers share
 * nothing but the canvas and the Person, and they count on the grid being in force. Left and right
 * come from mirroring x, either by Symmetric or by a `side` of -1 or 1.
 */
#include "tools/content/art/Person.h"

// Portraits are drawn on a grid 64 high, with the origin between the eyes.
namespace art {
namespace {

// Completes the right half of an outline, given from top to bottom, with its mirror image.
Points Symmetric(Points half) {
  // Walks the original points backwards while appending, so the outline runs down the right side
  // and up the left: (9, -17), (14, -6) is followed by (-14, -6), (-9, -17). The index starts from
  // the old size, so added points are not mirrored again.
  for (size_t i = half.size(); i-- > 0;) half.emplace_back(-half[i].x(), half[i].y());
  return half;
}

void DrawShoulders(Canvas& canvas, const Person& person) {
  const bool isPlate = person.dress == Dress::PLATE;
  if (person.cape) canvas.Blob(Symmetric({{8, 14}, {24, 13}, {36, 34}, {36, 50}}), person.cape);
  // The neck comes before the torso, whose neckline dips to y 27 in the middle and leaves skin
  // showing there. The gold collar then follows that dip.
  canvas.Limb({0, 8}, {0, 22}, 12 * person.bulk, 14 * person.bulk, Darker(person.skin, 0.3));
  canvas.Blob(Symmetric({{0, 27}, {8, 17}, {8, 17}, {27, 22}, {31, 50}}), isPlate ? person.metal : person.cloth);
  canvas.Line({{-8.5, 18}, {0, 27}, {8.5, 18}}, GOLD, 2)
      .Oval({0, 29}, 3, 3, GOLD)
      .Oval({0, 29}, 1.7, 1.7, person.magic);
  if (!isPlate) return;
  for (const double side : {-1, 1}) {
    // The darker, lower plate goes first so that the upper one overlaps it.
    canvas.Oval({side * 24, 31}, 10, 7, Darker(person.metal, 0.15)).Oval({side * 21, 25}, 10, 6.5, person.metal);
    canvas.Dot({side * 18, 24}, 1.1, GOLD);
  }
}

void DrawEye(Canvas& canvas, const Person& person, double side) {
  const QPointF center(side * 5, 0);
  if (person.face == Face::SKULL) {
    canvas.Oval(center, 3.5, 3.3, INK).Glow(center, 4.5, person.magic).Dot(center, 1, Lighter(person.magic, 0.7));
    return;
  }
  const bool isBrute = person.face == Face::BRUTE;
  canvas.Glow(center, 5.5, Darker(person.skin, 0.6), 0.5);
  canvas.Fill(
      Rounded({{side * 2, 0.3}, {side * 2, 0.3}, {side * 5, -2.4}, {side * 8, 0}, {side * 8, 0}, {side * 5, 2.2}}),
      Color(isBrute ? 0xF0D060 : BONE));
  // The iris takes its colour from `magic`. The white glint is shifted by the same amount for both
  // eyes, not mirrored, so the light falls from one direction.
  canvas.Dot(center, 1.35, Darker(person.magic, 0.45))
      .Dot(center, 0.7, INK)
      .Dot(center - QPointF(0.5, 0.5), 0.35, WHITE);
  canvas.Curve({side * 2, 0.3}, {side * 5, -2.6}, {side * 8, 0}, INK, 0.7);
  // Without hair the brow is a much darker shade of the skin. A brute's inner brow end sits at
  // -1.8 instead of -3, lower on the face, which gives a scowl.
  const Rgb brow = Darker(person.hair ? person.hair : person.skin, person.hair ? 0.25 : 0.7);
  canvas.Curve({side * 2, isBrute ? -1.8 : -3}, {side * 5.5, -5}, {side * 8.8, -3.6}, brow,
               person.beard || isBrute ? 1.7 : 0.9);
}

// Must run before DrawEye, since the face would cover the eyes. A skull uses `skin` as its bone
// colour and returns early, without ears or beard.
void DrawFeatures(Canvas& canvas, const Person& person) {
  const Rgb crease = Darker(person.skin, 0.55);
  const bool isBrute = person.face == Face::BRUTE;
  if (person.face == Face::SKULL) {
    canvas.Blob(Symmetric({{9, -17}, {14, -6}, {12, 7}, {7, 8}, {7, 17}}), person.skin);
    canvas.Fill(Polygon({{0, 3}, {2, 7.5}, {-2, 7.5}}), Color(INK)).Line({{-6, 12}, {6, 12}}, INK, 0.7);
    for (int x = -4; x <= 4; x += 2) canvas.Line({QPoint(x, 10), QPoint(x, 14)}, crease, 0.5);
    return;
  }
  for (const double side : {-1, 1}) {
    // Ears precede the head, which hides their roots.
    canvas.Blob({{side * 10, -2}, isBrute ? QPointF(side * 25, -10) : QPointF(side * 15, -3), {side * 13, 7}},
                person.skin);
  }
  // The chin narrows to a third of the jaw: 14 gives about 4.7, and 9.5 gives about 3.2.
  const double jaw = isBrute ? 14 : (person.beard ? 11 : 9.5);
  canvas.Blob(Symmetric({{9, -17}, {12.5, -6}, {12, 4}, {jaw, 12}, {jaw / 3, 17}}), person.skin);
  if (person.beard) {
    canvas.Blob(Symmetric({{2, 7}, {8, 10}, {12, 2}, {12, 2}, {12, 15}, {4, 25}}), person.beard);
    for (const double x : {-6, -2, 2, 6}) canvas.Line({{x, 15}, {x * 0.7, 21}}, Darker(person.beard), 0.4);
  }
  canvas.Line({{1, 0.5}, {2, 5}}, crease, 0.7, 0.5).Curve({-2.3, 5.8}, {0, 7.8}, {2.3, 5.8}, crease, 0.8);
  // The middle lies above the corners at 10.8 for a brute, so the mouth turns down; at 12 it lies
  // below them and smiles. It is drawn after the beard to stay visible.
  canvas.Curve({-3.6, 10.8}, {0, isBrute ? 9.5 : 12}, {3.6, 10.8}, Mix(crease, BLOOD, 0.5), 1.3);
  if (!isBrute) return;
  for (const double x : {-4.6, 4.6}) canvas.Poly({{x - 1.3, 12}, {x * 1.2, 6}, {x + 1.3, 12}}, BONE);
}

void DrawHeadgear(Canvas& canvas, const Person& person) {
  if (person.hair) canvas.Blob(Symmetric({{7, -21}, {16, -13}, {13, 3}, {13, 3}, {10, -8}, {0, -12}}), person.hair);
  switch (person.hat) {
    case Hat::NONE:
      break;
    case Hat::KETTLE:
    case Hat::GREAT_HELM:
      canvas.Blob(Symmetric({{0, -23}, {15, -19}, {14, 10}, {14, 10}, {10, 6}, {11, -5}, {11, -5}, {0, -5}}),
                  person.metal);
      canvas.Line({{-13, -7}, {13, -7}}, GOLD, 2).Limb({0, -21}, {0, 3}, 2.6, 2, GOLD);
      break;
    case Hat::HOOD:
      // Runs down the outer edge and back up the inner one, so the mirrored shape is a band with
      // an opening for the face.
      canvas.Blob(Symmetric({{0, -25}, {16, -19}, {21, 12}, {8, 23}, {8, 23}, {14, 6}, {11, -8}, {0, -11}}),
                  person.cloth);
      break;
    case Hat::POINTED:
      canvas.Oval({0, -10}, 23, 4, Darker(person.cloth, 0.15));
      canvas.Poly({{-12, -11}, {-4, -34}, {8, -34}, {12, -11}, {0, -9}}, person.cloth);
      canvas.Curve({-11.5, -13}, {0, -9.5}, {11.5, -13}, GOLD, 2.2);
      break;
    case Hat::HORNS:
      for (const double side : {-1, 1}) {
        canvas.Blob(
            {{side * 6, -15}, {side * 16, -17}, {side * 17, -28}, {side * 17, -28}, {side * 24, -15}, {side * 10, -7}},
            BONE);
      }
      break;
    case Hat::CROWN:
      canvas.Poly(Symmetric({{0, -25}, {3.5, -17}, {8, -23}, {10, -16}, {14.5, -21}, {12.5, -10}, {0, -11}}), GOLD);
      canvas.Oval({0, -14.5}, 1.8, 2.2, person.magic);
      break;
  }
}

}  // namespace

QImage Portrait(QSize size, const Person& person, const Scenery& scenery) {
  Canvas canvas(Landscape(size, scenery, 0.85));
  canvas.Vignette(0.6);
  // A low picture has room for the head only.
  const double gridHeight = size.height() < size.width() ? 44 : 64;
  const auto frame = canvas.At({size.width() / 2.0, size.height() * 0.46}, 0, size.height() / gridHeight);
  if (person.hat == Hat::HOOD) {
    canvas.Oval({0, 2}, 17, 21, Darker(person.cloth, 0.7));
  } else if (person.hair) {
    canvas.Blob(Symmetric({{12, -20}, {17, 0}, {19, 22}}), Darker(person.hair, 0.2));
  }
  DrawShoulders(canvas, person);
  DrawFeatures(canvas, person);
  for (const double side : {-1, 1}) DrawEye(canvas, person, side);
  DrawHeadgear(canvas, person);
  return canvas.Image();
}

}  // namespace art
