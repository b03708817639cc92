/*
 * Lists each kind of object with an editable fee and sends the whole list back on saving. The
 * fees_ entries and kinds_ refer to the same payload records, so an edit written through a Fee is
 * already in the list that Save sends. Text fields exist for rows in sight and are held weakly;
 * the record, not the field, keeps the value. Cut runs while the player types, and Raise, which
 * starts with Cut, runs when a field is left and for every fee on saving.
 */
#include "brindlefen/areas/fortress/cObjectsTaxWindow.h"

#include "brindlefen/areas/fortress/FortressRules.h"
#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 350, HEIGHT = 380, ROW_HEIGHT = 30;

// The field's whole number; an empty field is 0.
double Typed(const cTextF& field) {
  // The parser gives NaN when the text has no leading number, and NaN must not reach the record or
  // the comparisons in Cut and Raise.
  const double number = ParseLeadingInt(field.Text());
  return std::isnan(number) ? 0 : number;
}

}  // namespace

// A payload whose list is missing or of another type becomes an empty list, so the window opens
// with no rows.
cObjectsTaxWindow::cObjectsTaxWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = WIDTH + 30, .height = HEIGHT + 30, .shadow = true, .isModal = true}}),
      id_(params["id"]),
      kinds_(params["l"].IsList() ? params["l"] : Value::List()) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  double y = ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE,
                          markup::Colored(markup::GOLD, _(this, "Плата за посещение объектов")), 2,
                          WIDTH - fortress::CLOSE_WIDTH)
                 ->Bottom();
  fortress::CloseButton(*contents, WIDTH, Weak([this] { Destroy(); }));
  const Markup print = _(this,
                         "За посещение объектов на территории, контролируемой Крепостью, со всех героев взымается "
                         "указанная здесь плата.\nЗолото поступает в казну Крепости.");
  y = ui::Centered(*contents, cTextF::TEXT_TYPE_MINI, Markup(print).replace('\n', "<br>"), y + 2, WIDTH)->Bottom() + 6;

  const auto grid = fortress::TitledGrid(*contents, {_(this, "Тип объекта"), _(this, "Плата")},
                                         {WIDTH * 4 / 5 - 10, WIDTH / 5 - 6}, ROW_HEIGHT, {0, Round(y)});
  // Filled before the grid gets its content and not resized afterwards, so the index a row or a
  // handler captured stays valid.
  for (const Value& kind : kinds_) fees_.push_back({.kind = kind});
  grid->SetLazyContent({.count = static_cast<int>(fees_.size())}, Weak([this](int index) -> cGrid::Row {
                         const Value& kind = fees_[index].kind;
                         const Markup name =
                             markup::Colored(markup::GOLD, NameOf("object", kind["group"])) + "<br><FONT SIZE='9'>" +
                             _(this, "от %0 до %1", {markup::Plain(kind["min"]), markup::Plain(kind["max"])}) +
                             "</FONT>";
                         return {ui::CellText(name), MakeField(index)};
                       }));
  const double view = HEIGHT - 110;
  grid->SetClip(Rect(0, 0, WIDTH - 16, std::max(view, 0.0)));
  ui::Scroll(*contents, grid, view);
  ui::TextButton(*contents, _(this, "Сохранить"), 80, Weak([this] { Save(); }),
                 {(WIDTH - 80) / 2, HEIGHT - fortress::BUTTON_HEIGHT - 4});
  contents->ClipTo(WIDTH, HEIGHT);
  SetContents(contents);
}

// The field starts from the record and not from the first payload figure, so a row scrolled away
// and back shows what was last typed.
Ref<cTextF> cObjectsTaxWindow::MakeField(std::size_t index) {
  const auto field = New<cTextF>({.type = cTextF::TEXT_TYPE_INPUT,
                                  .text = markup::Plain(fees_[index].kind["pay"].Number()),
                                  .width = 54,
                                  .height = 20,
                                  .multiline = false});
  field->SetAllowedCharacters("0-9");
  field->On(Event::KEY_RELEASE, Weak([this, index] { Cut(index); }));
  field->On(Event::FOCUS_OUT, Weak([this, index] { Raise(index); }));
  fees_[index].field = field;
  return field;
}

// A fee whose row is out of sight keeps what was typed into it, already cut.
void cObjectsTaxWindow::Cut(std::size_t index) {
  const Fee& fee = fees_[index];
  const Ref<cTextF> field = fee.field.Lock();
  if (!field) return;
  const double typed = Typed(*field), kept = fortress::CutFee(typed, fee.kind["max"].Number());
  // The text is replaced when the fee was really cut, so ordinary typing leaves the field alone.
  // With a maximum of 500, typing 5003 puts 500 back.
  if (kept != typed) field->SetText(NumberText(kept));
  fee.kind.Set("pay", kept);
}

void cObjectsTaxWindow::Raise(std::size_t index) {
  // Takes the latest text into the record first. For a row out of sight this does nothing, and the
  // figure kept earlier is used.
  Cut(index);
  const Fee& fee = fees_[index];
  const double typed = fee.kind["pay"].Number(), kept = fortress::RaiseFee(typed, fee.kind["min"].Number());
  const Ref<cTextF> field = fee.field.Lock();
  // An emptied field reads as 0. When the minimum is also 0 nothing has changed in number, so the
  // empty text is checked separately and 0 is written into it.
  if (field && (kept != typed || field->Text().isEmpty())) field->SetText(NumberText(kept));
  fee.kind.Set("pay", kept);
}

void cObjectsTaxWindow::Save() {
  // A field still being edited may not have been left yet, and its fee could lie under the
  // minimum, so every fee is raised before the list is sent.
  for (std::size_t index = 0; index < fees_.size(); ++index) Raise(index);
  main_.Module<cFortress>().CommandSetObjectsTax({{"id", id_}, {"l", kinds_}});
}
