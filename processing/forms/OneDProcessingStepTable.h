#pragma once
// What the step handlers of the filter window settle per step: the parameters used, the caption
// and hint of each parameter row, the defaults of a user selection, the previews shown and the
// button hint. The option controls of single steps are the handlers' own code. The tables of the
// 2D-filter, migration and deconvolution groups lie with their handlers.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shell/profile/ProcessingStepRecord.h"

namespace processing {

// A caption or hint: `Before` + the unit text + `After`; a null `Before` leaves the text as it
// was, an empty one empties it.
struct FilterStepText {
  enum class Unit { None, Time, Frequency, Distance, Velocity };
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
  // Values written on every call, a replay too, after the step set-up; null for none.
  void (*EveryCall)(shell::ProcessingStep& step) = nullptr;
};

// Builders of the tables' rows.
namespace filterstepspec {
using Unit = FilterStepText::Unit;
inline constexpr FilterStepText Leave{};
constexpr FilterStepText Text(const char* text) { return {text}; }
constexpr FilterStepText InTime(const char* before, const char* after = "") { return {before, Unit::Time, after}; }
constexpr FilterStepText InFrequency(const char* before, const char* after = "") {
  return {before, Unit::Frequency, after};
}
constexpr FilterStepText InDistance(const char* before, const char* after = "") {
  return {before, Unit::Distance, after};
}
constexpr FilterStepText InVelocity(const char* before, const char* after = "") {
  return {before, Unit::Velocity, after};
}
constexpr std::array<bool, 5> Uses(bool u1, bool u2, bool u3, bool u4) { return {false, u1, u2, u3, u4}; }
constexpr std::array<FilterStepText, 5> Rows(FilterStepText r1, FilterStepText r2 = Leave, FilterStepText r3 = Leave,
                                             FilterStepText r4 = Leave) {
  return {Leave, r1, r2, r3, r4};
}
inline constexpr auto K = PreviewState::Keep;
inline constexpr auto S = PreviewState::Show;
inline constexpr auto H = PreviewState::Hide;
}  // namespace filterstepspec

// The tables of the 2D-filter, migration and deconvolution/shaping groups, in form order.
std::span<const FilterStepSpec> TwoDFilterStepSpecs();
std::span<const FilterStepSpec> MigrationStepSpecs();
std::span<const FilterStepSpec> DeconvolutionStepSpecs();

// The time of the current profile's last sample and the distance of its last trace.
float LastSampleTime();
float LastTraceDistance();

// The spec of `name`, null for a name of no filter-window step.
const FilterStepSpec* FilterStepSpecOf(std::string_view name);

// The text with the current unit texts (the profile's time unit, the plot engine's frequency
// unit).
std::string FilterStepTextWithUnits(const FilterStepText& text);

// A "resampling" interval in the "frequency" working range: a power-of-two multiple (at least
// 2) or fraction of the input interval, by the rounded ratio; an interval equal to the input's
// or not above 0 stays.
float SnappedResamplingInterval(float requested, float inputInterval);

}  // namespace processing
