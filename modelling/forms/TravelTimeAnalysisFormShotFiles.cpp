// The travel-time window's single-shot pick files (the program's question, then one pick file
// per shot in LINEDATA, named by the prefix of FileNameEdit and the shot position or after the
// shot's data file) and the double click that shows a pick's shot record in the image window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <string>

#include "modelling/ModellingState.h"
#include "modelling/TravelTimeSets.h"
#include "modelling/TravelTimeShotFiles.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "pickfiles/PickState.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "signal/ProcessingState.h"

namespace modelling {
namespace {

// The section plot's mode that draws the pick set over the section.
constexpr int32_t kShotRecordPlotCode = 2;

}  // namespace

void TTravelTimeAnalysisForm::generatesingleshottraveltimes1Click() {
  if (!TravelTimeDialogs.AskSingleShotPickFiles) return;
  SingleShotFilesQuestion question;
  if (!TravelTimeDialogs.AskSingleShotPickFiles(this, question)) return;
  ShotFileRequest request;
  if (!shell::TextToSingle(question.Scaling, request.Scaling)) {
    platform::ShowError("'" + question.Scaling + "' is not a valid floating point value");
    return;
  }
  TakeTravelTimeSnapshot();
  const TravelTimeWindowState& w = TravelTimeWindow;
  request.Prefix = platform::ToWin1252(FileNameEdit->text());
  request.IgnoreZero = question.IgnoreZero;
  request.AlongY = std::abs(w.ReceiverMaxY - w.ReceiverLineStartY) > std::abs(w.ReceiverMaxX - w.ReceiverLineStartX);
  request.Naming = question.Naming == 1 ? ShotFileNaming::FromOriginalData : ShotFileNaming::Automatic;
  request.DataFolder = ShotDataSearchFolder();
  TravelTimeSetState& d = TravelTimeData;
  const ShotFilesWritten written = WriteSingleShotPickFiles(d.TravelTimes(), d.TravelTimeCount(), request);
  const auto listed = [](const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += "\n" + name;
    return list;
  };
  if (!written.Unmatched.empty()) {
    platform::ShowInformation("no data file found for these shots - named automatically:" + listed(written.Unmatched));
  }
  if (!written.Renamed.empty()) {
    platform::ShowInformation("shot files whose name was taken already were written as:" + listed(written.Renamed));
  }
}

ShotDataFolder TTravelTimeAnalysisForm::ShotDataSearchFolder() const {
  return ShotDataFolderFor(shell::Globals.ProjectDir, SeisFilepath->currentIndex() == 0,
                           platform::ToWin1252(SeisFileFilter->text()));
}

void TTravelTimeAnalysisForm::Image1DblClick() {
  if (!ShowSeismicData->isChecked()) return;
  const ShotDataFolder where = ShotDataSearchFolder();
  const TravelTimeWindowState& w = TravelTimeWindow;
  TravelTimeSetState& d = TravelTimeData;
  const int32_t i = FindNearestTravelTimePoint(w.CursorDistance, w.CursorTime, d.TravelTimes(), d.TravelTimeCount(),
                                               true, false, false);
  std::string dataFile;
  if (i > 0) dataFile = FindShotDataFile(where, d.TravelTimes().LineGraphValues[static_cast<std::size_t>(i - 1)]).DataFile;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.DataFileNames[6].clear();
  if (dataFile.empty()) {
    platform::FileDialogRequest request;
    request.folder = where.Folder + "/";
    request.filter = where.DialogFilter;
    const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
    if (chosen.empty()) return;
    dataFile = chosen.front();
  }
  h.DataFileNames[6] = dataFile;
  ShowShotRecord(dataFile);
}

void TTravelTimeAnalysisForm::ShowShotRecord(const std::string& dataFile) {
  if (!processing::ImageWindowHandOver.ShowSection) return;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.XScale = 1;
  g.YScale = 1;
  shell::FileHeader.PlotMode = "Wigglemode";
  g.ShowWiggle = true;
  g.NthTrace = 1;
  g.FirstTrace = 1;
  g.TraceNormalize = true;
  g.PixelsPerTrace = false;
  // The image window draws the pick set of the 2D window over a section: that set lends its
  // place to the shot's picks for this plot and gets its own picks back afterwards, so picks
  // being edited there are not lost. A later re-plot of the image window shows the record alone.
  picks::PickSetGlobals& p = picks::PickSets;
  const picks::TotalLineGraphRecord editedPicks = p.ActLineGraph;
  const int32_t editedCount = p.ActLineGraphPointCount;
  TravelTimeSetState& d = TravelTimeData;
  p.ActLineGraph = CollectShotPicks(d.TravelTimes(), d.TravelTimeCount(), dataFile);
  p.ActLineGraphPointCount = static_cast<int32_t>(p.ActLineGraph.LineGraphValues.size());
  processing::ImageWindow.ImageWindowPlotCode = kShotRecordPlotCode;
  processing::ImageWindowHandOver.ShowSection("shot data", true);
  processing::ImageWindow.ImageWindowPlotCode = 0;
  p.ActLineGraph = editedPicks;
  p.ActLineGraphPointCount = editedCount;
}

}  // namespace modelling
