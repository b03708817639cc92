#pragma once

#include "platform/base/Clock.h"
#include "platform/sound/Sound.h"

// Takes the clip's time on the clock without making a sound.
class SilentChannel : public SoundChannel {
 public:
  SilentChannel(const SoundClip& clip, const PlayOptions& options);

 protected:
  double PlayingPositionMs() const override;
  void ApplyVolume() override {}
  void Halt() override { timer_.Stop(); }

 private:
  void EndPass();

  Timer timer_;
  double startMs_;
  double durationMs_;
  int passesLeft_;
  std::int64_t passBegan_;
};
