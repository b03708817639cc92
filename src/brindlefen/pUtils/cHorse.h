#pragma once

#include "platform/base/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

// The loading animation: shown during the start, and as a busy picture elsewhere. It runs only while it is seen.
class cHorse : public Container {
 public:
  cHorse();

 private:
  void ShowNextFrame();

  Ref<Bitmap> bitmap_;
  Timer timer_;
  std::size_t frame_ = 0;
};
