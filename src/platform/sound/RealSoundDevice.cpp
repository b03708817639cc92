/*
 * Plays a clip through a QMediaPlayer, or gives a silent channel when the system has no default
 * audio output. An audible channel writes the clip's bytes to a temporary file and plays that file
 * once in each pass, with a fresh player and output every time. The player's signals post Play,
 * EndPass or End to the clock, and these take the channel from loading to playing and on to the
 * next pass or the end.
 */
#include "platform/sound/RealSoundDevice.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTemporaryFile>
#include <QUrl>

#include "platform/base/Numbers.h"
#include "platform/sound/SilentChannel.h"

namespace {

class AudibleChannel : public SoundChannel {
 public:
  AudibleChannel(const SoundClip& clip, const PlayOptions& options)
      : SoundChannel(options), startMs_(ToLong(options.positionMs)), passesLeft_(std::max(options.repeats, 1)) {
    // Qt's GStreamer back end plays reliably only from a file, and only once with each player.
    if (file_.open()) file_.write(clip.bytes);
    // Closing flushes the bytes, so that the player finds the whole file. The file stays on disk
    // until file_ is destroyed.
    file_.close();
    BeginPass();
  }

 protected:
  double PlayingPositionMs() const override { return static_cast<double>(pass_->player.position()); }
  void ApplyVolume() override { pass_->output.setVolume(static_cast<float>(Volume())); }
  // PlayingPositionMs and ApplyVolume need a pass, so neither may run after this. Stop therefore
  // reads the position first and clears isPlaying_ before it halts.
  void Halt() override { pass_ = nullptr; }

 private:
  struct Pass : Object {
    // Declared before the player, so that it outlives the player that plays into it.
    QAudioOutput output;
    QMediaPlayer player;
    bool hasBegun = false;
  };

  // The signals go through the clock, so that a player is never freed from inside one of its own. They are lost with
  // their pass.
  void BeginPass() {
    pass_ = New<Pass>();
    const Callback<> play = pass_->Weak([this] { Play(); });
    const Callback<> endPass = pass_->Weak([this] { EndPass(); });
    const Callback<> end = pass_->Weak([this] { End(); });
    QMediaPlayer& player = pass_->player;
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, [play, endPass](QMediaPlayer::MediaStatus status) {
      if (status == QMediaPlayer::LoadedMedia) Clock::Post(play);
      if (status == QMediaPlayer::EndOfMedia) Clock::Post(endPass);
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, [end] { Clock::Post(end); });
    ApplyVolume();
    player.setAudioOutput(&pass_->output);
    player.setSource(QUrl::fromLocalFile(file_.fileName()));
  }

  void Play() {
    // A player can report LoadedMedia more than once; only the first report may seek and start it.
    if (std::exchange(pass_->hasBegun, true)) return;
    if (startMs_ > 0) pass_->player.setPosition(startMs_);
    pass_->player.play();
  }

  void EndPass() {
    // With three repeats the count goes 3, 2, 1, 0: two further passes begin, and the third one's
    // end ends the channel.
    if (--passesLeft_ == 0) return End();
    BeginPass();
  }

  std::int64_t startMs_;
  int passesLeft_;
  QTemporaryFile file_;
  // Declared after file_, so that the player is gone before the file is removed.
  Ref<Pass> pass_;
};

}  // namespace

Ref<SoundChannel> RealSoundDevice::OpenChannel(const SoundClip& clip, const PlayOptions& options) {
  if (QMediaDevices::defaultAudioOutput().isNull()) return New<SilentChannel>(clip, options);
  return New<AudibleChannel>(clip, options);
}
