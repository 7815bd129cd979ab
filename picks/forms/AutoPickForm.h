#pragma once
// The autopick dialog ("AutoPickForm"): the object type, search window, polarity, correction
// and scales of the automatic picker, kept in AutoPickParameters; it saves and loads them as
// .api files and starts a run for the profile of the 2D window or a batch over several
// profiles. The 2D window creates it on first use (its "auto pick" box) and frees it when it
// closes; what the dialog asks of that window goes through AutoPickHandOver.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace platform {
class RadioGroup;
}

namespace picks {

class TAutoPickForm : public QWidget {
  Q_OBJECT

 public:
  explicit TAutoPickForm(QWidget* parent = nullptr);

  QFrame* AutoPickPanel1;
  QLabel* AutoPickTypeLabel;
  QComboBox* AutoPickTypeBox;  // "single objects", "first arrivals", "continuous reflector", "phase follower"
  QLabel* FirstTimeLabel;
  QLineEdit* FirstTimeEdit;
  QLabel* EndTimeLabel;
  QLineEdit* EndTimeEdit;
  QLabel* FirstDistanceLabel;
  QLineEdit* FirstDistanceEdit;
  QLabel* EndDistanceLabel;
  QLineEdit* EndDistanceEdit;
  QLabel* SlopeLabel;
  QLineEdit* SlopeEdit;
  platform::RadioGroup* PolarityRadioGroup;  // "pos.", "neg."
  platform::RadioGroup* CorrectBox;          // "no", "max.", "zero", "max/min.time", "max/dist.range"
  QCheckBox* TotalDistanceCheckBox;
  QCheckBox* InterpolationCheckBox;

  QFrame* AutoPickPanel2;
  QLabel* AmpScaleLabel;
  QLineEdit* AmpScaleEdit;
  QLabel* AmpDiffScaleLabel;
  QLineEdit* AmpDiffScaleEdit;
  QLabel* XSizeLabel;
  QLineEdit* XSizeEdit;
  QLabel* YsizeLabel;
  QLineEdit* YsizeEdit;
  QLabel* XRestrictionLabel;
  QLineEdit* XRestrictionEdit;
  QPushButton* DefaultValues;
  QCheckBox* ControlPreviousPick;  // shown for no type; kept in the record and the .api files
  QCheckBox* ControlPhase;
  QCheckBox* CheckForUpDownTendency;
  QCheckBox* UseOveralMaxValue;

  QGroupBox* ControlPanel;
  QToolButton* StartButton;
  QToolButton* StartSeveralLinesButton;
  QPushButton* SaveButton;
  QPushButton* loadbutton;
  QPushButton* Closebutton;

  // The controls into AutoPickParameters; false (reported) at an edit whose text is not a
  // number, the fields after it unread.
  bool GetAutoPickParametersFromForm();
  // AutoPickParameters into the controls, arranged for its object type; with inputOption 1
  // only the five window edits.
  void AutoPickEnableOrDisableOptions(int inputOption);
  // Reads the form and sets the scales of "single objects" and "first arrivals" to their
  // defaults.
  void SetAutoPickDefaultValues();

  void FormShow();
  // The window the dialog picks for, set by the window that shows it: 1 the 2D data analysis
  // window (its window 1), 10 the fixed-array window (its profile image).
  int32_t Caller = 1;
  void AutoPickTypeBoxChange();
  void ControlPhaseClick();
  void WindowEditChange(QLineEdit* edit);
  void TotalDistanceCheckBoxClick();
  void StartButtonClick();
  void SaveButtonClick();
  void loadbuttonClick();
  void StartSeveralLinesButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPanel1();
  void BuildPanel2();
  void BuildControlPanel();
  // Batch start: picks `file` as the profile of slot 1 and writes its pick file; false when
  // the run was cancelled.
  bool PickOneOfSeveralLines(const std::string& file);
};

// Sets every field of AutoPickParameters to 0, then Polarity +1 and CheckForUpDownTendency 1.
void InitAutoPickParameters();

}  // namespace picks
