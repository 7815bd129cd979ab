#pragma once
// The time-slice window: the user chooses 2D lines, the raster, the time range and the options
// of the time slices, creates them for one parameter set or for a batch of parameter files,
// sees the line tracks and the last slice and reads the report. Created on demand and shown
// modally by the 3D window and the line choice, which free it after it closes; it keeps its
// parameters in <project>/PARM.TSL from one opening to the next.
#include <QDialog>
#include <string>

#include "threed/TimeSliceGeneration.h"
#include "threed/TimeSliceParameterFile.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace platform {
class ImageControl;
class UpDownButtons;
}  // namespace platform

namespace threed {

class TGenerateTimeslices : public QDialog {
  Q_OBJECT

 public:
  explicit TGenerateTimeslices(QWidget* owner = nullptr);
  ~TGenerateTimeslices() override;

  void FormShow();
  void FormActivate();
  void FormClose();
  void CloseButtonClick();
  void HelpButtonClick();
  void Options1SpeedButtonClick();
  void PlotscaleEditChange();
  void SpinButton1DownClick();
  void SpinButton1UpClick();
  void FileNameSpecBoxChange();
  void LoadDataButtonClick(QObject* sender);
  void CreateTimeSlicesClick(QObject* sender);
  void CreateXYCoordinatesClick();
  void SaveTimeSliceParametersClick();
  void LoadTimeSliceParametersClick();
  void BatchCreateTimeSlicesClick();
  void ExitListBox2Click();

  // The controls into TimeSliceParameters, FileNameSpec and ManualFileName; false, after the
  // conversion message of the first edit that holds no number, with the controls before it
  // taken.
  bool ReadSliceControls();
  // The parameters back into the controls, with the enabling of the naming controls and the
  // plot scale.
  void UpdateSliceControls();
  // TIMESLIC.REP shown over the window until "Exit".
  void ShowTimeSliceReport();

  // The check boxes kept in the parameter file.
  TimeSliceWindowChecks Checks() const;
  void SetChecks(const TimeSliceWindowChecks& checks);

  QGroupBox* ControlPanel;
  QPushButton* CreateTimeSlices;       // "create"
  QPushButton* ShowLines;              // "show lines"
  QPushButton* BatchCreateTimeSlices;  // "batch create"
  QPushButton* SaveTimeSliceParameters;
  QPushButton* LoadTimeSliceParameters;
  QPushButton* CloseButton;
  QPushButton* HelpButton;
  QToolButton* Options1SpeedButton;
  QLabel* Label2;
  QComboBox* FileNameSpecBox;
  QLabel* FileNameLabel;
  QLineEdit* FileNameEdit;
  QLabel* FileNumberLabel;
  QLineEdit* FileNumberEdit;
  QLabel* AmplitudescaleLabel;
  QLineEdit* PlotscaleEdit;
  platform::UpDownButtons* SpinButton1;
  QCheckBox* CreateGeoTiffFiles;
  QCheckBox* NoTimeSlicesFiles;
  QCheckBox* GeoTiffFullMenuSize;

  QGroupBox* Coordinates;
  QLineEdit* XStartEdit;
  QLineEdit* XEndEdit;
  QLineEdit* YStartEdit;
  QLineEdit* YEndEdit;
  QLineEdit* XRasterEdit;
  QLineEdit* YRasterEdit;
  QLineEdit* XInterpolEdit;
  QLineEdit* YInterpolEdit;
  QComboBox* InterpolationBox;
  QCheckBox* PureX_Y_Interpolation;

  QGroupBox* TimesliceRange;
  QLineEdit* TimeBeginEdit;
  QLineEdit* TimeEndEdit;
  QLineEdit* SliceNumberEdit;
  QComboBox* SortingBox;
  QComboBox* SummingBox;
  QCheckBox* UseEnvelope;

  QGroupBox* DataBox;
  QComboBox* Filepath;
  QListWidget* ListBox1;
  QPushButton* LoadDataButton;
  QPushButton* LoadFromAsciiFile;
  QPushButton* CreateXYCoordinates;

  QScrollArea* ScrollBox1;
  platform::ImageControl* Image1;  // the line tracks
  QScrollArea* ScrollBox2;
  platform::ImageControl* Image2;  // the last slice
  platform::ImageControl* ColorBarsImage;

  QListWidget* ListBox2;  // the report
  QPushButton* ExitListBox2;

 protected:
  void showEvent(QShowEvent* event) override;
  // Every way of closing the modal window ends here.
  void done(int result) override;

 private:
  void CreateControlPanel();
  void CreateCoordinates();
  void CreateTimesliceRange();
  void CreateDataBox();
  void CreateImageArea();
  void ConnectHandlers();
  // Plots the slice file just written into Image2 with its colour bar and tells what the
  // picture shows; false when the plot refused it.
  bool PlotSlice(SlicePlotExtent& extent);
  TimeSliceRunWindow RunWindow();
  // A run in progress: its buttons are disabled until it ends.
  void EnableRunButtons(bool enabled);
  // "full screen for geotiff": the slice plot over the groups and the control panel while a run
  // draws it; FormActivate puts it back.
  void EnlargeSlicePlot();

  QHBoxLayout* images_ = nullptr;
  bool running_ = false;
  bool shown_ = false;
  bool closing_ = false;
};

// Rewrites the time-slice parameter file `fileName`, or with `projectFile` <project>/PARM.TSL,
// with lines 28 and 29 while the time-slice window exists. Called by this window and by the 3D
// window. False when the file cannot be written.
bool WriteTimeSliceParameterFile(const std::string& fileName, bool projectFile);
// Reads it the same way; nothing changes when it does not open.
void ReadTimeSliceParameterFile(const std::string& fileName, bool projectFile);

}  // namespace threed
