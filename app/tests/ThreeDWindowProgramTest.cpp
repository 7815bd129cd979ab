// The 3D data interpretation window of the running program: opened by the main window's
// launcher, it loads a raw 3D-file through its menu, shows the memory need and the cuts of the
// block, one by one and side by side, resets through the plot options, draws with the 3D
// palette, and converts radar lines into a 3D-file that it loads.
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QCheckBox>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/DataZoomForm.h"
#include "io/forms/DataImport.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "app/forms/SonvexWin.h"
#include "app/forms/ThreeDZoomWindowHooks.h"
#include "app/tests/StartedProgramTest.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"
#include "threed/tests/CutPictureProbe.h"

namespace shell {
namespace {

using platform::testsupport::TempFolder;

// Runs the 3D window from loading a raw block to its plots, its palette, the import of radar lines
// and the cursor tools. Blocks are written with sample values that follow a simple formula, so a
// test can work out which value, and through it which palette index or colour, belongs at a given
// pixel. File choices and dialog handlers are prepared before the menu action that uses them. Plot
// rectangles are asked for again after a change of layout, because pixel positions from the
// earlier one no longer apply.
class ThreeDWindowProgramTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    Start();
    Globals.ProjectDir = project_.Path();
    platform::CreateFolder(project_ / "ROHDATA");
    platform::CreateFolder(project_ / "ASCII");
    SonvexWin->N3Ddatainterpretation1Click();
    window_ = threed::Snv3DAnalysis;
    ASSERT_NE(window_, nullptr);
  }
  // ROHDATA/BLOCK.DAT with `lines` lines along x of `traces` traces each (increments 0.1 and 0.5,
  // line increment 1), trace n's samples from `sample`; its path.
  std::string WriteBlock(int32_t lines, int32_t traces, uint16_t samples, float (*sample)(int32_t n, int32_t s)) {
    const std::string file = project_ / "ROHDATA/BLOCK.DAT";
    const bool written = testprofile::WriteSyntheticProfile(
        file, {lines * traces, samples, 3, 0.1F, 0.5F, 0.0}, [&](int32_t n, TTraceRecord& header, SampleArray& trace) {
          header.EnsembleNumber = (n - 1) / traces + 1;
          for (int32_t s = 1; s <= samples; ++s) trace[s] = sample(n, s);
        });
    // EXPECT is used because ASSERT cannot leave a function that returns a value; callers
    // therefore check HasFailure themselves before they go on.
    EXPECT_TRUE(written);
    // The direction and line spacing go into the shared FileHeader before WriteFileHeader is
    // called, since that call is given no header of its own.
    FileHeader.ProfileDirection = "X";
    FileHeader.ProfileConstant = "Y";
    FileHeader.LineIncrement = 1;
    EXPECT_TRUE(WriteFileHeader(false));
    return file;
  }

  // The display-processing dialog, when it comes, starts without processing.
  static void StartProcessingDialogUnchanged() {
    // Call this before the action that loads the file: it only registers a handler, which closes
    // the form through the global pointer and ignores the widget it is handed.
    platform::testsupport::HandleNextModalDialog([](QWidget*) { threed::Snv3DProcessingForm->CloseButtonClick(); });
  }

  TempFolder project_;
  // Points to the program's own window, taken from the global in SetUp; the fixture does not
  // delete it.
  threed::TSnv3DAnalysis* window_ = nullptr;
};

TEST_F(ThreeDWindowProgramTest, TheLauncherOpensTheWindowInsideTheSmallestScreenAndItLoadsARawFile) {
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(window_->windowTitle().toStdString(), "Sonvexw - 3D-datainterpretation");
  platform::testsupport::ExpectFrameFitsFreeArea(*window_);
  platform::testsupport::ExpectPlacedOnScreen(*window_);

  // 3 lines of 100 traces of 256 samples.
  const std::string file = WriteBlock(3, 100, 256, [](int32_t n, int32_t s) { return float(s + n); });
  ASSERT_FALSE(HasFailure());
  prompter_.QueueOpenFiles({file});
  StartProcessingDialogUnchanged();
  window_->rohdata1->trigger();
  EXPECT_EQ(window_->rohdata1->text().toStdString(), "&rawdata");
  // The start of the text is compared letter by letter, unusual spelling included, so a change of
  // the wording in the window has to be made here too.
  EXPECT_TRUE(window_->ScrollMemo->toPlainText().startsWith(QStringLiteral("needed memory: 202 kybte")))
      << window_->ScrollMemo->toPlainText().toStdString();
  // The upper limits of the cube ranges follow the loaded block: traces, lines, samples.
  EXPECT_EQ(window_->Cube3DXmax->value(), 100);
  EXPECT_EQ(window_->Cube3DYmax->value(), 3);
  EXPECT_EQ(window_->Cube3DZmax->value(), 256);
  EXPECT_EQ(threed::Primary3DData(100, 3, 256), 256 + 300);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  platform::testsupport::ExpectFrameFitsFreeArea(*window_);
}

TEST_F(ThreeDWindowProgramTest, ALoadedBlockShowsItsCutsSideBySideAndThePlotOptionsResetItsZoom) {
  using namespace threed::testsupport;
  // 3 lines of 64 traces whose sample s holds 100 s.
  const std::string file = WriteBlock(3, 64, 128, [](int32_t n, int32_t s) { return float(100 * s); });
  ASSERT_FALSE(HasFailure());
  prompter_.QueueOpenFiles({file});
  StartProcessingDialogUnchanged();
  window_->rohdata1->trigger();
  window_->TrackBar2->setValue(2);
  const threed::CutWindowRect r = ScrollPlotRect(*window_);
  // Takes the first, a middle and the last sample, with the values 100, 6400 and 12800. The traces
  // are alike, so the middle column can stand for the others.
  for (const int32_t s : {1, 64, 128}) {
    const int32_t x = (r.Left + r.Right) / 2;
    EXPECT_EQ(IndexAt(*window_, x, RowOfSample(r, s)), SurfaceIndexOf(100.0F * s)) << "sample " << s;
  }

  // The y-cuts are the lines: the windows view shows the three side by side.
  window_->SpeedButton2->click();
  window_->SpeedButton4->click();
  window_->WindowCombinations->setCurrentText(QStringLiteral("3/1"));
  window_->PlotButton->click();
  for (size_t w = 1; w <= 3; ++w) {
    const threed::CutWindowRect& cell = threed::CutView.WindowRects[w];
    // An empty cell would make the centre pixel below meaningless, so the loop stops the test
    // here.
    ASSERT_LT(cell.Left, cell.Right);
    // Indexes from 10 upward are data colours, so this shows that a cut was drawn in the cell.
    EXPECT_GE(IndexAt(*window_, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2), 10) << w;
  }
  platform::testsupport::ExpectFrameFitsFreeArea(*window_);

  // "&Options" opens the plot options for the window; applied free of distortion they reset the
  // zoom and replot.
  window_->SpeedButton5->click();
  window_->SpeedButton3->click();
  window_->DistortionFree->setChecked(true);
  window_->Options1->trigger();
  ASSERT_NE(plot::PlotOptions, nullptr);
  EXPECT_TRUE(plot::PlotOptions->isVisible());
  EXPECT_EQ(plot::PlotOptionDialog.PlotOptionsHost, plot::Host3DAnalysis);
  // A zoom end other than 1 is planted so that the reset can be seen afterwards.
  threed::CutView.ZoomXEnd = 0.5F;
  // With the surface cleared, a data colour at its centre can only come from the new plot.
  window_->Image1->DIBSurface().Clear();
  // No control of the dialog was touched, so the flag that reports a change is set by hand before
  // the update.
  plot::PlotOptionDialog.PlotOptionsChanged = true;
  plot::PlotOptions->UpdateClick();
  EXPECT_EQ(threed::CutView.ZoomXEnd, 1.0F);
  const platform::PaletteSurface& surface = window_->Image1->DIBSurface();
  EXPECT_GE(surface.ReadPixel(surface.Width() / 2, surface.Height() / 2), 10) << "replotted";
  plot::PlotOptions->close();
}

TEST_F(ThreeDWindowProgramTest, TheImagesDrawWithThe3DPalette) {
  plot::PlotGlobals.View3DSettings.PaletteIndex = 3;
  // Called directly after the palette index is changed, so that the window takes up the new
  // palette before anything is drawn.
  window_->FormActivate(window_);
  window_->Image1->show();
  window_->Image1->setFixedSize(30, 10);
  platform::PaletteSurface& surface = window_->Image1->DIBSurface();
  for (int x = 0; x < 30; ++x) {
    // Makes three strips of 10 columns with the indexes 1, 5 and 74; the checks below read the
    // middle of each, at x = 5, 15 and 25.
    for (int y = 0; y < 10; ++y) surface.SetPixel(x, y, static_cast<uint8_t>(x < 10 ? 1 : x < 20 ? 5 : 74));
  }
  const QImage shown = window_->Image1->grab().toImage();
  const plot::TColorPalette& palette = plot::Palettes.ColorPalettes[3];
  EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::black));
  EXPECT_EQ(shown.pixelColor(15, 5), QColor(Qt::white));
  // Data colours start at index 10, so index 74 shows palette entry 64. Only the low byte of each
  // stored part is compared: a stored 300 would count as 44.
  EXPECT_EQ(shown.pixelColor(25, 5),
            QColor(int16_t(palette.Red[64]) & 0xFF, int16_t(palette.Green[64]) & 0xFF, int16_t(palette.Blue[64]) & 0xFF));
}

TEST_F(ThreeDWindowProgramTest, TheImportMenuConvertsRadarLinesIntoA3DFileThatTheWindowLoads) {
  const std::filesystem::path fixtures =
      std::filesystem::path(SV_TEST_DATA_DIR).parent_path().parent_path().parent_path() / "io/import/tests/data";
  // One radar file is copied under two names, which gives two lines of equal length to combine.
  for (const char* name : {"LINE1.DZT", "LINE2.DZT"}) {
    std::filesystem::copy_file(fixtures / "RADAN16.DZT", project_ / (std::string("ASCII/") + name));
  }
  window_->Import3DFile->trigger();
  ASSERT_NE(io::DataImport, nullptr);
  EXPECT_TRUE(io::DataImport->isVisible());
  EXPECT_EQ(io::DataImport->ConvSequBox->currentText().toStdString(), "combine lines/shots");
  io::DataImport->InputFormatBox->setCurrentText(QStringLiteral("RADAN"));
  // The handler is called by hand after the text is set, so the form has taken up the format
  // before the conversion starts.
  io::DataImport->InputFormatBoxChange();
  // The answer and both files are queued first because StartConversionClick asks for them while it
  // runs.
  prompter_.QueueYesNo(false);
  prompter_.QueueOpenFiles({project_ / "ASCII/LINE1.DZT", project_ / "ASCII/LINE2.DZT"});
  io::DataImport->StartConversionClick();
  EXPECT_FALSE(threed::Analysis3D.Data3DFileNames[1].empty()) << prompter_.LastMessageText();
  EXPECT_TRUE(threed::Analysis3D.Primary3DFileLoaded);
  EXPECT_FALSE(threed::Analysis3D.Read3DError) << prompter_.LastMessageText();
  EXPECT_EQ(threed::LineCount3D, 2);
  EXPECT_GT(threed::TracesPerLine3D, 0);
  EXPECT_EQ(threed::Primary3DData.Size2(), 3) << "two lines from index 1";
}

TEST_F(ThreeDWindowProgramTest, TheCutShowsItsAnnotationsTheCursorIsReadOutCrossedZoomedAndMagnified) {
  using namespace threed::testsupport;
  const std::string file = WriteBlock(3, 64, 128, [](int32_t n, int32_t s) { return float(100 * s); });
  ASSERT_FALSE(HasFailure());
  // The axis and the colour bars are switched on before the load, so that the plots it leads to
  // already have them.
  plot::PlotGlobals.View3DSettings.ShowAxis = true;
  window_->ShowColorBars->trigger();
  prompter_.QueueOpenFiles({file});
  StartProcessingDialogUnchanged();
  window_->rohdata1->trigger();
  window_->TrackBar2->setValue(2);
  const threed::CutWindowRect r = ScrollPlotRect(*window_);
  // The strip left of the plot has to be wide enough for labels before their pixels are counted.
  ASSERT_GT(r.Left, 20);
  int axisInk = 0;
  for (int32_t y = r.Top; y < r.Bottom; ++y) {
    // Index 1 is the black of the annotations; the count stays left of the plot, so ink inside the
    // cut does not add to it.
    for (int32_t x = 0; x < r.Left; ++x) axisInk += IndexAt(*window_, x, y) == 1 ? 1 : 0;
  }
  EXPECT_GT(axisInk, 50) << "the labels of the time axis";
  const QImage bar = window_->ColorBarsImage->Picture().Image();
  ASSERT_FALSE(bar.isNull());
  // The bar must change colour over its height; a bar of one colour would give equal pixels at a
  // quarter and at three quarters.
  EXPECT_NE(bar.pixel(bar.width() / 4, bar.height() / 4), bar.pixel(bar.width() / 4, 3 * bar.height() / 4));

  // The first image row of sample 30 (14.5) reads within a pixel of its time, in 3 decimals.
  window_->Image1MouseMove(window_->Image1, Qt::NoButton, (r.Left + r.Right) / 2, RowOfSample(r, 30));
  const QString readOut = window_->ShowCoordinates->item(1)->text();
  ASSERT_TRUE(QRegularExpression(QStringLiteral("^y: 14\\.\\d{3}$")).match(readOut).hasMatch()) << readOut.toStdString();
  // Sample 30 lies at 29 times 0.5, or 14.5. mid(3) cuts off the leading "y: ", and one pixel of
  // error is allowed because the cursor stands on whole rows.
  EXPECT_NEAR(readOut.mid(3).toDouble(), 14.5, threed::CutView.WindowUnitsPerPixelY[1]) << readOut.toStdString();

  window_->ShowTimeSliceInAddition->click();
  ASSERT_TRUE(window_->Second3DFile->isChecked());
  // The second picture changes the layout, so the rectangle is read again before the cursor is
  // placed.
  const threed::CutWindowRect r1 = ScrollPlotRect(*window_);
  for (int move = 0; move < 2; ++move) {
    window_->Image1MouseMove(window_->Image1, Qt::NoButton, (r1.Left + r1.Right) / 2 + move, RowOfSample(r1, 30));
  }
  platform::PaletteSurface& second = window_->Image2->DIBSurface();
  int markInk = 0;
  for (int32_t y = 0; y < second.Height(); ++y) {
    // Starts one column right of the plot's left edge, so the edge and the labels beside it are
    // not counted as the cursor's mark.
    for (int32_t x = r1.Left + 1; x < second.Width(); ++x) markInk += second.ReadPixel(x, y) == 1 ? 1 : 0;
  }
  EXPECT_GT(markInk, 2) << "the cursor's x in the crossing slice";
  window_->ShowTimeSliceInAddition->click();

  window_->ManualZoom1->trigger();
  window_->Image1MouseDown(window_->Image1, Qt::LeftButton, 100, 50);
  window_->Image1MouseMove(window_->Image1, Qt::LeftButton, 200, 100);
  window_->Image1MouseUp(window_->Image1, Qt::LeftButton, 200, 100);
  // The drag from x = 100 to x = 200 picks out a part of the cut, which has to enlarge the
  // horizontal scale to more than 2.
  EXPECT_GT(plot::PlotGlobals.XScale, 2);
  window_->SpeedButton17->click();

  // The hooks are installed before the magnifier button is pressed, because the test expects that
  // click to open the zoom window.
  InstallThreeDZoomWindowHooks();
  window_->StatGlassButton->click();
  ASSERT_NE(analysis::DataZoomForm, nullptr);
  ASSERT_TRUE(analysis::DataZoomForm->isVisible());
  EXPECT_EQ(analysis::DataZoomForm->HostCode(), 1);
  platform::testsupport::ExpectFrameFitsFreeArea(*window_);
  platform::testsupport::ExpectFrameFitsFreeArea(*analysis::DataZoomForm);
  const threed::CutWindowRect r2 = ScrollPlotRect(*window_);
  window_->Image1MouseMove(window_->Image1, Qt::NoButton, (r2.Left + r2.Right) / 2, RowOfSample(r2, 64));
  const QImage zoom = analysis::DataZoomForm->Image1->Picture().Image();
  ASSERT_FALSE(zoom.isNull());
  // Sample 64 holds 100 times 64 = 6400 in each trace, so the expected colour depends on the
  // cursor's row and not on its column.
  const platform::PaletteEntry shown =
      window_->Image1->DIBSurface().Palette()[SurfaceIndexOf(6400.0F)];
  EXPECT_EQ(zoom.pixelColor(zoom.width() / 2, zoom.height() / 4), QColor(shown.red, shown.green, shown.blue));
  // A second click on the same button closes the magnifier again.
  window_->StatGlassButton->click();
  EXPECT_FALSE(analysis::DataZoomForm->isVisible());
}

}  // namespace
}  // namespace shell
