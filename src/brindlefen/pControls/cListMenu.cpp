#include "brindlefen/pControls/cListMenu.h"

#include <algorithm>
#include <cmath>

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
  const double rowHeight = options.textSize != 0 ? options.textSize + 6 : 18;
  const Color fontColor = options.fontColor ? options.fontColor : 0xFFFFFF;
  const auto title = Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                  .text = options.title,
                                  .y = EMPTY_STEP,
                                  .color = cTextF::GOLD,
                                  .wordWrap = false,
                                  .mouseEnabled = false});
  title->ElideWithin(MOST_TEXT_WIDTH);

  const auto box = Add<cControlBase>({.y = title->Bottom()});
  const Color lit = options.changeFontColor ? options.changeFontColor : 0x000001;
  // The menu holds every row, and stands no higher than the window under its title and above the gap at its foot: rows
  // beyond scroll beside a bar, each made as it comes into sight.
  const double room = std::max(cMain::WINDOW_HEIGHT - title->Bottom() - 2 * EMPTY_STEP, 0.0);
  struct Rows {
    std::vector<Item> items;
    double height = 0;
    Ref<cControlBase> bar;  // lights the row under the pointer, as wide as every row
  };
  const auto rows = std::make_shared<Rows>(Rows{.items = options.items, .height = rowHeight});
  const auto text = [rows, fontColor, size = options.textSize.Or(11)](int index) {
    const auto row = New<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                  .text = rows->items[index].value,
                                  .x = EMPTY_STEP,
                                  .height = rows->height,
                                  .size = size,
                                  .color = fontColor,
                                  .autoSize = AutoSize::None,
                                  .wordWrap = false});
    if (row->Width() > MOST_TEXT_WIDTH) {
      row->ElideWithin(MOST_TEXT_WIDTH);
      row->SetFieldWidth(MOST_TEXT_WIDTH);
    }
    return row;
  };
  // The menu is as wide as the widest of the rows that it shows at first; a later row longer than that ends in an
  // ellipsis. Text that a mobile device shows larger takes taller rows, so that no row cuts its letters.
  double widest = title->Width();
  const int firstShown = static_cast<int>(std::min<double>(std::ssize(rows->items), 2 * room / rowHeight + 2));
  for (int index = 0; index < firstShown; ++index) {
    const auto probe = text(index);
    widest = std::max(widest, probe->Width());
    rows->height = std::max(rows->height, probe->TextHeight() + 2 * TextField::GUTTER);
    probe->Destroy();
  }
  const double width = options.width.Or(widest);
  rows->bar = New<cControlBase>(main, {.x = EMPTY_STEP,
                                       .width = width + 20,
                                       .height = rows->height,
                                       .backgroundColor = options.overColor,
                                       .backgroundAlpha = 1});
  rows->bar->SetVisible(false);
  const auto list = ui::EveryEntry(*box, std::ssize(rows->items), {}, {.pitch = rows->height, .length = room},
                                   Unowned([rows, text, fontColor, lit](int index) {
                                     const auto row = text(index);
                                     const double rowWidth = rows->bar->Width();
                                     if (row->Width() > rowWidth + EMPTY_STEP) row->ElideWithin(rowWidth);
                                     row->SetFieldWidth(rowWidth);
                                     row->SetFieldHeight(rows->height);
                                     if (const auto& action = rows->items[index].Callback)
                                       row->On(Event::RELEASE, action);
                                     FollowPointer(row, rows->bar, fontColor, lit);
                                     return row;
                                   }));
  if (const auto entries = list->GetHeld().content.Lock().As<Container>()) entries->AddChildAt(rows->bar, 0);
  box->SetHeight(box->Height() + EMPTY_STEP);
  ui::CenterX(*title, width + 10);

  if (options.noButton) return;
  const auto close = ui::CloseCross(
      *this, Weak([this] { Parent().As<cControlBase>() ? Parent()->Destroy() : Destroy(); }), {width + 4, 0});
  ui::CenterY(*close, title->Height(), title->Y());
}
