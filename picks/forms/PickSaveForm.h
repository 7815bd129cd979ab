#pragma once
// The save-picks form ("save picks"): the list of output formats with the option groups of
// each, the free ASCII format's column boxes, and the file name and control row. The windows
// that hold picks create it on first use (EnsurePickSave) and show it again afterwards; while it
// exists it shows the name of a loaded pick file, its "old format" box chooses the 80-byte
// entries of SavePickFile, and its free-format boxes show and edit PickTexts.FreeAscii.
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "pickfiles/FreeAsciiFormat.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace platform {
class RadioGroup;
}

namespace picks {

struct AsciiPickExportRequest;
struct CrossholeVelocityDepths;

class TPickSave : public QWidget {
  Q_OBJECT

 public:
  explicit TPickSave(QWidget* parent = nullptr);
  ~TPickSave() override;

  // The format list ("Sonvex Win" .. "G+V Migration"), and in crosshole mode instead the
  // list "ASCII-3D tomography", "Sonvex Win".
  platform::RadioGroup* FormatGroup;
  platform::RadioGroup* Crosshole_FormatGroup;

  // "SonvexWin/SonvexDos"
  QGroupBox* SonvexGroupBox;
  QLineEdit* GlobalCodeEdit;
  QLineEdit* LayerNumberEdit;
  QLineEdit* MeanVelocityEdit;
  QCheckBox* CheckForShotReceiversPositions;
  QCheckBox* SaveOnlyPicksWithActualCode;
  QCheckBox* OldFormat;  // "old format (up to ver. 7.5)": 80-byte entries

  QGroupBox* AsciiPanel;
  QLabel* VelocityLabel;
  QLineEdit* VelocityEdit;
  QLabel* NthPick;  // "n. pick: "
  QSpinBox* NThPickEdit;
  QCheckBox* ExportSeveralPickFiles;
  platform::RadioGroup* SeparatorGroupBox;  // "Tab", "Blank", "Comma"

  QGroupBox* ColumsGroupBox;
  QCheckBox* CheckDepths;
  QCheckBox* CheckAmplitudes;
  QCheckBox* CheckXYZReccoordinates;
  QCheckBox* CheckTimes;
  QCheckBox* CheckPickCodes;
  QCheckBox* CheckDataFileName;
  QCheckBox* CheckXYZShotReccoordinates;
  QCheckBox* CheckAngles;
  QCheckBox* CheckTraceNumber;
  QCheckBox* CheckSampleNumber;
  QCheckBox* ExchangeDirAndConst;
  QCheckBox* UsePickVelocitiesAsciiColums;
  QCheckBox* AddMeridianStripes;
  QSpinBox* AddMeridianStripesValue;

  // The free ASCII format: a box and a place label per quantity, in the check order.
  QGroupBox* Ascii_FreeFormat_GroupBox;
  std::array<QCheckBox*, FreeAsciiQuantityCount> FreeFormatBoxes{};
  std::array<QLabel*, FreeAsciiQuantityCount> FreeFormatPlaces{};
  QCheckBox* UsePickVelocities;
  QLabel* ElevationReferenceLabel;
  QLineEdit* ElevationReferenceEdit;
  QCheckBox* UseTraceHeaderElevations;
  QPushButton* ResetFreeAsciiFormat;
  QToolButton* SaveAsciiFreeParameters;
  QToolButton* GetAsciiFreeParameters;

  QGroupBox* KMLGroupBox;
  platform::RadioGroup* KMLLatitudeCoordinate;
  QCheckBox* KMLUtmToDegreeConversion;
  QSpinBox* KLMIconSize;
  QComboBox* KMLUtmToDegreeZoneCombo;
  QCheckBox* KMLMinMaxMedValue;
  platform::RadioGroup* KMLCoordinateWaypoints;
  QCheckBox* KMLViewPicksWithCoordinates;
  QLabel* KMLNthKMLPickLabel;
  QSpinBox* KMLNthKMLPickEdit;
  platform::RadioGroup* KMLCoordinateWaypointsStyle;
  QSpinBox* KMLWaypointsDecimalPlaces;
  QLineEdit* KMLNthPick;

  QGroupBox* KMLDepthGroupBox;  // "depth output"
  platform::RadioGroup* KMLDepths;
  QLabel* KLMVelocityLabel;
  QLineEdit* KMLVelocity;
  QCheckBox* UsePickVelocitiesAsciiKml;
  QLabel* KMLElevationReferenceLabel;
  QLineEdit* KMLElevationReferenceEdit;
  QCheckBox* KMLUseTraceHeaderElevations;

  QGroupBox* DXFGroupBox;
  platform::RadioGroup* DXFOutputType;
  QCheckBox* DXFUsePickCode;
  QCheckBox* DXFUtmConversion;
  platform::RadioGroup* DXFLatitudeCoordinate;
  QCheckBox* DXFExchangeXY;
  QLineEdit* DXFRadius;
  QLineEdit* DXFNthPick;
  QCheckBox* DXFSeveralPickFiles;

  QGroupBox* TomographyGroupBox;
  platform::RadioGroup* TomographyGroup;
  QCheckBox* TomoUseYAsZCoord;
  QCheckBox* ExportSeveralPickFiles1;

  QGroupBox* GVGroupBox;
  QLineEdit* GV1ONREdit;
  QLineEdit* GV1VelocityEdit;
  QLineEdit* GV1RichtungEdit;
  QLineEdit* AmplitudeClassEdit;
  QLineEdit* ReferenceAmpEdit;
  QCheckBox* LuftTriggerung;

  QGroupBox* GVMigGroupBox;
  QLineEdit* GV2VelocityEdit;
  QTableWidget* GV2AngleStringGrid;
  QPushButton* GV2LoadAngles;
  QPushButton* GV2SaveAngles;
  QPushButton* GV2ResetAngles;
  QPushButton* GV2ActualizeAngleColors;
  QCheckBox* GVProjection;
  QSpinBox* SpinEdit1;
  QSpinBox* SpinEdit3;
  QSpinBox* SpinEdit4;
  QSpinBox* SpinEdit5;
  QSpinBox* SpinEdit2;
  QSpinBox* SpinEdit8;
  QCheckBox* CheckBox1;
  QSpinBox* SpinEdit6;
  QCheckBox* GVAllcode;
  QCheckBox* GVSwitchAngles;
  QCheckBox* GVUseRotationAroundZ;
  QCheckBox* GV3DView;

  QWidget* ControlPanel;
  QLabel* FileNameLabel;
  QLineEdit* FileNameEdit;
  QCheckBox* AutomaticName;
  QPushButton* SaveButton;
  QPushButton* CancelButton;
  QCheckBox* BackupFile;
  QCheckBox* CloseAfterSaving;
  QCheckBox* AutoSaveCheck;
  QWidget* AutoSavePanel;
  QCheckBox* AutoSaveSonvexWin;
  QCheckBox* AutoSaveAsciiColumns;
  QCheckBox* ViewGraph;
  QLabel* GvMigOutputPath;
  QPushButton* SetOutputPath;

  QListWidget* ListBox1;
  QPushButton* ExitListBox1;

  // Shared handler of the free-format boxes and of UseTraceHeaderElevations: places and the
  // elevation controls follow the boxes.
  void TraceNumberClick();
  void ResetFreeAsciiFormatClick();
  void SaveAsciiFreeParametersClick();
  void GetAsciiFreeParametersClick();
  // Shows the option groups of the chosen format.
  void FormatGroupClick();
  void Crosshole_FormatGroupClick();

  // Fills the form for a showing: the automatic name, the groups of the format, the pick
  // header's values and the G+V fields.
  void FormShow();
  // Saves the actual picks in the chosen format; `sender` AutoSaveSonvexWin marks an automatic
  // save under the automatic name.
  void SaveButtonClick(QObject* sender);
  // The text export of item 1 or 3 to 7 as the controls set it, after the format's warnings and
  // the choice of several pick files; false when the save ends there (a refused choice, an edit
  // that is not a number).
  bool TextExportRequest(int32_t item, AsciiPickExportRequest& r);
  // The upper-case file name, without folder and extension, of the profile the picks belong to.
  std::string AutomaticNameText() const;
  void AutomaticNameClick();
  // FileNameLabel tells whether the file the chosen format would write exists.
  void FileNameEditChange();
  void EnablePickSaveOptions();
  void ExitListBox1Click();
  void CheckXYZReccoordinatesClick();
  void CheckXYZShotReccoordinatesClick();
  void CheckTimesClick();
  void KMLCoordinateWaypointsClick();
  void KMLDepthsClick();
  void DXFUtmConversionClick();
  void DXFLatitudeCoordinateClick();
  void SetOutputPathClick();
  // The G+V angle table: codes 0, 25, ... 9975 with their angles.
  void FillGVAngleGrid();
  // Marks ("! ") the codes that some pick's code reaches within 0..99.
  void GV2ActualizeAngleColorsClick();
  void GV2SaveAnglesClick();
  void GV2LoadAnglesClick();
  void GV2ResetAnglesClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectHandlers();
  // The format's writer; false when it failed or the save ended early.
  bool SaveBinary(bool automatic);
  bool SaveText(int32_t item);
  bool SaveKml();
  bool SaveDxf();
  bool SaveGv();
  bool SaveGvMigration();
  bool SaveCrosshole();
  // "no layer velocity or layer number entered ..." when the data type needs them.
  void WarnWithoutLayerValues() const;
  // The binary saves' last steps: the picks of the actual code when asked, the file in the long
  // or short format, and its backup. False when a write failed.
  bool WritePickSet(bool shortFormat);
  // The crosshole picks' velocity over source depth in the single chart.
  void ShowVelocityDepthGraph(const CrossholeVelocityDepths& graph);
  bool FillPickHeader(bool automatic);
  void RefreshPickPositions();
  // The chosen pick files for a several-files export; false when none were chosen.
  bool ChooseSeveralPickFiles(const std::string& title, std::vector<std::string>& names);
  // The file the chosen format writes, for FileNameLabel.
  std::string TargetFileName() const;
  std::string SourceDataFileName() const;
  // <output path><file name> of the G+V migration files.
  std::string GvFileStem() const;
  // The angle cells of the grid into GVAngles.
  void ReadGVAngleGrid();

  void BuildFormatGroups();
  void BuildSonvexAndAsciiGroups();
  void BuildFreeFormatGroup();
  void BuildKmlGroups();
  void BuildDxfAndTomographyGroups();
  void BuildGvGroups();
  void BuildControlPanel();
  void ArrangeGroups();
  // The boxes and labels show PickTexts.FreeAscii (without running the handler).
  void ShowFreeAsciiColumns();
  void EnableElevationControls();
};

// The save-picks form, created with `owner` when it does not exist yet.
TPickSave& EnsurePickSave(QWidget* owner);

}  // namespace picks
