#include "brindlefen/areas/hero/cExchangesWindow.h"

#include <algorithm>
#include <memory>

#include "brindlefen/areas/hero/ServiceRules.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"

namespace {

constexpr double LIST_WIDTH = 400, LIST_HEIGHT = 420, LIST_TOP = 75, MOST_WIDTH = 730, SCROLL_WIDTH = 16;
constexpr double QUESTION_WIDTH = 380, QUESTION_MARGIN = 30, QUESTION_GAP = 8;
// The most goods of a question laid out whole in the message box; one of more stands in a text that scrolls.
constexpr int MOST_GOODS_IN_BOX = 200;

Markup ItemText(const Value& item) {
  Markup text = NameOf("item", item["tid"]) + " x" + markup::Plain(item["c"]);
  if (item["time"].Exists()) text += " (" + Markup::Escaped(cTimer::GetTime(item["time"].Number()).trimmed()) + ")";
  return text;
}

Markup ItemsText(const Value& items, const Markup& between) {
  MarkupList parts;
  for (const Value& item : items) parts << ItemText(item);
  return Joined(parts, between);
}

// A good to a line, each but the last followed by a comma, each line written only when it is shown; a list without
// goods leaves its line empty.
void AddItemLines(MadeLines& lines, const Value& items) {
  const auto goods = std::make_shared<const std::vector<Value>>(items.Items());
  const int count = static_cast<int>(goods->size());
  if (count == 0) lines << "";
  lines.AddMade(count, Unowned([goods, count](int index) {
                  const Markup text = ItemText((*goods)[index]);
                  return index + 1 < count ? text + "," : text;
                }));
}

}  // namespace

Markup cExchangesWindow::ExchangeQuestion(const Value& offer) {
  return _<cHero>("Обменять?") + "<br><br>" + ItemsText(offer["iin"], ", ") + "<br>" + _<cHero>("на") + "<br>" +
         ItemsText(offer["iout"], ", ");
}

MadeLines cExchangesWindow::ExchangeLines(const Value& offer) {
  MadeLines lines;
  lines << _<cHero>("Обменять?") << "";
  AddItemLines(lines, offer["iin"]);
  lines << _<cHero>("на");
  AddItemLines(lines, offer["iout"]);
  return lines;
}

cExchangesWindow::cExchangesWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.border = 3, .shadow = true, .isModal = true}}) {
  const hero::ExchangeSizes sizes = hero::MeasureExchanges(params["l"], LIST_HEIGHT);
  // The list widens to the whole grid, so that every offer's goods and button can be reached.
  const double listWidth = std::clamp(sizes.Width(), LIST_WIDTH, MOST_WIDTH);
  const double width = listWidth + SCROLL_WIDTH, height = LIST_TOP + LIST_HEIGHT + 5;
  const auto contents = New<cControlBase>(main, {.width = width, .height = height});
  ui::CancelButton(*contents, Weak([this] { Destroy(); }), {width - ui::OK_BUTTON_WIDTH, 0});
  const auto title = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Обмен"), 0, width);
  const auto heads =
      ui::CenteredInert(*contents, cTextF::TEXT_TYPE_SIMPLE, _(this, "Отдать  -&gt; Получить"), title->Bottom(), width);
  ui::CenteredInert(*contents, cTextF::TEXT_TYPE_SIMPLE, TextOf("dialog", params["did"]), heads->Bottom(), width);
  const auto grid = contents->Add<cGrid>({.box = {.y = LIST_TOP},
                                          .cell = {.height = sizes.rowHeight},
                                          .columnsWidth = {sizes.giveWidth, sizes.middleWidth, sizes.getWidth},
                                          .rowsHeight = RowsHeight(sizes),
                                          .style = 1});
  grid->SetLazyContent(params["l"], Weak([this, sizes](const Value& offer, int index) {
                         return MakeExchangeRow(offer, sizes.HeightOf(index));
                       }));
  if (!params["l"].IsEmpty()) ui::Scroll(*contents, grid, LIST_HEIGHT);
  contents->ClipTo(width, height);
  ClipTo(width + 30, height + 30);
  SetContents(contents);
}

std::vector<Real> cExchangesWindow::RowsHeight(const hero::ExchangeSizes& sizes) {
  if (sizes.ownHeights.empty()) return {};
  // The grid counts its title row first.
  std::vector<Real> heights{0};
  heights.reserve(sizes.ownHeights.size() + 1);
  heights.insert(heights.end(), sizes.ownHeights.begin(), sizes.ownHeights.end());
  return heights;
}

cGrid::Row cExchangesWindow::MakeExchangeRow(const Value& offer, double rowHeight, int maxIn, int maxOut,
                                             double itemSize) {
  if (rowHeight <= LIST_HEIGHT) {
    return {ItemsCell(offer["iin"], maxIn, itemSize), MakeExchangeButton(offer),
            ItemsCell(offer["iout"], maxOut, itemSize)};
  }
  // A row higher than the list shows its goods and its button in the middle of what the list shows of it, rather than
  // in the middle of the row where they would stand out of sight: its button, and goods that the list holds whole, stay
  // there as the row is scrolled through. The goods are made as the list scrolls them into sight, which they hear
  // through what holds them.
  cGrid::Row row;
  const auto inSight = [&](const Function<Ref<cControlBase>(const Ref<DisplayObject>&)>& make) {
    const auto holder = New<cControlBase>(main_, {.height = rowHeight});
    const Ref<cControlBase> content = make(holder);
    content->SetY(std::max(std::round((LIST_HEIGHT - content->Height()) / 2), 0.0));
    holder->AddChild(content);
    if (content->Height() <= LIST_HEIGHT) ui::KeepInSight(*holder, content);
    row.push_back(holder);
  };
  inSight(Unowned([&](const Ref<DisplayObject>& view) { return ItemsCell(offer["iin"], maxIn, itemSize, view); }));
  inSight(Unowned([&](const Ref<DisplayObject>&) { return MakeExchangeButton(offer); }));
  inSight(Unowned([&](const Ref<DisplayObject>& view) { return ItemsCell(offer["iout"], maxOut, itemSize, view); }));
  return row;
}

Ref<cControlBase> cExchangesWindow::ItemsCell(const Value& items, int inLine, double itemSize,
                                              const Ref<DisplayObject>& view) {
  // The squares are made as the list scrolls them into sight, so that a long offer costs what the view shows.
  const auto cell = New<cItemsControll>(main_, {.itemWidth = ui::ITEM_CELL_SIZE,
                                                .itemHeight = ui::ITEM_CELL_SIZE,
                                                .indent = itemSize - ui::ITEM_CELL_SIZE,
                                                .indentY = itemSize - ui::ITEM_CELL_SIZE,
                                                .inRow = inLine});
  const auto goods = std::make_shared<const std::vector<Value>>(items.Items());
  cell->SetLazyItems({.count = static_cast<int>(goods->size()), .view = view}, Weak([this, goods, itemSize](int index) {
                       const Value item = (*goods)[index];
                       // A count written as a word ends within the item's room, so that it lies over no count beside
                       // it.
                       cCommonItem::Options looks = ui::ItemCellOptions({{"tid", item["tid"]}, {"c", item["c"]}});
                       looks.countRoom = itemSize;
                       const auto square = New<cCommonItem>(main_, looks);
                       square->On(Event::PRESS, Weak([this, item](Event& event) {
                                    event.Stop();
                                    const Value input = {{"tid", item["tid"]}};
                                    for (const char* key : {"sp", "addparams", "named", "jewelry", "pic"}) {
                                      if (item[key].Exists()) input.Set(key, item[key]);
                                    }
                                    main_.GetData()->ShowItemInfo(input);
                                  }));
                       return square;
                     }));
  return cell;
}

Ref<cControlBase> cExchangesWindow::MakeExchangeButton(const Value& offer) {
  const auto cell = New<cControlBase>(main_);
  ui::SkinButton(*cell, "gui/buttons/exchange/", Weak([this, offer] { AskToExchange(offer); }));
  return cell;
}

void cExchangesWindow::AskToExchange(const Value& offer) {
  const Callback<> exchange = Weak([this, id = offer["id"]] { main_.Module<cHero>().CommandExchange(id); });
  // The exchange is of the whole offer, and the question names every good of it: in the message box where its text
  // fits the screen, else one good to a line in a text that scrolls beside a bar.
  if (offer["iin"].Size() + offer["iout"].Size() <= MOST_GOODS_IN_BOX) {
    const cDialog::Options question{
        .text = ExchangeQuestion(offer), .width = 400, .height = 220, .isModal = true, .OnOk = exchange};
    if (cDialog::FitsTheScreen(question)) {
      cDialog::ShowDialog(main_, question);
      return;
    }
  }
  const auto contents = New<cControlBase>(main_);
  const double room = cMain::WINDOW_HEIGHT - QUESTION_MARGIN - QUESTION_GAP - ui::BUTTON_HEIGHT;
  const double bottom = ui::QuestionText(*contents, ExchangeLines(offer), QUESTION_WIDTH, room);
  const auto window = std::make_shared<WeakRef<cWindow>>();
  const auto close = [window] {
    if (const auto open = window->Lock()) open->Destroy();
  };
  const Callback<> confirm = Weak([close, exchange] {
    close();
    exchange();
  });
  ui::OkCancelRow(*contents, {QUESTION_WIDTH / 2, bottom + QUESTION_GAP}, confirm, Weak(close));
  // Enter confirms and Esc closes, as in the message box.
  const auto framed =
      ui::Framed(contents, {QUESTION_MARGIN, QUESTION_MARGIN}, {.shadow = true, .isModal = true, .OnEscClose = [] {}});
  framed->On(Event::KEY_PRESS, Weak([confirm](Event& event) {
               if (event.keyCode == KEY_ENTER) confirm();
             }));
  *window = framed;
  ui::ShowCentered(main_, framed);
  framed->TakeFocus();
}
