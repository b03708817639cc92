/*
 * Builds two modal windows for a clan's banner: an editor that spreads rating points over perks,
 * and an offer to buy the banner for either of two currencies. The editor keeps its state in
 * bannerData_, one entry per offered perk, and the controls hold only weak links back from it. A
 * stepper change is written to its entry first, then the remaining points, the stepper limits and
 * the texts are derived from the entries again. Saving and buying are handed to the clan object as
 * commands, and MarkSaved must be called before closing stops asking about unsaved changes.
 */
#include "brindlefen/areas/clan/cClanBanner.h"

#include <QHash>

#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/cError.h"

namespace {

// The three columns add up to 580, which leaves 20 of the 600 wide contents free beside them.
constexpr double WIDTH = 600, GRID_HEIGHT = 300, NAME_WIDTH = 200, COUNT_WIDTH = 100, TEXT_WIDTH = 280;
// Error code for a spread that costs more than the clan has; the client looks up its text itself,
// without asking the server.
constexpr int OVERSPENT = 6461;

Ref<cCommonItem> BannerCell(cMain& main, const Value& params) {
  return New<cCommonItem>(main, {.p = {{"tid", params["tid"]}, {"pic", params["pic"]}},
                                 .box = {.width = 44, .height = 44},
                                 .image = ServerFile("pics/items/", params["tid"].Text(), ".png")});
}

}  // namespace

cClanBanner::cClanBanner(cMain& main, cClan& clan) : main_(main), clan_(clan) {}

// Keys without a catalogue text are left out rather than shown raw, so the result is empty when
// none of the keys is known.
Markup cClanBanner::BonusSummary(const Value& totals) {
  MarkupList parts;
  for (const auto& [key, total] : totals.Entries()) {
    const QString name = "param::name::" + key;
    if (!HasCatalogueText(name)) continue;
    parts << __(name) + ": " + markup::Signed(total);
  }
  return Joined(parts, ", ");
}

// Rebuilds the editor from the server's record. An editor already open is destroyed along with its
// rows, without the question Cancel asks, so one editor at most uses the shared state.
void cClanBanner::ShowEditor(const Value& params) {
  if (const auto open = editor_.Lock()) open->Destroy();
  BannerDataClear();
  const Value points = params["p"];
  pointsTotal_ = points["pp"]["pp"].Number();
  pointsCurrent_ = points["pp"]["ppc"].Number();
  // A value above zero is the code of the reason why saving is refused; it feeds both the tooltip
  // of the OK button and the check in BannerDataSave.
  edit_ = params["edit"].Int();
  // The points given to each perk, the first record of a perk counting.
  QHash<QString, double> saved;
  for (const Value& given : points["p"]) {
    if (const QString tid = given["tid"].Text(); !saved.contains(tid)) saved.insert(tid, given["c"].Number());
  }
  for (const Value& offer : points["ps"]) {
    // Offers without a tid get no row, so a row's index counts entries of bannerData_ and may
    // differ from the position in the server's list.
    if (!offer["tid"].Exists()) continue;
    // A perk with no saved points starts at 0, since QHash::value falls back to a
    // default-constructed double.
    bannerData_.push_back({.tid = offer["tid"],
                           .perk = {.price = offer["p"].Number(),
                                    .ratio = offer["c"].Number(1),
                                    .points = saved.value(offer["tid"].Text())},
                           .effects = offer["e"]});
  }

  const auto contents = New<cControlBase>(main_, {.width = WIDTH});
  const auto title = ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, "", 0, WIDTH);
  bannerDataTitle_ = title;
  // The title is created empty and filled here, before its Bottom() is used to place the text
  // below it.
  UpdateBannerDataTitle();
  double y = ui::Centered(*contents, cTextF::TEXT_TYPE_MINI,
                          _(this,
                            "Здесь клан создаёт уникальный артефакт Клановое Знамя, распределяя очки кланового "
                            "рейтинга по доступным параметрам.<br>Срок жизни каждого Знамени ограничен текущим "
                            "месяцем."),
                          title->Bottom() + 5, WIDTH)
                 ->Bottom() +
             8;
  contents->AddChild(BannerCell(main_, params), 0, y);
  bannerParamsText_ = ui::Mini(*contents, "", {54, y}, WIDTH - 60);
  UpdateBannerParamsText();
  y += 54;
  const auto grid = contents->AddChild(MakeBannerParamsGrid(), 0, y);
  ui::Scroll(*contents, grid, GRID_HEIGHT);
  y += GRID_HEIGHT + 10;
  const auto ok =
      ui::OkCancelRow(*contents, {WIDTH / 2, y}, Weak([this] { BannerDataSave(); }), Weak([this] { Cancel(); }));
  if (edit_ > 0) ok->SetTooltip(RefusalText(edit_), 1, Align::Left);
  contents->SetHeight(y + 30);
  const auto window = New<cWindow>(
      main_, {.contents = contents,
              .box = {.width = WIDTH + 30, .height = contents->Height() + 40, .shadow = true, .isModal = true}});
  // The window is 30 wider than its contents, so this offset leaves a margin of 15 on either side.
  contents->MoveTo(15, 15);
  ui::ShowCentered(main_, window);
  editor_ = window;
}

Ref<cControlBase> cClanBanner::MakeBannerParamsGrid() {
  const auto grid = New<cGrid>(main_, {.titles = {_(this, "Название"), _(this, "Количество"), _(this, "Описание")},
                                       .cell = {.height = 50},
                                       .columnsWidth = {NAME_WIDTH, COUNT_WIDTH, TEXT_WIDTH}});
  grid->ShowGrid();
  // A row is made when it scrolls into sight, from the points given so far.
  grid->SetLazyContent({.count = static_cast<int>(bannerData_.size())}, Weak([this](int index) -> cGrid::Row {
                         return {CreateBannerPerkSprite(bannerData_.at(index)), CreateBannerNumeric(index),
                                 CreateBannerPerkInfo(bannerData_.at(index))};
                       }));
  return grid;
}

// The perk's name, and its price line under it.
Ref<DisplayObject> cClanBanner::CreateBannerPerkSprite(Row& row) {
  const auto name = New<cControlBase>(main_, {.width = NAME_WIDTH - 10});
  const auto title = ui::Centered(*name, cTextF::TEXT_TYPE_MINI, markup::Colored(markup::GOLD, NameOf("perk", row.tid)),
                                  0, NAME_WIDTH - 10);
  row.priceText = ui::Centered(*name, cTextF::TEXT_TYPE_MINI, "", title->Bottom(), NAME_WIDTH - 10);
  UpdateBannerPerkPriceText(row);
  return name;
}

Ref<DisplayObject> cClanBanner::CreateBannerNumeric(std::size_t index) {
  Row& row = bannerData_.at(index);
  const auto numeric = New<cNumericStepper>(main_, {.box = {.width = 60},
                                                    .maxValue = clan::BannerStepperMax(row.perk, pointsCurrent_),
                                                    .value = row.perk.points,
                                                    .mobile = false});
  numeric->On(cNumericStepper::CHANGE_VALUE, Weak([this, index] { ChangePoints(index); }));
  row.numeric = numeric;
  return numeric;
}

Ref<DisplayObject> cClanBanner::CreateBannerPerkInfo(const Row& row) {
  return ui::CellText(TextOf("perk", row.tid), TEXT_WIDTH - 10);
}

// After a change the points left are the client's own count, never again the server's.
void cClanBanner::ChangePoints(std::size_t index) {
  // The rows may have been cleared since the stepper was made, so a late change with an old index
  // is ignored.
  if (index >= bannerData_.size()) return;
  Row& changed = bannerData_.at(index);
  const auto numeric = changed.numeric.Lock();
  if (!numeric) return;
  changed.perk.points = numeric->GetValue();
  bannedDataSave_ = false;
  UpdateBannerPerkPriceText(changed);
  // Must run before the title is updated, because it recomputes pointsCurrent_, which the title
  // shows.
  UpdateBannerNumericsMaxValue();
  UpdateBannerDataTitle();
  UpdateBannerParamsText();
}

void cClanBanner::UpdateBannerPerkPriceText(Row& row) {
  const clan::BannerPerk& perk = row.perk;
  const auto priceText = row.priceText.Lock();
  if (!priceText) return;
  // Shows the price of the next point and the sum for those already given: with 3 points, the
  // price is that of the 4th and the sum covers the first 3.
  priceText->SetHtml(
      _(this, "Цена") + ": " +
      markup::Plain(cUtils::GetSeparatedText(cUtils::GetGeomValue(perk.price, perk.points + 1, perk.ratio))) + ", " +
      _(this, "сумма") + ": " +
      markup::Plain(cUtils::GetSeparatedText(cUtils::GetGeomValues(perk.points, perk.price, perk.ratio))));
}

// Recounts the remainder from all rows instead of adjusting it by the last change. With a total of
// 100 and 130 spent it becomes -30, which BannerDataSave refuses. Since the remainder is shared,
// one change moves the limit of every stepper in sight; rows out of sight get theirs when they are
// created.
void cClanBanner::UpdateBannerNumericsMaxValue() {
  std::vector<clan::BannerPerk> perks;
  for (const Row& row : bannerData_) perks.push_back(row.perk);
  UpdateBannerDataCurrentPoints(pointsTotal_ - clan::BannerPointsSpent(perks));
  for (Row& row : bannerData_) {
    if (const auto numeric = row.numeric.Lock()) numeric->SetMaxValue(clan::BannerStepperMax(row.perk, pointsCurrent_));
  }
}

void cClanBanner::UpdateBannerDataCurrentPoints(double points) { pointsCurrent_ = points; }

void cClanBanner::UpdateBannerDataTitle() {
  if (const auto title = bannerDataTitle_.Lock()) {
    title->SetHtml(_(this, "Доступно очков рейтинга: %0 из %1",
                     {markup::Plain(cUtils::GetSeparatedText(pointsCurrent_)),
                      markup::Plain(cUtils::GetSeparatedText(pointsTotal_))}));
  }
}

Value cClanBanner::GetBannerParamsAllEffects() const {
  std::vector<std::pair<Value, double>> effects;
  for (const Row& row : bannerData_) {
    // Each perk's effects are paired with its points as their weight; perks without points add
    // nothing.
    if (row.perk.points > 0) effects.emplace_back(row.effects, row.perk.points);
  }
  return clan::SumBonuses(effects);
}

void cClanBanner::UpdateBannerParamsText() {
  if (const auto text = bannerParamsText_.Lock()) text->SetHtml(BonusSummary(GetBannerParamsAllEffects()));
}

Markup cClanBanner::RefusalText(int code) const {
  // The error table is the client's own, in markup.
  return _(this, "Сохранение недоступно") + ":<br>" + Markup::Own(main_.GetError()->GetErrorMsg(cClan::ID, code));
}

// Sends only perks with points, keyed by tid, so a perk set back to 0 is simply absent from the
// record. The unsaved mark stays as it is here: until MarkSaved is called, Cancel still asks.
void cClanBanner::BannerDataSave() {
  if (edit_ > 0) return void(ui::Message(main_, RefusalText(edit_)));
  if (pointsCurrent_ < 0) return void(ui::Message(main_, RefusalText(OVERSPENT)));
  Value points = Value::Record();
  for (const Row& row : bannerData_) {
    if (row.perk.points > 0) points.Set(row.tid.Text(), row.perk.points);
  }
  clan_.CommandClanBannerSave(points);
}

void cClanBanner::Cancel() {
  // Shared by both ways out: run at once when nothing is unsaved, otherwise only after the
  // question is confirmed.
  const auto close = [this] {
    BannerDataClear();
    if (const auto editor = editor_.Lock()) editor->Destroy();
  };
  if (bannedDataSave_) return close();
  ui::Confirm(main_, _(this, "Изменения не сохранены. Закрыть?"), Weak(close));
}

// The controls are destroyed before the rows go, because the rows hold the links to them. The flag
// returns to true, meaning nothing is unsaved; the point totals and edit_ keep their values until
// ShowEditor reads new ones.
void cClanBanner::BannerDataClear() {
  for (Row& row : bannerData_) {
    if (const auto numeric = row.numeric.Lock()) numeric->Destroy();
    if (const auto priceText = row.priceText.Lock()) priceText->Destroy();
  }
  bannerData_.clear();
  bannedDataSave_ = true;
}

void cClanBanner::ShowBuyWindow(const Value& params) {
  constexpr double BUY_WIDTH = 360;
  const auto contents = New<cControlBase>(main_, {.width = BUY_WIDTH});
  // Its head line and summary are its own: an editor open beneath it goes on showing its points.
  const auto title = ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Купить Знамя"), 0, BUY_WIDTH);
  const auto cell = contents->AddChild(BannerCell(main_, params), 0, title->Bottom() + 8);
  const auto summary = ui::Mini(*contents, "", {54, cell->Y()}, BUY_WIDTH - 60);
  // The effects are counted once, with weight 1, whereas the editor weighs them by points.
  summary->SetHtml(BonusSummary(clan::SumBonuses({{params["effects"], 1}})));
  // Starts below the taller of the two, as a long summary can reach past the picture.
  double y = std::max(cell->Bottom(), summary->Bottom()) + 10;
  const Value price = params["price"];
  // Adds one purchase button and moves y down by 30 for the next. The lambda itself runs only
  // within this function and may capture by reference, but the click handlers outlive it and so
  // hold their own copies of the question and the currency code.
  const auto offer = [&](const Markup& label, const Markup& currencyName, const Value& amount, const char* currency) {
    const Markup question =
        _(this, "Купить Знамя") + "\n" + _(this, "за %0 x%1", {currencyName, markup::Plain(amount)}) + "?";
    const QString code = currency;
    ui::TextButton(*contents, label, 270, Weak([this, question, code] {
      ui::Confirm(main_, question, Weak([this, code] { clan_.CommandClanBannerBuy(code); }));
    }),
                   {(BUY_WIDTH - 270) / 2, y});
    y += 30;
  };
  const Markup crowns = _(this, "Короны"), second = _(this, "Хрошики");
  // The same letter is the key of the amount in the price record and the code sent with the
  // purchase, so the two have to stay in step.
  offer(_(this, "за %0 x%1", {crowns, markup::Plain(price["c"])}), crowns, price["c"], "c");
  offer(_(this, "за %0 х%1", {second, markup::Plain(price["h"])}), second, price["h"], "h");
  const auto window =
      New<cWindow>(main_, {.contents = contents, .box = {.width = BUY_WIDTH + 30, .shadow = true, .isModal = true}});
  // The button lives inside this window, so a strong reference in its handler would make the
  // window keep itself alive.
  const WeakRef<cWindow> weak = window;
  ui::TextButton(*contents, _(this, "Закрыть"), 120, Weak([this, weak] {
    // The points of an editor that is still open are not to be lost, nor saved as none.
    if (!editor_) BannerDataClear();
    if (const auto shown = weak.Lock()) shown->Destroy();
  }),
                 {(BUY_WIDTH - 120) / 2, y});
  contents->SetHeight(y + 30);
  contents->MoveTo(15, 15);
  // The height is set only now because it depends on how far the summary and the buttons reached.
  window->SetHeight(contents->Height() + 40);
  ui::ShowCentered(main_, window);
}
