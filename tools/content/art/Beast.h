#pragma once

#include <optional>

#include "tools/content/art/Person.h"

namespace art {

enum class Breed { HORSE, WOLF, BOAR, HIPPOGRIFF, DRAGON };

// How a four-legged figure looks. It fills two cells of the battlefield.
struct Beast {
  Breed breed = Breed::HORSE;
  Rgb coat = LEATHER;
  Rgb mane = INK;  // also the tail, the crest and a bird's head
  std::optional<Person> rider;
  double scale = 1;
};

Figure FigureOf(const Beast& beast);

}  // namespace art
