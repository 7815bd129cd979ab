#pragma once
// What the handlers of the static-correction, phase and muting steps share: the replay test,
// the unit texts of their captions and the setting of a parameter row's caption and hint.
#include <string>

#include "processing/forms/TraceInterpolationProcessing.h"

namespace platform {
class RadioGroup;
}

namespace processing::correctionsteps {

// The sequence window replays a stored step.
bool IsReplay(const QObject* Sender);

// The unit texts of the primary profile: time, distance, velocity, the short distance unit of
// the velocity ("m" of "m/ns"; the distance unit when the velocity unit has no "/"), frequency.
std::string TimeUnit();
std::string DistanceUnit();
std::string VelocityUnit();
std::string ShortDistanceUnit();
std::string FrequencyUnit();

// Row `row`'s label caption and edit hint.
void SetParameterRow(TTraceInterpolationProcessing& w, int row, const std::string& caption, const std::string& hint);

// Sets a radio group's item without running its click handler (a replay sets its controls).
void SetItemQuietly(platform::RadioGroup* group, int index);

// Checks the step's button and names the step.
void ChooseStep(TTraceInterpolationProcessing& w, const char* name);

}  // namespace processing::correctionsteps
