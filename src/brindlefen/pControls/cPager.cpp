/*
 * Draws a row of paging controls above a hosted content and gives the same paging actions to the
 * side menu's keys. cPager rebuilds its row for each page it goes to and then reports the page
 * through onClick_. cSimplePager builds its row once, and the text of its field is its only record
 * of the page. SetContent and PlaceNavigator both put the content 10 below the navigator, so they
 * may be called in either order.
 */
#include "brindlefen/pControls/cPager.h"

#include <algorithm>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cMobileMenu.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double BUTTON_WIDTH = 34, BUTTON_HEIGHT = 24, ARROW_FONT_SIZE = 4;
constexpr int DEFAULT_WINDOW = 5;
// Leaves room for the page after it.
constexpr int LAST_PAGE = std::numeric_limits<int>::max() - 1;

// An odd window leaves as many numbers before the current page as after it: 4 becomes 5, and 5
// stays.
int Odd(int number) { return number % 2 == 0 ? number + 1 : number; }

}  // namespace

void cPagerBase::TearDown() {
  // Lets go only of the keys that this pager has bound itself.
  for (const int key : boundKeys_) ui::BindSideKey(main_, key, nullptr);
  cControlBase::TearDown();
}

void cPagerBase::SetContent(const Ref<cControlBase>& content) {
  // Content that has since moved to another parent is left alone, and so is the same content given
  // again.
  if (content_ && content_->Parent() == this && content_.Lock() != content) content_->Destroy();
  content_ = content;
  // Without a width of its own the pager centres within the wider of itself and the content, so
  // content of 300 in a pager of 200 starts at 0 and not to the left of the edge.
  ui::CenterX(*content, std::max(AreaWidth(), ownWidth_ > 0 ? 0 : content->Width()));
  content->SetY((navigator_ ? navigator_->Bottom() : BUTTON_HEIGHT) + 10);
  AddChild(content);
}

Ref<cControlBase> cPagerBase::NewNavigator() {
  const auto navigator = Add<cControlBase>({});
  ui::StopPresses(*navigator);
  navigator_ = navigator;
  return navigator;
}

// To be called once the buttons are in, since centring depends on the navigator's final width.
void cPagerBase::PlaceNavigator() {
  ui::CenterX(*navigator_.Lock(), AreaWidth());
  if (content_) content_->SetY(navigator_->Bottom() + 10);
}

Ref<cButton> cPagerBase::AddButton(cControlBase& parent, const Rect& box, const QString& text, double fontSize,
                                   Callback<> action, Color color) {
  const auto button = parent.Add<cButton>(
      {.box = {.x = box.x, .y = box.y, .width = box.width, .height = box.height, .border = cBorder::TYPE_8},
       .text = text,
       .fontSize = fontSize,
       .textColor = color,
       .align = true,
       .OnClick = std::move(action)});
  button->SetSolidBackground(0x472A1C);
  return button;
}

void cPagerBase::BindSideKey(int key, Callback<> action) {
  if (!std::ranges::count(boundKeys_, key)) boundKeys_.push_back(key);
  ui::BindSideKey(main_, key, std::move(action));
}

// The initializers build on each other, so the members must stay declared in this order: page
// size, page count, window. With 23 elements, 5 to a page, there are 5 pages.
cPager::cPager(cMain& main, const Options& options)
    : cPagerBase(main, options.box),
      pageSize_(options.pageElementCount.Or(5)),
      pageCount_(std::max(CeilToInt(options.totalElements / pageSize_), 0)),
      windowWidth_(Odd(std::min(options.totalButtonCount > 0 ? options.totalButtonCount : DEFAULT_WINDOW, pageCount_))),
      onClick_(options.onClick) {}

void cPager::SetTotalElements(double value) {
  pageCount_ = std::max(CeilToInt(value / pageSize_), 0);
  windowWidth_ = Odd(windowWidth_ > pageCount_ ? pageCount_ : DEFAULT_WINDOW);
}

// Gives an empty action for a page that cannot be reached. Otherwise the row is rebuilt before
// onClick_ runs, so a handler already gets the new page from GetCurrentPage.
Callback<> cPager::GoTo(int page, bool isPossible) {
  if (!isPossible) return {};
  return Weak([this, page] {
    UpdatePagerButtons(page);
    onClick_(page);
  });
}

void cPager::UpdatePagerButtons(int page) {
  // The old controls go before the count is checked, so a list without pages shows no navigator.
  if (navigator_) navigator_->Destroy();
  if (goTo_) goTo_->Destroy();
  if (pageCount_ == 0) return;
  // The upper limit keeps page + 1 below within the range of int.
  page = Clamp(page, 0, LAST_PAGE);
  currentPage_ = page;

  const Ref<cControlBase> navigator = NewNavigator();
  // The place follows from the number of buttons already in the row, so the third starts at 2 * 34
  // = 68.
  const auto nextBox = [&] { return Rect(navigator->ChildCount() * BUTTON_WIDTH, 0, BUTTON_WIDTH, BUTTON_HEIGHT); };
  const auto addArrow = [&](const char* text, int sideKey, const Callback<>& action) {
    AddButton(*navigator, nextBox(), text, ARROW_FONT_SIZE, action);
    BindSideKey(sideKey, action);
  };
  addArrow("<<", cMobileMenu::BUTTON_FIRST, GoTo(1, page > 1));
  addArrow("<", cMobileMenu::BUTTON_PREV, GoTo(page - 1, page > 1));
  // Centres the window on the page and stops it at both ends. With 20 pages and a window of 5,
  // page 10 shows 8 to 12, page 1 shows 1 to 5 and page 20 shows 16 to 20.
  const int first = Clamp(page - windowWidth_ / 2, 1, pageCount_ - windowWidth_ + 1);
  // Rounding up to odd can make the window wider than the list, as 5 for 4 pages, so the page
  // count limits the buttons too.
  for (int shown = 0; shown < std::min(windowWidth_, pageCount_); ++shown) {
    const int number = first + shown;
    AddButton(*navigator, nextBox(), QString::number(number), number == page ? 10 : 8, GoTo(number),
              number == page ? cTextF::GOLD : 0xFFFFFF);
  }
  addArrow(">", cMobileMenu::BUTTON_NEXT, GoTo(page + 1, page < pageCount_));
  addArrow(">>", cMobileMenu::BUTTON_LAST, GoTo(pageCount_, page < pageCount_));
  PlaceNavigator();
  // Follows the placing, because the field stands to the right of the navigator's final position
  // and does not count in its centring.
  AddGoToField(*navigator);
}

void cPager::AddGoToField(cControlBase& navigator) {
  const auto goTo = Add<cControlBase>({.x = navigator.Right() + 5});
  goTo_ = goTo;
  const auto field = ui::Input(*goTo, {0, 0, 50, 0});
  ui::CenterY(*field, BUTTON_HEIGHT);
  ui::Tooltip(main_, *field, {.text = Markup::Escaped("1-" + QString::number(pageCount_))});
  AddButton(*goTo, {field->Right() + 5, 0, 60, BUTTON_HEIGHT}, _(this, "Страница"), 10, Weak([this, field] {
    const double page = ParseNumber(field->Text());
    // Text that is not a number parses as NaN, fails both comparisons and gets the empty action,
    // which is relied on to do nothing when called.
    GoTo(ToInt(page), page >= 1 && page <= pageCount_)();
  }));
}

void cSimplePager::Show() {
  // A second call keeps the row and the number in it.
  if (navigator_) return;
  const Ref<cControlBase> navigator = NewNavigator();
  const Callback<> back = Weak([this] { TurnPage(-1); });
  const Callback<> forward = Weak([this] { TurnPage(1); });
  AddButton(*navigator, {0, 0, BUTTON_WIDTH, 20}, "<", ARROW_FONT_SIZE, back);
  const auto field = ui::Input(*navigator, {37, 0, 48, 0});
  field_ = field;
  AddButton(*navigator, {field->Right() + 4, 0, BUTTON_WIDTH, 20}, ">", ARROW_FONT_SIZE, forward);
  field->On(Event::KEY_PRESS, Weak([this](Event& event) {
              if (event.keyCode == KEY_ENTER && GetPageNumber() > 0) onClick_(GetPageNumber());
            }));
  // Fills the field without calling onClick_, so showing the pager does not report a page.
  SetPageNumber(1);
  BindSideKey(cMobileMenu::BUTTON_PREV, back);
  BindSideKey(cMobileMenu::BUTTON_NEXT, forward);
  PlaceNavigator();
}

int cSimplePager::GetPageNumber() const { return field_ ? ToInt(ParseNumber(field_->Text())) : 1; }

void cSimplePager::SetPageNumber(int page) {
  if (field_) field_->SetText(QString::number(page));
}

void cSimplePager::TurnPage(int by) {
  const int page = GetPageNumber();
  // The page is checked against LAST_PAGE before the sum is formed, so page + by cannot overflow.
  // On page 1 a step back does nothing.
  if (!onClick_ || page < 1 || page > LAST_PAGE || page + by < 1) return;
  SetPageNumber(page + by);
  onClick_(page + by);
}
