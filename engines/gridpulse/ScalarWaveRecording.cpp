#include "engines/gridpulse/ScalarWaveRecording.h"

#include "engines/gridpulse/OwnFormatOutput.h"
#include "engines/gridpulse/ReceiverSampling.h"
#include "engines/gridpulse/Snapshots.h"

namespace gridpulse {

void WriteScalarSnapshots(FDRunState& s) {
  OwnFormatTraceHeader& h = s.TraceHeader;
  h.Words[1] = static_cast<int16_t>((s.NZ - 2 * s.AbsorbWidth + s.XZScale) / s.XZScale);
  ++s.SnapshotCallCount;
  h.Words[3] = static_cast<int16_t>(s.SnapshotCallCount);
  h.Words[2] = h.Words[4] = h.Words[5] = h.Words[6] = h.Marker = 0;
  if ((s.TimeStep - 1) % s.TimeScale != 0) return;

  const HaloGrid& before = s.Scalar.WaveOld;
  s.OutputSelector = 1;
  for (int32_t x = s.AbsorbWidth; x <= s.NX - s.AbsorbWidth; ++x) {
    if (x % s.XZScale != 0) continue;
    if (s.OutputType == 0) {
      std::vector<float> values;
      for (int32_t z = s.AbsorbWidth; z <= s.NZ - s.AbsorbWidth; z += s.XZScale) values.push_back(before(x, z));
      s.TraceFiles[1].WriteBytes(SnapshotRecord(values));
      continue;
    }
    ++s.SnapshotTraceCount;
    h.TraceNumber = static_cast<int16_t>(s.SnapshotTraceCount);
    for (int32_t z = s.AbsorbWidth; z <= s.NZ - s.AbsorbWidth; z += s.XZScale) s.OutputTraceSamples[z] = before(x, z);
    WriteOwnFormatTrace(s);
  }
}

void SampleScalarReceiverLine(FDRunState& s) {
  TraceBuffer& traces = s.ReceiverTraceBuffer[1];
  for (int32_t r = 0; r < traces.Rows(); ++r) traces(r, s.TimeStep) = 0.0f;
  const HaloGrid& now = s.Scalar.WaveNew;
  WalkReceiverLine(s, [&](int32_t row, int32_t ix, int32_t iz) { traces(row, s.TimeStep) = now(ix, iz); });
}

}  // namespace gridpulse
