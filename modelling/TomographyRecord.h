#pragma once
// The tomography parameter record of the modelling window: the inversion grid, the iteration
// control, the model-change and velocity limits, the ray and beam options and the names of the
// start and final models. Its 334-byte image is the whole <model name>.TOR file in the project's
// MODEL folder, so the field order and widths are a file format.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "modelling/FDParameters.h"
#include "shell/profile/PackedRecord.h"
#include "shell/profile/ShortString.h"

namespace modelling {

struct TTomographyRecord {
  shell::PackedFloat XMin, XMax, ZMin, ZMax;  // the inversion grid
  shell::PackedFloat YMin, YMax;              // y range of a 3D tomography
  shell::PackedFloat SpaceIncrement;          // node spacing
  shell::PackedInt32 NX, NZ, NY;              // grid intervals
  shell::PackedInt32 MaxIterations;
  shell::PackedInt32 ConvergenceSearch;  // iterations without a new best model before a stop
  shell::PackedInt32 ModelType;
  shell::PackedInt32 StartCurvedRay;     // first iteration with curved rays
  shell::PackedInt32 AverageX, AverageZ; // smoothing window in cells (both 0: none)
  shell::PackedInt32 Reserved64;
  shell::PackedFloat DefaultModelChange;  // allowed model change in %
  shell::PackedFloat ModelChangeA;        // factor of the update after a new best model
  shell::PackedFloat ModelChangeB;        // factor of the step back after a worse iteration
  shell::PackedFloat MaxTime;             // longest run time in s
  shell::PackedFloat Threshold;           // relative threshold of "no significant changes"
  shell::PackedFloat DefaultDataVariance; // standard deviation of the travel times
  // Booleans, one byte each (0 or 1).
  uint8_t StatCriterium = 0;
  uint8_t CheckNoRayArea = 0;
  uint8_t Reserved94 = 0;
  uint8_t Tomo3D = 0;
  uint8_t Beam = 0;
  uint8_t BeamWeight = 0;
  uint8_t CurvedRay = 0;
  uint8_t ForceIteration = 0;
  shell::ShortString StartModelName;
  shell::ShortString FinalModelName;
  shell::PackedFloat ShowRayMinVel, ShowRayMaxVel;  // velocity range of the ray display
  unsigned char Reserved150[4] = {};
  shell::PackedInt32 ShowNRay;      // every n-th ray is shown
  shell::PackedInt32 MaxBeamWidth;  // in cells
  shell::PackedFloat MaxVelocity, MinVelocity;  // limits of the inversion (0: none)
  shell::PackedFloat IgnoreCheckRangeLeft, IgnoreCheckRangeRight;  // edges the no-ray fill leaves
  unsigned char Reserved178[16] = {};
  // Extent of the sources and receivers of the tomography data.
  shell::PackedFloat DataXMin, DataXMax, DataYMin, DataYMax, DataZMin, DataZMax;
  unsigned char Reserved218[8] = {};
  uint8_t FixFirstLayer = 0;             // cells of model class 1 are not changed
  uint8_t MaxChangeForNewBestModel = 0;  // the change is measured from the best model
  uint8_t Reserved228 = 0;
  shell::ShortString ExtraNames[5];
};

static_assert(sizeof(TTomographyRecord) == 334 && alignof(TTomographyRecord) == 1);
static_assert(offsetof(TTomographyRecord, MaxIterations) == 40 && offsetof(TTomographyRecord, Reserved64) == 64);
static_assert(offsetof(TTomographyRecord, StatCriterium) == 92 && offsetof(TTomographyRecord, ForceIteration) == 99);
static_assert(offsetof(TTomographyRecord, StartModelName) == 100 && offsetof(TTomographyRecord, FinalModelName) == 121);
static_assert(offsetof(TTomographyRecord, ShowRayMinVel) == 142 && offsetof(TTomographyRecord, ShowNRay) == 154);
static_assert(offsetof(TTomographyRecord, MaxVelocity) == 162 && offsetof(TTomographyRecord, IgnoreCheckRangeRight) == 174);
static_assert(offsetof(TTomographyRecord, DataXMin) == 194 && offsetof(TTomographyRecord, DataZMax) == 214);
static_assert(offsetof(TTomographyRecord, FixFirstLayer) == 226 && offsetof(TTomographyRecord, ExtraNames) == 229);
static_assert(std::is_trivially_copyable_v<TTomographyRecord>);

// The start values of the tomography panel: every field 0 or empty but MaxIterations 10,
// ConvergenceSearch 5, StartCurvedRay 1, DefaultModelChange 50 %, ModelChangeA 1, ModelChangeB
// 0.1, MaxTime 1000 s, Threshold 0.001, DefaultDataVariance 0.01, MaxBeamWidth 10, and
// StatCriterium, CheckNoRayArea and CurvedRay on. The ray display's velocity range and ray step
// are kept (they come from the data and the panel). Called when the modelling window is created.
void InitTomographyParameters(TTomographyRecord& record);

// Writes the record as <project>/MODEL/<modelName>.TOR (atomically). Nothing for an empty name;
// a name holding a folder is refused with a message, a failed write is reported. True when
// written. Called when a tomography is started (the modelling window's tomography start).
bool WriteTomographyParameterFile(const TTomographyRecord& record, const std::string& modelName);

// Reads <project>/MODEL/<modelName>.TOR (found ignoring case) into the record. A missing file,
// one shorter than the record or an empty name leaves the record as it was; a name holding a
// folder is refused with a message.
void ReadTomographyParameterFile(TTomographyRecord& record, const std::string& modelName);

// Prepares `fd` for rastering the model on the tomography grid: bounds, increment and the x and
// z intervals of `tomography`, source type -1 and `modelType`; every other field (the y range
// and NY among them) stays. Called by the tomography start and the raster conversions.
void SetRasterParametersFromTomoGrid(const TTomographyRecord& tomography, TFDParameterRecord& fd, int32_t modelType);

}  // namespace modelling
