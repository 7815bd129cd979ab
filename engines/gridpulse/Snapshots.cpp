#include "engines/gridpulse/Snapshots.h"

#include <algorithm>
#include <cmath>

#include "engines/gridpulse/FixedFields.h"
#include "engines/gridpulse/OwnFormatOutput.h"
#include "engines/gridpulse/RunParameters.h"
#include "engines/gridpulse/StabilityCheck.h"

namespace gridpulse {
namespace {

// Copies level 1 into level 0; false when a copied value is not finite.
bool CopyLevel(NodeArray* field) {
  std::vector<float>& finished = field[0].Values();
  const std::vector<float>& computed = field[1].Values();
  float check = 0.0f;  // stays 0 unless a value is infinite or not a number
  for (std::size_t n = 0; n < computed.size(); ++n) {
    finished[n] = computed[n];
    check += computed[n] * 0.0f;
  }
  return check == 0.0f;
}

void WriteColumn(FDRunState& s, int32_t i, int32_t j0) {
  for (int c = 1; c <= 6; ++c) {
    if (s.OutputComponent[c] != 1) continue;
    const NodeArray* field = Component(s, c);
    if (!field[0].Exists()) continue;
    if (s.OutputType == 0) {
      std::vector<float> values;
      for (int32_t k = s.AbsorbWidth; k <= s.NZ - s.AbsorbWidth; k += s.XZScale) values.push_back(field[0](i, j0, k));
      s.TraceFiles[c].WriteBytes(SnapshotRecord(values));
    } else {
      for (int32_t k = s.AbsorbWidth; k <= s.NZ - s.AbsorbWidth; k += s.XZScale) {
        s.OutputTraceSamples[k] = field[0](i, j0, k);
      }
      s.OutputSelector = c;
      WriteOwnFormatTrace(s);
    }
  }
}

}  // namespace

std::string SnapshotRecord(const std::vector<float>& values) {
  std::string text;
  for (std::size_t n = 0; n < values.size(); ++n) {
    text += FormatExponent(values[n], 10, 3);
    if (n % 8 == 7 || n + 1 == values.size()) text += "\r\n";
  }
  return text;
}

void WriteSnapshots(FDRunState& s) {
  OwnFormatTraceHeader& h = s.TraceHeader;
  h.Words[1] = static_cast<int16_t>(s.NZOut);
  ++s.SnapshotCallCount;
  h.Words[3] = static_cast<int16_t>(s.SnapshotCallCount);
  h.Words[2] = h.Words[4] = h.Words[5] = h.Words[6] = h.Marker = 0;

  const int32_t j0 = std::clamp(s.AbsorbWidthY + NearestInt((s.SourceY - s.YMin) * s.InvDX), 0, s.NY);

  // An update in place leaves nothing to copy; it checks the values it writes itself.
  if (!s.InPlaceFields) {
    bool finite = true;
    for (int c = 1; c <= 6; ++c) {
      NodeArray* field = Component(s, c);
      if (field[1].Exists()) finite = CopyLevel(field) && finite;
    }
    if (!finite) StopNonFiniteRun(s);
  }

  if ((s.OutputType != 0 && s.OutputType != 2) || (s.TimeStep - 1) % s.TimeScale != 0) return;
  // Columns are chosen by their model index, so the first column lies at XMin. XZScale thins x
  // and z only: the source plane is written whatever its index.
  for (int32_t i = s.AbsorbWidth; i <= s.NX - s.AbsorbWidth; i += s.XZScale) {
    if (s.OutputType == 2) {
      ++s.SnapshotTraceCount;
      h.TraceNumber = static_cast<int16_t>(s.SnapshotTraceCount);
    }
    WriteColumn(s, i, j0);
  }
}

}  // namespace gridpulse
