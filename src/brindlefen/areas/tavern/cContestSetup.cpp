/*
 * Frames a set-up window and guards its unsaved edits. A derived window reports each edit through
 * MarkChanged, and the flag then decides whether Close asks first and whether Save does anything.
 * What is sent or emptied is left to the derived Send and Clear.
 */
#include "brindlefen/areas/tavern/cContestSetup.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr double MARGIN = 30, BUTTON_WIDTH = 80, BUTTON_GAP = 20, QUESTION_HEIGHT = 130;

}  // namespace

cContestSetup::cContestSetup(cMain& main, Point contentsSize, const Markup& title)
    : cWindow(
          main,
          {.flags = FLAG_NEED_CENTER,
           .box = {
               .width = contentsSize.x + MARGIN, .height = contentsSize.y + MARGIN, .shadow = true, .isModal = true}}) {
  contents_ = New<cControlBase>(main, {.width = contentsSize.x, .height = contentsSize.y});
  title_ = ui::CenteredInert(*contents_, cTextF::TEXT_TYPE_TITLE, title, 0, contentsSize.x);
  ui::CancelButton(*contents_, Weak([this] { Close(); }), {contentsSize.x - ui::OK_BUTTON_WIDTH, 0});
  SetContents(contents_);
}

Ref<cButton> cContestSetup::AddFrameButtons(double y) {
  // The two buttons and their gap are centred as one block: in contents 400 wide, left is (400 -
  // 160 - 20) / 2 = 110 and the second button starts at 210.
  const double left = (contents_->Width() - 2 * BUTTON_WIDTH - BUTTON_GAP) / 2;
  ui::TextButton(*contents_, _(this, "Сохранить"), BUTTON_WIDTH, Weak([this] { Save(); }), {left, y});
  return ui::TextButton(*contents_, _(this, "Очистить"), BUTTON_WIDTH, Weak([this] { Clear(); }),
                        {left + BUTTON_WIDTH + BUTTON_GAP, y});
}

void cContestSetup::Close() {
  if (!changed_) return Destroy();
  ui::Confirm(main_, _(this, "Закрыть?") + "<br>" + markup::Colored(0xFF0000, _(this, "Данные не сохранены!")),
              Weak([this] { Destroy(); }), QUESTION_HEIGHT);
}

void cContestSetup::Save() {
  if (!changed_) return;
  ui::Confirm(main_, _(this, "Сохранить изменения?"), Weak([this] {
                Send();
                // Cleared only once the save is confirmed; until then Close still asks.
                changed_ = false;
              }),
              QUESTION_HEIGHT);
}
