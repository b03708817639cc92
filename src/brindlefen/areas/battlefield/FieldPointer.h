#pragma once

#include "brindlefen/areas/battlefield/Hex.h"
#include "platform/display/DisplayObject.h"

// The pointer over the battlefield, as the figures' hover and click handlers get it.
struct FieldPointer {
  Point stage;
  Point point;  // from the grid's origin
  hex::Cell cell;
  Modifiers keys;
  Ref<DisplayObject> target;
  bool altAbility = false;  // the stack's alternative ability is armed
};

// What a click may do: nothing that the server hears of, the stack's usual command, or its own spell.
enum class ClickMode { Local, Command, UnitCast };
