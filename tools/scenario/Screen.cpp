/*
 * Walks the display tree from the stage down and turns a scenario's target into areas or a point
 * in stage coordinates, or the screen into text. The searches by picture, name and input rest on
 * one list of visible objects, which names a parent before its children and so runs from bottom to
 * top; code that wants the topmost match takes the last. Further kinds of target sit in one shared
 * map, which TargetKind objects fill and which is tried after the built-in kinds. No result is
 * kept between calls.
 */
#include "tools/scenario/Screen.h"

#include <cxxabi.h>

#include "brindlefen/pControls/cDialog.h"
#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Numbers.h"
#include "platform/base/Sort.h"
#include "platform/display/Node.h"
#include "platform/display/Stage.h"
#include "platform/display/StateButton.h"
#include "platform/text/TextField.h"
#include "tools/scenario/Forms.h"
#include "tools/scenario/StepFailure.h"
#include "tools/scenario/TextSearch.h"

namespace scenario {
namespace {

using Objects = std::vector<Ref<DisplayObject>>;

// Below the stage come the main object, a layer and then a window.
constexpr int WINDOW_DEPTH = 3;

// A static inside a function exists from the first call on, so TargetKind constants in other files
// can register in whatever order those files are initialised.
std::map<QString, TargetKind::Locator>& FurtherKinds() {
  static std::map<QString, TargetKind::Locator> kinds;
  return kinds;
}

// A button's shown skin counts as its one child, so that walks go on into it. Without a shown
// state the button is a leaf.
Objects ChildrenOf(const Ref<DisplayObject>& object) {
  if (const auto container = object.As<Container>()) return container->Children();
  const auto button = object.As<StateButton>();
  return button && button->ShownState() ? Objects{button->ShownState()} : Objects();
}

// The area that is left on the stage decides. With none left, CollectVisible and CollectWindows
// skip the whole branch.
bool IsVisible(const Ref<DisplayObject>& object) {
  // The bounds of a clipped object are those of its clip rectangle, wherever that has scrolled its content to.
  const bool isClippedLeaf = object->Clip() && ChildrenOf(object).empty();
  const Rect content = isClippedLeaf ? display::Node::Of(*object).PaintedBounds() : object->LocalBounds();
  return !object->VisibleStageBounds(content).IsEmpty();
}

void CollectVisible(const Ref<DisplayObject>& object, Objects& found) {
  if (!IsVisible(object)) return;
  found.push_back(object);
  for (const Ref<DisplayObject>& child : ChildrenOf(object)) CollectVisible(child, found);
}

// Does not ask what is visible, since a button's resting skin must be searched while another skin
// is shown.
void CollectPaths(const Ref<DisplayObject>& object, QStringList& paths) {
  paths << object->PicturePaths();
  for (const Ref<DisplayObject>& child : ChildrenOf(object)) CollectPaths(child, paths);
}

bool AnyContains(const QStringList& paths, const QString& part) { return !paths.filter(part).isEmpty(); }

// A button keeps answering to its resting skin while the pointer is on it. The skin that it shows is found by itself.
bool ShowsPicture(const Ref<DisplayObject>& object, const QString& part) {
  const auto button = object.As<StateButton>();
  if (!button) return AnyContains(object->PicturePaths(), part);
  QStringList resting;
  if (button->States().up) CollectPaths(button->States().up, resting);
  // The shown skin is visited as an object too, so a button whose own paths match is left out
  // here, lest one picture count twice.
  return AnyContains(resting, part) && !AnyContains(button->PicturePaths(), part);
}

// Keeps the order of VisibleObjects, on which LocateTarget relies to pick the topmost.
template <class Test>
std::vector<Rect> AreasWhere(Test isMatch) {
  std::vector<Rect> areas;
  for (const Ref<DisplayObject>& object : VisibleObjects()) {
    if (isMatch(object)) areas.push_back(object->VisibleStageBounds());
  }
  return areas;
}

// Lists the ancestors from the root down. For a field in a panel in a window they are stage, main
// object, layer, window, panel, and index 3 is the window. An object with three ancestors or fewer
// gets its direct parent instead.
Ref<Container> WindowOf(const DisplayObject& object) {
  std::deque<Ref<Container>> ancestors;
  for (Ref<Container> above = object.Parent(); above; above = above->Parent()) ancestors.push_front(above);
  return ancestors.size() > WINDOW_DEPTH ? ancestors[WINDOW_DEPTH] : object.Parent();
}

// The last editable field in the list is the topmost one, and its window decides which others
// count. Without any such field the loop does not run, so back() is not called on an empty list.
std::vector<Rect> InputsOfTopmostWindow() {
  auto inputs = VisibleOfType<TextField>();
  std::erase_if(inputs, [](const Ref<TextField>& field) { return !field->IsEditable(); });
  std::vector<Rect> areas;
  for (const Ref<TextField>& input : inputs) {
    if (WindowOf(*input) == WindowOf(*inputs.back())) areas.push_back(input->VisibleStageBounds());
  }
  return areas;
}

// Counts from 0 in reading order: by row, then from left to right. Rounding y keeps a slightly
// uneven row together: areas at (200, 10.2) and (50, 9.8) both lie in row 10, so index 0 is the
// one at x 50. An index out of range finds nothing.
std::vector<Rect> Nth(std::vector<Rect> areas, const Value& index) {
  const auto place = [](const Rect& area) { return std::pair(RoundToInt(area.y), area.x); };
  StableSort(areas, [&](const Rect& first, const Rect& second) { return place(first) < place(second); });
  const int at = ToInt(NumberOf(index));
  return at >= 0 && at < std::ssize(areas) ? std::vector{areas[at]} : std::vector<Rect>();
}

// An area of no size has the point itself as its centre, so LocateTarget gives it back unchanged.
std::vector<Rect> AreaAt(std::optional<Point> point) {
  return point ? std::vector{Rect(point->x, point->y, 0, 0)} : std::vector<Rect>();
}

std::vector<Rect> FindByDescription(const QString& kind, const QString& wanted) {
  if (kind == "text") return FindText(wanted);
  if (kind == "name") return AreasWhere([&](const Ref<DisplayObject>& object) { return object->Name() == wanted; });
  return AreasWhere([&](const Ref<DisplayObject>& object) { return ShowsPicture(object, wanted); });
}

// Bottom to top.
std::vector<Rect> FindAreas(TestClient& client, const Value& target) {
  if (target.IsList()) return AreaAt(PointOf(target));
  if (!target.IsRecord()) return FindText(TextOf(target));
  for (const QString kind : {"text", "picture", "name"}) {
    if (!target.Has(kind)) continue;
    CheckKeys(target, {kind, "nth?"});
    const std::vector<Rect> areas = FindByDescription(kind, TextOf(target[kind]));
    // Without "nth" all matches stay in painting order and the topmost gets picked; with it at
    // most one is left.
    return target.Has("nth") ? Nth(areas, target["nth"]) : areas;
  }
  if (target.Size() == 1 && target.Has("input")) return Nth(InputsOfTopmostWindow(), target["input"]);
  for (const auto& [key, locate] : FurtherKinds()) {
    // A further kind must stand alone in its record. A locator that finds nothing gives an empty
    // list, not the failure below.
    if (target.Size() == 1 && target.Has(key)) return AreaAt(locate(client, target[key]));
  }
  throw StepFailure("unknown target " + target.ToJson());
}

// Indents by two blanks a level, so depth 2 starts with four. Hidden objects are written too and
// marked, and at most three picture paths are given for each object.
void DescribeBranch(const Ref<DisplayObject>& object, int depth, QString& tree) {
  const Rect bounds = object->StageBounds();
  tree += QString(2 * depth, ' ') + ClassOf(*object) + ' ' + object->Name();
  tree += QString(" [%1, %2, %3 x %4]").arg(bounds.x).arg(bounds.y).arg(bounds.width).arg(bounds.height);
  if (!object->IsVisible()) tree += " hidden";
  if (const auto field = object.As<TextField>()) tree += ' ' + Quoted(TextShownBy(*field));
  for (const QString& path : object->PicturePaths().mid(0, 3)) tree += ' ' + path;
  tree += '\n';
  for (const Ref<DisplayObject>& child : ChildrenOf(object)) DescribeBranch(child, depth + 1, tree);
}

}  // namespace

// Starts at the stage's children, so the stage itself is not in the list.
Objects VisibleObjects() {
  Objects found;
  for (const Ref<DisplayObject>& child : Stage::Get().Children()) CollectVisible(child, found);
  return found;
}

// The object holds nothing: entering the locator in the map is its whole effect. A key that is
// already there ends the program.
TargetKind::TargetKind(const char* key, Locator locate) {
  if (!FurtherKinds().try_emplace(key, locate).second) qFatal("two kinds of target are called %s", key);
}

std::optional<Point> LocateTarget(TestClient& client, const Value& target) {
  const std::vector<Rect> areas = FindAreas(client, target);
  return areas.empty() ? std::nullopt : std::optional(areas.back().Center());
}

// A plain text counts the visible fields that contain it, so a field that has it twice counts
// once. This differs from LocateTarget, which hands a plain text to FindText. A target with "nth"
// counts 0 or 1.
int CountTargets(TestClient& client, const Value& target) {
  if (target.IsContainer()) return static_cast<int>(FindAreas(client, target).size());
  const QString text = Squeezed(TextOf(target));
  const auto containsIt = [&](const Ref<TextField>& field) { return TextShownBy(*field).contains(text); };
  return static_cast<int>(std::ranges::count_if(VisibleOfType<TextField>(), containsIt));
}

QString DescribeScreen(const Value& target) {
  QStringList things;
  for (const Ref<DisplayObject>& object : VisibleObjects()) {
    const auto field = object.As<TextField>();
    if (target.Has("picture")) {
      things << object->PicturePaths();
    } else if (field && field->Length() > 0) {
      things << Quoted(TextShownBy(*field).trimmed());
    }
  }
  std::ranges::reverse(things);  // The topmost are the likeliest to matter.
  // The first of equal entries stays, so this must follow the reversal: A, B, A from the bottom
  // becomes A, B, with A at its topmost place.
  things.removeDuplicates();
  return "on screen: " + Listed(things);
}

QString DescribeTree() {
  QString tree;
  DescribeBranch(&Stage::Get(), 0, tree);
  return tree;
}

QString ClassOf(const DisplayObject& object) {
  // The demangler allocates the name with malloc, hence std::free as the deleter. Only the unnamed
  // part of a scope is removed: "a::(anonymous namespace)::Panel" becomes "a::Panel".
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
  return QString(name.get()).remove("(anonymous namespace)::");
}

QString WindowClassOf(const DisplayObject& window) {
  const auto* plain = dynamic_cast<const cWindow*>(&window);
  // The cast accepts derived windows as well, so the name is compared too: a derived window goes
  // by its own class, and only an exact cWindow is looked into.
  if (!plain || ClassOf(*plain) != "cWindow" || !plain->GetContent()) return ClassOf(window);
  const QString contents = ClassOf(*plain->GetContent());
  // Contents of no class of their own tell nothing: the window is a plain one.
  return contents == "cControlBase" ? "cWindow" : contents;
}

namespace {

// Where windows stand that are panels of their own rather than framed windows.
constexpr auto DIALOG_LAYER = "dialog";

// Stops at the first window on each branch, so windows within it are not listed. A panel counts
// only as a direct child of the dialog layer.
void CollectWindows(const Ref<DisplayObject>& object, Objects& found) {
  if (!IsVisible(object)) return;
  const Ref<Container> parent = object->Parent();
  const bool isPanel = object.As<cControlBase>() && parent && parent->Name() == DIALOG_LAYER;
  if (object.As<cWindow>() || object.As<cDialog>() || isPanel) return found.push_back(object);
  for (const Ref<DisplayObject>& child : ChildrenOf(object)) CollectWindows(child, found);
}

}  // namespace

Objects ShownWindows() {
  Objects found;
  for (const Ref<DisplayObject>& child : Stage::Get().Children()) CollectWindows(child, found);
  return found;
}

// Unlike ShownWindows this looks inside windows too, so nested ones add their classes. A plain
// window with contents adds two entries, and repeated classes stay.
QStringList ShownWindowClasses() {
  QStringList classes;
  for (const Ref<DisplayObject>& object : VisibleObjects()) {
    if (const auto window = object.As<cWindow>()) {
      classes << ClassOf(*window);
      if (classes.back() == "cWindow" && window->GetContent()) classes << ClassOf(*window->GetContent());
    } else if (object.As<cDialog>()) {
      classes << ClassOf(*object);
    }
  }
  return classes;
}

}  // namespace scenario
