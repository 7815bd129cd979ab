// The modelling window's velocity line: with "v-adapt." down a line dragged in the travel-time
// picture shows its apparent velocity in the read-out and leaves it written at its middle.
#include <QAction>
#include <QToolButton>

#include "modelling/ModellingState.h"
#include "modelling/ReducedLineTime.h"
#include "modelling/forms/ModellingForm.h"
#include "platform/qt/ImageControl.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "velocity/AdaptationVelocities.h"

namespace modelling {
namespace {

// Measures an apparent velocity from a line dragged in the travel-time picture. Pressing the
// button stores the start in pixels and in distance and time, moving redraws the line and computes
// the velocity, and releasing leaves the line with the value at its middle. The three steps share
// velocityLine_, whose active flag is set on pressing and cleared on release. The tool button is
// the switch the mouse handlers ask; the menu item follows it.
constexpr int32_t TravelTimePicture = 2;
constexpr int VelocityReadoutLine = 3;

}  // namespace

void TModellingForm::velocityadaptation1Click(QObject* sender) {
  // The menu item works by toggling the button and then copies the button's state, so the two
  // cannot drift apart.
  if (sender == velocityadaptation1) Line2PointsAdaptation->toggle();
  velocityadaptation1->setChecked(Line2PointsAdaptation->isChecked());
}

void TModellingForm::Line2PointsAdaptationClick() { velocityadaptation1->setChecked(Line2PointsAdaptation->isChecked()); }

// Drawing the same line a second time restores the pixels underneath, and that is how the line is
// erased. Pen and brush are set on each call so that both passes cover the same pixels.
void TModellingForm::DrawVelocityLine(int32_t X, int32_t Y) {
  platform::Canvas& canvas = Image2->Picture().GetCanvas();
  canvas.brush.style = platform::BrushStyle::Clear;
  // A black pen in not-xor mode inverts what it covers.
  canvas.pen = {platform::clBlack, 2, platform::PenStyle::Solid, platform::PenMode::Not};
  canvas.MoveTo(velocityLine_.StartX, velocityLine_.StartY);
  canvas.LineTo(X, Y);
}

// With a reduced time axis the slope on the screen is not the true one, so the time at the line's
// end is converted back relative to its start before the velocity is computed.
float TModellingForm::UnreducedLineTime(float distance, float time) const {
  if (!plot::PlotGlobals.UseReductionVelocity) return time;
  return UnreducedLineEndTime(velocityLine_.StartDistance, velocityLine_.StartTime, distance, time,
                              ModelPlot.ReductionVelocity);
}

void TModellingForm::Image2MouseDown(int32_t X, int32_t Y) {
  float distance = 0;
  float time = 0;
  ShowCursorPosition(TravelTimePicture, X, Y, distance, time);
  if (!Line2PointsAdaptation->isChecked()) return;
  // The last point begins as the start point, so the first move has only a zero-length line to
  // erase.
  velocityLine_ = {true, X, Y, X, Y, distance, time};
}

void TModellingForm::Image2MouseMove(int32_t X, int32_t Y) {
  float distance = 0;
  float time = 0;
  ShowCursorPosition(TravelTimePicture, X, Y, distance, time);
  if (Line2PointsAdaptation->isChecked() && velocityLine_.AdaptLineActive) {
    DrawVelocityLine(velocityLine_.LastX, velocityLine_.LastY);  // the last line goes
    DrawVelocityLine(X, Y);
    Image2->update();
    float unitFactor = 1;
    float timeFactor = 1;
    shell::ShortString unit;
    plot::GetVelocityUnitAndFactors(unitFactor, timeFactor, unit, false);
    float length = 0;
    velocity::CalcApparentVelocity(velocityLine_.StartDistance, velocityLine_.StartTime, distance,
                                   UnreducedLineTime(distance, time), unitFactor, length,
                                   shell::Globals.AdaptedVelocity);
    SetReadoutLine(VelocityReadoutLine, "v: " + shell::FloatToTextShort(shell::Globals.AdaptedVelocity));
  }
  // Stored after drawing, because the erasing above still needs the previous end point.
  velocityLine_.LastX = X;
  velocityLine_.LastY = Y;
}

void TModellingForm::Image2MouseUp(int32_t X, int32_t Y) {
  float distance = 0;
  float time = 0;
  ShowCursorPosition(TravelTimePicture, X, Y, distance, time);
  if (!Line2PointsAdaptation->isChecked() || !velocityLine_.AdaptLineActive) return;
  DrawVelocityLine(velocityLine_.LastX, velocityLine_.LastY);
  DrawVelocityLine(X, Y);
  platform::Canvas& canvas = Image2->Picture().GetCanvas();
  // The picture's canvas is shared, so the inverting pen is set back to plain copying at width 1
  // before the label and later drawing.
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.pen.mode = platform::PenMode::Copy;
  canvas.pen.width = 1;
  velocityLine_.AdaptLineActive = false;
  velocityLine_.LastX = velocityLine_.LastY = 0;
  const int32_t x0 = velocityLine_.StartX;
  const int32_t y0 = velocityLine_.StartY;
  // The middle in whole pixels: from 100 to 201 it is 101 / 2 + 100 = 150, and dragged the other
  // way -50 + 201 = 151.
  canvas.TextOut((X - x0) / 2 + x0, (Y - y0) / 2 + y0, shell::FloatToTextShort(shell::Globals.AdaptedVelocity));
  canvas.brush.style = platform::BrushStyle::Clear;
  Image2->update();
}

}  // namespace modelling
