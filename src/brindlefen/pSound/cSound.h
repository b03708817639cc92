#pragma once

#include <QString>

#include "platform/sound/Sound.h"

// One sound file. A file plays at most once at a time, whichever object is asked to play it.
class cSound : public Object {
 public:
  struct Options {
    QString fileName;  // below the images root
    bool needLoop = false;
  };

  explicit cSound(const Options& options);

  // Tells later whether the sound can be played.
  void Load(const QString& url, Callback<bool> onDone);

  // At the player's volume, silently while the sound is off. The position is in milliseconds; `loop` is how many
  // times to play, with 0 for once.
  void Play(double position = 0, int loop = 0);
  void Stop();
  void SetVolume(double volume);

  double GetPausePosition() const { return pausePosition_; }
  // Only a hint to the caller of Play.
  bool IsNeedLoop() const { return needLoop_; }
  const QString& GetFileName() const { return fileName_; }

 private:
  QString fileName_;
  bool needLoop_;
  double pausePosition_ = 0;
  SoundClip clip_;
  Ref<SoundChannel> channel_;
};
