/*
 * Lets the player change the size of a unit's stack with a slider and sees what that costs in
 * charisma. Choosing an offer sets currentUnit_, price_ and hired_, and from these GetMaxCount
 * derives the slider's range. Moving the slider refreshes the prices and the OK button, and Hire
 * sends the difference to the server. When the army changes, UpdateDataLabels takes the new
 * figures and sets the slider afresh. The hero's army strip is borrowed while the window is open.
 */
#include "brindlefen/areas/city/cHireUnitWindow.h"

#include "brindlefen/areas/city/CityWidgets.h"
#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/city/cUnitStand.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cHeroArmy.h"
#include "brindlefen/pControls/Panels.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cSlider.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double LEAST_WIDTH = 470, MARGIN = 15, ARMY_Y = 305;
constexpr double PICTURES_Y = 46, SLIDER_Y = PICTURES_Y + cUnitStand::HEIGHT + MARGIN, BUTTONS_Y = 270;
// The boxes share a lower edge at 260, wherever they start.
constexpr double BOX_WIDTH = 120, BOXES_BOTTOM = BUTTONS_Y - 10;
// Entries of the list beyond the second get no picture.
constexpr int MOST_OFFERS = 2;

// A box with a caption; gives the field below that.
Ref<cTextF> AddFigure(cControlBase& parent, double x, double y, const Markup& caption, cTextF::Type type) {
  const auto box = ui::FramedBox(parent, {x, y, BOX_WIDTH, BOXES_BOTTOM - y}, cBorder::TYPE_8);
  const auto addText = [&box](cTextF::Type textType, const Markup& html, double top) {
    return box->Add<cTextF>(
        {.type = textType, .text = html, .y = top, .width = BOX_WIDTH, .align = Align::Center, .fixedSize = true});
  };
  // The caption is made first and its bottom places the value, so a caption of two lines pushes
  // the value down.
  return addText(type, {}, Round(addText(cTextF::TEXT_TYPE_SIMPLE, caption, 3)->Bottom()));
}

}  // namespace

cHireUnitWindow::cHireUnitWindow(cMain& main, const XmlNode& layout, const Value& params, Callback<> onClose)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = LEAST_WIDTH, .height = 350, .shadow = true, .isModal = true}}),
      onClose_(std::move(onClose)) {
  const auto& hero = main.Module<cHero>();
  const auto contents = New<cControlBase>(main);
  contents->SetName("cHireUnitWindow");
  Point armySize(LEAST_WIDTH - 2 * MARGIN, 0);
  // This is the hero module's own strip, not a copy; TearDown has the hero module show it again.
  // Without a strip the window keeps its least width, 440 + 2 * 15 = 470.
  if (const Ref<cHeroArmy>& army = hero.GetHeroArmy()) {
    army->ShowSlots(true);
    contents->AddChild(army, MARGIN, ARMY_Y);
    armySize = {army->Width(), army->Height()};
  }
  // Must be known before the title, the offers and the controls, which are all centred by it.
  width_ = armySize.x + 2 * MARGIN;
  contents->ClipTo(width_, ARMY_Y + armySize.y + MARGIN);

  title_ = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, {}, 10, width_);
  AddOffers(*contents, layout, params["u"]);
  AddControls(*contents);
  SetContents(contents);
  city::DismissButton(*this, *city::CloseButton(*this, Width()), _(this, "Выгнать всех юнитов?"));

  // Comes after AddControls, which makes the field it writes to, and before ChooseUnit, whose
  // slider range depends on the hero's charisma.
  ShowCharisma(params["h"]);
  const Value first = params["u"][0];
  const double largestStack = city::CountHired(hero.GetHeroUnits(), first["tid"]).largestStack;
  // The first offer is chosen at once. Its total is taken from the message, but its largest stack
  // from the hero's units, as the message's entry is read only for type and count.
  ChooseUnit(first["tid"], {.total = first["c"].Number(), .largestStack = largestStack});
}

cHireUnitWindow::~cHireUnitWindow() = default;

// The army strip only leaves a parent that ends, so it is whole afterwards.
void cHireUnitWindow::TearDown() {
  cWindow::TearDown();
  // The hero module may already be gone when the window ends, so it is looked for and not taken
  // for granted.
  if (auto* hero = main_.FindModule<cHero>()) hero->ShowHeroArmy();
  // The member is emptied before the callback runs, so whatever the callback does finds it
  // cleared.
  std::exchange(onClose_, nullptr)();
}

void cHireUnitWindow::AddOffers(cControlBase& contents, const XmlNode& layout, const Value& units) {
  constexpr double GAP = 40, PITCH = cUnitStand::WIDTH + GAP;
  const int count = std::min(units.Size(), MOST_OFFERS);
  for (int index = 0; index < count; ++index) {
    const Value unitType = units[index]["tid"];
    // The last picture has no gap after it, so one GAP is added back before halving. A single
    // offer is thus centred at (width_ - cUnitStand::WIDTH) / 2.
    const auto picture = contents.AddChild(New<cControlBase>(main_),
                                           Round((width_ + GAP - count * PITCH) / 2) + index * PITCH, PICTURES_Y);
    picture->AddChild(New<cUnitStand>(main_, layout, main_.GetData()->Unit(unitType)));
    const auto label = ui::GlowingText(*picture, {.type = cTextF::TEXT_TYPE_TITLE,
                                                  .text = Markup::Escaped(NumberText(units[index]["c"].Number())),
                                                  .y = cUnitStand::HEIGHT - 26,
                                                  .width = cUnitStand::WIDTH - 4,
                                                  .color = 0xFFFFFF,
                                                  .align = Align::Right,
                                                  .fixedSize = true});
    for (const EventType type : {Event::RELEASE, Event::RIGHT_RELEASE})
      picture->On(type, Weak([this, unitType](Event& event) { HandleOfferClick(unitType, event); }));
    hireUnits_.push_back({unitType, picture, label});
  }
}

void cHireUnitWindow::AddControls(cControlBase& contents) {
  const double x = Round((width_ - BOX_WIDTH) / 2);
  // At the least width of 470 the middle box starts at 175 and its neighbours at 40 and 310, which
  // leaves 40 pixels on both sides.
  const double sideways = BOX_WIDTH + MARGIN;
  slider_ = contents.Add<cSlider>({.box = {.x = x, .y = SLIDER_Y, .width = BOX_WIDTH}});
  slider_->On(cSlider::CHANGE_VALUE, Weak([this] { ShowPrices(); }));
  heroCharismaValue_ = AddFigure(contents, x, SLIDER_Y + 25, _(this, "Харизма героя"), cTextF::TEXT_TYPE_SIMPLE);
  unitCharismaValue_ =
      AddFigure(contents, x - sideways, SLIDER_Y, _(this, "За следующего\nюнита"), cTextF::TEXT_TYPE_TITLE);
  stackCharismaValue_ = AddFigure(contents, x + sideways, SLIDER_Y, _(this, "За весь отряд"), cTextF::TEXT_TYPE_TITLE);

  const double buttonsX = Round((width_ - MARGIN) / 2) - ui::OK_BUTTON_WIDTH;
  ui::MaxButton(contents, Weak([this] { SlideToMax(); }), {buttonsX, BUTTONS_Y});
  okButton_ = ui::OkButton(contents, Weak([this] { Hire(); }), {buttonsX + ui::OK_BUTTON_WIDTH + MARGIN, BUTTONS_Y});
}

void cHireUnitWindow::ShowCharisma(const Value& charisma) {
  cpcHero_ = charisma["cpc"].Number(NAN);
  heroCharismaValue_->SetHtml(Markup::Escaped(Grouped(charisma["cpc"]) + " / " + Grouped(charisma["cp"])));
}

void cHireUnitWindow::UpdateDataLabels(const Value& params) {
  // The charisma is optional in the message and the old one is kept without it. It has to be
  // updated before ResetSlider, which computes the maximum from it.
  if (params["h"].Truthy()) ShowCharisma(params["h"]);
  for (const Offer& offer : hireUnits_)
    offer.count->SetHtml(Markup::Escaped(NumberText(city::CountHired(params["u"], offer.unitType).total)));
  // Any position the player had set but not sent is lost here: the slider returns to the stack as
  // it now is.
  ResetSlider(city::CountHired(params["u"], currentUnit_));
}

void cHireUnitWindow::HandleOfferClick(const Value& unitType, const Event& event) {
  // A right click or Ctrl only shows the unit's panel; the chosen offer stays as it was.
  if (event.type == Event::RIGHT_RELEASE || main_.GetKeys(event).ctrl) return city::ShowUnitPanel(main_, unitType);
  ChooseUnit(unitType, city::CountHired(main_.Module<cHero>().GetHeroUnits(), unitType));
  TakeFocus();
}

void cHireUnitWindow::ChooseUnit(const Value& unitType, city::HiredCount hired) {
  currentUnit_ = unitType;
  // Has to precede ResetSlider, or the maximum would be worked out with the previous unit's
  // prices.
  price_ = city::TroopPrice::Of(main_.GetData()->Unit(unitType), city::TroopPrice::Rule::Hire);
  title_->SetHtml(NameOf("unit", unitType));
  for (const Offer& offer : hireUnits_)
    offer.picture->SetFilters(offer.unitType == unitType ? Filters{GlowFilter{.color = 0xFFFF77}} : Filters{});
  ResetSlider(hired);
}

void cHireUnitWindow::ResetSlider(city::HiredCount hired) {
  // Stored first, because GetMaxCount on the next line and ShowPrices, the slider's handler, both
  // read it.
  hired_ = hired;
  slider_->SetParams({.maxValue = GetMaxCount(), .currentValue = hired.largestStack});
}

double cHireUnitWindow::GetMaxCount() const {
  // The slider stands for the largest stack, but the price depends on all units of the type. With
  // 30 hired, the largest stack 20 and charisma for 5 more, the maximum is 25. Without a chosen
  // type nothing can be added.
  return hired_.largestStack + (currentUnit_.Exists() ? price_.GetFurtherCount(hired_.total, cpcHero_) : 0);
}

// Negative when the slider is below the present stack, which dismisses units: 12 against 20 gives
// -8.
double cHireUnitWindow::GetChange() const { return slider_->GetCurrentValue() - hired_.largestStack; }

void cHireUnitWindow::ShowPrices() {
  const double stack = slider_->GetCurrentValue();
  stackCharismaValue_->SetHtml("<FONT COLOR='#FFFFFF' SIZE='12px'>" + Markup::Escaped(NumberText(stack)) +
                               "</FONT><br>" +
                               Markup::Escaped(cUtils::GetSeparatedText(price_.GetPriceUnits(stack, price_.lead))));
  // Counts from the total as it would be after the change: 30 hired and 5 more on the slider show
  // the price of the 36th.
  unitCharismaValue_->SetHtml(
      Markup::Escaped(cUtils::GetSeparatedText(price_.GetPriceUnit(hired_.total + GetChange() + 1))));
  // An unchanged stack leaves nothing to send.
  okButton_->SetEnabled(GetChange() != 0);
}

void cHireUnitWindow::SlideToMax() {
  const double most = GetMaxCount();
  // The maximum is computed anew and passed along with the value; a slider already there is left
  // alone.
  if (slider_->GetCurrentValue() < most) slider_->SetParams({.maxValue = most, .currentValue = most});
}

void cHireUnitWindow::Hire() {
  // Disabled before sending, so that a second click does not send the same difference again.
  okButton_->SetEnabled(false);
  if (GetChange() != 0) main_.Module<cCity>().CommandSetUnitCount(currentUnit_, GetChange());
}
