#pragma once

#include "platform/display/Listeners.h"
#include "platform/display/Stage.h"

namespace display {

// Who gets the keys. An object may take the focus before it is on the display; until it is, the keys go to the stage.
class KeyboardFocus {
 public:
  // Raised on the holder, and bubbling, when Tab is about to move the focus on from it (backwards with Shift), so that
  // what makes its parts only as they come into sight can make the one that Tab goes to.
  static constexpr EventType TAB{"tab"};

  explicit KeyboardFocus(Stage& stage) : stage_(stage) {}
  ~KeyboardFocus();

  Ref<DisplayObject> Holder() const;
  // A FOCUS_OUT listener can hand the focus on only when it would otherwise go to nothing. FOCUS_IN carries the code
  // of the key that has moved it, if one has. What a modal shade covers (a node that hides the tab stops under it) is
  // refused, as a disabled object is, and a holder that a shade comes to cover hears no keys until it goes.
  void Give(const Ref<DisplayObject>& object, int keyCode = 0);
  // To what had the focus before something borrowed it: a shade that has come over it since is no refusal, and it hears
  // no keys until the shade goes, as a holder that a shade comes to cover.
  void GiveBack(const Ref<DisplayObject>& object);
  void FollowPress(DisplayObject& target);

  // For a node that is being removed: the holder's path if the holder goes with it, and the loss along that path.
  EventPath PathIfWithin(const Node& node) const;
  // When the holder goes, the focus returns to the field that had the keys just before it; else to the window now in
  // front: to the field of it that had the keys last, else to what of it had them, else to the window where it hears
  // keys; failing those, to what had them last. A text that is only read, which had the keys for its selection, and
  // what a shade covers are passed over: with none left the focus goes to nothing, and its keeper may hand it on.
  void Lose(const EventPath& formerPath);

  void Forget() { holder_ = nullptr; }

  // What Tab may stop at within the object, in no order.
  static std::vector<const DisplayObject*> TabStopsWithin(DisplayObject& object);

  // A held key repeats only while the focus stays where its first press found it: a dialog that the press closed, or
  // one that opened meanwhile, must not pass the rest on to what the player did not press it in. Tab moves the focus
  // itself, and goes on doing so.
  bool TakesPress(int keyCode, bool isRepeat);

  void Send(Event& event);

 private:
  void Hand(const Ref<DisplayObject>& object, int keyCode);
  void Change(const Ref<DisplayObject>& next, const EventPath& formerPath, int keyCode = 0);
  void Tab(bool backwards);
  Ref<DisplayObject> Successor() const;

  static constexpr size_t MOST_REMEMBERED = 16;

  Stage& stage_;
  Node* holder_ = nullptr;                      // a node that ends calls Forget
  std::vector<WeakRef<DisplayObject>> former_;  // those that had the focus, the latest last
  bool isHandingOver_ = false;
  int nestedChanges_ = 0;
  unsigned changes_ = 0;
  unsigned changesAtPress_ = 0;  // when the last key went down
};

}  // namespace display
