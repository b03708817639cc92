/*
 * Lets a clip's passes go by on a timer and works out the position from the clock.
 */
#include "platform/sound/SilentChannel.h"

SilentChannel::SilentChannel(const SoundClip& clip, const PlayOptions& options)
    : SoundChannel(options),
      startMs_(options.positionMs),
      durationMs_(clip.durationMs),
      passesLeft_(std::max(options.repeats, 1)),
      passBegan_(Clock::Elapsed()) {
  // A pass runs from the start position to the clip's end: 5000 ms started at 2000 take 3000.
  timer_.Start(durationMs_ - startMs_, Weak([this] { EndPass(); }));
}

double SilentChannel::PlayingPositionMs() const {
  // Capped, as the timer may fire late.
  return std::min(startMs_ + static_cast<double>(Clock::Elapsed() - passBegan_), durationMs_);
}

void SilentChannel::EndPass() {
  if (--passesLeft_ == 0) return End();
  passBegan_ = Clock::Elapsed();
}
