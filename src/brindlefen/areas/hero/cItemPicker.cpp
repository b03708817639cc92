/*
 * Runs the choice of one item from a grid and the answer that follows it. The constructor turns
 * the items into cell records, builds the grid, the caller's controls and the buttons, and sizes
 * the window to them. A button, or a click on a cell if the options say so, leads to Ask, which
 * takes the selected record, puts the question and then calls the answer's send. Selected reads
 * the grid's current cell, so the caller's callbacks can use it while the window is open.
 */
#include "brindlefen/areas/hero/cItemPicker.h"

#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double GAP = 10, SCROLL_WIDTH = 20;
constexpr const char* FIELDS[] = {"id",       "tid", "c",     "d",         "dmax", "sp", "jewelry", "pet", "creator",
                                  "for_hero", "pic", "named", "addparams", "cid",  "cn", "cl",      "cr"};

}  // namespace

// The local clock is rounded up to a whole second and moved by the server's difference. An expiry
// of 1000, a clock of 939.2 and a difference of 10 give 1000 - 940 - 10 = 50. An item past its
// expiry gives a negative number, not zero.
Value cItemPicker::SecondsLeft(const Value& expiry) {
  if (!expiry.Truthy()) return {};
  const double now = std::ceil(static_cast<double>(Clock::UnixMs()) / 1000);
  return expiry.Number() - now - cUtils::GetDifferenceServerTime();
}

// Copies the listed keys that the art has, but replaces "time": the art holds a moment of expiry,
// the record the seconds left when it was made.
Value cItemPicker::Record(const Value& art) {
  const Value record = Value::Record();
  for (const char* key : FIELDS) {
    if (art[key].Exists()) record.Set(key, art[key]);
  }
  record.Set("time", SecondsLeft(art["time"]));
  return record;
}

cItemPicker::cItemPicker(cMain& main, const Options& options)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.border = 3, .shadow = true, .isModal = true, .isDraggable = options.isDraggable}}),
      options_(options) {
  const double gridWidth = ui::ItemCellsLength(options.inRow);
  const double width = options.width.Or(gridWidth + SCROLL_WIDTH + 2 * GAP);
  const auto contents = New<cControlBase>(main, {.width = width});
  // The title gives up a button's width on both sides when the cross is shown, so that it stays
  // centred and does not run under it.
  const auto title = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, options.title, 0,
                                       options.closeButton ? width - 2 * ui::OK_BUTTON_WIDTH : width);
  if (options.closeButton) ui::CenterX(*title, width);
  if (options.closeButton) ui::CancelButton(*contents, Weak([this] { Destroy(); }), {width - ui::OK_BUTTON_WIDTH, 0});

  // The records are taken as the window opens; a long list's cells are made as they scroll into view.
  std::vector<Value> records;
  for (const Value& art : options.items) {
    const int number = static_cast<int>(records.size());
    records.push_back(options.record ? options.record(art, number) : Record(art));
  }
  const bool any = !records.empty();
  const double gridTop = std::max(title->Bottom(), options.closeButton ? ui::BUTTON_HEIGHT : 0.0) + GAP;
  const double viewHeight = ui::ItemCellsLength(options.visibleRows);
  const auto holder = contents->Add<cControlBase>({.x = Round((width - gridWidth - SCROLL_WIDTH) / 2), .y = gridTop});
  grid_ = ui::ItemCellGrid(*holder, {.box = {.width = gridWidth},
                                     .inRow = options.inRow,
                                     .selectable = any,
                                     .selectFirstItem = any && options.selectFirst,
                                     .OnClick = Weak([this](const Value& record) {
                                       // The caller hears of the selection before the first
                                       // answer's question is put.
                                       options_.onSelect(record, *this);
                                       if (options_.answerOnClick && !options_.answers.empty())
                                         Ask(options_.answers.front());
                                     }),
                                     .ctrlClick = Weak([this](const Value& record) {
                                       options_.info ? options_.info(record) : ShowItemInfo(record);
                                     })});
  // The larger of the two numbers: 4 items with the default of 15 give 11 empty cells after them,
  // 20 items give 20 cells. It must be taken before the records are moved into the callback below,
  // which leaves the vector without them.
  const int cellCount = std::max(static_cast<int>(records.size()), options.leastCells);
  grid_->SetLazyItems({.count = cellCount}, Weak([this, records = std::move(records)](int index) {
                        return index < std::ssize(records) ? MakeCell(records[index])
                                                           : ui::MakeItemCell(main_, ui::ItemCellRecord({}));
                      }));
  ui::Scroll(*holder, grid_, viewHeight);
  double y = gridTop + viewHeight + GAP;
  // The controls are added after grid_ is set, so they may already ask for the selection. The
  // bottom they return is where the buttons go.
  if (options.controls) y = options.controls(*this, *contents, y, width) + GAP;

  // With the cross there are no answer buttons, so an answer can then go out through answerOnClick
  // alone.
  if (!options.closeButton) {
    std::vector<Ref<cButton>> buttons;
    for (const Answer& answer : options.answers) {
      const auto press = Weak([this, answer] { Ask(answer); });
      buttons.push_back(answer.label.isEmpty() ? ui::OkButton(*contents, press)
                                               : ui::TextButton(*contents, answer.label, 80, press));
    }
    const auto cancel = Weak([this] { Destroy(); });
    if (options.answers.size() > 1) {
      buttons.push_back(ui::TextButton(*contents, _(this, "Отмена"), 80, cancel));
    } else {
      buttons.push_back(ui::CancelButton(*contents, cancel));
    }
    // Centres the buttons as one group by their real widths. Three of 80 take 240 + 2 * 10 = 260;
    // in a width of 400 they stand at 70, 160 and 250.
    double row = 0;
    for (const auto& button : buttons) row += button->Width();
    row += GAP * (std::ssize(buttons) - 1);
    double x = Round((width - row) / 2);
    for (const auto& button : buttons) {
      button->SetX(x);
      button->SetY(y);
      x += button->Width() + GAP;
    }
    y += ui::BUTTON_HEIGHT;
  }
  const double height = options.height.Or(y + GAP);
  contents->ClipTo(width, height);
  ClipTo(width + 30, height + 30);
  SetContents(contents);
}

Value cItemPicker::Selected() const { return grid_ ? grid_->GetCurrentItemData() : Value(); }

void cItemPicker::ShowItemInfo(const Value& record) const {
  const Value input = {{"tid", record["tid"]}, {"art", {{"d", record["d"]}, {"dmax", record["dmax"]}}}};
  if (record["time"].Exists()) input.Set("liveTime", record["time"]);
  for (const char* key :
       {"sp", "cid", "cn", "cl", "cr", "pet", "creator", "for_hero", "jewelry", "pic", "named", "addparams"}) {
    if (record[key].Exists()) input.Set(key, record[key]);
  }
  main_.GetData()->ShowItemInfo(input);
}

// Nothing happens on a missing selection, on an empty cell, or in a WIDE picker on a record whose
// id is not positive.
void cItemPicker::Ask(const Answer& answer) {
  const Value record = Selected();
  if (!record.Exists() || ui::IsEmptyItemCell(record)) return;
  if (options_.inRow == WIDE && record["id"].Number() <= 0) return;
  // The record is captured here, so the answer concerns the item that the question named even if
  // the selection changes meanwhile. The check also runs for an answer without a question. Sending
  // comes before Destroy because send is given this window.
  const Callback<> send = Weak([this, answer, record] {
    if (answer.check && !answer.check(record)) return;
    answer.send(record, *this);
    if (!options_.keepOpen) Destroy();
  });
  if (!answer.question) return send();
  const Markup question = answer.question(record, *this);
  // An empty question cancels the answer: nothing is asked or sent, and the window stays.
  if (question.isEmpty()) return;
  ui::Ask(main_, question, send, {350, answer.heightFor ? answer.heightFor(record) : answer.questionHeight});
}

Ref<cCommonItem> cItemPicker::MakeCell(const Value& record) {
  cCommonItem::Options looks = ui::ItemCellOptions(record);
  // An empty cell shows no count even when the options ask for counts.
  looks.showCount = options_.showCount && !ui::IsEmptyItemCell(record);
  // Many cells show the same few pictures: the store decodes each once, and each glow is made once.
  const bool isModel = main_.GetData()->Item(record["tid"])["@MODEL"] == "1";
  looks.useCache = !isModel;
  if (options_.glow) {
    if (record["named"].Truthy()) {
      looks.imageFilters = cUtils::GetNamedFilters();
      // The key must differ for each glow, or a picture with one filter could be taken for the
      // same picture with another: "a.gif" becomes "a.gif#named" or "a.gif#addparams".
      looks.filteredKey = looks.image + "#named";
    } else if (record["addparams"].Truthy()) {
      looks.imageFilters = cUtils::GetAddParamsFilters();
      looks.filteredKey = looks.image + "#addparams";
    }
  }
  if (options_.tooltip) {
    looks.tooltip = options_.tooltip(record);
    looks.tipAlign = options_.tooltipAlign;
  }
  return New<cCommonItem>(main_, looks);
}
