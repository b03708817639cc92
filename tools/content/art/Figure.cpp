/*
 * Builds the animations of a model by drawing one figure in a series of poses. Posed turns a rule
 * from time to pose into a drawing function, and AddPoses does the same for a list with one pose a
 * frame. StackModel and HeroModel combine these into the sets for battle units and heroes, while
 * CloseUp uses the same figure for a still portrait.
 */
#include "tools/content/art/Figure.h"

#include "tools/content/art/Pixels.h"

namespace art {
namespace {

constexpr QSize CELL(190, 150);
constexpr QPoint BASE(95, 134);
// Degrees added to the aim of a blow; positive is downwards, as in Polar.
constexpr std::pair<const char*, double> AIMS[] = {{"UP", -28}, {"STR", 0}, {"DWN", 28}};

// Up from 0 to 1 and back.
double Hump(double time) { return std::sin(time * M_PI); }

// Turns a function from time to pose into the drawing of frames.
template <class PoseAt>
Model::Draw Posed(const Figure& figure, PoseAt poseAt) {
  // The figure is held by reference, so it must outlive each call of the returned function.
  return [&figure, poseAt](Canvas& canvas, double time) { figure.draw(canvas, poseAt(time)); };
}

// The same from a list of poses, one a frame.
void AddPoses(Model& model, const Figure& figure, const QString& name, int frameMs, const std::vector<Pose>& poses) {
  const int count = static_cast<int>(poses.size());
  // Time runs from 0 to 1 over the frames. With six poses, 0.4 * 5 picks index 2, and rounding
  // absorbs small errors of the division. The lambda refers to local names and must not be called
  // after this function returns.
  model.Animate(name, count, frameMs, Posed(figure, [&](double time) { return poses[qRound(time * (count - 1))]; }));
}

void AddStanding(Model& model, const Figure& figure) {
  model.Loop("STAY", 6, 170, Posed(figure, [](double time) { return Pose{.cycle = time}; }));
  AddPoses(model, figure, "IDLE", 140, {{.cheer = 0.2}, {.cheer = 0.45}, {.cheer = 0.45}, {.cheer = 0.2}});
}

void AddCast(Model& model, const Figure& figure, const QString& name) {
  const Pose rising{.cheer = 0.5, .magic = 0.3}, high{.cheer = 1, .magic = 0.7}, peak{.cheer = 1, .magic = 1};
  AddPoses(model, figure, name, 90, {rising, high, peak, high, peak, rising});
}

void AddAttacks(Model& model, const Figure& figure, bool isShooter) {
  for (const auto& [name, aim] : AIMS) {
    const auto blow = [aim = aim](double swing) { return Pose{.swing = swing, .aim = aim}; };
    const auto shot = [aim = aim](double swing) { return Pose{.swing = swing, .aim = aim, .isShooting = true}; };
    // Negative swings draw back and positive ones strike; the full blow is held for two frames.
    AddPoses(model, figure, QString("ATTACK_") + name, 65,
             {blow(-0.5), blow(-1), blow(0.4), blow(1), blow(1), blow(0.4)});
    if (!isShooter) continue;
    // The first half ends in the pose that begins the second, so the figure does not jump between
    // them.
    AddPoses(model, figure, QString("RATTACK_%1_START").arg(name), 80, {shot(-0.5), shot(-1), shot(-1), shot(1)});
    AddPoses(model, figure, QString("RATTACK_%1_END").arg(name), 70, {shot(1), shot(0.4)});
  }
}

}  // namespace

Model StackModel(const Figure& figure, bool isShooter) {
  Model model(CELL, BASE);
  AddStanding(model, figure);
  model.Loop("MOVE", 8, 65, Posed(figure, [](double time) { return Pose{.cycle = time, .pace = 1}; }));
  AddPoses(model, figure, "MOVE_START", 60, {{.pace = 0.5}});
  model.Reuse("MOVE_END", "MOVE_START");
  model.Animate("TURN", 2, 50, [&](Canvas& canvas, double time) {
    // The first frame is narrowed and the second narrowed and mirrored, which reads as turning
    // round.
    canvas.Painter().scale(time == 0 ? 0.55 : -0.55, 1);
    figure.draw(canvas, {});
  });
  AddAttacks(model, figure, isShooter);
  AddCast(model, figure, "ATTACK2_STR");
  AddPoses(model, figure, "HIT_RANGE", 80, {{.recoil = 0.5}, {.recoil = 1}, {.recoil = 1}, {.recoil = 0.5}});
  AddPoses(model, figure, "HIT", 80, {{.recoil = -0.5}, {.recoil = 0.5}, {.recoil = -0.5}});
  // The square makes the fall gather speed: halfway through, it is only at 0.25, while the recoil
  // is down to 0.5.
  model.Animate("DIE", 7, 80, Posed(figure, [](double time) { return Pose{.recoil = 1 - time, .fall = time * time}; }));
  // The indices refer to the seven frames of DIE: the last one is the body, and all of them
  // backwards bring it to life. A change in the number of frames has to be made here too.
  model.Reuse("BODY", "DIE", {6}).Reuse("UNDIE", "DIE", {6, 5, 4, 3, 2, 1, 0});
  return model.Set("MOVESPEED", 10).Trim();
}

Model HeroModel(const Figure& figure) {
  Model model(CELL, BASE);
  AddStanding(model, figure);
  AddCast(model, figure, "CAST");
  // Hump is zero at both ends, so the gesture starts from rest and returns to it.
  model.Animate("VICTORY", 7, 90, Posed(figure, [](double time) { return Pose{.cycle = time, .cheer = Hump(time)}; }));
  model.Animate("FAILURE", 7, 110, Posed(figure, [](double time) { return Pose{.recoil = -Hump(time)}; }));
  return model.Trim();
}

QImage CloseUp(QSize size, const Figure& figure, const Scenery& scenery) {
  Canvas subject(size);
  {
    // Makes faceHeight units fill the height of the picture; the frame then shifts the origin so
    // that the face lands in the centre.
    const double scale = size.height() / figure.faceHeight;
    const auto frame = subject.At(subject.Bounds().center() - figure.face * scale, 0, scale);
    figure.draw(subject, {});
  }
  Canvas canvas(Landscape(size, scenery, 0.8, qRound(figure.face.y())));
  return canvas.Vignette(0.55).Put(Outlined(subject.Image(), INK, 0.35), {-1, -1}).Image();
}

}  // namespace art
