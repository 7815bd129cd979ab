// The 3D window's individual cut: the mode "indiv. cut", the plane through the three points of
// the group "define individual cut" with its sketch, coordinates, dip and azimuth, the cube's
// samples on the plane, and the export of a vertical cut as a 2D profile in ROHDATA.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QToolButton>

#include "io/headertables/ProfileFlip.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/CutGridProfile.h"
#include "threed/IndividualCutProfile.h"
#include "threed/ThreeDState.h"
#include "threed/forms/GenerateTimeslices.h"
#include "threed/forms/IndividualCutPanel.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

// The points the time-slice parameter file keeps, as the panel's points and back.
IndividualCutPoints3 KeptPoints() {
  // The kept arrays count the points from 1 and the panel counts them from 0, so point k comes
  // from slot k + 1. Grid indices start at 1; a kept 0 or negative value is raised to 1.
  const IndividualCutPointsState& kept = IndividualCutPoints;
  IndividualCutPoints3 p;
  for (size_t k = 0; k < 3; ++k) {
    p.X[k] = std::max(kept.IndCutX[k + 1], 1);
    p.Y[k] = std::max(kept.IndCutY[k + 1], 1);
    p.Z[k] = std::max(kept.IndCutZ[k + 1], 1);
  }
  return p;
}

// Copies the points and the tolerance into the shared state only; CloseIndCutClick writes the
// parameter file.
void KeepPoints(const IndividualCutPoints3& p, int32_t tolerance) {
  IndividualCutPointsState& kept = IndividualCutPoints;
  for (size_t k = 0; k < 3; ++k) {
    kept.IndCutX[k + 1] = p.X[k];
    kept.IndCutY[k + 1] = p.Y[k];
    kept.IndCutZ[k + 1] = p.Z[k];
  }
  kept.IndCutTolerance = tolerance;
}

// The world units of the grid for the dip: z as depth while the depth axis is shown.
IndividualCutUnits GridUnits() {
  const Axes3DState& axes = Axes3D;
  IndividualCutUnits units{axes.XIncrement3D, axes.YIncrement3D, axes.ZIncrement3D, 1};
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  if (g.DepthAxis) {
    float f1 = 1;
    float f2 = 1;
    shell::ShortString unit = shell::FileHeader.VelocityDimension;
    plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
    // The z increment is a two-way time, so half the velocity turns it into depth: a velocity of
    // 0.1 with f1 = 1 gives the factor 0.05, and 10 time units count as 0.5. With a time axis the
    // factor stays 1.
    units.DepthFactor = static_cast<double>(g.DepthAxisVelocity) * 0.5 * f1;
  }
  return units;
}

// The world coordinates of a grid point: x, y and z joined by "\".
std::string PointText(int32_t x, int32_t y, int32_t z) {
  const Analysis3DState& a = Analysis3D;
  const Axes3DState& axes = Axes3D;
  // Grid points count from 1, so point 1 lies at the origin itself: origin 10 and increment 0.5
  // give 10 + 4 * 0.5 = 12 for x = 5.
  const float wx = static_cast<float>(a.GridOriginX) + static_cast<float>(x - 1) * axes.XIncrement3D;
  const float wy = static_cast<float>(a.GridOriginY) + static_cast<float>(y - 1) * axes.YIncrement3D;
  const float wz = static_cast<float>(a.GridOriginTime) + static_cast<float>(z - 1) * axes.ZIncrement3D;
  return shell::FormatFixed(wx, 12, 3) + "\\" + shell::FormatFixed(wy, 12, 3) + "\\" + shell::FormatFixed(wz, 12, 3);
}

}  // namespace

// Creates the panel hidden and connects its controls. The other methods of the individual cut use
// IndCutGroupBox directly, so this has to run before any of them.
void TSnv3DAnalysis::CreateIndividualCutPanel() {
  IndCutGroupBox = new TIndividualCutPanel(centralWidget());
  IndCutGroupBox->hide();
  TIndividualCutPanel& panel = *IndCutGroupBox;
  for (QSpinBox* edit : panel.PointEdits()) {
    connect(edit, &QSpinBox::valueChanged, this, [this] { IndCutX1Change(); });
  }
  connect(panel.IndCutTolerance, &QSpinBox::valueChanged, this, [this] { IndCutToleranceChange(); });
  // Passing the button itself as the sender makes GenerateIndCutClick draw the cut whatever the
  // automatic check box says.
  connect(panel.GenerateIndCut, &QPushButton::clicked, this,
          [this] { GenerateIndCutClick(IndCutGroupBox->GenerateIndCut); });
  connect(panel.CloseIndCut, &QPushButton::clicked, this, [this] { CloseIndCutClick(); });
  connect(panel.ExportToSonvexIndCut, &QPushButton::clicked, this, [this] { ExportToSonvexIndCutClick(); });
}

// Fits the point edits to the grid of the loaded block. A spin box that clips its value to a new
// range reports a change, so the lock keeps IndCutX1Change from running for each edit. The former
// lock state is put back, so a caller that already holds the lock keeps it.
void TSnv3DAnalysis::SetIndividualCutRanges() {
  const Axes3DState& axes = Axes3D;
  const bool locked = IndividualCut.IndividualCutUpdateLock;
  IndividualCut.IndividualCutUpdateLock = true;
  IndCutGroupBox->SetRanges(axes.XCount3D, axes.YCount3D, axes.ZCount3D);
  IndividualCut.IndividualCutUpdateLock = locked;
}

// Enters the individual cut mode: reads the kept points, fills the panel, generates the plane once
// and shows the cubes with full planes. Without a primary block the button is released again and
// nothing else changes.
void TSnv3DAnalysis::SpeedButton24Click() {
  Analysis3DState& a = Analysis3D;
  if (!a.Primary3DFileLoaded) {
    SpeedButton24->setChecked(false);
    return;
  }
  SpeedButton24->setChecked(true);
  ReadTimeSliceParameterFile("", true);
  // The points read are set without regenerating the cut; it is generated once from all of them.
  IndividualCut.IndividualCutUpdateLock = true;
  // The ranges come before the points, because a spin box clips a value outside its range: with an
  // old maximum of 99 a kept 150 would end as 99.
  IndCutGroupBox->SetRanges(Axes3D.XCount3D, Axes3D.YCount3D, Axes3D.ZCount3D);
  IndCutGroupBox->SetPoints(KeptPoints());
  IndCutGroupBox->IndCutTolerance->setValue(IndividualCutPoints.IndCutTolerance);
  IndividualCut.IndividualCutUpdateLock = false;
  IndCutX1Change();
  a.XCutsMode = a.YCutsMode = a.SlicesMode = false;
  IndCutGroupBox->adjustSize();
  // Placed 2 pixels from the right edge but never left of 0: a width of 1000 and a panel of 300
  // give 698, a width of 250 gives 0.
  IndCutGroupBox->move(std::max(0, centralWidget()->width() - IndCutGroupBox->width() - 2), ImageAreaTop());
  IndCutGroupBox->show();
  IndCutGroupBox->raise();
  Update3DViewControls(SpeedButton24, 1, 1, 1, 1);
  if (Second3DFile->isChecked()) Update3DViewControls(SpeedButton24, 1, 1, 1, 2);
  if (!Cube3DFullPlanes->isChecked()) {
    for (QToolButton* button : {Cube3DFrontPlanes, Cube3DBackPlanes, Cube3DScrollPlanes, Cube3DSinglePlanes}) {
      button->setChecked(false);
    }
    Cube3DFullPlanes->setChecked(true);
  }
  // setChecked does not emit clicked, so the handler of SpeedButton19 is called by hand. If the
  // button is already on, a redraw is enough.
  if (!SpeedButton19->isChecked()) {
    SpeedButton19->setChecked(true);
    SpeedButton19Click(SpeedButton24);
  } else {
    RedrawCubes(false);
  }
}

// Releases the button and hides the panel without writing the parameter file, unlike
// CloseIndCutClick.
void TSnv3DAnalysis::LeaveIndividualCut() {
  SpeedButton24->setChecked(false);
  IndCutGroupBox->hide();
}

// Computes the plane from the panel's points and draws the sketch. With AutoGenerateIndCut as the
// sender the cut is drawn only while that box is checked; any other sender draws it in any case.
// The plane is stored first, since the sketch and the angle texts read it from IndividualCut.
void TSnv3DAnalysis::GenerateIndCutClick(QObject* sender) {
  const TIndividualCutPanel& panel = *IndCutGroupBox;
  IndividualCut.Plane = IndividualCutPlaneOf(panel.Points(), panel.IndCutTolerance->value());
  DrawIndividualCutSketch(true, sender == panel.AutoGenerateIndCut ? panel.AutoGenerateIndCut->isChecked() : true);
}

void TSnv3DAnalysis::DrawIndividualCutSketch(bool clearImage, bool drawCut) {
  TIndividualCutPanel& panel = *IndCutGroupBox;
  const bool flip = FlipZAxis->isChecked();
  panel.Image16->setVisible(flip);
  panel.Image15->setVisible(!flip);
  platform::QtPicture& picture = panel.IndCutImage->Picture();
  // A new picture comes with a new canvas.
  if (clearImage) picture.SetSize(panel.IndCutImage->width(), panel.IndCutImage->height());
  // The canvas is fetched only after SetSize; a reference taken earlier would belong to the
  // replaced picture.
  platform::Canvas& canvas = picture.GetCanvas();
  if (clearImage) {
    canvas.brush = {platform::clAqua, platform::BrushStyle::Solid};
    canvas.FillRect({0, 0, picture.Width(), picture.Height()});
  }
  IndividualCutSketch sketch;
  // The maxima of the first point's edits stand for the grid's extent, while the cube's range
  // edits below give the part shown.
  sketch.XMax = panel.IndCutX1->maximum();
  sketch.YMax = panel.IndCutY1->maximum();
  sketch.ZMax = panel.IndCutZ1->maximum();
  sketch.XFrom = Cube3DXMin->value();
  sketch.XTo = Cube3DXmax->value();
  sketch.YFrom = Cube3DYMin->value();
  sketch.YTo = Cube3DYmax->value();
  sketch.ZFrom = Cube3DZmin->value();
  sketch.ZTo = Cube3DZmax->value();
  sketch.Points = panel.Points();
  sketch.Plane = IndividualCut.Plane;
  sketch.FlipZ = flip;
  sketch.DrawCut = drawCut;
  // The qualifier is needed: inside the class the plain name finds this method and not the free
  // function.
  threed::DrawIndividualCutSketch(canvas, picture.Width(), sketch);
  picture.Repaint();
  panel.IndCutImage->update();
}

// Follows a change of a point: keeps the values, rewrites the coordinate labels, generates the
// plane and then the angles. It returns at once under the lock, so code that fills several edits
// must call it afterwards, as SpeedButton24Click does.
void TSnv3DAnalysis::IndCutX1Change() {
  if (IndividualCut.IndividualCutUpdateLock) return;
  TIndividualCutPanel& panel = *IndCutGroupBox;
  const IndividualCutPoints3 p = panel.Points();
  KeepPoints(p, panel.IndCutTolerance->value());
  for (size_t k = 0; k < 3; ++k) {
    QLabel* label = k == 0 ? panel.IndCutPoint1 : k == 1 ? panel.IndCutPoint2 : panel.IndCutPoint3;
    label->setText(platform::FromWin1252(PointText(p.X[k], p.Y[k], p.Z[k])));
  }
  GenerateIndCutClick(panel.AutoGenerateIndCut);
  // The angles come after GenerateIndCutClick because they are worked out from the plane it has
  // just stored.
  const IndividualCutUnits units = GridUnits();
  panel.IndCutAzimuth->setText(
      platform::FromWin1252(IndividualCutAngleText("azimuth: ", IndividualCutAzimuth(IndividualCut.Plane, units))));
  panel.IndCutDip->setText(
      platform::FromWin1252(IndividualCutAngleText("dip: ", IndividualCutDip(IndividualCut.Plane, units))));
}

// The tolerance is always kept, but the plane is generated again only while the mode is on.
// Coordinates and angle texts are left as they are.
void TSnv3DAnalysis::IndCutToleranceChange() {
  if (IndividualCut.IndividualCutUpdateLock) return;
  KeepPoints(IndCutGroupBox->Points(), IndCutGroupBox->IndCutTolerance->value());
  if (SpeedButton24->isChecked()) GenerateIndCutClick(IndCutGroupBox->AutoGenerateIndCut);
}

// Keeps the points and writes them to the parameter file. After a failed write the message appears
// and the panel is hidden all the same; the mode button stays as it is.
void TSnv3DAnalysis::CloseIndCutClick() {
  KeepPoints(IndCutGroupBox->Points(), IndCutGroupBox->IndCutTolerance->value());
  if (!WriteTimeSliceParameterFile("", true)) {
    platform::ShowError("error during writing file " + platform::JoinPath(shell::Globals.ProjectDir, "PARM.TSL"));
  }
  IndCutGroupBox->hide();
}

void TSnv3DAnalysis::ExportToSonvexIndCutClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The output names in the globals are replaced for the export, so the header state is saved here
  // and restored after the write.
  shell::SaveFileHeaderGlobals();
  const TIndividualCutPanel& panel = *IndCutGroupBox;
  // In Windows-1252 the degree sign is a single byte, which the fixed counts of characters cut off
  // below rely on.
  const std::string dip = platform::ToWin1252(panel.IndCutDip->text());
  const std::string azimuth = platform::ToWin1252(panel.IndCutAzimuth->text());
  const size_t colon = azimuth.find(':');
  // " 90.000_: 45.000": the two angles without their captions and degree signs.
  const std::string label = (dip.size() > 6 ? dip.substr(4, dip.size() - 6) : std::string()) + "_" +
                            (colon != std::string::npos && azimuth.size() >= colon + 2
                                 ? azimuth.substr(colon, azimuth.size() - 2 - colon)
                                 : std::string());
  const std::string base = platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA"),
                                              CutProfileBaseName(Analysis3D.Data3DFileNames[1], label));
  shell::Globals.OutputFileName = base + ".DAT";
  shell::FileHeader.OutputHeaderFileName = base + ".PAR";
  WriteIndividualCutAsDataFile();
  shell::RestoreFileHeaderGlobals();
  QApplication::restoreOverrideCursor();
}

// Writes the cut as a 2D profile under the output names set by the caller. The test for a vertical
// cut comes before the header state is touched, so a refusal has nothing to undo. The result is
// true only if the write succeeded and, for a backward profile, the reversal too.
bool TSnv3DAnalysis::WriteIndividualCutAsDataFile() {
  const IndividualCutPoints3 points = IndCutGroupBox->Points();
  if (!IsVerticalIndividualCut(points)) {
    platform::ShowInformation("at present export to Sonvex2D-file only for a vertical cut available (dip: 90\xB0)");
    return false;
  }
  shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::SaveFileHeaderGlobals();
  // These four values are also held in locals and put back after the restore, so the profile's own
  // direction and start do not stay in the open header.
  const shell::ShortString direction = h.ProfileDirection;
  const shell::ShortString constant = h.ProfileConstant;
  const double xStart = h.XStart;
  const double yStart = h.YStart;
  const Analysis3DState& a = Analysis3D;
  const Axes3DState& axes = Axes3D;
  // The block holds a pointer to Primary3DData, not a copy, so the array must not be reloaded
  // before the write ends.
  const IndividualCutBlock block{&Primary3DData,  axes.XCount3D,  axes.YCount3D,  axes.ZCount3D,    axes.XIncrement3D,
                                 axes.YIncrement3D, a.GridOriginX, a.GridOriginY, a.GridOriginTime};
  const std::string description = ScrollMemo->document()->firstBlock().text().toStdString();
  const IndividualCutWrite written = WriteIndividualCutProfile(block, points, IndividualCut.Plane, description);
  bool done = written != IndividualCutWrite::Failed;
  if (written == IndividualCutWrite::WrittenBackwards) {
    // Reversed in place, so that the first trace lies at point 1 as the header's start says.
    h.HeaderFileName4 = h.OutputHeaderFileName;
    done = headers::FlipProfileInPlace(shell::Globals.OutputFileName);
  }
  shell::RestoreFileHeaderGlobals();
  h.ProfileDirection = direction;
  h.ProfileConstant = constant;
  h.XStart = xStart;
  h.YStart = yStart;
  return done;
}

}  // namespace threed
