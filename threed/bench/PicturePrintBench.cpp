// The 3D window's picture print of the windows view: 25 y-cuts of a 512 x 512 x 512 block in
// 5 x 5 windows of 4 x 3 cm printed onto an A4 PDF page at 150 dpi, beside the drawing of the same
// 25 cuts on the screen, both figures from the same run (the print should take at most three
// times the drawing).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QScrollArea>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Printer.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/testing/A4PdfPrinter.h"
#include "plot/PlotState.h"
#include "plot/bench/SectionBenchSlot.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/SonvexPrint.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDAxisRanges.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/ThreeDFormsState.h"

namespace {

using plot::benchsupport::Clock;
using plot::benchsupport::Milliseconds;

constexpr int32_t kPrintBlockSide = 512;
constexpr int kPrintDpi = 150;

class ConfirmedPrinter : public platform::QtPrinter {
 public:
  using QtPrinter::QtPrinter;
  bool ConfirmPrint() override { return true; }
};

// The window holding the block in the windows view of 25 y-cuts.
threed::TSnv3DAnalysis& PrintWindow() {
  static threed::TSnv3DAnalysis* window = nullptr;
  if (window != nullptr) return *window;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.ProfileDirection = "X";
  h.ProfileConstant = "Y";
  h.NumberOfSamples = kPrintBlockSide;
  h.TraceIncrement = h.LineIncrement = h.TimeIncrement = 1;
  threed::TracesPerLine3D = threed::LineCount3D = kPrintBlockSide;
  processing::T3DSmallIntArray& data = threed::Primary3DData;
  data.Resize(kPrintBlockSide + 1, kPrintBlockSide + 1, kPrintBlockSide + 1);
  for (int32_t x = 1; x <= kPrintBlockSide; ++x) {
    for (int32_t y = 1; y <= kPrintBlockSide; ++y) {
      for (int32_t s = 1; s <= kPrintBlockSide; ++s) {
        data(x, y, s) = static_cast<int16_t>(plot::benchsupport::DampedWave(x + y, s));
      }
    }
  }
  threed::Set3DAxisRanges();
  shell::Display.DisplayBitsPerPixel = 32;
  shell::Globals.MaxBitmapPixels = 100'000'000;
  plot::SonvexPrint = new plot::TSonvexPrint();
  window = new threed::TSnv3DAnalysis();
  threed::Snv3DAnalysis = window;
  window->resize(1300, 1000);
  window->show();
  threed::Analysis3D.Primary3DFileLoaded = true;
  threed::Analysis3D.YCutsMode = true;
  threed::Analysis3D.XCutsMode = threed::Analysis3D.SlicesMode = false;
  window->Update3DViewControls(window, 1, 1, 1, 1);
  window->SpeedButton4Click(window->SpeedButton4);
  window->WindowCombinations->setCurrentText(QStringLiteral("5/5"));
  window->WindowCombinationsChange();
  plot::PrintOptionGlobals& o = plot::PrintSettings;
  o.PrintXLength = 4;
  o.PrintYLength = 3;
  o.AutoCenterPrint = true;
  return *window;
}

void BM_WindowsViewPrintBesideItsDrawing(benchmark::State& state) {
  threed::TSnv3DAnalysis& window = PrintWindow();
  const auto folder = std::filesystem::temp_directory_path() / "sv_threed_print_bench";
  std::filesystem::create_directories(folder);
  const std::string pdfFile = (folder / "windows.pdf").string();
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter installed(prompter);
  double printMs = 0;
  double drawMs = 0;
  double paintMs = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    window.PlotButtonClick(window.PlotButton);
    drawMs += Milliseconds(start);
    // The window paints the drawing (and the picture the last print drew back) before the print
    // starts, so that the print's time holds no painting of either; the painting has its own figure.
    start = Clock::now();
    QApplication::processEvents();
    paintMs += Milliseconds(start);
    QPrinter pdf;
    platform::testsupport::SetUpA4PdfPrinter(pdf, pdfFile, kPrintDpi);
    ConfirmedPrinter printer(pdf);
    platform::SetPrinter(&printer);
    prompter.QueueYesNo(true);
    QTimer::singleShot(0, [] { plot::SonvexPrint->PrintButton->click(); });
    start = Clock::now();
    window.print1->trigger();
    printMs += Milliseconds(start);
    platform::SetPrinter(nullptr);
    ++runs;
  }
  state.counters["print_ms"] = printMs / static_cast<double>(runs);
  state.counters["draw_ms"] = drawMs / static_cast<double>(runs);
  state.counters["paint_ms"] = paintMs / static_cast<double>(runs);
  state.counters["print_per_draw"] = printMs / drawMs;
}
BENCHMARK(BM_WindowsViewPrintBesideItsDrawing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
