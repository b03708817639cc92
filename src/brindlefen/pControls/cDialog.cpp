#include "brindlefen/pControls/cDialog.h"

#include <algorithm>

#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cContainer.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double BUTTON_ROW_HEIGHT = 50, DEFAULT_WIDTH = 300, DEFAULT_HEIGHT = 150;
// Below the stone, for a dialog that opens before the pictures have loaded.
constexpr Color BARE_COLOR = 0x38322B, BARE_BUTTON_COLOR = 0x6B5A3E;
// The most message boxes open at once. A reply of thousands of items that each raise one would otherwise cost a box
// for each, though the player sees only the top one and the next few; further ones are not shown.
constexpr int MOST_OPEN_DIALOGS = 32;

// A box that only tells something and waits for nothing.
bool IsNotice(const cDialog::Options& options) { return !options.OnOk && !options.OnCancel && !options.OnEscClose; }

}  // namespace

// Whether a further box would be one too many, or a notice that stands open already.
bool cDialog::IsSuperfluous(const Container& layer, const Options& options) {
  int count = 0;
  for (int index = 0; index < layer.ChildCount(); ++index) {
    const auto dialog = layer.ChildAt(index).As<cDialog>();
    if (!dialog) continue;
    if (++count >= MOST_OPEN_DIALOGS || (IsNotice(options) && dialog->notice_ == options.text)) return true;
  }
  return false;
}

namespace {

// Centred, or beside the wanted point on whichever side there is room. What is too large begins at the area's edge.
double PlaceAlong(std::optional<Real> wanted, double size, double area) {
  if (!wanted) return std::max(Round((area - size) / 2), 0.0);
  return *wanted + size > area ? *wanted - size : double(*wanted);
}

}  // namespace

Ref<cDialog> cDialog::ShowDialog(cMain& main, const Options& options) {
  if (!options.name.isEmpty() && IsDialogOpened(main, options.name)) return {};
  if (IsSuperfluous(*main.GetDialogSprite(), options)) return {};
  return New<cDialog>(main, options);
}

bool cDialog::IsDialogOpened(cMain& main, const QString& name) {
  return bool(main.GetDialogSprite()->ChildByName(name));
}

cDialog::cDialog(cMain& main, const Options& options)
    : cControlBase(main, {.width = options.width.Or(DEFAULT_WIDTH),
                          .height = options.height.Or(DEFAULT_HEIGHT),
                          .backgroundColor = BARE_COLOR,
                          .backgroundAlpha = 1,
                          .border = options.border ? options.border : cBorder::TYPE_2,
                          .shadow = true,
                          .isModal = options.isModal,
                          .isModalFull = options.isModalFull,
                          .isDraggable = true}) {
  main.GetDialogSprite()->AddChild(Ref(this));
  if (IsNotice(options)) notice_ = options.text;
  SetName(options.name);
  SetKeepingTab(true);
  On(Event::KEY_PRESS, Weak([this, onOk = options.OnOk, onEsc = options.OnEscClose](Event& event) {
       if (event.keyCode == KEY_ESCAPE) CloseThen(onEsc);
       if (event.keyCode == KEY_ENTER) CloseThen(onOk);
     }));
  TakeFocus();

  text_ = New<cTextF>(TextOptions(options, Width()));
  double height = HeightWith(options, *text_);
  if (height > cMain::WINDOW_HEIGHT) {
    // A text too long for the screen scrolls within the box, which widens by its bar, so that the box and its
    // buttons stay on the screen however long a text the server sends.
    SetWidth(Width() + Thumb::SIZE);
    height = cMain::WINDOW_HEIGHT;
    ui::Scroll(*this, text_, height - text_->Y() - BUTTON_ROW_HEIGHT - 5);
  } else {
    AddChild(text_);
  }
  if (height != Height()) SetHeight(height);
  AddButtons(options, Height() - BUTTON_ROW_HEIGHT);
  SetStoneBackground();
  Place(options);
}

cDialog::~cDialog() = default;

bool cDialog::FitsTheScreen(const Options& options) {
  const auto text = New<cTextF>(TextOptions(options, options.width.Or(DEFAULT_WIDTH)));
  const double height = HeightWith(options, *text);
  text->Destroy();
  return height <= cMain::WINDOW_HEIGHT;
}

cTextF::Options cDialog::TextOptions(const Options& options, double width) {
  return {.type = cTextF::TEXT_TYPE_SIMPLE,
          .text = options.text,
          .x = 10,
          .y = 25,
          .width = width - 20,
          .size = options.fontSize,
          .color = options.textColor,
          .align = options.textalign};
}

double cDialog::HeightWith(const Options& options, const cTextF& text) {
  const double height = options.height.Or(DEFAULT_HEIGHT);
  // A long text pushes the buttons down instead of running under them.
  return text.Bottom() > height - BUTTON_ROW_HEIGHT + 4 ? text.Bottom() + BUTTON_ROW_HEIGHT + 5 : height;
}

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
