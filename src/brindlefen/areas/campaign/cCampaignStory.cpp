/*
 * Lays out a fixed-size panel from top to bottom: a centred title, a row of training buttons when
 * the campaign allows it, and the story in a scroll area. The running `top` carries the layout, so
 * each part must be placed before the next one reads it. Clicks come back later: a button asks for
 * confirmation before its command goes out, and a story link is parsed and passed on to the
 * tavern's dialog links.
 */
#include "brindlefen/areas/campaign/cCampaignStory.h"

#include "brindlefen/areas/campaign/CampaignCommands.h"
#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/areas/tavern/DialogText.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr Point SIZE{430, 440};
constexpr double GAP = 5, LINE_BUTTON = 24, BAR = 16, INSET = 8;

}  // namespace

cCampaignStory::cCampaignStory(cMain& main, const Value& campaign)
    : cControlBase(main, {.width = SIZE.x, .height = SIZE.y}) {
  const QString did = campaign["e_params"]["did"].Text();
  const auto title = ui::CenteredInert(*this, cTextF::TEXT_TYPE_TITLE, __("dialog::name::" + did), 0, SIZE.x);
  double top = title->Bottom() + GAP;

  const Value battles = campaign["b_params"]["battles"];
  if (campaign["es"].Int() != 0 && !battles.IsEmpty()) {
    // Lines count from 1 to the number of battles inclusive, and that same number is the label and
    // the `l` of the command.
    for (int line = 1; line <= battles.Size(); ++line) {
      const Markup question = _(this, "Пройти %0 линию обороны", {line});
      const auto button = ui::TextButton(
          *this, QString::number(line), LINE_BUTTON, Weak([this, line, question, ebid = campaign["ebid"]] {
            ui::Confirm(main_, question + "?", Weak([this, line, ebid] {
                          campaign::CommandCampaignTraining(main_, {{"l", line}, {"ebid", ebid}});
                        }));
          }),
          {INSET + (line - 1) * (LINE_BUTTON + GAP), top});
      button->SetTooltip(question);
      button->GetLabel()->SetHtml(markup::Plain(line));
    }
    // Moves down only when the row exists; otherwise the story takes its place.
    top += LINE_BUTTON + GAP;
  }

  // The story is the catalogue's markup, with its keys put in.
  const auto story = Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                  .text = Markup::Own(tavern::PrepareStoryText(__("dialog::text::" + did))),
                                  .x = INSET,
                                  .y = top,
                                  .width = SIZE.x - BAR - 2 * INSET,
                                  .align = Align::Left,
                                  .fixedSize = true});
  story->On(Event::LINK, Weak([this](const Event& event) { HTMLLinkHandler(event.text); }));
  ui::Scroll(*this, story, SIZE.y - top - INSET);
}

void cCampaignStory::HTMLLinkHandler(const QString& target) {
  const auto [command, params] = EventLink::Parse(target);
  tavern::FollowDialogLink(main_, command, params);
}
