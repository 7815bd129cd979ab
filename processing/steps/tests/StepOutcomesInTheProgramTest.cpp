// What Start of the filter and trace-processing windows leaves in the running program when a
// step cannot run or is cancelled: the reason told once, nothing written and the 2D window's
// second line as it was; and what the 2D window shows after a batch start.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/steps/tests/StepWindowsFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"

namespace processing::steptest {
namespace {

class StepOutcomesInTheProgramTest : public StepWindowsTest {
 protected:
  // Opens `input` in window 1 and the window of the Processing menu item `item`, chooses `step`
  // there as a user's click does and sets the processing label to `label`.
  void Choose(const std::string& input, QAction* item, const char* step, int32_t label) {
    Open(window_.procdata1, {input});
    item->trigger();
    QRadioButton* button = filterWindow_.isVisible() ? filterWindow_.StepButton(step) : traceProcessing_.StepButton(step);
    ASSERT_NE(button, nullptr);
    if (filterWindow_.isVisible()) {
      filterWindow_.StepClick(button, button);
      filterWindow_.ProcessingLabelSpinEdit->setText(QString::number(label));
    } else {
      button->setChecked(true);
      traceProcessing_.StepButtonClick(button);
      traceProcessing_.ProcessingLabelSpinEdit->setValue(label);
    }
    ASSERT_EQ(shell::StepGlobals.CurrentStep.StepName, step);
  }
  void Start() {
    if (filterWindow_.isVisible()) filterWindow_.StartClick();
    else traceProcessing_.StartClick();
  }
  // The profile pair of `dataFile` does not exist.
  static bool NeitherFileOf(const std::string& dataFile) {
    return !platform::FileExists(dataFile) && !platform::FileExists(shell::HeaderFileNameFor(dataFile));
  }
};

// With the values its panel starts with, a step that cannot run says why in one message, writes
// no output pair and leaves the second line empty.
TEST_F(StepOutcomesInTheProgramTest, AStepThatCannotRunWithItsStartValuesSaysWhyOnceAndWritesNothing) {
  const std::string input = Profile("LINE.00T", 40, 64, Ramp);
  const struct {
    const char* step;
    QAction* item;
    const char* why;
  } cases[] = {
      {"traceincr-resampling", window_.traceinterpolation1, "traceincrement <= 0"},
      {"make equidist.traces", window_.traceinterpolation1, "traceincrement <= 0"},
      {"Traceinterpol-3DFile", window_.traceinterpolation1, "traceincrement <= 0"},
      {"markerinterpol", window_.traceinterpolation1, "less than 2 markers - please read the markers first"},
      {"Yo-Yo section", window_.traceinterpolation1, "the trace number per linepart must be at least 2"},
      {"fk filter-lineparts", window_.FKfilter1,
       "no line parts of 2 traces or more - please generate the fk-spectrum of a line part first"},
      {"prestack migration", window_.Migration1, "max.depth <= 0"},
      {"3D-fk migration", window_.Migration1, "3D-fk migration needs a 3D-file of at least 2 lines (ensembles)"},
  };
  int32_t label = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    filterWindow_.hide();
    traceProcessing_.hide();
    shell::FileHeader.DataFileNames[2].clear();
    // Each case writes under a label of its own.
    Choose(input, c.item, c.step, ++label);
    prompter_.Clear();
    Start();
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.why});
    EXPECT_TRUE(prompter_.Unscripted().empty());
    EXPECT_TRUE(NeitherFileOf(folder_ / ("proj/PROCDATA/LINE.0" + std::to_string(label) + "T")));
    EXPECT_TRUE(shell::FileHeader.DataFileNames[2].empty()) << shell::FileHeader.DataFileNames[2];
  }
}

// A "split file" whose file-name question is cancelled writes nothing and shows no second line.
TEST_F(StepOutcomesInTheProgramTest, ACancelledSplitFileWritesNothingAndKeepsTheSecondLineEmpty) {
  Choose(Profile("E.00T", 40, 64, Ramp), window_.traceinterpolation1, "split file", 94);
  traceProcessing_.StringGrid1->setItem(1, 1, new QTableWidgetItem(QStringLiteral("20")));
  prompter_.Clear();
  prompter_.QueueText(std::nullopt);
  Start();
  EXPECT_TRUE(prompter_.AllAnswersUsed());
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_TRUE(NeitherFileOf(folder_ / "proj/PROCDATA/E.94T"));
  EXPECT_TRUE(shell::FileHeader.DataFileNames[2].empty()) << shell::FileHeader.DataFileNames[2];
  EXPECT_EQ(platform::FindEntries(folder_ / "proj/PROCDATA", "*").size(), 2U) << "E.00T and E.00R only";
}

// After a batch start over another profile window 1 shows the primary profile again, and its
// label names it.
TEST_F(StepOutcomesInTheProgramTest, AfterABatchStartWindowOneIsLabelledWithThePrimaryProfileAgain) {
  const std::string primary = Profile("FIRST.00T", 20, 40, Ramp);
  const std::string batch = Profile("BATCH.00T", 20, 40, Flat);
  const struct {
    QAction* item;
    const char* step;
  } cases[] = {{window_.DeclippingArithmetic, "absolute"}, {window_.traceinterpolation1, "YFlipProfile"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    filterWindow_.hide();
    traceProcessing_.hide();
    Choose(primary, c.item, c.step, 1);
    prompter_.QueueOpenFiles({batch});
    if (filterWindow_.isVisible()) filterWindow_.BatchStartClick();
    else traceProcessing_.BatchStartClick();
    ASSERT_TRUE(platform::FileExists(folder_ / "proj/PROCDATA/BATCH.01T")) << prompter_.LastMessageText();
    EXPECT_EQ(shell::FileHeader.DataFileNames[1], primary);
    const std::string label = window_.InfoLabels[1]->text().toStdString();
    EXPECT_NE(label.find("FIRST.00T"), std::string::npos) << label;
    EXPECT_EQ(label.find("BATCH"), std::string::npos) << label;
  }
}

}  // namespace
}  // namespace processing::steptest
