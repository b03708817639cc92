/*
 * Synthesises short sounds and packs them as 16-bit mono PCM. Tune turns semitones into
 * overlapping notes, Play adds each note to one shared buffer of samples, and Wave writes the
 * header and then the buffer.
 */
#include "tools/content/art/Sound.h"

#include <QDataStream>
#include <QIODevice>
#include <cmath>

#include "tools/content/art/Dice.h"

namespace art {
namespace {

constexpr int RATE = 22050;

void Play(const Note& note, std::vector<double>& samples) {
  constexpr double ATTACK_SAMPLES = RATE * 0.004;
  const auto first = static_cast<size_t>(note.start * RATE);
  const auto count = static_cast<size_t>(note.length * RATE);
  // The buffer only grows, so a short note that comes later in the list does not cut off a longer
  // one.
  samples.resize(std::max(samples.size(), first + count));
  Dice dice;
  double phase = 0;
  double hiss = 0;
  for (size_t i = 0; i < count; ++i) {
    const double time = double(i) / double(count);
    const double pitch = std::lerp(note.pitch, note.endPitch > 0 ? note.endPitch : note.pitch, time);
    // The phase is summed step by step, so a sliding pitch bends the wave without jumps.
    phase += 2 * M_PI * pitch / RATE;
    // This is the share of fresh noise let in per sample, a low-pass filter: about 0.12 at 440
    // hertz, and 1 from 3675 up. Dividing by its root below makes up for the loudness that the
    // filter takes away.
    const double openness = std::min(1.0, pitch * 6 / RATE);
    hiss += (dice.Roll(-1, 1) - hiss) * openness;
    const double tone = 0.65 * std::sin(phase) + 0.25 * std::sin(phase * 2) + 0.1 * std::sin(phase * 3);
    // The rise over the first 88 samples avoids a click; the squared fall leaves a quarter of the
    // volume halfway and ends near silence.
    const double loudness = note.volume * std::min(1.0, double(i) / ATTACK_SAMPLES) * (1 - time) * (1 - time);
    samples[first + i] += loudness * std::lerp(tone, hiss / std::sqrt(openness), note.noise);
  }
}

}  // namespace

QByteArray Wave(const std::vector<Note>& notes) {
  std::vector<double> samples;
  for (const Note& note : notes) Play(note, samples);

  constexpr qint16 PCM = 1, CHANNELS = 1, SAMPLE_BYTES = 2;
  const auto dataBytes = static_cast<qint32>(samples.size() * SAMPLE_BYTES);
  QByteArray file;
  QDataStream stream(&file, QIODevice::WriteOnly);
  stream.setByteOrder(QDataStream::LittleEndian);
  stream.writeRawData("RIFF", 4);
  // The 36 bytes are "WAVE" (4), the format chunk (8 + 16) and the data chunk's head (8).
  stream << dataBytes + 36;
  stream.writeRawData("WAVEfmt ", 8);
  // The stream writes each value in the width of its type, so int gives four bytes and qint16 two,
  // as the format asks.
  stream << 16 << PCM << CHANNELS << RATE << RATE * SAMPLE_BYTES << SAMPLE_BYTES << qint16(SAMPLE_BYTES * 8);
  stream.writeRawData("data", 4);
  stream << dataBytes;
  // tanh keeps loud mixtures within 32000 either way, so the cast cannot overflow; a sample of 1
  // becomes about 24371.
  for (double sample : samples) stream << static_cast<qint16>(std::tanh(sample) * 32000);
  return file;
}

std::vector<Note> Tune(const std::vector<int>& semitones, double beat) {
  std::vector<Note> notes;
  for (int semitone : semitones) {
    const double start = beat * double(notes.size());
    // Twelve semitones double the pitch, so 12 gives 880 hertz and -12 gives 220. Each note sounds
    // on into the next two.
    notes.push_back({.start = start, .length = beat * 2.5, .pitch = 440 * std::exp2(semitone / 12.0), .volume = 0.35});
  }
  // The list must hold at least one semitone, since back() needs an element.
  notes.back().length = beat * 6;
  return notes;
}

}  // namespace art
