/*
 * Builds the pieces that auction windows put together: a search bar, the cells of a lot's row, the
 * count dialog and the frame of the statistics. AddSearchRow creates the inputs and keeps them in
 * the filter, and Fill later turns what they hold into query keys. The row builders return
 * controls for the caller to place and report clicks through the callbacks they were given. The
 * dialog and the statistics are laid out first, clipped to their content, and then handed to the
 * window, whose size follows from theirs.
 */
#include "brindlefen/areas/trade/AuctionPieces.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/trade/TradeWidgets.h"
#include "brindlefen/areas/trade/cAuction.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/Markup.h"

namespace trade {

namespace {

constexpr double ROW_HEIGHT = 50, FRAME_STYLE = 12;

}  // namespace

// The query is const here but still gains keys, so the caller sees them in the Value it passed.
// With "abc" as the low price, the field is emptied and "lp" is left out; "-5" stays on screen but
// is left out too; "10" goes out as "lp".
void AuctionFilter::Fill(const Value& query, bool boxesAsFlags) const {
  const auto field = [&query](const Ref<cTextF>& input, const char* key) {
    // The inputs are null until AddSearchRow has run; a null one adds no key.
    if (!input) return;
    QString text = input->Text();
    const std::optional<QString> number = FilterNumber(text);
    // The text is written back only if FilterNumber changed it, so a valid entry is not touched
    // while the hero is typing.
    if (text != input->Text()) input->SetText(text);
    if (number) query.Set(key, *number);
  };
  field(lowPrice, "lp");
  field(highPrice, "hp");
  field(lowLevel, "ll");
  field(highLevel, "hl");
  // Id "0" is the entry for all items that WithAll adds, and it is expressed by leaving "g" out.
  if (types && types->GetId() != "0") query.Set("g", types->GetId());
  const auto box = [&query, boxesAsFlags](const Ref<cCheckbox>& checkbox, const char* key) {
    const bool checked = checkbox && checkbox->IsChecked();
    // Callers choose the form of the value: true and false, or 1 and 0.
    if (boxesAsFlags) {
      query.Set(key, checked);
    } else {
      query.Set(key, checked ? 1 : 0);
    }
  };
  // "m" goes out in any case, as false or 0 when the box is unticked or absent, while "f" is left
  // out if the tab has no such box.
  box(mine, "m");
  if (whole) box(whole, "f");
}

// Has to run before Fill can read a type, price or level. The two checkboxes are not made here;
// whoever builds the bar sets them.
void AuctionFilter::AddSearchRow(cControlBase& bar, double y, Callback<> onUpdate) {
  constexpr double GAP = 6, PRICE_WIDTH = 50, LEVEL_WIDTH = 30, FIELD_HEIGHT = 20;
  Row search({0, y}, GAP);
  search.Add(ui::Label(bar, _<cAuction>("Поиск: тип")));
  types = search.Add(MakeThingsGroupList(bar, WithAll(ItemTypes(UNSOLD_TYPES)), 0, {.width = 140}));
  // Takes the members by reference, so one helper creates both ends of a range and stores them
  // where Fill looks.
  const auto range = [&](const char* label, double width, Ref<cTextF>& from, Ref<cTextF>& to) {
    search.Add(ui::Label(bar, _<cAuction>(label) + " " + _<cAuction>("от")));
    from = search.Add(ui::Input(bar, {0, 0, width, FIELD_HEIGHT}));
    search.Add(ui::Label(bar, _<cAuction>("до")));
    to = search.Add(ui::Input(bar, {0, 0, width, FIELD_HEIGHT}));
  };
  range("стоимость", PRICE_WIDTH, lowPrice, highPrice);
  range("уровень", LEVEL_WIDTH, lowLevel, highLevel);
  search.Add(ui::TextButton(bar, _<cAuction>("Обновить"), 80, onUpdate));
}

Ref<cControlBase> MakeThingInfo(cMain& main, const Value& item, double liveTime, Color color) {
  constexpr double WIDTH = 240;
  const auto info = New<cControlBase>(main, {.width = WIDTH, .height = ROW_HEIGHT});
  // The edits go into a copy for the cell. The press handler below captures the item as it came,
  // so the item's info is still built from the full record.
  const Value record = item.Copy();
  record.Remove("c");
  // A missing type becomes -1, which ItemCell takes for an empty cell and shows without a picture.
  record.Set("tid", item["tid"].Number(-1));
  record.Set("id", item["id"].Exists() ? item["id"].Number(-1) : -1);
  const auto cell = ItemCell(main, record, false);
  cell->SetBorder(FRAME_STYLE);
  info->AddChild(cell, 3, (ROW_HEIGHT - CELL_SIZE) / 2);
  ui::StopPresses(*cell);
  cell->On(Event::PRESS, cell->Weak([&main, item, liveTime] { ShowItemInfo(main, item, liveTime); }));

  // The name takes the width that the cell leaves, with 8 between them.
  const double left = CELL_SIZE + 8;
  // A row that tells no durability shows none, rather than empty brackets.
  const bool hasDurability = item["d"].Exists() && item["dmax"].Exists();
  const Markup durability =
      hasDurability ? " [" + markup::Plain(item["d"]) + "/" + markup::Plain(item["dmax"]) + "]" : Markup();
  const auto name = info->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                       .text = NameOf("item", item["tid"]) + durability,
                                       .width = WIDTH - left,
                                       .color = color,
                                       .align = Align::Center});
  ui::CenterY(*name, ROW_HEIGHT);
  name->SetX(left);
  if (IsNeedGlow(item["addparams"]))
    name->SetFilters({GlowFilter{.color = color, .alpha = 0.75, .blurX = 2, .blurY = 2}});
  return info;
}

Ref<cControlBase> RowControls(cMain& main, double width, Point minusAt, Callback<> onBuy, Callback<> onHistory,
                              Callback<> onCancel) {
  const auto cell = New<cControlBase>(main, {.width = width, .height = ROW_HEIGHT});
  cell->Add<cButtonBuy>({.box = {.x = 10, .y = 3}, .OnClick = cell->Weak([onBuy] { onBuy(); })})->SetButtonEnabled();
  ui::Mini(*cell, markup::Link("0", _<cAuction>("История")), {12, 29})->On(Event::LINK, onHistory);
  // Other roles get the cell as it stands here, with the buy button and the history link.
  if (main.Module<cHero>().GetHeroChatRole() != cHero::ROLE_ADMINISTRATOR) return cell;
  ui::SkinButton(*cell, "gui/buttons/minus/",
                 cell->Weak([&main, onCancel] { ui::Confirm(main, _<cAuction>("Анулировать лот?"), onCancel); }),
                 minusAt);
  return cell;
}

// The name alone is the link's target, while the text adds the level: "Ivo" at level 7 reads "Ivo
// [7]" and reports "Ivo".
Markup HeroLink(const Value& name, const Value& level) {
  return markup::Link(markup::Plain(name), markup::Plain(name) + " [" + markup::Plain(level) + "]");
}

Markup CurrencyName(const Value& currency) { return NameOf("item", currency.Exists() ? currency : Value(GOLD)); }

Ref<cTextF> AuctionStatisticsHint(cControlBase& parent, double y, double width, Callback<> onLink) {
  const auto hint = ui::Centered(parent, cTextF::TEXT_TYPE_MINI,
                                 _<cAuction>("Для определения цены лота воспользуйтесь<br><a href='event:0'><FONT "
                                             "COLOR='#FFE794'>статистикой Аукциона</FONT></a>.<br>Необоснованные "
                                             "цены запрещены правилами."),
                                 y, width);
  hint->On(Event::LINK, onLink);
  return hint;
}

// Works downwards with y: each piece starts at the bottom of the one before plus a gap, so a text
// that wraps to more lines pushes the rest down. The stepper and the sum are returned so that the
// caller can read the count and write the total.
CountDialog BuildCountDialog(cWindow& window, const Markup& text, const Markup& label, double maximum, Callback<> onOk,
                             Callback<> onCancel, Callback<> onStatistics) {
  constexpr double WIDTH = 300, GAP = 8;
  cMain& main = window.GetMain();
  CountDialog layout{.contents = New<cControlBase>(main, {.width = WIDTH})};
  double y = ui::Centered(*layout.contents, cTextF::TEXT_TYPE_SIMPLE, text, 0, WIDTH)->Bottom() + GAP;
  y = ui::Centered(*layout.contents, cTextF::TEXT_TYPE_SIMPLE, label, y, WIDTH)->Bottom() + 4;
  layout.stepper = layout.contents->Add<cNumericStepper>(
      {.box = {.x = WIDTH / 2 - 35, .y = y}, .minValue = 1, .maxValue = maximum, .value = 1});
  y = layout.stepper->Bottom() + GAP;
  // A blank rather than an empty text holds the place of the sum; the buttons below are placed
  // from its bottom before the caller fills it.
  layout.sum = ui::Centered(*layout.contents, cTextF::TEXT_TYPE_SIMPLE, " ", y, WIDTH);
  y = layout.sum->Bottom() + GAP;
  ui::OkCancelRow(*layout.contents, {WIDTH / 2, y}, onOk, onCancel);
  // The button row returns no height here, so 24 is allowed for it.
  AuctionStatisticsHint(*layout.contents, y + 24 + GAP, WIDTH, onStatistics);
  // Clipping comes before the window is sized, because the window takes its height from the
  // contents plus 40.
  layout.contents->ClipToContent();
  window.ClipTo(WIDTH + 40, layout.contents->Height() + 40);
  window.SetContents(layout.contents);
  return layout;
}

Ref<cTextF> AmountCell(const Value& amount) { return ui::CellText(markup::Plain(Amount(amount.Number()))); }

// The close button is added before the clipping, so it counts as content when the height is
// measured.
void FrameStatistics(cWindow& window, const Ref<cControlBase>& contents, double width) {
  ui::CancelButton(*contents, window.Weak([&window] { window.Destroy(); }), {width - 54, 0});
  contents->ClipToContent();
  window.ClipTo(width + 40, contents->Height() + 40);
  window.SetContents(contents);
}

}  // namespace trade
