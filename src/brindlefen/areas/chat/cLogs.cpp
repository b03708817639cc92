/*
 * Shows one page of an event log as a grid of dates and events inside a pager. Page clicks and
 * ticks of the box go out through the owner's callbacks, and the owner hands each reply to
 * UpdateLogs, which sets the page number and refills the grid. Links in an event cell come back
 * through LinkHendler, which chooses what to open by the link's kind.
 */
#include "brindlefen/areas/chat/cLogs.h"

#include "brindlefen/areas/chat/LogLines.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

using namespace eventlog;

namespace {

constexpr double DATE_WIDTH = 110, ROW_HEIGHT = 20, LINE_HEIGHT = 16, TOOLTIP_WIDTH = 300;

}  // namespace

// The event column takes what the dates leave: a gridWidth of 500 gives 500 - 110 = 390.
cLogs::cLogs(cMain& main, const Options& options)
    : cControlBase(main),
      eventWidth_(options.gridWidth - DATE_WIDTH),
      height_(options.height.Or(cMain::WINDOW_HEIGHT)),
      importantOnly_(options.importantOnly) {
  grid_ = New<cGrid>(main, {.titles = {_(this, "Дата"), _(this, "Событие")},
                            .cell = {.height = ROW_HEIGHT},
                            .columnsWidth = {DATE_WIDTH, eventWidth_},
                            .style = 0,
                            .columnDisabledArray = {1, 0}});
  grid_->ShowGrid();
  pager_ =
      Add<cSimplePager>({.box = {.width = options.gridWidth, .height = options.height}, .OnClick = options.PagerClick});
  pager_->Show();
  pager_->SetContent(grid_);

  // Without a callback no box is made, importantBox_ stays empty and IsImportantTicked falls back
  // on the flag given at construction.
  if (!options.CheckboxClickFunction) return;
  const auto box =
      Add<cCheckbox>({.text = _(this, "Важные"), .fontSize = 12, .textColor = 0xFFFFFF, .isChecked = importantOnly_});
  importantBox_ = box;
  // The box is taken from the event, so the handler need not hold a reference to the control that
  // it hangs on.
  box->On(cCheckbox::CHANGE_VALUE, Weak([onClick = options.CheckboxClickFunction](Event& event) {
            onClick(event.target.As<cCheckbox>()->IsChecked());
          }));
}

bool cLogs::IsImportantTicked() const {
  const auto box = importantBox_.Lock();
  return box ? box->IsChecked() : importantOnly_;
}

QString cLogs::GetLog(const Value& type) { return TemplateOf(type.Int()); }

void cLogs::UpdateLogs(const Value& params) {
  const Value page = params["l"];
  // The reply counts pages from 0 and the pager from 1, so a "p" of 0 is shown as page 1.
  pager_->SetPageNumber(ToInt(page["p"].Number() + 1));
  // Every entry of the page, whatever page size the server chose: those that the pager's area cannot hold below the
  // titles scroll within it.
  const double room = height_ - grid_->Y() - ROW_HEIGHT;
  // With a height of 400 and the grid at y 30, the rows get 400 - 30 - 20 = 350, the 20 being the
  // row of titles.
  grid_->SetWholeContent(
      page["l"], Weak([this](const Value& entry) {
        const auto date = New<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                       .text = Markup::Escaped(cTimer::GetFullTime(entry["d"].Number(), false, true)),
                                       .align = Align::Center,
                                       .wordWrap = false,
                                       .fixedSize = true});
        return cGrid::Row{date, MakeEventCell(entry)};
      }),
      room);
}

Ref<DisplayObject> cLogs::MakeEventCell(const Value& entry) {
  // Made without wrapping or a fixed size, so that the width measured next is that of the whole
  // text. Text() is escaped again because the tooltip takes markup.
  const auto line =
      New<cTextF>({.type = cTextF::TEXT_TYPE_MINI, .text = MakeLine(entry), .wordWrap = false, .name = "event"});
  if (line->Width() > eventWidth_)
    ui::Tooltip(main_, *line, {.text = EscapeHtml(line->Text()), .align = Align::Left, .width = TOOLTIP_WIDTH}, {});
  // One line high: on a mobile device the text is larger, and so is its line, within the row.
  const double growth = line->Height() - line->UngrownBounds().height;
  // Only after the measuring may the size be fixed, or the tooltip test would compare the column
  // with itself. A line that has grown by 3 becomes 16 + 3 = 19 high; one grown by 6 stops at the
  // row's 20.
  line->SetAutoSize(AutoSize::None);
  line->Resize(eventWidth_, std::min(LINE_HEIGHT + growth, ROW_HEIGHT));
  line->On(Event::LINK, Weak([this](Event& event) { LinkHendler(event.text); }));
  return line;
}

// Kinds that need a numeric id use number and ignore a link without one, and a clan id of 0 is
// ignored too; the others pass the id on as it was read. An item link with an instance opens that
// instance and sends the first part as "tid"; without one it opens the item itself. An unknown
// kind does nothing.
void cLogs::LinkHendler(const QString& link) {
  const auto [kind, first, instance] = log_link::Read(link);
  const Value id = first, number = link_text::Number(first);
  const LinkRouter& links = main_.Links();
  if (kind == EVENT_TYPE_CLAN_INFO) {
    if (number.Exists() && number != 0) links.Open(link_kind::CLAN, {{"id", number}});
  } else if (kind == EVENT_TYPE_BATTLE) {
    cUtils::ViewBattle(main_, id);
  } else if (kind == EVENT_TYPE_OBJECT_DATA) {
    links.Open(link_kind::OBJECT, {{"id", id}});
  } else if (kind == EVENT_TYPE_ITEM_DATA && instance.isEmpty()) {
    links.Open(link_kind::ITEM, {{"id", id}});
  } else if (kind == EVENT_TYPE_ITEM_DATA) {
    links.Open(link_kind::ITEM_INSTANCE, {{"id", instance}, {"tid", id}});
  } else if (kind == EVENT_TYPE_HERO_DATA) {
    main_.GetData()->ShowHeroInteractionMenu(first);
  } else if (kind == EVENT_TYPE_MARKET_LOT_HISTORY) {
    links.Open(link_kind::MARKET_LOT, {{"id", id}});
  } else if (kind == EVENT_TYPE_AUCTION_LOT_HISTORY) {
    links.Open(link_kind::AUCTION_LOT, {{"id", id}});
  } else if (kind == EVENT_TYPE_TOURNEY) {
    if (number.Exists()) links.Open(link_kind::TOURNAMENT_BRANCH, {{"id", number}});
  } else if (kind == EVENT_TYPE_SIEGE) {
    if (number.Exists()) links.Open(link_kind::SIEGE, {{"id", number}});
  } else if (kind == EVENT_TYPE_CREDIT) {
    if (number.Exists()) links.Open(link_kind::CREDIT, {{"id", number}});
  } else if (kind == EVENT_TYPE_PURCHASE) {
    links.Open(link_kind::AUCTION_PURCHASE, {{"id", id}});
  }
}
