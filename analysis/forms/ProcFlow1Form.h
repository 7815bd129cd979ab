#pragma once
// The processing history of the primary profile: its steps with their parameters as its file
// header stores them. The history is saved as a processing-flow file that the sequence
// processing replays, written as text for one or several profiles, or cleared in the header of
// one or several profiles. Created with the 2D window as owner for one modal showing.
#include <QDialog>
#include <string>

#include "shell/profile/ProcessingStepRecord.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;

namespace analysis {

// One history entry as a line: the step name, " / " and each of FloatParams 1..4, " /", then
// " / " and each of IntParams 1..`intCount`; numbers in general format with 7 digits.
std::string ProcessingStepLine(const shell::ProcessingStepRecord& step, int intCount);

class TProcFlow1Form : public QDialog {
  Q_OBJECT

 public:
  explicit TProcFlow1Form(QWidget* owner);

  QListWidget* ListBox1;
  QGroupBox* ControlPanel;
  QCheckBox* ExportToAsciiSeveralFiles;
  QPushButton* SaveButton;
  QPushButton* ResetButton;
  QPushButton* ExportToAscii;
  QPushButton* CloseButton;

  // The list: "file: " and the primary's name, an empty line, then one line per history entry
  // (an empty one for a free entry; a "manual gain (y)" step from a file shows its source).
  void FormActivate();
  // Asks for a flow name, drops the "correct for offset" steps from the history and writes it
  // to <project>/<name>.PFL.
  void SaveButtonClick();
  // After a confirmation, clears the history in the primary's header or in the headers of
  // chosen processed files; every other header value stays as the file held it.
  void ResetButtonClick();
  // Asks for a flow name and writes the history block of the primary or of each chosen file to
  // <project>/<name>.PFL.txt.
  void ExportToAsciiClick();
  void CloseButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace analysis
