/*
 * Loads a model's XML, then the sheet it names, and tells everyone who asked. A waiter hears twice
 * when all goes well, first the info and then the frames; a failure at either step ends the wait.
 * Request answers from what has arrived and queues the caller for the rest, until Cut or Fail
 * empties the queue.
 */
#include "brindlefen/pGraphics/cModelFile.h"

#include "brindlefen/pGraphics/ModelReading.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Guard.h"

namespace {

// One caller's failure must not cost the others their answers.
void Tell(const Callback<const ModelAnswer&>& waiter, const ModelAnswer& answer) {
  Guarded([&] { waiter(answer); });
}

}  // namespace

cModelFile::cModelFile(const QString& imagesRoot, const QString& path, const ModelCutting& cutting,
                       Callback<double, double> onProgress)
    : imagesRoot_(imagesRoot), cutting_(cutting), onProgress_(std::move(onProgress)) {
  cFileLoader::Load(imagesRoot + path, {.onSuccess = Keep([this](const LoadedFile& file) { Read(file.text); }),
                                        .onError = Keep([this] { Fail(); })});
}

void cModelFile::Request(Callback<const ModelAnswer&> onAnswer) {
  if (info_) Tell(onAnswer, {.info = info_});
  if (frames_ && waiters_.empty()) {
    Tell(onAnswer, {.frames = frames_});
  } else {
    // Either the frames are not there yet, or earlier waiters are still being told of them; then
    // the newcomer goes to the end, which keeps the order.
    waiters_.push_back(std::move(onAnswer));
  }
}

void cModelFile::DropPictures() {
  if (frames_) frames_->allFrames.clear();
}

void cModelFile::Read(const QString& xml) {
  const XmlNode model = XmlNode::Parse(xml);
  if (!model) return Fail();
  info_ = std::make_shared<ModelInfo>(ReadModelInfo(model));
  // Whoever asks from within one of these calls is told by Request.
  const auto earlierWaiters = waiters_;
  for (const auto& waiter : earlierWaiters) Tell(waiter, {.info = info_});
  // Progress is reported for the sheet alone; the exchange leaves the member empty.
  cFileLoader::Load(imagesRoot_ + model["@FILE"].Text(),
                    {.onSuccess = Keep([this, model](const LoadedFile& sheet) { Cut(model, sheet.picture); }),
                     .onError = Keep([this] { Fail(); }),
                     .onProgress = std::exchange(onProgress_, {}),
                     .dataFormat = cFileLoader::DataFormat::Binary});
}

void cModelFile::Cut(const XmlNode& model, const Picture& sheet) {
  frames_ = std::make_shared<ModelFrameSet>(CutModelSheet(model, sheet, cutting_));
  AnswerWaiters({.frames = frames_});
}

void cModelFile::Fail() {
  hasFailed_ = true;
  onProgress_ = {};
  AnswerWaiters({.failed = true});
}

void cModelFile::AnswerWaiters(const ModelAnswer& answer) {
  while (!waiters_.empty()) {
    // Taken off before the call, since a waiter may call Request and change the queue; the loop
    // also answers whoever is added that way.
    const auto waiter = std::move(waiters_.front());
    waiters_.pop_front();
    Tell(waiter, answer);
  }
}
