// The processing flow of a 3D scan pass and the map size of crossing scans.
#include "threed/ScanProcessingFlow.h"

#include <algorithm>
#include <string>

#include "shell/numeric/NumericRoutines.h"

namespace threed {

namespace {

// Entries are counted from 1: the count in the flow is both the number of entries and the place of
// the last one. The flow is held by reference, so it must outlive the appender.
class ScanFlowAppender {
 public:
  explicit ScanFlowAppender(ScanFlow& flow) : flow_(flow) {}

  shell::ProcessingStepRecord& Add(const char* name, int16_t menuCode) {
    shell::ProcessingStepRecord& entry = flow_.steps[static_cast<size_t>(++flow_.count)];
    // The place is cleared first, so parameters a caller does not set keep their defaults. The
    // returned reference stands for the place, not the entry: after MoveBefore it may show another
    // step, so fill the entry in before moving it.
    entry = {};
    entry.StepName = name;
    entry.MenuCode = menuCode;
    return entry;
  }
  int32_t Count() const { return flow_.count; }
  // Moves entry `from` to place `to` (to < from), the entries between one place down.
  void MoveBefore(int32_t from, int32_t to) {
    auto* items = flow_.steps.Items;
    // Items starts at 0 while places start at 1, hence the two subtractions. With from 4 and to 2,
    // places 2, 3, 4 holding A, B, C then hold C, A, B.
    std::rotate(items + (to - 1), items + (from - 1), items + from);
  }

 private:
  ScanFlow& flow_;
};

void SetFloats(shell::ProcessingStepRecord& e, std::initializer_list<float> values) {
  // Values go in from index 1, as the parameters are numbered from 1; index 0 and those past the
  // list stay as they were.
  size_t i = 0;
  for (float v : values) e.FloatParams[++i] = v;
}

void SetInts(shell::ProcessingStepRecord& e, std::initializer_list<int> values) {
  size_t i = 0;
  for (int v : values) e.IntParams[++i] = static_cast<int16_t>(v);
}

}  // namespace

ScanFlow BuildScanProcessingFlow(const ScanFlowInputs& in) {
  ScanFlow flow;
  ScanFlowAppender add(flow);
  // Time of the last sample, one increment less than the sample count suggests: 512 samples of 0.5
  // from 0 end at 255.5.
  const double lastTime = in.startTime + (in.numberOfSamples - 1) * static_cast<double>(in.timeIncrement);
  // Follows the trace increment through the flow, as compressing the scan widens it; the expansion
  // at the end divides by it.
  float l = in.targetTraceIncrement;
  if (in.compressTime) {
    SetFloats(add.Add("compress", 0), {1.0F, static_cast<float>(std::max(in.timeCompressFactor, 1)), 1.0F, 1.0F});
  }
  if (in.compressScan) {
    const int32_t factor = std::max(in.scanCompressFactor, 1);
    SetFloats(add.Add("compress 3D-file", 0), {static_cast<float>(factor), 1.0F, 1.0F, 1.0F});
    l *= static_cast<float>(in.scanCompressFactor);
  }
  if (in.subtractDCShift) {
    SetFloats(add.Add("subtract-DC-shift", 0),
              {static_cast<float>(in.startTime), static_cast<float>(in.startTime + in.timeRange)});
  }
  // Taken before the static steps are added, so it is the place the first of them gets, whether
  // one or two follow.
  const int32_t firstStatic = add.Count() + 1;
  if (in.staticCorrection && in.staticAutomatic) {
    shell::ProcessingStepRecord& e = add.Add("correct max. phase", 10);
    SetInts(e, {0, 2, in.staticUseMean ? 2 : 0, 1});
    SetFloats(e, {0.1F * in.maxAbsAmplitude, 1.5F * in.nominalFrequency, in.timeIncrement});
  }
  if (in.staticCorrection) add.Add("move starttime", 10);
  if (in.dewow) {
    shell::ProcessingStepRecord& e = add.Add("subtract-mean(dewow)", 0);
    // A frequency of 500 gives 3. Without a positive frequency the parameter stays cleared, which
    // also avoids a division by zero.
    if (in.nominalFrequency > 0) e.FloatParams[1] = 1500.0F / in.nominalFrequency;
    // With automatic correction at places 1 and 2, the dewow step is added at 3 and moved to 1,
    // ahead of both.
    if (in.staticCorrection && in.dewowAboveStatic) add.MoveBefore(add.Count(), firstStatic);
  }
  // When the baseline is read, the every-second-scan flip is passed over, but the flip of all
  // scans below can still apply.
  if (in.flipEverySecondScan && !in.readBaseline) {
    add.Add("XFlip-3DFile", 10).FloatParams[1] = static_cast<float>(in.flipMode);
  } else if (in.flipAllScans) {
    add.Add("XFlip-3DFile", 10).FloatParams[1] = 3;
  }
  if (in.timeCut) add.Add("time cut", 10).FloatParams[1] = in.timeCutRange;
  if (in.backgroundRemoval) {
    shell::ProcessingStepRecord& e = add.Add("background removal", 0);
    e.IntParams[1] = static_cast<int16_t>(in.backgroundMode);
    SetFloats(e, {static_cast<float>(in.startTime), static_cast<float>(lastTime), static_cast<float>(in.profileStart),
                  static_cast<float>(in.profileStart + (in.numberOfTraces - 1) * static_cast<double>(in.traceIncrement))});
  }
  if (in.bandpass) {
    shell::ProcessingStepRecord& e = add.Add("bandpassfrequency", 0);
    SetInts(e, {2, 2});
    e.FloatParams[2] = in.bandpassLow;
    e.FloatParams[3] = in.bandpassHigh;
  }
  if (in.subtractAverage) {
    SetFloats(add.Add("subtracting average", 0),
              {static_cast<float>(in.averageTraces), static_cast<float>(in.startTime), static_cast<float>(lastTime)});
  }
  // Kept for the gain step, which is added after the migration and may have to move in front of
  // it.
  const int32_t migrationAt = add.Count() + 1;
  if (in.migration) {
    if (in.migrationKind == 1) {
      SetFloats(add.Add("3D-fk migration", 0), {1.0F, in.velocity});
    } else if (in.migrationKind == 2) {
      shell::ProcessingStepRecord& e = add.Add("Kirchhoff migration", 0);
      SetInts(e, {1, 0, 0, 0});
      // The else branch takes kind 0 and every kind other than 1 and 2.
      SetFloats(e, {40.0F, in.velocity, 0.0F, in.timeRange});
    } else {
      shell::ProcessingStepRecord& e = add.Add("fk migration (Stolt)", 0);
      e.IntParams[1] = 1;
      SetFloats(e, {1.0F, in.velocity, 0.0F, in.timeRange});
    }
  }
  if (in.gain) {
    SetFloats(add.Add("gain function", 10), {in.gainStartTime, in.gainLinear, in.gainDamping, in.gainMax});
    if (in.migration && in.gainAboveMigration) add.MoveBefore(add.Count(), migrationAt);
  }
  // Cuts the second pass to the time length of the first: 512 samples of 0.5 give 255.5. The start
  // time is added only without static correction, so a start of 10 then gives 265.5.
  if (in.firstPassSamples && *in.firstPassSamples != in.numberOfSamples) {
    const double cut = (*in.firstPassSamples - 1) * static_cast<double>(in.timeIncrement);
    add.Add("time cut", 10).FloatParams[1] = static_cast<float>(in.staticCorrection ? cut : in.startTime + cut);
  }
  // With scans 0.5 apart and l at 0.125 the factor is 4; a scan compression of 2 makes l 0.25 and
  // the factor 2. Equal increments need no expansion, and l > 0 guards the division.
  if (in.expandScans && in.lineIncrement != l && l > 0) {
    flow.expansion = shell::RoundHalfEven(in.lineIncrement / l);
    SetFloats(add.Add("expand 3D-file", 0), {1.0F, static_cast<float>(flow.expansion)});
  }
  return flow;
}

ScanMapSize CheckScanMapSize(float lineIncrement, float traceIncrement, int32_t numberX, int32_t tracesX,
                             int32_t numberY, int32_t tracesY) {
  ScanMapSize r;
  r.tracesX = tracesX;
  r.tracesY = tracesY;
  r.targetTraceIncrement = traceIncrement;
  // The result already holds the entered values, so this return reports no difference and keeps
  // non-positive increments out of the divisions.
  if (traceIncrement <= 0 || lineIncrement <= 0) return r;
  // The target increment must fit a whole number of times between two scans: 1.0 over 0.3 gives n
  // = 3 and a target of 1/3, while 0.25 gives n = 4 and is kept.
  const int32_t n = std::max(shell::RoundHalfEven(lineIncrement / traceIncrement), 1);
  r.targetTraceIncrement = traceIncrement * static_cast<float>(n) == lineIncrement ? traceIncrement
                                                                                    : lineIncrement / static_cast<float>(n);
  const float t = r.targetTraceIncrement;
  const float ly = static_cast<float>(numberY - 1) * lineIncrement;
  const float lx = static_cast<float>(numberX - 1) * lineIncrement;
  const float sx = static_cast<float>(tracesX - 1) * t;
  const float sy = static_cast<float>(tracesY - 1) * t;
  // The y-scans side by side must span the length of an x-scan, and the other way round. Fewer
  // than two scans span nothing and would make the remainders below divide by zero.
  if ((ly == sx && lx == sy) || numberX < 2 || numberY < 2) return r;
  int32_t a = shell::RoundHalfEven(ly / t) + 1;
  int32_t b = shell::RoundHalfEven(lx / t) + 1;
  // Leaves a whole number of trace steps per gap between scans: 5 scans 1.0 apart with a target of
  // 0.25 give 17 traces, 16 steps, 4 per gap.
  a -= (a - 1) % (numberY - 1);
  b -= (b - 1) % (numberX - 1);
  // Compares whole trace counts, so lengths that differ above only by float rounding do not count
  // as a difference.
  if (a != tracesX || b != tracesY) {
    r.differs = true;
    r.tracesX = a;
    r.tracesY = b;
  }
  return r;
}

}  // namespace threed
