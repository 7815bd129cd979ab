/*
 * Lists the processing history held in the shared file-header globals and saves, exports or clears
 * it on request. The buttons work on those globals, not on a copy kept by the dialog: each showing
 * fills the list from them, and a reset fills it again. Reading another file's header replaces
 * them, so the several-files branches of export and reset load the chosen files one after another
 * and finish by bringing the primary's name and header back. Saving and exporting first ask for a
 * flow name and stop when it comes back empty.
 */
#include "analysis/forms/ProcFlow1Form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "processing/control/ProcessingFlowFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace analysis {
namespace {

// The two extra lines are the file name and the blank line that FormActivate puts before the
// history entries.
constexpr int kListLines = 2 + shell::MaxProcessingSteps;

// The flow name typed by the user; empty when cancelled, left empty, or a name that would
// reach outside the project folder (a path separator or "..").
std::string AskFlowName() {
  std::string name;
  if (!platform::AskText("processing flow name", "enter name of actual processing flow", name) || name.empty()) return {};
  // The name is pasted between the project folder and ".PFL", so two dots are refused anywhere in
  // it: "a..b" is turned down as well as "../b".
  if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) {
    platform::ShowError("invalid processing flow name: " + name);
    return {};
  }
  return name;
}

// The processed trace files chosen for a several-files export or reset.
std::vector<std::string> ChooseProcessedFiles() {
  platform::FileDialogRequest request;
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "PROCDATA") + "/";
  request.filter = "proc.data|*.??t";
  request.multiSelect = true;
  return platform::CurrentPrompter().ChooseOpenFiles(request);
}

// Free entries still give an empty line, so step k is on line k + 1 of every block and blocks of
// several files line up. The history is counted from 1.
std::string HistoryBlock() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  std::string block = "file: " + h.DataFileNames[1] + "\r\n";
  for (int k = 1; k <= shell::MaxProcessingSteps; ++k) {
    const shell::ProcessingStepRecord& step = h.ProcessingHistory[k];
    if (!step.StepName.Empty()) block += ProcessingStepLine(step, 4);
    block += "\r\n";
  }
  return block;
}

// Clears the history stored in `headerFile` and writes it back with every other value it held,
// its plot settings included. The header globals hold that file's values afterwards.
void ClearHistoryInHeaderFile(const std::string& headerFile) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = headerFile;
  h.HeaderFileName4 = headerFile;
  shell::ReadFileHeader(0, shell::HeaderModeAll, 0);
  // Leaving here keeps the file untouched. Going on would write globals that the failed read did
  // not fill properly into this header file.
  if (h.HeaderReadError) return;
  shell::ClearProcessingFlow(h.ProcessingHistory);
  h.OutputHeaderFileName = h.HeaderFileName4;
  h.HeaderFileName = h.OutputHeaderFileName;
  shell::WriteFileHeader(false);
}

}  // namespace

// With intCount 2, a step "x" with floats 1, 2.5, 0, 0 and integers 3, 0 gives "x / 1 / 2.5 / 0 /
// 0 / / 3 / 0"; the doubled slash marks where the integers begin. Integers are narrowed to signed
// 16 bits, so 65535 prints as -1.
std::string ProcessingStepLine(const shell::ProcessingStepRecord& step, int intCount) {
  std::string line = step.StepName.Str();
  for (int i = 1; i <= 4; ++i) line += " / " + shell::FormatGeneral(static_cast<float>(step.FloatParams[i]), 7);
  line += " /";
  for (int i = 1; i <= intCount; ++i) line += " / " + std::to_string(static_cast<int16_t>(step.IntParams[i]));
  return line;
}

TProcFlow1Form::TProcFlow1Form(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Processing flow"));
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ControlPanel = new QGroupBox(this);
  ExportToAsciiSeveralFiles = new QCheckBox(QStringLiteral("several files"), ControlPanel);
  SaveButton = new QPushButton(QStringLiteral("save to pfl"), ControlPanel);
  ResetButton = new QPushButton(QStringLiteral("reset"), ControlPanel);
  ExportToAscii = new QPushButton(QStringLiteral("export to Ascii"), ControlPanel);
  CloseButton = new QPushButton(QStringLiteral("close"), ControlPanel);
  auto* controls = new QHBoxLayout(ControlPanel);
  for (QWidget* control : std::initializer_list<QWidget*>{ExportToAsciiSeveralFiles, SaveButton, ResetButton,
                                                          ExportToAscii, CloseButton}) {
    controls->addWidget(control);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(ListBox1, 1);
  layout->addWidget(ControlPanel);
  const QFontMetrics metrics = ListBox1->fontMetrics();
  ListBox1->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('0')) * 90,
                           metrics.height() * std::min(kListLines, 24));
  connect(SaveButton, &QPushButton::clicked, this, &TProcFlow1Form::SaveButtonClick);
  connect(ResetButton, &QPushButton::clicked, this, &TProcFlow1Form::ResetButtonClick);
  connect(ExportToAscii, &QPushButton::clicked, this, &TProcFlow1Form::ExportToAsciiClick);
  connect(CloseButton, &QPushButton::clicked, this, &TProcFlow1Form::CloseButtonClick);
}

void TProcFlow1Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void TProcFlow1Form::FormActivate() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  ListBox1->clear();
  ListBox1->addItem(platform::FromWin1252("file: " + h.DataFileNames[1]));
  ListBox1->addItem(QString());
  for (int k = 1; k <= shell::MaxProcessingSteps; ++k) {
    const shell::ProcessingStepRecord& step = h.ProcessingHistory[k];
    std::string line;
    if (!step.StepName.Empty()) {
      line = ProcessingStepLine(step, 8);
      if (step.StepName == "manual gain (y)" && step.IntParams[1] == 1) line += " / " + h.SourceFileName.Str();
    }
    ListBox1->addItem(platform::FromWin1252(line));
  }
}

void TProcFlow1Form::SaveButtonClick() {
  const std::string name = AskFlowName();
  if (name.empty()) return;
  // The steps leave the shared history itself, so they stay gone after the save. A cancelled name
  // returns before this and leaves the history whole.
  shell::RemoveCorrectOffsetSteps(shell::FileHeader.ProcessingHistory);
  processing::WriteProcessingFlowFile(shell::Globals.ProjectDir + "/" + name + ".PFL",
                                      shell::FileHeader.ProcessingHistory);
}

void TProcFlow1Form::ExportToAsciiClick() {
  const std::string name = AskFlowName();
  if (name.empty()) return;
  const std::string fileName = shell::Globals.ProjectDir + "/" + name + ".PFL.txt";
  std::string text;
  if (!ExportToAsciiSeveralFiles->isChecked()) {
    text = HistoryBlock();
  } else {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    // A copy, because the loop overwrites slot 1 with each chosen name and HistoryBlock takes both
    // the name and the steps from the globals.
    const std::string primary = h.DataFileNames[1];
    for (const std::string& file : ChooseProcessedFiles()) {
      h.DataFileNames[1] = file;
      shell::ReadDataFileHeader(file, 1);
      text += HistoryBlock();
    }
    h.DataFileNames[1] = primary;
    shell::ReadDataFileHeader(primary, 1);
  }
  platform::AtomicFileWriter out;
  // The chain stops at the first failure, so Commit runs only after the whole text was written,
  // and a failure at any stage ends in the same single message.
  if (!out.Begin(fileName) || !out.File().Bytes().Write(text) || !out.Commit()) {
    platform::ShowError("error during opening output file " + fileName);
  }
}

void TProcFlow1Form::ResetButtonClick() {
  if (!platform::AskYesNo("you want to reset the complete processingflow? - if yes the processingflow will be lost")) return;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const shell::FileHeaderGlobals primary = h;
  if (!ExportToAsciiSeveralFiles->isChecked()) {
    ClearHistoryInHeaderFile(primary.HeaderFileName4);
    // Clearing the file filled the globals with what the file held. The copy brings back the
    // values in use before, including those that differ from the file, and the history is then
    // cleared in them too.
    h = primary;
    shell::ClearProcessingFlow(h.ProcessingHistory);
    h.OutputHeaderFileName = h.HeaderFileName4;
    h.HeaderFileName = h.OutputHeaderFileName;
  } else {
    for (const std::string& file : ChooseProcessedFiles()) {
      h.DataFileNames[1] = file;
      ClearHistoryInHeaderFile(shell::HeaderFileNameFor(file));
    }
    h = primary;
    // The copy still holds the old history. The primary may have been among the chosen files, so
    // its header is read again and the list shows what is stored now.
    shell::ReadDataFileHeader(primary.DataFileNames[1], 1);
  }
  FormActivate();
}

void TProcFlow1Form::CloseButtonClick() { close(); }

}  // namespace analysis
