// The view commands of the fixed-array window, driven through its handlers: eight lines with a
// diffraction (apex at trace 10) and a hot spot in lines 3..5 that slice 10 averages.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotHeaderServices.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "threed/FixedArraySlices.h"
#include "threed/ThreeDState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/ThreeDFormsState.h"
#include "threed/tests/FixedArrayWindowTest.h"
#include "velocity/VelocityState.h"

namespace threed {
namespace {

using testsupport::kIncrement;
// QImage::pixel returns colours with their alpha, so this is opaque fuchsia and has to stay the
// same colour as the brush in MarkProfile.
constexpr QRgb kMark = 0xffff00ffU;  // a colour no plot draws

// Each test starts with the eight lines loaded in an open window, clicks its controls or calls its
// handlers, and then reads the result from the shared globals (PlotGlobals, FileHeader,
// FixedArray) or from pixels. ProfileImage1Work holds the plot alone, while the picture of
// ProfileImage1 also carries what is drawn over it, such as the rubber band; several tests compare
// the two.
class FixedArrayViewCommandsTest : public testsupport::FixedArrayWindowTest {
 protected:
  void SetUp() override {
    FixedArrayWindowTest::SetUp();
    // The hyperbola parameters are global, so values adapted in one test would otherwise reach the
    // next.
    velocity::HyperbolaParameters = {};
    WriteDiffractionLines();
    OpenWindow();
    // The answer must be queued before the click, because the handler asks for the files while it
    // runs.
    prompter_.QueueOpenFiles(lines_);
    form_->rohdata1Click(form_->rohdata1);
    EXPECT_EQ(FixedArray.LineCount, 8);
  }

  // Position of trace t, moved a fifth of an increment past its start so that rounding to a pixel
  // does not fall back to the trace before: trace 10 starts at 4.5 and this gives 4.6. TimeOf does
  // the same for samples, 69.6 for sample 140.
  static double DistanceOf(double t) { return (t - 1) * kIncrement + 0.1; }
  static double TimeOf(double s) { return (s - 1) * kIncrement + 0.1; }
  // Marks the profile image's work copy; a replot of the profiles paints over the mark.
  void MarkProfile() {
    platform::Canvas& canvas = form_->ProfileImage1Work.GetCanvas();
    canvas.brush = {platform::clFuchsia, platform::BrushStyle::Solid};
    canvas.FillRect({2, 2, 3, 3});
  }
  // Meaningful only after MarkProfile: without a mark the pixel differs from kMark anyway and this
  // returns true. A replot removes the mark, so it has to be set again for another check.
  bool ProfileReplotted() const { return form_->ProfileImage1Work.Image().pixel(2, 2) != kMark; }
  // Runs `during` once the loop started by `start` handles its first pending events.
  void WhileRunning(const std::function<void()>& start, const std::function<void()>& during) {
    // `start` returns only when its loop has ended, so `during` is posted first. The queued
    // connection holds it back until the loop processes events; a direct call would run it before
    // the loop exists.
    QMetaObject::invokeMethod(form_.get(), during, Qt::QueuedConnection);
    start();
  }
  QString Escape() const { return QStringLiteral("\x1b"); }

};

// At a scale of 1 the minus button has nothing left to reduce, but it still replots. The manual
// zoom is then played as press, move and release on the primary line's image.
TEST_F(FixedArrayViewCommandsTest, XMinusAtOneReplotsAndTheManualZoomShowsTheDraggedRectangle) {
  MarkProfile();
  form_->XZoomMinus->click();
  EXPECT_FLOAT_EQ(plot::PlotGlobals.XScale, 1);
  EXPECT_TRUE(ProfileReplotted());

  // In this mode the button refuses with a message and springs back; the mode is switched off
  // again below so that the second click is accepted.
  plot::PlotGlobals.PixelsPerTrace = true;
  form_->SpeedButton9->click();
  EXPECT_EQ(prompter_.LastMessageText(), "manual zooming not allowed for pointmode PixelsPerTrace");
  EXPECT_FALSE(form_->SpeedButton9->isChecked());
  plot::PlotGlobals.PixelsPerTrace = false;

  form_->SpeedButton9->click();
  EXPECT_TRUE(form_->SpeedButton9->isChecked());
  EXPECT_EQ(form_->WorkingInfo->text(), "Choose zoom range in primary line");
  const QPoint start = PixelOf(10, DistanceOf(6), TimeOf(100));
  const QPoint end = PixelOf(10, DistanceOf(14), TimeOf(180));
  // Taken before the zoom, as the measure for where the rectangle's corners end up afterwards.
  const int width = form_->ProfileImage1->width();
  form_->ProfileImage1MouseDown(form_->ProfileImage1, Qt::LeftButton, start.x(), start.y());
  form_->ProfileImage1MouseMove(form_->ProfileImage1, Qt::LeftButton, end.x(), end.y());
  // The rubber band inverts the picture along its edge.
  const QRgb under = form_->ProfileImage1Work.Image().pixel(start.x() + 5, start.y());
  // Inverting all 32 bits also clears the alpha, so it is set again: 0xff102030 becomes 0x00efdfcf
  // and then 0xffefdfcf. The work copy has no band and therefore still gives the colour
  // underneath.
  EXPECT_EQ(form_->ProfileImage1->Picture().Image().pixel(start.x() + 5, start.y()), ~under | 0xff000000U);
  form_->ProfileImage1MouseUp(form_->ProfileImage1, Qt::LeftButton, end.x(), end.y());
  EXPECT_FALSE(form_->SpeedButton9->isChecked());
  EXPECT_TRUE(form_->WorkingInfo->text().isEmpty());
  // The drag spans 8 of 30 traces and 80 of 200 samples, ratios of 3.75 and 2.5; the limits of 2
  // and 1.5 leave room for margins and rounding.
  EXPECT_GT(plot::PlotGlobals.XScale, 2);
  EXPECT_GT(plot::PlotGlobals.YScale, 1.5);
  // The rectangle fills the view: its corners lie near the view's corners, the apex inside.
  const QPoint corner = PixelOf(10, DistanceOf(6), TimeOf(100));
  const QPoint far = PixelOf(10, DistanceOf(14), TimeOf(180));
  EXPECT_LT(corner.x(), width / 5);
  EXPECT_GT(far.x(), width * 3 / 4);
  const QPoint apex = PixelOf(10, DistanceOf(10), TimeOf(140));
  // The diffraction is hot only in samples 139 to 141 at trace 10, so 30 pixels below the apex the
  // plain background must show.
  EXPECT_NE(form_->ProfileImage1Work.Image().pixel(apex), form_->ProfileImage1Work.Image().pixel(apex + QPoint(0, 30)));
  EXPECT_EQ(form_->ProfileImage1->Picture().Image().pixel(start.x() + 5, start.y()),
            form_->ProfileImage1Work.Image().pixel(start.x() + 5, start.y()))
      << "the band is gone";
}

TEST_F(FixedArrayViewCommandsTest, TheThumbIsTakenWhenReleasedAndAutoscrollRunsToTheEndOfTheBar) {
  form_->XZoomPlus->click();
  form_->XZoomPlus->click();
  QScrollBar& bar = *form_->HorScrollBar1;
  // The positions expected below, 30 at the end and 30 less one scroll step, rest on this range,
  // so the test stops here if the two zoom steps give another.
  ASSERT_EQ(bar.maximum(), 30);
  MarkProfile();
  // setSliderDown emits the pressed and released signals of a real drag. The value changes to 5 in
  // between, and the replot has to wait for the release.
  bar.setSliderDown(true);
  bar.setValue(5);
  EXPECT_FALSE(ProfileReplotted()) << "no replot while the thumb is dragged";
  bar.setSliderDown(false);
  EXPECT_TRUE(ProfileReplotted());

  form_->AutoScrollDelay->setValue(0);
  // The click returns only after the scroll loop has finished, so the end position can be checked
  // at once. The loop then hands the checked state over to the stop button.
  form_->SpeedButton1->click();
  EXPECT_EQ(bar.value(), 30);
  EXPECT_TRUE(form_->SpeedButton3->isChecked());
  EXPECT_FALSE(form_->SpeedButton1->isChecked());
  form_->SpeedButton4->click();
  EXPECT_EQ(bar.value(), 30 - shell::GlobalSettings.ScrollSize);
  form_->SpeedButton2->click();
  EXPECT_EQ(bar.value(), 0);
}

TEST_F(FixedArrayViewCommandsTest, EscapeStopsTheAutoscrollOnlyWithoutTheAdaptationAndStopAlways) {
  form_->XZoomPlus->click();
  form_->AutoScrollDelay->setValue(0);
  QScrollBar& bar = *form_->HorScrollBar1;
  const auto escape = [this] {
    // FormKeyPress takes the key by reference and can overwrite it, so each press gets a string of
    // its own.
    QString key = Escape();
    form_->FormKeyPress(key);
  };
  WhileRunning([this] { form_->SpeedButton1->click(); }, escape);
  // The queued key arrives when the loop first handles events, after a single step. A 0 would mean
  // that the bar never moved, the maximum that the key was ignored.
  EXPECT_EQ(bar.value(), 1) << "Escape stops it";

  form_->SpeedVelAdaptation->click();
  ASSERT_TRUE(form_->SpeedVelAdaptation->isChecked());
  // Back to the left end, so that reaching the maximum shows a full run.
  bar.setValue(0);
  WhileRunning([this] { form_->SpeedButton1->click(); }, escape);
  EXPECT_EQ(bar.value(), bar.maximum()) << "with the adaptation Escape does not stop it";
  bar.setValue(0);
  // The adaptation is still on here, so this shows that the stop button works where Escape does
  // not.
  WhileRunning([this] { form_->SpeedButton1->click(); }, [this] { form_->SpeedButton3->click(); });
  EXPECT_EQ(bar.value(), 1) << "stop autoscroll does";
}

TEST_F(FixedArrayViewCommandsTest, LoadExistingShowsTheSlicesOfAReportThatFitsTheLines) {
  // No slices have been generated yet, so there is no report to read.
  form_->TimeSliceLoad->click();
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading timeslice report file - not existing");
  GenerateSlices();
  form_->TimeSliceTrackBar->setValue(10);
  // A deep copy, because the work image is drawn over while the test goes on; it is compared with
  // the reloaded slice 10 at the end.
  const QImage generated = form_->TimeSliceImageWork.Image().copy();
  FixedArraySliceReport good;
  // The name selects the file to read; the other fields come from that file.
  good.Name = FixedArraySliceReportName();
  ASSERT_TRUE(ReadFixedArraySliceReport(good));

  struct Case {
    const char* what;
    std::function<void(FixedArraySliceReport&)> change;
    const char* message;
  };
  // Each entry spoils one field of a valid report, so each message can be traced to one cause. A
  // smoothing of 4 means slices of 4 * 0.5 = 2 ns, which does not fit a slice count made with 2.5
  // ns.
  const std::vector<Case> cases{
      {"another smoothing", [](FixedArraySliceReport& r) { r.Smoothing = 4; }, "the number of timeslices do not coincide"},
      {"a line less", [](FixedArraySliceReport& r) { r.LineFiles.pop_back(); },
       "the number of actual 2D-lines is not identical to the number when generating the timeslices"},
      {"another name of line 3", [](FixedArraySliceReport& r) { r.LineFiles[2] += "X"; },
       "at least one 2D-profile filename is not identical to the filename when generating the timeslices"},
  };
  for (const Case& c : cases) {
    FixedArraySliceReport report = good;
    c.change(report);
    ASSERT_TRUE(WriteFixedArraySliceReport(report));
    // Generating the slices left this flag true. Without the reset, a refused load that does not
    // touch it would fail the check below.
    FixedArray.TimeSlicesAvailable = false;
    form_->TimeSliceLoad->click();
    EXPECT_EQ(prompter_.LastMessageText(), c.message) << c.what;
    EXPECT_FALSE(FixedArray.TimeSlicesAvailable) << c.what;
  }
  // A refused load still fills the edits: the first case put 4 here, and the last report, whose
  // smoothing is unchanged, brings back 5.
  EXPECT_EQ(form_->TimeSliceSmoothing->value(), 5) << "the edits show the last report's values";

  ASSERT_TRUE(WriteFixedArraySliceReport(good));
  // A value other than the report's, so that the 5 expected below can only come from loading.
  form_->TimeSliceSmoothing->setValue(2);
  // The text of the last refusal is still the latest message, so success is recognised by the
  // count staying the same.
  const size_t messages = prompter_.Messages().size();
  form_->TimeSliceLoad->click();
  EXPECT_EQ(prompter_.Messages().size(), messages);
  EXPECT_TRUE(FixedArray.TimeSlicesAvailable);
  EXPECT_EQ(form_->TimeSliceSmoothing->value(), 5);
  EXPECT_EQ(form_->TimeSliceTimeRange->text(), "time range:2.50");
  EXPECT_EQ(form_->TimeSliceTrackBar->maximum(), good.SliceCount);
  EXPECT_EQ(form_->TimeSliceTrackBar->value(), 1);
  // Stepping on to slice 10 draws what its generation drew.
  form_->TimeScrollDelay->setValue(0);
  // Nine steps lead from slice 1 to slice 10.
  for (int i = 1; i < 10; ++i) form_->TimeOneScrollRight->click();
  EXPECT_EQ(form_->TimeSliceImageWork.Image(), generated);
  form_->TimeScrollRight->click();
  EXPECT_EQ(form_->TimeSliceTrackBar->value(), good.SliceCount);
  EXPECT_FALSE(form_->TimeScrollRight->isChecked());
}

TEST_F(FixedArrayViewCommandsTest, ThePlotModeSetsItsTraceChoiceAndTheKeysTheirCommands) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // This setting decides the trace choice in point mode; the 10 expected below holds only while it
  // is off.
  g.TraceHeaderDistances = false;
  form_->SpeedButton21->click();
  EXPECT_EQ(shell::FileHeader.PlotMode.Str(), "Wigglemode");
  EXPECT_EQ(g.NthTrace, 1);
  EXPECT_TRUE(g.ShowWiggle);
  EXPECT_TRUE(form_->WiggleOnlyTransverse->isEnabled());
  form_->SpeedButton21->click();
  EXPECT_EQ(shell::FileHeader.PlotMode.Str(), "Pointmode");
  EXPECT_EQ(g.NthTrace, 10) << "without trace-header distances";
  EXPECT_FALSE(g.ShowWiggle);
  EXPECT_FALSE(form_->WiggleOnlyTransverse->isEnabled());

  const int32_t last = form_->ProfileTrackBar->maximum();
  ASSERT_GT(last, 1);
  form_->ProfileTrackBar->setValue(last);
  const float xScale = g.XScale;
  // F8 must change neither the line nor the scale here, with the track bar at its last line.
  form_->FormKeyDown(Qt::Key_F8);
  EXPECT_EQ(form_->ProfileTrackBar->value(), last);
  EXPECT_FLOAT_EQ(g.XScale, xScale);
  form_->FormKeyDown(Qt::Key_F11);
  EXPECT_EQ(form_->ProfileTrackBar->value(), last) << "F11 at the last line";
  form_->FormKeyDown(Qt::Key_F12);
  EXPECT_EQ(form_->ProfileTrackBar->value(), last - 1);

  // "<" and ">": the amplitude scale, or with the adaptation the marked parameter.
  shell::FileHeader.PlotScale = 1;
  g.TraceNormalize = false;
  QString key = QStringLiteral(">");
  form_->FormKeyPress(key);
  // The handler replaces a key it has used with a blank, which the caller sees through the
  // reference.
  EXPECT_EQ(key, " ");
  EXPECT_FLOAT_EQ(shell::FileHeader.PlotScale, 1.2F);
  EXPECT_EQ(form_->PlotscaleEdit->text(), "1.2");
  form_->SpeedVelAdaptation->click();
  // Entering the edit marks the velocity as the parameter that the keys change. With the
  // adaptation on, "<" must then move the velocity and leave the amplitude scale at 1.2.
  form_->HypEdit1Enter(form_->HypEdit1);
  const float velocity = velocity::HyperbolaParameters.HyperbolaVelocity;
  key = QStringLiteral("<");
  form_->FormKeyPress(key);
  EXPECT_FLOAT_EQ(shell::FileHeader.PlotScale, 1.2F);
  EXPECT_NE(velocity::HyperbolaParameters.HyperbolaVelocity, velocity);
}

TEST_F(FixedArrayViewCommandsTest, TheCopiesTakeTheViewsAndTheMovieFrameGoesToTheRecorder) {
  form_->SpeedButton5->click();
  // Images from the clipboard and from files may come in another pixel format, so both sides are
  // converted before pixels are compared.
  const QImage copy = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  QWidget* views = form_->ProfileViewPanel->parentWidget();
  ASSERT_EQ(copy.size(), views->size());
  const QPoint apex = PixelOf(10, DistanceOf(10), TimeOf(140));
  // The copy covers the whole parent of the view panel, so a pixel of the image has to be shifted
  // by the image's position inside that parent.
  const QPoint inCopy = form_->ProfileImage1->mapTo(views, apex);
  EXPECT_EQ(copy.pixel(inCopy), form_->ProfileImage1->Picture().Image().pixel(apex)) << "the diffraction";
  EXPECT_FALSE(form_->SpeedButton5->isChecked());

  form_->Image1ToClipBoard1->trigger();
  EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            form_->ProfileImage1->Picture().Image().convertToFormat(QImage::Format_RGB32));

  const std::string file = PathOf("array.png");
  prompter_.QueueSaveFile(file);
  form_->CopyToFile1->trigger();
  QImage saved;
  ASSERT_TRUE(saved.load(QString::fromStdString(file)));
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32).pixel(inCopy), copy.pixel(inCopy));

  // While the recorder plays, every replot hands it the picture of the views.
  const MovieRecorderHooks kept = MovieRecorderFixedArray;
  std::vector<QImage> frames;
  MovieRecorderFixedArray.Playing = [] { return true; };
  MovieRecorderFixedArray.RecordSlide = [&frames](const QImage& picture) { frames.push_back(picture); };
  // Recording is on for a single replot, so exactly one frame is expected; switching it on or off
  // must not add another.
  form_->creatempegfile1->setChecked(true);
  form_->SpeedButton6->click();
  form_->creatempegfile1->setChecked(false);
  // Restored before the ASSERT, which leaves the test when it fails. RecordSlide refers to the
  // local `frames` and must not outlive it.
  MovieRecorderFixedArray = kept;
  ASSERT_EQ(frames.size(), 1U);
  EXPECT_EQ(frames[0].size(), copy.size());
  EXPECT_EQ(frames[0].convertToFormat(QImage::Format_RGB32).pixel(inCopy), copy.pixel(inCopy));
}

TEST_F(FixedArrayViewCommandsTest, TheCameraItemsExcludeEachOtherAndThePhotographsTraceIsMarked) {
  const FixedArrayCameraHooks kept = FixedArrayCameraImages;
  std::function<void()> closed;
  bool byTraceNumber = false;
  std::string markerFile;
  int32_t cursorTrace = 0;
  // These hooks stand in for the image window: Open records its arguments and keeps the callback
  // with which the window reports that it was closed.
  FixedArrayCameraImages.Open = [&](QWidget*, bool numbers, const std::string& file, std::function<void()> whenClosed) {
    byTraceNumber = numbers;
    markerFile = file;
    closed = std::move(whenClosed);
    return true;
  };
  // Passes the closing on as a window would. Open must have run first, because calling an empty
  // std::function throws.
  FixedArrayCameraImages.Close = [&closed] { closed(); };
  // Receives the trace under the cursor and returns 20 as the trace of the photograph shown, so
  // that the mark cannot be confused with cursor trace 5.
  FixedArrayCameraImages.Follow = [&cursorTrace](bool, int32_t trace, int32_t& shown) {
    cursorTrace = trace;
    shown = 20;
    return true;
  };
  form_->viewcameratracenumber1->trigger();
  EXPECT_TRUE(form_->viewcameratracenumber1->isChecked());
  EXPECT_TRUE(byTraceNumber);
  form_->viewcameramarker1->trigger();
  EXPECT_TRUE(form_->viewcameramarker1->isChecked());
  EXPECT_FALSE(form_->viewcameratracenumber1->isChecked());
  EXPECT_FALSE(byTraceNumber);
  EXPECT_EQ(markerFile, FixedArray.LineFiles[1]) << "the markers of the line shown";

  shell::GlobalSettings.PlotDelay = 1;
  const QPoint at = PixelOf(10, DistanceOf(5), TimeOf(60));
  form_->ProfileImage1MouseMove(form_->ProfileImage1, Qt::NoButton, at.x(), at.y());
  EXPECT_EQ(cursorTrace, 5);
  // The box over trace 20, below the top margin.
  const int x = PixelOf(10, DistanceOf(20), TimeOf(1)).x();
  const QImage& shown = form_->ProfileImage1->Picture().Image();
  const QImage& work = form_->ProfileImage1Work.Image();
  int marked = 0;
  for (int y = 0; y < shown.height() / 4; ++y) {
    // The mark is drawn on the shown picture only, so pixels that differ from the work copy belong
    // to it. Three columns on either side allow for rounding of the trace position.
    for (int dx = -3; dx <= 3; ++dx) marked += shown.pixel(x + dx, y) != work.pixel(x + dx, y) ? 1 : 0;
  }
  EXPECT_GT(marked, 3);
  // Plays the user closing the image window, without a click on the menu item.
  closed();
  EXPECT_FALSE(form_->viewcameramarker1->isChecked()) << "closing the image window switches it off";
  // The hooks refer to locals of this test and have to be replaced before it ends.
  FixedArrayCameraImages = kept;
}

TEST_F(FixedArrayViewCommandsTest, AWiggleScaleOfZeroIsSetTo001BeforeTheWiggleWindowOpens) {
  shell::FileHeader.WiggleScale = 0;
  plot::PlotGlobals.TraceNormalize = false;
  form_->WiggleWindow1->trigger();
  EXPECT_FLOAT_EQ(shell::FileHeader.WiggleScale, 0.01F);
  EXPECT_EQ(prompter_.LastMessageText(), "wigglescale < 0 - set to 0.01");
  form_->WiggleWindow1->trigger();
  shell::FileHeader.WiggleScale = 0;
  // The same zero scale as in the first click, but now it must stay as it is.
  plot::PlotGlobals.TraceNormalize = true;
  form_->WiggleWindow1->trigger();
  EXPECT_FLOAT_EQ(shell::FileHeader.WiggleScale, 0) << "normalised traces need no scale";
}

}  // namespace
}  // namespace threed
