#pragma once

#include "brindlefen/areas/city/TroopPrice.h"
#include "brindlefen/pControls/cControlBase.h"

class cModel;
class cTextF;

// One dwelling in the fort: its unit with its statistics, how many are hired and what the next one costs.
class cFortCard : public cControlBase {
 public:
  using WorksFor = class cBuildingFort;

  static constexpr double WIDTH = 381, HEIGHT = 138;

  // `dwelling` is its entry in the fort's list. The callback may run within the call.
  cFortCard(cMain& main, const XmlNode& layout, const Value& dwelling, Callback<> onModelLoaded);
  ~cFortCard() override;

  Value GetUnitType() const { return dwelling_["tuid"]; }
  QString GetUnitCode() const { return unit_["@CODE"].Text(); }
  const Ref<cModel>& GetModel() const { return model_; }

  void ShowHired(double hired, double freeCharisma);

 private:
  bool IsBuilt() const { return dwelling_["bid"].Truthy(); }
  Ref<cTextF> AddCaption(const Markup& html, double y);
  void AddStatistics();
  Ref<cTextF> AddStatistic(int row, const char* parameter, const char* icon, const QString& value);
  void HandleClick(const Event& event);

  Value dwelling_;
  XmlNode unit_;
  city::TroopPrice price_;
  Ref<cModel> model_;
  Ref<cTextF> hiredLabel_;
  Ref<cTextF> charismaValue_;
};
