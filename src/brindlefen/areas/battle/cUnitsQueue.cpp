/*
 * Shows the coming turns as a strip of icons and, on request, an enlarged copy of one of them on
 * the parent panel. StoreUnits rebuilds the strip: up to eight turns go straight into the control,
 * more go into a clipped window between two scroll buttons. ScrollTo moves the row and records the
 * first visible turn, from which ShowUnitIco works out where an icon stands. Pointer events on the
 * icons are passed to the callbacks in the options.
 */
#include "brindlefen/areas/battle/cUnitsQueue.h"

#include "brindlefen/areas/battlefield/BattleCodes.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "platform/base/Numbers.h"

namespace {

constexpr int VISIBLE_COUNT = 8;
// An icon and its gap take 32 + 4 = 36, so the clipped window for eight is 288 wide.
constexpr double ITEM_WIDTH = 32, INDENT = 4, STEP = ITEM_WIDTH + INDENT;
constexpr double ICON_SIZE = 34;
constexpr double BUTTON_WIDTH = 16;
constexpr double ENLARGEMENT = 1.2;

}  // namespace

cUnitsQueue::cUnitsQueue(cMain& main, const Options& options) : cControlBase(main, options.box), options_(options) {}

cUnitsQueue::~cUnitsQueue() = default;

void cUnitsQueue::StoreUnits(const std::vector<Turn>& turns) {
  // The enlarged icon is a child of the parent panel, so DiscardChildren would not remove it.
  HideUnitIco();
  DiscardChildren();
  turns_ = turns;
  firstShown_ = 0;
  if (std::ssize(turns_) <= VISIBLE_COUNT) return AddRow(*this);

  const auto window = Add<cControlBase>({.x = BUTTON_WIDTH + 2});
  window->ClipTo(VISIBLE_COUNT * STEP, ICON_SIZE);
  AddRow(*window);
  previous_ = ui::SkinButton(*this, "gui/buttons/left/17_34/", Weak([this] { ScrollTo(firstShown_ - 1); }));
  next_ = ui::SkinButton(*this, "gui/buttons/right/17_34/", Weak([this] { ScrollTo(firstShown_ + 1); }),
                         {window->Right(), 0});
  // A step of one icon brings each of them whole into the window.
  previous_->SetMoves(row_);
  next_->SetMoves(row_);
  // Sets the first state of the buttons: nothing lies before turn 0, so `previous_` starts
  // disabled.
  ScrollTo(0);
}

// Builds an icon for every turn, also for those out of view. A picture that is not in the cache
// yet leaves its icon without an image. The round marks get icons too, but their clicks and hovers
// are not passed on, since they stand for no stack.
void cUnitsQueue::AddRow(cControlBase& holder) {
  cItemsControll::Items icons;
  for (const Turn& turn : turns_) {
    icons.push_back(
        New<cCommonItem>(main_, {.p = {{"id", turn.id}, {"c", turn.count}},
                                 .box = {.width = ICON_SIZE, .height = ICON_SIZE},
                                 .position = cCommonItem::BOTTOM_RIGHT,
                                 .countSize = 11,
                                 .fixedSize = true,
                                 .image = main_.GetStore()->isBitmapCached(turn.picture) ? turn.picture : "",
                                 .useCache = true,
                                 .imageBorder = turn.border}));
  }
  row_ = holder.Add<cItemsControll>({.items = icons,
                                     .itemWidth = ITEM_WIDTH,
                                     .indent = INDENT,
                                     .ctrlClick = Weak([this](const Value& icon, Event& event) {
                                       if (icon["id"] != battle::ROUND_END) options_.ctrlClick(icon["id"].Int(), event);
                                     }),
                                     .mouseOver = Weak([this](const Ref<cCommonItem>& icon) {
                                       const int id = icon->GetParams()["id"].Int();
                                       if (id != battle::ROUND_END) options_.mouseOver(id);
                                     }),
                                     .mouseOut = options_.mouseOut});
}

// Expects the buttons to exist, so it is called only for a strip that scrolls. With 10 turns,
// `firstShown` 2 puts the row at -72 and disables `next_`, as 2 + 8 is not below 10. The disabled
// buttons are what keeps the index in range.
void cUnitsQueue::ScrollTo(int firstShown) {
  firstShown_ = firstShown;
  row_->SetX(-firstShown * STEP);
  previous_->SetEnabled(firstShown > 0);
  next_->SetEnabled(firstShown + VISIBLE_COUNT < std::ssize(turns_));
}

void cUnitsQueue::ShowUnitIco(int id, int border) {
  const auto turn = std::find_if(turns_.begin(), turns_.end(), [id](const Turn& turn) { return turn.id == id; });
  // Place within the visible part: turn 5 with `firstShown_` 2 stands at place 3. A stack may have
  // several turns, but only its first is considered, even when a later one is in view.
  const auto place = turn - turns_.begin() - firstShown_;
  // The test for the end must come first, because the last one reads through the iterator.
  if (turn == turns_.end() || place < 0 || place >= VISIBLE_COUNT || !main_.GetStore()->isBitmapCached(turn->picture))
    return;

  HideUnitIco();
  const auto picture = New<Bitmap>(main_.GetStore()->GetFromCache(turn->picture), true);
  picture->SetScale(ENLARGEMENT);
  // Two more than the picture, for a margin of one pixel on every side; the picture is therefore
  // placed at 1, 1.
  const double width = picture->Width() + 2;
  const double height = picture->Height() + 2;
  const auto icon = New<cControlBase>(
      main_, {.width = width, .height = height, .backgroundColor = 0x472A1C, .backgroundAlpha = 1, .border = border});
  icon->AddChild(picture, 1, 1);
  const auto count = New<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                  .text = Markup::Escaped(NumberText(turn->count.Number())),
                                  .size = 12,
                                  .wordWrap = false,
                                  .fixedSize = true});
  count->AddFilter(GlowFilter{.color = 0x000000, .strength = 6});
  icon->AddChild(count, width - count->Width(), height - count->Height());
  // The enlarged icon lies over the strip and must not take the pointer from the small one beneath
  // it.
  icon->IgnoreMouse();

  // Equals the x of the clipped window in StoreUnits, 16 + 2 = 18. In a strip that scrolls, place
  // 3 thus starts at 18 + 3 * 36 = 126 from the left of the strip.
  const double rowLeft = std::ssize(turns_) > VISIBLE_COUNT ? BUTTON_WIDTH + INDENT / 2 : 0;
  ui::CenterX(*icon, ICON_SIZE, X() + rowLeft + static_cast<double>(place) * STEP);
  ui::CenterY(*icon, Parent()->Height());
  enlarged_ = Parent()->AddChild(icon);
}

void cUnitsQueue::HideUnitIco() {
  if (enlarged_) enlarged_->Destroy();
}
