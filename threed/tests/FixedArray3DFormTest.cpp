// The fixed-array window driven through its handlers: eight lines with a diffraction and a hot
// spot loaded from the raw data, the views and their cross lines, the time slices, the cursor
// read-out and the windows that follow the cursor.
#include <QCheckBox>
#include <QComboBox>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"

#include "pickfiles/PickEntries.h"
#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/WindowFit.h"
#include "plot/AmplitudeScale.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotHeaderServices.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/PlotOptions.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/NumberFormat.h"
#include "threed/FixedArrayLines.h"
#include "threed/FixedArraySlices.h"
#include "threed/ThreeDState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/ThreeDFormsState.h"
#include "threed/tests/FixedArrayWindowTest.h"

namespace threed {
namespace {

using testsupport::DiffractionSample;
using testsupport::kIncrement;

// Drives the window by calling its handlers or setting its controls, then compares pixels and
// texts. The views are told apart by window number in PixelOf: 9 is the transverse section, 10 the
// first profile and 12 the time slice. Numbers 10 and 11 are also the file name slots of the first
// and second profile. PixelOf follows the current zoom and scroll, so a position has to be
// computed again after either changes.
class FixedArray3DFormTest : public testsupport::FixedArrayWindowTest {
 protected:
  void SetUp() override {
    FixedArrayWindowTest::SetUp();
    WriteDiffractionLines();
    OpenWindow();
  }

  // The file names must be queued before the click, because the handler asks the prompter for
  // them. A failed assertion in here leaves only this helper; the calling test goes on.
  void LoadLines() {
    prompter_.QueueOpenFiles(lines_);
    form_->rohdata1Click(form_->rohdata1);
    ASSERT_EQ(FixedArray.LineCount, 8);
  }

  // The colour of a pixel.
  QRgb ColourAt(platform::ImageControl* image, QPoint p) const { return image->Picture().Image().pixel(p); }
  // Distance of trace t and time of sample s, inside their cells.
  static double DistanceOf(double t) { return (t - 1) * kIncrement + 0.1; }
  // The added 0.1 moves the position off the border of the cell, so that rounding to a pixel does
  // not land on the neighbouring sample.
  static double TimeOf(double s) { return (s - 1) * kIncrement + 0.1; }
};

TEST_F(FixedArray3DFormTest, TheRawDataShowLineOneTheTransverseSectionAndTheOverview) {
  platform::testsupport::ExpectFrameFitsFreeArea(*form_);
  platform::testsupport::ExpectPlacedOnScreen(*form_);
  LoadLines();
  EXPECT_EQ(form_->ProfilesListBox->count(), 8);
  EXPECT_EQ(shell::FileHeader.DataFileNames[10], lines_[0]);
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "rohdata(*.dat)|*.dat");

  platform::ImageControl* profile = form_->ProfileImage1;
  // The diffraction has its apex at trace 10, sample 140. Trace 25 at sample 20 lies away from it
  // and gives the background colour that the later checks compare with.
  const QRgb apex = ColourAt(profile, PixelOf(10, DistanceOf(10), TimeOf(140)));
  const QRgb quiet = ColourAt(profile, PixelOf(10, DistanceOf(25), TimeOf(20)));
  EXPECT_NE(apex, quiet);
  EXPECT_EQ(ColourAt(profile, PixelOf(10, DistanceOf(20), TimeOf(140))), quiet) << "the diffraction is lower there";

  // The transverse section at distance 0 holds trace 1 of every line.
  platform::ImageControl* transverse = form_->TransverseImage;
  ASSERT_TRUE(transverse->isVisible());
  EXPECT_EQ(ColourAt(transverse, PixelOf(9, 3.1, TimeOf(DiffractionSample(1)))), apex);
  EXPECT_EQ(ColourAt(transverse, PixelOf(9, 3.1, TimeOf(20))), quiet);

  const QImage& overview = form_->ProfileOverview->Picture().Image();
  EXPECT_EQ(overview.pixel(overview.width() / 2, 0), qRgb(255, 0, 0)) << "line 1 marked";
  EXPECT_EQ(overview.pixel(overview.width() / 2, 6), qRgb(0, 0, 0)) << "line 3";
}

// Follows the slices from generation through the files and the report to the track bar. The
// numbers fit a start of 0 and a step of 2.5: slice n lies at time (n - 1) * 2.5, and an end of
// 100 gives 100 / 2.5 = 40 slices.
TEST_F(FixedArray3DFormTest, GenerateWritesFortySlicesAndTheReportAndTheTrackBarShowsSliceTen) {
  LoadLines();
  GenerateSlices();
  for (int32_t n = 1; n <= 40; ++n) EXPECT_TRUE(platform::FileExists(FixedArraySliceFileName(n))) << n;
  EXPECT_FALSE(platform::FileExists(FixedArraySliceFileName(41)));
  FixedArraySliceReport report;
  report.Name = FixedArraySliceReportName();
  ASSERT_TRUE(ReadFixedArraySliceReport(report));
  EXPECT_EQ(report.SliceCount, 40);
  EXPECT_EQ(report.LineFiles.size(), 8U);
  EXPECT_EQ(form_->TimeSliceTrackBar->maximum(), 40);

  platform::ImageControl* slice = form_->TimeSliceImage;
  const QPoint hot = PixelOf(12, DistanceOf(18), 3.1);
  const QPoint cold = PixelOf(12, DistanceOf(5), 3.1);
  EXPECT_EQ(ColourAt(slice, hot), ColourAt(slice, cold)) << "slice 1 has no hot spot";
  // Moving the track bar is enough to load and draw the slice; its time is (10 - 1) * 2.5 = 22.5.
  form_->TimeSliceTrackBar->setValue(10);
  EXPECT_EQ(FixedArray.TimeSliceFileName, FixedArraySliceFileName(10));
  EXPECT_DOUBLE_EQ(FixedArray.ActSliceTime, 22.5);
  EXPECT_NE(ColourAt(slice, hot), ColourAt(slice, cold));
  EXPECT_EQ(ColourAt(slice, PixelOf(12, DistanceOf(18), 6.1)), ColourAt(slice, cold)) << "line 7";

  // The right button over the profile picks the slice of the cursor's time.
  form_->ProfileImage1MouseMove(form_->ProfileImage1, Qt::RightButton, PixelOf(10, DistanceOf(5), 30).x(),
                                PixelOf(10, DistanceOf(5), 30).y());
  // Time 30 gives 30 / 2.5 + 1 = 13. The bar stood at 10 before, so the value can only come from
  // the mouse move.
  EXPECT_EQ(form_->TimeSliceTrackBar->value(), 13);

  // An end before the start writes the report and no slice.
  platform::DeleteFile(FixedArraySliceFileName(1));
  // The first slice file is deleted beforehand, as a file left from the earlier run would hide
  // that none is written. The count is not clamped at zero: -5 / 2.5 = -2 goes into the report as
  // it is.
  form_->TimeSliceEndTime->setText("-5");
  form_->TimeSliceGenerateClick();
  EXPECT_FALSE(platform::FileExists(FixedArraySliceFileName(1)));
  ASSERT_TRUE(ReadFixedArraySliceReport(report));
  EXPECT_EQ(report.SliceCount, -2);

  // A start that is no number is refused and nothing runs.
  prompter_.Clear();
  // The end is valid again, so the start text is the only reason for the refusal. The refused text
  // is replaced by the last good value, 0, and slice file 1 is still absent from the deletion
  // above.
  form_->TimeSliceEndTime->setText("100");
  form_->TimeSliceStartTime->setText("abc");
  form_->TimeSliceGenerateClick();
  EXPECT_EQ(prompter_.LastMessageText(), "'abc' is not a valid floating point value");
  EXPECT_EQ(form_->TimeSliceStartTime->text().toStdString(), "0");
  EXPECT_FALSE(platform::FileExists(FixedArraySliceFileName(1)));
}

TEST_F(FixedArray3DFormTest, TheShownLinesAreTheProfileNumbersOfThePickWindows) {
  LoadLines();
  form_->NumberOfProfiles->setValue(3);
  EXPECT_EQ(form_->ProfileTrackBar->value(), 3);
  EXPECT_EQ(picks::ProfileNumberOfWindow(10), 3);
  EXPECT_EQ(picks::ProfileNumberOfWindow(11), 4);
  EXPECT_EQ(shell::FileHeader.DataFileNames[10], lines_[2]);
  form_->ProfileTrackBar->setValue(4);
  EXPECT_EQ(form_->NumberOfProfiles->value(), 4);
  EXPECT_EQ(picks::ProfileNumberOfWindow(10), 4);

  // The last line with the second profile shows it twice.
  form_->ShowSecondProfile->setChecked(true);
  form_->NumberOfProfiles->setValue(8);
  EXPECT_EQ(FixedArray.SecondProfileNumber, 8);
  EXPECT_EQ(shell::FileHeader.DataFileNames[11], lines_[7]);
  EXPECT_TRUE(form_->ProfileImage2->isVisible());
}

TEST_F(FixedArray3DFormTest, TheCursorReadOutAndTheViewsThatFollowIt) {
  LoadLines();
  GenerateSlices();
  form_->TimeSliceTrackBar->setValue(10);
  const QPoint apex = PixelOf(10, DistanceOf(10), TimeOf(140));
  form_->ProfileImage1MouseMove(form_->ProfileImage1, Qt::NoButton, apex.x(), apex.y());
  // The position is worked back from a whole pixel, so it matches the distance only to within one
  // trace increment.
  EXPECT_NEAR(FixedArray.TransversePosition, DistanceOf(10), kIncrement);
  EXPECT_EQ(form_->ShowDepthAmplitude->item(0)->text().toStdString(), "A:  30000.0");
  EXPECT_EQ(form_->ShowCoordinates->item(2)->text().toStdString().substr(0, 3), "d: ");
  // Kept to compare with the texts after the cursor has moved into the margin.
  const std::string shown = form_->ShowCoordinates->item(0)->text().toStdString();
  // The transverse section follows the cursor: trace 10 of every line has the apex.
  const QRgb apexColour = form_->ProfileImage1Work.Image().pixel(apex);
  EXPECT_EQ(ColourAt(form_->TransverseImage, PixelOf(9, 5.1, TimeOf(140))), apexColour);
  EXPECT_EQ(form_->ProfileImage1->Picture().Image().pixel(apex), qRgb(0, 0, 0)) << "the cross at the cursor";

  // Pixel (0, 0) lies outside the plot rectangle, where there is no trace or sample to read out.
  form_->ProfileImage1MouseMove(form_->ProfileImage1, Qt::NoButton, 0, 0);
  EXPECT_EQ(form_->ShowCoordinates->item(0)->text().toStdString(), shown) << "the margin keeps the texts";

  // The right button over the time slice picks the line of the cursor's y.
  const QPoint line6 = PixelOf(12, DistanceOf(5), 5.05);
  form_->ProfileImage1MouseMove(form_->TimeSliceImage, Qt::RightButton, line6.x(), line6.y());
  EXPECT_EQ(form_->ProfileTrackBar->value(), 6);
  EXPECT_EQ(shell::FileHeader.DataFileNames[10], lines_[5]);
}

TEST_F(FixedArray3DFormTest, TheWiggleWindowFollowsEveryPlotDelayedMoveAndTheGlassMagnifies) {
  int follows = 0;
  // These hooks are globals that take the place of the wiggle and zoom windows. They capture the
  // locals follows and zoom by reference, so they must be cleared before the test returns.
  FixedArrayWiggleWindow.Follow = [&](float, float, float, int32_t slot, const std::string&, const std::string&) {
    EXPECT_EQ(slot, 10);
    ++follows;
  };
  FixedArrayWiggleWindow.Show = [this](QObject* sender) { EXPECT_EQ(sender, form_.get()); };
  platform::QtPicture zoom(60, 40);
  ZoomWindow3D.ImageSize = [&](int32_t& w, int32_t& h) {
    w = zoom.Width();
    h = zoom.Height();
  };
  ZoomWindow3D.Draw = [&](const std::function<void(platform::Canvas&)>& draw) { draw(zoom.GetCanvas()); };
  // With a delay of 2 only every second move is passed on: the four moves below, each to a new
  // pixel, give two calls.
  shell::GlobalSettings.PlotDelay = 2;
  LoadLines();
  form_->WiggleWindow1->setChecked(true);
  const QPoint apex = PixelOf(10, DistanceOf(10), TimeOf(140));
  for (int i = 0; i < 4; ++i) form_->ProfileImage1MouseMove(form_->ProfileImage1, Qt::NoButton, apex.x() + i, apex.y());
  EXPECT_EQ(follows, 2);
  form_->ProfileImage1MouseMove(form_->ProfileImage1, Qt::NoButton, apex.x() + 3, apex.y());
  EXPECT_EQ(follows, 2) << "the same pixel again";

  const QRgb apexColour = form_->ProfileImage1Work.Image().pixel(apex);
  form_->StatGlassButton->setChecked(true);
  form_->ProfileImage1MouseMove(form_->ProfileImage1, Qt::NoButton, apex.x(), apex.y());
  // In the 60 by 40 picture this is pixel (33, 22). It lies a little off the centre and still has
  // the colour of the pixel under the cursor, as it must in an enlarged view.
  EXPECT_EQ(zoom.Image().pixel(zoom.Width() / 2 + 3, zoom.Height() / 2 + 2), apexColour);
  // Clears the hooks while the locals they refer to still exist; a later call through them would
  // otherwise reach destroyed objects.
  FixedArrayWiggleWindow = {};
  ZoomWindow3D = {};
}

TEST_F(FixedArray3DFormTest, CrossLinesWigglesAndFlippedSlicesFollowTheirOptions) {
  // Without lines nothing is drawn.
  const QImage empty = form_->ProfileImage1->Picture().Image().copy();
  // Replotting and drawing the cross must both cope with an empty line list and leave the picture
  // as it was.
  form_->ReplotFixedArray(true, true, true);
  form_->DrawCrossLines();
  EXPECT_EQ(form_->ProfileImage1->Picture().Image(), empty);

  LoadLines();
  GenerateSlices();
  // The work pictures hold the plot alone, and the cross lines go onto the shown pictures only.
  // That is why shown and work picture differ here and become equal once the cross lines are
  // switched off.
  EXPECT_NE(form_->ProfileImage1->Picture().Image(), form_->ProfileImage1Work.Image()) << "the cross lines";
  form_->ViewCrossLines->setChecked(false);
  EXPECT_EQ(form_->ProfileImage1->Picture().Image(), form_->ProfileImage1Work.Image());
  EXPECT_EQ(form_->TransverseImage->Picture().Image(), form_->TransverseImageWork.Image());
  EXPECT_NE(form_->TimeSliceImage->Picture().Image(), form_->TimeSliceImageWork.Image()) << "the slice keeps its cross";

  // The same track-bar position twice draws once.
  form_->TimeSliceTrackBar->setValue(10);
  // The red pixel serves as a marker: a redraw of the slice would wipe it out, so finding it
  // afterwards proves that the second call at position 10 drew nothing.
  form_->TimeSliceImage->Picture().GetCanvas().SetPixel(1, 1, platform::clRed);
  form_->TimeSliceTrackBarChange();
  EXPECT_EQ(form_->TimeSliceImage->Picture().Image().pixel(1, 1), qRgb(255, 0, 0));

  // Wiggles "only transverse": the profile and the slice stay points.
  const QImage points = form_->ProfileImage1Work.Image().copy();
  const QImage transversePoints = form_->TransverseImageWork.Image().copy();
  form_->WiggleOnlyTransverse->setEnabled(true);
  form_->WiggleOnlyTransverse->setChecked(true);
  // Switches from points to wiggles. With the option set above, only the transverse section may
  // change, which the copies taken before show.
  form_->SpeedButton21->setChecked(true);
  EXPECT_EQ(form_->ProfileImage1Work.Image(), points);
  EXPECT_NE(form_->TransverseImageWork.Image(), transversePoints);
  // Back to points before the flip is tested, since the last check compares the colours of single
  // pixels.
  form_->SpeedButton21->setChecked(false);

  // Only the slice turns its y axis upwards.
  const QPoint profileApex = PixelOf(10, DistanceOf(10), TimeOf(140));
  const QPoint line1 = PixelOf(12, DistanceOf(18), 0.05);
  // The option is set in the stored dialog controls, without the dialog, and takes effect when the
  // button handler below replots.
  plot::PlotOptionDialogControls.FlipYAxisOnlyTimeSlices.Checked = true;
  form_->SpeedButton10Click();
  EXPECT_EQ(PixelOf(10, DistanceOf(10), TimeOf(140)), profileApex);
  const QPoint flipped = PixelOf(12, DistanceOf(18), 0.05);
  EXPECT_GT(flipped.y(), line1.y());
  const QPoint hot = PixelOf(12, DistanceOf(18), 3.1);
  EXPECT_NE(ColourAt(form_->TimeSliceImage, hot), ColourAt(form_->TimeSliceImage, PixelOf(12, DistanceOf(5), 3.1)));
}

TEST_F(FixedArray3DFormTest, EachPaletteListColoursItsOwnViews) {
  LoadLines();
  GenerateSlices();
  form_->TimeSliceTrackBar->setValue(10);
  ASSERT_EQ(form_->TimeSlicesPalettes->count(), plot::Palettes.ColorPaletteCount);
  const QPoint hot = PixelOf(12, DistanceOf(18), 3.1);
  const QPoint apex = PixelOf(10, DistanceOf(10), TimeOf(140));
  const QRgb hotGray = form_->TimeSliceImageWork.Image().pixel(hot);
  const QRgb apexGray = form_->ProfileImage1Work.Image().pixel(apex);
  // Picks an entry that is sure to differ from the current one; choosing the same palette again
  // would leave the colours unchanged.
  const int other = form_->TimeSlicesPalettes->currentIndex() == 0 ? 1 : 0;
  form_->TimeSlicesPalettes->setCurrentIndex(other);
  form_->TimeSlicesPalettesChange();
  EXPECT_NE(form_->TimeSliceImageWork.Image().pixel(hot), hotGray);
  // The slice list must leave the profile in its old colours. Only the second list, set below,
  // recolours the profile.
  EXPECT_EQ(form_->ProfileImage1Work.Image().pixel(apex), apexGray);
  form_->PredefinedPalettes->setCurrentIndex(other);
  form_->PredefinedPalettesChange();
  EXPECT_NE(form_->ProfileImage1Work.Image().pixel(apex), apexGray);
  // The list counts from 0 and the palette index from 1.
  EXPECT_EQ(plot::Palettes.ColorPaletteIndex, other + 1);
}

TEST_F(FixedArray3DFormTest, TheZoomButtonsAndScrollBarsMoveTheProfilesTheSliceAndTheTransverseSection) {
  LoadLines();
  GenerateSlices();
  form_->TimeSliceTrackBar->setValue(10);
  // A reference, not a copy: the checks after each zoom and scroll must see the picture as it was
  // last replotted.
  const QImage& profile = form_->ProfileImage1Work.Image();
  const QPoint apex = PixelOf(10, DistanceOf(10), TimeOf(140));
  const QRgb apexColour = profile.pixel(apex);
  const int left = PixelOf(10, 0, TimeOf(140)).x();
  const int sliceLeft = PixelOf(12, 0, 3.1).x();
  // The range of the scroll bar grows with the scale: 10 at scale 1 and 20 at scale 2.
  EXPECT_EQ(form_->HorScrollBar1->maximum(), 10);

  form_->XZoomPlusClick();
  EXPECT_FLOAT_EQ(plot::PlotGlobals.XScale, 2);
  EXPECT_EQ(form_->HorScrollBar1->maximum(), 20);
  const QPoint zoomed = PixelOf(10, DistanceOf(10), TimeOf(140));
  // Measured from the left edge of the plot, because the zoom keeps distance 0 in place. The
  // tolerance takes up the rounding to whole pixels.
  EXPECT_NEAR(double(zoomed.x() - left) / (apex.x() - left), 2, 0.1) << "twice as far from the start";
  EXPECT_EQ(profile.pixel(zoomed), apexColour);

  // Scrolled to the end: the apex has left the view, the later traces and the slice follow.
  form_->HorScrollBar1->setValue(20);
  // At scale 2 the end position shows the later part of the line, so trace 10 now falls left of
  // the plot edge. Trace 25 is in view instead, with the diffraction at its own, later sample.
  EXPECT_LT(PixelOf(10, DistanceOf(10), TimeOf(140)).x(), left);
  EXPECT_EQ(profile.pixel(PixelOf(10, DistanceOf(25), TimeOf(DiffractionSample(25)))), apexColour);
  EXPECT_LT(PixelOf(12, DistanceOf(10), 3.1).x(), sliceLeft) << "the slice takes the distance origin";
  const QImage& slice = form_->TimeSliceImageWork.Image();
  // Compares the hot spot at trace 18 with trace 27 of the same line; both are still in view after
  // the scroll.
  EXPECT_NE(slice.pixel(PixelOf(12, DistanceOf(18), 3.1)), slice.pixel(PixelOf(12, DistanceOf(27), 3.1)));

  // The time zoom: the transverse section at distance 0 scrolls down with the profile.
  form_->YZoomPlusClick();
  EXPECT_EQ(form_->VerScrollBar1->maximum(), 20);
  EXPECT_EQ(form_->HorScrollBar1->value(), 20) << "the distance origin is kept";
  const QPoint late = PixelOf(9, 3.1, TimeOf(DiffractionSample(1)));
  // The position can lie outside the image, so it is compared with the height first and its pixel
  // is read only after scrolling down.
  EXPECT_GE(late.y(), form_->TransverseImage->height()) << "below the view";
  form_->VerScrollBar1->setValue(20);
  const QImage& transverse = form_->TransverseImageWork.Image();
  EXPECT_EQ(transverse.pixel(PixelOf(9, 3.1, TimeOf(DiffractionSample(1)))), apexColour);
  EXPECT_EQ(profile.pixel(PixelOf(10, DistanceOf(25), TimeOf(DiffractionSample(25)))), apexColour);

  form_->XZoomMinusClick();
  // The first click goes from 2 back to 1 and the second has to stop there.
  form_->XZoomMinusClick();
  EXPECT_FLOAT_EQ(plot::PlotGlobals.XScale, 1) << "not below 1";
  // The button resets both scales and both scroll bars, so the apex returns to exactly the pixel
  // it had at the start.
  form_->SpeedButton10Click();
  EXPECT_FLOAT_EQ(plot::PlotGlobals.YScale, 1);
  EXPECT_EQ(form_->HorScrollBar1->value(), 0);
  EXPECT_EQ(form_->VerScrollBar1->maximum(), 10);
  EXPECT_EQ(PixelOf(10, DistanceOf(10), TimeOf(140)), apex);
  EXPECT_EQ(profile.pixel(apex), apexColour);
}

TEST_F(FixedArray3DFormTest, TheColourBarThePlotScaleAndThePlotOptions) {
  LoadLines();
  const int imageLeft = form_->ProfileImage1->x();
  form_->Colorbars1->trigger();
  platform::ImageControl* bar = form_->ProfileViewColorBarsImage;
  ASSERT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->width(), analysis::AnalysisWindow.ColorBarWidth / 2) << "beside the transverse section";
  // The bar takes its room from the profile, which moves right by the width of the bar.
  EXPECT_EQ(form_->ProfileImage1->x(), imageLeft + bar->width());
  const QImage& colours = bar->Picture().Image();
  // Collects the colours down one column, a quarter of the way across the bar. A bar drawn in a
  // single colour, or not at all, would give far fewer than 20.
  std::set<QRgb> distinct;
  for (int y = 0; y < colours.height(); ++y) distinct.insert(colours.pixel(colours.width() / 4, y));
  EXPECT_GT(distinct.size(), 20U) << "the colours of the table";
  platform::testsupport::ExpectFrameFitsFreeArea(*form_);

  // The plot scale of point mode: a text that is no number is refused and the value shown again.
  const std::string shown = shell::FormatGeneral(plot::AmplitudeScaleOfPlotMode(), 7);
  EXPECT_EQ(form_->PlotscaleEdit->text().toStdString(), shown);
  const QImage before = form_->ProfileImage1Work.Image().copy();
  form_->PlotscaleEdit->setText("abc");
  form_->PlotscaleEditChange();
  EXPECT_EQ(prompter_.LastMessageText(), "'abc' is not a valid floating point value");
  EXPECT_EQ(form_->PlotscaleEdit->text().toStdString(), shown);
  form_->PlotscaleEdit->setText("0.01");
  form_->PlotscaleEditChange();
  // The scale is held in single precision, so it is compared with 0.01F; the double 0.01 is a
  // slightly different number.
  EXPECT_DOUBLE_EQ(plot::AmplitudeScaleOfPlotMode(), 0.01F);
  EXPECT_NE(form_->ProfileImage1Work.Image(), before) << "replotted in the new scale";
  form_->SpinButton1Click(true);
  // One step up takes 0.01 to 0.012. The tolerance allows for single precision.
  EXPECT_NEAR(plot::AmplitudeScaleOfPlotMode(), 0.012, 1e-6);
  EXPECT_EQ(form_->PlotscaleEdit->text().toStdString(), shell::FormatGeneral(plot::AmplitudeScaleOfPlotMode(), 7));

  // The plot options are laid out with the slice option.
  plot::TPlotOptions options;
  // The global points to a local dialog for the length of this check and is set back to null
  // below, before the dialog is destroyed.
  plot::PlotOptions = &options;
  form_->Options1->trigger();
  EXPECT_TRUE(options.isVisible());
  EXPECT_TRUE(options.FlipYAxisOnlyTimeSlices->isVisible());
  EXPECT_FALSE(options.FlipXAxis->isVisible());
  options.hide();
  plot::PlotOptions = nullptr;
}

TEST_F(FixedArray3DFormTest, TheTraceHeaderReadOutsAndTheCursorInTheSecondProfile) {
  LoadLines();
  form_->showxyztraceheadercoordinates1->trigger();
  ASSERT_TRUE(form_->ShowTraceHeaderXYZCoordinates->isVisible());
  form_->TraceHeaderDistancies1->setChecked(true);
  form_->NumberOfProfiles->setValue(3);
  const QPoint at = PixelOf(10, DistanceOf(12), TimeOf(20));
  form_->ProfileImage1MouseMove(form_->ProfileImage1, Qt::NoButton, at.x(), at.y());
  const QListWidget* xyz = form_->ShowTraceHeaderXYZCoordinates;
  // The value comes from the trace header and not from the cursor: trace 12 is 11 steps of 0.5
  // from the start, which is 5.5, while the cursor stands 0.1 further on.
  EXPECT_EQ(xyz->item(0)->text().toStdString(), "xc: " + shell::FixedField(5.5, 10, 6)) << "trace 12";
  EXPECT_EQ(xyz->item(1)->text().toStdString(), "yc: " + shell::FixedField(2, 10, 6)) << "line 3";
  // With the header distances switched on, the third row reads "dist: " in place of "d: ".
  EXPECT_EQ(form_->ShowCoordinates->item(2)->text().toStdString(), "dist: " + shell::FixedField(5.5, 8, 5));

  // Without the cross lines the cursor is marked in the second profile.
  form_->ShowSecondProfile->setChecked(true);
  form_->ViewCrossLines->setChecked(false);
  form_->ShowCursorInSecondWindow->setChecked(true);
  const QPoint mark = PixelOf(10, DistanceOf(15), TimeOf(20));
  form_->ProfileImage1MouseMove(form_->ProfileImage1, Qt::NoButton, mark.x(), mark.y());
  const QImage& second = form_->ProfileImage2->Picture().Image();
  // The work picture has no mark, so each pixel in which the two pictures differ belongs to the
  // cursor mark. All of them must lie within 12 pixels of the cursor's position in the first
  // profile.
  const QImage& clean = form_->ProfileImage2Work.Image();
  int changed = 0;
  for (int y = 0; y < second.height(); ++y) {
    for (int x = 0; x < second.width(); ++x) {
      if (second.pixel(x, y) == clean.pixel(x, y)) continue;
      ++changed;
      EXPECT_LE(std::abs(x - mark.x()), 12);
      EXPECT_LE(std::abs(y - mark.y()), 12);
    }
  }
  // Needed because the loop also passes when nothing at all was drawn.
  EXPECT_GT(changed, 3) << "the x";
}

}  // namespace
}  // namespace threed
