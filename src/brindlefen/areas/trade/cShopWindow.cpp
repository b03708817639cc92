/*
 * Lays out the shop's window and shows what the module hands it, passing each choice, change of
 * count, purchase and close back through the callbacks in Options. The window computes no price
 * and no limit: after ShowItem the module is expected to set the count's range and then the price.
 * It keeps one piece of state of its own, the clan of the item shown, for the click on the clan's
 * name.
 */
#include "brindlefen/areas/trade/cShopWindow.h"

#include <limits>

#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/areas/trade/cItemGroupTabs.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

// The tabs end at 30 + 250 = 280, which leaves a gap of 50 above the lower half at 330; the whole
// content is 330 + 220 = 550 high.
constexpr double WIDTH = cItemGroupTabs::IN_ROW * cItemGroupTabs::CELL + 30, TABS_HEIGHT = 250, BELOW = 330;
constexpr double PANEL_X = 400, PANEL_WIDTH = WIDTH - PANEL_X, HEIGHT = BELOW + 220;

}  // namespace

cShopWindow::cShopWindow(cMain& main, const Options& options)
    : cWindow(main, {.caption = options.caption,
                     .flags = FLAG_NEED_CENTER,
                     .box = {.width = WIDTH + 30, .height = HEIGHT + 60, .shadow = true, .isModal = true}}) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  tabs_ = contents->Add<cItemGroupTabs>(
      {.box = {.y = 30, .width = WIDTH, .height = TABS_HEIGHT}, .visibleRows = 3, .onChoose = options.onChoose});
  // Closing goes through the module's callback, not straight to the window, so that the module can
  // reset its own state too.
  ui::CancelButton(*contents, options.onClose, {WIDTH - 54, 0});
  description_ = contents->Add<cControlBase>({.y = BELOW});

  const auto panel = contents->Add<cControlBase>({.x = PANEL_X, .y = BELOW, .width = PANEL_WIDTH});
  ui::Centered(*panel, cTextF::TEXT_TYPE_TITLE, _(this, "Купить"), 0, PANEL_WIDTH);
  clan_ = ui::Centered(*panel, cTextF::TEXT_TYPE_MINI, "", 28, PANEL_WIDTH);
  // Reads `clanId_` at the moment of the press, so it asks about the clan of the item shown then.
  // Items without a clan ignore the press.
  clan_->On(Event::PRESS, Weak([this] {
              if (clanId_.Number() > 0) main_.Module<cClan>().CommandClanGetInfo(clanId_);
            }));
  name_ = ui::Centered(*panel, cTextF::TEXT_TYPE_SIMPLE, " ", 48, PANEL_WIDTH);
  price_ = panel->Add<cControlBase>({.y = 95});
  ui::Centered(*panel, cTextF::TEXT_TYPE_MINI, _(this, "Введите количество"), 130, PANEL_WIDTH);
  count_ = panel->Add<cNumericStepper>({.box = {.x = PANEL_WIDTH / 2 - 40, .y = 150},
                                        .minValue = 1,
                                        .maxValue = std::numeric_limits<double>::infinity(),
                                        .value = 1});
  count_->On(cNumericStepper::CHANGE_VALUE, options.onCount);
  buy_ = panel->Add<cButtonBuy>({.box = {.x = PANEL_WIDTH / 2 - 27, .y = 185}, .OnClick = options.onBuy});
  // Nothing is focused yet; ShowItem enables the button.
  buy_->SetButtonDisabled();
  SetContents(contents);
}

void cShopWindow::ShowItem(const Value& item) {
  Markup name = NameOf("item", item["tid"]);
  // Stock is written only when it is a positive number, so neither -1, for unlimited, nor 0 adds a
  // line.
  if (item["c"].Number() > 0)
    name += "<br>" + markup::Colored(0xFFFFFF, "<font size='10'>" +
                                                   _(this, "В наличии %0 шт.", {markup::Plain(item["c"])}) + "</font>");
  name_->SetHtml(name);
  tabs_->Focus(item);
  // The former description must go first, or the new one would be added on top of it.
  description_->DiscardChildren();
  description_->AddChild(main_.GetData()->ItemInfoSprite({{"tid", item["tid"]}, {"closeButton", false}}));
  buy_->SetButtonEnabled();
  clanId_ = item["cid"];
  // An item without a clan empties the label, which would otherwise keep the former item's clan.
  clan_->SetHtml(clanId_.Number() > 0
                     ? _(this, "У клана") + " " + markup::Plain(item["cn"]) + " [" + markup::Plain(item["cl"]) + "]"
                     : Markup());
}

void cShopWindow::ClearItem() {
  name_->SetHtml(" ");
  tabs_->Focus({});
  description_->DiscardChildren();
  price_->DiscardChildren();
  buy_->SetButtonDisabled();
  // Reset along with the label, so that a press on the empty label asks for no clan.
  clanId_ = {};
  clan_->SetHtml({});
}

void cShopWindow::ShowPrice(const Value& price) {
  price_->DiscardChildren();
  ui::CenterX(*ui::PriceRow(*price_, price), PANEL_WIDTH);
}

double cShopWindow::GetCount() const { return count_->GetValue(); }

// Sets range and value together, for a newly focused item; SetCountMaximum passes only a new upper
// bound.
void cShopWindow::SetCountParams(double maximum, double value) {
  count_->SetParams({.maxValue = maximum, .value = value});
}

void cShopWindow::SetCountMaximum(double maximum) { count_->SetMaxValue(maximum); }
