#pragma once
// The 3D cube window: point sets in a rotatable box. By CubeViewMode (threed/ThreeDState.h) it
// shows the 3D block held by the 3D data interpretation window as the points above an
// amplitude threshold (0), the picks on that block (1), the hodogram of the three components
// of the trace under the 2D window's cursor (2), the travel-time picks of the refraction
// analysis (3), the shot and receiver positions of a profile (4), a borehole path with
// migrated reflector points (5) and the straight rays of 3D tomography data (6). Created on
// first use by a caller (the caller is its owner), kept in Cube3DForm; closing it destroys it,
// so that the next caller creates a new one. A caller sets CubeViewMode, shows the window and
// calls the plot method of the mode.
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "pickfiles/PickRecord.h"
#include "threed/CubePointCloud.h"
#include "threed/forms/ThreeDFormsState.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QToolButton;

namespace platform {
class ColorScale;
class NumericLabel;
class RadioGroup;
class Rot3DView;
}  // namespace platform

namespace threed {

// The most marks of a hodogram.
inline constexpr int32_t CubeMaxHodogramPoints = 50000;

class TCube3DForm : public QWidget {
  Q_OBJECT

 public:
  explicit TCube3DForm(QWidget* owner);
  ~TCube3DForm() override;

  // The hodogram of the three components around `ActTime` (mode 2): `InputDatafile` is the
  // profile, `HodogramWindow` the window length and `ActTime` the time (the profile's time
  // unit), `ActTraceNumber` the trace under the cursor, replaced by the first trace of its
  // three-component group, `Actcomp` its component (1..3) and `analysisStart` the 2D window's
  // "start time for analysis window" item. `ActPlane` and `ActWindow` are not used.
  void PlotHodogramAndTracesInto3DCube(const std::string& InputDatafile, double HodogramWindow, double ActTime,
                                       int32_t& ActTraceNumber, int32_t ActPlane, int32_t ActWindow, int32_t Actcomp,
                                       int32_t analysisStart);
  // The shot (blue) and receiver (red) positions of every trace of the profile (mode 4).
  void PlotXYZCoordinatesOfSourceAndReceiverInto3DCube(const std::string& InputDatafile);
  // The borehole path points (red) and the migrated reflector points (blue) (mode 5).
  void PlotXYZCoordinatesOfBoreholeANDGVMigData(const std::string& BoreholeDataFile,
                                                const std::string& GVMigDAtaFile);
  // The rays of a 3D tomography data file, coloured by apparent velocity with `ShowRayColors`
  // (mode 6), and the velocity colour bar.
  void PlotTomographyRaysInto3DCube(const std::string& InputDatafile, bool ShowRayColors);
  // The first `PickNumber` picks of `ActPick` at their receiver positions and times in the
  // extents of the line-choice map; nothing when PickNumber <= 0.
  void PlotAct3DPicksInto3DCube(int32_t PickNumber, const picks::TotalLineGraphRecord& ActPick);
  // Replots the current mode ("load"; the 3D window calls it after it replots a cut).
  void LoadDataClick();

  // Handlers.
  void SBAngXChange();
  void SBAngYChange();
  void SBAngZChange();
  void Rot3D1MouseMove();
  void SpinEdit2Change();
  void DataRadioGroupClick();
  void NoXYDistortionClick();
  void ClearDataClick();
  void PrintButtonClick();
  void SpeedButton0Click();
  void MaxNumberOfPointsEditExit();
  void SpinEdit1Exit();
  void PrintScaleEditExit();
  // The print itself, once the print dialog is confirmed (called by PrintButtonClick).
  bool PrintCube();

  // The threshold and print scale taken last from their edits.
  double Threshold() const { return threshold_; }
  double PrintScale() const { return printScale_; }

  platform::Rot3DView* Rot3D1;
  QWidget* Panel1;
  QWidget* Panel2;
  QWidget* Panel3;
  QWidget* Panel4;
  QLineEdit* MaxNumberOfPointsEdit;  // "max.nr. of points: "
  platform::NumericLabel* NrOfPointsFound;
  QComboBox* MarkSizeBox;             // "very small", "small", "medium", "big"
  QLineEdit* PrintScaleEdit;          // "print scale: "
  QLineEdit* SpinEdit1;               // "amp. threshold"
  QComboBox* PolarityBox;             // "positive", "negative", "pos./neg."
  platform::RadioGroup* ColorRadioGroup;  // "Colors": "blue", "act palette"
  QScrollBar* SBAngX;
  QScrollBar* SBAngY;
  QScrollBar* SBAngZ;
  platform::NumericLabel* NLabAlpha;
  platform::NumericLabel* NLabBeta;
  platform::NumericLabel* NLabGamma;
  platform::RadioGroup* NoXYDistortion;  // "no distortion": "no", "XY", "XYZ"
  QWidget* BoreholePanel;                // the legend "source", "receiv."
  QPushButton* LoadData;
  QPushButton* ClearData;
  QPushButton* PrintButton;
  QToolButton* SpeedButton0;             // copy to the clipboard
  platform::RadioGroup* DataRadioGroup;  // "data type": "origin.", "picks"
  QSpinBox* SpinEdit2;                   // "mag.(%)"
  // The velocity colour bar of the rays; nullptr until the first ray plot.
  platform::ColorScale* CubeColorScale = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  QWidget* CreateRightPanel();
  QWidget* CreateBottomPanel();
  void FormShow();
  void FormResize();
  void FormClose();
  // The mark kind of MarkSizeBox.
  int32_t MarkKind() const;
  // The angle labels and scroll bars from the chart's view angles.
  void ShowViewAngles();
  // The data and pick modes of LoadDataClick.
  void PlotDataOrPicks();
  void PlotPicksOnGrid(const CubeGrid& grid);
  // Clears the chart and sets the scale factors 1 and origins at the box centre.
  void StartBoxPlot();
  void MarkInBox(const CubeMark& mark);
  void Finish(int64_t marks);

  double threshold_ = 1000;
  double printScale_ = 1;
  bool angleUpdating_ = false;  // the mouse handler writes the scroll bars
  bool showing_ = false;        // FormShow arranges the panels
};

// The cube window of `owner`: Cube3DForm, created with `owner` when there is none.
TCube3DForm& CreateCube3DFormWhenMissing(QWidget* owner);

// Closes the cube window when there is one.
void CloseCube3DForm();

// Opens the cube window for the shot and receiver positions of `dataFile` (mode 4): the
// trace-header table's and the 2D window's "3D-view of boreholes".
void ShowProfileGeometryInCube(QWidget* owner, const std::string& dataFile);

// The extents of travel-time points laid into the cube.
struct CubePointExtents {
  double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0, MinTime = 0, MaxTime = 0;
};

// Opens the cube window for travel-time points (mode 3), source x and y and time of every entry,
// on a block of 200 x 200 x 200 over `extents` (an extent of 0 gets the increment 1): the time
// terms of the travel-time window. The block's grid is the 3D data's (header globals, line and
// trace counts, the data-ready flag), as the cube's point modes read it.
void ShowTravelTimePointsInCube(QWidget* owner, const picks::TotalLineGraphRecord& points,
                                const CubePointExtents& extents);

// Opens the cube window for a borehole path and the migrated reflector points (mode 5): the
// borehole migration of the save-picks dialog.
void ShowBoreholeMigrationInCube(QWidget* owner, const std::string& boreholeFile, const std::string& migrationFile);

// Opens the cube window for the rays of the tomography data file `dataFile` (mode 6), coloured by
// apparent velocity over minVelocity..maxVelocity when `colored`, times in ms for model types
// from 10 on: the modelling window's "show rays". No rays for an empty name.
void ShowTomographyRaysInCube(QWidget* owner, const std::string& dataFile, bool colored, float minVelocity,
                              float maxVelocity, int32_t modelType);

}  // namespace threed
