/*
 * Builds one of two small windows about a party: an invitation with a running countdown and two
 * answers, or a notice of refusal with a single button. The constructor stacks the lines by
 * starting each at the Bottom() of the one above, and sets the buttons against the lower edge of
 * the contents. Both answers send cHero a command with the party's id and then destroy the window.
 */
#include "brindlefen/areas/hero/cPartyInviteWindow.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pLocalization/LevelPhrase.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Html.h"

namespace {

constexpr double COUNTDOWN = 120;

}  // namespace

// The escaped name serves as both the link's target and its visible text, so a click hands that
// same name to ShowHeroInteractionMenu as event.text. The method is static and has no window to
// bind to, so the handler is bound to main.
Ref<cTextF> cPartyInviteWindow::HeroLink(cControlBase& parent, const Value& hero, double y, double width) {
  const Markup name = EscapeHtml(hero["name"].Text());
  const auto line =
      ui::CenteredInert(parent, cTextF::TEXT_TYPE_SIMPLE,
                        _<cHero>("Герой") + " " + markup::Colored(markup::GOLD, markup::Link(name, name)), y, width);
  cMain& main = parent.GetMain();
  line->On(Event::LINK, main.Weak([&main](Event& event) { main.GetData()->ShowHeroInteractionMenu(event.text); }));
  return line;
}

cPartyInviteWindow::cPartyInviteWindow(cMain& main, const Value& params, Kind kind)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.border = 3, .shadow = true, .isDraggable = true, .OnEscClose = [] {}}}) {
  // The invitation is taller, to make room for the clock line that the refusal lacks.
  const double width = kind == INVITATION ? 300 : 270, height = kind == INVITATION ? 110 : 100;
  const auto contents = New<cControlBase>(main, {.width = width, .height = height});
  const Value hero = params["hero"];
  const auto name = HeroLink(*contents, hero, 0, width);
  const auto type =
      ui::CenteredInert(*contents, cTextF::TEXT_TYPE_SIMPLE,
                        LevelPhrase(NameOf("hero", hero["thid"]), markup::Plain(hero["level"])), name->Bottom(), width);
  const auto says = ui::CenteredInert(
      *contents, cTextF::TEXT_TYPE_SIMPLE,
      kind == INVITATION ? _(this, "приглашает Вас в партию") : _(this, "отказался вступить в партию"), type->Bottom(),
      width);
  const double buttonsY = height - ui::BUTTON_HEIGHT;
  if (kind == INVITATION) {
    const auto clock = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE,
                                         Markup::Escaped(cTimer::NumberToTime(COUNTDOWN)), says->Bottom(), width);
    // The time left is held at zero from below, so a tick that comes late doesn't print a negative
    // time.
    ui::Countdown(*clock, COUNTDOWN, Clock::Elapsed(),
                  [](double left) -> Markup { return Markup::Escaped(cTimer::NumberToTime(std::max(0.0, left))); });
    const Value party = params["pid"];
    ui::OkCancelRow(*contents, {width / 2, buttonsY}, Weak([this, party] {
      main_.Module<cHero>().CommandPartyJoin(party);
      Destroy();
    }),
                    Weak([this, party] {
                      main_.Module<cHero>().CommandPartyReject(party);
                      Destroy();
                    }));
  } else {
    ui::OkButton(*contents, Weak([this] { Destroy(); }), {(width - ui::OK_BUTTON_WIDTH) / 2, buttonsY});
  }
  contents->ClipTo(width, height);
  // The window is 30 larger than its contents each way: 330 by 140 for an invitation.
  ClipTo(width + 30, height + 30);
  SetContents(contents);
}
