/*
 * Turns bytes into a clip by measuring how long they play. Bytes with a RIFF and WAVE header are
 * walked chunk by chunk; all others are taken for MP3, and the lengths of their frames are added
 * up. A length of 0 means that the bytes are no sound and gives the empty clip.
 */
#include <QtEndian>

#include "platform/net/Fetch.h"
#include "platform/sound/Sound.h"

// A clip's length is read from its headers, so that a sound takes its time also where nothing can play it.
namespace {

// Gives 0 where fewer than four bytes are left, so that a truncated header is never read past its
// end.
qint64 LittleEndianAt(const QByteArray& bytes, qint64 at) {
  return at + 4 <= bytes.size() ? qFromLittleEndian<quint32>(bytes.constData() + at) : 0;
}

double WavDurationMs(const QByteArray& bytes) {
  constexpr qint64 FIRST_CHUNK = 12, CHUNK_HEADER = 8, BYTE_RATE_OFFSET = 8;
  qint64 bytesPerSecond = 0;
  for (qint64 at = FIRST_CHUNK; at + CHUNK_HEADER <= bytes.size();) {
    const QByteArray name = bytes.mid(at, 4);
    const qint64 start = at + CHUNK_HEADER;
    // Held to the bytes that are there, so that a cut-off file counts only what it contains and
    // the next position stays in step with the data.
    const qint64 size = std::min(LittleEndianAt(bytes, at + 4), bytes.size() - start);
    if (name == "fmt ") bytesPerSecond = LittleEndianAt(bytes, start + BYTE_RATE_OFFSET);
    // The "fmt " chunk must have come before this one. 88200 bytes at 44100 a second give 2000 ms.
    if (name == "data" && bytesPerSecond > 0) return 1000.0 * size / bytesPerSecond;
    // Chunks start at even offsets: one of 5 bytes is followed by a padding byte, so the next
    // begins 6 after its start.
    at = start + size + size % 2;
  }
  return 0;
}

struct Mp3Frame {
  qint64 size;
  double durationMs;
};

std::optional<Mp3Frame> Mp3FrameAt(const QByteArray& bytes, qint64 at) {
  constexpr unsigned MPEG_1 = 3, MPEG_2 = 2, NO_VERSION = 1, LAYER_3 = 1;
  // Indexed by the header's four bits. The zeros at both ends stand for rates that give no frame
  // size, and make the frame be refused below.
  constexpr std::array MPEG_1_KILOBITS{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  constexpr std::array LATER_KILOBITS{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
  constexpr std::array MPEG_1_RATES{44100, 48000, 32000, 0};

  if (at + 4 > bytes.size()) return {};
  const quint32 header = qFromBigEndian<quint32>(bytes.constData() + at);
  const bool isInSync = header >> 21 == 0x7FF;
  const unsigned version = header >> 19 & 3;
  if (!isInSync || version == NO_VERSION || (header >> 17 & 3) != LAYER_3) return {};

  const int kilobits = (version == MPEG_1 ? MPEG_1_KILOBITS : LATER_KILOBITS)[header >> 12 & 15];
  // The later versions use a half or a quarter of these rates: 44100 becomes 22050 or 11025.
  const int rate = MPEG_1_RATES[header >> 10 & 3] / (version == MPEG_1 ? 1 : version == MPEG_2 ? 2 : 4);
  if (kilobits == 0 || rate == 0) return {};
  const int samples = version == MPEG_1 ? 1152 : 576;
  const int padding = header >> 9 & 1;
  // At 128 kilobits and 44100 Hz an MPEG-1 frame has 144 * 128000 / 44100 = 417 bytes, or 418 with
  // padding, and lasts about 26.1 ms. The division must round down, or the next frame would be
  // missed.
  return Mp3Frame{samples / 8 * kilobits * 1000 / rate + padding, 1000.0 * samples / rate};
}

// An ID3 tag gives its size in four bytes of seven bits each, and may be followed by zeros.
qint64 FirstMp3Frame(const QByteArray& bytes) {
  constexpr qint64 TAG_HEADER = 10;
  qint64 at = 0;
  if (bytes.startsWith("ID3")) {
    // The bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257; with the tag's own header the sound starts at
    // 267 or later.
    for (const char sevenBits : bytes.mid(TAG_HEADER - 4, 4)) at = at << 7 | (sevenBits & 0x7F);
    at += TAG_HEADER;
  }
  while (at < bytes.size() && bytes[at] == 0) ++at;
  return at;
}

double Mp3DurationMs(const QByteArray& bytes) {
  double durationMs = 0;
  qint64 at = FirstMp3Frame(bytes);
  // The first place without a valid frame ends the sum, be it the end of the bytes or a tag behind
  // the sound.
  while (const auto frame = Mp3FrameAt(bytes, at)) {
    durationMs += frame->durationMs;
    at += frame->size;
  }
  return durationMs;
}

}  // namespace

SoundClip SoundClip::Decode(const QByteArray& bytes, const QString& address) {
  const bool isWav = bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
  const double durationMs = isWav ? WavDurationMs(bytes) : Mp3DurationMs(bytes);
  return durationMs > 0 ? SoundClip{address, bytes, durationMs} : SoundClip();
}

void SoundClip::Load(const QString& address, Callback<const SoundClip&> onLoaded) {
  Fetch(address,
        {.onSuccess = Unowned([address, onLoaded](const QByteArray& bytes) { onLoaded(Decode(bytes, address)); }),
         .onError = Unowned([onLoaded] { onLoaded({}); })});
}
