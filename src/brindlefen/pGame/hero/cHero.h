#pragma once

#include "brindlefen/cModuleBase.h"

// The chosen hero: its state, its commands and its window.
class cHero : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_HERO;

  using cModuleBase::cModuleBase;

  static constexpr int ROLE_ADMINISTRATOR = 3;

  int GetHeroId() const;
  int GetHeroClanId() const;
  int GetHeroChatRole() const;
  QString GetHeroName() const;
  Value GetHeroCharisma() const;
  void ClearHeroInfo();
  void Hide();

  void CommandMakeHeroWindow(const Value& data = nullptr);
  void CommandLoadDress(int id);
  void CommandLoadSkills(int id);
  void CommandLoadMagic(int id);
  void CommandLoadAllSaves(int id);
  void CommandCompass();
  void CommandPartyInfo();

  void SetHeroInfo(const Value& params);
  int GetHeroPartyId() const;
  void SetShortcutsData(const Value& list);
  void MakeShortcuts();
};
