// The sequence window: its controls and layout, the editing of the flow, its .pfl load and
// save, the processing label and the overlay list.
#include "processing/forms/SequenceProcessing.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "processing/control/OutputNaming.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/ProcessingFlowFile.h"
#include "processing/control/SequenceSteps.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/FileNaming.h"
#include "shell/state/ShellState.h"

namespace processing {

namespace {

constexpr int32_t kFlowLines = shell::MaxProcessingSteps;

QPushButton* SequenceButton(const char* caption, const char* hint, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setToolTip(QString::fromLatin1(hint));
  return button;
}

// The box writes straight into `option` through a captured reference, so the option must outlive
// the box. It reacts to toggled, so a change made by code is stored as well. The initial state is
// not read here; FormActivate does that when the window is shown.
QCheckBox* SequenceCheckBox(const char* caption, const char* hint, bool& option, QWidget* parent) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setToolTip(QString::fromLatin1(hint));
  QObject::connect(box, &QCheckBox::toggled, box, [&option](bool checked) { option = checked; });
  return box;
}

// The .pfl dialog's settings: the project folder and the flow filter.
platform::FileDialogRequest FlowFileRequest(const char* title) {
  platform::FileDialogRequest request;
  request.title = title;
  request.folder = shell::Globals.ProjectDir;
  request.filter = "proc.flow(*.pfl)|*.pfl";
  return request;
}

// The refusals of adding and replacing: no current step, or one a flow cannot replay.
bool CurrentStepRefused() {
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  // Both refusals show their message here, so a caller just returns on true and leaves the flow
  // untouched.
  if (step.StepName.Empty()) {
    platform::ShowError("no processing step chooen within processing menu");
    return true;
  }
  if (CheckStepExcludedFromSequence(step.StepName.View(), true)) {
    platform::ShowError("chosen processing step not available for the sequence processing");
    return true;
  }
  return false;
}

}  // namespace

TSequenceProcessing::TSequenceProcessing(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("SequenceProcessing"));
  SequenceGroupBox = new QGroupBox(QStringLiteral("sequence processing"), this);
  auto* boxLayout = new QVBoxLayout(SequenceGroupBox);
  auto* flow = new QWidget(SequenceGroupBox);
  auto* runs = new QWidget(SequenceGroupBox);
  boxLayout->addWidget(flow);
  boxLayout->addWidget(runs);
  BuildFlowControls(flow);
  BuildRunControls(runs);
  // Comes after the control builders, because the previews take half the size hint of the filled
  // group box as their minimum width.
  BuildPreviews();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(SequenceGroupBox);
  auto* previews = new QVBoxLayout;
  previews->addWidget(ScrollBox1);
  previews->addWidget(ScrollBox2);
  layout->addLayout(previews, 1);
  // The combo box would otherwise start with its first entry, "rawdata", as the path.
  Filepath->setCurrentText(QString());
  // Mode 1 writes the flow's texts into the lines without adding a step.
  UpdateSequenceList(1);
  adjustSize();
}

void TSequenceProcessing::BuildFlowControls(QWidget* box) {
  SequenceListBox = new QListWidget(box);
  SequenceListBox->setToolTip(
      QStringLiteral("shows the actual processing flow - you can mark the individual steps "));
  for (int32_t line = 0; line <= kFlowLines; ++line) {
    auto* item = new QListWidgetItem(line == 0 ? QStringLiteral("actual processing flow") : QString(), SequenceListBox);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    // Qt draws a check box for an item only once a check state has been set, so every line gets
    // one, the heading included.
    item->setCheckState(Qt::Unchecked);
  }
  // Half the width of 44 letters "m", thus room for about 22 wide letters; the height below is
  // that of 12 rows.
  SequenceListBox->setMinimumWidth(SequenceListBox->fontMetrics().horizontalAdvance(QString(44, QChar('m'))) / 2);
  SequenceListBox->setMinimumHeight(SequenceListBox->sizeHintForRow(0) * 12);
  // The viewport receives a list's mouse events, not the list widget itself, so the filter for
  // dragging lines goes there.
  SequenceListBox->viewport()->installEventFilter(this);
  // Connected after the lines have been filled, so that filling does not run the handler.
  // itemChanged reports text changes as well as ticks, which is why later code blocks the list's
  // signals when it changes items.
  connect(SequenceListBox, &QListWidget::itemChanged, this, [this] { SequenceListBoxClickCheck(); });
  connect(SequenceListBox, &QListWidget::itemDoubleClicked, this, [this] { SequenceListBoxDblClick(); });

  ListBox1 = new QListWidget(box);
  ListBox1->hide();
  ExitListBox1 = new QPushButton(QStringLiteral("close"), box);
  ExitListBox1->hide();
  connect(ExitListBox1, &QPushButton::clicked, this, [this] { ExitListBox1Click(); });

  AddFilter = SequenceButton("AddCurrentProc.",
                             "click here if you want to add the actual filter step to the processing flow", box);
  ReplaceFilter = SequenceButton("replace proc.", "click here if you want to replace the marked processing step", box);
  DeleteFilter = SequenceButton("delete proc.", "click here if you want to delete the marked processing step", box);
  ResetProcessing = SequenceButton("ResetSequence", "the actual processing flow is set to zero", box);
  LoadSequence = SequenceButton("LoadSequence", "a processing flow is loaded from disk", box);
  SaveSequence =
      SequenceButton("SaveSequence", "save the actual sequence processing under the projectdirectory ", box);
  connect(AddFilter, &QPushButton::clicked, this, [this] { AddFilterClick(); });
  connect(ReplaceFilter, &QPushButton::clicked, this, [this] { ReplaceFilterClick(); });
  connect(DeleteFilter, &QPushButton::clicked, this, [this] { DeleteFilterClick(); });
  connect(ResetProcessing, &QPushButton::clicked, this, [this] { ResetProcessingClick(); });
  connect(LoadSequence, &QPushButton::clicked, this, [this] { LoadSequenceClick(); });
  connect(SaveSequence, &QPushButton::clicked, this, [this] { SaveSequenceClick(); });

  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(SequenceListBox, 0, 0, 6, 1);
  // The overlay list and its close button lie in the same grid cells as the flow list; they are
  // hidden until ShowInOverlay raises them.
  layout->addWidget(ListBox1, 0, 0, 6, 1);
  layout->addWidget(ExitListBox1, 2, 0, 1, 1, Qt::AlignCenter);
  const std::array<QPushButton*, 6> buttons{AddFilter, ReplaceFilter, DeleteFilter, ResetProcessing, LoadSequence,
                                            SaveSequence};
  // The array order is the order from top to bottom, and the six rows are the ones that the flow
  // list spans.
  for (int row = 0; row < 6; ++row) layout->addWidget(buttons[static_cast<std::size_t>(row)], row, 1);
  layout->setColumnStretch(0, 1);
}

void TSequenceProcessing::BuildRunControls(QWidget* box) {
  auto* labelCaption = new QLabel(QStringLiteral("processing label"), box);
  ProcessingLabelSpinEdit = new QLineEdit(QStringLiteral("0"), box);
  ProcessingLabelSpinEdit->setToolTip(QStringLiteral("enter processing label (extension number)"));
  ProcessingLabelSpinEdit->setFixedWidth(ProcessingLabelSpinEdit->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
  // The filter reports when the edit gains or loses the focus, which shows and hides the list of
  // used labels.
  ProcessingLabelSpinEdit->installEventFilter(this);
  // textEdited is emitted for typing but not for setText, so the handler can correct the text
  // without calling itself.
  connect(ProcessingLabelSpinEdit, &QLineEdit::textEdited, this, [this] { ProcessingLabelSpinEditChange(); });
  ProcLabelsMemo = new QListWidget(box);
  ProcLabelsMemo->setToolTip(QStringLiteral("list shows all processing labels already used for the actual inputfile"));
  ProcLabelsMemo->setFixedHeight(ProcLabelsMemo->sizeHintForRow(0) * 4 + 4);
  ProcLabelsMemo->hide();

  StartActualLine =
      SequenceButton("StartCurrentLine", "click here if you want to apply the processing flow on the actual file", box);
  StartSeveralLines = SequenceButton("StartSeveralLines",
                                     "click here if you want to apply the processing flow to several lines", box);
  connect(StartActualLine, &QPushButton::clicked, this, [this] { StartActualLineClick(); });
  connect(StartSeveralLines, &QPushButton::clicked, this, [this] { StartSeveralLinesClick(); });

  auto* pathLabel = new QLabel(QStringLiteral("filepath"), box);
  Filepath = new QComboBox(box);
  Filepath->setEditable(true);
  Filepath->addItems({QStringLiteral("rawdata"), QStringLiteral("procdata")});
  Filepath->setToolTip(QStringLiteral("enter the path for loading the files to be processed"));
  pathLabel->setToolTip(Filepath->toolTip());
  auto* filterLabel = new QLabel(QStringLiteral("filefilter"), box);
  FileFilterEdit = new QLineEdit(box);
  FileFilterEdit->setToolTip(QStringLiteral("enter a filter for the multi file choice"));
  filterLabel->setToolTip(FileFilterEdit->toolTip());
  connect(FileFilterEdit, &QLineEdit::textEdited, this, [this] { FileFilterEditChange(); });

  // The option boxes below are bound to this shared state, so a tick takes effect at once without
  // a separate step to apply it.
  SequenceWindowOptionState& options = SequenceOptions;
  SingleProcessing = SequenceCheckBox("Single Process",
                                      "if activated each processing step is independently applied on the original "
                                      "line - results in different output lines",
                                      options.SingleProcessing, box);
  IntermediateProcessing = SequenceCheckBox(
      "Intermediate Process", "if activated each intermediate processing step will be saved separately",
      options.IntermediateProcessing, box);
  PlotProcData = SequenceCheckBox("plot data", "if activated the original and filtered data are plotted",
                                  options.PlotProcData, box);
  EverySecondLine = SequenceCheckBox(
      "only every 2. line", "if activated only every 2. line will be processed starting with the first chosen line",
      options.EverySecondLine, box);
  SeveralProcessingFlows = SequenceCheckBox(
      "several processing flows",
      "if activated several processing flows may be applied  in addition to the actual one consecutively",
      options.SeveralProcessingFlows, box);

  BatchGroupBox = new QGroupBox(box);
  GenerateBatchFile = SequenceButton("generate batchfile",
                                     "generate an ASCII-batchfile containing processingflow filename, processinglabel "
                                     "and the datafiles to be processed",
                                     BatchGroupBox);
  StartBatchFile = SequenceButton("start batchfile(s)", "start one or several ASCII-batchfiles", BatchGroupBox);
  auto* batchLayout = new QHBoxLayout(BatchGroupBox);
  batchLayout->addWidget(GenerateBatchFile);
  batchLayout->addWidget(StartBatchFile);
  connect(GenerateBatchFile, &QPushButton::clicked, this, [this] { GenerateBatchFileClick(); });
  connect(StartBatchFile, &QPushButton::clicked, this, [this] { StartBatchFileClick(); });

  SequExit = new QPushButton(QStringLiteral("Exit"), box);
  connect(SequExit, &QPushButton::clicked, this, [this] { SequExitClick(); });

  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QHBoxLayout;
  label->addWidget(labelCaption);
  label->addWidget(ProcessingLabelSpinEdit);
  label->addStretch(1);
  layout->addLayout(label, 0, 0);
  layout->addWidget(ProcLabelsMemo, 1, 0);
  layout->addWidget(StartActualLine, 0, 1);
  layout->addWidget(StartSeveralLines, 1, 1);
  layout->addWidget(pathLabel, 2, 0);
  layout->addWidget(Filepath, 2, 1);
  layout->addWidget(filterLabel, 3, 0);
  layout->addWidget(FileFilterEdit, 3, 1);
  layout->addWidget(SingleProcessing, 4, 0);
  layout->addWidget(IntermediateProcessing, 4, 1);
  layout->addWidget(PlotProcData, 5, 0);
  layout->addWidget(EverySecondLine, 5, 1);
  layout->addWidget(SeveralProcessingFlows, 6, 0, 1, 2);
  layout->addWidget(BatchGroupBox, 7, 0, 1, 2);
  layout->addWidget(SequExit, 8, 1);
}

void TSequenceProcessing::BuildPreviews() {
  // Takes the member pointer by reference, so one call sets the image member and returns the
  // scroll area for the other one. The scroll area owns the image.
  const auto preview = [this](platform::ImageControl*& image) {
    auto* scroll = new QScrollArea(this);
    image = new platform::ImageControl(scroll);
    scroll->setWidget(image);
    scroll->setMinimumWidth(SequenceGroupBox->sizeHint().width() / 2);
    return scroll;
  };
  ScrollBox1 = preview(Image1);
  ScrollBox2 = preview(Image2);
}

// --- Flow editing -------------------------------------------------------------------------------

SequenceLineTicks TSequenceProcessing::CurrentTicks() const {
  // The array is indexed by list line, with the heading at 0, and is the form in which the flow
  // routines receive the marks.
  SequenceLineTicks ticks{};
  for (int32_t line = 0; line <= kFlowLines; ++line) {
    ticks[static_cast<std::size_t>(line)] = SequenceListBox->item(line)->checkState() == Qt::Checked;
  }
  return ticks;
}

// Changes the visible ticks and SequenceCheckStates together; SequenceListBoxClickCheck compares
// the two to find the newly ticked line. The signals are blocked so that it does not take these
// changes for clicks.
void TSequenceProcessing::SetAllTicks(bool ticked) {
  const QSignalBlocker blocker(SequenceListBox);
  for (int32_t line = 0; line <= kFlowLines; ++line) {
    SequenceListBox->item(line)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    SequenceCheckStates[static_cast<std::size_t>(line)] = ticked;
  }
}

// A line outside 1 to kFlowLines, the heading included, leaves nothing ticked. The signals are
// blocked again because the blocker in SetAllTicks ends with that call.
void TSequenceProcessing::SetOnlyTick(int32_t line) {
  SetAllTicks(false);
  if (line < 1 || line > kFlowLines) return;
  const QSignalBlocker blocker(SequenceListBox);
  SequenceListBox->item(line)->setCheckState(Qt::Checked);
  SequenceCheckStates[static_cast<std::size_t>(line)] = true;
}

// Mode 0 first adds the current step to the flow, guided by the ticks; any other mode just
// rewrites the lines from the flow. Without the blocker, each changed text would run
// SequenceListBoxClickCheck, which unticks the line marked before.
void TSequenceProcessing::UpdateSequenceList(int32_t Mode) {
  if (Mode == 0) AddCurrentStepToFlow(Sequence.SequenceList, CurrentTicks());
  const QSignalBlocker blocker(SequenceListBox);
  for (int32_t line = 1; line <= kFlowLines; ++line) {
    SequenceListBox->item(line)->setText(
        platform::FromWin1252(SequenceLineText(Sequence.SequenceList[static_cast<std::size_t>(line)])));
  }
}

void TSequenceProcessing::AddFilterClick() {
  if (CurrentStepRefused()) return;
  UpdateSequenceList(0);
  // Cleared after the step is added, because the ticks tell AddCurrentStepToFlow which line is
  // marked.
  SetAllTicks(false);
}

// Replaces a step by adding the current one and then deleting the marked one, so both halves use
// the same routines as the other buttons.
void TSequenceProcessing::ReplaceFilterClick() {
  if (CurrentStepRefused()) return;
  const SequenceLineTicks ticks = CurrentTicks();
  int32_t marked = -1;
  for (int32_t line = 0; line <= kFlowLines; ++line) {
    // The last ticked line wins, and -1 remains if none is ticked.
    if (ticks[static_cast<std::size_t>(line)]) marked = line;
  }
  if (marked < 0) {
    platform::ShowError("the processing step to be replaced must be marked within the sequence processing menu");
    return;
  }
  UpdateSequenceList(0);
  SetOnlyTick(marked + 1);
  DeleteFilterClick();
}

void TSequenceProcessing::DeleteFilterClick() {
  // The ticks are read before they are cleared at the end; ReplaceFilterClick sets them itself and
  // then calls this method.
  DeleteTickedFlowEntries(Sequence.SequenceList, CurrentTicks());
  UpdateSequenceList(1);
  SetAllTicks(false);
}

void TSequenceProcessing::ResetProcessingClick() {
  shell::ClearProcessingFlow(Sequence.SequenceList);
  UpdateSequenceList(1);
}

void TSequenceProcessing::SequenceListBoxClickCheck() {
  const QSignalBlocker blocker(SequenceListBox);
  // The heading is not a step, so a tick on it is taken back at once.
  SequenceListBox->item(0)->setCheckState(Qt::Unchecked);
  for (int32_t line = 1; line <= kFlowLines; ++line) {
    QListWidgetItem* item = SequenceListBox->item(line);
    // A reference, so the remembered state is brought up to date in the same pass that uses it.
    bool& before = SequenceCheckStates[static_cast<std::size_t>(line)];
    if (before) item->setCheckState(Qt::Unchecked);
    before = item->checkState() == Qt::Checked;
  }
}

// Expects a position relative to the viewport, as the event filter supplies it; a point beside or
// below the lines gives -1.
int32_t TSequenceProcessing::LineAt(const QPoint& position) const {
  const QModelIndex index = SequenceListBox->indexAt(position);
  return index.isValid() ? index.row() : -1;
}

void TSequenceProcessing::SequenceListBoxMouseDown(const QPoint& position) { DragStartLine = LineAt(position); }

void TSequenceProcessing::SequenceListBoxMouseUp(const QPoint& position) {
  DragEndLine = LineAt(position);
  // A plain click ends here too, with the same start and end line, and a drag that leaves the
  // lines gives -1. The list is rewritten only if ExchangeFlowEntries reports true.
  if (ExchangeFlowEntries(Sequence.SequenceList, DragStartLine, DragEndLine)) UpdateSequenceList(1);
}

void TSequenceProcessing::LoadSequenceClick() {
  const std::vector<std::string> chosen =
      platform::CurrentPrompter().ChooseOpenFiles(FlowFileRequest("load sequence processing"));
  if (chosen.empty()) return;
  // The dialog returns a list of names, and the first one is used.
  flowFileName_ = chosen.front();
  if (ReadProcessingFlowFile(flowFileName_, Sequence.SequenceList)) UpdateSequenceList(1);
}

void TSequenceProcessing::SaveSequenceClick() {
  const std::optional<std::string> chosen =
      platform::CurrentPrompter().ChooseSaveFile(FlowFileRequest("save sequence processing"));
  if (!chosen) return;
  std::string name = *chosen;
  // Appended only when the name has no extension: "flow" becomes "flow.pfl", while "flow.txt"
  // stays as typed.
  if (shell::GetFileExtension(name).empty()) name += ".pfl";
  // The name is remembered only after a successful write, so a failed save keeps the previous one.
  if (WriteProcessingFlowFile(name, Sequence.SequenceList)) flowFileName_ = name;
}

// --- Label, filter, overlay and window -----------------------------------------------------------

void TSequenceProcessing::ProcessingLabelSpinEditChange() {
  if (!TakeTypedProcessingLabel(platform::ToWin1252(ProcessingLabelSpinEdit->text()))) {
    // A rejected entry is shown as 0, so the box does not go on displaying a label that was not
    // accepted.
    ProcessingLabelSpinEdit->setText(QStringLiteral("0"));
  }
}

void TSequenceProcessing::ProcessingLabelSpinEditEnter() {
  // If the list is visible already, it is neither searched for nor filled a second time, for
  // instance when the setFocus below brings another focus event.
  if (!ProcLabelsMemo->isHidden()) return;
  ProcLabelsMemo->show();
  std::array<bool, 100> used{};
  shell::FindUsedProcessingLabels(used);
  ProcLabelsMemo->clear();
  for (int32_t label = 0; label < 100; ++label) {
    // Unused labels get an empty row, so the row number equals the label: if 7 is used, row 7
    // shows "7" and a gap shows a free label.
    ProcLabelsMemo->addItem(used[static_cast<std::size_t>(label)] ? QString::number(label) : QString());
  }
  ProcessingLabelSpinEdit->setFocus();
}

void TSequenceProcessing::ProcessingLabelSpinEditExit() { ProcLabelsMemo->hide(); }

void TSequenceProcessing::FileFilterEditChange() {
  Sequence.FileNameFilter = platform::ToWin1252(FileFilterEdit->text());
}

// Loads the controls from the shared state, so values changed elsewhere appear when the window is
// shown. The boxes' toggled handlers then merely store the value they were given.
void TSequenceProcessing::FormActivate() {
  FileFilterEdit->setText(platform::FromWin1252(Sequence.FileNameFilter));
  const SequenceWindowOptionState& options = SequenceOptions;
  SingleProcessing->setChecked(options.SingleProcessing);
  IntermediateProcessing->setChecked(options.IntermediateProcessing);
  PlotProcData->setChecked(options.PlotProcData);
  EverySecondLine->setChecked(options.EverySecondLine);
  SeveralProcessingFlows->setChecked(options.SeveralProcessingFlows);
  ProcessingLabelSpinEdit->setText(QString::number(Sequence.ProcessingLabel));
  UpdateSequenceList(1);
  // Takes the ticks now visible as the state before the next click; a stale record would make
  // SequenceListBoxClickCheck untick the wrong line.
  SequenceCheckStates = CurrentTicks();
}

// Goes through close and thus closeEvent, so the button and the window frame both untick the
// sequence boxes of the other windows.
void TSequenceProcessing::SequExitClick() { close(); }

// Lines are added to those already shown, and ExitListBox1Click empties the list. Raising is
// needed because the flow list occupies the same place, and the button is raised last so that it
// lies on top.
void TSequenceProcessing::ShowInOverlay(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) ListBox1->addItem(platform::FromWin1252(line));
  ListBox1->show();
  ListBox1->raise();
  ExitListBox1->show();
  ExitListBox1->raise();
}

void TSequenceProcessing::ExitListBox1Click() {
  ListBox1->clear();
  ListBox1->hide();
  ExitListBox1->hide();
}

void TSequenceProcessing::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormActivate();
}

void TSequenceProcessing::closeEvent(QCloseEvent* event) {
  // Either window may not exist, in which case its entry is null and is skipped.
  for (QCheckBox* box : {OneDProcessing != nullptr ? OneDProcessing->SequenceProcessingCheck : nullptr,
                         TraceInterpolationProcessing != nullptr ? TraceInterpolationProcessing->SequenceProcessingCheck
                                                                 : nullptr}) {
    if (box == nullptr) continue;
    // Blocked so that unticking the box does not run its handler while this window is closing.
    const QSignalBlocker blocker(box);
    box->setChecked(false);
  }
  QWidget::closeEvent(event);
}

// Watches the events without consuming them: the base class gets the event at the end, so the list
// still handles ticks and selection and the edit its focus.
bool TSequenceProcessing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SequenceListBox->viewport()) {
    if (event->type() == QEvent::MouseButtonPress) {
      SequenceListBoxMouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (event->type() == QEvent::MouseButtonRelease) {
      SequenceListBoxMouseUp(static_cast<QMouseEvent*>(event)->position().toPoint());
    }
  } else if (watched == ProcessingLabelSpinEdit) {
    if (event->type() == QEvent::FocusIn) ProcessingLabelSpinEditEnter();
    if (event->type() == QEvent::FocusOut) ProcessingLabelSpinEditExit();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace processing
