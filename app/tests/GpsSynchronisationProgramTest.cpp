// The GPS synchronisation of the 2D window in the running program, with the machine's serial
// ports: a pseudo-terminal stands for the receiver's port, port 1's setting names its slave and
// the test writes the receiver's bursts into its master.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/tests/GpsSentences.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "platform/PlatformState.h"
#include "platform/qt/Application.h"
#include "platform/qt/QtSerialPorts.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "shell/state/CommandLine.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace shell {
namespace {

constexpr QRgb kMarkRgb = qRgb(0, 255, 255);

double LatitudeOf(int32_t trace) { return 48 + trace * 0.001; }
std::string FixAtTrace(int32_t trace) {
  return analysis::testsupport::GgaFix(analysis::testsupport::LatitudeText(LatitudeOf(trace)), "N", "01100.000000",
                                       "E");
}

class GpsSynchronisationProgramTest : public scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    SetCommandLineArguments({});
    // The pseudo-terminal; the test keeps its slave open too, to read its settings.
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master_, 0);
    ASSERT_EQ(grantpt(master_), 0);
    ASSERT_EQ(unlockpt(master_), 0);
    const std::string slave = ptsname(master_);
    slave_ = open(slave.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave_, 0);
    platform::SerialPortDevices[1] = slave;
    platform::SetSerialPorts(&serialPorts_);

    application_ = std::make_unique<platform::Application>();
    application_->SetTitle("Sonvexw");
    AddStartupForms(*application_);
    application_->CreateForms();
    plot::PlotGlobals.ShowAxis = false;
    Globals.ProjectDir = folder_ / "proj";
    for (const char* sub : {"proj", "proj/PROCDATA"}) platform::CreateFolder(folder_ / sub);
    SonvexWin->N2Ddataanalysis1->trigger();
    window_ = analysis::DataAnalysis;
    ASSERT_NE(window_, nullptr);
    // 400 traces 0.5 m apart along a meridian, their receivers in degrees.
    FileHeader.PlotMode = "Pointmode";
    FileHeader.TimeDimension = "ns";
    FileHeader.DistanceDimension = "METER";
    const std::string profile =
        WriteProfile("proj/PROCDATA/DRIVE.00T", {.traces = 400, .samples = 20, .traceIncrement = 0.5F},
                     [](int32_t t, TTraceRecord& record, SampleArray& s) {
                       record.RecX = LatitudeOf(t);
                       record.RecY = 11;
                       for (size_t i = 1; i <= 20; ++i) s[i] = 100.0F;
                     });
    SetFileHeaderDefaults();
    prompter_.QueueOpenFiles({profile});
    window_->LoadDataClick(window_->procdata1);
    plot::PlotGlobals.XScale = 200.0F / 40 / 1.1F;
    window_->SpeedButton12Click(window_->SpeedButton12);  // window 1 shows 40 m
  }
  void TearDown() override {
    if (window_ != nullptr) window_->close();
    application_.reset();
    platform::SetSerialPorts(nullptr);
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
    SetCommandLineArguments({});
    ScanTest::TearDown();
  }

  static const plot::SectionWindowState& Win() { return analysis::AnalysisWindow.Win[1]; }
  bool MarkedAt(int32_t trace) const {
    const auto column = static_cast<int>(
        std::lround(((trace - 1) * 0.5 - Win().ShownXMin) / plot::PlotGlobals.XUnitsPerPixel[1]));
    const QRgb pixel = window_->Images[1]->Picture().Image().pixel(column, plot::PlotGlobals.PlotMarginTop + 10);
    return (pixel & 0xFFFFFF) == (kMarkRgb & 0xFFFFFF);
  }
  // Writes a burst into the terminal; true once the window shows the trace it gave.
  bool Send(const std::string& burst) {
    window_->WorkingInfo->clear();
    if (write(master_, burst.data(), burst.size()) != static_cast<ssize_t>(burst.size())) return false;
    QElapsedTimer clock;
    clock.start();
    const auto shown = [this] { return window_->WorkingInfo->text().contains(QStringLiteral(" trace: ")); };
    while (!shown() && clock.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    return shown();
  }

  int master_ = -1;
  int slave_ = -1;
  platform::QtSerialPorts serialPorts_;
  std::unique_ptr<platform::Application> application_;
  analysis::TDataAnalysis* window_ = nullptr;
};

// A pseudo-terminal keeps 8 data bits without parity whatever it is asked for (the kernel holds
// no other settings for it): 7 bits with odd parity are refused, and the refusal is reported.
TEST_F(GpsSynchronisationProgramTest, SettingsTheTerminalCannotHoldAreReportedAndStartNothing) {
  window_->SpeedGPSCom->click();
  window_->DataBits->SetItemIndex(0);
  window_->CheckParity->SetItemIndex(0);
  window_->ActivatePort->click();
  EXPECT_FALSE(window_->GpsSynchronisationRunning());
  EXPECT_FALSE(window_->ActivatePort->isChecked());
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.LastMessageText().rfind("com port 1 could not be opened: " + platform::SerialPortDevices[1] + ": ", 0),
            0U)
      << prompter_.LastMessageText();
}

TEST_F(GpsSynchronisationProgramTest, ThePanelFollowsTheReceiverOnTheTerminalUntilReleasedOrHidden) {
  window_->SpeedGPSCom->click();
  window_->Baudrate->SetItemIndex(2);
  window_->GPSComDelay->setValue(20);
  window_->ActivatePort->click();
  ASSERT_TRUE(window_->GpsSynchronisationRunning()) << prompter_.LastMessageText();
  // The terminal runs with the panel's settings: 8 bits, no parity, one stop bit, 9600 baud.
  termios settings{};
  ASSERT_EQ(tcgetattr(slave_, &settings), 0);
  EXPECT_EQ(settings.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(settings.c_cflag & (PARENB | CSTOPB), 0U);
  EXPECT_EQ(cfgetispeed(&settings), static_cast<speed_t>(B9600));

  // Trace 201 (100 m) at the start, the middle and the end of window 1, marked there.
  const std::vector<std::pair<int, double>> places = {{0, 100}, {1, 80}, {2, 60}};
  for (const auto& [at, shownStart] : places) {
    SCOPED_TRACE(at);
    window_->GPSComDataStart->SetItemIndex(at);
    const std::string burst = FixAtTrace(201);
    ASSERT_TRUE(Send(burst));
    EXPECT_EQ(window_->WorkingInfo->text().toStdString(), analysis::BurstReadOut(burst) + " trace: 201");
    EXPECT_NEAR(Win().ShownXMin, shownStart, 0.5);
    EXPECT_TRUE(MarkedAt(at == 2 ? 200 : 201));
  }

  // Released, the run ends and the port closes: what comes then moves nothing.
  window_->ActivatePort->click();
  EXPECT_FALSE(window_->GpsSynchronisationRunning());
  EXPECT_FALSE(window_->Serial1.Active());
  EXPECT_FALSE(Send(FixAtTrace(300)));
  tcflush(slave_, TCIFLUSH);

  // Pressed again and the panel hidden: the same.
  window_->ActivatePort->click();
  ASSERT_TRUE(Send(FixAtTrace(250)));
  window_->SpeedGPSCom->click();
  EXPECT_TRUE(window_->GPSSynchronizationPanel->isHidden());
  EXPECT_FALSE(window_->GpsSynchronisationRunning());
  EXPECT_FALSE(window_->Serial1.Active());
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

}  // namespace
}  // namespace shell
