// The factory of the clan map: its store of resources, its workshops, and the choosers of what to hand over and of a
// workshop's recipe.

#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"

namespace clan {

namespace {

// The store column is 3 * 49 + 20 = 167 wide, which leaves 720 - 167 - 20 = 533 for the workshops.
constexpr double WIDTH = 720, CELL = 44, GAP = 5, STORE_WIDTH = 3 * (CELL + GAP) + 20;
constexpr double WORKSHOP_WIDTH = WIDTH - STORE_WIDTH - 20, WORKSHOP_HEIGHT = 150, WORKSHOP_GAP = 5;
// The height of the workshops in view. Three panels of 150 with their gaps fit, and a fourth makes
// the list scroll.
constexpr double WORKSHOPS_HEIGHT = 480;

// The count is plain text, which the cell escapes as it shows it.
Ref<cCommonItem> ItemCell(cMain& main, const Value& record, const QString& count, double size = CELL) {
  const bool hasItem = record["tid"].Exists();
  cCommonItem::Options options{.p = record, .box = {.width = size, .height = size}, .imageBorder = 11};
  // A cell without an item is its frame alone.
  if (!hasItem) options.box.border = 11;
  if (hasItem) {
    options.image = ServerFile("pics/items/", record["tid"].Text(), ".png");
    // An empty string hides the count, while "0" is still shown.
    options.showCount = !count.isEmpty();
    options.position = cCommonItem::BOTTOM_RIGHT;
    // The named look wins over the one for added parameters when a record has both.
    if (record["named"].Truthy()) {
      options.imageFilters = cUtils::GetNamedFilters();
    } else if (record["addparams"].Truthy()) {
      options.imageFilters = cUtils::GetAddParamsFilters();
    }
  }
  const auto cell = New<cCommonItem>(main, options);
  if (hasItem && !count.isEmpty()) cell->UpdateItemCount(count);
  return cell;
}

// Builds one workshop's panel in three columns of about 178 pixels: recipe, product and
// parameters. `r_tid`, `r_d` and `r_dmax` describe the recipe, `p_tid` the product and `c` its
// stock. Each command is sent after a confirmation and takes `ids`, or a copy of it with further
// fields, to tell the server which workshop is meant.
Ref<cControlBase> MakeWorkshop(cClan& clan, const Value& data, const Value& workshop) {
  cMain& main = clan.GetMain();
  constexpr double COLUMN = WORKSHOP_WIDTH / 3;
  const auto panel = New<cControlBase>(main, {.width = WORKSHOP_WIDTH, .height = WORKSHOP_HEIGHT, .border = 11});
  ui::Centered(*panel, cTextF::TEXT_TYPE_SIMPLE, markup::Gold(_<cClan>("Цех") + " #" + markup::Plain(workshop["sid"])),
               4, WORKSHOP_WIDTH);
  const Value ids{{"mid", data["mid"]}, {"pid", data["pid"]}, {"sid", workshop["sid"]}};
  const double top = 28;

  // The recipe.
  ui::Label(*panel, _<cClan>("Рецепт") + ":", {10, top});
  const bool hasRecipe = workshop["r_tid"].Exists();
  // The durability pair is nested under `art` for ShowItemInfo, in the same shape that the chooser
  // below builds.
  const Value recipe{{"tid", workshop["r_tid"]}, {"art", {{"d", workshop["r_d"]}, {"dmax", workshop["r_dmax"]}}}};
  // A recipe with `r_d` 10 and `r_dmax` 40 shows "10/40". Without a recipe the record has no
  // `tid`, and ItemCell draws the bare frame.
  const auto recipeCell =
      panel->AddChild(ItemCell(main, hasRecipe ? recipe : Value::Record(),
                               hasRecipe ? workshop["r_d"].Text() + "/" + workshop["r_dmax"].Text() : QString()),
                      10, top + 22);
  if (hasRecipe) recipeCell->On(Event::RELEASE, clan.Weak([&main, recipe] { main.GetData()->ShowItemInfo(recipe); }));
  // The warning appears when there is something to lose: a recipe, or stock left from an earlier
  // one.
  const bool warns = hasRecipe || workshop["c"].Number() > 0;
  const Markup change = _<cClan>("Изменить рецепт для цеха #%0?", {markup::Plain(workshop["sid"])}) +
                        (warns ? "<br>" + _<cClan>("Текущие рецепт и продукт будут удалены.") : Markup());
  ui::TextButton(*panel, _<cClan>("Изменить"), 80, clan.Weak([&clan, change, ids] {
    ui::Confirm(clan.GetMain(), change, clan.Weak([&clan, ids] { clan.CommandClanMapPlantRecipiesList(ids); }));
  }),
                 {10, top + 72});

  // The product.
  ui::Label(*panel, _<cClan>("Продукт") + ":", {COLUMN, top});
  const double stock = workshop["c"].Number();
  const Value product{{"tid", workshop["p_tid"]}};
  const bool hasProduct = workshop["p_tid"].Exists();
  // A product that has run out still shows its picture, with a count of 0.
  const auto productCell = panel->AddChild(
      ItemCell(main, hasProduct ? product : Value::Record(), hasProduct ? cUtils::GetSeparatedText(stock) : ""), COLUMN,
      top + 22);
  if (hasProduct)
    productCell->On(Event::RELEASE, clan.Weak([&main, product] { main.GetData()->ShowItemInfo(product); }));
  const auto count = panel->Add<cNumericStepper>(
      {.box = {.x = COLUMN + CELL + 8, .y = top + 32, .width = 60}, .minValue = 1, .maxValue = stock, .value = 1});
  const Markup productName = NameOf("item", workshop["p_tid"]);
  // The stepper is held as a bare pointer. It and the button belong to the same panel and have to
  // go together.
  ui::TextButton(*panel, _<cClan>("Купить"), 80, clan.Weak([&clan, count = count.Get(), stock, productName, ids] {
    // With nothing in stock no question is asked. Written this way, the test also turns away a
    // stock that is not a number.
    if (!(stock > 0)) return;
    // Read once before the question, so the amount confirmed is the amount sent.
    const double wanted = count->GetValue();
    ui::Confirm(clan.GetMain(), _<cClan>("Купить") + "<br>" + productName + " x" + markup::Plain(wanted),
                clan.Weak([&clan, ids, wanted] {
                  // Set works even on a const Value, because it changes the record behind it. The
                  // copy keeps the count out of `ids`, which the panel's other buttons share.
                  const Value params = ids.Copy();
                  params.Set("c", wanted);
                  clan.CommandClanMapPlantBuy(params);
                }));
  }),
                 {COLUMN, top + 72});

  // The parameters.
  const double x = 2 * COLUMN;
  ui::Label(*panel, _<cClan>("Параметры") + ":", {x, top});
  // The record marks a set flag with the text "t"; any other value leaves the box clear.
  const auto works = panel->Add<cCheckbox>({.box = {.x = x, .y = top + 20},
                                            .text = _<cClan>("Цех работает"),
                                            .fontSize = 10,
                                            .isChecked = workshop["work"] == "t"});
  const auto offered = panel->Add<cCheckbox>({.box = {.x = x, .y = top + 44},
                                              .text = _<cClan>("Доступен в Поставках"),
                                              .fontSize = 10,
                                              .isChecked = workshop["pub"] == "t"});
  ui::Label(*panel, _<cClan>("Цена") + ":", {x, top + 72});
  const auto price = ui::Input(*panel, {x + 40, top + 70, 60, 20}, "price");
  price->SetText(workshop["price"].Text());
  // Digits and the minus sign can be typed. The text is sent as it stands, with no conversion or
  // range check on this side.
  price->SetAllowedCharacters("0-9\\-");
  ui::Label(*panel, _<cClan>("Мощность") + ":", {x + 110, top + 72});
  ListItems powers;
  for (int power = 1; power <= 5; ++power) powers.push_back({markup::Plain(power), {{"id", power}}});
  // The list wants an index from 0, while the power runs from 1 to 5: power 3 selects index 2, a
  // missing one counts as 1 and selects 0, and 9 is cut to 5 and selects 4.
  const auto power = panel->Add<cList>({.box = {.x = x + 180, .y = top + 70, .width = 40},
                                        .items = powers,
                                        .numItems = 5,
                                        .id = std::clamp(workshop["power"].Int(1), 1, 5) - 1});
  // The handler keeps bare pointers to the four controls. They are children of the same panel as
  // the button, so none may be removed on its own.
  const auto save = ui::TextButton(
      *panel, _<cClan>("Сохранить"), 80,
      clan.Weak([&clan, ids, works = works.Get(), offered = offered.Get(), price = price.Get(), power = power.Get()] {
        // All four settings are read at the press, before the question opens, so later edits do
        // not slip into the confirmed command.
        const bool isWorking = works->IsChecked(), isOffered = offered->IsChecked();
        const QString typed = price->Text(), chosen = power->GetId();
        ui::Confirm(clan.GetMain(), _<cClan>("Сохранить настройки цеха #%0?", {markup::Plain(ids["sid"])}),
                    clan.Weak([&clan, ids, isWorking, isOffered, typed, chosen] {
                      const Value params = ids.Copy();
                      // The flags go out as booleans, although they come in as "t".
                      params.Set("work", isWorking);
                      params.Set("pub", isOffered);
                      params.Set("price", typed);
                      params.Set("power", chosen);
                      clan.CommandClanMapPlantSaveOptions(params);
                    }));
      }),
      {x + 60, top + 100});
  // Saving becomes possible with the first edit. From then on the button stays enabled, also after
  // a save.
  save->SetEnabled(false);
  const auto enable = clan.Weak([save = save.Get()] { save->SetEnabled(true); });
  // Connected after the controls have their starting values, so that filling in the price does not
  // count as an edit.
  works->On(cCheckbox::CHANGE_VALUE, enable);
  offered->On(cCheckbox::CHANGE_VALUE, enable);
  price->On(Event::CHANGE, enable);
  power->On(cList::CHANGE_VALUE, enable);
  return panel;
}

// The chooser of an item or a recipe: a name line, a padded grid of ten a row, and OK.
struct Chooser {
  Ref<cControlBase> contents;
  Ref<cTextF> name;
  Ref<cItemsControll> grid;
  Ref<cButton> ok;
};

// Builds the page that the resource and the recipe dialogs share; each adds its own OK button.
// `countOf` writes the text in a cell's corner, and `withCount` leaves slightly more room for a
// row with a stepper. `onChoose` runs on clicks alone: the name line starts with the first entry,
// but the caller is not told of it and must start from the same one.
Chooser MakeChooser(cClan& clan, const Value& list, const std::function<QString(const Value&)>& countOf, bool withCount,
                    const Markup& note, Callback<const Value&> onChoose) {
  constexpr double CHOOSER_WIDTH = 10 * (CELL + GAP);
  cMain& main = clan.GetMain();
  Chooser chooser{.contents = New<cControlBase>(main, {.width = CHOOSER_WIDTH})};
  // An empty list has no first entry to name, so the line stays blank.
  chooser.name = ui::Label(*chooser.contents, list.IsEmpty() ? Markup() : NameOf("item", list[0]["tid"]), {0, 0}, 300);
  // Shared with the cell maker, which runs as the player scrolls, after this function has
  // returned.
  const auto entries = std::make_shared<const std::vector<Value>>(list.Items());
  // Padded with empty cells to whole rows, six at least.
  const int count = std::max(static_cast<int>((entries->size() + 9) / 10 * 10), 60);
  const double gridTop = withCount ? 30 : 26;
  chooser.grid = New<cItemsControll>(
      main, {.itemWidth = CELL,
             .itemHeight = CELL,
             .indent = GAP,
             .indentY = GAP,
             .inRow = 10,
             .selectable = !list.IsEmpty(),
             .OnClick = clan.Weak([name = chooser.name.Get(), onChoose](const Value& entry, Event&) {
               // A padding cell carries `tid` -1. Clicking it must change neither the name nor the
               // choice.
               if (entry["tid"].Number() < 0) return;
               name->SetHtml(NameOf("item", entry["tid"]));
               onChoose(entry);
             }),
             .ctrlClick = clan.Weak([&main](const Value& entry, Event&) {
               if (entry["tid"].Number() < 0) return;
               // `time` is a moment on the server's clock, so the client's clock is corrected by
               // the difference first. An end at 1000 with the client at 900 and a difference of
               // 20 leaves 80. An entry without `time` gets 0.
               const double left =
                   entry["time"].Exists()
                       ? entry["time"].Number() - (cUtils::GetClientTime() + cUtils::GetDifferenceServerTime())
                       : 0;
               // A copy, so that the fields added for the information window do not get into the
               // list's own entry.
               Value input = entry.Copy();
               input.Set("liveTime", left);
               input.Set("art", {{"d", entry["d"]}, {"dmax", entry["dmax"]}});
               main.GetData()->ShowItemInfo(input);
             })});
  // A cell is made as it scrolls into sight.
  chooser.grid->SetLazyItems({.count = count}, clan.Weak([&main, entries, countOf](int index) -> Ref<cCommonItem> {
    if (index < std::ssize(*entries)) return ItemCell(main, entries->at(index), countOf(entries->at(index)));
    // The -1 is the mark that both click handlers above test for.
    return New<cCommonItem>(main, {.p = {{"tid", -1}}, .box = {.width = CELL, .height = CELL, .border = 11}});
  }));
  chooser.contents->AddChild(chooser.grid, 0, gridTop + 30);
  // Four rows of 49 are in view, and since the grid has at least six, there are always rows to
  // scroll to.
  ui::Scroll(*chooser.contents, chooser.grid, 4 * (CELL + GAP));
  const auto noteText =
      ui::Centered(*chooser.contents, cTextF::TEXT_TYPE_MINI, note, gridTop + 30 + 4 * (CELL + GAP) + 5, CHOOSER_WIDTH);
  // The note may wrap to several lines, so the page's height follows its lower end.
  chooser.contents->SetHeight(noteText->Bottom() + 5);
  return chooser;
}

}  // namespace

// Builds the Factory's window, or builds it anew in place of `previous`. If BuildingPage returns a
// position, the store goes to the left below it and the workshops to the right; if it returns
// none, the window shows just what BuildingPage has put there. The new window is returned, so a
// caller can hand it back as `previous` at the next refresh.
Ref<cControlBase> ShowFactory(cClan& clan, const Value& params, const WeakRef<cControlBase>& previous) {
  cMain& main = clan.GetMain();
  const Container& layer = *main.GetDialogSprite();
  int place = -1;
  if (const auto old = previous.Lock()) {
    // The place has to be read before Destroy, while the old window is still in the layer. It
    // stays -1 when there was none.
    place = layer.IndexOf(old);
    old->Destroy();
  }
  const Value data = params["data"];
  const auto contents = New<cControlBase>(main, {.width = WIDTH});
  const auto top = BuildingPage(clan, *contents, params,
                                _<cClan>("Фабричные цеха каждый час производят продукцию, доступную в Поставках на "
                                         "Рынках фракции или для потребления членами союзных кланов."));
  if (top) {
    const double y = *top;
    // These two fields name the Factory. Commands for a single workshop add its `sid` in
    // MakeWorkshop.
    const Value ids{{"mid", data["mid"]}, {"pid", data["pid"]}};
    ui::Label(*contents, _<cClan>("Хранилище"), {0, y + 3});
    ui::TextButton(*contents, _<cClan>("Передать"), 80,
                   clan.Weak([&clan, ids] { clan.CommandClanMapPlantResourceList(ids); }), {STORE_WIDTH - 90, y});
    // An empty store gets no grid, but the button for handing over resources stays.
    if (!data["r"].IsEmpty()) {
      const auto grid = New<cItemsControll>(main, {.itemWidth = CELL,
                                                   .itemHeight = CELL,
                                                   .indent = GAP,
                                                   .indentY = GAP,
                                                   .inRow = 3,
                                                   .ctrlClick = clan.Weak([&main](const Value& entry, Event&) {
                                                     // Passes the kind alone, so the information
                                                     // describes the item in general and not the stored
                                                     // amount.
                                                     main.GetData()->ShowItemInfo({{"tid", entry["tid"]}});
                                                   })});
      // A cell is made as it comes into sight.
      const auto store = std::make_shared<const std::vector<Value>>(data["r"].Items());
      // The callback holds the shared list, so the entries live as long as the grid can still ask
      // for cells.
      grid->SetLazyItems({.count = static_cast<int>(store->size())}, clan.Weak([&main, store](int index) {
        const Value& entry = store->at(index);
        return ItemCell(main, entry, Grouped(entry["c"]));
      }));
      contents->AddChild(grid, 0, y + 30);
      // Thirty entries fill ten rows of three, which is what the view of 490 pixels holds. The
      // 31st starts an eleventh row and needs scrolling.
      if (data["r"].Size() > 30) ui::Scroll(*contents, grid, 10 * (CELL + GAP));
    }
    const double x = STORE_WIDTH + 20;
    ui::Label(*contents, _<cClan>("Цеха Фабрики"), {x, y + 3});
    // The line break travels with the number in %0, because the phrase has nothing between %0 and
    // the word after it.
    const Markup question = _<cClan>("Создать новый цех на Фабрике #%0за %1 Клановых Корон?",
                                     {markup::Plain(data["pid"]) + "<br>", markup::Plain(data["price"])});
    ui::TextButton(*contents, _<cClan>("Создать новый цех"), 120, clan.Weak([&clan, question, ids] {
      ui::Confirm(clan.GetMain(), question, clan.Weak([&clan, ids] { clan.CommandClanMapPlantAddSlot(ids); }));
    }),
                   {WIDTH - 120, y});
    // A workshop's panel is made as it comes into sight, and keeps what the player changed in it.
    const auto shops = std::make_shared<const std::vector<Value>>(data["s"].Items());
    // Panels are made one at a time from the shared list. Each also needs `data` for the `mid` and
    // `pid` that its commands send.
    const auto workshops = contents->AddChild(
        New<cLazyView>(main, {.box = {.width = WORKSHOP_WIDTH},
                              .list = {.count = static_cast<int>(shops->size()),
                                       .gap = WORKSHOP_GAP,
                                       .measured = clan.Weak([&clan, data, shops](int index) -> Ref<DisplayObject> {
                                         return MakeWorkshop(clan, data, shops->at(index));
                                       })}}),
        x, y + 30);
    const double top = shops->empty() ? 0 : workshops->Height() + WORKSHOP_GAP;
    // Keeps the view at least one pixel high when there are no workshops.
    workshops->SetHeight(std::max(top, 1.0));
    if (top > WORKSHOPS_HEIGHT) ui::Scroll(*contents, workshops, WORKSHOPS_HEIGHT);
    contents->SetHeight(y + 30 + std::min(std::max(top, 10 * (CELL + GAP)), WORKSHOPS_HEIGHT));
  }
  const auto window = Window(clan, contents, _<cClan>("Фабрика") + " #" + markup::Plain(data["pid"]), {});
  // A refresh keeps the window's place among the others.
  if (place >= 0) main.GetDialogSprite()->SetChildIndex(window, place);
  return window;
}

// Lets the player pick a resource and an amount to hand over to the Factory's store. The grid's
// click handler and the OK button share the chosen entry through `chosen`. The window is not
// closed here after sending, so several resources can be handed over in turn.
void ShowPlantItems(cClan& clan, const Value& params) {
  const Value list = params["l"];
  const Value ids{{"pid", params["pid"]}, {"mid", params["mid"]}};
  const Markup title = _<cClan>("Передать в хранилище Фабрики") + " #" + markup::Plain(params["pid"]) + ":";
  // Starts with the first entry, the one whose name MakeChooser shows, so OK works before any
  // click.
  const auto chosen = std::make_shared<Value>(list[0]);
  // The click handler is created before the stepper, which needs the chooser's page to sit in. The
  // handler therefore gets a shared holder that is filled once the stepper exists.
  const auto stepper = std::make_shared<WeakRef<cNumericStepper>>();
  Chooser chooser = MakeChooser(
      clan, list, [](const Value& entry) { return Grouped(entry["c"]); }, true,
      _<cClan>("Забрать ресурсы из хранилища Фабрики нельзя."), clan.Weak([chosen, stepper](const Value& entry) {
        *chosen = entry;
        // Each choice brings its own limit and goes back to 1. Otherwise 500 picked for one
        // resource could remain for another of which there are 20.
        if (const auto count = stepper->Lock()) count->SetParams({.maxValue = entry["c"].Number(), .value = 1});
      }));
  const auto label = ui::Label(*chooser.contents, _<cClan>("Количество"));
  // With an empty list there is no amount to read, and the maximum falls back to 1.
  const auto count = chooser.contents->Add<cNumericStepper>(
      {.box = {.width = 60}, .minValue = 1, .maxValue = list[0]["c"].Number(1), .value = 1});
  *stepper = count;
  const auto ok = ui::OkButton(*chooser.contents, clan.Weak([&clan, chosen, count = count.Get(), title, ids] {
    // The amount and the entry are both taken at the press, so the question and the command speak
    // of the same thing even if the choice changes in between.
    const double wanted = count->GetValue();
    const Value item = *chosen;
    ui::Confirm(clan.GetMain(), title + "<br>" + NameOf("item", item["tid"]) + " x" + markup::Plain(wanted),
                clan.Weak([&clan, ids, item, wanted] {
                  const Value params = ids.Copy();
                  // The command wants the entry's own `id`; the `tid` serves for its name.
                  params.Set("id", item["id"]);
                  params.Set("c", wanted);
                  clan.CommandClanMapPlantAddResource(params);
                }));
  }),
                               {chooser.contents->Width() - 54, 0});
  // With an empty list the chosen value holds no entry, so there must be nothing to confirm.
  ok->SetEnabled(!list.IsEmpty());
  // The label and the stepper end a gap before the OK button, which keeps the row's right end.
  constexpr double GAP = 6;
  // Laid out from right to left on a page 490 wide: OK starts at 436, a stepper 60 wide at 370,
  // and the label ends at 364. GAP is the local 6 here and hides the file's 5.
  count->SetX(ok->X() - GAP - count->Width());
  label->MoveTo(count->X() - GAP - label->Width(), 0);
  Window(clan, chooser.contents, title, {.isModal = true});
}

// Lets the player pick one recipe for a workshop. It works like ShowPlantItems but has no amount,
// and the window closes once the choice is confirmed.
void ShowPlantRecipes(cClan& clan, const Value& params) {
  const Value list = params["l"];
  const Value ids{{"sid", params["sid"]}, {"pid", params["pid"]}, {"mid", params["mid"]}};
  const Markup title = _<cClan>("Установить рецепт для цеха") + " #" + markup::Plain(params["sid"]) + ":";
  const auto chosen = std::make_shared<Value>(list[0]);
  Chooser chooser = MakeChooser(
      clan, list, [](const Value& entry) { return entry["d"].Text() + "/" + entry["dmax"].Text(); }, false,
      _<cClan>("Текущие рецепт и продукт будут удалены."),
      clan.Weak([chosen](const Value& entry) { *chosen = entry; }));
  // The button lies in this page, so a strong reference in its handler would make the page keep
  // itself alive.
  const WeakRef<cControlBase> page = chooser.contents;
  const auto ok = ui::OkButton(*chooser.contents, clan.Weak([&clan, chosen, title, ids, page] {
    // Copied before the question opens, so a click in the grid meanwhile cannot change what is
    // confirmed.
    const Value recipe = *chosen;
    ui::Confirm(clan.GetMain(), title + "<br>" + NameOf("item", recipe["tid"]), clan.Weak([&clan, ids, recipe, page] {
      const Value params = ids.Copy();
      params.Set("id", recipe["id"]);
      clan.CommandClanMapPlantSetRec(params);
      // The page may have gone while the question was open. If it is still there, its parent is
      // the window to close; declining the question leaves that window open for another choice.
      if (const auto shown = page.Lock()) {
        if (const auto window = shown->Parent()) window->Destroy();
      }
    }));
  }),
                               {chooser.contents->Width() - 54, 0});
  // Without recipes there is nothing to set, and OK stays disabled.
  ok->SetEnabled(!list.IsEmpty());
  Window(clan, chooser.contents, title, {.isModal = true});
}

}  // namespace clan
