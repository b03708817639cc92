/*
 * Shows one stack as a picture with its healthy and wounded counts, a heal bar, and action icons
 * for healing and packing. The constructor builds the parts and fills them from the stack's
 * record; after that cHeroArmy calls ShowHealBar and Refresh on each healing tick. A release on an
 * action icon is handled here, either by asking for healing scrolls or by opening a count window
 * with a live price. Any other release is left to the slot's box.
 */
#include "brindlefen/areas/hero/cHeroArmyUnit.h"

#include "brindlefen/areas/hero/HeroRules.h"
#include "brindlefen/areas/hero/HeroWidgets.h"
#include "brindlefen/areas/hero/cCountWindow.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Numbers.h"

namespace {

constexpr cActionIcon::Action HEAL{"gui/item/heal.png", cActionIcon::BOTTOM_LEFT, "Вылечить"};
constexpr cActionIcon::Action PACK{"gui/item/pupa.png", cActionIcon::TOP_LEFT, "Упаковать"};

}  // namespace

cHeroArmyUnit::cHeroArmyUnit(cMain& main, const Options& options)
    : cActionIcon(main, {WIDTH, HEIGHT}), unit_(options.unit) {
  LoadPicture(ServerFile("pics/units/ico/", unit_["tid"].Text(), ".jpg"));
  unitCount_ =
      ui::GlowingText(*this, {.type = cTextF::TEXT_TYPE_TITLE, .width = 56, .color = 0xFFFFFF, .align = Align::Right});
  AddHealBar();
  // Refresh writes into the texts and the heal group, so it can run only after both have been
  // created.
  Refresh();
  // The height is known once Refresh has set the text. A text 20 high would start at 44 and is
  // held at 41; one 30 high starts at 34, so that it ends at the icon's lower edge.
  unitCount_->SetY(std::min(41.0, HEIGHT - unitCount_->Height()));

  if (const double wounded = unit_["d"].Number(); wounded != 0) {
    const double unhealed = std::fmod(wounded, 1);
    const double step = 1 / main.GetData()->Unit(unit_["tid"])["@HEAL"].Number();
    // The bar starts one step ahead. With `@HEAL` at 10 the step is 0.1, so 1.8 wounded gives 29 *
    // (1 - 0.7) = 8.7, the width the timer reaches on its next tick at a factor of 1. A whole
    // number of wounded shows an empty bar.
    ShowHealBar(unhealed == 0 ? 0 : FULL_BAR * (1 - (unhealed - step)));
  }
  ShowActionsOnHover();
  On(Event::RELEASE, Weak([this](Event& event) { OnMouseUp(event); }));
}

cHeroArmyUnit::~cHeroArmyUnit() = default;

void cHeroArmyUnit::AddHealBar() {
  healGroup_ = Add<cControlBase>({});
  // The bar lies over the icon and must not catch the pointer in its place.
  healGroup_->IgnoreMouse();
  healGroup_->SetVisible(false);
  ui::Image(*healGroup_, "gui/unit/healbar.png");
  healFill_ = ui::Image(*healGroup_, "gui/unit/hp_h.png", {27, 2});
  deathUnitCount_ = healGroup_->Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_MINI, .y = -2, .width = 24, .size = 8, .align = Align::Center, .fixedSize = true});
}

void cHeroArmyUnit::Refresh() {
  const double healthy = hero::HealthyCount(unit_);
  unitCount_->SetHtml(Markup::Escaped(NumberText(healthy)));
  deathUnitCount_->SetHtml(Markup::Escaped(NumberText(hero::WoundedCount(unit_))));
  if (healthy >= 1) Offer(ITEM_ACTION_PACK, PACK);
  // With wounded left, the method ends here and doesn't touch the bar, whose width and visibility
  // are ShowHealBar's business.
  if (unit_["d"].Number() != 0) return Offer(ITEM_ACTION_HEAL, HEAL);
  Withdraw(ITEM_ACTION_HEAL);
  healGroup_->SetVisible(false);
}

// The width is in the strip's units, from 0 to 29, and becomes a scale by dividing by the
// picture's own width. Even a width of 0 makes the group visible.
void cHeroArmyUnit::ShowHealBar(double width) {
  healFill_->SetScale(Clamp(width, 0, FULL_BAR) / healFill_->GetPicture().Width(), 1);
  healGroup_->SetVisible(true);
}

void cHeroArmyUnit::OnMouseUp(Event& event) {
  const std::optional<int> action = ActionAt(event.stage);
  // Without an action under the pointer the event goes on, and the box beneath can take it as a
  // click on the slot. Stopping it otherwise keeps healing or packing from also selecting the
  // stack.
  if (!action) return;
  event.Stop();
  if (action == ITEM_ACTION_PACK) return ShowPackWindow();
  main_.Module<cHero>().CommandGetHealScroll(unit_["s"], unit_["id"]);
}

void cHeroArmyUnit::ShowPackWindow() {
  constexpr Point SIZE{270, 155};
  const double healthy = hero::HealthyCount(unit_);
  // Kept: the stack is the same when an update of the army has replaced this icon meanwhile.
  const auto pack = Keep([this](double count) {
    main_.Module<cHero>().CommandUnitPack(unit_["id"], count);
    return true;
  });
  const auto window = New<cCountWindow>(main_, {.size = SIZE,
                                                .title = _(this, "Упаковать") + "?",
                                                .subject = NameOf("unit", unit_["tid"]),
                                                .maxValue = healthy,
                                                .maxButtonValue = healthy,
                                                .isDraggable = true,
                                                .closesOnEsc = false,
                                                .OnOk = pack});
  const Callback<> showPrice =
      window->Weak([&window = *window, unit = main_.GetData()->Unit(unit_["tid"]), width = SIZE.x,
                    discount = main_.Module<cHero>().GetHeroCommonInfo()["pack_pct"].Number()] {
        hero::ShowPrice(window.GetDetails(), hero::PackPrice(unit, discount, window.GetStepper().GetValue()), width);
      });
  // The first price is shown by hand, since the handler below runs only on a change.
  showPrice();
  window->GetStepper().On(cNumericStepper::CHANGE_VALUE, showPrice);
  ui::ShowBesidePointer(main_, window);
  // Overrides the height chosen by the placement above, so the window's lower edge sits at the
  // pointer: at y 300, a window 155 high starts at 145.
  window->SetY(std::floor(main_.LocalPointer().y - window->Height()));
}
