#pragma once

#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pControls/cGrid.h"

class cTextF;

// The members of a clan, one row each: number, status, hero, role and note, and the options button where the viewer
// may use it.
class cClanMembers : public cControlBase {
 public:
  using WorksFor = cClan;

  struct Options {
    MarkupList titles;           // one for each column; the fifth brings the options buttons
    std::vector<double> widths;  // of the columns
    double height = 220;
    double rowHeight = 30;
    bool scroller = false;
  };

  cClanMembers(cMain& main, cClan& clan, const Value& members, const Options& options);

  // Rewrite the role and note of a member; one that is not in the list changes nothing.
  void SetRole(const Value& heroId, const Value& roleId);
  void SetNote(const Value& heroId, const Value& note);

  // The role's name in gold, and the note on the next line.
  static Markup DescriptionText(const Value& member);

 private:
  // The description stands only while the row is in sight.
  struct Row {
    Value member;
    WeakRef<cTextF> description;
  };

  cGrid::Row MakeRow(Row& row, int index, const std::vector<double>& widths);
  Ref<DisplayObject> MakeHeroStatusSprite(const Value& member);
  void Rewrite(Row& row);

  cClan& clan_;
  std::vector<Row> rows_;
};

namespace clan {

// The grid of a clan's members.
Ref<cClanMembers> MakeClanMembersList(cClan& clan, const Value& members, const cClanMembers::Options& options);

}  // namespace clan
