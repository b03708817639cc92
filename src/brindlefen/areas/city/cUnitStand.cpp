/*
 * Places a unit's model over a background that may arrive later, and reports when the model has
 * loaded.
 */
#include "brindlefen/areas/city/cUnitStand.h"

#include "brindlefen/areas/battlefield/cNormalUnit.h"
#include "brindlefen/areas/city/CityWidgets.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/display/Bitmap.h"

cUnitStand::cUnitStand(cMain& main, const XmlNode& layout, const XmlNode& unit, Callback<> onModelLoaded)
    : cControlBase(main, {.width = WIDTH, .height = HEIGHT, .border = cBorder::TYPE_8}) {
  ClipTo(WIDTH, HEIGHT);
  SetChildrenMouseEnabled(false);
  const auto showBackground = Weak([this, file = layout["@FONEFILE"].Text()] {
    // Index 0 puts the background behind the model, whichever loads first.
    AddChildAt(New<Bitmap>(main_.GetStore()->GetFromCache(file, {.building = "unitfone"}), true), 0);
  });
  city::LoadUnitBackground(main, layout, showBackground);

  model_ = AddChild(New<cNormalUnit>(main));
  // Without a unit the model stays blank and onModelLoaded is not called.
  if (!unit) return;
  model_->SetImage(ServerFile("pics/units/", unit["@CODE"].Text(), ".xml"), Weak([this, onModelLoaded] {
                     // Brings the model's base point to (50, 116): one at (30, 90) moves the model
                     // to (20, 26).
                     model_->MoveTo(Point(WIDTH / 2, HEIGHT - 14) - model_->GetBasePoint());
                     onModelLoaded();
                   }));
}

cUnitStand::~cUnitStand() = default;
