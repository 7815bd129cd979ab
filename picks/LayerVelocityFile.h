#pragma once
// Writing a layer velocity file (.VLA): the velocity of each of the 100 layers along the line,
// entered by hand, from the amplitudes of the boundary reflections against a reference
// amplitude, from multi-offset picks or from the velocities stored with the picks. Mean
// velocities may be turned into layer velocities (Dix, optionally corrected for dip); gaps are
// interpolated and the velocities averaged over the output spacing.
#include <cstdint>
#include <functional>
#include <string>

#include "picks/LayerReportHelpers.h"

namespace picks {

// How a layer's velocity is found (LayerVelocityTypes).
enum LayerVelocitySource : int32_t {
  ManualVelocity = 0,
  AmplitudeCalibration = 1,
  MultiOffsetPicks = 2,
  CoreData = 3,
  PickVelocities = 4,
};

enum LayerVelocityKind : int32_t { LayerVelocityKindLayer = 0, LayerVelocityKindMean = 1 };

struct LayerVelocityRequest {
  // "velocity type": 0 layer velocities, 1 mean velocities; set to layer velocities for an
  // amplitude calibration alone.
  int32_t VelocityType = LayerVelocityKindLayer;
  bool UseConstructionChanges = false;  // "use construction change"
  bool PickCorrectDip = false;          // "correct dip"
  int32_t PickCorrectDipCalculateSize = 0;  // picks on each side that give the slope
  bool PickCorrectDipUseMaxVelocity = false;  // "use max. velocity"
  AmplitudeCorrections Corrections;
  int32_t ReferenceChoice = 0;  // 0 "manual", 1 "reference picks"
  std::string ReferenceAmplitudeText;
  // Turns velocity x time into a distance: the first factor of the velocity unit with its flag
  // off.
  float VelocityFactor = 1;
  // At a construction-change marker (its number): lets the user enter new manual velocities
  // into LayerVelocities before the run goes on.
  std::function<void(int32_t marker)> AskConstructionChangeVelocities;
  // Shows the written file.
  std::function<void(const std::string& fileName)> ShowWrittenFile;
};

// The output spacing as a whole number of trace increments (an increment below half a trace
// increment becomes 0).
float SnapToTraceIncrements(float increment, float traceIncrement);

// Writes LayerShowOutputFileName from the dialog's values in LayerShows and the request; the
// layer types of amplitude calibration become manual when multi-offset picks or pick velocities
// are used as well. `failed` is set when the run is refused or stopped, or the file cannot be
// written; nothing is written then and a file that stood there stays as it was.
void CreateLayerVelocityFile(LayerVelocityRequest& request, bool& failed);

}  // namespace picks
