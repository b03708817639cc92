#pragma once

#include "brindlefen/areas/battlefield/cFieldModel.h"

class cSound;

// A picture that plays once on the field, with its sound. Effects share their files with the spells.
class cEffect : public cFieldModel {
 public:
  cEffect(cMain& main, const Options& options);
  ~cEffect() override;

  // Calls back whatever becomes of the files.
  void Init(const QString& type, Callback<> onLoaded);
  // At once, outside the animation queue. The effect is gone when it calls back.
  void PlayEffect(Point point, Callback<> UpCallback);

 private:
  Ref<cSound> sound_;
};
