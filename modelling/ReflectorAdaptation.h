#pragma once
// One step of the reflector adaptation of the modelling window: the reflection points of the
// last ray run are moved vertically by the depth equivalent of the differences data -
// calculated of the travel times reflected near them, the gaps filled, the depths smoothed and
// written back, thinned, as the upper boundary of the actual layer. Also the blocks of the
// report <MODEL>/ADAPTATION.REP.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "modelling/ModelRecord.h"
#include "modelling/TravelTimeGrid.h"
#include "pickfiles/PickRecord.h"

namespace modelling {

// Positions 2..n of a reflection-point table (entry p - 1 the 1-based column and row of
// position p; position 1 carries nothing) in model coordinates: x0 + (column - 1) d and
// z0 + (row - 1) d. Index i of the vectors is position i + 2.
struct ReflectorPositions {
  std::vector<float> X;
  std::vector<float> Z;
};
ReflectorPositions ReflectorPositionsOf(std::span<const GridNode> table, float x0, float z0, float d);

// The velocity of the raster node one increment above every position, read from the text
// raster `rasterPath` of (nx + 1) columns of nz + 1 values: the node Round((X - x0) / d),
// Round((Z - 2h - z0) / d). 0 for a position whose node lies outside the raster or is missing
// (also when the file cannot be opened).
std::vector<float> ReadReflectorVelocities(const std::string& rasterPath, int32_t nx, int32_t nz,
                                           const ReflectorPositions& positions, float x0, float z0, float d,
                                           float h);

// The data and calculated travel times compared by the step, and how: within h in the source's
// and receiver's coordinate of the projection (0 x, 1 y, 2 z).
struct AdaptationTravelTimes {
  const picks::TotalLineGraphRecord* Data = nullptr;
  int32_t DataCount = 0;
  const picks::TotalLineGraphRecord* Calculated = nullptr;
  int32_t CalculatedCount = 0;
  int32_t Projection = 0;
};

// The depth corrections: per position the adapted depth and how many travel-time pairs
// contributed. For every calculated pick whose source and receiver differ only the first
// matching data pick counts; it contributes to the position nearest to its midpoint when that
// lies within h, half the offset R is positive and the position has a velocity:
// |Z| / sqrt(Z^2 + R^2) * 0.5 * dt * V * 0.001 / divisor, dt = data - calculated.
struct ReflectorCorrections {
  std::vector<float> Adapted;   // Z + mean correction; 0 where uncovered
  std::vector<int32_t> Coverage;
};
ReflectorCorrections CorrectReflectorDepths(const ReflectorPositions& positions, std::span<const float> velocities,
                                            const AdaptationTravelTimes& times, float h, float divisor);

// Uncovered runs take the depth of the covered position after them (at the start), before them
// (at the end), or are interpolated between the two; false, nothing changed, when no position
// is covered.
bool FillUncoveredDepths(std::span<const float> x, std::span<const int32_t> coverage, std::span<float> adapted);

// The smoothing window for n table entries: n div 250 + 1 positions.
int32_t ReflectorSmoothingWidth(int32_t n);
// The mean over `width` consecutive positions around each one ((width - 1) / 2 before it, the
// rest after it), of those that exist.
std::vector<float> SmoothReflectorDepths(std::span<const float> adapted, int32_t width);
// Every s-th table entry j = 2..n (j mod s = 0) becomes a point: s is the smoothing width, one
// more when n div width > 248, so that a layer's 250 points suffice.
int32_t ReflectorThinningStep(int32_t n);

// The reflector written back: layer `layer` of `model` gets a point at every thinned position,
// with Y 0, the smoothed depth at most zMax, the parameters and gradients of the layer's former
// first point; the reserved bytes of each point number stay.
void WriteReflectorPoints(TModelRecord& model, int32_t layer, const ReflectorPositions& positions,
                          std::span<const float> smoothed, float zMax);

// One whole step; `undo` receives the model first. False, the model unchanged, when no position
// was covered (no reflection point, no matched pair near one or no velocity); `coverage` then
// holds the zero counts.
struct ReflectorStep {
  std::span<const GridNode> Table;
  float X0 = 0, Z0 = 0, D = 0;
  std::string VelocityRaster;  // the .FDP raster of the ray run
  int32_t NX = 0, NZ = 0;
  AdaptationTravelTimes Times;
  float H = 0;
  float Divisor = 1;
  float ZMax = 0;
  int32_t Layer = 0;
};
bool AdaptReflectorStep(const ReflectorStep& step, TModelRecord& model, TModelRecord& undo,
                        std::vector<int32_t>& coverage);

// The course of the iterations: k counts up to the asked number N; each iteration's misfit E
// (of the travel times traced in it) is compared from the second one on with the one before.
// A worse fit with full corrections takes the step back and repeats the iteration with half
// corrections; a second worse fit restores the model, which is traced once more, and ends.
class AdaptationSchedule {
 public:
  explicit AdaptationSchedule(int32_t iterations) : iterations_(iterations) {}
  // Starts the next iteration; false when all are done.
  bool Next();
  int32_t Iteration() const { return k_; }
  float Divisor() const { return divisor_; }

  enum class Block { None, Plain, WithCoverage };
  enum class Action { Continue, StepBack, RestoreAndEnd };
  struct Decision {
    Block Report = Block::None;
    Action Then = Action::Continue;
  };
  // What the misfit of the current iteration asks for.
  Decision AfterMisfit(float misfit);

 private:
  int32_t iterations_;
  int32_t k_ = 0;
  float divisor_ = 1;
  float best_ = 1e20F;
};

// --- The report --------------------------------------------------------------------------------

// Lines of 80 characters ended CR LF.
inline constexpr int AdaptationReportWidth = 80;
// "Report for the adaption of the reflections from layer number <layer>".
std::string AdaptationReportHeading(int32_t layer);

// What an iteration block reports: the misfit statistics of the travel times traced in it.
struct AdaptationIteration {
  int32_t Iteration = 0;
  double MeanAbsolute = 0;
  double Mean = 0;
  int32_t Matched = 0;
  int32_t DataCount = 0;
};
// The block's lines; with the coverage of the last step, also its table: the position
// x0 + (column - 1) d in `places` characters with `decimals` and the count in 4.
std::string AdaptationReportBlock(const AdaptationIteration& iteration, const std::vector<int32_t>* coverage,
                                  std::span<const GridNode> table, float x0, float d, int places, int decimals);

}  // namespace modelling
