// The CMP panel's stacks, "save on file", the ensemble list and "veloc.analysis" in the 2D data
// analysis window on a small multi-offset line, and the second numbers of the ensemble axis.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/ShowImageForm.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "velocity/EnsembleFiles.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

// The fixture supplies its own image form for the results and answers the questions of each run
// through prompter_. Answers have to be queued before the click that asks for them, because the
// whole run happens inside that click.
class DataAnalysisCmpStackTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    // The window finds the result form through this global pointer, so it is set after the base
    // class has built its state and before any stack runs.
    ShowImageForm = &image_;
  }
  void TearDown() override {
    // The pointer is cleared before the fixture and its image_ member are destroyed, so that
    // nothing can reach the form afterwards.
    image_.hide();
    ShowImageForm = nullptr;
    DataAnalysisTest::TearDown();
  }

  // LINE.00T, five traces with their midpoints numbered CMP 3 (traces 1-3, offsets 8, 4 and 6),
  // CMP 1 (trace 4) and CMP 2 (trace 5); the trace with offset 4 carries a spike around sample
  // 20. "CMP" is switched on and the CMP sorting chosen.
  void OpenLineSortedByCmp() {
    line_ = Profile(
        "LINE.00T", 5, 40, [](int32_t t, int32_t s) { return t == 2 && std::abs(s - 20) <= 1 ? 30000.0F : 0.0F; },
        "Pointmode", 0, [](int32_t t, shell::TTraceRecord& h) {
          // The midpoints are 5, 5, 5, 0.5 and 1. In rising order 0.5 is CMP 1, 1 is CMP 2 and 5
          // is CMP 3.
          const double shots[] = {1, 3, 2, 0, 0}, receivers[] = {9, 7, 8, 1, 2};
          h.ShotX = shots[t - 1];
          h.RecX = receivers[t - 1];
          // Gives the traces the records 11 to 15, which differ from both trace and CMP numbers
          // and so can be told apart on the second axis.
          h.FieldRecordNumber = 10 + t;
        });
    Open(window_.procdata1, {line_});
    window_.SpeedCMPProcessing->click();
    // The sorting is chosen after the switch, because the CMP mode starts with no choice made.
    window_.CMPSortingGroup->SetItemIndex(0);
  }

  // A 2D model of one 1D model of 1 m/ns in ROHDATA, loaded with "load 2D model".
  void LoadModel() {
    folder_.Write("proj/ROHDATA/V.VEL", "m\r\nMETER\r\n0 0\r\n0 1\r\n1000 1\r\n");
    // The list file starts with the number of its models and then names them, one to a line. The
    // named file is written into the same folder.
    prompter_.QueueOpenFiles({folder_.Write("proj/ROHDATA/M.2DM", "   1\r\nV.VEL\r\n")}, 1);
    window_.NMOStackLoad2dModel->click();
  }

  // Runs `start` with the output named `name` (none: the name question cancelled).
  void Run(QToolButton* start, std::optional<std::string> name) {
    // The name is queued first, since the click below asks for it at once.
    prompter_.QueueText(std::move(name));
    start->click();
  }

  // Counts the different colours on every second pixel of every second row. An evenly filled
  // picture gives 1, so a larger count means that something has been drawn.
  static int ColoursIn(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
      for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
  }

  // Texts of the ensemble list from top to bottom. The list is rebuilt when the sorting changes,
  // so call this again after a new choice.
  std::vector<std::string> ListTexts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < window_.CMPVelocityEnsembleList->count(); ++i) {
      texts.push_back(window_.CMPVelocityEnsembleList->item(i)->text().toStdString());
    }
    return texts;
  }

  std::string line_;
  TShowImageForm image_;
};

TEST_F(DataAnalysisCmpStackTest, TheStackChoiceLaysOutTheNmoGroupOrTheSlantPanel) {
  OpenLineSortedByCmp();
  // Choice 0 is in force here and shows the NMO group.
  EXPECT_FALSE(window_.NMOStackGroupBox->isHidden());
  EXPECT_TRUE(window_.SlantStackPanel->isHidden());
  EXPECT_TRUE(window_.NMOMakeStaticResiduals->isHidden());
  EXPECT_TRUE(window_.MaxOffsetLinearIncreaseValue->isHidden());
  // The value field appears only together with its check box.
  window_.MaxOffsetLinearIncrease->setChecked(true);
  EXPECT_FALSE(window_.MaxOffsetLinearIncreaseValue->isHidden());

  // Choice 1 stacks with one constant velocity. It shares the slant panel, so the fields for the
  // maximum and the step are hidden and the captions and tool tip are changed.
  window_.StackGroup1->SetItemIndex(1);
  EXPECT_TRUE(window_.NMOStackGroupBox->isHidden());
  EXPECT_FALSE(window_.SlantStackPanel->isHidden());
  EXPECT_TRUE(window_.SlantMaxVelEdit->isHidden());
  EXPECT_TRUE(window_.SlantDVLabel->isHidden());
  EXPECT_EQ(window_.SlantMinVelLabel->text(), QStringLiteral("velocity"));
  EXPECT_EQ(window_.SlantStackStart->toolTip(), QStringLiteral("start nmo stack with the given constant velocity"));

  // Choice 2 needs a range of velocities, so the hidden fields must come back and the caption
  // turns from "velocity" to "min.vel.".
  window_.StackGroup1->SetItemIndex(2);
  EXPECT_FALSE(window_.SlantMaxVelEdit->isHidden());
  EXPECT_FALSE(window_.SlantDeltaVelEdit->isHidden());
  EXPECT_EQ(window_.SlantMinVelLabel->text(), QStringLiteral("min.vel."));
  EXPECT_EQ(window_.SlantStackStart->toolTip(),
            QStringLiteral("start slant stack with the given velocity parameters"));
  // The fit is checked for choice 2, where the panel shows all its velocity fields, and again for
  // choice 0, where the NMO group takes its place.
  platform::testsupport::ExpectFitsSmallestScreen(window_);
  platform::testsupport::ExpectFitsWithWholeCaptions(*window_.CMPProcessingPanel);
  window_.StackGroup1->SetItemIndex(0);
  platform::testsupport::ExpectFitsWithWholeCaptions(*window_.CMPProcessingPanel);
  if (const char* shots = std::getenv("SV_SHOTS_DIR")) {
    window_.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/cmp-stack-panel.png"));
  }
}

TEST_F(DataAnalysisCmpStackTest, StackCorrectionAndInverseShowTheirResultsUnderTheirCaptions) {
  OpenLineSortedByCmp();
  LoadModel();
  EXPECT_EQ(window_.NMO2Dmodel->text(), QStringLiteral("2D-file: M.2DM"));
  // The offset limit is set to the last offset of the geometry, which takes in the spike's trace
  // at offset 4.
  window_.MaxStackOffsetEdit->setValue(velocity::CMPGeometryArrays.LastOffset);
  // Puts the extracted ensembles into window 1, so that the test can see whether a run leaves that
  // display alone.
  window_.ShowCMP->click();
  const std::string shown = shell::FileHeader.DataFileNames[1];
  ASSERT_EQ(shown, folder_ / "proj/DUMMYDAT.DAT");
  plot::PlotOptionGlobals& g = plot::PlotGlobals;

  // Scales other than 1 are set to show that a stack puts both back to 1.
  g.XScale = g.YScale = 3;
  prompter_.QueueYesNo(false);  // the CMPs at 0.5, 1 and 5 m stay where they are
  Run(window_.NMOStackStart, "STACK");
  ASSERT_FALSE(image_.isHidden()) << prompter_.LastMessageText();
  EXPECT_EQ(image_.windowTitle(), QStringLiteral("stack result"));
  // Slot 6 of the file names holds the result that the image form shows, while slot 1 stays with
  // window 1.
  EXPECT_EQ(shell::FileHeader.DataFileNames[6], folder_ / "proj/PROCDATA/STACK.00t");
  // The five traces become three, one for each CMP.
  EXPECT_EQ(image_.Label1->text().toStdString(), folder_ / "proj/PROCDATA/STACK.00t / traces: 3 / samples: 40");
  EXPECT_FLOAT_EQ(g.XScale, 1);
  EXPECT_FLOAT_EQ(g.YScale, 1);
  EXPECT_GT(ColoursIn(image_.Image1->Picture().Image()), 1) << "the stacked spike is drawn";
  // The run read the source; window 1 still shows the ensembles and reads them.
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], shown);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 5);

  // The stack has reset the scale, so it is changed again before the correction, which must keep
  // it.
  g.XScale = 3;
  Run(window_.NMOCorrectStart, "NMO");
  EXPECT_EQ(image_.windowTitle(), QStringLiteral("NMO-correction result"));
  EXPECT_FLOAT_EQ(g.XScale, 3) << "a correction keeps the scales";
  // The inverse correction comes up under the same caption as a stack, so the file name in slot 6
  // is what tells the two results apart.
  Run(window_.NMOInverseCorrectStart, "INV");
  EXPECT_EQ(image_.windowTitle(), QStringLiteral("stack result"));
  EXPECT_EQ(shell::FileHeader.DataFileNames[6], folder_ / "proj/PROCDATA/INV.00t");

  window_.StackGroup1->SetItemIndex(1);
  // The constant velocity takes the place of the loaded model and has the model's value of 1.
  window_.SlantMinVelEdit->setText(QStringLiteral("1"));
  // A constant velocity stack asks about the CMP positions as well.
  prompter_.QueueYesNo(false);
  Run(window_.SlantStackStart, "CONST");
  EXPECT_EQ(image_.windowTitle(), QStringLiteral("stack result"));
  EXPECT_EQ(shell::FileHeader.DataFileNames[6], folder_ / "proj/PROCDATA/CONST.00t");
  // A leftover answer would mean that one of the runs did not ask its question.
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

TEST_F(DataAnalysisCmpStackTest, AStackEndedByCancelOrAFailedWriteIsNotShown) {
  OpenLineSortedByCmp();
  LoadModel();
  window_.MaxStackOffsetEdit->setValue(velocity::CMPGeometryArrays.LastOffset);
  // No name is given, so the run ends before there is any output and slot 6 stays empty.
  Run(window_.NMOStackStart, std::nullopt);
  EXPECT_TRUE(image_.isHidden());
  EXPECT_EQ(shell::FileHeader.DataFileNames[6], "");

  window_.MaxOffsetLinearIncrease->setChecked(true);
  window_.MaxOffsetLinearIncreaseValue->setText(QStringLiteral("x"));
  // Earlier messages and prompts are dropped, so that the lists checked below come from the next
  // click alone.
  prompter_.Clear();
  // The number is tested before the output name is asked for, which is why no text prompt may be
  // recorded.
  window_.NMOStackStart->click();
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"'x' is not a valid floating point value"});
  EXPECT_TRUE(prompter_.TextPrompts().empty()) << "nothing runs";
  // Without this the invalid "x" would end the next run before it reaches the write.
  window_.MaxOffsetLinearIncrease->setChecked(false);

  // A folder stands under the output's name: the output cannot be written.
  platform::CreateFolder(folder_ / "proj/PROCDATA/STACK.00t");
  // "Yes" lets the run go on past this question, so that it fails while writing.
  prompter_.QueueYesNoCancel(platform::YesNoCancel::Yes);
  Run(window_.NMOStackStart, "STACK");
  EXPECT_TRUE(image_.isHidden()) << prompter_.LastMessageText();
  EXPECT_EQ(shell::FileHeader.DataFileNames[6], "");
  // The line is in window 1 after the failure, just as before the run.
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], line_);
}

TEST_F(DataAnalysisCmpStackTest, AModelListThatCannotBeReadClearsTheModel) {
  OpenLineSortedByCmp();
  // Plays the part of a list left by an earlier load.
  velocity::TwoDModelNames = {"OLD.VEL"};
  prompter_.QueueOpenFiles({folder_.Write("proj/ROHDATA/EMPTY.2DM", "   0\r\n")}, 1);
  window_.NMOStackLoad2dModel->click();
  EXPECT_EQ(prompter_.FileDialogs().back().folder, folder_ / "proj/ROHDATA/");
  EXPECT_EQ(prompter_.LastMessageText(), "no 1D-models found");
  // The file name, the caption and the list of models are cleared together. Were the old list
  // kept, a stack would run with a model that the panel no longer names.
  EXPECT_EQ(CMPPanel.NMOModelFileName, "");
  EXPECT_EQ(window_.NMO2Dmodel->text(), QStringLiteral("2D-file: "));
  EXPECT_TRUE(velocity::TwoDModelNames.empty()) << "an earlier list is not stacked with";
}

TEST_F(DataAnalysisCmpStackTest, SaveOnFileWritesTheShownEnsemblesIntoProcdata) {
  OpenLineSortedByCmp();
  // The upper end is still 3 from choosing the sorting, so the range is CMP 3 alone.
  window_.MinEnsembleEdit->setText(QStringLiteral("3"));
  prompter_.QueueText("ENS.DAT");
  window_.SaveCMPOnFile->click();
  // The typed extension is dropped: ENS.DAT becomes ENS.00t with its header file ENS.00r.
  const std::string saved = folder_ / "proj/PROCDATA/ENS.00t";
  ASSERT_TRUE(platform::FileExists(saved)) << prompter_.LastMessageText();
  ASSERT_TRUE(platform::FileExists(folder_ / "proj/PROCDATA/ENS.00r"));
  // This must be checked before the next line, as ReadDataFileHeader puts the header of the saved
  // file into the same global.
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 1) << "the shown ensembles keep their increment";
  ASSERT_TRUE(shell::ReadDataFileHeader(saved));
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 3);
  // The offsets 4, 6 and 8 step by 2, while the receivers at 7, 8 and 9 step by 1.
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 2) << "a CMP ensemble's offsets step by twice the receivers";

  window_.CMPSortingGroup->SetItemIndex(3);
  prompter_.QueueText("OFFS");
  window_.SaveCMPOnFile->click();
  ASSERT_TRUE(shell::ReadDataFileHeader(folder_ / "proj/PROCDATA/OFFS.00t"));
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 1);

  // A name with a folder in it is refused, whether it leads out of PROCDATA or into a subfolder.
  for (const char* refused : {"../ENS", "A/B"}) {
    prompter_.QueueText(refused);
    window_.SaveCMPOnFile->click();
    EXPECT_EQ(prompter_.LastMessageText(), std::string("the file name must be a name without folder: ") + refused);
  }
  prompter_.QueueText(std::nullopt);
  window_.SaveCMPOnFile->click();
  EXPECT_EQ(FilesOtherThan({"proj"}), std::vector<std::string>{});
  // The seven are LINE with its data, header and index files, and a data and a header file for
  // each of ENS and OFFS. The refused and the cancelled names have added nothing.
  EXPECT_EQ(platform::FindEntries(folder_ / "proj/PROCDATA", "*").size(), 7u)
      << "LINE with its index file, ENS and OFFS only";
}

TEST_F(DataAnalysisCmpStackTest, TheEnsembleListTakesOverTheRangeAndKeepsItInItsFile) {
  OpenLineSortedByCmp();
  window_.CMPVelocityUseEnsembleList->click();
  ASSERT_FALSE(window_.CMPVelocityEnsembleListGroupBox->isHidden());
  // The list lies over window 1's picture. The position is mapped into the central widget because
  // the two have to be compared in the same coordinates.
  EXPECT_EQ(window_.CMPVelocityEnsembleListGroupBox->pos(),
            window_.Images[1]->mapTo(window_.centralWidget(), QPoint(0, 0)));
  EXPECT_EQ(ListTexts(), (std::vector<std::string>{"CMP 1", "CMP 2", "CMP 3"}));

  window_.MinEnsembleEdit->setText(QStringLiteral("2"));
  // "Take over" turns the range into checks: 2 to 3 out of three CMPs gives false, true, true.
  window_.CMPVelocityEnsembleListTakeOver->click();
  EXPECT_EQ(window_.CMPEnsembleItemChecks(), (std::vector<bool>{false, true, true}));
  window_.CMPVelocityEnsembleListSave->click();
  const std::string file = folder_ / "proj/CMP_Ensemble.list";
  // The file has one byte for each ensemble, 0 or 1. The length is given because the text starts
  // with a zero byte, which would otherwise end it.
  EXPECT_EQ(Contents(file), std::string("\0\1\1", 3));
  // The checks are cleared first, so that the loaded ones can only come from the file.
  window_.CMPVelocityEnsembleListClear->click();
  EXPECT_EQ(window_.CMPEnsembleItemChecks(), (std::vector<bool>(3, false)));
  window_.CMPVelocityEnsembleListLoad->click();
  EXPECT_EQ(window_.CMPEnsembleItemChecks(), (std::vector<bool>{false, true, true}));

  // "view" shows the checked ensembles: CMP 1 (one trace) and CMP 3 (three).
  window_.SetCMPEnsembleItemChecks({true, false, true});
  window_.CMPVelocityEnsembleListView->click();
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 4);

  // The list now has one entry for each of the four shot positions, with nothing checked.
  window_.CMPSortingGroup->SetItemIndex(1);
  EXPECT_EQ(ListTexts(), (std::vector<std::string>{"shot 1", "shot 2", "shot 3", "shot 4"}));
  // Each sorting has a list file of its own. None was saved for shots, so loading reports the name
  // and leaves the checks alone.
  window_.CMPVelocityEnsembleListLoad->click();
  EXPECT_EQ(prompter_.LastMessageText(),
            "error during reading ensemble list file " + folder_ / "proj/SHOT_Ensemble.list");
  EXPECT_EQ(window_.CMPEnsembleItemChecks(), (std::vector<bool>(4, false)));

  // Leaving the CMP mode also takes the list off the picture.
  window_.SpeedCMPProcessing->click();
  EXPECT_TRUE(window_.CMPVelocityEnsembleListGroupBox->isHidden());
}

TEST_F(DataAnalysisCmpStackTest, VelocityAnalysisWritesTheEnsembleFilesAndShowsTheWindow) {
  OpenLineSortedByCmp();
  std::vector<QObject*> shownFor;
  std::vector<bool> menuStates;
  // The window opens the velocity analysis and switches the menu through these hooks. Here they
  // only record their calls, and returning true reports that the window was shown.
  ShowCMPVelocityAnalysis = [&](QObject* sender) {
    shownFor.push_back(sender);
    return true;
  };
  EnableCMPVelocityAnalysisMenu = [&](bool enabled) { menuStates.push_back(enabled); };
  // The answers are queued in advance for the single click below.
  prompter_.QueueYesNo(true);  // the warning about double distances of CMP ensembles
  prompter_.QueueText("2");    // the trace increment of the ensemble files
  window_.CMPVelocityAnalysis->click();
  EXPECT_TRUE(window_.CMPVelocityAnalysis->isChecked());
  EXPECT_EQ(shownFor, std::vector<QObject*>{window_.CMPVelocityAnalysis});
  // The menu is disabled while the analysis is open, and the second click on the button enables it
  // again.
  EXPECT_EQ(menuStates, std::vector<bool>{false});
  // Entry 0 is unused, so entry n names the file of CMP n.
  EXPECT_EQ(velocity::CmpWalk.EnsembleFileList, (std::vector<std::string>{"", "CMP_0001", "CMP_0002", "CMP_0003"}));
  EXPECT_TRUE(platform::FileExists(folder_ / "proj/ROHDATA/CMP_0003.DAT"));
  window_.CMPVelocityAnalysis->click();
  EXPECT_EQ(menuStates, (std::vector<bool>{false, true}));

  // Offset ensembles have no offset axis; a cancelled warning runs nothing either.
  window_.CMPSortingGroup->SetItemIndex(3);
  // The click is turned down and the button springs back. The menu is still enabled once more,
  // which adds one true to the record.
  window_.CMPVelocityAnalysis->click();
  EXPECT_FALSE(window_.CMPVelocityAnalysis->isChecked());
  window_.CMPSortingGroup->SetItemIndex(2);
  prompter_.QueueYesNo(false);
  window_.CMPVelocityAnalysis->click();
  EXPECT_FALSE(window_.CMPVelocityAnalysis->isChecked());
  EXPECT_EQ(shownFor.size(), 1u);
  // One false for the opening, then a true each for the closing, the offset ensembles and the
  // cancelled warning.
  EXPECT_EQ(menuStates, (std::vector<bool>{false, true, true, true}));
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

// Shown by CMP 1..3 with the field records as second axis: each trace's record number is written
// downwards above its trace, above the ensemble numbers.
TEST_F(DataAnalysisCmpStackTest, TheSecondAxisWritesEachTracesNumberAboveIt) {
  OpenLineSortedByCmp();
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.ShowAxis = true;
  // Counts the dark pixels in a strip 13 pixels wide over the given trace. A fraction is allowed,
  // so that 1.5 looks midway between two traces.
  const auto darkAbove = [&](double trace) {
    const QImage picture = Picture(1);
    // Trace 1 lies at distance 0. The distance from the left edge of the block is divided by the
    // units of one pixel, and the margin of the axis is added.
    const int x = g.PlotMarginLeft + static_cast<int>(std::lround((trace - 1 - plot::PlotBlocks.BlockXMin[1]) /
                                                                  g.XUnitsPerPixel[1]));
    int dark = 0;
    // Only the upper half of the margin is searched, since the ensemble numbers stand below it.
    // With a top margin of 45 these are rows 0 to 19.
    for (int y = 0; y < (g.PlotMarginTop - 5) / 2; ++y) {
      for (int dx = -6; dx <= 6; ++dx) dark += qGray(picture.pixel(x + dx, y)) < 128 ? 1 : 0;
    }
    return dark;
  };
  window_.ShowCMP->click();
  EXPECT_EQ(darkAbove(1), 0) << "the second axis is the sorting: no second numbers";
  EXPECT_EQ(darkAbove(2), 0);
  // Choice 4 is the field record. In the shown order the records are 14, 15, 12, 13 and 11. A new
  // "show" is needed to draw them.
  window_.ShowSecondAxis->SetItemIndex(4);
  window_.ShowCMP->click();
  for (const int32_t t : {1, 2, 3, 4, 5}) EXPECT_GT(darkAbove(t), 3) << "the record number above trace " << t;
  EXPECT_EQ(darkAbove(1.5), 0) << "nothing between the traces";
  if (const char* shots = std::getenv("SV_SHOTS_DIR")) {
    Picture(1).save(QString::fromLocal8Bit(shots) + QStringLiteral("/cmp-second-axis.png"));
  }
}

// CMP 3 shown: its traces by their receivers, offsets 4, 6 and 8.
TEST_F(DataAnalysisCmpStackTest, TheReadOutGivesEachShownTracesOffset) {
  OpenLineSortedByCmp();
  // Choice 3 makes the second axis the offset, which is also what the read-out then gives.
  window_.ShowSecondAxis->SetItemIndex(3);
  window_.MinEnsembleEdit->setText(QStringLiteral("3"));
  window_.ShowCMP->click();
  const std::vector<std::string> offsets = {"offs:4", "offs:6", "offs:8"};
  for (int32_t t = 1; t <= 3; ++t) {
    // The mouse handler expects positions in the whole picture, so both margins are added to the
    // position within the plot.
    const QPoint p = PixelOf(1, t, 20) + QPoint(plot::PlotGlobals.PlotMarginLeft, plot::PlotGlobals.PlotMarginTop);
    window_.Image1MouseMove(window_.Images[1], Qt::NoButton, p.x(), p.y());
    EXPECT_EQ(window_.ShowCoordinates->item(2)->text().toStdString(), offsets[static_cast<size_t>(t - 1)]) << t;
  }
}

TEST_F(DataAnalysisCmpStackTest, ShowWritesTheEnsemblesIntoTheInfoLabel) {
  OpenLineSortedByCmp();
  window_.ImageInfo1->setChecked(true);
  // The range 2 to 3 holds four traces, but the label counts the two ensembles.
  window_.MinEnsembleEdit->setText(QStringLiteral("2"));
  window_.ShowCMP->click();
  EXPECT_EQ(window_.InfoLabels[1]->text().toStdString(),
            folder_ / "proj/DUMMYDAT.DAT / ensembles: 2 / samples: 40");
}

}  // namespace
}  // namespace analysis
