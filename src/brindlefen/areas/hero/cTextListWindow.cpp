/*
 * Shows a long text in a scrolling box and puts a second form of it on the clipboard on request.
 * DiceHistory() and Relatives() turn an action's params into Options, building the shown and the
 * copied text in the same loop so that both have the same entries in the same order. The
 * constructor works from Options alone, laying out buttons, title, explanation and box from the
 * top down, so another kind of list needs only another such function.
 */
#include "brindlefen/areas/hero/cTextListWindow.h"

#include "brindlefen/areas/hero/ServiceRules.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/system/Clipboard.h"

namespace {

constexpr double GAP = 10, COPY_SIZE = 24;

}  // namespace

cTextListWindow::Options cTextListWindow::DiceHistory(const Value& params) {
  const Markup title = _<cHero>("Герой бросал %0", {NameOf("item", params["tid"])});
  Markup html;
  // The copied text opens with the title and an empty line, as the clipboard has no heading of its
  // own.
  QString copy = title + "\n\n";
  for (const Value& series : params["d"]) {
    html += "<p align='center'>" + hero::DiceSeriesHtml(series) + "</p>";
    // Nothing is put between the series here, so any line break must come from DiceSeriesPlain();
    // in the html the paragraphs part them.
    copy += hero::DiceSeriesPlain(series);
  }
  return {.size = {500, 400}, .title = title, .html = html, .copy = copy};
}

cTextListWindow::Options cTextListWindow::Relatives(const Value& params) {
  // Only an `a` of 1 gives the long form, with four more fields for each relative; otherwise an
  // entry is its number and name.
  const bool detailed = params["a"].Int() == 1;
  MarkupList lines;
  QStringList copies;
  int number = 0;
  for (const Value& relative : params["l"]) {
    const QString n = QString::number(++number) + ". ";
    const Markup name = markup::Gold(relative["hname"]);
    if (detailed) {
      lines << Markup::Escaped(n) + markup::Plain(relative["uid"]) + " " + markup::Plain(relative["hid"]) + " " + name +
                   " " + markup::Plain(relative["ip"]) + " => " + markup::Plain(relative["c"]);
      // join() applies to the list before the number is added, so the third entry reads "3. uid |
      // hid | hname | ip | c", with no bar after the number. The copy takes the raw texts, while
      // the html takes them through the markup helpers.
      copies << n + QStringList{relative["uid"].Text(), relative["hid"].Text(), relative["hname"].Text(),
                                relative["ip"].Text(), relative["c"].Text()}
                        .join(" | ");
    } else {
      lines << Markup::Escaped(n) + name;
      copies << n + relative["hname"].Text();
    }
  }
  // With no relatives the box shows this sentence, but the copied text stays empty, being joined
  // from the entries alone.
  const Markup html = lines.empty() ? _<cHero>("У героя сейчас нет родственников...") : Joined(lines, "<br>");
  // Unlike the dice's history, this window is not modal and can be dragged, so it may stay open
  // while the player does other things.
  return {.size = {500, 500},
          .title = _<cHero>("Родственные связи героя %0", {markup::Plain(params["hname"])}),
          .explanation =
              _<cHero>("Родословная со стороны Вашего героя составлена Советом Фракций, который знает всё.") + "<br>" +
              _<cHero>("Показан список героев, играющих с тех же IP-адресов, что и Ваш герой.") + "<br>" +
              _<cHero>("Напоминаем, что правилами запрещено одному игроку использовать более одного аккаунта."),
          .html = html,
          .copy = copies.join("\n"),
          .isModal = false,
          .isDraggable = true};
}

cTextListWindow::cTextListWindow(cMain& main, const Options& options)
    : cWindow(main,
              {.flags = FLAG_NEED_CENTER,
               .box = {.border = 3, .shadow = true, .isModal = options.isModal, .isDraggable = options.isDraggable}}) {
  const double width = options.size.x, height = options.size.y;
  const auto contents = New<cControlBase>(main, {.width = width, .height = height});
  const auto close = ui::CancelButton(*contents, Weak([this] { Destroy(); }), {width - ui::OK_BUTTON_WIDTH, 0});
  // The handler owns a copy of the text and does not touch the window. The button stands 5 to the
  // left of the cancel button.
  ui::SkinButton(*contents, "gui/buttons/logs/copy/*.gif", Unowned([copy = options.copy] { Clipboard::SetText(copy); }),
                 {close->X() - 5 - COPY_SIZE, 0}, _(this, "Скопировать в буфер"));
  // The buttons take room only at the right, but the same margin is kept at the left, so the title
  // is centred in the whole window. Were the cancel button 100 wide, the margin would be 129 and a
  // window of 500 would leave 242. SetX() below then moves the title past the left margin.
  const double titleWidth = width - 2 * (ui::OK_BUTTON_WIDTH + COPY_SIZE + 5);
  const auto title = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, options.title, 0, titleWidth);
  title->SetX(ui::OK_BUTTON_WIDTH + COPY_SIZE + 5);
  double y = std::max(title->Bottom(), ui::BUTTON_HEIGHT) + 5;
  // Without an explanation y keeps its value and the box moves up into the free place.
  if (!options.explanation.isEmpty())
    y = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_MINI, options.explanation, y, width)->Bottom() + GAP;
  // The box has a fixed height, all that is left below y, and the same height is given to the
  // scroll bar, so a long text scrolls instead of growing the window.
  const auto box = contents->Add<cTextF>({.type = cTextF::TEXT_TYPE_INPUT,
                                          .text = options.html,
                                          .x = 0,
                                          .y = y,
                                          .width = width - 20,
                                          .height = height - y,
                                          .size = 12,
                                          .autoSize = AutoSize::None,
                                          .wordWrap = true,
                                          .multiline = true});
  ui::Scroll(*contents, box, height - y);
  contents->ClipTo(width, height);
  ClipTo(width + 30, height + 30);
  SetContents(contents);
}
