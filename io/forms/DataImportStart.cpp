// The start of a conversion from the data import dialog: the checks of the settings, the choice
// of the input files, the input-file list, the conversion in the chosen format, and the
// single-file conversion without dialogs of a file named on the command line.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <cctype>
#include <memory>

#include "headers/GeometryFiles.h"
#include "headers/IoState.h"
#include "io/forms/DataImport.h"
#include "io/forms/DataImportSupport.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "io/import/ConvertImportFiles.h"
#include "io/import/ImportFileChoice.h"
#include "io/import/ThreeDRadarImport.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotOptionSetup.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderServices.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace io {

namespace {

// Traces one output file holds at most in a conversion started here.
constexpr int32_t ImportStartMaxTraces = 3000000;

// Only text is converted, so upper must be given in capitals: "Lst" matches "LST", but nothing
// matches a pattern with small letters. The cast to unsigned char is needed because std::toupper
// is undefined for negative values other than EOF.
bool ImportStartUpperEquals(const std::string& text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != upper[i]) return false;
  }
  return true;
}

// The entries pass through ImportWinText, the conversion the change handlers use when they store a
// choice, so both sides are compared in the same form.
bool ImportStartBoxHolds(const QComboBox* box, const std::string& text) {
  for (int i = 0; i < box->count(); ++i) {
    if (ImportWinText(box->itemText(i)) == text) return true;
  }
  return false;
}

// Empty text gives '\0', so an empty direction and an empty constant compare as equal in
// CheckProfileGeometrySettings.
char ImportStartFirstUpper(std::string_view text) {
  return text.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

// A request of the input dialog: one file or several, in `folder`, with `filter`.
platform::FileDialogRequest ImportStartDialog(const std::string& folder, const std::string& filter, bool several) {
  platform::FileDialogRequest request;
  request.folder = folder;
  request.filter = filter;
  request.multiSelect = several;
  return request;
}

// The manual axis titles of the plot options replace the built ones.
void TakeManualAxisTitles() {
  // A title is replaced only if its manual flag is set and its text is not empty; an empty manual
  // title leaves the built one standing. This has to run after the services have built the titles,
  // or they would overwrite the manual ones.
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const plot::PlotOptionControlState& options = plot::PlotOptionControls;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (g.XAxisNameManual && !options.XAxisEdit.Text.empty()) h.XAxisText = options.XAxisEdit.Text;
  if (g.YAxisNameManual && !options.YAxisEdit.Text.empty()) h.YAxisText = options.YAxisEdit.Text;
  if (g.DepthAxisNameManual && !options.DepthAxisEdit.Text.empty()) {
    plot::PlotGlobals.DepthAxisText = options.DepthAxisEdit.Text;
  }
}

}  // namespace

// Goes through all checks without stopping at the first failure, so one start can show several
// messages. It reads the shared header and not the widgets, except for the entries of the two
// dimension boxes, and therefore needs ApplyControls to have run before.
void TDataImport::CheckProfileGeometrySettings(bool& failed) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  failed = false;
  const char direction = ImportStartFirstUpper(h.ProfileDirection.View());
  const char constant = ImportStartFirstUpper(h.ProfileConstant.View());
  const bool directionXorY = direction == 'X' || direction == 'Y';
  auto fail = [&failed](const char* message) {
    platform::ShowError(message);
    failed = true;
  };
  // Only the first letters count, in either case: "x" and "X" collide, "X" and "Y" do not.
  if (direction == constant && (h.DataType == 0 || h.DataType == 4)) fail("profile direction = profile constant - please change");
  if (!directionXorY && (h.DataType == 1 || h.DataType == 5 || h.DataType == 6)) {
    fail("profile direction must be x or y - please change");
  }
  if (!directionXorY && h.DataType == 2) fail("profile direction must be x or y - please change");
  if (!ImportStartBoxHolds(DistDimBox, h.DistanceDimension.Str())) fail("distance dimension not specified - please change");
  // The time dimension passes if the box lists it, if it equals the distance dimension (the
  // "distance-dim." choice), or if the data type is 4.
  if (!ImportStartBoxHolds(TimeDimBox, h.TimeDimension.Str()) && h.TimeDimension != h.DistanceDimension &&
      h.DataType != 4) {
    fail("time dimension not specified - please change");
  }
}

void TDataImport::DisableModuleWindows() {
  disabledWindows_.clear();
  if (!ModuleWindows) return;
  for (QWidget* window : ModuleWindows()) {
    // Windows that are already disabled are not recorded, so FinishImportWindow will not enable
    // something that was off before the import.
    if (window == nullptr || !window->isEnabled()) continue;
    window->setEnabled(false);
    disabledWindows_.emplace_back(window);
  }
}

void TDataImport::FinishImportWindow() {
  AdaptWindow();
  for (const QPointer<QWidget>& window : disabledWindows_) {
    // The QPointer becomes null when its window is destroyed during the run, and such a window is
    // skipped. If nothing was disabled, the list is empty and only the dialog itself is adapted,
    // which is why early exits can call this too.
    if (window) window->setEnabled(true);
  }
  disabledWindows_.clear();
}

// Runs in a fixed order: refuse unsuitable settings, build the titles, store and check the
// controls, ask for files, build the list, convert, restore the windows. Exits before the input
// dialog only release the button; from that dialog on, each exit goes through FinishImportWindow.
void TDataImport::StartConversionClick() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  ImportConversionState& c = ImportConversion;
  const std::string format = ImportSettings.InputFormatName.Str();
  auto refuse = [this] { StartConversion->setDown(false); };

  // 1. The file of a conversion without dialogs.
  const shell::GlobalState& g = shell::Globals;
  const std::string directFile = DirectImportFileName();
  // 2.-3.
  if (h.FileNameSpec != "original name" && c.ConversionSequence == "multichannel") {
    platform::ShowError("file naming must be set to original name for multichannel data - please change");
    return refuse();
  }
  if (format.empty()) {
    platform::ShowError("no input format specified - please enter wanted input format");
    return refuse();
  }
  // 4. The SCSI menu of "RADAN_TAPE" keeps its button down.
  if (format != "RADAN_TAPE") StartConversion->setDown(false);
  // 5. Axis titles.
  shell::FileHeaderServices& services = shell::CurrentFileHeaderServices();
  // The built titles come first and the manual ones replace them afterwards.
  services.SetDistanceAxisTitle();
  services.SetTimeAxisTitle();
  TakeManualAxisTitles();
  SeismicImport.AxisLanguage = plot::PlotGlobals.AxisLanguage;
  // 6. The controls, then the geometry checks. A number edit holding text starts nothing.
  if (!ApplyControls()) return refuse();
  bool failed = false;
  CheckProfileGeometrySettings(failed);
  if (failed) return refuse();

  // 7. The geometry file of its sequence.
  const std::string asciiDir = shell::ProjectSubfolder(g.ProjectDir, "ASCII");
  const std::string geometryFilter = "geometry files|geometry.*";
  // This sequence needs two choices: the geometry file here and the data files in the input dialog
  // further down. Cancelling this one ends the start.
  if (c.ConversionSequence == "geometry file") {
    const std::vector<std::string> chosen =
        platform::CurrentPrompter().ChooseOpenFiles(ImportStartDialog(asciiDir, geometryFilter, false));
    if (chosen.empty()) return refuse();
    c.GeometryFileName = chosen.front();
  }
  // 8.-10. The input dialog.
  const std::string formatFilter = ImportFileFilterOf(format, SwapBytesBoolean->isChecked());
  // These formats switch to "multichannel" before the dialog is set up, so the dialog and the
  // conversion both see the changed sequence.
  if (c.ConversionSequence == "3D-file equidistant" &&
      ImportWinIsOneOf(format, {"IDS", "MALA RD3", "UTSI", "IMPULSERADAR"})) {
    platform::ShowInformation("conversion sequence has been automatically changed from 3D-file equidistant to multichannel");
    c.ConversionSequence = "multichannel";
  }
  // The request starts as one file with the format's filter. A sequence other than "no" allows
  // several files or a list file, so "a|*.a" grows to "a|*.a|file list|*.lst"; "multi components"
  // has its own filter, and "3D-Radar" stays with one file.
  platform::FileDialogRequest dialog = ImportStartDialog(shell::GlobalSettings.ImportDir, formatFilter, false);
  if (c.ConversionSequence == "multi components") {
    dialog.filter = "multi components geometry files|multicomponents.*";
  } else if (c.ConversionSequence != "no" && format != "3D-Radar") {
    dialog.filter += "|file list|*.lst";
    dialog.multiSelect = true;
  }
  // Replaces the request built above entirely: the user picks one geometry file, and the data
  // files are read from it in BuildImportFileList.
  if (c.ConversionSequence == "geometry filelist") {
    dialog = ImportStartDialog(asciiDir, geometryFilter, false);
  }
  // 11. One file without dialogs.
  if (IsDirectImportFormatCode(c.DirectImportFormatCode)) {
    RunDirectConversion(directFile);
    return;
  }
  // 12.-14.
  std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(dialog);
  if (chosen.empty()) {
    FinishImportWindow();
    return;
  }
  if (c.ConversionSequence == "geometry filelist") {
    c.GeometryFileName = chosen.front();
    shell::GlobalSettings.ImportDir = asciiDir;
  } else {
    // The file list holds names without folders, so ImportDir must be set from the chosen path
    // before the list is built.
    shell::GlobalSettings.ImportDir = platform::FolderOfPath(chosen.front());
  }
  shell::FileNaming.RawDataDir = shell::ProjectSubfolder(g.ProjectDir, "ROHDATA") + "/";
  h.HeaderFileName = shell::FileNaming.RawDataDir + "MESSROH.PAR";
  // 15. The colour table of the current palette.
  const plot::PaletteGlobals& palettes = plot::Palettes;
  // The index counts from 1 up to and including the count; outside that range the colour table
  // stays as it is.
  if (palettes.ColorPaletteIndex >= 1 && palettes.ColorPaletteIndex <= palettes.ColorPaletteCount) {
    plot::SetColorTableFromPalette(palettes.ColorPalettes[static_cast<std::size_t>(palettes.ColorPaletteIndex)]);
  }
  // 16. The input-file list.
  if (!BuildImportFileList(chosen)) {
    FinishImportWindow();
    return;
  }
  // 17.-19. The geometry file must list every input file.
  ImportAborted = false;
  if (c.ConversionSequence == "geometry file") CheckGeometryFileNames(ImportAborted, c.GeometryFileName);
  DisableModuleWindows();
  if (!ImportAborted) {
    // 20.-21.
    platform::CurrentProgress().Start("", 0);
    ConvertInChosenFormat(format);
    // The run sets the position source back to "no" for a reversed profile and switches the
    // offset correction off after a bad offset file.
    SetImportWinComboText(UpdateTraceHeaders, c.UpdateTraceHeaders);
    CorrectForOffset->setChecked(c.CorrectForOffset);
  }
  // 22. A "parallel lines" run keeps the window's header values as template of the next import.
  if (c.ConversionSequence == "parallel lines" && ApplyControls()) {
    h.HeaderFileName = shell::FileNaming.RawDataDir + "MESSROH.PAR";
    h.HeaderFileName2 = h.HeaderFileName;
    shell::WriteFileHeader(true);
  }
  // 23.-25.
  platform::CurrentProgress().Finish();
  const bool shotType = h.DataType == 1 || h.DataType == 5 || h.DataType == 6 || h.DataType == 7;
  // The table follows only a run that was not aborted, for the listed shot types and these two
  // sequences. It blocks until closed, so progress is finished beforehand and the other windows
  // stay disabled until FinishImportWindow.
  if (!ImportAborted && shotType && (c.ConversionSequence == "no" || c.ConversionSequence == "combine lines/shots")) {
    ShowTraceHeaderTable();
  }
  FinishImportWindow();
}

bool TDataImport::BuildImportFileList(const std::vector<std::string>& chosen) {
  ImportConversionState& c = ImportConversion;
  const std::string& first = chosen.front();
  const std::string extension = platform::FileNameOfPath(first);
  const std::size_t dot = extension.rfind('.');
  // Only the text after the last dot counts, in either case: "lines.lst" is a list file, while a
  // name without a dot is not.
  const bool listFile = dot != std::string::npos && ImportStartUpperEquals(extension.substr(dot + 1), "LST");
  std::vector<std::string> entries;
  // Cleared first, so a read that fails below does not leave the count of an earlier import.
  c.ImportFileCount = 0;
  // A list file takes precedence over the sequence-specific cases, but with the sequence "no" it
  // is treated as an ordinary data file.
  if (listFile && c.ConversionSequence != "no") {
    if (!ReadImportListFile(first, entries)) return false;
  } else if (c.ConversionSequence == "geometry filelist") {
    if (!ReadGeometryFileListNames(c.GeometryFileName, entries)) return false;
  } else if (c.ConversionSequence == "multi components") {
    c.GeometryFileName = first;
    bool missing = false;
    // The names are stored even if some files are missing, but the result is then false and the
    // caller does not convert.
    if (!ReadMultiComponentFileNames(first, shell::GlobalSettings.ImportDir, entries, missing)) return false;
    if (!StoreImportFileList(entries)) return false;
    return !missing;
  } else {
    shell::ClearProcessingFlow(shell::FileHeader.ProcessingHistory);
    for (const std::string& path : chosen) entries.push_back(platform::FileNameOfPath(path));
    SortChosenImportFiles(entries);
  }
  return StoreImportFileList(entries);
}

void TDataImport::ConvertInChosenFormat(const std::string& format) {
  if (format == "3D-Radar") {
    Import3DRadarData(ImportAborted);
    return;
  }
  // Formats this program cannot convert yet end here, as do unknown names.
  const int32_t code = ImportFormatCodeOfName(format, FreeBitGroup->ItemIndex());
  // Code 0 marks a name without a format, and a null reader a format that cannot be converted;
  // both are caught before ConvertImportFiles is reached.
  if (code == 0 || MakeImportFormatReader(code) == nullptr) {
    platform::ShowWarning("sorry format " + format + " is not implemented until now");
    ImportAborted = true;  // nothing was converted: no header table follows
    return;
  }
  ConvertImportFiles(true, ImportStartMaxTraces, ImportAborted, code);
}

void TDataImport::ShowTraceHeaderTable() {
  // An existing table is reused, otherwise one is created with this dialog as parent. The local
  // pointer keeps the object reachable for the delete, which resets the shared pointer so that the
  // next call creates a new table.
  if (TraceHeaderTabellaForm == nullptr) TraceHeaderTabellaForm = new TTraceHeaderTabellaForm(this);
  TTraceHeaderTabellaForm* table = TraceHeaderTabellaForm;
  table->ActualizeFileHeader->setVisible(true);
  table->ActualizeFromFileheader->setVisible(true);
  TabellaMode = 0;
  // Changing a window flag hides the widget in Qt, so it is done before exec shows the table.
  table->setWindowFlag(Qt::WindowStaysOnTopHint, false);
  table->exec();
  delete table;  // clears TraceHeaderTabellaForm
}

void TDataImport::RunDirectConversion(const std::string& file) {
  ImportConversionState& c = ImportConversion;
  shell::GlobalState& g = shell::Globals;
  // In these modes the current project folder is kept and only the import folder follows the file.
  const bool quickMode = g.Quick2DMode || g.CrossholeMode;
  // 1. A file in a project's ASCII folder belongs to that project.
  const std::string folder = platform::FolderOfPath(file);
  // For "/data/p1/ASCII/a.dat" the project becomes "/data/p1"; for "/data/p1/a.dat" it is
  // "/data/p1" as well, since the file's own folder is then taken.
  if (ImportStartUpperEquals(platform::FileNameOfPath(folder), "ASCII")) {
    if (!quickMode) g.ProjectDir = platform::FolderOfPath(folder);
  } else if (!quickMode) {
    g.ProjectDir = folder;
  }
  shell::GlobalSettings.ImportDir = folder;
  // 2.-3.
  shell::CreateProjectSubdirectories(g.ProjectDir);
  // Derived from ProjectDir, so it must follow the choice of the project above.
  shell::FileNaming.RawDataDir = shell::ProjectSubfolder(g.ProjectDir, "ROHDATA") + "/";
  shell::FileHeader.HeaderFileName = shell::FileNaming.RawDataDir + "MESSROH.PAR";
  c.ImportFileCount = 1;
  // The list counts from 1, so the single file goes into slot 1. Its name is stored without the
  // folder, which ImportDir holds, and is cut at the maximum length.
  c.ImportFileList[1] = platform::FileNameOfPath(file).substr(0, MaxImportFileNameLength);
  // 4.-5.
  platform::CurrentProgress().Start("", 0);
  ConvertImportFiles(true, ImportStartMaxTraces, ImportAborted, c.DirectImportFormatCode);
  platform::CurrentProgress().Finish();
  // The second line is switched on only if the import went to target 2 and a file name is present
  // in that slot after the conversion.
  if (ImportResult.ImportTarget == 2 && !shell::FileHeader.DataFileNames[2].empty()) plot::PlotGlobals.ShowSecondLine = true;
  // 6.
  FinishImportWindow();
}

}  // namespace io
