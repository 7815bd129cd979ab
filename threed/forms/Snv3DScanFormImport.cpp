// The 3D scan window's import of the scan files: the conversion of a file choice into one
// original 3D-file (combined, or file by file with the geometry of each scan), the import
// report, and the analyse buttons that propose the numbers of scans and traces.
#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <optional>

#include "headers/IoState.h"
#include "io/import/ConvertImportFiles.h"
#include "io/import/ImportReportView.h"
#include "io/import/MalaBaseline.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectState.h"
#include "shell/project/ProjectTree.h"
#include "shell/scans/ScanState.h"
#include "shell/scans/WholeFileScans.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "signal/ProcessingState.h"
#include "threed/ScanFileGeometry.h"
#include "threed/ScanImportNames.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DScanForm.h"

namespace threed {

namespace {

// Traces one converted 3D-file holds at most.
constexpr int32_t kScanImportTraceLimit = 3000000;
// DetectTraceJumps: a trace whose difference exceeds this many medians starts a new scan.
constexpr double kScanJumpFactor = 2;
// The slot of DataFileNames the image window shows.
constexpr int32_t kImageWindowSlot = 6;

// The import dialog's settings the scan import sets, given back when it ends: the scan window
// borrows them for its conversions.
class BorrowedImportSettings {
 public:
  // Takes copies of the settings a scan import changes. It must be constructed before the first of
  // those changes, otherwise the changed values would be the ones given back.
  BorrowedImportSettings()
      : settings_(io::ImportSettings),
        caller_(io::ImportResult.ImportCaller),
        checkExisting_(io::ImportRun.CheckExistingFiles),
        readMarkerEvent_(io::ImportConversion.ReadMarkerEvent),
        scaling_(shell::FileHeader.InputScaling) {}
  // Runs on every way out of the import, including the early returns after a cancel or an error
  // message, so no return path has to restore anything itself.
  ~BorrowedImportSettings() {
    io::ImportSettings = settings_;
    io::ImportResult.ImportCaller = caller_;
    io::ImportRun.CheckExistingFiles = checkExisting_;
    io::ImportConversion.ReadMarkerEvent = readMarkerEvent_;
    shell::FileHeader.InputScaling = scaling_;
  }
  // A copy would write the saved values back a second time when it ends, possibly over settings
  // changed in between, so copying is ruled out.
  BorrowedImportSettings(const BorrowedImportSettings&) = delete;
  BorrowedImportSettings& operator=(const BorrowedImportSettings&) = delete;

 private:
  // The whole settings structure is copied, so a format may change further switches in it without
  // an addition here. The four values below live in other global structures and need a member
  // each.
  io::ImportSettingsState settings_;
  int32_t caller_;
  bool checkExisting_;
  bool readMarkerEvent_;
  float scaling_;
};

// The chosen files' names without folder.
std::vector<std::string> ScanFileNames(const std::vector<std::string>& paths) {
  // Keeps the order of the paths. The folder is dropped here and reaches the conversion separately
  // through ImportDir.
  std::vector<std::string> names;
  names.reserve(paths.size());
  for (const std::string& path : paths) names.push_back(platform::FileNameOfPath(path));
  return names;
}

// Replaces the conversion's file list. The list counts from 1: the counter is raised before it is
// used as index, so two names land in slots 1 and 2 and the count ends at 2. Slots above the count
// keep older names, so only the count tells how many are valid.
void ListScanImportFiles(const std::vector<std::string>& names) {
  io::ImportConversionState& c = io::ImportConversion;
  c.ImportFileCount = 0;
  for (const std::string& name : names) c.ImportFileList[static_cast<size_t>(++c.ImportFileCount)] = name;
}

// First letter of the profile direction in upper case, or a blank when no direction is set. The
// cast to unsigned char is needed because toupper is undefined for negative char values.
char ScanDirectionLetter() {
  const std::string_view direction = shell::FileHeader.ProfileDirection.View();
  return direction.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(direction.front())));
}

}  // namespace

// Sets only the switches the chosen format depends on; the others keep what the import dialog left
// in them. It relies on a live BorrowedImportSettings in the caller to undo the changes.
void TSnv3DScanForm::ApplyImportFormat() {
  io::ImportSettingsState& settings = io::ImportSettings;
  const int32_t format = DataFormatRadioGroup->ItemIndex();
  settings.InputFormatName = ScanImportFormatOf(format).formatName;
  switch (format) {
    case ScanFormatIds:
      settings.ReadCoordinates = false;
      settings.SwapBytes = false;
      break;
    case ScanFormatSeg2: settings.SwapBytes = false; break;
    case ScanFormatSegy:
      settings.ReadFileHeaderValues = true;
      settings.PsNsTimeIncrement = true;
      break;
    case ScanFormatIdsFixedArray:
      settings.ReadCoordinates = true;
      settings.SwapBytes = IDSOldFormat->isChecked();
      // Cleared so that no direction of an earlier file is carried into this import. The profile
      // direction is not among the borrowed settings, so the old text does not come back
      // afterwards.
      shell::FileHeader.ProfileDirection = "";
      break;
    case ScanFormatGeoscan32: settings.SwapBytes = true; break;
    case ScanFormatSegyPrism:
      settings.PsNsTimeIncrement = true;
      // This switch belongs to the conversion state and not to the import settings, which is why
      // BorrowedImportSettings saves it separately.
      io::ImportConversion.ReadMarkerEvent = true;
      break;
    default: break;
  }
}

// Without one-by-one import, the sorted file choice goes straight into one combined conversion.
// With it, a first pass converts each file alone to learn its geometry, and the combined
// conversion then runs over the list that pass leaves behind. Cancel is only ever set to true by
// this method itself, so the caller has to pass it in as false.
void TSnv3DScanForm::ImportScanFiles(QObject* Sender, bool& Cancel) {
  shell::GlobalState& g = shell::Globals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  io::ImportConversionState& c = io::ImportConversion;
  // Has to stay a named local: its lifetime is what keeps the borrowed settings in force until the
  // method returns.
  const BorrowedImportSettings borrowed;
  // 1. The conversion runs for this window and overwrites its outputs.
  io::ImportResult.ImportCaller = 3;
  io::ImportRun.CheckExistingFiles = false;
  // Reset for each import, because the one-by-one pass may switch it on and the combined
  // conversion after that pass still has to see it.
  ScanImportGeometry.FlipAllScans = false;
  ApplyImportFormat();
  // The traces keep the start time of the original files when the static correction reads it.
  io::ImportSettings.ReadStartTime = StaticCorrection->isChecked() && StaticCorrectionGroup->ItemIndex() == 0;
  const int32_t format = DataFormatRadioGroup->ItemIndex();
  // 2.-3.
  if (!platform::FolderExists(g.ProjectDir)) {
    platform::ShowError("actual working directory does not exist - please change it within the working directory box");
    Cancel = true;
    return;
  }
  shell::GlobalSettings.ImportDir = g.ProjectDir;
  // 4.-5. The file choice, kept for the inner run of "no migration for xy-cuts".
  if (Sender != MigrationXYCuts) {
    platform::FileDialogRequest request;
    request.folder = g.ProjectDir;
    request.filter = ScanImportFormatOf(format).filter;
    request.multiSelect = true;
    chosenScanFiles_ = platform::CurrentPrompter().ChooseOpenFiles(request);
  }
  // Reached both by a dismissed dialog and by an inner run without an earlier choice. A dismissed
  // dialog also empties the remembered choice, so an inner run cannot fall back on older files.
  if (chosenScanFiles_.empty()) {
    Cancel = true;
    return;
  }
  // The names handed to the conversion carry no folder, so ImportDir must point to the folder of
  // the choice. The first file stands for all of them.
  shell::GlobalSettings.ImportDir = platform::FolderOfPath(chosenScanFiles_.front());
  // 6.-7. The output.
  h.FileNameSpec = "manual input";
  const std::string profileName = ScanOutputProfileName(platform::ToWin1252(FileNameEdit->text()));
  h.ProfileName = profileName;
  shell::FileNaming.ManualFileName = profileName;
  const std::string rawDataDir =
      MainFormIsScanForm() ? g.ProjectDir : shell::ProjectSubfolder(g.ProjectDir, "ROHDATA");
  shell::FileNaming.RawDataDir = rawDataDir + "/";
  h.HeaderFileName = platform::JoinPath(rawDataDir, "MESSROH.PAR");
  ScanImportGeometry.PolarizationOffset = 0;
  // 8.-9.
  const bool oneByOne = format == ScanFormatIdsFixedArray || MalaReadBaseline->isChecked();
  std::vector<std::string> names = ScanFileNames(chosenScanFiles_);
  if (oneByOne) {
    if (!ImportScanFilesOneByOne(names)) {
      Cancel = true;
      return;
    }
  } else {
    SortScanNames(names, format == ScanFormatMalaRd6);
    ListScanImportFiles(names);
  }
  // Must be set after the one-by-one pass, which leaves "no" here for its single conversions.
  c.ConversionSequence = format == ScanFormatMalaRd6 ? "3D-file equidistant" : "combine lines/shots";
  h.DataType = 3;
  io::ConvertImportFiles(true, kScanImportTraceLimit, Cancel, ScanImportFormatOf(format).code);
  if (Cancel) return;
  // Updated only after a completed conversion; a cancelled one leaves the finding of the import
  // before it.
  importGaveNoTraceIncrement_ = c.TraceIncrementMissing;
  // 10. The header of the combined file gets the start of the scans.
  if (oneByOne) {
    const ScanGeometryResult& found = perFileGeometry_;
    // The end is optional. A null pointer makes the header keep the end that the combined
    // conversion produced.
    WriteCombinedScanHeader(found.profileStart, found.profileEnd ? &*found.profileEnd : nullptr);
    const ScanDirectionCount& across = ScanDirectionLetter() != 'X' ? found.y : found.x;
    shell::SetProfileConstantStartEnd(across.smallestAcross, across.largestAcross);
  }
  ShowImportReport();
}

// Start and end can only be set together, so the current pair is read first and its end is reused
// when the caller has none. The extension is removed from a copy, which leaves ConvertedDataFile
// intact for later readers such as the trace jump search.
void TSnv3DScanForm::WriteCombinedScanHeader(double start, const double* end) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  double oldStart = 0, oldEnd = 0;
  shell::GetProfileStartEnd(oldStart, oldEnd);
  shell::SetProfileStartEnd(start, end != nullptr ? *end : oldEnd);
  std::string base = io::ImportConversion.ConvertedDataFile;
  shell::RemoveFileExtension(base);
  h.HeaderFileName = base + ".PAR";
  h.HeaderFileName2.clear();
  shell::WriteFileHeader(true);
}

// Converts each file alone, collects its extent in the tally and turns the result into the
// window's scan and trace numbers, the line increment and the starts of the scans. On success the
// import list holds the names in the tally's order, ready for the combined conversion, and
// perFileGeometry_ holds what the header needs.
bool TSnv3DScanForm::ImportScanFilesOneByOne(const std::vector<std::string>& chosen) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  io::ImportConversionState& c = io::ImportConversion;
  const int32_t type = DataAcquisitionType->ItemIndex();
  const bool twoPolarizations = type == 3 || type == 4;
  // Checked before anything is changed, so a choice that is too large leaves the window's numbers
  // as they were.
  if (static_cast<int32_t>(chosen.size()) > MaxScanImportFiles) {
    platform::ShowError("at most " + std::to_string(MaxScanImportFiles) +
                        " files can be imported one by one - please choose fewer files");
    return false;
  }
  // 1.
  c.ConversionSequence = "no";
  // The old numbers are not put back when the pass is cancelled later on; new ones appear only
  // after the tally is finished.
  for (QSpinBox* edit : {TracesXScanEdit, NumberXScanEdit, TracesYScanEdit, NumberYScanEdit}) edit->setValue(0);
  std::vector<std::string> names = chosen;
  if (twoPolarizations) SortScanNames(names);
  const auto n = static_cast<int32_t>(names.size());
  // 2. The baseline of MALA data.
  const bool baseline = MalaReadBaseline->isChecked();
  std::optional<io::MalaBaseline> placement;
  float fixedBaseline = 0;
  if (baseline) {
    // The full list has to be in place before the baseline is read, since the loop below cuts the
    // list down to one file at a time.
    ListScanImportFiles(names);
    shell::SetProfileStartEnd(0, 0);
    placement = io::ReadObmBaselineFile();
    if (!placement) {
      // Unticking the box means that the next import takes the combined way, unless the format
      // itself demands one-by-one import.
      MalaReadBaseline->setChecked(false);
      return false;
    }
    if (!shell::TextToSingle(platform::ToWin1252(MalaReadBaselineValue->text()), fixedBaseline)) {
      platform::ShowError("'" + platform::ToWin1252(MalaReadBaselineValue->text()) + "' is not a valid floating point value");
      return false;
    }
  }
  ScanImportGeometry.FlipAllScans = FlipEverySecondScan->isChecked();
  // 3. One conversion per file.
  ScanGeometryTally tally(n, twoPolarizations);
  ScanImportGeometryState& geometry = ScanImportGeometry;
  // The three lists start with an unused entry, so that file k is found at index k, in step with
  // the file list that counts from 1.
  geometry.FileStarts.assign(1, 0);
  geometry.FilePositionsAcross.assign(1, 0);
  geometry.FileTraces.assign(1, 0);
  const int32_t flipMode = FlipEverySecondScanEdit->value();
  for (int32_t k = 1; k <= n; ++k) {
    c.ImportFileCount = 1;
    // The list is reduced to this one file, so the trace count and coordinates read after the
    // conversion belong to it alone.
    c.ImportFileList[1] = names[static_cast<size_t>(k - 1)];
    if (baseline) {
      h.ProfileDirection = type == 0 ? "X" : "Y";
      h.ProfileConstant = type == 0 ? "Y" : "X";
      // The files are laid out side by side at the line increment: with 0.5 the first three lie at
      // 0, 0.5 and 1.0. This and the direction are set before the conversion and read back after
      // it.
      shell::SetProfileConstantStartEnd((k - 1) * static_cast<double>(h.LineIncrement),
                                        (k - 1) * static_cast<double>(h.LineIncrement));
      shell::SetProfileStartEnd(0, 0);
    }
    bool cancelled = false;
    io::ConvertImportFiles(false, kScanImportTraceLimit, cancelled, ScanImportFormatOf(DataFormatRadioGroup->ItemIndex()).code);
    if (cancelled) return false;
    double start = 0, end = 0, constStart = 0, constEnd = 0;
    shell::GetProfileStartEnd(start, end);
    shell::GetProfileConstantStartEnd(constStart, constEnd);
    if (baseline) {
      const double b = placement->lineOffset[static_cast<size_t>(k)];
      // The length counts the steps between traces, not the traces: 101 traces at 0.05 give 5. For
      // a file that is not reversed, a start of 0, a fixed baseline of 2 and an offset of 0.5 give
      // a start of 1.5 and an end of 6.5, so the baseline lies at 2 in each such file.
      const double length = (h.NumberOfTraces - 1) * static_cast<double>(h.TraceIncrement);
      // With "flip every 2. scan" a file counts as reversed by the flip mode's formula.
      const bool reversed = FlipEverySecondScan->isChecked() && ((flipMode - 1) % 2) + k == 0;
      start = reversed ? start + fixedBaseline - (length - b) : start + (fixedBaseline - b);
      end = start + length;
      shell::SetProfileStartEnd(start, end);
      shell::WriteFileHeader(true);
    }
    // One flagged file is enough. The flag is not taken back within the loop, so it also holds for
    // the files after it and for the combined conversion.
    if (c.IdsFlipFlag) geometry.FlipAllScans = true;
    ScanFileExtent file;
    // Read back from the list after the conversion. The search for the scan starts below compares
    // with exactly this text.
    file.name = c.ImportFileList[1];
    file.direction = ScanDirectionLetter();
    file.start = start;
    file.end = end;
    file.constStart = constStart;
    file.constEnd = constEnd;
    file.traces = h.NumberOfTraces;
    file.traceIncrement = h.TraceIncrement;
    tally.Add(k, file);
    geometry.FileStarts.push_back(start);
    geometry.FilePositionsAcross.push_back(constStart);
    geometry.FileTraces.push_back(h.NumberOfTraces);
  }
  // 4.-7.
  const ScanGeometryResult result = tally.Finish(!baseline);
  TracesXScanEdit->setValue(result.x.tracesPerScan);
  NumberXScanEdit->setValue(result.x.scans);
  TracesYScanEdit->setValue(result.y.tracesPerScan);
  NumberYScanEdit->setValue(result.y.scans);
  // Without a found increment, the variable and the edit both keep their values.
  if (result.lineIncrement) {
    h.LineIncrement = static_cast<float>(*result.lineIncrement);
    LineIncrementEdit->setText(platform::FromWin1252(plot::FloatToTextGeneral(h.LineIncrement, 7)));
  }
  geometry.PolarizationOffset = result.polarizationOffset;
  // FileStarts follows the order of conversion, while ScanStarts follows the order of the tally's
  // names, so each start is looked up by name. A name without a match gets the common profile
  // start, and of equal names the first one counts. Index 0 is again unused.
  geometry.ScanStarts.assign(1, 0);
  for (const std::string& name : result.names) {
    const auto file = std::find_if(tally.Files().begin(), tally.Files().end(),
                                   [&name](const ScanFileExtent& f) { return f.name == name; });
    geometry.ScanStarts.push_back(file != tally.Files().end() ? file->start : result.profileStart);
  }
  // Replaces the single name left by the loop with all names, which the combined conversion reads
  // next.
  ListScanImportFiles(result.names);
  // Kept in the window because the header can only be completed after the combined conversion,
  // back in ImportScanFiles.
  perFileGeometry_ = result;
  return true;
}

// The report is an extra: without a list window or a report file the method returns silently, and
// the import still counts as successful.
void TSnv3DScanForm::ShowImportReport() {
  if (!ScanWindowDialogs.ShowListBoxWindow || !platform::FileExists(io::ImportReportPath())) return;
  QListWidget* list = ScanWindowDialogs.ShowListBoxWindow();
  if (list == nullptr) return;
  const QFontMetrics metrics(list->font());
  const int room = list->viewport()->width();
  std::vector<std::string> items;
  // The callback answers whether a piece of text fits the list's width in pixels. It converts the
  // text first, because the widths have to be measured on the characters the list will show.
  io::ImportReportItems(
      [&metrics, room](const std::string& text) {
        return metrics.horizontalAdvance(platform::FromWin1252(text)) <= room;
      },
      items, ScanReportListLine);
  for (const std::string& item : items) list->addItem(platform::FromWin1252(item));
}

void TSnv3DScanForm::TakeRd6ScanGrid(bool alongY, int32_t tracesPerLine, int32_t lines, float lineIncrement) {
  (alongY ? TracesYScanEdit : TracesXScanEdit)->setValue(tracesPerLine);
  (alongY ? NumberYScanEdit : NumberXScanEdit)->setValue(lines);
  // Only types 0 and 1 follow the direction of the grid; any other type stays as the user chose
  // it.
  if (DataAcquisitionType->ItemIndex() == 0 || DataAcquisitionType->ItemIndex() == 1) {
    DataAcquisitionType->SetItemIndex(alongY ? 1 : 0);
  }
  // The increment is taken once, at the first line. The counts above are overwritten with every
  // line, so the last call leaves the final number.
  if (lines == 1) LineIncrementEdit->setText(platform::FromWin1252(plot::FloatToTextGeneral(lineIncrement, 7)));
}

// With one of the two buttons as Sender it runs an import first. With any other Sender it
// evaluates the last file choice, and the acquisition type decides which button's boxes and edits
// apply.
void TSnv3DScanForm::AnalyseXScansClick(QObject* Sender) {
  // The type is switched for the import, which reads it from the control, so it is remembered here
  // and put back on every path that follows the switch.
  const int32_t savedType = DataAcquisitionType->ItemIndex();
  QPushButton* button = nullptr;
  if (Sender == AnalyseXScans || Sender == AnalyseYScans) {
    button = static_cast<QPushButton*>(Sender);
    // 1.-2. The chosen files are converted into one file as x-scans or y-scans.
    DataAcquisitionType->SetItemIndex(button == AnalyseYScans ? 1 : 0);
    bool cancelled = false;
    ImportScanFiles(button, cancelled);
    if (cancelled) {
      DataAcquisitionType->SetItemIndex(savedType);
      return;
    }
  } else if (savedType == 0) {
    button = AnalyseXScans;
  } else if (savedType == 1 || savedType == 4) {
    button = AnalyseYScans;
  }
  // 3. The count, from the scan starts in the file or from the file choice.
  int32_t count = static_cast<int32_t>(chosenScanFiles_.size());
  const QCheckBox* original =
      button == AnalyseXScans ? AnalyseXCuts3DFile : (button == AnalyseYScans ? AnalyseYCuts3DFile : nullptr);
  if (original != nullptr && original->isChecked()) {
    const std::string converted = io::ImportConversion.ConvertedDataFile;
    bool failed = false;
    // Searches the converted file for the places where one scan ends and the next begins, which
    // gives a count even when a single file holds many scans.
    shell::DetectTraceJumps(converted, kScanJumpFactor, failed);
    shell::FileHeader.DataFileNames[kImageWindowSlot] = converted;
    plot::PlotHost.ShowTraceJumpMarkers = true;
    processing::ImageWindowPlotSettings& image = processing::ImageWindow;
    // The plot code and the jump markers are changed just for this one display and set back
    // afterwards, so that later uses of the image window are not affected.
    const int32_t plotCode = image.ImageWindowPlotCode;
    image.ImageWindowPlotCode = 0;
    if (ScanWindowDialogs.ShowImageModally) ScanWindowDialogs.ShowImageModally("3D-datafile");
    image.ImageWindowPlotCode = plotCode;
    plot::PlotHost.ShowTraceJumpMarkers = false;
    // Every jump starts a scan after the first one.
    count = failed ? 0 : shell::EditValues.Count + 1;
  }
  // 4.-5.
  DataAcquisitionType->SetItemIndex(savedType);
  // Also protects the divisions below from a count of zero.
  if (count <= 0) return;
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  // The average is an integer division that drops the remainder: 1003 traces in 4 scans are
  // proposed as 250 each. Declining leaves the edits unchanged.
  if (!platform::AskYesNo("nr.of 2D-files: " + std::to_string(count) + "- average nr.of traces per file: " +
                          std::to_string(traces / count) + " - do you want to take over these values?")) {
    return;
  }
  // With no button assigned, as for types 2 and 3 without a button click, the values go to the x
  // edits.
  const bool yButton = button == AnalyseYScans;
  (yButton ? NumberYScanEdit : NumberXScanEdit)->setValue(count);
  (yButton ? TracesYScanEdit : TracesXScanEdit)->setValue(traces / count);
}

}  // namespace threed
