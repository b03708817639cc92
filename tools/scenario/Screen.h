#pragma once

#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/base/Value.h"

class DisplayObject;
class TestClient;

// Finding things on the stage.
namespace scenario {

// Everything that is shown and not wholly clipped away, from the bottom to the top.
std::vector<Ref<DisplayObject>> VisibleObjects();

// The visible objects of one class, for steps and targets that know it.
template <class T>
std::vector<Ref<T>> VisibleOfType() {
  std::vector<Ref<T>> found;
  for (const Ref<DisplayObject>& object : VisibleObjects()) {
    if (const Ref<T> typed = object.template As<T>()) found.push_back(typed);
  }
  return found;
}

// A further kind of target, {"key": argument}. Define one as a constant in any file below steps/:
//   const scenario::TargetKind HEX("hex", [](TestClient& client, const Value& cell) -> std::optional<Point> { ... });
class TargetKind {
 public:
  // In stage coordinates; none when it is not visible.
  using Locator = std::optional<Point> (*)(TestClient& client, const Value& argument);

  TargetKind(const char* key, Locator locate);
};

// In stage coordinates; none when it is not visible. A target of no known form throws.
std::optional<Point> LocateTarget(TestClient& client, const Value& target);
int CountTargets(TestClient& client, const Value& target);
// What is on the screen of the target's kind, for a failure line.
QString DescribeScreen(const Value& target);
QString DescribeTree();
// The classes of the windows and dialogs that are shown; for a plain one, that of its contents too.
QStringList ShownWindowClasses();
// The windows and dialogs that are shown, those inside another aside, and the other panels of the dialog layer.
std::vector<Ref<DisplayObject>> ShownWindows();
// As the code names it.
QString ClassOf(const DisplayObject& object);
// That of a plain window's contents, else the window's own; "cWindow" for a plain window round a plain panel.
QString WindowClassOf(const DisplayObject& window);

}  // namespace scenario
