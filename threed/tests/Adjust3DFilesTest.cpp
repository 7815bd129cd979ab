// Two 3D-files of one site brought onto one raster from the running 3D window: started by the
// reader for a second file of other dimensions, and from the panel "adjust two 3D-files".
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "processing/steps/StepRoutineInstall.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Adjust3DFilesPanel.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

class Adjust3DFilesTest : public Snv3DWindowTest {
 protected:
  void SetUp() override {
    Snv3DWindowTest::SetUp();
    platform::CreateFolder(PathOf("PROCDATA"));
    processing::InstallStepRoutines();
  }
  // `lines` lines of `traces` traces (increments 0.25 along, 0.5 across), sample s of trace t of
  // line l being 100 l + 10 t + s, the lines starting at `start`.
  std::string Block(const std::string& name, int32_t lines, int32_t traces, const char* direction,
                    const char* constant, double start = 0) {
    return ThreeDFile(std::vector<int32_t>(static_cast<size_t>(lines), traces), 4,
                      [](int32_t s, int32_t t, int32_t l) { return float(100 * l + 10 * t + s); }, direction,
                      constant, "ROHDATA/" + name, start);
  }
  TSnv3DAnalysis& ShownWindow() {
    TSnv3DAnalysis& window = Window();
    window.resize(1200, 720);
    window.show();
    return window;
  }
  // The display-processing dialogs of the next `count` loads answer "no" for both windows.
  static void AnswerProcessingDialogs(int count) {
    platform::testsupport::HandleNextModalDialog([count](QWidget*) {
      if (count > 1) AnswerProcessingDialogs(count - 1);
      TSnv3DProcessingForm* dialog = Snv3DProcessingForm;
      dialog->RadioGroup1->SetItemIndex(0);
      dialog->RadioGroup2->SetItemIndex(0);
      dialog->CloseButtonClick();
    });
  }
  // Sample 1 of every trace of `name` and its header in the header globals.
  static std::vector<float> FirstSamples(const std::string& name) {
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(name);
    shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
    platform::RecordFile file;
    EXPECT_TRUE(shell::OpenTraceFile(file, name));
    shell::SampleArray samples{};
    std::vector<float> first;
    while (shell::ReadTrace(file, samples, shell::FileHeader.NumberOfSamples)) first.push_back(samples[1]);
    return first;
  }
};

TEST_F(Adjust3DFilesTest, ASecondFileOfOtherSizeIsAdjustedWithTheLabelAndBothAreShown) {
  TSnv3DAnalysis& window = ShownWindow();
  const std::string first = Block("A.DAT", 4, 8, "X", "Y");
  const std::string second = Block("B.DAT", 4, 6, "X", "Y", 0.5);
  prompter_.QueueOpenFiles({first});
  AnswerProcessingDialog(0);
  window.LoadDataClick(window.rohdata1);
  ASSERT_EQ(Primary3DData.Size1(), 9);

  prompter_.QueueOpenFiles({second});
  prompter_.QueueText("4");
  AnswerProcessingDialogs(2);
  window.LoadDataClick(window.rohdata2);
  const std::vector<std::string> messages = prompter_.MessageTexts();
  EXPECT_NE(std::find(messages.begin(), messages.end(),
                      "second line must have the same number of traces and samples in all directions"),
            messages.end());
  const std::string adjusted1 = PathOf("PROCDATA/A.04T");
  const std::string adjusted2 = PathOf("PROCDATA/B.04T");
  ASSERT_TRUE(platform::FileExists(adjusted2)) << prompter_.LastMessageText();
  EXPECT_EQ(Analysis3D.Data3DFileNames[1], adjusted1);
  EXPECT_EQ(Analysis3D.Data3DFileNames[2], adjusted2);
  // Both on the raster 0..1.75 along x with the lines every 0.25, side by side.
  EXPECT_EQ(Primary3DData.Size1(), 9);
  EXPECT_EQ(Secondary3DData.Size1(), 9);
  EXPECT_EQ(Primary3DData.Size2(), Secondary3DData.Size2());
  EXPECT_GT(Primary3DData.Size2(), 5) << "lines every 0.25 instead of 0.5";
  EXPECT_TRUE(window.Second3DFile->isChecked());
  EXPECT_TRUE(window.ScrollBox2->isVisible());
  EXPECT_FALSE(window.Adjust3DFilesGroupBox->isVisible());
  // The second file starts 0.5 later: two zero traces before each of its lines.
  const std::vector<float> samples = FirstSamples(adjusted2);
  ASSERT_GE(samples.size(), 8U);
  EXPECT_EQ(samples[0], 0);
  EXPECT_EQ(samples[1], 0);
  EXPECT_EQ(samples[2], 100 + 10 + 1);
  EXPECT_DOUBLE_EQ(shell::FileHeader.ProfileStart, 0);
  EXPECT_FLOAT_EQ(shell::FileHeader.LineIncrement, 0.25F);
  EXPECT_EQ(Secondary3DData(3, 1, 1), 100 + 10 + 1);
}

TEST_F(Adjust3DFilesTest, ThePanelFlipsASecondFileSortedAcrossAndRefusesARasterNotDividingTheLines) {
  TSnv3DAnalysis& window = ShownWindow();
  const std::string first = Block("A.DAT", 4, 8, "X", "Y");
  // Lines along y at x 0, 0.5, 1, 1.5 of 7 traces from y 0 to 1.5.
  const std::string crossed = Block("C.DAT", 4, 7, "Y", "X");
  window.adjust23Dfiles1->trigger();
  TAdjust3DFilesPanel& panel = *window.Adjust3DFilesGroupBox;
  ASSERT_TRUE(panel.isVisible());
  EXPECT_TRUE(platform::testsupport::CutCaptions(panel).empty());
  EXPECT_LE(panel.geometry().bottom(), window.centralWidget()->height());

  // One file chosen changes nothing.
  prompter_.QueueOpenFiles({first});
  panel.AdjustSelect3DFiles->click();
  EXPECT_TRUE(Analysis3D.Data3DFileNames[1].empty());
  EXPECT_TRUE(panel.AdjustPrimaryFileInfo->toPlainText().isEmpty());

  prompter_.QueueOpenFiles({first, crossed});
  panel.AdjustSelect3DFiles->click();
  EXPECT_EQ(panel.AdjustPrimaryFileInfo->toPlainText().split('\n').value(1).toStdString(), "xmin: 0 / xmax: 1.75");
  EXPECT_EQ(panel.AdjustSecondaryFileInfo->toPlainText().split('\n').value(2).toStdString(), "ymin: 0 / ymax: 1.5");
  EXPECT_EQ(panel.AdjustXEndEdit->text().toStdString(), "1.75");
  EXPECT_EQ(panel.AdjustRasterIncrementEdit->text().toStdString(), "0.25");

  // 0.3 does not divide the line spacing of 0.5: nothing is written.
  panel.AdjustRasterIncrementEdit->setText(QStringLiteral("0.3"));
  panel.AdjustStart->click();
  EXPECT_EQ(prompter_.LastMessageText(), "profileincrement must be a multiple of the new traceincrement");
  EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/A.00T")));
  EXPECT_TRUE(panel.isVisible());

  panel.AdjustRasterIncrementEdit->setText(QStringLiteral("0.25"));
  panel.AdjustProcessingSpinEdit->setValue(2);
  AnswerProcessingDialogs(1);
  panel.AdjustStart->click();
  const std::string flipped = Analysis3D.Data3DFileNames[2];
  EXPECT_EQ(flipped, PathOf("PROCDATA/C.02T"));

  const std::vector<float> samples = FirstSamples(flipped);
  EXPECT_EQ(shell::FileHeader.ProfileDirection, "X") << "the second file now runs along x";
  EXPECT_EQ(samples.size(), 8U * 7U);
  ASSERT_GE(samples.size(), 3U);
  // Line 1 (y 0) of the flipped file: x 0 is trace 1 of line 1, x 0.5 trace 1 of line 2.
  EXPECT_EQ(samples[0], 100 + 10 + 1);
  EXPECT_EQ(samples[2], 200 + 10 + 1);
  EXPECT_EQ(Primary3DData.Size1(), Secondary3DData.Size1());
  EXPECT_EQ(Primary3DData.Size2(), Secondary3DData.Size2());
  EXPECT_FALSE(panel.isVisible());
}

}  // namespace
}  // namespace threed
