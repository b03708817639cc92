/*
 * Connects the `hero` action to SetHeroInfo, which passes the payload to StoreParts.
 */
#include "brindlefen/pGame/hero/cHero.h"

cHero::cHero(cMain& main, const QString& moduleId) : cHeroCommands(main, moduleId) {}

cHero::~cHero() = default;

void cHero::EnumerateActions() { AddAction("hero", &cHero::SetHeroInfo); }

bool cHero::HandleError(int code, const Value& details) {
  // Any code but ERROR_AUTH_NEED returns false without asking the base class.
  return code == ERROR_AUTH_NEED && cModuleBase::HandleError(code, details);
}

void cHero::SetHeroInfo(const Value& data) { StoreParts(data); }

void cHero::ClearHeroInfo() { ClearParts(); }

void cHero::SetShortcutsData(const Value& list) { shortcutsData_ = list; }
