/*
 * Checks how a clip's length is read from its bytes, and how channels play their repeats, end and
 * make room for others, with time moved by hand through the Clock so that no test waits for real
 * playback.
 */
#include "platform/base/Clock.h"
#include "tools/fakes/Fakes.h"

namespace {

TEST(SoundClip, ReadsItsLengthAndRefusesWhatIsNoSound) {
  const QByteArray wav = FakeSoundDevice::SilentWav(500);
  EXPECT_EQ(SoundClip::Decode(wav).durationMs, 500);
  // Cutting off 2000 bytes takes away half of the 500 ms, so the length follows the samples that
  // are there.
  EXPECT_EQ(SoundClip::Decode(wav.chopped(2000)).durationMs, 250);

  // 128 kbit/s at 48 kHz: 24 ms in 384 bytes.
  const QByteArray frame = QByteArray::fromHex("fffb9400").leftJustified(384, 'x');
  const QByteArray tag = QByteArray::fromHex("49443303000000000102") + QByteArray(130, 't');
  EXPECT_EQ(SoundClip::Decode(tag + frame.repeated(10)).durationMs, 240);

  for (const QByteArray& bytes : {QByteArray(), QByteArray("<html>"), wav.left(30), tag, QByteArray(99, '\xFF')}) {
    EXPECT_FALSE(SoundClip::Decode(bytes));
  }
}

TEST(SoundDevice, AChannelEndsAfterItsLastPassUnlessItIsStopped) {
  SoundDevice& device = Fakes::Get().sound;
  const SoundClip clip = SoundClip::Decode(FakeSoundDevice::SilentWav(500));
  const auto ends = std::make_shared<int>();
  const Callback<> count = Unowned([ends] { ++*ends; });
  device.Play(clip, {.positionMs = 100, .repeats = 3, .onEnd = count});
  const auto endless = device.Play(clip, {.repeats = INT_MAX, .onEnd = count});

  // Each pass starts at 100 again, so three passes of 500 - 100 = 400 ms end at 1200, not at 1400.
  Clock::Advance(1199);
  EXPECT_EQ(*ends, 0);
  Clock::Advance(1);
  EXPECT_EQ(*ends, 1);
  endless->Stop();
  Clock::Advance(5000);
  // Stopped at 1200 ms, in its third pass: 1200 - 2 * 500 = 200. The position then stands still,
  // and Stop() does not call onEnd.
  EXPECT_EQ(endless->PositionMs(), 200);
  EXPECT_EQ(*ends, 1);
}

TEST(SoundDevice, RefusesWhileEveryChannelIsBusy) {
  SoundDevice& device = Fakes::Get().sound;
  const SoundClip clip = SoundClip::Decode(FakeSoundDevice::SilentWav(500));
  for (int i = 0; i < SoundDevice::MAX_CHANNELS; ++i) ASSERT_TRUE(device.Play(clip));
  EXPECT_FALSE(device.Play(clip));
  Clock::Advance(500);
  EXPECT_TRUE(device.Play(clip));
}

}  // namespace
