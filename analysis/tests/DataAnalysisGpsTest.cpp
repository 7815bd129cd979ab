// The GPS synchronisation of the 2D window on a scripted serial port: the switch and its panel,
// the port settings, the refusals, window 1 following the receiver with the trace marked, the
// UTM conversion of the trace positions, the ways a run ends and the movie slides of a run.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/forms/CreateMPEGFile.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "analysis/tests/GpsSentences.h"
#include "analysis/tests/MovieSlides.h"
#include "platform/ScriptedSerialPort.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "shell/numeric/Utm.h"

namespace analysis {
namespace {

using testsupport::GgaFix;
using testsupport::LatitudeText;

// Cyan, the colour in which window 1 draws the mark of the receiver's trace; MarkedAt looks for it
// in the picture.
constexpr QRgb kMarkRgb = qRgb(0, 255, 255);
constexpr int32_t kTraces = 400;
constexpr double kSpacing = 0.001;  // degrees of latitude between neighbouring traces

// Trace 201 lies at 48.201 degrees. The profile's headers and the receiver's sentences both use
// this function, so a fix made for a trace finds that trace as the nearest.
double LatitudeOf(int32_t trace) { return 48 + trace * kSpacing; }
// The longitude text means 011 degrees and 00.000000 minutes east, the meridian that receivers_
// stores as 11.
std::string FixAtTrace(int32_t trace) { return GgaFix(LatitudeText(LatitudeOf(trace)), "N", "01100.000000", "E"); }

// A test starts with the profile loaded and the panel open, but with no run going; clicking
// ActivatePort starts one. Sentences pushed into the port's input are read while the event loop
// turns; the run then scrolls window 1, marks the trace and writes the read-out into WorkingInfo,
// which Receive waits for. The scroll position is checked in AnalysisWindow.Win[1], the mark in
// the pixels of the picture.
class DataAnalysisGpsTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    port_ = &ports_.AddPort(1, "/dev/ttyGPS1");
    // 400 traces 1 m apart along a meridian; window 1 shows 40 m of them.
    Open(window_.procdata1, {Profile("LINE1.00T", kTraces, 20, Flat, "Pointmode", 0, receivers_)});
    // About 9.09 (400 / 40 / 1.1), which the click below turns into the 40 m section. The expected
    // scroll offsets depend on that range, and a fatal failure in SetUp keeps the test body from
    // running.
    plot::PlotGlobals.XScale = 400.0F / 40 / 1.1F;
    window_.SpeedButton12Click(window_.SpeedButton12);
    ASSERT_NEAR(Win().ShownXRange, 40, 1e-3);
    window_.SpeedGPSCom->click();
    // With no delay set, the tests do not spend RunUntil's two seconds waiting for it.
    window_.GPSComDelay->setValue(0);
  }
  void TearDown() override {
    // A failed assertion can leave a run going, so it is ended before the base class tears down;
    // without a run the call does nothing.
    window_.StopGpsSynchronisation();
    DataAnalysisTest::TearDown();
  }

  static plot::SectionWindowState& Win() { return AnalysisWindow.Win[1]; }
  // The trace spacing of the profile in metres.
  static double Increment() { return shell::FileHeader.TraceIncrement; }

  bool MarkedAt(int32_t trace) const {
    // Trace t lies (t - 1) spacings from the start of the profile. Trace 201 is therefore at 200
    // m, and with a left edge of 180 m it stands 20 m into the section, which is divided by the
    // metres per pixel.
    const auto column = static_cast<int>(std::lround(((trace - 1) * Increment() - Win().ShownXMin) /
                                                     plot::PlotGlobals.XUnitsPerPixel[1]));
    // Ten pixels below the top margin the sample lies inside the section and not in the axis.
    const QRgb pixel = Picture(1).pixel(column, plot::PlotGlobals.PlotMarginTop + 10);
    // The alpha byte is masked off: qRgb sets it to 255, while the picture's format decides what
    // its own pixels carry.
    return (pixel & 0xFFFFFF) == (kMarkRgb & 0xFFFFFF);
  }

  // Lets the run's passes go until `done` holds (at most two seconds).
  static bool RunUntil(const std::function<bool()>& done) {
    // The run advances from the event loop, so the wait has to process events and not sleep. Each
    // call handles them for up to 5 ms before the condition is asked again.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    // Asked once more after the loop, so a condition met in the last pass still counts.
    return done();
  }
  // A burst arrives; true once window 1 has moved to a trace for it.
  bool Receive(const std::string& burst) {
    // The read-out of the preceding burst would otherwise satisfy the wait at once.
    window_.WorkingInfo->clear();
    port_->Input.push_back(burst);
    // A burst that leads to no trace takes the full two seconds and gives false.
    return RunUntil([this] { return window_.WorkingInfo->text().contains(QStringLiteral(" trace: ")); });
  }

  // Fills the receiver position of each trace header, latitude in RecX and longitude in RecY. A
  // test that assigns another function has to create a new profile afterwards, because SetUp has
  // already used this one.
  std::function<void(int32_t, shell::TTraceRecord&)> receivers_ = [](int32_t t, shell::TTraceRecord& record) {
    record.RecX = LatitudeOf(t);
    record.RecY = 11;
  };
  platform::ScriptedSerialPorts ports_;
  // Declared after ports_, so it is built later and destroyed earlier than the ports it refers to.
  platform::ScopedSerialPorts installed_{ports_};
  platform::ScriptedPortScript* port_ = nullptr;
};

TEST_F(DataAnalysisGpsTest, TheSwitchShowsThePanelWithItsInitialSettingsWithinTheScreen) {
  EXPECT_FALSE(window_.GPSSynchronizationPanel->isHidden());
  EXPECT_TRUE(window_.GpsComSynchronization->isChecked());
  EXPECT_EQ(window_.ComPort->ItemIndex(), 0);
  EXPECT_EQ(window_.CheckParity->ItemText(window_.CheckParity->ItemIndex()), "no");
  EXPECT_EQ(window_.Baudrate->ItemText(window_.Baudrate->ItemIndex()), "4800");
  EXPECT_EQ(window_.DataBits->ItemText(window_.DataBits->ItemIndex()), "8 Bits");
  EXPECT_EQ(window_.GPSComDataStart->ItemText(window_.GPSComDataStart->ItemIndex()), "start");
  EXPECT_EQ(window_.GPSComScroll->ItemText(window_.GPSComScroll->ItemIndex()), "stepwise");
  EXPECT_FALSE(window_.GPSComScrollDelay->isEnabled());
  const QComboBox& zones = *window_.GPSSynchronizationUtmToDegreeZoneCombo;
  EXPECT_EQ(zones.currentText(), "zone");
  // Item 0 is the prompt "zone", so the zones themselves begin at item 1.
  ASSERT_EQ(zones.count(), 120);
  EXPECT_EQ(zones.itemText(1), "utm01s");
  EXPECT_EQ(zones.itemText(119), "utm60s");
  // The panel pushes window 1 down and shows every control whole in a 1000-pixel window.
  window_.setMinimumSize(0, 0);
  // With the minimum size lifted the window can shrink to this width; the layout follows when the
  // pending events are processed.
  window_.resize(1000, 700);
  QApplication::processEvents();
  const QFrame& panel = *window_.GPSSynchronizationPanel;
  EXPECT_GE(window_.Images[1]->y(), panel.y() + panel.height());
  // Direct children only, because geometry() is relative to a widget's own parent and is compared
  // with the panel's rectangle.
  for (const QWidget* control : panel.findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!control->isVisibleTo(&panel)) continue;
    EXPECT_TRUE(panel.rect().contains(control->geometry())) << control->metaObject()->className();
    // A control may be narrower than its size hint only down to its own maximum width: with a hint
    // of 80 and a maximum of 60, a width of 60 passes.
    EXPECT_GE(control->width(), std::min(control->sizeHint().width(), control->maximumWidth()))
        << control->metaObject()->className();
  }
  platform::testsupport::ExpectPlacedOnScreen(window_);
  // The View item switches it off again.
  window_.GpsComSynchronization->trigger();
  EXPECT_FALSE(window_.SpeedGPSCom->isChecked());
  EXPECT_FALSE(window_.GpsComSynchronization->isChecked());
  EXPECT_TRUE(window_.GPSSynchronizationPanel->isHidden());
}

TEST_F(DataAnalysisGpsTest, TheSmoothScrollTypesSetTheirScrollDelays) {
  // Pairs of list item and expected delay; the delays equal 700 divided by 2, 3 and 4, cut to
  // whole numbers (700 / 3 gives 233).
  const std::vector<std::pair<int, int>> delays = {{1, 350}, {2, 233}, {3, 175}};
  for (const auto& [item, delay] : delays) {
    window_.GPSComScroll->SetItemIndex(item);
    EXPECT_TRUE(window_.GPSComScrollDelay->isEnabled());
    EXPECT_EQ(window_.GPSComScrollDelay->value(), delay);
  }
  window_.GPSComScroll->SetItemIndex(0);
  EXPECT_FALSE(window_.GPSComScrollDelay->isEnabled());
  EXPECT_FALSE(window_.GPSComScrollDelayLabel->isEnabled());
}

TEST_F(DataAnalysisGpsTest, ActivatingOpensThePortWithThePanelSettingsAndReleasingClosesIt) {
  platform::ScriptedPortScript& second = ports_.AddPort(2, "/dev/ttyGPS2");
  // Items count from 0 and com ports from 1, so item 1 is port 2. The first items of the data bits
  // and the parity stand for 7 and odd, and the third baud rate is 9600, as the OpenedWith checks
  // below show.
  window_.ComPort->SetItemIndex(1);
  window_.DataBits->SetItemIndex(0);
  window_.CheckParity->SetItemIndex(0);
  window_.Baudrate->SetItemIndex(2);
  window_.ActivatePort->click();
  ASSERT_TRUE(window_.GpsSynchronisationRunning()) << prompter_.LastMessageText();
  EXPECT_TRUE(second.Open);
  EXPECT_EQ(second.OpenedDevice, "/dev/ttyGPS2");
  EXPECT_EQ(second.OpenedWith.DataBits, 7);
  EXPECT_EQ(second.OpenedWith.Parity, platform::SerialParity::Odd);
  EXPECT_EQ(second.OpenedWith.BaudRate, 9600);
  EXPECT_EQ(second.OpenedWith.StopBits, 1);
  // The port that is not chosen must stay untouched.
  EXPECT_EQ(port_->OpenCount, 0);
  window_.ActivatePort->click();
  EXPECT_FALSE(window_.GpsSynchronisationRunning());
  EXPECT_FALSE(second.Open);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(DataAnalysisGpsTest, RefusedStartsAreReportedAndLeaveTheButtonUp) {
  // "UtmToDegree" without a zone.
  window_.GPSSynchronizationUtmToDegreeConversion->setChecked(true);
  window_.ActivatePort->click();
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{"no valid UTM-zone chosen", "error during reading gps coordinates"}));
  // The zone is checked before the port is opened, so a missing zone never reaches the device.
  EXPECT_EQ(port_->OpenCount, 0);
  EXPECT_FALSE(window_.ActivatePort->isChecked());
  EXPECT_FALSE(window_.GpsSynchronisationRunning());
  // A port that does not open.
  prompter_.Clear();
  window_.GPSSynchronizationUtmToDegreeConversion->setChecked(false);
  port_->Opens = false;
  window_.ActivatePort->click();
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"com port 1 could not be opened: /dev/ttyGPS1: cannot open /dev/ttyGPS1"});
  EXPECT_FALSE(window_.ActivatePort->isChecked());
  EXPECT_FALSE(window_.GpsSynchronisationRunning());
  // A port changed while running that does not open ends the run.
  prompter_.Clear();
  port_->Opens = true;
  window_.ActivatePort->click();
  ASSERT_TRUE(window_.GpsSynchronisationRunning());
  // Item 3 is com port 4, for which the fixture has added no device. The change takes effect at
  // once, without another click on ActivatePort.
  window_.ComPort->SetItemIndex(3);
  EXPECT_FALSE(window_.GpsSynchronisationRunning());
  EXPECT_FALSE(window_.ActivatePort->isChecked());
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"com port 4 could not be opened: no serial device is set for it"});
}

// The nearest trace stands at the start, the middle or the end of window 1 and is marked (at
// the end the trace before it); the read-out shows the sentence and the trace.
TEST_F(DataAnalysisGpsTest, Window1FollowsTheReceiverWithTheNearestTraceAtStartMiddleOrEnd) {
  struct Case {
    int at;
    double shownStart;  // metres before trace 201's distance (200 m)
    int32_t marked;
  };
  // Trace 201 lies at 200 m and 40 m are shown, so the left edge comes to 200, 180 or 160 m. In
  // the last case the trace falls on the right border, and trace 200 carries the mark.
  const std::vector<Case> cases = {{0, 0, 201}, {1, 20, 201}, {2, 40, 200}};
  window_.ActivatePort->click();
  ASSERT_TRUE(window_.GpsSynchronisationRunning());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    window_.GPSComDataStart->SetItemIndex(c.at);
    // The same position is sent each time, so a different place in the window comes from the
    // chosen item alone.
    const std::string burst = FixAtTrace(201);
    ASSERT_TRUE(Receive(burst));
    EXPECT_EQ(window_.WorkingInfo->text().toStdString(), BurstReadOut(burst) + " trace: 201");
    // The stored offset must match the position exactly, whereas the start actually shown may be
    // off by up to half a trace spacing.
    EXPECT_NEAR(Win().XScrollOffset, 200 - c.shownStart, 1e-6);
    EXPECT_NEAR(Win().ShownXMin, 200 - c.shownStart, 0.5);
    EXPECT_TRUE(MarkedAt(c.marked));
    // An unmarked trace nearby shows that the colour is the mark and not the background. At the
    // end of the window it is taken from the left, since trace 206 would lie beyond the 200 m
    // shown.
    EXPECT_FALSE(MarkedAt(c.at == 2 ? c.marked - 5 : c.marked + 5));
  }
  // A burst without a fix moves nothing.
  window_.WorkingInfo->clear();
  EXPECT_FALSE(Receive(testsupport::GgaWithoutFix()));
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(DataAnalysisGpsTest, UtmReceiverCoordinatesAreComparedInDegreesOfTheChosenZone) {
  // The headers now hold metres, still with the north value in RecX and the east value in RecY.
  // Longitude 11 lies in zone 32 (6 to 12 degrees east), hence the item utm32n below.
  receivers_ = [](int32_t t, shell::TTraceRecord& record) {
    std::string zone;
    bool error = false;
    double northing = 0;
    double easting = 0;
    shell::LatLonToUtm(northing, easting, zone, LatitudeOf(t), 11, error);
    record.RecX = northing;
    record.RecY = easting;
  };
  Open(window_.procdata1, {Profile("LINEUTM.00T", kTraces, 20, Flat, "Pointmode", 0, receivers_)});
  window_.SpeedButton12Click(window_.SpeedButton12);
  // Loading a primary profile puts the panel away, so it is switched on again.
  window_.SpeedGPSCom->click();
  window_.GPSSynchronizationUtmToDegreeConversion->setChecked(true);
  window_.GPSSynchronizationUtmToDegreeZoneCombo->setCurrentIndex(window_.GPSSynchronizationUtmToDegreeZoneCombo->findText(
      QStringLiteral("utm32n")));
  window_.ActivatePort->click();
  ASSERT_TRUE(window_.GpsSynchronisationRunning()) << prompter_.LastMessageText();
  ASSERT_TRUE(Receive(FixAtTrace(150)));
  EXPECT_TRUE(window_.WorkingInfo->text().endsWith(QStringLiteral(" trace: 150")));
}

// Hiding the panel, loading another primary profile and closing the window each end a run.
TEST_F(DataAnalysisGpsTest, HidingThePanelLoadingAPrimaryOrClosingTheWindowEndsTheRun) {
  const std::string other = Profile("LINE2.00T", 40, 20, Flat, "Pointmode", 0, receivers_);
  const std::vector<std::pair<const char*, std::function<void()>>> ends = {
      {"hide", [this] { window_.SpeedGPSCom->click(); }},
      {"load", [&] { Open(window_.procdata1, {other}); }},
      {"close", [this] { window_.close(); }},
  };
  for (const auto& [name, end] : ends) {
    SCOPED_TRACE(name);
    // The cases share one window and each ending leaves the panel hidden, so window and panel are
    // restored before the next run. The button toggles, hence the check before its click.
    if (!window_.isVisible()) window_.show();
    if (!window_.SpeedGPSCom->isChecked()) window_.SpeedGPSCom->click();
    window_.ActivatePort->click();
    ASSERT_TRUE(window_.GpsSynchronisationRunning());
    end();
    EXPECT_FALSE(window_.GpsSynchronisationRunning());
    EXPECT_FALSE(port_->Open);
    EXPECT_FALSE(window_.ActivatePort->isChecked());
    EXPECT_TRUE(window_.GPSSynchronizationPanel->isHidden());
    EXPECT_FALSE(window_.SpeedGPSCom->isChecked());
  }
  window_.StopGpsSynchronisation();  // nothing runs: nothing happens
  EXPECT_TRUE(prompter_.Messages().empty());
}

// Each slide shows the window as the position left it: scrolled to the fix's trace and marked.
TEST_F(DataAnalysisGpsTest, WhileAMovieIsRecordedEachPositionAddsASlideOfIt) {
  window_.creatempegfile1->trigger();
  ASSERT_NE(CreateMPEGFile, nullptr);
  CreateMPEGFile->MPEGFileNameEdit->setText(QStringLiteral("drive"));
  CreateMPEGFile->MPEGRecord->click();
  ASSERT_EQ(CreateMPEGFile->MPEGActSlide->value(), 1);
  // Recording has already taken slide 1, the window before any position, so the list of expected
  // pictures starts with it too.
  std::vector<QImage> slides{window_.WindowPicture(window_.creatempegfile1)};
  window_.ActivatePort->click();
  for (const int32_t trace : {100, 120}) {
    ASSERT_TRUE(Receive(FixAtTrace(trace)));
    ASSERT_TRUE(MarkedAt(trace));
    slides.push_back(window_.WindowPicture(window_.creatempegfile1));
  }
  EXPECT_EQ(CreateMPEGFile->MPEGActSlide->value(), 3);
  // The run ends before the recording does, so no further position can add a slide.
  window_.ActivatePort->click();
  CreateMPEGFile->MPEGStop->click();
  delete CreateMPEGFile;
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();

  // MPEG codes pictures in blocks of 16 by 16 pixels, so the decoded size is rounded up: a width
  // of 1000 becomes 1008.
  const testsupport::Decoded decoded = testsupport::DecodeWithFfmpeg(
      folder_, folder_ / "proj/drive.mpg", (slides[0].width() + 15) / 16 * 16, (slides[0].height() + 15) / 16 * 16);
  EXPECT_EQ(decoded.errors, "");
  // Each slide fills three frames, so slide i begins at frame 3 * i; the three slides give nine
  // frames, and slide 2 begins at frame 6.
  ASSERT_EQ(decoded.frames.size(), 3 * slides.size());
  // Slide 0 predates the first position and serves as the picture that slide 1 must differ from.
  for (size_t i = 1; i < slides.size(); ++i) {
    EXPECT_NE(slides[i], slides[i - 1]);
    // The coding is lossy, so the frame is compared by its signal-to-noise ratio in brightness and
    // not pixel by pixel.
    EXPECT_GE(testsupport::SlideLumaPsnr(slides[i], decoded.frames[3 * i]), 35) << "slide " << i;
  }
}

}  // namespace
}  // namespace analysis
