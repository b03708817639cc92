#pragma once

#include "brindlefen/pControls/cControlBase.h"

class Bitmap;

// A picture that the server draws on request; a click fetches a new one.
class cCapture : public cControlBase {
 public:
  struct Options {
    BoxOptions box;
    QString request;
  };

  cCapture(cMain& main, const Options& options);

  // For the next load.
  void SetRequest(const QString& request) { request_ = request; }
  void Load();

 private:
  QString request_;
  Rect box_;
  Ref<Bitmap> picture_;
};
