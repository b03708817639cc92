/*
 * Shows the topic tree on the left and the chosen topic's text on the right. Choose is the centre
 * of it: it looks the topic up, sets the breadcrumb, rebuilds the tree and requests the text. The
 * open flags live in the module's tree, so the rows can be thrown away and made again after each
 * change. Texts arrive later and are matched against address_ before they are shown.
 */
#include "brindlefen/areas/menu/cHelpWindow.h"

#include "brindlefen/areas/menu/cHelp.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = cMain::WINDOW_WIDTH - 50, HEIGHT = cMain::WINDOW_HEIGHT - 100, HEAD_HEIGHT = 30;
// The scrollbar's width is taken off, so that the rows and the bar together fill 270.
constexpr double SCROLL_BAR_WIDTH = 16, TREE_WIDTH = 270 - SCROLL_BAR_WIDTH, TREE_HEIGHT = HEIGHT - HEAD_HEIGHT;
constexpr double TEXT_LEFT = 280, TEXT_WIDTH = 470 - SCROLL_BAR_WIDTH, PATH_HEIGHT = 30;
constexpr double ROW_HEIGHT = 20, INDENT = 20;

}  // namespace

cHelpWindow::cHelpWindow(cMain& main, const QString& id)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.width = WIDTH + 30, .height = HEIGHT + 30, .shadow = true}}),
      help_(main.Module<cHelp>()),
      panel_(New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT})) {
  ui::Title(*panel_, _(this, "Помощь"), {}, WIDTH);
  const auto close = ui::CancelButton(*panel_, Weak([this] { Destroy(); }), {WIDTH - 54, 0});
  path_ = panel_->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                               .x = TEXT_LEFT,
                               .y = HEAD_HEIGHT,
                               .width = TEXT_WIDTH,
                               .height = PATH_HEIGHT,
                               .size = 11,
                               .align = Align::Center,
                               .autoSize = AutoSize::None,
                               .wordWrap = false});
  text_ = panel_->Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_MINI, .x = TEXT_LEFT, .y = path_->Bottom(), .width = TEXT_WIDTH, .size = 12});
  textScroller_ = ui::Scroll(*panel_, text_, HEIGHT - text_->Y());
  text_->On(Event::LINK, Weak([this](Event& event) { help_.LinkHandler(event.text); }));
  // A branch without a text of its own can be gone back to as well.
  path_->On(Event::LINK, Weak([this](Event& event) { Choose(event.text.section('=', 1)); }));

  // Opening a window folds the branches before the topic; later choices leave the other branches
  // as they are.
  Choose(id, true);
  SetContents(panel_);
  ui::MinimizeButton(*this, *close, _(this, "Помощь"), "help", this);
}

void cHelpWindow::Choose(const QString& id, bool collapsible) {
  // An unknown id gives an empty breadcrumb and address, so the tree is still drawn but no text is
  // requested.
  const help::Found found = help::FindTopic(help_.GetTree(), id, collapsible).value_or(help::Found());
  currentBranchId_ = id;
  address_ = found.address;
  path_->SetHtml(Markup::Own(found.breadcrumb));  // the help tree's own names
  // Removes the previous topic's text at once, so that it doesn't stand under the new breadcrumb
  // during loading.
  ShowText({});
  MakeTree();
  // Needs ".txt" after at least one other character; a branch with an empty address stops here
  // with a blank text.
  if (address_.indexOf(".txt") <= 0) return;

  const auto show = [this, address = address_](const Markup& html) {
    // If the player picks A and then B, A's late answer no longer equals address_ and is dropped.
    // Failures pass through the same check.
    if (address == address_) ShowText(html);
  };
  const auto read = [show](const QString& html) {
    // A help text is markup of the game's own content.
    show(html.isEmpty() ? "<p align='center'>Информация не найдена</p>" : Markup::Own(html));
  };
  help_.LoadText(address_, Weak(read),
                 Weak([this, show] { show("<p align='center'>" + _(this, "В разработке...") + "</p>"); }));
}

void cHelpWindow::ShowText(const Markup& html) {
  text_->SetHtml(html);
  // A new text starts at its first line, whatever the position in the last one.
  text_->SetScrollLine(1);
  textScroller_->Redraw();
}

void cHelpWindow::MakeTree() {
  std::optional<double> top;
  if (rows_) {
    // The scroll position is the clip's top and must be read before the rows are destroyed.
    top = rows_->Clip()->y;
    rows_->Destroy();
    treeScroller_->Destroy();
  }
  rows_ = panel_->Add<cControlBase>({.y = HEAD_HEIGHT});
  // Also sets currentRowTop_ along the way, so the rows must be added before the first scroll
  // position is worked out.
  const double height = AddRows(help_.GetTree(), 0, 0);
  rows_->SetWidth(TREE_WIDTH);
  if (!top) top = height - currentRowTop_ > TREE_HEIGHT - 5 ? currentRowTop_ : 0;
  // Closing a branch shortens the tree, so a kept position may lie too far down and is limited to
  // the last full view.
  rows_->SetClip(Rect(0, Clamp(*top, 0, height - TREE_HEIGHT), TREE_WIDTH, TREE_HEIGHT));
  treeScroller_ = panel_->Add<cScrollbar>({.target = rows_});
}

double cHelpWindow::AddRows(help::Topic& parent, double x, double y) {
  // The tree is never changed after it has been read, so its topics stay where they are.
  for (help::Topic& topic : parent.items) {
    const bool isCurrent = topic.id == currentBranchId_;
    // Reached only if the topic's ancestors are open, since rows of closed branches aren't made.
    if (isCurrent) currentRowTop_ = y;

    const auto toggle = [this, &topic] {
      topic.open = !topic.open;
      // The current topic may lie inside the closed branch, so the branch itself takes over the
      // highlight. The text on the right stays.
      if (!topic.open) currentBranchId_ = topic.id;
      // This destroys the row whose button was pressed; topic remains valid because it belongs to
      // the module's tree.
      MakeTree();
    };
    if (!topic.items.empty()) {
      ui::SkinButton(*rows_, topic.open ? "gui/buttons/map/minus/" : "gui/buttons/map/plus/", Weak(toggle), {x, y + 2});
    }
    // A topic's name is markup of the help tree's own.
    ui::Label(*rows_, markup::Colored(isCurrent ? 0xDAA520 : 0xFFFFFF, Markup::Own(topic.name)), {x + INDENT, y})
        ->On(Event::CLICK, Weak([this, &topic] {
               // Set before Choose, which rebuilds the tree and so shows the children at once.
               topic.open = true;
               Choose(topic.id);
             }));

    y += ROW_HEIGHT;
    // Children follow directly below, one indent further in. An open topic at 40 with two closed
    // children puts them at 60 and 80 and continues at 100.
    if (topic.open) y = AddRows(topic, x + INDENT, y);
  }
  return y;
}
