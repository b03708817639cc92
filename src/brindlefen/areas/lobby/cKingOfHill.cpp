/*
 * Shows a contest in three linked areas: events on the left, the branches of the chosen event at
 * the top right, and one panel for the chosen branch below. Each choice sends a command through
 * cLobby, and the answer comes back to one of the three Update methods, which destroys the old
 * content of its area and builds the new. The frames stay for the life of the tab, while their
 * contents are held weakly and may be absent. The branch panel has three forms, chosen by the kind
 * that the answer names.
 */
#include "brindlefen/areas/lobby/cKingOfHill.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/cBattleList.h"
#include "brindlefen/areas/lobby/LobbyDialogs.h"
#include "brindlefen/areas/lobby/LobbyRules.h"
#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Panels.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cScrollArea.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"

namespace {

// The right column starts at 240 and is 500 wide. Its lower panel starts at 110 + 130 + 8 = 248
// and is 362 high, which leaves 4 free at the bottom of the 614.
constexpr double WIDTH = 740, TOP = 110, LIST_WIDTH = 230, RIGHT = LIST_WIDTH + 10, RIGHT_WIDTH = WIDTH - RIGHT;
constexpr double BRANCHES_HEIGHT = 130, PANEL_TOP = TOP + BRANCHES_HEIGHT + 8, PANEL_HEIGHT = 614 - PANEL_TOP - 4;

}  // namespace

cKingOfHill::cKingOfHill(cMain& main) : cControlBase(main) {
  ClipTo(WIDTH, 614);
  ui::Centered(*this, cTextF::TEXT_TYPE_TITLE, _(this, "Царь Горы"), 4, WIDTH);
  Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
               .text = _(this,
                         "Царь Горы - соревнование, в котором герои сражаются друг с другом по очереди, пока не "
                         "останется один победитель.<br>Из всех поданных заявок случайно формируются дуэли. Следующие "
                         "битвы автоматически начинаются по мере завершения текущих.<br>В бою старайтесь экономить "
                         "войско и ману - они могут не успеть восстановиться к следующей битве."),
               .x = 10,
               .y = 28,
               .width = WIDTH - 20,
               .align = Align::Center});
  // The frames are made once; the updates swap only what is inside them.
  KoHListSprite_ = Add<cControlBase>({.y = TOP, .width = LIST_WIDTH, .height = 614 - TOP - 4, .border = 11});
  KoHBranchesSprite_ =
      Add<cControlBase>({.x = RIGHT, .y = TOP, .width = RIGHT_WIDTH, .height = BRANCHES_HEIGHT, .border = 11});
  KoHBrancheInfoSprite_ =
      Add<cControlBase>({.x = RIGHT, .y = PANEL_TOP, .width = RIGHT_WIDTH, .height = PANEL_HEIGHT, .border = 11});
}

int cKingOfHill::HeroLevel() const { return main_.Module<cHero>().GetHeroParams()["level"].Int(); }

// The branches and the panel belong to an event chosen from the old list, so they go together with
// it. Before the first answers the references are empty, hence the checks.
void cKingOfHill::UpdateKoHList(const Value& params) {
  for (const auto& area : {KoHList_, KoHBranches_}) {
    if (area) area->Destroy();
  }
  if (KoHBrancheInfo_) KoHBrancheInfo_->Destroy();
  // Each event's line is written when it comes into sight.
  const auto line = Weak([this](const Value& event) -> Markup {
    return _(this, "Царь Горы") + " #" + markup::Plain(event["eid"]) + " (" +
           Markup::Escaped(cTimer::GetFullTime(event["from"].Number())) + ")";
  });
  const auto list = KoHListSprite_->Add<cScrollArea>(
      {.box = {.x = 4, .y = 4, .width = LIST_WIDTH - 8, .height = KoHListSprite_->Height() - 8},
       .items = ItemsOf(params["l"]),
       .TextOf = line,
       .textSize = 12});
  // The handler belongs to the list itself, so it takes a plain pointer; a Ref here would let the
  // list keep itself alive.
  list->On(cScrollArea::CHOICE_VALUE, Weak([this, list = list.Get()] {
             main_.Module<cLobby>().CommandGetKoHBranches({{"eid", list->GetParams()["eid"]}});
           }));
  KoHList_ = list;
}

void cKingOfHill::UpdateKoHBranches(const Value& params) {
  if (KoHBranches_) KoHBranches_->Destroy();
  // Each branch's line is written when it comes into sight, against the hero's level when the list came.
  const auto line = Weak([this, level = HeroLevel()](const Value& branch) -> Markup {
    // A star marks the branches that accept the hero's level: at level 6 a branch from 5 to 8 gets
    // one. The level is read once for the whole list, so lines written later, while scrolling,
    // agree with the earlier ones.
    Markup text = lobby::IsLevelWithin(level, branch["lmin"], branch["lmax"]) ? Markup("*") : Markup();
    text += _(this, "Уровни героев: от %0 до %1. Минимум участников: %2",
              {markup::Plain(branch["lmin"]), markup::Plain(branch["lmax"]), markup::Plain(branch["hmin"])});
    // The colour is put on last, so that it covers the star as well.
    return branch["s"] == 2 ? markup::Colored(0xCCCCCC, text) : text;
  });
  const auto list = KoHBranchesSprite_->Add<cScrollArea>(
      {.box = {.x = 4, .y = 4, .width = RIGHT_WIDTH - 8, .height = BRANCHES_HEIGHT - 8},
       .items = ItemsOf(params["l"]),
       .TextOf = line,
       .textSize = 12});
  list->On(cScrollArea::CHOICE_VALUE, Weak([this, list = list.Get()] {
             main_.Module<cLobby>().CommandGetKoHBranche({{"ebid", list->GetParams()["ebid"]}});
           }));
  KoHBranches_ = list;
}

// The kind in `t` also settles the shape of `d`: a record for "i", a record with the heroes under
// `h` for "h", and the list of battles itself for anything else. Only the first form needs the
// hero's status from `hs`.
void cKingOfHill::UpdateKoHBranch(const Value& params) {
  if (KoHBrancheInfo_) KoHBrancheInfo_->Destroy();
  const QString kind = params["t"].Text();
  const auto panel = kind == "i"   ? MakeKoHBranche_Info(params["d"], params["hs"])
                     : kind == "h" ? MakeKoHBranche_Heroes(params["d"]["h"])
                                   : MakeKoHBranche_Battles(params["d"]);
  // The offset of 4 matches the panels' width of RIGHT_WIDTH - 8 = 492, which leaves the same gap
  // on both sides of the frame.
  KoHBrancheInfoSprite_->AddChild(panel, 4, 4);
  KoHBrancheInfo_ = panel;
}

// The sections are stacked from the top: y holds the place of the next piece, and each step moves
// it below what was just added plus a small gap. A new section therefore has to go between two
// steps and pass y on.
Ref<cControlBase> cKingOfHill::MakeKoHBranche_Info(const Value& info, const Value& heroStatus) {
  const double width = RIGHT_WIDTH - 8;
  const auto panel = New<cControlBase>(main_, {.width = width});
  // Applications open `ji` before the start: with a start at 10000 and a `ji` of 3600 they open at
  // 6400. AddDecision is given the same two values.
  const double from = info["from"].Number(), opens = from - info["ji"].Number();
  double y = ui::SectionBar(*panel, _(this, "Запись / Начало"), 0, width) + 4;
  y = ui::Centered(*panel, cTextF::TEXT_TYPE_SIMPLE,
                   Markup::Escaped(cTimer::GetFullTime(opens) + " / " + cTimer::GetFullTime(from)), y, width)
          ->Bottom() +
      6;
  y = ui::SectionBar(*panel, _(this, "Награда за победу в каждой битве"), y, width) + 4;
  // The next place is reckoned from one row of cells, the top of the awards plus the size of a
  // cell.
  y = lobby::AwardCells(*panel, info["award"], {5, y}, width - 5)->Y() + ui::ITEM_CELL_SIZE + 6;
  y = ui::SectionBar(*panel, _(this, "Подано заявок"), y, width) + 4;
  Markup count = markup::Plain(info["h"]);
  // Red tells that the minimum is not yet reached: 3 applications of 8 give a red 3, while 8 of 8
  // stay plain. The count must be coloured before it is put into the line below.
  if (info["h"].Number() < info["hmin"].Number()) count = markup::Colored(0xFF0000, count);
  y = ui::Centered(*panel, cTextF::TEXT_TYPE_SIMPLE, _(this, "%0 / %1", {count, markup::Plain(info["hmin"])}), y, width)
          ->Bottom() +
      6;
  y = ui::SectionBar(*panel, _(this, "Действие"), y, width) + 6;
  AddDecision(*panel, info, heroStatus, y);
  return panel;
}

// Ends the information panel with either the button to apply or one line that tells why there is
// none. The choice itself is made by lobby::DecideKohAction; this method only turns its result
// into controls, so a new result needs a case here too.
void cKingOfHill::AddDecision(cControlBase& panel, const Value& info, const Value& heroStatus, double y) {
  const double width = panel.Width();
  // The start is compared with the server's time, so a wrong clock on the player's machine does
  // not change the outcome. The decision is made once, while the panel is built.
  const auto decision =
      lobby::DecideKohAction(heroStatus, info["from"].Number(), info["ji"].Number(), cUtils::GetServerTime(),
                             HeroLevel(), info["lmin"].Int(), info["lmax"].Int());
  const auto text = [&](const char* message) {
    ui::Centered(panel, cTextF::TEXT_TYPE_SIMPLE, _(this, message), y, width);
  };
  switch (decision) {
    case lobby::KohAction::APPLY: {
      // The branch's id is copied into both callbacks, since `info` is only a reference and the
      // clicks come after this method has returned. The command is sent only from the
      // confirmation, as an application cannot be taken back.
      const auto button = ui::TextButton(panel, _(this, "Заявка"), 80, Weak([this, ebid = info["ebid"]] {
                                           ui::Confirm(main_,
                                                       _(this,
                                                         "Подать заявку на участие?\n\nВнимание!\nОтменить "
                                                         "заявку нельзя")
                                                           .replace("\n", "<br>"),
                                                       Weak([this, ebid] {
                                                         main_.Module<cLobby>().CommandGetKoHJoin({{"ebid", ebid}});
                                                       }));
                                         }),
                                         {(width - 80) / 2, y});
      // In a panel 492 wide the button of 80 starts at (492 - 80) / 2 = 206.
      button->SetTooltip(_(this, "Подать заявку на участие"));
      return;
    }
    case lobby::KohAction::WRONG_LEVEL:
      return text("Выберите подразделение Вашего уровня");
    case lobby::KohAction::IN_APPLICATION:
      return text("Герой в заявке");
    case lobby::KohAction::NOT_YET_OPEN:
      return text("Заявки еще не принимаются");
    case lobby::KohAction::DISTRIBUTING:
      return text("Идёт распределение заявок");
  }
}

// Heroes are listed in the order in which they came, and the place is just the row's index plus
// one: the first row reads 1. A different order in the list would therefore change the places
// shown.
Ref<cControlBase> cKingOfHill::MakeKoHBranche_Heroes(const Value& heroes) {
  const double width = RIGHT_WIDTH - 8;
  const auto panel = New<cControlBase>(main_, {.width = width});
  ui::Centered(*panel, cTextF::TEXT_TYPE_TITLE, _(this, "Список участников"), 0, width);
  const auto grid = panel->Add<cGrid>({.box = {.x = 5, .y = 26},
                                       .titles = {_(this, "Место"), _(this, "Герой"), _(this, "Победы")},
                                       .cell = {.height = 30},
                                       .columnsWidth = {60, 320, 80},
                                       .style = 0,
                                       .columnDisabledArray = {1, 0, 1}});
  grid->ShowGrid();
  grid->SetLazyContent(
      heroes, Weak([this](const Value& hero, int place) -> cGrid::Row {
        // The colour encloses the link, so that it covers both the hero's name and the second line
        // with the name looked up for `thid`.
        const Markup html = markup::Colored(
            hero["s"] == 2 ? 0xAAAAAA : 0xFFFFFF,
            markup::Link("event:hero", markup::Plain(hero["hname"]) + "<br>" + NameOf("hero", hero["thid"])));
        const auto name = ui::CellText(html, 310);
        // The menu opens from the link in the text and not from a click on the row. The hero's
        // name is copied, because `hero` is only a reference for the time of this call.
        name->On(Event::LINK, Weak([this, hname = hero["hname"]] { lobby::ShowHeroMenu(main_, hname); }));
        return {ui::CellText(markup::Plain(place + 1), 60), name, ui::CellText(markup::Plain(hero["wins"]), 80)};
      }));
  // What remains for the rows is 362 - 8 - 26 = 328, the panel's inner height less the title above
  // the grid.
  ui::Scroll(*panel, grid, PANEL_HEIGHT - 8 - grid->Y());
  return panel;
}

// No command is sent when the page changes, because the whole list is already here and the
// callback keeps it: 16 battles at 7 a page make three pages, the last with 2.
Ref<cControlBase> cKingOfHill::MakeKoHBranche_Battles(const Value& battles) {
  const double width = RIGHT_WIDTH - 8;
  const auto panel = New<cControlBase>(main_, {.width = width});
  ui::Centered(*panel, cTextF::TEXT_TYPE_TITLE, _(this, "Список битв"), 0, width);
  // The client pages the list that it was sent.
  const auto shown = std::make_shared<WeakRef<cBattleList>>();
  // The list takes this callback among its options, so the callback has to exist before the list
  // does. It reaches the list through a shared slot that is filled afterwards; the slot is weak,
  // so that the list is not kept alive by its own callback.
  const auto showPage = [battles, shown](int page) {
    if (const Ref<cBattleList> list = shown->Lock()) list->ShowPage(battles, page);
  };
  const auto list = panel->Add<cBattleList>({.height = PANEL_HEIGHT - 40,
                                             .totalElements = battles.Size(),
                                             .pageElementCount = BATTLES_ON_PAGE,
                                             .gridWidth = width - 10,
                                             .pagerOnClickFunc = panel->Weak(showPage),
                                             .totalButtonCount = 3,
                                             .additionalOptions = false});
  list->SetY(26);
  *shown = list;
  // The first page has to wait until the slot is filled, as before that showPage finds no list and
  // does nothing.
  showPage(1);
  return panel;
}
