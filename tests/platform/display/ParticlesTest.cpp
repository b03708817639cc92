#include <gtest/gtest.h>

#include <random>

#include "platform/display/Bitmap.h"
#include "platform/display/Particles.h"
#include "platform/display/StageState.h"
#include "tests/platform/display/Boxes.h"

namespace {

enum class Flakes { AsContainers, AsParticles };

// What the flakes show: an oval is kept as a picture, an upright box is painted straight.
void DrawFlake(Drawing& drawing, bool isOval) {
  if (isOval) return drawing.AddEllipse({0, 0, 8, 8}, Fill::Solid(0xDDFFFF));
  drawing.AddRect({0, 0, 5, 7}, Fill::Solid(0x80FF40, 0.7));
}

// Snow that falls under windows, one of which changes now and then, drawn either way: each flake a container of the
// drawing at its place, scale and alpha, or a copy of one particles object. Gives the stage's picture every few frames,
// each also checked against the picture painted afresh.
std::vector<QImage> Snowfall(Flakes flakes, unsigned seed, double pixelRatio) {
  Stage& stage = Stage::Get();
  stage.RemoveChildren();
  stage.SetViewSize(200, 150, pixelRatio);
  std::mt19937 random(seed);
  const auto below = [&random](int count) { return static_cast<int>(random() % count); };
  const auto share = [&random] { return std::uniform_real_distribution<>()(random); };
  const bool isOval = seed % 2 == 1;

  AddBox(stage, "paper", {0, 0, 200, 150}, 0x336699);
  const auto holder = stage.AddChild(New<Container>(), 10.5, 5.25);
  holder->SetClip(Rect(0, 0, 180, 130));
  Ref<Container> layer;
  Ref<Particles> particles;
  if (flakes == Flakes::AsParticles) {
    particles = holder->AddChild(New<Particles>());
    DrawFlake(particles->Draw(), isOval);
  } else {
    layer = holder->AddChild(New<Container>());
  }
  const auto dialogs = stage.AddChild(New<Container>());
  const Ref<Container> windows[] = {AddBox(*dialogs, "shadowed", {20, 20, 80, 60}, 0x004040),
                                    AddBox(*dialogs, "still", {110, 70, 70, 60}, 0x404000)};
  windows[0]->SetFilters({ShadowFilter{}});
  windows[1]->SetPaintedAsOne(true);
  dialogs->AddChild(New<Bitmap>(Picture(40, 30, 0xFF806040)), 140, 10);

  struct Flake {
    Particles::Id id = 0;
    Ref<Container> node;
    Point step;
  };
  std::vector<Flake> falling;
  const auto positionOf = [&](const Flake& flake) {
    return flake.node ? flake.node->Position() : particles->PositionOf(flake.id);
  };
  const auto remove = [&](const Flake& flake) {
    flake.node ? flake.node->RemoveFromParent() : particles->Remove(flake.id);
  };
  std::vector<QImage> pictures;
  for (int frame = 0; frame < 240; ++frame) {
    if (frame % 3 == 0) {
      const Point at(share() * 180, share() * 20);
      const double scale = 0.6 + 0.5 * share();
      const double alpha = below(4) == 0 ? 1 : 0.5 + 0.3 * share();
      const Point step((1 + share()) * std::sin(10 * share()), 2 * scale);
      Flake flake{.step = step};
      if (particles) {
        flake.id = particles->Add(at, scale, alpha);
      } else {
        flake.node = layer->AddChild(New<Container>(), at.x, at.y);
        DrawFlake(flake.node->Draw(), isOval);
        flake.node->SetScale(scale);
        flake.node->SetAlpha(alpha);
      }
      falling.push_back(flake);
    }
    std::erase_if(falling, [&](const Flake& flake) {
      const Point at = positionOf(flake);
      if (at.y < 130 && below(50) > 0) {
        flake.node ? flake.node->MoveTo(at + flake.step) : particles->MoveCopy(flake.id, at + flake.step);
        return false;
      }
      remove(flake);
      return true;
    });
    if (frame % 40 == 25) {
      const Ref<Container>& window = windows[below(2)];
      const std::function<void()> changes[] = {
          [&] { window->SetAlpha(window->Alpha() == 1 ? 0.5 : 1); },
          [&] { window->SetVisible(!window->IsVisible()); },
          [&] { window->MoveTo(window->Position() + Point(below(5) - 2, below(5) - 2)); },
          [&] { holder->MoveTo(holder->Position() + Point(0.25, 0)); },
      };
      changes[below(std::size(changes))]();
    }
    const QImage patched = stage.Render().Image().copy();
    if (frame % 16 != 15) continue;
    pictures.push_back(patched);
    // At another size first, so that nothing painted before is used.
    stage.SetViewSize(200, 150, pixelRatio / 2);
    stage.Render();
    stage.SetViewSize(200, 150, pixelRatio);
    EXPECT_TRUE(stage.Render().Image() == patched) << "seed " << seed << ", frame " << frame;
  }
  return pictures;
}

// Each copy of a particles object is placed and painted as a container of the same drawing would be, at its place,
// scale and alpha, when it is kept as a picture and when it is painted straight, on whole pixels and off them: the
// pictures come out the same, pixel for pixel, and as painted afresh.
TEST(Particles, LookAsContainersOfTheirDrawingWould) {
  for (const unsigned seed : {1, 2, 3, 4, 5, 6}) {
    const double pixelRatio = std::array{1.0, 1.0, 2.0, 1.3}[seed % 4];
    const std::vector<QImage> containers = Snowfall(Flakes::AsContainers, seed, pixelRatio);
    const std::vector<QImage> particles = Snowfall(Flakes::AsParticles, seed, pixelRatio);
    ASSERT_EQ(containers.size(), particles.size());
    for (size_t i = 0; i < containers.size(); ++i) {
      ASSERT_TRUE(containers[i] == particles[i]) << "seed " << seed << ", picture " << i;
    }
  }
}

// A copy that moves damages only where it was and where it is; one that goes, only where it was.
TEST(Particles, DamageOnlyWhereACopyWasAndIs) {
  Stage& stage = Stage::Get();
  stage.RemoveChildren();
  stage.SetViewSize(160, 120, 1);
  AddBox(stage, "paper", {0, 0, 160, 120}, 0x336699);
  const auto particles = stage.AddChild(New<Particles>());
  particles->Draw().AddEllipse({0, 0, 6, 6}, Fill::Solid(0xFFFFFF));
  const Particles::Id ids[] = {particles->Add({10, 10}, 1, 0.5), particles->Add({140, 100}, 1, 0.5),
                               particles->Add({70, 60}, 1, 0.5)};
  stage.Render();
  display::View& view = stage.State().view;
  view.TakeRepainted();

  particles->MoveCopy(ids[2], {71, 62});
  stage.Render();
  const QRect moved = view.TakeRepainted().boundingRect();
  EXPECT_TRUE(QRect(66, 56, 17, 18).contains(moved)) << moved.x() << "," << moved.y() << " " << moved.width();
  EXPECT_TRUE(moved.contains(QRect(71, 62, 6, 6)));

  particles->Remove(ids[0]);
  stage.Render();
  const QRect gone = view.TakeRepainted().boundingRect();
  EXPECT_TRUE(QRect(6, 6, 15, 15).contains(gone)) << gone.x() << "," << gone.y() << " " << gone.width();
  EXPECT_EQ(particles->Count(), 2);

  // A copy that is gone has no place and cannot be moved.
  particles->MoveCopy(ids[0], {50, 50});
  EXPECT_EQ(particles->PositionOf(ids[0]), Point());
  EXPECT_EQ(particles->PositionOf(ids[1]), Point(140, 100));
  EXPECT_FALSE(stage.NeedsRender());
}

// The copies give the object its size and take the pointer where their drawing does.
TEST(Particles, AreMeasuredAndHitAsTheirDrawing) {
  Stage& stage = Stage::Get();
  stage.RemoveChildren();
  stage.SetViewSize(160, 120, 1);
  const auto particles = stage.AddChild(New<Particles>(), 5, 5);
  particles->Draw().AddRect({0, 0, 10, 10}, Fill::Solid(0xFFFFFF));
  particles->Add({10, 20}, 2, 1);
  const Particles::Id far = particles->Add({100, 50}, 0.5, 1);
  EXPECT_EQ(particles->LocalBounds(), Rect(10, 20, 95, 35));
  EXPECT_EQ(stage.TargetAt({20, 30}), particles);
  EXPECT_EQ(stage.TargetAt({50, 50}), &stage);
  EXPECT_EQ(stage.TargetAt({106, 56}), particles);
  particles->Remove(far);
  EXPECT_EQ(particles->LocalBounds(), Rect(10, 20, 20, 20));
  EXPECT_EQ(stage.TargetAt({106, 56}), &stage);
}

}  // namespace
