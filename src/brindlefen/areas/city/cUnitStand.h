#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Xml.h"

class cModel;

// A unit's model before the background of the city's troops.
class cUnitStand : public cControlBase {
 public:
  static constexpr double WIDTH = 100, HEIGHT = 130;

  // The callback may run within the call.
  cUnitStand(cMain& main, const XmlNode& layout, const XmlNode& unit, Callback<> onModelLoaded = {});
  ~cUnitStand() override;

  const Ref<cModel>& GetModel() const { return model_; }

 private:
  Ref<cModel> model_;
};
