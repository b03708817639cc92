/*
 * Shows a log of penalties with totals below it, both made from the list `l`. Rows and Totals
 * share the KINDS table, which decides the label, the colour and the unit of a penalty, and
 * SizeText formats the amount for both. The search in the top row sends a new request and leaves
 * this window's content alone.
 */
#include "brindlefen/areas/account/cPenaltyWindow.h"

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/pControls/cMarkupView.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

// The log takes 350 of the height, from 36 to 386, and the totals start 5 below it.
constexpr double WIDTH = 800, HEIGHT = 500, LOG_TOP = 36, LOG_HEIGHT = HEIGHT - 150;

enum class Unit { Seconds, Items, Days };

// Ties a penalty's numeric type to its look and to the meaning of its size. Days is the default
// unit, so the table names a unit only where it differs.
struct PenaltyKind {
  int type;
  const char* label;
  const char* color;
  Unit unit = Unit::Days;

  // The table's own literals.
  Markup Label() const {
    return Markup("<FONT COLOR='") + Markup::Own(QString::fromUtf8(color)) + "'>" +
           Markup::Own(QString::fromUtf8(label)) + "</FONT>";
  }
};

constexpr PenaltyKind KINDS[] = {{4, "Бан чата", "#FF9922", Unit::Seconds},
                                 {15, "Удаление артефактов", "#FF0000", Unit::Items},
                                 {17, "Блок турнира", "#22FF99"},
                                 {18, "Бан клиента", "#99FF22"},
                                 {19, "Колодки", "#999999"},
                                 {22, "Блок Состязания", "#22FF99"},
                                 {23, "Блок Tactics", "#22FF99"},
                                 {26, "Блок подарков", "#22FF99"},
                                 {27, "Блок писем", "#22FF99"}};

// For Items the size is a text of two parts, the count and then the item's id: "3 57" becomes the
// name of item 57 followed by " x3". Seconds become a formatted time, and days stay a bare number
// to which the callers add the unit.
Markup SizeText(const PenaltyKind& kind, const Value& size) {
  if (kind.unit == Unit::Seconds) return Markup::Escaped(cTimer::GetTime(size.Number()));
  if (kind.unit == Unit::Days) return markup::Plain(size);
  const QString text = size.Text();
  return NameOf("item", text.section(' ', 1, 1)) + " x" + markup::Plain(text.section(' ', 0, 0));
}

// One row for each penalty of a kind in the table, each ending in its own line break.
MarkupList Rows(const Value& penalties) {
  MarkupList rows;
  for (const Value& penalty : penalties) {
    const auto kind = std::ranges::find(KINDS, penalty["type"].Int(), &PenaltyKind::type);
    // A type that the table doesn't list is left out of the log, and Totals passes over it as
    // well.
    if (kind == std::end(KINDS)) continue;
    const Markup unit = kind->unit == Unit::Days ? Markup(" сут.") : Markup();
    // The label and unit are joined into the pattern itself, while the penalty's time, size and
    // `r` are filled in as escaped or plain values.
    rows << _<cUser>(kind->Label() + " %0 <FONT COLOR='#FFE794'><b>%1</b></FONT>" + unit + " %2\n",
                     {Markup::Escaped(cTimer::GetFullTime(penalty["t"].Number())), SizeText(*kind, penalty["i"]),
                      markup::Plain(penalty["r"])});
  }
  return rows;
}

// Goes by the table's order and not the log's, adding up `i` for each kind: two penalties of type
// 17 with 3 and 4 days give one line with 7.
Markup Totals(const Value& penalties) {
  Markup html;
  for (const PenaltyKind& kind : KINDS) {
    double total = 0;
    for (const Value& penalty : penalties) {
      if (penalty["type"] == kind.type) total += penalty["i"].Number();
    }
    // Item penalties have no sum, since their size is a count joined to an id; kinds that don't
    // occur have a total of 0 and get no line.
    if (kind.unit == Unit::Items || total <= 0) continue;
    const bool isInDays = kind.unit == Unit::Days;
    html += _<cUser>(
        kind.Label() + " <FONT COLOR='#FFE794'><b>%0</b>" + (isInDays ? Markup(" сут.<br>") : Markup()) + "</FONT>",
        {SizeText(kind, total)});
    // Lines in days already carry their break inside the pattern, so it is added here just for
    // those in seconds.
    if (!isInDays) html += "<br>";
  }
  return html;
}

}  // namespace

cPenaltyWindow::cPenaltyWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = WIDTH + 30, .height = HEIGHT + 30, .shadow = true, .isDraggable = true}}) {
  const auto panel = account::Panel(main, WIDTH, HEIGHT);
  panel->ClipToContent();
  AddTopRow(*panel, params["hname"].Text());

  // A log of any length is laid out only where it is seen.
  const auto like = New<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE, .align = Align::Left});
  // Takes its text format from a throwaway simple text field, so that the log looks like the other
  // simple texts.
  const auto log = panel->Add<cMarkupView>({.width = WIDTH - 30,
                                            .height = LOG_HEIGHT,
                                            .format = like->DefaultFormat(),
                                            .background = 0x342210,
                                            .border = 0x734A29});
  log->MoveTo(5, LOG_TOP);
  for (const Markup& row : Rows(params["l"])) log->Append(row);
  ui::StopPresses(*log);
  panel->Add<cScrollbar>({.target = log});

  ui::Mini(*panel, Totals(params["l"]), {5, LOG_TOP + LOG_HEIGHT + 5}, 750);
  SetContents(panel);

  const auto close = ui::CancelButton(*this, Weak([this] { Destroy(); }), {WIDTH + 15 - 54, 15});
  ui::MinimizeButton(*this, *close, _(this, "Наказания игрока"), "userPenaltyWindow", this);
}

// Builds the row from left to right, placing each control by the right edge of the one before it,
// so a longer translated title pushes the input and the button along.
void cPenaltyWindow::AddTopRow(cControlBase& panel, const QString& heroName) {
  const auto title = ui::Title(panel, _(this, "Наказания владельца героя"), {5, 0});
  const auto name = account::HoldingInput(panel, {title->Right() + 5, 2}, 200);
  name->SetText(heroName);
  ui::StopPresses(*name);
  ui::Tooltip(main_, *name, cTooltip::Options{.text = _(this, "Поиск героя по имени")});

  // Serves both the Enter key and the button. It captures a plain pointer to the input, because a
  // counted one stored in the input's own Enter handler would keep the input alive. An empty name
  // sends nothing.
  const Callback<> search = Weak([this, name = name.Get()] {
    if (!name->Text().isEmpty()) main_.Module<cUser>().CommandPenaltyHistory({{"hname", name->Text()}});
  });
  account::OnEnter(*name, search);
  ui::SkinButton(panel, "gui/buttons/right/1/*.gif", search, {name->Right() + 5, 0}, _(this, "Поиск"));
}
