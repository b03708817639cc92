#include "platform/base/Ref.h"

#include <stdexcept>
#include <vector>

namespace {

int liveObjects = 0;
int openTurns = 0;

std::vector<Lifetime*>& Unowned() {
  static auto* lifetimes = new std::vector<Lifetime*>();
  return *lifetimes;
}

}  // namespace

Turn::Turn() { ++openTurns; }

Turn::~Turn() {
  // The turn stays open while it frees, so a chain of owners is freed in this loop and not by recursion.
  while (openTurns == 1 && !Unowned().empty()) {
    Lifetime* life = Unowned().back();
    Unowned().pop_back();
    // References read as empty before the destructors run, so nothing can use a half-freed object.
    if (life->owners == 0) delete std::exchange(life->object, nullptr);
    Lifetime::Release(life);
  }
  --openTurns;
}

void Lifetime::Own(Lifetime* life) noexcept {
  if (!life) return;
  ++life->owners;
  ++life->holders;
}

void Lifetime::Disown(Lifetime* life) noexcept {
  if (!life) return;
  if (--life->owners > 0) return Release(life);
  const Turn turn;
  Unowned().push_back(life);
}

void Lifetime::Hold(Lifetime* life) noexcept {
  if (life) ++life->holders;
}

void Lifetime::Release(Lifetime* life) noexcept {
  if (life && --life->holders == 0) delete life;
}

Object::Object() : life_(new Lifetime{.object = this}) { ++liveObjects; }

Object::~Object() {
  --liveObjects;
  life_->object = nullptr;
  Lifetime::Release(life_);
}

int Object::LiveCount() { return liveObjects; }

void ThrowEmptyReference() { throw std::logic_error("an empty reference was used"); }
