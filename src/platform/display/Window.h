#pragma once

#include <QString>
#include <memory>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

// The program's window on the screen. It feeds the stage with input and shows what the stage paints, as soon as
// something has changed. Needs a running Qt application; closing it ends the event loop.
class Window : public Object {
 public:
  struct Options {
    QString title;
    int width = 1000;
    int height = 780;
  };

  // Shows the window and gives the stage its size.
  explicit Window(const Options& options);
  ~Window() override;

  void SetTitle(const QString& title);
  void Resize(int width, int height);
  bool IsFullScreen() const;
  void SetFullScreen(bool fullScreen);
  void Close();

 private:
  class Native;
  std::unique_ptr<Native> native_;
};
