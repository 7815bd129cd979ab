#pragma once
// Fixture of the 2D data analysis window tests: the scan test's folder, scripted prompter and
// profile writer, a project folder with ROHDATA and PROCDATA, the built-in palettes, the plot
// options dialog's check boxes readable, no axes (so that a picture pixel maps straight to a
// trace and sample), and the window shown offscreen at a fixed size.
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <cstdlib>
#include <functional>
#include <string>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/FileSystem.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/testing/A4PdfPrinter.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotHeaderServices.h"
#include "plot/PlotOptionSetup.h"
#include "plot/PlotState.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "signal/ProcessingState.h"

namespace analysis::testsupport {

class DataAnalysisTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    plot::InstallPlotHeaderServices();
    plot::InitPlotOptionDefaults();
    plot::CreateStandardPalettes(false);
    plot::PlotOptionControls.Exists = true;
    plot::PlotGlobals.ShowAxis = false;
    shell::Globals.ProjectDir = folder_ / "proj";
    for (const char* sub : {"proj", "proj/ROHDATA", "proj/PROCDATA"}) platform::CreateFolder(folder_ / sub);
    DataAnalysis = &window_;
    // As in the program, the trace-processing window exists (hidden) beside the window.
    processing::TraceInterpolationProcessing = &traceProcessing_;
    window_.resize(900, 700);
    window_.show();
  }
  void TearDown() override {
    window_.hide();
    DataAnalysis = nullptr;
    processing::TraceInterpolationProcessing = nullptr;
    ScanTest::TearDown();
  }

  // A processed profile proj/PROCDATA/<name> of traces x samples, sample value(t, s), in the
  // given plot mode, its first trace at profileStart, each trace header completed by `header`;
  // the header globals are back at their defaults afterwards.
  template <class Value>
  std::string Profile(const std::string& name, int32_t traces, int32_t samples, Value value,
                      const char* plotMode = "Pointmode", double profileStart = 0,
                      const std::function<void(int32_t, shell::TTraceRecord&)>& header = {}) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    shell::SetFileHeaderDefaults();
    h.PlotMode = plotMode;
    h.TimeDimension = "ns";
    h.DistanceDimension = "METER";
    h.PlotScale = 1;
    const std::string path = WriteProfile("proj/PROCDATA/" + name,
                                          {.traces = traces,
                                           .samples = static_cast<uint16_t>(samples),
                                           .profileStart = profileStart},
                                          [&](int32_t t, shell::TTraceRecord& record, shell::SampleArray& s) {
                                            record.TraceNumber = t;
                                            record.Distance = static_cast<float>(t - 1);
                                            if (header) header(t, record);
                                            for (int32_t i = 1; i <= samples; ++i) s[static_cast<size_t>(i)] = value(t, i);
                                          });
    shell::SetFileHeaderDefaults();
    return path;
  }

  // Loads `files` through the File menu item `item`, answering its file dialog with them.
  void Open(QAction* item, std::vector<std::string> files) {
    prompter_.QueueOpenFiles(std::move(files));
    window_.LoadDataClick(item);
  }

  // The trace-processing window shown with the step group `group` and the step `choose` chosen.
  void ShowTraceProcessingStep(bool processing::ProcessingWindowGroupFlags::*group,
                               void (processing::TTraceInterpolationProcessing::*choose)(QObject*)) {
    processing::ProcessingWindowGroups = {};
    processing::ProcessingWindowGroups.*group = true;
    shell::StepGlobals.CurrentStep.StepName = "";
    traceProcessing_.show();
    traceProcessing_.FormActivate(nullptr);
    (traceProcessing_.*choose)(nullptr);
  }

  const QImage& Picture(int32_t window) const { return window_.Images[static_cast<size_t>(window)]->Picture().Image(); }

  // The picture pixel of trace t, sample s in window n (no axes: the plot area starts at 0).
  QPoint PixelOf(int32_t window, int32_t t, int32_t s) const {
    const plot::SectionWindowState& state = AnalysisWindow.Win[static_cast<size_t>(window)];
    const float xPerPixel = plot::PlotGlobals.XUnitsPerPixel[static_cast<size_t>(window)];
    const float tPerPixel = plot::PlotGlobals.YUnitsPerPixel[static_cast<size_t>(window)];
    return {static_cast<int>(((t - 1) - state.ShownXMin) / xPerPixel + 0.5),
            static_cast<int>(((s - 1) - state.ShownYMin) / tPerPixel + 0.5)};
  }

  // The colour the pick tests draw picks in, and how many pixels of it lie farther than `radius`
  // from p.
  static constexpr QRgb kPickRgb = qRgb(255, 0, 0);
  static int PickPixelsAwayFrom(const QImage& image, QPoint p, int radius) {
    int away = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const bool far = std::abs(x - p.x()) > radius || std::abs(y - p.y()) > radius;
        away += far && (image.pixel(x, y) & 0xFFFFFF) == (kPickRgb & 0xFFFFFF) ? 1 : 0;
      }
    }
    return away;
  }

  // What the window shows printed to a PDF page (10 x 6 cm per window) and rendered at 100 dpi;
  // `name` names the files in the test folder.
  QImage PrintedPage(const std::string& name) {
    const std::string pdfFile = folder_ / (name + ".pdf");
    QPrinter pdf;
    platform::testsupport::SetUpA4PdfPrinter(pdf, pdfFile, 100);
    platform::QtPrinter printer(pdf);
    platform::SetPrinter(&printer);
    plot::PrintSettings.PrintXLength = 10;
    plot::PrintSettings.PrintYLength = 6;
    window_.PrintShownContent();
    platform::SetPrinter(nullptr);
    const std::string prefix = folder_ / name;
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "100", "-png", "-singlefile", QString::fromStdString(pdfFile),
                                             QString::fromStdString(prefix)}),
              0);
    return QImage(QString::fromStdString(prefix + ".png"));
  }

  // Sample values of the test profiles: one value everywhere; amplitudes that change along the
  // traces and the samples; 0 but for a 3 x 3 block of a large amplitude around trace 10,
  // sample 20.
  static float Flat(int32_t, int32_t) { return 100.0F; }
  static float Ramp(int32_t t, int32_t s) { return static_cast<float>(t * 150 - s * 40); }
  static float Spike(int32_t t, int32_t s) {
    return std::abs(t - 10) <= 1 && std::abs(s - 20) <= 1 ? 30000.0F : 0.0F;
  }

  processing::TTraceInterpolationProcessing traceProcessing_;
  TDataAnalysis window_;
};

}  // namespace analysis::testsupport
