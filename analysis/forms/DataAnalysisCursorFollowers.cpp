// What follows the cursor besides the read-out: the single-trace window, the camera images
// (DataAnalysisCameraImages.cpp), the line and web maps,
// the cursor mark and the profile line in the other display windows, the magnifier
// (DataAnalysisMagnifier.cpp), the hodogram (in the 3D cube window for the plane "xyz"), the large cross hair (DataAnalysisCrossHair.cpp) and
// the video. All but the hodogram and the magnifier run on the beat (every PlotDelay-th move);
// a follower whose window does not exist is passed over.
#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/AnalysisState.h"
#include "analysis/ChannelGather.h"
#include "analysis/CursorConversions.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/HodogramForm.h"
#include "analysis/forms/VideoSynchroForm.h"
#include "analysis/forms/WiggleWindowForm.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "pickfiles/PickState.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "plot/AmplitudeScale.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/TraceLookups.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Cube3DForm.h"

namespace analysis {
namespace {

bool OnTheBeat() { return Mouse.MouseMoveCount % std::max(shell::GlobalSettings.PlotDelay, 1) == 0; }

bool Within(double value, double a, double b) { return value >= std::min(a, b) && value <= std::max(a, b); }

int32_t RoundToInt(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The cursor time of the primary profile; when it changes, the line map's automatic time-slice
// background shows the slice of the new time.
void FollowSliceTime(double time) {
  const bool changed = time != threed::TimeSliceTime;
  threed::TimeSliceTime = time;
  maps::TIntChoiceForm* map = maps::IntChoiceForm;
  if (!changed || map == nullptr || !map->isVisible()) return;
  if (map->LoadBackgroundBitmapAutomatic->isChecked() && map->BackgroundShown()) map->LoadBackgroundBitmapClick(time);
}

// The letter "x" of the symbol font, centred at (x, y), without a background.
void DrawCursorMark(platform::Canvas& canvas, int32_t x, int32_t y) {
  canvas.font = shell::Globals.SymbolFont;
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.TextOut(x - canvas.TextWidth("x") / 2, y - canvas.TextHeight("x") / 2 - 1, "x");
}

}  // namespace

void TDataAnalysis::CompanionWindowsMove(QObject* Sender, int32_t X, int32_t Y, const CursorValues& v) {
  const int32_t n = WindowOfSender(Sender);
  const bool beat = OnTheBeat();
  if (beat) {
    WiggleWindowFollow(Sender, X, Y, v);
    if (Sender == Images[1]) CameraImagesFollow(X, Y);
    // The maps follow the cursor while no GPS position from the serial port drives them; that
    // synchronisation is not built yet.
    LineMapFollow(Sender, X, Y);
    if (Sender == Images[1]) FollowSliceTime(v.T);
    if (gpsmap1->isChecked()) WebMapFollow(Sender, X, Y);
    if (ShowCursorInSecondWindow->isChecked() && Sender == Images[1]) CursorMarkInSplitWindows(X, Y);
    if (showxyztraceheadercoordinates1->isChecked() && profilelinewithinsecondwindow1->isChecked() &&
        plot::PlotGlobals.DataSlotCount >= 2 && Sender == Images[1]) {
      ProfileLineInSecondWindow(v);
    }
  }
  if (StatGlassButton->isChecked()) MagnifierMove(n, X, Y);
}

void TDataAnalysis::ReadTraceUnderCursor(int32_t n, int32_t X, int32_t Y) {
  CursorContext context = ReadOutContext();
  if (context.ReadAmplitude) return;
  context.ReadAmplitude = true;
  PixelToDataValues(X, Y, n, context);
}

void TDataAnalysis::WiggleWindowFollow(QObject* Sender, int32_t X, int32_t Y, const CursorValues& v) {
  TWiggleWindowForm* wiggle = WiggleWindowForm;
  if (!WiggleWindow1->isChecked() || wiggle == nullptr) return;
  wiggleFollowed_ = WiggleFollowedPlace{Sender, X, Y};
  const int32_t n = WindowOfSender(Sender);
  ReadTraceUnderCursor(n, X, Y);
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if (!(v.V >= h.StartTime && v.V <= h.StartTime + h.TimeRange)) return;
  if (h.ProfileStart != h.ProfileEnd && !Within(v.H, h.ProfileStart, h.ProfileEnd)) return;
  const int32_t view = wiggle->RadioGroup1->ItemIndex();
  if (shell::Globals.CrossholeMode && view == WiggleOtherChannels) {
    const int32_t trace = CursorReadOut.ReadOutTraceNo;
    BuildChannelGather(trace, 1);
    if (plot::PlotGlobals.DataSlotCount > 1 && plot::PlotGlobals.ShowSecondLine && wiggle->ViewSecTrace->isChecked()) {
      BuildChannelGather(trace, 2);
    }
    shell::ReadListedFileHeader(n);
  }
  const plot::SectionWindowState& s = AnalysisWindow.Win[static_cast<size_t>(n)];
  wiggle->ActualizeImage(static_cast<float>(s.ShownYMin), static_cast<float>(s.ShownYMax), static_cast<float>(v.V), n);
  // Its read-out shows the 2D window's amplitude and time.
  QListWidgetItem* amplitude = wiggle->ListBox1->item(0);
  QListWidgetItem* time = wiggle->ListBox1->item(1);
  if (view == WiggleAmplitudeSpectrum) {
    amplitude->setText(QStringLiteral("A: "));
    time->setText(QStringLiteral("f: "));
  } else {
    amplitude->setText(ShowDepthAmplitude->item(0)->text());
    QString y = ShowCoordinates->item(1)->text();
    if (y.startsWith(QStringLiteral("y: "))) y.remove(0, 3);
    time->setText(QStringLiteral("t: ") + y);
  }
}

void TDataAnalysis::WiggleWindowRefollow() {
  if (!wiggleFollowed_) return;
  const WiggleFollowedPlace place = *wiggleFollowed_;
  CursorContext context = ReadOutContext();
  context.ReadAmplitude = true;  // the trace there into the trace buffer again
  const CursorValues v = PixelToDataValues(place.X, place.Y, WindowOfSender(place.Sender), context);
  WiggleWindowFollow(place.Sender, place.X, place.Y, v);
}

void TDataAnalysis::WiggleWindow1Click() {
  TWiggleWindowForm* wiggle = WiggleWindowForm;
  if (wiggle == nullptr) return;
  if (!WiggleWindow1->isChecked()) plot::KeepWiggleScalePositive();
  WiggleWindow1->setChecked(!WiggleWindow1->isChecked());
  if (WiggleWindow1->isChecked()) {
    wiggle->show();
  } else {
    wiggle->close();
  }
}

void TDataAnalysis::LineMapFollow(QObject* Sender, int32_t X, int32_t Y) {
  maps::TIntChoiceForm* map = maps::IntChoiceForm;
  if (map == nullptr) return;
  const shell::TTraceRecord& t = shell::Traces.TraceHeader;
  const bool useZ = map->UseZCoordinates->isChecked();
  if (SpeedPick->isChecked() && (map->ShowCurrentPicks->isChecked() || map->ShowActualPicks->isChecked())) {
    map->ActualizeActPosition(t.RecX, t.RecY, true, platform::clBlue, 5);
    if (ContinuousPick->isChecked() && Mouse.ContinuousPickActive && SetButton->isChecked()) {
      map->ActualizeCurrentPicks(0, PickPanelColor(), 2);
    }
    map->update();
    return;
  }
  if (!profileline1->isChecked()) return;
  const auto positions = [&](platform::Color receiver, platform::Color shot, bool reset) {
    map->ActualizeActPosition(t.RecX, useZ ? t.RecZ : t.RecY, reset, receiver, 5);
    if (map->ShowShotPositions->isChecked()) map->ActualizeActPosition(t.ShotX, useZ ? t.ShotZ : t.ShotY, false, shot, 5);
  };
  positions(platform::clBlue, platform::clGreen, true);
  if (map->ShowSecondLinePosition->isChecked() && plot::PlotGlobals.ShowSecondLine) {
    // The trace of window 2 at the same pixel, its header read with it.
    CursorContext context = ReadOutContext();
    context.ReadAmplitude = true;
    PixelToDataValues(X, Y, 2, context);
    positions(platform::clBlack, platform::clBlue, false);
    if (Sender == Images[1]) PixelToDataValues(X, Y, 1, context);
  }
}

void TDataAnalysis::WebMapFollow(QObject*, int32_t, int32_t) {
  maps::TGPSMapForm* map = maps::GPSMapForm;
  if (map == nullptr) return;
  // The header of the Sender's trace is the current one: the read-out has just read it.
  const shell::TTraceRecord& t = shell::Traces.TraceHeader;
  map->ActualizeActPosition(t.RecX, t.RecY, false, platform::clBlack, 5, 1);
  if (map->ShowShotPositions->isChecked()) map->ActualizeActPosition(t.ShotX, t.ShotY, false, platform::clBlue, 5, 2);
}

void TDataAnalysis::CursorMarkInSplitWindows(int32_t X, int32_t Y) {
  const int32_t last = std::min(plot::PlotGlobals.DataSlotCount, AnalysisWindowCount);
  const picks::PickSetGlobals& p = picks::PickSets;
  for (int32_t n = 2; n <= std::max(last, 2); ++n) {
    RestoreFromWorkCopy(n);
    if (shell::GlobalSettings.PlotPicksOnSecondLine && p.ActLineGraphPointCount > 0 && SpeedPick->isChecked()) {
      PlotPicksInWindow(n, p.ActLineGraphPointCount, picks::PickSets.ActLineGraph, 1, p.ActLineGraphPointCount, false,
                        false, false);
    }
    platform::QtPicture& picture = Images[static_cast<size_t>(n)]->Picture();
    DrawCursorMark(picture.GetCanvas(), X, Y);
    picture.Repaint();
  }
}

void TDataAnalysis::ProfileLineInSecondWindow(const CursorValues& v) {
  RestoreFromWorkCopy(2);
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const plot::SectionWindowState& s = AnalysisWindow.Win[2];
  const double xPerPixel = g.XUnitsPerPixel[2];
  const double tPerPixel = g.YUnitsPerPixel[2];
  double across = 0;
  double down = 0;
  if (h.DataType == 0) {
    // Window 2 shows the profile line as a map: receiver x across, receiver y down.
    across = shell::Traces.TraceHeader.RecX;
    down = shell::Traces.TraceHeader.RecY;
  } else if (h.DataType == 4) {
    // A time slice: the trace of the second file whose receiver lies nearest to the cursor's
    // position, at its distance and the cursor trace's elevation.
    down = shell::Traces.TraceHeader.RecZ;
    shell::ReadListedFileHeader(2);
    int32_t trace = 0;
    double recX = 0;
    double recY = 0;
    shell::FindTraceNearestReceiverXY(v.H, v.V, trace, across, recX, recY, h.DataFileNames[2]);
    shell::ReadListedFileHeader(1);
  } else {
    return;
  }
  if (!(xPerPixel > 0) || !(tPerPixel > 0)) return;
  platform::QtPicture& picture = Images[2]->Picture();
  DrawCursorMark(picture.GetCanvas(), g.PlotMarginLeft + RoundToInt((across - s.ShownXMin) / xPerPixel),
                 g.PlotMarginTop + RoundToInt((down - s.ShownYMin) / tPerPixel));
  picture.Repaint();
}

// The hodogram follows the cursor on every move while the 3-component panel is on, its window
// exists and the plane is not "xyz"; ReadOutTraceNo becomes the first trace of the ensemble. The
// 3D cube of plane "xyz" has no hodogram of its own yet.
void TDataAnalysis::HodogramMove(QObject* Sender, const CursorValues& v) {
  if (!Speed3Comp->isChecked()) return;
  if (ThreeCompPlanes->ItemIndex() == processing::ThreeCompPlaneXYZ) {
    if (threed::Cube3DForm == nullptr || threed::CubeViewMode != 2) return;
    ThreeCompConvertTextToInput();
    threed::Cube3DForm->PlotHodogramAndTracesInto3DCube(
        shell::FileHeader.DataFileNames[1], plot::PlotHost.ThreeCompAnalysisWindow, v.V, CursorReadOut.ReadOutTraceNo, 1,
        WindowOfSender(Sender), shell::Traces.TraceHeader.FieldRecordNumber, ThreeCompAnalysisStart->ItemIndex());
    return;
  }
  if (HodogramForm == nullptr) return;
  ThreeCompConvertTextToInput();
  HodogramForm->PlotHodogramAndTracesIntoImage(shell::FileHeader.DataFileNames[1],
                                               plot::PlotHost.ThreeCompAnalysisWindow, v.V,
                                               CursorReadOut.ReadOutTraceNo, 1, WindowOfSender(Sender),
                                               shell::Traces.TraceHeader.FieldRecordNumber);
}

void TDataAnalysis::VideoFollowMove(QObject* Sender, int32_t X, int32_t Y) {
  if (!VideoFollowsProfile()) return;
  ReadTraceUnderCursor(WindowOfSender(Sender), X, Y);
  MoveVideoToTrace(CursorReadOut.ReadOutTraceNo, false);
}

}  // namespace analysis
