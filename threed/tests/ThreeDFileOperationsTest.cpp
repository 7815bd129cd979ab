// The 3D window's operations on its current 3D-file driven through the menu items and the
// operations dialog: interpolation and the exchange of the directions, written into PROCDATA
// and read again.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/PlatformState.h"
#include "platform/RecordFile.h"
#include "processing/control/ProcessingControlState.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/text/NumberFormat.h"
#include "threed/CutTableFiles.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Use3DInterpolationForm.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

// A test loads the block, registers the answers to the next dialog and then calls the menu
// handler, which shows that dialog modally. The result is read back from PROCDATA through the
// shared file header, so the header of the wanted file has to be read before its traces.
class ThreeDFileOperationsTest : public Snv3DWindowTest {
 protected:
  void SetUp() override {
    Snv3DWindowTest::SetUp();
    // Has to follow the base SetUp, which sets up the project folder that the path lies in.
    platform::CreateFolder(PathOf("PROCDATA"));
  }
  // 4 lines along x of 8 traces of 16 samples; trace 3 of line 2 holds zeros, the others
  // 100 l + 10 t + s.
  TSnv3DAnalysis& LoadedWindow(int processing = 0) {
    const std::string file = ThreeDFile(std::vector<int32_t>(4, 8), 16,
                                        [](int32_t s, int32_t t, int32_t l) {
                                          return t == 3 && l == 2 ? 0.0F : float(100 * l + 10 * t + s);
                                        },
                                        "X", "Y", "ROHDATA/BLOCK.DAT");
    TSnv3DAnalysis& window = Window();
    window.resize(1200, 720);
    window.show();
    // The file choice and the dialog answer are queued before the click, because the load asks for
    // both before it returns.
    prompter_.QueueOpenFiles({file});
    AnswerProcessingDialog(processing);
    window.LoadDataClick(window.rohdata1);
    return window;
  }
  // The operations dialog, when it comes, takes the factor items, the label text and the check
  // box, and starts; the display-processing dialog of the reload after an interpolation or a
  // flip answers "no".
  void AnswerOperationsDialog(int x, int y, int z, const char* label, bool check) {
    // The handler runs after this method has returned, so it captures by value. Of label just the
    // pointer is copied; the text must still exist when the dialog comes, as a string literal
    // does.
    platform::testsupport::HandleNextModalDialog([=, this](QWidget* widget) {
      auto* dialog = qobject_cast<TUse3DInterpolationForm*>(widget);
      ASSERT_NE(dialog, nullptr);
      platform::testsupport::ExpectFitsSmallestScreen(*dialog);
      EXPECT_TRUE(platform::testsupport::CutCaptions(*dialog).empty());
      // Kept in members so that the test can check them once the operation has returned and the
      // dialog is closed.
      shownCaption_ = dialog->windowTitle().toStdString();
      shownLabels_ = dialog->ProcLabelsMemo->count();
      // Not each operation shows the factor groups; where they are hidden, x, y and z are ignored.
      if (dialog->XInterGroup->isVisible()) {
        dialog->XInterGroup->SetItemIndex(x);
        dialog->YInterGroup->SetItemIndex(y);
        dialog->ZInterGroup->SetItemIndex(z);
      }
      dialog->SpinEdit1->setText(QString::fromLatin1(label));
      dialog->CheckZeroTracesAndGeometry->setChecked(check);
      const QString caption = dialog->windowTitle();
      // Registered before the dialog is closed, because the reload that follows brings up the
      // second dialog. The other operations get no such answer.
      if (caption == QLatin1String(InterpolateCaption) || caption == QLatin1String(FlipCaption)) {
        AnswerProcessingDialog(0);
      }
      dialog->CloseButtonClick();
    });
  }
  // The samples 1..n of record `record` of the trace file `name` of the current header.
  static std::vector<float> TraceOf(const std::string& name, int64_t record, int32_t n) {
    // The file is opened and sized by the current header, so call ReadHeaderOf first. Records
    // count from 0: trace t of line l is (l - 1) * traces per line + t - 1. Samples start at index
    // 1 of the array but at index 0 of the result, so [0] is sample 1.
    platform::RecordFile file;
    EXPECT_TRUE(shell::OpenTraceFile(file, name));
    shell::SampleArray samples{};
    shell::SeekRecord64(file, record);
    EXPECT_TRUE(shell::ReadTrace(file, samples, n));
    return {samples.begin() + 1, samples.begin() + 1 + n};
  }
  // Overwrites the shared header, which stays in force for each later TraceOf until another one is
  // read.
  static void ReadHeaderOf(const std::string& file) {
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(file);
    shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
  }
  std::string shownCaption_;
  int shownLabels_ = 0;
};

TEST_F(ThreeDFileOperationsTest, InterpolationWritesTheFinerGridIntoProcdataAndShowsIt) {
  TSnv3DAnalysis& window = LoadedWindow();
  ASSERT_TRUE(Analysis3D.Primary3DFileLoaded);
  // Item index 1 stands for factor 2 and index 0 for factor 1, so x and y are doubled and z stays,
  // as the history parameters 2, 2, 1 confirm below.
  AnswerOperationsDialog(1, 1, 0, "7", true);
  window.Interpolate3Dfile1Click();
  EXPECT_EQ(shownCaption_, "interpolate 3D-data");
  EXPECT_EQ(shownLabels_, 100);
  // The label becomes two digits of the extension: 7 gives 07T.
  const std::string output = PathOf("PROCDATA/BLOCK.07T");
  ASSERT_TRUE(platform::FileExists(output)) << prompter_.LastMessageText();
  EXPECT_EQ(Analysis3D.Data3DFileNames[1], output);
  // The window shows the 16 x 8 grid of the new file.
  EXPECT_EQ(Primary3DData.Size1(), 17);
  // Each size is one more than the number of points, since the block is indexed from 1: 8 lines
  // give 9, 16 samples give 17.
  EXPECT_EQ(Primary3DData.Size2(), 9);
  EXPECT_EQ(Primary3DData.Size3(), 17);

  ReadHeaderOf(output);
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // 16 traces in each of 8 lines. The increments halve with the doubled factors, from 0.25 to
  // 0.125 along the line and from 0.5 to 0.25 between lines.
  EXPECT_EQ(h.NumberOfTraces, 128);
  EXPECT_EQ(h.NumberOfSamples, 16);
  EXPECT_FLOAT_EQ(h.TraceIncrement, 0.125F);
  EXPECT_FLOAT_EQ(h.LineIncrement, 0.25F);
  const int32_t steps = shell::CountProcessingFlowSteps(h.ProcessingHistory);
  // The steps are stored from index 1, so the count is also the index of the last one; an empty
  // history must stop the test before that access.
  ASSERT_GE(steps, 1);
  const shell::ProcessingStepRecord& last = h.ProcessingHistory[steps];
  EXPECT_EQ(std::string(last.StepName.View()), "interpolate 3D-file");
  EXPECT_EQ(last.IntParams[1], 2);
  EXPECT_EQ(last.IntParams[2], 2);
  EXPECT_EQ(last.IntParams[3], 1);
  // The four traces made from the zero trace (trace 3 of line 2) are zeros: x 5, 6 of lines 3, 4.
  for (const int64_t record : {int64_t{2 * 16 + 4}, int64_t{2 * 16 + 5}, int64_t{3 * 16 + 4}, int64_t{3 * 16 + 5}}) {
    for (float v : TraceOf(output, record, 16)) EXPECT_EQ(v, 0) << record;
  }
  // A trace away from the zero trace must hold data, otherwise a file full of zeros would pass the
  // loop above.
  EXPECT_NE(TraceOf(output, 0, 16)[5], 0);
}

TEST_F(ThreeDFileOperationsTest, InterpolationRefusesTooManyPointsAndWritesNothingForFactorsOfOne) {
  TSnv3DAnalysis& window = LoadedWindow();
  const std::string loaded = Analysis3D.Data3DFileNames[1];
  // Index 0 in all three groups means factor 1 in each direction, which leaves nothing to
  // interpolate; the operation counts as cancelled and the loaded file stays current.
  AnswerOperationsDialog(0, 0, 0, "1", false);
  window.Interpolate3Dfile1Click();
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/BLOCK.01T")));
  EXPECT_EQ(Analysis3D.Data3DFileNames[1], loaded);
  // 4 lines of 2048 traces: 2048 * 8 = 16384 points in x.
  Primary3DData.Resize(2049, 5, 3);
  // Called directly, so no dialog has to be answered. The block was enlarged just in memory, which
  // reaches the limit without a large file.
  EXPECT_FALSE(window.Interpolate3DFile({8, 1, 1}, false));
  EXPECT_EQ(prompter_.LastMessageText(), "max. number of 3D-points in one direction reached - interpolation too big");
  EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/BLOCK.01T")));
}

TEST_F(ThreeDFileOperationsTest, AWriteFailureLeavesNoFileUnderTheOutputNameAndReloadsNothing) {
  TSnv3DAnalysis& window = LoadedWindow();
  const std::string loaded = Analysis3D.Data3DFileNames[1];
  // The dialog normally supplies the label; a direct call needs it set here, and 4 leads to the
  // name BLOCK.04T.
  processing::Sequence.ProcessingLabel = 4;
  {
    // Room for a few traces only.
    platform::testsupport::FileSizeLimit limit(3000);
    // The limit ends with this block, so the checks below run without it.
    EXPECT_FALSE(window.Interpolate3DFile({2, 2, 1}, false));
  }
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/BLOCK.04T")));
  EXPECT_EQ(Analysis3D.Data3DFileNames[1], loaded);
  EXPECT_FALSE(prompter_.LastMessageText().empty()) << "the failure is reported";
}

TEST_F(ThreeDFileOperationsTest, FlippingTwiceGivesTheSortingIncrementsAndTraceOrderBack) {
  TSnv3DAnalysis& window = LoadedWindow();
  const std::string input = Analysis3D.Data3DFileNames[1];
  // Two things are tested at once: the exchange of the directions and a label above the range.
  AnswerOperationsDialog(0, 0, 0, "150", true);
  window.flipXYSorting1Click();
  EXPECT_EQ(shownCaption_, "flipXY sorting 3D-data");
  const std::string once = PathOf("PROCDATA/BLOCK.99T");
  ASSERT_TRUE(platform::FileExists(once)) << "label 150 is taken as 99";
  ReadHeaderOf(once);
  EXPECT_EQ(std::string(shell::FileHeader.ProfileDirection.View()), "Y");
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.5F);
  EXPECT_FLOAT_EQ(shell::FileHeader.LineIncrement, 0.25F);
  // Line x = 2 of the flipped file: trace 1 of it is trace 2 of the first line.
  EXPECT_EQ(TraceOf(once, 4, 16)[0], 100 + 20 + 1);
  // The window now holds the flipped file, so this second flip works on the output of the first.
  // The different label keeps the two outputs apart.
  AnswerOperationsDialog(0, 0, 0, "abc", true);
  window.flipXYSorting1Click();
  const std::string twice = PathOf("PROCDATA/BLOCK.00T");
  ASSERT_TRUE(platform::FileExists(twice)) << "label abc is taken as 0";
  ReadHeaderOf(twice);
  EXPECT_EQ(std::string(shell::FileHeader.ProfileDirection.View()), "X");
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.25F);
  EXPECT_FLOAT_EQ(shell::FileHeader.LineIncrement, 0.5F);
  ReadHeaderOf(input);
  for (const int64_t record : {0, 9, 31}) EXPECT_EQ(TraceOf(twice, record, 16), TraceOf(input, record, 16)) << record;
}

TEST_F(ThreeDFileOperationsTest, ShiftingTheCutsRunsTheFlowStepOnTheFileAndShowsItsOutput) {
  TSnv3DAnalysis& window = LoadedWindow();
  // Taken before the operation, which replaces the current file name with that of its output.
  const std::string input = Analysis3D.Data3DFileNames[1];
  // The lines carry the ensembles 21..24: every second one from 21 moves by 2 traces.
  CutShifts.CutShiftTable[1] = {21, 24, 0.5, 0};
  // Switched on here so that its clearing by the operation can be seen at the end.
  window.Shift3DCutActive->setChecked(true);
  AnswerOperationsDialog(0, 0, 0, "5", false);
  window.Shift3Dcuts1Click();
  EXPECT_EQ(shownCaption_, "shift_3D-cuts");
  const std::string output = PathOf("PROCDATA/BLOCK.05T");
  ASSERT_TRUE(platform::FileExists(output)) << prompter_.LastMessageText();
  EXPECT_EQ(Analysis3D.Data3DFileNames[1], output);
  EXPECT_FALSE(window.Shift3DCutActive->isChecked()) << "the shift is in the file now";
  ReadHeaderOf(output);
  EXPECT_EQ(TraceOf(output, 0, 16)[0], 0) << "line 1 moved in a zero trace";
  EXPECT_EQ(TraceOf(output, 2, 16)[0], 100 + 10 + 1) << "line 1, trace 3 is the former trace 1";
  EXPECT_EQ(TraceOf(output, 8 + 2, 16)[0], 0) << "line 2 stays: its trace 3 is the zero trace";
  EXPECT_EQ(TraceOf(output, 16 + 2, 16)[0], 300 + 10 + 1) << "line 3 moved";
  // The block shown is the shifted file's.
  EXPECT_EQ(Primary3DData(3, 1, 1), 100 + 10 + 1);
}

TEST_F(ThreeDFileOperationsTest, WithEnvelopeSlicesTheShiftedFileFillsBothWindows) {
  TSnv3DAnalysis& window = LoadedWindow(EnvelopeTimeslicesOnlyDisplay);
  ASSERT_TRUE(Analysis3D.SlicesFromSecondArray);
  // Read before the shift, because the reload fills the second block anew.
  const int32_t before = Secondary3DData(3, 1, 8);
  // The offset 0.5 divided by the trace increment 0.25 gives the shift of 2 traces.
  CutShifts.CutShiftTable[1] = {21, 24, 0.5, 0};
  window.Shift3DCutActive->setChecked(true);
  AnswerOperationsDialog(0, 0, 0, "5", false);
  window.Shift3Dcuts1Click();
  ASSERT_EQ(Analysis3D.Data3DFileNames[1], PathOf("PROCDATA/BLOCK.05T")) << prompter_.LastMessageText();
  EXPECT_EQ(Primary3DData(3, 1, 1), 100 + 10 + 1) << "the shifted values";
  // Window 2 holds the envelope of the shifted file for the slices.
  EXPECT_TRUE(Analysis3D.SlicesFromSecondArray);
  EXPECT_EQ(Display3DProcessing[1], 0);
  EXPECT_EQ(Display3DProcessing[2], OverlayDisplay);
  EXPECT_EQ(Secondary3DData.Size1(), Primary3DData.Size1());
  EXPECT_EQ(Secondary3DData(1, 1, 8), 0) << "line 1 moved in a zero trace";
  // Trace 3 now carries the envelope of the former trace 1, whose samples are smaller by 20, so
  // the value has to differ from the one taken before.
  EXPECT_NE(Secondary3DData(3, 1, 8), before);
  EXPECT_GT(Secondary3DData(3, 1, 8), 0);
  // The second block is derived from the first file, so no second file may appear as loaded.
  EXPECT_FALSE(window.Second3DFile->isChecked());
}

TEST_F(ThreeDFileOperationsTest, ThePicksModeAsksTheBoxSizesOnly) {
  TSnv3DAnalysis& window = LoadedWindow();
  // Built and shown directly rather than modally, which lets the test look at the controls without
  // a registered handler.
  TUse3DInterpolationForm dialog(window, QString::fromLatin1(PicksCaption));
  dialog.show();
  platform::testsupport::ExpectFitsSmallestScreen(dialog);
  EXPECT_TRUE(platform::testsupport::CutCaptions(dialog).empty());
  EXPECT_FALSE(dialog.CancelButton->isVisible());
  EXPECT_FALSE(dialog.SpinEdit1->isVisible());
  EXPECT_FALSE(dialog.ProcLabelsMemo->isVisible());
  EXPECT_FALSE(dialog.CheckZeroTracesAndGeometry->isVisible());
  EXPECT_EQ(dialog.CloseButton->text().toStdString(), "close");
  EXPECT_EQ(dialog.XInterGroup->Items().size(), 6);
  EXPECT_EQ(dialog.ZInterGroup->ItemIndex(), 1) << "the initial size 2";
  // The item index is one less than the size: 4, 0 and 5 give 5, 1 and 6. Three different values
  // reveal an exchange of axes.
  dialog.XInterGroup->SetItemIndex(4);
  dialog.YInterGroup->SetItemIndex(0);
  dialog.ZInterGroup->SetItemIndex(5);
  dialog.CloseButtonClick();
  EXPECT_EQ(Analysis3D.Picks3DFactorX, 5);
  EXPECT_EQ(Analysis3D.Picks3DFactorY, 1);
  EXPECT_EQ(Analysis3D.Picks3DFactorZ, 6);
  EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/BLOCK.00T"))) << "no operation runs";
}

TEST_F(ThreeDFileOperationsTest, NormalisingWritesTheBoxFactorsIntoTheFileAndTheTableRoundTrips) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.Normalize3DCutActive->setChecked(true);
  // Setting the box from code does not emit Qt's clicked signal, so the handler is called by hand.
  window.Normalize3DCutActiveClick();
  EXPECT_TRUE(window.Normalize3DCutBox1->isVisible());
  EXPECT_EQ(window.Normalize3DXCutEndEdit->maximum(), 8) << "the reset sets the ranges of the block";
  EXPECT_EQ(CutNormalisation.NormaliseZones[1].ZTo, 16);
  window.Normalize3DXCutStartEdit->setValue(1);
  window.Normalize3DXCutEndEdit->setValue(2);
  window.Normalize3DYCutStartEdit->setValue(1);
  window.Normalize3DYCutEndEdit->setValue(1);
  window.Normalize3DCutGenerateClick();
  // Copied now because the factor of the same zone is replaced by 2 further down.
  const float generated = CutNormalisation.NormaliseZones[1].Factor;
  EXPECT_GT(generated, 1) << "the first traces of line 1 are the quietest";
  EXPECT_EQ(window.Normalize3DCutNormalizeFactorEdit->text().toStdString(), shell::FormatGeneral(generated, 7));
  // Checked while the box with the normalising controls is open, when the window has the most to
  // fit in.
  platform::testsupport::ExpectFrameFitsFreeArea(window);
  EXPECT_TRUE(platform::testsupport::CutCaptions(window).empty());

  window.Normalize3DCutNormalizeFactorEdit->setText(QStringLiteral("2"));
  // Carries the typed 2 into the zone, which has to happen before the table is saved.
  window.Normalize3DCutNormalizeFactorEditChange();
  window.SaveNormalize3DCutsClick();
  EXPECT_EQ(Contents(PathOf(CutNormaliseFileName)).size(), 2884072U);
  // A different value in memory, so that finding 2 again proves that it came from the file.
  CutNormalisation.NormaliseZones[1].Factor = 5;
  window.LoadNormalize3DCutsClick();
  EXPECT_FLOAT_EQ(CutNormalisation.NormaliseZones[1].Factor, 2);

  const std::string input = Analysis3D.Data3DFileNames[1];
  AnswerOperationsDialog(0, 0, 0, "3", false);
  window.Normalize3Dcuts1Click();
  const std::string output = PathOf("PROCDATA/BLOCK.03T");
  ASSERT_TRUE(platform::FileExists(output)) << prompter_.LastMessageText();
  EXPECT_FALSE(window.Normalize3DCutActive->isChecked());
  ReadHeaderOf(input);
  const std::vector<float> first = TraceOf(input, 1, 16);
  const std::vector<float> third = TraceOf(input, 2, 16);
  ReadHeaderOf(output);
  // The whole trace is multiplied, inside the box only.
  for (int32_t s = 0; s < 16; ++s) {
    // Sample 1 of this trace, for example, goes from 121 to 242.
    EXPECT_EQ(TraceOf(output, 1, 16)[static_cast<size_t>(s)], 2 * first[static_cast<size_t>(s)]);
  }
  EXPECT_EQ(TraceOf(output, 2, 16), third);
}

// The conversion is a static function and needs no window. 150 and -3 are numbers moved to the
// nearest limit, 99 and 0, while abc is no number and falls back to 0. The limit of 99 keeps the
// label within the two digits of the file extension.
TEST(Use3DInterpolationForm, TypedLabelsAreLimitedToTheRangeAndOtherTextsGiveZero) {
  struct Case {
    const char* text;
    int32_t label;
  };
  for (const Case& c : {Case{"150", 99}, Case{"-3", 0}, Case{"abc", 0}, Case{"", 0}, Case{"42", 42}}) {
    EXPECT_EQ(TUse3DInterpolationForm::TypedProcessingLabel(c.text), c.label) << c.text;
  }
}

}  // namespace
}  // namespace threed
