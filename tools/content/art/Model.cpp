/*
 * Builds the sprite sheet of an animated model and the XML that describes it. Animate and Loop
 * draw frames through AddFrames, which stores each distinct picture once and lets animations refer
 * to it by index. Trim then cuts the stored cells to a common size, so it belongs after the last
 * drawing and before both Sheet and Xml. Sparkles and Burst at the end use the same calls to make
 * spell effects.
 */
#include "tools/content/art/Model.h"

#include "tools/content/art/Dice.h"
#include "tools/content/art/Pixels.h"

namespace art {

Model Model::Still(const QImage& picture, QPoint base) {
  Model model(picture.size(), base);
  // The canvas has its origin at the base point, so drawing at -base puts the picture back into
  // the corner of the cell.
  return model.Set("FRAMES", 1).Animate("STAY", 1, 100, [&](Canvas& canvas, double) { canvas.Put(picture, -base); });
}

Model& Model::Animate(const QString& name, int frameCount, int frameMs, const Draw& draw) {
  // Five frames get the times 0, 0.25, 0.5, 0.75 and 1. The lower limit of 1 avoids dividing by
  // zero for a single frame, which is drawn at time 0.
  return AddFrames(name, frameCount, frameMs, 1.0 / std::max(1, frameCount - 1), draw);
}

Model& Model::Loop(const QString& name, int frameCount, int frameMs, const Draw& draw) {
  // Four frames get the times 0, 0.25, 0.5 and 0.75.
  return AddFrames(name, frameCount, frameMs, 1.0 / frameCount, draw);
}

Model& Model::AddFrames(const QString& name, int frameCount, int frameMs, double step, const Draw& draw) {
  Animation animation{.frameMs = frameMs};
  for (int frame = 0; frame < frameCount; ++frame) {
    Canvas canvas(cell_);
    canvas.Painter().translate(base_);
    draw(canvas, frame * step);
    const QImage image = canvas.Image();
    const auto same = std::find(cells_.begin(), cells_.end(), image);
    // If the picture is new, `same` is the end, and the difference is the index that the push_back
    // below will give it.
    animation.cells.push_back(static_cast<int>(same - cells_.begin()));
    if (same == cells_.end()) cells_.push_back(image);
  }
  // A name used before gets the new animation, but the cells of the old one stay in the sheet.
  animations_[name] = animation;
  return *this;
}

Model& Model::Reuse(const QString& name, const QString& source, const std::vector<int>& positions) {
  // The source must have been added before, or `at` throws. It throws for a position beyond the
  // last frame as well.
  const Animation& original = animations_.at(source);
  Animation animation = positions.empty() ? original : Animation{.frameMs = original.frameMs};
  // Positions count the frames of the source, not the cells of the sheet: with source cells 4, 5,
  // 6 the positions 2, 0 give cells 6, 4.
  for (int position : positions) animation.cells.push_back(original.cells.at(position));
  animations_[name] = animation;
  return *this;
}

Model& Model::Set(const QString& attribute, const QVariant& value) {
  // Set an attribute only once, because a second call adds to the text and replaces nothing.
  attributes_ += QString(" %1=\"%2\"").arg(attribute, value.toString());
  return *this;
}

Model& Model::Add(const QString& element) {
  elements_ += "  " + element + "\n";
  return *this;
}

Model& Model::Trim() {
  // Room for the outline that marks a figure.
  constexpr int MARGIN = 3;
  // Starting from the base point keeps it inside the cell even if the pictures lie far from it.
  QRect used(base_, QSize(1, 1));
  for (const QImage& cell : cells_) used |= VisibleBounds(cell);
  // The wider side counts for both, which centres the base point. With the base at 50 and pixels
  // from 30 to 60 the sides are 20 and 11, so the reach is 23 and the new width 46. QRect's
  // right() is the last column inside, hence the + 1.
  const int reach = std::max(base_.x() - used.left(), used.right() + 1 - base_.x()) + MARGIN;
  const QRect kept(base_.x() - reach, used.top() - MARGIN, reach * 2, used.height() + MARGIN * 2);
  // The kept area may reach past the old cell; copy() fills that part with transparent pixels. One
  // rectangle for the whole set keeps the frames aligned.
  for (QImage& cell : cells_) cell = cell.copy(kept);
  cell_ = kept.size();
  base_ -= kept.topLeft();
  return *this;
}

// Sheet and Xml both ask here, so the picture and its description agree on the rows.
int Model::InRow() const { return std::min(static_cast<int>(cells_.size()), 10); }

QImage Model::Sheet() const { return art::Sheet(cells_, cell_, InRow()); }

QString Model::Xml(const QString& sheetPath) const {
  QString xml =
      QString(R"(<MODEL FILE="%1" WIDTH="%2" HEIGHT="%3" BPOINTX="%4" BPOINTY="%5" INROW="%6")").arg(sheetPath);
  // Each arg() fills the lowest marker left, so this list must follow the order of %2 to %6.
  for (int number : {cell_.width(), cell_.height(), base_.x(), base_.y(), InRow()}) xml = xml.arg(number);
  xml += attributes_ + ">\n" + elements_;
  for (const auto& [name, animation] : animations_) {
    QStringList frames;
    // Cells count from 0 here and from 1 in the file.
    for (int cell : animation.cells) frames.append(QString::number(cell + 1));
    xml += QString("  <ANIMATION NAME=\"%1\" SPEED=\"%2\" FRAMES=\"%3\"/>\n")
               .arg(name, QString::number(animation.frameMs), frames.join(','));
  }
  return xml + "</MODEL>\n";
}

Model Sparkles(Rgb color, const QImage& mark) {
  Model model({88, 124}, {44, 108});
  return model.Set("TYPE", "SPELL").Animate("SPELL", 12, 60, [&](Canvas& canvas, double time) {
    // The opacity rises from about 0.28 to 1 and sinks to about 0.19 at the end.
    canvas.Painter().setOpacity(std::min(1.0, std::sin((0.06 + time * 0.9) * M_PI) * 1.5));
    canvas.Glow({0, -34}, 42, color, 0.55).Ring({0, 0}, 16 + time * 18, 6 + time * 6, Lighter(color), 2, 0.8);
    // Each frame starts with new dice. A spark moves smoothly only if it gets the same rolls in
    // each frame, so the number and order of the rolls must not depend on `time`.
    Dice dice;
    for (int spark = 0; spark < 18; ++spark) {
      const double turn = dice.Roll(0, 360) + time * 200;
      const double radius = dice.Roll(12, 30);
      const double height = dice.Roll(0, 30) + time * dice.Roll(30, 66);
      // Only the sideways part of the circle is used, so sparks seem to go round an upright axis
      // seen from the side.
      const QPointF place(Polar(turn, radius).x(), -height);
      canvas.Glow(place, 7, color).Fill(Star(place, 4, 1, 4), Color(Lighter(color, 0.8)));
    }
    canvas.Fit(mark, {-16, -62 - time * 36, 32, 32});
  });
}

Model Burst(Rgb color, int radius) {
  // The margin of a quarter holds the puffs, which reach at most 0.75 + 0.45 = 1.2 times the
  // radius. A radius of 36 gives a cell of 90.
  const int half = radius * 5 / 4;
  Model model({half * 2, half * 2}, {half, half});
  return model.Set("TYPE", "SPELL").Animate("SPELL", 9, 50, [&](Canvas& canvas, double time) {
    // The root makes the blast grow fast at first and then slow down, from 0.32 of the radius to
    // all of it.
    const double reach = radius * std::sqrt(0.1 + time * 0.9);
    // The blast stays opaque until time 0.55 and ends at 0.1.
    canvas.Painter().setOpacity(std::min(1.0, 2.1 - time * 2));
    Dice dice;
    for (int puff = 0; puff < 22; ++puff) {
      const double heading = dice.Roll(0, 360);
      const double distance = reach * dice.Roll(0.2, 0.75);
      canvas.Glow(Polar(heading, distance), reach * 0.45, Darker(color, time * dice.Roll(0, 0.7)), 0.9);
      canvas.Dot(Polar(heading, distance * 1.55), 1.2, Lighter(color, 0.6));
    }
    canvas.Glow({}, reach * 0.9, Lighter(color, 0.85), 1 - time);
  });
}

}  // namespace art
