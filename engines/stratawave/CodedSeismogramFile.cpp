/*
 * Writes seismograms as text with each sample coded as an integer relative to the largest
 * magnitude of its trace. WriteDeckEcho writes the model, the distances and the time settings;
 * WriteTraceRecord writes one trace and reports it in the listing too. The maximum stands in the
 * record beside the codes, so amplitudes can be recovered from them.
 */
#include "engines/stratawave/CodedSeismogramFile.h"

#include <algorithm>
#include <cmath>

#include "engines/stratawave/Arithmetic.h"
#include "engines/stratawave/FixedFormat.h"

namespace stratawave {

namespace {

// Units 21 and 22 stand for components 1 and 2, and unit 2 reports whatever ISS[4] holds.
int ComponentCodeOfUnit(const ReflectivityState& state, int unit) {
  switch (unit) {
    case 2: return state.ISS[4];
    case 21: return 1;
    case 22: return 2;
    default: return 3;
  }
}

// Samples count from 1, and trace[1] is read even when npts is smaller. Taking the magnitude of
// the smallest value covers negative peaks: samples -1 and -5 give 5.
float TraceMaximum(const float* trace, int npts) {
  float largest = trace[1], smallest = trace[1];
  for (int j = 2; j <= npts; ++j) {
    largest = std::max(largest, trace[j]);
    smallest = std::min(smallest, trace[j]);
  }
  return std::max(largest, std::fabs(smallest));
}

const char* Heading(int component) {
  switch (component) {
    case kVertical: return "SEISMOGRAM (VERTICAL DISPLACEMENT) FOR THE DISTANCE";
    case kHorizontal: return "SEISMOGRAM (HORIZONTAL DISPLACEMENT) FOR THE DISTANCE";
    default: return "SH-SEISMOGRAM  FOR THE DISTANCE";
  }
}

}  // namespace

void WriteDeckEcho(std::ostream& file, const ReflectivityState& state, int unit) {
  const LayerModel& m = state.layers;
  std::string title = state.title;
  // Padding first makes the 42 characters taken below full width even for a short title.
  title.resize(80, ' ');
  file << FormattedLine().X(10).A(title.substr(0, 42)).Text();
  file << FormattedLine()
              .I(m.NLAY, 5).I(m.MDECK, 5).I(m.ISO, 5).I(ComponentCodeOfUnit(state, unit), 5)
              .X(5).A("NLAY, MDECK,  ISO,  ISS(4)")
              .Text();
  const auto layerLine = [&](int i) {
    FormattedLine line;
    line.F(m.DEPTH[i], 10, 4).F(m.THICK[i], 10, 4).F(m.VP[i], 10, 4).F(m.VS[i], 10, 4).F(m.RHO[i], 10, 4);
    return line;
  };
  const int cover = std::min(m.MDECK, kMaxLayers);
  for (int i = 1; i <= cover; ++i) file << layerLine(i).Text();
  // With MDECK 2 and NLAY 5, layers 1 and 2 are written plain, 3 and 4 carry the mark, and layer 5
  // follows below with velocities and density only.
  for (int i = std::max(m.MDECK, 0) + 1; i <= m.NLAY - 1; ++i) file << layerLine(i).X(5).A("REFL. ZONE").Text();
  // The clamp keeps the index inside the layer arrays whatever NLAY holds.
  const int h = std::clamp(m.NLAY, 0, kMaxLayers);
  file << FormattedLine().X(20).F(m.VP[h], 10, 4).F(m.VS[h], 10, 4).F(m.RHO[h], 10, 4).X(5).A("REFL. ZONE").Text();
  const DistanceList& d = state.distances;
  file << FormattedLine().I(d.NDIST, 5).A(" ZAHL DER SEISMOGRAMME = ZAHL DER DISTANZEN").Text();
  file << RepeatedLines(std::clamp(d.NDIST, 0, kMaxDistances), 7,
                [&](FormattedLine& line, int k) { line.F(d.XDIST[k + 1], 10, 3); });
  file << FormattedLine()
              .F(state.VRED, 10, 4).F(state.TMIN, 10, 4).F(state.signal.DT, 10, 6).F(0.0, 10, 6).F(0.0, 10, 6)
              .X(5).A("V-R - IN TIME - INC")
              .Text();
}

// Maps the range from -maximum to maximum onto about 110 to 99910, with zero at 50010, so codes
// are positive and fit five columns. To decode, divide by 10000, subtract 5.001 and multiply by
// maximum / 4.99.
int32_t SampleCode(float value, float maximum) {
  // A trace of zeros gets the code of a zero sample and avoids the division by zero.
  if (maximum == 0.0f) return 50010;
  const float scaled = (4.99f * value) * (1.0f / maximum) + 5.001f;
  return TruncateToInt(scaled * 10000.0f);
}

void WriteTraceRecord(std::ostream& file, std::ostream& listing, const ReflectivityState& state, int distance,
                      int component, const float* trace) {
  const SignalParameters& s = state.signal;
  const int npts = s.NPTS;
  const float x = state.distances.XDIST[distance];
  // Time of the first sample, with the reduction by VRED undone: TMIN 2, NA 10, DT 0.1, VRED 8 and
  // x 40 give 2 - 1 + 5 = 6.
  const float start = (state.TMIN - static_cast<float>(s.NA) * s.DT) + (1.0f / state.VRED) * x;
  const float maximum = TraceMaximum(trace, npts);

  // ISS[15] of 1 drops only this detailed block; the one-line summary further down still goes to
  // the listing.
  if (state.ISS[15] != 1) {
    listing << FormattedLine()
                   .Slash().Slash().Slash()
                   .X(1).A(Heading(component)).F(x, 10, 3).A(component == kSH ? " KM  =" : " KM   =")
                   .F(x * 0.009f, 8, 3).A(" DEGREE").Slash()
                   .Text();
    listing << FormattedLine().I(npts, 10).E(maximum, 15, 4).Text();
    listing << RepeatedLines(npts, 20, [&](FormattedLine& line, int k) {
      // Scales the peak to 999 or -999, which fits four columns. The extra 0.1 keeps a peak from
      // being truncated to 998 when rounding falls slightly short.
      line.I(maximum == 0.0f ? 0 : TruncateToInt(trace[k + 1] * 999.1f * (1.0f / maximum)), 4);
    });
  }
  file << FormattedLine().F(x, 15, 5).F(start, 15, 5).I(component, 5).Slash().I(npts, 10).X(5).E(maximum, 15, 4).Text();
  listing << FormattedLine().F(x, 10, 4).F(start, 10, 4).I(component, 5).I(npts, 10).X(5).E(maximum, 15, 4).Text();
  // Sixteen codes of five columns fill an 80-column line with no blanks between them, so they must
  // be read by column.
  file << RepeatedLines(npts, 16, [&](FormattedLine& line, int k) { line.I(SampleCode(trace[k + 1], maximum), 5); });
  // The distance is repeated after the samples and closes the record.
  file << FormattedLine().F(x, 15, 5).Text();
}

}  // namespace stratawave
