#include <gtest/gtest.h>

#include <QPainter>
#include <random>
#include <tuple>

#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Node.h"
#include "platform/display/Particles.h"
#include "platform/display/Pixels.h"
#include "platform/display/StageState.h"
#include "platform/display/TreePainter.h"
#include "platform/text/TextField.h"
#include "tests/platform/display/Boxes.h"

namespace {

constexpr Color BLACK = 0xFF000000;
constexpr Color WHITE = 0xFFFFFFFF;

class CountedSquare : public DisplayObject {
 public:
  mutable int paintings = 0;

 private:
  Rect ContentBounds() const override { return {0, 0, 10, 10}; }
  void PaintContent(QPainter& painter) const override {
    ++paintings;
    painter.fillRect(0, 0, 10, 10, Qt::white);
  }
};

// Changes a tree at random. `wildness` is the share of its numbers that are absurd; with `hasWindows` it also grows
// opaque windows with shadows or glows, frames with clear middles and opaque pictures.
class Shuffler {
 public:
  // With `hasParticles` it also grows particles objects, and moves, adds and removes their copies.
  Shuffler(unsigned seed, double wildness, bool hasWindows = false, bool hasParticles = false)
      : random_(seed), wildness_(wildness), hasWindows_(hasWindows), hasParticles_(hasParticles) {}

  void Change() {
    if (objects_.size() < 12) return Grow();
    const Ref<DisplayObject> object = objects_[Below(objects_.size())];
    if (const auto particles = object.As<Particles>(); particles && Below(3) > 0) return ChangeCopies(*particles);
    const std::function<void()> changes[] = {
        [&] { Grow(); },
        [&] { object->MoveTo(Spot()); },
        [&] { object->MoveTo(object->Position() + Point(1, 0.5)); },
        [&] { object->SetScale(Below(2) ? 1 : Number(-1, 2), Below(2) ? 1 : Number(0.3, 2)); },
        [&] { object->SetRotation(Below(2) ? 0 : Number(-180, 180)); },
        [&] { object->SetAlpha(Below(2) ? 1 : Number(0, 1)); },
        [&] { object->SetColors({.red = Number(0, 1), .blueOffset = Number(0, 99)}); },
        [&] { object->SetVisible(Below(4) > 0); },
        [&] { object->SetClip(Below(2) ? std::optional(Area()) : std::nullopt); },
        [&] { object->SetFilters(SomeFilters()); },
        [&] { object->Raise(); },
        [&] { Below(3) ? Place(object) : object->RemoveFromParent(); },
        [&] { Redraw(object); },
        [&] { Reverse(*SomeContainer()); },
        [&] { Picture(30, 30).Draw(*object, {.matrix = Matrix::Scaling(Number(0.5, 1), 1)}); },
    };
    changes[Below(std::size(changes))]();
  }

 private:
  size_t Below(size_t count) { return random_() % count; }

  double Number(double low, double high) {
    constexpr double ABSURD[] = {NAN, INFINITY, -INFINITY, 1e300, -3e9, 4e6, 9000, 1e-300, 0};
    std::uniform_real_distribution<> share;
    return share(random_) < wildness_ ? ABSURD[Below(std::size(ABSURD))] : low + share(random_) * (high - low);
  }

  Point Spot() { return {Number(-10, 70), Number(-10, 50)}; }
  Rect Area() { return {Number(-10, 10), Number(-10, 10), Number(5, 70), Number(5, 70)}; }

  Picture Noise() {
    Picture picture(4 + Below(20), 4 + Below(20), random_());
    for (int i = 0; i < 5; ++i) picture.Fill({Below(20), Below(20), Below(9), Below(9)}, random_());
    return picture;
  }

  Fill SomeFill() {
    const std::vector<Fill::Stop> stops = {{0, 0xFF0000}, {Number(0, 1), 0x00FF00, Number(0, 1)}};
    const Fill fills[] = {Fill::Solid(random_(), Number(0, 1)), Fill::Clear(), Fill::Linear(Spot(), Spot(), stops),
                          Fill::Radial(Area(), stops), Fill::Tiled(Noise(), Matrix::Translation(Number(0, 9), 0))};
    return fills[Below(std::size(fills))];
  }

  Filters SomeFilters() {
    ColorMatrixFilter tint;
    tint.matrix[Below(20)] = Number(0, 9);
    const Filter filters[] = {GlowFilter{.blurX = Number(0, 9), .strength = Number(0, 4), .inner = Below(2) == 0},
                              ShadowFilter{.distance = Number(0, 6), .angle = Number(0, 360), .quality = 2},
                              BlurFilter{.blurY = Number(0, 6)}, tint};
    Filters chosen(Below(3));
    for (Filter& filter : chosen) filter = filters[Below(std::size(filters))];
    return chosen;
  }

  Ref<Container> SomeContainer() {
    const auto container = objects_.empty() ? nullptr : objects_[Below(objects_.size())].As<Container>();
    return container ? container : &Stage::Get();
  }

  // A frame of a few pixels about a clear middle, its corners reaching into it now and then.
  Picture Frame() {
    const int width = 8 + Below(30), height = 8 + Below(30);
    Picture picture(width, height, random_() | 0x20000000);
    picture.Fill({2, 2, width - 4, height - 4}, 0);
    if (Below(2)) picture.Fill({2, 2, Below(6), Below(6)}, random_());
    return picture;
  }

  Ref<DisplayObject> Window() {
    const auto window = New<Container>();
    window->Draw().AddRect(Area(), Fill::Solid(random_() & 0xFFFFFF));
    const Filter filters[] = {ShadowFilter{.distance = Number(0, 6), .angle = Number(0, 360), .quality = 2},
                              GlowFilter{.blurX = Number(0, 9), .strength = Number(0, 4), .inner = Below(2) == 0}};
    window->SetFilters({filters[Below(std::size(filters))]});
    return window;
  }

  void ChangeCopies(Particles& particles) {
    if (particles.Count() == 0 || Below(4) == 0) {
      copies_.push_back(particles.Add(Spot(), Below(2) ? 1 : Number(0.2, 2), Below(3) ? 1 : Number(0, 1)));
      return;
    }
    const Particles::Id id = copies_[Below(copies_.size())];
    const std::function<void()> changes[] = {
        [&] { particles.MoveCopy(id, Spot()); },
        [&] { particles.MoveCopy(id, particles.PositionOf(id) + Point(1, 0.5)); },
        [&] { particles.Remove(id); },
        [&] { Redraw(&particles); },
    };
    changes[Below(std::size(changes))]();
  }

  void Grow() {
    if (hasParticles_ && Below(4) == 0) {
      objects_.push_back(New<Particles>());
      Redraw(objects_.back());
      objects_.back()->MoveTo(Spot());
      return Place(objects_.back());
    }
    if (hasWindows_ && Below(3) == 0) {
      const Ref<DisplayObject> kinds[] = {Window(), New<NineSlice>(Frame(), Rect(3, 3, 2, 2)),
                                          New<Bitmap>(Picture(8 + Below(60), 8 + Below(60), random_() | 0xFF000000))};
      objects_.push_back(kinds[Below(std::size(kinds))]);
      if (const auto slices = objects_.back().As<NineSlice>()) slices->Resize(Number(8, 60), Number(8, 60));
      objects_.back()->MoveTo(Spot());
      return Place(objects_.back());
    }
    const Ref<DisplayObject> kinds[] = {New<Container>(),
                                        New<Container>(),
                                        New<Container>(),
                                        New<Bitmap>(Noise(), Below(2) == 0),
                                        New<NineSlice>(Noise(), Rect(2, 2, 2, 2)),
                                        New<TextField>()};
    objects_.push_back(kinds[Below(std::size(kinds))]);
    Redraw(objects_.back());
    objects_.back()->MoveTo(Spot());
    Place(objects_.back());
  }

  void Place(const Ref<DisplayObject>& object) {
    const auto parent = SomeContainer();
    const auto container = object.As<Container>();
    if (!container || !container->Contains(parent)) parent->AddChildAt(object, Below(4));
  }

  static void Reverse(Container& container) {
    auto children = container.Children();
    std::ranges::reverse(children);
    container.Reorder(children);
  }

  void Rewrite(TextField& field) {
    const QString words =
        "<font color='#FFCC00' size='" + NumberText(Number(8, 20)) + "'>Щит <i>jf</i> <u>Й</u></font><br>";
    const std::function<void()> edits[] = {
        [&] { field.SetHtml(Markup::Own("<p align='center'>" + words)); },
        [&] { field.AppendHtml(Markup::Own(words)); },
        [&] { field.Resize(Number(0, 70), Number(0, 50)); },
        [&] { field.SetAutoSize(static_cast<AutoSize>(Below(4))); },
        [&] { field.SetWordWrap(Below(2) == 0); },
        [&] { field.SetScrollLine(static_cast<int>(Below(4))); },
        [&] { field.SetBorder(Below(2) ? std::optional<Color>(0x00FF00) : std::nullopt); },
        [&] { field.SetBackground(Below(2) ? std::optional<Color>(0x303030) : std::nullopt); },
    };
    if (field.Length() == 0) field.SetHtml(Markup::Own(words));
    edits[Below(std::size(edits))]();
  }

  void Redraw(const Ref<DisplayObject>& object) {
    if (const auto bitmap = object.As<Bitmap>()) return bitmap->EditPicture().CopyPixels(Noise(), Area(), Spot() / 5);
    if (const auto slices = object.As<NineSlice>()) return slices->Resize(Number(0, 60), Number(0, 60));
    if (const auto field = object.As<TextField>()) return Rewrite(*field);
    const auto particles = object.As<Particles>();
    Drawing& drawing = particles ? particles->Draw() : object.As<Container>()->Draw();
    const auto stroke = Below(2) ? std::optional(Stroke{0x00FFFF, Number(0, 4), Number(0, 1)}) : std::nullopt;
    const std::function<void()> shapes[] = {
        [&] { drawing.Clear(); },
        [&] { drawing.AddRect(Area(), SomeFill(), stroke); },
        [&] { drawing.AddRect(Area(), SomeFill(), stroke); },
        [&] { drawing.AddRoundRect(Area(), Number(0, 9), SomeFill(), stroke); },
        [&] { drawing.AddEllipse(Area(), SomeFill(), stroke); },
        [&] {
          drawing.AddPolygon({Spot(), Spot(), Spot()}, SomeFill(), stroke);
        },
        [&] { drawing.AddLine(Spot(), Spot(), stroke.value_or(Stroke())); },
    };
    shapes[Below(std::size(shapes))]();
  }

  std::mt19937 random_;
  double wildness_;
  bool hasWindows_;
  bool hasParticles_;
  std::vector<Ref<DisplayObject>> objects_;
  std::vector<Particles::Id> copies_;  // of all particles objects, so that some are gone or another's
};

// A picture of the stage for which nothing that was painted before is used.
QImage PaintAfresh(double pixelRatio, Point size = {160, 120}) {
  Stage::Get().SetViewSize(size.x, size.y, pixelRatio / 2);
  Stage::Get().Render();
  Stage::Get().SetViewSize(size.x, size.y, pixelRatio);
  return Stage::Get().Render().Image();
}

TEST(Paint, RepaintingWhatChangedEqualsRepaintingEverything) {
  for (const bool hasWindows : {false, true}) {
    for (const unsigned seed : {1, 2, 3, 4, 5, 6, 7, 8, 86}) {
      const double pixelRatio = std::array{1.0, 1.0, 2.0, 1.3}[seed % 4];
      Stage::Get().RemoveChildren();
      QImage patched = PaintAfresh(pixelRatio);
      Shuffler shuffler(seed, 0, hasWindows);
      for (int round = 0; round < 60; ++round) {
        for (int change = 0; change < 6; ++change) {
          shuffler.Change();
          if (change % 3 != 0 && Stage::Get().NeedsRender()) patched = Stage::Get().Render().Image();
        }
        ASSERT_TRUE(patched == PaintAfresh(pixelRatio))
            << "seed " << seed << (hasWindows ? " with windows" : "") << ", round " << round;
      }
    }
  }
}

// Particles objects among the rest, their copies moved, added, removed and redrawn, and the objects themselves moved,
// scaled, turned, faded, clipped and filtered, come out as if painted afresh. On whole device pixels only: at other
// ratios a text field's glyph that a damaged box cuts may come out apart from the one painted whole.
TEST(Paint, ParticlesAmongTheRestLookAsIfPaintedAfresh) {
  for (const unsigned seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
    const double pixelRatio = seed % 3 == 0 ? 2 : 1;
    Stage::Get().RemoveChildren();
    QImage patched = PaintAfresh(pixelRatio);
    Shuffler shuffler(seed, 0, seed % 2 == 0, true);
    for (int round = 0; round < 60; ++round) {
      for (int change = 0; change < 6; ++change) {
        shuffler.Change();
        if (change % 3 != 0 && Stage::Get().NeedsRender()) patched = Stage::Get().Render().Image();
      }
      ASSERT_TRUE(patched == PaintAfresh(pixelRatio)) << "seed " << seed << ", round " << round;
    }
  }
}

// Areas that lie apart, painted in one walk through the tree, come out as if each were painted alone: the tree holds
// a ground painted as one and windows whose middles hide some of them, clips, layers, turned and faded groups.
TEST(Paint, AreasPaintedInOneWalkLookAsIfEachWerePaintedAlone) {
  Stage& stage = Stage::Get();
  for (const unsigned seed : {1, 2, 3, 4, 5, 6}) {
    stage.RemoveChildren();
    stage.SetViewSize(160, 120, 1);
    const auto ground = stage.AddChild(New<Container>());
    AddBox(*ground, "field", {0, 0, 100, 90}, 0x336699);
    AddBox(*ground, "hill", {90, 40, 70, 80}, 0x80406020);
    ground->SetPaintedAsOne(true);
    Shuffler shuffler(seed, 0, true);
    std::mt19937 random(seed);
    for (int round = 0; round < 40; ++round) {
      for (int change = 0; change < 4; ++change) shuffler.Change();
      stage.Render();
      // Some cells of a grid, each with an area at random within it.
      std::vector<QRect> areas;
      for (int y = 0; y < 120; y += 24) {
        for (int x = 0; x < 160; x += 32) {
          if (random() % 3 == 0) continue;
          const int left = x + static_cast<int>(random() % 16), top = y + static_cast<int>(random() % 12);
          areas.emplace_back(left, top, 1 + random() % (x + 32 - left), 1 + random() % (y + 24 - top));
        }
      }
      display::Node& root = display::Node::Of(stage);
      QImage together = display::BlankImage({160, 120});
      together.fill(Qt::green);
      QImage alone = together.copy();
      // Long after the ground last changed, so that it is painted as its picture.
      const long frame = 1'000'000 + round;
      display::TreePainter walk(together, {}, {});
      walk.UseStillPictures(frame, {0, 0, 160, 120});
      walk.PaintOver(Qt::black, root, areas);
      display::TreePainter painter(alone, {}, {});
      painter.UseStillPictures(frame, {0, 0, 160, 120});
      for (const QRect& area : areas) {
        painter.LimitTo(area);
        painter.PaintOver(Qt::black, root);
      }
      ASSERT_TRUE(together == alone) << "seed " << seed << ", round " << round;
    }
  }
}

// A window's own picture, opaque as the window is, patched as the window patches it while the stage's own picture is
// now and then painted too, and now and then handed in new pixels that hold the same picture.
TEST(Paint, AWindowsOwnPictureIsPatchedAsTheStagesOwnIs) {
  for (const unsigned seed : {1, 2, 3}) {
    Stage::Get().RemoveChildren();
    PaintAfresh(1);
    display::View& view = Stage::Get().State().view;
    QImage window(160, 120, QImage::Format_RGB32);
    display::BorrowedPixels pixels;
    std::optional<long> frames;
    Shuffler shuffler(seed, 0, true);
    for (int round = 0; round < 60; ++round) {
      shuffler.Change();
      if (round % 7 == 3) Stage::Get().Render();
      // The former pixels stay, as a stale picture over them would go on painting there.
      const QImage former = round % 4 == 1 ? std::exchange(window, window.copy()) : QImage();
      if (!view.Place(display::Node::Of(Stage::Get()), frames).empty()) {
        view.PaintInto(display::Node::Of(Stage::Get()), pixels.Over(window));
        frames = view.Frames();
      }
      if (round % 10 != 9) continue;
      const QImage shown = window.convertToFormat(QImage::Format_ARGB32_Premultiplied);
      ASSERT_TRUE(shown == PaintAfresh(1)) << "seed " << seed << ", round " << round;
    }
  }
}

// What Qt makes for painting a picture lasts while the pixels under it stay.
TEST(Paint, APictureOverAnothersPixelsFollowsThem) {
  QImage owner(8, 4, QImage::Format_RGB32);
  display::BorrowedPixels pixels;
  const QPaintEngine* const engine = pixels.Over(owner).paintEngine();
  EXPECT_EQ(pixels.Over(owner).paintEngine(), engine);
  QImage others[] = {QImage(8, 4, QImage::Format_RGB32), QImage(6, 4, QImage::Format_RGB32),
                     QImage(8, 4, QImage::Format_ARGB32_Premultiplied)};
  for (QImage& other : others) {
    QImage& over = pixels.Over(other);
    over.fill(Qt::red);
    EXPECT_EQ(over.constBits(), other.constBits());
    EXPECT_EQ(std::tuple(over.size(), over.format()), std::tuple(other.size(), other.format()));
    EXPECT_EQ(other.pixel(0, 0), QColor(Qt::red).rgb());
  }
}

TEST(Paint, AChangeWithinAFilteredBodyLooksAsIfPaintedAfresh) {
  // An opaque body whose filters may or may not leave its opaque pixels alone, and a label that changes in it, half
  // transparent, or pokes out of it.
  const Filters cases[] = {{ShadowFilter{}},
                           {GlowFilter{.color = 0x00FF00}, ShadowFilter{.angle = 200}},
                           {GlowFilter{.inner = true}},
                           {BlurFilter{}}};
  for (const Filters& filters : cases) {
    Stage::Get().RemoveChildren();
    const auto body = New<Container>();
    body->Draw().AddRect({0, 0, 100, 80}, Fill::Solid(0x404040));
    body->SetFilters(filters);
    body->MoveTo({20, 20});
    const auto label = New<Container>();
    body->AddChild(label);
    Stage::Get().AddChild(body);
    PaintAfresh(1);
    const std::tuple<Point, Color, double> changes[] = {
        {{30, 30}, 0xFFCC00, 1}, {{30, 30}, 0x00CCFF, 0.5}, {{30, 60}, 0xFF0000, 1}, {{90, 74}, 0x00FF00, 1}};
    for (const auto& [place, color, alpha] : changes) {
      label->Draw().Clear();
      label->Draw().AddRect({0, 0, 20, 10}, Fill::Solid(color, alpha));
      label->MoveTo(place);
      const QImage patched = Stage::Get().Render().Image();
      ASSERT_TRUE(patched == PaintAfresh(1)) << "at " << place.x << ", " << place.y;
    }
  }
}

// A caret's blink paints again only about the caret wherever its field stands, on whole device pixels, also once a new
// text has moved it; elsewhere the field is painted again whole, as a glyph that a box cuts can come out a shade apart
// there. Either way the picture is as if painted afresh.
TEST(Paint, ACaretsBlinkPaintsAgainOnlyAboutTheCaret) {
  struct Case {
    const char* name;
    double pixelRatio;
    std::function<void(Container& holder)> set;
    bool isAboutTheCaret;
    QString text = "Щит <i>jf</i> Й";
  };
  const Case cases[] = {
      {"plain", 1, [](Container&) {}, true},
      {"at twice the pixels", 2, [](Container&) {}, true},
      {"at 1.3 times the pixels", 1.3, [](Container&) {}, false},
      {"scaled by 1.5", 1, [](Container& holder) { holder.SetScale(1.5); }, false},
      {"turned", 1, [](Container& holder) { holder.SetRotation(20); }, false},
      {"mirrored", 1, [](Container& holder) { holder.SetScale(-1, 1); }, true},
      {"clipped", 1, [](Container& holder) { holder.SetClip(Rect(-30, 0, 40, 24)); }, true},
      {"glowing", 1, [](Container& holder) { holder.SetFilters({GlowFilter{.color = 0x00FF00}}); }, true},
      {"in a field's own glow", 1,
       [](Container& holder) { holder.Children().front()->SetFilters({GlowFilter{.color = 0x00FF00}}); }, false},
      {"in a group painted as one", 1, [](Container& holder) { holder.SetPaintedAsOne(true); }, true},
      {"scrolled to a long text's end", 1, [](Container&) {}, true, QString("Щит jf Й ").repeated(12)},
  };
  for (const Case& each : cases) {
    Stage& stage = Stage::Get();
    stage.RemoveChildren();
    stage.SetViewSize(160, 120, each.pixelRatio);
    AddBox(stage, "paper", {0, 0, 160, 120}, 0x336699);
    const auto holder = stage.AddChild(New<Container>(), 70, 40);
    const auto field = holder->AddChild(New<TextField>(), -40, 0);
    field->SetEditable(true);
    field->Resize(80, 24);
    field->SetBackground(0xF0F0F0);
    field->SetHtml(Markup::Own(each.text));
    each.set(*holder);
    field->TakeFocus();
    field->SetSelection(2, 2);
    const bool isScrolled = each.text.size() > 40;
    if (isScrolled) field->SetSelection(field->Length(), field->Length());
    QImage shown = PaintAfresh(each.pixelRatio);
    display::View& view = stage.State().view;
    const Rect bounds = field->StageBounds();
    const double ratio = each.pixelRatio;
    const int width =
        display::Covering({bounds.x * ratio, bounds.y * ratio, bounds.width * ratio, bounds.height * ratio}).width();
    for (int blink = 0; blink < 4; ++blink) {
      // Set again while the caret is out or in, the text moves it (where it stays in sight).
      if (blink > 1 && !isScrolled) {
        field->SetHtml(Markup::Own((blink % 2 ? "<font size='24'>ЖЖ</font>" : "") + each.text));
        shown = stage.Render().Image().copy();
      }
      view.TakeRepainted();
      Clock::Advance(500);
      const QImage patched = stage.Render().Image().copy();
      const QRect repainted = view.TakeRepainted().boundingRect();
      ASSERT_FALSE(patched == shown) << each.name << ", blink " << blink;
      EXPECT_EQ(repainted.width() * 4 <= width, each.isAboutTheCaret) << each.name << ", blink " << blink;
      shown = PaintAfresh(each.pixelRatio);
      ASSERT_TRUE(patched == shown) << each.name << ", blink " << blink;
    }
  }
}

// A change within the opaque middle of a shadowed window repaints nothing that the window hides, and looks as if
// painted afresh, also once the window is faded and what lies below shows through.
TEST(Paint, WhatAWindowHidesIsNotPaintedAgain) {
  Stage& stage = Stage::Get();
  stage.SetViewSize(160, 120, 1);
  AddBox(stage, "paper", {0, 0, 160, 120}, 0x336699);
  const auto below = stage.AddChild(New<CountedSquare>(), 50, 50);
  const auto dialogs = stage.AddChild(New<Container>());
  dialogs->SetClip(Rect(0, 0, 160, 120));
  const auto window = AddBox(*dialogs, "window", {20, 20, 100, 80}, 0x404040);
  window->SetFilters({ShadowFilter{}});
  const auto label = AddBox(*window, "label", {30, 30, 20, 10}, 0xFFCC00);
  PaintAfresh(1);
  for (const double alpha : {1.0, 0.5}) {
    window->SetAlpha(alpha);
    stage.Render();
    const int paintings = below->paintings;
    for (const Point place : {Point(32, 31), Point(40, 44), Point(34, 28)}) {
      label->MoveTo(place);
      const QImage patched = stage.Render().Image();
      ASSERT_TRUE(patched == PaintAfresh(1)) << alpha << " at " << place.x << ", " << place.y;
    }
    label->MoveTo({30, 30});
    stage.Render();
    const int more = below->paintings;
    label->MoveTo({31, 30});
    stage.Render();
    EXPECT_EQ(below->paintings - more, alpha == 1 ? 0 : 1) << alpha;
    EXPECT_GT(more, paintings);  // by painting afresh
  }
}

// What lies below a window shows again where the window stops hiding it after its opaque middle was found: where a
// filter makes a change in that middle translucent, where the window grew and was painted afresh, and outside the
// turned clip of what holds the window.
TEST(Paint, WhatAWindowNoLongerHidesIsPaintedAgain) {
  ColorMatrixFilter lessAlphaWhereRed;
  lessAlphaWhereRed.matrix[15] = -1;
  struct Case {
    const char* name;
    Filter filter;
    Point below;
    std::function<void(Container& dialogs, Container& window)> change;
  };
  const Case cases[] = {
      {"a translucent patch",
       lessAlphaWhereRed,
       {80, 50},
       [](Container&, Container& window) {
         AddBox(window, "label", {10, 20, 40, 40}, 0xFF0000);
       }},
      {"a grown window",
       ShadowFilter{},
       {20, 50},
       [](Container&, Container& window) {
         AddBox(window, "label", {-50, 60, 10, 10}, 0x80FFCC00);
       }},
      {"a turned clip",
       ShadowFilter{},
       {45, 15},
       [](Container& dialogs, Container& window) {
         window.MoveTo({-90, -90});
         window.SetScale(3, 3);
         dialogs.SetClip(Rect(0, 0, 60, 60));
         dialogs.SetRotation(45);
       }},
  };
  for (const Case& each : cases) {
    Stage& stage = Stage::Get();
    stage.RemoveChildren();
    stage.SetViewSize(160, 120, 1);
    AddBox(stage, "paper", {0, 0, 160, 120}, 0x336699);
    const auto below = stage.AddChild(New<CountedSquare>(), each.below.x, each.below.y);
    const auto hidden = stage.AddChild(New<CountedSquare>(), 120, 85);
    const auto dialogs = stage.AddChild(New<Container>(), 80, 10);
    const auto window = AddBox(*dialogs, "window", {-20, 10, 80, 80}, 0x004040);
    window->SetFilters({each.filter});
    PaintAfresh(1);
    // Asked twice, the window finds its middle.
    for (const Point place : {Point(121, 85), Point(121, 86)}) {
      hidden->MoveTo(place);
      stage.Render();
    }
    const int paintings = hidden->paintings;
    hidden->MoveTo({120, 85});
    stage.Render();
    ASSERT_EQ(hidden->paintings, paintings) << each.name;
    each.change(*dialogs, *window);
    // The patched picture is taken before the fresh paint replaces it.
    const QImage patched = stage.Render().Image();
    ASSERT_TRUE(patched == PaintAfresh(1)) << each.name;
    for (const Point place : {Point(1, 0), Point(2, 1), Point(0, 1)}) {
      below->MoveTo(each.below + place);
      const QImage moved = stage.Render().Image();
      ASSERT_TRUE(moved == PaintAfresh(1)) << each.name;
    }
  }
}

// A change below the opaque middle of a window that has not changed since it was painted damages nothing, and once
// the window goes the change shows; one that the window does not hide all of, or under a window that changes or fades,
// is painted as before.
TEST(Paint, AChangeThatAWindowHidesDamagesNothing) {
  struct Case {
    const char* name;
    Point to;
    std::function<void(Container& window)> change;
    bool isHidden;
  };
  const Case cases[] = {
      {"within the middle", {100, 60}, [](Container&) {}, true},
      {"across the edge", {135, 60}, [](Container&) {}, false},
      {"under a faded window", {100, 60}, [](Container& window) { window.SetAlpha(0.5); }, false},
      {"under a changing window",
       {100, 60},
       [](Container& window) {
         AddBox(window, "label", {70, 5, 5, 5}, 0xFFCC00);
       },
       false},
  };
  for (const Case& each : cases) {
    Stage& stage = Stage::Get();
    stage.RemoveChildren();
    stage.SetViewSize(160, 120, 1);
    AddBox(stage, "paper", {0, 0, 160, 120}, 0x336699);
    const auto below = stage.AddChild(New<CountedSquare>(), 100, 50);
    const auto dialogs = stage.AddChild(New<Container>());
    const auto window = AddBox(*dialogs, "window", {60, 20, 80, 80}, 0x004040);
    window->SetFilters({ShadowFilter{}});
    PaintAfresh(1);
    // Asked twice, the window finds its middle.
    for (const Point place : {Point(100, 51), Point(100, 52)}) {
      below->MoveTo(place);
      stage.Render();
    }
    display::View& view = stage.State().view;
    const QImage before = stage.Render().Image().copy();
    view.TakeRepainted();
    each.change(*window);
    below->MoveTo(each.to);
    const QImage patched = stage.Render().Image().copy();
    EXPECT_EQ(view.TakeRepainted().isEmpty(), each.isHidden) << each.name;
    if (!each.isHidden) {
      ASSERT_TRUE(patched == PaintAfresh(1)) << each.name;
      continue;
    }
    ASSERT_TRUE(patched == before) << each.name;
    dialogs->RemoveFromParent();
    const QImage gone = stage.Render().Image().copy();
    ASSERT_TRUE(gone == PaintAfresh(1)) << each.name;
  }
}

// What a window hides is kept from one frame to the next while it stays the same, and found again once it has changed.
TEST(Paint, WhatAWindowHidIsFoundAgainOnceItChanges) {
  Stage& stage = Stage::Get();
  stage.RemoveChildren();
  stage.SetViewSize(160, 120, 1);
  AddBox(stage, "paper", {0, 0, 160, 120}, 0x336699);
  const auto below = stage.AddChild(New<CountedSquare>(), 100, 50);
  const auto window = AddBox(*stage.AddChild(New<Container>()), "window", {60, 20, 80, 80}, 0x004040);
  window->SetFilters({ShadowFilter{}});
  PaintAfresh(1);
  display::View& view = stage.State().view;
  for (const Point place : {Point(100, 51), Point(100, 52), Point(100, 53)}) {
    below->MoveTo(place);
    stage.Render();
  }
  view.TakeRepainted();
  below->MoveTo({100, 54});
  stage.Render();
  ASSERT_TRUE(view.TakeRepainted().isEmpty());

  for (const auto& change : std::vector<std::function<void()>>{
           [&] { window->SetAlpha(0.5); }, [&] { window->SetAlpha(1); }, [&] { window->SetVisible(false); }}) {
    change();
    stage.Render();
    below->MoveTo(below->Position() + Point(0, 1));
    const QImage patched = stage.Render().Image().copy();
    ASSERT_TRUE(patched == PaintAfresh(1)) << below->Y();
  }
}

// Flakes that fall at each frame below windows and an opaque picture, one of which now and then changes, or what a
// window holds does, look as if painted afresh: what a window hid is not taken for what it hides once it has changed.
TEST(Paint, SnowBelowChangingWindowsLooksAsIfPaintedAfresh) {
  Stage& stage = Stage::Get();
  for (const unsigned seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    std::mt19937 random(seed);
    const auto below = [&random](size_t count) { return static_cast<int>(random() % count); };
    const auto spot = [&below](int width, int height) { return Point(below(width), below(height)); };
    stage.RemoveChildren();
    stage.SetViewSize(320, 240, 1);
    AddBox(stage, "paper", {0, 0, 320, 240}, 0x336699);
    const auto snow = stage.AddChild(New<Container>());
    snow->IgnoreMouse();
    std::vector<Ref<Container>> flakes;
    for (int i = 0; i < 12; ++i) {
      flakes.push_back(snow->AddChild(New<Container>(), below(320), below(240)));
      flakes.back()->Draw().AddEllipse({0, 0, 6, 6}, Fill::Solid(0xDDFFFF, 0.6));
    }
    const auto dialogs = stage.AddChild(New<Container>());
    const Ref<Container> windows[] = {AddBox(*dialogs, "shadowed", {20, 20, 140, 120}, 0x004040),
                                      AddBox(*dialogs, "still", {140, 80, 140, 120}, 0x404000),
                                      AddBox(*dialogs, "plain", {60, 120, 120, 100}, 0x400040)};
    windows[0]->SetFilters({ShadowFilter{}});
    windows[1]->SetPaintedAsOne(true);
    for (const auto& window : windows) AddBox(*window, "label", {20, 20, 20, 10}, 0xFFCC00);
    const auto picture = dialogs->AddChild(New<Bitmap>(Picture(80, 60, 0xFF806040)), 200, 20);
    PaintAfresh(1, {320, 240});

    const auto change = [&] {
      const Ref<Container>& window = windows[below(std::size(windows))];
      const auto child = window->ChildCount() > 0 ? window->ChildAt(below(window->ChildCount())) : nullptr;
      const std::function<void()> changes[] = {
          [&] { window->SetAlpha(window->Alpha() == 1 ? 0.5 : 1); },
          [&] { window->SetVisible(!window->IsVisible()); },
          [&] { window->MoveTo(window->Position() + Point(below(3) - 1, below(3) - 1)); },
          [&] { window->Raise(); },
          [&] { dialogs->SetChildIndex(window, 0); },
          [&] { window->SetFilters(below(2) ? Filters{GlowFilter{}} : Filters{}); },
          [&] { window->SetClip(below(2) ? std::optional(Rect(0, 0, 50, 40)) : std::nullopt); },
          [&] {
            const Point at = spot(100, 100);
            window->Draw().AddRect({at.x, at.y, 20, 20}, Fill::Solid(0xFF0000, 0.5));
          },
          [&] {
            const Point at = spot(120, 100);
            AddBox(*window, "label", {at.x, at.y, 10, 10}, 0x80FFFFFF);
          },
          [&] {
            if (child) child->RemoveFromParent();
          },
          [&] {
            if (child) child->MoveTo(spot(120, 100));
          },
          [&] {
            if (child) child->SetAlpha(0.4);
          },
          [&] {
            const Point at = spot(80, 60);
            picture->EditPicture().Fill({at.x, at.y, 4, 4}, below(2) ? 0 : 0xFF00FF00);
          },
          [&] { picture->SetAlpha(picture->Alpha() == 1 ? 0.5 : 1); },
          [&] { picture->SetVisible(!picture->IsVisible()); },
      };
      changes[below(std::size(changes))]();
    };
    for (int frame = 0; frame < 320; ++frame) {
      for (const auto& flake : flakes) {
        flake->MoveTo(std::fmod(flake->X() + 1, 320), std::fmod(flake->Y() + 2, 240));
      }
      // Between two looks at the picture, what the windows hide is kept over many frames, then one of them changes
      // while the snow goes on falling.
      if (frame % 32 == 20) change();
      const QImage patched = stage.Render().Image().copy();
      if (frame % 32 == 31)
        ASSERT_TRUE(patched == PaintAfresh(1, {320, 240})) << "seed " << seed << ", frame " << frame;
    }
  }
}

// The records of what moved, which the next frame fetches ahead, only name places in memory: a node freed after it
// moved, or a whole tree taken down, is not read there (as the sanitizers' build would tell).
TEST(Paint, WhatMovedIsNotReadOnceFreed) {
  Stage& stage = Stage::Get();
  stage.RemoveChildren();
  stage.SetViewSize(160, 120, 1);
  const auto ticking = New<Container>();
  int frames = 0;
  ticking->On(Event::FRAME, ticking->Weak([&frames] { ++frames; }));
  {
    const auto flake = stage.AddChild(New<Bitmap>(Picture(8, 8, 0x80FFFFFF)), 5, 5);
    stage.Render();
    flake->MoveTo(6, 6);
    stage.Render();
    flake->RemoveFromParent();
  }
  Clock::Advance(100);
  {
    const auto snow = stage.AddChild(New<Container>());
    for (int i = 0; i < 50; ++i)
      snow->AddChild(New<Container>(), i, i)->Draw().AddEllipse({0, 0, 6, 6}, Fill::Solid(0xDDFFFF, 0.6));
    stage.Render();
    for (int i = 0; i < 50; ++i) snow->ChildAt(i)->MoveTo(i + 1, i);
    stage.Render();
  }
  stage.RemoveChildren();
  Clock::Advance(100);
  EXPECT_GE(frames, 4);
}

// What an opaque picture covers, or what lies below a ground whose still picture is opaque all over, is not painted
// again while something moves over it; a picture that may let it show through leaves it painted.
TEST(Paint, WhatAnOpaquePictureCoversIsNotPaintedAgain) {
  const auto withClearPixel = [] {
    Picture picture(100, 80, 0xFF336699);
    picture.Fill({35, 35, 1, 1}, 0);
    return New<Bitmap>(picture);
  };
  const auto scaled = [] {
    const auto bitmap = New<Bitmap>(Picture(50, 40, 0xFF336699));
    bitmap->SetScale(2, 2);
    return bitmap;
  };
  const auto stillGround = [] {
    const auto ground = New<Container>();
    AddBox(*ground, "paper", {0, 0, 100, 80}, 0x336699);
    ground->SetPaintedAsOne(true);
    return ground;
  };
  const std::tuple<const char*, std::function<Ref<DisplayObject>()>, bool> cases[] = {
      {"an opaque picture", [] { return New<Bitmap>(Picture(100, 80, 0xFF336699)); }, true},
      {"a picture with a clear pixel", withClearPixel, false},
      {"a scaled picture", scaled, false},
      {"a still ground", stillGround, true},
  };
  Stage& stage = Stage::Get();
  for (const auto& [name, cover, hides] : cases) {
    stage.RemoveChildren();
    stage.SetViewSize(160, 120, 1);
    const auto below = stage.AddChild(New<CountedSquare>(), 50, 50);
    stage.AddChild(cover(), 20, 20);
    const auto flake = stage.AddChild(New<Container>());
    flake->Draw().AddEllipse({0, 0, 8, 8}, Fill::Solid(0xDDFFFF, 0.6));
    PaintAfresh(1);
    int paintings = 0;
    for (int frame = 0; frame < 16; ++frame) {
      if (frame == 12) paintings = below->paintings;
      flake->MoveTo({48.0 + frame % 5 * 2, 48.0 + frame % 3 * 3});
      stage.Render();
    }
    EXPECT_EQ(below->paintings == paintings, hides) << name;
    const QImage patched = stage.Render().Image();
    EXPECT_TRUE(patched == PaintAfresh(1)) << name;
  }
}

// In one frame each damaged box asks afresh what hides it: a ground whose still picture is opaque over one box may be
// clear over another.
TEST(Paint, EachDamagedBoxAsksAfreshWhatHidesIt) {
  Stage& stage = Stage::Get();
  for (const bool isOpaqueFirst : {true, false}) {
    stage.RemoveChildren();
    stage.SetViewSize(160, 120, 1);
    stage.AddChild(New<CountedSquare>(), 120, 90);
    const auto ground = stage.AddChild(New<Container>());
    AddBox(*ground, "paper", {0, 0, 100, 120}, 0x336699);
    AddBox(*ground, "edge", {150, 0, 10, 120}, 0x336699);
    ground->SetPaintedAsOne(true);
    const auto flake = [&stage] {
      const auto flake = stage.AddChild(New<Container>());
      flake->Draw().AddEllipse({0, 0, 8, 8}, Fill::Solid(0xDDFFFF, 0.6));
      return flake;
    };
    const Ref<Container> flakes[] = {flake(), flake()};
    const auto& overPaper = flakes[isOpaqueFirst ? 0 : 1];
    const auto& overGap = flakes[isOpaqueFirst ? 1 : 0];
    PaintAfresh(1);
    for (int frame = 0; frame < 16; ++frame) {
      overPaper->MoveTo({20.0 + frame % 5 * 2, 10.0 + frame % 3 * 3});
      overGap->MoveTo({116.0 + frame % 5 * 2, 88.0 + frame % 3 * 3});
      stage.Render();
    }
    const QImage patched = stage.Render().Image();
    EXPECT_TRUE(patched == PaintAfresh(1)) << isOpaqueFirst;
  }
}

// What hides one box of a frame is told apart from what hides another also after a clip that cuts one of them, within a
// ground painted as one: here the window hides the box over its opaque picture and not the one over its veil, below
// which the paper shows.
TEST(Paint, WhatHidesEachBoxIsToldApartAfterAClipWithinOne) {
  Stage& stage = Stage::Get();
  for (const bool isOpaqueFirst : {true, false}) {
    stage.RemoveChildren();
    stage.SetViewSize(160, 120, 1);
    const auto ground = stage.AddChild(New<Container>());
    ground->SetPaintedAsOne(true);
    const auto clipped = AddBox(*ground, "clipped", {100, 70, 60, 60}, 0x00FF00);
    clipped->SetClip(Rect(0, 0, 30, 30));
    const auto paper = AddBox(*ground, "paper", {0, 0, 160, 120}, 0xFF0000);
    const auto window = paper->AddChild(New<Container>());
    window->AddChild(New<Bitmap>(Picture(40, 40, 0xFF336699)), 2, 2);
    window->Draw().AddRect({90, 60, 60, 50}, Fill::Solid(0x0000FF, 0.5));
    const auto flake = [&stage] {
      const auto flake = stage.AddChild(New<Container>());
      flake->Draw().AddEllipse({0, 0, 6, 6}, Fill::Solid(0xDDFFFF, 0.6));
      return flake;
    };
    const Ref<Container> flakes[] = {flake(), flake()};
    const auto& overPicture = flakes[isOpaqueFirst ? 0 : 1];
    const auto& overClip = flakes[isOpaqueFirst ? 1 : 0];
    overPicture->MoveTo(5, 5);
    overClip->MoveTo(124, 80);
    PaintAfresh(1);
    overPicture->MoveTo(6, 6);
    overClip->MoveTo(125, 81);
    const QImage patched = stage.Render().Image().copy();
    EXPECT_TRUE(patched == PaintAfresh(1)) << isOpaqueFirst;
  }
}

// A turned clip hides nothing: what an opaque child hides within the clip's box but outside the clip shows through.
TEST(Paint, ATurnedClipHidesNothingBeyondIt) {
  Stage& stage = Stage::Get();
  stage.RemoveChildren();
  stage.SetViewSize(160, 120, 1);
  AddBox(stage, "paper", {0, 0, 160, 120}, 0xFF0000);
  const auto turned = stage.AddChild(New<Container>(), 80, 10);
  turned->SetRotation(45);
  turned->SetClip(Rect(0, 0, 60, 60));
  // Upright on the view, and so opaque over all of what its layer holds but the edges.
  const auto stone = AddBox(*turned, "stone", {-177, 35, 300, 300}, 0x336699);
  stone->SetRotation(-45);
  stone->SetFilters({ShadowFilter{}});
  const auto flake = stage.AddChild(New<Container>());
  flake->Draw().AddEllipse({0, 0, 6, 6}, Fill::Solid(0xDDFFFF, 0.6));
  PaintAfresh(1);
  for (int frame = 0; frame < 12; ++frame) {
    flake->MoveTo(42 + frame % 2, 14 + frame % 2);
    stage.Render();
  }
  const QImage patched = stage.Render().Image();
  EXPECT_TRUE(patched == PaintAfresh(1));
}

// A ground painted as one, with a flake that falls over it and damages a little of it in each frame.
struct StillGround {
  Ref<Container> ground = Stage::Get().AddChild(New<Container>());
  Ref<CountedSquare> square = ground->AddChild(New<CountedSquare>(), 20, 20);
  Ref<Container> building = AddBox(*ground, "building", {50, 30, 40, 30}, 0x80C040);
  Ref<Bitmap> picture = ground->AddChild(New<Bitmap>(Picture(30, 20, 0x80FF8000)), 100, 60);
  Ref<Container> flake = Stage::Get().AddChild(New<Container>());

  explicit StillGround(bool hasBackground) {
    Stage::Get().SetViewSize(160, 120);
    if (hasBackground) ground->SetChildIndex(AddBox(*ground, "background", {0, 0, 160, 120}, 0x203040), 0);
    building->AddFilter(ShadowFilter{});
    ground->SetPaintedAsOne(true);
    flake->Draw().AddEllipse({0, 0, 8, 8}, Fill::Solid(0xDDFFFF, 0.6));
    flake->SetAlpha(0.7);
  }
  ~StillGround() { Stage::Get().RemoveChildren(); }

  // The flake keeps crossing the square, so that each frame paints a part of it.
  QImage Fall(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      flake->MoveTo(16 + frame % 5 * 3, 18 + frame % 3 * 2);
      Stage::Get().Render();
    }
    return Stage::Get().Render().Image();
  }

  // The same tree walked afresh, without its picture.
  QImage Walked() {
    ground->SetPaintedAsOne(false);
    const QImage walked = PaintAfresh(1, {Stage::Get().ViewWidth(), Stage::Get().ViewHeight()});
    ground->SetPaintedAsOne(true);
    return walked;
  }
};

TEST(Paint, AStillGroundIsPaintedAsOnePictureWhereThatChangesNoPixel) {
  for (const bool hasBackground : {true, false}) {
    StillGround scene(hasBackground);
    scene.Fall(12);
    const int paintings = scene.square->paintings;
    const QImage shown = scene.Fall(12);
    // Without a background some of its pixels are half transparent, and blending its picture would shade them anew.
    EXPECT_EQ(scene.square->paintings == paintings, hasBackground) << hasBackground;
    EXPECT_TRUE(shown == scene.Walked()) << hasBackground;
  }
}

TEST(Paint, AnyChangeInAStillGroundShowsAtTheNextFrame) {
  const std::pair<const char*, std::function<void(StillGround&)>> changes[] = {
      {"picture edited",
       [](StillGround& scene) {
         scene.picture->EditPicture().Fill({0, 0, 10, 10}, 0xFF00FF00);
       }},
      {"contour drawn",
       [](StillGround& scene) {
         scene.building->Draw().AddRect({0, 0, 40, 4}, Fill::Solid(0xFF0000));
       }},
      {"filter", [](StillGround& scene) { scene.building->AddFilter(GlowFilter{.color = 0xFFFF00}); }},
      {"faded", [](StillGround& scene) { scene.building->SetAlpha(0.4); }},
      {"hidden", [](StillGround& scene) { scene.building->SetVisible(false); }},
      {"moved", [](StillGround& scene) { scene.building->MoveTo(52, 31); }},
      {"added",
       [](StillGround& scene) {
         AddBox(*scene.building, "tooltip", {4, 4, 20, 10}, 0xFFFFCC);
       }},
      {"removed", [](StillGround& scene) { scene.square->RemoveFromParent(); }},
      {"reordered", [](StillGround& scene) { scene.building->Raise(); }},
      {"ground moved", [](StillGround& scene) { scene.ground->MoveTo(-3, 2); }},
      {"ground faded", [](StillGround& scene) { scene.ground->SetAlpha(0.5); }},
      {"ground hidden", [](StillGround& scene) { scene.ground->SetVisible(false); }},
      {"view resized", [](StillGround&) { Stage::Get().SetViewSize(140, 100); }},
  };
  for (const auto& [name, change] : changes) {
    StillGround scene(true);
    scene.Fall(12);
    change(scene);
    const QImage shown = scene.Fall(0);
    EXPECT_TRUE(shown == scene.Walked()) << name;
    // Once still again, it is one picture again.
    scene.Fall(12);
    const int paintings = scene.square->paintings;
    const QImage still = scene.Fall(12);
    if (scene.square->IsOnStage()) EXPECT_EQ(scene.square->paintings, paintings) << name;
    EXPECT_TRUE(still == scene.Walked()) << name;
  }
}

TEST(Paint, AbsurdNumbersDoNoHarm) {
  Stage& stage = Stage::Get();
  stage.SetViewSize(160, 120);
  for (unsigned seed = 1; seed <= 16; ++seed) {
    Shuffler shuffler(seed, 0.15);
    for (int change = 0; change < 200; ++change) {
      shuffler.Change();
      stage.InputMove({change % 160, 40});
      stage.Render();
    }
    stage.RemoveChildren();
    EXPECT_TRUE(stage.Render().Image() == Picture(160, 120, BLACK).Image()) << "seed " << seed;
  }
}

TEST(Paint, DoesNoWorkTwice) {
  Stage& stage = Stage::Get();
  const auto group = AddBox(stage, "group", {0, 0, 200, 5});
  const auto square = group->AddChild(New<CountedSquare>(), 0, 20);
  const auto far = AddBox(*group, "far", {190, 20, 5, 5});
  const auto hidden = AddBox(stage, "hidden", {0, 0, 50, 50});
  hidden->SetVisible(false);
  group->AddFilter(GlowFilter());
  stage.Render();

  AddBox(*hidden, "unseen", {0, 0, 5, 5});
  hidden->SetX(3);
  group->SetX(0);
  EXPECT_FALSE(stage.NeedsRender());

  group->MoveTo(30.5, 7);
  group->SetAlpha(0.5);
  stage.Render();
  stage.State().view.TakeRepainted();
  far->SetY(21);
  stage.Render();
  EXPECT_LT(stage.State().view.TakeRepainted().boundingRect().width(), 20);
  EXPECT_EQ(square->paintings, 1);
}

TEST(Paint, AGroupFadesAsOne) {
  const auto group = AddBox(Stage::Get(), "group", {0, 0, 10, 10}, 0xFF0000);
  AddBox(*group, "cover", {0, 0, 10, 10}, 0x0000FF);
  group->SetAlpha(0.5);
  EXPECT_NEAR(Stage::Get().Render().Pixel(5, 5), 0xFF000080, 1);
  group->SetColors({.blue = 0, .greenOffset = 0x40});
  EXPECT_EQ(Stage::Get().Render().Pixel(5, 5), 0xFF004000);
}

// A faded drawing with nothing in it but its content is blended faded at once, and an opaque picture is copied; both
// must give the pixels of the long way, through a group and a blend.
TEST(Paint, OnePictureFadesAndCoversAsWhenPaintedAlone) {
  Stage& stage = Stage::Get();
  Picture ground(40, 20, 0xFF336699);
  ground.SetPixel(3, 3, 0xFFFF0000);
  stage.AddChild(New<Bitmap>(ground));
  const auto flake = [&stage](double x) {
    const auto flake = stage.AddChild(New<Container>(), x, 6);
    flake->Draw().AddCircle({4, 4}, 4, Fill::Solid(0xDDFFFF));
    flake->SetScale(0.8);
    flake->SetAlpha(0.6);
    return flake;
  };
  flake(5);
  flake(25)->AddChild(New<Container>());  // which makes it a group
  const Picture& shown = stage.Render();
  EXPECT_EQ(shown.Pixel(3, 3), 0xFFFF0000);
  EXPECT_EQ(shown.Pixel(1, 18), 0xFF336699);
  EXPECT_NE(shown.Pixel(8, 9), 0xFF336699);
  for (int y = 0; y < 20; ++y) {
    for (int x = 5; x < 15; ++x) ASSERT_EQ(shown.Pixel(x, y), shown.Pixel(x + 20, y)) << x << ',' << y;
  }
}

// A picture lets what lies below show through as soon as it is faded or one of its pixels is no longer opaque.
TEST(Paint, AnOpaquePictureShowsWhatIsBelowOnceFadedOrEdited) {
  Stage& stage = Stage::Get();
  AddBox(stage, "paper", {0, 0, 20, 20}, 0x0000FF);
  const auto bitmap = stage.AddChild(New<Bitmap>(Picture(10, 10, 0xFFFF0000)));
  EXPECT_EQ(stage.Render().Pixel(5, 5), 0xFFFF0000);

  bitmap->SetAlpha(0.5);
  const Color faded = stage.Render().Pixel(5, 5);
  EXPECT_NEAR(qRed(faded), 0x80, 2);
  EXPECT_NEAR(qBlue(faded), 0x80, 2);

  bitmap->SetAlpha(1);
  bitmap->EditPicture().SetPixel(5, 5, 0);
  EXPECT_EQ(stage.Render().Pixel(5, 5), 0xFF0000FF);
  EXPECT_EQ(stage.Render().Pixel(4, 5), 0xFFFF0000);
}

TEST(Paint, FiltersApplyInOrderAndReachPastTheClip) {
  AddBox(Stage::Get(), "paper", {0, 0, 100, 100});
  const auto box = AddBox(Stage::Get(), "box", {20, 20, 50, 50}, 0x0000FF);
  box->SetClip(Rect(0, 0, 20, 20));
  box->SetFilters({ShadowFilter{.distance = 10, .angle = 0, .color = 0xFF0000},
                   ColorMatrixFilter{{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}}});
  const Picture picture = Stage::Get().Render();
  EXPECT_EQ(picture.Pixel(30, 30), 0xFF0000FF);
  EXPECT_EQ(picture.Pixel(45, 30), 0xFF00FF00);
  EXPECT_EQ(picture.Pixel(19, 30), WHITE);
  EXPECT_EQ(picture.Pixel(55, 30), WHITE);
  EXPECT_NEAR(qBlue(picture.Pixel(49, 30)) + qBlue(picture.Pixel(50, 30)), 255, 1);
}

TEST(Paint, TilesLeaveNoSeamAtAnyScale) {
  Stage::Get().SetViewSize(200, 10, 1.37);
  const Picture tile(10, 12, WHITE);
  for (int x = 0; x < 210; x += 10) Stage::Get().AddChild(New<Bitmap>(tile), x, 0);
  const Picture picture = Stage::Get().Render();
  EXPECT_TRUE(picture.Image() == Picture(274, 14, WHITE).Image());
}

// A frame blends nothing within its clear middle, and what it leaves there, faded or not, patched or painted afresh, is
// what blending all of it would give.
// Large tiles are copied one by one, and only those within the damaged box.
TEST(Paint, CopiedTilesPatchAsWhenPaintedAfresh) {
  Stage& stage = Stage::Get();
  stage.RemoveChildren();
  stage.SetViewSize(160, 120, 1);
  Picture tile(40, 36, 0xFF336699);
  tile.Fill({3, 5, 30, 2}, 0xFFFFCC00);
  tile.Fill({0, 0, 1, 36}, 0xFFCC0000);
  const auto ground = stage.AddChild(New<Container>(), 5, 3);
  ground->Draw().AddRect({0, 0, 150, 110}, Fill::Tiled(tile, Matrix::Translation(7, 0)));
  const auto flake = stage.AddChild(New<Container>());
  flake->Draw().AddEllipse({0, 0, 8, 8}, Fill::Solid(0xDDFFFF, 0.6));
  PaintAfresh(1);
  for (const Point place : {Point(30, 30), Point(37, 34), Point(75, 70), Point(150, 100), Point(1, 1)}) {
    flake->MoveTo(place);
    const QImage patched = stage.Render().Image();
    ASSERT_TRUE(patched == PaintAfresh(1)) << place.x << ", " << place.y;
  }
}

TEST(Paint, AFrameWithAClearMiddleBlendsAsAWhole) {
  Picture skin(30, 24);
  skin.Fill({0, 0, 30, 24}, 0x80FF0000);
  skin.Fill({3, 3, 24, 18}, 0);
  skin.Fill({3, 3, 6, 5}, 0xFF00FF00);  // a corner that reaches into the middle
  skin.SetPixel(26, 20, 0x40FFFFFF);
  EXPECT_EQ(display::ClearMiddle(skin.Image()), QRect(3, 8, 24, 12));

  Stage& stage = Stage::Get();
  stage.SetViewSize(60, 50, 1);
  Picture ground(60, 50, 0xFF203040);
  for (int i = 0; i < 60; ++i) ground.SetPixel(i, (i * 7) % 50, 0xFF000000 | (i * 0x030507));
  stage.AddChild(New<Bitmap>(ground));
  const auto frame = stage.AddChild(New<NineSlice>(skin, Rect(10, 10, 10, 4)), 12, 9);
  frame->Resize(30, 24);
  const auto label = stage.AddChild(New<Container>());
  for (const double alpha : {1.0, 0.5}) {
    frame->SetAlpha(alpha);
    label->SetVisible(false);
    QImage expected = ground.Image().copy();
    QPainter painter(&expected);
    painter.setOpacity(alpha);
    painter.drawImage(12, 9, skin.Image());
    painter.end();
    ASSERT_TRUE(stage.Render().Cut({0, 0, 60, 50}).Image() == expected) << alpha;

    label->SetVisible(true);
    const Point places[] = {{20, 18}, {13, 10}, {34, 27}, {8, 20}, {25, 30}};
    for (const Point place : places) {
      label->Draw().Clear();
      label->Draw().AddRect({0, 0, 6, 4}, Fill::Solid(0xFFCC00, 0.7));
      label->MoveTo(place);
      const QImage patched = stage.Render().Image();
      ASSERT_TRUE(patched == PaintAfresh(1, {60, 50})) << alpha << " at " << place.x << ", " << place.y;
    }
  }
}

TEST(Paint, ANineSliceKeepsItsCorners) {
  Picture skin(5, 5, WHITE);
  skin.Fill({2, 2, 1, 1}, 0xFFFF0000);
  const auto frame = Stage::Get().AddChild(New<NineSlice>(skin, Rect(2, 2, 1, 1)));
  frame->Resize(40, 30);
  Picture expected(40, 30, WHITE);
  expected.Fill({2, 2, 36, 26}, 0xFFFF0000);
  EXPECT_TRUE(Stage::Get().Render().Cut({0, 0, 40, 30}).Image() == expected.Image());
}

}  // namespace
