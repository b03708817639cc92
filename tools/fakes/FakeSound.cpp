/*
 * Builds silent WAV data for tests and logs each sound that is played, together with its channel.
 */
#include "tools/fakes/FakeSound.h"

#include <QDataStream>
#include <QIODevice>

#include "platform/sound/SilentChannel.h"

QByteArray FakeSoundDevice::SilentWav(int durationMs) {
  constexpr quint32 RATE = 8000, FORMAT_SIZE = 16, HEADERS_SIZE = 36;
  constexpr quint16 PCM = 1, CHANNELS = 1, SAMPLE_BYTES = 1, SAMPLE_BITS = 8;
  // Eight bytes make a millisecond, so 250 ms give 2000 bytes. The duration must not be negative,
  // as the size is unsigned.
  const quint32 size = RATE / 1000 * durationMs;

  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out.writeRawData("RIFF", 4);
  out << HEADERS_SIZE + size;
  out.writeRawData("WAVEfmt ", 8);
  out << FORMAT_SIZE << PCM << CHANNELS << RATE << RATE * SAMPLE_BYTES << SAMPLE_BYTES << SAMPLE_BITS;
  out.writeRawData("data", 4);
  out << size;
  // Samples of 8 bits are unsigned in a WAV file, so silence is the middle value 0x80 and not 0.
  return bytes + QByteArray(size, '\x80');
}

Ref<SoundChannel> FakeSoundDevice::OpenChannel(const SoundClip& clip, const PlayOptions& options) {
  // The log shares the channel with the caller, so a test can reach the very one in use.
  played.push_back({clip.address, options.repeats, New<SilentChannel>(clip, options)});
  return played.back().channel;
}
