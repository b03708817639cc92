#include "platform/sound/RealSoundDevice.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>

#include "platform/base/Numbers.h"
#include "platform/sound/SilentChannel.h"

namespace {

class AudibleChannel : public SoundChannel {
 public:
  AudibleChannel(const SoundClip& clip, const PlayOptions& options)
      : SoundChannel(options), startMs_(ToLong(options.positionMs)), passesLeft_(std::max(options.repeats, 1)) {
    file_.setData(clip.bytes);
    output_.setVolume(static_cast<float>(Volume()));
    player_.setAudioOutput(&output_);

    // The player is never started or freed from inside one of its own signals.
    const Callback<> endPass = Weak([this] { EndPass(); });
    const Callback<> end = Weak([this] { End(); });
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, [endPass](QMediaPlayer::MediaStatus status) {
      if (status == QMediaPlayer::EndOfMedia) Clock::Post(endPass);
    });
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, [end] { Clock::Post(end); });

    file_.open(QIODevice::ReadOnly);
    player_.setSourceDevice(&file_);
    BeginPass();
  }

 protected:
  double PlayingPositionMs() const override { return static_cast<double>(player_.position()); }
  void ApplyVolume() override { output_.setVolume(static_cast<float>(Volume())); }
  void Halt() override { player_.stop(); }

 private:
  void BeginPass() {
    if (player_.position() != startMs_) player_.setPosition(startMs_);
    player_.play();
  }

  void EndPass() {
    if (!IsPlaying()) return;
    if (--passesLeft_ == 0) return End();
    BeginPass();
  }

  std::int64_t startMs_;
  int passesLeft_;
  QBuffer file_;
  QAudioOutput output_;
  QMediaPlayer player_;
};

}  // namespace

Ref<SoundChannel> RealSoundDevice::OpenChannel(const SoundClip& clip, const PlayOptions& options) {
  if (QMediaDevices::defaultAudioOutput().isNull()) return New<SilentChannel>(clip, options);
  return New<AudibleChannel>(clip, options);
}
