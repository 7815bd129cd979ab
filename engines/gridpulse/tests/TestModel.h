#pragma once
// Small models written as the modelling window writes them: FDEM.DAT, the .FDR run
// parameters and the .FDP, .FDS, .FDD rasters; runs of them in their own folders.
#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engines/gridpulse/FDRunState.h"
#include "platform/testing/TempFolder.h"

namespace gridpulse::testing {

struct TestModel {
  float XMin = 0, ZMin = 0, YMin = 0, DX = 0.05f;
  int NX = 20, NZ = 32, NY = 0;  // NY > 0 for three-dimensional models (FDScheme 10 to 13)
  float SourceX = 0.5f, SourceZ = 0.2f, SourceY = 0;
  float RecXStart = 0.0f, RecZStart = 0.1f, RecXEnd = 1.0f, RecZEnd = 0.1f;
  float TMax = 50, DT = 0.1f, SignalPeriod = 10;  // ns
  int XZScale = 2, TimeScale = 10;
  int SourceType = 0, SignalType = 2, BoundaryType = 0, FreeSurface = 0, ModelType = 0, FDScheme = 1, OutputType = 0;
  std::array<int, 6> Source{0, 1, 0, 0, 0, 0};  // EX EY EZ HX HY HZ
  std::array<int, 6> Output{0, 1, 0, 1, 0, 1};
  float MinFrequency = 0, MaxFrequency = 0;  // MHz
  std::vector<float> Digitized;              // signal type 3
  // Rasters: the same x-z section in every y slice.
  std::function<float(int i, int k)> Permittivity = [](int, int) { return 4.0f; };
  std::function<float(int i, int k)> Permeability = [](int, int) { return 1.0f; };
  std::function<float(int i, int k)> Conductivity = [](int, int) { return 0.0f; };
  std::string Name = "model";
};

// The lines of `text` without their ends (CR LF or LF).
std::vector<std::string> SplitLines(const std::string& text);

// The output names of FDEM.DAT lines 7 to 12: <name>EX.DAT .. <name>HZ.DAT.
std::string OutputName(const TestModel& model, int component);

std::string FdrText(const TestModel& model);
std::string RasterText(const TestModel& model, const std::function<float(int, int)>& value, int decimals);
std::string FileListText(const TestModel& model, const std::string& folder = "");

// A seismic model of 40 x 20 m on a 1 m grid (P-wave velocity 2000 m/s, S-wave velocity
// 1000 m/s, density 2), a P-wave Ricker source of 5 ms at (20, 5), a receiver line along
// z = 2 and first-order absorbing edges; DT 0.2 ms, TMax 20 ms.
TestModel SeismicModel(int modelType, int outputType);

// Writes FDEM.DAT (relative names), the .FDR and the three rasters into `folder`.
void WriteModel(const platform::testsupport::TempFolder& folder, const TestModel& model);

// A run state reading the model in `folder` (absolute paths) with its console in `console`,
// with its run parameters and output files prepared.
void PrepareParameters(FDRunState& state, const platform::testsupport::TempFolder& folder, const TestModel& model,
                       std::ostringstream& console);
// The same, prepared up to the start of the time loop.
void PrepareRun(FDRunState& state, const platform::testsupport::TempFolder& folder, const TestModel& model,
                std::ostringstream& console);

// A run of `model` in its own folder, prepared by the parameters and then by `setUp`.
struct PreparedRun {
  platform::testsupport::TempFolder folder;
  std::ostringstream console;
  FDRunState s;
  PreparedRun(const TestModel& model, void (*setUp)(FDRunState&));
};

// The receiver traces of output component `component` after `run` (a whole seismic run) on
// `model` in its own folder: [receiver index along the line][time step 0..NT].
std::vector<std::vector<float>> RecordedLine(const TestModel& model, void (*run)(FDRunState&), int component = 1);

// The step and the magnitude of the largest sample of `trace` among the steps first..last.
std::pair<int, float> Peak(const std::vector<float>& trace, int first, int last);

// The sum of the squared differences of two traces over the steps of `a`.
double DifferenceEnergy(const std::vector<float>& a, const std::vector<float>& b);

}  // namespace gridpulse::testing
