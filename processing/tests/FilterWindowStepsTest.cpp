// The step handlers of the filter window's 1D-filter, declipping/arithmetic and
// complex-trace/spectrum groups, driven as a user's click and as a replay of a stored step.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "plot/PlotState.h"
#include "processing/control/TraceFilterDispatch.h"
#include "processing/tests/FilterWindowFixture.h"
#include "processing/tests/FilterWindowStepCases.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace processing {
namespace {

using FilterWindowStepsTest = testsupport::FilterWindowLine2Test;

// Holds tables of expected step setups and runs each table through CheckStepCases, once for each
// of three groups of the filter window. For every row the helper fills the step with marker
// values, clicks the button, compares rows, texts, defaults and option slots, and then replays the
// step with other stored values. Texts may contain unit placeholders such as {T} and {F}, which
// the fixture's WithUnits replaces just before the comparison. The expected numbers depend on the
// profile that the fixture opens, so a change to its length, interval or trace count also changes
// these tables.
const char* const kOrClick = " or click in the original spectrum";
// Pairs of IntParams slot and expected value: the trace range 1 to 6 in slots 3 and 4, and 0 in
// slot 8. The helper puts 7 into these slots before the click, so a handler that forgets to write
// one of them fails.
const std::vector<std::pair<size_t, int32_t>> kAllTraces{{3, 1}, {4, 6}, {8, 0}};

std::vector<testsupport::FilterStepCase> OneDimensionalCases() {
  // The table stores only the character pointers of these strings, so the strings must outlive the
  // function. As plain locals they would be destroyed on return and leave the hints dangling.
  static const std::string lowerCut = std::string("enter the lower cutoff frequency in {F}") + kOrClick;
  static const std::string upperCut = std::string("enter the upper cutoff frequency in {F}") + kOrClick;
  static const std::string lowerPlateau = std::string("enter the lower plateau frequency in {F}") + kOrClick;
  static const std::string upperPlateau = std::string("enter the upper plateau frequency in {F}") + kOrClick;
  // Defaults follow from 512 samples at an interval of 0.1: the last sample lies at 511 * 0.1 =
  // 51.1, the full length is 51.2, and the upper walsh cutoff is the sample count 512. The meaning
  // of a slot depends on the step: crosscorrelation expects 0 in slot 3, where the kAllTraces
  // steps hold the first trace. Bandpassfrequency starts with type 0 in slot 1, which uses all
  // four rows, and order 2 in slot 2. Captions left out of a list become null and are not checked.
  return {
      {"meanfilter", {true, false, false, false}, {"mean range"}, {"enter the wanted mean range in samples"},
       {0, 0, 0, 0}, kAllTraces},
      {"medianfilter", {true, true, false, false}, {"median range", "min. slope (%)"},
       {"enter the wanted median range in samples",
        "enter the slope in % of the max. slope value which must be reached for applying the median filter"},
       {0, 0, 0, 0}, kAllTraces},
      {"bandpassfrequency", {true, true, true, true}, {"lower cutoff", "lower plateau", "upper plateau", "upper cutoff"},
       {lowerCut.c_str(), lowerPlateau.c_str(), upperPlateau.c_str(), upperCut.c_str()}, {0, 0, 0, 0},
       {{1, 0}, {2, 2}, {5, 0}, {3, 1}, {4, 6}, {8, 0}}},
      {"bandpassbutterworth", {true, true, false, false}, {"lower cutoff", "upper cutoff"},
       {lowerCut.c_str(), upperCut.c_str()}, {0, 0, 0, 0}, kAllTraces},
      {"filter/timedependent", {true, true, true, true},
       {"1.lower cutoff", "1.upper cutoff", "2.lower cutoff", "2.upper cutoff"},
       {"enter the lower cutoff frequency in {F} for the start time or click in the original spectrum",
        "enter the upper cutoff frequency in {F} for the start time or click in the original spectrum",
        "enter the lower cutoff frequency in {F} for the end time or click in the original spectrum",
        "enter the upper cutoff frequency in {F} for the end time or click in the original spectrum"},
       {0, 0, 0, 0}, kAllTraces},
      {"notchfilter/frequ.", {true, true, true, true}, {"lower plateau", "lower cutoff", "upper cutoff", "upper plateau"},
       {"enter the lower plateau notchfilter frequency in {F} or click in the original spectrum",
        "enter the lower cutoff notchfilter frequency in {F} or click in the original spectrum",
        "enter the upper cutoff notchfilter frequency in {F} or click in the original spectrum",
        "enter the upper plateau notchfilter frequency in {F} or click in the original spectrum"},
       {0, 0, 0, 0}, kAllTraces},
      {"subtract-mean(dewow)", {true, false, false, false}, {"timewindow {T}"},
       {"enter the window length in {T} over which the mean value to be subracted is determined"}, {10, 0, 0, 0},
       kAllTraces},
      {"subtract-DC-shift", {true, true, false, false}, {"1.time {T}", "2.time {T}"},
       {"enter the start time for the timewindow for determining the DC-shift",
        "enter the end time for the timewindow for determining the DC-shift"},
       {0, 0, 0, 0}, kAllTraces},
      {"crosscorrelation", {true, true, true, true}, {"start ref.time", "end ref.time", "reference trace", "max. time [{T}]"},
       {"enter the start reference time for creating the reference trace in {T}",
        "enter the end reference time for creating the reference trace in {T}", "enter the reference trace number",
        "enter the max. time (y) range each trace will be cut"},
       {0, 51.1F, 1, 51.2F}, {{1, 0}, {2, 0}, {3, 0}}},
      {"resampling", {true, false, false, false}, {"timeincr. {T}"}, {"enter the wanted timeincrement in {T}"},
       {0.1F, 0, 0, 0}, {{1, 0}}},
      {"walsh bandpass", {true, true, true, true}, {"lower cutoff", "upper cutoff", "lower taper", "upper taper"},
       {"enter the lower cutoff walsh coefficient", "enter the upper plateau walsh coefficient",
        "enter the lower taper length", "enter the upper taper length"},
       {1, 512, 0, 0}, {}},
      {"autocorrelation", {true, true, true, false}, {"start time", "end time", "scaling factor"},
       {"enter the start time for the calculation of the autocorrelation in {T}",
        "enter the end time for the calculation of the autocorrelation in {T}",
        "enter multiplication factor by which the data are multiplied after autocorrelation"},
       {0, 51.1F, 1000, 0}, {}},
      {"spectrum spikes", {true, true, true, true}, {"max nr. of spikes", "spike threshold (%)", "filter width", ""},
       {"enter the max. number of spikes to be detected and filtered out",
        "enter the threshold for the spike detection in percent of the mean spectrum amplitude",
        "enter the width around the spike to be filtered out in {F}", ""},
       {1, 200, 0, 0}, {{1, 0}}, true},
  };
}

// Rows for the declipping and arithmetic steps. Several of them take no parameters; their empty
// caption and hint lists turn into null pointers, so the helper checks only that the rows are
// disabled and the values are 0.
std::vector<testsupport::FilterStepCase> DeclippingCases() {
  // A plain pointer is enough here, because a string literal lives as long as the program, unlike
  // the joined strings of the table above.
  const char* const declip = "enter multiplication factor by which the data are multiplied after declipping";
  // The last entry of the first two rows names a slot that the handler writes even on a replay.
  // For max.value the helper stores 2.5 in slot 2, and the handler replaces it with the measured
  // 812; for plateau it becomes 0. The threshold step uses row 2 for input, so its 2.5 must
  // survive. The false before that entry only fills the wholeFile position. Square, root, natural
  // log, absolute and reciprocal are set up afresh on a replay, so the helper expects zeros for
  // them.
  return {
      {"declipping/max.value", {true, false, false, false}, {"scaling factor"}, {declip}, {0, 812, 0, 0}, {}, false, {{2, 812}}},
      {"declipping/plateau", {true, false, false, false}, {"scaling factor"}, {declip}, {1, 0, 0, 0}, {}, false, {{2, 0}}},
      {"declipping/threshold", {true, true, false, false}, {"scaling factor", "threshold"},
       {declip, "for all data values larger than this threshold declipping is applied"}, {1, 0, 0, 0}, {}},
      {"addition", {true, false, false, false}, {"add. value"}, {"enter the value which is added to all data values"},
       {0, 0, 0, 0}, {}},
      {"multiplication", {true, false, true, true}, {"mult. value", nullptr, "start time (y)", "end time (y)"},
       {"enter the value whith which all data values are multiplied", nullptr,
        "enter the start time for applying the filter", "enter the end time for applying the filter"},
       {0, 0, 0, 51.2F}, kAllTraces},
      {"square", {false, false, false, false}, {}, {}, {0, 0, 0, 0}, {}},
      {"root", {false, false, false, false}, {}, {}, {0, 0, 0, 0}, {}},
      {"natural log", {false, false, false, false}, {}, {}, {0, 0, 0, 0}, {}},
      {"absolute", {false, false, false, false}, {}, {}, {0, 0, 0, 0}, {}},
      {"exp x", {true, false, false, false}, {"exponent"}, {"enter the exponent x for applying the function - value ** x"},
       {0, 0, 0, 0}, {}},
      {"set ampl.range to 0", {true, true, false, false}, {"min.amplitude", "max.amplitude"},
       {"enter the min.amplitude of the amplitude range set to 0", "enter the max.amplitude of the amplitude range set to 0"},
       {0, 0, 0, 0}, {}},
      {"conv. v to epsilon", {true, false, false, false}, {"conversion mode"},
       {"enter 0 for conversion v[m/ns] to epsilon, 1 for conversion epsilon to v[m/ns]"}, {0, 0, 0, 0}, {}},
      {"reciprocal (1/value)", {false, false, false, false}, {}, {}, {0, 0, 0, 0}, {}},
      {"unwrapping", {true, true, false, false}, {"scaling factor", "wrapping value"},
       {"enter multiplication factor by which the data are multiplied after unwrapping",
        "enter the (positive) value for which the wrapping occurs, e.g. 32768 for 16 bit integer data"},
       {1, 32768, 0, 0}, {}},
  };
}

std::vector<testsupport::FilterStepCase> SpectralCases() {
  // Shared by the amplitude and the phase spectrum, which must offer the same rows. The arrays are
  // copied into each case, so they may be local.
  const std::array<const char*, 4> spectrumCaptions{"start time", "end time", "taper length", "max. frequency"};
  const std::array<const char*, 4> spectrumHints{
      "enter the start time for creating the spectrum in {T}", "enter the end time for creating the spectrum in {T}",
      "enter the taperlength before and after the timerange for the spectrum calculation in {T}",
      "enter the max. frequency in {F}"};
  // The maximum frequency of 5000 is half the sampling rate: 1 / (2 * 0.1) = 5, times 1000 for the
  // frequency unit. Envelope, the two phase steps and the rotation use no rows either, but their
  // replay keeps the stored 1.5 to 4.5, unlike square and its kind. Cases ending in true are also
  // started once and must either run or be refused by name.
  return {
      {"envelope", {false, false, false, false}, {}, {}, {0, 0, 0, 0}, {}},
      {"instant.frequency", {true, false, false, false}, {"averaging: "},
       {"enter an average value for determing the instantaneous frequency"}, {0, 0, 0, 0}, {}},
      {"instant.phase/2Pi", {false, false, false, false}, {}, {}, {0, 0, 0, 0}, {}},
      {"instant.phase/cont.", {false, false, false, false}, {}, {}, {0, 0, 0, 0}, {}},
      {"trace-spectrum", {true, true, true, true}, spectrumCaptions, spectrumHints, {0, 51.1F, 0, 5000}, {{1, 1}}},
      {"mov.window spectrum", {true, true, true, true}, {"window width", "every n. sample", "start time (y)", "end time (y)"},
       {"enter the time window width for spectrum calculation in {T}",
        "the calculation is only done for every n. sample point", "enter the start time for applying the filter",
        "enter the end time for applying the filter"},
       {0, 0, 0, 51.2F}, {{1, 1}, {2, 0}, {3, 1}, {4, 6}, {8, 0}}, true},
      {"rotate 2 components", {false, false, false, false}, {}, {}, {0, 0, 0, 0}, {}, true},
      {"add random noise", {true, true, false, false}, {"noise percentage (%)", "nominal freqeuncy"},
       {"enter the noise percentage dependent on the max. value within the profile",
        "enter the nominal frequency for the random noise in the given frequencydimension"},
       {20, 100, 0, 0}, {{1, 0}}},
      {"trace phase-spectrum", {true, true, true, true}, spectrumCaptions, spectrumHints, {0, 51.1F, 0, 5000}, {{1, 1}}},
      {"texture attribute", {true, true, true, false}, {"nr. gray levels", "size in samples", "size in traces", ""},
       {"enter the number of gray levels for the GCM matrix", "enter the size of the sliding window in samples",
        "enter the size of the sliding window in traces", ""},
       {8, 100, 0, 0}, {{1, 0}, {5, 1}, {6, 0}, {7, 0}, {8, 0}}, true},
  };
}

TEST_F(FilterWindowStepsTest, EveryOneDimensionalFilterStepAsClickAndReplay) {
  // The group has to be open before the helper runs, because it looks up each button by step name
  // and expects the click to reach it.
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  // The cases share one window, so their order adds a check: bandpassbutterworth follows
  // bandpassfrequency and has to switch off rows 3 and 4, which the step before it had enabled.
  testsupport::CheckStepCases(*this, *window_, &sequence_, prompter_, OneDimensionalCases());
}

TEST_F(FilterWindowStepsTest, EveryDeclippingAndArithmeticStepAsClickAndReplay) {
  Open(&ProcessingWindowGroupFlags::FilterGroupDeclip);
  // A button that is not found ends the helper at once, so the remaining cases of this table are
  // then not run. Other mismatches are reported with the step name, and the loop goes on.
  testsupport::CheckStepCases(*this, *window_, &sequence_, prompter_, DeclippingCases());
}

TEST_F(FilterWindowStepsTest, EveryTraceAttributeAndSpectrumStepAsClickAndReplay) {
  Open(&ProcessingWindowGroupFlags::FilterGroupHilbert);
  // Mov.window spectrum comes after trace-spectrum and has to replace its defaults: row 2 goes
  // from 51.1 to 0 and row 4 from 5000 to 51.2.
  testsupport::CheckStepCases(*this, *window_, &sequence_, prompter_, SpectralCases());
}

}  // namespace
}  // namespace processing
