/*
 * Turns a TestModel into the text files the engine reads and brings an engine state up on them
 * inside the test process. The text builders make strings, WriteModel puts them into a folder, and
 * PrepareParameters points a state at that folder and has the engine read it. PrepareRun and
 * PreparedRun go on from there with a set-up function, and RecordedLine copies out the receiver
 * traces, which Peak and DifferenceEnergy then measure.
 */
#include "engines/gridpulse/tests/TestModel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engines/gridpulse/Driver.h"
#include "engines/gridpulse/FixedFields.h"

namespace gridpulse::testing {
namespace {

// Component numbers count from 1, so OutputName subtracts 1: component 1 is EX and 6 is HZ.
const char* const ComponentNames[] = {"EX", "EY", "EZ", "HX", "HY", "HZ"};

}  // namespace

// A line end at the close of the text adds no empty last line, while empty lines inside are kept:
// "a", CR LF, CR LF, "b" gives "a", "" and "b".
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t p = 0;
  while (p < text.size()) {
    std::size_t end = text.find('\n', p);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(p, end - p);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    p = end + 1;
  }
  return lines;
}

std::string OutputName(const TestModel& m, int component) { return m.Name + ComponentNames[component - 1] + ".DAT"; }

// Values stand one to a line without labels, so only their order tells them apart. Coordinates go
// x, z, y, and the far edges follow from the cell counts: XMin 0 with 20 cells of 0.05 gives 1.
std::string FdrText(const TestModel& m) {
  std::vector<std::string> lines;
  const auto f10 = [&](float v) { lines.push_back(FormatFixed(v, 10, 4)); };
  const auto f12 = [&](float v) { lines.push_back(FormatFixed(v, 12, 6)); };
  const auto i10 = [&](int v) { lines.push_back(FormatInteger(v, 10)); };
  f10(m.XMin), f10(m.XMin + m.NX * m.DX), f10(m.ZMin), f10(m.ZMin + m.NZ * m.DX), f10(m.YMin), f10(m.YMin + m.NY * m.DX);
  f12(m.DX), i10(m.NX), i10(m.NZ), i10(m.NY);
  f10(m.SourceX), f10(m.SourceZ), f10(m.SourceY), f10(m.RecXStart), f10(m.RecZStart), f10(0), f10(m.RecXEnd), f10(m.RecZEnd), f10(0);
  f12(0), f12(m.TMax), f12(m.DT), f12(m.SignalPeriod);
  i10(m.XZScale), i10(m.TimeScale), i10(m.SourceType), i10(m.SignalType), i10(m.BoundaryType), i10(m.FreeSurface), i10(m.ModelType),
      i10(m.FDScheme), i10(0), i10(m.OutputType);
  for (int v : m.Source) i10(v);
  for (int v : m.Output) i10(v);
  f12(m.DX), f12(0), f12(m.MinFrequency), f12(m.MaxFrequency);
  if (m.SignalType == 3) {
    lines.push_back(std::to_string(m.Digitized.size()));
    for (float v : m.Digitized) f12(v);
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Values sit on grid nodes, one more than the cells along each axis, with z running fastest. A
// line ends after ten values and at the end of each z column, so NZ 32 gives lines of 10, 10, 10
// and 3 values.
std::string RasterText(const TestModel& m, const std::function<float(int, int)>& value, int decimals) {
  std::string text;
  for (int j = 0; j <= m.NY; ++j) {
    for (int i = 0; i <= m.NX; ++i) {
      for (int k = 0; k <= m.NZ; ++k) {
        text += FormatFixed(value(i, k), 12, decimals);
        if (k % 10 == 9 || k == m.NZ) text += "\r\n";
      }
    }
  }
  return text;
}

std::string FileListText(const TestModel& m, const std::string& folder) {
  std::string text;
  for (const char* extension : {".FDR", ".FDP", ".FDS", ".FDD", ".FDQ", ".FDI"}) text += folder + m.Name + extension + "\r\n";
  for (int c = 1; c <= 6; ++c) text += folder + OutputName(m, c) + "\r\n";
  return text;
}

TestModel SeismicModel(int modelType, int outputType) {
  TestModel m;
  m.ModelType = modelType, m.OutputType = outputType;
  m.DX = 1.0f, m.NX = 40, m.NZ = 20;
  m.SourceX = 20.0f, m.SourceZ = 5.0f;
  m.RecXStart = 0.0f, m.RecZStart = 2.0f, m.RecXEnd = 40.0f, m.RecZEnd = 2.0f;
  m.TMax = 20.0f, m.DT = 0.2f, m.SignalPeriod = 5.0f, m.TimeScale = 1, m.XZScale = 2;
  m.BoundaryType = 1, m.FDScheme = 1;
  m.Source = {0, 0, 0, 0, 0, 0};
  // The electromagnetic raster members carry the seismic values here, because WriteModel ties each
  // member to a fixed extension: P velocity goes to .FDP, S velocity to .FDS and density to .FDD.
  m.Permittivity = [](int, int) { return 2000.0f; };
  m.Permeability = [](int, int) { return 1000.0f; };
  m.Conductivity = [](int, int) { return 2.0f; };
  return m;
}

void WriteModel(const platform::testsupport::TempFolder& folder, const TestModel& m) {
  folder.Write("FDEM.DAT", FileListText(m));
  folder.Write(m.Name + ".FDR", FdrText(m));
  folder.Write(m.Name + ".FDP", RasterText(m, m.Permittivity, 4));
  folder.Write(m.Name + ".FDS", RasterText(m, m.Permeability, 4));
  // With four decimals a conductivity of 0.00001 would be written as zero; eight decimals in
  // twelve columns leave three characters before the point.
  folder.Write(m.Name + ".FDD", RasterText(m, m.Conductivity, 8));
}

void PrepareParameters(FDRunState& s, const platform::testsupport::TempFolder& folder, const TestModel& m,
                       std::ostringstream& console) {
  WriteModel(folder, m);
  // The state keeps only a pointer, so the stream must outlive it.
  s.Console = &console;
  s.FDRPath = folder / (m.Name + ".FDR");
  s.RasterPathP = folder / (m.Name + ".FDP");
  s.RasterPathS = folder / (m.Name + ".FDS");
  s.RasterPathD = folder / (m.Name + ".FDD");
  s.RasterPathQ = folder / (m.Name + ".FDQ");
  s.RasterPathI = folder / (m.Name + ".FDI");
  for (int c = 1; c <= 6; ++c) s.OutputPath[c] = folder / OutputName(m, c);
  // ASSERT_TRUE needs a function returning void, which is why the state is filled through a
  // reference.
  ASSERT_TRUE(ReadAndPrepareRun(s));
}

void PrepareRun(FDRunState& s, const platform::testsupport::TempFolder& folder, const TestModel& m,
                std::ostringstream& console) {
  PrepareParameters(s, folder, m, console);
  SetUpElectromagneticRun(s);
}

// The folder and the console are declared before the state, so they are destroyed after it and its
// console pointer holds throughout its life.
PreparedRun::PreparedRun(const TestModel& model, void (*setUp)(FDRunState&)) {
  PrepareParameters(s, folder, model, console);
  setUp(s);
}

// The whole run happens inside the PreparedRun constructor, with `run` passed as the set-up
// function. The samples are copied out because the buffer goes away with the prepared run.
std::vector<std::vector<float>> RecordedLine(const TestModel& model, void (*run)(FDRunState&), int component) {
  PreparedRun prepared(model, run);
  const FDRunState& s = prepared.s;
  const TraceBuffer& buffer = s.ReceiverTraceBuffer[component];
  std::vector<std::vector<float>> traces;
  for (int32_t r = 0; r < buffer.Rows(); ++r) {
    std::vector<float> trace;
    for (int32_t n = 0; n <= s.NT; ++n) trace.push_back(buffer(r, n));
    traces.push_back(trace);
  }
  return traces;
}

// Only a strictly larger magnitude replaces the peak, so the earliest of equals wins: 0, -3, 3
// gives step 1 and 3. An all-zero range gives `first` and 0.
std::pair<int, float> Peak(const std::vector<float>& trace, int first, int last) {
  std::pair<int, float> peak{first, 0.0f};
  for (int n = first; n <= last; ++n) {
    if (std::fabs(trace[n]) > peak.second) peak = {n, std::fabs(trace[n])};
  }
  return peak;
}

// `b` needs at least as many samples as `a`. The subtraction is done in double precision, so small
// differences are not rounded to float.
double DifferenceEnergy(const std::vector<float>& a, const std::vector<float>& b) {
  double energy = 0;
  for (std::size_t n = 0; n < a.size(); ++n) {
    const double d = double(a[n]) - b[n];
    energy += d * d;
  }
  return energy;
}

}  // namespace gridpulse::testing
