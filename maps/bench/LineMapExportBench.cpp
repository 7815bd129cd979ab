// The line map's exports of 100 lines of 10,000 traces each, as KML placemarks of every trace
// and as DXF line segments, each beside a plain read of the same trace records; the figures and
// their ratios come from one run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "maps/forms/LineMapExports.h"
#include "maps/forms/LineTable.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/TraceRecord.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

// Used both to write the profile and to bound the reference's read loop, so the two stay in step.
constexpr int32_t kExportTraces = 10000;
constexpr int kExportLines = 100;

// One profile on disk, taken 100 times under names of its own (links to it).
std::vector<maps::LineTableRow> WriteExportLines(const platform::testsupport::TempFolder& folder) {
  shell::testprofile::ProfileShape shape;
  shape.traces = kExportTraces;
  shape.samples = 256;
  const std::string first = folder / "E000.00T";
  shell::testprofile::WriteSyntheticProfile(first, shape, [](int32_t t, shell::TTraceRecord& h, shell::SampleArray&) {
    h.RecX = 47.1 + t * 1e-5;
    h.RecY = 8.2 + t * 2e-5;
  });
  std::vector<maps::LineTableRow> rows;
  for (int i = 0; i < kExportLines; ++i) {
    // The first row keeps the real file E000.00T and leaves its generated name E100.00T unused;
    // the links run from E101.00T to E199.00T.
    const std::string name = "E" + std::to_string(100 + i) + ".00T";
    if (i > 0) {
      std::filesystem::create_symlink(first, folder / name);
      // The header needs a link as well, because each row looks up its header file under its own
      // name.
      std::filesystem::create_symlink(shell::HeaderFileNameFor(first), folder / shell::HeaderFileNameFor(name));
    }
    maps::LineTableRow row;
    maps::LineFileNames(folder.Path() + "/", i > 0 ? name : "E000.00T", row.HeaderFile, row.DataFile);
    // The header stays in the row, where the reference takes the data format and sample count that
    // give the record length.
    shell::ReadFileHeaderRecord(row.HeaderFile, row.Header);
    rows.push_back(row);
  }
  return rows;
}

// The reference: every trace record of every line read in order.
void ReadAllTraces(const std::vector<maps::LineTableRow>& rows) {
  // The buffer and the trace header are declared outside the loops, so they are reused for all
  // lines instead of being set up per trace.
  std::vector<unsigned char> buffer;
  shell::TTraceHeader t{};
  for (const maps::LineTableRow& row : rows) {
    platform::RecordFile file;
    file.Open(row.DataFile, platform::OpenMode::ReadOnly,
              shell::TraceRecordLengthFor(row.Header.DataFormat, static_cast<uint16_t>(int32_t{row.Header.NumberOfSamples})));
    // No seek is made: each call has to carry on at the record after the previous one, which makes
    // this a purely sequential read.
    for (int32_t l = 1; l <= kExportTraces; ++l) shell::ReadTraceHeaderOf(file, row.Header.DataFormat, buffer, t);
    const double lastX = t.RecX;
    // Keeps the compiler from treating the value read as unused.
    benchmark::DoNotOptimize(lastX);
  }
}

// Taking the export as a callable lets the KML and DXF benchmarks share the same files, timing and
// counters.
template <typename Export>
void ExportBesideRead(benchmark::State& state, Export&& exportLines) {
  const platform::testsupport::TempFolder folder;
  // Written once before the loop, so creating the files is in none of the timings. The folder is
  // declared first and therefore outlives every use of these paths.
  const std::vector<maps::LineTableRow> rows = WriteExportLines(folder);
  const std::string output = folder / "export.out";
  std::vector<double> ours;
  std::vector<double> reference;
  for (auto _ : state) {
    auto start = platform::testsupport::BenchClock::now();
    exportLines(output, rows);
    ours.push_back(platform::testsupport::SecondsSince(start));
    // Removed between the two timed stretches, so that each round writes a new file and the
    // removal counts for neither figure.
    std::filesystem::remove(output);
    start = platform::testsupport::BenchClock::now();
    ReadAllTraces(rows);
    reference.push_back(platform::testsupport::SecondsSince(start));
  }
  state.counters["export_s"] = platform::testsupport::Median(ours);
  state.counters["read_s"] = platform::testsupport::Median(reference);
  // The benchmark's own time covers export and read together; only these counters tell them apart.
  // A ratio of 3 would mean an export costing about three plain reads.
  state.counters["ratio"] = platform::testsupport::MedianRatio(ours, reference);
}

void BM_KmlOfEveryTraceBesideRead(benchmark::State& state) {
  ExportBesideRead(state, [](const std::string& output, const std::vector<maps::LineTableRow>& rows) {
    maps::WriteLinesAsKml(output, rows, maps::KmlLineExportOptions{});
  });
}
// Each iteration adds one sample to either list, so the medians are taken over three.
BENCHMARK(BM_KmlOfEveryTraceBesideRead)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DxfLinesBesideRead(benchmark::State& state) {
  ExportBesideRead(state, [](const std::string& output, const std::vector<maps::LineTableRow>& rows) {
    maps::DxfLineExportOptions options;
    // Selects the line segments; the remaining options keep their defaults.
    options.AsLines = true;
    maps::WriteLinesAsDxf(output, rows, maps::LineMapView{}, {}, 0, options);
  });
}
BENCHMARK(BM_DxfLinesBesideRead)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
