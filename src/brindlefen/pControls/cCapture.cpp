#include "brindlefen/pControls/cCapture.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/display/Bitmap.h"

cCapture::cCapture(cMain& main, const Options& options)
    : cControlBase(main, options.box), request_(options.request), box_(0, 0, Width(), Height()) {
  On(Event::RELEASE, Weak([this] { Load(); }));
  Load();
}

void cCapture::Load() {
  // The picture stands in the middle of the box, whatever size the server paints it.
  const auto show = Weak([this](const LoadedFile& file) {
    RemoveChild(picture_);
    picture_ = AddChild(New<Bitmap>(file.picture));
    ui::Center(*picture_, box_);
  });
  cFileLoader::Load(request_, {.onSuccess = show, .dataFormat = cFileLoader::DataFormat::Binary});
}
