#pragma once

#include "brindlefen/pControls/cControlBase.h"

class Bitmap;
class cInfo;

// The chosen hero's small portrait between the bars of the army's health and of mana, with its tooltip and its menu.
class cHeroBox : public cControlBase {
 public:
  using WorksFor = cInfo;

  static constexpr double WIDTH = 68, HEIGHT = 32;

  explicit cHeroBox(cMain& main);

  void LoadPortrait();
  void SetArmyBar(double share) { SetBar(*armyBar_, share); }
  void SetManaBar(double share) { SetBar(*manaBar_, share); }
  // The hero's shares of healthy units and of mana, from 0 to 1.
  double GetHeroHP() const;
  double GetHeroMP() const;

 private:
  Ref<Bitmap> AddBar(const QString& picture, bool isRight);
  static void SetBar(Bitmap& bar, double share);

  Markup TooltipText() const;
  double HealSeconds() const;
  void HandleClick(const Event& event);
  void ShowHeroMenu();
  void ViewBattleWindow();

  Ref<Bitmap> portrait_;
  Ref<Bitmap> armyBar_;
  Ref<Bitmap> manaBar_;
  QString portraitPath_;
  WeakRef<cControlBase> menu_;
};
