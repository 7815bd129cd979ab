// The GPS synchronisation of the 2D data analysis window: its switch and panel with the port
// settings, the trace positions of the primary profile, and the run that follows a receiver on
// a serial port. The run is a chain of timed passes on the window's thread: each pass reads
// what the port has, moves the display when a fix has come and schedules the next pass, so that
// the window's events (releasing the button among them) are handled between the passes.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/OneRowRadioGroup.h"
#include "analysis/forms/StackedButtonPair.h"
#include "maps/forms/IntChoiceForm.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/SectionOverlays.h"
#include "shell/numeric/Utm.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/TraceLookups.h"

namespace analysis {
namespace {

// Lets the section display follow a GPS receiver. Switching the run on reads the trace positions
// of the primary profile, hands the panel's settings to the port, opens it and creates gpsRun_,
// which owns the positions. A single-shot timer then drives the passes: each gives the waiting
// port data to the run and, when that yields a trace, scrolls and marks the windows before the
// timer is set again. gpsRun_ being null means that no run is on; since the display work can let
// events through that end the run, it is tested again after that work.
constexpr int kTraceAtMiddle = 1;
// Item numbers of GPSComDataStart; item 0, the start, needs no shift of the section.
constexpr int kTraceAtEnd = 2;
// In the order of the captions of the Baudrate group, whose item number is the index: item 1 is
// 4800. The two lists must change together.
constexpr std::array<int32_t, 4> kBaudRates = {2400, 4800, 9600, 14400};

QSpinBox* MillisecondsEdit(QWidget* parent, int value) {
  auto* edit = new QSpinBox(parent);
  // The range goes first: a spin box starts with 0 to 99 and would cut a value of 100 to 99.
  edit->setRange(0, 10000);
  edit->setValue(value);
  edit->setSuffix(QStringLiteral(" ms"));
  return edit;
}

// Wait cursor for the length of a scope, taken back on every way out. Qt stacks the override
// cursors, so each set needs exactly one restore; a copy would restore twice.
class Hourglass {
 public:
  Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Hourglass() { QApplication::restoreOverrideCursor(); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
};

}  // namespace

// Needs Panel1 with its rows, the video button, the crossing-points menu item and the empty
// GPSSynchronizationPanel to exist already.
void TDataAnalysis::BuildGpsSynchronizationPanel() {
  SpeedGPSCom = new QToolButton(Panel1);
  SpeedGPSCom->setObjectName(QStringLiteral("SpeedGPSCom"));
  SpeedGPSCom->setText(QStringLiteral("GPS"));
  SpeedGPSCom->setToolTip(QStringLiteral("GPS synchronization over a serial port"));
  SpeedGPSCom->setCheckable(true);
  // Under the video button, the other synchronisation, in the display group.
  for (int i = 0; i < Panel1Rows->count(); ++i) {
    auto* group = qobject_cast<QBoxLayout*>(Panel1Rows->itemAt(i)->layout());
    // The place is found before StackedButtonPair takes the video button; rows that are no box
    // layout or do not hold the button give -1 and are passed over.
    const int place = group == nullptr ? -1 : group->indexOf(SpeedVideoSynchronization);
    if (place >= 0) group->insertWidget(place, StackedButtonPair(Panel1, SpeedVideoSynchronization, SpeedGPSCom));
  }
  // An action made by a menu's addAction has that menu as parent; this is how the new item gets
  // into the same menu.
  auto* view = qobject_cast<QMenu*>(crossingpoints1->parent());
  GpsComSynchronization = view->addAction(QStringLiteral("GPS_Com_synchronization"));
  GpsComSynchronization->setCheckable(true);

  QFrame* panel = GPSSynchronizationPanel;
  // The order of the captions counts in all these groups, since the handlers work with the item
  // number: com port item 0 is port 1, parity item 0 is "yes".
  ComPort = OneRowRadioGroup(panel, "com port",
                             {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}, 0);
  CheckParity = OneRowRadioGroup(panel, "checkparity", {QStringLiteral("yes"), QStringLiteral("no")}, 1);
  Baudrate = OneRowRadioGroup(
      panel, "&Baudrate", {QStringLiteral("2400"), QStringLiteral("4800"), QStringLiteral("9600"), QStringLiteral("14400")},
      1);
  DataBits = OneRowRadioGroup(panel, "&DataBits", {QStringLiteral("7 Bits"), QStringLiteral("8 Bits")}, 1);
  GPSComDataStart = OneRowRadioGroup(panel, "GPS trace at",
                                     {QStringLiteral("start"), QStringLiteral("middle"), QStringLiteral("end")}, 0);
  GPSComScroll = OneRowRadioGroup(panel, "scroll type",
                                  {QStringLiteral("stepwise"), QStringLiteral("smooth 2"), QStringLiteral("smooth 3"),
                                   QStringLiteral("smooth 4")},
                                  0);
  auto* delayLabel = new QLabel(QStringLiteral("delay: "), panel);
  GPSComDelay = MillisecondsEdit(panel, 100);
  GPSComDelay->setToolTip(QStringLiteral("wait before the port is read again"));
  GPSComScrollDelayLabel = new QLabel(QStringLiteral("delay: "), panel);
  GPSComScrollDelay = MillisecondsEdit(panel, 0);
  GPSComScrollDelay->setToolTip(QStringLiteral("wait between the steps of a smooth scroll"));
  // Matches the scroll type "stepwise" set above; GPSComScrollClick enables both for the smooth
  // types.
  GPSComScrollDelayLabel->setEnabled(false);
  GPSComScrollDelay->setEnabled(false);
  GPSComCorrDataStart = new QCheckBox(QStringLiteral("corr. GPS pos"), panel);
  GPSComCorrDataStartValue = new QSpinBox(panel);
  GPSComCorrDataStartValue->setRange(-100000, 100000);
  GPSSynchronizationUtmToDegreeConversion = new QCheckBox(QStringLiteral("UtmToDegree"), panel);
  GPSSynchronizationUtmToDegreeZoneCombo = new QComboBox(panel);
  GPSSynchronizationUtmToDegreeZoneCombo->setEditable(true);
  for (const std::string& zone : shell::UtmZoneNames()) {
    GPSSynchronizationUtmToDegreeZoneCombo->addItem(QString::fromStdString(zone));
  }
  // This text stands for "nothing chosen": LoadTraceGpsCoordinates compares with exactly this
  // word, so both places must agree.
  GPSSynchronizationUtmToDegreeZoneCombo->setEditText(QStringLiteral("zone"));
  GPSSynchronizationUtmToDegreeZoneCombo->setToolTip(QStringLiteral("choose the wanted utm zone from the list"));
  ActivatePort = new QToolButton(panel);
  ActivatePort->setText(QStringLiteral("activate synchronization"));
  ActivatePort->setCheckable(true);

  // The port settings, how the display follows, and the positions with the switch of the run.
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(2, 2, 2, 2);
  rows->setSpacing(2);
  const std::initializer_list<std::initializer_list<QWidget*>> rowControls = {
      {ComPort, CheckParity, Baudrate, DataBits},
      {GPSComDataStart, GPSComScroll, delayLabel, GPSComDelay, GPSComScrollDelayLabel, GPSComScrollDelay},
      {GPSComCorrDataStart, GPSComCorrDataStartValue, new QLabel(QStringLiteral("traces"), panel),
       GPSSynchronizationUtmToDegreeConversion, GPSSynchronizationUtmToDegreeZoneCombo, ActivatePort}};
  for (const std::initializer_list<QWidget*>& controls : rowControls) {
    auto* row = new QHBoxLayout;
    for (QWidget* control : controls) row->addWidget(control);
    row->addStretch();
    rows->addLayout(row);
  }

  // clicked and triggered come from the user, not from setChecked, so the handlers can set both
  // switches without calling themselves again.
  connect(SpeedGPSCom, &QToolButton::clicked, this, [this] { SpeedGPSComClick(SpeedGPSCom); });
  connect(GpsComSynchronization, &QAction::triggered, this, [this] { SpeedGPSComClick(GpsComSynchronization); });
  connect(DataBits, &platform::RadioGroup::Clicked, this, [this] { DataBitsClick(); });
  connect(CheckParity, &platform::RadioGroup::Clicked, this, [this] { CheckParityClick(); });
  connect(Baudrate, &platform::RadioGroup::Clicked, this, [this] { BaudrateClick(); });
  connect(ComPort, &platform::RadioGroup::Clicked, this, [this] { ComPortClick(); });
  connect(GPSComScroll, &platform::RadioGroup::Clicked, this, [this] { GPSComScrollClick(); });
  connect(ActivatePort, &QToolButton::clicked, this, [this] { ActivatePortClick(); });
  gpsTimer_ = new QTimer(this);
  // Single shot, so that a pass is scheduled after the one before has finished, however long its
  // plots took.
  gpsTimer_->setSingleShot(true);
  connect(gpsTimer_, &QTimer::timeout, this, [this] { GpsSynchronisationPass(); });
}

void TDataAnalysis::SpeedGPSComClick(QObject* Sender) {
  // A triggered menu item has toggled itself but not the button. The button is turned by hand, and
  // from there on its state is the one that counts.
  if (Sender == GpsComSynchronization) SpeedGPSCom->setChecked(!SpeedGPSCom->isChecked());
  const bool on = SpeedGPSCom->isChecked();
  GpsComSynchronization->setChecked(on);
  if (!on) StopGpsSynchronisation();
  ShowToolPanel(GPSSynchronizationPanel, on, GpsComSynchronization);
}

// Like the three handlers after it, this sets the port and then checks that a running
// synchronisation still has it open. An item number out of range leaves the port's setting as it
// was.
void TDataAnalysis::DataBitsClick() {
  const int item = DataBits->ItemIndex();
  if (item == 0 || item == 1) Serial1.SetDataBits(item == 0 ? 7 : 8);
  CheckGpsPortAfterChange();
}

void TDataAnalysis::CheckParityClick() {
  const int item = CheckParity->ItemIndex();
  // "yes" means odd parity.
  if (item == 0 || item == 1) Serial1.SetParity(item == 0 ? platform::SerialParity::Odd : platform::SerialParity::None);
  CheckGpsPortAfterChange();
}

void TDataAnalysis::BaudrateClick() {
  const int item = Baudrate->ItemIndex();
  if (item >= 0 && item < static_cast<int>(kBaudRates.size())) Serial1.SetBaudRate(kBaudRates[static_cast<size_t>(item)]);
  CheckGpsPortAfterChange();
}

void TDataAnalysis::ComPortClick() {
  const int item = ComPort->ItemIndex();
  if (item >= 0 && item < ComPort->Count()) Serial1.SetPortNumber(item + 1);
  CheckGpsPortAfterChange();
}

void TDataAnalysis::GPSComScrollClick() {
  const int item = GPSComScroll->ItemIndex();
  const bool smooth = item > 0;
  GPSComScrollDelay->setEnabled(smooth);
  GPSComScrollDelayLabel->setEnabled(smooth);
  // Shares about 700 ms among the steps of one scroll: "smooth 2" gives 350 ms, "smooth 3" 233 and
  // "smooth 4" 175. The user may change the value until the scroll type is chosen again.
  if (smooth) GPSComScrollDelay->setValue(700 / (item + 1));
}

// Does nothing without a run, so ActivatePortClick can call the four setting handlers before it
// opens the port. With a run whose port is no longer open, the run is ended and the reason shown.
void TDataAnalysis::CheckGpsPortAfterChange() {
  if (gpsRun_ == nullptr || Serial1.Active()) return;
  StopGpsSynchronisation();
  platform::ShowError("com port " + std::to_string(Serial1.PortNumber()) + " could not be opened: " + Serial1.OpenError());
}

// Reads the positions of the primary profile's traces, counted from 1, and converts the receiver
// positions to degrees if wanted. On failure only TraceIncrement may have been set.
void TDataAnalysis::LoadTraceGpsCoordinates(GpsTracePositions& positions, bool& failed) {
  failed = false;
  const bool utm = GPSSynchronizationUtmToDegreeConversion->isChecked();
  const std::string zone = platform::ToWin1252(GPSSynchronizationUtmToDegreeZoneCombo->currentText().trimmed());
  if (utm && zone == "zone") {
    platform::ShowError("no valid UTM-zone chosen");
    failed = true;
    return;
  }
  // The primary profile's header is read for its traces; the header globals stay as they are.
  const shell::FileHeaderGlobals kept = shell::FileHeader;
  shell::ShotReceiverCoordinates coordinates;
  shell::ReadShotReceiverCoordinates(shell::FileHeader.DataFileNames[1], coordinates, failed);
  // Has to stand between the read and the restore: only here do the header globals belong to the
  // file just read.
  positions.TraceIncrement = shell::FileHeader.TraceIncrement;
  shell::FileHeader = kept;
  if (failed) return;
  positions.GpsTraceX = std::move(coordinates.RecX);
  positions.GpsTraceY = std::move(coordinates.RecY);
  positions.ShotX = std::move(coordinates.ShotX);
  positions.ShotY = std::move(coordinates.ShotY);
  // The conversion below touches the receiver positions only. The shot positions keep the file's
  // coordinates, and ShowGpsPosition relies on that for the map.
  if (!utm) return;
  // Receiver x is the northing, receiver y the easting; a pair the zone cannot convert stays.
  for (int32_t i = 1; i <= positions.Count(); ++i) {
    double& x = positions.GpsTraceX[static_cast<size_t>(i)];
    double& y = positions.GpsTraceY[static_cast<size_t>(i)];
    shell::UtmToLatLon(x, y, zone, x, y);
  }
}

// The button has already toggled when this runs, so unchecked means that the user ends the run.
// Each failure on the way sets it back to unchecked.
void TDataAnalysis::ActivatePortClick() {
  if (!ActivatePort->isChecked()) {
    StopGpsSynchronisation();
    return;
  }
  GpsTracePositions positions;
  bool failed = false;
  {
    // The inner block ends the wait cursor before an error message can appear.
    const Hourglass busy;
    LoadTraceGpsCoordinates(positions, failed);
  }
  if (failed) {
    platform::ShowError("error during reading gps coordinates");
    ActivatePort->setChecked(false);
    return;
  }
  // The controls may never have been clicked, so all four settings are handed over before the port
  // is opened.
  DataBitsClick();
  CheckParityClick();
  BaudrateClick();
  ComPortClick();
  if (!Serial1.Open()) {
    ActivatePort->setChecked(false);
    platform::ShowError("com port " + std::to_string(Serial1.PortNumber()) + " could not be opened: " +
                        Serial1.OpenError());
    return;
  }
  gpsRun_ = std::make_unique<GpsSynchronisationRun>(std::move(positions));
  RunGpsSynchronisation();
}

// With a wait of 0 the first pass comes from the event loop, after the click handler has returned.
void TDataAnalysis::RunGpsSynchronisation() { gpsTimer_->start(0); }

void TDataAnalysis::GpsSynchronisationPass() {
  if (gpsRun_ == nullptr) return;
  GpsPassSettings settings;
  // Item 0, "stepwise", is a single step, "smooth 4" is four. The settings are read in each pass,
  // so changes take effect during the run.
  settings.ScrollSteps = GPSComScroll->ItemIndex() + 1;
  settings.SentenceDelayMs = GPSComDelay->value();
  settings.ScrollDelayMs = GPSComScrollDelay->value();
  std::optional<GpsTraceShown> shown;
  // Gives the wait in milliseconds until the next pass; shown stays empty when there is no new
  // trace to display.
  const int32_t wait = gpsRun_->Pass(Serial1.ReadWaiting(), settings, shown);
  if (shown) ShowGpsPosition(*shown);
  // Whatever the display work let happen may have ended the run.
  if (gpsRun_ != nullptr) gpsTimer_->start(wait);
}

// Scrolls window 1 to the trace, marks it, lets window 2 and the line map follow and adds a slide
// last, when the display is complete. The argument belongs to the caller, so it stays valid even
// if the run ends meanwhile.
void TDataAnalysis::ShowGpsPosition(const GpsTraceShown& shown) {
  const int32_t t = shown.Trace;
  const int at = GPSComDataStart->ItemIndex();
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  plot::SectionWindowState& window = AnalysisWindow.Win[1];
  const double increment = gpsRun_->Positions().TraceIncrement;
  WorkingInfo->setText(platform::FromWin1252(BurstReadOut(shown.Burst) + " trace: " + std::to_string(t)));
  if (window.XScrollStep != 0) {
    // Trace 101 at an increment of 0.05 lies at 5.0. With a shown range of 4 the section starts at
    // 5.0 for "start", 3.0 for "middle" and 1.0 for "end".
    double offset = (t - 1) * increment;
    if (at == kTraceAtMiddle) offset -= 0.5 * window.ShownXRange;
    if (at == kTraceAtEnd) offset -= window.ShownXRange;
    ScrollWindowOneTo(offset);
  } else {
    // Nothing to scroll: the section is drawn again in place, under the new mark.
    ReplotWindowAfterScroll(1);
  }
  if (!g.Rotate90Degree) {
    platform::QtPicture& picture = Images[1]->Picture();
    // For "end" the shown range stops at the position of trace t, so the box goes to the trace
    // before it.
    plot::DrawTraceMarkBox(picture, at == kTraceAtEnd ? t - 1 : t, 1, true);
    if (GPSComCorrDataStart->isChecked()) {
      // A second mark shifted by the correction: trace 200 with a value of -15 is marked at 185.
      plot::DrawTraceMarkSymbol(picture, t + GPSComCorrDataStartValue->value(), 1, platform::clAqua, 5, false);
    }
    picture.Repaint();
  }
  if (g.ShowSecondLine) {
    // Takes the offset window 1 has after its scroll, not the one computed above, so that both
    // windows show the same stretch.
    AnalysisWindow.Win[2].XScrollOffset = window.XScrollOffset;
    ReplotWindowAfterScroll(2);
  }
  // The plots let events through, which may have ended the run.
  if (gpsRun_ != nullptr && profileline1->isChecked() && maps::IntChoiceForm != nullptr) {
    const GpsTracePositions& p = gpsRun_->Positions();
    const auto k = static_cast<size_t>(t);
    // With the conversion on, the receiver positions are degrees for the comparison with the
    // receiver, while the map gets the unconverted shot positions.
    const bool projectCoordinates = GPSSynchronizationUtmToDegreeConversion->isChecked();
    maps::IntChoiceForm->ActualizeActPosition(projectCoordinates ? p.ShotX[k] : p.GpsTraceX[k],
                                              projectCoordinates ? p.ShotY[k] : p.GpsTraceY[k], true, platform::clRed, 5);
  }
  AddSlideWhileRecording();
}

// Can be called in any state, also without a run. The timer stops first so that no further pass is
// due, then the run and its positions go and the port is closed; unchecking the button does not
// call ActivatePortClick.
void TDataAnalysis::StopGpsSynchronisation() {
  if (gpsTimer_ != nullptr) gpsTimer_->stop();
  gpsRun_.reset();
  Serial1.Close();
  ActivatePort->setChecked(false);
}

}  // namespace analysis
