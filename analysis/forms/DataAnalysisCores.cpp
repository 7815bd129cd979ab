// The core data of the 2D data analysis window: the View item "&Core data/1D models" with its
// button "core" and the "auto" box, the bars drawn over the windows after every plot, and the
// core layers the velocity adaptation reads and selects.
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>
#include <fstream>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "plot/CoreBarDisplay.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/FileRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "velocity/CoreBars.h"
#include "velocity/CoreData.h"
#include "velocity/CoreLayerEdits.h"
#include "velocity/VelocityState.h"

namespace analysis {

// Keeps a menu action and a tool button in the same state and draws core bars into the window
// pictures while they are on. The core file comes from the dialog in Coredata1Click or from a name
// match in AutoLoadCores, and both leave it in AnalysisWindow.CoreFileName. ReadCoreDataFile
// combines that name with the data file name of a window, and PlotCoresOfWindow then draws the
// bars. The core table and the file header are shared by the windows, so the order is read first,
// then plot, window by window.
void TDataAnalysis::BuildCoreControls() {
  QMenu* view = nullptr;
  for (QAction* item : menuBar()->actions()) {
    // The View menu must already be in the menu bar with exactly this text, because the action is
    // added through the pointer found here.
    if (item->menu() != nullptr && item->text() == QStringLiteral("&View")) view = item->menu();
  }
  Coredata1 = view->addAction(QStringLiteral("&Core data/1D models"));
  Coredata1->setCheckable(true);
  SpeedCoreData = new QToolButton(Panel1);
  SpeedCoreData->setObjectName(QStringLiteral("SpeedCoreData"));
  SpeedCoreData->setText(QStringLiteral("core"));
  SpeedCoreData->setToolTip(QStringLiteral("activate this option in order to display core data"));
  SpeedCoreData->setCheckable(true);
  CoreDataAuto = new QCheckBox(QStringLiteral("auto"), Panel1);
  CoreDataAuto->setToolTip(
      QStringLiteral("if activated the coredata with the same filename like the wavedata will be loaded automatically"));
  // With SpeedCMPProcessing at index 4, the button goes to 5 and the box to 6.
  const int at = Panel1Tools->indexOf(SpeedCMPProcessing) + 1;
  Panel1Tools->insertWidget(at, SpeedCoreData);
  Panel1Tools->insertWidget(at + 1, CoreDataAuto);
  // triggered and clicked do not fire on setChecked, so the handler can set the other control
  // without calling itself again.
  connect(Coredata1, &QAction::triggered, this, [this] { Coredata1Click(Coredata1); });
  connect(SpeedCoreData, &QToolButton::clicked, this, [this] { Coredata1Click(SpeedCoreData); });
  connect(CoreDataAuto, &QCheckBox::clicked, this, [this] { CoreDataAutoClick(); });
  // toggled also fires when code changes the check mark, so the copy in PlotHost follows
  // AutoLoadCores too.
  connect(Coredata1, &QAction::toggled, this, [this](bool on) { plot::PlotHost.Coredata1Checked = on; });
}

// Starts from the general display settings and overwrites the parts that depend on the window. The
// index is not checked here; PlotCores does that before calling.
velocity::CoreBarView TDataAnalysis::CoreBarViewOf(int32_t window, bool layerShowImage) const {
  const auto n = static_cast<size_t>(window);
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const plot::SectionWindowState& shown = AnalysisWindow.Win[n];
  const platform::QtPicture& image = Images[n]->Picture();
  velocity::CoreBarView view = plot::CoreBarDisplaySettings();
  view.XStart = shown.ShownXMin;
  view.XEnd = shown.ShownXMax;
  view.XScale = g.XUnitsPerPixel[n];
  view.YStart = shown.ShownYMin;
  view.YEnd = shown.ShownYMax;
  view.YScale = g.YUnitsPerPixel[n];
  view.Left = g.PlotMarginLeft;
  view.Top = layerShowImage ? CursorReadOut.LayerShowMarginTop : g.PlotMarginTop;
  // Uses view.Top, so it must follow the line above. A picture 800 wide with a right margin of 20
  // is clipped at 780.
  view.Clip = {g.PlotMarginLeft, view.Top, image.Width() - g.PlotMarginRight, image.Height() - g.PlotMarginBottom};
  // The time flag belongs to the header loaded last, which is why callers load a window's header
  // before plotting it.
  view.ConvertToTime = !layerShowImage && shell::FileHeader.VerticalAxisIsTime;
  return view;
}

// coreIndex and layerIndex work in both directions: they enter as the current selection and return
// with whatever DrawCoreBars leaves in it. For a window number out of range they stay unchanged.
void TDataAnalysis::PlotCores(int32_t window, int32_t x, int32_t y, bool mouseMode, int32_t& coreIndex,
                              int32_t& layerIndex, bool layerShowImage) {
  if (window < 1 || window > AnalysisWindowCount) return;
  platform::QtPicture& image = Images[static_cast<size_t>(window)]->Picture();
  velocity::CoreSelection selection{.Find = mouseMode, .MouseX = x, .MouseY = y, .Core = coreIndex, .Layer = layerIndex};
  velocity::DrawCoreBars(image.GetCanvas(), CoreBarViewOf(window, layerShowImage), selection);
  coreIndex = selection.Core;
  layerIndex = selection.Layer;
  image.Repaint();
}

void TDataAnalysis::PlotCoresOfWindow(int32_t window, bool layerShowImage) {
  velocity::CoreTableState& t = velocity::CoreTable;
  PlotCores(window, 0, 0, false, t.SelectedCore, t.SelectedCoreLayer, layerShowImage);
}

void TDataAnalysis::DrawCoresAfterPlot(int32_t window) {
  if (!Coredata1->isChecked() || window > AnalysisWindowCount) return;
  // During velocity adaptation or layer show the core table is used as it stands and not read
  // again from the file.
  if (!SpeedVelAdaptation->isChecked() && !SpeedLayerShow->isChecked()) {
    velocity::ReadCoreDataFile(AnalysisWindow.CoreFileName, shell::FileHeader.DataFileNames[static_cast<size_t>(window)]);
  }
  PlotCoresOfWindow(window, false);
  // In layer show, window 2 gets the same cores, with its own top margin and no conversion to
  // time.
  if (window == 1 && SpeedLayerShow->isChecked()) PlotCoresOfWindow(2, true);
}

std::vector<velocity::CoreLayerColumn> TDataAnalysis::CoreColumns() const { return velocity::CoreTableColumns(); }

std::optional<TDataAnalysis::CoreLayerValues> TDataAnalysis::CoreLayerAt(int32_t core, int32_t layer) const {
  const std::vector<velocity::CoreDataRecord>& cores = velocity::CoreTable.Cores;
  // Cores count from 1 and entry 0 is never returned: a vector of size 4 gives cores 1 to 3.
  if (core < 1 || core >= static_cast<int32_t>(cores.size())) return std::nullopt;
  const velocity::CoreDataRecord& c = cores[static_cast<size_t>(core)];
  if (layer < 1 || layer > c.NumberOfLayers) return std::nullopt;
  return CoreLayerValues{c.Velocity[layer], c.Thickness[layer]};
}

namespace {

// The chosen core files one after the other in <project>/dummy.cor; false after the message.
bool MergeCoreFiles(const std::vector<std::string>& files, const std::string& merged) {
  std::string content;
  for (const std::string& file : files) {
    std::string text;
    // One unreadable file ends the merge before anything is written, so an existing merged file
    // stays as it was.
    if (platform::ReadWholeFile(file, text) != 0) {
      platform::ShowError("error during assigning core-file " + file);
      return false;
    }
    // Without this line break, the last line of one file would run into the first line of the
    // next.
    if (!text.empty() && text.back() != '\n') text += "\r\n";
    content += text;
  }
  if (platform::WriteFileAtomically(merged, content) != 0) {
    platform::ShowError("error during assigning dummy core-file");
    return false;
  }
  return true;
}

}  // namespace

void TDataAnalysis::Coredata1Click(QObject* Sender) {
  if (Sender == Coredata1) {
    SpeedCoreData->setChecked(Coredata1->isChecked());
  } else {
    Coredata1->setChecked(SpeedCoreData->isChecked());
  }
  const auto switchOff = [this] {
    Coredata1->setChecked(false);
    SpeedCoreData->setChecked(false);
  };
  if (Coredata1->isChecked()) {
    platform::FileDialogRequest dialog;
    dialog.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII");
    dialog.filter = "core-files(*.cor)|*.cor";
    dialog.multiSelect = true;
    const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(dialog);
    // A cancelled dialog keeps the previous core file name but switches both controls off, so the
    // drawing below is skipped.
    if (files.empty()) {
      switchOff();
    } else if (files.size() == 1) {
      AnalysisWindow.CoreFileName = files.front();
    } else {
      const std::string merged = platform::JoinPath(shell::Globals.ProjectDir, "dummy.cor");
      if (!MergeCoreFiles(files, merged)) {
        switchOff();
        return;
      }
      AnalysisWindow.CoreFileName = merged;
    }
  }
  if (Coredata1->isChecked()) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    // The old indices refer to the previous core table, so the selection is cleared before the new
    // one is read.
    velocity::CoreTable.SelectedCore = velocity::CoreTable.SelectedCoreLayer = 0;
    velocity::ReadCoreDataFile(AnalysisWindow.CoreFileName, h.DataFileNames[1]);
    shell::ReadListedFileHeader(1);
    PlotCoresOfWindow(1, false);
    if (SpeedLayerShow->isChecked()) {
      PlotCoresOfWindow(2, true);
    } else {
      // With 3 data slots and at least 3 windows this visits windows 2 and 3, passing over slots
      // without a file name.
      for (int32_t n = 2; n <= std::min(plot::PlotGlobals.DataSlotCount, AnalysisWindowCount); ++n) {
        if (h.DataFileNames[static_cast<size_t>(n)].empty()) continue;
        shell::ReadListedFileHeader(n);
        velocity::ReadCoreDataFile(AnalysisWindow.CoreFileName, h.DataFileNames[static_cast<size_t>(n)]);
        PlotCoresOfWindow(n, false);
      }
      // The loop leaves the header of the last window it plotted, so the header of the first file
      // is loaded again.
      shell::ReadListedFileHeader(1);
    }
  }
  CoreAdaptation->setEnabled(Coredata1->isChecked());
}

void TDataAnalysis::CoreDataAutoClick() {
  velocity::CoreOptions.CoreAutoLoad = CoreDataAuto->isChecked();
  if (velocity::CoreOptionsChanged) velocity::CoreOptionsChanged();
}

// Only sets the file name and the controls, without a dialog; reading and drawing are left to
// DrawCoresAfterPlot.
void TDataAnalysis::AutoLoadCores() {
  if (!CoreDataAuto->isChecked()) return;
  std::string name = shell::ExtractFileNameUpper(shell::FileHeader.DataFileNames[1]);
  shell::RemoveFileExtension(name);
  // A base name LINE01 and the edit text _A give LINE01_A.COR in the ASCII folder.
  const std::string wanted = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII") + "/" + name +
                             platform::ToWin1252(PickAutoLoadPostPosition->text()) + ".COR";
  // The built name may differ in case from the one on disk, so the path found is the one stored.
  const std::optional<std::string> found = platform::ResolvePathIgnoringCase(wanted);
  const bool there = found && shell::FileCanBeOpened(*found);
  if (there) AnalysisWindow.CoreFileName = *found;
  Coredata1->setChecked(there);
  SpeedCoreData->setChecked(there);
  CoreAdaptation->setEnabled(there);
}

}  // namespace analysis
