#include "brindlefen/pControls/cCapture.h"

#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/display/Bitmap.h"

cCapture::cCapture(cMain& main, const Options& options) : cControlBase(main, options.box), request_(options.request) {
  On(Event::RELEASE, Weak([this] { Load(); }));
  Load();
}

void cCapture::Load() {
  const auto show = Weak([this](const LoadedFile& file) {
    RemoveChild(picture_);
    picture_ = AddChild(New<Bitmap>(file.picture), 1, 1);
  });
  cFileLoader::Load(request_, {.onSuccess = show, .dataFormat = cFileLoader::DataFormat::Binary});
}
