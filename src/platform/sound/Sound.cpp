/*
 * Keeps what all channels share, their volume, end callback and last position, and the device's
 * list of channels, which holds them while they play.
 */
#include "platform/sound/Sound.h"

#include "platform/base/Numbers.h"

namespace {

double Within(double value, double highest) { return std::isnan(value) ? 0 : Clamp(value, 0, highest); }

}  // namespace

SoundChannel::SoundChannel(const PlayOptions& options) : onEnd_(options.onEnd), volume_(Within(options.volume, 1)) {}

void SoundChannel::Stop() {
  if (!isPlaying_) return;
  // Read before Halt, after which a channel may have no player left to ask.
  stoppedAtMs_ = PlayingPositionMs();
  isPlaying_ = false;
  Halt();
  onEnd_ = {};
}

double SoundChannel::PositionMs() const { return isPlaying_ ? PlayingPositionMs() : stoppedAtMs_; }

void SoundChannel::SetVolume(double volume) {
  volume_ = Within(volume, 1);
  if (isPlaying_) ApplyVolume();
}

void SoundChannel::End() {
  // Copied because Stop clears onEnd_. The callback runs last and so finds the channel already
  // stopped.
  const Callback<> onEnd = onEnd_;
  Stop();
  onEnd();
}

Ref<SoundChannel> SoundDevice::Play(const SoundClip& clip, const PlayOptions& options) {
  // Ended channels are let go only here, before the busy ones are counted.
  std::erase_if(channels_, [](const Ref<SoundChannel>& channel) { return !channel->IsPlaying(); });
  if (!clip || channels_.size() >= MAX_CHANNELS) return {};
  PlayOptions checked = options;
  checked.positionMs = Within(options.positionMs, clip.durationMs);
  return channels_.emplace_back(OpenChannel(clip, checked));
}

// An end callback may keep alive whoever holds its channel.
SoundDevice::~SoundDevice() {
  for (const Ref<SoundChannel>& channel : channels_) channel->Stop();
}
