/*
 * Shows the list of autoevents on the left and the chosen one on the right, with a bar of filters
 * above. Choosing a row asks cHong for that event; ShowInfo then builds the right side, and its OK
 * button asks for the standings that ShowStandings draws beneath. The calls depend on that order,
 * because the standings need the panel that ShowInfo makes. The static helpers name an event and
 * its creator for both this list and the block of open events, and use no state of the tab.
 */
#include "brindlefen/areas/events/cHongAutoeventsTab.h"

#include "brindlefen/areas/events/EventsUi.h"
#include "brindlefen/areas/events/cAutoeventCreateWindow.h"
#include "brindlefen/areas/events/cHong.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckBoxGroup.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace {

// LIST_WIDTH is the width of the left panel. Its rows are 26 narrower, for a margin on each side
// and 16 more, and that sum is repeated in MakeAutoeventList and MakeEventRow, so change both
// together.
constexpr double MARGIN = 5, BAR_HEIGHT = 30, LIST_WIDTH = 300, ROW_HEIGHT = 50, FIELD_WIDTH = 40, ROW_GAP = 2;
// These are the values of the creator's check boxes, in the order of their labels, and go out as
// "t" in GetAdds.
constexpr int CREATOR_COUNCIL = 0, CREATOR_HERO = 1, CREATOR_ANY = 2;

// An empty field gives no number.
Value LevelOf(const cTextF& field) {
  // Null stands for no bound, which a typed 0 would not: "12" gives 12, "0" gives 0 and an empty
  // field gives null.
  const QString text = field.Text();
  return text.isEmpty() ? Value(nullptr) : Value(ToInt(ParseNumber(text)));
}

}  // namespace

cHongAutoeventsTab::cHongAutoeventsTab(cMain& main, const Value& params)
    : cControlBase(main, {.width = events::TAB_WIDTH, .height = events::TAB_HEIGHT}) {
  ClipTo(events::TAB_WIDTH, events::TAB_HEIGHT);
  // These are the same "t" and "o" that GetAdds makes, so the bar can come up as it was when the
  // list was asked for. Without them it starts with any creator and open events alone.
  const Value adds = params["adds"];
  const auto bar = Add<cControlBase>({.x = MARGIN, .width = events::TAB_WIDTH - 2 * MARGIN, .height = BAR_HEIGHT});
  const auto label = ui::Label(*bar, _(this, "Создатель") + ":");
  creatorType_ = bar->Add<cCheckBoxGroup>({.box = {.x = label->Right() + MARGIN},
                                           .labels = {_(this, "Совет Фракций"), _(this, "герой"), _(this, "любой")},
                                           .values = {CREATOR_COUNCIL, CREATOR_HERO, CREATOR_ANY},
                                           .checked = adds.Exists() ? adds["t"] : Value(CREATOR_ANY)});
  creatorType_->ShowGroup();
  onlyOpened_ = bar->Add<cCheckbox>({.box = {.x = creatorType_->Right() + MARGIN},
                                     .text = _(this, "только открытые"),
                                     .isChecked = adds.Exists() ? adds["o"].Truthy() : true});
  // Asks for the whole tab again with the present filters; changing a filter sends nothing by
  // itself.
  const auto refresh = events::SmallButton(*bar, _(this, "Обновить"), 80, Weak([this] {
    main_.Module<cHero>().CommandGetHongTab(cHong::HONG_TAB_ID_AUTOEVENTS, GetAdds());
  }),
                                           {onlyOpened_->Right() + MARGIN, 0});
  const auto create = events::SmallButton(*bar, _(this, "Создать"), 54,
                                          Weak([this] { main_.Module<cHong>().CommandAutoeventCreate(GetAdds()); }),
                                          {refresh->Right() + MARGIN, 0});
  // What the statistics should show is not decided yet.
  ui::SkinButton(*bar, "gui/buttons/help/", {}, {create->Right() + MARGIN, 0}, _(this, "Статистика"));
  // Runs after the last control has been added, as it centres the children that the bar has at
  // this moment.
  for (const auto& part : bar->Children()) ui::CenterY(*part, BAR_HEIGHT);

  const double top = BAR_HEIGHT + MARGIN, height = events::TAB_HEIGHT - top - 1;
  listPanel_ = events::Area(*this, {MARGIN, top, LIST_WIDTH, height});
  const auto list = MakeAutoeventList(params["l"]);
  listPanel_->AddChild(list, MARGIN, MARGIN);
  ui::Scroll(*listPanel_, list, height - 2 * MARGIN);
  // Three margins are taken off the width: left of the list, between the panels and at the right
  // edge. The panel stays empty until ShowInfo is called.
  infoPanel_ =
      events::Area(*this, {listPanel_->Right() + MARGIN, top, events::TAB_WIDTH - LIST_WIDTH - 3 * MARGIN, height});
}

cHongAutoeventsTab::~cHongAutoeventsTab() = default;

// Read afresh at each press of the buttons in the bar, so they send what is ticked at that time.
Value cHongAutoeventsTab::GetAdds() const {
  return {{"t", creatorType_->GetValue().Int()}, {"o", onlyOpened_->IsChecked()}};
}

// An event without a name takes its title from the catalogue by "taid". The others depend on who
// created them, and the hero's case must be tested first, because there the name is a catalogue
// key and not a record of texts by language.
Markup cHongAutoeventsTab::EventName(cMain& main, const Value& event) {
  const Value name = event["name"];
  if (!name.Exists()) return NameOf("autoevent", event["taid"]);
  if (event["hid"].Exists()) return NameOf("autoeventtype", name);
  // The player's language is tried first, then English. With a name in "en" and "ru" and the game
  // in "de", the English text is shown; with neither, the catalogue title below is used.
  for (const Value& own : {name[main.GetLaguage()], name["en"]}) {
    if (own.Exists()) return markup::Plain(own);
  }
  return NameOf("autoevent", event["taid"]);
}

// The presence of "hid" decides, as in EventName: an event without it belongs to the council.
Markup cHongAutoeventsTab::CreatorName(const Value& event) {
  return event["hid"].Exists() ? markup::Plain(event["hname"]) : _<cHong>("Совет Фракций");
}

// events_ and chosen_ change together, because chosen_ is an index into events_ and would point at
// another event after a new list.
Ref<cControlBase> cHongAutoeventsTab::MakeAutoeventList(const Value& list) {
  events_ = list;
  chosen_.reset();
  // Each row is made when it comes into sight, whatever the height that its name gives it.
  const auto column = New<cLazyView>(
      main_, {.box = {.width = LIST_WIDTH - 2 * MARGIN - 16},
              .list = {.count = list.Size(), .gap = ROW_GAP, .measured = Weak([this](int index) -> Ref<DisplayObject> {
                                                               return MakeEventRow(static_cast<std::size_t>(index));
                                                             })}});
  list_ = column;
  column->On(Event::OVER, Weak([this] { main_.GetCursor()->SetType(cCursor::TYPE_POINTER); }));
  column->On(Event::OUT, Weak([this] { main_.GetCursor()->SetType(cCursor::TYPE_DEFAULT); }));
  // A column taken away from under the mouse may get no OUT, and the pointer cursor would then
  // stay.
  column->On(Event::REMOVED_FROM_STAGE, Weak([this] { main_.GetCursor()->SetType(cCursor::TYPE_DEFAULT); }));
  return column;
}

// Called by the lazy list for a row that it needs, so everything is read from events_ by index and
// not kept from an earlier row.
Ref<cTextF> cHongAutoeventsTab::MakeEventRow(std::size_t index) {
  const Value event = events_[static_cast<int>(index)];
  const Markup text = EventName(main_, event) + "<br>" + _(this, "Создатель") + ": " + CreatorName(event) + "<br>" +
                      Markup::Escaped(cTimer::GetFullTime(event["dstart"].Number())) + " - " +
                      Markup::Escaped(cTimer::GetFullTime(event["dclose"].Number()));
  const auto row = New<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                .text = text,
                                .width = LIST_WIDTH - 2 * MARGIN - 16,
                                .height = ROW_HEIGHT,
                                .border = true});
  row->On(Event::PRESS, Weak([this, index] { Choose(index); }));
  // Gives the glow back to the chosen row when it is made again. An empty chosen_ equals no index.
  if (chosen_ == index) row->SetFilters(events::ChosenGlow());
  return row;
}

// Moves the glow from the old row to the new one, then asks for the event's details. A press that
// finds the list gone, or an index past its end, is ignored.
void cHongAutoeventsTab::Choose(std::size_t row) {
  const Ref<cLazyView> list = list_.Lock();
  if (!list || row >= static_cast<std::size_t>(events_.Size())) return;
  if (chosen_) {
    // The chosen row may have scrolled away and not be made now, so it is looked up and checked.
    // If it comes back later, MakeEventRow leaves it plain, since chosen_ has moved on.
    if (const Ref<DisplayObject> before = list->List().MadeRow(static_cast<int>(*chosen_))) before->SetFilters({});
  }
  chosen_ = row;
  if (const Ref<DisplayObject> shown = list->List().MadeRow(static_cast<int>(row)))
    shown->SetFilters(events::ChosenGlow());
  main_.Module<cHong>().CommandAutoeventInfo(events_[static_cast<int>(row)]["aid"]);
}

// Rebuilds the right side from nothing for each event. Destroying the old body also takes away the
// standings inside it, so those of one event are not left under another.
void cHongAutoeventsTab::ShowInfo(const Value& info) {
  if (!infoPanel_) return;
  if (infoBody_) infoBody_->Destroy();
  // Kept for the OK handler below, which sends it with the chosen indicator, hero type and levels.
  infoId_ = info["aid"];
  const double width = infoPanel_->Width();
  const auto body = infoPanel_->Add<cControlBase>({});
  infoBody_ = body;

  const auto indicatorLabel = ui::Label(*body, _(this, "Показатель"), {MARGIN, MARGIN});
  ListItems indicators;
  for (const Value& type : info["types"]) indicators.push_back({NameOf("autoeventtype", type), {{"id", type}}});
  indicator_ = body->Add<cList>({.box = {.x = 100, .y = MARGIN, .width = 200}, .items = indicators, .textSize = 12});
  const auto typeLabel = ui::Label(*body, _(this, "Тип героя"), {MARGIN, indicator_->Bottom() + MARGIN});
  heroType_ = body->Add<cList>({.box = {.x = 100, .y = typeLabel->Y(), .width = 200},
                                .items = events::HeroTypeItems(_(this, "Любой")),
                                .textSize = 12});
  const auto levelLabel = ui::Label(*body, _(this, "уровень"), {MARGIN, heroType_->Bottom() + MARGIN});
  minLevel_ = events::DigitsField(*body, {100, levelLabel->Y(), FIELD_WIDTH, 22}, info["lmin"].Text());
  const auto slash = ui::Label(*body, "/", {minLevel_->Right() + 2, levelLabel->Y()});
  maxLevel_ = events::DigitsField(*body, {slash->Right() + 2, levelLabel->Y(), FIELD_WIDTH, 22}, info["lmax"].Text());

  // The award is optional, and without it no cell is made.
  if (const Value award = info["award"]; award.Exists()) {
    const double count = award["c"].Number();
    // The count is changed on a copy, since the click handler below captures `award` and should
    // keep the real data.
    Value shown = award.Copy();
    // A single item gets an empty count, so no "1" is drawn on it; other counts are drawn in the
    // form that GetRankdeNumber gives.
    shown.Set("c", count == 1 ? QString() : cUtils::GetRankdeNumber(count));
    const Value extras = award["info"];
    // The look for a named item goes before the one for added parameters, so an item with both
    // gets the first.
    const auto cell = ui::ItemTypeCell(main_, award["tid"],
                                       {.p = shown,
                                        .showCount = true,
                                        .separateCount = false,
                                        .imageFilters = extras["named"].Truthy()       ? cUtils::GetNamedFilters()
                                                        : extras["addparams"].Truthy() ? cUtils::GetAddParamsFilters()
                                                                                       : Filters{}});
    // The full number is given in a tooltip from 1001 upwards; 1000 itself has none.
    if (count > 1000) ui::Tooltip(main_, *cell, {.text = Markup::Escaped(cUtils::GetSeparatedText(count))});
    body->AddChild(cell, indicator_->Right() + 2 * MARGIN, MARGIN);
    cell->SetItemBorder(11);
    cell->On(Event::CLICK, Weak([this, award] {
               // Copied again before keys are set, and replaced by an empty record if the award
               // has no "info". "d" and "dmax" are repeated under "art".
               Value input = award["info"].Exists() ? award["info"].Copy() : Value::Record();
               input.Set("tid", award["tid"]);
               input.Set("art", {{"d", award["info"]["d"]}, {"dmax", award["info"]["dmax"]}});
               main_.GetData()->ShowItemInfo(input);
             }));
  }
  // The fields are read at the press, and LevelOf turns an empty level into null.
  const auto ok = ui::OkButton(*body, Weak([this] {
    main_.Module<cHong>().CommandAutoeventData(infoId_, LevelOf(*minLevel_), LevelOf(*maxLevel_), heroType_->GetId(),
                                               indicator_->GetId());
  }));
  ok->MoveTo(Round((width - ok->Width()) / 2), maxLevel_->Bottom() + MARGIN);
  const double top = ok->Bottom() + MARGIN;
  // The standings get what is left below the button, and the clip keeps a long table from being
  // drawn past the panel.
  dataPanel_ = body->Add<cControlBase>({.x = MARGIN, .y = top, .width = width - 2 * MARGIN});
  dataPanel_->ClipTo(width - 2 * MARGIN, infoPanel_->Height() - top - MARGIN);
  // The lists open downwards over what lies below them.
  body->AddChild(heroType_);
  body->AddChild(indicator_);
}

// Does nothing before ShowInfo has made the panel. The previous grid is removed first, so a second
// press of OK replaces the table and does not lay another over it.
void cHongAutoeventsTab::ShowStandings(const Value& rows) {
  if (!dataPanel_) return;
  if (standings_) standings_->Destroy();
  const auto grid = dataPanel_->Add<cGrid>({.titles = {"#", _(this, "Герой"), _(this, "Очки")},
                                            .cell = {.height = 30},
                                            .columnsWidth = {30, 250, 90},
                                            .columnDisabledArray = {1, 0, 1}});
  grid->ShowGrid();
  // Every place: those that the panel cannot hold scroll within it.
  grid->SetWholeContent(
      rows, Weak([this](const Value& row, int place) -> cGrid::Row {
        const auto hero = events::HeroCell(
            main_, {{"id", row["hid"]}, {"name", row["hname"]}, {"level", row["hlevel"]}, {"rid", row["rid"]}});
        // Points of 0 are shown as a question mark, and others are grouped. The place counts from
        // 0, hence the 1 added in the line below.
        const QString points = row["c"].Number() == 0 ? "?" : Grouped(row["c"]);
        return {ui::CellText(Markup::Escaped(QString::number(place + 1))), hero, ui::CellText(Markup::Escaped(points))};
      }));
  standings_ = grid;
}

// Gives a title, a count and a function that makes the markup of one line by index, so a line is
// not made until it is asked for.
markup::ListBlock cHongAutoeventsTab::OpenEventsBlock(cMain& main, const Value& events) {
  std::vector<Value> list = events.Items();
  // Counted before the vector is moved into the function below, which owns the events from then
  // on.
  const int count = static_cast<int>(list.size());
  return {_<cHong>("Открытые соревнования в Гонге"), count, main.Weak([&main, list = std::move(list)](int index) {
            const Value& event = list[static_cast<std::size_t>(index)];
            Markup html = markup::Plain(index + 1) + ". " + EventName(main, event) + ". " + _<cHong>("Создатель") +
                          ": " + CreatorName(event) + ". " + _<cHong>("Завершение") + ": " +
                          Markup::Escaped(cTimer::GetFullTime(event["dclose"].Number())) + ". ";
            // The award adds a second line to the entry, with the item's name and its count: 1500
            // pieces appear as "x" and the grouped number.
            if (const Value award = event["award"]; award.Exists()) {
              html += "<br>" + _<cHong>("Награда") + ": " + NameOf("item", award["tid"]) + " x" +
                      Markup::Escaped(Grouped(award["c"])) + ". ";
            }
            return html + "<br>";
          })};
}

// Hands the window back as its base type, so a caller needs no knowledge of
// cAutoeventCreateWindow.
Ref<cWindow> cHongAutoeventsTab::MakeCreateWindow(cMain& main, const Value& params) {
  return New<cAutoeventCreateWindow>(main, params);
}
