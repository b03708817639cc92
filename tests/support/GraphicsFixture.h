/*
 * Starts a client over a small made-up figure and gives tests the means to serve files, count
 * fetches, load the figure and run frames. FigureXml and Sheet share CELL and a row length of
 * four, so the colour of a pixel tells which frame is drawn. Whatever a model will fetch has to be
 * served before the clock runs its requests.
 */
#pragma once

#include <gmock/gmock.h>

#include "brindlefen/cMain.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/display/Stage.h"
#include "tests/support/ClientTest.h"

// A started client, with small sheets and models whose every cell can be told by one pixel.
class GraphicsFixture : public ClientTest, public Object {
 protected:
  static constexpr int CELL = 20;
  static constexpr auto FIGURE = "test/figure.xml";
  static constexpr auto FIGURE_SHEET = "test/figure.png";

  struct FigureFile {
    QString attributes;
    std::map<QString, QString> animations = {{"STAY", "1,2"}, {"MOVE", "1,2"}, {"ATTACK_STR", "3,4,5"},
                                             {"TURN", "3,4"}, {"DIE", "6,7"},  {"IDLE", "8"}};
    int sheetDelayMs = 0;
  };

  // The files are set before Main(), whose first call starts the client. The list of requests is
  // cleared last, so that FetchCount leaves out what start-up fetched.
  explicit GraphicsFixture(TestClient::Options options = {.start = "boot"}) : ClientTest(std::move(options)) {
    Serve(cFileStore::POINTER_MODEL, FigureXml(FigureFile()));
    ServeFigure();
    Main();
    client.Server().requested.clear();
  }

  static Color CellColor(int number) { return 0xFF000000 | number; }

  // The top left quarter of each cell has the cell's colour.
  static Picture Sheet(int columns, int rows) {
    Picture sheet(columns * CELL, rows * CELL);
    for (int cell = 0; cell < columns * rows; ++cell) {
      // With four columns, index 5 fills the 10 x 10 square at (20, 20) with colour 6, as frames
      // count from 1.
      sheet.Fill({cell % columns * CELL, cell / columns * CELL, CELL / 2, CELL / 2}, CellColor(cell + 1));
    }
    return sheet;
  }

  static QByteArray FigureXml(const FigureFile& file) {
    QString xml =
        QString("<MODEL FILE='%1' WIDTH='%2' HEIGHT='%2' INROW='4' BPOINTX='6' BPOINTY='18' MOVESPEED='10' %3>")
            .arg(FIGURE_SHEET, QString::number(CELL), file.attributes);
    for (const auto& [name, frames] : file.animations) {
      xml += QString("<ANIMATION NAME='%1' SPEED='100' FRAMES='%2'/>").arg(name, frames);
    }
    return (xml + "</MODEL>").toUtf8();
  }

  void Serve(const QString& path, const QByteArray& bytes, double delayMs = 0) {
    client.Server().SetFile(path, {.bytes = bytes, .delayMs = delayMs});
  }
  void ServeFailure(const QString& path) { client.Server().SetFile(path, {.fails = true}); }
  void ServeFigure() { ServeFigure(FigureFile()); }
  void ServeFigure(const FigureFile& file) {
    Serve(FIGURE, FigureXml(file));
    // Four columns match INROW, and two rows give the eight cells that the default animations
    // name.
    Serve(FIGURE_SHEET, Sheet(4, 2).EncodePng(), file.sheetDelayMs);
  }
  // Counts requests that contain the path, so a longer path around it counts too.
  int FetchCount(const QString& path) { return client.Server().requested.filter(path).size(); }

  cFileStore& Store() { return *Main().GetStore(); }

  // Loaded, on the display, and never idling.
  template <class Model = cModel>
  Ref<Model> Figure(const cModel::Options& options = {}) {
    const Ref<Model> model = Main().AddChild(New<Model>(Main(), options));
    model->ToggleIdleAnimation(false);
    model->SetImage(FIGURE);
    // Runs what is already due without moving time on.
    Clock::Advance(0);
    return model;
  }

  void RunFrames(int count) {
    // The handler writes to a local, so the subscription must end with this call.
    const Subscription counting = Stage::Get().Listen(Event::FRAME, Weak([&count] { --count; }));
    while (count > 0) Clock::Advance(1);
  }

  static void SetSetting(const QString& name, const Value& value) {
    cGameOptions::SetOptions("settings", {{name, value}});
  }
};
