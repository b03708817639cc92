#include "brindlefen/pControls/cDialog.h"

#include <algorithm>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cContainer.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double BUTTON_ROW_HEIGHT = 50;
// Below the stone, for a dialog that opens before the pictures have loaded.
constexpr Color BARE_COLOR = 0x38322B, BARE_BUTTON_COLOR = 0x6B5A3E;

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
  SetKeepingTab(true);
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
  const Ref<cFileStore>& store = main_.GetStore();
  const auto addButton = [&](const QString& skin, const QString& word, const Callback<>& answer) {
    cButton::Options button{
        .box = {.width = 64, .height = 30}, .skin = skin, .OnClick = Weak([this, answer] { CloseThen(answer); })};
    // Before the skins have loaded, or when they cannot, the word stands in for the picture.
    const bool isSkinned = store && store->isBitmapCached(cMain::GetImage(QString(skin).replace(u'*', "up")));
    if (!isSkinned) {
      button.skin.clear();
      button.text = word;
      button.textColor = 0xFFFFFF;
      button.align = true;
    }
    const auto made = New<cButton>(main_, button);
    if (!isSkinned) made->SetSolidBackground(BARE_BUTTON_COLOR);
    row->AddElement(made);
    return made;
  };
  AddChild(row);
  if (mask & (BUTTON_OK | BUTTON_YES)) addButton("gui/buttons/ok/*.gif", "OK", options.OnOk)->Focus();
  if (mask & (BUTTON_CANCEL | BUTTON_NO)) addButton("gui/buttons/cancel/*.gif", _(this, "Отмена"), options.OnCancel);
}

void cDialog::Place(const Options& options) {
  const double areaWidth = cMain::WINDOW_WIDTH + (options.isModalFull ? main_.CHAT_WIDTH : 0);
  MoveTo(PlaceAlong(options.x, Width(), areaWidth), PlaceAlong(options.y, Height(), cMain::WINDOW_HEIGHT));
}

void cDialog::CloseThen(Callback<> answer) {
  Close();
  answer();
}
