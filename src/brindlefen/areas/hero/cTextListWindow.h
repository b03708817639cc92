#pragma once

#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Value.h"

class cHero;

// A title, an optional explanation and a long text in a box that the player may select and edit, with a button that
// copies a plain form of the text to the clipboard. The dice's history and a hero's relatives are shown so.
class cTextListWindow : public cWindow {
 public:
  using WorksFor = cHero;

  struct Options {
    Point size;
    Markup title;
    Markup explanation;  // small type, under the title
    Markup html;
    QString copy;  // what the copy button puts on the clipboard
    bool isModal = true;
    bool isDraggable = false;
  };

  cTextListWindow(cMain& main, const Options& options);

  // The dice's throws, and a hero's relatives, from their actions' params.
  static Options DiceHistory(const Value& params);
  static Options Relatives(const Value& params);
};
