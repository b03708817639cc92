/*
 * Plays one loaded clip on a channel that the sound store shares under the file name. Load has to
 * come first, as it fills the clip that Play hands over. Play starts nothing while the store
 * reports a playing channel for the file; Stop, which also runs when the channel ends, takes the
 * entry out again.
 */
#include "brindlefen/pSound/cSound.h"

#include "brindlefen/pSound/cSoundStore.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/sound/Sound.h"

cSound::cSound(const Options& options) : fileName_(options.fileName), needLoop_(options.needLoop) {}

void cSound::Load(const QString& url, Callback<bool> onDone) {
  SoundClip::Load(url, Keep([this, onDone](const SoundClip& clip) {
                    clip_ = clip;
                    onDone(static_cast<bool>(clip));
                  }));
}

void cSound::Play(double position, int loop) {
  if (cSoundStore::GetSoundChannel(fileName_)) return;
  const Value settings = cGameOptions::GetOption("settings");
  // A sound that is off still plays, at volume 0, so that SetVolume can make it heard later.
  const double volume = settings["isSound"].Truthy() ? settings["soundVolume"].Number() : 0;
  channel_ = Services::Sound().Play(
      clip_, {.positionMs = position, .repeats = loop, .volume = volume, .onEnd = Weak([this] { Stop(); })});
  cSoundStore::AddSoundChannel(fileName_, channel_);
}

void cSound::Stop() {
  if (!channel_) return;
  channel_->Stop();
  pausePosition_ = channel_->PositionMs();
  cSoundStore::RemoveSoundChannel(fileName_);
}

void cSound::SetVolume(double volume) {
  if (channel_) channel_->SetVolume(volume);
}
