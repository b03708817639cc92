/*
 * Lets the player tick offered spells up to a limit, keeps a running price and sends the chosen
 * ids. The constructor sorts the offers into five columns and records them in rows_, while their
 * controls are made line by line through MakeLine() and MakeRow(). The ticks therefore live in
 * rows_ and not in the checkboxes: Tick() changes them, Recount() derives chosen_, total_ and the
 * price line from them, and Answer() sends chosen_ once confirmed. Callbacks and columns_ refer to
 * rows by index, so rows_ must keep its order once filled.
 */
#include "brindlefen/areas/hero/cSpellsBlockWindow.h"

#include <algorithm>

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/LooseIndex.h"

namespace {

// A school's place here is its column and also picks its title below, so the two arrays must stay
// in step. The last entry, 0, takes the spells outside the schools. The count of five is repeated
// in WIDTH and in the loop over the titles.
constexpr int SCHOOLS[] = {cHero::SCHOOL_ID_AIR, cHero::SCHOOL_ID_EARTH, cHero::SCHOOL_ID_FIRE, cHero::SCHOOL_ID_WATER,
                           0};
constexpr const char* SCHOOL_TITLES[] = {"Школа Воздуха", "Школа Земли", "Школа Огня", "Школа Воды", "Вне Школ"};
constexpr double COLUMN = 120, WIDTH = 5 * COLUMN, AREA_HEIGHT = 330, ROW = 40, GAP = 10, SPELL_SIZE = 32;

}  // namespace

std::vector<Value> cSpellsBlockWindow::SortedSpells(const Value& spells) {
  std::vector<Value> sorted = spells.Items();
  // Keys are compared as numbers, so a price of 9 comes before 10 even if both are texts. A later
  // key counts only when the earlier ones are equal. Spells equal in all three give false both
  // ways, as a strict ordering needs, and the stable sort leaves them in the order received.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Value& a, const Value& b) {
    for (const char* key : {"sid", "l", "p"}) {
      if (a[key].Number() != b[key].Number()) return a[key].Number() < b[key].Number();
    }
    return false;
  });
  return sorted;
}

cSpellsBlockWindow::cSpellsBlockWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.border = 3, .shadow = true, .isModal = true}}),
      itemId_(params["id"]),
      payItem_(params["ptid"]),
      max_(params["max"].Int()) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH});
  const auto title = ui::CenteredInert(
      *contents, cTextF::TEXT_TYPE_TITLE,
      _(this, "Выберите заклинания ( %0 шт. ) для записи в %1", {params["max"], NameOf("item", params["tid"])}), 0,
      WIDTH);
  // Made empty, since the total is not known until rows_ is filled; the closing Recount() writes
  // it. What follows is placed from its bottom as measured now.
  priceLine_ = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_SIMPLE, Markup(), title->Bottom() + 2, WIDTH);
  double top = priceLine_->Bottom() + 20;
  for (int column = 0; column < 5; ++column) {
    // Each title is centred within one column's 120 and then moved to its column: the third, with
    // index 2, goes to 240.
    ui::CenteredInert(*contents, cTextF::TEXT_TYPE_SIMPLE, _(this, SCHOOL_TITLES[column]), top, COLUMN)
        ->SetX(column * COLUMN);
  }
  top += 22;

  const auto area = New<cControlBase>(main, {.width = WIDTH});
  area_ = area;
  // Holds the ids in `cur`, so that a spell found among them starts ticked. Only whether First()
  // finds a place matters, not which place it is.
  LooseIndex written;
  int place = 0;
  for (const Value& id : params["cur"]) written.Add(place++, id);
  columns_.resize(std::size(SCHOOLS));
  for (const Value& spell : SortedSpells(params["l"])) {
    const auto school = std::find(std::begin(SCHOOLS), std::end(SCHOOLS), spell["sid"].Int());
    // A spell of a school not listed above gets no row, so it is neither shown, counted nor sent,
    // even if its id is in `cur`.
    if (school == std::end(SCHOOLS)) continue;
    const int column = static_cast<int>(school - std::begin(SCHOOLS));
    const int line = static_cast<int>(columns_[column].size());
    columns_[column].push_back(rows_.size());
    lines_ = std::max(lines_, line + 1);
    rows_.push_back({.id = spell["id"],
                     .price = spell["p"].Number(),
                     .ticked = written.First(spell["id"]) >= 0,
                     .column = column,
                     .line = line,
                     .spell = spell});
  }
  // One line of the list runs across all five columns, so the longest column sets the count.
  // MakeLine() reads area_, columns_ and rows_, which must be filled before this. At 40 a line,
  // the visible 330 hold eight full lines and a quarter.
  shown_ = std::make_unique<LazyList>(*area, LazyList::Options{.count = lines_,
                                                               .makeRow = Weak([this](int line) { MakeLine(line); }),
                                                               .pitch = ROW,
                                                               .gap = ROW - SPELL_SIZE,
                                                               .holdsLength = true});
  contents->AddChild(area, 0, top);
  const auto bar = ui::Scroll(*contents, area, AREA_HEIGHT);
  const double y = top + AREA_HEIGHT + GAP;
  ui::OkCancelRow(*contents, {WIDTH / 2, y}, Weak([this] { Answer(); }), Weak([this] { Destroy(); }));
  const double height = y + ui::BUTTON_HEIGHT;
  // The bar stands right of the columns.
  contents->ClipTo(WIDTH + bar->Width(), height);
  ClipTo(WIDTH + 30, height + 30);
  SetContents(contents);
  // Needs both the rows and the price line, and counts the spells that start ticked.
  Recount();
}

void cSpellsBlockWindow::MakeLine(int line) {
  for (const auto& column : columns_) {
    // A shorter column has nothing on this line. A row that already has its checkbox is skipped,
    // so asking for a line twice does not double its controls.
    if (line < std::ssize(column) && !rows_[column[line]].box) MakeRow(column[line]);
  }
}

void cSpellsBlockWindow::MakeRow(std::size_t index) {
  Row& row = rows_[index];
  const Value& spell = row.spell;
  // The picture is named after the catalogue's EFFECT, not the spell's id; front() may be read
  // only when the lookup found something.
  const auto descriptors = main_.GetData()->GetSpellData({{"ID", spell["id"]}});
  const QString effect = descriptors.empty() ? QString() : descriptors.front().Attribute("EFFECT").Text();
  const double x = row.column * COLUMN + 20, y = row.line * ROW;
  // The price counts as a number, as in the total, though the server wrote it as a text.
  area_->Add<cCommonItem>(
      {.p = {{"c", row.price}},
       .box = {.x = x, .y = y, .width = SPELL_SIZE, .height = SPELL_SIZE},
       .position = cCommonItem::BOTTOM_RIGHT,
       .image = ServerFile("pics/spells/tiny/", effect, ".png"),
       .tooltip = NameOf("spell", spell["id"]) + "<br>" +
                  _(this, "Стоимость: %0 х%1", {NameOf("item", payItem_), Markup::Escaped(Grouped(spell["p"]))})});
  row.box = area_->Add<cCheckbox>(
      {.box = {.x = x + 40, .y = y + 4}, .isChecked = row.ticked, .callBack = Weak([this, index] { Tick(index); })});
}

Markup cSpellsBlockWindow::PriceLine() const {
  return _(this, "Общая стоимость: %0 х%1",
           {NameOf("item", payItem_), Markup::Escaped(cUtils::GetSeparatedText(total_))});
}

// Starts from zero each time and walks all rows, so ticked spells that have not been scrolled into
// sight count too. Ticked prices of 100 and 250 give 350. The ids come out in the sorted order,
// not in the order of ticking.
void cSpellsBlockWindow::Recount() {
  chosen_ = Value::List();
  total_ = 0;
  for (const Row& row : rows_) {
    if (!row.ticked) continue;
    chosen_.Push(row.id);
    total_ += row.price;
  }
  priceLine_->SetHtml(PriceLine());
}

void cSpellsBlockWindow::Tick(std::size_t index) {
  Row& row = rows_[index];
  // The checkbox has already changed when this runs, while chosen_ still holds the state before
  // the press. With a limit of 3 and three chosen, a fourth tick is taken back and row.ticked
  // stays false; unticking always passes.
  if (row.box->IsChecked() && chosen_.Size() >= max_) {
    row.box->SetCheck(false);
    ui::Notice(main_, _(this, "Максимум заклинаний: %0", {max_}));
    return;
  }
  row.ticked = row.box->IsChecked();
  Recount();
}

void cSpellsBlockWindow::Answer() {
  if (chosen_.IsEmpty()) {
    ui::Notice(main_, _(this, "Не выбрано ни одного заклинания"));
    return;
  }
  const Markup question = _(this, "Записать выбранные заклинания?") + "<br>" + PriceLine() + "<br><br>" +
                          _(this, "Старые данные будут удалены.");
  // The list is captured as it stood when the question was asked; Recount() starts a new list and
  // so leaves this one alone.
  ui::Confirm(main_, question, Weak([this, chosen = chosen_] {
                main_.Module<cHero>().CommandSaveBlockedSpells(itemId_, chosen);
                Destroy();
              }));
}
