#pragma once

#include "tools/content/art/Figure.h"

namespace art {

enum class Face { HUMAN, BRUTE, SKULL };
enum class Hat { NONE, KETTLE, GREAT_HELM, HOOD, POINTED, HORNS, CROWN };
enum class Weapon { CLAWS, SPEAR, SWORD, AXE, CLUB, BOW, STAFF, SCYTHE };
enum class Dress { TUNIC, PLATE, ROBE, BARE, SHROUD };
enum class Wings { NONE, FEATHERS, LEATHER, GAUZE };

// How a two-legged figure looks. A colour of 0 leaves the thing out.
struct Person {
  Face face = Face::HUMAN;
  Hat hat = Hat::NONE;
  Dress dress = Dress::TUNIC;
  Weapon weapon = Weapon::SWORD;
  Wings wings = Wings::NONE;
  Rgb skin = SKIN;
  Rgb cloth = ROYAL;
  Rgb metal = STEEL;
  Rgb hair = 0;
  Rgb beard = 0;
  Rgb shield = 0;
  Rgb cape = 0;
  Rgb magic = SKY;
  double bulk = 1;
  double scale = 1;
};

Figure FigureOf(const Person& person);
// Astride, with the hips at the origin.
void DrawRider(Canvas& canvas, const Person& person, const Pose& pose);
// One wing that grows from the origin, about 50 pixels long; `lift` runs from -1, beaten down, to 1.
void DrawWing(Canvas& canvas, Wings wings, Rgb color, double lift);
// Head and shoulders from the front.
QImage Portrait(QSize size, const Person& person, const Scenery& scenery);

}  // namespace art
