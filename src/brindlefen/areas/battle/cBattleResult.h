#pragma once

#include <QStringList>

#include "brindlefen/areas/battle/BattleOutcome.h"
#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pLocalization/Translate.h"

class cSound;

// The contents of the window that ends a battle. It also plays the fanfare, and boasts on the player's wall.
class cBattleResult : public cControlBase {
 public:
  struct Options {
    bool isDemo = false;
    Value params;
  };

  cBattleResult(cMain& main, const Options& options);
  ~cBattleResult() override;

  // The first for its close button; the second for its end by whatever means.
  void SetOnClose(Callback<> onClose) { onClose_ = std::move(onClose); }
  void SetOnGone(Callback<> onGone) { onGone_ = std::move(onGone); }

 protected:
  void TearDown() override;

 private:
  void AddTabs();
  void AddCloseButton(bool isDemo);
  void PostNewLevel() const;
  void PostVictory() const;
  // The picture is for Facebook, and the group's address follows the values on VK.
  void Post(const char* vkText, const char* facebookText, QStringList values, const QString& picture) const;
  void PlaySound();
  void RemoveSound();

  const battle::Outcome outcome_;
  Ref<cSound> battleSound_;
  Callback<> onClose_;
  Callback<> onGone_;
};
