// Spectra turned into traces: network-analyser blocks and frequency matrices against numpy's
// inverse transform of the same spectra (data/make_text_import_fixtures.py), the grid with its
// time axis from the bin spacing, a spectrum from frequency 0, and the refused headers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/FrequencySpectrum.h"
#include "io/import/tests/RadarFixtures.h"
#include "io/import/tests/SeismicImportFixture.h"
#include "shell/profile/ProfileState.h"

namespace io {
namespace {

using importtest::SeismicImportFixture;

void ExpectNear(const std::vector<float>& read, const std::vector<float>& expected, float factor) {
  ASSERT_EQ(read.size(), expected.size());
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_NEAR(read[i], factor * expected[i], 1e-3F * (1 + std::fabs(factor * expected[i]))) << i;
  }
}

class FrequencyDomainImportTest : public SeismicImportFixture {
 protected:
  void SetUp() override {
    SeismicImportFixture::SetUp();
    ImportSettings.FreeTraceHeaderSize = 0;  // no lines skipped before the matrix lines
  }
};

TEST_F(FrequencyDomainImportTest, NetworkAnalyserBlocksAreTheInverseTransformsOfTheirSpectra) {
  shell::FileHeader.InputScaling = 2;
  CopyFixture("network.hpn", "sweep.hpn");
  const importtest::WrittenProfile profile = ConvertOne(NetworkAnalyserFormat, "sweep.hpn").profile;
  // Start 2, stop 6, 5 points: df 1, k0 2, L 14, n 16, and 16 samples of 1 / (16 df).
  EXPECT_EQ(profile.header.NumberOfSamples, 16);
  EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 0.0625F);
  EXPECT_EQ(profile.traces.size(), 3U);
  ExpectNear(AllSamples(profile), ExpectedSamples("network.expected"), 2);
}

TEST_F(FrequencyDomainImportTest, FrequencyMatricesScaleOnceAndLeaveTheFilesAfterThem) {
  shell::FileHeader.InputScaling = 2;
  CopyFixture("freqmatrix.txt", "f1.txt");
  CopyFixture("freqmatrix.txt", "f2.txt");
  ChooseFiles({"f1.txt", "f2.txt"});
  ASSERT_FALSE(Convert(FrequencyMatrixFormat));
  const importtest::WrittenProfile profile = ReadProfile(OnlyOutput());
  // 1000 2000 3000: start 1, stop 3, df 1, k0 1, L 8, n 8.
  EXPECT_EQ(profile.header.NumberOfSamples, 8);
  EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 0.125F);
  ASSERT_EQ(profile.traces.size(), 8U);  // 4 traces of each file
  std::vector<float> twice = ExpectedSamples("freqmatrix.expected");
  const std::vector<float> once = twice;
  twice.insert(twice.end(), once.begin(), once.end());
  ExpectNear(AllSamples(profile), twice, 2);
}

TEST(FrequencyGridTest, ASpectrumFromFrequency0KeepsTheNyquistBinEmpty) {
  FrequencyGrid grid;
  ASSERT_TRUE(MakeFrequencyGrid(0, 3, 4, "f", grid));
  EXPECT_EQ(grid.FirstBin, 0);
  EXPECT_EQ(grid.TransformLength, 8);
  // Bin 0 holds 4 (its imaginary 100 has no place), bin 1 holds 2 i: the trace is
  // 4 * (n/2)/sqrt(n) * (1 - sin(2 pi k / 8)) / 8 ... with numpy's irfft of [4, 2i, 0, 0, 0].
  const std::vector<float> real{4, 0, 0, 0};
  const std::vector<float> imaginary{100, 2, 0, 0};
  SpectrumToTrace(grid, real, imaginary, 1);
  const double scale = 4.0 / std::sqrt(8.0);
  for (int k = 0; k < 8; ++k) {
    const double irfft = (4.0 - 2 * 2.0 * std::sin(2 * M_PI * k / 8)) / 8;
    EXPECT_NEAR(shell::Traces.TraceBuffer[static_cast<size_t>(k + 1)], scale * irfft, 1e-5) << k;
  }
}

TEST_F(FrequencyDomainImportTest, HeadersWithoutAUsableGridConvertNothing) {
  struct Case {
    const char* what;
    std::string frequencies;
    std::string message;
  };
  const std::string path = inputDir_ + "/f.txt";
  const std::string noSpectrum = "the frequencies of " + path +
                                 " give no spectrum (at least 2 points from a start to a higher stop frequency) - the "
                                 "file is not converted";
  std::string many;
  for (int f = 1; f <= 20000; ++f) many += std::to_string(1000 + f) + " ";
  const Case cases[] = {
      {"stop equals start", "2000 2000 2000", noSpectrum},
      {"one point", "2000", noSpectrum},
      {"transform of 65536", many,
       "the spectrum of " + path + " needs more samples per trace than a trace holds - the file is not converted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompter_.Clear();
    InputFile("f.txt", c.frequencies + "\n1 2\n3 4\n5 6\n");
    ChooseFiles({"f.txt"});
    EXPECT_TRUE(Convert(FrequencyMatrixFormat));
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_TRUE(importtest::DataFilesIn(rawDataDir_).empty());
  }
}

}  // namespace
}  // namespace io
