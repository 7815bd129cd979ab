#pragma once
// The 3D window's panel "Generate 3D-file from 2D-lines": the choice and order of the lines, the
// construction type, the raster parameters (shared with the time slices and kept in the
// project's PARM.TSL) and Start, which writes the 3D-file into ROHDATA and loads it into the
// window.
#include <QGroupBox>
#include <string>

#include "threed/LineBlockGeneration.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace threed {

class TSnv3DAnalysis;

class TGenerate3DPanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit TGenerate3DPanel(TSnv3DAnalysis& window, QWidget* parent);

  // Reads PARM.TSL of the project (when there is one) and shows the parameters and the type.
  void Open();
  void Construction3DTypeChange();
  void LoadDataButtonClick();
  void CreateSortByFilenamesClick();
  void CreateXYCoordinatesClick();
  void StartGenerateClick();
  // The panel texts into the raster parameters; `error` at the first text that is no number,
  // the parameters before it taken.
  void ReadGenerateParameters(bool& error);
  void ShowGenerateParameters();
  void SortGenerateLines();
  // The chosen lines in generation order.
  GenerateLineList ChosenLines() const;

  // The folder of the chosen lines, without a trailing separator.
  std::string ChosenLineFolder;
  bool GenerateParameterError = false;

  QLineEdit* FileName3DEdit;
  QComboBox* Construction3DType;
  QGroupBox* EquidistantGroupBox;
  QLineEdit* LineIncrementEdit;
  QRadioButton* CreateSortByFilenames;
  QRadioButton* CreateSortByCoordinates;
  QGroupBox* Generate3DCoordinates;
  QLineEdit* GenerateXStartEdit;
  QLineEdit* GenerateXEndEdit;
  QLineEdit* GenerateYStartEdit;
  QLineEdit* GenerateYEndEdit;
  QLineEdit* XRasterEdit;
  QLineEdit* YRasterEdit;
  QLineEdit* XInterpolEdit;
  QLineEdit* YInterpolEdit;
  QComboBox* InterpolationBox;
  QLineEdit* InputScalingEdit;
  QGroupBox* Generate3DTimeRange;
  QLineEdit* TimeEndEdit;
  QComboBox* SortingBox;
  QSpinBox* TimeIncrementSpinEdit;
  QGroupBox* Generate3DDataBox;
  QComboBox* Filepath;
  QLineEdit* FileFilterEdit;
  QListWidget* ListBox1;
  QPushButton* LoadDataButton;
  QPushButton* CreateXYCoordinates;
  QPushButton* ProjectStatistics;
  QPushButton* ShowLinesGenerate;
  QPushButton* CancelGenerate;
  QPushButton* StartGenerate;
  QCheckBox* UpdateTraceheaderCoordinates;
  QCheckBox* AddXYScansByXOR;
  QCheckBox* AddXYScansApplyMeanFilter;
  QSpinBox* AddXYScansApplyMeanFilterSize;

 private:
  void CreateControls();
  QWidget* CreateRasterGroup();
  QWidget* CreateLineGroup();
  // An edit left: the typed numbers taken, or refused with the message and the values in force
  // shown again.
  void TakeTypedParameters();
  // Steps after a generation, whatever its result: the windows enabled, the progress closed, the
  // parameters kept in PARM.TSL and the panel hidden.
  void CloseGeneration();
  void ShowEquidistantFileList();
  std::string ParameterFileName() const;

  TSnv3DAnalysis& window_;
};

}  // namespace threed
