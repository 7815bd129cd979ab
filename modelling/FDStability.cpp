/*
 * Derives stability limits from the layer model: the points give a velocity range, the slowest
 * velocity sets the critical increment through the shortest wavelength, and the fastest sets the
 * time step. ShowFDCriteria runs this chain on the shared ModelData and FDParameters and formats
 * the results. Model types below the seismic ones and the seismic ones differ in units, so scale
 * factors depend on ModelType.
 */
#include "modelling/FDStability.h"

#include <algorithm>
#include <cmath>

#include "modelling/LayerPoints.h"
#include "modelling/ModellingState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

// Model types of the FD record below this one give their velocity by eps and mue.
constexpr int32_t FirstVelocityModelType = 5;
constexpr int32_t KlauderSignal = 7;
constexpr int32_t ExplodingReflectorSource = 2;
constexpr int32_t ThreeDimensionalScheme = 11;

void Widen(float value, float& low, float& high) {
  low = std::min(low, value);
  high = std::max(high, value);
}

}  // namespace

ModelParameterRange GetModelParameterRange(const TModelRecord& model, const TFDParameterRecord& fd) {
  ModelParameterRange range;
  const bool byPermittivity = fd.ModelType < FirstVelocityModelType;
  const float vacuumVelocity = shell::GlobalSettings.ModellingVacuumVelocity;
  for (int32_t layer = 1; layer <= MaxLayers; ++layer) {
    const TLayerRecord& record = model.Layers[layer];
    const int32_t count = PointCount(record);
    for (int32_t p = 1; p <= count; ++p) {
      const TLayerPoint& point = record.Points[p];
      const float p1 = point.Par[1], p2 = point.Par[2], p3 = point.Par[3];
      // The point's velocity, and its second (shear) velocity.
      float v = 0, s = 0;
      if (byPermittivity) {
        // With a vacuum velocity of 0.3, eps 9 and mue 1 give 0.3 / 3 = 0.1. The check keeps zero
        // and negative products away from the root and the division.
        if (p1 * p2 > 0) v = vacuumVelocity / std::sqrt(p1 * p2);
      } else {
        v = p1;
        s = p2;
      }
      if (v != 0) Widen(v, range.MinVelocity, range.MaxVelocity);
      // A point with only a second velocity still counts, while one without either leaves the
      // parameter ranges alone.
      if (s != 0 || v != 0) {
        Widen(p1, range.MinPar[1], range.MaxPar[1]);
        Widen(p2, range.MinPar[2], range.MaxPar[2]);
        Widen(p3, range.MinPar[3], range.MaxPar[3]);
      }
      // Both velocities share one range, so a slow shear velocity can set the minimum and with it
      // the shortest wavelength.
      if (s != 0) Widen(s, range.MinVelocity, range.MaxVelocity);
    }
  }
  if (model.Topography != 0 && byPermittivity) range.MaxVelocity = std::max(range.MaxVelocity, vacuumVelocity);
  return range;
}

FDStabilityCriteria CalcFDStabilityCriteria(float minVelocity, float maxVelocity, float frequency,
                                            const TFDParameterRecord& fd) {
  FDStabilityCriteria criteria;
  if (frequency <= 0) return criteria;
  // Velocities per ns and frequencies in MHz give wavelengths in thousandths.
  const double scale = fd.ModelType < FirstSeismicModelType ? 1000.0 : 1.0;
  // Doubling the frequency halves both wavelengths, and so the critical increment and time step.
  const double cycles = fd.SourceType == ExplodingReflectorSource ? 2.0 * frequency : frequency;
  const double minWavelength = scale * minVelocity / cycles;
  criteria.MaxWavelength = static_cast<float>(scale * maxVelocity / cycles);
  const bool eighth = fd.FDScheme == 1 || fd.FDScheme == 3 || fd.FDScheme == 4;
  // For an electromagnetic type, velocity 0.1 at frequency 100 gives a wavelength of 1000 * 0.1 /
  // 100 = 1, so the increment is 0.125 or about 0.083.
  criteria.CriticalDeltaX = static_cast<float>(minWavelength / (eighth ? 8.0 : 12.0));
  criteria.CriticalDeltaT = CalcFDCriticalTimeStep(criteria.CriticalDeltaX, maxVelocity, fd);
  return criteria;
}

float CalcFDCriticalTimeStep(float deltaX, float maxVelocity, const TFDParameterRecord& fd) {
  // Besides avoiding a division by zero, this catches the negative starting maximum of a range in
  // which no velocity was found.
  if (maxVelocity <= 0) return 0;
  double dt = deltaX / (2.0 * maxVelocity);
  if (fd.FDScheme == ThreeDimensionalScheme) {
    // The divisor factor is about 2.02 against 2 above, so this limit is slightly tighter:
    // increment 0.1 and velocity 0.1 give about 0.495 instead of 0.5.
    dt = std::min(dt, deltaX / (maxVelocity * std::sqrt(3.0) * (9.0 / 8.0 + 1.0 / 24.0)));
  }
  if (fd.ModelType >= FirstSeismicModelType) dt *= 1000.0;  // s to ms
  return static_cast<float>(dt);
}

FDCriteriaTexts ShowFDCriteria() {
  const TFDParameterRecord& fd = FDParameters;
  const ModelParameterRange range = ModelData ? GetModelParameterRange(*ModelData, fd) : ModelParameterRange{};
  const float frequency = fd.SignalType == KlauderSignal ? fd.MaxFrequency : FDNominalFrequency;
  const FDStabilityCriteria criteria = CalcFDStabilityCriteria(range.MinVelocity, range.MaxVelocity, frequency, fd);
  // This step belongs to the increment entered in the record, whereas CriticalDeltaT belongs to
  // the critical increment.
  const float dt = CalcFDCriticalTimeStep(fd.DeltaX, range.MaxVelocity, fd);
  return {"deltaX crit.: " + shell::FormatGeneral(criteria.CriticalDeltaX, 7),
          "deltaT crit.: " + shell::FormatGeneral(criteria.CriticalDeltaT, 7),
          "dt: " + shell::FormatGeneral(dt, 4) + " for dx " + shell::FormatGeneral(fd.DeltaX, 4)};
}

}  // namespace modelling
