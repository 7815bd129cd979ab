#pragma once
// File header dialog: shows and edits the header globals of one profile (geometry, time axis,
// acquisition values, units, comment, gain curve), saves them to its header file, rewrites the
// profile (or a batch of profiles) in another data format, estimates the nominal frequency,
// relocates the profile by a marker and takes the coordinates from the trace headers. Its
// openers set TraceHeaderDialog.TraceHeaderFileName to the data file and read its header with
// every display setting, then show the dialog modally and free it; FileHeaderDialog (IoFormsState.h)
// tells them whether the header was saved.
#include <QDialog>
#include <string>

#include "io/forms/IoFormsState.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace io {

class TFileHeader : public QDialog {
  Q_OBJECT

 public:
  explicit TFileHeader(QWidget* parent = nullptr);
  ~TFileHeader() override;

  QLabel* ActFileNameLabel;
  // --- "coordinates" ---
  QGroupBox* Coordinates;
  QLabel* XStartLabel;
  QLabel* XEndLabel;
  QLabel* YStartLabel;
  QLabel* YEndLabel;
  QLabel* ZStartLabel;
  QLabel* ZEndLabel;
  QLineEdit* XStartEdit;
  QLineEdit* XEndEdit;
  QLineEdit* YStartEdit;
  QLineEdit* YEndEdit;
  QLineEdit* ZStartEdit;
  QLineEdit* ZEndEdit;
  QLabel* ProfDirLabel;
  QComboBox* ProfDirBox;
  QLabel* ProfConstLabel;
  QComboBox* ProfConstBox;
  QCheckBox* FixTraceIncrement;
  QCheckBox* FixEndCoordinate;
  QLabel* TraceIncrementLabel;
  QLineEdit* TraceIncrementEdit;
  QLineEdit* TraceNumberEdit;
  QLineEdit* NumberEdit;
  QLineEdit* LineIncrementEdit;
  QLabel* UtmZoneLabel;
  QComboBox* UtmZone;
  QPushButton* UpdateFileHeaderFromTraceheader;
  // --- "fileheader input1" ---
  QGroupBox* FileHeaderInput1;
  QGroupBox* TimeGroup;  // "time settings"
  QLabel* TimeIncrementLabel;
  QLineEdit* TimeIncrementEdit;
  QLabel* StartTimeLabel;
  QLineEdit* StartTimeEdit;
  QLabel* TimeDimLabel;
  QComboBox* TimeDimBox;
  QLineEdit* SampleNumberEdit;
  QLabel* TimeRangeLabel;
  QLabel* SRDistanceLabel;
  QLineEdit* SRDistanceEdit;
  QLabel* ShotPositionLabel;
  QLineEdit* ShotPositionEdit;
  QLabel* ShotOffsetLabel;
  QLineEdit* ShotOffsetEdit;
  QLineEdit* NominalFrequencyEdit;
  QPushButton* GetNominalFrequency;
  QLineEdit* FileNameFactorEdit;
  QComboBox* DistDimBox;
  QComboBox* ColorBarSign;
  QComboBox* DataTypeBox;
  QPlainTextEdit* CommentMemo;
  QLabel* ScansPerSecondLabel;
  QLabel* MultiChannelNumberLabel;
  QLabel* AcquisitionDate;
  QGroupBox* FileNamingGroup;
  QLineEdit* FileNameEdit;
  QComboBox* FileNameSpecBox;
  // --- marker relocation ---
  QGroupBox* MarkerRelocatePanel;
  QLineEdit* MarkerRelocateEdit;
  QLineEdit* MarkerRelocateNumber;
  QCheckBox* CommentMarker;
  QPushButton* MarkerRelocate;
  // --- "data format" ---
  QGroupBox* DataFormatGroup;
  QLabel* ActDataFormat;
  QComboBox* OutputFormatBox;
  QToolButton* SaveDataWithNewFormat;
  QToolButton* BatchSaveDataWithNewFormat;
  // --- "ControlPanel" ---
  QGroupBox* ControlPanel;
  QPushButton* SaveFileHeader;
  QPushButton* Cancel;
  QPushButton* HelpButton;
  QPushButton* ShowTraceHeader;
  QPushButton* GainValues;
  QToolButton* Options1SpeedButton;

  // Fills every control from the header globals and adapts the controls to the data type.
  void ShowFileHeaderValues();
  // Takes every control back into the header globals by the rules of the data type; stops at
  // the first edit that is not a number (with its message) and then gives false.
  bool ConvertTextToInput();
  // True when the values may not be saved (the message shown).
  bool ValidateFileHeaderInput();
  // Rewrites `dataFile` (its header in the header globals) in the format of OutputFormatBox.
  void ConvertDataFileFormat(const std::string& dataFile);
  // The trace header dialog has closed: it read its file's header into the header globals, so
  // the edits of this dialog, while it is shown, are taken into them again.
  void TraceHeaderDialogClosed();

  // --- Handlers ---
  void FormActivate();
  void FormKeyPress(int key);
  void SaveFileHeaderClick();
  void CancelClick();
  void HelpButtonClick();
  void XStartEditExit();
  void TraceIncrementEditExit();
  void FixTraceIncrementClick();
  void DataTypeBoxChange();
  void TimeDimBoxChange();
  void DistDimBoxChange();
  void CommentMemoChange();
  void UtmZoneChange();
  void Options1SpeedButtonClick();
  void GainValuesClick();
  void ShowTraceHeaderClick();
  void MarkerRelocateClick();
  void GetNominalFrequencyClick();
  void UpdateFileHeaderFromTraceheaderClick();
  void SaveDataWithNewFormatClick();
  void BatchSaveDataWithNewFormatClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  void BuildCoordinates();
  void BuildFileHeaderInput();
  void BuildMarkerRelocation();
  void BuildDataFormat();
  void BuildControlPanel();
  void ConnectHandlers();
  void ShowDataTypeRules();
  void ShowFileName();
  // Reads the header file again keeping the display settings: the globals lose the edits.
  void RestoreHeaderFromFile();
  void CloseTraceHeaderDialog();

  bool showing_ = false;  // the controls are being filled: their change handlers do nothing
  bool closingTraceHeader_ = false;  // this dialog closes the trace header dialog
};

// The openers' part: for `dataFile` sets the trace header dialog's file and the header names,
// reads the header with every display setting, shows the dialog (owned by `owner`) modally and
// frees it. True when the header was saved.
bool EditFileHeaderOf(const std::string& dataFile, QWidget* owner);

}  // namespace io
