/*
 * Shows an item with its picture, count and action pictures, and turns presses on it into
 * requests. The item's own data and the descriptor of its type decide what is drawn and which
 * actions are offered. A press leads to the info panel, to an action or, on mobile, to a menu; an
 * action goes to the owner's callback directly or by way of a confirmation window. The doll
 * supplies the state of the slots for the put-on action and is lit up while that action is pointed
 * at. Items with a lifetime also run a timer, which updates an open info panel and finally
 * destroys the icon.
 */
#include "brindlefen/areas/hero/cInventoryItem.h"

#include "brindlefen/areas/hero/cDoll.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cItemConfirm.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/NumberList.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"
#include "platform/display/Stage.h"

namespace {

struct ItemAction {
  cActionIcon::Action look;
  const char* forbiddenBy;  // the descriptor's attribute, when it is "f"
  // Asks even for a single item. RunAction asks for a stack whatever this says.
  bool confirm;
  Color color;
};

constexpr Color WARNING = 0xFF0000;

// By action code.
constexpr std::array<ItemAction, 8> ACTIONS{{
    {{"gui/item/delete.gif", cActionIcon::BOTTOM_RIGHT, "Удалить"}, "@DROP", true, WARNING},
    {{"gui/item/on.gif", cActionIcon::TOP_LEFT, "Надеть"}, "@ON", false, 0},
    {{"gui/item/off.gif", cActionIcon::TOP_LEFT, "Снять"}, "@OFF", false, 0},
    {{"gui/item/sell.gif", cActionIcon::BOTTOM_LEFT, "Продать"}, "@SELL", true, WARNING},
    {{"gui/item/trade.gif", cActionIcon::TOP_LEFT, "Торговать"}, "@TRADE", false, 0},
    {{"gui/item/post.gif", cActionIcon::TOP_LEFT, "Вложить в письмо"}, nullptr, false, 0},
    {{"gui/item/use.gif", cActionIcon::TOP_RIGHT, "Использовать"}, "@ACT", true, 0},
    {{"gui/item/repair.gif", cActionIcon::BOTTOM_LEFT, "Починить"}, nullptr, true, 0},
}};

// Guards the lookups in ACTIONS, whose at() throws for a code out of range. The -1 that stands for
// no default action fails here.
bool IsActionCode(int code) { return code >= 0 && code < std::ssize(ACTIONS); }

// Jewelry without a list shows its level and ups, such as "2/5". Anything else shows its count,
// taken as 1 when absent, and a count of 1 gives no text and so no label.
Markup CountText(const Value& art) {
  const Value jewelry = art["jewelry"];
  if (jewelry.Truthy() && !jewelry["list"].Exists())
    return markup::Plain(jewelry["level"]) + "/" + markup::Plain(jewelry["ups"]);
  const double count = art["c"].Number(1);
  return count == 1 ? Markup() : Markup::Escaped(cUtils::GetSeparatedText(count));
}

// An item that is both named and has addparams gets only the filters for named ones.
Filters GlowOf(const Value& art) {
  if (art["named"].Truthy()) return cUtils::GetNamedFilters();
  return art["addparams"].Truthy() ? cUtils::GetAddParamsFilters() : Filters();
}

}  // namespace

// Members are initialised in the order of their declaration, and each of these builds on the one
// before: the descriptor is found by the tid in art_, and the blocked slots are read from the
// descriptor.
cInventoryItem::cInventoryItem(cMain& main, const Options& options)
    : cActionIcon(main, {options.width.Or(44), options.height.Or(44)}),
      art_(options.art),
      itemData_(options.itemData ? options.itemData : main.GetData()->Item(art_["tid"])),
      options_(options),
      blockSlots_(NumberList(itemData_["@BLOCKS"])) {
  SetImage();
  AddCountLabel(options.position);
  if (!options.noActions) {
    // The doll has to be known before the actions are set, because SetActionOn leaves out the
    // put-on action when there is none.
    if (!options_.doll) {
      options_.doll = main.Module<cHero>().GetHeroWindowContainer(cHero::CONTAINER_ID_DOLL).As<cDoll>();
    }
    for (const int code : options.actions) SetActionOn(code);
    if (!main.IsOnMobile()) ShowActionsOnHover();
  }
  if (art_["time"].Number() > 0) countdown_ = cTimer::addFunction({.func = Weak([this] { CountDown(); })});
  for (const EventType type : {Event::PRESS, Event::RIGHT_PRESS}) {
    On(type, Weak([this](Event& event) { HandlePress(event); }));
  }
  AddMagnifier();
}

// The doll can outlive the icon, so slots that are still lit must be turned off here, or they
// would stay lit with nothing left to clear them.
void cInventoryItem::TearDown() {
  cTimer::removeFunction(countdown_);
  HighlightSlots(false);
  cActionIcon::TearDown();
}

void cInventoryItem::SetImage() {
  const QString tid = GetTid().Text();
  // The item's own is_model wins whenever it exists, even when it is false: with is_model = 0 the
  // picture is loaded although the descriptor says @MODEL = 1.
  if (art_["is_model"].Exists() ? art_["is_model"].Truthy() : itemData_["@MODEL"] == 1) {
    const auto model = New<cModel>(main_, {.noShadow = true});
    AddChild(model)->SetImage(ServerFile("pics/items/", tid, ".xml"));
  } else {
    LoadPicture(ServerFile("pics/items/", tid, ".png"), GlowOf(art_));
  }
  if (art_["jewelry"].Truthy()) main_.GetData()->AddJewelriesToParent(*this, art_["jewelry"]);
}

void cInventoryItem::AddCountLabel(int position) {
  const Markup text = CountText(art_);
  if (text.isEmpty()) return;
  const bool isBelow = position < 0;
  const bool isLeft = position == cCommonItem::BOTTOM_LEFT || position == cCommonItem::TOP_LEFT;
  const bool isTop = position == cCommonItem::TOP_LEFT || position == cCommonItem::TOP_RIGHT;
  const Align side = isLeft ? Align::Left : Align::Right;
  const auto label = Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                  .text = text,
                                  .width = size_.x,
                                  .size = 9,
                                  .align = isBelow ? Align::Center : side,
                                  .mouseEnabled = false});
  // A count of millions is wider than the icon, and must not break into two lines.
  if (label->LineCount() > 1) {
    label->SetWordWrap(false);
    // Centres the wide label but lets it pass the left edge by no more than COUNT_REACH; the rest
    // sticks out on the right. On an icon 44 wide, a label of 60 would start at -8 and is held at
    // -2.
    label->SetX(std::max(Round((size_.x - label->Width()) / 2), -COUNT_REACH));
  }
  // Places the label by its bottom edge. For an icon 44 high that edge is at 17 for the top
  // positions, at 44 for the bottom ones and at 60 below the icon.
  label->SetY((isTop ? 17 : size_.y + (isBelow ? 16 : 0)) - label->Height());
}

// It is made only when it is wanted, as it seldom is.
void cInventoryItem::AddMagnifier() {
  if (main_.Module<cHero>().GetHeroId() <= 0 || GetId().Number() <= 0 || GetTid().Number() <= 0) return;
  const Callback<Event&> followAlt = Weak([this](const Event& event) { ShowMagnifier(main_.GetKeys(event).alt); });
  On(Event::ENTER, Weak([this, followAlt](Event& event) {
       // Alt may already be down when the pointer arrives, and then no key press would follow to
       // show the magnifier.
       followAlt(event);
       altPresses_ = Stage::Get().Listen(Event::KEY_PRESS, followAlt);
       altReleases_ = Stage::Get().Listen(Event::KEY_RELEASE, followAlt);
     }));
  On(Event::LEAVE, Weak([this] {
       // Clearing the subscriptions ends the listening on the stage, so icons that are not pointed
       // at do not react to the keys.
       altPresses_ = {};
       altReleases_ = {};
       ShowMagnifier(false);
     }));
}

void cInventoryItem::ShowMagnifier(bool show) {
  // A key that repeats while held changes nothing. If no magnifier could be made, the member stays
  // null and the next event with alt down tries again.
  if (show == static_cast<bool>(magnifier_)) return;
  if (!show) return std::exchange(magnifier_, nullptr)->Destroy();
  magnifier_ = main_.GetData()->MakeMagnifierContainer(GetId(), GetTid(), size_.x, size_.y);
  if (magnifier_) AddChild(magnifier_);
}

void cInventoryItem::SetActionOn(int code) {
  if (code == ITEM_ACTION_ON && !(options_.doll && FitsOnDoll(itemData_, *options_.doll.Lock()))) return;
  OfferAction(code);
}

void cInventoryItem::OfferAction(int code) {
  if (!IsActionCode(code)) return;
  const ItemAction& action = ACTIONS.at(code);
  // Only the exact value "f" withholds the action; a missing attribute allows it. Actions without
  // such an attribute are always offered here.
  if (action.forbiddenBy && itemData_[action.forbiddenBy].Text() == "f") return;
  Offer(code, action.look);
}

bool cInventoryItem::FitsOnDoll(const XmlNode& itemData, const cDoll& doll) {
  const auto isEmpty = [&](int slot) { return doll.CheckSlotIsEmpty(slot); };
  const std::vector<int> blocks = NumberList(itemData["@BLOCKS"]);
  const std::vector<int> targets = NumberList(itemData["@SLOTS"]);
  // With no blocked slots the first test passes, but with no target slots the second fails, so
  // such an item never fits. For blocks {5} and slots {3, 4}, an item fits while 5 and 4 are empty
  // even if 3 is taken.
  return std::all_of(blocks.begin(), blocks.end(), isEmpty) && std::any_of(targets.begin(), targets.end(), isEmpty);
}

void cInventoryItem::DecorateOverlay(int code, DisplayObject& overlay) {
  if (code != ITEM_ACTION_ON) return;
  overlay.On(Event::ENTER, Weak([this] { HighlightSlots(true); }));
  overlay.On(Event::LEAVE, Weak([this] { HighlightSlots(false); }));
  // Covers an overlay that is taken away while the pointer is still on it.
  overlay.On(Event::REMOVED_FROM_STAGE, Weak([this] { HighlightSlots(false); }));
}

void cInventoryItem::HighlightSlots(bool value) {
  // Calls that change nothing stop here, so a leave followed by the overlay's removal clears the
  // slots once.
  if (std::exchange(isHighlighting_, value) == value || !options_.doll) return;
  for (const int slot : NumberList(itemData_["@SLOTS"])) options_.doll->HighlightSlot(slot, value);
  for (const int slot : blockSlots_) options_.doll->HighlightSlot(slot, value, true);
}

void cInventoryItem::HandlePress(Event& event) {
  // Presses do nothing while the magnifier is up. After that the order decides: info first, then
  // the picture under the pointer, then the default action, and the menu only on mobile.
  if (magnifier_) return;
  if (options_.noActions || event.type == Event::RIGHT_PRESS || main_.GetKeys(event).ctrl) return ShowInfo(event);
  if (const std::optional<int> code = ActionAt(event.stage)) return RunAction(*code);
  if (IsActionCode(options_.defaultAction)) return RunAction(options_.defaultAction);
  if (main_.IsOnMobile()) ShowActionMenu();
}

void cInventoryItem::ShowInfo(Event& event) {
  event.Stop();
  if (options_.onCtrlClick) return options_.onCtrlClick(*this, event);
  // A liveTime of -1 marks an item without a running countdown.
  Value params{{"art", art_}, {"liveTime", countdown_.IsRunning() ? LiveTime() : -1}};
  for (const char* key :
       {"tid", "sp", "pet", "creator", "for_hero", "jewelry", "pic", "named", "addparams", "cid", "cn", "cl", "cr"}) {
    params.Set(key, art_[key]);
  }
  // The panel's text field is handed back through the pointer, which lets CountDown keep the time
  // in it up to date.
  main_.GetData()->ShowSomeContentWindow(main_.GetData()->ItemInfoSprite(params, &timerTextField_));
}

void cInventoryItem::ShowActionMenu() {
  std::vector<std::pair<QString, Callback<>>> entries;
  for (const int code : options_.onAction ? GetOfferedCodes() : std::vector<int>()) {
    entries.push_back({_(this, ACTIONS.at(code).look.tip), Weak([this, code] { RunAction(code); })});
  }
  const auto menu = main_.GetData()->MakeInventoryItemInteractionMenu(NameOf("item", GetTid()), entries);
  ui::ShowMenu(main_, menu);
  // A menu that would begin above the top is centred on the pointer instead: with the pointer at
  // 200 and a height of 120 it starts at 140.
  if (menu->Y() < 0) menu->SetY(main_.LocalPointer().y - menu->Height() / 2);
}

void cInventoryItem::RunAction(int code) {
  if (!options_.onAction) return;
  // A stack goes through the confirmation because that window also returns the count. The direct
  // way below sends a count of 1.
  if (ACTIONS.at(code).confirm || art_["c"].Number() > 1) return GetActionConfirm(code);
  options_.onAction({options_.container, code, GetId(), 1, {}});
  const auto window = main_.Module<cHero>().GetHeroWindow();
  if (window && !main_.IsOnMobile()) window->TakeFocus();
}

// The window does not need the icon, which an update of the bag may replace meanwhile.
void cInventoryItem::GetActionConfirm(int code) {
  // Keeps the icon to one confirmation at a time.
  if (confirmWindow_) confirmWindow_->Destroy();
  // Captures what the request needs by value and never the icon itself, which may be gone when the
  // answer comes.
  const auto handOver = [onAction = options_.onAction, container = options_.container, code, id = GetId()](
                            double count, const Value& extras) {
    onAction({container, code, id, count, extras});
  };
  const auto window = New<cItemConfirm>(main_, {.art = art_,
                                                .itemData = itemData_,
                                                .action = code,
                                                .caption = _(this, ACTIONS.at(code).look.tip) + "?",
                                                .captionColor = ACTIONS.at(code).color,
                                                .OnOk = Unowned(handOver)});
  confirmWindow_ = window;
  ui::Center(*window, {0, 0, cMain::WINDOW_WIDTH, cMain::WINDOW_HEIGHT - cMain::TOP_HEIGHT});
  main_.GetDialogSprite()->AddChild(window);
}

// Gives the seconds left by the server's clock, with the client's time rounded up first. For time
// = 1000, a client time of 939.2 and a difference of 5, that is 1000 - 940 - 5 = 55.
double cInventoryItem::LiveTime() const {
  return art_["time"].Number() - std::ceil(cUtils::GetClientTime()) - cUtils::GetDifferenceServerTime();
}

void cInventoryItem::CountDown() {
  const double left = LiveTime();
  // Nothing may touch the icon after Destroy, so the method ends here.
  if (left <= 0) return Destroy();
  if (timerTextField_)
    timerTextField_->SetHtml(_(this, "Время существования") + ": " + Markup::Escaped(cTimer::GetTime(left)));
}
