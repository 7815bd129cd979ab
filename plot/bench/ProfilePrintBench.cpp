// A profile print of the 10,000-trace by 1,024-sample point-mode profile with fast print on one
// A4 page at 600 dpi into a PDF, beside (in the same rounds) what it cannot do without: reading
// the same traces and writing a blank bitmap of the printed bitmap's size onto a PDF page of the
// same size. The counters give both in ms and their ratio (goal: at most 1.5).
#include <benchmark/benchmark.h>

#include <QPrinter>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/PaletteSurface.h"
#include "platform/Printer.h"
#include "platform/RecordFile.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/testing/A4PdfPrinter.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
#include "plot/ProfilePrint.h"
#include "plot/bench/SectionBenchProfile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace {

using plot::benchsupport::Clock;
using plot::benchsupport::EnsureBenchApplication;
using plot::benchsupport::kSamples;
using plot::benchsupport::kTraces;
using plot::benchsupport::Milliseconds;

// Creating a folder that already exists is not an error, so this can be called for each path.
std::filesystem::path PrintBenchFolder() {
  const auto folder = std::filesystem::temp_directory_path() / "sv_profile_print_bench";
  std::filesystem::create_directories(folder);
  return folder;
}

// Writes the profile on the first call only; the filled path marks it as done. Later calls just
// return the path and do not set the header globals again.
const std::string& PrintBenchProfile() {
  static std::string path;
  if (!path.empty()) return path;
  path = (PrintBenchFolder() / "LINE1.00T").string();
  plot::benchsupport::WriteSectionBenchProfile(path, kTraces, kSamples);
  return path;
}

// Times one PrintProfile call. The printer, the plot ranges and the job are set up before the
// clock starts, so their cost is not counted.
double PrintMilliseconds() {
  QPrinter pdf(QPrinter::HighResolution);
  platform::testsupport::SetUpA4PdfPrinter(pdf, (PrintBenchFolder() / "print.pdf").string(), 600);
  platform::QtPrinter printer(pdf);
  platform::SetPrinter(&printer);
  shell::FileHeader.DataFileNames[1] = PrintBenchProfile();
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.ShowAxis = true;
  g.DataSlotCount = 1;
  // Half a trace is added at either side: -0.5 to 9999.5 gives each of the 10,000 traces a full
  // unit of width.
  g.XMinValues[1] = -0.5F;
  g.XMaxValues[1] = kTraces - 0.5F;
  g.YMinValues[1] = 0;
  g.YMaxValues[1] = kSamples;
  plot::PrintOptionGlobals& s = plot::PrintSettings;
  s.PrintXLength = 14;
  s.PrintYLength = 24;
  s.AutoCenterPrint = true;
  plot::ProfilePrintJob job;
  job.FileNames[1] = "LINE1.00T";
  job.Dialog.FastPrint = true;
  job.ShowColorBar = true;
  const auto start = Clock::now();
  plot::PrintProfile(job);
  const double ms = Milliseconds(start);
  // The printer is a local object, so the global pointer has to be cleared before it goes out of
  // scope.
  platform::SetPrinter(nullptr);
  return ms;
}

// The clock covers opening and reading the file, setting up the PDF printer and writing the page.
double ReferenceMilliseconds() {
  const auto start = Clock::now();
  platform::RecordFile file;
  file.Open(PrintBenchProfile(), platform::OpenMode::ReadOnly, shell::TraceRecordLength());
  // Records are read one after another from the start of the file, so no seek is needed.
  for (int32_t t = 1; t <= kTraces; ++t) shell::ReadTrace(file, shell::Traces.TraceBuffer, kSamples);
  // Keeps the compiler from treating the samples as unused.
  benchmark::DoNotOptimize(shell::Traces.TraceBuffer.data());
  file.Close();
  QPrinter pdf(QPrinter::HighResolution);
  platform::testsupport::SetUpA4PdfPrinter(pdf, (PrintBenchFolder() / "blank.pdf").string(), 600);
  platform::QtPrinter printer(pdf);
  printer.BeginDoc();
  platform::PaletteSurface blank;
  // One pixel per trace and sample; the stretch below brings it to page size.
  blank.Resize(kTraces, kSamples);
  // Centimetres to dots at 600 dpi: 14 cm give 3307 and 24 cm give 5669. The lengths repeat
  // PrintXLength and PrintYLength of PrintMilliseconds and must change with them, or the two pages
  // are no longer comparable.
  const int width = static_cast<int>(14 * 600 / 2.54);
  const int height = static_cast<int>(24 * 600 / 2.54);
  printer.PageCanvas()->StretchSurface({200, 200, 200 + width, 200 + height}, blank, platform::CopyMode::And);
  printer.EndDoc();
  return Milliseconds(start);
}

// Adds up both times over the iterations and reports their means.
void BM_ProfilePrintVersusReadAndBlankPage(benchmark::State& state) {
  EnsureBenchApplication();
  shell::Globals.ParameterDir = PrintBenchFolder().string();
  plot::CreateStandardPalettes(false);
  // Called ahead of the loop so that writing the profile does not fall into the first reference
  // time, whose clock is already running when it asks for the path.
  PrintBenchProfile();
  double printMs = 0;
  double referenceMs = 0;
  for (auto _ : state) {
    referenceMs += ReferenceMilliseconds();
    printMs += PrintMilliseconds();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["print_ms"] = printMs / runs;
  state.counters["read_and_blank_page_ms"] = referenceMs / runs;
  // The ratio of the sums, not the mean of the ratios of each round.
  state.counters["print_per_reference"] = printMs / referenceMs;
}
// Wall-clock time is used, so waiting for the disk counts too.
BENCHMARK(BM_ProfilePrintVersusReadAndBlankPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
