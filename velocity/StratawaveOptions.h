#pragma once
// The values of the velocity analysis window's synthetic seismograms panel as the user set
// them, the per-project option file STRATAWAVE.OPT that keeps them, and their conversion into
// the parameters of the layered-medium program's deck.
#include <cstdint>
#include <string>

#include "velocity/ReflectivityDeck.h"

namespace velocity {

// Radio-group item indexes, spin-edit values and the edit texts as typed (lengths in m,
// velocities in m/s, frequencies in Hz, times in ms).
struct StratawavePanelValues {
  int32_t Calculate = 0, TransmissionConversion = 0, MotionType = 0, RadialComponent = 0, TransverseComponent = 0,
          SourceItem = 0, SignalType = 0;
  std::string SourceDepth, ReceiverDepth;
  std::string FirstDistance, LastDistance, DistanceIncrement, Azimuth = "0";
  std::string MinVelocity, LeftVelocity, RightVelocity, MaxVelocity;
  int32_t VelocityCount = 200;
  std::string MinFrequency, LeftFrequency, RightFrequency, MaxFrequency;
  std::string SampleInterval, SignalLength;
  int32_t SampleCount = 512;
  std::string RunName;
  int32_t ExtremaCount = 2;
  std::string Comment;
};

// Writes the 29 lines of the option file safely (the old file stays on failure); false, after
// "error during saving " + the name, when it cannot be written.
bool WriteStratawaveOptionFile(const std::string& fileName, const StratawavePanelValues& values);
// Reads the option file over `values`: every line that is there sets its value (an integer
// line only when it starts with a whole number, the rest of the line skipped). False, `values`
// untouched, when the file cannot be read.
bool ReadStratawaveOptionFile(const std::string& fileName, StratawavePanelValues& values);

// The sample interval that the deck's four decimals of seconds still tell from 0, ms.
inline constexpr double kShortestSampleInterval = 0.05;

// The most samples a seismogram of the program has.
inline constexpr int32_t kMostSyntheticSamples = 8192;

// The panel's texts in the program's number format, lengths and velocities times 0.001, times
// in s; the sample count rounded up to a power of two, at least 2 (`values.SampleCount` takes
// it). False after the message: for a text that is no number (the conversion message), for a
// sample interval below kShortestSampleInterval, which the deck would write as 0, and for a
// sample count that rounds up beyond kMostSyntheticSamples.
bool ReadDeckParameters(StratawavePanelValues& values, ReflectivityDeckParameters& deck);

}  // namespace velocity
