#pragma once

#include <QString>
#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

class DisplayObject;

// Names a kind of event. A control declares its own: static constexpr EventType CHANGE_VALUE{"changeValue"}.
struct EventType {
  std::string_view name;
  bool operator==(const EventType&) const = default;
};

// Codes of the keys that have a name; a letter or digit key has the code of its Latin capital or digit.
enum KeyCode {
  KEY_BACKSPACE = 8,
  KEY_TAB = 9,
  KEY_ENTER = 13,
  KEY_SHIFT = 16,
  KEY_CONTROL = 17,
  KEY_ALT = 18,
  KEY_ESCAPE = 27,
  KEY_SPACE = 32,
  KEY_PAGE_UP = 33,
  KEY_PAGE_DOWN = 34,
  KEY_END = 35,
  KEY_HOME = 36,
  KEY_LEFT = 37,
  KEY_UP = 38,
  KEY_RIGHT = 39,
  KEY_DOWN = 40,
  KEY_INSERT = 45,
  KEY_DELETE = 46,
  KEY_NUMPAD_0 = 96,
  KEY_NUMPAD_MULTIPLY = 106,
  KEY_F1 = 112,
};

struct Modifiers {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
};

class Event {
 public:
  // The pointer. ENTER and LEAVE do not bubble, and moving between an object's children raises neither.
  static constexpr EventType PRESS{"press"}, RELEASE{"release"}, CLICK{"click"}, DOUBLE_CLICK{"doubleClick"};
  static constexpr EventType RIGHT_PRESS{"rightPress"}, RIGHT_RELEASE{"rightRelease"}, RIGHT_CLICK{"rightClick"};
  static constexpr EventType MOVE{"move"}, OVER{"over"}, OUT{"out"}, ENTER{"enter"}, LEAVE{"leave"}, WHEEL{"wheel"};
  // On the stage only.
  static constexpr EventType LEFT_WINDOW{"leftWindow"}, RESIZE{"resize"};
  // Touch points, and gestures.
  static constexpr EventType TOUCH_BEGIN{"touchBegin"}, TOUCH_MOVE{"touchMove"}, TOUCH_END{"touchEnd"}, TAP{"tap"};
  static constexpr EventType TOUCH_ENTER{"touchEnter"}, TOUCH_LEAVE{"touchLeave"};
  static constexpr EventType PINCH{"pinch"}, PAN{"pan"}, DOUBLE_TAP{"doubleTap"};
  // The keyboard; these bubble from the object that has the focus.
  static constexpr EventType KEY_PRESS{"keyPress"}, KEY_RELEASE{"keyRelease"};
  static constexpr EventType FOCUS_IN{"focusIn"}, FOCUS_OUT{"focusOut"};
  // An input method's unfinished text has changed; it is empty at the end. The finished text comes as a KEY_PRESS
  // with key code 0.
  static constexpr EventType PREEDIT{"preedit"};
  // The tree. ADDED and REMOVED bubble; the other two reach every descendant.
  static constexpr EventType ADDED{"added"}, REMOVED{"removed"};
  static constexpr EventType ADDED_TO_STAGE{"addedToStage"}, REMOVED_FROM_STAGE{"removedFromStage"};
  // Reaches every object that listens for it, on the display or not.
  static constexpr EventType FRAME{"frame"};
  // Text fields: an edit by the player, a click on an "event:" link, another first line shown.
  static constexpr EventType CHANGE{"change"}, LINK{"link"}, SCROLL{"scroll"};

  explicit Event(EventType type, bool bubbles = false);
  ~Event();

  // Keeps the event from the objects further along its way, and with StopNow from this object's other listeners too.
  void Stop() { isStopped = true; }
  void StopNow() { isStopped = isStoppedNow = true; }
  // Keeps a text field from acting on the key or the wheel.
  void PreventDefault() { isDefaultPrevented = true; }

  EventType type;
  bool bubbles = false;
  Ref<DisplayObject> target;
  Ref<DisplayObject> current;  // whose listener is running
  // Where the pointer or the focus came from or goes to; of a release, where its press landed, if it did.
  Ref<DisplayObject> related;

  Point stage;  // the pointer in stage coordinates
  Point local;  // and in the target's
  Modifiers keys;
  bool isButtonDown = false;
  int wheel = 0;  // lines; up is positive
  int touchId = 0;
  double scale = 1;  // a pinch's change since its last event
  Point offset;      // a pan's

  int keyCode = 0;
  QChar character;
  QString text;        // what a key types, the unfinished text, or a link's target after "event:"
  int clickCount = 1;  // of a press: 2 for the second of a double click, and so on

  bool isStopped = false;
  bool isStoppedNow = false;
  bool isDefaultPrevented = false;
};
