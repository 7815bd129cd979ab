// The 3D window's pick mode, "interpolate to 3D" and the pick surfaces of the cube.
// The correction of picks: CorrectPicksInRange and its tables in threed/forms/PickCorrectionInRange.h
// (the window's member of that name hands it the cut shown); the correction controls, the
// picking style and the mouse action are made by CreatePickMouseControls (Snv3DAnalysisPickMouse.cpp).
// The codes, the picking style's handler (ManualPickClick), the resets, the double picks, the
// take-over and the extra displays: CreatePickSetControls (Snv3DAnalysisPickCodes.cpp), which
// connects them and so runs after the mouse controls are made.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"
#include "shell/project/ProjectTree.h"
#include "threed/CubeCutPlotting.h"
#include "threed/CubeCuts.h"
#include "threed/PickSurfaceVolume.h"
#include "threed/ThreeDState.h"
#include "threed/forms/PickGridInterpolation.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/ThreeDFormsState.h"
#include "threed/forms/Use3DInterpolationForm.h"

namespace threed {

// Builds the pick panel and runs pick mode, the interpolation of the picks onto the 3D grid and
// the pick surfaces shown in the cube. For the surfaces, Picksfor3Dfile1Click asks for pick files,
// BurnPickFilesIntoSurfaces writes their picks into the shared PickSurfaceVolume, and
// PlotPickSurfacesIntoCube later draws cuts through that volume. A surface value is a pick code or
// a layer number and selects its colour in CutMouse.PickMarks. The controls must exist before
// their signals are connected, so the mouse controls are made ahead of the connections.
void TSnv3DAnalysis::CreatePickPanel() {
  auto* rows = new QVBoxLayout(PickPanel);
  rows->setContentsMargins(4, 2, 4, 2);
  rows->setSpacing(2);
  auto* row = new QHBoxLayout();
  rows->addLayout(row);
  PickCodeEdit = new QSpinBox(PickPanel);
  // Codes 0-99 fit the colour table, where code c uses slot c + 1, thus slots 1-100.
  PickCodeEdit->setRange(0, 99);
  PickCodeEdit->setValue(1);
  PickCodeEdit->setToolTip(
      QStringLiteral("if activated the codes (0-99) are used for the discrimination of the individual layers"));
  UsePickCode = new QCheckBox(QStringLiteral("use code"), PickPanel);
  UsePickCode->setChecked(true);
  LoadPick = new QToolButton(PickPanel);
  LoadPick->setText(QStringLiteral("load"));
  SavePick = new QToolButton(PickPanel);
  SavePick->setText(QStringLiteral("save"));
  PickInterpolateTo3D = new QToolButton(PickPanel);
  PickInterpolateTo3D->setText(QStringLiteral("interpolate to 3D"));
  PickInterpolateTo3D->setCheckable(true);
  PickInterpol3DGroupBox = new QGroupBox(PickPanel);
  // Stays hidden until PickInterpolateTo3DClick shows it and gives the panel the height it then
  // needs.
  PickInterpol3DGroupBox->hide();
  auto* box = new QHBoxLayout(PickInterpol3DGroupBox);
  box->setContentsMargins(4, 2, 4, 2);
  PickInterpol3DNPick = new QSpinBox(PickInterpol3DGroupBox);
  PickInterpol3DNPick->setRange(1, 1000);
  PickInterpol3DType = new QComboBox(PickInterpol3DGroupBox);
  // The order of the items matters: PickInterpol3DStartClick reads index 0 as the linear kernel
  // and the other one as Gauss.
  PickInterpol3DType->addItems({QStringLiteral("linear"), QStringLiteral("Gauss")});
  PickInterpol3DType->setCurrentIndex(1);
  PickInterpol3DType->setToolTip(QStringLiteral("interpolation type"));
  PickInterpol3DSmoothFactor = new QComboBox(PickInterpol3DGroupBox);
  // The index of the item is handed on unchanged as the smoothing choice, so items can't be
  // reordered without changing the interpolation.
  PickInterpol3DSmoothFactor->addItems({QStringLiteral("weak"), QStringLiteral("middle"), QStringLiteral("strong")});
  PickInterpol3DSmoothFactor->setCurrentIndex(1);
  PickInterpol3DSmoothFactor->setToolTip(QStringLiteral("smoothing"));
  PickInterpol3DRestrictToPickArea = new QCheckBox(QStringLiteral("restrict to pick area"), PickInterpol3DGroupBox);
  PickInterpol3DUsePickCode = new QCheckBox(QStringLiteral("use pick code"), PickInterpol3DGroupBox);
  PickInterpol3DStart = new QPushButton(QStringLiteral("start"), PickInterpol3DGroupBox);
  PickInterpol3DCancel = new QPushButton(QStringLiteral("cancel"), PickInterpol3DGroupBox);
  box->addWidget(new QLabel(QStringLiteral("n. pick"), PickInterpol3DGroupBox));
  // The order of this list is the order of the controls from left to right.
  for (QWidget* w : std::initializer_list<QWidget*>{PickInterpol3DNPick, PickInterpol3DType, PickInterpol3DSmoothFactor,
                                                    PickInterpol3DRestrictToPickArea, PickInterpol3DUsePickCode,
                                                    PickInterpol3DStart, PickInterpol3DCancel}) {
    box->addWidget(w);
  }
  row->addWidget(PickCodeEdit);
  row->addWidget(UsePickCode);
  row->addWidget(LoadPick);
  row->addWidget(SavePick);
  row->addWidget(PickInterpolateTo3D);
  row->addWidget(PickInterpol3DGroupBox);
  row->addStretch(1);
  CreatePickMouseControls(rows);

  connect(SpeedPick, &QToolButton::clicked, this, [this] { SpeedPickClick(); });
  connect(LoadPick, &QToolButton::clicked, this, [this] { LoadPickClick(); });
  connect(SavePick, &QToolButton::clicked, this, [this] { SavePickClick(); });
  connect(PickInterpolateTo3D, &QToolButton::clicked, this, [this] { PickInterpolateTo3DClick(); });
  connect(PickInterpol3DStart, &QPushButton::clicked, this, [this] { PickInterpol3DStartClick(); });
  connect(PickInterpol3DCancel, &QPushButton::clicked, this, [this] { PickInterpol3DCancelClick(); });
  connect(Picksfor3Dfile1, &QAction::triggered, this, [this] { Picksfor3Dfile1Click(); });
  // The window starts without pick surfaces; they are filled when pick files are chosen.
  DropPickSurfaceVolume(PickSurfaceVolume);
  // The code and pick-set controls reach the correction and mouse controls made above.
  auto* setRow = new QHBoxLayout();
  rows->addLayout(setRow);
  CreatePickSetControls(setRow);
}

// Runs after the button has toggled. If a precondition fails the button is released again, and the
// rest then runs as for leaving pick mode, so that panel, check marks and flags agree with the
// button. Releasing it by setChecked emits no clicked signal and so doesn't call this handler
// again.
void TSnv3DAnalysis::SpeedPickClick() {
  if (SpeedPick->isChecked() && !Analysis3D.Primary3DFileLoaded) {
    platform::ShowError("no 3D-file loaded");
    SpeedPick->setChecked(false);
  } else if (SpeedPick->isChecked() && !Reader3D.EqualLineLengths3D) {
    platform::ShowError("3D-file must have equal traces in all directions - please use option traceinterpol 3D-file");
    SpeedPick->setChecked(false);
  }
  // Setting the check mark in code doesn't count as a click, therefore the cube's handler is
  // called by hand.
  N3Dcube1->setChecked(PickShow3DCube->isChecked());
  N3Dcube1Click(SpeedPick);
  const bool down = SpeedPick->isChecked();
  // A take-over left on would otherwise survive the end of pick mode.
  if (!down) TakeOverPick->setChecked(false);
  CutMouse.PickModeActive = down;
  CutMouse.PickMarks.UsePickCode = UsePickCode->isChecked();
  PickPanel->setGeometry(0, Panel1->geometry().bottom() + 1, centralWidget()->width(), PickPanel->sizeHint().height());
  PickPanel->setVisible(down);
  ViewPicks->setChecked(down);
  // Amplitudes are switched on with pick mode but left as they are when it ends.
  if (down) ShowAmplitudes->setChecked(true);
  ComputePanelsHeight(Analysis3D.PanelsHeight);
  FormResize(SpeedPick);
  Reset1Click(SpeedPick);
}

// The panel lies at a fixed geometry, so its height is taken anew from the size hint after the box
// has appeared or gone; position and width are kept.
void TSnv3DAnalysis::PickInterpolateTo3DClick() {
  PickInterpol3DGroupBox->setVisible(PickInterpolateTo3D->isChecked());
  PickPanel->setGeometry(PickPanel->x(), PickPanel->y(), PickPanel->width(), PickPanel->sizeHint().height());
}

// Also called at the end of a finished interpolation. setChecked emits no clicked signal, so the
// box is hidden here directly.
void TSnv3DAnalysis::PickInterpol3DCancelClick() {
  PickInterpolateTo3D->setChecked(false);
  PickInterpol3DGroupBox->hide();
}

// Collects the controls into one choice and interpolates the current pick set onto the x-y grid of
// the 3D data. It runs in the window's own thread, hence the wait cursor, which must be restored
// once for each time it is set.
void TSnv3DAnalysis::PickInterpol3DStartClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  picks::PickSetGlobals& sets = picks::PickSets;
  sets.ActPickCode = PickCodeEdit->value();
  PickInterpolationChoice choice;
  choice.NthPick = PickInterpol3DNPick->value();
  choice.Kernel = PickInterpol3DType->currentIndex() == 0 ? PickKernel::Linear : PickKernel::Gauss;
  choice.Smoothing = PickInterpol3DSmoothFactor->currentIndex();
  choice.RestrictToPickArea = PickInterpol3DRestrictToPickArea->isChecked();
  // This is the box's own check mark, separate from UsePickCode of the panel; the code itself
  // comes from the panel's spin box in both cases.
  choice.UsePickCode = PickInterpol3DUsePickCode->isChecked();
  const Axes3DState& axes = Axes3D;
  const PickInterpolationGrid grid{Analysis3D.GridOriginX, Analysis3D.GridOriginY, axes.XIncrement3D,
                                   axes.YIncrement3D,      axes.XCount3D,          axes.YCount3D};
  InterpolatePickSetOntoGrid(sets.ActLineGraph, sets.ActLineGraphPointCount, sets.ActPickCode, choice, grid,
                             [this](int32_t made, int64_t total) {
                               ScrollMemo->setPlainText(QString::fromStdString(
                                   "interpolation " + std::to_string(made) + " from " + std::to_string(total) +
                                   " finished"));
                             });
  PickInterpol3DCancelClick();
  QApplication::restoreOverrideCursor();
}

// Switches the pick surfaces on or off. On asks for files and burns them; off, a cancelled file
// dialog and a failed allocation all end with the mark cleared, and the one check of the mark
// further down then drops the volume.
void TSnv3DAnalysis::Picksfor3Dfile1Click() {
  if (!Analysis3D.Primary3DFileLoaded) {
    Picksfor3Dfile1->setChecked(false);
    return;
  }
  // The action toggled its check mark before this runs.
  if (Picksfor3Dfile1->isChecked()) {
    platform::FileDialogRequest request;
    request.title = "multi pickfile choice";
    request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "LINEDATA") + "/";
    request.filter = "pick data (*.PCK,*.TRV)|*.PCK;*.TRV";
    request.multiSelect = true;
    const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
    // Clearing the mark here doesn't return: surfaces from an earlier choice are dropped below as
    // well.
    if (files.empty()) Picksfor3Dfile1->setChecked(false);
    // False means that codes are in use but none was entered; the volume is then still untouched
    // and nothing has to be redrawn.
    if (!files.empty() && !BurnPickFilesIntoSurfaces(files)) return;
  }
  if (!Picksfor3Dfile1->isChecked()) DropPickSurfaceVolume(PickSurfaceVolume);
  Show3DStateInControls();
  ShowCubeControlsOfTheModes();
}

// Draws the surfaces as a stack of cuts along one axis. The settings of the cube's faces are
// copied first, since pick mode and the colour rule apply to these cuts and not to the faces.
void TSnv3DAnalysis::PlotPickSurfacesIntoCube(const CubeProjection& cube, const CubeVoxelSettings& faceSettings) {
  CubeVoxelSettings settings = faceSettings;
  settings.PickMode = true;
  settings.Contour = false;
  const PickMarkColors& colors = CutMouse.PickMarks;
  settings.PickColorOf = [&colors](float value) -> std::optional<platform::Color> {
    // A value of 3 takes slot 4. Rounding comes before the shift, so 2.9 also gives slot 4, and -1
    // gives slot 0, which is outside the table and yields no colour.
    const auto slot = static_cast<int32_t>(std::nearbyint(value)) + 1;
    if (slot < 1 || slot > 100) return std::nullopt;
    return colors.CodeColors[static_cast<size_t>(slot)];
  };
  // Every cut from 1 to the range's end along the axis of "select interpol.direction".
  const int32_t kind = std::clamp(Cube3DFullInterpolBox->ItemIndex() + 1, 1, 3);
  const CubeRange& r = settings.Range;
  // The end of the range follows the chosen axis: item index 1 gives kind 2 and cuts from 1 to
  // YMax. No selection (-1) is clamped to kind 1.
  const int32_t last = kind == 1 ? r.XMax : kind == 2 ? r.YMax : r.ZMax;
  std::vector<CubeCutJob> jobs;
  // Every job points to the one shared volume, which therefore must not be changed or dropped
  // while the cuts are plotted.
  for (const int32_t cut : EveryCubeCut(1, last)) jobs.push_back({CubeCutBox(kind, cut, r, settings.Scales, true), &PickSurfaceVolume});
  PlotCubeCutsInParallel(jobs, cube, settings, cubeSurface_, cubeBuffers_, true);
}

// Returns false only if codes are in use and none was entered. With codes a pick is written with
// its own code and picks of other codes are left out; without them each pick gets the layer number
// from its file's header.
bool TSnv3DAnalysis::BurnPickFilesIntoSurfaces(const std::vector<std::string>& files) {
  const bool withCodes = UsePickCode->isChecked();
  std::vector<int32_t> codes;
  if (withCodes) {
    std::string text;
    if (platform::AskText("codes to be displayed", "enter the numbers - e.g 1-4 or 1,2,4", text) && !text.empty()) {
      int32_t count = 0;
      shell::NumberListValues values{};
      shell::ParseNumberList(text, count, values, 1);
      // The parsed numbers start at index 1, index 0 is unused: for "1,2,4" the count is 3 and
      // values 1 to 3 are copied.
      codes.assign(values.begin() + 1, values.begin() + 1 + count);
    }
    for (const int32_t code : codes) {
      if (code == 0) platform::ShowWarning("picks with code 0 found - these will not be displayed - please change code");
      // The cube gives a pick-surface value v the colour of slot v + 1.
      platform::Color& slot = CutMouse.PickMarks.CodeColors[static_cast<size_t>(std::min(code + 1, 100))];
      // A slot holding 0 gets a default colour; one already set is kept. Code 7, for example,
      // looks at slot 8.
      if (code >= 1 && code <= 99 && slot == 0) slot = 0x800000;
    }
    // Leaves before the dialog is shown and before the old volume is reset.
    if (codes.empty()) return false;
  }
  {
    TUse3DInterpolationForm dialog(*this, QString::fromLatin1(PicksCaption));
    dialog.exec();
  }
  const Axes3DState& axes = Axes3D;
  const Analysis3DState& a = Analysis3D;
  PickSurfaceGrid grid;
  grid.OriginX = a.GridOriginX;
  grid.OriginY = a.GridOriginY;
  grid.OriginTime = a.GridOriginTime;
  grid.IncrementX = axes.XIncrement3D;
  grid.IncrementY = axes.YIncrement3D;
  grid.IncrementZ = axes.ZIncrement3D;
  grid.CountX = axes.XCount3D;
  grid.CountY = axes.YCount3D;
  grid.CountZ = axes.ZCount3D;
  grid.XyzData = a.Data3DFormats[1] == XyzGridFormat;
  grid.ZStart = Reader3D.ZStart3D[1];
  // Emptied before the first file, so the files of one choice are burnt together and earlier
  // surfaces don't remain.
  if (!ResetPickSurfaceVolume(PickSurfaceVolume, grid)) {
    platform::ShowError("not enough memory for the pick surfaces");
    Picksfor3Dfile1->setChecked(false);
    // True although nothing was burnt: the caller has to go on, find the mark cleared, drop the
    // volume and refresh the controls.
    return true;
  }
  // Read after the modal dialog has closed, so that values changed while it was open count.
  const PickSurfaceBox box{Analysis3D.Picks3DFactorX, Analysis3D.Picks3DFactorY, Analysis3D.Picks3DFactorZ};
  // Files are loaded into the work set, one over the other, which leaves the picks being edited in
  // ActLineGraph alone.
  picks::TotalLineGraphRecord& scratch = picks::PickSets.WorkLineGraph;
  for (std::string name : files) {
    int32_t count = 0;
    bool failed = false;
    picks::LoadPickFile(count, scratch, failed, name, {true, true, false, 1, false});
    // A file that can't be loaded is skipped and the others are still burnt.
    if (failed) continue;
    const auto layer = static_cast<int16_t>(static_cast<int32_t>(scratch.LineGraphHeader.LayerNumber));
    for (int32_t i = 0; i < picks::ValidPickCount(count, scratch); ++i) {
      const picks::LineGraphValueRecord& p = scratch.LineGraphValues[static_cast<size_t>(i)];
      const int32_t code = p.Code;
      if (withCodes && std::find(codes.begin(), codes.end(), code) == codes.end()) continue;
      BurnPickIntoSurfaceVolume(PickSurfaceVolume, grid, box, p.SourceX, p.SourceY, p.Time,
                                withCodes ? static_cast<int16_t>(code) : layer);
    }
  }
  // Shading and the colour box are set for the surfaces once the loop is through, even if some
  // files were skipped.
  Cube3DShading->setChecked(true);
  Cube3DFullColorBox->SetItemIndex(1);
  return true;
}

}  // namespace threed
