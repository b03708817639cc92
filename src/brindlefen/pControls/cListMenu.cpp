#include "brindlefen/pControls/cListMenu.h"

#include <algorithm>
#include <span>

#include "brindlefen/pControls/Ui.h"

namespace {

constexpr double EMPTY_STEP = 5;
// The menu stands within the window's width too: a title or a row that the server made longer ends in an ellipsis.
constexpr double MOST_TEXT_WIDTH = cMain::WINDOW_WIDTH - 60;

// The row lights up under the pointer.
void FollowPointer(const Ref<cTextF>& row, const Ref<cControlBase>& bar, Color normal, Color lit) {
  for (const EventType type : {Event::OVER, Event::OUT}) {
    row->On(type, row->Weak([row = row.Get(), bar, normal, lit](Event& event) {
      const bool isOver = event.type == Event::OVER;
      row->SetTextColor(isOver ? lit : normal);
      bar->SetY(row->Y());
      bar->SetVisible(isOver);
    }));
  }
}

}  // namespace

cListMenu::cListMenu(cMain& main, const Options& options) : cControlBase(main) {
  double rowHeight = options.textSize != 0 ? options.textSize + 6 : 18;
  const Color fontColor = options.fontColor ? options.fontColor : 0xFFFFFF;
  const auto title = Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                  .text = options.title,
                                  .y = EMPTY_STEP,
                                  .color = cTextF::GOLD,
                                  .wordWrap = false,
                                  .mouseEnabled = false});
  title->ElideWithin(MOST_TEXT_WIDTH);

  const auto box = Add<cControlBase>({.y = title->Bottom()});
  std::vector<Ref<cTextF>> rows;
  double widest = title->Width();
  // The menu stands whole, without a scroll bar, and no higher than the window, under its title and above the gap at
  // its foot: rows beyond would never be seen.
  const auto fitting = [&](double height) {
    return static_cast<std::size_t>(std::max((cMain::WINDOW_HEIGHT - title->Bottom() - 2 * EMPTY_STEP) / height, 0.0));
  };
  for (const Item& item : std::span(options.items).first(std::min(fitting(rowHeight), options.items.size()))) {
    rows.push_back(box->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                     .text = item.value,
                                     .x = EMPTY_STEP,
                                     .y = rows.size() * rowHeight,
                                     .height = rowHeight,
                                     .size = options.textSize.Or(11),
                                     .color = fontColor,
                                     .autoSize = AutoSize::None,
                                     .wordWrap = false}));
    if (item.Callback) rows.back()->On(Event::RELEASE, item.Callback);
    if (rows.back()->Width() > MOST_TEXT_WIDTH) {
      rows.back()->ElideWithin(MOST_TEXT_WIDTH);
      rows.back()->SetFieldWidth(MOST_TEXT_WIDTH);
    }
  }
  // Text that a mobile device shows larger takes taller rows, so that no row cuts its letters.
  for (const auto& row : rows) rowHeight = std::max(rowHeight, row->TextHeight() + 2 * TextField::GUTTER);
  while (rows.size() > fitting(rowHeight)) {
    rows.back()->Destroy();
    rows.pop_back();
  }
  for (const auto& row : rows) widest = std::max(widest, row->Width());
  for (std::size_t index = 0; index < rows.size(); ++index) {
    rows[index]->SetFieldHeight(rowHeight);
    rows[index]->SetY(index * rowHeight);
  }

  const double width = options.width.Or(widest);
  const auto bar = New<cControlBase>(main, {.x = EMPTY_STEP,
                                            .width = width + 20,
                                            .height = rowHeight,
                                            .backgroundColor = options.overColor,
                                            .backgroundAlpha = 1});
  bar->SetVisible(false);
  box->AddChildAt(bar, 0);
  for (const auto& row : rows) {
    row->SetFieldWidth(bar->Width());
    FollowPointer(row, bar, fontColor, options.changeFontColor ? options.changeFontColor : 0x000001);
  }
  box->SetHeight(box->Height() + EMPTY_STEP);
  ui::CenterX(*title, width + 10);

  if (options.noButton) return;
  const auto close = ui::CloseCross(
      *this, Weak([this] { Parent().As<cControlBase>() ? Parent()->Destroy() : Destroy(); }), {width + 4, 0});
  ui::CenterY(*close, title->Height(), title->Y());
}
