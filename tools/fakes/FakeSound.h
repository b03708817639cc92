#pragma once

#include "platform/sound/Sound.h"

// Its channels end on the virtual clock, when the clip's time is up.
class FakeSoundDevice : public SoundDevice {
 public:
  struct Played {
    QString address;
    int repeats = 0;
    Ref<SoundChannel> channel;
  };

  // A WAV file of that much silence.
  static QByteArray SilentWav(int durationMs);

  std::vector<Played> played;

 protected:
  Ref<SoundChannel> OpenChannel(const SoundClip& clip, const PlayOptions& options) override;
};
