// The 3D window's cores ("&Core data/1D models"): the core file read into the core table, the
// columns of its cores in the x-cuts and y-cuts (and the cube), the layer clicked with the mouse
// and the group "core adapt" that sets layer velocities and saves the adapted cores.
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/CoresInCut.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/SurfaceCanvas.h"
#include "velocity/CoreData.h"
#include "velocity/VelocityState.h"

namespace threed {
namespace {

// The factor of the "<" and ">" keys.
constexpr float kCoreKeyDown = 0.98F;
// The two factors do not cancel out: 1000 goes down to 980 and back up to 999.6.
constexpr float kCoreKeyUp = 1.02F;

}  // namespace

// Builds the menu entry and the adaptation group and connects them. The group starts hidden and
// lies outside any layout; Coredata1Click places and shows it.
void TSnv3DAnalysis::CreateCoreControls() {
  // The menu is found by its exact text, so the menu bar must hold "&View" before this runs; the
  // pointer is used below without a test.
  QMenu* view = nullptr;
  for (QAction* menu : menuBar()->actions()) {
    if (menu->text() == QStringLiteral("&View")) view = menu->menu();
  }
  Coredata1 = view->addAction(QStringLiteral("&Core data/1D models"));
  Coredata1->setCheckable(true);
  CoreAdaptations = new QGroupBox(QStringLiteral("core adapt"), centralWidget());
  auto* grid = new QGridLayout(CoreAdaptations);
  HypEdit1 = new QLineEdit(CoreAdaptations);
  HypEdit1->setToolTip(QStringLiteral("enter the velocity for the adaptation"));
  HypEdit1->setText(QString::fromStdString(shell::FormatGeneral(CubeOverlays.CoreAdaptVelocity, 7)));
  CoreAdaptationChangeAll = new QCheckBox(QStringLiteral("change all"), CoreAdaptations);
  SaveCoreAdaptation = new QPushButton(QStringLiteral("save"), CoreAdaptations);
  SaveCoreAdaptation->setToolTip(QStringLiteral("saves adapted cores on file"));
  grid->addWidget(new QLabel(QStringLiteral("velocity"), CoreAdaptations), 0, 0);
  grid->addWidget(HypEdit1, 0, 1);
  grid->addWidget(CoreAdaptationChangeAll, 1, 0, 1, 2);
  grid->addWidget(SaveCoreAdaptation, 2, 0, 1, 2);
  // The group floats over the plot windows, which would otherwise show through between its
  // controls.
  CoreAdaptations->setAutoFillBackground(true);
  CoreAdaptations->adjustSize();
  CoreAdaptations->hide();
  connect(Coredata1, &QAction::triggered, this, [this] { Coredata1Click(); });
  // This signal comes when the user leaves the edit or presses return, not from setText, so the
  // places that write the velocity into the field do not end up in HypEdit1Change.
  connect(HypEdit1, &QLineEdit::editingFinished, this, [this] { HypEdit1Change(); });
  connect(SaveCoreAdaptation, &QPushButton::clicked, this, [this] { SaveCoreAdaptationClick(); });
}

// Switching on asks for a core file and reads it, switching off drops the overlay; both end in a
// replot so that the cores appear or vanish.
void TSnv3DAnalysis::Coredata1Click() {
  if (Coredata1->isChecked()) {
    platform::FileDialogRequest request;
    request.title = "core-file choice";
    request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII") + "/";
    request.filter = "core-files(*.cor)|*.cor";
    const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
    if (chosen.empty() || chosen.front().empty()) {
      // A cancelled choice goes on below as if the entry had been switched off. setChecked does
      // not send triggered, so this handler is not entered again.
      Coredata1->setChecked(false);
    } else {
      CoreDataFileName = chosen.front();
      velocity::ReadCoreDataFile(CoreDataFileName, Analysis3D.Data3DFileNames[1]);
      // The indices pointed into the table read before. 0 means that no core or layer is selected.
      ActualCore = ActualCoreLayer = 0;
    }
  }
  const bool shown = Coredata1->isChecked();
  CubeOverlays.CoreDataShown = shown;
  if (shown) {
    // Called during plotting, so it reads the selection of that moment. Copies are passed because
    // DrawCoresOfTheCut takes core and layer by reference; a plain draw leaves the selection
    // alone.
    DrawCoresInCut = [this](platform::Canvas& canvas, const CutAnnotationFrame& frame) {
      int32_t core = ActualCore;
      int32_t layer = ActualCoreLayer;
      DrawCoresOfTheCut(canvas, {frame.Xs, frame.Ys, frame.Ye, frame.Ux, frame.Uy, frame.Left, frame.Top}, false, 0, 0,
                        core, layer);
    };
    // Two pixels from the left and lower edges: a height of 600 and a group of 120 give 478. In a
    // lower window the top stops at 0, so the group's upper part stays in view.
    CoreAdaptations->move(2, std::max(0, centralWidget()->height() - CoreAdaptations->height() - 2));
    CoreAdaptations->raise();
  } else {
    DrawCoresInCut = nullptr;
  }
  CoreAdaptations->setVisible(shown);
  PlotButtonClick(Coredata1);
}

// Collects the settings afresh for each drawing or hit test, so a changed option or velocity
// counts from the next plot on.
CoreLayerRules TSnv3DAnalysis::CoreLayerRulesNow() const {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const plot::PlotOptionControlState& controls = plot::PlotOptionControls;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  float f1 = 1;
  float f2 = 1;
  // A copy, since the call below takes it as an argument and the file header must keep its own
  // unit. The second factor is not used here.
  shell::ShortString unit = h.VelocityDimension;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  CoreLayerRules rules;
  rules.AdaptVelocity = CubeOverlays.CoreAdaptVelocity;
  rules.VelocityFactor = f1;
  rules.UseCode2 = velocity::CoreOptions.CoreQuality == 2;
  rules.DepthAxis = g.DepthAxis;
  // The box must be ticked and also usable, and the plot not rotated; a tick left in a disabled
  // box does not count.
  rules.ElevationAxis = controls.ElevationAxis.Checked && controls.ElevationAxis.Enabled && !g.Rotate90Degree;
  shell::TextToDouble(controls.ElevationReferenceEdit.Text, rules.ElevationReference);
  // Equal units on the time and distance axes mean that the vertical axis is a distance, not a
  // time.
  rules.TimeAxis = h.TimeDimension.Str() != h.DistanceDimension.Str();
  rules.UseReductionVelocity = g.UseReductionVelocity;
  rules.ReductionVelocity = g.DepthAxisVelocity;
  rules.ShotPosition = h.ShotPosition;
  return rules;
}

// Serves the plot and the mouse click with the same geometry, so a click meets the layer where it
// was drawn. Only with hitTest does it change core, layer and the shared adaptation velocity.
CoreLayerHit TSnv3DAnalysis::DrawCoresOfTheCut(platform::Canvas& canvas, const CoreCutFrame& frame, bool hitTest,
                                               int32_t mouseX, int32_t mouseY, int32_t& core, int32_t& layer) {
  const Analysis3DState& a = Analysis3D;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Cores are vertical columns and are left out of time slices and rotated plots. The empty hit
  // goes back before anything is written, so a selection survives.
  if (a.SlicesMode || g.Rotate90Degree) return {};
  const CutViewState& v = CutView;
  const Axes3DState& axes = Axes3D;
  const PickGrid grid{a.GridOriginX, a.GridOriginY, a.GridOriginTime, axes.XIncrement3D, axes.YIncrement3D,
                      axes.ZIncrement3D};
  const CutDirection direction = CurrentDirection();
  // With several windows each one shows its own cut, so the position comes from the window being
  // drawn.
  const double position =
      a.WindowsMode ? v.WindowCutPositions[static_cast<size_t>(v.CurrentWindow)] : v.CurrentCutPosition;
  CoresInCutRequest r;
  r.Frame = frame;
  // Tells where a core stands in this cut, or nothing when it is too far off. For a cut at 10 with
  // thickness 2 a core at 10.9 belongs to it and one at 11.2 does not; a distance of exactly half
  // the thickness still counts.
  r.PlaceInCut = [&](double x, double y) -> std::optional<double> {
    double thickness = 0;
    const PickInCut place = PickToCutCoordinates(direction, x, y, 0, grid, a.CutSmoothing, thickness);
    CutMouse.CutThickness = thickness;
    if (std::fabs(position - place.Across) > 0.5 * thickness) return std::nullopt;
    return place.Horizontal;
  };
  r.Rules = CoreLayerRulesNow();
  r.HangFromEnd = g.FlipYAxis && !SpeedButton25->isChecked();
  r.PlotArea = {CutView.PlotMarginLeft3D, frame.Top, canvas.Width() - g.PlotMarginRight,
                canvas.Height() - g.PlotMarginBottom};
  const shell::GlobalSettingsState& settings = shell::GlobalSettings;
  r.BarWidth = settings.CoreBarSize;
  r.Border = settings.ShowCoreBorder == 1;
  r.Label = settings.ShowCoreLabel == 1;
  // One option serves two rules: the value 1 asks for the quality bar here, the value 2 for the
  // second code in CoreLayerRulesNow.
  r.QualityBar = velocity::CoreOptions.CoreQuality == 1;
  r.SlotColors = &CutMouse.PickMarks.CodeColors;
  r.LabelFont = shell::Globals.SymbolFont;
  r.HitTest = hitTest;
  r.MouseX = mouseX;
  r.MouseY = mouseY;
  r.SelectedCore = core;
  r.SelectedLayer = layer;
  const CoreLayerHit hit = threed::DrawCoresInCut(canvas, r);
  // A click beside the cores brings back core 0 and so clears the selection, while the adaptation
  // velocity keeps its last value.
  if (hitTest) {
    core = hit.Core;
    layer = hit.Layer;
    if (hit.Core != 0) CubeOverlays.CoreAdaptVelocity = hit.Velocity;
  }
  return hit;
}

// Selects the layer under the mouse. The frame is built from the limits and scales stored for
// window 1, so the click is measured against the plot on the screen.
void TSnv3DAnalysis::CoreDataClick(int32_t x, int32_t y) {
  const CutViewState& v = CutView;
  const CoreCutFrame frame{v.WindowXMin[1],          v.WindowYMin[1],           v.WindowYMax[1],
                           v.WindowUnitsPerPixelX[1], v.WindowUnitsPerPixelY[1], v.PlotMarginLeft3D,
                           plot::PlotGlobals.PlotMarginTop};
  // The hit test draws into a scratch copy: the picture changes only with the replot.
  platform::PaletteSurface scratch = Image1->DIBSurface();
  {
    SurfaceCanvas canvas(scratch);
    DrawCoresOfTheCut(canvas.Canvas(), frame, true, x, y, ActualCore, ActualCoreLayer);
  }
  // Shows the velocity of the layer just met, or the former one after a miss.
  HypEdit1->setText(QString::fromStdString(shell::FormatGeneral(CubeOverlays.CoreAdaptVelocity, 7)));
  PlotButtonClick(Coredata1);
}

// Takes the typed velocity as the shared one and writes it into the core table: into all layers
// with "change all", otherwise into the selected layer. The file changes only with "save".
void TSnv3DAnalysis::HypEdit1Change() {
  float typed = CubeOverlays.CoreAdaptVelocity;
  const std::string text = platform::ToWin1252(HypEdit1->text());
  if (!shell::TextToSingle(text, typed)) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    // Unreadable text is replaced by the velocity still in force, and the table stays as it was.
    HypEdit1->setText(QString::fromStdString(shell::FormatGeneral(CubeOverlays.CoreAdaptVelocity, 7)));
    return;
  }
  // A velocity of 0 or below is not taken.
  if (typed <= 0) return;
  CubeOverlays.CoreAdaptVelocity = typed;
  if (CoreAdaptationChangeAll->isChecked()) {
    for (velocity::CoreDataRecord& core : velocity::CoreTable.Cores) {
      // Layers count from 1. The stored number is held to the capacity of the table, so a larger
      // count cannot lead past the array.
      for (int32_t k = 1; k <= std::min(core.NumberOfLayers, velocity::MaxCoreLayers); ++k) {
        core.Velocity[static_cast<size_t>(k)] = typed;
      }
    }
  } else if (ActualCore > 0 && ActualCoreLayer > 0 && ActualCore <= velocity::MaxCores &&
             ActualCoreLayer <= velocity::MaxCoreLayers) {
    // Both indices start at 1 and are checked against the capacity above. With nothing selected
    // the table is left alone and just the shared velocity changes.
    velocity::CoreDataRecord& core = velocity::CoreTable.Cores[static_cast<size_t>(ActualCore)];
    core.Velocity[static_cast<size_t>(ActualCoreLayer)] = typed;
  }
  PlotButtonClick(HypEdit1);
}

// Writes to the name chosen in Coredata1Click, so the adapted cores replace the file they were
// read from.
void TSnv3DAnalysis::SaveCoreAdaptationClick() { velocity::WriteCoreDataFile(CoreDataFileName); }

// Returns true when the key was used, false when the group is hidden or the key is another one. A
// shared velocity of 1500 becomes 1470 with "<" and 1530 with ">". The method itself writes the
// shared velocity and the field, not the core table.
bool TSnv3DAnalysis::CoreAdaptationKey(char key) {
  if (CoreAdaptations->isHidden() || (key != '<' && key != '>')) return false;
  CubeOverlays.CoreAdaptVelocity *= key == '<' ? kCoreKeyDown : kCoreKeyUp;
  HypEdit1->setText(QString::fromStdString(shell::FormatGeneral(CubeOverlays.CoreAdaptVelocity, 7)));
  PlotButtonClick(HypEdit1);
  return true;
}

}  // namespace threed
