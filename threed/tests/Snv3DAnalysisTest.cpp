// The 3D data interpretation window driven through its handlers: start-up and activation, the
// palette, the loads of 3D-files, companions, second files and 2D lines, the image layout, the
// display-processing dialog and the parts of a subdivided block.
#include "threed/forms/Snv3DAnalysis.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDAxisRanges.h"
#include "threed/ThreeDState.h"
#include "threed/forms/ImageWindowLayout.h"
#include "threed/forms/Snv3DProcessingForm.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

using Snv3DAnalysisTest = Snv3DWindowTest;

TEST_F(Snv3DAnalysisTest, AStoredSizeLargerThanTheScreenOpensAtTheScreenSizeInsideTheSmallestScreen) {
  // Stored before Window() is called, so that the window opens with these sizes to deal with.
  ThreeDSettings.Snv3DAnalysisWindowWidth = 3000;
  ThreeDSettings.Snv3DAnalysisWindowHeight = 2000;
  TSnv3DAnalysis& window = Window();
  window.show();
  // QWidget::size() does not include the window frame, so the frame's allowance is taken off the
  // free screen area before the two are compared.
  const QSize room = window.screen()->availableGeometry().size().shrunkBy(platform::WindowFrameAllowance());
  EXPECT_EQ(window.size(), room);
  platform::testsupport::ExpectFrameFitsFreeArea(window);
  EXPECT_TRUE(platform::testsupport::CutCaptions(window).empty());
  EXPECT_EQ(window.windowTitle().toStdString(), "Sonvexw - 3D-datainterpretation");
}

TEST_F(Snv3DAnalysisTest, ThePointModeQuestionComesOncePerRunAndThePaletteBoxShowsThe3DPalette) {
  plot::PlotGlobals.PixelsPerTrace = true;
  plot::PlotGlobals.View3DSettings.PaletteIndex = 5;
  TSnv3DAnalysis& window = Window();
  // One answer is queued for two activations. Comparing the complete list of questions below shows
  // that the second activation asked nothing.
  prompter_.QueueYesNo(false);
  window.FormActivate(&window);
  window.FormActivate(&window);
  EXPECT_EQ(prompter_.Questions(),
            std::vector<std::string>{
                "Pointmode scale not set to XYScaledPlot mode - do you wish to reset the pointmode scale?"});
  EXPECT_TRUE(plot::PlotGlobals.PixelsPerTrace) << "the answer was No";
  EXPECT_EQ(window.PredefinedPalettes->count(), 6);
  EXPECT_EQ(window.PredefinedPalettes->currentText().toStdString(), "Gray3");

  // Choosing in the box activates the window with the box as sender: the list stays as it is.
  window.PredefinedPalettes->setItemText(0, QStringLiteral("marked"));
  window.PredefinedPalettes->setCurrentIndex(1);
  window.PredefinedPalettesChange();
  EXPECT_EQ(window.PredefinedPalettes->itemText(0).toStdString(), "marked");
  // The box counts from 0 and the palettes from 1: item 1 selects palette 2.
  EXPECT_EQ(plot::Palettes.ColorPaletteIndex, 2);
}

TEST_F(Snv3DAnalysisTest, ThePaletteShowsIndex1BlackTheLowEntriesWhiteAndTheColourTableAbove) {
  plot::PlotGlobals.View3DSettings.PaletteIndex = 3;
  TSnv3DAnalysis& window = Window();
  window.show();
  window.FormActivate(&window);
  window.Image1->setFixedSize(30, 10);
  platform::PaletteSurface& surface = window.Image1->DIBSurface();
  for (int x = 0; x < 30; ++x) {
    // Three bands of 10 columns with the surface indexes 1, 5 and 74; the pixels read back below
    // lie in the middle of each band.
    for (int y = 0; y < 10; ++y) surface.SetPixel(x, y, static_cast<uint8_t>(x < 10 ? 1 : x < 20 ? 5 : 74));
  }
  const QImage shown = window.Image1->grab().toImage();
  const plot::TColorPalette& palette = plot::Palettes.ColorPalettes[3];
  // Colour table entries start at surface index 10, so index 74 shows entry 64. Masking with 0xFF
  // keeps the low byte, as QColor takes components from 0 to 255.
  const QColor entry64(int16_t(palette.Red[64]) & 0xFF, int16_t(palette.Green[64]) & 0xFF, int16_t(palette.Blue[64]) & 0xFF);
  EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::black));
  EXPECT_EQ(shown.pixelColor(15, 5), QColor(Qt::white));
  EXPECT_EQ(shown.pixelColor(25, 5), entry64);
  // Guards the comparison above: if entry 64 were white, the third band could not be told from the
  // second.
  EXPECT_NE(entry64, QColor(Qt::white));
}

TEST_F(Snv3DAnalysisTest, AxisRangesFollowTheLinesAndLowerCaseLettersCount) {
  struct Case {
    const char* direction;
    const char* constant;
    int32_t xCount;
    float xIncrement;
  };
  // Seven traces and three lines add up to 10, which is why the loop can expect 10 - xCount for
  // the y count.
  TracesPerLine3D = 7;
  LineCount3D = 3;
  shell::FileHeader.TraceIncrement = 0.25F;
  shell::FileHeader.LineIncrement = 2;
  shell::FileHeader.NumberOfSamples = 11;
  // With direction "y" and constant "x" the x axis runs across the lines, so it takes the line
  // count 3 and the line increment 2; the other two cases take the 7 traces and their increment
  // 0.25.
  for (const Case& c : {Case{"X", "Y", 7, 0.25F}, Case{"y", "x", 3, 2}, Case{"x", "y", 7, 0.25F}}) {
    shell::FileHeader.ProfileDirection = c.direction;
    shell::FileHeader.ProfileConstant = c.constant;
    Set3DAxisRanges();
    EXPECT_EQ(Axes3D.XCount3D, c.xCount);
    EXPECT_EQ(Axes3D.YCount3D, 10 - c.xCount);
    EXPECT_FLOAT_EQ(Axes3D.XIncrement3D, c.xIncrement);
    EXPECT_EQ(Axes3D.ZCount3D, 11);
  }
}

TEST_F(Snv3DAnalysisTest, AResizeThatLeavesTheAreaUnchangedDoesNotLayOutAgain) {
  TSnv3DAnalysis& window = Window();
  window.show();
  // An odd geometry serves as a marker: any new layout would replace it.
  window.ScrollBox1->setGeometry(1, 2, 3, 4);
  window.FormResize(&window);
  EXPECT_EQ(window.ScrollBox1->geometry(), QRect(1, 2, 3, 4));
  // The sender decides here: the area is still the same, but the colour bar box as sender forces
  // the layout.
  window.FormResize(window.ShowColorBars);
  EXPECT_NE(window.ScrollBox1->geometry(), QRect(1, 2, 3, 4)) << "the colour bars ask for the layout";
}

TEST_F(Snv3DAnalysisTest, ARawFileLoadsIntoWindowOneWithItsCompanionForTheSlicesWithoutTheDialog) {
  const std::string primary = RawFile("LINE.DAT", 3, 10, 16);
  // The companion is found by its name, the primary's with "SEC" before the extension; it is not
  // queued as a chosen file.
  const std::string companion = RawFile("LINESEC.DAT", 3, 10, 16);
  TSnv3DAnalysis& window = Window();
  window.show();
  // No answer for the processing dialog is queued, since this load must get by without it.
  prompter_.QueueOpenFiles({primary});
  window.LoadDataClick(window.rohdata1);
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "rohdata(*.dat)|*.dat");
  EXPECT_EQ(prompter_.FileDialogs().back().title, "single 3D-file choice");
  EXPECT_EQ(Analysis3D.Data3DFileNames[2], companion);
  EXPECT_TRUE(Analysis3D.Second3DFilePresent);
  EXPECT_TRUE(Analysis3D.SlicesFromSecondArray);
  EXPECT_EQ(Secondary3DData(10, 3, 16), 3 * 100 + 100 + 16);
  EXPECT_EQ(Display3DProcessing[2], 0) << "the companion is read as it is";
  EXPECT_EQ(window.SpeedButton18->text().toStdString(), "3D-raw");
  EXPECT_EQ(window.Cube3DXmax->value(), 10);
  EXPECT_EQ(window.Cube3DZmax->value(), 16);
}

TEST_F(Snv3DAnalysisTest, EnvelopeTimeslicesOnlyReadsTheFileTwice) {
  const std::string primary = RawFile("LINE.DAT", 2, 4, 32);
  TSnv3DAnalysis& window = Window();
  window.show();
  prompter_.QueueOpenFiles({primary});
  AnswerProcessingDialog(EnvelopeTimeslicesOnlyDisplay);
  window.LoadDataClick(window.rohdata1);
  // Both file slots name the same file: the first array keeps the raw values for the cuts while
  // the second holds the envelope for the slices.
  EXPECT_EQ(Analysis3D.Data3DFileNames[2], primary);
  EXPECT_TRUE(Analysis3D.SlicesFromSecondArray);
  // The dialog's one choice is split into two settings: no processing for the first array and the
  // envelope for the second.
  EXPECT_EQ(Display3DProcessing[1], 0);
  EXPECT_EQ(Display3DProcessing[2], EnvelopeDisplay);
  EXPECT_EQ(Primary3DData(4, 2, 5), 200 + 40 + 5) << "unprocessed";
  // The raw values are positive too, so a positive second array alone would not prove the
  // processing; at least one sample must differ.
  int32_t differing = 0;
  for (int32_t s = 1; s <= 32; ++s) {
    EXPECT_GT(Secondary3DData(4, 2, s), 0) << "the envelope";
    if (Secondary3DData(4, 2, s) != Primary3DData(4, 2, s)) ++differing;
  }
  EXPECT_GT(differing, 0);
}

TEST_F(Snv3DAnalysisTest, TwentyFiveChosen2DLinesLoadSilentlyAndTwentySixKeepTheFirstTwentyFiveSorted) {
  std::vector<std::string> chosen;
  // Names are collected from L126 down to L101, so the ascending order expected below can come
  // only from sorting.
  for (int i = 26; i >= 1; --i) {
    chosen.push_back(PathOf("ROHDATA/L" + std::to_string(100 + i) + ".DAT"));
    RawFile("L" + std::to_string(100 + i) + ".DAT", 1, 3, 4);
  }
  TSnv3DAnalysis& window = Window();
  window.show();
  for (const size_t count : {25U, 26U}) {
    prompter_.Clear();
    // Takes the last names of the list: 25 give L125 down to L101, and 26 add L126, which sorts
    // last and is the one dropped.
    const std::vector<std::string> names(chosen.end() - static_cast<long>(count), chosen.end());
    prompter_.QueueOpenFiles(names);
    window.LoadDataClick(window.rohdata3);
    EXPECT_EQ(Analysis3D.TwoDFileCount, 25);
    EXPECT_EQ(Analysis3D.TwoDFileNames[1], PathOf("ROHDATA/L101.DAT"));
    EXPECT_EQ(Analysis3D.TwoDFileNames[25], PathOf("ROHDATA/L125.DAT"));
    EXPECT_FALSE(Analysis3D.Primary3DFileLoaded);
    // The prompter is cleared in each round, so this counts the messages of one load: none for 25
    // files, one for 26.
    EXPECT_EQ(prompter_.MessageTexts().size(), count == 25 ? 0U : 1U);
  }
  EXPECT_EQ(prompter_.LastMessageText(),
            "attention - max. number of 2D-files is restricted to 25 some files have not been loaded");
  EXPECT_EQ(window.SpeedButton18->text().toStdString(), "2D-raw");

  // The line choice of the map hands its lines over in TwoDFileNames.
  QObject lineChoice;
  // The sender is recognised by its object name, so a plain QObject can stand for the line choice
  // form.
  lineChoice.setObjectName(QStringLiteral("IntChoiceForm"));
  // TwoDFileNames still holds the names of the last load; this count limits the new load to the
  // first three of them.
  Analysis3D.IntChoiceFileCount = 3;
  prompter_.Clear();
  window.LoadDataClick(&lineChoice);
  EXPECT_EQ(Analysis3D.TwoDFileCount, 3);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 3) << "the header of the first line";
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(Snv3DAnalysisTest, ASecondFileOrTheTimeSlicesNeedAPrimaryFile) {
  TSnv3DAnalysis& window = Window();
  // The casts give the action and the check box one common type, which the braced list needs for
  // the loop.
  for (QObject* sender : {static_cast<QObject*>(window.rohdata2), static_cast<QObject*>(window.ShowTimeSliceInAddition)}) {
    prompter_.Clear();
    window.LoadDataClick(sender);
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"no primary 3D-file loaded"});
    // The refusal comes before a file dialog opens, so no file has to be queued.
    EXPECT_TRUE(prompter_.FileDialogs().empty());
  }
}

TEST_F(Snv3DAnalysisTest, ASecondFileShowsBesideTheFirstAndAnOverlayCombinesIntoTheFirstArray) {
  const std::string primary = RawFile("LINE.DAT", 2, 5, 8);
  const std::string second = RawFile("OTHER.DAT", 2, 5, 8);
  TSnv3DAnalysis& window = Window();
  window.show();
  prompter_.QueueOpenFiles({primary});
  AnswerProcessingDialog(0);
  window.LoadDataClick(window.rohdata1);
  prompter_.QueueOpenFiles({second});
  // The second argument answers how the second file is shown: 0 puts it beside the first,
  // OverlayDisplay further down merges it into the first array.
  AnswerProcessingDialog(0, 0);
  window.LoadDataClick(window.rohdata2);
  EXPECT_TRUE(window.Second3DFile->isChecked());
  EXPECT_TRUE(window.ScrollBox2->isVisible());
  EXPECT_EQ(Analysis3D.Data3DFileNames[2], second);

  prompter_.QueueOpenFiles({second});
  AnswerProcessingDialog(0, OverlayDisplay);
  window.LoadDataClick(window.rohdata2);
  EXPECT_FALSE(window.Second3DFile->isChecked());
  EXPECT_TRUE(window.overlaid3Dfile1->isChecked());
  EXPECT_TRUE(Reader3D.Overlay3DFile);
  // Both files hold 200 + 50 + 8 = 258 here, so the mean stays 258 where a sum would give 516.
  EXPECT_EQ(Primary3DData(5, 2, 8), 258) << "the mean of two equal values";
}

TEST_F(Snv3DAnalysisTest, TheImageWindowsShareTheAreaBesideTheOptionsPanel) {
  TSnv3DAnalysis& window = Window();
  window.show();
  // Fixed numbers replace the measured area, so the expected widths do not depend on the screen.
  Analysis3D.ImageAreaWidth = 1200;
  Analysis3D.ImageAreaHeight = 800;
  Analysis3D.ScrollMode = true;
  // The options panel is at least 250 wide, wider when its controls need it.
  const int panel = window.ScrollGroupBox->width();
  ASSERT_GE(panel, 250);
  window.ScrollGroupBox->show();
  plot::PlotGlobals.HorizontalSplit = true;
  window.Second3DFile->setChecked(true);
  window.Arrange3DImageWindows();
  const QRect first = window.ScrollBox1->geometry();
  const QRect second = window.ScrollBox2->geometry();
  // With a panel of 250 each box is (1200 - 250) / 2 - 5 = 470 wide.
  EXPECT_EQ(first.width(), (1200 - panel) / 2 - 5);
  EXPECT_EQ(second.left(), first.left() + first.width() + 1);
  EXPECT_EQ(second.size(), first.size());
  EXPECT_EQ(second.top(), first.top());

  // A cut twice as wide as high in a box of 600 x 600 without margins.
  const BoxSize box = DistortionFreeBox({600, 600}, 2, 1, false, 0, 0);
  EXPECT_EQ(box.Width, 600);
  EXPECT_EQ(box.Height, 300);
  const BoxSize tall = DistortionFreeBox({600, 600}, 1, 2, false, 0, 0);
  EXPECT_EQ(tall.Width, 300);
  EXPECT_EQ(tall.Height, 600);

  struct Case {
    const char* text;
    int32_t columns;
    int32_t rows;
    bool converted;
  };
  // "4" has no part after a slash, so the rows are converted from an empty text: that gives the
  // message, a result of false and one row, while the four columns are kept.
  for (const Case& c : {Case{"3/2", 3, 2, true}, Case{"4", 4, 1, false}}) {
    prompter_.Clear();
    {
      // Signals are blocked so that the handler runs just once, in the explicit call below, and
      // the message count belongs to that call.
      const QSignalBlocker blocker(window.WindowCombinations);
      window.WindowCombinations->setCurrentText(QString::fromLatin1(c.text));
    }
    EXPECT_EQ(window.WindowCombinationsChange(), c.converted);
    EXPECT_EQ(Analysis3D.WindowColumns, c.columns);
    EXPECT_EQ(Analysis3D.WindowRows, c.rows);
    EXPECT_EQ(prompter_.MessageTexts().size(), c.converted ? 0U : 1U);
  }
  EXPECT_EQ(prompter_.LastMessageText(), "'' is not a valid integer value");
}

TEST_F(Snv3DAnalysisTest, TheDialogForcesTheOverlayForTheEnvelopeSlicesAndItsArrowsScaleTheValues) {
  Window();  // creates the dialog
  ASSERT_NE(Snv3DProcessingForm, nullptr);
  TSnv3DProcessingForm& dialog = *Snv3DProcessingForm;
  // Made visible by hand, as no second file is loaded here.
  dialog.GroupBox2->setVisible(true);
  dialog.show();
  dialog.RadioGroup2->SetItemIndex(1);
  // Choosing the envelope for time slices moves the second group to overlay on its own, away from
  // the item 1 set before.
  dialog.RadioGroup1->SetItemIndex(EnvelopeTimeslicesOnlyDisplay);
  EXPECT_EQ(dialog.RadioGroup2->ItemIndex(), OverlayDisplay);
  EXPECT_TRUE(dialog.Panel6->isVisible());
  dialog.RadioGroup2->SetItemIndex(0);
  EXPECT_EQ(dialog.RadioGroup2->ItemIndex(), OverlayDisplay) << "kept on overlay while the primary is on item 3";

  // The first index is the file, 1 or 2, and the second its parameter.
  Display3DFloatParams[1][1] = 100;
  Display3DFloatParams[2][2] = 0.1F;
  dialog.ShowProcessingParameters();
  dialog.SpinButtonClick(1, true);
  // Buttons run on from the first file's parameters to the second's, so button 6 changes [2][2]. A
  // click moves the value by a fifth: 100 goes up to 120 and 0.1 down to 0.08.
  dialog.SpinButtonClick(6, false);
  EXPECT_FLOAT_EQ(Display3DFloatParams[1][1], 120);
  EXPECT_FLOAT_EQ(Display3DFloatParams[2][2], 0.08F);
  EXPECT_EQ(dialog.FilterEdits[1]->text().toStdString(), "120");
  EXPECT_TRUE(Analysis3D.ProcessingChanged[1] && Analysis3D.ProcessingChanged[2]);

  // A typed value is taken when its edit is left; a text that is no number keeps the dialog open.
  dialog.FilterEdits[3]->setText(QStringLiteral("2.5"));
  dialog.Filter1EditChange(3);
  EXPECT_FLOAT_EQ(Display3DFloatParams[1][3], 2.5F);
  // The refused text must leave the stored 2.5 untouched, and the dialog stays open until the edit
  // holds a number again.
  dialog.FilterEdits[3]->setText(QStringLiteral("2,5x"));
  prompter_.Clear();
  dialog.CloseButtonClick();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"'2,5x' is not a valid floating point value"});
  EXPECT_FLOAT_EQ(Display3DFloatParams[1][3], 2.5F);
  dialog.FilterEdits[3]->setText(QStringLiteral("3"));
  dialog.CloseButtonClick();
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(Snv3DAnalysisTest, NextStepsThroughThePartsOfASubdividedLineAndReloadsTheLastOne) {
  // One line of 20000 traces whose value is the trace number, so the first value in memory tells
  // which part is loaded.
  const std::string longLine = ThreeDFile({20000}, 2, [](int32_t, int32_t t, int32_t) { return float(t % 30000); },
                                          "X", "Y", "ROHDATA/LONG.DAT");
  // Replaces the question about too many data points and must be set before the load that would
  // ask it.
  Reader3D.AskMax3DDataPoints = [](int32_t, int32_t, int32_t) { return Max3DChoice::Subdivide; };
  TSnv3DAnalysis& window = Window();
  window.show();
  prompter_.QueueOpenFiles({longLine});
  AnswerProcessingDialog(0);
  window.LoadDataClick(window.rohdata1);
  EXPECT_TRUE(window.SpeedButton22->isEnabled());
  EXPECT_EQ(window.SpeedButton22->text().toStdString(), "next 1 of 3");
  for (const char* caption : {"next 2 of 3", "next 3 of 3", "next 3 of 3"}) {
    // Overwritten before the click, so the expected value can return only if the part is read
    // again; this matters most for the third click, which stays on part 3.
    Primary3DData(1, 1, 1) = 0;
    window.SpeedButton22Click(window.SpeedButton22);
    EXPECT_EQ(window.SpeedButton22->text().toStdString(), caption);
    // Parts begin 6666 traces apart: part 2 starts with trace 6667 and part 3 with 13333.
    EXPECT_EQ(Primary3DData(1, 1, 1), 1 + 6666 * (Reader3D.SubdivisionIndex3D - 1)) << "the part read again";
  }
  EXPECT_EQ(window.SpeedButton23->text().toStdString(), "pred 3 of 3");
}

}  // namespace
}  // namespace threed
