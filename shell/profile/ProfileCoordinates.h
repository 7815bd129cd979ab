#pragma once
// The profile as a straight line in the local x/y/z frame of its header: start and end on all
// three axes, the axis it runs along (ProfileDirection) and the axis held constant across it
// (ProfileConstant), whose first letters name the axes (case-insensitive). These routines keep
// that view consistent with the distance along the profile (ProfileStart, ProfileEnd, the trace
// count and increment) in the header globals.
//
// The direction axis of a data type: x for shot data (DataType 1, 2), y for single shots in a
// borehole or VSP (5, 6), z for borehole xyz (7), otherwise the ProfileDirection axis.
#include <cstdint>

namespace shell {

// ProfileStart, ProfileEnd (= ProfileStart + (NumberOfTraces - 1) * TraceIncrement),
// ConstantStart and ConstantEnd from the coordinates. For the data types with a fixed direction
// axis the end coordinate of that axis becomes ProfileEnd; for the others it does so when
// `straightEnd` is set and the other two axes have equal start and end. TimeRange becomes
// NumberOfSamples * TimeIncrement.
void SetDistanceRangeFromCoordinates(bool straightEnd);

// Stores a new start and end of the profile on the axis of ProfileDirection (first letter, any
// case), on z for any letter other than x and y, then SetDistanceRangeFromCoordinates(true).
// For the processing steps that change the extent of a profile.
void SetProfileStartEndAndDistances(float start, float end);

// Completes the end coordinate of the direction axis (or its start, with `fromEnd`) from the
// trace count and increment: the profile length is shared with the constant axis's range, so
// the direction axis gets sqrt(L^2 - C^2). Shows "profileconstant coordinates not correct" and
// changes nothing more when the constant range is longer than the profile.
void CompleteProfileCoordinates(bool fromEnd);

// TraceIncrement := length of the line in the direction-constant plane / (NumberOfTraces - 1),
// for two different axes; nothing for DataType 3 or fewer than two traces.
void TraceIncrementFromCoordinates();

// TraceIncrement := length of the line / (traceCount - 1); 0 for fewer than two traces. The
// direction axis is Z for any letter but X and Y; the constant axis counts only when it is one
// of the other two.
void CalcTraceIncrementFromProfile(int32_t traceCount);

// Start and end on the axis named by ProfileDirection (Get/SetProfileStartEnd) or by
// ProfileConstant (the others). A letter other than X, Y or Z leaves everything unchanged.
void GetProfileStartEnd(double& start, double& end);
void SetProfileStartEnd(double start, double end);
void GetProfileConstantStartEnd(double& start, double& end);
void SetProfileConstantStartEnd(double start, double end);
// Adds `delta` to start and end of the constant axis.
void ShiftProfileConstant(float delta);

// Warns "coordinate range in profile direction smaller than range in profile constant - please
// check" when the direction axis spans less than the constant axis (not for the data types with
// a fixed direction axis or 3D data).
void CheckProfileCoordinateRange();

// Decade factor of the time range r = NumberOfSamples * TimeIncrement (r times the factor lies
// in 1000..10000 for 0.001 <= r < 1000): 1,000,000 for r below 0.01, 100,000 below 0.1, 10,000
// below 1, 1000 below 10, 100 below 100, 10 below 1000, otherwise 1. Called by the line map's
// background image.
void GetTimeRangeDecadeFactor(float& factor);

}  // namespace shell
