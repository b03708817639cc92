#pragma once

#include "brindlefen/pControls/cControlBase.h"

// The side panel's notepad.
class cNotePad : public cControlBase {
 public:
  using cControlBase::cControlBase;

  // Replaces the text, which then counts as saved.
  void AddText(const QString& text);
  QString GetText() const;
  bool TextChanged() const;
};
