/*
 * Builds the buttons, tiles and window options that the city's windows have in common. The
 * pictures go through LoadOnce, which answers at once for a cached file and otherwise hands the
 * callback to the store. Tile joins the pieces: it finds the building's layout element by name,
 * takes its place on the screen, and gets its pixels when the sheet is there.
 */
#include "brindlefen/areas/city/CityWidgets.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "platform/display/Bitmap.h"

namespace city {
namespace {

// With an empty file name onLoaded is not called at all. For a cached file it runs before this
// returns, so callers must have everything it uses ready.
void LoadOnce(cMain& main, const QString& file, const cFileStore::BuildingSettings& settings, Callback<> onLoaded) {
  if (file.isEmpty()) return;
  if (main.GetStore()->isBitmapCached(file)) return onLoaded();
  main.GetStore()->LoadBuilding(file, settings, std::move(onLoaded));
}

}  // namespace

cWindow::Options ModalWindow(double width, double height, const std::optional<Markup>& caption) {
  return {.caption = caption,
          .captionColor = cTextF::GOLD,
          .flags = cWindow::FLAG_NEED_CENTER,
          .box = {.width = width, .height = height, .shadow = true, .isModal = true, .OnEscClose = [] {}}};
}

Ref<cButton> CloseButton(cControlBase& window, double width) {
  return ui::CancelButton(window, window.Weak([&window] { window.Destroy(); }),
                          {width - ui::OK_BUTTON_WIDTH - CLOSE_MARGIN, CLOSE_MARGIN});
}

// The place is taken from the close button, 29 to its left, so that button must already stand
// where it belongs.
void DismissButton(cControlBase& window, const DisplayObject& closeButton, const Markup& question) {
  cMain& main = window.GetMain();
  const auto ask = window.Weak([&main, question] {
    // The question is tied to the window, but the command to main, so the two do not share an
    // owner.
    ui::Confirm(main, question, main.Weak([&main] { main.Module<cCity>().CommandDismissUnits(); }), 120);
  });
  ui::SkinButton(window, "gui/buttons/logs/clear/*.gif", ask, closeButton.Position() - Point(29, 0),
                 _(&window, "Уволить юнитов для повторного найма"));
}

// The catalogue turns the type into a name, and the first element with that name wins.
XmlNode LayoutElementOf(cMain& main, const XmlNode& layout, const Value& buildingType) {
  const QString name = main.GetData()->Building(buildingType)["@NAME"].Text();
  // Without this, a type with no name could match an element whose name is empty.
  if (name.isEmpty()) return {};
  for (const XmlNode& element : layout.Children("BUILDING")) {
    if (element["@NAME"].Text() == name) return element;
  }
  return {};
}

void LoadTiles(cMain& main, const XmlNode& layout, Callback<> onLoaded) {
  const cFileStore::BuildingSettings sheet{.type = "tile",
                                           .width = layout["@TILEWIDTH"].Int(),
                                           .height = layout["@TILEHEIGHT"].Int(),
                                           .inrow = layout["@TILEINROW"].Int()};
  LoadOnce(main, layout["@TILEFILE"].Text(), sheet, std::move(onLoaded));
}

void LoadUnitBackground(cMain& main, const XmlNode& layout, Callback<> onLoaded) {
  LoadOnce(main, layout["@FONEFILE"].Text(), {.type = "unitfone"}, std::move(onLoaded));
}

// A layout that gives no size gets tiles of 150 by 70.
Point TileSize(const XmlNode& layout) { return {layout["@TILEWIDTH"].Int(150), layout["@TILEHEIGHT"].Int(70)}; }

Ref<cControlBase> Tile(cControlBase& parent, const XmlNode& layout, const Value& buildingType, Point at) {
  cMain& main = parent.GetMain();
  const Point size = TileSize(layout);
  const auto tile = parent.Add<cControlBase>({.x = at.x, .y = at.y, .width = size.x, .height = size.y});
  const XmlNode element = LayoutElementOf(main, layout, buildingType);
  // A building that the layout does not draw keeps an empty tile, so its neighbours' places do not
  // depend on it.
  if (!element) return tile;

  const auto picture = tile->AddChild(New<Bitmap>(Picture(), true));
  // The bitmap is added empty and filled here, at once or later. The frame number is read now and
  // kept for that moment.
  LoadTiles(main, layout, tile->Weak([&main, picture, layout, frame = element["@TILE"].Int()] {
    picture->SetPicture(
        main.GetStore()->GetFromCache(layout["@TILEFILE"].Text(), {.building = "tile", .frame = frame}));
  }));
  return tile;
}

void ShowUnitPanel(cMain& main, const Value& unitType) {
  cGameData& data = *main.GetData();
  data.ShowUnitPanel({{"unit", {{"id", unitType}}}, {"button", true}});
}

}  // namespace city
