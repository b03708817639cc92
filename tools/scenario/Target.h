#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Value.h"

// Something on the screen, in the form that scenario files give it: a text, a point in design pixels, or a record
// such as {"picture": "gui/ico/magnifier.png"}.
struct Target {
  Target(const char* text) : form(text) {}
  Target(const QString& text) : form(text) {}
  Target(Point at) : form(Value::List({at.x, at.y})) {}
  Target(Value form) : form(std::move(form)) {}

  static Target Picture(const QString& path) { return Value{{"picture", path}}; }
  static Target Name(const QString& name) { return Value{{"name", name}}; }
  static Target Input(int index) { return Value{{"input", index}}; }
  // One of several matches, counted from 0, top to bottom and then left to right.
  Target Nth(int index) const;

  Value form;
};
