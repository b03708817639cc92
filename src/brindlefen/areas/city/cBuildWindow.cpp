/*
 * Shows one building from two sources: the hall's entry, with its state, coin price and ids, and
 * the catalogue descriptor, with its conditions and its price in items. The constructor lays
 * everything out once from top to bottom, and nothing here refreshes it afterwards. Building for
 * resources goes out through cCity, and paying with coins goes through a question and then cUser;
 * the window itself handles neither reply.
 */
#include "brindlefen/areas/city/cBuildWindow.h"

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/city/CityWidgets.h"
#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Panels.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr double WIDTH = 350, HEIGHT = 420, GAP = 10;
// A fixed place, from 260 down to 370, whereas the boxes above it are stacked from the tile's
// height.
constexpr Rect PRICE_AREA(0, 260, WIDTH, 110);
// A price item with one of these ids goes into the upper row of the price, and the others go
// below.
constexpr int ROSURSE_ID[] = {31, 32, 33, 34, 35, 36, 37};

Ref<cControlBase> AddTextBox(cControlBase& parent, const Markup& html, double y, double height) {
  const auto box = ui::FramedBox(parent, {0, y, WIDTH, height}, cBorder::TYPE_8);
  const auto text = box->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                      .text = html,
                                      .x = 5,
                                      .width = WIDTH - 10,
                                      .align = Align::Center,
                                      .fixedSize = true});
  // A text taller than its box is centred within its own height, so it starts at the top edge and
  // runs over at the bottom instead of losing its first line.
  ui::CenterY(*text, std::max(height, text->Height()));
  return box;
}

}  // namespace

cBuildWindow::cBuildWindow(cMain& main, const XmlNode& layout, const Value& building)
    : cWindow(main, city::ModalWindow(400, 500, NameOf("building", building["tid"]))),
      building_(building),
      descriptor_(main.GetData()->Building(building["tid"])) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  const auto tile = city::Tile(*contents, layout, building["tid"]);
  tile->SetBorder(cBorder::TYPE_10);
  ui::CenterX(*tile, WIDTH);
  const auto description = AddTextBox(*contents, TextOf("building", building["tid"]), tile->Bottom() + GAP, 90);
  // The tile's height counts twice in this stack, once for itself and once for this box. With a
  // tile 70 high the box ends at 70 + 10 + 90 + 10 + 70 = 250, just above the price area; from 76
  // on the two would overlap.
  AddTextBox(*contents, ConditionsText(), description->Bottom() + GAP, tile->Height());
  AddPrice(*contents);

  const double buttonsY = HEIGHT - ui::BUTTON_HEIGHT;
  buildButton_ = ui::OkButton(*contents, Weak([this] { Build(); }), {0, buttonsY});
  buildButton_->SetTooltip(_(this, "Купить за ресурсы"));
  // Decided once, from the state the hall's list had when the window was opened.
  buildButton_->SetEnabled(building["state"] == STATE_AVAILABLE);
  ui::CancelButton(*contents, Weak([this] { Destroy(); }), {WIDTH - ui::OK_BUTTON_WIDTH, buttonsY});
  SetContents(contents);
  // The coin button depends on the coin price and not on the state, so it also appears where the
  // resources fall short or a condition is unmet.
  if (building["a_price"].Number() != 0) AddCoinButton();
}

cBuildWindow::~cBuildWindow() = default;

Markup cBuildWindow::StateSentence() const {
  // An entry without a state reads as -1, which matches no case and gives the empty sentence.
  switch (building_["state"].Int(-1)) {
    case STATE_AVAILABLE:
      return _(this, "Все условия для возведения этого здания выполнены.");
    case STATE_BUILT:
      return _(this, "Здание уже построено.");
    case STATE_TOO_DEAR:
      return _(this, "Для возведения здания не хватает ресурсов.");
    default:
      return {};
  }
}

Markup cBuildWindow::ConditionsText() const {
  // The descriptor file spells it so.
  const XmlNode conditions = descriptor_.Child("CONTIDIONS");
  MarkupList lines = {StateSentence(), _(this, "Требуемый уровень героя: %0",
                                         {markup::Plain(conditions.Child("HERO")["@MIN_LEVEL"].Text())})};
  if (const XmlNode needed = conditions.Child("BLDS")) {
    MarkupList names;
    // Empty parts are dropped and the rest trimmed, so "3, 5," names buildings 3 and 5 and no
    // third one.
    for (const QString& id : needed["@IDS"].Text().split(u',', Qt::SkipEmptyParts))
      names << NameOf("building", id.trimmed());
    lines << _(this, "Необходимые здания:") << Joined(names, ", ");
  }
  return Joined(lines, "<br>");
}

void cBuildWindow::AddPrice(cControlBase& contents) {
  std::vector<XmlNode> resources;
  std::vector<XmlNode> items;
  for (const XmlNode& item : descriptor_.Child("PRICE").Children("ITEM"))
    (std::ranges::count(ROSURSE_ID, item["@ID"].Int()) > 0 ? resources : items).push_back(item);

  const auto showInfo = Weak([this](const Value& record) { main_.GetData()->ShowItemInfo(ui::ItemCellInfo(record)); });
  const bool hasBothRows = !resources.empty() && !items.empty();
  // With both kinds present, each row gets 55 of the 110: resources from y 260, items from y 315.
  // With one kind alone the area is neither halved nor shifted, so that row sits in the middle of
  // the whole area.
  Rect row = PRICE_AREA;
  if (hasBothRows) row.height /= 2;
  ui::Center(*ui::PriceItemCells(contents, resources, {.indent = 5, .noCtrlKey = true, .ctrlClick = showInfo}), row);
  if (hasBothRows) row.y += row.height;
  ui::Center(*ui::PriceItemCells(contents, items, {.indent = 20, .noCtrlKey = true, .ctrlClick = showInfo}), row);
}

void cBuildWindow::AddCoinButton() {
  const auto button = Add<cButtonBuy>({.box = {.x = city::CLOSE_MARGIN, .y = city::CLOSE_MARGIN},
                                       .tooltip = _(this, "Ускорить возведение строения за монеты"),
                                       .OnClick = Weak([this] { AskToSpendCoins(); })});
  // A nonzero bid means that the building already stands: the hall uses the same number to enter
  // it.
  button->SetEnabled(building_["bid"].Number() == 0);
}

void cBuildWindow::Build() {
  // Disabled before the command goes out, so that a second click does not send it again. Nothing
  // in this class enables it afterwards; when the building is done, cCity::ActionBuild clears the
  // whole dialog layer.
  buildButton_->SetEnabled(false);
  main_.Module<cCity>().CommandBuild(building_["tid"].Number());
}

void cBuildWindow::AskToSpendCoins() {
  // The "event:" address opens no page. It raises the LINK event on the dialog's text, which is
  // handled below once the dialog exists.
  const Markup link =
      "<FONT COLOR='#FFE794'><a href='event:a'><u>" + _(this, "Подробнее о монетах") + "</u></a></FONT>";
  const Markup question = _(this, "Потратить монеты для ускоренного возведения\n%0?\nСтоимость: %1\n\n%2",
                            {NameOf("building", building_["tid"]), building_["a_price"].Number(), link});
  const auto buy = Keep([this] {
    main_.Module<cUser>().CommandBuyBuilding(
        {{"tid", building_["tid"].Text()}, {"hid", main_.Module<cHero>().GetHeroId()}, {"t", 1}});
  });
  const auto dialog =
      cDialog::ShowDialog(main_, {.text = question, .width = 350, .height = 170, .isModalFull = true, .OnOk = buy});
  dialog->GetText()->On(Event::LINK, Weak([this] { main_.Module<cUser>().ShowCashWindow(0); }));
}
