/*
 * Builds the table of clan members and keeps it current without a rebuild. The constructor makes a
 * grid row for each member and stores the member's record with its description cell in rows_.
 * SetRole and SetNote find the row by hero id, change the stored record and have Rewrite redraw
 * only that cell.
 */
#include "brindlefen/pGame/clan/cClanMembers.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pGame/clan/ClanWindows.h"
#include "brindlefen/pGraphics/cAnimation.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace clan {

Ref<cClanMembers> MakeClanMembersList(cClan& clan, const Value& members, const cClanMembers::Options& options) {
  return New<cClanMembers>(clan.GetMain(), clan, members, options);
}

}  // namespace clan

cClanMembers::cClanMembers(cMain& main, cClan& clan, const Value& members, const Options& options)
    : cControlBase(main, {.width = 700, .height = options.height}), clan_(clan) {
  // The fifth column, with the options button, appears only when the caller gives five widths or
  // more.
  const bool hasOptions = options.widths.size() >= 5;
  const auto grid = New<cGrid>(main, {.titles = options.titles,
                                      .cell = {.height = options.rowHeight},
                                      .columnsWidth = {options.widths.begin(), options.widths.end()},
                                      .columnDisabledArray = {1, 0, 0, 1, 0}});
  grid->ShowGrid();
  cGrid::Rows rows;
  int number = 0;
  for (const Value& member : members) {
    cGrid::Row row;
    row.push_back(ui::CellText(QString::number(++number)));
    row.push_back(MakeHeroStatusSprite(member));
    // Widths 2 and 3 are read for each member, so a list that isn't empty needs at least four.
    row.push_back(clan::CreateHeroInfoSprite(clan, member, options.widths.at(2)));
    const auto description = ui::CellText(DescriptionText(member), options.widths.at(3) - 10);
    row.push_back(description);
    rows_.push_back({member, description});
    if (hasOptions) {
      const bool isOwn = member["hid"].Int() == clan.GetHeroId();
      const auto cell = New<cControlBase>(main);
      // The leader gets the button on every row, other heroes only on their own. The empty cell is
      // still added, to keep the row as long as the others.
      if (clan.IsClanLeader() || isOwn) {
        ui::SkinButton(*cell, "gui/buttons/chat/options/", Weak([this, member] { clan_.ShowOptionsWindow(member); }));
      }
      row.push_back(cell);
    }
    rows.push_back(row);
  }
  grid->SetContent(rows);
  if (options.scroller) {
    AddChild(grid, 5, 5);
    // The grid starts 5 down and loses 10 in height, so a height of 400 shows 390 with 5 left at
    // either end.
    ui::Scroll(*this, grid, options.height - 10);
  } else {
    AddChild(grid);
    ui::CenterX(*grid, Width());
  }
}

QString cClanMembers::DescriptionText(const Value& member) {
  return markup::Gold(NameOf("clanrole", member["role"])) + "<br>" + markup::Plain(member["note"]);
}

void cClanMembers::SetRole(const Value& heroId, const Value& roleId) {
  for (Row& row : rows_) {
    if (row.member["hid"] != heroId) continue;
    row.member.Set("role", roleId);
    Rewrite(row);
  }
}

void cClanMembers::SetNote(const Value& heroId, const Value& note) {
  for (Row& row : rows_) {
    if (row.member["hid"] != heroId) continue;
    row.member.Set("note", note);
    Rewrite(row);
  }
}

// The cell stays centred in its grid cell.
void cClanMembers::Rewrite(Row& row) {
  // Measured before the text changes: a cell at 10 with height 20 has its middle at 20, and if it
  // grows to 40 it moves to 0.
  const double middle = row.description->Y() + row.description->Height() / 2;
  row.description->SetHtml(DescriptionText(row.member));
  row.description->SetY(Round(middle - row.description->Height() / 2));
}

Ref<DisplayObject> cClanMembers::MakeHeroStatusSprite(const Value& member) {
  const int status = member["status"].Int();
  // Any status outside 1, 6, 2 and 4 shows the city icon.
  const char* name = status == 1 || status == 6 ? "map" : status == 2 || status == 4 ? "battle" : "city";
  const auto cell = New<cControlBase>(main_);
  const auto icon = ui::Image(*cell, QString("gui/hero/status/16/%1.png").arg(name));
  if (member["online"] == 0) icon->SetFilters({cAnimation::GREY});
  const Value battle = member["bid"];
  if (battle.Number() > 0) {
    ui::HandCursor(main_, *icon);
    icon->On(Event::PRESS, Weak([this, battle] { cUtils::ViewBattle(main_, battle); }));
  }
  return cell;
}
