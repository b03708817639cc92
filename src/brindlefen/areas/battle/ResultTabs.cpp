/*
 * Builds the tabs of the battle's result: the heroes with their awards, the statistics of losses,
 * kills and spells, the text of a new level, and the artifacts that have worn out. All but the
 * level's text are a stack of captions and tables, which is filled first and then handed to
 * Scrolled, since that measures it. Table rows are made lazily, so their callbacks hold shared
 * copies of the participants instead of referring to the outcome passed in. The level's text is
 * loaded from the server and put into its tab when it arrives. The icon and table helpers at
 * namespace level also serve the tab of probabilities.
 */
#include "brindlefen/areas/battle/ResultTabs.h"

#include <QRegularExpression>

#include "brindlefen/areas/battle/cBattleResult.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/areas/menu/cHelp.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cAnimation.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pWire/Doors.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace battle {
namespace {

constexpr double INDENT = 5;
constexpr double SCROLLBAR_WIDTH = 16;
constexpr double AWARD_WIDTH = 420;
// The pitch is 2 less than the size, so neighbouring cells overlap by 2 pixels. Ten items span 9 *
// 42 + 44 = 422 and fit the room of 430 below; an eleventh makes 464 and does not.
constexpr double ITEM_SIZE = 44, ITEM_PITCH = ITEM_SIZE - 2;
// The widest row of received items that is laid out whole; a wider one is moved along by arrows within it.
constexpr double ITEMS_ROOM = 430;
constexpr int PICTURE_FRAME = 12;

Markup Say(const char* text) { return _<cBattleResult>(text); }
Markup OwnerLine(const Value& side) { return Say("Владелец") + ": " + markup::Plain(side["owner_name"]); }

void AddCaption(cControlBase& stack, const char* caption) {
  // Placed at the bottom of what the stack holds, so a caption must be added before the table it
  // belongs to.
  ui::Title(stack, Say(caption), {0, stack.LocalBounds().Bottom()});
}

// A tab of the usual size round the stack, which scrolls when it is too high.
Ref<cControlBase> Scrolled(const Ref<cControlBase>& stack) {
  const auto tab = New<cControlBase>(stack->GetMain(), {.width = TAB_WIDTH, .height = TAB_HEIGHT});
  // The height is read once, here, so the stack must already have all its captions and tables when
  // it is passed in.
  const bool isTooHigh = stack->Height() > TAB_HEIGHT;
  // When a scrollbar is needed its width is taken off first, so the stack is centred in what
  // remains and not beneath the bar.
  ui::CenterX(*tab->AddChild(stack), TAB_WIDTH - (isTooHigh ? SCROLLBAR_WIDTH : 0));
  if (isTooHigh) ui::Scroll(*tab, stack, TAB_HEIGHT);
  return tab;
}

Ref<cCommonItem> FramedPicture(cMain& main, const QString& path, double width, double height,
                               const Markup& tooltip = {}) {
  return New<cCommonItem>(main, {.box = {.width = width, .height = height},
                                 .image = path,
                                 .imageBorder = PICTURE_FRAME,
                                 .tooltip = tooltip,
                                 .tipAlign = Align::Left});
}

Ref<cCommonItem> MakePortrait(cMain& main, const Participant& participant) {
  const auto portrait = FramedPicture(main, participant.LargePicture(), 58, 64);
  // Participants without a positive id or without a type keep a plain portrait, with neither hand
  // cursor nor click.
  if (participant.side["id"].Int() <= 0 || !participant.HasType()) return portrait;
  ui::HandCursor(main, *portrait);
  // The name is captured by value because the click comes after this function has returned. The
  // request carries that name under the key "id".
  portrait->On(Event::CLICK, main.Weak([&main, name = participant.side["name"]] {
    main.Module<cHeroData>().CommandGetData({{"id", name}});
  }));
  return portrait;
}

Ref<cControlBase> MakeHeroCell(cMain& main, const Participant& participant) {
  const Value side = participant.side;
  const auto cell = New<cControlBase>(main, {.width = 160});
  // Stays 0 unless a race picture is drawn; then the name starts at the picture's right edge.
  double left = 0;
  if (participant.IsHero() && participant.HasType()) {
    left = ui::Image(*cell, ServerFile("gui/races/small/", side["rid"].Text(), ".png"), {0, 3})->Right();
  }
  const auto name = cell->Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_TITLE, .text = participant.Name(), .x = left, .width = 150, .align = Align::Left});
  // The second line depends on the participant: a hero shows type and level, another one shows its
  // owner if that is given, and otherwise there is no line.
  if (participant.IsHero()) {
    const Markup type = NameOf("hero", side["thid"].Int());
    ui::Label(*cell, _<cBattleResult>("%0 %1 Уровня", {type, markup::Plain(side["level"])}), {0, name->Bottom()}, 160);
  } else if (side["owner_name"].Exists()) {
    ui::Label(*cell, OwnerLine(side), {0, name->Bottom()}, 160);
  }
  return cell;
}

// Joins what the participant has gained into one line, rating first. It is empty when there is
// nothing to tell, and MakeAwardCell then leaves out the label.
Markup AwardText(const Participant& participant) {
  const Value side = participant.side;
  MarkupList gains;
  if (participant.exp.Number() > 0) {
    gains << Say("Опыт") + ": " + Markup::Escaped(Grouped(participant.exp));
    // Nested in the test for experience, so a new level is told just when some experience was
    // gained too.
    if (side["levelup"].Exists()) gains << Say("Уровень") + ": +" + markup::Plain(side["levelup"]);
  }
  if (side["clanwar_score"].Exists())
    gains << Say("Боевой рейтинг клана") + ": " + markup::Signed(side["clanwar_score"]);
  // The rating brings its own ". " because it is put before the joined gains, outside the list
  // that Joined separates; a rating on its own therefore ends with that separator.
  const Markup rating = side["rating"].Exists() ? Say("Рейтинг") + ": " + markup::Signed(side["rating"]) + ". " : "";
  return rating + Joined(gains, ". ");
}

Ref<cCommonItem> MakeReceivedItem(cMain& main, const Value& item) {
  const bool isLost = item["on"] == false;
  const auto cell = New<cCommonItem>(main, {.p = item.Copy(),
                                            .box = {.width = ITEM_SIZE, .height = ITEM_SIZE},
                                            .showCount = true,
                                            .position = cCommonItem::BOTTOM_RIGHT,
                                            .image = ServerFile("pics/items/", item["id"].Text(), ".png"),
                                            .itemFilters = isLost ? Filters{cAnimation::GREY} : Filters()});
  // A joke item gets the joke as its whole tooltip, in place of its name and of the hint about its
  // loss; a lost one is still drawn grey.
  if (item["joke"].Truthy()) {
    cell->SetTooltip(Say("С Первым Апреля :о)"), Align::Center, cTooltip::TOOLTIP_TYPE_2);
  } else {
    const Markup loss = "<br>" + Say("Артефакт утерян из-за отсутствия свободного места в инвентаре...");
    cell->SetTooltip(NameOf("item", item["id"].Int()) + (isLost ? loss : Markup()), Align::Left);
  }
  return cell;
}

// The award stands still above the received items; a row of items that passes the room is moved along beneath it by
// its own arrows, a whole item at a time, so that every item comes whole into sight.
Ref<cControlBase> MakeAwardCell(cMain& main, const Participant& participant) {
  const auto cell = New<cControlBase>(main, {.width = AWARD_WIDTH, .height = 64});
  // Where the row of items starts; it stays 0 when there is no award text, so the items then move
  // up to the top of the cell.
  double top = 0;
  if (const Markup award = AwardText(participant); !award.isEmpty()) {
    const auto text = ui::Label(*cell, award);
    // Taking the larger width keeps a long text from starting left of the cell: one 300 wide is
    // centred in 420 at x = 60, one 500 wide is centred in its own 500 and starts at 0.
    ui::CenterX(*text, std::max(AWARD_WIDTH, text->Width()));
    top = text->Bottom();
  }

  // Lays the items out beneath the award. The centring at the end uses the same larger-width rule
  // as the text: ten items are 422 wide, 2 more than the cell, and so start at 0.
  const auto row = ui::EveryEntry(
      *cell, participant.items, {0, top}, {.pitch = ITEM_PITCH, .length = ITEMS_ROOM, .across = true},
      cell->Weak([&main](const Value& item) {
        const auto received = MakeReceivedItem(main, item);
        // Neither press nor release reaches the window, which would drag or close.
        ui::StopPresses(*received);
        // Releasing either button opens the item's description. The item is captured by value, as
        // the entry passed in need not last until then.
        for (const EventType type : {Event::RELEASE, Event::RIGHT_RELEASE}) {
          received->On(type, received->Weak([&main, item](Event& event) {
            event.Stop();
            // The wear of the item is regrouped under "art", beside its type and pet, which is the
            // shape passed on to ItemInfoSprite.
            const Value art = {{"d", item["d"]}, {"dmax", item["dmax"]}};
            main.GetData()->ShowSomeContentWindow(
                main.GetData()->ItemInfoSprite({{"tid", item["id"]}, {"art", art}, {"pet", item["pet"]}}));
          }));
        }
        return received;
      }));
  // A row that the room holds is centred, a longer one starts at the left.
  if (row->Width() <= ITEMS_ROOM) ui::CenterX(*row, std::max(AWARD_WIDTH, row->Width()));
  return cell;
}

Ref<cControlBase> MakeSmallHeroIcon(cMain& main, const Participant& participant) {
  // An empty control is returned rather than nothing, so the table's row still has its first cell.
  if (!participant.HasType()) return New<cControlBase>(main);
  const Value side = participant.side;
  const Value parts = side["power_data"];
  MarkupList lines = {markup::Plain(side["name"])};
  // The power is added to lines[0] while the name still stands there; the owner's line is inserted
  // in front just after. Swapping the two steps would put the power behind the owner. The finished
  // tooltip reads owner, name with power, the parts of the power, then the new power.
  if (side["power"].Exists()) lines[0] += " (" + Markup::Escaped(Grouped(side["power"])) + ")";
  if (side["owner_name"].Exists()) lines.insert(lines.begin(), OwnerLine(side));
  if (parts.Exists())
    lines << markup::Plain(parts["hero"]) + " / " + Markup::Escaped(Grouped(parts["army"])) + " / " +
                 Markup::Escaped(Grouped(parts["army_s"]));
  if (side["new_power_data"].Exists()) lines << markup::Plain(side["new_power_data"]);
  return FramedPicture(main, participant.SmallPicture(), 47, 32, Joined(lines, "<br>"));
}

// The game's text of a new level is markup that the server holds as a help page, links and all.
Markup LevelText(cMain& main, const QString& file) {
  // The match is non-greedy, so in "@@a@@ and @@b@@" the two markers are replaced separately and
  // the words between them survive. A marker must lie on one line, as the dot does not match a
  // line break.
  static const QRegularExpression heroMarker("@@.*?@@");
  // Splitting at the markers and joining with the hero's name puts the name in place of each
  // marker. The name is escaped because it goes into markup, whereas the page's own tags are kept.
  return Markup::FromServer(
      Door::LEVEL_PAGE, help::ReadContent(file).split(heroMarker).join(EscapeHtml(main.Module<cHero>().GetHeroName())));
}

void FollowLevelLink(cMain& main, const QString& target) {
  // The link's target is split into a kind and its parameters. The kind can equal just one of the
  // names below, so at most one window is opened, and an unknown kind does nothing.
  const auto [kind, params] = EventLink::Parse(target);
  if (kind == "topic") main.Links().Open(link_kind::HELP, {{"id", params["id"]}});
  if (kind == "object") main.Links().Open(link_kind::OBJECT, {{"id", params["id"]}});
  if (kind == "unit") main.Links().Open(link_kind::UNIT, {{"id", params["id"]}});
  if (kind == "item") main.Links().Open(link_kind::ITEM, {{"id", params["id"]}});
}

struct Statistic {
  const char* caption;
  // A pointer to a member of Participant, so one loop can read the losses, the kills or the spells
  // of whichever participant it is applied to.
  Value Participant::*list;
  IconKind icon;
  // How many entries make up a line. It is used as a divisor and as a loop step, so it must be
  // above 0.
  int inLine;
};

// The order is that of the tables on the tab. IconLines and the lazy rows keep references to these
// entries, so they must outlive the tab.
constexpr Statistic STATISTICS[] = {
    {"Потеряно собственных войск", &Participant::lost, UNIT_ICON, 16},
    {"Убито войск", &Participant::kill, UNIT_ICON, 16},
    {"Произнесено заклинаний", &Participant::cast, SPELL_ICON, 10},
};

using Entries = std::shared_ptr<const std::vector<Value>>;

// The icons of one line of a participant's list; an entry whose count is 0 has none.
Ref<cItemsControll> MakeIconLine(cMain& main, const Statistic& statistic, const std::vector<Value>& entries,
                                 std::size_t first) {
  cItemsControll::Items icons;
  // Lines are cut by position in the list, before empty entries are dropped. With 16 in a line and
  // one of the first 16 counting 0, the first line has 15 icons and the seventeenth entry still
  // opens the second. The constructor of IconLines measures by the same rule and must be changed
  // along with this one.
  for (std::size_t i = first; i < std::min(entries.size(), first + statistic.inLine); ++i) {
    const int id = entries[i]["id"].Int();
    if (entries[i]["c"].Number() == 0) continue;
    icons.push_back(New<cCommonItem>(main, {.p = {{"id", id}, {"c", entries[i]["c"].Number()}},
                                            .box = {.width = statistic.icon.width, .height = statistic.icon.height},
                                            .position = cCommonItem::BOTTOM_RIGHT,
                                            .image = IconPicture(main, statistic.icon, id),
                                            .tooltip = NameOf(statistic.icon.type, id)}));
  }
  return New<cItemsControll>(main, {.items = icons, .itemWidth = statistic.icon.width});
}

// A participant's list in lines of so many icons, stacked, each centred on the lines above it: each line is made as it
// comes into sight, where the lines above would have put it, and counts as wide as its icons. A line whose entries all
// count 0 has no icons and takes no room.
class IconLines : public cControlBase {
 public:
  // Works out the place of each line from the counts alone, without making an icon, so that the
  // lines can be made later in whatever order they come into sight.
  IconLines(cMain& main, const Statistic& statistic, Entries entries)
      : cControlBase(main), statistic_(statistic), entries_(std::move(entries)) {
    const std::size_t count = entries_->size();
    const double pitch = statistic_.icon.width + INDENT;
    double widest = 0;
    // Holds one more value than there are lines: the last is where a further line would begin,
    // from which the total height is taken.
    std::vector<double> tops = {0};
    for (std::size_t first = 0; first < count; first += statistic_.inLine) {
      // Starting one indent below zero makes up for the gap that the last icon does not need:
      // three icons of width w take 3 * (w + 5) - 5.
      double width = -INDENT;
      for (std::size_t i = first; i < std::min(count, first + statistic_.inLine); ++i) {
        if ((*entries_)[i]["c"].Number() != 0) width += pitch;
      }
      // A line without icons would otherwise be left with a width of -5.
      width = std::max(width, 0.0);
      // Centred on the widest line so far, this one included; later lines do not move it. Widths
      // of 100, 60, 140 and 60 give lefts of 0, 20, 0 and 40.
      lefts_.push_back(Round((std::max(widest, width) - width) / 2));
      widest = std::max(widest, width);
      // An empty line repeats the top of the one before, so it takes no height, yet it keeps its
      // index and the lines after it stay in step with the entries.
      tops.push_back(tops.back() + (width > 0 ? statistic_.icon.height + INDENT : 0));
    }
    // An empty child clipped to the full extent gives the control its final size before a line has
    // been made, so the table's cell can place it. It reads tops, so it must come before they are
    // moved into the list below.
    Add<cControlBase>({})->ClipTo(widest, tops.back() - INDENT);
    lines_ = std::make_unique<LazyList>(
        *this, LazyList::Options{.count = static_cast<int>(lefts_.size()),
                                 .makeRow = Weak([this](int line) {
                                   // The line's index gives both its first entry and its left
                                   // edge. Its top is asked of lines_, so this can run only once
                                   // lines_ has been set.
                                   AddChild(MakeIconLine(main_, statistic_, *entries_, line * statistic_.inLine),
                                            lefts_[line], lines_->TopOf(line));
                                 }),
                                 .gap = INDENT,
                                 .tops = std::move(tops)});
  }

 private:
  // A reference, so the statistic must outlive the control; the entries of STATISTICS have static
  // storage and do.
  const Statistic& statistic_;
  Entries entries_;
  // The left edge of each line, with one value for every line, including those without icons.
  std::vector<double> lefts_;
  std::unique_ptr<LazyList> lines_;
};

}  // namespace

QString IconPicture(cMain& main, const IconKind& kind, int id) {
  // Making a QString of the type compares the text and not the addresses of two literals. Whatever
  // is not a unit is treated as a spell below.
  if (QString(kind.type) == UNIT_ICON.type) return ServerFile("pics/units/ico/tiny/", QString::number(id), ".gif");
  // A unit's picture is named by its id, but a spell's is named by the "@EFFECT" of its catalogue
  // entry, so the id has to be looked up first.
  return ServerFile("pics/spells/tiny/", main.GetData()->Spell(id)["@EFFECT"].Text(), ".png");
}

// The layout is taken by value because its top and its style are overwritten here; what a caller
// sets for those two is lost. The table goes below what the parent already holds, at the given
// gap.
Ref<cGrid> AddStoneTable(cControlBase& parent, cGrid::Options layout, double gap) {
  layout.box.y = parent.LocalBounds().Bottom() + gap;
  layout.style = 0;
  const auto grid = parent.Add<cGrid>(layout);
  grid->ShowGrid();
  return grid;
}

Ref<cControlBase> CreateResultSprite(cMain& main, const Outcome& outcome) {
  const auto stack = New<cControlBase>(main);
  const auto heroes = std::make_shared<const std::vector<Participant>>(outcome.heroes);
  std::vector<int> statuses;
  statuses.reserve(heroes->size());
  // Each hero's status is read once and kept, because every group below goes through the whole
  // list again.
  for (const Participant& one : *heroes) statuses.push_back(one.Status());
  // The tables follow the order of the groups. A hero whose status belongs to no group is not
  // shown.
  for (const StatusGroup& group : STATUS_GROUPS) {
    // The places in `heroes` of the group's members.
    const auto members = std::make_shared<std::vector<std::size_t>>();
    for (std::size_t index = 0; index < statuses.size(); ++index) {
      if (statuses[index] == group.status) members->push_back(index);
    }
    // A group without members gets neither caption nor table.
    if (members->empty()) continue;
    AddCaption(*stack, group.caption);
    AddStoneTable(*stack, {.titles = {"", Say("Герой"), Say("Награда")},
                           .cell = {.height = 74},
                           .columnsWidth = {74, 180, 440},
                           .rowsHeight = {20},
                           .columnDisabledArray = {0, 1, 0},
                           .contentAlign = {Align::Center, Align::Center, Align::Left}})
        ->SetLazyContent({.count = static_cast<int>(members->size()), .view = stack},
                         stack->Weak([&main, heroes, members](int index) -> cGrid::Row {
                           // The table's index counts within the group, so it goes through members
                           // to reach the hero: with members 0 and 3, row 1 shows heroes[3].
                           const Participant& one = heroes->at(members->at(index));
                           return {MakePortrait(main, one), MakeHeroCell(main, one), MakeAwardCell(main, one)};
                         }));
  }
  return Scrolled(stack);
}

Ref<cControlBase> CreateStatisticsSprite(cMain& main, const Outcome& outcome) {
  const auto stack = New<cControlBase>(main);
  const auto heroes = std::make_shared<const std::vector<Participant>>(outcome.heroes);
  for (const Statistic& statistic : STATISTICS) {
    // Each row counts its lines of icons, which are made as the row scrolls into sight, as lines of troops, 32 high
    // and 5 apart, with 5 above and below them; lines of higher icons that those would cut get a pixel above and below
    // them, as two lines of spells have.
    std::vector<Real> heights = {0};
    // The heights begin with a 0 for the title row, which this table does not use, and then hold
    // one value for each hero, in the order in which the rows are made.
    for (const Participant& one : *heroes) {
      // Divides rounding up: 33 entries at 16 in a line give (33 + 15) / 16 = 3 lines. Entries
      // that count 0 are included, so a row may be higher than its visible icons need.
      const int lines = ((one.*statistic.list).Size() + statistic.inLine - 1) / statistic.inLine;
      // An empty list is given the height of one line, 37 + 5 = 42; three lines come to 3 * 37 + 5
      // = 116.
      const double counted = std::max(lines, 1) * (32 + INDENT) + INDENT;
      // The second value wins once the icons are high enough: for two lines it is twice the icon's
      // height plus 7, which passes the counted 79 when an icon is higher than 36.
      heights.emplace_back(std::max(counted, lines * (statistic.icon.height + INDENT) - INDENT + 2));
    }
    AddCaption(*stack, statistic.caption);
    AddStoneTable(*stack, {.columnsWidth = {57, 607}, .rowsHeight = heights})
        ->SetLazyContent({.count = static_cast<int>(heroes->size()), .view = stack},
                         stack->Weak([&main, &statistic, heroes](int index) -> cGrid::Row {
                           // The row index is the hero's index, since this table leaves nobody
                           // out. The chosen list is turned into a shared vector just now, when
                           // the row is made, and IconLines keeps it for its own lazy lines.
                           const Participant& one = heroes->at(index);
                           const auto entries =
                               std::make_shared<const std::vector<Value>>((one.*statistic.list).Items());
                           return {MakeSmallHeroIcon(main, one), New<IconLines>(main, statistic, entries)};
                         }));
  }
  return Scrolled(stack);
}

Ref<cControlBase> CreateNewLevelSprite(cMain& main, const Outcome& outcome) {
  const auto tab = New<cControlBase>(main, {.width = TAB_WIDTH, .height = TAB_HEIGHT});
  const auto text = tab->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE, .width = TAB_WIDTH - SCROLLBAR_WIDTH});
  // The handler is set before there is text, so links work as soon as the loaded page is shown.
  text->On(Event::LINK, main.Weak([&main](const Event& event) { FollowLevelLink(main, event.text); }));
  const auto bar = ui::Scroll(*tab, text, TAB_HEIGHT);
  // Used for the loaded text and for the message of failure alike. The bar was made for an empty
  // text, so it must be redrawn after the new text has changed the height.
  const Callback<const Markup&> show = tab->Weak([text, bar](const Markup& html) {
    text->SetHtml(html);
    bar->Redraw();
  });

  // The file is named by the hero's type and the level reached: type 3 at level 7 gives
  // "/levels/t3l7.txt".
  const QString file =
      QString("/levels/t%1l%2.txt").arg(outcome.newLevel["thid"].Int()).arg(outcome.newLevel["level"].Int());
  const QString url = main.GetServerRoot() + cGameData::GetHelpPath() + file;
  // The tab need not wait for the file: it is returned below, and one of the two callbacks fills
  // it in later. On failure the tab shows the address that was tried, escaped because it is put
  // into markup.
  cFileLoader::Load(
      url, {.onSuccess = main.Weak([&main, show](const LoadedFile& loaded) { show(LevelText(main, loaded.text)); }),
            .onError = Unowned([show, url] { show(Say("Текст не найден") + ": " + EscapeHtml(url)); })});
  return tab;
}

Ref<cControlBase> CreateBrokenItemsSprite(cMain& main, const Outcome& outcome) {
  // Handles a click on a broken item in whichever row. It reads "id" and "tid", the two fields
  // that are set on each icon below.
  const Callback<const Value&> askAboutItem = main.Weak([&main](const Value& item) {
    main.Module<cHeroData>().CommandItemInfo({{"id", item["id"]}, {"tid", item["tid"]}});
  });
  constexpr double ITEMS_WIDTH = 650;
  const auto losers = std::make_shared<std::vector<Participant>>();
  // The table has to know its number of rows before it makes them, so sides that lost nothing are
  // filtered out beforehand. All sides are searched here, not just the heroes that the other
  // tables list.
  for (const Participant& one : outcome.sides) {
    if (one.broken.Size() > 0) losers->push_back(one);
  }
  const auto stack = New<cControlBase>(main);
  AddCaption(*stack, "Утратившие прочность артефакты");
  AddStoneTable(*stack, {.cell = {.height = 50}, .columnsWidth = {50, ITEMS_WIDTH}})
      ->SetLazyContent({.count = static_cast<int>(losers->size()), .view = stack},
                       stack->Weak([&main, losers, askAboutItem](int index) -> cGrid::Row {
                         const Participant& one = losers->at(index);
                         // The row is made as the arrows of its cell move it into sight.
                         const auto row = New<cItemsControll>(
                             main, {.itemWidth = ITEM_SIZE, .itemHeight = ITEM_SIZE, .OnClick = Unowned(askAboutItem)});
                         // The inner callback makes icons after the row has been returned, so it
                         // shares ownership of the items rather than pointing into the
                         // participant.
                         const auto items = std::make_shared<const std::vector<Value>>(one.broken.Items());
                         row->SetLazyItems(
                             {.count = static_cast<int>(items->size())}, Unowned([&main, items](int index) {
                               // This index counts the items of one row and hides the outer index,
                               // which counts the sides. The icon is given the item's own id
                               // together with the type "to_titem_id", and its picture is that
                               // type's too.
                               const Value item = (*items)[index];
                               return New<cCommonItem>(
                                   main, {.p = {{"id", item["item_id"]}, {"tid", item["to_titem_id"]}},
                                          .box = {.width = ITEM_SIZE, .height = ITEM_SIZE},
                                          .image = ServerFile("pics/items/", item["to_titem_id"].Text(), ".png")});
                             }));
                         return {MakeSmallHeroIcon(main, one), row};
                       }));
  return Scrolled(stack);
}

}  // namespace battle
