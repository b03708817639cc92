/*
 * Shows clan members in a grid whose rows are made on demand, and keeps their roles and notes up
 * to date. The constructor stores the members in rows_, and the grid calls MakeRow by index when
 * it needs a row. MakeRow leaves a weak reference to the description text in the stored row.
 * SetRole and SetNote change the stored member first and then the text, if it stands, so a row
 * made later shows the new values too.
 */
#include "brindlefen/areas/clan/cClanMembers.h"

#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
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
  const auto grid = New<cGrid>(main, {.titles = options.titles,
                                      .cell = {.height = options.rowHeight},
                                      .columnsWidth = {options.widths.begin(), options.widths.end()},
                                      .columnDisabledArray = {1, 0, 0, 1, 0}});
  grid->ShowGrid();
  // Every member: a list higher than its room scrolls, whether or not its holder asked for the scroller.
  for (const Value& member : members) {
    // No description exists until MakeRow builds the row.
    rows_.push_back({member, nullptr});
  }
  // The count is taken once, so rows_ must be full by now; nothing resizes it afterwards, which
  // keeps each index valid.
  grid->SetLazyContent({.count = static_cast<int>(rows_.size())}, Weak([this, widths = options.widths](int index) {
                         return MakeRow(rows_[index], index, widths);
                       }));
  if (options.scroller || grid->Height() > options.height) {
    AddChild(grid, 5, 5);
    // The grid sits 5 from the top, and 10 less height leaves the same 5 below: a height of 220
    // gives a view of 210.
    ui::Scroll(*this, grid, options.height - 10);
  } else {
    AddChild(grid);
    ui::CenterX(*grid, Width());
  }
}

cGrid::Row cClanMembers::MakeRow(Row& row, int index, const std::vector<double>& widths) {
  const Value& member = row.member;
  // Needs at least four widths, since `at` throws on a shorter list.
  const auto description = ui::CellText(DescriptionText(member), widths.at(3) - 10);
  row.description = description;
  cGrid::Row cells = {ui::CellText(markup::Plain(QString::number(index + 1))), MakeHeroStatusSprite(member),
                      clan::CreateHeroInfoSprite(clan_, member, widths.at(2)), description};
  // The fifth width decides whether there is an options column. The cell is added even when it
  // holds no button, so that the row has as many cells as the grid has columns. The button is
  // shown to a leader on each row, and to others on their own.
  if (widths.size() >= 5) {
    const bool isOwn = member["hid"].Int() == clan_.GetHeroId();
    const auto cell = New<cControlBase>(main_);
    if (clan_.IsClanLeader() || isOwn) {
      ui::SkinButton(*cell, "gui/buttons/chat/options/", Weak([this, member] { clan_.ShowOptionsWindow(member); }));
    }
    cells.push_back(cell);
  }
  return cells;
}

Markup cClanMembers::DescriptionText(const Value& member) {
  return markup::Colored(markup::GOLD, NameOrNothing("clanrole", member["role"])) + "<br>" +
         markup::Plain(member["note"]);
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
  // With no text standing there is nothing to rewrite: the stored member already has the change,
  // and MakeRow will read it.
  if (!row.description) return;
  cTextF& description = *row.description.Lock();
  // The middle is taken before the text changes, because the new text may have another height. At
  // Y 10 and height 20 the middle is 20; if the height becomes 30, Y becomes 5.
  const double middle = description.Y() + description.Height() / 2;
  description.SetHtml(DescriptionText(row.member));
  description.SetY(Round(middle - description.Height() / 2));
}

Ref<DisplayObject> cClanMembers::MakeHeroStatusSprite(const Value& member) {
  const int status = member["status"].Int();
  // Statuses 1 and 6 give the map icon, 2 and 4 the battle icon, and every other number the city
  // icon.
  const char* name = status == 1 || status == 6 ? "map" : status == 2 || status == 4 ? "battle" : "city";
  const auto cell = New<cControlBase>(main_);
  const auto icon = ui::Image(*cell, QString("gui/hero/status/16/%1.png").arg(name));
  if (member["online"] == 0) icon->SetFilters({cAnimation::GREY});
  const Value battle = member["bid"];
  // The link to the battle depends on the battle id alone, not on the status that chose the icon.
  if (battle.Number() > 0) {
    ui::HandCursor(main_, *icon);
    icon->On(Event::PRESS, Weak([this, battle] { cUtils::ViewBattle(main_, battle); }));
  }
  return cell;
}
