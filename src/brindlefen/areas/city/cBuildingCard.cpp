/*
 * Stacks a building's description, picture, name and an OK button in one draggable modal window,
 * all within the constructor. Each part is placed from the bottom of the one before it, so long
 * texts push the rest down.
 */
#include "brindlefen/areas/city/cBuildingCard.h"

#include "brindlefen/areas/city/CityWidgets.h"
#include "brindlefen/pControls/Ui.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 290, HEIGHT = 260;

cWindow::Options FrameFor(const Value& buildingType) {
  cWindow::Options options = city::ModalWindow(320, 320, NameOf("building", buildingType));
  options.box.isDraggable = true;
  return options;
}

}  // namespace

cBuildingCard::cBuildingCard(cMain& main, const XmlNode& layout, const Value& buildingType)
    : cWindow(main, FrameFor(buildingType)) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  const auto text = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_SIMPLE, TextOf("building", buildingType), 0, WIDTH);
  // The picture starts no higher than 90: a text ending at 60 leaves it at 90, one ending at 120
  // moves it to 130.
  const auto tile = city::Tile(*contents, layout, buildingType, {0, std::max(Round(text->Bottom()) + 10, 90.0)});
  tile->SetBorder(cBorder::TYPE_10);
  ui::CenterX(*tile, WIDTH);
  const auto name =
      ui::CenteredInert(*contents, cTextF::TEXT_TYPE_MINI, NameOf("building", buildingType), tile->Bottom(), WIDTH);
  // The button keeps to the bottom of the contents unless the name reaches too far down; then it
  // follows 10 below the name, even past HEIGHT.
  const double buttonY = std::max(Round(name->Bottom()) + 10, HEIGHT - ui::BUTTON_HEIGHT - 5);
  ui::CenterX(*ui::OkButton(*contents, Weak([this] { Destroy(); }), {0, buttonY}), WIDTH);
  SetContents(contents);
}
