#include "processing/control/NormalizeCurveOverFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "processing/control/StepParameters.h"
#include "processing/control/tests/TraceRunFixture.h"
#include "signal/TraceScans.h"

namespace processing::runtest {
namespace {

using NormalizeCurveOverFilesTest = TraceRunTest;

float Wave(int32_t t, int32_t s) { return static_cast<float>(std::sin(0.3 * s) * (1 + 0.1 * t)); }

std::vector<double> MeanEnvelope(const std::string& file) {
  shell::ReadDataFileHeader(file);
  std::vector<double> mean(65501, 0.0);
  CalcMeanEnvelopeCurve(file, mean, 0, false, 1, shell::FileHeader.NumberOfTraces);
  return mean;
}

TEST_F(NormalizeCurveOverFilesTest, EachSampleIsAveragedOverTheProfilesThatHaveIt) {
  const std::string shorter = WriteProfile("A.DAT", {3, 400, 3, 1.0F, 1.0F, 0.0},
                                           [](int32_t t, shell::TTraceRecord&, shell::SampleArray& trace) {
                                             for (int32_t s = 1; s <= 400; ++s) trace[s] = 2 * Wave(t, s);
                                           });
  const std::string longer = WriteProfile("B.DAT", {3, 500, 3, 1.0F, 1.0F, 0.0},
                                          [](int32_t t, shell::TTraceRecord&, shell::SampleArray& trace) {
                                            for (int32_t s = 1; s <= 500; ++s) trace[s] = Wave(t, s);
                                          });
  const std::vector<double> a = MeanEnvelope(shorter);
  const std::vector<double> b = MeanEnvelope(longer);
  shell::GlobalSettings.ImportDir = folder_.Path();
  Sequence.ChosenFileNames = {"A.DAT", "B.DAT"};
  shell::ProcessingStepRecord& entry = Sequence.SequenceList[1];
  entry.StepName = "normalize profiles";
  entry.IntParams[NormalizeParams::TimeDependent] = 1;
  entry.FloatParams[NormalizeParams::SmoothingRange] = 0;  // median window of one sample
  CalcNormalizeCurveOverFiles(1);

  const std::vector<float>& curve = Sequence.NormalizingCurve;
  double total = 0;
  for (int s : {1, 200, 400, 401, 500}) {
    const double expected = s <= 400 ? (a[s] + b[s]) / 2 : b[s];
    EXPECT_NEAR(curve[s], expected, 1e-4) << "sample " << s;
  }
  for (int s = 1; s <= 500; ++s) total += curve[s];
  EXPECT_NEAR(entry.FloatParams[4], total / 500, 1e-3);
  EXPECT_EQ(curve[501], 0);
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], longer) << "the last profile stays the input";
}

}  // namespace
}  // namespace processing::runtest
