#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cButton;
class cHero;
class cTextF;

// The editor of the hero's autobiography.
class cAutobiography : public cControlBase {
 public:
  using WorksFor = cHero;

  // `stored` is absent when the hero has none yet.
  cAutobiography(cMain& main, const Value& stored);
  ~cAutobiography() override;

  bool IsSaved() const { return isSaved_; }
  // Declining brings the stored text back.
  void AskToSave();

 private:
  void NoteChanges();
  void ConfirmSave();
  void Save();

  std::optional<QString> stored_;
  Ref<cTextF> field_;
  Ref<cButton> saveButton_;
  bool isSaved_ = true;
};
