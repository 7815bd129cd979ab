// The 3D window's cube view: its view controls, the switch into the view, the drawing of the
// cube (the filled faces or their grey preview box, the cuts inside it and the corner cut
// away), the turn by mouse drag and the cube settings file.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "plot/ColorBar.h"
#include "plot/ColorMapping.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "shell/state/ShellState.h"
#include "threed/CubeCutPlan.h"
#include "threed/CubeCutPlotting.h"
#include "threed/CubeCuts.h"
#include "threed/CubeDepthShading.h"
#include "threed/CubeParameterFile.h"
#include "threed/IndividualCut.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

constexpr uint8_t kCubeOutlineIndex = 1;    // black in the window palette
// Added to a sample's colour index to find its palette entry: index 0 reads entry 10 and index -3
// entry 7.
constexpr uint8_t kCubeZeroValueIndex = 10;  // the colour of the value 0
constexpr float kDegToRad = 0.017453292F;

// The axis of a face (1 x, 2 y, 3 z) and the sample it lies on.
struct FacePlane {
  int32_t Kind = 0;
  int32_t Sample = 0;
};
// Follows the numbering of the projected faces: 1 and 2 lie across y, 3 and 4 across x with the
// upper end first, 5 and 6 across z. The caller counts from 1 to 6, so the default is face 6.
FacePlane PlaneOfFace(int32_t face, const CubeRange& r) {
  switch (face) {
    case 1: return {2, r.YMin};
    case 2: return {2, r.YMax};
    case 3: return {1, r.XMax};
    case 4: return {1, r.XMin};
    case 5: return {3, r.ZMin};
    default: return {3, r.ZMax};
  }
}

// Exclusion is off, so front and back can be down together or both up.
QToolButton* PlaneButton(QWidget* parent, const char* caption) {
  auto* button = new QToolButton(parent);
  button->setText(QString::fromLatin1(caption));
  button->setCheckable(true);
  button->setAutoExclusive(false);
  return button;
}

// The range is set before the value because a box cuts a value down to the range it has. Nothing
// is connected yet, so building a box starts no redraw.
QSpinBox* CubeSpin(QWidget* parent, int32_t low, int32_t high, int32_t step, int32_t value) {
  auto* box = new QSpinBox(parent);
  box->setRange(low, high);
  box->setSingleStep(step);
  box->setValue(value);
  box->setKeyboardTracking(false);  // a typed number is taken when the edit is left
  return box;
}

// The picture of the cube surface stretched onto the placed cube: each image pixel takes the
// surface pixel it lies over; surface pixels that show nothing (index 0) leave the image.
void ComposeCubePicture(const platform::PaletteSurface& cube, platform::PaletteSurface& image,
                        const CubeImagePlace& place) {
  // Both edges of the place belong to the cube, hence the 1: from 100 to 299 there are 200
  // columns.
  const int32_t width = place.Right - place.Left + 1;
  const int32_t height = place.Bottom - place.Top + 1;
  if (width <= 0 || height <= 0 || cube.Width() <= 0 || cube.Height() <= 0) return;
  // Runs over the part of the cube that lies inside the image; a magnified cube may reach beyond
  // it.
  for (int32_t y = std::max(place.Top, 0); y <= std::min(place.Bottom, image.Height() - 1); ++y) {
    // The product is formed in 64 bits so that large pictures do not overflow. With 50 source rows
    // on 100 image rows, row 99 reads source row 49, the last one.
    const auto sourceRow = static_cast<int32_t>(int64_t{y - place.Top} * cube.Height() / height);
    for (int32_t x = std::max(place.Left, 0); x <= std::min(place.Right, image.Width() - 1); ++x) {
      const auto sourceX = static_cast<int32_t>(int64_t{x - place.Left} * cube.Width() / width);
      // Rows of the place and of the source count from the opposite end to the rows of the
      // surfaces, so both are turned over.
      const uint8_t index = cube.ReadPixel(sourceX, cube.Height() - 1 - sourceRow);
      if (index != 0) image.SetPixel(x, image.Height() - 1 - y, index);
    }
  }
}

// The filled faces of the placed cube as polygons: grey with a black edge in the preview.
void DrawFilledFaces(const CubeProjection& cube, const CubeImagePlace& place, platform::PaletteSurface& image,
                     bool fill) {
  for (int32_t face = 1; face <= 6; ++face) {
    const CubeFaceRecord& f = cube.Faces[static_cast<size_t>(face)];
    if (!f.Fill) continue;
    std::array<platform::Point, 5> polygon{};
    for (size_t k = 0; k < 4; ++k) {
      const CubePixel p = CornerPixel(cube, place, f.Corners[k]);
      polygon[k] = {p.X, image.Height() - 1 - p.Z};
    }
    // Repeats the first corner, so the loop over four edges closes the outline.
    polygon[4] = polygon[0];
    if (fill) image.FillPolygon(polygon, kCubePreviewGreyIndex);
    for (size_t k = 0; k < 4; ++k) {
      image.DrawLine(polygon[k].x, polygon[k].y, polygon[k + 1].x, polygon[k + 1].y, kCubeOutlineIndex);
    }
  }
}

}  // namespace

// Creates the controls of the view row by row from firstRow and connects them at the end. Nearly
// all lead to SBAngXChange, which decides between preview and full picture.
void TSnv3DAnalysis::CreateCubeViewControls(QGridLayout* grid, int32_t firstRow) {
  QWidget* panel = Cube3DOptions;
  int32_t row = firstRow;
  // Holds the addresses of the member pointers, so one loop can create each bar with its number
  // label and store both in the window.
  const std::array<std::pair<QScrollBar**, QLabel**>, 3> angles{
      {{&SBAngX, &NLabAlpha}, {&SBAngY, &NLabBeta}, {&SBAngZ, &NLabGamma}}};
  // The same angles that SBAngXChange sets for an unflipped z-axis; the two places should agree.
  const std::array<int32_t, 3> defaultAngles{20, 0, 20};
  const char* angleNames[] = {"angle x", "angle y", "angle z"};
  for (size_t k = 0; k < 3; ++k) {
    *angles[k].first = new QScrollBar(Qt::Horizontal, panel);
    (*angles[k].first)->setRange(0, 360);
    (*angles[k].first)->setValue(defaultAngles[k]);
    *angles[k].second = new QLabel(QString::number(defaultAngles[k]), panel);
    grid->addWidget(new QLabel(QString::fromLatin1(angleNames[k]), panel), row, 0);
    grid->addWidget(*angles[k].first, row, 1);
    grid->addWidget(*angles[k].second, row, 2);
    // Connected after the start value is set, so creating a bar does not draw.
    connect(*angles[k].first, &QScrollBar::valueChanged, this, [this, bar = *angles[k].first] { SBAngXChange(bar); });
    ++row;
  }
  const std::array<std::pair<QSpinBox**, const char*>, 3> scales{
      {{&Cube3DScaleXEdit, "scaleX"}, {&Cube3DScaleYEdit, "scaleY"}, {&Cube3DScaleZEdit, "scaleZ"}}};
  for (const auto& [box, caption] : scales) {
    *box = CubeSpin(panel, 1, 100, 1, 1);
    grid->addWidget(new QLabel(QString::fromLatin1(caption), panel), row, 0);
    grid->addWidget(*box, row++, 1);
  }
  Cube3DMagn = CubeSpin(panel, 10, 500, 5, 100);
  grid->addWidget(new QLabel(QStringLiteral("magnification (%): "), panel), row, 0);
  grid->addWidget(Cube3DMagn, row++, 1);
  FlipZAxis = new QCheckBox(QStringLiteral("flip z-axis"), panel);
  Cube3DActualize = new QCheckBox(QStringLiteral("update"), panel);
  grid->addWidget(FlipZAxis, row, 0);
  grid->addWidget(Cube3DActualize, row++, 1);
  Cube3DFrontPlanes = PlaneButton(panel, "front");
  Cube3DBackPlanes = PlaneButton(panel, "back");
  Cube3DFrontPlanes->setChecked(true);
  Cube3DPlotButton = new QPushButton(QStringLiteral("plot"), panel);
  grid->addWidget(Cube3DFrontPlanes, row, 0);
  grid->addWidget(Cube3DBackPlanes, row, 1);
  grid->addWidget(Cube3DPlotButton, row++, 2);
  Save3DCubeParameters = new QToolButton(panel);
  Save3DCubeParameters->setText(QStringLiteral("save"));
  Save3DCubeParameters->setToolTip(QStringLiteral("save the cube parameters"));
  Get3DCubeParameters = new QToolButton(panel);
  Get3DCubeParameters->setText(QStringLiteral("load"));
  Get3DCubeParameters->setToolTip(QStringLiteral("load the cube parameters"));
  grid->addWidget(Save3DCubeParameters, row, 0);
  grid->addWidget(Get3DCubeParameters, row, 1);
  // Must come before the loop below, which also connects the range boxes; these are not created in
  // this method itself.
  CreateCubeDrawingControls(grid);

  for (QSpinBox* box : {Cube3DScaleXEdit, Cube3DScaleYEdit, Cube3DScaleZEdit, Cube3DMagn, Cube3DXMin, Cube3DXmax,
                        Cube3DYMin, Cube3DYmax, Cube3DZmin, Cube3DZmax}) {
    connect(box, &QSpinBox::valueChanged, this, [this, box] { SBAngXChange(box); });
  }
  // clicked comes from the user and not from setChecked, so loading a stored flip does not set the
  // preset angles.
  connect(FlipZAxis, &QCheckBox::clicked, this, [this] { SBAngXChange(FlipZAxis); });
  connect(Cube3DPlotButton, &QPushButton::clicked, this, [this] { PlotButtonClick(Cube3DPlotButton); });
  connect(Save3DCubeParameters, &QToolButton::clicked, this, [this] { Save3DCubeParametersClick(); });
  connect(Get3DCubeParameters, &QToolButton::clicked, this, [this] { Get3DCubeParametersClick(); });
}

// Leaves the scroll, windows and XYZ views for the cube. The flags are set first because the
// updates of controls and windows below go by them.
void TSnv3DAnalysis::SpeedButton19Click(QObject* sender) {
  Analysis3DState& a = Analysis3D;
  a.ScrollMode = a.WindowsMode = false;
  a.CubeMode = true;
  CutView.XYZCutsMode = false;
  SpeedButton25->setChecked(false);
  ExportAuto->setChecked(false);
  ExportGroupBox->setEnabled(false);
  // Cleared in the plot settings and in the option dialog alike, so that the dialog does not show
  // a state that is not in force.
  plot::PlotGlobals.TraceNormalize = false;
  plot::PlotOptionDialogControls.Tracenormalize.Checked = false;
  plot::PlotOptionDialogControls.PointmodeScale.ItemIndex = 0;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Cells and zoomed windows leave their own scales and offsets behind; the cube needs the whole
  // image.
  g.XScale = g.YScale = 1;
  CutViewState& v = CutView;
  v.WindowOffsetX = v.WindowOffsetY = 0;
  v.ZoomedPlot = false;
  Update3DViewControls(sender, 1, 1, 1, 1);
  Show3DStateInControls();
  ShowCubeControlsOfTheModes();
  Arrange3DImageWindows();
  // The switch draws the whole cube once; the controls then draw as "update" says.
  RedrawCubes(false);
}

// The common handler of the cube's bars and boxes. It redraws the grey preview, or the full
// picture when "update" is ticked.
void TSnv3DAnalysis::SBAngXChange(QObject* sender) {
  if (sender == FlipZAxis) {
    const bool flip = FlipZAxis->isChecked();
    // Three bars change at once. The lock holds back their signals, and one redraw follows below.
    const bool busy = cubeRedrawBusy_;
    cubeRedrawBusy_ = true;
    SBAngX->setValue(flip ? 200 : 20);
    SBAngY->setValue(0);
    SBAngZ->setValue(flip ? 70 : 20);
    cubeRedrawBusy_ = busy;
  }
  // Reached with the lock set while a whole set of values is being changed or a cube is being
  // drawn; whoever set the lock takes care of the redraw.
  if (cubeRedrawBusy_) return;
  Show3DStateInControls();
  ShowCubeControlsOfTheModes();
  RedrawCubes(!Cube3DActualize->isChecked());
}

// The second array serves window 1 only for slices, and only when slices come from it. The result
// is a reference, so the large array is not copied.
processing::T3DSmallIntArray& TSnv3DAnalysis::CubeDataOfWindow1() {
  const Analysis3DState& a = Analysis3D;
  return a.SlicesFromSecondArray && a.SlicesMode ? Secondary3DData : Primary3DData;
}

// Draws the cube into window 1 and, if open, window 2. The lock matters during the drawing too:
// the watched display in PlotCubeCuts handles pending events, and a moved angle bar would
// otherwise start a second drawing inside the first.
void TSnv3DAnalysis::RedrawCubes(bool previewOnly) {
  if (!Analysis3D.CubeMode) return;
  cubeRedrawBusy_ = true;
  Plot3DCube(Image1, CubeDataOfWindow1(), 1, previewOnly);
  if (Second3DFile->isChecked()) Plot3DCube(Image2, Secondary3DData, 2, previewOnly);
  cubeRedrawBusy_ = false;
}

// Projects the cube, finds its place in the image and stops there for the preview. The full
// picture draws the outer faces, then the cuts, then the pick surfaces into a separate surface
// with a depth buffer, brings the result into the image and adds effects and overlays.
void TSnv3DAnalysis::Plot3DCube(platform::PaletteSurfaceWidget* image, const processing::T3DSmallIntArray& data,
                                int32_t windowIndex, bool previewOnly) {
  const Analysis3DState& a = Analysis3D;
  const Axes3DState& axes = Axes3D;
  // The watched display stops on this flag; left set from an earlier run it would end the new one
  // after the first cut.
  platform::CancelProcessing = false;
  if (!a.Primary3DFileLoaded) return;
  if (!Cube3DScrollPlanes->isChecked()) ScrollMemo->clear();
  NLabAlpha->setText(QString::number(SBAngX->value()));
  NLabBeta->setText(QString::number(SBAngY->value()));
  NLabGamma->setText(QString::number(SBAngZ->value()));
  CutViewState& v = CutView;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // The cube has no axes at the border and takes the whole image.
  v.PlotMarginLeft3D = g.PlotMarginRight = g.PlotMarginTop = g.PlotMarginBottom = 0;
  v.TraceInterpolationFactor = v.SampleInterpolationFactor = 1;
  if (g.XScale <= 0) g.XScale = 1;
  if (g.YScale <= 0) g.YScale = 1;
  CutPlotCall call;
  call.Image = image;
  call.Box = windowIndex == 2 ? ScrollBox2 : ScrollBox1;
  // Without a usable image size nothing is drawn.
  if (!SizeWindowImage(call, 0, 0)) return;
  platform::PaletteSurface& picture = image->DIBSurface();
  picture.Clear();
  // A shaded picture from an earlier plot would otherwise go on covering the new one.
  image->ClearTrueColorOverlay();

  const CubeRange range{Cube3DXMin->value(), Cube3DXmax->value(), Cube3DYMin->value(),
                        Cube3DYmax->value(), Cube3DZmin->value(), Cube3DZmax->value()};
  const CubeScales scales{Cube3DScaleXEdit->value(), Cube3DScaleYEdit->value(), Cube3DScaleZEdit->value()};
  const CubeAngles angles{static_cast<float>(SBAngX->value()), static_cast<float>(SBAngY->value()),
                          static_cast<float>(SBAngZ->value())};
  const float magnification = static_cast<float>(Cube3DMagn->value()) * 0.01F;
  const bool keepCorner = CubeCutKeepCornerPoint->isChecked();
  // 0 stands for no corner; PlotCubeCuts accepts 1 to 8.
  if (!keepCorner) cubeCutCorner_ = 0;
  CubeProjection cube = ProjectCube(range, scales, angles, magnification, keepCorner, cubeCutCorner_);
  BuildCubeFaces(cube, Cube3DBackPlanes->isChecked(), FlipZAxis->isChecked());
  // Kept in the window object because ShowShadedCube needs the same place later.
  cubeImageRect_ = PlaceCubeInImage(cube, picture.Width(), picture.Height());
  if (previewOnly) {
    DrawFilledFaces(cube, cubeImageRect_, picture, true);
    DrawCubeOverlays(image, cube, true);
    image->update();
    return;
  }

  const bool full = Cube3DFullPlanes->isChecked();
  const bool pickSurfaces = Picksfor3Dfile1->isChecked() && PickSurfaceVolume.Size1() > 1;
  CubeVoxelSettings settings;
  settings.Scales = scales;
  settings.Range = range;
  settings.Grid = {axes.XCount3D,      axes.YCount3D,     axes.ZCount3D,      axes.XIncrement3D, axes.YIncrement3D,
                   axes.ZIncrement3D,  a.GridOriginX,     a.GridOriginY,      a.GridOriginTime,  true};
  settings.FlipZ = FlipZAxis->isChecked();
  settings.Hide = Cube3DHide->isChecked();
  settings.MapElement = windowIndex == 2 ? 4 : 3;
  // A setting of 200 gives 0.5: the cube is drawn at half size and stretched afterwards, which
  // means fewer pixels to fill. The full display and pick surfaces stay at full size, as do
  // settings up to 100.
  settings.FillScale = full || pickSurfaces || Cube3DScale->value() <= 100 ? 1.0F : 100.0F / static_cast<float>(Cube3DScale->value());
  settings.Values = {Cube3DValueRangeBox->ItemIndex(), cubeMinValue_, cubeMaxValue_, {}, RangePickFillTraces->value()};
  settings.ScrollDown = Cube3DScrollPlanes->isChecked();
  if (SpeedButton24->isChecked()) {
    // The plane is copied into the function, so this plot keeps one plane throughout.
    settings.OnIndividualCut = [plane = IndividualCut.Plane](int32_t x, int32_t y, int32_t z) {
      return OnIndividualCut(plane, x, y, z);
    };
  }
  settings.ColorIndexOf = [](float value) { return plot::ValueToColorIndex(value, 0, 0, false, 0); };
  // Large plots tell their progress in the scroll memo.
  settings.Progress = [this](const std::string& line) { ScrollMemo->setPlainText(QString::fromStdString(line)); };
  // The depth shading rebuilds the picture in 24-bit colour from the colours of the samples.
  settings.ShadingPath = (full && settings.Hide && Cube3DShading->isChecked()) || pickSurfaces;
  const platform::PaletteTable palette = picture.Palette();
  // Refers to the palette above, which therefore has to live as long as the settings are used. The
  // shifted index is held to the table: -15 gives entry 0 and 250 gives entry 255.
  settings.PaletteColorOf = [&palette](int32_t index) {
    const platform::PaletteEntry& e = palette[static_cast<size_t>(std::clamp(index + kCubeZeroValueIndex, 0, 255))];
    return platform::RgbColor(e.red, e.green, e.blue);
  };
  // Units count from 0, hence the added 1: a width of 99 at scale 0.5 makes 50 pixels.
  const auto surfaceSide = [&](int32_t units) {
    return static_cast<int32_t>(std::lround(static_cast<float>(units + 1) * settings.FillScale));
  };
  // Index 0 counts as empty when the picture is composed. With the background option the surface
  // starts in the colour of the value 0 instead, so the whole rectangle of the cube is covered.
  cubeSurface_.Resize(surfaceSide(cube.Width), surfaceSide(cube.Height),
                      plot::PlotOptionControls.UseBackgroundColorFor0Value.Checked ? kCubeZeroValueIndex : 0);
  cubeBuffers_.Reset(cube.Width, cube.Height, settings.Hide, settings.ShadingPath, true);
  const bool facesShown = Cube3DFrontPlanes->isChecked() || Cube3DBackPlanes->isChecked();
  // With neither front nor back planes chosen no outer face is drawn and the cuts stand alone.
  for (int32_t face = 1; face <= 6 && facesShown; ++face) {
    if (!cube.Faces[static_cast<size_t>(face)].Fill) continue;
    const FacePlane plane = PlaneOfFace(face, range);
    const CubePlotBox box = CubeCutBox(plane.Kind, plane.Sample, range, scales, false);
    PlotCubePoints(box, data, cube, settings, cubeSurface_, cubeBuffers_, true);
  }
  // After the outer faces, since for a cut-away corner the depth buffer is cleared and the cut
  // faces go on top.
  PlotCubeCuts(cube, settings, data);
  if (pickSurfaces) PlotPickSurfacesIntoCube(cube, settings);
  // Refills the image at its present size with black. This has to happen before the cube is put
  // in, as it wipes everything drawn so far.
  if (BlackBackground->isChecked()) picture.Resize(picture.Width(), picture.Height(), kCubeOutlineIndex);
  if (settings.ShadingPath) {
    ShowShadedCube(*image, cube);
  } else {
    ComposeCubePicture(cubeSurface_, picture, cubeImageRect_);
  }
  const CubeImagePlace& place = cubeImageRect_;
  // Before the overlays, so that the effects work on the data and not on lines and marks drawn
  // over it.
  ApplyImageEffectsToWindow({place.Left, place.Top, place.Right, place.Bottom}, image);
  DrawCubeOverlays(image, cube, false);
  if (ShowColorBars->isChecked()) {
    platform::QtPicture& bar = ColorBarsImage->Picture();
    plot::DrawColorBar(bar.GetCanvas(), platform::clBtnFace, 0, 0, bar.Width(), bar.Height(), "AMPLITUDE");
    ColorBarsImage->update();
  }
  image->update();
  // Comes last so that the frame holds the finished picture. The preview has returned earlier and
  // gives no frame.
  GrabMovieFrame();
}

// Collects the cut settings of the controls into one request, has it planned into boxes and draws
// these into the surface and depth buffer already holding the outer faces.
void TSnv3DAnalysis::PlotCubeCuts(const CubeProjection& cube, const CubeVoxelSettings& faceSettings,
                                  const processing::T3DSmallIntArray& data) {
  const Analysis3DState& a = Analysis3D;
  const int32_t corner = cubeCutCorner_;
  const std::array<int32_t, 3> sizes{CubeCutSizeX->value(), CubeCutSizeY->value(), CubeCutSizeZ->value()};
  // A corner can be cut away only with an extent along all three axes; one size of 0 switches the
  // cut off.
  const bool sizesSet = sizes[0] > 0 && sizes[1] > 0 && sizes[2] > 0;
  const bool cornerSet = corner >= 1 && corner <= 8;
  CubeCutRequest request;
  // The first button that is down wins, so front and back together count as front.
  request.Mode = Cube3DFrontPlanes->isChecked()    ? CubePlaneMode::Front
                 : Cube3DBackPlanes->isChecked()   ? CubePlaneMode::Back
                 : Cube3DScrollPlanes->isChecked() ? CubePlaneMode::Scroll
                 : Cube3DSinglePlanes->isChecked() ? CubePlaneMode::Single
                 : Cube3DFullPlanes->isChecked()   ? CubePlaneMode::Full
                                                   : CubePlaneMode::None;
  request.Range = faceSettings.Range;
  request.Scales = faceSettings.Scales;
  request.CutComplete = cornerSet && Cube3DCutActive->isChecked() && sizesSet;
  if (cornerSet) {
    request.Carved = CarveCubeCorner(cube.Corners[static_cast<size_t>(corner)], sizes[0], sizes[1], sizes[2],
                                     faceSettings.Range);
  }
  request.Lists = {Cube3DXcutsEdit->text().toStdString(), Cube3DycutsEdit->text().toStdString(),
                   Cube3DZCutsEdit->text().toStdString()};
  request.ListStep = Cube3DStepEdit->value();
  // The list counts from 0 and the kinds from 1; with no entry selected, -1 becomes 0 and is
  // raised to kind 1.
  request.FullKind = std::clamp(Cube3DFullInterpolBox->ItemIndex() + 1, 1, 3);
  // Slider position 12 with a step of 5 shows cut 60.
  request.ScrollCut = TrackBar2->value() * Cube3DScrollEdit->value();  // the cube view's cut step
  request.ScrollKind = a.XCutsMode ? 1 : a.YCutsMode ? 2 : 3;
  if (!CubeDrawsCuts(request)) return;

  // A copy, because the contour choice belongs to the cuts and must not reach the caller's
  // settings.
  CubeVoxelSettings settings = faceSettings;
  const bool singles = request.Mode == CubePlaneMode::Single || request.Mode == CubePlaneMode::Scroll;
  // Single and scrolled cuts have their own contour box; the cut-away corner uses another one and
  // needs a valid corner with sizes.
  settings.Contour = singles ? Cube3DContour->isChecked() : cornerSet && sizesSet && Cube3DContourCut->isChecked();
  const bool cutMode = request.Mode == CubePlaneMode::Front || request.Mode == CubePlaneMode::Back;
  // The cut faces are drawn over the outer faces.
  if (cutMode) std::fill(cubeBuffers_.Depth.begin(), cubeBuffers_.Depth.end(), settings.Hide ? 1e20F : 0.0F);
  const bool full = request.Mode == CubePlaneMode::Full;
  std::vector<CubeCutJob> jobs;
  for (const PlannedCubeCut& cut : PlanCubeCuts(request)) {
    // When slices come from the second array, z-cuts read it, cuts of kind 4 do so in slices mode,
    // and the full display does so if the envelope is chosen. The remaining cuts read the first
    // array.
    const bool second = a.SlicesFromSecondArray &&
                        (cut.Kind == 3 || (cut.Kind == 4 && a.SlicesMode) || (full && UseEnvelopeData->isChecked()));
    const processing::T3DSmallIntArray* array =
        !a.SlicesFromSecondArray ? &data : second ? &Secondary3DData : &Primary3DData;
    // A job keeps a pointer to its array, so the arrays must stay in place until the drawing is
    // done.
    jobs.push_back({cut.Box, array});
  }
  // The parallel way is the normal one; the cut-by-cut way below is for the full display when the
  // user wants to watch it.
  if (!(full && Cube3DFullShowBox->isChecked())) {
    PlotCubeCutsInParallel(jobs, cube, settings, cubeSurface_, cubeBuffers_, true);
    return;
  }
  // Watched in the processing box: cut by cut, with Cancel seen between the cuts.
  platform::Progress& progress = platform::CurrentProgress();
  const auto count = static_cast<int32_t>(jobs.size());
  progress.Start("3D-cube full display\n ", count);
  int32_t drawn = 0;
  for (const CubeCutJob& job : jobs) {
    PlotCubePoints(job.Box, *job.Data, cube, settings, cubeSurface_, cubeBuffers_, true);
    ++drawn;
    progress.SetText("plotting cut no: " + std::to_string(drawn) + " of " + std::to_string(count) + " cuts");
    progress.SetPosition(drawn);
    // Lets the window repaint and a press of Cancel arrive. With "update" ticked the events are
    // not handled here.
    if (!Cube3DActualize->isChecked()) progress.ProcessPendingEvents();
    // Tested after a complete cut: what has been drawn so far stays and is shown as the picture.
    if (platform::CancelProcessing) break;
  }
  progress.Finish();
}

// Shades the buffers into a 24-bit picture of one pixel per cube unit and lays it over the window
// at the cube's place, since a palette image cannot hold these colours.
void TSnv3DAnalysis::ShowShadedCube(platform::PaletteSurfaceWidget& image, const CubeProjection& cube) {
  QImage shaded(cube.Width + 1, cube.Height + 1, QImage::Format_RGB32);
  shaded.fill(Qt::white);
  const CubeShadingChoice choice{Cube3DFullShadingBox->ItemIndex(), Cube3DFullColorBox->ItemIndex(),
                                 Cube3DFullIntensityChange->value()};
  ShadeCubePicture(cubeBuffers_, cube.Width, cube.Height, choice, [&shaded](int32_t i, int32_t j, platform::Color c) {
    // The shading may deliver points past the upper edges of the picture; they are dropped.
    if (i < shaded.width() && j < shaded.height()) {
      shaded.setPixel(i, j, qRgb(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)));
    }
  });
  const CubeImagePlace& r = cubeImageRect_;
  // The place names its last column and row, while QRect wants width and height, hence the added
  // 1.
  image.SetTrueColorOverlay(QRect(r.Left, r.Top, r.Right - r.Left + 1, r.Bottom - r.Top + 1), std::move(shaded));
}

// One pixel of vertical drag turns the cube by one degree about x, and a horizontal drag turns it
// about z, weighted with the cosine of the y angle: 10 pixels give 10 degrees at 0, nothing at 90
// and -10 at 180. The bars end at 0 and 360, so the turn stops there and does not run on. The last
// mouse position is read but not moved on here.
void TSnv3DAnalysis::RotateCubeWithMouse(int32_t x, int32_t y) {
  CutMouseState& m = CutMouse;
  m.MouseMoveCount = 0;
  const float c = std::cos(static_cast<float>(SBAngY->value()) * kDegToRad);
  // Both bars change under the lock, so a drag step costs one redraw.
  cubeRedrawBusy_ = true;
  SBAngZ->setValue(SBAngZ->value() + static_cast<int32_t>(std::lround((x - m.LastMouseX) * c)));
  SBAngX->setValue(SBAngX->value() + (y - m.LastMouseY));
  cubeRedrawBusy_ = false;
  Show3DStateInControls();
  RedrawCubes(!Cube3DActualize->isChecked());
}

// Stores the angles, scales, magnification and flip in one file of the project folder. Ranges, cut
// lists and shading are not part of it.
void TSnv3DAnalysis::Save3DCubeParametersClick() {
  CubeParameters p;
  p.Angles = {SBAngX->value(), SBAngY->value(), SBAngZ->value()};
  p.Scales = {Cube3DScaleXEdit->value(), Cube3DScaleYEdit->value(), Cube3DScaleZEdit->value()};
  p.Magnification = Cube3DMagn->value();
  p.FlipZ = FlipZAxis->isChecked();
  if (!WriteCubeParameterFile(CubeParameterFileName(shell::Globals.ProjectDir), p)) {
    platform::ShowError("file could not be written: " + CubeParameterFileName(shell::Globals.ProjectDir));
  }
}

// Loads what Save3DCubeParametersClick wrote. The present settings are handed to the reader
// together with the file name.
void TSnv3DAnalysis::Get3DCubeParametersClick() {
  CubeParameters current;
  current.Angles = {SBAngX->value(), SBAngY->value(), SBAngZ->value()};
  current.Scales = {Cube3DScaleXEdit->value(), Cube3DScaleYEdit->value(), Cube3DScaleZEdit->value()};
  current.Magnification = Cube3DMagn->value();
  current.FlipZ = FlipZAxis->isChecked();
  const std::optional<ReadCubeParameters> read =
      ReadCubeParameterFile(CubeParameterFileName(shell::Globals.ProjectDir), current);
  // Nothing could be read: the controls and the picture stay as they are.
  if (!read) return;
  const CubeParameters& p = read->Values;
  // Up to eight controls change; the lock keeps the cube from being redrawn with half of the
  // loaded values.
  cubeRedrawBusy_ = true;
  SBAngX->setValue(p.Angles[0]);
  SBAngY->setValue(p.Angles[1]);
  SBAngZ->setValue(p.Angles[2]);
  Cube3DScaleXEdit->setValue(p.Scales[0]);
  Cube3DScaleYEdit->setValue(p.Scales[1]);
  Cube3DScaleZEdit->setValue(p.Scales[2]);
  // Magnification and flip are set only if the file held them; otherwise the controls keep their
  // values.
  if (read->HasMagnification) Cube3DMagn->setValue(p.Magnification);
  if (read->HasFlipZ) FlipZAxis->setChecked(p.FlipZ);
  cubeRedrawBusy_ = false;
  // The one redraw for all loaded values, once the lock is off. The sender must not be FlipZAxis,
  // or the preset angles would replace the loaded ones.
  SBAngXChange(Get3DCubeParameters);
}

}  // namespace threed
