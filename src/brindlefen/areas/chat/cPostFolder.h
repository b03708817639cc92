#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pControls/cGrid.h"
#include "platform/base/Value.h"

class cPost;
class cTextF;

// One folder of the mail window: its list of letters, the view of one letter and that letter's buttons.
class cPostFolder : public cControlBase {
 public:
  using WorksFor = cPost;

  cPostFolder(cMain& main, cPost& post, int folder, const Value& letters);

  void ShowLetter(int folder, const Value& letter);

 private:
  struct Entry {
    Value letter;
    bool isUnread;
    std::vector<WeakRef<cTextF>> texts;  // of its row while it stands; the subject is the last
  };

  void MakeList(const Value& letters);
  cGrid::Row MakeRow(std::size_t index);
  // The subject of the letter read last is in gold.
  void ShowSubject(const Entry& entry, bool isRead) const;
  // A release over the subject reads the letter.
  void AddThemeListeners(cTextF& subject, std::size_t index);
  void Read(std::size_t index);
  void ShowCount();
  void LinkHandler(const QString& target) const;

  cPost& post_;
  int folder_;
  std::vector<Entry> entries_;
  std::optional<std::size_t> highlighted_;
  Ref<cTextF> view_;
  Ref<cTextF> countLine_;
  Ref<cTextF> idLine_;
  Ref<cControlBase> buttons_;
};
