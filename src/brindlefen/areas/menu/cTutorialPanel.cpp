/*
 * Builds the adviser's panel from a head with the level list and buttons and a body with picture
 * and text, and reports presses through the callbacks it was given. It chooses no tip itself;
 * ShowTip hands one in. Its place goes to the game options after a drag and is read back when the
 * next panel is built.
 */
#include "brindlefen/areas/menu/cTutorialPanel.h"

#include "brindlefen/areas/menu/cTutorial.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cGameOptions.h"

namespace {

constexpr double WIDTH = 236, HEIGHT = 270, HEAD_HEIGHT = 30;
constexpr Rect PICTURE_AREA = {28, 10, 180, 100};
constexpr auto PANEL_NAME = "adviser";

// Runs before the base class is built, so there is no panel to capture yet; storePlace finds it by
// name when a drag ends. The constructor must therefore set the same PANEL_NAME.
BoxOptions PanelBox(cMain& main) {
  const auto storePlace = [&main] {
    const auto panel = main.GetAppSprite()->ChildByName(PANEL_NAME);
    if (panel) cGameOptions::SetOptions("tutorial", {{"x", panel->X()}, {"y", panel->Y()}});
  };
  const Value stored = cGameOptions::GetOption("tutorial");
  return {.x = stored["x"].Number(),
          .y = stored["y"].Number(),
          .width = WIDTH,
          .height = HEIGHT,
          .shadow = true,
          .isDraggable = true,
          .OnStopDrag = main.Weak(storePlace)};
}

}  // namespace

cTutorialPanel::cTutorialPanel(cMain& main, const Options& options)
    : cControlBase(main, PanelBox(main)), levels_(options.levels) {
  SetName(PANEL_NAME);
  const auto body = Add<cControlBase>({.y = HEAD_HEIGHT, .width = WIDTH, .height = HEIGHT - HEAD_HEIGHT, .border = 14});
  body->SetStoneBackground();
  picture_ = body->AddChild(New<Bitmap>());
  picture_->SetClip(Rect(0, 0, PICTURE_AREA.width, PICTURE_AREA.height));
  picture_->MoveTo(PICTURE_AREA.TopLeft());
  text_ = body->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                             .x = 6,
                             .y = PICTURE_AREA.Bottom() + 4,
                             .width = WIDTH - 28,
                             .fixedSize = true});
  // The text starts at 10 + 100 + 4 = 114, which leaves it 240 - 114 - 6 = 120 of the body's
  // height.
  scrollbar_ = ui::Scroll(*body, text_, body->Height() - text_->Y() - 6);
  AddHead(options);  // last, so that its list opens over the tip
}

void cTutorialPanel::AddHead(const Options& options) {
  const auto head = Add<cControlBase>({.width = WIDTH, .height = HEAD_HEIGHT, .border = 14});
  head->SetStoneBackground();
  ui::Center(*ui::Title(*head, _(this, "Советник")), {0, 0, WIDTH, HEAD_HEIGHT});
  ui::SkinButton(*head, "gui/buttons/left/16/", Unowned([page = options.onPage] { page(-1); }), {WIDTH - 61, 7});
  ui::SkinButton(*head, "gui/buttons/right/16/", Unowned([page = options.onPage] { page(1); }), {WIDTH - 43, 7});
  ui::CloseCross(*head, options.onClose, {WIDTH - 23, 7});

  levelsList_ = Add<cList>({.box = {.x = 7, .width = 25}, .items = levels_, .numItems = 10, .textSize = 11});
  levelsList_->SetName("levels");
  ui::CenterY(*levelsList_, HEAD_HEIGHT);
  levelsList_->On(cList::CHANGE_VALUE, Weak([this, onLevel = options.onLevel] { onLevel(GetLevel()); }));
}

// An index in levels_ is also the row in the list, as both hold the same items. The false keeps
// the list from announcing the change; otherwise a level picked there would come back here through
// onLevel and SetTutorialsByLevel. An unknown level changes nothing.
void cTutorialPanel::ShowLevel(int level) {
  for (int index = 0; index < std::ssize(levels_); ++index) {
    if (levels_[index].data["id"] == level) return levelsList_->SetValue(index, {}, false);
  }
}

int cTutorialPanel::GetLevel() const { return levelsList_->GetParams()["id"].Int(); }

void cTutorialPanel::ShowTip(const Markup& html, const QString& pictureAddress) {
  text_->SetHtml(html);
  text_->SetScrollLine(1);
  scrollbar_->Redraw();
  picture_->SetPicture({});
  // Stored before the early return, so that a tip without a picture also voids a load still under
  // way. If the picture of tip A arrives when tip B is shown, the addresses differ and it is
  // dropped.
  pictureAddress_ = pictureAddress;
  if (pictureAddress.isEmpty()) return;
  const auto show = [this, pictureAddress](const LoadedFile& file) {
    if (pictureAddress == pictureAddress_) picture_->SetPicture(file.picture);
  };
  // An address without a scheme has no other root to count from.
  const QString root = pictureAddress.contains(':') ? QString() : main_.GetImagesRoot();
  cFileLoader::Load(root + pictureAddress, {.onSuccess = Weak(show)});
}
