#pragma once
// What the step handlers of the filter window's 1D-filter, declipping/arithmetic and
// complex-trace/spectrum groups settle per step: the parameters used, the caption and hint of
// each parameter row, the defaults of a user selection, the previews shown and the button hint.
// The option controls of single steps are the handlers' own code.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/profile/ProcessingStepRecord.h"

namespace processing {

// A caption or hint: `Before` + the unit text + `After`; a null `Before` leaves the text as it
// was, an empty one empties it.
struct FilterStepText {
  enum class Unit { None, Time, Frequency };
  const char* Before = nullptr;
  Unit UnitText = Unit::None;
  const char* After = "";
};

// A preview of the step: shown, hidden or left as it is, or only its caption hidden.
enum class PreviewState { Keep, Show, Hide, HideCaption };

struct FilterStepSpec {
  const char* Name;
  std::array<bool, 5> Uses;              // [1..4]
  std::array<FilterStepText, 5> Captions;  // [1..4]
  std::array<FilterStepText, 5> Hints;     // [1..4]
  // The defaults of a user selection, written after the parameters were cleared; null for none.
  void (*Defaults)(shell::ProcessingStep& step);
  PreviewState Filtered;          // Image2 with Label2
  PreviewState FilteredSpectrum;  // Image4 with Label4
  PreviewState Reference;         // Image5 with FilterTraceLabel
  const char* ButtonHint;         // null: no hint
  // A step without parameters is set up as a fresh selection also on a replay.
  bool AlwaysFresh = false;
};

// The spec of `name`, null for a step of the other groups.
const FilterStepSpec* FilterStepSpecOf(std::string_view name);

// The text with the current unit texts (the profile's time unit, the plot engine's frequency
// unit).
std::string FilterStepTextWithUnits(const FilterStepText& text);

// A "resampling" interval in the "frequency" working range: a power-of-two multiple (at least
// 2) or fraction of the input interval, by the rounded ratio; an interval equal to the input's
// or not above 0 stays.
float SnappedResamplingInterval(float requested, float inputInterval);

}  // namespace processing
