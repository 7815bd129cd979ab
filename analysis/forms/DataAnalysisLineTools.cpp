// The velocity adaptation and the line tools under the mouse: the curve that follows the
// cursor, the adaptation click, the line drawn from a start point (two-point, intercept and VSP
// lines, the x-distance) and the core adaptation.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>
#include <optional>
#include <utility>

#include "analysis/AnalysisState.h"
#include "analysis/CursorConversions.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "velocity/AdaptationTable.h"
#include "velocity/AdaptationVelocities.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

// The rubber band from the drag's start pixel to (x, y), drawn inverting so that drawing it
// again erases it.
void InvertedLine(platform::Canvas& canvas, int32_t x, int32_t y) {
  canvas.brush.style = platform::BrushStyle::Clear;
  // Erasing works if the second stroke has the same start pixel, end pixel and pen width as the
  // first. The drag's start pixel must therefore not move while a band is on screen.
  canvas.pen = {platform::clBlack, 2, platform::PenStyle::Solid, platform::PenMode::Not};
  canvas.MoveTo(Mouse.DragStartPixelX, Mouse.DragStartPixelY);
  canvas.LineTo(x, y);
}

// The edit the set, remove and change buttons choose, at the cursor and with the hyperbola
// panel's values; the start point is the drag's.
velocity::AdaptationEdit EditAtCursor(int32_t kind, bool add, bool remove, bool change, int32_t window, double x,
                                      double t) {
  const velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  return {.Kind = kind,
          .Add = add,
          .Delete = remove,
          .Replace = change,
          .Window = window,
          .X = static_cast<float>(x),
          .T = static_cast<float>(t),
          .StartX = static_cast<float>(Mouse.DragStartDistance),
          .StartT = static_cast<float>(Mouse.DragStartTime),
          .Velocity = h.HyperbolaVelocity,
          .Angle = h.HyperbolaAngle,
          .Radius = h.HyperbolaRadius,
          .Width = h.HyperbolaWidth};
}

}  // namespace

// Runs while the mouse moves without a drag: it restores the picture, then draws one curve at the
// cursor. Because each call starts from a restored picture, the curve needs no erasing of its own.
void TDataAnalysis::AdaptationFollower(QObject* Sender, int32_t X, int32_t Y) {
  MouseState& m = Mouse;
  m.MouseMoveCount = 0;
  HypConvertTextToInput();
  m.DragWindow = Sender == Images[2] ? 2 : 1;
  const CursorValues v = PixelToDataValues(X, Y, m.DragWindow, ReadOutContext());
  m.AdaptationCursorDistance = v.D;
  m.AdaptationCursorTime = v.T;
  // The stored entries come back with the window's picture; the curve is drawn over them.
  RestoreWithStoredAdaptations(m.DragWindow);
  // When the cursor crosses from window 1 to window 2, the curve left in window 1 has to go too: 3
  // - 2 = 1 names that window. The formula holds for windows 1 and 2, the two values DragWindow
  // can take here.
  if (m.LastAdaptationWindow != m.DragWindow) RestoreWithStoredAdaptations(3 - m.DragWindow);
  DrawActiveAdaptation(m.DragWindow, static_cast<float>(v.D), static_cast<float>(v.T));
  m.LastAdaptationWindow = m.DragWindow;
}

void TDataAnalysis::AdaptationClick(QObject* Sender, int32_t X, int32_t Y) {
  MouseState& m = Mouse;
  m.DragWindow = Sender == Images[2] ? 2 : 1;
  const CursorValues v = PixelToDataValues(X, Y, m.DragWindow, ReadOutContext());
  HypConvertTextToInput();
  m.AdaptationCursorDistance = v.D;
  m.AdaptationCursorTime = v.T;
  // The work copy goes back first so that the curve AdaptationFollower left on the picture does
  // not remain under the newly plotted entries.
  RestoreFromWorkCopy(m.DragWindow);
  UpdateAndPlotAdaptations(EditAtCursor(ChosenAdaptationKind(Line2PointsAdaptation->isChecked()),
                                        SetButton->isChecked(), RemoveButton->isChecked(), ChangeButton->isChecked(),
                                        m.DragWindow, v.D, v.T));
}

void TDataAnalysis::LineStart(QObject* Sender, int32_t X, int32_t Y) {
  MouseState& m = Mouse;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const CursorValues v = PixelToDataValues(X, Y, WindowOfSender(Sender) == 2 ? 2 : 1, ReadOutContext());
  m.DragStartDistance = v.H;
  m.DragStartTime = v.V;
  platform::Point start{X, Y};
  if (InterceptAdaptation->isChecked() || VSPAdaptation->isChecked()) {
    // Intercept and VSP lines go on from the last entry, or start at the shot at time 0.
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    const velocity::AdaptationState& a = velocity::Adaptations;
    if (a.AdaptationCount >= 1) {
      // The table counts from 1, so with three entries the last one is Points[3].
      const velocity::AdaptationPointRecord& last = a.AdaptationTable.Points[static_cast<size_t>(a.AdaptationCount)];
      m.DragStartDistance = last.Position;
      m.DragStartTime = last.Time;
    } else {
      m.DragStartDistance = VSPAdaptation->isChecked() && h.DataType == 6 ? h.ShotOffset : h.ShotPosition;
      m.DragStartTime = 0;
    }
    const velocity::AdaptationWindowView view = AdaptationViewOf(1);
    // With a reduction velocity the picture shows times shifted by distance over velocity. A start
    // at 30 with the shot at 10 and a velocity of 0.1 is drawn 200 earlier. The shift goes into
    // the pixel alone; DragStartTime keeps the full time. A velocity of 0 means no reduction and
    // must not be divided by.
    const double reduction =
        view.ReductionVelocity != 0 ? std::abs(m.DragStartDistance - h.ShotPosition) / view.ReductionVelocity : 0;
    // If no pixel comes back for the start point, the band begins at the clicked pixel, while the
    // start values remain those of the entry or the shot.
    if (const std::optional<platform::Point> pixel =
            velocity::AdaptationPixel(view, m.DragStartDistance, m.DragStartTime - reduction)) {
      start = *pixel;
    }
  } else if (g.Rotate90Degree) {
    // In a rotated view the horizontal value is the time: H = 40 and V = 12 become distance 12 and
    // time 40. The intercept and VSP branch needs no swap, because its values come from the table
    // or the header as distance and time already.
    std::swap(m.DragStartDistance, m.DragStartTime);
  }
  // The last pixel is set together with the start because LineRubberBand reads it as the end of
  // the band it has to erase.
  m.DragStartPixelX = m.DragLastPixelX = start.x;
  m.DragStartPixelY = m.DragLastPixelY = start.y;
  m.MouseDragActive = true;
}

void TDataAnalysis::LineRubberBand(QObject* Sender, int32_t X, int32_t Y) {
  const MouseState& m = Mouse;
  const int32_t window = Sender == Images[2] ? 2 : 1;
  platform::QtPicture& image = Images[static_cast<size_t>(window)]->Picture();
  // The first stroke takes the old band away, the second draws the new one. This method does not
  // move the last pixel, so the caller has to set it to X, Y before the next call or the erasing
  // stroke misses.
  InvertedLine(image.GetCanvas(), m.DragLastPixelX, m.DragLastPixelY);
  InvertedLine(image.GetCanvas(), X, Y);
  image.Repaint();
  const CursorValues v = PixelToDataValues(X, Y, window, ReadOutContext());
  // The reference makes the result land in HyperbolaVelocity in both cases. For the x-distance
  // tool that field then holds a distance: a start at 12 and a cursor at 20 give 8.
  float& measured = velocity::HyperbolaParameters.HyperbolaVelocity;
  if (SpeedDistance->isChecked()) {
    measured = static_cast<float>(std::abs(m.DragStartDistance - v.D));
  } else {
    float unitFactor = 1;
    float timeFactor = 1;
    plot::GetVelocityUnitAndFactors(unitFactor, timeFactor, shell::FileHeader.VelocityDimension, false);
    float length = 0;
    velocity::CalcApparentVelocity(m.DragStartDistance, m.DragStartTime, v.D, v.T, unitFactor, length, measured);
  }
  HypEnableOrDisablePlotOptions();
}

void TDataAnalysis::LineEnd(QObject* Sender, int32_t X, int32_t Y) {
  MouseState& m = Mouse;
  m.DragWindow = Sender == Images[2] ? 2 : 1;
  const CursorValues v = PixelToDataValues(X, Y, m.DragWindow, ReadOutContext());
  platform::QtPicture& image = Images[static_cast<size_t>(m.DragWindow)]->Picture();
  platform::Canvas& canvas = image.GetCanvas();
  // The old band is erased before the stroke to the release point. When the button is released on
  // the last band pixel, the two strokes cancel each other.
  InvertedLine(canvas, m.DragLastPixelX, m.DragLastPixelY);
  InvertedLine(canvas, X, Y);
  // InvertedLine leaves the canvas with an inverting pen of width 2; without this reset, later
  // drawing that relies on the pen would invert the picture.
  canvas.pen.mode = platform::PenMode::Copy;
  canvas.pen.width = 1;
  image.Repaint();
  m.MouseDragActive = false;
  // The pixels are cleared, but the start distance and time are kept, since EditAtCursor still
  // reads them for the edit below.
  m.DragLastPixelX = m.DragLastPixelY = 0;
  const bool line = Line2PointsAdaptation->isChecked() || SpeedDistance->isChecked();
  UpdateAndPlotAdaptations(EditAtCursor(ChosenAdaptationKind(line), SetButton->isChecked(), RemoveButton->isChecked(),
                                        ChangeButton->isChecked(), m.DragWindow, v.D, v.T));
  if (InterceptAdaptation->isChecked() || VSPAdaptation->isChecked()) {
    UpdateInterceptTimeAndEditString1ForInterceptTime(Sender, 1);
  }
}

void TDataAnalysis::CoreAdaptationClick(QObject* Sender, int32_t X, int32_t Y) {
  MouseState& m = Mouse;
  m.DragWindow = Sender == Images[2] ? 2 : 1;
  const CursorValues v = PixelToDataValues(X, Y, m.DragWindow, ReadOutContext());
  m.DragStartDistance = v.H;
  m.DragStartTime = v.V;
  RestoreFromWorkCopy(m.DragWindow);
  shell::ReadListedFileHeader(m.DragWindow);
  velocity::CoreTableState& cores = velocity::CoreTable;
  // The clicked position goes in together with SelectedCore and SelectedCoreLayer, which are then
  // used to look up the layer's values, so this call has to come before CoreLayerAt.
  PlotCores(m.DragWindow, X, Y, true, cores.SelectedCore, cores.SelectedCoreLayer);
  velocity::ConvertCoreDataToAdaptations(CoreColumns());
  const std::optional<CoreLayerValues> hit = CoreLayerAt(cores.SelectedCore, cores.SelectedCoreLayer);
  // Without a layer under the cursor, or with one that has no positive velocity, the hyperbola
  // panel keeps its values; the cores are plotted and converted by then.
  if (!hit || hit->Velocity <= 0) return;
  velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  h.HyperbolaVelocity = hit->Velocity;
  // For a core layer the angle field carries the depth. The same value is written into HypEdit4
  // before HypConvertTextToInput runs, so that the conversion does not work from the text of an
  // earlier entry.
  h.HyperbolaAngle = hit->Depth;
  HypEdit4->setText(platform::FromWin1252(plot::FloatToTextGeneral(hit->Depth, 7)));
  HypEnableOrDisablePlotOptions();
  HypConvertTextToInput();
}

}  // namespace analysis
