/*
 * Looks sounds up by name in the catalogue's XML list, loads their files and answers through
 * callbacks. The lookups for spells, models and buildings insist on a single SOUND element, while
 * the one for events draws an element at random; Provide then answers from the cache or goes on to
 * LoadSound, which stores what it loaded. Playing channels are kept in a second map under the same
 * paths, which cSound fills and clears. Init has to run first, since lookups use its list and
 * loads its main object.
 */
#include "brindlefen/pSound/cSoundStore.h"

#include "brindlefen/cMain.h"
#include "brindlefen/pUtils/cFuncList.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"
#include "platform/base/Random.h"
#include "platform/base/Url.h"
#include "platform/storage/Files.h"

namespace {

struct Sounds {
  WeakRef<cMain> main;
  // Called anew for each lookup, so that a catalogue read after Init is still found.
  Function<XmlNode()> list;
  QHash<QString, Ref<cSound>> cache;
  QHash<QString, Ref<SoundChannel>> channels;
  int count = 0;
};

Sounds& TheSounds() { return PerRun<Sounds>(); }

// A group may occur several times in the list; its entries count as one sequence.
std::vector<XmlNode> EntriesNamed(cMain&, const char* group, const QString& name) {
  std::vector<XmlNode> entries;
  for (const XmlNode& occurrence : TheSounds().list().Children(group)) {
    for (const XmlNode& entry : occurrence.Children()) {
      if (entry["@NAME"].Text() == name) entries.push_back(entry);
    }
  }
  return entries;
}

XmlNode FirstEntry(cMain& main, const char* group, const QString& name) {
  const std::vector<XmlNode> entries = EntriesNamed(main, group, name);
  return entries.empty() ? XmlNode() : entries.front();
}

// Entries of the same name are tried in turn until one has the action, unlike FirstEntry, which
// stops at the first entry. The first action that matches ends the search, even when it holds no
// SOUND.
std::vector<XmlNode> SoundsOfAction(cMain& main, const char* group, const QString& name, const QString& action) {
  for (const XmlNode& entry : EntriesNamed(main, group, name)) {
    for (const XmlNode& child : entry.Children()) {
      if (child["@NAME"].Text() == action) return child.Children("SOUND");
    }
  }
  return {};
}

// Several sounds where one belongs name no file.
XmlNode OnlySound(const std::vector<XmlNode>& sounds) { return sounds.size() == 1 ? sounds.front() : XmlNode(); }

// Gives one node for each action of the model, an empty one where the action has no sound or
// several, which Provide then answers without a load.
std::vector<XmlNode> SoundsOfModel(cMain& main, const QString& code) {
  std::vector<XmlNode> sounds;
  for (const XmlNode& action : FirstEntry(main, "MODELS", code).Children()) {
    sounds.push_back(OnlySound(action.Children("SOUND")));
  }
  return sounds;
}

void Provide(const XmlNode& listed, const cSoundStore::OnSound& onSound) {
  const QString path = listed["@FILE"].Text();
  // Both cases are answered within the call, so a caller must be ready for its callback to run
  // before Provide returns.
  if (path.isEmpty() || cSoundStore::IsSoundCached(path)) return onSound(cSoundStore::GetFromCache(path));
  cSoundStore::LoadSound(path, listed["@REPEAT"].Text() == "1", onSound);
}

}  // namespace

void cSoundStore::Init(cMain& main, Function<XmlNode()> list) {
  TheSounds().main = &main;
  TheSounds().list = std::move(list);
}

std::vector<XmlNode> cSoundStore::GetSpellSoundData(cMain& main, const QString& spell, const QString& stage) {
  return SoundsOfAction(main, "SPELLS", spell, stage);
}

std::vector<XmlNode> cSoundStore::GetModelSoundData(cMain& main, const QString& code, const QString& action) {
  return SoundsOfAction(main, "MODELS", code, action);
}

void cSoundStore::GetSpellSound(cMain& main, const QString& spell, const QString& stage, OnSound onSound) {
  Provide(OnlySound(GetSpellSoundData(main, spell, stage)), onSound);
}

void cSoundStore::GetModelSound(cMain& main, const QString& code, const QString& action, OnSound onSound) {
  Provide(OnlySound(GetModelSoundData(main, code, action)), onSound);
}

void cSoundStore::GetBuildingSound(cMain& main, const QString& type, OnSound onSound) {
  Provide(OnlySound(FirstEntry(main, "BUILDINGS", type).Children("SOUND")), onSound);
}

void cSoundStore::LoadEventSound(cMain& main, const QString& event, OnSound onSound) {
  const std::vector<XmlNode> sounds = FirstEntry(main, "EVENTS", event).Children();
  // Has to come before the draw: with no sounds, the unsigned size() - 1 would wrap around to a
  // huge number.
  if (sounds.empty()) return onSound({});
  // The factor is the last index, not the size, because the product is rounded: with three sounds
  // a draw of 0.8 gives 1.6 and so index 2.
  Provide(At(sounds, RoundToInt(Random::Shared().Next() * (sounds.size() - 1))), onSound);
}

void cSoundStore::LoadModelSounds(cMain& main, const QString& code, Callback<> onDone) {
  cFuncList loads(std::move(onDone));
  for (const XmlNode& sound : SoundsOfModel(main, code)) {
    // The sound that Provide passes on is dropped here, since the aim is to fill the cache. The
    // node is captured by value, because the loop variable is gone by the time a later load runs.
    loads.AddFunction(Unowned([sound](const Callback<>& done) { Provide(sound, done); }));
  }
  loads.Start();
}

void cSoundStore::UnloadModelSounds(cMain& main, const QString& code, Callback<> onDone) {
  for (const XmlNode& sound : SoundsOfModel(main, code)) UnloadSound(sound["@FILE"].Text());
  onDone();
}

void cSoundStore::LoadSound(const QString& path, bool needLoop, OnSound onSound) {
  // A sound's file comes from the descriptors, which the server sends: it names no place above its root.
  if (files::LeavesRoot(path) || !StaysInFolder(path)) return onSound({});
  const auto sound = New<cSound>({.fileName = path, .needLoop = needLoop});
  // The callback holds a reference to the new sound, which is in no map until the load has
  // succeeded.
  sound->Load(TheSounds().main->GetImagesRoot() + path, Unowned([path, sound, onSound](bool isLoaded) {
                if (!isLoaded) return onSound({});
                // The one that came first may be playing, and only what is in the cache obeys the mute key.
                if (!IsSoundCached(path)) StoreSound(path, sound);
                // Answers with the cached object, not with its own: when two loads of one path
                // overlap, both callers get the sound that was stored first, along with its loop
                // hint.
                onSound(GetFromCache(path));
              }));
}

// Expects a path that is not cached yet, as LoadSound checks, because each call adds one to the
// count.
void cSoundStore::StoreSound(const QString& path, const Ref<cSound>& sound) {
  TheSounds().cache.insert(path, sound);
  ++TheSounds().count;
}

void cSoundStore::UnloadSound(const QString& path) {
  // The count falls only when an entry was really removed, so unloading an unknown path changes
  // nothing. The channel map is left alone.
  if (TheSounds().cache.remove(path)) --TheSounds().count;
}

void cSoundStore::UnloadSound(const QStringList& paths) {
  for (const QString& path : paths) UnloadSound(path);
}

bool cSoundStore::IsSoundCached(const QString& path) { return static_cast<bool>(GetFromCache(path)); }

Ref<cSound> cSoundStore::GetFromCache(const QString& path) { return TheSounds().cache.value(path); }

int cSoundStore::GetCount() { return TheSounds().count; }

void cSoundStore::ChangeVolume(double volume) {
  // Reading the map as const keeps QHash from detaching, which could copy it. A cached sound that
  // has never started a channel ignores the call.
  for (const Ref<cSound>& sound : std::as_const(TheSounds().cache)) sound->SetVolume(volume);
}

void cSoundStore::AddSoundChannel(const QString& path, const Ref<SoundChannel>& channel) {
  TheSounds().channels.insert(path, channel);
}

void cSoundStore::RemoveSoundChannel(const QString& path) {
  // The entry is taken out before the channel is stopped, so a call that comes back here for the
  // same path meanwhile finds nothing. An unknown path gives a null channel and is passed over.
  if (const Ref<SoundChannel> channel = TheSounds().channels.take(path)) channel->Stop();
}

Ref<SoundChannel> cSoundStore::GetSoundChannel(const QString& path) {
  // A sound that was unloaded while it played is no longer there to clear its entry.
  const Ref<SoundChannel> channel = TheSounds().channels.value(path);
  // An entry whose channel has ended counts as none, which lets Play start the file again and
  // replace the entry.
  return channel && channel->IsPlaying() ? channel : nullptr;
}
