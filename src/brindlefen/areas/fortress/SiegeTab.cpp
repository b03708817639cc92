/*
 * Builds the siege view of a fortress from one record: the phase and dates, the buttons open to
 * the hero, and the tables of attackers and defenders. MakeSiegeInfo lays these out downwards,
 * carrying along the y where the next part begins, and ends with MakeClansList. The state in
 * fstate steers the phase title, the buttons and whether AddTable shows scores or statuses. A
 * click on a siege button asks for confirmation before its command goes out through cFortress.
 * Figures and marks come from FortressRules; here they are only coloured and placed.
 */
#include "brindlefen/areas/fortress/SiegeTab.h"

#include "brindlefen/areas/fortress/FortressRules.h"
#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double BUTTON_WIDTH = 120, ROW_HEIGHT = 30, TABLE_WIDTH = 400, TITLE_HEIGHT = 22, GAP = 10, LINE_GAP = 4;
constexpr Color RED = 0xFF0000, WHITE = 0xFFFFFF;

Markup T(const char* text, const Vars& vars = {}) { return _<cFortress>(text, vars); }

// One siege action. The texts are plain literals that pass through T only when the button is made;
// send runs once the question is confirmed.
struct SiegeButton {
  const char* caption;
  const char* tooltip;
  const char* question;
  Callback<> send;
};

std::vector<SiegeButton> ButtonsFor(cMain& main, const Value& params) {
  cFortress& module = main.Module<cFortress>();
  const Value fid = params["f"]["fid"];
  // Wraps a command for later: the fortress id is copied, because the callback runs after this
  // function has returned.
  const auto send = [&module, fid](auto command) -> Callback<> {
    return module.Weak([&module, fid, command] { command(module, fid); });
  };
  switch (params["fstate"].Int(-1)) {
    case cFortress::FORTRESS_STATE_COMMON:
      // Signing up is offered only to a hero with a clan.
      if (!(main.Module<cHero>().GetHeroClanId() > 0)) return {};
      return {{"Записаться на атаку", "Подать заявку на атаку крепости", "Записаться в атакующие?",
               send([](cFortress& m, const Value& id) { m.CommandToSiege(id, cFortress::SIEGE_CLAN_TYPE_ATTACKER); })},
              {"Записаться на защиту", "Подать заявку на защиту крепости", "Записаться в защитники?",
               send([](cFortress& m, const Value& id) { m.CommandToSiege(id, cFortress::SIEGE_CLAN_TYPE_DEFENDER); })}};
    case cFortress::FORTRESS_STATE_UNDER_SIEGE:
      // During a siege the hero's own status decides, and one not listed here gets no button.
      switch (params["hstate"].Int(-1)) {
        case cFortress::SIEGE_HERO_STATUS_ATTACKER:
          return {{"Атаковать", "Атаковать крепость", "Атаковать?",
                   send([](cFortress& m, const Value& id) { m.CommandStartAttack(id); })}};
        case cFortress::SIEGE_HERO_STATUS_DEFENDER:
          return {{"Защищать", "Защищать крепость", "Защищать?",
                   send([](cFortress& m, const Value& id) { m.CommandStartDefend(id); })}};
        case cFortress::SIEGE_HERO_STATUS_DEFENDER_IN_DEFEND:
          return {{"Отменить", "Отменить заявку на защиту", "Отменить заявку на защиту?",
                   send([](cFortress& m, const Value& id) { m.CommandCancelDefend(id); })}};
        default:
          return {};
      }
    default:
      return {};
  }
}

Markup StatusText(const Value& status, bool isAttacker) {
  switch (status.Int(-1)) {
    case cFortress::SIEGE_CLAN_STATUS_REGISTERED:
      return T("Заявлен");
    case cFortress::SIEGE_CLAN_STATUS_ACCEPTED:
      return isAttacker ? T("Осаждает") : T("Защищает");
    case cFortress::SIEGE_CLAN_STATUS_REJECTED:
      return T("Отклонен");
    case cFortress::SIEGE_CLAN_STATUS_CANCELED:
      return T("Снят");
    case cFortress::SIEGE_CLAN_STATUS_ENDED:
      return T("Завершил");
    default:
      return {};
  }
}

Markup Marked(bool red, const Markup& text) { return markup::Colored(red ? RED : WHITE, text); }

// A score of 900 with 3 wins in 5 battles reads 900 (3/5) over 180. The pieces are coloured apart
// so that only the battle count or the mean turns red.
Markup FiguresText(const fortress::ClanFigures& figures) {
  return Marked(false, markup::Plain(Grouped(figures.score) + " (" + Grouped(figures.wins) + "/")) +
         Marked(figures.fewBattles, markup::Plain(Grouped(figures.battles))) + Marked(false, ")") + "<br>" +
         Marked(figures.lowMean, markup::Plain(Grouped(figures.mean)));
}

// Here the whole bracket turns red, and the mean is the rounded one, not the whole part that clans
// are held against.
Markup TotalsText(const fortress::SideTotals& totals, bool fewWins) {
  return Marked(false, markup::Plain(Grouped(totals.score) + " ")) +
         Marked(fewWins, markup::Plain("(" + Grouped(totals.wins) + "/" + Grouped(totals.battles) + ")")) + "<br>" +
         Marked(false, markup::Plain(Grouped(totals.roundedMean)));
}

// One of the two tables, under its title; gives its lower edge.
double AddTable(cMain& main, cControlBase& panel, const Markup& title, const std::vector<Value>& clans,
                bool isAttackers, const Value& params, double y, double width, double height) {
  // A record without fstate is shown in score mode too.
  const bool scoreMode = !params["fstate"].Exists() || params["fstate"] == cFortress::FORTRESS_STATE_UNDER_SIEGE;
  const fortress::Thresholds thresholds{params["battles"].Number(), params["mean_pct"].Number(),
                                        params["win_pct"].Number()};
  // The sums take in every clan of this side, even one whose row shows a status instead of
  // figures.
  const fortress::SideTotals totals = fortress::SumUp(clans);
  const Value siegeId = params["siege"]["siege_id"];

  ui::Centered(panel, cTextF::TEXT_TYPE_SIMPLE, markup::Colored(markup::GOLD, title), y, width);
  const double left = Round((width - TABLE_WIDTH) / 2) - 6;
  const auto grid = fortress::TitledGrid(panel, {"", T("Клан"), scoreMode ? T("Очки (победы/битвы)") : T("Статус")},
                                         {40, 210, 150}, ROW_HEIGHT, {left, y + TITLE_HEIGHT}, {0, 0, 1});
  // Rows are made lazily and may be asked for after this call has returned, so the row maker keeps
  // its own list; being shared, the list is not duplicated when the callback is copied.
  const auto shown = std::make_shared<const std::vector<Value>>(clans);
  const bool hasTotals = scoreMode && isAttackers;
  const auto makeRow = [&main, shown, hasTotals, isAttackers, scoreMode, siegeId, totals,
                        thresholds](int index) -> cGrid::Row {
    // The totals row has the index just past the last clan, so it must be handled before at(),
    // which would throw there.
    if (hasTotals && index == std::ssize(*shown)) {
      return {New<cControlBase>(main), ui::CellText(T("Итого")),
              ui::CellText(TotalsText(totals, fortress::FewWins(totals, thresholds)), 146)};
    }
    const Value& clan = shown->at(index);
    Ref<DisplayObject> view = New<cControlBase>(main);
    // Without a siege id there is nothing to request battles by, so an empty control fills the
    // column.
    if (siegeId.Exists()) {
      const Value request{{"sid", siegeId}, {"cid", clan["clan_id"]}};
      view = fortress::ListButton(
          main, T("Посмотреть список битв клана"),
          main.Module<cFortress>().Weak([&main, request] { main.Module<cFortress>().CommandClanBattles(request); }));
    }
    const bool showsFigures = scoreMode && (clan["status"] == cFortress::SIEGE_CLAN_STATUS_ACCEPTED ||
                                            clan["status"] == cFortress::SIEGE_CLAN_STATUS_ENDED);
    const Markup state = showsFigures ? FiguresText(fortress::FiguresOf(clan, isAttackers, totals.mean, thresholds))
                                      : StatusText(clan["status"], isAttackers);
    return {view, fortress::ClanBadge(main, clan), ui::CellText(state, 146)};
  };
  // Three attackers in score mode make four rows; defenders get no totals row.
  grid->SetLazyContent({.count = static_cast<int>(shown->size()) + (hasTotals ? 1 : 0)}, grid->Weak(makeRow));
  ui::Scroll(panel, grid, height);
  // The edge follows from the height asked for, not from the number of rows, so what comes below
  // stays put.
  return y + TITLE_HEIGHT + height;
}

}  // namespace

// A clan of a type other than attacker goes to the defenders. The last argument becomes the
// visible height of each table.
Ref<cControlBase> MakeClansList(cMain& main, const Value& params, double width, double gridWidth) {
  std::vector<Value> attackers, defenders;
  for (const Value& clan : params["clans"]) {
    (clan["type"] == cFortress::SIEGE_CLAN_TYPE_ATTACKER ? attackers : defenders).push_back(clan);
  }
  const auto panel = New<cControlBase>(main, {.width = width});
  double y = AddTable(main, *panel, T("Нападающие"), attackers, true, params, 0, width, gridWidth);
  y = AddTable(main, *panel, T("Защитники"), defenders, false, params, y + GAP, width, gridWidth);
  panel->ClipTo(width, y);
  return panel;
}

Ref<cControlBase> MakeSiegeInfo(cMain& main, const Value& params) {
  const auto panel = New<cControlBase>(main, {.width = cFortress::tabWidth, .height = cFortress::tabHeight});
  panel->ClipTo(cFortress::tabWidth, cFortress::tabHeight);
  const Value siege = params["siege"];
  // Without a start time the tab stays an empty panel of full size.
  if (!siege["tstart"].Truthy()) return panel;

  const double width = cFortress::tabWidth;
  Markup phase;
  switch (params["fstate"].Int(-1)) {
    case cFortress::FORTRESS_STATE_COMMON:
      phase = T("Запись на осаду");
      break;
    case cFortress::FORTRESS_STATE_WAIT_FOR_SIEGE:
      phase = T("Ожидание осады");
      break;
    case cFortress::FORTRESS_STATE_UNDER_SIEGE:
      phase = T("Осада");
      break;
  }
  // The two tables take most of the tab, so the lines above them are packed close.
  double y = LINE_GAP;
  y = ui::Centered(*panel, cTextF::TEXT_TYPE_TITLE, markup::Colored(markup::GOLD, T("Состояние:") + " " + phase), y,
                   width)
          ->Bottom() +
      LINE_GAP;
  y = ui::Centered(*panel, cTextF::TEXT_TYPE_SIMPLE,
                   T("Начало осады %0. Окончание %1", {markup::Plain(cTimer::GetFullTime(siege["tstart"].Number())),
                                                       markup::Plain(cTimer::GetFullTime(siege["tfinish"].Number()))}),
                   y, width)
          ->Bottom() +
      LINE_GAP;

  const std::vector<SiegeButton> buttons = ButtonsFor(main, params);
  // Each button is centred in an equal share of the width: two in 600 stand at 90 and 390. The
  // empty case avoids a division by zero.
  const double slot = buttons.empty() ? width : width / static_cast<double>(buttons.size());
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    const SiegeButton& button = buttons[index];
    // The question and the command are copied, as the list of buttons is gone by the time of a
    // click.
    const auto ask = main.Module<cFortress>().Weak(
        [&main, question = T(button.question), send = button.send] { ui::Confirm(main, question, send); });
    const auto shown = ui::TextButton(*panel, T(button.caption), BUTTON_WIDTH, ask,
                                      {Round(slot * static_cast<double>(index) + (slot - BUTTON_WIDTH) / 2), y});
    ui::Tooltip(main, *shown, {.text = T(button.tooltip)});
  }
  // The row's height is taken even without buttons, so the tables keep their place.
  y += fortress::BUTTON_HEIGHT + LINE_GAP;
  panel->AddChild(MakeClansList(main, params, width), 0, Round(y));
  return panel;
}
