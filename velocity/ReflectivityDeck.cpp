/*
 * Composes the deck as one string of CR LF lines, record by record in a fixed order. The title and
 * switches come first, then one line per model point, a blank line that closes them, and the
 * receiver, velocity, frequency and signal records. Numbers pass through two padding helpers whose
 * widths are minimums, so an overlong value shifts the columns after it. The point arrays count
 * from 1 and must reach index pointCount.
 */
#include "velocity/ReflectivityDeck.h"

#include <cmath>
#include <cstdio>

namespace velocity {

namespace {

constexpr double kDeckKilo = 0.001;
constexpr const char* kDeckLineEnd = "\r\n";

std::string DeckInteger(int64_t value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*lld", width, static_cast<long long>(value));
  return text;
}

// Switches 1..25 (index 0 unused) of a run of the window.
std::string SwitchRecord(const ReflectivityDeckParameters& deck) {
  int32_t ISS[26] = {};
  ISS[1] = deck.Calculate;
  ISS[2] = deck.TransmissionConversion;
  ISS[3] = deck.MotionType;
  for (int i = 8; i <= 11; ++i) ISS[i] = 1;  // the layers come from the velocity-depth points
  ISS[15] = 1;
  ISS[17] = StratawaveSourceCode(deck.SourceItem);
  ISS[18] = deck.SignalType;
  for (int i = 19; i <= 21; ++i) ISS[i] = 1;
  std::string line;
  for (int i = 1; i <= 25; ++i) {
    line += DeckInteger(ISS[i], 2);
    if (i % 5 == 0) line += "  ";
  }
  return line;
}

}  // namespace

int32_t StratawaveSourceCode(int32_t sourceItem) {
  switch (sourceItem) {
    case 3: return 4;  // line source
    case 4: return 5;  // single force
    default: return sourceItem;
  }
}

int32_t SublayerCount(const VelocityPointArray& velocities, const VelocityPointArray& depths, int32_t i) {
  // The second test stops 0 and negative i, which would read before the array; from 2 on, k - 1 is
  // the top of the layer.
  if (i % 2 == 1 || i < 2) return 0;
  const size_t k = static_cast<size_t>(i);
  const double dv = kDeckKilo * std::fabs(static_cast<double>(velocities[k]) - velocities[k - 1]);
  // Constant velocity must leave here, before the step becomes a divisor.
  if (dv == 0) return 1;
  const double h = kDeckKilo * (static_cast<double>(depths[k]) - depths[k - 1]);
  // A layer 2000 m thick rising from 1500 to 2000 m/s has h = 2 and dv = 0.5, so 4 sublayers; at
  // 100 m thick the quotient 0.2 rounds to 0 and 5 is used. The cap at 1e6 keeps the cast within
  // int32_t.
  const double count = std::nearbyint(h / dv);
  return count > 0 ? static_cast<int32_t>(std::fmin(count, 1e6)) : 5;
}

std::string DeckReal(double value, int width) {
  char text[64];
  std::snprintf(text, sizeof text, "%*.4f", width, value);
  return text;
}

std::string ReflectivityDeckText(const ReflectivityDeckParameters& deck, const VelocityPointArray& velocities,
                                 const VelocityPointArray& depths, int32_t pointCount) {
  std::string text = deck.Title + kDeckLineEnd;
  text += SwitchRecord(deck) + kDeckLineEnd;
  for (int value : {1, 0, 1, 1, 0}) text += DeckInteger(value, 5);
  text += kDeckLineEnd;
  // Source code 1 gets no depth record, so the lines after it move up by one.
  if (StratawaveSourceCode(deck.SourceItem) != 1) {
    text += DeckReal(deck.SourceDepth) + DeckReal(deck.ReceiverDepth) + kDeckLineEnd;
  }
  for (int32_t i = 1; i <= pointCount; ++i) {
    const size_t k = static_cast<size_t>(i);
    const double vp = kDeckKilo * velocities[k];
    // For 2000 m/s the line holds 2.0000, 50.0000, 1.1547, 37.5000 and 1.0000 after the depth.
    const double qp = 25 * vp;
    text += DeckReal(kDeckKilo * depths[k]) + DeckReal(vp) + DeckReal(qp) + DeckReal(vp / std::sqrt(3.0)) +
            DeckReal(0.75 * qp) + DeckReal(1.0) + DeckInteger(SublayerCount(velocities, depths, i), 10) + kDeckLineEnd;
  }
  text += kDeckLineEnd;  // ends the point list
  text += DeckReal(deck.FirstDistance) + DeckReal(deck.LastDistance) + DeckReal(deck.DistanceIncrement) +
          DeckReal(deck.Azimuth) + kDeckLineEnd;
  text += DeckReal(9999.0) + DeckReal(0.0) + kDeckLineEnd;  // no reduction
  text += DeckReal(deck.MinVelocity) + DeckReal(deck.LeftVelocity) + DeckReal(deck.RightVelocity) +
          DeckReal(deck.MaxVelocity) + DeckInteger(deck.VelocityCount, 10) + kDeckLineEnd;
  text += DeckReal(deck.MinFrequency) + DeckReal(deck.LeftFrequency) + DeckReal(deck.RightFrequency) +
          DeckReal(deck.MaxFrequency) + DeckReal(0.0) + kDeckLineEnd;
  text += DeckReal(deck.SampleInterval) + DeckInteger(deck.SampleCount, 10) + DeckInteger(0, 10) +
          DeckInteger(deck.ExtremaCount, 10) + DeckReal(deck.SignalLength) + DeckReal(0.0) + DeckReal(0.0) +
          kDeckLineEnd;
  return text;
}

}  // namespace velocity
