/*
 * Keeps the start and end coordinates of a profile in step with its trace count, trace increment
 * and distance range, all held in the shared header globals. Axis letters or the data type are
 * first resolved to pointers into those globals, so a write through an axis changes the header at
 * once. Some routines derive coordinates from the trace count and increment, others derive the
 * increment from the coordinates; the input side must be up to date before the call.
 */
#include "shell/profile/ProfileCoordinates.h"

#include <cmath>

#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/FileHeaderServices.h"

namespace shell {
namespace {

// Start and end coordinate of one axis of the header globals.
struct CoordinateAxis {
  double* start = nullptr;
  double* end = nullptr;
  // Both pointers are set together or not at all, so testing one is enough. Span and any
  // dereference need this test first, unless the axis comes from a fixed valid letter.
  explicit operator bool() const { return start != nullptr; }
  double Span() const { return *end - *start; }
};

// The axis named by `letter` (X, Y, Z in either case); empty for any other letter.
CoordinateAxis CoordinateAxisOf(char letter) {
  FileHeaderGlobals& h = FileHeader;
  switch (letter) {
    case 'X': case 'x': return {&h.XStart, &h.XEnd};
    case 'Y': case 'y': return {&h.YStart, &h.YEnd};
    case 'Z': case 'z': return {&h.ZStart, &h.ZEnd};
    default: return {};
  }
}

// An empty text gives a character that matches no axis, which avoids calling front() on an empty
// view.
char AxisLetterOf(const ShortString& text) { return text.Empty() ? '\0' : text.View().front(); }
CoordinateAxis ProfileDirectionAxis() { return CoordinateAxisOf(AxisLetterOf(FileHeader.ProfileDirection)); }
CoordinateAxis ProfileConstantAxis() { return CoordinateAxisOf(AxisLetterOf(FileHeader.ProfileConstant)); }

bool IsShotDataType(int32_t dataType) { return dataType == 1 || dataType == 2; }
bool IsBoreholeShotDataType(int32_t dataType) { return dataType == 5 || dataType == 6; }
constexpr int32_t kDataTypeBoreholeXyz = 7;
constexpr int32_t kDataType3DConstantOffset = 3;

// Direction and constant axis of the data types whose direction axis is fixed; empty ranges for
// the types that follow ProfileDirection.
struct FixedAxes {
  CoordinateAxis direction;
  CoordinateAxis constant;
};
// Callers test only the direction: when it is set, the constant axis is set too.
FixedAxes FixedAxesOfDataType(int32_t dataType) {
  if (IsShotDataType(dataType)) return {CoordinateAxisOf('X'), CoordinateAxisOf('Y')};
  if (IsBoreholeShotDataType(dataType)) return {CoordinateAxisOf('Y'), CoordinateAxisOf('X')};
  if (dataType == kDataTypeBoreholeXyz) return {CoordinateAxisOf('Z'), CoordinateAxisOf('X')};
  return {};
}

// True when direction and constant name two different axes.
bool IsAxisPair(CoordinateAxis direction, CoordinateAxis constant) {
  // Comparing addresses rather than letters makes "x" and "X" count as the same axis.
  return direction && constant && direction.start != constant.start;
}

// Length of the profile from the trace count and increment.
double ProfileTraceSpan() {
  // There is one interval fewer than traces: 101 traces at 0.5 span 50, and a single trace spans
  // 0.
  return static_cast<double>(FileHeader.NumberOfTraces - 1) * static_cast<double>(FileHeader.TraceIncrement);
}

}  // namespace

// The start is taken from the coordinates before the end is computed from it, and only then may
// the axis end be overwritten. The axis's previous end coordinate therefore has no influence on
// ProfileEnd.
void SetDistanceRangeFromCoordinates(bool straightEnd) {
  FileHeaderGlobals& h = FileHeader;
  const FixedAxes fixed = FixedAxesOfDataType(h.DataType);
  if (fixed.direction) {
    h.ProfileStart = *fixed.direction.start;
    h.ConstantStart = *fixed.constant.start;
    h.ConstantEnd = *fixed.constant.end;
    h.ProfileEnd = h.ProfileStart + ProfileTraceSpan();
    *fixed.direction.end = h.ProfileEnd;
  } else {
    const CoordinateAxis direction = ProfileDirectionAxis();
    // Without a valid direction letter the previous ProfileStart is kept and serves as the base
    // for ProfileEnd.
    if (direction) h.ProfileStart = *direction.start;
    h.ProfileEnd = h.ProfileStart + ProfileTraceSpan();
    if (straightEnd && direction) {
      // Straight along its axis: the two other axes start where they end.
      bool straight = true;
      // The distance along the profile equals the distance along the axis only if the line does
      // not run obliquely, so a difference on either other axis leaves the end coordinate alone.
      for (const char letter : {'X', 'Y', 'Z'}) {
        const CoordinateAxis other = CoordinateAxisOf(letter);
        if (other.start != direction.start && *other.start != *other.end) straight = false;
      }
      if (straight) *direction.end = h.ProfileEnd;
    }
    h.ConstantStart = 0;
    h.ConstantEnd = 0;
    if (const CoordinateAxis constant = ProfileConstantAxis()) {
      h.ConstantStart = *constant.start;
      h.ConstantEnd = *constant.end;
    }
  }
  h.TimeRange = static_cast<float>(h.NumberOfSamples * static_cast<double>(h.TimeIncrement));
  CurrentFileHeaderServices().RefreshVelocityUnit();
}

// The trace count and increment must already describe the new extent, because the passed end can
// be replaced by the computed one. With start 10, end 70, 101 traces at 0.5 and both other axes
// flat, the direction axis ends at 60.
void SetProfileStartEndAndDistances(float start, float end) {
  CoordinateAxis axis = CoordinateAxisOf(AxisLetterOf(FileHeader.ProfileDirection));
  if (!axis) axis = CoordinateAxisOf('Z');
  *axis.start = start;
  *axis.end = end;
  SetDistanceRangeFromCoordinates(true);
}

// Treats the profile length as the hypotenuse of a right triangle whose sides are the direction
// and constant ranges. The distance range is refreshed first because the sign below is read from
// it; this step has already changed header values when one of the later returns is taken.
void CompleteProfileCoordinates(bool fromEnd) {
  FileHeaderGlobals& h = FileHeader;
  SetDistanceRangeFromCoordinates(!fromEnd);
  // Squaring loses the direction of travel, so it is kept here: a negative trace increment over
  // several traces makes the end smaller than the start.
  const double sign = h.ProfileStart > h.ProfileEnd ? -1.0 : 1.0;
  const float traceSpan = static_cast<float>(ProfileTraceSpan());
  const float lengthSquared = traceSpan * traceSpan;
  float constantSquared = 0;
  if (const CoordinateAxis constant = ProfileConstantAxis()) {
    const float span = static_cast<float>(constant.Span());
    constantSquared = span * span;
  }

  const FixedAxes fixed = FixedAxesOfDataType(h.DataType);
  if (fixed.direction) {
    *fixed.direction.end = *fixed.direction.start + sign * std::sqrt(static_cast<double>(lengthSquared));
    return;
  }
  if (h.DataType == kDataType3DConstantOffset) return;
  // This test also keeps the square root below from getting a negative argument. Equal lengths
  // pass and give a direction range of 0.
  if (constantSquared > lengthSquared) {
    platform::ShowError("profileconstant coordinates not correct");
    return;
  }
  const CoordinateAxis direction = ProfileDirectionAxis();
  if (!direction) return;
  // With a length of 50 and a constant range of 30, the direction range is sqrt(2500 - 900) = 40.
  const double along = std::sqrt(static_cast<double>(lengthSquared - constantSquared));
  if (fromEnd) {
    *direction.start = *direction.end - sign * along;
  } else {
    *direction.end = *direction.start + sign * along;
  }
}

// Unlike CalcTraceIncrementFromProfile, this has no fallback axis: unless both letters name
// different axes, the increment keeps its value. The early return for fewer than two traces also
// prevents a division by zero.
void TraceIncrementFromCoordinates() {
  FileHeaderGlobals& h = FileHeader;
  if (h.DataType == kDataType3DConstantOffset || h.NumberOfTraces < 2) return;
  const CoordinateAxis direction = ProfileDirectionAxis();
  const CoordinateAxis constant = ProfileConstantAxis();
  if (!IsAxisPair(direction, constant)) return;
  const double length = std::sqrt(direction.Span() * direction.Span() + constant.Span() * constant.Span());
  h.TraceIncrement = static_cast<float>(length / (h.NumberOfTraces - 1));
}

void CalcTraceIncrementFromProfile(int32_t traceCount) {
  FileHeaderGlobals& h = FileHeader;
  CoordinateAxis direction = ProfileDirectionAxis();
  if (!direction) direction = CoordinateAxisOf('Z');
  const CoordinateAxis constant = ProfileConstantAxis();
  // A constant axis equal to the direction axis counts as 0, so the same range does not enter the
  // length twice. Ranges of 40 and 30 give a length of 50, and 101 traces then give an increment
  // of 0.5.
  const double constantSpan = IsAxisPair(direction, constant) ? std::fabs(constant.Span()) : 0.0;
  const double directionSpan = std::fabs(direction.Span());
  const double length = std::sqrt(directionSpan * directionSpan + constantSpan * constantSpan);
  h.TraceIncrement = traceCount >= 2 ? static_cast<float>(length / (traceCount - 1)) : 0.0f;
}

// The outputs are not written when no axis matches, so callers should initialise both variables.
void GetProfileStartEnd(double& start, double& end) {
  if (const CoordinateAxis axis = ProfileDirectionAxis()) {
    start = *axis.start;
    end = *axis.end;
  }
}

void SetProfileStartEnd(double start, double end) {
  if (const CoordinateAxis axis = ProfileDirectionAxis()) {
    *axis.start = start;
    *axis.end = end;
  }
}

void GetProfileConstantStartEnd(double& start, double& end) {
  if (const CoordinateAxis axis = ProfileConstantAxis()) {
    start = *axis.start;
    end = *axis.end;
  }
}

void SetProfileConstantStartEnd(double start, double end) {
  if (const CoordinateAxis axis = ProfileConstantAxis()) {
    *axis.start = start;
    *axis.end = end;
  }
}

// Moving both ends by the same amount keeps the span; ConstantStart and ConstantEnd are not
// updated here.
void ShiftProfileConstant(float delta) {
  if (const CoordinateAxis axis = ProfileConstantAxis()) {
    *axis.start += delta;
    *axis.end += delta;
  }
}

void CheckProfileCoordinateRange() {
  const int32_t dataType = FileHeader.DataType;
  if (FixedAxesOfDataType(dataType).direction || dataType == kDataType3DConstantOffset) return;
  const CoordinateAxis direction = ProfileDirectionAxis();
  const CoordinateAxis constant = ProfileConstantAxis();
  if (!IsAxisPair(direction, constant)) return;
  // Absolute spans are compared, so a profile running towards smaller coordinates is judged by its
  // length; equal spans give no warning.
  if (std::fabs(direction.Span()) < std::fabs(constant.Span())) {
    platform::ShowWarning("coordinate range in profile direction smaller than range in profile constant - please check");
  }
}

// The first matching bound wins, so the tests must stay in ascending order. A range of 40 gets
// factor 100, which scales it to 4000; a range of exactly 100 falls into the next class and gets
// 10.
void GetTimeRangeDecadeFactor(float& factor) {
  const float range = FileHeader.NumberOfSamples * FileHeader.TimeIncrement;
  if (range < 0.01) {
    factor = 1000000;
  } else if (range < 0.1) {
    factor = 100000;
  } else if (range < 1) {
    factor = 10000;
  } else if (range < 10) {
    factor = 1000;
  } else if (range < 100) {
    factor = 100;
  } else if (range < 1000) {
    factor = 10;
  } else {
    factor = 1;
  }
}

}  // namespace shell
