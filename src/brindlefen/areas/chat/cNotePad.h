#pragma once

#include "brindlefen/pControls/cControlBase.h"

class cButton;
class cTextF;

// The side panel's notepad: a plain text that the server keeps for the player.
class cNotePad : public cControlBase {
 public:
  cNotePad(cMain& main, const Options& options);

  void Make();
  // Replaces the text, which then counts as saved.
  void AddText(const QString& text);
  QString GetText() const;
  bool TextChanged() const { return GetText() != incomingText_; }

 private:
  void AskToSave();

  QString incomingText_;
  Ref<cTextF> area_;
  Ref<cButton> save_;
};
