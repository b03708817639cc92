/*
 * Shows the obelisk puzzle: a heading with the count of visited obelisks, the picture on the left
 * and the scrolled rules on the right. The window is laid out in full at once with an empty area
 * for the picture, which is loaded separately and fades in when it arrives.
 */
#include "brindlefen/areas/hero/cPuzzleWindow.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGraphics/cAnimation.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Clock.h"
#include "platform/display/Bitmap.h"

namespace {

// The picture, the gap and the text take 591 + 10 + 150 = 751 of the 770, leaving 19 to the right
// of the text.
constexpr double WIDTH = 770, HEIGHT = 600, PICTURE_WIDTH = 591, PICTURE_HEIGHT = 544, TEXT_WIDTH = 150, GAP = 10;

}  // namespace

cPuzzleWindow::cPuzzleWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.border = 3, .shadow = true, .isModal = true}}) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  // The title is centred in the width left of the close button, so a long name doesn't run under
  // it.
  const auto title = ui::CenteredInert(
      *contents, cTextF::TEXT_TYPE_TITLE,
      NameOf("dialog", params["did"]) + "<br>" + _(this, "Посещено Обелисков: %0 из %1", {params["c"], params["m"]}), 0,
      WIDTH - ui::OK_BUTTON_WIDTH);
  ui::CancelButton(*contents, Weak([this] { Destroy(); }), {WIDTH - ui::OK_BUTTON_WIDTH, 0});
  // The title's height depends on its text, so the picture starts below whichever reaches lower,
  // title or button.
  const double top = std::max(title->Bottom(), ui::BUTTON_HEIGHT) + 5;
  const auto area = contents->Add<cControlBase>({.x = 0, .y = top, .width = PICTURE_WIDTH, .height = PICTURE_HEIGHT});
  area->ClipTo(PICTURE_WIDTH, PICTURE_HEIGHT);
  // The current time in the query makes the address differ from one opening to the next, so a
  // cached copy of an earlier picture isn't shown.
  const QString address = ServerPath(main.GetServerRoot(), params["f"].Text()) + "?" +
                          QString::number(static_cast<qint64>(Clock::UnixMs()));
  // The handler is bound to the area it fills, and a file without a picture leaves that area
  // empty.
  cFileLoader::Load(address, {.onSuccess = area->Weak([&area = *area](const LoadedFile& file) {
                                if (!file.picture) return;
                                const auto picture = area.AddChild(New<Bitmap>(file.picture, true));
                                cAnimation::FadeIn(picture, 0.02);
                              }),
                              .dataFormat = cFileLoader::DataFormat::Binary});
  const auto rules = contents->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                            .text = TextOf("dialog", params["did"]),
                                            .x = PICTURE_WIDTH + GAP,
                                            .y = top,
                                            .width = TEXT_WIDTH,
                                            .height = PICTURE_HEIGHT,
                                            .align = Align::Left,
                                            .autoSize = AutoSize::None});
  ui::Scroll(*contents, rules, PICTURE_HEIGHT);
  contents->ClipTo(WIDTH, HEIGHT);
  ClipTo(WIDTH + 30, HEIGHT + 30);
  SetContents(contents);
}
