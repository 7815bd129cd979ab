// The 3D window's panel "Generate 3D-file from 2D-lines": a run from the chosen lines to the
// loaded block, the statistics of the chosen lines and the refused starts.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/FileSystem.h"
#include "platform/qt/LineChart.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/profile/TraceFile.h"
#include "threed/tests/CutPictureProbe.h"
#include "threed/tests/Snv3DWindowFixture.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Generate3DPanel.h"
#include "threed/forms/ProjectStatisticsForm.h"

namespace threed {
namespace {

// The tests write three small 2D-lines, choose them in the panel and start the generation, which
// leaves a 3D-file in ROHDATA and loads it into the window. OpenPanel sets up a start that
// succeeds; a test then changes what it wants to see refused.
class Generate3DPanelTest : public Snv3DWindowTest {
 protected:
  void SetUp() override {
    Snv3DWindowTest::SetUp();
    platform::CreateFolder(PathOf("PROCDATA"));
    plot::PlotGlobals.View3DSettings.PaletteIndex = 3;
  }

  // PROCDATA/L<j>.00T for j = 1..3: five traces at receiver x = 0..4, y = j - 1, sample s of
  // every trace 100 s.
  std::vector<std::string> Lines() {
    std::vector<std::string> files;
    for (int32_t j = 1; j <= 3; ++j) {
      // Five traces of 16 samples with increments of 1, starting at 0, so the times run from 0 to
      // 15.
      files.push_back(WriteProfile("PROCDATA/L" + std::to_string(j) + ".00T", {5, 16, 3, 1, 1, 0},
                                   [j](int32_t t, shell::TTraceRecord& h, shell::SampleArray& s) {
                                     h.RecX = t - 1;
                                     h.RecY = j - 1;
                                     // Samples count from 1. The value depends on the sample
                                     // alone, so a shift in time shows up in the amplitude.
                                     for (int32_t k = 1; k <= 16; ++k) s[k] = 100.0F * k;
                                   }));
    }
    return files;
  }

  // The window with its panel open, the three lines chosen and a raster of 5 x 3 cells of 1.
  TGenerate3DPanel& OpenPanel() {
    TSnv3DAnalysis& window = Window();
    window.resize(1200, 720);
    window.show();
    window.Load2Click();
    TGenerate3DPanel& panel = *window.GenerateGroupBox;
    // Queued before the load click, which asks for the files while it runs.
    prompter_.QueueOpenFiles(Lines());
    panel.LoadDataButtonClick();
    panel.Construction3DType->setCurrentIndex(1);
    panel.Construction3DTypeChange();
    // Typed after the type's handler has run, so these values stand. The raster matches the lines
    // exactly: x 0 to 4 gives 5 cells, y 0 to 2 gives 3, and an end time of 15 gives 16 samples.
    const std::pair<QLineEdit*, const char*> texts[] = {
        {panel.GenerateXStartEdit, "0"}, {panel.GenerateXEndEdit, "4"}, {panel.GenerateYStartEdit, "0"},
        {panel.GenerateYEndEdit, "2"},   {panel.XRasterEdit, "1"},      {panel.YRasterEdit, "1"},
        {panel.XInterpolEdit, "1"},      {panel.YInterpolEdit, "1"},    {panel.TimeEndEdit, "15"}};
    for (const auto& [edit, text] : texts) edit->setText(QString::fromLatin1(text));
    // The lines set only receiver coordinates in their trace headers, so the traces have to be
    // sorted by those.
    panel.SortingBox->setCurrentIndex(ReceiverCoordinates);
    panel.FileName3DEdit->setText(QStringLiteral("CUBE"));
    return panel;
  }
};

TEST_F(Generate3DPanelTest, StartWritesTheBlockAndShowsItsFirstXCut) {
  TGenerate3DPanel& panel = OpenPanel();
  ASSERT_EQ(panel.ListBox1->count(), 3);
  EXPECT_EQ(panel.ListBox1->item(0)->text(), QStringLiteral("L1.00T"));
  platform::testsupport::ExpectFrameFitsFreeArea(Window());
  // geometry() is relative to the panel's parent, so the parent's position is added before
  // comparing with the window's area.
  EXPECT_TRUE(Window().rect().contains(panel.geometry().translated(panel.parentWidget()->pos())));

  // The dialog appears inside StartGenerateClick, so its answer has to be arranged beforehand.
  AnswerProcessingDialog(0);
  panel.StartGenerateClick();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const std::string output = PathOf("ROHDATA/CUBE.DAT");
  ASSERT_TRUE(platform::FileExists(output));
  EXPECT_EQ(Analysis3D.Data3DFileNames[1], output);
  EXPECT_FALSE(panel.isVisible());
  EXPECT_TRUE(platform::FileExists(PathOf("PARM.TSL")));

  // Read back by the window's reader: 3 lines of 5 traces of 16 samples.
  EXPECT_EQ(LineCount3D, 3);
  EXPECT_EQ(TracesPerLine3D, 5);
  // An x cut runs across the lines: 3 points, one for each line, by 16 samples.
  EXPECT_EQ(CutView.CutPointsX, 3);
  EXPECT_EQ(CutView.CutPointsY, 16);
  const CutWindowRect r = testsupport::ScrollPlotRect(Window());
  for (const int32_t c : {1, 2, 3}) {
    // The middle of column c of three: with a width of 300 this is 50, 150 and 250 from the left
    // edge, well away from the column borders.
    const int32_t x = r.Left + (2 * c - 1) * (r.Right - r.Left) / 6;
    for (const int32_t s : {1, 8, 16}) {
      EXPECT_EQ(testsupport::IndexAt(Window(), x, testsupport::RowOfSample(r, s)), testsupport::SurfaceIndexOf(100.0F * s))
          << c << "/" << s;
    }
  }

  // Trace 2 of line 2: its ensemble and the coordinates from the file header.
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(output);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  platform::RecordFile file;
  ASSERT_TRUE(shell::OpenTraceFile(file, output));
  shell::SeekRecord64(file, 6);
  shell::SampleArray samples{};
  ASSERT_TRUE(shell::ReadTrace(file, samples, 16));
  EXPECT_EQ(shell::Traces.TraceHeader.EnsembleNumber, 2);
  EXPECT_DOUBLE_EQ(shell::Traces.TraceHeader.RecX, 1);
  EXPECT_DOUBLE_EQ(shell::Traces.TraceHeader.RecY, 1);
  EXPECT_EQ(samples[16], 1600);
}

TEST_F(Generate3DPanelTest, StatisticsButtonListsThePanelLines) {
  TGenerate3DPanel& panel = OpenPanel();
  panel.ProjectStatistics->click();
  // The form is reached through its global pointer, which is dereferenced next, so a null has to
  // end the test here.
  ASSERT_NE(ProjectStatisticsForm, nullptr);
  TProjectStatisticsForm& form = *ProjectStatisticsForm;
  EXPECT_TRUE(form.isVisible());
  ASSERT_EQ(form.ListBox1->count(), 3);
  EXPECT_EQ(form.ListBox1->item(2)->text(), QStringLiteral("   3 L3.00T"));
  EXPECT_EQ(form.FilesLoaded->text(), QStringLiteral("files: 3"));
  EXPECT_FLOAT_EQ(form.Statistics.MaxValues[3], 750);  // 1600 less the mean 850
  // One bin for each of the three files, with the axis reaching half a bin past the last.
  EXPECT_EQ(form.MaxHistogram->XHigh(), 3.5);
  panel.CancelGenerate->click();
  EXPECT_FALSE(panel.isVisible());
}

TEST_F(Generate3DPanelTest, RefusedStartsWriteNothing) {
  struct Case {
    int type;
    // A pointer to member lets the table name the edit to spoil without being tied to a panel
    // object.
    QLineEdit* TGenerate3DPanel::*edit;
    const char* text;
    const char* message;
  } cases[] = {
      {1, &TGenerate3DPanel::FileName3DEdit, "", "no file name entered"},
      {1, &TGenerate3DPanel::GenerateXStartEdit, "1,5x", "wrong 3D-input parameters - please check"},
      {0, &TGenerate3DPanel::LineIncrementEdit, "0", "line increment = 0"},
      {1, &TGenerate3DPanel::GenerateYEndEdit, "0", "error for defining the xy-range of the 3D-cube"},
  };
  // This reference is used to the end of the test, so the repeated OpenPanel calls below have to
  // keep the same panel.
  TGenerate3DPanel& panel = OpenPanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Fills in valid values again, so the case's own text is the only thing wrong. The messages
    // are cleared afterwards, so that an earlier refusal cannot pass for this one.
    OpenPanel();
    prompter_.Clear();
    // The type is set before the text, because the line increment case needs type 0 while
    // OpenPanel leaves type 1.
    panel.Construction3DType->setCurrentIndex(c.type);
    panel.Construction3DTypeChange();
    (panel.*c.edit)->setText(QString::fromLatin1(c.text));
    panel.StartGenerateClick();
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_FALSE(platform::FileExists(PathOf("ROHDATA/CUBE.DAT")));
  }
  panel.ListBox1->clear();
  // The last case left the y end at 0; with 2 restored, the empty line list is the only reason
  // left to refuse.
  panel.GenerateYEndEdit->setText(QStringLiteral("2"));
  panel.StartGenerateClick();
  EXPECT_EQ(prompter_.LastMessageText(), "no 2D-lines choosen");
}

}  // namespace
}  // namespace threed
