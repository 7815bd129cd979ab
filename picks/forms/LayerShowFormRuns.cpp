// The runs of the layer-show dialog: start in its three modes, the report batch, the written
// files shown in its list and the report settings file.
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <array>

#include "pickfiles/PickState.h"
#include "picks/LayerReportDevice.h"
#include "picks/LayerShowFromPicks.h"
#include "picks/LayerVelocityFile.h"
#include "picks/forms/LayerShowForm.h"
#include "picks/forms/PickFormsState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/forms/ListBoxForm.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace picks {
namespace {

// Shows the hourglass while it lives.
class WaitCursor {
 public:
  // Qt keeps override cursors on a stack, so the one pushed here has to be popped exactly once,
  // which the destructor does on every way out of the scope.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  // A copy would pop the cursor a second time and take away one that an outer scope had set.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

std::vector<std::string> MemoLines(const QPlainTextEdit& memo) {
  std::vector<std::string> lines;
  const QString text = memo.toPlainText();
  // Splitting an empty text would give one empty line, so an empty memo is answered here with no
  // lines at all. Blank lines inside a text are kept: "a", a blank line and "b" give three
  // entries.
  if (text.isEmpty()) return lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(platform::ToWin1252(line));
  return lines;
}

// The first factor of the current velocity unit: velocity x time into distance with `direct`,
// the inverse without.
float VelocityFactor(bool direct) {
  // The call fills all three variables, but only the first factor is handed on. Creating a layer
  // show asks for the direct factor, the velocity file for the inverse one.
  float factor = 1;
  float frequencyFactor = 1;
  shell::ShortString unit;
  plot::GetVelocityUnitAndFactors(factor, frequencyFactor, unit, direct);
  return factor;
}

}  // namespace

std::string LayerShowReportSettingsFileName() {
  return platform::JoinPath(shell::Globals.ProgramDir, "LayerShowReportParameters.txt");
}

// The mode is read once at the top, so the whole run follows one mode. With no layer-show button
// down only the digit settings are stored and nothing is written.
void TLayerShowForm::StartButtonClick() {
  LayerShowGlobals& shows = LayerShows;
  const LayerShowMode mode = Mode();
  if (mode == LayerShowMode::Velocity) {
    // The snapped increment has to reach the edits before ReadDistanceParameters runs further
    // down; otherwise that call would read the unsnapped text back into the global.
    shows.LayerShowIncrement = SnapToTraceIncrements(shows.LayerShowIncrement, shell::FileHeader.TraceIncrement);
    ShowDistanceParameters();
  }
  shows.ReportDigits = TotalDigitNumberEdit->value();
  shows.ReportDecimals = DecimalPointNumberEdit->value();
  const std::string project = shell::Globals.ProjectDir;
  if (mode == LayerShowMode::Create) {
    ReadDistanceParameters();
    // A base name of P1 gives LINEDATA/P1.LAY in the project folder.
    shows.LayerShowOutputFileName = platform::JoinPath(project, "LINEDATA/" + shows.LayerShowBaseName + ".LAY");
    LayerShowRequest request;
    request.VelocityChoice = VelocityChoice->ItemIndex();
    request.InterpolateLayer = InterpolateLayer->isChecked();
    request.InterpolateLayerBetweenComments = InterpolateLayerBetweenComments->isChecked();
    request.VelocityFactor = VelocityFactor(true);
    request.DepthAxisVelocity = plot::PlotGlobals.DepthAxisVelocity;
    bool failed = false;
    {
      // The inner scope ends the hourglass before the window is told to replot.
      const WaitCursor wait;
      CreateLayerShowFromPicks(request, failed);
    }
    // After a failure the 2D window keeps the layer show it had. On success the new name is set
    // first, so that the replot works with it.
    if (!failed) {
      const LayerShowHandOverHooks& hooks = LayerShowHandOver;
      if (hooks.SetLayerShowFileName) hooks.SetLayerShowFileName(shows.LayerShowOutputFileName);
      if (hooks.Replot) hooks.Replot();
    }
  } else if (mode == LayerShowMode::Report) {
    // The table is refilled before the request is built, because ReportRequest copies markerTable_
    // as it stands. With construction data ticked the refill is limited to construction markers.
    if (ReportMarkerComments->isChecked() || SummaryConstructionData->isChecked())
      ReloadMarkerTable(ReportConstructionData->isChecked());
    ReadDistanceParameters();
    const shell::FileHeaderGlobals& header = shell::FileHeader;
    const auto profileStart = static_cast<float>(header.ProfileStart);
    // The last trace lies one increment less than the trace count from the start: start 0,
    // increment 0.5 and 101 traces end at 50, not 50.5.
    const auto profileEnd =
        static_cast<float>(header.ProfileStart + header.TraceIncrement * (header.NumberOfTraces - 1));
    // The range is narrowed to the profile only after the edits have been read, since reading them
    // would overwrite the limits. ShowDistanceParameters then lets the user see the range really
    // used.
    shows.LayerShowStart = std::max(shows.LayerShowStart, profileStart);
    shows.LayerShowEnd = std::min(shows.LayerShowEnd, profileEnd);
    ShowDistanceParameters();
    const std::string name = shell::UpperCaseText(shows.LayerShowBaseName);
    // Index 2 is the comma separator, which gets the CSV extension; tab and blank give REP.
    const char* extension = SeparatorGroupBox->ItemIndex() == 2 ? ".CSV" : ".REP";
    // A device name is passed on bare, without folder or extension. The name is put in upper case
    // before this test.
    RunReport(IsLayerReportDeviceName(name) ? name : platform::JoinPath(project, "ASCII/" + name + extension));
  } else if (mode == LayerShowMode::Velocity) {
    ReadDistanceParameters();
    shows.LayerShowOutputFileName = platform::JoinPath(project, "ASCII/" + shows.LayerShowBaseName + ".VLA");
    RunVelocityFile();
  }
}

// Collects the report options from the widgets afresh on each call, so every report of a batch
// sees the current state of the dialog and of the marker table.
LayerReportRequest TLayerShowForm::ReportRequest() const {
  LayerReportRequest request;
  const LayerShowHandOverHooks& hooks = LayerShowHandOver;
  if (hooks.LayerShowFileName) request.LayerShowFileName = hooks.LayerShowFileName();
  LayerReportOptions& o = request.Options;
  o.Thickness = ReportThickness->isChecked();
  o.Velocity = ReportVelocity->isChecked();
  o.Amplitudes = ReportAmplitudes->isChecked();
  o.TravelTimes = ReportTravelTimes->isChecked();
  o.MarkerComments = ReportMarkerComments->isChecked();
  o.ConstructionData = ReportConstructionData->isChecked();
  o.Summary = SummaryConstructionData->isChecked();
  o.SummaryCalculateThicknesses = SummaryConstructionCalculateThicknesses->isChecked();
  o.SummaryCheckForSingleValues = SummaryConstructionCheckForSingleValues->isChecked();
  o.SummaryAverage = SummaryAverageBox->ItemIndex();
  // A disabled check box can still carry its tick, so the summary counts only while the box is
  // also enabled.
  o.StatisticSummary = ReportStatisticSummary->isChecked() && ReportStatisticSummary->isEnabled();
  o.RezeroAtComment = SummaryConstructionRezero->isChecked();
  o.LayerCodes = ReportLayerCodes->isChecked();
  o.XYZCoordinates = XYZCoordinates->isChecked();
  o.DepthInMM = DepthThicknessInMM->isChecked();
  o.CheckForAmplitudes = CheckForAmplitudes->isChecked();
  o.ReverseChainage = ReverseChainage->isChecked();
  o.Corrections = {CorrectGainCurve->isChecked(), CorrectTransmissionLoss->isChecked(), CorrectSpreading->isChecked()};
  o.AmplitudeOutput = AmplitudeOutput->ItemIndex();
  o.SeparatorIndex = SeparatorGroupBox->ItemIndex();
  o.Code = platform::ToWin1252(ReportCodeEdit->text());
  o.Layers = platform::ToWin1252(ReportLayerEdit->text());
  o.WithComments = ReportComments->isChecked();
  // The comment text is left out of the request when its box is not ticked, even if the memo holds
  // some.
  if (o.WithComments) o.CommentLines = MemoLines(*ReportComment);
  if (o.MarkerComments || o.ConstructionData || o.Summary) request.Markers = markerTable_;
  request.Language = plot::PlotGlobals.AxisLanguage;
  request.DistanceUnitPerMeter = plot::GetDistanceUnitPerMeter();
  return request;
}

// Shared by the single start and the batch. The distance edits are refreshed from the globals
// after the run, and the comment memo is stored only when comments are part of the report.
void TLayerShowForm::RunReport(const std::string& outputName) {
  LayerShows.LayerShowOutputFileName = outputName;
  bool failed = false;
  {
    const WaitCursor wait;
    WriteLayerReport(ReportRequest(), outputName, [this](const std::string& file) { ShowWrittenFile(file); }, failed);
  }
  ShowDistanceParameters();
  if (ReportComments->isChecked()) SaveReportComment(MemoLines(*ReportComment));
}

void TLayerShowForm::ShowWrittenFile(const std::string& fileName) {
  // The construction-change prompt of RunVelocityFile uses the same list and button, and leaves
  // them over the control panel with the caption "okay". Hence the placing before the list is
  // filled, and again once the caption is back to "close".
  PlaceListBox();
  shell::ShowTextFileInListBox(fileName, *ListBox1, *ExitListBox1);
  ExitListBox1->setText(QStringLiteral("close"));
  PlaceListBox();
}

void TLayerShowForm::RunVelocityFile() {
  LayerVelocityRequest request;
  request.VelocityType = VelocityType->ItemIndex();
  request.UseConstructionChanges = UseConstructionChanges->isChecked();
  request.PickCorrectDip = PickCorrectDip->isChecked();
  request.PickCorrectDipCalculateSize = PickCorrectDipCalculateSize->value();
  request.PickCorrectDipUseMaxVelocity = PickCorrectDipUseMaxVelocity->isChecked();
  request.Corrections = {CorrectGainCurve->isChecked(), CorrectTransmissionLoss->isChecked(),
                         CorrectSpreading->isChecked()};
  request.ReferenceChoice = ReferenceChoice->ItemIndex();
  request.ReferenceAmplitudeText = platform::ToWin1252(ReferenceAmplitudeEdit->text().trimmed());
  request.VelocityFactor = VelocityFactor(false);
  // At a construction change the list over the control panel asks for new manual velocities,
  // which the user enters in the dialog before pressing "okay".
  request.AskConstructionChangeVelocities = [this](int32_t marker) {
    ListBox1->setGeometry(ControlPanel->geometry());
    ListBox1->clear();
    ListBox1->addItem(QString::number(marker) + QStringLiteral(". construction change found - please enter new velocities"));
    ExitListBox1->setText(QStringLiteral("okay"));
    ExitListBox1->adjustSize();
    // Centres the button near the lower edge of the list: in a list 400 wide and 300 high, a
    // button of 80 by 25 sits 160 from the left and 270 from the top, 5 above the edge.
    ExitListBox1->move(ListBox1->x() + (ListBox1->width() - ExitListBox1->width()) / 2,
                       ListBox1->y() + ListBox1->height() - ExitListBox1->height() - 5);
    ListBox1->show();
    ExitListBox1->show();
    ListBox1->raise();
    ExitListBox1->raise();
    // Lifts the hourglass that the surrounding WaitCursor set, for as long as the user types. It
    // must be set again after the loop, or the WaitCursor destructor would have nothing of its own
    // to pop.
    QApplication::restoreOverrideCursor();
    QEventLoop wait;
    const QMetaObject::Connection done = connect(ExitListBox1, &QPushButton::clicked, &wait, &QEventLoop::quit);
    wait.exec();
    disconnect(done);
    QApplication::setOverrideCursor(Qt::WaitCursor);
  };
  request.ShowWrittenFile = [this](const std::string& file) { ShowWrittenFile(file); };
  bool failed = false;
  {
    const WaitCursor wait;
    CreateLayerVelocityFile(request, failed);
  }
  // The request is read back after the run, so the radio group shows the type the request then
  // holds.
  VelocityType->SetItemIndex(request.VelocityType);
}

// Runs one report per chosen file by switching the shared data file and layer show to each in
// turn, then puts both back. The files are either layer shows or, with several lines ticked,
// processed data files whose layer shows are found by name.
void TLayerShowForm::BatchStartClick() {
  LayerShowGlobals& shows = LayerShows;
  const LayerShowHandOverHooks& hooks = LayerShowHandOver;
  shows.ReportDigits = TotalDigitNumberEdit->value();
  shows.ReportDecimals = DecimalPointNumberEdit->value();
  const bool severalLines = BatchStartSeveralLines->isChecked();
  const std::string project = shell::Globals.ProjectDir;
  platform::FileDialogRequest dialog;
  dialog.folder = platform::JoinPath(project, severalLines ? "PROCDATA" : "LINEDATA");
  dialog.filter = severalLines ? "proc data (*.??T)|*.??T" : "layer show (*.LAY)|*.LAY";
  dialog.multiSelect = true;
  const std::string keptLayerShow = hooks.LayerShowFileName ? hooks.LayerShowFileName() : std::string();
  // This is a reference into the shared file header, so assigning to it switches the program's
  // first data file; keptDataFile is a true copy for the way back.
  std::string& firstDataFile = shell::FileHeader.DataFileNames[1];
  const std::string keptDataFile = firstDataFile;
  const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(dialog);
  // A cancelled choice leaves before the data file or layer show is touched.
  if (files.empty()) return;
  const auto useLayerShow = [&](const std::string& layerShow) {
    if (hooks.SetLayerShowFileName) hooks.SetLayerShowFileName(layerShow);
    // The presence flags are filled by the call but not used here.
    std::array<bool, LayerShowLayers + 1> present{};
    ReadLayerShowOverview(layerShow, present);
  };
  for (const std::string& file : files) {
    std::string layerShow = file;
    if (severalLines) {
      // The header of the line is loaded before its layer show and markers, as the marker table
      // comes from the profile in slot 1. LINE1.01T leads to LINEDATA/LINE1.LAY.
      firstDataFile = file;
      shell::ReadDataFileHeader(file);
      std::string base = platform::FileNameOfPath(file);
      shell::RemoveFileExtension(base);
      layerShow = platform::JoinPath(project, "LINEDATA/" + base + ".LAY");
    }
    useLayerShow(layerShow);
    if (ReportMarkerComments->isChecked() || SummaryConstructionData->isChecked()) ReloadMarkerTable(false);
    std::string name = platform::FileNameOfPath(layerShow);
    shell::RemoveFileExtension(name);
    FileNameEdit->setText(platform::FromWin1252(name));
    // Whatever the globals hold after the load, the distance edits apply again to each file,
    // except where a text is empty or "-".
    ReadDistanceParameters();
    name = shell::UpperCaseText(name);
    RunReport(IsLayerReportDeviceName(name) ? name : platform::JoinPath(project, "ASCII/" + name + ".REP"));
  }
  // The data file and its header come back before the layer show, and the replot follows last so
  // that it draws the restored state. With no earlier data file there is no header to reread.
  firstDataFile = keptDataFile;
  if (severalLines && !keptDataFile.empty()) shell::ReadDataFileHeader(keptDataFile);
  useLayerShow(keptLayerShow);
  if (hooks.Replot) hooks.Replot();
}

void TLayerShowForm::SaveLayerShowReportSettingsClick() {
  SaveLayerShowReportSettings->setChecked(false);
  std::string content;
  // The file has no keys, only positions: 19 lines of 1 or 0 for the boxes, then five numbers.
  // GetLayerShowReportSettingsClick must read them in this same order.
  for (const QCheckBox* box : SettingsBoxes()) content += box->isChecked() ? "1\r\n" : "0\r\n";
  for (const int value : {TotalDigitNumberEdit->value(), DecimalPointNumberEdit->value(), AmplitudeOutput->ItemIndex(),
                          SeparatorGroupBox->ItemIndex(), SummaryAverageBox->ItemIndex()})
    content += std::to_string(value) + "\r\n";
  platform::WriteFileAtomically(LayerShowReportSettingsFileName(), content);
}

void TLayerShowForm::GetLayerShowReportSettingsClick() {
  GetLayerShowReportSettings->setChecked(false);
  std::string content;
  // If the file cannot be read, the dialog keeps its present settings.
  if (platform::ReadWholeFile(LayerShowReportSettingsFileName(), content) != 0) return;
  const std::vector<std::string> lines = shell::SplitTextLines(content);
  std::size_t next = 0;
  // Each call uses up one line, and a missing or non-numeric line counts as 0. A file of only ten
  // lines therefore unticks boxes 11 to 19 and gives 0 for the five numbers.
  const auto value = [&]() {
    int32_t number = 0;
    if (next < lines.size()) {
      const QString text = QString::fromLatin1(lines[next]).trimmed();
      if (!shell::TextToInteger(text.toStdString(), number)) number = 0;
    }
    ++next;
    return number;
  };
  for (QCheckBox* box : SettingsBoxes()) box->setChecked(value() == 1);
  // Separate statements fix the order in which the lines are taken; the spin boxes also force each
  // number into their own range.
  TotalDigitNumberEdit->setValue(value());
  DecimalPointNumberEdit->setValue(value());
  AmplitudeOutput->SetItemIndex(value());
  SeparatorGroupBox->SetItemIndex(value());
  SummaryAverageBox->SetItemIndex(value());
}

// The order here is the file format. Inserting, moving or even appending a box shifts the lines
// after it, the five numbers included, so settings files already saved would be misread.
std::vector<QCheckBox*> TLayerShowForm::SettingsBoxes() const {
  return {ReportThickness,
          ReportAmplitudes,
          ReportVelocity,
          ReportTravelTimes,
          ReportCoreData,
          ReportMarkerComments,
          ReportStatisticSummary,
          ReportComments,
          ReverseChainage,
          ReportConstructionData,
          SummaryConstructionData,
          SummaryConstructionCalculateThicknesses,
          DepthThicknessInMM,
          CheckForAmplitudes,
          XYZCoordinates,
          QualityControl,
          ReportLayerCodes,
          SummaryConstructionRezero,
          SummaryConstructionCheckForSingleValues};
}

}  // namespace picks
