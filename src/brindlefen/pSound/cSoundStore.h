#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "brindlefen/pSound/cSound.h"
#include "platform/base/Xml.h"

class cMain;

// Finds sounds in the sound list, loads them and keeps them by their path below the images root.
class cSoundStore {
 public:
  static constexpr auto SOUND_EVENT_TYPE_BATTLE = "battle";
  static constexpr auto SOUND_EVENT_TYPE_BATTLE_WIN = "battle_win";
  static constexpr auto SOUND_EVENT_TYPE_BATTLE_LOSE = "battle_lose";

  // Called exactly once, within the call when the answer is known; the sound is empty when there is none.
  using OnSound = Callback<const Ref<cSound>&>;

  // `list` gives the catalogue's list of sounds, which is empty until the catalogue has been read.
  static void Init(cMain& main, Function<XmlNode()> list);

  static void GetSpellSound(cMain& main, const QString& spell, const QString& stage, OnSound onSound);
  static void GetModelSound(cMain& main, const QString& code, const QString& action, OnSound onSound);
  static void GetBuildingSound(cMain& main, const QString& type, OnSound onSound);
  // One of the event's sounds, at random.
  static void LoadEventSound(cMain& main, const QString& event, OnSound onSound);
  static void LoadModelSounds(cMain& main, const QString& code, Callback<> onDone = {});
  static void UnloadModelSounds(cMain& main, const QString& code, Callback<> onDone = {});
  // The SOUND elements of the list.
  static std::vector<XmlNode> GetSpellSoundData(cMain& main, const QString& spell, const QString& stage);
  static std::vector<XmlNode> GetModelSoundData(cMain& main, const QString& code, const QString& action);

  static void LoadSound(const QString& path, bool needLoop, OnSound onSound);
  static void StoreSound(const QString& path, const Ref<cSound>& sound);
  static void UnloadSound(const QString& path);
  static void UnloadSound(const QStringList& paths);
  static bool IsSoundCached(const QString& path);
  static Ref<cSound> GetFromCache(const QString& path);
  static int GetCount();
  // From 0 to 1; the options are not written.
  static void ChangeVolume(double volume);

  // The channel on which each file is playing. Removing one stops it.
  static void AddSoundChannel(const QString& path, const Ref<SoundChannel>& channel);
  static void RemoveSoundChannel(const QString& path);
  static Ref<SoundChannel> GetSoundChannel(const QString& path);
};
