#include "brindlefen/areas/map/cGameObject.h"
#include "brindlefen/areas/map/cLand.h"
#include "brindlefen/areas/map/cMap.h"
#include "brindlefen/areas/map/cMiniMap.h"
#include "brindlefen/pGraphics/cModel.h"
#include "platform/display/Bitmap.h"
#include "tests/support/ClientTest.h"

namespace {

class MapView : public ClientTest {
 protected:
  MapView() : ClientTest({.start = "map", .options = {{"settings", {{"showTutorial", false}}}}}) {}

  cMap& Map() { return Main().Module<cMap>(); }
  void Play(const char* command, const Value& params) {
    client.Reply(client.Server().AskStandIn("m", command, params));
  }
  QByteArray Terrain() { return Map().GetLand()->ChildAt(0).As<Bitmap>()->GetPicture().EncodePng(); }
};

}  // namespace

TEST_F(MapView, AScrollLeavesTheSameTerrainAsAWholeWindow) {
  // The window moves on with each pass, so its corner is read anew; GetAll then redraws the same
  // window whole, to compare with the scrolled picture byte for byte.
  for (const auto& [dx, dy] : {std::pair{1, -1}, {-1, 1}, {0, 1}, {-1, 0}}) {
    const world::Cell from = Map().GetCoordTopLeftCell();
    Play("GetEdges", {{"x", from.x}, {"y", from.y}, {"dx", dx}, {"dy", dy}});
    const QByteArray scrolled = Terrain();
    Play("GetAll", Map().GetMapParams());
    EXPECT_TRUE(scrolled == Terrain()) << dx << ", " << dy;
  }
}

TEST_F(MapView, AnOverlayFollowsAScroll) {
  const Ref<cLand> land = Map().GetLand();
  land->ChangePoliticVisivle();
  const Ref<DisplayObject> overlay = land->ChildAt(land->ChildCount() - 2);
  const Rect before = overlay->LocalBounds();
  Play("GetEdges", {{"x", 38}, {"y", 39}, {"dx", -1}, {"dy", 0}});
  // One step west shifts the window by six columns, so the overlay has to move six tiles right to
  // stay over its land.
  EXPECT_EQ(overlay->LocalBounds(), before.Translated({6 * world::TILE_SIZE, 0}));
}

TEST_F(MapView, NearerThingsCoverFartherOnesAndAFlyerCoversABuilding) {
  const auto hero = [](int id, int x, int y, int walkType) {
    return Value{{"id", id}, {"t", 3}, {"tid", 4001}, {"x", x}, {"y", y}, {"tw", walkType}};
  };
  const Value gate = {{"id", 1}, {"t", 1}, {"tid", 1304}, {"x", 51}, {"y", 49}};
  // The list order is not the drawing order: hero 9 in row 48 lies under the gate in row 49, hero
  // 7 in row 50 over it, and hero 8, also in row 48, over it because he flies.
  const Value things = Value::List({hero(7, 45, 50, 0), hero(8, 50, 48, 2), gate, hero(9, 49, 48, 0)});
  client.Reply(Value::List({{{"m", "m"}, {"a", "all"}, {"p", {{"d", things}}}}}));
  const auto depth = [this](const char* id) {
    return Map().GetObjectById(id)->Parent()->IndexOf(Map().GetObjectById(id));
  };
  EXPECT_LT(depth("3_9"), depth("1_1"));
  EXPECT_LT(depth("1_1"), depth("3_8"));
  EXPECT_LT(depth("1_1"), depth("3_7"));
}

TEST_F(MapView, ASpeechBubbleEndsWithItsTimeOrAClick) {
  Map().AddMessage("Добрыня", "first");
  client.Wait(9000);
  Map().AddMessage("Добрыня", "second");
  Map().AddMessage("Nobody", "unheard");
  client.Wait(9000);
  client.NotSee("first");
  client.NotSee("unheard");
  // The second bubble is nine seconds old here and still up, while the third below is gone at ten.
  client.Click("second");
  client.NotSee("second");
  // The click must not pass through the bubble and mark a target on the map.
  client.NotSee(Target::Picture("path/map"));

  Map().AddMessage("Добрыня", "third");
  client.Wait(10'000);
  client.NotSee("third");
}

TEST_F(MapView, AQuestTargetIsAnIconInSightAndAnArrowBeyondIt) {
  const auto hasArrow = [this] {
    const Picture& screen = client.Screen();
    // One exact colour within 33 pixels of row 162 stands for the arrow, so moving or recolouring
    // it means changing these numbers.
    for (int x = 175; x < 208; ++x) {
      if (screen.Pixel(x, 162) == 0xFF3C7D30) return true;
    }
    return false;
  };
  Map().ShowQuestTarget({{"m", "2"}, {"x", "55"}, {"y", "50"}});
  client.NotSee(Target::Picture("path/map"));
  Map().ShowQuestTarget({{"m", "1"}, {"x", "55"}, {"y", "50"}});
  client.See(Target::Picture("path/map"));
  EXPECT_FALSE(hasArrow());
  Map().ShowQuestTarget({{"m", "1"}, {"x", "110"}, {"y", "50"}});
  EXPECT_TRUE(hasArrow());
}

TEST_F(MapView, TheAttentionArrowAndTheMinimapStayUnderEveryWindowThroughTheRefreshes) {
  client.Wait(1000);
  const Ref<cModel> pointer = Main().GetPointer();
  ASSERT_TRUE(pointer && pointer->Parent());
  const Point place = pointer->LocalToGlobal();
  for (int refresh = 0; refresh < 2; ++refresh) {
    client.Wait(5500);
    EXPECT_EQ(pointer->Parent(), Main().GetMapSprite());
    EXPECT_EQ(pointer->LocalToGlobal(), place);
  }
  EXPECT_EQ(Map().GetMiniMap()->Parent(), Main().GetMapSprite());
}
