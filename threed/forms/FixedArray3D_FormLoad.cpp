// The fixed-array window's lines and time slices: choosing and loading the lines, stepping
// through them, generating the slices and stepping through those.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/TextQuery.h"
#include "platform/qt/Win1252.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/FixedArrayLines.h"
#include "threed/FixedArraySlices.h"
#include "threed/ThreeDState.h"
#include "threed/forms/CubeTypedNumbers.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/FixedArray3D_FormParts.h"

namespace threed {
using fixedarray::TwoDecimals;

namespace {

// The text before the bar is the label, the rest the pattern: a three-character extension ending
// in t.
constexpr const char* kProcessedFilter = "procdata(*.??t)|*.??t";

// Accepts both kinds of slash and drops the last one, so "C:\a\b.dat" gives "C:\a". A bare file
// name gives an empty folder.
std::string LineFolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string LineNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The sender decides the folder: rohdata1 opens the raw data, and other senders open the processed
// data, with procdatafilter1 first asking for a name filter.
void TFixedArray3D_Form::rohdata1Click(QObject* Sender) {
  FixedArrayState& a = FixedArray;
  a.TimeSlicesAvailable = false;
  platform::FileDialogRequest request;
  request.title = "multi file choice";
  request.multiSelect = true;
  const std::string project = shell::Globals.ProjectDir;
  if (Sender == rohdata1) {
    request.folder = shell::ProjectSubfolder(project, "ROHDATA");
    request.filter = "rohdata(*.dat)|*.dat";
  } else {
    request.folder = shell::ProjectSubfolder(project, "PROCDATA");
    request.filter = kProcessedFilter;
    if (Sender == procdatafilter1) {
      // The typed filter stays in nameFilter_ and is offered again next time. Cancelling or
      // clearing it leaves the standard processed filter in force.
      if (platform::InputQueryText("name filter", "enter individual name filter", nameFilter_) &&
          !nameFilter_.empty()) {
        request.filter = "procdata - filter |" + nameFilter_;
      }
      SpeedButton8->setText(QStringLiteral("procf"));
    }
  }
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty()) return;
  std::vector<std::string> names;
  for (const std::string& file : chosen) names.push_back(LineNameOf(file));
  // The folder comes from the first file and the others are passed by name alone, so the chosen
  // files must share one folder. The list box then follows the order the loader returns, not the
  // order of choice.
  const std::vector<std::string> ordered = LoadFixedArrayLines(LineFolderOf(chosen.front()), names);
  ProfilesListBox->clear();
  for (const std::string& name : ordered) ProfilesListBox->addItem(platform::FromWin1252(name));
  TimeSliceStartTime->setText(TwoDecimals(a.TimeSliceFrom));
  TimeSliceEndTime->setText(TwoDecimals(a.TimeSliceTo));

  // Setting ranges and values fires the change handlers. With this flag up they return without
  // plotting, so the new lines are drawn once, by ReplotAtZoomOne below.
  TrackBarUpdating = true;
  NumberOfProfiles->setRange(1, std::max(1, a.LineCount));
  NumberOfProfiles->setValue(1);
  ProfileTrackBar->setRange(1, NumberOfProfiles->maximum());
  ProfileTrackBar->setValue(1);
  ProfileTrackBar->show();
  TrackBarUpdating = false;
  TimeSliceTrackBar->hide();
  ArrangeFixedArrayImages();
  ReplotAtZoomOne();
  a.TimeSliceWindow = TimeSliceSmoothing->value() * double{shell::FileHeader.TimeIncrement};
  TimeSliceTimeRange->setText(QStringLiteral("time range:") + TwoDecimals(a.TimeSliceWindow));
}

// A change made here is copied to the slider under the flag and then plotted once. When the slider
// made the change, the flag is already up and the slider's handler does the plotting.
void TFixedArray3D_Form::NumberOfProfilesChange() {
  if (FixedArray.LineCount < 1) return;
  if (!TrackBarUpdating && ProfileTrackBar->value() != NumberOfProfiles->value()) {
    TrackBarUpdating = true;
    ProfileTrackBar->setValue(NumberOfProfiles->value());
    ProfileTrackPosition = ProfileTrackBar->value();
    TrackBarUpdating = false;
  }
  if (TrackBarUpdating) return;
  ReplotFixedArray(true, false, true);
}

void TFixedArray3D_Form::ProfileTrackBarChange() {
  const int position = ProfileTrackBar->value();
  // The position is stored even when nothing is plotted, so that the next real move is compared
  // with the current value.
  if (position == ProfileTrackPosition || TrackBarUpdating) {
    ProfileTrackPosition = position;
    return;
  }
  ProfileTrackPosition = position;
  TrackBarUpdating = true;
  NumberOfProfiles->setValue(position);
  TrackBarUpdating = false;
  ReplotFixedArray(true, false, true);
}

// On text that isn't accepted, value keeps its old content and the result is false.
bool TFixedArray3D_Form::TakeTimeEdit(QLineEdit* edit, float& value) {
  double typed = value;
  if (!TakeTypedReal(*edit, typed)) return false;
  value = static_cast<float>(typed);
  return true;
}

void TFixedArray3D_Form::TimeEditLeft(QLineEdit* edit) {
  float value = 0;
  if (TakeTimeEdit(edit, value)) (edit == TimeSliceStartTime ? FixedArray.TimeSliceFrom : FixedArray.TimeSliceTo) = value;
}

void TFixedArray3D_Form::TimeSliceGenerateClick() {
  FixedArrayState& a = FixedArray;
  if (a.LineCount < 1) return;
  LoadFixedArrayLineHeader(1);
  if (shell::FileHeader.HeaderReadError) return;
  // A rejected start time ends the test before the end time is read. An accepted start time stays
  // stored even if the end time is then rejected.
  if (!TakeTimeEdit(TimeSliceStartTime, a.TimeSliceFrom) || !TakeTimeEdit(TimeSliceEndTime, a.TimeSliceTo)) return;
  const FixedArraySliceRange range{a.TimeSliceFrom, a.TimeSliceTo, TimeSliceSmoothing->value()};
  const int32_t count = FixedArraySliceCount(range, shell::FileHeader.TimeIncrement);
  a.TimeSliceWindow = range.Smoothing * double{shell::FileHeader.TimeIncrement};
  TimeSliceTimeRange->setText(QStringLiteral("time range:") + TwoDecimals(a.TimeSliceWindow));

  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("generate timeslices", std::max(count, 0));
  FixedArraySliceReport report;
  report.Name = FixedArraySliceReportName();
  report.From = a.TimeSliceFrom;
  report.To = a.TimeSliceTo;
  report.Smoothing = range.Smoothing;
  report.SliceCount = count;
  for (int32_t i = 1; i <= a.LineCount; ++i) report.LineFiles.push_back(a.LineFiles[static_cast<size_t>(i)]);
  // A report that can't be written is shown as an error, but the slices are still generated.
  if (!WriteFixedArraySliceReport(report)) platform::ShowError("error during writing file " + report.Name);

  // While the slices are being generated the flag keeps cursor moves and line changes from
  // starting plots of their own.
  TrackBarUpdating = true;
  // A count below 1 skips the generation and counts as failure, so the slice slider isn't given an
  // empty range.
  const bool generated = count >= 1 && GenerateFixedArraySlices(range, count);
  TrackBarUpdating = false;
  progress.Finish();
  if (!generated) return;
  platform::CancelProcessing = false;
  a.TimeSlicesAvailable = true;
  // Signals are held back so that setting range and value doesn't plot. The direct call at the end
  // does it once.
  TimeSliceTrackBar->blockSignals(true);
  TimeSliceTrackBar->setRange(1, count);
  TimeSliceTrackBar->setValue(1);
  TimeSliceTrackBar->blockSignals(false);
  TimeSliceTrackBar->show();
  // Slices count from 1, so 0 matches none of them and slice 1 is seen as a change by
  // TimeSliceTrackBarChange.
  TimeSliceTrackPosition = 0;
  ProfileTrackPosition = 0;
  TimeSliceTrackBarChange();
}

void TFixedArray3D_Form::TimeSliceTrackBarChange() {
  const int position = TimeSliceTrackBar->value();
  if (!FixedArray.TimeSlicesAvailable || position == TimeSliceTrackPosition) return;
  ReplotFixedArray(false, false, true);
  // Follows the replot of the window. The position is stored last, and a repeated signal for the
  // same slice then returns early.
  ShowSliceOnWebMap();
  TimeSliceTrackPosition = position;
}

}  // namespace threed
