/*
 * Shows start-up messages straight from the main object, reusing one label for successive texts.
 */
#include "brindlefen/pControls/StartUpViews.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/cHorse.h"
#include "platform/base/PerRun.h"

namespace {

constexpr double LABEL_WIDTH = 800;

struct Label {
  // Held weakly, so that the display tree alone decides how long the label lasts.
  WeakRef<cTextF> text;
};

}  // namespace

void ShowStartUpLabel(cMain& main, const QString& text) {
  WeakRef<cTextF>& label = PerRun<Label>().text;
  if (!label || !label->IsOnStage()) {
    const Ref<Container> holder = New<Container>();
    holder->SetName("PreLoader");
    label = holder->AddChild(New<cTextF>(
        {.type = cTextF::TEXT_TYPE_SIMPLE, .width = LABEL_WIDTH, .align = Align::Center, .name = "PreLoaderLabel"}));
    // The screen's width is divided by the scale to centre in the main object's own units: 2000 at
    // a scale of 2 leaves (1000 - 800) / 2 = 100 on the left.
    main.AddChild(holder, (main.SCREEN_WIDTH / main.SCALE_FACTOR - LABEL_WIDTH) / 2, main.GetHorse()->Bottom());
  }
  label->SetText(text);
}

void ShowStoreRefused(cMain& main) {
  cDialog::ShowDialog(main, {.text = _(nullptr, "Сохранение в локальное хранилище запрещено..."),
                             .buttons = cDialog::BUTTON_OK,
                             .name = "storeRefused"});
}
