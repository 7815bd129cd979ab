// The crosshole panel's handlers beside the generation: the choice of the field files, the
// depths generated or sorted, the working folder, the trace-header table of the primary profile
// and the 3D view of the boreholes.
#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <array>

#include "analysis/AnalysisState.h"
#include "analysis/CrossholeFileList.h"
#include "analysis/forms/DataAnalysis.h"
#include "headers/IoState.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Cube3DForm.h"

namespace analysis {
namespace {

// Handlers for the crosshole panel's buttons, which work on a list of field files and a shot depth
// for each. Loading fills AnalysisWindow.EnsembleFileList and the grid; generating or sorting
// depths then rewrites the grid rows. List, grid and depth vectors share one 1-based index. A
// depth reaches a grid row only through shell::FileHeader.ShotPosition, so it has to be set before
// ShowCrossholeGridRow is called. The folder of the last load, kept in ImportDir, is what the
// working-folder choice falls back on.
const char* const kFieldFileFilter =
    "original SEG2 data (*.SG2,*.DAT)|*.SG2;*.DAT|original SEGY-files(*.sgy;*.seg)|*.sgy|original "
    "Ramac-files(*.rd3)|*.rd3|original Radan-files(*.dzt)|*.dzt|original PulseEkko-files(*.dt1)|*.dt1|original "
    "Utsi-files(*.hdr)|*.hdr|original IDS-files(*.dt)|*.dt";

// Import format of each filter of the field-file dialog (1-based).
struct FieldFileFormat {
  int32_t Code;
  const char* Name;
};
constexpr std::array<FieldFileFormat, 8> kFieldFileFormats{{{0, ""},
                                                            {21, "SEG2"},
                                                            {20, "SEGY"},
                                                            {8, "RAMAC"},
                                                            {1, "RADAN"},
                                                            {5, "PULSEEKKO"},
                                                            {14, "UTSI"},
                                                            {19, "IDS"}}};

// The import format and the options of the chosen filter.
void ChooseFieldFileFormat(int filterIndex) {
  // The order of the entries must match the order of the filters in kFieldFileFilter. Filter 4
  // gives code 1, "RADAN"; an index outside 1 to 7 falls back to entry 1, SEG2, so the blank entry
  // 0 is not reached.
  const FieldFileFormat& format = kFieldFileFormats[static_cast<size_t>(filterIndex >= 1 && filterIndex <= 7 ? filterIndex : 1)];
  CrossholePanel.ImportFormatCode = format.Code;
  io::ImportSettings.InputFormatName = format.Name;
  // These three options are touched only for their own format; another choice leaves them as they
  // were.
  if (format.Code == 21) io::ImportSettings.SwapBytes = false;
  if (format.Code == 20) io::ImportRun.IbmFloats = true;
  if (format.Code == 1) io::ImportConversion.ReadMarkerEvent = true;
}

// Item 0: the program's folder; item 1: the folder of the field files, with the project's
// subfolders there.
void ApplyWorkingDirectory(int item) {
  shell::GlobalState& g = shell::Globals;
  if (item == 0) {
    g.ProjectDir = g.ProgramDir;
  } else if (item == 1) {
    // ImportDir must already hold the folder of the field files. An item other than 0 or 1 leaves
    // ProjectDir unchanged.
    g.ProjectDir = shell::GlobalSettings.ImportDir;
    shell::CreateProjectSubdirectories(g.ProjectDir);
  }
}

}  // namespace

void TDataAnalysis::Crosshole_LoadOriginalFilesClick() {
  shell::GlobalState& g = shell::Globals;
  platform::FileDialogRequest request;
  request.folder = g.CrossholeProjectTree ? shell::ProjectSubfolder(g.ProjectDir, "ASCII") + "/" : g.ProjectDir;
  request.filter = kFieldFileFilter;
  request.multiSelect = true;
  int filterIndex = 1;
  const std::vector<std::string> chosen = platform::ChooseOpenFilesWithFilter(request, filterIndex);
  // An empty choice keeps the present list, grid and import format, yet the working folder below
  // is still applied.
  if (!chosen.empty()) {
    ChooseFieldFileFormat(filterIndex);
    // ShowCrossholeGridRow prints this value as the depth, so each newly loaded file starts at
    // depth 0.
    shell::FileHeader.ShotPosition = 0;
    const CrossholeFieldFiles files = ListCrossholeFieldFiles(chosen);
    // The message does not stop the load: the names that were returned are still taken over.
    if (files.Truncated) {
      platform::ShowError("max.number of datafiles of " + std::to_string(MaxCrossholeFieldFiles) + " reached");
    }
    AnalysisWindow.EnsembleFileList = files.Names;
    AnalysisWindow.EnsembleFileCount = files.Count();
    // Clears rows left from a longer earlier list before the new names go in; the grid grows again
    // row by row if needed.
    ResetCrossholeGrid();
    for (int32_t i = 1; i <= files.Count(); ++i) ShowCrossholeGridRow(i);
    shell::GlobalSettings.ImportDir = files.ImportDir;
  }
  // Has to follow the assignment of ImportDir, or item 1 would point the project at the folder of
  // the previous load.
  if (!g.CrossholeProjectTree) ApplyWorkingDirectory(WorkingDirectory->ItemIndex());
}

// Replaces the depth column with values computed from the start and increment fields. The name
// column is rewritten from EnsembleFileList, not from the text standing in the cells.
void TDataAnalysis::CrossHole_GenerateDepthsClick() {
  float start = 0;
  float increment = 0;
  shell::TextToSingle(platform::ToWin1252(Crosshole_ShotPos_edit->text().trimmed()), start);
  shell::TextToSingle(platform::ToWin1252(Crosshole_ShotIncrement_edit->text().trimmed()), increment);
  const int32_t n = AnalysisWindow.EnsembleFileCount;
  const std::vector<float> depths = EquidistantCrossholeDepths(n, start, increment);
  for (int32_t i = 1; i <= n; ++i) {
    shell::FileHeader.ShotPosition = depths[static_cast<size_t>(i)];
    ShowCrossholeGridRow(i);
  }
}

// Reads the grid back first, so names and depths typed by hand take part in the sort, then shows
// both columns in the new order.
void TDataAnalysis::CrossHole_SortByDepthsClick() {
  std::vector<float> depths = ReadCrossholeGridDepths();
  std::vector<std::string>& names = AnalysisWindow.EnsembleFileList;
  // Gives both vectors the same length: with 3 files each has 4 entries, entry 0 being unused.
  names.resize(depths.size());
  SortCrossholeFilesByDepth(names, depths);
  for (int32_t i = 1; i <= AnalysisWindow.EnsembleFileCount; ++i) {
    shell::FileHeader.ShotPosition = depths[static_cast<size_t>(i)];
    ShowCrossholeGridRow(i);
  }
}

// Remembers the choice and applies it at once, whereas the load handler applies it only without a
// crosshole project tree.
void TDataAnalysis::WorkingDirectoryClick() {
  AnalysisSettings.WorkingDir = WorkingDirectory->ItemIndex();
  ApplyWorkingDirectory(AnalysisSettings.WorkingDir);
}

void TDataAnalysis::CrossHole_ViewTraceHeaderClick() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (io::TraceHeaderTabellaForm == nullptr) io::TraceHeaderTabellaForm = new io::TTraceHeaderTabellaForm(this);
  io::TabellaMode = 2;
  shell::ReadListedFileHeader(1);
  h.OutputHeaderFileName = h.HeaderFileName4;
  io::TTraceHeaderTabellaForm* table = io::TraceHeaderTabellaForm;
  // Changing a window flag hides a widget in Qt, so this comes before exec, which shows the table
  // again.
  table->setWindowFlag(Qt::WindowStaysOnTopHint, false);
  table->exec();
  // exec returns only once the dialog is closed. Clearing the pointer afterwards makes the next
  // click build a new table instead of using the deleted one.
  delete table;
  io::TraceHeaderTabellaForm = nullptr;
}

void TDataAnalysis::Crosshole_3DViewClick() {
  // The button is checkable and has already toggled when the click arrives, so unchecked means the
  // user wants the view closed.
  if (!Crosshole_3DView->isChecked()) {
    threed::CloseCube3DForm();
    return;
  }
  threed::ShowProfileGeometryInCube(this, shell::FileHeader.DataFileNames[1]);
  if (threed::Cube3DForm != nullptr) WatchCubeWindow(*threed::Cube3DForm);
}

void TDataAnalysis::WatchCubeWindow(threed::TCube3DForm& cube) {
  // Repeated clicks may meet the same cube window again; the unique connection keeps
  // CubeWindowClosed from running several times for one closing. It works only with a member
  // function as the slot, not with a lambda.
  connect(&cube, &QObject::destroyed, this, &TDataAnalysis::CubeWindowClosed, Qt::UniqueConnection);
}

// Runs from the destroyed signal, when the cube window is already being torn down, so it consults
// CubeViewMode and not the window itself.
void TDataAnalysis::CubeWindowClosed() {
  // The hodogram of the plane "xyz" and the geometry view release their buttons.
  if (threed::CubeViewMode == 2 && ThreeCompPlanes->ItemIndex() == processing::ThreeCompPlaneXYZ) {
    ThreeCompHodogram->setChecked(false);
  }
  // setChecked does not emit clicked, so Crosshole_3DViewClick is not entered again from here.
  if (threed::CubeViewMode == 4) Crosshole_3DView->setChecked(false);
}

}  // namespace analysis
