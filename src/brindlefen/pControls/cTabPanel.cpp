/*
 * Pairs a button with a content for each tab, and shows one pair at a time. A tab's id is its
 * index in tabs_, so the order there must not change. AddTab builds the pair, puts the content in
 * through SetTabContent and ends in ShowTab; SetTabVisible closes or opens the gap in the row and
 * may pass the current place to a neighbour. The drawing order of buttons and body tells which tab
 * is in front.
 */
#include "brindlefen/pControls/cTabPanel.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pGraphics/cFileStore.h"

namespace {

constexpr Color PLAIN_COLOR = 0x472A1C;

cTabPanel::Options WithDefaults(cTabPanel::Options options) {
  options.box = options.box.WithDefaultSize(430, 330);
  options.head_height = options.head_height.Or(40);
  options.button_width = options.button_width.Or(100);
  options.button_offset = options.button_offset.Or(6);
  options.button_fontsize = options.button_fontsize.Or(14);
  if (options.button_border == 0) options.button_border = cBorder::TYPE_5;
  if (options.body_border == 0) options.body_border = cBorder::TYPE_4;
  return options;
}

}  // namespace

cTabPanel::cTabPanel(cMain& main, const Options& options)
    : cControlBase(main, options.box.WithDefaultSize(400, 300)), options_(WithDefaults(options)) {
  const BoxOptions& box = options_.box;
  body_ = Add<cControlBase>({.y = options_.head_height,
                             .width = box.width,
                             .height = box.height,
                             .backgroundColor = PLAIN_COLOR,
                             .backgroundAlpha = options.needFillBackground ? 0 : 1,
                             .border = options_.body_border});
  body_->SetName("-= body =-");
  body_->ClipTo(box.width, box.height);
  // The buttons are lowered by the edge of the body's frame, so that they overlap it: with a head
  // of 40 and an edge of 5 they reach from 5 to 45, while the body starts at 40. WithDefaults
  // replaces a body_border of 0, so a border type is set by then.
  headOffset_ = body_->GetBorder()->GetEdgeSize();
  if (options.needFillBackground)
    background_ = main.GetStore()->GetFromCache(cMain::GetImage(options.backgroundImagePath));
  FillFromBackground(*body_, box.width, box.height);
}

cTabPanel::~cTabPanel() = default;

// Every part tiles from the same point of the panel, so the texture runs on without a seam.
void cTabPanel::FillFromBackground(cControlBase& part, double width, double height) const {
  // Without a picture the parts keep their plain colour.
  if (!background_) return;
  part.Draw().Clear();
  // The shift takes back the part's own place, so a part must be moved before it is filled. A
  // button at x 116 shifts its tiles by -116; with a head of 40 and an edge of 5, the body shifts
  // them up by 35.
  part.Draw().AddRect({0, 0, width, height},
                      Fill::Tiled(background_, Matrix::Translation(-part.X(), headOffset_ - part.Y())));
}

void cTabPanel::AddTab(const TabOptions& options) {
  const int id = static_cast<int>(tabs_.size());
  // With the defaults the buttons start at 10, 116, 222 and so on.
  const auto button =
      Add<cButton>({.box = {.x = options_.button_start_offset + id * (options_.button_width + options_.button_offset),
                            .y = headOffset_,
                            .width = options_.button_width,
                            .height = options_.head_height,
                            .border = options_.button_border},
                    .text = options.name,
                    .fontSize = options_.button_fontsize,
                    .textColor = cTextF::GOLD,
                    .align = true,
                    .tooltip = options.tooltip,
                    .OnClick = Weak([this, id, onShown = options.callBack] {
                      // The tab's callback belongs to the click: showing a tab by ShowTab, as
                      // AddTab does below, does not run it.
                      ShowTab(id);
                      onShown();
                    })});
  // Under a background picture the solid colour is fully transparent, so that the tiles show.
  button->SetSolidBackground(PLAIN_COLOR, background_ ? 0 : 1);
  FillFromBackground(*button, options_.button_width, options_.head_height + 1);
  if (!options.image.isEmpty()) button->SetIcon(options.image, options.fromCache);

  // The holder gives a tab without content something to show and hide, so ShowTab needs no check
  // for null.
  const auto holder = New<cControlBase>(main_);
  if (options.content) {
    holder->AddChild(options.content);
    if (options.content->Clip()) holder->ClipTo(options.content->Width(), options.content->Height());
  }
  // The entry has to exist before the next two calls, which ignore an unknown id.
  tabs_.push_back({button, nullptr});
  SetTabContent(id, holder);
  ShowTab(id);
}

void cTabPanel::ShowTab(int id) {
  if (!HasTab(id)) return;
  // False before the first tab, when current_ is -1. Hiding before showing also lets the current
  // tab be shown again.
  if (HasTab(current_)) {
    tabs_[current_].content->SetVisible(false);
    // Index 0 puts the former button behind the body, whose frame then covers its lower edge; the
    // new one is added last and lies over the frame.
    SetChildIndex(tabs_[current_].button, 0);
  }
  current_ = id;
  tabs_[id].content->SetVisible(true);
  AddChild(tabs_[id].button);
}

void cTabPanel::SetTabContent(int id, const Ref<DisplayObject>& content) {
  if (!HasTab(id) || !content) return;
  const Ref<DisplayObject> former = std::exchange(tabs_[id].content, content);
  ui::Center(*content, body_->LocalBounds());
  content->SetVisible(id == current_);
  body_->AddChild(content);
  // Content that is set again for its tab is kept, and so is content that has since moved out of
  // the body.
  if (former != content && body_->Contains(former)) former->Discard();
}

void cTabPanel::SetTabVisible(int id, bool visible) {
  // The shift below is relative, so hiding a hidden tab again would move the later buttons twice.
  if (!HasTab(id) || tabs_[id].button->IsVisible() == visible) return;
  tabs_[id].button->SetVisible(visible);
  // A hidden body means that no visible tab was left, so the one that returns becomes current.
  // Otherwise it returns without being shown.
  if (visible && !body_->IsVisible()) {
    body_->SetVisible(true);
    ShowTab(id);
  } else if (!visible) {
    tabs_[id].content->SetVisible(false);
    if (id == current_) ShowNearestTab(id);
  }

  const double slot = options_.button_width + options_.button_offset;
  // Hidden buttons move too, so that they are in place when they return. Hiding the second of 10,
  // 116, 222 brings the third to 116, and its tiles are drawn anew for that place.
  for (int later = id + 1; HasTab(later); ++later) {
    cButton& button = *tabs_[later].button;
    button.SetX(button.X() + (visible ? slot : -slot));
    FillFromBackground(button, options_.button_width, options_.head_height + 1);
  }
}

void cTabPanel::ShowNearestTab(int id) {
  // Looks to the left first, then to the right: of tabs 0 to 3, hiding 2 tries 1, 0 and then 3.
  // The button of the tab being hidden is already invisible. If none is found, the body goes and
  // current_ stays as it was.
  for (const int direction : {-1, 1}) {
    for (int other = id + direction; HasTab(other); other += direction) {
      if (tabs_[other].button->IsVisible()) return ShowTab(other);
    }
  }
  body_->SetVisible(false);
}
