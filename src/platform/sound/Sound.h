#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Installed.h"

// A sound file in memory: WAV or MP3, recognised by content. A value; copies share the bytes.
struct SoundClip {
  // The empty clip for anything that is no sound.
  static SoundClip Decode(const QByteArray& bytes, const QString& address = {});
  // Answers from the event loop, with the empty clip after a failure.
  static void Load(const QString& address, Callback<const SoundClip&> onLoaded);

  explicit operator bool() const { return durationMs > 0; }

  QString address;
  QByteArray bytes;
  double durationMs = 0;
};

struct PlayOptions {
  double positionMs = 0;  // where every pass starts
  int repeats = 0;        // how often it plays in all; 0 plays once
  double volume = 1;      // from 0 to 1
  Callback<> onEnd;       // after the last pass; not after Stop
};

// One play of a clip. It plays on whether or not anybody holds it.
class SoundChannel : public Object {
 public:
  void Stop();
  bool IsPlaying() const { return isPlaying_; }
  // Within the clip; where it was when it stopped or ended.
  double PositionMs() const;
  double Volume() const { return volume_; }
  void SetVolume(double volume);

 protected:
  explicit SoundChannel(const PlayOptions& options);
  void End();

  virtual double PlayingPositionMs() const = 0;
  virtual void ApplyVolume() = 0;
  virtual void Halt() = 0;

 private:
  Callback<> onEnd_;
  double volume_;
  double stoppedAtMs_ = 0;
  bool isPlaying_ = true;
};

class SoundDevice : public Object {
 public:
  static constexpr int MAX_CHANNELS = 32;

  ~SoundDevice() override;

  // No channel for the empty clip, or when all are busy.
  Ref<SoundChannel> Play(const SoundClip& clip, const PlayOptions& options = {});

 protected:
  virtual Ref<SoundChannel> OpenChannel(const SoundClip& clip, const PlayOptions& options) = 0;

 private:
  std::vector<Ref<SoundChannel>> channels_;
};

namespace Services {
// The sound device of this run.
inline SoundDevice& Sound() { return Installed<SoundDevice>(); }
}  // namespace Services
