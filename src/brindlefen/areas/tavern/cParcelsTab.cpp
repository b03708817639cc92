/*
 * Lays out the rules of the parcel service, a button to start a new parcel and three scrolled
 * lists: sent, received and all. The constructor first stores the tax rate and the least level in
 * cTavern, where Choose, Take and the sending window read them later. MakeParcelList builds each
 * list with the same lazy rows, and MakeParcel decides from the names and times in a parcel what
 * its row shows and whether it can be taken. Taking goes through a purchase dialog before the
 * command is sent.
 */
#include "brindlefen/areas/tavern/cParcelsTab.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/tavern/TavernRules.h"
#include "brindlefen/areas/tavern/TavernWidgets.h"
#include "brindlefen/areas/tavern/cTavern.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"

namespace {

constexpr double WIDTH = cTavern::TAVERN_TAB_WIDTH, HEIGHT = cTavern::TAVERN_TAB_HEIGHT;
constexpr double LIST_WIDTH = WIDTH / 2 - 10, HEADER = 20, ROW = 50, PITCH = 52, BAR = 16, GAP = 5;
constexpr double RECEIVED_TOP = HEIGHT - 180;
constexpr Point ITEM{44, 44};

}  // namespace

cParcelsTab::cParcelsTab(cMain& main, const Value& params) : cControlBase(main, {.width = WIDTH, .height = HEIGHT}) {
  ClipTo(WIDTH, HEIGHT);
  // The rules are stored before the buttons that depend on them are made.
  main.Module<cTavern>().SetParcelRules(params["tax"].Number(), params["ml"].Number());

  // The values are matched by number and not by their order in the text: %3 comes before %2 in the
  // sentence, yet %2 is the tax and %3 is ei. A new value has to be added at the end of the list,
  // or the numbers shift.
  const auto rules = ui::Mini(
      *this,
      _(this,
        "Герой может отправлять одну посылку раз в %0 дн. Получатель может забрать посылку через %1 ч. после "
        "отправки. Посылки, которые никто не забрал, отменяются через %3 дн., и их содержимое не возвращается. Налог "
        "за услугу составляет %2% от стоимости предмета и оплачивается отправителем или получателем.",
        {markup::Plain(params["p"]), markup::Plain(params["i"]), markup::Plain(params["tax"]),
         markup::Plain(params["ei"])}),
      {GAP, 0}, WIDTH - 10);
  const auto choose =
      ui::TextButton(*this, _(this, "Выбрать"), 80, Weak([this] { Choose(); }), {GAP, rules->Bottom() + GAP});
  const double last = params["t"].Number();
  // A time of 0 means that no parcel has been sent yet.
  const auto lastText = ui::Label(
      *this, last > 0 ? _(this, "Последняя посылка была отправлена") + " " + Markup::Escaped(cTimer::GetFullTime(last))
                      : _(this, "Вы ещё не отправляли посылок"));
  ui::PlaceRightOf(*lastText, *choose, 10);

  const double top = choose->Bottom() + GAP;
  // The number of rows may be a fraction: 3.7 rows of 52 ask for a view 192.4 high, with the last
  // row partly shown.
  AddChild(MakeParcelList(_(this, "Отправленные"), params["s"], 3.7, top), 0, top);
  AddChild(MakeParcelList(_(this, "Присланные"), params["r"], 3, RECEIVED_TOP), 0, RECEIVED_TOP);
  AddChild(MakeParcelList(_(this, "Все посылки"), params["list"], 7.3, top), WIDTH / 2, top);
}

// The height asked for by rows is cut to what is left of the tab below top. For the received list,
// which starts 180 above the bottom, 3 rows need 156 and 180 - 22 = 158 is left under its header,
// so all three fit.
Ref<cControlBase> cParcelsTab::MakeParcelList(const Markup& title, const Value& parcels, double rows, double top) {
  const auto list = New<cControlBase>(main_, {.width = LIST_WIDTH});
  const auto header = list->Add<cControlBase>(
      {.width = LIST_WIDTH, .height = HEADER, .backgroundColor = 0x000001, .backgroundAlpha = 0.5, .border = 9});
  const auto caption = ui::Label(*header, title);
  ui::Center(*caption, {0, 0, LIST_WIDTH, HEADER});
  // The rows are narrower than the header by 16, which leaves a strip for the scroll bar.
  const double viewWidth = LIST_WIDTH - BAR;
  // The parcels are made as they scroll into sight.
  const auto shown = std::make_shared<const std::vector<Value>>(parcels.Items());
  const auto view =
      New<cLazyView>(main_, {.box = {.y = HEADER + 2, .width = viewWidth},
                             .list = {.count = static_cast<int>(shown->size()),
                                      .gap = PITCH - ROW,
                                      .measured = Weak([this, shown, viewWidth](int index) -> Ref<DisplayObject> {
                                        return MakeParcel(shown->at(index), viewWidth);
                                      })}});
  // The rows shown stand within the tab, though the list's top, below the rules, moves with their length.
  ui::Scroll(*list, view, std::min(rows * PITCH, HEIGHT - top - view->Y()));
  return list;
}

// Makes one row for any of the three lists; what differs between them comes only from which fields
// the parcel has.
Ref<cControlBase> cParcelsTab::MakeParcel(const Value& parcel, double width) {
  const auto row = New<cControlBase>(main_, {.width = width, .height = ROW, .border = 9});
  row->SetStoneBackground();
  row->ClipTo(width, ROW);
  const auto item = row->Add<cCommonItem>({.p = parcel,
                                           .box = {.x = GAP, .width = ITEM.x, .height = ITEM.y},
                                           .position = 3,
                                           .image = ServerFile("pics/items/", parcel["tid"].Text(), ".png"),
                                           .imageFilters = tavern::ItemGlow(parcel)});
  ui::CenterY(*item, ROW);
  item->On(Event::RELEASE, Weak([this, parcel] { tavern::ShowItemInfo(main_, parcel); }));

  MarkupList lines;
  // Either name may be missing, and its line is then left out. Names are escaped before they go
  // into the link, as they are text from players and would otherwise be read as markup.
  if (parcel["shname"].Exists()) {
    const Markup name = EscapeHtml(parcel["shname"].Text());
    lines << _(this, "От: %0", {markup::Link(name, name)});
  }
  if (parcel["rhname"].Exists()) {
    const Markup name = EscapeHtml(parcel["rhname"].Text());
    lines << _(this, "Для: %0", {markup::Link(name, name)});
  }
  lines << Markup::Escaped(cTimer::GetFullTime(parcel["start"].Number()));
  const auto text = main_.GetData()->MakeHeroHref(Joined(lines, "<br>"), cTextF::TEXT_TYPE_MINI);
  row->AddChild(text, item->Right() + GAP, 0);
  ui::CenterY(*text, ROW);

  // Ripeness is judged by the server's clock, at the moment the row is made.
  const bool ripe = parcel["finish"].Number() <= cUtils::GetServerNow();
  // The button needs a sender, no named recipient and a finish time that has come. A parcel that
  // names both heroes gets none, however old it is.
  if (parcel["shname"].Exists() && !parcel["rhname"].Exists() && ripe) {
    const auto take =
        row->Add<cButtonBuy>({.tooltip = _(this, "Забрать"), .OnClick = Weak([this, parcel] { Take(parcel); })});
    take->SetButtonEnabled();
    take->MoveTo({width - take->Width() - GAP, 0});
    ui::CenterY(*take, ROW);
  }
  return row;
}

// A hero below the least level gets a notice and no request is sent; one exactly at that level
// passes. Otherwise cTavern asks for the items that may be sent.
void cParcelsTab::Choose() {
  const double minLevel = main_.Module<cTavern>().GetParcelMinLevel();
  if (main_.Module<cHero>().GetHeroParams()["level"].Number() < minLevel) {
    ui::Notice(main_, _(this, "Посылки могут отправлять только герои, достигшие %0 уровня.", {minLevel}));
    return;
  }
  main_.Module<cTavern>().CommandGetParcelItems();
}

void cParcelsTab::Take(const Value& parcel) {
  // The tax is charged here only if the parcel was sent with the recipient as payer. Otherwise the
  // dialog gets an empty list as its price, and the title has no tax line to introduce one.
  const bool recipientPays = parcel["tp"].Int() == cTavern::PARCEL_TAX_PAYER_RECEIVER;
  const Value tax = recipientPays ? tavern::ParcelTax(main_.GetData()->Item(parcel["tid"]), parcel["c"].Number(),
                                                      main_.Module<cTavern>().GetParcelTax())
                                  : Value::List();
  Markup title = _(this, "Забрать %0 x%1", {__("item::name::" + parcel["tid"].Text()), markup::Plain(parcel["c"])});
  if (recipientPays) title += "<br>" + _(this, "Налог") + ":<br>";
  // Only the parcel's pid is needed to take it, so the callback keeps that alone.
  main_.GetData()->MakeBuyDialog(title, tax, Weak([this, id = parcel["pid"]] {
                                   main_.Module<cTavern>().CommandParcelGet({{"id", id}});
                                 }));
}
