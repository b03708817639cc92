// The trade chamber of the clan map: the credits that the hero offers, and the purchase requests that the hero places.

#include "brindlefen/areas/clan/ClanRules.h"
#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/pControls/cButton.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cListMenu.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/base/Xml.h"

namespace clan {

namespace {

// A row of 100 pixels holds the five small lines that CreditRow puts in its dates cell. TAB_HEIGHT
// serves the tab panel and the pages inside it alike, and HeadedList takes the height of its
// scrolled part from it, so a change here moves both together.
constexpr double WIDTH = 720, TAB_HEIGHT = 420, ROW_HEIGHT = 100;
constexpr Color RED = 0xFF0000;

// A missing time is not checked here. CreditRow tests Exists() on dstart and dexpire first and
// shows "-" in their place.
Markup Date(const Value& time) { return markup::Plain(cTimer::GetFullTime(time.Number(), false, true)); }

// A list that scrolls under a row of column heads. Its columns take 694 pixels, which leaves its scroll bar clear of
// the tab panel's frame.
Ref<cControlBase> HeadedList(cMain& main, const MarkupList& heads, const std::vector<double>& widths,
                             const Value& elements, Function<cGrid::Row(const Value&, int)> makeRow, double top) {
  const auto page = New<cControlBase>(main, {.width = WIDTH, .height = TAB_HEIGHT});
  const auto grid = New<cGrid>(
      main, {.titles = heads, .cell = {.height = ROW_HEIGHT}, .columnsWidth = {widths.begin(), widths.end()}});
  grid->ShowGrid();
  // Rows are made later, through makeRow, as the grid needs them. The callback therefore outlives
  // this function, and whatever it captures has to stay valid as long as the grid; both callers
  // wrap it with clan.Weak.
  grid->SetLazyContent(elements, std::move(makeRow));
  page->AddChild(grid, 0, top);
  // The scrolled part gets what is left under the title strip, less 10 pixels at the bottom. Both
  // callers pass a top of 34, which gives 420 - 34 - 10 = 376.
  ui::Scroll(*page, grid, TAB_HEIGHT - top - 10);
  return page;
}

Ref<cControlBase> Lines(cMain& main, const MarkupList& lines, double width) {
  const auto cell = New<cControlBase>(main, {.width = width});
  double y = 0;
  // Each line starts at the bottom of the one before it, so a line that wraps pushes the rest down
  // instead of overlapping them.
  for (const Markup& line : lines) y = ui::Centered(*cell, cTextF::TEXT_TYPE_MINI, line, y, width)->Bottom();
  return cell;
}

// The new-credit form, with the limits of the payload its tab was built from.
void ShowCreditForm(cClan& clan, const Value& data) {
  constexpr double FORM_WIDTH = 360;
  cMain& main = clan.GetMain();
  const auto contents = New<cControlBase>(main, {.width = FORM_WIDTH});
  // One table drives the whole form. The field is the name of the input and also the key under
  // which its text is sent; lower and upper are keys of the limits in the payload. A new row here
  // brings its own label, tooltip, check, parameter and 30 more pixels of window height.
  const struct {
    const char* label;
    const char* field;
    const char* lower;
    const char* upper;
  } rows[] = {{"Сумма кредита", "summa", "smin", "smax"},
              {"Срок кредита (дни)", "days", "dmin", "dmax"},
              {"Процент по кредиту", "cpct", "cpmin", "cpmax"},
              {"Процент возврата", "ppct", "ppmin", "ppmax"}};
  // Each input is paired with its own limits, in row order. The OK callback holds a copy of this
  // list, so it checks against the limits the form was opened with, even if a newer payload has
  // rebuilt the tab since.
  std::vector<std::pair<Ref<cTextF>, std::pair<Value, Value>>> inputs;
  double y = 0;
  for (const auto& row : rows) {
    const auto label = ui::Label(*contents, _<cClan>(row.label) + ":", {0, y + 3});
    // Labels are aligned by their right edge at 200, which can be set only once the width of the
    // translated text is known. A label 130 wide starts at 70 and ends 10 pixels before the input.
    label->SetX(200 - label->Width());
    const auto input = ui::Input(*contents, {210, y, 120, 22}, row.field);
    const Value lower = data[row.lower], upper = data[row.upper];
    ui::Tooltip(main, *input, {.text = markup::Plain(Grouped(lower) + " - " + Grouped(upper))});
    inputs.push_back({input, {lower, upper}});
    y += 30;
  }
  const auto window = New<cWindow>(main, {.caption = _<cClan>("Оформление нового кредита"),
                                          .contents = contents,
                                          .box = {.width = FORM_WIDTH + 30, .shadow = true, .isModal = true}});
  contents->SetX(15);
  // The cancel button belongs to the window's own contents, so a strong reference in its callback
  // would make the window keep itself alive. If the window is already gone, Lock gives nothing and
  // the click has no effect.
  const WeakRef<cWindow> weak = window;
  // Reads the inputs at the moment of the click and fills two things in one pass: the fields for
  // the check and the parameters for the command. The texts are sent as typed, so CheckCreditForm
  // is the step that stands between the input and the command.
  ui::OkCancelRow(*contents, {FORM_WIDTH / 2, y + 5}, clan.Weak([&clan, inputs] {
    std::vector<CreditField> fields;
    Value params = Value::Record();
    for (const auto& [input, limits] : inputs) {
      fields.push_back({input->Text(), limits.first, limits.second});
      params.Set(input->Name(), input->Text());
    }
    const QString failure = CheckCreditForm(fields);
    // The check returns a source text, not a finished message, and it is translated here. The
    // bytes from toUtf8() live until the end of the full expression, which is long enough for the
    // lookup.
    if (!failure.isEmpty()) return void(ui::Message(clan.GetMain(), _<cClan>(failure.toUtf8().constData())));
    clan.CommandClanMapTradeCreditCreate(params);
  }),
                  Unowned([weak] {
                    if (const auto shown = weak.Lock()) shown->Destroy();
                  }));
  // Four rows leave y at 120, so the buttons stand at 125, the contents are 155 high and the
  // window 205.
  contents->SetHeight(y + 35);
  window->SetHeight(contents->Height() + 50);
  ui::ShowCentered(main, window);
}

Ref<DisplayObject> HeroName(cMain& main, const QString& id, const QString& name) {
  return main.GetData()->CreateHeroInfoSprite({{"id", id}, {"name", name}, {"needCtrlKey", false}});
}

// Builds the five cells of one credit, in the order of the heads and widths in MakeCreditsTab. The
// state decides the status, the last date, the people shown and the button. State 1 and any
// unlisted state take the same branches throughout: they are handled as a credit that is still
// being paid.
cGrid::Row CreditRow(cClan& clan, const Value& credit) {
  cMain& main = clan.GetMain();
  const int state = credit["state"].Int(-1);
  // The clock gives milliseconds and the comparison is made in seconds. The cast keeps the
  // fraction until the rounding: 12600 ms become 12.6 and then 13, while a whole division would
  // stop at 12.
  const bool overdue = IsOverdue(credit, Round(static_cast<double>(Clock::UnixMs()) / 1000));
  const double due = AmountDue(credit);
  // The states that have a fixed status text of their own. State 1 is left out on purpose of the
  // branches below: its status depends on the payments and on the term.
  const bool isKnown = state == 0 || state == 2 || state == 3 || state == 4;
  const auto red = [](const Markup& text) { return markup::Colored(RED, text); };

  Markup finish = "-", status;
  if (state == 0) {
    status = _<cClan>("Создан");
  } else if (state == 2) {
    status = _<cClan>("Выплачен");
    finish = Date(credit["dfinish"]);
  } else if (state == 3) {
    status = _<cClan>("Погашен");
    finish = Date(credit["dfinish"]);
  } else if (state == 4) {
    status = _<cClan>("Изъят");
    finish = red(Date(credit["dfinish"]));
  } else {
    // The order matters: a credit past its term shows as overdue whatever has been paid. Otherwise
    // the payments decide. With 1100 due, payments of 1100 read as paid out and 1099 as still
    // being paid. The negated comparison also puts a NaN on either side under paid out.
    status = overdue                            ? red(_<cClan>("Просрочен"))
             : !(due > credit["pays"].Number()) ? _<cClan>("Выплачен")
                                                : _<cClan>("Выплачивается");
  }
  const Markup expire = credit["dexpire"].Exists() ? Date(credit["dexpire"]) : "-";
  // The expiry date turns red only when there is a date to colour; the "-" of a missing one keeps
  // its plain look.
  const auto dates =
      Lines(main,
            {_<cClan>("Оформлен") + ": " + Date(credit["dcreate"]),
             _<cClan>("На") + " " + markup::Plain(credit["days"]) + " " + _<cClan>("дней"),
             _<cClan>("Получен") + ": " + (credit["dstart"].Exists() ? Date(credit["dstart"]) : "-"),
             _<cClan>("на срок до") + ": " + (overdue && credit["dexpire"].Exists() ? red(expire) : expire),
             _<cClan>("Погашен") + ": " + finish},
            170);
  const auto sums = Lines(main,
                          {_<cClan>("Сумма кредита") + ":", markup::Plain(Grouped(credit["summa"])),
                           _<cClan>("Сумма возврата") + ":", markup::Plain(cUtils::GetSeparatedText(due)),
                           _<cClan>("Выплачено") + ":", markup::Plain(Grouped(credit["pays"]))},
                          120);
  // An open credit past its term shows a red 100% in place of its own return percent. With ppct 50
  // and overdue set, state 1 shows 100%, while state 3 still shows 50%, because a credit in states
  // 0, 2, 3 or 4 keeps its agreed figure.
  const Markup returnPercent = !isKnown || state == 1 ? (overdue ? red("100%") : markup::Plain(credit["ppct"]) + "%")
                                                      : markup::Plain(credit["ppct"]) + "%";
  const auto percents = Lines(
      main,
      {_<cClan>("По кредиту") + ": " + markup::Plain(credit["cpct"]) + "%", _<cClan>("Возврат") + ": " + returnPercent},
      120);

  // This cell has two forms. A credit in state 0 has no payer yet, so its applicants are listed,
  // each with a button to grant it; in other states the one payer is shown.
  const auto party = New<cControlBase>(main, {.width = 180});
  const Value creditId = credit["cid"];
  if (state == 0) {
    double y = ui::Centered(*party, cTextF::TEXT_TYPE_MINI, _<cClan>("Претенденты") + ":", 0, 180)->Bottom();
    for (const auto& [id, name] : Applicants(credit["heroes"])) {
      // The callbacks run long after this loop has ended, so they take copies of the id and the
      // name and not references into the list of applicants.
      const QString heroId = id, heroName = name;
      ui::SkinButton(*party, "gui/buttons/map/plus/", clan.Weak([&clan, creditId, heroId, heroName] {
        // The command goes out only from the inner callback, after the hero has confirmed. The
        // name is data placed between pieces of markup, so it passes through Plain first.
        ui::Confirm(clan.GetMain(), _<cClan>("Выдать кредит герою") + "<br>" + markup::Plain(heroName),
                    clan.Weak([&clan, creditId, heroId] {
                      clan.CommandClanMapTradeCreditAccept({{"cid", creditId}, {"hid", heroId}});
                    }));
      }),
                     {10, y + 2});
      // The name sprite sets the spacing: the next applicant starts 2 pixels below its bottom, and
      // the button at the left follows the same y.
      y = party->AddChild(HeroName(main, heroId, heroName), 30, y)->Bottom() + 2;
    }
  } else {
    const double y = ui::Centered(*party, cTextF::TEXT_TYPE_MINI, _<cClan>("Плательщик") + ":", 0, 180)->Bottom();
    party->AddChild(HeroName(main, credit["phid"].Text(), credit["phname"].Text()), 20, y);
  }

  const auto action = New<cControlBase>(main, {.width = 100});
  // The button starts 4 pixels below the status, so a status that wraps to two lines moves it
  // down.
  const double below = ui::Centered(*action, cTextF::TEXT_TYPE_MINI, status, 0, 100)->Bottom() + 4;
  if (state == 0) {
    // Cancelling is offered in state 0 alone, before the credit has a payer. The id is copied into
    // both callbacks, since the row may be rebuilt while the question is open.
    action
        ->Add<cButtonCancel>({.box = {.x = 23, .y = below},
                              .tooltip = _<cClan>("Отменить кредит"),
                              .OnClick = clan.Weak([&clan, creditId] {
                                ui::Confirm(clan.GetMain(), _<cClan>("Отменить кредит") + "?",
                                            clan.Weak([&clan, creditId] {
                                              clan.CommandClanMapTradeCreditCancel({{"cid", creditId}});
                                            }));
                              })})
        ->SetButtonEnabled();
  } else if ((state == 1 || !isKnown) && overdue) {
    // Reached by an open credit whose term has passed. One that is still within its term, or that
    // is in state 2, 3 or 4, has the status alone in this cell.
    action
        ->Add<cButtonOk>(
            {.box = {.x = 23, .y = below}, .tooltip = _<cClan>("Изъять остаток"), .OnClick = clan.Weak([&clan] {
               ui::Message(clan.GetMain(), _<cClan>("Временно недоступно"));
             })})
        ->SetButtonEnabled();
  }
  return {dates, sums, percents, party, action};
}

// The first content of either tab, which its reply replaces.
Ref<cControlBase> MakeTradeTab(cMain& main, int) { return New<cControlBase>(main); }

}  // namespace

// Builds the window from the first reply and leaves a weak reference to the tab panel in held,
// through which the panel can be reached after this call. If BuildingPage gives no position, the
// window opens without tabs and held is left as it was.
Ref<cControlBase> ShowTradeChamber(cClan& clan, const Value& params, WeakRef<cTabPanel>& held) {
  cMain& main = clan.GetMain();
  const auto contents = New<cControlBase>(main, {.width = WIDTH});
  const auto top = BuildingPage(clan, *contents, params,
                                _<cClan>("Здесь члены клана могут оформлять кредиты, закупки и заниматься иными "
                                         "торгово-финансовые операциями"));
  if (top) {
    const auto tabs =
        contents->Add<cTabPanel>({.box = {.y = *top, .width = WIDTH, .height = TAB_HEIGHT}, .button_width = 120});
    // AddTab is given no id, while ShowTab and SetTabContent below address tabs by TRADE_TAB_ID
    // constants. The order of the AddTab calls therefore has to agree with those constants.
    tabs->AddTab({.name = _<cClan>("Кредиты"),
                  .content = MakeTradeTab(main, cClan::TRADE_TAB_ID_CREDITS),
                  .callBack = clan.Weak([&clan] { clan.CommandClanMapTradeGetCredits(); })});
    tabs->AddTab({.name = _<cClan>("Закупки"),
                  .content = MakeTradeTab(main, cClan::TRADE_TAB_ID_REQUESTS),
                  .callBack = clan.Weak([&clan] { clan.CommandClanMapTradeGetRequests(); })});
    tabs->ShowTab(cClan::TRADE_TAB_ID_CREDITS);
    // The credits arrive with the building's own parameters, so their tab is filled at once. The
    // requests tab keeps its empty content until its own reply comes.
    tabs->SetTabContent(cClan::TRADE_TAB_ID_CREDITS, MakeCreditsTab(clan, params["data"]));
    held = tabs;
  }
  return Window(clan, contents, _<cClan>("Торгово-финансовая Палата"), {});
}

// Turns one payload into the whole tab: "l" holds the credits, and the form's limits lie beside it
// in the same record. The widths add up to 694, and each cell that CreditRow makes is no wider
// than its column.
Ref<cControlBase> MakeCreditsTab(cClan& clan, const Value& data) {
  cMain& main = clan.GetMain();
  const auto page =
      HeadedList(main, {_<cClan>("Сроки"), _<cClan>("Суммы"), _<cClan>("Проценты"), _<cClan>("Плательщик"), ""},
                 {170, 122, 122, 180, 100}, data["l"],
                 clan.Weak([&clan](const Value& credit) { return CreditRow(clan, credit); }), 34);
  // The button captures the entire payload, because ShowCreditForm reads the keys from smin to
  // ppmax out of it.
  const auto button = page->Add<cButtonBuy>({.box = {.x = 5, .y = 2},
                                             .tooltip = _<cClan>("Оформить кредит"),
                                             .OnClick = clan.Weak([&clan, data] { ShowCreditForm(clan, data); })});
  button->SetButtonEnabled();
  ui::Title(*page, _<cClan>("Оформленные героем кредиты"), {70, 4});
  return page;
}

namespace {

// The new-purchase form: the item found by a search, the most pieces and the price of one.
void ShowPurchaseForm(cClan& clan) {
  // The form has two halves of 300 with a gap of 20, so the contents are 620 wide and the search
  // half starts at 320.
  constexpr double PANEL = 300;
  cMain& main = clan.GetMain();
  const auto contents = New<cControlBase>(main, {.width = 2 * PANEL + 20, .height = 280});
  // The one piece of state that the search and the OK button share. It stays a value that does not
  // exist until a found item is picked, and OK tests exactly that.
  const auto chosen = std::make_shared<Value>();

  ui::Label(*contents, _<cClan>("Товар") + ":", {0, 0});
  const auto itemName = ui::Label(*contents, "", {0, 20}, 200);
  const auto picture = contents->Add<cControlBase>({.x = 220, .y = 0, .width = 60, .height = 60});
  ui::Label(*contents, _<cClan>("Максимальное количество") + ":", {0, 80});
  const auto count = ui::Input(*contents, {0, 100, 150, 22}, "c");
  ui::Label(*contents, _<cClan>("Цена за единицу") + ":", {0, 130});
  const auto price = ui::Input(*contents, {0, 150, 150, 22}, "p");
  ui::TextButton(*contents, _<cClan>("Статистика Аукциона"), 120,
                 clan.Weak([&clan] { clan.GetParts().auction.ShowLotStats(); }), {0, 190});
  ui::TextButton(*contents, _<cClan>("Статистика закупок"), 120,
                 clan.Weak([&clan] { clan.GetParts().auction.ShowPurchaseStats(); }), {130, 190});

  const double right = PANEL + 20;
  ui::Label(*contents, _<cClan>("Поиск товара") + ":", {right, 0});
  const auto search = ui::Input(*contents, {right, 20, 200, 22}, "search");
  const auto area = contents->Add<cControlBase>({.x = right, .y = 50, .width = PANEL, .height = 170});
  // The list of found items can be longer than the area; the clip keeps it from being drawn over
  // the buttons below.
  area->ClipTo(PANEL, 170);
  // The message stands at the same place as the result area. After a search exactly one of the two
  // is visible.
  const auto notFound = ui::Mini(*contents, _<cClan>("Не найдено"), {right, 50});
  notFound->SetVisible(false);
  // Remembers the current result list between searches so that the next one can destroy it. It is
  // weak because the area owns the list, and shared because the search callback cannot assign to a
  // plain captured copy.
  const auto results = std::make_shared<WeakRef<cControlBase>>();
  // The item type and its name, which the catalogue gives as markup.
  const auto choose = [&clan, chosen, itemName = itemName.Get(), picture = picture.Get()](const Value& itemType,
                                                                                          const Markup& name) {
    // The label and the picture are captured as raw pointers. This relies on them staying children
    // of the same form as the result rows that call this function.
    cMain& main = clan.GetMain();
    *chosen = itemType;
    itemName->SetHtml(name);
    // The former picture has to go first, or the new one would be drawn on top of it.
    picture->RemoveChildren();
    const auto found = main.GetData()->GetItemData({{"ID", itemType}});
    // The catalogue decides which file is loaded. Item type 57 with MODEL "1" uses
    // pics/items/57.xml as a model; with another value, or with no entry found, it uses
    // pics/items/57.png. The empty test has to come before front().
    if (!found.empty() && found.front().Attribute("MODEL").Text() == "1") {
      const auto model = New<cModel>(main, {.noShadow = true});
      model->SetImage(ServerFile("pics/items/", itemType.Text(), ".xml"));
      picture->AddChild(model, 30, 55);
    } else {
      ui::LoadImage(*picture, ServerFile("pics/items/", itemType.Text(), ".png"));
    }
  };
  ui::TextButton(
      *contents, _<cClan>("Найти"), 80,
      clan.Weak([&clan, search = search.Get(), area = area.Get(), notFound = notFound.Get(), results, choose] {
        const QString wanted = search->Text().toLower();
        // A query of one or two characters is ignored, and whatever the last search showed stays
        // on screen.
        if (wanted.size() < 3) return;
        std::vector<cListMenu::Item> rows;
        for (const auto& item : clan.GetMain().GetData()->GetPurchaseItems()) {
          const Markup name = __(item.name);
          // Both sides are in lower case, so the case of the query does not matter. The search
          // runs over the translated name, the same one that the row displays.
          if (!name.Html().toLower().contains(wanted)) continue;
          rows.push_back({name, clan.Weak([choose, id = Value(item.id), name] { choose(id, name); })});
        }
        // The old list is destroyed explicitly before the area is emptied for the new result. This
        // also happens when nothing is found, so that no earlier hits remain behind the message.
        if (const auto old = results->Lock()) old->Destroy();
        area->RemoveChildren();
        notFound->SetVisible(rows.empty());
        area->SetVisible(!rows.empty());
        if (rows.empty()) return;
        const auto list = New<cListMenu>(clan.GetMain(), {.title = _<cClan>("Найдено") + ":",
                                                          .items = rows,
                                                          .textSize = clan.GetMain().IsOnMobile() ? 14.0 : 12,
                                                          .noButton = true});
        area->AddChild(list);
        ui::Scroll(*area, list, 170);
        *results = list;
      }),
      {right + 210, 19});

  const auto window = New<cWindow>(main, {.caption = _<cClan>("Оформление новой закупки"),
                                          .contents = contents,
                                          .box = {.width = contents->Width() + 30, .shadow = true, .isModal = true}});
  contents->SetX(15);
  const WeakRef<cWindow> weak = window;
  ui::OkCancelRow(
      *contents, {contents->Width() / 2, 240}, clan.Weak([&clan, chosen, count = count.Get(), price = price.Get()] {
        const double pieces = LeadingInteger(count->Text()), each = LeadingInteger(price->Text());
        // The negated comparisons refuse zero, negative numbers and NaN alike. A count of 12 with
        // a price of 0 gives the message and sends nothing.
        if (!chosen->Exists() || !(pieces > 0) || !(each > 0)) {
          return void(ui::Message(clan.GetMain(), _<cClan>("Заполните все поля")));
        }
        // Takes the item out of the shared state before asking. The command then sends the same
        // item, count and price that the question named, even if another item is picked meanwhile.
        const Value itemType = *chosen;
        ui::Confirm(clan.GetMain(),
                    _<cClan>("Оформить закупку") + "?<br>" + NameOf("item", itemType) + " x" +
                        markup::Plain(cUtils::GetSeparatedText(pieces)) + "<br>" + _<cClan>("по цене") + ": " +
                        markup::Plain(cUtils::GetSeparatedText(each)),
                    clan.Weak([&clan, itemType, pieces, each] {
                      clan.CommandClanMapTradePurchaseCreate({{"tid", itemType}, {"c", pieces}, {"p", each}});
                    }));
      }),
      Unowned([weak] {
        if (const auto shown = weak.Lock()) shown->Destroy();
      }));
  window->SetHeight(contents->Height() + 50);
  ui::ShowCentered(main, window);
}

}  // namespace

Ref<cControlBase> MakeRequestsTab(cClan& clan, const Value& params) {
  cMain& main = clan.GetMain();
  // main is itself a reference, so capturing it by reference binds to the cMain object and not to
  // a local of this function. The callback can therefore be used after the return.
  const auto makeRow = clan.Weak([&clan, &main](const Value& request) -> cGrid::Row {
    const Value id = request["id"];
    const Markup name = NameOf("item", request["tid"]);
    // Names the full amount ordered, not what has been bought so far.
    const Markup question =
        _<cClan>("Отменить закупку") + "?<br><br>" + name + " x" + markup::Plain(Grouped(request["maxc"]));
    const auto action = New<cControlBase>(main, {.width = 100});
    action
        ->Add<cButtonCancel>(
            {.box = {.x = 23}, .tooltip = _<cClan>("Отменить закупку"), .OnClick = clan.Weak([&clan, id, question] {
               ui::Confirm(clan.GetMain(), question, clan.Weak([&clan, id] {
                 clan.CommandClanMapTradePurchaseCancel({{"id", id}});
               }));
             })})
        ->SetButtonEnabled();
    const auto history =
        ui::Centered(*action, cTextF::TEXT_TYPE_MINI, markup::Link("history", _<cClan>("История")), 30, 100);
    // The text holds a single link, so the handler does not need to test which one was clicked.
    history->On(Event::LINK, clan.Weak([&main, id] {
      main.Links().Open(link_kind::AUCTION_PURCHASE, {{"id", id.Text()}});
    }));
    return {ui::CellText(name, 190),
            Lines(main,
                  {_<cClan>("Оформление") + ": " + Date(request["ctime"]),
                   _<cClan>("Завершение") + ": " + Date(request["etime"])},
                  200),
            ui::CellText(markup::Plain(Grouped(request["c"]) + " / " + Grouped(request["maxc"]))),
            ui::CellText(markup::Plain(Grouped(request["p"]))), action};
  });
  const auto page =
      HeadedList(main, {_<cClan>("Товар"), _<cClan>("Даты"), _<cClan>("Количество"), _<cClan>("Цена"), ""},
                 {192, 200, 102, 100, 100}, params["l"], makeRow, 34);
  // Unlike the credit form, this one takes nothing from the payload and reads the catalogue when a
  // search is made.
  page->Add<cButtonBuy>({.box = {.x = 5, .y = 2},
                         .tooltip = _<cClan>("Оформить закупку"),
                         .OnClick = clan.Weak([&clan] { ShowPurchaseForm(clan); })})
      ->SetButtonEnabled();
  // Shows the number of open requests against the limit, such as 3 / 10.
  ui::Title(
      *page,
      _<cClan>("Открытые закупки") + " " + markup::Plain(params["l"].Size()) + " / " + markup::Plain(params["max"]),
      {70, 4});
  return page;
}

}  // namespace clan
