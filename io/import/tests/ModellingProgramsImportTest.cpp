// The real modelling programs write their text results in temporary folders: the snapshots of
// a small two-dimensional model and the seismograms of a layered deck. Converted, their traces
// equal the values decoded here from the files' text.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/ModellingOutputImport.h"
#include "io/import/tests/RadarFixtures.h"
#include "io/import/tests/SeismicImportFixture.h"
#include "shell/text/TextRoutines.h"

namespace io {
namespace {

using importtest::SeismicImportFixture;

std::string Fixed(double value, int width, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  return text;
}

std::string Integer(int value, int width) {
  char text[64];
  std::snprintf(text, sizeof text, "%*d", width, value);
  return text;
}

// Runs `program` in `folder`; its exit status.
int RunIn(const std::string& folder, const char* program) {
  const std::string command = "cd '" + folder + "' && '" + program + "' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A 1 x 1.6 m model of relative permittivity 4 on a 0.05 m grid, a line source at (0.5, 0.2) and
// ASCII snapshots of the EY field every 10th of 199 steps of 0.1 ns, every 2nd node.
void WriteSnapshotModel(const std::string& folder) {
  std::string fdr;
  const auto add = [&](const std::string& field) { fdr += field + "\r\n"; };
  for (double v : {0.0, 1.0, 0.0, 1.6, 0.0, 0.0}) add(Fixed(v, 10, 4));
  add(Fixed(0.05, 12, 6));
  for (int v : {20, 32, 0}) add(Integer(v, 10));
  for (double v : {0.5, 0.2, 0.0, 0.0, 0.1, 0.0, 1.0, 0.1, 0.0}) add(Fixed(v, 10, 4));
  for (double v : {0.0, 20.0, 0.1, 10.0}) add(Fixed(v, 12, 6));
  for (int v : {2, 10, 0, 2, 0, 0, 0, 1, 0, 0}) add(Integer(v, 10));
  for (int v : {0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}) add(Integer(v, 10));
  for (double v : {0.05, 0.0, 0.0, 0.0}) add(Fixed(v, 12, 6));
  std::ofstream(folder + "/model.FDR", std::ios::binary) << fdr;
  for (const auto& [extension, value, decimals] :
       {std::tuple{".FDP", 4.0, 4}, std::tuple{".FDS", 1.0, 4}, std::tuple{".FDD", 0.0, 8}}) {
    std::string raster;
    for (int i = 0; i <= 20; ++i) {
      for (int k = 0; k <= 32; ++k) {
        raster += Fixed(value, 12, decimals);
        if (k % 10 == 9 || k == 32) raster += "\r\n";
      }
    }
    std::ofstream(folder + "/model" + extension, std::ios::binary) << raster;
  }
  std::string list;
  for (const char* name : {"model.FDR", "model.FDP", "model.FDS", "model.FDD", "model.FDQ", "model.FDI", "modelEX.DAT",
                           "modelEY.DAT", "modelEZ.DAT", "modelHX.DAT", "modelHY.DAT", "modelHZ.DAT"}) {
    list += std::string(name) + "\r\n";
  }
  std::ofstream(folder + "/FDEM.DAT", std::ios::binary) << list;
}

// The traces of a snapshot file decoded from its text: eight 10-character values a line.
std::vector<std::vector<float>> SnapshotTraces(const std::string& text) {
  const std::vector<std::string> lines = shell::SplitTextLines(text);
  int traces = 0, samples = 0, snapshots = 0;
  std::sscanf(lines[0].c_str(), "%d %d", &traces, &samples);
  std::sscanf(lines[2].c_str(), "%d", &snapshots);
  std::vector<std::vector<float>> decoded;
  size_t line = 3;
  for (int t = 0; t < traces * snapshots; ++t) {
    std::vector<float> trace;
    for (int i = 0; i < samples; ++i) {
      if (i > 0 && i % 8 == 0) ++line;
      trace.push_back(std::strtof(lines[line].substr(static_cast<size_t>(i % 8) * 10, 10).c_str(), nullptr));
    }
    ++line;
    decoded.push_back(trace);
  }
  return decoded;
}

// The seismogram deck of two layers over a half space that the CMP velocity analysis writes,
// with eight distances and 256 samples of 1 ms.
std::string TwoLayerDeck() {
  const auto card = [](std::vector<std::string> fields, size_t width = 10) {
    std::string text;
    for (const std::string& field : fields) text += std::string(width - std::min(width, field.size()), ' ') + field;
    return text + "\n";
  };
  std::string switches;
  for (int i = 1; i <= 25; ++i) {
    const bool on = i == 8 || i == 9 || i == 10 || i == 11 || i == 15 || i == 19 || i == 20 || i == 21;
    switches += on ? " 1" : " 0";
    if (i % 5 == 0 && i < 25) switches += "  ";
  }
  return "TWO LAYERS OVER A HALF SPACE\n" + switches + "\n" + card({"1", "0", "1", "1", "0"}, 5) +
         card({"0.01", "0.0"}) + card({"0.0", "1.5", "37.5", "0.9", "28.125", "1.0", "0"}) +
         card({"0.5", "2.0", "50.0", "1.2", "37.5", "1.0", "1"}) + card({"1.0", "3.0", "75.0", "1.8", "56.25", "1.0", "2"}) +
         "\n" + card({"0.25", "2.0", "0.25", "0.0"}) + card({"9999.0", "0.0"}) +
         card({"1.0", "1.2", "8.0", "10.0", "100"}) + card({"5.0", "10.0", "40.0", "60.0", "0.0"}) +
         "     0.001       256         0         2      0.02       0.0       0.0\n";
}

// The seismograms of a coded file decoded from its text, in the file's order (both components
// of a P-SV file).
std::vector<std::vector<float>> SeismogramTraces(const std::string& text) {
  const std::vector<std::string> lines = shell::SplitTextLines(text);
  size_t line = 1;
  int layers = 0;
  std::sscanf(lines[line].c_str(), "%d", &layers);
  line += static_cast<size_t>(layers);  // layer lines and the half space
  int count = 0;
  std::sscanf(lines[++line].c_str(), "%d", &count);
  line += static_cast<size_t>((count + 6) / 7) + 2;
  std::vector<std::vector<float>> traces;
  while (line + 2 < lines.size()) {
    int samples = 0;
    float maximum = 0;
    std::sscanf(lines[++line].c_str(), "%d %f", &samples, &maximum);
    std::vector<float> trace;
    for (int s = 0; s < samples; ++s) {
      if (s % 16 == 0) ++line;
      const int code = std::atoi(lines[line].substr(static_cast<size_t>(s % 16) * 5, 5).c_str());
      trace.push_back(static_cast<float>(0.00002 * (code - 50000) * maximum));
    }
    line += 2;  // the distance after the samples, the distance line of the next
    traces.push_back(trace);
  }
  return traces;
}

// The traces read back equal the decoded values (a profile reads magnitudes below 1e-30 as 0).
void ExpectSameTraces(const std::vector<std::vector<float>>& read, const std::vector<std::vector<float>>& decoded) {
  ASSERT_EQ(read.size(), decoded.size());
  for (size_t t = 0; t < read.size(); ++t) {
    ASSERT_EQ(read[t].size(), decoded[t].size()) << t;
    for (size_t i = 0; i < read[t].size(); ++i) {
      const float expected = std::fabs(decoded[t][i]) < 1e-30F ? 0.0F : decoded[t][i];
      EXPECT_FLOAT_EQ(read[t][i], expected) << t << " " << i;
    }
  }
}

class ModellingProgramsImportTest : public SeismicImportFixture {};

TEST_F(ModellingProgramsImportTest, SnapshotsOfTheFiniteDifferenceProgramConvert) {
  const std::string run = folder_ / "fd";
  std::filesystem::create_directories(run);
  WriteSnapshotModel(run);
  ASSERT_EQ(RunIn(run, GRIDPULSE_BINARY), 0);
  const std::string text = FileContent(run + "/modelEY.DAT");
  const std::vector<std::vector<float>> decoded = SnapshotTraces(text);
  ASSERT_GT(decoded.size(), 11U);
  std::filesystem::copy_file(run + "/modelEY.DAT", inputDir_ + "/modelEY.DAT");
  const ProfileWithHeaders result = ConvertOne(FdSnapshotFormat, "modelEY.DAT");
  ExpectSameTraces(result.profile.traces, decoded);
  EXPECT_EQ(result.headers.back().EnsembleNumber, static_cast<int32_t>(decoded.size() / 11 - 1));
}

TEST_F(ModellingProgramsImportTest, SeismogramsOfTheLayeredMediumProgramConvert) {
  const std::string run = folder_ / "reflect";
  for (const char* sub : {"/MODEL", "/ASCII"}) std::filesystem::create_directories(run + sub);
  std::ofstream(run + "/MODEL/MODEL___.RMR", std::ios::binary) << TwoLayerDeck();
  std::ofstream(run + "/REFLECT.DAT", std::ios::binary) << "MODEL\\MODEL___.RMR\r\nASCII\\MODEL___.PSV\r\nASCII\\MODEL___.SH\r\n";
  ASSERT_EQ(RunIn(run, STRATAWAVE_BINARY), 0);
  const std::vector<std::vector<float>> decoded = SeismogramTraces(FileContent(run + "/ASCII/MODEL___.PSV"));
  ASSERT_EQ(decoded.size(), 16U);  // eight distances, two components
  std::filesystem::copy_file(run + "/ASCII/MODEL___.PSV", inputDir_ + "/MODEL___.PSV");
  ChooseFiles({"MODEL___.PSV"});
  ASSERT_FALSE(Convert(StratawaveFormat));
  const std::vector<std::string> outputs = importtest::DataFilesIn(rawDataDir_);
  ASSERT_EQ(outputs.size(), 2U);
  for (size_t component = 0; component < 2; ++component) {
    SCOPED_TRACE(outputs[component]);
    std::vector<std::vector<float>> expected;
    for (size_t t = component; t < decoded.size(); t += 2) expected.push_back(decoded[t]);
    ExpectSameTraces(ReadProfile(Output(outputs[component])).traces, expected);
  }
}

}  // namespace
}  // namespace io
