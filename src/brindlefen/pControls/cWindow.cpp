#include "brindlefen/pControls/cWindow.h"

#include <algorithm>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"

namespace {

// A caption of several lines makes the head taller, keeping this margin above and below it.
constexpr double HEAD_HEIGHT = 40, HEAD_MARGIN = 8;

BoxOptions Framed(BoxOptions box) {
  box.border = box.border.value_or(cBorder::TYPE_0);
  return box;
}

}  // namespace

cWindow::cWindow(cMain& main, const Options& options) : cControlBase(main, Framed(options.box)), flags_(options.flags) {
  SetKeepingTab(true);
  if (options.isStone) SetStoneBackground();
  if (options.caption) SetCaption(*options.caption, options.captionColor);
  if (options.contents) SetContents(options.contents);
}

cWindow::~cWindow() = default;

void cWindow::TearDown() {
  cControlBase::TearDown();
  caption_ = nullptr;
  contents_ = nullptr;
}

void cWindow::SetCaption(const Markup& text, Color color) {
  if (caption_) return caption_->SetHtml(text);
  caption_ = New<cTextF>(
      {.type = cTextF::TEXT_TYPE_TITLE, .text = text, .width = Width(), .color = color, .mouseEnabled = false});
  ui::CenterY(*caption_, HeadHeight());
  AddChild(caption_);
}

double cWindow::HeadHeight() const {
  if (!caption_) return 0;
  return caption_->LineCount() > 1 ? std::max(HEAD_HEIGHT, caption_->Height() + 2 * HEAD_MARGIN) : HEAD_HEIGHT;
}

void cWindow::SetContents(const Ref<DisplayObject>& contents) {
  const auto& clip = contents->Clip();
  if (caption_) caption_->SetWidth(std::max(Width(), clip ? clip->width : 0));
  const double head = HeadHeight();
  // Its creator sized the window for a head of one line.
  if (head - HEAD_HEIGHT > headGrowth_) {
    SetHeight(Height() + head - HEAD_HEIGHT - headGrowth_);
    headGrowth_ = head - HEAD_HEIGHT;
  }
  if (clip) ClipTo(std::max(Width(), clip->width), std::max(Height(), clip->height + head));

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
    ui::CenterY(*caption_, head, contents->Y() - head);
  }
  // The stone is laid again under all that the window holds, which its creator may have added to since.
  if (HasStoneBackground()) SetStoneBackground();
}
