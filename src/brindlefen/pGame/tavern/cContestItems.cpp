/*
 * Lets the player pick artifacts from an offered set, up to a limit, in a scrolled grid grouped by
 * the catalogue's @SUB_ID. The choice is held twice, as a flag on each cell and as the list
 * chosen_ that is sent, and the two must change together. Once the limit is reached the unchosen
 * pictures turn grey until a place is free again. Pictures load in their own time, so the load
 * handler repeats the greying and counts towards enabling the clear button.
 */
#include "brindlefen/pGame/tavern/cContestItems.h"

#include <QMap>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGame/tavern/cQuest.h"
#include "platform/display/Bitmap.h"

namespace {

constexpr Point CONTENTS{400, 540}, VIEW{300, 430}, CELL{44, 44};
// Six cells at a pitch of 50 fill the 300 of VIEW's width, so these values change together.
constexpr double PITCH = 50, GAP = 20;
constexpr int IN_ROW = 6, SELECTION_FRAME = 11;

}  // namespace

cContestItems::cContestItems(cMain& main, const Value& params)
    : cContestSetup(main, CONTENTS, _<cTavern>("Набор артефактов")), most_(params["ap"].Number()) {
  counter_ = ui::CenteredInert(*contents_, cTextF::TEXT_TYPE_SIMPLE, {}, title_->Bottom(), CONTENTS.x);

  // The map orders the groups by number; inside a group the offered order stays.
  QMap<double, std::vector<Value>> groups;
  for (const Value& tid : params["tids"]) groups[main.GetData()->Item(tid)["@SUB_ID"].Number()].push_back(tid);
  std::size_t total = 0;
  for (const auto& group : groups) total += group.size();
  // The handlers below keep pointers into cells_, so the vector must not reallocate while it is
  // filled. Reserving the full total ensures that.
  cells_.reserve(total);

  const auto grid = contents_->Add<cControlBase>({.width = VIEW.x});
  double y = 0;
  for (const std::vector<Value>& group : groups) {
    for (std::size_t index = 0; index < group.size(); ++index) {
      // Starts a new line before the seventh cell of a group, and the step after the loop closes
      // the group's last line, so two groups never share one.
      if (index > 0 && index % IN_ROW == 0) y += PITCH;
      cells_.push_back({.tid = group[index]});
      Cell* cell = &cells_.back();
      cell->item =
          grid->Add<cCommonItem>({.p = {{"tid", group[index]}},
                                  .box = {.x = (index % IN_ROW) * PITCH, .y = y, .width = CELL.x, .height = CELL.y},
                                  .image = "pics/items/" + group[index].Text() + ".png",
                                  .onLoaded = Weak([this, cell] {
                                    // A picture that arrives after the limit was reached missed
                                    // the earlier greying, which skips cells without a picture.
                                    if (!cell->chosen && chosen_.Size() >= most_) GreyUnchosen(true);
                                    // clear_ is still empty if a picture loads during
                                    // construction; the check at the end of the constructor covers
                                    // that case.
                                    if (++loaded_ == std::ssize(cells_) && clear_) clear_->SetButtonEnabled();
                                  })});
      cell->item->On(Event::RELEASE, Weak([this, cell](const Event& event) { Click(*cell, event); }));
      cell->item->On(Event::RIGHT_RELEASE, Weak([this, cell](const Event& event) { Click(*cell, event); }));
    }
    y += PITCH;
  }
  grid->SetHeight(std::max(grid->Height(), VIEW.y));
  grid->MoveTo({(CONTENTS.x - VIEW.x) / 2, counter_->Bottom() + GAP});
  ui::Scroll(*contents_, grid, VIEW.y);

  // In the grid's order; a chosen type that is not offered is dropped.
  for (Cell& cell : cells_) {
    if (params["items"].Contains(cell.tid)) Choose(cell, true);
  }
  if (chosen_.Size() >= most_) GreyUnchosen(true);
  ShowCounter();
  clear_ = AddFrameButtons(grid->Y() + VIEW.y + 15);
  clear_->SetButtonDisabled();
  if (loaded_ == std::ssize(cells_) && !cells_.empty()) clear_->SetButtonEnabled();
}

void cContestItems::Click(Cell& cell, const Event& event) {
  if (event.type == Event::RIGHT_RELEASE || main_.GetKeys(event).ctrl) {
    main_.GetData()->ShowItemInfo({{"tid", cell.tid}});
    return;
  }
  MarkChanged();
  if (cell.chosen) {
    // Tested before the cell is removed, because only a full list has grey pictures to restore.
    if (chosen_.Size() >= most_) GreyUnchosen(false);
    Choose(cell, false);
  } else if (chosen_.Size() < most_) {
    Choose(cell, true);
    if (chosen_.Size() >= most_) GreyUnchosen(true);
  }
  ShowCounter();
}

// Updates the flag, the border and the list for one cell. The limit, the greying and the counter
// are left to the caller.
void cContestItems::Choose(Cell& cell, bool chosen) {
  cell.chosen = chosen;
  cell.item->SetItemBorder(chosen ? SELECTION_FRAME : 0);
  if (chosen) {
    chosen_.Push(cell.tid);
    return;
  }
  for (int index = 0; index < chosen_.Size(); ++index) {
    // Leaves at once, as removing an entry shifts those behind it.
    if (chosen_[index] == cell.tid) return chosen_.Remove(index);
  }
}

// Only a loaded picture turns grey; a model stays as it is.
void cContestItems::GreyUnchosen(bool grey) {
  for (const Cell& cell : cells_) {
    const auto& picture = cell.item->GetImage();
    if (picture) picture->SetFilters(grey && !cell.chosen ? Filters{ui::GREYSCALE} : Filters{});
  }
}

void cContestItems::ShowCounter() {
  counter_->SetHtml(_(this, "Выбрано артефактов %0 из %1", {chosen_.Size(), most_}));
  // Centred again because the new text may differ in width.
  ui::CenterX(*counter_, CONTENTS.x);
}

void cContestItems::Send() { main_.Module<cQuest>().CommandSetMatchItems({{"i", chosen_}}); }

void cContestItems::Clear() {
  if (chosen_.IsEmpty()) return;
  MarkChanged();
  // Resets the cells directly and replaces the list afterwards, which avoids a search through
  // chosen_ for each cell.
  for (Cell& cell : cells_) {
    cell.chosen = false;
    cell.item->SetItemBorder(0);
  }
  chosen_ = Value::List();
  GreyUnchosen(false);
  ShowCounter();
}
