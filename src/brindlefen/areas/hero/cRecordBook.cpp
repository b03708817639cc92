/*
 * Lists the map objects recorded in the hero's book, with a filter by type and another for those
 * not yet visited. The constructor stores the records once and prepares a name and link for each
 * type; Refill then works from that store, rebuilding the list whenever a filter changes. A
 * visible line is written by LineHtml and wrapped by MakeLine, whose links go to cHero's
 * LinkHandler.
 */
#include "brindlefen/areas/hero/cRecordBook.h"

#include <QHash>

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"

namespace {

// The words of every line, translated once.
struct Words {
  Markup notVisited = _<cHero>("Не посещено") + " ", after = _<cHero>("Через") + ": ";
  Markup onMap = _<cHero>("на карте"), hide = _<cHero>("скрыть");
};

// The list ends at 70 + 270 = 340, within the height of 350, and its width leaves 16 free on the
// right.
constexpr double WIDTH = 500, HEIGHT = 350, LIST_TOP = 70, LIST_WIDTH = 484, LIST_HEIGHT = 270, LINE_GAP = 4;

// A record's line after its number: the object, its cell, when it may be visited again, and its two actions.
Markup LineHtml(const Value& record, const Markup& groupLink, const Words& words) {
  const Markup cell = markup::Plain(record["x"]), row = markup::Plain(record["y"]);
  // Zero means the object hasn't been visited; another number is printed as the time until the
  // next visit. Refill's "not visited" filter relies on the same rule, so the two must change
  // together.
  const double left = record["t"].Number();
  return groupLink + " [ " + cell + " , " + row + " ]. " +
         (left == 0 ? words.notVisited : words.after + Markup::Escaped(cTimer::NumberToDate(left).trimmed())) + " " +
         markup::Link(EventLink::Target("minimap", {{"m", record["mid"]}, {"x", record["x"]}, {"y", record["y"]}}),
                      words.onMap) +
         " " +
         markup::Colored(0xFF0000,
                         markup::Link(EventLink::Target("HideBookRecord", {{"oid", record["oid"]}}), words.hide));
}

}  // namespace

cRecordBook::cRecordBook(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.border = 3, .shadow = true}}) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  ui::Title(*contents, _(this, "Посещенные объекты "));
  const auto close = ui::CancelButton(*contents, Weak([this] { Destroy(); }), {WIDTH - ui::OK_BUTTON_WIDTH, 0});
  // Restoring asks first, and the command goes out on agreement. The button is 80 wide and ends 5
  // to the left of the close button.
  ui::TextButton(*contents, _(this, "Восстановить"), 80, Weak([this] {
    ui::Confirm(main_, _(this, "Восстановить скрытые записи?"),
                Weak([this] { main_.Module<cHero>().CommandRestoreBook(); }), 120);
  }),
                 {close->X() - 85, 0});

  // Each type's group name is looked up, and its link made, once; a record's line is written only when it comes
  // into sight.
  ListItems types = {{_(this, "Все"), {{"id", 0}}}};
  for (const Value& record : params["l"]) {
    const QString type = record["tid"].Text();
    // The table of links also serves as the set of types already met: a second record of the same
    // type adds neither a link nor another entry to the filter.
    if (!groupLinks_.contains(type)) {
      const auto descriptors = main.GetData()->GetObjectData({{"ID", record["tid"]}});
      // A type that the catalogue doesn't know is named by its own id instead of by its group.
      const Markup name =
          NameOf("object", descriptors.empty() ? record["tid"] : descriptors.front().Attribute("GROUP"));
      types.push_back({name, {{"id", record["tid"]}}});
      groupLinks_.insert(type, markup::Link(EventLink::Target("object", {{"id", record["tid"]}}), name));
    }
    // The records keep the order in which they came. Refill refers to them by index, so records_
    // mustn't be reordered while a list is shown.
    records_.push_back(record);
  }
  filter_ = contents->Add<cList>({.box = {.x = 0, .y = 30, .width = 250}, .items = types, .numItems = 10});
  notVisited_ = contents->Add<cCheckbox>({.text = _(this, "Только не посещенные"), .fontSize = 12});
  ui::PlaceRightOf(*notVisited_, *filter_, 10);
  filter_->On(cList::CHANGE_VALUE, Weak([this] { Refill(); }));
  notVisited_->On(cCheckbox::CHANGE_VALUE, Weak([this] { Refill(); }));

  // The frame and background of the list; its lines scroll over it.
  contents->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                         .x = 0,
                         .y = LIST_TOP,
                         .width = LIST_WIDTH,
                         .height = LIST_HEIGHT,
                         .autoSize = AutoSize::None,
                         .border = true,
                         .background = true});
  // Refill reads both filters and puts its scrolling into contents_, so these must be set before
  // the first call.
  contents_ = contents;
  Refill();
  contents->ClipTo(WIDTH, HEIGHT);
  ClipTo(WIDTH + 30, HEIGHT + 30);
  SetContents(contents);
}

// Gathers the indexes of the records that pass both filters and builds a new list over them; the
// records themselves stay untouched. For types 5, 7, 5 and the filter set to 7, shown becomes {1},
// and that record is numbered 1.
void cRecordBook::Refill() {
  const QString type = filter_->GetId();
  const bool notVisitedOnly = notVisited_->IsChecked();
  // The index list is shared with the line maker, which is called after this method returns. A new
  // one is made each time, so a list never sees the indexes of another filter.
  const auto shown = std::make_shared<std::vector<int>>();
  for (int index = 0; index < std::ssize(records_); ++index) {
    const Value& record = records_[index];
    // The id "0" belongs to the entry for all types, so it switches the type check off.
    if ((type != "0" && record["tid"].Text() != type) || (notVisitedOnly && record["t"].Number() != 0)) continue;
    shown->push_back(index);
  }
  // The former list and its scrollbar are removed together. Otherwise they would stay in the
  // contents under the new ones.
  if (list_) list_->Destroy();
  if (bar_) bar_->Destroy();
  const auto words = std::make_shared<const Words>();
  // One paragraph to a record, made as it scrolls into sight and numbered among those the filters leave.
  list_ = New<cLazyView>(main_,
                         {.box = {.y = LIST_TOP, .width = LIST_WIDTH},
                          .list = {.count = static_cast<int>(shown->size()),
                                   .measured = Weak([this, shown, words](int row) -> Ref<DisplayObject> {
                                     // The row is a place in the filtered list, and shown leads
                                     // from it to the record: with {2, 5}, row 1 gives record 5
                                     // and the number 2.
                                     const Value& record = records_[shown->at(row)];
                                     return MakeLine(markup::Plain(row + 1) + ". " +
                                                     LineHtml(record, groupLinks_.value(record["tid"].Text()), *words));
                                   })}});
  bar_ = ui::Scroll(*contents_, list_, LIST_HEIGHT);
}

Ref<DisplayObject> cRecordBook::MakeLine(const Markup& html) {
  const auto line = New<cTextF>({.type = cTextF::TEXT_TYPE_MINI, .width = LIST_WIDTH});
  // The line spacing goes into the default format before the HTML is set, so the text is laid out
  // with it from the start.
  TextFormat spaced = line->DefaultFormat();
  spaced.leading = LINE_GAP;
  line->SetDefaultFormat(spaced);
  line->SetHtml(html);
  line->On(Event::LINK, Weak([this](Event& event) { main_.Module<cHero>().LinkHandler(event.text); }));
  return line;
}
