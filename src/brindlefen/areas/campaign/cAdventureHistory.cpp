/*
 * Builds one page of past adventures as cards inside a pager, with a drop-down of adventure types
 * as the filter. The constructor takes everything from one payload and then sets the drop-down
 * back to the filter that the payload names. Turning a page or choosing a type changes no card
 * here: both go through Ask, which sends a command with the page and the type. The cards, and the
 * hero lines in their side columns, are made lazily from vectors that the callbacks keep alive.
 */
#include "brindlefen/areas/campaign/cAdventureHistory.h"

#include <memory>

#include "brindlefen/areas/campaign/CampaignCommands.h"
#include "brindlefen/areas/campaign/cAdventureContent.h"
#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/areas/tavern/TavernRules.h"
#include "brindlefen/areas/tavern/cTavern.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/LooseIndex.h"

namespace {

constexpr Point AREA{660, 350}, LIST{660, 320};
// Three cards and two gaps fill LIST exactly, 3 * 100 + 2 * 10 = 320, so a change to CARD,
// CARD_GAP or LIST moves the point at which a page begins to scroll.
constexpr double CARD = 100, CARD_GAP = 10, PREVIEW = 90, GAP = 5, FILTER_WIDTH = 200, INSET = 8, BAR_WIDTH = 16;
constexpr int HEROES_UNSCROLLED = 5;

// Win and loss have colours of their own; a hero with any other status is drawn white.
Color StatusColor(const Value& status) {
  switch (status.Int()) {
    case cTavern::ADV_HERO_STATUS_WIN:
      return 0xFFE794;
    case cTavern::ADV_HERO_STATUS_LOSE:
      return 0xAAAAAA;
    default:
      return 0xFFFFFF;
  }
}

}  // namespace

cAdventureHistory::cAdventureHistory(cMain& main, const Value& params)
    : cControlBase(main, {.width = AREA.x, .height = AREA.y}) {
  adventureHistoryPager_ =
      Add<cSimplePager>({.box = {.width = AREA.x, .height = AREA.y}, .OnClick = Weak([this](int page) { Ask(page); })});
  adventureHistoryPager_->Show();
  // The payload counts pages from 0 and the pager from 1, so `p` 0 is shown as page 1; Ask takes
  // the one off again.
  adventureHistoryPager_->SetPageNumber(params["p"].Int() + 1);
  adventureHistoryPager_->SetContent(MakeAdventureHistory(params));

  adventureTypesList_ = MakeAdventureTypesList();
  const Value filter = params["t"];
  // The id 0 belongs to the entry for all adventures, so a filter of 0 leaves the list as it was
  // made.
  if (filter.Number() != 0) {
    const Value types = main.Module<cTavern>().GetAdventureTypes();
    for (int index = 0; index < types.Size(); ++index) {
      // The entry for all adventures stands first, so the rows lie one behind the types: the type
      // at index 2 is row 3. A filter that matches no type selects nothing.
      if (types[index] == filter)
        adventureTypesList_->SetValue(index + 1, __("adventure::name::" + filter.Text()), false);
    }
  }
}

Ref<cList> cAdventureHistory::MakeAdventureTypesList() {
  ListItems entries = {{_(this, "Все приключения"), {{"id", 0}}}};
  for (const Value& id : main_.Module<cTavern>().GetAdventureTypes()) entries.push_back({.data = {{"id", id}}});
  // A type's name is looked up when its row is shown.
  const auto text = Unowned([](const Value& entry) -> Markup { return __("adventure::name::" + entry["id"].Text()); });
  const auto list = Add<cList>({.box = {.width = FILTER_WIDTH},
                                .items = entries,
                                .TextOf = text,
                                .numItems = std::max(1, static_cast<int>(entries.size())),
                                .textSize = 10});
  list->On(cList::CHANGE_VALUE, Weak([this] { Ask(adventureHistoryPager_->GetPageNumber()); }));
  return list;
}

// The pager and the drop-down both end here, so a request carries the page and the filter
// together; page 3 of the pager goes out as `p` 2. It reads adventureTypesList_, which the
// constructor sets after the pager, so it must not run before that.
void cAdventureHistory::Ask(int page) {
  campaign::CommandAdvHistory(main_, {{"p", page - 1}, {"t", adventureTypesList_->GetId()}});
}

Ref<cControlBase> cAdventureHistory::MakeAdventureHistory(const Value& params) {
  const auto list = New<cControlBase>(main_, {.width = LIST.x, .height = LIST.y});
  list->ClipTo(LIST.x, LIST.y);
  // Three cards fill the list; a page of more scrolls beside a bar, each card made as it comes into sight with the
  // heroes of its adventure, which an index of the page's heroes finds.
  const auto records = std::make_shared<const std::vector<Value>>(params["a"].Items());
  const auto heroes = std::make_shared<const std::vector<Value>>(params["h"].Items());
  // The index is built over the same list as `heroes`, so the places it gives are valid positions
  // in that vector.
  const auto byAdventure = std::make_shared<const LooseIndex>(params["h"], "aid");
  const int count = static_cast<int>(records->size());
  // Three cards give 3 * 110 - 10 = 320, which is not above 320, so there is no bar; four give
  // 430, and the cards narrow to 644 to leave the bar its 16. An empty page gives -10 and does not
  // scroll.
  const bool scrolls = count * (CARD + CARD_GAP) - CARD_GAP > LIST.y;
  const double width = scrolls ? LIST.x - BAR_WIDTH : LIST.x;
  const auto makeCard = Weak([this, records, heroes, byAdventure, width](int index) -> Ref<DisplayObject> {
    const Value& record = records->at(index);
    const Value heroRows = Value::List();
    for (const int place : byAdventure->All(record["aid"])) heroRows.Push(heroes->at(place));
    return MakeAdventureHistoryMapInfo(record, heroRows, width);
  });
  const auto cards =
      New<cLazyView>(main_, {.box = {.width = width}, .list = {.count = count, .gap = CARD_GAP, .measured = makeCard}});
  if (scrolls) {
    ui::Scroll(*list, cards, LIST.y);
  } else {
    list->AddChild(cards);
  }
  return list;
}

// Lays the card out from left to right: the preview, the texts, then a column for each side in the
// width that is left. The columns start from the measured right edge of the texts, so the texts
// must be made first.
Ref<cControlBase> cAdventureHistory::MakeAdventureHistoryMapInfo(const Value& record, const Value& heroRows,
                                                                 double width) {
  const auto card = New<cControlBase>(main_, {.width = width, .height = CARD});
  card->AddChild(cAdventureContent::MakePreview(main_, record["mid"], record["tid"], true), GAP, GAP);
  const double left = PREVIEW + 3 * GAP;
  const auto name =
      ui::Label(*card, markup::Colored(markup::GOLD, __("adventure::name::" + record["tid"].Text())), {left, 0});
  const auto sides = tavern::HeroesBySide(record, heroRows);
  // An adventure whose finish time is not above 0 shows a dash for its end.
  const double finish = record["finish"].Number();
  const MarkupList lines = {
      cAdventureContent::TypeText(record["type"]) + "; " + _(this, "Сторон: %0", {static_cast<double>(sides.size())}),
      _(this, "Начало: %0", {Markup::Escaped(cTimer::GetFullTime(record["start"].Number()))}),
      _(this, "Окончание: %0", {Markup::Escaped(finish > 0 ? cTimer::GetFullTime(finish) : "-")})};
  const auto about = ui::Mini(*card, Joined(lines, "<br>"), {left, name->Bottom()});

  const double areaLeft = about->Right() + 2 * GAP, areaWidth = width - areaLeft - GAP;
  // Without sides the card is done, which also keeps the division by their number below from
  // meeting a zero.
  if (sides.empty()) return card;
  // The gaps between the columns come off first: two sides in a width of 400 get (400 - 5) / 2 =
  // 197.5 each.
  const double columnWidth = (areaWidth - GAP * (sides.size() - 1)) / sides.size();
  double x = areaLeft;
  for (const auto& [side, heroes] : sides) {
    // The drawn position is rounded while `x` keeps its fraction, so the rounding does not add up
    // from column to column.
    const auto column = card->Add<cControlBase>({.x = std::round(x),
                                                 .y = GAP,
                                                 .width = columnWidth,
                                                 .height = CARD - 2 * GAP,
                                                 .backgroundColor = 0x342210,
                                                 .backgroundAlpha = 1,
                                                 .border = 1});
    column->ClipTo(columnWidth, CARD - 2 * GAP);
    // The heroes' lines are made as they scroll into sight.
    const auto shown = std::make_shared<const std::vector<Value>>(heroes);
    const auto lineUp = New<cLazyView>(
        main_, {.box = {.x = INSET, .y = INSET},
                .list = {.count = static_cast<int>(shown->size()),
                         .measured = Weak([this, shown](int index) -> Ref<DisplayObject> {
                           const Value& hero = shown->at(index);
                           return main_.GetData()->CreateHeroInfoSprite({{"id", hero["hid"]},
                                                                         {"name", hero["hname"]},
                                                                         {"level", hero["hlevel"]},
                                                                         {"color", StatusColor(hero["s"])},
                                                                         {"needCtrlKey", false}});
                         })}});
    if (std::ssize(heroes) > HEROES_UNSCROLLED) {
      // The lines are made as they come into sight, so none of them can tell how wide the list is: it takes the
      // column's room, and its bar stands at the column's edge.
      lineUp->SetClip(Rect(0, 0, columnWidth - INSET - BAR_WIDTH - GAP, CARD));
      // The view is the card less both gaps and both insets: 100 - 10 - 16 = 74.
      ui::Scroll(*column, lineUp, CARD - 2 * GAP - 2 * INSET);
    } else {
      column->AddChild(lineUp);
    }
    x += columnWidth + GAP;
  }
  return card;
}
