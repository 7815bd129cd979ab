#pragma once
// Fixture of the velocity analysis window tests: the scan test's folder, scripted prompter and
// profile writer, a project with ROHDATA, PROCDATA and LINEDATA, the built-in palettes, no axes
// (a picture pixel maps straight to a trace and sample) and the window shown offscreen. The
// window frees itself when it closes, so it is made on the heap.
#include <QApplication>
#include <QImage>
#include <functional>
#include <string>

#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotHeaderServices.h"
#include "plot/PlotOptionSetup.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity::testsupport {

class NmoWindowTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    plot::InstallPlotHeaderServices();
    plot::InitPlotOptionDefaults();
    plot::CreateStandardPalettes(false);
    plot::PlotOptionControls.Exists = true;
    plot::PlotGlobals.ShowAxis = false;
    project_ = folder_ / "proj";
    shell::Globals.ProjectDir = project_;
    for (const char* sub : {"proj", "proj/ROHDATA", "proj/PROCDATA", "proj/LINEDATA"}) {
      platform::CreateFolder(folder_ / sub);
    }
  }
  void TearDown() override {
    delete window_;
    window_ = nullptr;
    SnvNmoForm = nullptr;
    ScanTest::TearDown();
  }

  // The window, made and shown as the main window's launcher shows it.
  TSnvNmoForm& Window() {
    if (window_ == nullptr) {
      window_ = new TSnvNmoForm();
      SnvNmoForm = window_;
      window_->FormCreate();
      window_->show();
    }
    return *window_;
  }

  // A gather `relative` (under the test folder) of traces x samples with sample value(t, s),
  // in point mode, with header values set by `header`; the header globals are back at their
  // defaults afterwards.
  std::string Gather(const std::string& relative, int32_t traces, int32_t samples,
                     const std::function<float(int32_t, int32_t)>& value,
                     const std::function<void(shell::FileHeaderGlobals&)>& header = {}) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    shell::SetFileHeaderDefaults();
    h.PlotMode = "Pointmode";
    h.TimeDimension = "ms";
    h.DistanceDimension = "METER";
    h.PlotScale = 1;
    if (header) header(h);
    const std::string path = WriteProfile(relative, {.traces = traces, .samples = static_cast<uint16_t>(samples)},
                                          [&](int32_t t, shell::TTraceRecord& record, shell::SampleArray& s) {
                                            record.TraceNumber = t;
                                            for (int32_t i = 1; i <= samples; ++i) {
                                              s[static_cast<size_t>(i)] = value(t, i);
                                            }
                                          });
    shell::SetFileHeaderDefaults();
    return path;
  }

  // A small gather in ROHDATA: 8 traces of 50 samples.
  std::string RawGather(const std::string& name, const std::function<void(shell::FileHeaderGlobals&)>& header = {}) {
    return Gather("proj/ROHDATA/" + name, 8, 50, [](int32_t t, int32_t s) { return static_cast<float>(t + s); },
                  header);
  }

  // Loads `file` through the data item `item`, answering its file dialog.
  void Load(QAction* item, const std::string& file) {
    prompter_.QueueOpenFiles({file});
    Window().LoadDataClick(item);
  }

  const QImage& Picture(platform::ImageControl* image) const { return image->Picture().Image(); }

  std::string project_;
  TSnvNmoForm* window_ = nullptr;
};

}  // namespace velocity::testsupport
