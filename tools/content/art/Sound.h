#pragma once

#include <QByteArray>
#include <vector>

namespace art {

// A tone that is struck and dies away. Notes may overlap.
struct Note {
  double start = 0;  // seconds
  double length = 0.2;
  double pitch = 440;   // hertz
  double endPitch = 0;  // where the pitch slides to; 0 keeps it
  double noise = 0;     // the share of hiss, which is the duller the lower the pitch
  double volume = 0.5;
};

// The notes as a WAV file.
QByteArray Wave(const std::vector<Note>& notes);
// Notes one after another, given in semitones from the A of 440 hertz; the last one rings on.
std::vector<Note> Tune(const std::vector<int>& semitones, double beat = 0.14);

}  // namespace art
