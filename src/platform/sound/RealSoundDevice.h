#pragma once

#include "platform/sound/Sound.h"

// Plays through Qt Multimedia, which starts with the first sound. Without an audio device the channels are silent.
class RealSoundDevice : public SoundDevice {
 protected:
  Ref<SoundChannel> OpenChannel(const SoundClip& clip, const PlayOptions& options) override;
};
