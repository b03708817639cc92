#include "brindlefen/pSound/cSoundStore.h"
#include "tests/support/GraphicsFixture.h"
#include "tools/fakes/Fakes.h"

namespace {

constexpr auto SOUND_LIST = R"(<LIST>
  <MODELS>
    <M NAME="orc">
      <A NAME="ATTACK"><SOUND FILE="s/hit.wav"/></A>
      <A NAME="MOVE"><SOUND FILE="s/step.wav" REPEAT="1"/></A>
      <A NAME="DIE"><SOUND FILE="s/lost.wav"/></A>
      <A NAME="HIT"><SOUND FILE="s/hit.wav"/><SOUND FILE="s/step.wav"/></A>
      <A NAME="DEFEND"><SOUND FILE=""/></A>
    </M>
  </MODELS>
  <MODELS><M NAME="orc"><A NAME="SHOT"><SOUND FILE="s/horn.wav"/></A></M></MODELS>
  <SPELLS><S NAME="teleport"><A NAME="MOVE"><SOUND FILE="s/horn.wav"/></A></S></SPELLS>
  <BUILDINGS><B NAME="forge"><SOUND FILE="s/step.wav" REPEAT="1"/></B></BUILDINGS>
  <EVENTS><E NAME="battle"><A FILE="s/hit.wav"/><B FILE="s/horn.wav"/><C FILE="s/step.wav"/></E></EVENTS>
</LIST>)";

class Sounds : public GraphicsFixture {
 protected:
  Sounds() : GraphicsFixture({.start = "boot", .files = {{"xml/sounds.xml", SOUND_LIST}}}) {
    for (const auto* path : {"s/hit.wav", "s/step.wav", "s/horn.wav"}) Serve(path, FakeSoundDevice::SilentWav(500));
    ServeFailure("s/lost.wav");
  }

  cSoundStore::OnSound Collect() {
    return Weak([this](const Ref<cSound>& sound) { answers.push_back(sound); });
  }

  // The file of the one answer to the last look-up.
  QString Answer() {
    Clock::Advance(0);
    const auto given = std::exchange(answers, {});
    if (given.size() != 1) return QString::number(given.size()) + " answers";
    return given[0] ? given[0]->GetFileName() : "none";
  }

  std::vector<Ref<cSound>> answers;
  const std::vector<FakeSoundDevice::Played>& played = Fakes::Get().sound.played;
};

TEST_F(Sounds, AnswersEveryLookUpExactlyOnce) {
  const std::map<QString, QString> fileOfAction = {{"ATTACK", "s/hit.wav"}, {"SHOT", "s/horn.wav"}, {"DIE", "none"},
                                                   {"HIT", "none"},         {"DEFEND", "none"},     {"OTHER", "none"}};
  for (const auto& [action, file] : fileOfAction) {
    cSoundStore::GetModelSound(Main(), "orc", action, Collect());
    EXPECT_EQ(Answer(), file) << action.toStdString();
  }
  cSoundStore::GetSpellSound(Main(), "teleport", "MOVE", Collect());
  EXPECT_EQ(answers.size(), 1u) << "a cached sound is given within the call";
  EXPECT_EQ(Answer(), "s/horn.wav");
  cSoundStore::GetBuildingSound(Main(), "mill", Collect());
  EXPECT_EQ(Answer(), "none");
  cSoundStore::LoadEventSound(Main(), "battle_win", Collect());
  EXPECT_EQ(Answer(), "none");

  Serve("s/lost.wav", FakeSoundDevice::SilentWav(500));
  cSoundStore::GetModelSound(Main(), "orc", "DIE", Collect());
  EXPECT_EQ(Answer(), "s/lost.wav") << "a failed file is fetched again";
}

TEST_F(Sounds, PicksTheMiddleOfThreeEventSoundsHalfOfTheTime) {
  std::map<QString, int> picks;
  for (int i = 0; i < 1000; ++i) {
    cSoundStore::LoadEventSound(Main(), "battle", Collect());
    ++picks[Answer()];
  }
  EXPECT_NEAR(picks["s/horn.wav"], 500, 60);
  EXPECT_NEAR(picks["s/step.wav"], 250, 60);
}

TEST_F(Sounds, PlaysAFileOnceAtATimeEvenIfItIsUnloadedMeanwhile) {
  const auto strike = [&] {
    cSoundStore::GetModelSound(Main(), "orc", "ATTACK", [](const Ref<cSound>& sound) { sound->Play(); });
  };
  strike();
  strike();
  Clock::Advance(100);
  EXPECT_EQ(cSoundStore::GetCount(), 1);
  cSoundStore::UnloadSound("s/hit.wav");
  strike();
  Clock::Advance(100);
  EXPECT_EQ(played.size(), 1u);

  Clock::Advance(300);
  strike();
  EXPECT_EQ(played.size(), 2u);
}

TEST_F(Sounds, MuteSilencesALoopAndBringsItBack) {
  cSoundStore::GetBuildingSound(Main(), "forge", Collect());
  Clock::Advance(0);
  const Ref<cSound> sound = answers.at(0);
  EXPECT_TRUE(sound->IsNeedLoop());
  sound->Play(0, INT_MAX);
  const Ref<SoundChannel> channel = played.at(0).channel;

  Main().MakeKeyboardEvent("mute");
  EXPECT_EQ(channel->Volume(), 0);
  Clock::Advance(1200);
  Main().MakeKeyboardEvent("mute");
  EXPECT_EQ(channel->Volume(), 0.25);
  EXPECT_TRUE(channel->IsPlaying());

  sound->Stop();
  EXPECT_NEAR(sound->GetPausePosition(), 200, 1);
  SetSetting("isSound", false);
  sound->Play();
  EXPECT_EQ(played.at(1).channel->Volume(), 0);
}

TEST_F(Sounds, PreloadsAndUnloadsTheSoundsOfAModelsFirstEntry) {
  int done = 0;
  const Callback<> count = Weak([&] { ++done; });
  cSoundStore::LoadModelSounds(Main(), "elf", count);
  cSoundStore::LoadModelSounds(Main(), "orc", count);
  EXPECT_EQ(done, 1);
  Clock::Advance(0);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(cSoundStore::GetCount(), 2);

  cSoundStore::UnloadModelSounds(Main(), "orc", count);
  EXPECT_EQ(done, 3);
  EXPECT_EQ(cSoundStore::GetCount(), 0);
}

}  // namespace
