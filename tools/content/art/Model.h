#pragma once

#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <vector>

#include "tools/content/art/Canvas.h"

namespace art {

// An animated figure in the making: the cells of its sheet and what its model file says about them.
class Model {
 public:
  // Draws one frame, with the canvas's origin at the base point. `time` runs from 0 to 1 over the animation.
  using Draw = std::function<void(Canvas& canvas, double time)>;

  Model(QSize cell, QPoint base) : cell_(cell), base_(base) {}
  // One picture as the animation "STAY".
  static Model Still(const QImage& picture, QPoint base);

  // The last frame is drawn at time 1.
  Model& Animate(const QString& name, int frameCount, int frameMs, const Draw& draw);
  // Time 1 is left out, because it looks like time 0.
  Model& Loop(const QString& name, int frameCount, int frameMs, const Draw& draw);
  // Another animation of the frames of `source`: all, or those at the given positions.
  Model& Reuse(const QString& name, const QString& source, const std::vector<int>& positions = {});
  // An attribute of the model file, such as MOVESPEED.
  Model& Set(const QString& attribute, const QVariant& value);
  // An element of the model file, such as <MISSILE FILE="..."/>.
  Model& Add(const QString& element);
  // Cuts off the margin that no frame uses, and leaves the base point in the middle of the width.
  Model& Trim();

  QImage Sheet() const;
  QString Xml(const QString& sheetPath) const;

 private:
  struct Animation {
    int frameMs = 0;
    std::vector<int> cells;
  };

  Model& AddFrames(const QString& name, int frameCount, int frameMs, double step, const Draw& draw);
  int InRow() const;

  QSize cell_;
  QPoint base_;
  std::vector<QImage> cells_;
  std::map<QString, Animation> animations_;
  QString attributes_;
  QString elements_;
};

// The animation "SPELL": sparks of one colour, and the mark if there is one, rising over the base point and fading.
Model Sparkles(Rgb color, const QImage& mark = {});
// The animation "SPELL": a blast of about this radius round the base point.
Model Burst(Rgb color, int radius = 36);

}  // namespace art
