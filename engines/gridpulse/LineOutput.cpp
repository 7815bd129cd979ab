#include "engines/gridpulse/LineOutput.h"

#include <cmath>
#include <cstdlib>

#include "engines/gridpulse/Console.h"
#include "engines/gridpulse/FixedFields.h"
#include "engines/gridpulse/OwnFormatOutput.h"
#include "engines/gridpulse/ReceiverSampling.h"
#include "engines/gridpulse/RunParameters.h"

namespace gridpulse {
namespace {

constexpr int CodesPerLine = 16;

// The 42 title characters of the deck; the run has no title, so they are zero bytes.
const std::string RunTitleText(42, '\0');

void WriteOwnFormatReceiver(FDRunState& s, int32_t k, const ReceiverGeometry& g) {
  OwnFormatTraceHeader& h = s.TraceHeader;
  h.TraceNumber = static_cast<int16_t>(k);
  h.TimeDelay = 0.0f;
  h.RecX = g.RecX;
  h.RecY = g.RecY;
  h.RecZ = 0.0f;
  h.LineSlope = g.Slope;
  if (s.SourceType != 0) {
    h.ShotX = g.RecX;
    h.ShotY = g.RecY;
    h.Distance = g.LinePosition;
  } else {
    h.ShotX = s.SourceX;
    h.ShotY = s.SourceZ;
    const float dx = g.RecX - s.SourceX, dy = g.RecY - s.SourceZ;
    h.Distance = std::sqrt(dx * dx + dy * dy);
    const bool before = LineRunsAlongZ(s) ? g.RecY < s.SourceZ : g.RecX < s.SourceX;
    if (before) h.Distance = -h.Distance;
  }
  for (int c = 1; c <= 6; ++c) {
    if (s.OutputComponent[c] != 1) continue;
    for (int32_t m = 1; m <= s.LineSampleCount; ++m) {
      const int32_t t = m * s.TimeScale;
      s.OutputTraceSamples[t] = s.ReceiverTraceBuffer[c](k, t);
    }
    s.OutputSelector = c;
    WriteOwnFormatTrace(s);
  }
}

}  // namespace

ReceiverGeometry ReceiverGeometryOf(const FDRunState& s, int32_t k) {
  ReceiverGeometry g;
  const float dx = s.DXCopy;
  const float j = static_cast<float>(k - s.LineFirstIndex);
  if (!LineRunsAlongZ(s)) {
    g.Slope = ReceiverLineSlope(s.RecXStartIndex, s.RecXEndIndex, s.RecZEndIndex - s.RecZStartIndex);
    const auto row = static_cast<int16_t>(
        s.RecZStartIndex + NearestInt(static_cast<float>(k - s.RecXStartIndex) * g.Slope) - s.AbsorbWidth);
    g.RecX = static_cast<float>(k - s.AbsorbWidth) * dx + s.XMin;
    g.RecY = static_cast<float>(row) * dx + s.ZMin;
    g.LinePosition = s.RecXStart + std::sqrt(((j * g.Slope) * dx) * ((j * g.Slope) * dx) + (j * dx) * (j * dx));
  } else {
    g.Slope = ReceiverLineSlope(s.RecZStartIndex, s.RecZEndIndex, s.RecXEndIndex - s.RecXStartIndex);
    const auto column = static_cast<int16_t>(
        s.RecXStartIndex + NearestInt(static_cast<float>(k - s.RecZStartIndex) * g.Slope) - s.AbsorbWidth);
    g.RecX = static_cast<float>(column) * dx + s.XMin;
    g.RecY = static_cast<float>(k - s.AbsorbWidth) * dx + s.ZMin;
    g.LinePosition = s.RecZStart + std::sqrt(((j * g.Slope) * dx) * ((j * g.Slope) * dx) + (j * dx) * (j * dx));
  }
  return g;
}

std::string AsciiDeckHeader(FDRunState& s) {
  std::string text = std::string(10, ' ') + RunTitleText + "\r\n";
  text += FormatInteger(2, 5) + FormatInteger(1, 5) + FormatInteger(1, 5) + FormatInteger(1, 5) +
          "     NLAY, MDECK,  ISO,  ISS(4)\r\n";
  for (float v : {1.0f, 1.0f, 5.0f, 2.5f, 2.0f}) text += FormatFixed(v, 10, 4);
  text += "\r\n" + std::string(20, ' ') + FormatFixed(6.0f, 10, 4) + FormatFixed(3.0f, 10, 4) +
          FormatFixed(2.5f, 10, 4) + "     REFL. ZONE\r\n";
  text += FormatInteger(s.LineTraceCount, 5) + FormatInteger(1, 5) + " ZAHL DER SEISMOGRAMME = ZAHL DER DISTANZEN\r\n";
  for (int32_t n = 0; n < s.LineTraceCount; ++n) {
    text += FormatFixed(0.0f, 10, 3);
    if (n % 7 == 6 || n + 1 == s.LineTraceCount) text += "\r\n";
  }
  s.FirstOutputTime = 0.0f;
  const float unit = s.ModelType < 10 ? 1e9f : 1.0f;
  const float increment = s.TimeFactor * (((static_cast<float>(s.TimeScale) * s.DT) * unit) * 0.001f);
  text += FormatFixed(0.0f, 10, 4) + FormatFixed(s.FirstOutputTime, 10, 4) + FormatFixed(increment, 10, 6) +
          FormatFixed(0.0f, 10, 6) + FormatFixed(0.0f, 10, 6) + "     V-R - IN TIME - INC\r\n";
  return text;
}

std::string CodedTrace(const FDRunState& s, const TraceBuffer& b, int32_t row, float linePosition) {
  float m = std::fabs(b(row, 0));
  for (int32_t t = 1; t <= s.NT; ++t) {
    if (std::fabs(b(row, t)) > m) m = std::fabs(b(row, t));
  }
  if (m == 0.0f) m = 1.0f;
  const float inverse = 1.0f / m;
  std::string text = FormatFixed(linePosition * 0.001f, 15, 6) + FormatFixed(0.0f, 15, 6) + FormatInteger(1, 5) +
                     "\r\n" + FormatInteger(s.LineSampleCount, 10) + std::string(5, ' ') +
                     FormatExponent(m, 15, 4) + "\r\n";
  std::string codes;
  int written = 0;
  for (int32_t t = s.TimeScale; t <= s.NT; t += s.TimeScale) {
    const int32_t code = static_cast<int32_t>((inverse * b(row, t)) * 49999.0f) + 50000;
    codes += FormatInteger(code, 5);
    if (++written % CodesPerLine == 0) {
      text += codes + "\r\n";
      codes.clear();
    }
  }
  if (!codes.empty() || written == 0) text += codes + "\r\n";
  return text + FormatFixed(linePosition * 0.001f, 15, 5) + "\r\n";
}

void WriteLineFileHeader(FDRunState& s) {
  if (s.OutputType == 3) {
    WriteOwnFormatLineHeader(s);
  } else {
    s.TraceFiles[s.OutputSelector].WriteBytes(AsciiDeckHeader(s));
  }
}

void WriteLineOutput(FDRunState& s) {
  s.LineTraceCount = static_cast<int32_t>(static_cast<float>(s.LineLastIndex - s.LineFirstIndex + 1));
  PrintLine(s, {"number of traces:", std::to_string(s.LineTraceCount)});
  s.LineSampleCount = s.NT / s.TimeScale;
  for (int c = 1; c <= 6; ++c) {
    if (s.OutputComponent[c] != 1) continue;
    s.OutputSelector = c;
    WriteLineFileHeader(s);
  }
  for (int32_t k = s.LineFirstIndex; k <= s.LineLastIndex; ++k) {
    const ReceiverGeometry g = ReceiverGeometryOf(s, k);
    if (s.OutputType == 3) {
      WriteOwnFormatReceiver(s, k, g);
      continue;
    }
    for (int c = 1; c <= 6; ++c) {
      if (s.OutputComponent[c] == 1) s.TraceFiles[c].WriteBytes(CodedTrace(s, s.ReceiverTraceBuffer[c], k, g.LinePosition));
    }
  }
}

}  // namespace gridpulse
