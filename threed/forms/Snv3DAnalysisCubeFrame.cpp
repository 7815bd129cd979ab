// What the 3D window draws over its cube: the axis cross, the frame with its labels and ticks
// (and the grey back edges), the white mask outside the cube, the cores and the picks.
#include <QCheckBox>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>
#include <numbers>
#include <optional>

#include "pickfiles/PickState.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/QtCanvas.h"
#include "plot/Axis.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/CubeAxisTicks.h"
#include "threed/CubeCores.h"
#include "threed/CubeFrame.h"
#include "threed/PickCutGeometry.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3dEffectsForm.h"
#include "threed/forms/SurfaceCanvas.h"
#include "velocity/VelocityState.h"

namespace threed {
namespace {

// Draws the layers that lie over the projected cube, in the order axis cross, white mask, frame
// with labels and ticks, cores, picks. DrawCubeOverlays stores the projection it is given in
// cubeProjection_, and the other drawing methods read that member together with cubeImageRect_, so
// the projection has to be stored before they run. They draw on a platform::Canvas and not on the
// widget, which lets the same code serve the palette surface and the true-colour overlay. World
// coordinates are taken from the panel's current values through CubeWorldFrameNow. The pick
// projection also answers which pick is nearest to the mouse, using the stored projection.
constexpr platform::Color kBackEdgeGrey = platform::RgbColor(164, 164, 164);

// Faces are numbered from 1, as the loops over 1..6 show. The fifth point repeats the first to
// close the outline, and a corner's Z pixel becomes the canvas y.
std::array<platform::Point, 5> FaceOutline(const CubeProjection& cube, const CubeImagePlace& place, int32_t face) {
  const CubeFaceRecord& f = cube.Faces[static_cast<size_t>(face)];
  std::array<platform::Point, 5> outline{};
  for (size_t k = 0; k < 4; ++k) {
    const CubePixel p = CornerPixel(cube, place, f.Corners[k]);
    outline[k] = {p.X, p.Z};
  }
  outline[4] = outline[0];
  return outline;
}

// The loop reads outline[k + 1] up to index 4, so it depends on the closing point that FaceOutline
// adds.
void OutlineFace(platform::Canvas& canvas, const std::array<platform::Point, 5>& outline) {
  for (size_t k = 0; k < 4; ++k) {
    canvas.MoveTo(outline[k].x, outline[k].y);
    canvas.LineTo(outline[k + 1].x, outline[k + 1].y);
  }
}

// The range of an axis of the cube as its ticks count it.
struct CubeAxisSpan {
  // World values at the two ends, in the unit the tick numbers show. Lo must be below Hi, or
  // DrawCubeAxisTicks draws nothing.
  double Lo = 0, Hi = 0;
  // Counts the steps between the limits, not the points: limits 1 and 101 give 100.
  int32_t Count = 0;
  // True when the values run against the normal direction of the axis. The ends stay sorted and
  // only this flag turns the order.
  bool Reversed = false;
  float* Increment = nullptr;  // the axis increment: manual in, drawn out
};

}  // namespace

// The frame is gathered anew on every call, so cores and picks follow the limits, scales and flip
// that the controls hold at that moment.
CubeWorldFrame TSnv3DAnalysis::CubeWorldFrameNow() const {
  const Analysis3DState& a = Analysis3D;
  const Axes3DState& axes = Axes3D;
  CubeWorldFrame f;
  f.OriginX = a.GridOriginX;
  f.OriginY = a.GridOriginY;
  f.OriginTime = a.GridOriginTime;
  f.IncrementX = axes.XIncrement3D;
  f.IncrementY = axes.YIncrement3D;
  f.IncrementZ = axes.ZIncrement3D;
  // The members are filled by position: minimum before maximum, for x, y and then z.
  f.Range = {Cube3DXMin->value(), Cube3DXmax->value(), Cube3DYMin->value(),
             Cube3DYmax->value(), Cube3DZmin->value(), Cube3DZmax->value()};
  f.Scales = {Cube3DScaleXEdit->value(), Cube3DScaleYEdit->value(), Cube3DScaleZEdit->value()};
  f.FlipZ = FlipZAxis->isChecked();
  f.XyzData = a.Data3DFormats[1] == XyzGridFormat;
  f.ZStart = Reader3D.ZStart3D[1];
  return f;
}

void TSnv3DAnalysis::DrawCubeOverlays(platform::PaletteSurfaceWidget* image, const CubeProjection& cube,
                                      bool previewOnly) {
  // This comes before any drawing because the frame, the mask, the axes and the picks read the
  // member and not the parameter.
  cubeProjection_ = cube;
  // The bump mapping lights the picture's whole place; only the cube's faces keep its light.
  const bool bumpMapped = !previewOnly && Effects->isChecked() && Snv3dEffectsForm != nullptr &&
                          Snv3dEffectsForm->Bumpmapping->isChecked();
  const auto drawOverCube = [&](platform::Canvas& canvas) {
    // The mask paints every pixel outside the cube white, so it goes first; later it would wipe
    // out the labels and ticks around the cube.
    if (bumpMapped) MaskOutsideCubeFaces(canvas);
    DrawCubeFrame(canvas, previewOnly || Cube3DShowBorder->isChecked());
    if (!previewOnly && CubeOverlays.CoreDataShown) PlotCoreDataIntoCube(canvas);
    // With a canvas given, the mouse position is not used, hence the two zeros.
    if (!previewOnly && CutMouse.PickModeActive && ViewPicks->isChecked()) ProjectPicksIntoCube(&canvas, 0, 0);
  };
  {
    SurfaceCanvas painter(image->DIBSurface());
    // The axis cross is drawn before the rest, so the frame, cores and picks lie over it where
    // they meet.
    if (DisplayRotationAxisBox->isChecked()) DrawRotationAxes(painter.Canvas());
    drawOverCube(painter.Canvas());
  }
  // The shaded picture lies over the cube's place: what is drawn over the cube goes onto it too.
  if (!image->TrueColorOverlay().isNull()) {
    const QRect place = image->TrueColorOverlayPlace();
    // The layer has the size of the whole widget, so the drawing code can use the same pixel
    // coordinates as on the surface. Only the overlay's place is cut out of it at the end.
    QImage layer(image->width(), image->height(), QImage::Format_RGB32);
    layer.fill(Qt::white);
    {
      // This painter ends with its block, before a canvas is opened on the same image: Qt allows
      // one active painter per paint device.
      QPainter painter(&layer);
      painter.drawImage(place, image->TrueColorOverlay());
    }
    {
      platform::QtCanvas canvas(layer);
      drawOverCube(canvas);
    }
    image->SetTrueColorOverlay(place, layer.copy(place));
  }
  image->update();
}

// Faces with the hidden corner are outlined in grey first and the others in black after them, so
// that edges shared by both kinds end up black. The front faces are drawn whatever backEdges says.
void TSnv3DAnalysis::DrawCubeFrame(platform::Canvas& canvas, bool backEdges) {
  const CubeProjection& cube = cubeProjection_;
  const CubeImagePlace& place = cubeImageRect_;
  // On a black background the frame, its labels and marks take the inverse colours, so that the
  // black lines and texts show light.
  const bool inverse = BlackBackground->isChecked();
  // Each channel is taken from 255: black becomes white, and the back edge grey 164 becomes 91.
  const auto ink = [inverse](platform::Color c) {
    return inverse ? platform::RgbColor(255 - platform::RedOf(c), 255 - platform::GreenOf(c), 255 - platform::BlueOf(c))
                   : c;
  };
  canvas.font = shell::Globals.TextFont;
  canvas.font.color = ink(canvas.font.color);
  canvas.brush = {ink(plot::PlotGlobals.TotalBackgroundColor), platform::BrushStyle::Solid};
  canvas.pen = {};
  canvas.pen.color = ink(platform::clBlack);
  if (backEdges) {
    canvas.pen.color = ink(kBackEdgeGrey);
    for (int32_t face = 1; face <= 6; ++face) {
      if (cube.Faces[static_cast<size_t>(face)].HasHiddenCorner) OutlineFace(canvas, FaceOutline(cube, place, face));
    }
    canvas.pen.color = ink(platform::clBlack);
  }
  for (int32_t face = 1; face <= 6; ++face) {
    if (!cube.Faces[static_cast<size_t>(face)].HasHiddenCorner) OutlineFace(canvas, FaceOutline(cube, place, face));
  }
  const plot::PlotOptionDialogControlState& options = plot::PlotOptionDialogControls;
  const plot::PlotOptionControlState& controls = plot::PlotOptionControls;
  const bool showAxis = options.Showaxis.Checked;
  const std::string dimension = shell::FileHeader.DistanceDimension.Str();
  // Saved after the ink colour is set, so that turned fonts made from it keep that colour and the
  // restore after each label does too.
  const platform::Font plainFont = canvas.font;
  // Measured once with the unturned font, so labels and ticks on all axes share one size.
  const int32_t letterHeight = canvas.TextHeight("x");
  for (const CubeEdgeLabel& label : CubeFrameLabels(cube, place)) {
    std::string text;
    if (label.Kind == CubeAxisKind::Z) {
      // A name typed by the user wins over the depth title, and the depth title wins over the
      // title that came with the data.
      const std::string shown = options.ZAxisName.Checked       ? controls.ZAxisEdit.Text
                                : options.UseDepthAxis3D.Checked ? "depth[" + dimension + "]"
                                                                 : Reader3D.Axis3DTitleZ;
      text = showAxis ? shown : CubeAxisLabel("z", false, false, "", dimension, label.Increasing);
    } else if (label.Kind == CubeAxisKind::X) {
      text = CubeAxisLabel("x", showAxis, options.XAxisName.Checked, controls.XAxisEdit.Text, dimension,
                           label.Increasing);
    } else {
      text = CubeAxisLabel("y", showAxis, options.YAxisName.Checked, controls.YAxisEdit.Text, dimension,
                           label.Increasing);
    }
    // The optional can stay empty, and then the label is written with the plain font.
    std::optional<platform::Font> turned;
    plot::CreateRotatedFont(plainFont, CubeLabelOrientation(label), turned);
    if (turned) canvas.font = *turned;
    // The text is measured after the turned font is set, since the origin depends on the size in
    // that font.
    const platform::Point at = CubeLabelOrigin(label, letterHeight, canvas.TextWidth(text), canvas.TextHeight(text));
    canvas.TextOut(at.x, at.y, text);
    // The ticks are drawn before the plain font returns, because DrawCubeAxisTicks takes the
    // canvas font as the label's font.
    if (showAxis) DrawCubeAxisTicks(canvas, label, letterHeight);
    canvas.font = plainFont;
  }
  // Corner number 0 means that there is no cut corner to mark. The mark is a circle reaching 4
  // pixels to each side, with a clear brush so that the cube shows through it.
  if (cubeCutCorner_ > 0 && Cube3DCutActive->isChecked() && (Cube3DShowBorder->isChecked() || backEdges)) {
    const CubePixel corner = CornerPixel(cube, place, cubeCutCorner_);
    canvas.pen.color = ink(platform::clRed);
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.Ellipse(corner.X - 4, corner.Z - 4, corner.X + 4, corner.Z + 4);
    canvas.pen.color = ink(platform::clBlack);
    canvas.brush.style = platform::BrushStyle::Solid;
  }
}

// Works out the value range of the axis, lets ChooseCubeTickFormat and CubeAxisTickValues pick the
// number format and tick values, then places and writes them. DrawCubeFrame calls it with the
// label's font set and gets that font back.
void TSnv3DAnalysis::DrawCubeAxisTicks(platform::Canvas& canvas, const CubeEdgeLabel& label, int32_t letterHeight) {
  const Analysis3DState& a = Analysis3D;
  const Axes3DState& axes = Axes3D;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  CubeAxisSpan span;
  if (label.Kind == CubeAxisKind::X) {
    // Point numbers start at 1, so point n lies at start + (n - 1) * increment. With start 0,
    // increment 0.5 and limits 1 to 101, the span is 0 to 50 and the count 100.
    span = {axes.XStart3D + (Cube3DXMin->value() - 1) * axes.XIncrement3D,
            axes.XStart3D + (Cube3DXmax->value() - 1) * axes.XIncrement3D, Cube3DXmax->value() - Cube3DXMin->value(),
            false, &g.AxisIncrementX[1]};
  } else if (label.Kind == CubeAxisKind::Y) {
    span = {axes.YStart3D + (Cube3DYMin->value() - 1) * axes.YIncrement3D,
            axes.YStart3D + (Cube3DYmax->value() - 1) * axes.YIncrement3D, Cube3DYmax->value() - Cube3DYMin->value(),
            false, &g.AxisIncrementY[1]};
  } else {
    span = {axes.TimeStart3D + (Cube3DZmin->value() - 1) * axes.ZIncrement3D,
            axes.TimeStart3D + (Cube3DZmax->value() - 1) * axes.ZIncrement3D, Cube3DZmax->value() - Cube3DZmin->value(),
            false, &g.AxisIncrementZ};
    if (a.Data3DFormats[1] == XyzGridFormat) {
      const double zStart = Reader3D.ZStart3D[1];
      span.Reversed = true;
      // The values are counted down from zStart, and the ends change places to keep Lo below Hi:
      // with zStart 100, a span of 0 to 40 becomes 60 to 100.
      span = {zStart - span.Hi, zStart - span.Lo, span.Count, true, span.Increment};
    }
    // The flip toggles the flag and does not set it, so a flip on xyz data brings back the normal
    // direction.
    if (FlipZAxis->isChecked()) span.Reversed = !span.Reversed;
    if (plot::PlotOptionDialogControls.UseDepthAxis3D.Checked) {
      float f1 = 1;
      float f2 = 1;
      shell::ShortString unit = shell::FileHeader.VelocityDimension;
      plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
      // The half turns two-way travel time into depth. With a velocity of 0.1 and f1 at 1, times 0
      // to 100 become depths 0 to 5.
      const double factor = g.DepthAxisVelocity * 0.5 * f1;
      span.Lo *= factor;
      span.Hi *= factor;
    }
  }
  // Written as a negated comparison so that a NaN span is turned away as well as an empty or
  // reversed one.
  if (!(span.Hi - span.Lo > 0) || span.Count <= 0) return;
  CubeTickRequest request;
  request.Lo = span.Lo;
  request.Hi = span.Hi;
  request.WithExponent = plot::PlotOptionControls.AxisWithExponent.Checked;
  request.ManualIncrements = plot::PlotOptionControls.ManualAxisIncrements.Checked;
  request.Increment = *span.Increment;
  request.ManualScaling = g.ManualScaling;
  request.PlotHeight = Image1->height();
  const CubeTickFormat format = ChooseCubeTickFormat(request);
  const CubeTicks ticks = CubeAxisTickValues(request, format);
  // An automatically chosen increment is stored in the shared plot options. A manual one is left
  // as the user gave it.
  if (!request.ManualIncrements && ticks.AxisIncrement > 0) *span.Increment = static_cast<float>(ticks.AxisIncrement);
  const platform::Font labelFont = canvas.font;
  double textAngle = label.Angle;
  if (CubeTickNumbersAcross(label)) {
    std::optional<platform::Font> across;
    // Font orientation is in tenths of a degree, so 900 is the same quarter turn as the pi / 2
    // taken from the text angle below. The two must change together.
    plot::CreateRotatedFont(labelFont, CubeLabelOrientation(label) - 900, across);
    if (across) canvas.font = *across;
    textAngle = label.Angle - std::numbers::pi / 2;
  }
  for (const CubeTickMark& tick :
       PlaceCubeTicks(label, ticks.Values, span.Lo, span.Hi, span.Reversed, 0.2 * letterHeight)) {
    canvas.MoveTo(tick.From.x, tick.From.y);
    canvas.LineTo(tick.To.x, tick.To.y);
    // Only the written number is multiplied by the factor; the tick's place comes from the
    // unscaled value.
    const std::string number = shell::FormatFixed(tick.Value * format.Factor, format.Precision, format.Decimals);
    const platform::Point at =
        TickNumberOrigin(label, tick.To, canvas.TextWidth(number), canvas.TextHeight(number), textAngle, 1);
    canvas.TextOut(at.x, at.y, number);
  }
  canvas.font = labelFont;
}

// Tests every pixel of the canvas against the cube's outline, so the cost grows with the picture's
// area and not with the cube's size.
void TSnv3DAnalysis::MaskOutsideCubeFaces(platform::Canvas& canvas) const {
  for (int32_t y = 0; y < canvas.Height(); ++y) {
    for (int32_t x = 0; x < canvas.Width(); ++x) {
      if (!InsideCubeOutline(cubeProjection_, cubeImageRect_, x, y)) canvas.SetPixel(x, y, platform::clWhite);
    }
  }
}

// Works on the caller's canvas: the pen gets its old colour back but width 1, and the brush is
// left solid. The font is left as the last letter set it.
void TSnv3DAnalysis::DrawRotationAxes(platform::Canvas& canvas) const {
  const platform::Pen saved = canvas.pen;
  const int32_t letterHeight = canvas.TextHeight("x");
  for (const CubeRotationAxis& axis :
       CubeRotationAxes(cubeProjection_, canvas.Width(), canvas.Height(), CubeOverlays.RotationAxesLength,
                        FlipZAxis->isChecked(), letterHeight)) {
    canvas.pen = {axis.Color, 3};
    canvas.MoveTo(axis.From.x, axis.From.y);
    canvas.LineTo(axis.To.x, axis.To.y);
    canvas.font = shell::Globals.TextFont;
    canvas.font.color = axis.Color;
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.TextOut(axis.Letter.x, axis.Letter.y, std::string(1, axis.Name));
  }
  canvas.pen = saved;
  canvas.pen.width = 1;
  canvas.brush.style = platform::BrushStyle::Solid;
}

// Has two uses. With a canvas it draws the visible picks and returns an empty result; with a null
// canvas it draws nothing and returns the pick nearest to the mouse.
CubeNearestPick TSnv3DAnalysis::ProjectPicksIntoCube(platform::Canvas* canvas, int32_t mouseX, int32_t mouseY) {
  CubeNearestPick nearest;
  // Without a positive magnification nothing is projected, and the caller gets the default result.
  if (Cube3DMagn->value() <= 0) return nearest;
  const picks::TotalLineGraphRecord& set = picks::PickSets.ActLineGraph;
  const int32_t count = picks::ValidPickCount(picks::PickSets.ActLineGraphPointCount, set);
  std::vector<CubePickPoint> points;
  for (int32_t i = 1; i <= count; ++i) {
    const auto& pick = set.LineGraphValues[static_cast<size_t>(i - 1)];
    // Every valid pick is added, even one that will not be visible, because the drawing loop uses
    // the same index for points and for LineGraphValues.
    points.push_back({pick.SourceX, pick.SourceY, pick.Time});
  }
  const CubeWorldFrame frame = CubeWorldFrameNow();
  const bool full = Cube3DFullPlanes->isChecked();
  if (canvas == nullptr) {
    return NearestPickInCube(cubeProjection_, cubeImageRect_, cubeBuffers_, frame, points, full, mouseX, mouseY);
  }
  for (size_t k = 0; k < points.size(); ++k) {
    const CubePickPlace p = PlacePickInCube(cubeProjection_, cubeImageRect_, cubeBuffers_, frame, points[k], full);
    if (!p.Visible) continue;
    threed::DrawPickMarker(*canvas, p.Pixel.X, p.Pixel.Z, false, set.LineGraphValues[k].Code,
                           shell::GlobalSettingsControls.PickSymbols.ItemIndex, plot::PlotGlobals.Rotate90Degree,
                           shell::Globals.SymbolFont, CutMouse.PickMarks);
  }
  return nearest;
}

// Draws each core as a chain of pieces from the origin time downwards, each piece in the colour of
// its layer.
void TSnv3DAnalysis::PlotCoreDataIntoCube(platform::Canvas& canvas) {
  const CoreLayerRules rules = CoreLayerRulesNow();
  const CubeWorldFrame frame = CubeWorldFrameNow();
  const platform::Pen saved = canvas.pen;
  for (velocity::CoreDataRecord& core : velocity::CoreTable.Cores) {
    if (core.NumberOfLayers <= 0) continue;
    // The first layer starts at the origin time. With origin 0 and bases at 10 and 25, the pieces
    // run from 0 to 10 and from 10 to 25.
    CubeWorldPoint previous{core.X, core.Y, frame.OriginTime};
    for (const CoreLayerBase& layer : CoreLayerBases(core, rules)) {
      const CubeWorldPoint base{core.X, core.Y, layer.Base};
      canvas.pen = {CutMouse.PickMarks.CodeColors[static_cast<size_t>(layer.Slot)], 3};
      const std::vector<platform::LineSegment> pieces =
          CubeCoreSegments(cubeProjection_, cubeImageRect_, cubeBuffers_, frame, previous, base);
      if (!pieces.empty()) canvas.Segments(pieces);
      // Moves on even when no piece was drawn, so the next layer still starts at this layer's
      // base.
      previous = base;
    }
  }
  canvas.pen = saved;
  canvas.pen.width = 1;
}

}  // namespace threed
