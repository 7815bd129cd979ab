// The fixed-array window's cursor: the read-out of distance, time, depth, trace, sample,
// amplitude and the trace header's coordinates under the cursor, the transverse section and
// cross lines that follow it, its mark in the second profile, the right-button choice of the
// slice or line, and the wiggle window, the maps and the magnifying glass that follow the cursor
// trace.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "analysis/AnalysisState.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/SampleReads.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"
#include "threed/FixedArrayLines.h"
#include "threed/FixedArraySlices.h"
#include "threed/ThreeDState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/FixedArray3D_FormParts.h"

namespace threed {
using fixedarray::SlotIndex;
using fixedarray::FlipYOnlySlices;

namespace {

// Follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives 4.
int32_t RoundToWhole(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The read-out format: fixed, width 8, with 1, 3 or 5 decimals by magnitude.
std::string ReadOutValueText(double v) {
  // The limits themselves fall to the finer format: 1000 gets 3 decimals and 10 gets 5. The sign
  // plays no part in the choice.
  const double a = std::fabs(v);
  return shell::FixedField(v, 8, a > 1000 ? 1 : a > 10 ? 3 : 5);
}

// Display velocity of the depth axis in distance units per time unit.
double DisplayDepthVelocity() {
  float f1 = 1;
  float f2 = 1;
  shell::ShortString unit = shell::FileHeader.VelocityDimension;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  return double{plot::PlotGlobals.DepthAxisVelocity} * f1;
}

// A trace-header coordinate: fixed, width 10, with 2, 4 or 6 decimals by magnitude.
std::string HeaderCoordinateText(double v) {
  // 443210.5 is shown with 2 decimals and 5300.25 with 4. A value of exactly 1000 still gets 6.
  const double a = std::fabs(v);
  return shell::FixedField(v, 10, a > 100000 ? 2 : a > 1000 ? 4 : 6);
}

void SetReadOutLine(QListWidget* box, int row, const std::string& text) {
  // A row the list doesn't have is skipped, so the rows must be created beforehand for a text to
  // appear.
  if (row < box->count()) box->item(row)->setText(platform::FromWin1252(text));
}

}  // namespace

// Turns a pixel into distance, time and depth from the image's margins and its units per pixel. It
// also changes shared state: FileHeader is left on the given slot, and with a trace option on, the
// cursor's trace and sample numbers are updated. Later steps of a mouse move build on that.
FixedArrayCursorData TFixedArray3D_Form::ImagePixelToData(int32_t X, int32_t Y, int32_t Slot) {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  FixedArrayCursorData d;
  const size_t n = SlotIndex(Slot);
  shell::ReadListedFileHeader(Slot);
  // Time is two-way travel time, so depth is half of time multiplied by velocity: 100 at a
  // velocity of 0.1 gives 5. If the vertical axis isn't time, the factor of 1 passes the value
  // through.
  const double depthFactor = h.VerticalAxisIsTime ? 0.5 * DisplayDepthVelocity() : 1.0;
  const FixedArrayImageMargins& m = margins_[n];
  const plot::SectionWindowState& w = win_[n];
  const double dx = g.XUnitsPerPixel[n];
  const double dt = g.YUnitsPerPixel[n];
  const bool flipY = g.FlipYAxis || (Slot == 12 && FlipYOnlySlices());
  // With the image turned, pixels across count time and pixels down count distance. Horizontal and
  // Vertical follow the screen, while Time and Distance keep their meaning.
  if (g.Rotate90Degree) {
    d.Time = w.ShownYMin + (X - m.Left) * dt;
    d.Distance = w.ShownXMin + (Y - m.Top) * dx;
    d.Horizontal = d.Time;
    d.Vertical = d.Distance;
  } else {
    // On a flipped axis the left margin holds the largest distance. With ShownXMax at 20 and 0.1
    // per pixel, 50 pixels to the right of the margin is 15.
    d.Distance = plot::PlotOptionControls.FlipXAxis.Checked ? w.ShownXMax - (X - m.Left) * dx
                                                            : w.ShownXMin + (X - m.Left) * dx;
    d.Time = flipY ? w.ShownYMax - (Y - m.Top) * dt : w.ShownYMin + (Y - m.Top) * dt;
    d.Horizontal = d.Distance;
    d.Vertical = d.Time;
  }
  d.Depth = d.Time * depthFactor;
  const double velocity = DisplayDepthVelocity();
  // A reduced plot shows time less offset divided by velocity, so that part is added back: an
  // offset of 30 at 0.1 adds 300. A velocity of zero is passed over to avoid the division.
  if (g.UseReductionVelocity && velocity != 0) {
    d.Vertical += std::fabs(d.Horizontal - h.ShotPosition) / velocity;
    d.Time = d.Vertical;
  }
  const std::string& file = h.DataFileNames[n];
  // Reading the sample means going to the data file, so it is done just for the options that use
  // the trace.
  const bool cameraImages = viewcameramarker1->isChecked() || viewcameratracenumber1->isChecked();
  if ((Amplitudes1->isChecked() || WiggleWindow1->isChecked() || TraceHeaderDistancies1->isChecked() || cameraImages) &&
      !file.empty()) {
    const bool messages = h.ShowErrorMessages;
    // A header that can't be read would otherwise raise a message on cursor moves. The earlier
    // setting is put back right after the read.
    h.ShowErrorMessages = false;
    shell::ReadListedFileHeader(Slot);
    h.ShowErrorMessages = messages;
    if (!h.HeaderReadError) {
      // Traces count from 1. With a start of 0 and an increment of 0.05, a distance of 1.02 gives
      // 20.4, rounded to 20, so trace 21. An increment that isn't positive gives 0.
      int32_t trace = h.TraceIncrement > 0 ? RoundToWhole((d.Distance - h.ProfileStart) / h.TraceIncrement) + 1 : 0;
      int32_t sample = h.TimeIncrement > 0 ? RoundToWhole((d.Time - h.StartTime) / h.TimeIncrement) + 1 : 0;
      // Positions left of the first trace or above the first sample become 0 instead of a negative
      // number.
      trace = std::max(trace, 0);
      sample = std::max(sample, 0);
      analysis::CursorReadOut.ReadOutTraceNo = trace;
      analysis::CursorReadOut.ReadOutSampleNo = sample;
      shell::ReadSampleAndDistance(file, trace, sample, d.Amplitude, d.HeaderDistance);
    }
  }
  return d;
}

// Returns the slot of the image under the cursor, with 10 for a sender that is neither the second
// profile nor the slice. Data is filled even when the cursor lies outside the plotted section.
int32_t TFixedArray3D_Form::ShowCursorCoordinates(QObject* image, int32_t X, int32_t Y, FixedArrayCursorData& data) {
  const int32_t slot = image == ProfileImage2 ? 11 : image == TimeSliceImage ? 12 : 10;
  FixedArrayState& a = FixedArray;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  data = ImagePixelToData(X, Y, slot);
  a.TransversePosition = data.Distance;
  // On the slice the vertical axis runs across the lines, so the time there is that of the slice
  // shown. Both positions are stored before the inside test and so change in the margins too.
  a.CrossTime = slot == 12 ? a.ActSliceTime : data.Time;
  const plot::SectionWindowState& w = win_[SlotIndex(slot)];
  // Takes the bounds in either order.
  const auto within = [](double v, double a1, double a2) { return v >= std::min(a1, a2) && v <= std::max(a1, a2); };
  // With reduction velocity the vertical value has had the offset time added back and may lie
  // beyond the shown range, so an upright plot tests the horizontal value alone.
  const bool inside = g.Rotate90Degree
                          ? within(data.Vertical, w.ShownXMin, w.ShownXMax) && within(data.Horizontal, w.ShownYMin, w.ShownYMax)
                          : within(data.Horizontal, w.ShownXMin, w.ShownXMax) &&
                                (g.UseReductionVelocity || within(data.Vertical, w.ShownYMin, w.ShownYMax));
  // Outside the section the read-outs keep their last texts.
  if (!inside) return slot;
  const analysis::CursorReadOutState& cursor = analysis::CursorReadOut;
  if (Amplitudes1->isChecked()) {
    WorkingInfo->setText(QStringLiteral("sample: %1 trace: %2").arg(cursor.ReadOutSampleNo).arg(cursor.ReadOutTraceNo));
  }
  SetReadOutLine(ShowCoordinates, 0, "x: " + ReadOutValueText(data.Horizontal));
  SetReadOutLine(ShowCoordinates, 1, "y: " + ReadOutValueText(data.Vertical));
  SetReadOutLine(ShowCoordinates, 2, "d: " + shell::FixedField(a.TransversePosition, 8, 3));
  if (ShowTraceHeaderXYZCoordinates->isVisible()) {
    const shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    SetReadOutLine(ShowTraceHeaderXYZCoordinates, 0, "xc: " + HeaderCoordinateText(trace.RecX));
    SetReadOutLine(ShowTraceHeaderXYZCoordinates, 1, "yc: " + HeaderCoordinateText(trace.RecY));
    SetReadOutLine(ShowTraceHeaderXYZCoordinates, 2, "zc: " + HeaderCoordinateText(trace.RecZ));
  }
  if (g.DepthAxis) SetReadOutLine(ShowDepthAmplitude, 1, "d: " + ReadOutValueText(data.Depth));
  if (Amplitudes1->isChecked()) SetReadOutLine(ShowDepthAmplitude, 0, "A: " + ReadOutValueText(data.Amplitude));
  // Must come after the rows above, since it replaces the profile distance in row 2 with the one
  // from the trace header.
  if (TraceHeaderDistancies1->isChecked()) {
    SetReadOutLine(ShowCoordinates, 2, "dist: " + ReadOutValueText(data.HeaderDistance));
  }
  return slot;
}

void TFixedArray3D_Form::ProfileImage1MouseMove(QObject* Sender, Qt::MouseButtons Shift, int32_t X, int32_t Y) {
  // Qt can report a move without a new position. Such repeats are dropped, as are moves while
  // lines or slices are being loaded.
  if ((X == LastMouseX && Y == LastMouseY) || TrackBarUpdating || FixedArray.LineCount < 1) return;
  // The minimum of 1 protects the modulo below from a delay of zero.
  const int32_t delay = std::max(1, shell::GlobalSettings.PlotDelay);
  ++MouseMoveCounter;
  LastMouseX = X;
  LastMouseY = Y;
  FixedArrayCursorData data;
  // Has to run before the followers below, which use its data, the shared file header and the
  // trace it has read.
  const int32_t slot = ShowCursorCoordinates(Sender, X, Y, data);
  // Costly followers run on a share of the moves: with a delay of 3, on moves 3, 6, 9 and so on.
  const bool nthMove = MouseMoveCounter % delay == 0;
  if (traceinformations->isChecked()) {
    const analysis::CursorReadOutState& cursor = analysis::CursorReadOut;
    const QWidget* image = slot == 12 ? TimeSliceImage : ProfileImage1;
    const QPoint at = image->mapTo(this, QPoint(X + 5, Y + 5));
    TraceInformationsListBox->clear();
    const auto field = [](double v) { return shell::FixedField(v, 10, 3); };
    const bool rotated = plot::PlotGlobals.Rotate90Degree;
    for (const std::string& line :
         {"trace no: " + std::to_string(cursor.ReadOutTraceNo), "sample no: " + std::to_string(cursor.ReadOutSampleNo),
          std::string(rotated ? "time: " : "dist.: ") + field(data.Horizontal),
          std::string(rotated ? "dist.: " : "time: ") + field(data.Vertical), "amplitude: " + field(data.Amplitude)}) {
      TraceInformationsListBox->addItem(platform::FromWin1252(line));
    }
    TraceInformationsListBox->setGeometry(at.x(), at.y(), 150, TraceInformationsListBox->fontMetrics().height() * 6);
    TraceInformationsListBox->show();
    TraceInformationsListBox->raise();
  } else {
    TraceInformationsListBox->hide();
  }
  // Left out while the cross lines are on.
  if (ShowCursorInSecondWindow->isChecked() && Sender == ProfileImage1 && !ViewCrossLines->isChecked()) {
    MarkCursorInSecondProfile(X, Y);
  }
  if (WiggleWindow1->isChecked() && nthMove) FollowWiggleWindow(slot, data);
  if (nthMove) FollowMaps(Sender, slot, X, Y, data);
  if (StatGlassButton->isChecked() && Sender == ProfileImage1) MagnifyAt(slot, X, Y);
  if (ShowTransverseProfile->isChecked()) FollowTransverse(slot, data);
  if (Shift & Qt::RightButton) RightDrag(slot, data);
  if ((Shift & Qt::LeftButton) && ContinuousPickActive && SpeedPick->isChecked()) ContinuousPickMove(slot, data);
  DrawCrossLines();
  if (ManualZoomActive && DragActive && Sender == ProfileImage1) ManualZoomRectangleMove(X, Y);
  if (nthMove && Sender == ProfileImage1) FollowCameraImages();
  // The same drag draws a zoom rectangle in manual zoom and otherwise sets the auto-pick window,
  // so the two conditions exclude each other.
  if (!ManualZoomActive && DragActive && AutoPick->isChecked() && Sender != TimeSliceImage) {
    AutoPickWindowDrag(data, X, Y);
  }
}

void TFixedArray3D_Form::MarkCursorInSecondProfile(int32_t X, int32_t Y) {
  if (!ShowSecondProfile->isChecked()) return;
  // Restores the image from its work copy first, which wipes the mark of the previous move.
  RestoreFromWork(11);
  platform::Canvas& canvas = ProfileImage2->Picture().GetCanvas();
  canvas.font = shell::Globals.SymbolFont;
  // A clear brush lets the profile show through around the letter.
  canvas.brush.style = platform::BrushStyle::Clear;
  const int width = canvas.TextWidth("x");
  const int height = canvas.TextHeight("x");
  // Centres the letter on the pixel: 6 wide at X 100, it starts at 97.
  canvas.TextOut(X - width / 2, Y - height / 2 - 1, "x");
  ProfileImage2->update();
}

void TFixedArray3D_Form::FollowWiggleWindow(int32_t slot, const FixedArrayCursorData& data) {
  const FixedArrayWiggleHooks& wiggle = FixedArrayWiggleWindow;
  // A recorder of the wiggle window without a Shown hook counts as shown, but without Follow there
  // is nothing to call.
  if (!wiggle.Follow || (wiggle.Shown && !wiggle.Shown())) return;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const bool timeInside = data.Vertical >= h.StartTime && data.Vertical <= h.StartTime + h.TimeRange;
  // A profile whose start and end are equal has no extent to test against, so every distance is
  // accepted.
  const bool distanceInside =
      (data.Horizontal >= h.ProfileStart && data.Horizontal <= h.ProfileEnd) || h.ProfileStart == h.ProfileEnd;
  if (!timeInside || !distanceInside) return;
  const plot::SectionWindowState& w = win_[SlotIndex(slot)];
  const std::string time = ReadOutValueText(data.Vertical);
  // The amplitude text is taken from the read-out list, so ShowCursorCoordinates must have written
  // it first.
  wiggle.Follow(static_cast<float>(w.ShownYMin), static_cast<float>(w.ShownYMax), static_cast<float>(data.Vertical), slot,
                ShowDepthAmplitude->item(0)->text().toStdString(), "t: " + time);
}

void TFixedArray3D_Form::MagnifyAt(int32_t slot, int32_t X, int32_t Y) {
  ZoomWindowHooks& zoom = ZoomWindow3D;
  if (!zoom.ImageSize || !zoom.Draw || slot == 12) return;
  int32_t wz = 0;
  int32_t hz = 0;
  zoom.ImageSize(wz, hz);
  if (wz < 1 || hz < 1) return;
  // Copies from the work picture and not from the screen image, so marks drawn over the latter
  // aren't magnified.
  platform::QtPicture& source = ProfileImage1Work;
  // The factor gives source pixels per window pixel: a window 200 wide at 0.5 takes 100 pixels and
  // shows them at double size. The clamp keeps the patch between one pixel and the picture's
  // width.
  const int ws = std::clamp(static_cast<int>(std::lround(wz * MagnifierFactorOf(zoom))), 1, std::max(1, source.Width()));
  const int hs = std::clamp(static_cast<int>(std::lround(hz * MagnifierFactorOf(zoom))), 1, std::max(1, source.Height()));
  // Near an edge the patch stops instead of leaving the picture: X 20 with a width of 100 would
  // start at -30 and starts at 0. The cross then stays in the middle of the window and no longer
  // marks the cursor's pixel.
  const int left = std::clamp(X - ws / 2, 0, std::max(0, source.Width() - ws));
  const int top = std::clamp(Y - hs / 2, 0, std::max(0, source.Height() - hs));
  zoom.Draw([&](platform::Canvas& canvas) {
    canvas.StretchCopy({0, 0, wz, hz}, source.GetCanvas(), {left, top, left + ws, top + hs}, platform::CopyMode::Copy);
    canvas.pen = {platform::clBlack, 1};
    canvas.MoveTo(wz / 2 - 5, hz / 2);
    canvas.LineTo(wz / 2 + 6, hz / 2);
    canvas.MoveTo(wz / 2, hz / 2 - 5);
    canvas.LineTo(wz / 2, hz / 2 + 6);
  });
}

void TFixedArray3D_Form::FollowTransverse(int32_t slot, const FixedArrayCursorData& data) {
  if (slot == 12 && !FixedArray.TimeSlicesAvailable) return;
  const double distance = plot::PlotGlobals.Rotate90Degree ? data.Time : data.Distance;
  // Slot 9 is redrawn only if a section was generated, otherwise the earlier one stays in view.
  if (GenerateTransverseSection(distance)) PlotFixedArrayImage(9, FixedArray.TransverseFileName);
  // Generating and plotting may leave another file's header loaded, so slot 10 is read again for
  // the steps that follow.
  shell::ReadListedFileHeader(10);
}

void TFixedArray3D_Form::RightDrag(int32_t slot, const FixedArrayCursorData& data) {
  const FixedArrayState& a = FixedArray;
  // A position outside the slider's range is ignored, not pulled to the nearest end. Setting a new
  // value fires the slider's change handler, which does the replot.
  const auto moveTo = [](QSlider* bar, int32_t position) {
    if (position != bar->value() && position >= bar->minimum() && position <= bar->maximum()) bar->setValue(position);
  };
  if (slot == 10 || slot == 11) {
    if (!a.TimeSlicesAvailable) return;
    ProfileTrackBar->setFocus();
    // In a profile the vertical value is a time, and the slice is looked up with the smoothing
    // length times the sample increment as its time window.
    moveTo(TimeSliceTrackBar,
           FixedArraySliceAt(data.Vertical, TimeSliceSmoothing->value() * double{shell::FileHeader.TimeIncrement}));
  } else if (slot == 12 && a.TimeSlicesAvailable) {
    TimeSliceTrackBar->setFocus();
    // On the slice the vertical value is a position across the lines, so it selects the line to
    // show.
    moveTo(ProfileTrackBar, FixedArrayLineAt(data.Vertical));
  }
}

}  // namespace threed
