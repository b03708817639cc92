/*
 * Shows a hero's offer to become the player's mentor and sends the player's reply. The constructor
 * places the title, the hero's link, the type with the level, and the terms one under another,
 * each from the bottom of the one before. OK and Cancel both send a command with the offering
 * hero's id and then close the window.
 */
#include "brindlefen/areas/hero/cMentoringWindow.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cPartyInviteWindow.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pLocalization/LevelPhrase.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr double WIDTH = 410, HEIGHT = 310;

}  // namespace

// Expects the offering hero under "hero" and, under "level_finish", the level at which the
// mentoring ends by itself, which goes into the text.
cMentoringWindow::cMentoringWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.border = 3, .shadow = true, .isModal = true}}) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  const Value hero = params["hero"];
  const auto title = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Приглашение в ученики"), 0, WIDTH);
  const auto name = cPartyInviteWindow::HeroLink(*contents, hero, title->Bottom() + 5, WIDTH);
  const auto type =
      ui::CenteredInert(*contents, cTextF::TEXT_TYPE_SIMPLE,
                        LevelPhrase(NameOf("hero", hero["thid"]), markup::Plain(hero["level"])), name->Bottom(), WIDTH);
  const double students = hero["students"].Number();
  const MarkupList paragraphs = {
      _(this, "предлагает стать Вашим наставником."),
      _(this,
        "Он обязуется помогать Вам в изучении игры, пояснять тонкости игровых механизмов и помогать советам в "
        "развитии героя."),
      _(this,
        "Взамен он будет получать небольшую долю со всех Ваших поступлений Золота без какого-либо ущерба для "
        "Вашего героя."),
      _(this,
        "Вы в любой момент сможете отказаться от ученичества. Более того, после получения Вашим героем %0 уровня, "
        "наставничество автоматически прекратится.",
        {params["level_finish"]}),
      students > 0 ? _(this, "У этого героя уже есть ученики: %0.", {hero["students"]})
                   : _(this, "У этого героя ещё нет учеников.")};
  const auto text = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_SIMPLE, Joined(paragraphs, "<br><br>"),
                                      type->Bottom() + 10, WIDTH);
  // The larger text of a mobile device may need more room than the window has elsewhere.
  const double height = std::max(HEIGHT, text->Bottom() + 5 + ui::BUTTON_HEIGHT);
  // The id is taken out here so that both handlers carry it without the rest of the hero's record.
  const Value mentor = hero["hid"];
  ui::OkCancelRow(*contents, {WIDTH / 2, height - ui::BUTTON_HEIGHT}, Weak([this, mentor] {
    main_.Module<cHero>().CommandMentoringAccept(mentor);
    Destroy();
  }),
                  Weak([this, mentor] {
                    // Cancel is an answer too: it sends a rejection rather than just closing the
                    // window.
                    main_.Module<cHero>().CommandMentoringReject(mentor);
                    Destroy();
                  }));
  // The contents and the window are clipped to the height computed above, not to HEIGHT, or a
  // longer text would push the buttons out of view.
  contents->ClipTo(WIDTH, height);
  ClipTo(WIDTH + 30, height + 30);
  SetContents(contents);
}
