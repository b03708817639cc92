/*
 * Shows the artefact types on offer as a scrolling grid and lets the player pick up to a set
 * number of them. The constructor sorts the offer into groups and lines, marks what was chosen
 * before, and only then gives the lines to a lazy list that calls MakeCell. A choice lives in two
 * places that Choose and Clear keep in step: the flag of the cell and the chosen_ list that Send
 * passes on. A cell that has no item yet takes its border and its grey from that state when it is
 * made.
 */
#include "brindlefen/areas/tavern/cContestItems.h"

#include <QMap>

#include "brindlefen/areas/tavern/cQuest.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/LooseIndex.h"
#include "platform/display/Bitmap.h"

namespace {

// The view is as wide as a full line, IN_ROW * PITCH = 6 * 50 = 300, so these numbers change
// together.
constexpr Point CONTENTS{400, 540}, VIEW{300, 430}, CELL{44, 44};
constexpr double PITCH = 50, GAP = 20;
constexpr int IN_ROW = 6, SELECTION_FRAME = 11;

}  // namespace

cContestItems::cContestItems(cMain& main, const Value& params)
    : cContestSetup(main, CONTENTS, _<cTavern>("Набор артефактов")), most_(params["ap"].Number()) {
  counter_ = ui::CenteredInert(*contents_, cTextF::TEXT_TYPE_SIMPLE, {}, title_->Bottom(), CONTENTS.x);

  QMap<double, std::vector<Value>> groups;
  for (const Value& tid : params["tids"]) groups[main.GetData()->Item(tid)["@SUB_ID"].Number()].push_back(tid);
  // Each group starts a line of its own; a line is the place of its first cell and the number of its cells.
  std::vector<std::pair<int, int>> lines;
  // The map is walked by ascending key. A first group of 8 types and a second of 3 give the lines
  // {0, 6}, {6, 2} and {8, 3}.
  for (const std::vector<Value>& group : groups) {
    for (std::size_t index = 0; index < group.size(); ++index) {
      if (index % IN_ROW == 0) lines.push_back({static_cast<int>(cells_.size()), 0});
      ++lines.back().second;
      cells_.push_back({.tid = group[index]});
    }
  }

  // In the grid's order; a chosen type that is not offered is dropped.
  const LooseIndex chosen(params["items"]);
  for (Cell& cell : cells_) {
    if (chosen.First(cell.tid) >= 0) Choose(cell, true);
  }

  // The cells are made as their lines come into sight, each as the choice stands then.
  const auto grid = contents_->Add<cControlBase>({.width = VIEW.x});
  // Read before the lambda below moves lines away.
  const int count = static_cast<int>(std::ssize(lines));
  const auto makeLine = [this, grid = grid.Get(), lines = std::move(lines)](int line) {
    const auto [first, count] = lines[line];
    for (int offset = 0; offset < count; ++offset)
      MakeCell(*grid, cells_[first + offset], offset * PITCH, line * PITCH);
  };
  lines_ = LazyList::Make(
      *grid,
      {.count = count, .makeRow = grid->Weak(makeLine), .pitch = PITCH, .gap = PITCH - CELL.y, .holdsLength = true});
  grid->SetHeight(std::max(grid->Height(), VIEW.y));
  grid->MoveTo({(CONTENTS.x - VIEW.x) / 2, counter_->Bottom() + GAP});
  ui::Scroll(*contents_, grid, VIEW.y);

  ShowCounter();
  clear_ = AddFrameButtons(grid->Y() + VIEW.y + 15);
  clear_->SetButtonDisabled();
  // A picture that loads while clear_ is still unset cannot enable the button, so the test is made
  // once more here.
  EnableClearWhenLoaded();
}

// The handlers keep a pointer to the cell, so cells_ must not grow or shrink once the constructor
// has filled it.
void cContestItems::MakeCell(cControlBase& grid, Cell& cell, double x, double y) {
  ++made_;
  cell.item = grid.Add<cCommonItem>({.p = {{"tid", cell.tid}},
                                     .box = {.x = x, .y = y, .width = CELL.x, .height = CELL.y},
                                     .image = ServerFile("pics/items/", cell.tid.Text(), ".png"),
                                     .onLoaded = Weak([this, cell = &cell] {
                                       // With the limit already reached, a picture that was not
                                       // there when the cell was made gets its grey now.
                                       if (!cell->chosen && chosen_.Size() >= most_) GreyUnchosen(true);
                                       ++loaded_;
                                       EnableClearWhenLoaded();
                                     })});
  if (cell.chosen) cell.item->SetItemBorder(SELECTION_FRAME);
  Grey(cell, chosen_.Size() >= most_);
  cell.item->On(Event::RELEASE, Weak([this, cell = &cell](const Event& event) { Click(*cell, event); }));
  cell.item->On(Event::RIGHT_RELEASE, Weak([this, cell = &cell](const Event& event) { Click(*cell, event); }));
}

// Once the pictures of the cells made so far have loaded; those of the lines still to come take the grey as they load.
void cContestItems::EnableClearWhenLoaded() {
  if (clear_ && loaded_ > 0 && loaded_ == made_) clear_->SetButtonEnabled();
}

void cContestItems::Click(Cell& cell, const Event& event) {
  if (event.type == Event::RIGHT_RELEASE || main_.GetKeys(event).ctrl) {
    main_.GetData()->ShowItemInfo({{"tid", cell.tid}});
    return;
  }
  MarkChanged();
  if (cell.chosen) {
    // Tested before the cell is given up: with a limit of 3 and 3 chosen the grey is lifted here,
    // whereas after Choose the size would be 2 and the test would fail.
    if (chosen_.Size() >= most_) GreyUnchosen(false);
    Choose(cell, false);
  } else if (chosen_.Size() < most_) {
    Choose(cell, true);
    if (chosen_.Size() >= most_) GreyUnchosen(true);
  }
  ShowCounter();
}

void cContestItems::Choose(Cell& cell, bool chosen) {
  cell.chosen = chosen;
  if (cell.item) cell.item->SetItemBorder(chosen ? SELECTION_FRAME : 0);
  if (chosen) {
    chosen_.Push(cell.tid);
    return;
  }
  // Leaves right after Remove, so the loop does not go on over shifted indices.
  for (int index = 0; index < chosen_.Size(); ++index) {
    if (chosen_[index] == cell.tid) return chosen_.Remove(index);
  }
}

// Only a loaded picture turns grey; a model stays as it is.
void cContestItems::GreyUnchosen(bool grey) {
  for (const Cell& cell : cells_) Grey(cell, grey);
}

void cContestItems::Grey(const Cell& cell, bool grey) {
  if (!cell.item) return;  // its line is not in sight yet
  const auto& picture = cell.item->GetImage();
  if (picture) picture->SetFilters(grey && !cell.chosen ? Filters{ui::GREYSCALE} : Filters{});
}

void cContestItems::ShowCounter() {
  counter_->SetHtml(_(this, "Выбрано артефактов %0 из %1", {chosen_.Size(), most_}));
  ui::CenterX(*counter_, CONTENTS.x);
}

void cContestItems::Send() { main_.Module<cQuest>().CommandSetMatchItems({{"i", chosen_}}); }

void cContestItems::Clear() {
  // With nothing chosen the window is not marked as changed, so closing it does not ask on this
  // account.
  if (chosen_.IsEmpty()) return;
  MarkChanged();
  for (Cell& cell : cells_) {
    cell.chosen = false;
    if (cell.item) cell.item->SetItemBorder(0);
  }
  chosen_ = Value::List();
  GreyUnchosen(false);
  ShowCounter();
}
