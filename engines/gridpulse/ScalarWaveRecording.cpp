/*
 * Copies seismic fields to the output, either as depth columns written straight to the trace files
 * or as receiver samples kept in memory. Both functions take the step from TimeStep and handle a
 * list of fields, so one column or receiver is recorded for each component in turn.
 */
#include "engines/gridpulse/ScalarWaveRecording.h"

#include "engines/gridpulse/OwnFormatOutput.h"
#include "engines/gridpulse/ReceiverSampling.h"
#include "engines/gridpulse/Snapshots.h"

namespace gridpulse {

void WriteFieldSnapshots(FDRunState& s, const std::vector<RecordedField>& fields) {
  OwnFormatTraceHeader& h = s.TraceHeader;
  h.Words[1] = static_cast<int16_t>((s.NZ - 2 * s.AbsorbWidth + s.XZScale) / s.XZScale);
  // Counted before the early return, so the number advances with each call and not with each
  // snapshot written.
  ++s.SnapshotCallCount;
  h.Words[3] = static_cast<int16_t>(s.SnapshotCallCount);
  h.Words[2] = h.Words[4] = h.Words[5] = h.Words[6] = h.Marker = 0;
  if ((s.TimeStep - 1) % s.TimeScale != 0) return;

  for (int32_t x = s.AbsorbWidth; x <= s.NX - s.AbsorbWidth; ++x) {
    if (x % s.XZScale != 0) continue;
    if (s.OutputType == 2) {
      // Counted outside the field loop, so all components of a column share one number.
      ++s.SnapshotTraceCount;
      h.TraceNumber = static_cast<int16_t>(s.SnapshotTraceCount);
    }
    for (const RecordedField& f : fields) {
      const HaloGrid& before = *f.Field;
      if (s.OutputType == 0) {
        std::vector<float> values;
        for (int32_t z = s.AbsorbWidth; z <= s.NZ - s.AbsorbWidth; z += s.XZScale) values.push_back(before(x, z));
        s.TraceFiles[f.Component].WriteBytes(SnapshotRecord(values));
        continue;
      }
      // Samples are stored under their own depth index because the record builder picks them up at
      // AbsorbWidth + m * XZScale.
      for (int32_t z = s.AbsorbWidth; z <= s.NZ - s.AbsorbWidth; z += s.XZScale) s.OutputTraceSamples[z] = before(x, z);
      s.OutputSelector = f.Component;
      WriteOwnFormatTrace(s);
    }
  }
}

void SampleFieldLine(FDRunState& s, const std::vector<RecordedField>& fields) {
  for (const RecordedField& f : fields) {
    TraceBuffer& traces = s.ReceiverTraceBuffer[f.Component];
    // The whole column is cleared since receivers off the grid get no sample.
    for (int32_t r = 0; r < traces.Rows(); ++r) traces(r, s.TimeStep) = 0.0f;
  }
  WalkReceiverLine(s, [&](int32_t row, int32_t ix, int32_t iz) {
    for (const RecordedField& f : fields) s.ReceiverTraceBuffer[f.Component](row, s.TimeStep) = (*f.Field)(ix, iz);
  });
}

}  // namespace gridpulse
