#pragma once
// The fixed filter set of the quick-2D edition's geometry and processing dialog: one switch per
// filter with its parameters, the rule that turns it into the processing flow the sequence
// runner executes (in an order fixed here; only dewow and the first-arrival static correction
// may change places), the reverse rule that ticks filters from a stored processing history, and
// the reset to the defaults of the loaded line.
//
// Units follow the line's header: times in its time unit, frequencies in MHz for ns, distances
// in its distance unit, velocities in m/ns.
#include <cstdint>
#include <functional>
#include <string>

#include "shell/profile/ProcessingStepRecord.h"

namespace analysis {

// The modes of the static correction ("read starttime", "first arrival", "max.phase").
enum class QuickStaticMode : int32_t { ReadStartTime = 0, FirstArrival = 1, MaxPhase = 2 };

struct QuickFilterSet {
  bool SubtractDCShift = false;  // "subtract-DC-shift"
  float DCShiftWindow = 0;
  bool StackTraces = false;  // "stack traces"
  float StackTraceCount = 1;
  bool StaticCorrection = false;  // "static correction"
  QuickStaticMode StaticMode = QuickStaticMode::ReadStartTime;
  bool StaticUseMean = false;  // "use mean"
  float StaticStartTime = 0;   // the max.phase window
  float StaticEndTime = 0;
  bool StaticNegative = false;  // polarity "neg." (else "pos.")
  bool SubtractMean = false;    // "subtract-mean(dewow)"
  float DewowWindow = 0;
  bool TimeCut = false;  // "time cut"
  float TimeCutRange = 0;
  bool Compress = false;  // "compress"
  float CompressX = 1;
  float CompressY = 1;
  bool GainFunction = false;  // "gain function"
  float GainStartTime = 0;
  float GainLinear = 0;   // 1/pulsewidth
  float GainDamping = 0;  // dB/m
  float GainMaximum = 10000;
  bool Bandpass = false;  // "bandpassbutterworth"
  float BandpassLower = 0;
  float BandpassUpper = 0;
  bool BackgroundRemoval = false;  // "background removal"
  bool RunAverage = false;         // "running average"
  float RunAverageTraces = 1;
  bool SubAverage = false;  // "subtracting average"
  float SubAverageTraces = 1;
  bool FKMigration = false;  // "fk migration (Stolt)"
  float FKVelocity = 0;
  bool CorrectTopography = false;  // "correct topography"
  float TopographyVelocity = 0;
  bool XFlipProfile = false;     // "XFlipProfile"
  bool ExtractDataPart = false;  // "extract datapart"
  int32_t ExtractFirstTrace = 1;
  int32_t ExtractLastTrace = 0;
  bool ExtractUpdateCoordinates = false;  // "update start coordinate"
  // The dewow panel lies above the static-correction panel: dewow runs before the first-arrival
  // correction.
  bool DewowBeforeStatic = false;
};

// Asks for the topography file of "correct 3Dtopography"; empty when the user cancels.
using TopographyFileQuestion = std::function<std::string()>;

// Appends the records of the ticked filters to processing::Sequence.SequenceList from entry
// SequenceStepCount + 1 on (the caller clears the flow first) and counts them, with the line
// described by the header globals. maxAbsAmplitude is the line's largest absolute deviation
// from the trace means (the first-arrival threshold). Part extraction hands its trace range to
// the step through shell::EditValues and may move XStart; a chosen topography file goes to
// processing::TopographyFileName, a cancelled one takes the topography record off again.
void BuildQuickFlow(const QuickFilterSet& set, float maxAbsAmplitude, const TopographyFileQuestion& askTopographyFile);

// Ticks the filters whose records `history` holds (entries 1..40) and takes their parameters;
// never unticks one. Records are recognised as the build writes them and as the steps record
// them in the processing history. The DC-shift window is taken relative to `startTime`, the
// extracted part becomes traces 1..`traceCount`.
void RestoreQuickFilterSet(const shell::ProcessingFlow& history, double startTime, int32_t traceCount,
                           QuickFilterSet& set);

// The line's defaults: with nominalFrequency > 0 the dewow window 1.5 periods (1.5 * 1000 / f)
// and the band-pass cut-offs f / 4 and 4 * f (else these three keep their values); the DC-shift
// window timeRange, both velocities `velocity`, the extracted part the whole line. Every filter
// but the time cut is switched off.
void ResetQuickFilterSet(QuickFilterSet& set, float nominalFrequency, float timeRange, float velocity,
                         int32_t traceCount);

}  // namespace analysis
