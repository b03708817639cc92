#include "brindlefen/pControls/cWindow.h"

#include <algorithm>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"

namespace {

constexpr double HEAD_HEIGHT = 40;

BoxOptions Framed(BoxOptions box) {
  box.border = box.border.value_or(cBorder::TYPE_0);
  return box;
}

}  // namespace

cWindow::cWindow(cMain& main, const Options& options)
    : cControlBase(main, Framed(options.box)), flags_(options.flags), isStone_(options.isStone) {
  if (options.caption) SetCaption(*options.caption, options.captionColor);
  if (options.contents) SetContents(options.contents);
}

cWindow::~cWindow() = default;

void cWindow::TearDown() {
  cControlBase::TearDown();
  caption_ = nullptr;
  contents_ = nullptr;
}

void cWindow::SetCaption(const QString& text, Color color) {
  if (caption_) return caption_->SetHtml(text);
  caption_ = New<cTextF>(
      {.type = cTextF::TEXT_TYPE_TITLE, .text = text, .width = Width(), .color = color, .mouseEnabled = false});
  ui::CenterY(*caption_, HEAD_HEIGHT);
  AddChild(caption_);
}

void cWindow::SetContents(const Ref<DisplayObject>& contents) {
  const double head = caption_ ? HEAD_HEIGHT : 0;
  if (const auto& clip = contents->Clip())
    ClipTo(std::max(Width(), clip->width), std::max(Height(), clip->height + head));

  if (flags_ & FLAG_NEED_CENTER) {
    // Contents that are larger than the window make it grow, rather than hang out of it.
    ui::Center(*contents,
               {0, head, std::max(Width(), contents->Width()), std::max(Height() - head, contents->Height())});
  } else if (caption_) {
    contents->SetY(head);
  }
  RemoveChild(contents_);
  contents_ = AddChild(contents);
  if (caption_) {
    caption_->SetWidth(Width());
    ui::CenterY(*caption_, HEAD_HEIGHT, contents->Y() - HEAD_HEIGHT);
  }
  if (isStone_) SetStoneBackground();
}
