/*
 * Shows a hero's standing in a campaign, three buttons for applying and cancelling, a countdown to
 * the start, and a scrolling list of applications. The hero's status decides which buttons work
 * and whether others' applications can be joined. The parts are stacked from top to bottom, each
 * placed from the bottom edge of the one above, so the order in the constructor matters. Buttons
 * first ask for confirmation and then send a command; the lines on show are not changed here.
 */
#include "brindlefen/areas/campaign/cCampaignLobby.h"

#include "brindlefen/areas/campaign/CampaignCommands.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/areas/tavern/TavernWidgets.h"
#include "brindlefen/areas/tavern/cTavern.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"

namespace {

constexpr Point SIZE{430, 440};
constexpr double GAP = 5, BUTTON_WIDTH = 120, ROW = 30, BAR = 16, INSET = 8;

struct StatusControls {
  bool start;
  bool cancel;
  bool join;
};

// A hero with no campaign under way may start, one with an application waiting may cancel it, and
// one who has finished, lost or is in progress may do neither. A status not named here is treated
// like none.
StatusControls ControlsFor(int status) {
  switch (status) {
    case cHero::EVENT_HERO_STATUS_NONE:
    case cHero::EVENT_HERO_STATUS_CURRENT:
      return {true, false, true};
    case cHero::EVENT_HERO_STATUS_FINISH:
    case cHero::EVENT_HERO_STATUS_LOSE:
    case cHero::EVENT_HERO_STATUS_IN_PROGRESS:
      return {false, false, false};
    case cHero::EVENT_HERO_STATUS_IN_LOBBY:
      return {false, true, false};
    default:
      return {true, false, true};
  }
}

}  // namespace

cCampaignLobby::cCampaignLobby(cMain& main, const Value& params)
    : cControlBase(main, {.width = SIZE.x, .height = SIZE.y}), ebid_(params["bdata"]["ebid"]) {
  const Value hero = params["hdata"];
  // A payload without a status counts as NONE, which leaves starting open.
  const int status = hero["hero_estatus"].Int(cHero::EVENT_HERO_STATUS_NONE);
  cHero& heroModule = main.Module<cHero>();
  // `current_try` counts from 0 and is shown from 1: 0 out of 3 tries reads as 1/3.
  const Markup standing = _(this, "%0<br>Текущий поход: %1/%2, побед: %3, поражений: %4. Очков: %5",
                            {markup::Plain(heroModule.GetHeroName()), hero["data"]["current_try"].Number() + 1,
                             markup::Plain(params["bdata"]["e_params"]["tries"]), markup::Plain(hero["wins"]),
                             markup::Plain(hero["loses"]), markup::Plain(hero["score"])}) +
                          "<br>" + Markup::Escaped(heroModule.GetHeroEventStatusString(status));
  const auto text = Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_SIMPLE, .text = standing, .y = INSET, .align = Align::Center, .wordWrap = false});
  ui::CenterX(*text, SIZE.x);

  const StatusControls controls = ControlsFor(status);
  const auto buttons = Add<cControlBase>({.y = text->Bottom() + GAP});
  // What one button needs, so that a single loop can make all three. Both ways of starting share a
  // command and differ in `t`, 1 for alone and 2 for with a partner.
  struct Choice {
    QString label;
    Markup question;
    bool enabled;
    Value data;
    void (*command)(cMain&, const Value&);
  };
  const Choice choices[] = {
      {_(this, "В одиночку"),
       _(this, "Отправиться в поход в одиночку?"),
       controls.start,
       {{"t", 1}, {"ebid", ebid_}},
       &campaign::CommandCampaignStart},
      {_(this, "С напарником"),
       _(this, "Дождаться напарника и отправиться в поход?"),
       controls.start,
       {{"t", 2}, {"ebid", ebid_}},
       &campaign::CommandCampaignStart},
      {_(this, "Отменить"),
       _(this, "Отменить заявку?"),
       controls.cancel,
       {{"ebid", ebid_}},
       &campaign::CommandCampaignCancel},
  };
  double x = 0;
  for (const Choice& choice : choices) {
    // `choice` is captured by value, since the array ends with the constructor while the press and
    // the confirmation come later.
    const auto button = ui::TextButton(*buttons, choice.label, BUTTON_WIDTH, Weak([this, choice] {
      ui::Confirm(main_, choice.question, Weak([this, choice] { choice.command(main_, choice.data); }));
    }),
                                       {x, 0});
    // A button that does not apply is disabled and not left out, so the row keeps its width and
    // its order.
    if (!choice.enabled) button->SetButtonDisabled("gui/buttons/empty/120/disabled.png");
    x = button->Right() + GAP;
  }
  // Centring waits until the buttons are in, as it depends on the width they give the row.
  ui::CenterX(*buttons, SIZE.x);

  // The title is made empty and must exist before StartCountdown, which writes its text at once;
  // the grid below is then placed under the finished title.
  title_ = ui::CenteredInert(*this, cTextF::TEXT_TYPE_TITLE, {}, buttons->Bottom() + 2 * GAP, SIZE.x);
  StartCountdown(params["start"].Number());
  // The column leaves room for the scroll bar and the left inset: 430 - 16 - 8 = 406.
  const auto grid = New<cGrid>(
      main_,
      {.cell = {.height = ROW}, .columnsWidth = {SIZE.x - BAR - INSET}, .style = 0, .contentAlign = {Align::Left}});
  grid->ShowGrid();
  grid->SetLazyContent(
      params["lobbies"], Weak([this, status, heroId = heroModule.GetHeroId()](const Value& lobby, int) -> cGrid::Row {
        return {MakeLobbyLine({{"estatus", status}, {"hid", heroId}, {"ebid", ebid_}, {"lobby", lobby}})};
      }));
  AddChild(grid, INSET, title_->Bottom() + GAP);
  ui::Scroll(*this, grid, SIZE.y - grid->Y() - INSET);
}

// The client's clock is corrected by its difference from the server's, since `start` is in server
// time. With a start of 1000, a client time of 930 and a difference of 10, 60 seconds are left.
void cCampaignLobby::StartCountdown(double start) {
  // The count lives on the heap because the timer's callback goes on changing it after this method
  // has returned.
  auto seconds = std::make_shared<double>(start - cUtils::GetClientTime() - cUtils::GetDifferenceServerTime());
  ShowTitle(*seconds);
  // The timer's handle is kept in the tavern module and not in this control, so starting another
  // countdown assigns over it.
  main_.Module<cTavern>().CampaignStartTick() = cTimer::addFunction({.func = Weak([this, seconds] {
                                                                       // From 1 the count goes to 0, then to -1, and stays
                                                                       // there, so the title changes from zero to dashes
                                                                       // and does not run on into negative times.
                                                                       if (*seconds > 0)
                                                                         *seconds -= 1;
                                                                       else
                                                                         *seconds = -1;
                                                                       ShowTitle(*seconds);
                                                                     })});
}

// Negative seconds mean that the start has passed and are shown as dashes. The title is centred
// anew after each change, as its width follows its text.
void cCampaignLobby::ShowTitle(double seconds) {
  title_->SetHtml(
      _(this, "Текущие заявки. До старта: %0", {Markup::Escaped(seconds >= 0 ? cTimer::GetTime(seconds) : "--:--")}));
  ui::CenterX(*title_, SIZE.x);
}

Ref<cControlBase> cCampaignLobby::MakeLobbyLine(const Value& params) {
  const Value lobby = params["lobby"];
  const auto line = New<cControlBase>(main_, {.height = ROW});
  const auto applicant = line->AddChild(tavern::HeroNameSprite(
      main_, {{"id", lobby["hid"]}, {"name", lobby["hname"]}, {"level", lobby["hlevel"]}, {"rid", lobby["rid"]}}));
  // An application that already has its second hero shows both names and returns here, so it gets
  // no join button.
  if (lobby["leader_hid"].Exists()) {
    const auto plus = ui::Mini(*line, " +");
    ui::PlaceRightOf(*plus, *applicant, 2);
    const auto second = line->AddChild(tavern::HeroNameSprite(main_, {{"id", lobby["leader_hid"]},
                                                                      {"name", lobby["leader_hname"]},
                                                                      {"level", lobby["leader_hlevel"]},
                                                                      {"rid", lobby["leader_rid"]}}));
    ui::PlaceRightOf(*second, *plus, 2);
    return line;
  }
  const int status = params["estatus"].Int();
  // Statuses from FINISH to IN_PROGRESS, both included, bar joining. This rests on the order of
  // the constants: one inserted between them would bar joining too.
  const bool free = status < cHero::EVENT_HERO_STATUS_FINISH || status > cHero::EVENT_HERO_STATUS_IN_PROGRESS;
  // The button needs an application for more than one hero that is not the hero's own; one made to
  // go alone, with `heroes` 1, shows just the name.
  if (lobby["heroes"].Number() > 1 && !(lobby["hid"] == params["hid"]) && free) {
    // The line break in the translated text is turned into markup after the name and level are
    // filled in.
    const Markup question = _(this, "Отправиться в поход вместе с героем\n%0 [%1]?",
                              {markup::Plain(lobby["hname"]), markup::Plain(lobby["hlevel"])})
                                .replace('\n', "<br>");
    const auto join = line->AddChild(
        CreateCampaignJoinButton(Weak([this, question, data = Value{{"lid", lobby["lid"]}, {"ebid", params["ebid"]}}] {
          ui::Confirm(main_, question, Weak([this, data] { campaign::CommandCampaignJoin(main_, data); }));
        })));
    ui::PlaceRightOf(*join, *applicant, 10);
  }
  return line;
}

Ref<DisplayObject> cCampaignLobby::CreateCampaignJoinButton(Callback<> callBack) {
  const auto button = New<cButton>(main_, {.box = {.width = 32, .height = 16},
                                           .skin = "gui/buttons/battle/join/",
                                           .tooltip = _(this, "Присоединиться"),
                                           .OnClick = std::move(callBack)});
  return button;
}
