/*
 * Keeps the top bar's hero box and its seven resource counters up to date. The constructor builds
 * the strip once and pairs its boxes with the counters by order, from id 31 to id 37. The actions
 * "set" and "update" then change the counters by id, while the hero module's signals for mana and
 * health are passed on to the hero box. The bar starts hidden and is hidden again when the session
 * is lost or the player logs out.
 */
#include "brindlefen/areas/menu/cInfo.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/menu/cHeroBox.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGraphics/cAnimation.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

// The hero box of 68, a gap of 1 and the strip of 432 make 501, which fits the bar's 502.
constexpr double WIDTH = 502, HEIGHT = 32, WIDTH_RESOURCE_INFO = 432;
// The gold extra goes to the box and to its label alike, so in every box the label starts where
// the picture ends, at the picture's width + 2.
constexpr double LABEL_WIDTH = 33, LABEL_HEIGHT = 20, GOLD_EXTRA_WIDTH = 18;

Ref<cControlBase> AddStoneBox(cControlBase& parent, double x, double width) {
  const auto box = parent.Add<cControlBase>({.x = x, .width = width, .height = HEIGHT, .border = 11});
  box->SetStoneBackground();
  return box;
}

// The strip with a box and a picture for each resource; gives the boxes.
std::vector<Ref<cControlBase>> AddResourceStrip(cControlBase& bar) {
  const auto strip = AddStoneBox(bar, cHeroBox::WIDTH + 1, WIDTH_RESOURCE_INFO);
  std::vector<Ref<cControlBase>> boxes;
  double x = 3;
  // The ids run without a gap and the boxes are returned in id order, which the constructor relies
  // on.
  for (int id = cInfo::RESOURCE_ID_GOLD; id <= cInfo::RESOURCE_ID_GEM; ++id) {
    const auto box = strip->Add<cControlBase>({.x = x, .y = 4});
    const auto picture = ui::Image(*box, QString("gui/resource/%1.gif").arg(id), {2, 3});
    // With a picture 20 wide, gold gets 75 and another resource 57; the second box then starts at
    // 3 + 75 + 1 = 79.
    const double width = picture->Width() + 37 + (id == cInfo::RESOURCE_ID_GOLD ? GOLD_EXTRA_WIDTH : 0);
    box->SetWidth(width);
    box->ClipTo(width, 24);
    box->SetBorder(12);
    boxes.push_back(box);
    x += width + 1;
  }
  return boxes;
}

}  // namespace

cInfo::cInfo(cMain& main, const QString& moduleId) : cModuleBase(main, moduleId) {
  OnLeave(LeavePhase::Screens, {Leaving::SessionLost, Leaving::LogOut}, Weak([this] { Show(false); }));
  cHero& hero = main.Module<cHero>();
  hero.manaChanged.Listen(Weak([this] { UpdateHeroMP(); }));
  hero.healthChanged.Listen(Weak([this] { UpdateHeroHP(); }));
  const auto bar = main.GetInfoSprite()->AddChild(
      New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT, .backgroundColor = 0x000001, .backgroundAlpha = 1}));
  heroBox_ = bar->AddChild(New<cHeroBox>(main));

  int id = RESOURCE_ID_GOLD;
  for (const auto& box : AddResourceStrip(*bar)) {
    // Not tested for null, because `id` runs from 31 to 37 along with the boxes.
    Counter& counter = *FindCounter(id);
    const double width = LABEL_WIDTH + (id == RESOURCE_ID_GOLD ? GOLD_EXTRA_WIDTH : 0);
    counter.box = box;
    counter.label = box->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                      .text = "0",
                                      .x = box->Width() - width - 2,
                                      .y = 4,
                                      .width = width,
                                      .height = LABEL_HEIGHT,
                                      .size = 9,
                                      .autoSize = AutoSize::None,
                                      .wordWrap = false,
                                      .name = "resource" + QString::number(id)});
    box->SetName("container" + QString::number(id));
    // The reference to the counter stays valid because counters_ is an array inside the module.
    // The count is read when the text is made, so the tooltip follows later changes.
    ui::Tooltip(main, *box, Weak([id, &counter]() -> Markup {
                  return NameOf("item", id) + ": " + Markup::Escaped(cUtils::GetSeparatedText(counter.count));
                }));
    ++id;
  }
  Show(false);
}

void cInfo::EnumerateActions() {
  AddAction("update", &cInfo::ActionUpdateInfo);
  AddAction("set", &cInfo::ActionSetInfo);
}

void cInfo::Show(bool value) { main_.GetInfoSprite()->SetVisible(value); }

// The portrait and both shares are read from the hero module at once, so it must already hold the
// chosen hero.
void cInfo::SetHeroInfo() {
  heroBox_->LoadPortrait();
  UpdateHeroHP();
  UpdateHeroMP();
}

// The hero's own share is worked out on every call, even where `value` replaces it.
void cInfo::UpdateHeroHP(const Value& params) { heroBox_->SetArmyBar(params["value"].Number(heroBox_->GetHeroHP())); }

void cInfo::UpdateHeroMP(const Value& params) { heroBox_->SetManaBar(params["value"].Number(heroBox_->GetHeroMP())); }

// A counter's id follows from its position, as in FindCounter: the first is 31.
Value cInfo::GetResources() const {
  const Value resources = Value::Record();
  int id = RESOURCE_ID_GOLD;
  for (const Counter& counter : counters_) {
    resources.Set(id, {{"id", id}, {"count", counter.count}});
    ++id;
  }
  return resources;
}

// Uses the same helpers as the real bar, so the layout is the same, but its boxes are not tied to
// counters_ and later updates do not reach them.
Ref<cControlBase> cInfo::CreateEmptyInfoSprite() {
  const auto bar = New<cControlBase>(main_, {.width = WIDTH, .height = HEIGHT});
  AddStoneBox(*bar, 0, cHeroBox::WIDTH);
  AddResourceStrip(*bar);
  return bar;
}

// The range is tested before the id becomes an index: 33 gives index 2, 38 gives null.
cInfo::Counter* cInfo::FindCounter(const Value& id) {
  const int number = id.Int();
  return number >= RESOURCE_ID_GOLD && number <= RESOURCE_ID_GEM ? &counters_[number - RESOURCE_ID_GOLD] : nullptr;
}

// Changes the count and its label together; going round it would leave the label showing an old
// value.
void cInfo::SetResource(Counter& counter, double count) {
  counter.count = count;
  counter.label->SetText(cUtils::GetRankdeNumber(count));
}

// Here `c` is a change and not a total: a counter at 500 with c = -120 ends at 380. Ids that are
// no resource are skipped.
void cInfo::ActionUpdateInfo(const Value& params) {
  for (const Value& resource : params["r"]) {
    Counter* counter = FindCounter(resource["tid"]);
    if (!counter) continue;
    SetResource(*counter, counter->count + resource["c"].Number());
    DrawChange(*counter, resource["c"].Number());
  }
}

void cInfo::ActionSetInfo(const Value& params) {
  // Cleared first, so a resource that the message leaves out ends at 0. Unlike an update, this
  // draws no floating text.
  for (Counter& counter : counters_) SetResource(counter, 0);
  for (const Value& resource : params["r"]) {
    if (Counter* counter = FindCounter(resource["tid"])) SetResource(*counter, resource["c"].Number());
  }
}

// A loss brings its own minus sign from the number; just the plus is added here.
void cInfo::DrawChange(const Counter& counter, double change) {
  const auto text = New<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                 .text = Markup::Escaped((change > 0 ? "+" : "") + NumberText(change)),
                                 .size = 16,
                                 .color = change > 0 ? 0x00FF00u : 0xFF0000u,
                                 .wordWrap = false,
                                 .fixedSize = true,
                                 .mouseEnabled = false});
  text->AddFilter(GlowFilter{.color = 0x000000});
  // The text is a child of main_, because its way down to y 150 leaves the bar and its clipped
  // boxes. BoundsIn turns the box's place into main_'s coordinates.
  main_.AddChild(text, counter.box->BoundsIn(main_).x + 10, text->TextHeight() / 2);
  cAnimation::Move(text, {.x = text->X(), .y = 150, .speed = 0.5});
  // The end of the fade destroys the text. The callback is tied to the text and holds a plain
  // pointer, so it does not keep the text alive itself.
  cAnimation::FadeOut(text, 0.01, text->Weak([text = text.Get()] { text->Destroy(); }));
}
