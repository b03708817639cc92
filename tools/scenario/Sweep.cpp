#include "tools/scenario/Sweep.h"

#include <QRegularExpression>
#include <functional>

#include "brindlefen/pControls/LazyList.h"
#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cButton.h"
#include "brindlefen/pControls/cMarkupView.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pControls/cWindow.h"
#include "platform/display/Bitmap.h"
#include "platform/display/HitTest.h"
#include "platform/display/Node.h"
#include "platform/display/Stage.h"
#include "platform/display/StateButton.h"
#include "platform/storage/Files.h"
#include "platform/text/TextField.h"
#include "tools/scenario/Forms.h"
#include "tools/scenario/Screen.h"
#include "tools/scenario/StepFailure.h"

namespace scenario {
namespace {

using display::Node;

// What a control answers. The touches that drag a list along are not among them: they need no particular spot.
constexpr EventType POINTER_EVENTS[] = {
    Event::PRESS,         Event::RELEASE,     Event::CLICK,      Event::DOUBLE_CLICK, Event::RIGHT_PRESS,
    Event::RIGHT_RELEASE, Event::RIGHT_CLICK, Event::OVER,       Event::OUT,          Event::ENTER,
    Event::LEAVE,         Event::TAP,         Event::DOUBLE_TAP,
};
// What a rounded edge or a glyph's overhang may add.
constexpr double SLACK = 1;
// A picture covers what it paints over at least half opaque.
constexpr int COVERING_ALPHA = 0x80;

bool ListensToPointer(const Node& node) {
  return std::ranges::any_of(POINTER_EVENTS, [&](EventType type) { return node.listeners.Has(type); });
}

bool Holds(const DisplayObject& outer, const DisplayObject& inner) { return Node::Of(outer).Holds(Node::Of(inner)); }

// The control of the kit that the object is, or is a part of, as a button is of its skin; a plain panel is none.
const DisplayObject& OwnControl(const DisplayObject& object) {
  for (const Node* node = &Node::Of(object); node; node = node->parent) {
    const auto* control = dynamic_cast<const cControlBase*>(&node->object);
    if (control && ClassOf(*control) != "cControlBase") return *control;
  }
  return object;
}

// Whether the target, or what holds it below what it shares with the other, listens to the pointer.
bool AnswersWithin(const DisplayObject& target, const DisplayObject& other) {
  for (const Node* node = &Node::Of(target); node && !node->Holds(Node::Of(other)); node = node->parent) {
    if (ListensToPointer(*node)) return true;
  }
  return false;
}

// Whether the one is painted after the other, neither holding the other.
bool IsPaintedAbove(const DisplayObject& upper, const DisplayObject& lower) {
  std::vector<const Node*> uppers;
  for (const Node* node = &Node::Of(upper); node; node = node->parent) uppers.push_back(node);
  const Node* below = &Node::Of(lower);
  for (; below->parent; below = below->parent) {
    const auto shared = std::ranges::find(uppers, below->parent);
    if (shared == uppers.end()) continue;
    if (shared == uppers.begin()) return false;  // the upper one holds the lower
    const Node* branch = *(shared - 1);
    const auto& siblings = below->parent->children;
    return std::ranges::find(siblings, branch) > std::ranges::find(siblings, below);
  }
  return false;
}

Rect InRange(const Rect& area, const Rect& within) {
  return area.x >= within.x - SLACK && area.y >= within.y - SLACK && area.Right() <= within.Right() + SLACK &&
                 area.Bottom() <= within.Bottom() + SLACK
             ? Rect()
             : area;
}

// The part of the stage that the window shows.
Rect ScreenArea() {
  const Stage& stage = Stage::Get();
  const Point origin = stage.ToWindow({0, 0});
  const Point unit = stage.ToWindow({1, 1}) - origin;
  return {-origin.x / unit.x, -origin.y / unit.y, stage.ViewWidth() / unit.x, stage.ViewHeight() / unit.y};
}

QString PointText(Point at) { return QString("(%1, %2)").arg(at.x).arg(at.y); }

// The window's edge in stage coordinates: its clip rectangle; else what it paints itself, its background, which its
// frame and its contents may reach beyond; else all that it holds.
Rect EdgeOf(const DisplayObject& window) {
  const Node& node = Node::Of(window);
  const Rect painted = node.PaintedBounds();
  if (node.clip || painted.IsEmpty()) return window.StageBounds();
  return node.ToStage().Map(painted);
}

QString Place(const Rect& area) {
  return QString("[%1, %2, %3 x %4]").arg(area.x).arg(area.y).arg(area.width).arg(area.height);
}

QString FirstText(const DisplayObject& object) {
  if (const auto* field = dynamic_cast<const TextField*>(&object)) return field->Text().simplified().left(40);
  if (const auto* container = dynamic_cast<const Container*>(&object)) {
    for (const Ref<DisplayObject>& child : container->Children()) {
      if (const QString text = FirstText(*child); !text.isEmpty()) return text;
    }
  }
  return {};
}

QString DescribeAlone(const DisplayObject& object) {
  QString description = ClassOf(object);
  if (Node::Of(object).name) description += ' ' + object.Name();
  if (const QString text = FirstText(object); !text.isEmpty()) description += ' ' + Quoted(text);
  if (const QStringList paths = Node::Of(object).AllPicturePaths(); !paths.isEmpty()) {
    description += ' ' + QString(paths[0]).remove(QRegularExpression("^.*/pics/"));
  }
  return description;
}

// A part of a control, such as a button's skin, is named with the control, and a control of a kit's composite, such
// as a scroll bar's arrow, with the composite's class.
QString Describe(const DisplayObject& object, const DisplayObject& window) {
  const Ref<Container> parent = object.Parent();
  const auto* framed = dynamic_cast<const cWindow*>(&window);
  if (!dynamic_cast<cControlBase*>(parent.Get()) || parent.Get() == &window ||
      (framed && parent == framed->GetContent())) {
    return DescribeAlone(object);
  }
  if (!dynamic_cast<const cControlBase*>(&object)) return DescribeAlone(*parent) + " / " + DescribeAlone(object);
  const QString composite = ClassOf(*parent);
  return composite == "cControlBase" ? DescribeAlone(object) : composite + " / " + DescribeAlone(object);
}

// What the clip rectangles within the window leave of the object, in stage coordinates. The window's own clip
// rectangle is its edge, which a control must keep within.
Rect SeenBounds(const DisplayObject& object, const DisplayObject& window) {
  Rect area = object.LocalBounds();
  for (const Node* node = &Node::Of(object); node; node = node->parent) {
    if (&node->object == &window) return node->ToStage().Map(area);
    if (node->clip) area = area.Intersected(*node->clip);
    area = node->ToParent().Map(area);
  }
  return area;
}

// The part of the object that may take the pointer, in its own coordinates: a frame lets the pointer through, and may
// reach past the object's origin.
Rect ReachOf(const DisplayObject& object) {
  const Node& node = Node::Of(object);
  Rect area = node.PaintedBounds();
  bool isFramed = false;
  for (const Node* child : node.children) {
    if (dynamic_cast<const cBorder*>(&child->object)) {
      isFramed = true;
    } else if (child->IsShown()) {
      const Rect bounds = child->object.BoundsIn(object);
      area = area.IsEmpty() ? bounds : bounds.IsEmpty() ? area : area.United(bounds);
    }
  }
  return isFramed && !area.IsEmpty() ? area : object.LocalBounds();
}

bool Fits(const Rect& area, const Rect& clip) { return InRange(area, clip).IsEmpty(); }

// Whether the clip leaves the area whole across the way that it is moved along.
bool LiesAcross(const Rect& area, const Rect& clip) {
  return area.y >= clip.y - SLACK && area.Bottom() <= clip.Bottom() + SLACK;
}

// Whether the clip leaves the area whole along the way that a scroll bar moves it.
bool LiesAlong(const Rect& area, const Rect& clip) {
  return area.x >= clip.x - SLACK && area.Right() <= clip.Right() + SLACK;
}

// Whether some stop of a content that arrows move along the clip by `step` at a press, from its start to where its end
// meets the clip's, leaves the area (in the content's own place) whole along the clip.
bool LiesAlongAtAStop(const Rect& area, const Rect& clip, double step, double contentEnd) {
  const double farthest = std::max(contentEnd - clip.Right(), 0.0);
  // The stop moves the content back by `back`: the area then lies within the clip where `back` lies within these.
  const double least = area.Right() - clip.Right() - SLACK, most = area.x - clip.x + SLACK;
  if (least <= farthest && farthest <= most) return true;
  const double back = std::max(std::ceil(least / step), 0.0) * step;
  return back <= most && back <= farthest;
}

// Whether any part of what the node holds listens to the pointer.
bool HoldsControls(const Node& node) {
  return std::ranges::any_of(node.children,
                             [](const Node* child) { return ListensToPointer(*child) || HoldsControls(*child); });
}

// How opaque the object's own painting is at the stage point.
int AlphaAt(const DisplayObject& object, Point at) {
  Picture probe(1, 1);
  probe.Draw(object, {.matrix = Node::Of(object).ToStage().Then(Matrix::Translation(-at.x, -at.y))});
  return static_cast<int>(probe.Pixel(0, 0) >> 24);
}

class WindowCheck {
 public:
  // `isNew` tells whether an object is yet to be checked for the aspect, which it then no longer is; `forget` has it
  // checked again, as something lay over the window.
  WindowCheck(const Ref<DisplayObject>& window, std::function<bool(const DisplayObject&, Aspect)> isNew,
              std::function<void(const DisplayObject&, Aspect)> forget)
      : window_(window),
        class_(WindowClassOf(*window)),
        screen_(ScreenArea()),
        area_(EdgeOf(*window).Intersected(screen_)),
        isNew_(std::move(isNew)),
        forget_(std::move(forget)) {}

  std::vector<Finding> Run() {
    FindScrolledFields(*window_);
    Walk(window_);
    return std::move(findings_);
  }

 private:
  void Note(const DisplayObject& control, const QString& kind, const QString& detail) {
    findings_.push_back(
        {class_, kind, Describe(control, *window_), detail + " (in " + Describe(*window_, *window_) + ')'});
  }

  void FindScrolledFields(const DisplayObject& object) {
    if (const auto* bar = dynamic_cast<const cScrollbar*>(&object); bar && bar->GetTarget()) {
      scrolled_.push_back(bar->GetTarget().Lock().Get());
      bars_.push_back(bar);
    }
    if (const auto* mover = dynamic_cast<const cControlBase*>(&object); mover && mover->GetMoves()) {
      stepped_.push_back(mover->GetMoves().Lock().Get());
      steps_.push_back(mover->GetMovesStep());
    }
    for (const Node* child : Node::Of(object).children) FindScrolledFields(child->object);
  }

  // Within a control that is switched off nothing takes input, by design, but what it shows is still read.
  void Walk(const Ref<DisplayObject>& object, bool takesInput = true, bool isCutAbove = false) {
    const Node& node = Node::Of(*object);
    if (!node.IsShown()) return;
    const Rect seen = SeenBounds(*object, *window_);
    const auto holder = object.As<cControlBase>();
    const bool namesList = holder && holder->GetHeld().handed > 0;
    if (namesList) {
      const cControlBase::HeldList& held = holder->GetHeld();
      if (const Ref<DisplayObject> content = held.content.Lock()) {
        CheckHeld(*holder, held.handed, *content, held.entry, held.step);
      }
    }
    // Every list that the lazy engine lays out names its rows, unless what it stands in names its entries, as an item
    // grid its cells.
    for (const LazyList* list : namesList ? std::vector<const LazyList*>() : LazyList::In(*object)) {
      const Point origin = list->OriginInView();
      CheckHeld(*object, list->Rows(), list->View(),
                Unowned([list, origin](int row) { return list->RowInView(row, origin); }), 0);
    }
    const bool isSwitchedOff = node.isInputDisabled || (!node.isMouseEnabled && !node.areChildrenMouseEnabled &&
                                                        (object.As<cControlBase>() || object.As<StateButton>()));
    const bool takes = takesInput && !isSwitchedOff;
    // What lies over what in a scroll bar too short for its parts follows from that, and so does what a clip cuts of
    // it.
    if (!seen.IsEmpty() && object.As<cScrollbar>() && object->Height() < cScrollbar::ShortestHeight()) {
      if (isNew_(*object, Aspect::LOOK))
        Note(*object, "cut",
             QString("a scroll bar %1 high has no room for its arrows and its thumb").arg(object->Height()));
      return;
    }
    // What a clip that nothing moves hides of a control cannot be brought into sight; a row that a scrolled list
    // hides can. A control is named once, with none of its parts, as a scroll bar without its arrows and thumb.
    const bool isControl = ListensToPointer(node) || object.As<cScrollbar>();
    if (takes && !isCutAbove && (isControl || seen.IsEmpty())) {
      const auto [moved, cutBy] = FixedCut(*object);
      if (moved.IsEmpty() && seen.IsEmpty()) return;
      if (isControl && cutBy && !moved.IsEmpty() && isNew_(*object, Aspect::POINTER)) {
        Note(*object, "clipped",
             QString(seen.IsEmpty() ? "is hidden whole" : "is cut") + " by the clip of " + Describe(*cutBy, *window_) +
                 ", which no scroll bar moves");
        if (object.As<cScrollbar>() || seen.IsEmpty()) return;
        isCutAbove = true;
      }
    }
    if (seen.IsEmpty()) {
      // What holds a control that a fixed clip hides is looked into for it.
      if (takes && !isCutAbove && !node.isSealed) {
        for (const Node* child : node.children) Walk(&child->object, takes, isCutAbove);
      }
      return;
    }
    if (takes && ListensToPointer(node) && isNew_(*object, Aspect::POINTER)) CheckControl(*object, seen);
    if (const auto field = object.As<TextField>(); field && isNew_(*object, Aspect::LOOK)) CheckText(*field);
    if (node.isSealed) return;
    for (const Node* child : node.children) Walk(&child->object, takes, isCutAbove);
  }

  // What the clips that scroll bars move leave of the object, in stage coordinates, and the innermost clip that no
  // scroll bar moves and that cuts what they leave. The clip round a content that a control moves along it (SetMoves,
  // as a carousel's arrows and a grid cell's) moves too, for the content and for each part of it that lies across
  // within the clip and is no longer than it, or that holds controls of its own.
  struct Cut {
    Rect moved;
    const DisplayObject* by = nullptr;
  };
  Cut FixedCut(const DisplayObject& object) const {
    Rect moved = ReachOf(object);
    const DisplayObject* by = nullptr;
    const Node* stepped = nullptr;  // a content that a control moves, below the clip round it
    for (const Node* node = &Node::Of(object); node; node = node->parent) {
      if (&node->object == window_.Get()) return {node->ToStage().Map(moved), by};
      // The object's own clip is its shape.
      const bool isOwn = &node->object == &object;
      // A part longer than the clip, as a row of cells, is judged by the controls that it holds.
      const bool isStepped = node->clip && !isOwn && stepped &&
                             (&stepped->object == &object ||
                              (LiesAcross(moved, *node->clip) &&
                               (moved.width <= node->clip->width + SLACK || HoldsControls(Node::Of(object)))));
      if (node->clip && !isOwn) stepped = nullptr;
      const bool isMoved = isOwn || isStepped || IsScrolled(node->object);
      if (node->clip && isMoved) moved = moved.Intersected(*node->clip);
      if (node->clip && !isMoved && !by && !moved.IsEmpty() && !Fits(moved, *node->clip)) {
        by = &node->object;
      }
      if (IsStepped(node->object)) stepped = node;
      moved = node->ToParent().Map(moved);
    }
    return {moved, by};
  }

  // A holder of a list can bring each entry that it was handed into sight: the entry stands in the holder's content,
  // within the content's clip and the clips round it that nothing moves, or, where a scroll bar moves that clip, across
  // within it and no further down than the bar takes it; or, where arrows move the content along the clip of the
  // window round it, across within that clip. Where a press of the arrows moves it by a known step, the holder's or
  // else the arrows' own, each entry is to be whole at one of its stops.
  void CheckHeld(const DisplayObject& holder, int handed, const DisplayObject& content,
                 const Function<Rect(int)>& entryArea, double step) {
    const bool scrolled = IsScrolled(content);
    const Ref<Container> window = content.Parent();
    const bool stepped = IsStepped(content) && window && window->Clip();
    const std::optional<Rect> clip = stepped ? window->Clip() : content.Clip();
    if (stepped && step <= 0) step = StepOf(content);
    const bool isStepKnown = stepped && step > 0;
    const Point offset = isStepKnown ? Point{0, content.Y()} : stepped ? Point{content.X(), content.Y()} : Point{};
    const double contentEnd = content.LocalBounds().Right();
    const std::optional<double> reach = scrolled ? BarReachOf(content) : std::nullopt;
    const auto around = scrolled || stepped ? std::vector<std::pair<Matrix, Rect>>() : FixedClipsRound(content);
    const auto isCutAround = [&around](const Rect& area) {
      return std::ranges::any_of(around, [&](const auto& clip) { return !Fits(clip.first.Map(area), clip.second); });
    };
    int reached = 0, first = -1;
    for (int entry = 0; entry < handed; ++entry) {
      const Rect area = entryArea ? entryArea(entry).Translated(offset) : Rect();
      const bool isReached =
          !area.IsEmpty() &&
          (scrolled  ? !clip || (LiesAlong(area, *clip) && (!reach || area.Bottom() <= *reach + SLACK))
           : stepped ? LiesAcross(area, *clip) && (!isStepKnown || LiesAlongAtAStop(area, *clip, step, contentEnd))
                     : (!clip || Fits(area, *clip)) && !isCutAround(area));
      if (isReached) ++reached;
      if (!isReached && first < 0) first = entry;
    }
    if (first >= 0) {
      Note(holder, "dropped",
           QString("brings %1 of the %2 entries that it was handed into sight, not entry %3")
               .arg(reached)
               .arg(handed)
               .arg(first + 1));
    }
  }

  // How far down the scroll bars of a container bring what it holds into sight, in its coordinates: where its clip
  // ends when they have taken it as far as it goes.
  std::optional<double> BarReachOf(const DisplayObject& content) const {
    std::optional<double> reach;
    if (!content.Clip() || dynamic_cast<const cMarkupView*>(&content)) return reach;
    for (const cScrollbar* bar : bars_) {
      if (bar->GetTarget().Lock().Get() != &content) continue;
      reach = std::max(reach.value_or(0), bar->HiddenHeight() + content.Clip()->height);
    }
    return reach;
  }

  // The clips round the content that nothing moves, as a panel's that holds a list beside other things, and the
  // window's own, each with what takes the content's coordinates to its own, up to one that a scroll bar or arrows
  // move, which its own rule judges.
  std::vector<std::pair<Matrix, Rect>> FixedClipsRound(const DisplayObject& content) const {
    std::vector<std::pair<Matrix, Rect>> clips;
    Matrix toNode;
    const Node* inner = &Node::Of(content);
    for (const Node* node = inner->parent; node && &inner->object != window_.Get(); inner = node, node = node->parent) {
      toNode = toNode.Then(inner->ToParent());
      if (!node->clip) continue;
      if (IsScrolled(node->object) || IsStepped(inner->object)) break;
      clips.emplace_back(toNode, *node->clip);
    }
    return clips;
  }

  bool IsScrolled(const DisplayObject& object) const {
    return std::ranges::find(scrolled_, &object) != scrolled_.end();
  }
  bool IsStepped(const DisplayObject& object) const { return std::ranges::find(stepped_, &object) != stepped_.end(); }
  // How far a press of the arrows that move the content moves it, where they tell.
  double StepOf(const DisplayObject& content) const {
    double step = 0;
    for (std::size_t each = 0; each < stepped_.size(); ++each) {
      if (stepped_[each] == &content) step = std::max(step, steps_[each]);
    }
    return step;
  }

  void CheckControl(const DisplayObject& control, const Rect& seen) {
    // A window that takes the pointer itself keeps only within the screen.
    const Rect& edge = &control == window_.Get() ? screen_ : area_;
    if (const Rect out = InRange(seen, edge); !out.IsEmpty()) {
      return Note(control, "outside", Place(out) + " beyond the window's " + Place(edge));
    }
    const std::optional<Point> found = PointOn(control, seen);
    if (!found) return;
    const Point point = *found;
    const Ref<DisplayObject> target = Stage::Get().TargetAt(point);
    if (!Holds(*window_, *target) && IsPaintedAbove(*target, *window_)) {
      // Another window lies over this one: the control is checked once that has gone.
      return forget_(control, Aspect::POINTER);
    }
    if (!Holds(*window_, *target)) {
      return Note(control, "covered",
                  "lets the pointer through the window to " + DescribeAlone(*target) + " at " + PointText(point));
    }
    // A thumb slides over its track.
    if (!Holds(control, *target) && !target.As<Thumb>()) {
      const QString how = Holds(*target, control) ? "lets the pointer through to " : "is covered by ";
      return Note(control, "covered", how + Describe(*target, *window_) + " at " + PointText(point));
    }
    for (const Ref<DisplayObject>& above : static_cast<const Container&>(*window_).ObjectsUnderPoint(point)) {
      const bool isPicture = above.As<Bitmap>() || above.As<NineSlice>();
      if (isPicture && IsPaintedAbove(*above, control) && AlphaAt(*above, point) >= COVERING_ALPHA) {
        return Note(control, "covered", "is painted over by " + Describe(*above, *window_) + " at " + PointText(point));
      }
    }
  }

  // Where the pointer should reach the control: its centre, or where a group of things takes the pointer only
  // through some of them, the centre of the first that does. A control that takes it nowhere is tried at its centre,
  // unless it shows nothing there either, as an empty list does.
  std::optional<Point> PointOn(const DisplayObject& control, const Rect& seen) const {
    Node& node = Node::Of(control);
    const auto takes = [&](Point at) { return display::FindTarget(node, display::InParentOf(node, at)) != nullptr; };
    const Point centre = seen.Center();
    if (takes(centre)) return centre;
    for (const Node* child : node.isSealed ? std::vector<Node*>() : node.children) {
      if (!child->IsShown()) continue;
      const Rect part = SeenBounds(child->object, *window_).Intersected(seen);
      if (!part.IsEmpty() && takes(part.Center())) return part.Center();
    }
    if (display::HitsShapes(node, display::InParentOf(node, centre))) return centre;
    return {};
  }

  void CheckText(const TextField& field) {
    if (field.IsEditable() || field.Length() == 0) return;
    const Rect box = field.LocalBounds();
    const double width = box.width - 2 * TextField::GUTTER;
    const double height = box.height - 2 * TextField::GUTTER;
    // A text that the screen clips across to a room of its own, as a name at its column, ends there by design.
    const bool isClippedToItsRoom = field.Clip().has_value();
    if (!isClippedToItsRoom && field.TextWidth() > width + SLACK) {
      return Note(field, "cut", QString("its text is %1 wide in %2").arg(field.TextWidth()).arg(width));
    }
    // A view that holds the field, and shows its lines in turn, scrolls it too.
    const Node* holder = Node::Of(field).parent;
    const bool scrolls = std::ranges::find(scrolled_, &field) != scrolled_.end() ||
                         (holder && std::ranges::find(scrolled_, &holder->object) != scrolled_.end());
    if (!scrolls && field.TextHeight() > height + SLACK) {
      return Note(field, "cut", QString("its text is %1 high in %2").arg(field.TextHeight()).arg(height));
    }
    if (const QString broken = field.BrokenWord(); !broken.isEmpty()) {
      Note(field, "cut", "a word is broken: " + Quoted(broken));
    }
  }

  const Ref<DisplayObject> window_;
  const QString class_;
  const Rect screen_;
  const Rect area_;
  const std::function<bool(const DisplayObject&, Aspect)> isNew_;
  const std::function<void(const DisplayObject&, Aspect)> forget_;
  std::vector<const DisplayObject*> scrolled_;
  std::vector<const cScrollbar*> bars_;  // those that scroll them
  std::vector<const DisplayObject*> stepped_;
  std::vector<double> steps_;  // how far each of those moves at a press, where it tells
  std::vector<Finding> findings_;
};

}  // namespace

QString Finding::Text() const { return window + ' ' + kind + ' ' + control + ": " + detail; }

SweepExceptions SweepExceptions::Read(const QString& path) {
  const auto bytes = files::Read(path);
  if (!bytes) throw StepFailure("cannot read " + path);
  SweepExceptions exceptions;
  for (const QString& line : QString::fromUtf8(*bytes).split('\n')) {
    if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
    const QString finding = line.section(" -- ", 0, 0);
    const QStringList words = finding.split(' ', Qt::SkipEmptyParts);
    // The finding as the sweep writes it: the control, ": " and what was found of it.
    const QString what = finding.section(' ', 2).trimmed();
    const QString control = what.section(": ", 0, 0).trimmed(), detail = what.section(": ", 1).trimmed();
    if (!line.contains(" -- ") || line.section(" -- ", 1).trimmed().isEmpty() || words.size() < 3 ||
        !what.contains(": ") || control.isEmpty() || detail.isEmpty()) {
      throw StepFailure(
          path + ": a line needs a window, a kind, a control, \": \" what was found and \" -- \" a reason: " + line);
    }
    // The same fault lies elsewhere on another screen or in another language: a line names what covers the control,
    // never where.
    static const QRegularExpression PLACE(R"([(\[]\s*-?\d+(\.\d+)?\s*,)");
    if (detail.contains(PLACE)) {
      throw StepFailure(path + ": a line names what was found, not a place on the screen: " + line);
    }
    exceptions.lines_.push_back({words[0], words[1], control, detail, line});
  }
  return exceptions;
}

int SweepExceptions::Find(const Finding& finding) const {
  const auto line = std::ranges::find_if(lines_, [&](const Line& each) {
    return each.window == finding.window && each.kind == finding.kind && finding.control.contains(each.control) &&
           finding.detail.contains(each.detail);
  });
  return line == lines_.end() ? -1 : static_cast<int>(line - lines_.begin());
}

QStringList WhatOverlaps(Point at) {
  const Ref<DisplayObject> target = Stage::Get().TargetAt(at);
  const DisplayObject& control = OwnControl(*target);
  const std::vector<Ref<DisplayObject>> windows = ShownWindows();
  const auto window = std::ranges::find_if(windows, [&](const auto& each) { return Holds(*each, control); });
  const DisplayObject& within = window != windows.end() ? **window : Stage::Get();
  const Rect box = SeenBounds(control, within);
  const double in = SLACK + 0.5;
  if (box.width <= 2 * in || box.height <= 2 * in) return {};
  QStringList found;
  for (const Point corner : {Point(box.x + in, box.y + in), Point(box.Right() - in, box.y + in),
                             Point(box.x + in, box.Bottom() - in), Point(box.Right() - in, box.Bottom() - in)}) {
    const Ref<DisplayObject> other = Stage::Get().TargetAt(corner);
    if (!Holds(control, *other) && !Holds(*other, control) && !other.As<Thumb>() && AnswersWithin(*other, control)) {
      found << Describe(*other, within) + " takes the pointer at " + PointText(corner);
    }
    for (const Ref<DisplayObject>& above : static_cast<const Container&>(within).ObjectsUnderPoint(corner)) {
      // What takes the pointer under the control reaches into its box as well, as a name under a button does.
      if (!Holds(control, *above) && !Holds(*above, control) && !above.As<Thumb>() && AnswersWithin(*above, control)) {
        found << Describe(OwnControl(*above), within) + " takes the pointer at " + PointText(corner);
      }
      const Ref<Container> frame = above->Parent();
      // The frame of a panel round the control, not the control's own.
      const Ref<Container> framed = frame ? frame->Parent() : Ref<Container>();
      if (!above.As<NineSlice>() || !frame.As<cBorder>() || !framed || !Holds(*framed, control) ||
          Holds(control, *framed)) {
        continue;
      }
      if (AlphaAt(*above, corner) >= COVERING_ALPHA) {
        found << "the frame " + Describe(*above, within) + " is painted over it at " + PointText(corner);
      }
    }
  }
  found.removeDuplicates();
  return found;
}

std::vector<Finding> SweepWindow(const Ref<DisplayObject>& window) {
  return WindowCheck(
             window, [](const DisplayObject&, Aspect) { return true; }, [](const DisplayObject&, Aspect) {})
      .Run();
}

void WindowSweep::SweepOpened() {
  QStringList lines;
  const auto isNew = [this](const DisplayObject& object, Aspect aspect) {
    return checked_[aspect].try_emplace(object.GetLifetime(), const_cast<DisplayObject*>(&object)).second;
  };
  const auto forget = [this](const DisplayObject& object, Aspect aspect) {
    checked_[aspect].erase(object.GetLifetime());
  };
  for (const Ref<DisplayObject>& window : ShownWindows()) {
    for (const Finding& finding : WindowCheck(window, isNew, forget).Run()) {
      const int excepted = exceptions_.Find(finding);
      if (excepted < 0) lines << finding.Text();
      if (excepted >= 0 && onExcepted_) onExcepted_(excepted);
    }
  }
  if (!lines.isEmpty()) throw StepFailure("the sweep found: " + lines.join("; "));
}

}  // namespace scenario
