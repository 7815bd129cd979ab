// The time-slice window's controls and parameters, the choice of the lines, the runs (one
// parameter set or a batch of parameter files), the plot of the slice and the report.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/AmplitudeScale.h"
#include "plot/AxisTitles.h"
#include "plot/ColorBar.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "plot/SectionImagePlot.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/ProjectState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"
#include "threed/ThreeDState.h"
#include "threed/TimeSliceGeometry.h"
#include "threed/TimeSliceLines.h"
#include "threed/forms/GenerateTimeslices.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {
namespace {

std::string TextOf(const QLineEdit* edit) { return platform::ToWin1252(edit->text()); }

// The typed number of `edit` into `value`; false, after the conversion message, for a text that
// is no number.
bool TakeReal(const QLineEdit* edit, double& value) {
  const std::string text = TextOf(edit);
  if (shell::TextToDouble(text, value)) return true;
  platform::ShowError("'" + text + "' is not a valid floating point value");
  return false;
}

// Reads through a double that starts with the current value, then narrows it. The field is
// assigned only after a successful conversion, so a rejected text leaves the old float in place.
bool TakeReal(const QLineEdit* edit, float& value) {
  double typed = value;
  if (!TakeReal(edit, typed)) return false;
  value = static_cast<float>(typed);
  return true;
}

bool TakeInteger(const QLineEdit* edit, int32_t& value) {
  const std::string text = TextOf(edit);
  if (shell::TextToInteger(text, value)) return true;
  platform::ShowError("'" + text + "' is not a valid integer value");
  return false;
}

// With no item selected the index is -1 and the stored value is kept. This pairs with
// UpdateSliceControls, which shows no item for a stored index beyond the list: a stored 9 in a box
// of four items survives being shown and read back.
void TakeIndex(const QComboBox* box, int32_t& value) {
  if (box->currentIndex() >= 0) value = box->currentIndex();
}

// The edit holds only the formatted text, and ReadSliceControls later parses that text. The digit
// count therefore limits what survives a round trip through the window; the raster corners ask for
// 10 digits and the other values for 7.
void ShowGeneral(QLineEdit* edit, double value, int digits) {
  edit->setText(platform::FromWin1252(shell::FormatGeneral(value, digits)));
}

// The file dialog of the parameter files.
platform::FileDialogRequest ParameterFileDialog(bool several) {
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir + "/";
  request.filter = "timeslice parameters(*.tsl)|*.tsl";
  request.multiSelect = several;
  return request;
}

// The list items of `list`.
std::vector<std::string> ListItems(const QListWidget* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->count(); ++i) items.push_back(platform::ToWin1252(list->item(i)->text()));
  return items;
}

}  // namespace

bool TGenerateTimeslices::ReadSliceControls() {
  TimeSliceParameterSet& p = TimeSliceParameters;
  // The && chain stops at the first edit that fails, so one call gives at most one conversion
  // message. With a bad YStartEdit, for example, both X limits are already the new ones while
  // everything from RasterYStart on keeps its earlier value.
  const bool numbers = TakeReal(XStartEdit, p.RasterXStart) && TakeReal(XEndEdit, p.RasterXEnd) &&
                       TakeReal(YStartEdit, p.RasterYStart) && TakeReal(YEndEdit, p.RasterYEnd) &&
                       TakeReal(XRasterEdit, p.XRasterIncrement) && TakeReal(YRasterEdit, p.YRasterIncrement) &&
                       TakeReal(XInterpolEdit, p.XInterpolation) && TakeReal(YInterpolEdit, p.YInterpolation) &&
                       TakeReal(TimeBeginEdit, p.TimeBegin) && TakeReal(TimeEndEdit, p.TimeEnd) &&
                       TakeInteger(SliceNumberEdit, p.SliceCount) && TakeInteger(FileNumberEdit, p.FileNumber);
  if (!numbers) return false;
  // The choices and names are reached only when all twelve numbers were accepted; after a failed
  // number they keep their stored values.
  TakeIndex(SortingBox, p.Sorting);
  TakeIndex(SummingBox, p.Summing);
  TakeIndex(InterpolationBox, p.Weighting);
  shell::FileHeader.FileNameSpec = platform::ToWin1252(FileNameSpecBox->currentText());
  shell::FileNaming.ManualFileName = TextOf(FileNameEdit);
  return true;
}

void TGenerateTimeslices::UpdateSliceControls() {
  const TimeSliceParameterSet& p = TimeSliceParameters;
  ShowGeneral(XStartEdit, p.RasterXStart, 10);
  ShowGeneral(XEndEdit, p.RasterXEnd, 10);
  ShowGeneral(YStartEdit, p.RasterYStart, 10);
  ShowGeneral(YEndEdit, p.RasterYEnd, 10);
  ShowGeneral(XRasterEdit, p.XRasterIncrement, 7);
  ShowGeneral(YRasterEdit, p.YRasterIncrement, 7);
  ShowGeneral(XInterpolEdit, p.XInterpolation, 7);
  ShowGeneral(YInterpolEdit, p.YInterpolation, 7);
  ShowGeneral(TimeBeginEdit, p.TimeBegin, 7);
  ShowGeneral(TimeEndEdit, p.TimeEnd, 7);
  SliceNumberEdit->setText(QString::number(p.SliceCount));
  FileNumberEdit->setText(QString::number(p.FileNumber));
  // A stored index outside the items shows no item.
  SortingBox->setCurrentIndex(p.Sorting < SortingBox->count() ? p.Sorting : -1);
  SummingBox->setCurrentIndex(p.Summing < SummingBox->count() ? p.Summing : -1);
  InterpolationBox->setCurrentIndex(p.Weighting < InterpolationBox->count() ? p.Weighting : -1);
  FileNameEdit->setText(platform::FromWin1252(shell::FileNaming.ManualFileName));
  const std::string spec = shell::FileHeader.FileNameSpec.Str();
  // The naming rule is stored as text and not as an index, so it is looked up by its wording. A
  // text that matches no item gives -1 and leaves the box without a selection.
  FileNameSpecBox->setCurrentIndex(FileNameSpecBox->findText(platform::FromWin1252(spec)));
  // These exact texts decide which naming edits can be used. "manual input" and
  // "manual/automatic2" open both name and number, "manual/automatic1" opens the name alone, and
  // any other choice opens the number alone.
  const bool manual = spec == "manual input" || spec == "manual/automatic1" || spec == "manual/automatic2";
  FileNameEdit->setEnabled(manual);
  FileNameLabel->setEnabled(manual);
  FileNumberEdit->setEnabled(spec != "manual/automatic1");
  FileNumberLabel->setEnabled(spec != "manual/automatic1");
  // The scale is taken from the plot state, not from the parameter set, so it shows the current
  // plot mode even after a parameter file was loaded.
  PlotscaleEdit->setText(platform::FromWin1252(shell::FormatGeneral(plot::AmplitudeScaleOfPlotMode(), 7)));
}

// Serves two buttons, told apart by the sender: one takes the line names from a text file, the
// other takes the files chosen in the dialog. Both paths must leave three things in step: the
// names in ListBox1, FileCount as their number, and SliceDataFolder as the folder they belong to.
void TGenerateTimeslices::LoadDataButtonClick(QObject* sender) {
  TimeSliceParameterSet& p = TimeSliceParameters;
  const bool rawData = Filepath->currentText() == QStringLiteral("rawdata");
  const std::string& project = shell::Globals.ProjectDir;
  platform::FileDialogRequest request;
  if (sender == LoadFromAsciiFile) {
    request.folder = project;
    const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
    if (chosen.empty()) return;
    std::string content;
    // The file is read before anything is cleared, so a read error leaves the previous list, count
    // and folder intact.
    if (platform::ReadWholeFile(chosen.front(), content) != 0) {
      platform::ShowError("error during assigning file " + chosen.front());
      return;
    }
    TimeSliceRun.SliceDataFolder = shell::ProjectSubfolder(project, rawData ? "rohdata" : "procdata");
    ListBox1->clear();
    p.FileCount = 0;
    for (std::string line : shell::SplitTextLines(content)) {
      std::erase_if(line, [](char c) { return c == ' ' || c == '\t' || c == '\0'; });
      if (line.empty()) continue;
      ListBox1->addItem(platform::FromWin1252(line));
      ++p.FileCount;
    }
    return;
  }
  request.multiSelect = true;
  request.folder = shell::ProjectSubfolder(project, rawData ? "rohdata" : "procdata") + "/";
  request.filter = rawData ? "rohdata(*.dat)|*.dat" : "procdata - filter |*.??t";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  // A cancelled choice keeps the list and its count.
  if (chosen.empty()) return;
  p.FileCount = static_cast<int32_t>(chosen.size());
  // The list shows bare file names, so the folder of the first chosen file stands for all of them.
  TimeSliceRun.SliceDataFolder = platform::FolderOfPath(chosen.front());
  ListBox1->clear();
  for (const std::string& file : chosen) ListBox1->addItem(platform::FromWin1252(platform::FileNameOfPath(file)));
}

// Bundles what a run needs from the window. The listed names and check box states are copies taken
// now, whereas the pictures are pointers and the plot callback holds this window, so the result
// must not outlive it.
TimeSliceRunWindow TGenerateTimeslices::RunWindow() {
  TimeSliceRunWindow window;
  window.ListedFiles = ListItems(ListBox1);
  window.Choices = {UseEnvelope->isChecked(), PureX_Y_Interpolation->isChecked(), CreateGeoTiffFiles->isChecked(),
                    NoTimeSlicesFiles->isChecked()};
  window.TrackMap = &Image1->Picture();
  window.SlicePicture = &Image2->Picture();
  window.SetAxisTitles = [] {
    plot::SetDistanceAxisTitle();
    plot::SetTimeAxisTitle();
  };
  window.PlotSlice = [this](SlicePlotExtent& extent) { return PlotSlice(extent); };
  return window;
}

bool TGenerateTimeslices::PlotSlice(SlicePlotExtent& extent) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.ShowSecondLine = true;
  const std::string activeFile = h.DataFileNames[1];
  const bool showAxis = g.ShowAxis;
  // The slice takes display slot 1 for its plot; the range the 2D window shows there stays.
  const plot::SlotValues xMin = g.XMinValues, xMax = g.XMaxValues, yMin = g.YMinValues, yMax = g.YMaxValues;
  const plot::SlotValues xRange = g.XRangeValues, yRange = g.YRangeValues;
  std::string slice = shell::FileNaming.ProcessedDataFileName;
  h.DataFileNames[1] = slice;
  g.ShowAxis = false;
  bool failed = false;
  // The outcome is only remembered here. There is no early return between saving and restoring,
  // because leaving halfway would keep the slice in display slot 1.
  plot::CheckPlotRange(failed, slice, 1);
  plot::ImageHost host{ScrollBox2->viewport()->width(), ScrollBox2->viewport()->height()};
  plot::PlotSectionToImage(0, Image2->Picture(), host, false, slice, 1);
  // The extent has to be taken before the saved ranges go back, since afterwards slot 1 describes
  // the 2D window's file again.
  extent = {g.XMinValues[1], g.XMaxValues[1], g.YMinValues[1], g.YMaxValues[1]};
  Image2->resize(Image2->Picture().Width(), Image2->Picture().Height());
  Image2->update();
  platform::QtPicture& bar = ColorBarsImage->Picture();
  plot::DrawColorBar(bar.GetCanvas(), platform::clBtnFace, 0, 0, bar.Width(), bar.Height(), "AMPLITUDE");
  ColorBarsImage->update();
  g.ShowAxis = showAxis;
  g.XMinValues = xMin;
  g.XMaxValues = xMax;
  g.YMinValues = yMin;
  g.YMaxValues = yMax;
  g.XRangeValues = xRange;
  g.YRangeValues = yRange;
  h.DataFileNames[1] = activeFile;
  // The header names are derived again from the restored data file instead of being saved
  // beforehand; without an active file they become empty.
  h.HeaderFileName = h.HeaderFileName4 = activeFile.empty() ? "" : shell::HeaderFileNameFor(activeFile);
  return !failed;
}

void TGenerateTimeslices::EnableRunButtons(bool enabled) {
  for (QPushButton* button : {CreateTimeSlices, ShowLines, BatchCreateTimeSlices}) button->setEnabled(enabled);
}

// Runs the slices for three senders: "create", "show lines" and the batch loop. The batch loop has
// already set running_ and loaded the parameters from a file, so it passes the guard and skips
// reading the controls.
void TGenerateTimeslices::CreateTimeSlicesClick(QObject* sender) {
  const bool batch = sender == BatchCreateTimeSlices;
  if (running_ && !batch) return;
  if (!batch) {
    const bool read = ReadSliceControls();
    const TimeSliceParameterSet& p = TimeSliceParameters;
    // The check looks at the largest of the four corners and only informs; the run continues
    // afterwards. 9999999 passes silently, 10000000 brings the message. The controls are refreshed
    // first so that the user sees the stored values while reading it.
    if (std::max({p.RasterXStart, p.RasterXEnd, p.RasterYStart, p.RasterYEnd}) >= 10000000) {
      UpdateSliceControls();
      platform::ShowInformation("3D-coordinates > 10000000 - the coordinates might have been rescaled - please check");
    }
    if (!read) return;
  }
  plot::PlotGlobals.XScale = plot::PlotGlobals.YScale = 1;
  // Cleared for every run, including each file of a batch, so a cancel request from an earlier run
  // does not carry over.
  platform::CancelProcessing = false;
  // Must come before the run, because PlotSlice takes the size of its plot from the viewport of
  // ScrollBox2 at the time it is called.
  if (GeoTiffFullMenuSize->isChecked()) EnlargeSlicePlot();
  // True only if this call started the run. Within a batch it is false, which keeps the buttons
  // disabled between two parameter files until the batch loop itself releases them.
  const bool ownRun = !running_;
  running_ = true;
  EnableRunButtons(false);
  bool failed = false;
  GenerateTimeSlices(RunWindow(), TimeSliceParameters.FileCount, "X", "Y", sender != ShowLines, failed);
  platform::CurrentProgress().Finish();
  if (ownRun) {
    running_ = false;
    EnableRunButtons(true);
  }
  if (sender != ShowLines) ShowTimeSliceReport();
  FormActivate();
}

void TGenerateTimeslices::BatchCreateTimeSlicesClick() {
  if (running_) return;
  // A cancelled dialog yields no files; the loop is then skipped and the buttons are enabled again
  // right away.
  const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(ParameterFileDialog(true));
  running_ = true;
  EnableRunButtons(false);
  for (const std::string& file : files) {
    ReadTimeSliceParameterFile(file, false);
    UpdateSliceControls();
    CreateTimeSlicesClick(BatchCreateTimeSlices);
    // Tested after each file, so an abort ends the whole batch and not just the current parameter
    // set.
    if (TimeSliceRun.SliceBatchAbort) break;
  }
  running_ = false;
  EnableRunButtons(true);
}

// Finds the smallest rectangle around all traces of the listed lines and writes it into the four
// corner edits. The parameters themselves take it over at the next ReadSliceControls. An
// unreadable header or file ends the search with the edits unchanged.
void TGenerateTimeslices::CreateXYCoordinatesClick() {
  ReadSliceControls();
  TimeSliceRun.SliceDirection = "X";
  TimeSliceRun.SliceConstant = "Y";
  // Empty until the first trace, which then supplies both limits. Starting from 0 instead would
  // distort the result: traces from x = 120 to 180 would give 0 to 180.
  std::optional<double> xMin, xMax, yMin, yMax;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  for (const std::string& item : ListItems(ListBox1)) {
    const std::string name = ListedSliceFile(item);
    h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(name);
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
    if (h.HeaderReadError) return;
    platform::RecordFile file;
    if (!file.Open(platform::ResolvePathIgnoringCase(name).value_or(name), platform::OpenMode::ReadOnly,
                   shell::TraceRecordLength())) {
      platform::ShowError("error during reading file " + name);
      return;
    }
    // Ends at the trace count of the header or at the first trace that cannot be read, whichever
    // comes first. Traces are counted from 1 here, but the coordinate call gets a number starting
    // at 0.
    for (int32_t t = 1; t <= h.NumberOfTraces && shell::ReadTrace(file, shell::Traces.TraceBuffer, h.NumberOfSamples);
         ++t) {
      double x = 0, y = 0;
      TraceXYCoordinates(t - 1, "X", "Y", x, y);
      xMin = std::min(xMin.value_or(x), x);
      xMax = std::max(xMax.value_or(x), x);
      yMin = std::min(yMin.value_or(y), y);
      yMax = std::max(yMax.value_or(y), y);
    }
  }
  // The four limits are set together, so testing one is enough; it is empty when the list is empty
  // or no trace was read.
  if (!xMin) return;
  ShowGeneral(XStartEdit, *xMin, 10);
  ShowGeneral(XEndEdit, *xMax, 10);
  ShowGeneral(YStartEdit, *yMin, 10);
  ShowGeneral(YEndEdit, *yMax, 10);
}

void TGenerateTimeslices::SaveTimeSliceParametersClick() {
  std::optional<std::string> name = platform::CurrentPrompter().ChooseSaveFile(ParameterFileDialog(false));
  if (!name) return;
  // Only the file name is searched for a dot, so one in a folder name does not count:
  // "survey.1/lines" becomes "survey.1/lines.tsl", while "lines.v2" stays as typed.
  if (platform::FileNameOfPath(*name).find('.') == std::string::npos) *name += ".tsl";
  ReadSliceControls();
  if (!WriteTimeSliceParameterFile(*name, false)) platform::ShowError("error during writing file " + *name);
}

void TGenerateTimeslices::LoadTimeSliceParametersClick() {
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(ParameterFileDialog(false));
  if (chosen.empty()) return;
  ReadTimeSliceParameterFile(chosen.front(), false);
  UpdateSliceControls();
}

void TGenerateTimeslices::ShowTimeSliceReport() {
  std::string content;
  // Without a readable report the list and its exit button are not shown.
  if (platform::ReadWholeFile(platform::JoinPath(shell::Globals.ProjectDir, "TIMESLIC.REP"), content) != 0) return;
  ListBox2->show();
  ExitListBox2->show();
  // Lines are added below those the list already holds; a batch comes through here once per
  // parameter file.
  for (const std::string& line : shell::SplitTextLines(content)) ListBox2->addItem(platform::FromWin1252(line));
}

}  // namespace threed
