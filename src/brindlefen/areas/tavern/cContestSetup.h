#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cButton;
class cTavern;

// The frame of the contest's set-up windows: a title, a close button that asks before unsaved changes are lost, and
// "Сохранить" and "Очистить". What is edited and sent is the kind's own.
class cContestSetup : public cWindow {
 public:
  using WorksFor = cTavern;

 protected:
  cContestSetup(cMain& main, Point contentsSize, const Markup& title);

  // The window's set command, with what it holds now.
  virtual void Send() = 0;
  virtual void Clear() = 0;

  void MarkChanged() { changed_ = true; }
  // Under everything else, centred; gives "Очистить".
  Ref<cButton> AddFrameButtons(double y);

  Ref<cControlBase> contents_;
  Ref<cTextF> title_;

 private:
  void Close();
  void Save();

  bool changed_ = false;
};
