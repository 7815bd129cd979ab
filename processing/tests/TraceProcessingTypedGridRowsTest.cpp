// The rows a user types into the trace-processing window's edit grid are what Start runs, without
// "actualize profile" or clicks in the 2D window first.
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "processing/tests/TraceWindowFixture.h"
#include "shell/testing/SyntheticProfile.h"

namespace processing {
namespace {

using testsupport::TraceWindowTest;

class TraceProcessingTypedGridRowsTest : public TraceWindowTest {
 protected:
  void TypeRow(int row, const char* column1, const char* column2) {
    window_.StringGrid1->setItem(row, 1, new QTableWidgetItem(QString::fromLatin1(column1)));
    window_.StringGrid1->setItem(row, 2, new QTableWidgetItem(QString::fromLatin1(column2)));
  }
  // Sample s (1-based) of trace t of a profile read whole.
  static float SampleOf(const std::vector<float>& samples, int32_t t, int32_t s) {
    return samples[static_cast<size_t>((t - 1) * 120 + s - 1)];
  }
};

TEST_F(TraceProcessingTypedGridRowsTest, StartRunsTheEditStepsOnTheRowsTypedIntoTheGrid) {
  struct Case {
    const char* step;
    std::vector<std::pair<const char*, const char*>> rows;
    std::vector<int32_t> changed;  // the traces the rows change; every other is written as read
  };
  const Case cases[] = {
      {"set to zero", {{"3", "3"}, {"7", "7"}}, {3, 7}},
      {"move", {{"4", "11"}}, {4}},
  };
  const std::vector<float> input = shell::testprofile::ReadProfileSamples(input_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    OpenInMode(&ProcessingWindowGroupFlags::TraceGroupEdit);
    window_.StepButton(c.step)->click();
    int row = 1;
    for (const auto& [column1, column2] : c.rows) TypeRow(row++, column1, column2);
    window_.ProcessingLabelSpinEdit->setValue(1);
    window_.StartClick();
    ASSERT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    const std::vector<float> output = shell::testprofile::ReadProfileSamples(PathOf("PROCDATA/LINE.01T"));
    ASSERT_EQ(output.size(), input.size());
    for (int32_t t = 1; t <= 120; ++t) {
      const bool changed = std::find(c.changed.begin(), c.changed.end(), t) != c.changed.end();
      EXPECT_EQ(SampleOf(output, t, 80) != SampleOf(input, t, 80), changed) << "trace " << t;
    }
  }
}

}  // namespace
}  // namespace processing
