/*
 * Turns a model file's XML into figure data and cuts its sheet into frames. CutModelSheet goes
 * through the animations, thins out their frame keys if asked, and cuts each key it has not met
 * before; the movies then refer to the shared frames by key.
 */
#include "brindlefen/pGraphics/ModelReading.h"

#include "platform/base/Numbers.h"

namespace {

constexpr QChar FACES_LEFT = u'_';

ModelSize CellSize(const XmlNode& model) { return {model["@WIDTH"].Number(), model["@HEIGHT"].Number()}; }

// What is kept of an animation on a weak machine: its final pose, or the height of a spell.
QStringList KeyFrames(const QStringList& frames, bool isSpell) {
  // A spell of 7 frames keeps those at index 3 and 4, and one of 2 frames keeps both. The early
  // return for short lists keeps count - 2 from going below zero.
  const qsizetype count = frames.size();
  if (count <= 1) return frames;
  if (!isSpell) return frames.last(1);
  return frames.sliced(std::min(count / 2, count - 2), 2);
}

ModelFrame CutFrame(const XmlNode& model, const Picture& sheet, const QString& key, int optimization) {
  // The key holds both the cell number and the direction: "12" fills slot 0 from cell 12, "12_"
  // fills slot 1 from the same cell.
  const int number = ToInt(ParseLeadingInt(key));
  const int slot = key.contains(FACES_LEFT) ? 1 : 0;
  ModelFrame frame;
  frame.frames[slot] = CutNumberedCell(sheet, number, model["@INROW"].Int(), CellSize(model));
  if (optimization == ModelCutting::OPTIMIZATION_PERFORMANCE) frame.frames[1 - slot] = frame.frames[slot].Mirrored();
  return frame;
}

}  // namespace

ModelInfo ReadModelInfo(const XmlNode& model) {
  ModelInfo info{
      .base = {model["@BPOINTX"].Number(), model["@BPOINTY"].Number()},
      .dimensions = CellSize(model),
      .shadowScale = model["@SHADOW_SCALE_Y"].Number(),
      .shadowTilt = model["@SHADOW_TILT"].Number(),
      .shadowTranslateX = model["@SHADOW_TRANSLATE_X"].Number(),
      .shadowTranslateY = model["@SHADOW_TRANSLATE_Y"].Number(),
      .speed = model["@MOVESPEED"].Number(),
      .parabola = model["@PARABOLA"].Number(),
      .isStatic = model["@FRAMES"].Number() == 1,
      .missile = model.Child("MISSILE")["@FILE"].Text(),
      .effect = model.Child("EFFECT")["@FILE"].Text(),
      .spellStage = model["@SPELL_STAGE"].Text(),
  };
  for (const XmlNode& shoot : model.Children("SHOOT")) {
    info.shoots[shoot["@NAME"].Text()] = {shoot["@X"].Number(), shoot["@Y"].Number()};
  }
  for (const XmlNode& stage : model.Children("EXTERNAL")) info.external.append(stage["@FILE"].Text());
  return info;
}

ModelFrameSet CutModelSheet(const XmlNode& model, const Picture& sheet, const ModelCutting& cutting) {
  const bool isSpell = model["@TYPE"].Text() == "SPELL";
  ModelFrameSet set;
  for (const XmlNode& animation : model.Children("ANIMATION")) {
    QStringList keys = animation["@FRAMES"].Text().split(',');
    if (cutting.onlyfirstframe) keys = KeyFrames(keys, isSpell);
    for (const QString& key : std::as_const(keys)) {
      // Animations may share keys, so a key that is already there is not cut again.
      if (!set.allFrames.contains(key)) set.allFrames[key] = CutFrame(model, sheet, key, cutting.optimization);
    }
    const QString name = animation["@NAME"].Text();
    set.movies[name] = {name, keys, animation["@SPEED"].Number()};
  }
  return set;
}

Picture CutNumberedCell(const Picture& sheet, int number, int inRow, ModelSize size) {
  // Cells count from 1, and an inRow of 0 would divide by zero below. With 3 cells in a row, cell
  // 6 is at row 1, column 2, and cell 7 at row 2, column 0.
  if (number < 1 || inRow < 1) return {size.width, size.height};
  const int row = (number - 1) / inRow;
  const int col = (number - 1) % inRow;
  return sheet.Cut({col * size.width, row * size.height, size.width, size.height});
}
