#pragma once
// The stability limits of a finite-difference run: the velocity and parameter range of the
// layer model, the critical raster increment and time step, and the three read-outs of the
// finite-difference panel's "calc. critical values" group.
#include <string>

#include "modelling/FDParameters.h"
#include "modelling/ModelRecord.h"

namespace modelling {

// The smallest and largest velocity of a model and of each of the three parameters Par[1..3];
// minima 1e10 and maxima -1e10 while nothing was found.
struct ModelParameterRange {
  float MinVelocity = 1e10F, MaxVelocity = -1e10F;
  OneBasedArray<float, 3> MinPar{{1e10F, 1e10F, 1e10F}};
  OneBasedArray<float, 3> MaxPar{{-1e10F, -1e10F, -1e10F}};
};

// The ranges over the points in use of every layer. For the electromagnetic types (ModelType
// of `fd` below 5) a point's velocity is the vacuum velocity / sqrt(eps mue), 0 (no velocity)
// when eps mue <= 0; for the others its Par[1] and Par[2] (vp and vs), zeros left out. A point
// with a velocity widens the parameter ranges. With a topography the largest electromagnetic
// velocity is at least that of the air.
ModelParameterRange GetModelParameterRange(const TModelRecord& model, const TFDParameterRecord& fd);

// The critical raster increment and time step at `frequency` (MHz for the electromagnetic,
// Hz for the seismic types), and the wavelength at the largest velocity.
struct FDStabilityCriteria {
  float CriticalDeltaX = 0;
  float CriticalDeltaT = 0;
  float MaxWavelength = 0;
};

// A twelfth of the shortest wavelength (an eighth for FDScheme 1, 3 and 4), wavelengths halved
// for the exploding reflector's two-way times; all 0 for a frequency <= 0.
FDStabilityCriteria CalcFDStabilityCriteria(float minVelocity, float maxVelocity, float frequency,
                                            const TFDParameterRecord& fd);

// The largest stable time step at increment `deltaX`: deltaX / (2 maxVelocity), for the
// three-dimensional scheme (FDScheme 11) at most the limit at which gridpulse warns,
// deltaX / (maxVelocity sqrt(3) (9/8 + 1/24)); in ms for the seismic types; 0 without a
// velocity.
float CalcFDCriticalTimeStep(float deltaX, float maxVelocity, const TFDParameterRecord& fd);

// The three read-outs of the "calc. critical values" group.
struct FDCriteriaTexts {
  std::string CriticalDeltaX;    // "deltaX crit.: " + the critical increment
  std::string CriticalDeltaT;    // "deltaT crit.: " + the critical time step
  std::string TimeStepAtDeltaX;  // "dt: " + the time step at DeltaX + " for dx " + DeltaX
};

// The read-outs for ModelData and FDParameters at the record's MaxFrequency for the Klauder
// signal (SignalType 7), else at FDNominalFrequency. The modelling window shows them while its
// finite-difference panel is shown, after a model load and when DeltaX is edited.
FDCriteriaTexts ShowFDCriteria();

}  // namespace modelling
