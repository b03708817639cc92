/*
 * Lays out eight hunting regions as clickable pictures with captions, two rows of four. A click
 * opens a dialog that asks for the kind of opponent and an optional siege, and the answer goes to
 * the lobby module as a single command. The region's id runs through all of it, choosing the
 * picture, the texts and the value sent.
 */
#include "brindlefen/areas/lobby/cLobbyHunt.h"

#include "brindlefen/areas/lobby/LobbyDialogs.h"
#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/display/Bitmap.h"

namespace {

constexpr double WIDTH = 740, REGION_WIDTH = 170, PICTURE_HEIGHT = 150, TEXT_HEIGHT = 90, GAP = 12;
// Region ids in the order they appear on screen; 1 is not among them.
constexpr int ROWS[2][4] = {{0, 2, 3, 4}, {5, 6, 7, 8}};

}  // namespace

cLobbyHunt::cLobbyHunt(cMain& main) : cControlBase(main) {
  ClipTo(WIDTH, 614);
  ui::Centered(*this, cTextF::TEXT_TYPE_TITLE, _(this, "Где будем охотиться?"), 10, WIDTH);
  // Centres the four columns: (740 - 680 - 36) / 2 = 12, so they start at 12, 194, 376 and 558.
  // The second row begins at 45 + 252 = 297.
  const double left = (WIDTH - 4 * REGION_WIDTH - 3 * GAP) / 2;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 4; ++column) {
      const auto region = AddChild(MakeRegion(ROWS[row][column]));
      region->MoveTo(left + column * (REGION_WIDTH + GAP), 45 + row * (PICTURE_HEIGHT + TEXT_HEIGHT + GAP));
    }
  }
}

Ref<cControlBase> cLobbyHunt::MakeRegion(int id) {
  const auto region = New<cControlBase>(main_, {.width = REGION_WIDTH, .height = PICTURE_HEIGHT + TEXT_HEIGHT});
  const auto frame = region->Add<cControlBase>({.width = REGION_WIDTH, .height = PICTURE_HEIGHT, .border = 11});
  const QString path = ServerFile("pics/bg/ico/", QString::number(id), ".jpg");
  // Starts out empty, so the region can be shown and clicked before its image has loaded.
  const auto picture = frame->AddChild(New<Bitmap>(Picture(), true), 0, 0);
  // The handler is tied to the frame, which holds the bitmap as its child, so the plain pointer is
  // not used after the frame is gone. Centring waits for the image because its size is unknown
  // until then.
  main_.GetStore()->LoadImage(path, frame->Weak([picture = picture.Get()](const Picture& image) {
    picture->SetPicture(image);
    ui::Center(*picture, {0, 0, REGION_WIDTH, PICTURE_HEIGHT});
  }));
  region->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                       .text = TextOf("huntregion", id),
                       .y = PICTURE_HEIGHT + 4,
                       .width = REGION_WIDTH,
                       .size = 11,
                       .align = Align::Center});
  ui::HandCursor(main_, *region);
  // Set on the whole region, so the caption reacts like the picture.
  region->On(Event::RELEASE, Weak([this, id] { CreatHunterDialogWindow(id); }));
  return region;
}

// The siege box is read when a button is pressed, not when the dialog opens. Both choices send the
// same command with 0 for monsters or 1 for a hero, and cancelling has no handler.
void cLobbyHunt::CreatHunterDialogWindow(int id) {
  const auto contents = New<cControlBase>(main_, {.width = 270, .height = 70});
  const auto siege = contents->Add<cCheckbox>({.box = {.x = 60}, .text = _(this, "Осада крепости")});
  auto& lobby = main_.Module<cLobby>();
  const Markup caption = _(this, "Вы выбрали для охоты") + "<br>" + NameOf("huntregion", id) + "<br>" +
                         _(this, "На кого будете охотиться?");
  lobby::ShowButtonDialog(main_, caption, contents,
                          {{_(this, "Монстры"), contents->Weak([&lobby, id, siege = siege.Get()] {
                              lobby.CommandPlayerVsEnviroment(id, 0, siege->IsChecked() ? 1 : 0);
                            })},
                           {_(this, "Герой"), contents->Weak([&lobby, id, siege = siege.Get()] {
                              lobby.CommandPlayerVsEnviroment(id, 1, siege->IsChecked() ? 1 : 0);
                            })},
                           {_(this, "Отмена"), {}}});
}
