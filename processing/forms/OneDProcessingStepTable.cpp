/*
 * Settles, by step name, which parameters a filter step uses, how its rows are worded and which
 * values a fresh selection starts with. A lookup searches the local table first and then the
 * tables of the other step groups, and hands out a pointer to the entry found. The entry's
 * function pointers then write defaults into the step passed to them, and its caption and hint
 * parts become display text once the current units are inserted. Defaults, end positions and units
 * are read from the global profile header and plot state at the moment of the call, so the profile
 * must be loaded first, and values already written do not follow a later change of profile.
 */
#include "processing/forms/OneDProcessingStepTable.h"

#include <algorithm>

#include "plot/PlotState.h"
#include "processing/control/StepParameters.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"

namespace processing {
namespace {

using namespace filterstepspec;
using StepRecord = shell::ProcessingStep;

// For steps without a parameter. Element 0 is false here as in every array Uses builds, because
// parameter numbers start at 1.
constexpr std::array<bool, 5> NoUses = Uses(false, false, false, false);
// Each row is Leave, whose null Before keeps the caption or hint already on the form. Text("")
// would empty it instead.
constexpr std::array<FilterStepText, 5> NoRows = Rows(Leave);

// Appended straight after the unit text, hence the leading space: with a unit of MHz the hint ends
// in "MHz or click in the original spectrum".
constexpr const char* kOrClick = " or click in the original spectrum";

// Makes the averaging window one period of the nominal frequency long. The factor 1000 turns a
// frequency in MHz into a period in ns: 100 gives a window of 10.
void DewowDefaults(StepRecord& s) {
  const float f = shell::FileHeader.NominalFrequency;
  // A header without a nominal frequency would lead to a division by zero, so the window length
  // then stays as the clearing left it.
  if (f > 0) s.FloatParams[WindowFilterParams::WindowLength] = 1000 / f;
}
// Takes the whole first trace as the reference: its window runs from the first to the last sample
// of the profile.
void CrosscorrelationDefaults(StepRecord& s) {
  s.FloatParams[1] = static_cast<float>(shell::FileHeader.StartTime);
  s.FloatParams[2] = LastSampleTime();
  s.FloatParams[CrosscorrelationParams::ReferenceTrace] = 1;
  // This is a length, not an end time, so the header's TimeRange goes in without StartTime added.
  s.FloatParams[CrosscorrelationParams::TimeRange] = shell::FileHeader.TimeRange;
}
// Offers the input's own interval. SnappedResamplingInterval returns an equal interval unchanged,
// so the untouched default asks for no change of sampling.
void ResamplingDefaults(StepRecord& s) {
  s.FloatParams[ResamplingParams::SampleInterval] = shell::FileHeader.TimeIncrement;
}
// Opens the band from coefficient 1 up to the number of samples, for example 1 to 512 for a trace
// of 512 samples. The two taper lengths are not written and keep their cleared values.
void WalshDefaults(StepRecord& s) {
  s.FloatParams[WalshBandpassParams::LowerCutoff] = 1;
  s.FloatParams[WalshBandpassParams::UpperCutoff] = shell::FileHeader.NumberOfSamples;
}
// The plain indices follow the rows of the "autocorrelation" entry: 1 is the start time, 2 the end
// time and 3 the scaling factor. The time window covers the full trace.
void AutocorrelationDefaults(StepRecord& s) {
  s.FloatParams[3] = 1000;
  s.FloatParams[1] = static_cast<float>(shell::FileHeader.StartTime);
  s.FloatParams[2] = LastSampleTime();
}
// Index 1 is the largest number of spikes and index 2 the threshold in percent of the mean
// spectrum amplitude, so 200 means twice the mean. The filter width in row 3 is left for the user
// to enter.
void SpectrumSpikesDefaults(StepRecord& s) {
  s.FloatParams[2] = 200;
  s.FloatParams[1] = 1;
}
// A factor of 1 leaves the amplitudes unscaled after declipping. Both the plateau and the
// threshold step use this function; for the latter the threshold itself stays cleared.
void ScalingFactorOne(StepRecord& s) { s.FloatParams[AmplitudeRangeParams::ScalingFactor] = 1; }
// Hooked in as EveryCall, not as Defaults, so it also runs on a replay. The plateau step shows no
// row for Limit, and a value kept in a recorded step could not be seen or changed by the user; a
// stored 500 becomes 0 here.
void NoPlateauLimit(StepRecord& s) { s.FloatParams[AmplitudeRangeParams::Limit] = 0; }
// Shared by "multiplication" and "mov.window spectrum", which both show the time limits in rows 3
// and 4. Their first parameter, the multiplier or the window width, is not set here.
void TimeRangeDefaults(StepRecord& s) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  s.FloatParams[ArithmeticParams::StartTime] = static_cast<float>(h.StartTime);
  // The end comes from the header's TimeRange and not from LastSampleTime, so it does not depend
  // on the sample count. A start of 10 and a range of 100 give 110.
  s.FloatParams[ArithmeticParams::EndTime] = static_cast<float>(h.StartTime + h.TimeRange);
}
// Mode 0 converts velocity to epsilon; 1 is the opposite direction, as the row's hint tells the
// user.
void ConversionDefaults(StepRecord& s) { s.FloatParams[ArithmeticParams::Value] = 0; }
// Writes the same two AmplitudeRangeParams fields as the declipping steps, but here Limit is the
// value at which the data wrap. 32768 suits 16 bit integer data; other data need another entry.
void UnwrappingDefaults(StepRecord& s) {
  s.FloatParams[AmplitudeRangeParams::ScalingFactor] = 1;
  s.FloatParams[AmplitudeRangeParams::Limit] = 32768;
}
// Serves the amplitude and the phase spectrum alike, which also share their captions and hints.
// The window is the full trace without a taper.
void TraceSpectrumDefaults(StepRecord& s) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  s.FloatParams[TraceSpectrumParams::StartTime] = static_cast<float>(h.StartTime);
  s.FloatParams[TraceSpectrumParams::EndTime] = LastSampleTime();
  s.FloatParams[TraceSpectrumParams::TaperLength] = 0;
  // Half the sampling rate, the Nyquist frequency, is the highest one the samples can represent.
  // With an interval of 0.5 ns this is 0.5 * 1000 / 0.5 = 1000 MHz. Without a positive interval
  // the parameter stays cleared, which avoids the division by zero.
  if (h.TimeIncrement > 0) s.FloatParams[TraceSpectrumParams::MaxFrequency] = 0.5F * 1000 / h.TimeIncrement;
}
// The percentage refers to the largest value in the profile. The nominal frequency is copied from
// the header without a check, so a header value of 0 shows up as 0 in the edit.
void RandomNoiseDefaults(StepRecord& s) {
  s.FloatParams[RandomNoiseParams::Percentage] = 20;
  s.FloatParams[RandomNoiseParams::NominalFrequency] = shell::FileHeader.NominalFrequency;
}
// Index 1 is the number of gray levels and index 2 the height of the sliding window in samples.
// Index 3, the width in traces, is not preset.
void TextureDefaults(StepRecord& s) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  s.FloatParams[1] = 8;
  // Despite its name this is the product of frequency and sample interval; the period in samples
  // is 1000 divided by it. For 100 MHz and 0.5 ns the product is 50 and the window becomes 20
  // samples.
  const double period = static_cast<double>(h.NominalFrequency) * h.TimeIncrement;
  // The test covers a missing frequency as well as a missing interval, since either makes the
  // product 0. The result is rounded because the window is counted in whole samples.
  if (period > 0) s.FloatParams[2] = static_cast<float>(shell::RoundHalfEven(1000 / period));
}

// The order must match the captions of "bandpassfrequency": cutoff, plateau, plateau, cutoff, from
// low to high. The notch filter has plateaus on the outside and therefore brings its own hints.
constexpr auto kCosTaperHints = Rows(InFrequency("enter the lower cutoff frequency in ", kOrClick),
                                     InFrequency("enter the lower plateau frequency in ", kOrClick),
                                     InFrequency("enter the upper plateau frequency in ", kOrClick),
                                     InFrequency("enter the upper cutoff frequency in ", kOrClick));
// Rows 1 to 4 here, in kSpectrumHints and in TraceSpectrumDefaults belong together; moving a row
// in one place only would label a value wrongly.
constexpr auto kSpectrumCaptions = Rows(Text("start time"), Text("end time"), Text("taper length"),
                                        Text("max. frequency"));
constexpr auto kSpectrumHints =
    Rows(InTime("enter the start time for creating the spectrum in "),
         InTime("enter the end time for creating the spectrum in "),
         InTime("enter the taperlength before and after the timerange for the spectrum calculation in "),
         InFrequency("enter the max. frequency in "));
// The shared texts from here on hold only pointers to string literals, which live as long as the
// program, so copying them into several table entries is cheap and leaves no ownership to care
// for.
constexpr auto kScalingFactor = Text("scaling factor");
constexpr auto kDeclipHint = Text("enter multiplication factor by which the data are multiplied after declipping");
constexpr auto kStartTimeY = Text("start time (y)");
constexpr auto kEndTimeY = Text("end time (y)");
constexpr auto kStartTimeHint = Text("enter the start time for applying the filter");
constexpr auto kEndTimeHint = Text("enter the end time for applying the filter");

// The three groups in form order.
const std::array<FilterStepSpec, 37> kSpecs{{
    // --- 1D filters ---
    {"meanfilter", Uses(true, false, false, false), Rows(Text("mean range")),
     Rows(Text("enter the wanted mean range in samples")), nullptr, K, K, H,
     "performs an averaging over the given number of samples - low pass filtering"},
    {"medianfilter", Uses(true, true, false, false), Rows(Text("median range"), Text("min. slope (%)")),
     Rows(Text("enter the wanted median range in samples"),
          Text("enter the slope in % of the max. slope value which must be reached for applying the median filter")),
     nullptr, K, K, H, "performs a resorting of the data within the given range"},
    {"bandpassfrequency", Uses(true, true, true, true),
     Rows(Text("lower cutoff"), Text("lower plateau"), Text("upper plateau"), Text("upper cutoff")), kCosTaperHints,
     nullptr, K, K, H, "performs a bandpassfiltering in the frequency range"},
    {"bandpassbutterworth", Uses(true, true, false, false), Rows(Text("lower cutoff"), Text("upper cutoff")),
     Rows(InFrequency("enter the lower cutoff frequency in ", kOrClick),
          InFrequency("enter the upper cutoff frequency in ", kOrClick)),
     nullptr, K, K, H, "performs a bandpassfiltering within the time-domain"},
    {"filter/timedependent", Uses(true, true, true, true),
     Rows(Text("1.lower cutoff"), Text("1.upper cutoff"), Text("2.lower cutoff"), Text("2.upper cutoff")),
     Rows(InFrequency("enter the lower cutoff frequency in ", " for the start time or click in the original spectrum"),
          InFrequency("enter the upper cutoff frequency in ", " for the start time or click in the original spectrum"),
          InFrequency("enter the lower cutoff frequency in ", " for the end time or click in the original spectrum"),
          InFrequency("enter the upper cutoff frequency in ", " for the end time or click in the original spectrum")),
     nullptr, K, K, H, "performs a time-dependend bandpassfiltering within the timedomain"},
    {"notchfilter/frequ.", Uses(true, true, true, true),
     Rows(Text("lower plateau"), Text("lower cutoff"), Text("upper cutoff"), Text("upper plateau")),
     Rows(InFrequency("enter the lower plateau notchfilter frequency in ", kOrClick),
          InFrequency("enter the lower cutoff notchfilter frequency in ", kOrClick),
          InFrequency("enter the upper cutoff notchfilter frequency in ", kOrClick),
          InFrequency("enter the upper plateau notchfilter frequency in ", kOrClick)),
     nullptr, K, K, H, "performs a notchfiltering in the frequency domain"},
    {"subtract-mean(dewow)", Uses(true, false, false, false), Rows(InTime("timewindow ")),
     Rows(InTime("enter the window length in ", " over which the mean value to be subracted is determined")),
     DewowDefaults, K, K, H,
     "creates within the moving time range a mean value and subtracts this value from the actual data value"},
    {"subtract-DC-shift", Uses(true, true, false, false), Rows(InTime("1.time "), InTime("2.time ")),
     Rows(Text("enter the start time for the timewindow for determining the DC-shift"),
          Text("enter the end time for the timewindow for determining the DC-shift")),
     nullptr, K, K, H, "calculates from the given time range a DC-value and subtracts this value from all data values"},
    {"crosscorrelation", Uses(true, true, true, true),
     Rows(Text("start ref.time"), Text("end ref.time"), Text("reference trace"), InTime("max. time [", "]")),
     Rows(InTime("enter the start reference time for creating the reference trace in "),
          InTime("enter the end reference time for creating the reference trace in "),
          Text("enter the reference trace number"), Text("enter the max. time (y) range each trace will be cut")),
     CrosscorrelationDefaults, K, K, S, "performs a crosscorrelation between the reference trace and each data trace"},
    {"resampling", Uses(true, false, false, false), Rows(InTime("timeincr. ")),
     Rows(InTime("enter the wanted timeincrement in ")), ResamplingDefaults, K, K, H,
     "performs a resampling in time direction"},
    {"walsh bandpass", Uses(true, true, true, true),
     Rows(Text("lower cutoff"), Text("upper cutoff"), Text("lower taper"), Text("upper taper")),
     Rows(Text("enter the lower cutoff walsh coefficient"), Text("enter the upper plateau walsh coefficient"),
          Text("enter the lower taper length"), Text("enter the upper taper length")),
     WalshDefaults, K, K, H, "applies a walsh filter in time direction"},
    {"autocorrelation", Uses(true, true, true, false),
     Rows(Text("start time"), Text("end time"), Text("scaling factor")),
     Rows(InTime("enter the start time for the calculation of the autocorrelation in "),
          InTime("enter the end time for the calculation of the autocorrelation in "),
          Text("enter multiplication factor by which the data are multiplied after autocorrelation")),
     AutocorrelationDefaults, K, K, H, "performs an autocorrelation for the defined timerange"},
    {"spectrum spikes", Uses(true, true, true, true),
     Rows(Text("max nr. of spikes"), Text("spike threshold (%)"), Text("filter width"), Text("")),
     Rows(Text("enter the max. number of spikes to be detected and filtered out"),
          Text("enter the threshold for the spike detection in percent of the mean spectrum amplitude"),
          InFrequency("enter the width around the spike to be filtered out in "), Text("")),
     SpectrumSpikesDefaults, K, K, H, nullptr},
    // --- Declipping and arithmetic ---
    {"declipping/max.value", Uses(true, false, false, false), Rows(kScalingFactor), Rows(kDeclipHint), nullptr, K, K,
     H, "performs a decliipping for all values reaching the max. data value"},
    {"declipping/plateau", Uses(true, false, false, false), Rows(kScalingFactor), Rows(kDeclipHint), ScalingFactorOne,
     K, K, H, "performs a declipping for all signals which have a clippied extremum", false, NoPlateauLimit},
    {"declipping/threshold", Uses(true, true, false, false), Rows(kScalingFactor, Text("threshold")),
     Rows(kDeclipHint, Text("for all data values larger than this threshold declipping is applied")), ScalingFactorOne,
     K, K, H, "performs a declipping for all data values reaching the given threshold"},
    {"addition", Uses(true, false, false, false), Rows(Text("add. value")),
     Rows(Text("enter the value which is added to all data values")), nullptr, K, K, H,
     "add the entered value to all data values"},
    {"multiplication", Uses(true, false, true, true), Rows(Text("mult. value"), Leave, kStartTimeY, kEndTimeY),
     Rows(Text("enter the value whith which all data values are multiplied"), Leave, kStartTimeHint, kEndTimeHint),
     TimeRangeDefaults, K, K, H, "multiplies all data values with the entered value"},
    {"square", NoUses, NoRows, NoRows, nullptr, K, K, H, "create the square of all data values", true},
    {"root", NoUses, NoRows, NoRows, nullptr, K, K, H, "creates the root of all data values", true},
    {"natural log", NoUses, NoRows, NoRows, nullptr, K, K, H, "creates the natural logarithmus for all data values",
     true},
    {"absolute", NoUses, NoRows, NoRows, nullptr, K, K, H, "creates the absolute of all data values", true},
    {"exp x", Uses(true, false, false, false), Rows(Text("exponent")),
     Rows(Text("enter the exponent x for applying the function - value ** x")), nullptr, K, K, H,
     "exponents all data values by x"},
    {"set ampl.range to 0", Uses(true, true, false, false), Rows(Text("min.amplitude"), Text("max.amplitude")),
     Rows(Text("enter the min.amplitude of the amplitude range set to 0"),
          Text("enter the max.amplitude of the amplitude range set to 0")),
     nullptr, K, K, H, nullptr},
    {"conv. v to epsilon", Uses(true, false, false, false), Rows(Text("conversion mode")),
     Rows(Text("enter 0 for conversion v[m/ns] to epsilon, 1 for conversion epsilon to v[m/ns]")), ConversionDefaults,
     K, K, H, "converts a velocity file to an epsilon file"},
    {"reciprocal (1/value)", NoUses, NoRows, NoRows, nullptr, K, K, H, "builds the reciprocal of each value", true},
    {"unwrapping", Uses(true, true, false, false), Rows(kScalingFactor, Text("wrapping value")),
     Rows(Text("enter multiplication factor by which the data are multiplied after unwrapping"),
          Text("enter the (positive) value for which the wrapping occurs, e.g. 32768 for 16 bit integer data")),
     UnwrappingDefaults, K, K, H,
     "performs an unwrapping for all values showing a wrapping due to an unsufficient data representation"},
    // --- Complex trace analysis and spectra ---
    {"envelope", NoUses, NoRows, NoRows, nullptr, S, S, H, "creates the envelope of each trace"},
    {"instant.frequency", Uses(true, false, false, false), Rows(Text("averaging: ")),
     Rows(Text("enter an average value for determing the instantaneous frequency")), nullptr, S, H, H,
     "creates the instatantaneous frequency for each sample"},
    {"instant.phase/2Pi", NoUses, NoRows, NoRows, nullptr, S, H, H, nullptr},
    {"instant.phase/cont.", NoUses, NoRows, NoRows, nullptr, S, H, H,
     "creates the instantaneous phase for each sample and shows the continuous phase "},
    {"trace-spectrum", Uses(true, true, true, true), kSpectrumCaptions, kSpectrumHints, TraceSpectrumDefaults, S, H, H,
     "calculates the amplitude spectrum for each trace"},
    {"mov.window spectrum", Uses(true, true, true, true),
     Rows(Text("window width"), Text("every n. sample"), kStartTimeY, kEndTimeY),
     Rows(InTime("enter the time window width for spectrum calculation in "),
          Text("the calculation is only done for every n. sample point"), kStartTimeHint, kEndTimeHint),
     TimeRangeDefaults, H, H, H, "performs a moving window spectral analysis"},
    {"rotate 2 components", NoUses, NoRows, NoRows, nullptr, K, K, PreviewState::HideCaption, nullptr},
    {"add random noise", Uses(true, true, false, false), Rows(Text("noise percentage (%)"), Text("nominal freqeuncy")),
     Rows(Text("enter the noise percentage dependent on the max. value within the profile"),
          Text("enter the nominal frequency for the random noise in the given frequencydimension")),
     RandomNoiseDefaults, H, H, H, nullptr},
    {"trace phase-spectrum", Uses(true, true, true, true), kSpectrumCaptions, kSpectrumHints, TraceSpectrumDefaults, S,
     H, H, "calculates the phase spectrum for each trace"},
    {"texture attribute", Uses(true, true, true, false),
     Rows(Text("nr. gray levels"), Text("size in samples"), Text("size in traces"), Text("")),
     Rows(Text("enter the number of gray levels for the GCM matrix"), Text("enter the size of the sliding window in samples"),
          Text("enter the size of the sliding window in traces"), Text("")),
     TextureDefaults, S, H, H, nullptr},
}};

}  // namespace

// Counts the steps between samples, one fewer than the samples: 512 samples at 0.5 from time 0 end
// at 255.5, not 256. A single sample gives StartTime itself.
float LastSampleTime() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // The sum is formed in double and narrowed once at the end, which keeps rounding errors of the
  // float interval's multiples small on long traces.
  return static_cast<float>(h.StartTime + (h.NumberOfSamples - 1) * static_cast<double>(h.TimeIncrement));
}

// Works like LastSampleTime along the profile: a start of 10 and 101 traces spaced 0.5 apart give
// 10 + 100 * 0.5 = 60.
float LastTraceDistance() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  return static_cast<float>(h.ProfileStart + (h.NumberOfTraces - 1) * static_cast<double>(h.TraceIncrement));
}

// The match must be exact, including case and punctuation such as in "notchfilter/frequ.". Callers
// have to check for null before they use the result.
const FilterStepSpec* FilterStepSpecOf(std::string_view name) {
  // The tables are searched in this order and the first match wins, so a name repeated in a later
  // table would never be reached.
  for (const std::span<const FilterStepSpec> table :
       {std::span<const FilterStepSpec>(kSpecs), TwoDFilterStepSpecs(), MigrationStepSpecs(), DeconvolutionStepSpecs()}) {
    // Name is a plain C string, but the comparison with a string_view compares the characters and
    // not the pointers. It needs a non-null Name in every entry.
    const auto it = std::find_if(table.begin(), table.end(), [name](const FilterStepSpec& s) { return s.Name == name; });
    // The spans do not own their entries, so this points to the table entry itself and not to a
    // copy that would end with the loop.
    if (it != table.end()) return &*it;
  }
  return nullptr;
}

// Puts the unit between the two parts without adding spaces, so the parts must bring their own:
// "max. time [", the unit ns and "]" become "max. time [ns]".
std::string FilterStepTextWithUnits(const FilterStepText& text) {
  // A std::string must not be built from a null pointer. The empty result no longer tells "leave
  // as it is" from "empty it", so a caller has to test Before itself to keep that difference.
  std::string result = text.Before == nullptr ? std::string() : text.Before;
  if (text.UnitText == Unit::Time) result += shell::FileHeader.TimeDimension.Str();
  // The frequency unit comes from the plot state, while the other units come from the profile
  // header.
  if (text.UnitText == Unit::Frequency) result += plot::PlotGlobals.FrequencyDimension.Str();
  if (text.UnitText == Unit::Distance) result += shell::FileHeader.DistanceDimension.Str();
  if (text.UnitText == Unit::Velocity) result += shell::FileHeader.VelocityDimension.Str();
  // After must not be null; its default is an empty string for that reason.
  return result + text.After;
}

// Rounds the ratio of the two intervals before taking the power of two, and always divides the
// larger by the smaller, so both directions work with a ratio above 1.
float SnappedResamplingInterval(float requested, float inputInterval) {
  // Keeps zero and negative intervals out of the divisions below. The requested value goes back
  // unchanged, so a caller can still receive an interval that is not positive.
  if (requested <= 0 || inputInterval <= 0) return requested;
  if (requested > inputInterval) {
    // Coarser sampling: 1.3 requested for an input of 0.5 has the ratio 2.6, rounded to 3, raised
    // to 4, and gives 2.0. The result can thus be clearly larger than the request.
    return inputInterval * static_cast<float>(shell::NextPowerOfTwo(shell::RoundHalfEven(requested / inputInterval)));
  }
  if (inputInterval > requested) {
    // Finer sampling: 0.3 requested for an input of 1 has the ratio 3.33, rounded to 3, raised to
    // 4, and gives 0.25.
    return inputInterval / static_cast<float>(shell::NextPowerOfTwo(shell::RoundHalfEven(inputInterval / requested)));
  }
  // Reached when both intervals are equal, where a power-of-two step would change a sampling that
  // already fits.
  return requested;
}

}  // namespace processing
