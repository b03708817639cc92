#pragma once

#include <optional>

#include "platform/display/Container.h"

class cTextF;

// The box at a stack's feet: its count on its side's colour, the top creature's health and whether it can strike back.
class cCountBadge : public Container {
 public:
  struct Looks {
    bool operator==(const Looks&) const = default;

    QString count;
    Color color = 0;
    bool hasEffects = false;
    double health = 1;
    bool canStrikeBack = false;
  };

  explicit cCountBadge(bool isOnMobile);
  ~cCountBadge() override;

  void Show(const Looks& looks);
  const Rect& GetBox() const { return box_; }

 private:
  const Rect box_;
  Ref<cTextF> count_;
  std::optional<Looks> shown_;
};
