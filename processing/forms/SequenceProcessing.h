#pragma once
// Sequence processing window: the processing flow of up to 40 steps set up in the filter and
// trace-processing windows (Sequence.SequenceList), edited here, saved and loaded as .pfl
// files, and run over the current line, over chosen lines or from .SEQ batch files. One
// instance exists from start-up on; it stays hidden until it is shown.
#include <QPoint>
#include <QWidget>
#include <string>
#include <vector>

#include "processing/control/SequenceFlowEditing.h"
#include "processing/control/SequenceRunPreparation.h"
#include "processing/forms/ProcessingFormsState.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace platform {
class ImageControl;
}

namespace processing {

class SequenceReport;
struct SequenceRunOptions;

class TSequenceProcessing : public QWidget {
  Q_OBJECT

 public:
  explicit TSequenceProcessing(QWidget* parent = nullptr);

  // --- Flow editing ---
  // Mode 0: adds the current step (AddCurrentStepToFlow with the ticked lines); mode 1: rewrites
  // the 40 list lines from the flow.
  void UpdateSequenceList(int32_t Mode);
  void AddFilterClick();
  void ReplaceFilterClick();
  void DeleteFilterClick();
  void ResetProcessingClick();
  void SequenceListBoxClickCheck();
  void SequenceListBoxMouseDown(const QPoint& position);
  void SequenceListBoxMouseUp(const QPoint& position);
  void LoadSequenceClick();
  void SaveSequenceClick();
  // --- Label, filter and overlay ---
  void ProcessingLabelSpinEditChange();
  void ProcessingLabelSpinEditEnter();
  void ProcessingLabelSpinEditExit();
  void FileFilterEditChange();
  void FormActivate();
  void SequExitClick();
  void ExitListBox1Click();
  // --- Runs ---
  void StartActualLineClick();
  // `batchRun`: the run of "start batchfile(s)" over Sequence.ChosenFileNames as they stand,
  // without the confirmation, the file choice and the further flows.
  void StartSeveralLinesClick(bool batchRun = false);
  void GenerateBatchFileClick();
  void StartBatchFileClick();
  // Asks for the file of each entry that needs one; `abort` when the run must not start.
  void PrepareSequenceRun(bool& abort);
  // --- Replay ---
  // A double click on the list: the selected line's step opens in its window with its stored
  // parameters and becomes the only ticked line.
  void SequenceListBoxDblClick();

  QGroupBox* SequenceGroupBox;
  QListWidget* SequenceListBox;
  QPushButton* AddFilter;
  QPushButton* ReplaceFilter;
  QPushButton* DeleteFilter;
  QPushButton* ResetProcessing;
  QPushButton* LoadSequence;
  QPushButton* SaveSequence;
  QLineEdit* ProcessingLabelSpinEdit;
  QListWidget* ProcLabelsMemo;
  QPushButton* StartActualLine;
  QPushButton* StartSeveralLines;
  QComboBox* Filepath;
  QLineEdit* FileFilterEdit;
  QCheckBox* SingleProcessing;
  QCheckBox* IntermediateProcessing;
  QCheckBox* PlotProcData;
  QCheckBox* EverySecondLine;
  QCheckBox* SeveralProcessingFlows;
  QGroupBox* BatchGroupBox;
  QPushButton* GenerateBatchFile;
  QPushButton* StartBatchFile;
  QPushButton* SequExit;
  QScrollArea* ScrollBox1;
  QScrollArea* ScrollBox2;
  platform::ImageControl* Image1;
  platform::ImageControl* Image2;
  QListWidget* ListBox1;
  QPushButton* ExitListBox1;

  // The marker-increments query of "markerinterpol" entries, installed by the program with its
  // query window; without it the increments are equidistant.
  MarkerIncrementsQuery AskMarkerIncrements;
  // The tick state of each line after the last tick change.
  SequenceLineTicks SequenceCheckStates{};
  // The list line under the mouse at button down and up, -1 for none.
  int32_t DragStartLine = -1;
  int32_t DragEndLine = -1;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildFlowControls(QWidget* box);
  void BuildRunControls(QWidget* box);
  void BuildPreviews();
  SequenceLineTicks CurrentTicks() const;
  void SetAllTicks(bool ticked);
  void SetOnlyTick(int32_t line);
  int32_t LineAt(const QPoint& position) const;
  // Appends lines to the overlay over the list and shows it.
  void ShowInOverlay(const std::vector<std::string>& lines);
  // The data files chosen for a run or a batch file (into Sequence.ChosenFileNames and
  // GlobalSettings.ImportDir); `listFiles`: the "ASCII-table" filter reads a list file.
  enum class FileChoice { Chosen, Cancelled, Failed };
  FileChoice ChooseDataFiles(bool listFiles);
  // The flow files chosen to run after the window's flow.
  std::vector<std::string> ChooseFurtherFlows();
  // The options of RunProcessingSequence: the units, the previews and the report, if any.
  SequenceRunOptions RunOptions(SequenceReport* report);
  // Runs the flow over the chosen files with the report in SEQUENCE.OUT.
  void RunChosenFiles(bool dataFileLoaded);
  void RunFurtherFlows(std::vector<std::string> flows);
  void ReplayFlowLine(int32_t line);
  // The profile drawn into a preview image with the sequence runner's plot settings.
  bool PlotIntoPreview(platform::ImageControl* image, std::string fileName, int32_t slot);

  // The file name the flow dialog holds (the last flow loaded or saved).
  std::string flowFileName_;
};

}  // namespace processing
