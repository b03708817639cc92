/*
 * Lays slots over a picture of the body, puts the worn items in them and fills the slots that an
 * item blocks with faded copies. The constructor makes the slots first, since adding an item looks
 * its slot up in the shared map. Adding clears the slot, places the icon and then spreads the
 * copies; removing takes the copies away before the icon. The isWorn flag of a slot tells a worn
 * item from a copy, and both paths depend on it.
 */
#include "brindlefen/areas/hero/cDoll.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cInventoryItem.h"
#include "brindlefen/pControls/Ui.h"

namespace {

constexpr double WIDTH = 300, HEIGHT = 350;
constexpr int REPORTED_SLOTS = 23;
constexpr int BORDER_TARGET = 11, BORDER_BLOCKED = 1002;

// From the corner of the body picture.
constexpr std::pair<int, Point> SLOT_PLACES[] = {
    {cHero::SLOT_HEAD, {120, 0}},       {cHero::SLOT_SHOULDERS, {174, 210}}, {cHero::SLOT_NECK, {120, 50}},
    {cHero::SLOT_RIGHT_HAND, {0, 40}},  {cHero::SLOT_LEFT_HAND, {174, 152}}, {cHero::SLOT_TORSO, {120, 100}},
    {cHero::SLOT_RIGHT_RING, {50, 40}}, {cHero::SLOT_LEFT_RING, {224, 152}}, {cHero::SLOT_FEET, {120, 265}},
    {cHero::SLOT_BALLISTA, {174, 0}},   {cHero::SLOT_AMMO_CART, {224, 0}},   {cHero::SLOT_FIRST_AID_TENT, {224, 50}},
    {cHero::SLOT_CATAPULT, {224, 100}}, {cHero::SLOT_MISC1, {0, 115}},       {cHero::SLOT_MISC2, {0, 165}},
    {cHero::SLOT_MISC3, {0, 215}},      {cHero::SLOT_MISC4, {50, 265}},      {cHero::SLOT_MISC5, {0, 265}},
    {cHero::SLOT_MARKS, {224, 265}},    {cHero::SLOT_ID_PET, {224, 210}},    {cHero::SLOT_MARKS2, {174, 265}},
    {cHero::SLOT_MISC6, {50, 215}},     {cHero::SLOT_ID_MASQUE, {174, 50}},  {cHero::SLOT_ID_TATU, {174, 100}},
};

// What the caller sets wins, and only the fields left open are filled in.
BoxOptions WithDefaults(const BoxOptions& given) {
  BoxOptions box = given.WithDefaultSize(WIDTH, HEIGHT);
  box.border = box.border.value_or(11);
  return box;
}

}  // namespace

cDoll::cDoll(cMain& main, const Options& options)
    : cControlBase(main, WithDefaults(options.box)),
      container_(options.container),
      slotBorder_(options.slotBorder),
      noActions_(options.noActions) {
  SetStoneBackground();
  const auto body = ui::Image(*this, "gui/hero/body.png");
  body->SetSmooth(true);
  // The defaults are applied again here because `options.box` is the caller's box, not the
  // completed one that went to the base class.
  ui::Center(*body, {-8, 4, options.box.width.Or(WIDTH), options.box.height.Or(HEIGHT)});
  // The body must be centred by now, as its position is the origin of the slots: with the body at
  // (x, y), the head slot lands at (x + 120, y).
  MakeSlots(body->Position(), options);
  for (const Value& art : options.arts) {
    Callback<> onAction;
    // The callback and the slot number are captured by value, since `options` need not outlive the
    // constructor. Without OnAction the callback stays empty, and taking the item off sends the
    // command instead.
    if (options.OnAction) onAction = Unowned([tell = options.OnAction, slot = art["s"].Int()] { tell(slot); });
    AddItem(art, onAction);
  }
}

void cDoll::MakeSlots(Point origin, const Options& options) {
  for (const auto& [id, place] : SLOT_PLACES) {
    slots_[id].slot = Add<cControlBase>({.x = origin.x + place.x,
                                         .y = origin.y + place.y,
                                         .width = options.slotWidth,
                                         .height = options.slotHeight,
                                         .backgroundColor = 0x000001,
                                         .backgroundAlpha = 0.2,
                                         .border = slotBorder_});
  }
}

void cDoll::AddItem(const Value& art, Callback<> onAction) {
  const int id = art["s"].Int();
  // The old item goes first, and its faded copies with it, while its icon can still tell which
  // slots it blocked.
  RemoveItem(id);
  ++artifactsCount_;
  const auto found = slots_.find(id);
  if (found == slots_.end()) return;

  // Decides at the moment of the action: a given callback replaces the command to the hero module
  // altogether.
  const auto takeOff = Weak([this, onAction](const cInventoryItem::Request& request) {
    if (onAction) return onAction();
    main_.Module<cHero>().MakeArtifactActions(request.container, request.action, request.id, request.count);
  });
  const auto icon = New<cInventoryItem>(main_, {.art = art,
                                                .noActions = noActions_,
                                                .container = container_,
                                                .doll = this,
                                                .actions = {cInventoryItem::ITEM_ACTION_OFF},
                                                .defaultAction = cInventoryItem::ITEM_ACTION_OFF,
                                                .onAction = takeOff});
  PlaceIcon(found->second, icon);
  // Set before the copies are spread, so that an item whose block list names its own slot does not
  // cover itself with a faded copy.
  found->second.isWorn = true;
  AddClosedToSlot(icon->GetBlockSlots(), art);
}

// Whatever stands in the slot is destroyed first, so a newly worn item takes the place of a copy
// left there by another item.
void cDoll::PlaceIcon(Slot& slot, const Ref<cInventoryItem>& icon) {
  if (slot.item) slot.item->Destroy();
  slot.item = AddChild(icon, slot.slot->X(), slot.slot->Y());
}

void cDoll::AddClosedToSlot(const std::vector<int>& slots, const Value& art) {
  for (const int id : slots) {
    const auto found = slots_.find(id);
    // A worn item is never covered by a copy; slots unknown to the doll are skipped too.
    if (found == slots_.end() || found->second.isWorn) continue;
    const auto copy = New<cInventoryItem>(main_, {.art = art, .noActions = true});
    copy->SetAlpha(0.3);
    PlaceIcon(found->second, copy);
  }
}

// Does nothing for an unknown slot or for one that holds just a faded copy, so calling it twice on
// a slot lowers the count once.
void cDoll::RemoveItem(int slot) {
  const auto found = slots_.find(slot);
  if (found == slots_.end() || !found->second.isWorn) return;
  --artifactsCount_;
  if (const auto icon = found->second.item.Lock()) {
    // The list of blocked slots is kept by the icon, so it has to be read before the icon is
    // destroyed. If the icon has already expired, this step is passed over and the slot is still
    // marked as free.
    RemoveClosedFromSlot(icon->GetBlockSlots());
    icon->Destroy();
  }
  found->second.isWorn = false;
}

void cDoll::RemoveClosedFromSlot(const std::vector<int>& slots) {
  for (const int id : slots) {
    const auto found = slots_.find(id);
    if (found != slots_.end() && !found->second.isWorn && found->second.item) found->second.item->Destroy();
  }
}

void cDoll::ClearSlots() {
  // RemoveItem changes the entries but neither adds nor erases any, so the map can be walked while
  // it runs.
  for (const auto& [id, slot] : slots_) RemoveItem(id);
}

bool cDoll::CheckSlotIsEmpty(int slot) const {
  const auto found = slots_.find(slot);
  // A faded copy counts as an item here, so a slot that is blocked is reported as not empty.
  return found == slots_.end() || !found->second.item;
}

void cDoll::HighlightSlot(int slot, bool value, bool block) {
  const auto found = slots_.find(slot);
  if (found == slots_.end() || !found->second.slot) return;
  // `block` matters only while `value` is true: (true, false) gives border 11, (true, true) gives
  // 1002, and a false `value` restores the border the doll was made with.
  const int highlight = block ? BORDER_BLOCKED : BORDER_TARGET;
  found->second.slot->SetBorder(value ? highlight : slotBorder_);
}

SlotsInfo cDoll::GetSlotsInfo() const { return {REPORTED_SLOTS, artifactsCount_}; }
