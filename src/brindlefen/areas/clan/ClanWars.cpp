// The relations between clans: the politics tabs of the own clan window and of the clan info window, the battles of
// a war and the current clan rating.

#include <algorithm>

#include "brindlefen/areas/clan/ClanRules.h"
#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/cBattleList.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"

namespace clan {

namespace {

constexpr double ROW_HEIGHT = 67;
// The widths of the event, the two sides and the battles button. Together they make 690, and the
// cell builders use them by index, so the order has to match the titles in MakeWarsGrid. With
// BAR_ROOM the list takes 710.
constexpr std::array<double, 4> COLUMNS{175, 235, 235, 45};
constexpr double LIST_WIDTH = COLUMNS[0] + COLUMNS[1] + COLUMNS[2] + COLUMNS[3];
// A scrolled page and its bar stand in the pager's area whole, left-aligned with the tab.
constexpr double BAR_ROOM = 20;

// Returns the source text, which the caller translates; a relation without a name gives an empty
// string.
const char* RelationName(Relation relation) {
  switch (relation) {
    case RELATION_WAR:
      return "Война";
    case RELATION_PIECE:
      return "Ненападение";
    case RELATION_JOINT:
      return "Совместное имущество";
    default:
      return "";
  }
}

// One number tells both the kind of relation and its stage. The constants of wars, non-attack
// pacts and joint property stand in one switch, so they all have to differ, or it would not
// compile. An unknown state gives an empty text.
const char* StateText(int state) {
  switch (state) {
    case cClan::CLANWAR_WAR_STATE_CALL:
      return "Объявлена";
    case cClan::CLANWAR_WAR_STATE_ACCEPT:
      return "Принята";
    case cClan::CLANWAR_WAR_STATE_REJECT:
      return "Вызов не принят";
    case cClan::CLANWAR_WAR_STATE_CALLER_WIN:
      return "Напавший победил";
    case cClan::CLANWAR_WAR_STATE_ACCEPTER_WIN:
      return "Защищающийся победил";
    case cClan::CLANWAR_WAR_STATE_DRAW:
      return "Ничья";
    case cClan::CLANWAR_WAR_STATE_CALLER_SURREND:
      return "Напавший капитулировал";
    case cClan::CLANWAR_WAR_STATE_ACCEPTER_SURREND:
      return "Защищающийся капитулировал";
    case cClan::CLANWAR_PIECE_STATE_CALL:
    case cClan::CLANWAR_JOINT_STATE_CALL:
      return "Предложено";
    case cClan::CLANWAR_PIECE_STATE_ACCEPT:
    case cClan::CLANWAR_JOINT_STATE_ACCEPT:
      return "Принято";
    case cClan::CLANWAR_PIECE_STATE_REJECT:
    case cClan::CLANWAR_JOINT_STATE_REJECT:
      return "Отвергнуто";
    case cClan::CLANWAR_PIECE_STATE_FINISHED:
    case cClan::CLANWAR_JOINT_STATE_FINISHED:
      return "Закончилось";
    case cClan::CLANWAR_PIECE_STATE_CANCELED:
    case cClan::CLANWAR_JOINT_STATE_CANCELED:
      return "Разорвано";
    default:
      return "";
  }
}

// A side's standing, in its colour where it marks an outcome.
Markup StandingText(const Value& standing) {
  // A record without a standing gives empty markup, and so does an unknown value, through the
  // default branch. MakeClanInfo still places that empty line.
  if (!standing.Exists()) return {};
  switch (standing.Int(-1)) {
    case cClan::CLANWAR_CLAN_STATE_IN_WAR:
      return _<cClan>("Клан воюет");
    case cClan::CLANWAR_CLAN_STATE_DONT_ANSWER:
      return _<cClan>("Клан не ответил");
    case cClan::CLANWAR_CLAN_STATE_REJECTER:
      return _<cClan>("Клан отклонил вызов");
    case cClan::CLANWAR_CLAN_STATE_WINER:
      return markup::Colored(0x00FF44, _<cClan>("Клан победил"));
    case cClan::CLANWAR_CLAN_STATE_LOSER:
      return markup::Colored(0xD2691E, _<cClan>("Клан проиграл"));
    case cClan::CLANWAR_CLAN_STATE_DRAWER:
      return _<cClan>("Клан сыграл вничью");
    case cClan::CLANWAR_CLAN_STATE_SURRENDER:
      return markup::Colored(0xFF2244, _<cClan>("Клан капитулировал"));
    case cClan::CLANWAR_CLAN_STATE_NOT_IN_PIECE:
      return _<cClan>("Клан вне договора");
    case cClan::CLANWAR_CLAN_STATE_IN_PIECE:
      return _<cClan>("Ненападение");
    case cClan::CLANWAR_CLAN_STATE_IN_PIECE_FINISH:
    case cClan::CLANWAR_CLAN_STATE_IN_JOINT_FINISH:
      return _<cClan>("Истёк срок договора");
    case cClan::CLANWAR_CLAN_STATE_IN_PIECE_CANCEL:
    case cClan::CLANWAR_CLAN_STATE_IN_JOINT_CANCEL:
      return _<cClan>("Клан разорвал договор");
    case cClan::CLANWAR_CLAN_STATE_IN_JOINT:
      return _<cClan>("Совместное имущество");
    default:
      return {};
  }
}

// Fills the first column: the relation, the dates, and then either the answer buttons or the
// state. A row that offers answers does not show its state text.
Ref<cControlBase> MakeWarInfo(cClan& clan, const Value& war, bool needButton) {
  cMain& main = clan.GetMain();
  const auto cell = New<cControlBase>(main, {.width = COLUMNS[0], .height = ROW_HEIGHT});
  const int state = war["wstate"].Int(-1);
  // The relation is worked out from the state and may be absent; the first line is then empty and
  // the dates still follow below it.
  const auto relation = RelationOf(state);
  double y = ui::Centered(*cell, cTextF::TEXT_TYPE_MINI, relation ? _<cClan>(RelationName(*relation)) : Markup(), 0,
                          COLUMNS[0])
                 ->Bottom();
  // The translated text carries line feeds, which are turned into line breaks after the two dates
  // have been put in.
  y = ui::Centered(*cell, cTextF::TEXT_TYPE_MINI,
                   _<cClan>("Начало: %0\nОкончание: %1", {markup::Plain(cTimer::GetFullTime(war["wts"].Number())),
                                                          markup::Plain(cTimer::GetFullTime(war["wtf"].Number()))})
                       .replace("\n", "<br>"),
                   y, COLUMNS[0])
          ->Bottom();
  // Which answers are possible depends on the war, the viewer's clan and whether the viewer leads
  // it. Where buttons are not wanted the question is not asked, and the empty list leads to the
  // state text.
  const auto answers = needButton ? AnswersTo(war, clan.GetClanId(), clan.IsClanLeader()) : std::vector<Answer>{};
  if (answers.empty()) {
    ui::Centered(*cell, cTextF::TEXT_TYPE_MINI, _<cClan>(StateText(state)), y, COLUMNS[0]);
    return cell;
  }
  const int width = answers.size() == 1 ? 120 : 80;
  // Centres the buttons with gaps of 4. One button of 120 starts at (175 - 120) / 2 = 27.5. Two of
  // 80 start at (175 - 160 - 4) / 2 = 5.5 and, after a step of 84, at 89.5.
  double x = (COLUMNS[0] - width * std::ssize(answers) - 4 * (std::ssize(answers) - 1)) / 2;
  const Value id = war["wid"];
  // The buttons close up to the dates where the row would cut them.
  const double top = std::min(y + 2, ROW_HEIGHT - ui::BUTTON_HEIGHT);
  for (const Answer& answer : answers) {
    // The callback outlives the list of answers, so the command and the question are copied out of
    // it.
    const QString command = answer.command;
    const Markup question = _<cClan>(answer.question);
    ui::TextButton(*cell, _<cClan>(answer.text), width, clan.Weak([&clan, command, question, id] {
      ui::Confirm(clan.GetMain(), question, clan.Weak([&clan, command, id] {
        const Value params{{"id", id}};
        // The answer's command name picks the method. The last call takes every name not matched
        // above it, so a new kind of answer needs its own line before it.
        if (command == cClan::COMMAND_CLAN_WAR_SURREND) return clan.CommandClanWarSurrend(params);
        if (command == cClan::COMMAND_CLAN_WAR_ACCEPT) return clan.CommandClanWarAccept(params);
        if (command == cClan::COMMAND_CLAN_PIECE_REJECT) return clan.CommandClanPieceReject(params);
        clan.CommandClanPieceCancel(params);
      }));
    }),
                   {x, top});
    x += width + 4;
  }
  return cell;
}

// Draws one side from the neutral keys that MakeWarsGrid prepares, so the same code serves the
// caller and the other clan.
Ref<cControlBase> MakeClanInfo(cClan& clan, const Value& side) {
  const auto cell = New<cControlBase>(clan.GetMain(), {.width = COLUMNS[1], .height = ROW_HEIGHT});
  const auto badge = cell->AddChild(
      MakeClanSprite(clan, {{"cid", side["cid"]}, {"name", side["name"]}, {"level", side["level"]}}, COLUMNS[1]));
  double y =
      ui::Centered(*cell, cTextF::TEXT_TYPE_MINI, StandingText(side["state"]), badge->Bottom(), COLUMNS[1])->Bottom();
  // Score, wins and losses are shown for a war alone. A side whose relation is unknown fails the
  // comparison and gets no figures.
  if (side["relation"] == RELATION_WAR) {
    ui::Centered(*cell, cTextF::TEXT_TYPE_MINI,
                 _<cClan>("Очки: %0. Победы: %1, поражения: %2.",
                          {markup::Plain(side["score"]), markup::Plain(side["win"]), markup::Plain(side["lost"])}),
                 y, COLUMNS[1]);
  }
  return cell;
}

Ref<cControlBase> MakeWarBattlesButton(cClan& clan, const Value& war) {
  const auto cell = New<cControlBase>(clan.GetMain(), {.width = COLUMNS[3], .height = ROW_HEIGHT});
  // An absent relation compares unequal to a war, so it also ends here. The empty cell is still
  // returned, because the row needs all four.
  if (RelationOf(war["wstate"].Int(-1)) != RELATION_WAR) return cell;
  const Value id = war["wid"];
  const auto button = ui::SkinButton(*cell, "gui/buttons/battle/view/", clan.Weak([&clan, id] {
    clan.CommandClanWarBattles({{"id", id}});
  }));
  ui::Center(*button, {0, 0, COLUMNS[3], ROW_HEIGHT});
  return cell;
}

// One line of a cell whose size is known at once, so that the rows far below are laid out only when they are shown.
Ref<cTextF> Figure(const Markup& html, double width) {
  return New<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                      .text = html,
                      .width = width,
                      .height = 16,
                      .align = Align::Center,
                      .autoSize = AutoSize::None,
                      .wordWrap = false});
}

// Shared by the paged list of wars, which asks for answer buttons, and by the clan info tab, which
// does not. Each row is built from its record when the grid asks for it.
Ref<cGrid> MakeWarsGrid(cClan& clan, const Value& wars, bool needButtons) {
  const auto grid = New<cGrid>(clan.GetMain(), {.titles = {_<cClan>("Событие"), _<cClan>("Кем объявлено"),
                                                           _<cClan>("Кому объявлено"), _<cClan>("Битвы")},
                                                .cell = {.height = ROW_HEIGHT},
                                                .columnsWidth = {COLUMNS.begin(), COLUMNS.end()}});
  grid->ShowGrid();
  grid->SetLazyContent(wars, clan.Weak([&clan, needButtons](const Value& war) {
    // The relation is added to a copy, so the received record keeps only the keys that came with
    // it.
    const Value row = war.Copy();
    const auto relation = RelationOf(war["wstate"].Int(-1));
    row.Set("relation", relation ? Value(*relation) : Value());
    // The record keeps both sides in one place under prefixed keys. With the prefix "c" this reads
    // cid, cname, clevel, cstate, cscore, cw, cl and cd, and gives them the plain names that
    // MakeClanInfo expects; "a" does the same for the other clan.
    const auto side = [&](const char* prefix) {
      const QString p = prefix;
      return Value{{"cid", war[p + "id"]},      {"name", war[p + "name"]},   {"level", war[p + "level"]},
                   {"state", war[p + "state"]}, {"score", war[p + "score"]}, {"win", war[p + "w"]},
                   {"lost", war[p + "l"]},      {"draw", war[p + "d"]},      {"relation", row["relation"]}};
    };
    return cGrid::Row{MakeWarInfo(clan, row, needButtons), MakeClanInfo(clan, side("c")), MakeClanInfo(clan, side("a")),
                      MakeWarBattlesButton(clan, row)};
  }));
  return grid;
}

}  // namespace

// Shows one page of wars. The reply carries the rows in "l", the total in "c", the page size in
// "cp", the page number in "p" and the clan it was filtered by in "id". Turning a page or ticking
// the box sends a new CommandWars and does not change this page itself.
Ref<cControlBase> MakeWarsPage(cClan& clan, const Value& params) {
  cMain& main = clan.GetMain();
  const Value page = params["c"];
  const Value filter = page["id"];
  // A missing id, a zero and an empty text all mean that the list is not filtered.
  const bool isFiltered = filter.Truthy() && filter != 0 && filter.Text() != "";
  const auto holder = New<cControlBase>(main, {.width = 730, .height = 410});
  holder->ClipTo(730, 410);
  // The own clan's box, when there is one, says whether a page keeps the filter: it may have been unticked since.
  const auto ownOnly = std::make_shared<WeakRef<cCheckbox>>();
  const auto pager =
      holder->Add<cPager>({.box = {.width = LIST_WIDTH + BAR_ROOM, .height = 410},
                           .totalElements = page["c"].Number(),
                           .pageElementCount = page["cp"].Number(),
                           .onClick = clan.Weak([&clan, filter, isFiltered, ownOnly](int number) {
                             // Without a box, as for a hero with no clan, the filter of the shown
                             // page is kept. With a box, the filter survives only if the page was
                             // filtered and the box is still ticked. Otherwise a null id is sent,
                             // which asks for all clans.
                             const auto box = ownOnly->Lock();
                             const bool keepsFilter = box ? box->IsChecked() && isFiltered : isFiltered;
                             clan.CommandWars({{"id", keepsFilter ? filter : Value(nullptr)}, {"p", number - 1}});
                           })});
  // The pager counts from 1 and the messages from 0. A reply with p 2 marks page 3, and a click on
  // page 3 sends p 2.
  pager->UpdatePagerButtons(page["p"].Int() + 1);
  // Five rows of this height need more than the tab has below the navigator.
  const auto list = New<cControlBase>(main, {.width = LIST_WIDTH + BAR_ROOM});
  const auto grid = list->AddChild(MakeWarsGrid(clan, page["l"], true));
  ui::Scroll(*list, grid, 350);
  pager->SetContent(list);
  const int ownClan = main.Module<cHero>().GetHeroClanId();
  // A hero without a clan has nothing to filter by, so the box is not made and ownOnly stays
  // empty.
  if (ownClan > 0) {
    const auto box = holder->Add<cCheckbox>(
        {.box = {.x = 0, .y = 0}, .text = _<cClan>("Только для моего клана"), .fontSize = 10, .isChecked = isFiltered});
    *ownOnly = box;
    // The handler is held by the box itself, so it takes a raw pointer; a counted one would keep
    // the box alive for good. Ticking or unticking goes back to page 0, since the number of pages
    // changes with the filter.
    box->On(cCheckbox::CHANGE_VALUE, clan.Weak([&clan, box = box.Get(), ownClan] {
      clan.CommandWars({{"id", box->IsChecked() ? Value(ownClan) : Value(nullptr)}, {"p", 0}});
    }));
  }
  return holder;
}

// The wars of one clan arrive as a single list in "cw", so this page has a scroll bar and no
// pager.
Ref<cControlBase> MakeClanWarsPage(cClan& clan, const Value& params) {
  const auto page = New<cControlBase>(clan.GetMain(), {.width = 730, .height = 560});
  const auto grid = page->AddChild(MakeWarsGrid(clan, params["cw"], false));
  ui::Scroll(*page, grid, 540);
  return page;
}

void ShowWarBattles(cClan& clan, const Value& params) {
  cMain& main = clan.GetMain();
  const Value war = params["w"];
  const auto contents = New<cControlBase>(main, {.width = 730});
  // The names "c" and "a" given to the links come back as the event's text, and the handler below
  // uses them to choose the clan to open.
  const Markup caller = markup::Link("c", markup::Plain(war["cname"]) + " [" + markup::Plain(war["clevel"]) + "]");
  const Markup other = markup::Link("a", markup::Plain(war["aname"]) + " [" + markup::Plain(war["alevel"]) + "]");
  const auto title = ui::Centered(
      *contents, cTextF::TEXT_TYPE_SIMPLE,
      markup::Colored(markup::GOLD, _<cClan>("Битвы на клановой войне\n%0 против %1\n%2",
                                             {caller, other,
                                              markup::Plain(cTimer::GetFullTime(war["wts"].Number()) + " - " +
                                                            cTimer::GetFullTime(war["wtf"].Number()))})
                                        .replace("\n", "<br>")),
      0, 730);
  const Value callerId = war["cid"], otherId = war["aid"];
  title->On(Event::LINK, clan.Weak([&clan, callerId, otherId](Event& event) {
    clan.CommandClanGetInfo(event.text == "c" ? callerId : otherId);
  }));
  // All battles go on a single page, so the page size equals their number. With no battles it is
  // 1, which keeps the page size from being zero.
  const double count = params["b"].Size();
  const auto list = New<cBattleList>(main, {.height = 450,
                                            .totalElements = count,
                                            .pageElementCount = std::max(count, 1.0),
                                            .gridWidth = 730,
                                            .additionalOptions = false});
  // The battles are wrapped in the nested record that the list reads, "b" holding "l".
  list->UpdateGamesList({{"b", {{"l", params["b"]}}}});
  const auto grid = contents->AddChild(list->GetGrid(), 0, title->Bottom() + 10);
  ui::Scroll(*contents, grid, 450);
  // The list stays alive with its grid, which makes its rows and runs its buttons.
  contents->AddChild(list)->SetVisible(false);
  contents->SetHeight(grid->Y() + 450);
  Window(clan, contents, {}, {.isModal = true});
}

void ShowCurrentRating(cClan& clan, const Value& params) {
  cMain& main = clan.GetMain();
  const auto contents = New<cControlBase>(main, {.width = 760});
  const auto title = ui::Centered(
      *contents, cTextF::TEXT_TYPE_SIMPLE,
      markup::Colored(markup::GOLD,
                      _<cClan>("Данные для регулярного кланового рейтинга на %0\nИнформация обновляется раз в сутки",
                               {markup::Plain(cTimer::GetFullTime(params["date"].Number()))})
                          .replace("\n", "<br>")),
      0, 760);
  // Eleven titles, eleven widths and the eleven cells of each row below have to stay in the same
  // order. The widths add up to 760, the width of the contents.
  MarkupList titles{"#",
                    _<cClan>("Клан"),
                    _<cClan>("Боевой\nрейтинг"),
                    _<cClan>("Героев"),
                    _<cClan>("Крепость"),
                    _<cClan>("Объектов"),
                    _<cClan>("ПвП\nна карте"),
                    _<cClan>("Турниры"),
                    _<cClan>("Состязание"),
                    _<cClan>("Приклю-\nчения"),
                    _<cClan>("Терри-\nтория")};
  for (Markup& text : titles) text.replace("\n", "<br>");
  const auto grid = New<cGrid>(
      main, {.titles = titles, .cell = {.height = 40}, .columnsWidth = {30, 200, 60, 50, 60, 60, 60, 70, 70, 50, 50}});
  grid->ShowGrid();
  auto received = std::make_shared<std::vector<Value>>();
  for (const Value& row : params["rating"]) received->push_back(row);
  // The row callback shares ownership of the vector, so the records live as long as the grid may
  // ask for a row. From here on it is read-only.
  const std::shared_ptr<const std::vector<Value>> rows = std::move(received);
  // This form of lazy content takes a count and asks for rows by index from 0. The place shown is
  // the index plus 1, so it follows the order of the reply.
  grid->SetLazyContent({.count = static_cast<int>(rows->size())}, clan.Weak([&clan, rows](int index) {
    const Value& row = rows->at(index);
    std::array<double, 3> tourneys{};
    for (const Value& win : row["tourney_wins"]) {
      const int at = win["place"].Int();
      // Adds up wins by place, and the range test protects the index. Entries of place 1 with 2
      // wins, place 3 with 1 and place 1 with 4 give 6, 0 and 1; other places are left out.
      if (at >= 1 && at <= 3) tourneys.at(at - 1) += win["wins"].Number();
    }
    Markup tourneyText;
    // Non-breaking spaces keep the three figures apart, where ordinary ones would run together
    // into one.
    for (double wins : tourneys) tourneyText += markup::Plain(wins) + "&nbsp;&nbsp;";
    double adventures = 0;
    for (const Value& win : row["adventure_wins"]) adventures += win["wins"].Number();
    return cGrid::Row{Figure(markup::Plain(index + 1), 30),
                      MakeClanSprite(clan, row, 200),
                      Figure(markup::Plain(row["battle_rating"]), 60),
                      Figure(markup::Plain(row["heroes"]), 50),
                      Figure(row["fortresses"].Number() == 0 ? "-" : "+", 60),
                      Figure(markup::Plain(row["objects"]), 60),
                      Figure(markup::Plain(row["pvp_wins"]), 60),
                      Figure(tourneyText, 70),
                      Figure(markup::Plain(row["match_wins"]), 70),
                      Figure(markup::Plain(adventures), 50),
                      Figure(markup::Plain(row["cells"]), 50)};
  }));
  // Clipped before it is shown, so that only the rows in view are made.
  grid->SetY(title->Bottom() + 10);
  if (grid->Height() > 470) {
    ui::Scroll(*contents, grid, 470);
  } else {
    contents->AddChild(grid);
  }
  // A short grid makes a short window and a long one stops at 470. A height of 300 adds 300 below
  // the title, and 900 adds 470.
  contents->SetHeight(grid->Y() + std::min(grid->Height(), 470.0));
  Window(clan, contents, {}, {.isModal = true});
}

}  // namespace clan
