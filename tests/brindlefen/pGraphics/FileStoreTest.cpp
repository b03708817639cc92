/*
 * Exercises cFileStore with files served by the fixture and a clock that the tests advance. A file
 * is served before the request that fetches it, and Clock::Advance(0) then lets an undelayed
 * answer arrive. Tests of listed pictures build a store of their own with Preload, while the model
 * tests share the fixture's Store(). Ask logs the answers to a model request under the requester's
 * name, so one string shows both who was answered and in which order.
 */
#include "brindlefen/pGraphics/cFileStore.h"
#include "tests/support/GraphicsFixture.h"

namespace {

using testing::ElementsAre;

class FileStore : public GraphicsFixture {
 protected:
  // The list is served before the store is made, as the store fetches it without a further call.
  // preloads is not reset here.
  Ref<cFileStore> Preload(const QByteArray& list) {
    Serve("graphics.xml", list);
    const auto store = New<cFileStore>(Main(), Weak([this] { ++preloads; }));
    Clock::Advance(0);
    return store;
  }

  // Notes the answers as "a:info", "a:frames" and "a:failed".
  void Ask(const QString& who, const QString& path = FIGURE, const ModelCutting& cutting = {.onlyfirstframe = false}) {
    // The last frame set delivered stays in frames, where a test can see what the store later does
    // to it.
    const auto note = [this, who](const ModelAnswer& answer) {
      answers << who + (answer.info ? ":info" : answer.failed ? ":failed" : ":frames");
      if (answer.frames) frames = answer.frames;
    };
    Store().LoadModel(path, Weak(note), {}, cutting);
  }

  QString TakeAnswers() { return std::exchange(answers, {}).join(' '); }

  int preloads = 0;
  QStringList answers;
  std::shared_ptr<ModelFrameSet> frames;
};

TEST_F(FileStore, PreloadsTheListedPicturesAndGoesOnWithoutAMissingOne) {
  Serve("pics/a/b/sheet.png", Sheet(2, 2).EncodePng());
  ServeFailure("pics/lost.png");
  const auto store = Preload(R"(<list><dir name="a"><dir name="b"><image name="sheet.png"/></dir></dir>
    <other><image name="skipped.png"/></other><image name="lost.png" width="4" height="4"/></list>)");

  EXPECT_EQ(preloads, 1);
  EXPECT_EQ(store->GetFromCache("pics/a/b/sheet.png").Width(), 2 * CELL);
  EXPECT_EQ(FetchCount("pics/skipped.png"), 0);
  EXPECT_TRUE(store->isBitmapCached("pics/lost.png"));
  // A lost picture counts as cached: asked for whole it is 1 by 1, while its cell 0 is opaque
  // black at (3, 3), within the listed 4 by 4.
  EXPECT_EQ(store->GetFromCache("pics/lost.png").Bounds(), Rect(0, 0, 1, 1));
  EXPECT_EQ(store->GetFromCache("pics/lost.png", {.col = 0}).Pixel(3, 3), 0xFF000000);
}

using StartUpPreload = ClientTest;

TEST_F(StartUpPreload, ReachesAHundredPercentWithoutAListedPicture) {
  client.Server().SetFile("pics/gui/bkg/1.png", {.fails = true});
  client.Server().SetFile("locales/ru/errors.xml", {.delayMs = 100});
  client.See("Загружаем элементы интерфейса: 100%");
  client.Wait(100);
  EXPECT_TRUE(Main().GetCursor());
}

TEST_F(FileStore, EndsThePreloadOnceWhenTheListIsOfNoUse) {
  Preload("<list><image");
  EXPECT_EQ(preloads, 1);
  Preload("<list/>");
  EXPECT_EQ(preloads, 2);
  // Preload would serve the list again and undo the failure, so the store is made by hand.
  ServeFailure("graphics.xml");
  const auto store = New<cFileStore>(Main(), Weak([this] { ++preloads; }));
  Clock::Advance(0);
  EXPECT_EQ(preloads, 3);
}

TEST_F(FileStore, CutsAndFlipsTheCellsOfAnInterfacePicture) {
  // Half of the third column is cut off. Cells are numbered from 1 along the rows of three, so row
  // 1, column 1 is 3 + 1 + 1 = 5.
  Serve("pics/sheet.png", Sheet(3, 2).Cut({0, 0, 2.5 * CELL, 2 * CELL}).EncodePng());
  const auto store = Preload(R"(<list><image name="sheet.png" width="20" height="20"/></list>)");
  const auto cell = [&](const cFileStore::SheetCell& which) { return store->GetFromCache("pics/sheet.png", which); };

  EXPECT_EQ(cell({.col = 1}).Pixel(0, 0), CellColor(2));
  EXPECT_EQ(cell({.row = 1, .col = 1}).Pixel(0, 0), CellColor(5));
  EXPECT_EQ(cell({.flipX = true}).Pixel(CELL - 1, 0), CellColor(1));
  EXPECT_EQ(cell({.flipY = true}).Pixel(0, CELL - 1), CellColor(1));
  EXPECT_EQ(cell({.flipX = true, .flipY = true}).Pixel(CELL - 1, CELL - 1), CellColor(1));
  EXPECT_EQ(cell({.col = 2}).Pixel(0, 0), 0xFF000000) << "half a cell counts as outside";
  EXPECT_EQ(cell({.row = 2}).Pixel(0, 0), 0xFF000000);
  EXPECT_EQ(store->GetFromCache("pics/unknown.png", {.col = 1}).Bounds(), Rect(0, 0, 1, 1));
}

TEST_F(FileStore, KeepsLoadedPicturesApartFromTheirCopiesUntilItIsCleared) {
  Serve("pics/own.png", Sheet(1, 1).EncodePng());
  const auto store = Preload(R"(<list><image name="own.png"/></list>)");
  int loads = 0;
  const auto load = [&] { store->LoadImage("item.png", Weak([&] { ++loads; })); };

  ServeFailure("item.png");
  load();
  Clock::Advance(0);
  EXPECT_EQ(loads, 0);
  Serve("item.png", Sheet(1, 1).EncodePng());
  load();
  Clock::Advance(0);
  load();
  EXPECT_EQ(loads, 2) << "the second comes from the cache, within the call";

  store->GetFromCache("item.png").SetPixel(0, 0, 0xFF123456);
  EXPECT_EQ(store->GetFromCache("item.png").Pixel(0, 0), CellColor(1));
  store->ClearStore();
  EXPECT_FALSE(store->isBitmapCached("item.png"));
  EXPECT_TRUE(store->isBitmapCached("pics/own.png"));
}

TEST_F(FileStore, CutsTheCitysTilesAndBuildings) {
  Serve("tiles.png", Sheet(2, 2).EncodePng());
  Serve("hall.png", Sheet(2, 1).EncodePng());
  Store().LoadBuilding("tiles.png", {"tile", CELL, CELL, 2});
  Store().LoadBuilding("hall.png", {"building", CELL, CELL});
  Clock::Advance(0);

  // Frames count from 1 along the rows: frame 3 is the first cell of the second row. Frame 5 lies
  // past the four cells and gives a transparent picture of cell size.
  EXPECT_EQ(Store().GetFromCache("tiles.png", {.building = "tile", .frame = 3}).Pixel(0, 0), CellColor(3));
  const Picture beyond = Store().GetFromCache("tiles.png", {.building = "tile", .frame = 5});
  EXPECT_EQ(beyond.Bounds(), Rect(0, 0, CELL, CELL));
  EXPECT_EQ(beyond.Pixel(0, 0), 0u);
  EXPECT_FALSE(Store().isBitmapCached("hall.png"));
  EXPECT_EQ(Store().GetFromCache("hall.png", {.building = "pic"}).Width(), CELL);
  const Picture contour = Store().GetFromCache("hall.png", {.building = "contour"});
  EXPECT_EQ(contour.Width(), CELL - 1);
  EXPECT_EQ(contour.Pixel(0, 0), CellColor(2));
}

TEST_F(FileStore, FetchesAModelOnceAndAnswersEveryoneInOrder) {
  ServeFigure({.sheetDelayMs = 100});
  Ask("a");
  Ask("b");
  Clock::Advance(50);
  // At 50 ms the model file is in but the sheet is not, so c gets its info within the call and its
  // frames at 100 ms with the others. d, asking after that, gets both at once.
  Ask("c");
  EXPECT_EQ(TakeAnswers(), "a:info b:info c:info");
  Clock::Advance(50);
  Ask("d");
  EXPECT_EQ(TakeAnswers(), "a:frames b:frames c:frames d:info d:frames");
  EXPECT_EQ(FetchCount(FIGURE), 1);
  EXPECT_EQ(FetchCount(FIGURE_SHEET), 1);
}

TEST_F(FileStore, AnswersARequestMadeFromWithinAnAnswer) {
  ServeFigure();
  // The nested early request is given the known info at once, ahead of b. Its frames wait their
  // turn behind b, and late, which is asked while the frames are being handed out, still gets them
  // in that round.
  Store().LoadModel(FIGURE, Weak([this](const ModelAnswer& answer) { Ask(answer.info ? "early" : "late"); }));
  Ask("b");
  Clock::Advance(0);
  EXPECT_EQ(TakeAnswers(), "early:info b:info late:info b:frames early:frames late:frames");
}

TEST_F(FileStore, ReportsAFailedModelAndFetchesItAgain) {
  Serve(FIGURE, "<MODEL");
  Ask("a");
  Clock::Advance(0);
  EXPECT_EQ(TakeAnswers(), "a:failed");

  ServeFigure();
  ServeFailure(FIGURE_SHEET);
  Ask("b");
  Clock::Advance(0);
  EXPECT_EQ(TakeAnswers(), "b:info b:failed");

  ServeFigure();
  Ask("c");
  Clock::Advance(0);
  EXPECT_EQ(TakeAnswers(), "c:info c:frames");
  EXPECT_FALSE(frames->movies.empty());
}

TEST_F(FileStore, AnswersOldAndNewRequestsWhenAFileIsUnloadedInMidLoad) {
  ServeFigure({.sheetDelayMs = 100});
  Ask("a");
  Clock::Advance(50);
  Store().UnloadModel(FIGURE);
  Ask("b");
  Clock::Advance(200);
  EXPECT_EQ(TakeAnswers(), "a:info b:info a:frames b:frames");
}

TEST_F(FileStore, UnloadsAllModelsButThePointer) {
  ServeFigure();
  Ask("a");
  Clock::Advance(0);
  Store().UnloadModels();
  // The shared set is emptied in place, so whoever still holds it loses the pictures too.
  EXPECT_TRUE(frames->allFrames.empty());
  TakeAnswers();
  Ask("b");
  Ask("pointer", cFileStore::POINTER_MODEL);
  // b must wait for a new fetch, whereas the pointer's model was spared and answers within the
  // call.
  EXPECT_EQ(TakeAnswers(), "pointer:info pointer:frames");
  EXPECT_FALSE(frames->allFrames.empty());
}

TEST_F(FileStore, CutsAModelAsItsFirstRequestAsks) {
  const auto cut = [&](const QString& type, const QString& keys, const ModelCutting& cutting) {
    // The cutting is settled by the first request, so the file is unloaded before each case.
    Store().UnloadModel(FIGURE);
    ServeFigure({.attributes = "TYPE='" + type + "'", .animations = {{"A", keys}}});
    Ask("", FIGURE, cutting);
    Clock::Advance(0);
    return frames->movies["A"].frames.join(',');
  };

  EXPECT_EQ(cut("", "1,2,3,4,5", {}), "5");
  // The default cutting keeps the last key of an ordinary animation, but two from the middle of a
  // SPELL, or all of them when there are just one or two.
  EXPECT_EQ(cut("SPELL", "1,2,3,4,5", {}), "3,4");
  EXPECT_EQ(cut("SPELL", "1,2", {}), "1,2");
  EXPECT_EQ(cut("SPELL", "1", {}), "1");

  EXPECT_EQ(cut("", "6,4_,6,99", {cModel::OPTIMIZATION_MEMORY, false}), "6,4_,6,99");
  EXPECT_EQ(frames->allFrames["6"].frames[0].Pixel(0, 0), CellColor(6));
  // 4_ is cell 4 mirrored. With OPTIMIZATION_MEMORY frames[0] stays empty and frames[1] has the
  // unmirrored cell; with OPTIMIZATION_PERFORMANCE frames[0] holds the mirrored picture, its
  // colour at the right edge.
  EXPECT_EQ(frames->allFrames["4_"].frames[1].Pixel(0, 0), CellColor(4));
  EXPECT_FALSE(frames->allFrames["4_"].frames[0]);
  EXPECT_EQ(frames->allFrames["99"].frames[0].Bounds(), Rect(0, 0, CELL, CELL));

  cut("", "4_", {cModel::OPTIMIZATION_PERFORMANCE, false});
  EXPECT_EQ(frames->allFrames["4_"].frames[0].Pixel(CELL - 1, 0), CellColor(4));
}

TEST_F(FileStore, ReadsWhatAModelFileSaysOfShotsAndStages) {
  Serve("bolt.xml", R"(<M PARABOLA="30" FRAMES="1" SPELL_STAGE="MOVE"><SHOOT NAME="UP" X="3" Y="-4"/>
    <MISSILE FILE="m.xml"/><EFFECT FILE="e.xml"/><EXTERNAL FILE="1.xml"/><EXTERNAL FILE="2.xml"/></M>)");
  ModelInfo info;
  Store().LoadModel("bolt.xml", Weak([&](const ModelAnswer& answer) {
                      if (answer.info) info = *answer.info;
                    }));
  Clock::Advance(0);
  EXPECT_EQ(info.parabola, 30);
  // FRAMES="1" is read as isStatic.
  EXPECT_TRUE(info.isStatic);
  EXPECT_EQ(info.shoots["UP"], Point(3, -4));
  EXPECT_THAT((QStringList{info.spellStage, info.missile, info.effect} + info.external),
              ElementsAre("MOVE", "m.xml", "e.xml", "1.xml", "2.xml"));
}

}  // namespace
