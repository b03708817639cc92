#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cButton;
class cHero;
class cScrollArea;

// The compass's records: the places to which the hero moves at once, in one of three orders, with the player's notes.
class cBookmarksWindow : public cControlBase {
 public:
  using WorksFor = cHero;

  cBookmarksWindow(cMain& main, const Value& params);

  // The entries of the records, in the server's order: id, the place, the note and the names.
  static std::vector<Value> SaveTeleports(const Value& records);
  // An entry's row: its place on the minimap, the place and the note.
  static Markup TeleportLine(const Value& entry);

 private:
  void SortTeleports(int order = 1);
  void MakeTelepotsList();
  void Travel();
  void ShowNoteWindow(const Value& entry);

  std::vector<Value> teleports_;
  Ref<cScrollArea> list_;
  Ref<cButton> noteButton_;
};
