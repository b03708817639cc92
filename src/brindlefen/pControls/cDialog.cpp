#include "brindlefen/pControls/cDialog.h"

#include <algorithm>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cContainer.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double BUTTON_ROW_HEIGHT = 50;
// Below the stone, for a dialog that opens before the pictures have loaded.
constexpr Color BARE_COLOR = 0x38322B;

// Centred, or beside the wanted point on whichever side there is room. What is too large begins at the area's edge.
double PlaceAlong(std::optional<Real> wanted, double size, double area) {
  if (!wanted) return std::max(Round((area - size) / 2), 0.0);
  return *wanted + size > area ? *wanted - size : double(*wanted);
}

}  // namespace

Ref<cDialog> cDialog::ShowDialog(cMain& main, const Options& options) {
  if (!options.name.isEmpty() && IsDialogOpened(main, options.name)) return {};
  return New<cDialog>(main, options);
}

bool cDialog::IsDialogOpened(cMain& main, const QString& name) {
  return bool(main.GetDialogSprite()->ChildByName(name));
}

cDialog::cDialog(cMain& main, const Options& options)
    : cControlBase(main, {.width = options.width.Or(300),
                          .height = options.height.Or(150),
                          .backgroundColor = BARE_COLOR,
                          .backgroundAlpha = 1,
                          .border = options.border ? options.border : cBorder::TYPE_2,
                          .shadow = true,
                          .isModal = options.isModal,
                          .isModalFull = options.isModalFull,
                          .isDraggable = true}) {
  main.GetDialogSprite()->AddChild(Ref(this));
  SetName(options.name);
  On(Event::KEY_PRESS, Weak([this, onOk = options.OnOk, onEsc = options.OnEscClose](Event& event) {
       if (event.keyCode == KEY_ESCAPE) CloseThen(onEsc);
       if (event.keyCode == KEY_ENTER) CloseThen(onOk);
     }));
  TakeFocus();

  text_ = Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                       .text = options.text,
                       .x = 10,
                       .y = 25,
                       .width = Width() - 20,
                       .size = options.fontSize,
                       .color = options.textColor,
                       .align = options.textalign});
  // A long text pushes the buttons down instead of running under them.
  if (text_->Bottom() > Height() - BUTTON_ROW_HEIGHT + 4) SetHeight(text_->Bottom() + BUTTON_ROW_HEIGHT + 5);
  AddButtons(options, Height() - BUTTON_ROW_HEIGHT);
  SetStoneBackground();
  Place(options);
}

cDialog::~cDialog() = default;

void cDialog::AddButtons(const Options& options, double top) {
  const int mask = options.buttons ? options.buttons : BUTTON_OK | BUTTON_CANCEL;
  const auto row = New<cContainer>({.y = top, .width = Width()});
  const auto addButton = [&](const char* skin, const Callback<>& answer) {
    const auto button = New<cButton>(
        main_,
        {.box = {.width = 64, .height = 30}, .skin = skin, .OnClick = Weak([this, answer] { CloseThen(answer); })});
    row->AddElement(button);
    return button;
  };
  AddChild(row);
  if (mask & (BUTTON_OK | BUTTON_YES)) addButton("gui/buttons/ok/*.gif", options.OnOk)->Focus();
  if (mask & (BUTTON_CANCEL | BUTTON_NO)) addButton("gui/buttons/cancel/*.gif", options.OnCancel);
}

void cDialog::Place(const Options& options) {
  const double areaWidth = cMain::WINDOW_WIDTH + (options.isModalFull ? main_.CHAT_WIDTH : 0);
  MoveTo(PlaceAlong(options.x, Width(), areaWidth), PlaceAlong(options.y, Height(), cMain::WINDOW_HEIGHT));
}

void cDialog::CloseThen(Callback<> answer) {
  Close();
  answer();
}
