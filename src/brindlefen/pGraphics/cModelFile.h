#pragma once

#include <deque>

#include "brindlefen/pGraphics/ModelData.h"
#include "platform/base/Callback.h"
#include "platform/base/Xml.h"

// One fetch of a model file and its sheet, with everyone who waits for it. It answers them even when the store has
// forgotten it meanwhile.
class cModelFile : public Object {
 public:
  cModelFile(const QString& imagesRoot, const QString& path, const ModelCutting& cutting,
             Callback<double, double> onProgress);

  void Request(Callback<const ModelAnswer&> onAnswer);
  bool HasInfo() const { return info_ != nullptr; }
  bool HasFailed() const { return hasFailed_; }
  // Takes the pictures from the models that still use them.
  void DropPictures();

 private:
  void Read(const QString& xml);
  void Cut(const XmlNode& model, const Picture& sheet);
  void Fail();
  void AnswerWaiters(const ModelAnswer& answer);

  const QString imagesRoot_;
  const ModelCutting cutting_;
  Callback<double, double> onProgress_;
  std::shared_ptr<const ModelInfo> info_;
  std::shared_ptr<ModelFrameSet> frames_;
  bool hasFailed_ = false;
  std::deque<Callback<const ModelAnswer&>> waiters_;
};
