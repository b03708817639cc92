/*
 * Loads an effect's picture, then its sound, and plays both at a point. PlayEffect belongs after
 * Init has called back, since sound_ is set just before that; without a sound the effect plays
 * silently.
 */
#include "brindlefen/areas/battlefield/cEffect.h"

#include "brindlefen/areas/battlefield/cFieldBattle.h"
#include "brindlefen/pSound/cSoundStore.h"
#include "brindlefen/pUtils/cFileLoader.h"

cEffect::cEffect(cMain& main, const Options& options) : cFieldModel(main, options) {}

cEffect::~cEffect() = default;

void cEffect::Init(const QString& type, Callback<> onLoaded) {
  const auto takeSound = [this, onLoaded](const Ref<cSound>& sound) {
    sound_ = sound;
    // The path is recorded only if there is a sound and the battle's records still exist.
    if (const auto records = GetRecords(); sound && records) records->SaveEffectSoundPath(sound->GetFileName());
    onLoaded();
  };
  SetImage(ServerFile("pics/spells/", type, ".xml"),
           Weak([=, this] { cSoundStore::GetSpellSound(main_, type, ANIM_TYPE_SPELL, Weak(takeSound)); }));
}

void cEffect::PlayEffect(Point point, Callback<> UpCallback) {
  StandOn(point);
  if (sound_) sound_->Play();
  PerformAndVanish(ANIM_TYPE_SPELL, std::move(UpCallback));
}
