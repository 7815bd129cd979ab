// The line map redrawn 20 times over a georeferenced tif of 4,000 x 4,000 pixels, beside 20
// redraws of the same map without the image, in one run: the picture file is read once as long
// as it stays the same, so the figures should differ by little. Both and their ratio are printed.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QToolButton>
#include <memory>
#include <string>

#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/LineMapRequest.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/QtPicture.h"
#include "platform/testing/BenchSupport.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

constexpr int kRedraws = 20;
constexpr int kImageSize = 4000;

// A line of 2,000 traces from (0, 0) to (1000, 500), and a tif covering x 0..1000, y 0..500.
std::string WriteLineAndImage(const platform::testsupport::TempFolder& folder) {
  shell::testprofile::ProfileShape shape;
  shape.traces = 2000;
  const std::string line = folder / "LINE.00T";
  shell::testprofile::WriteSyntheticProfile(line, shape, [](int32_t t, shell::TTraceRecord& h, shell::SampleArray&) {
    h.RecX = t * 0.5;
    h.RecY = t * 0.25;
  });
  shell::FileHeader.XStart = 0, shell::FileHeader.XEnd = 1000;
  shell::FileHeader.YStart = 0, shell::FileHeader.YEnd = 500;
  shell::WriteFileHeader(false);
  QImage image(kImageSize, kImageSize, QImage::Format_RGB888);
  for (int y = 0; y < kImageSize; ++y) {
    uchar* row = image.scanLine(y);
    for (int x = 0; x < kImageSize * 3; ++x) row[x] = static_cast<uchar>((x / 3 + y) & 0xFF);
  }
  image.save(QString::fromStdString(folder / "ortho.tif"), "TIFF");
  folder.Write("ortho.tfw", "0.25\n0\n0\n-0.125\n0.125\n499.9375\n");
  return line;
}

double RedrawSeconds(maps::TIntChoiceForm& map) {
  const auto start = platform::testsupport::BenchClock::now();
  for (int k = 0; k < kRedraws; ++k) map.SpeedButton5Click();
  return platform::testsupport::SecondsSince(start);
}

void BM_LineMapRedrawsOverABackgroundImage(benchmark::State& state) {
  const platform::testsupport::TempFolder folder;
  platform::ScriptedPrompter prompter;
  const platform::ScopedPrompter scoped(prompter);
  shell::FileHeader.DataFileNames[1] = WriteLineAndImage(folder);
  shell::ReadListedFileHeader(1);
  plot::PlotGlobals.DataSlotCount = 1;
  maps::TIntChoiceForm map;
  map.resize(1000, 700);
  map.show();
  maps::LineMapRequest request;
  request.Opener = maps::LineMapOpener::ProfileLine;
  map.FormShow(request);
  map.LoadBackgroundBitmap1->setChecked(true);
  prompter.QueueOpenFiles({folder / "ortho.tif"});
  map.LoadBackgroundBitmapClick();
  std::vector<double> withImage;
  std::vector<double> without;
  const auto redrawWithImage = [&] {
    map.LoadBackgroundBitmap1->setChecked(true);
    withImage.push_back(RedrawSeconds(map));
  };
  const auto redrawWithout = [&] {
    map.LoadBackgroundBitmap1->setChecked(false);
    without.push_back(RedrawSeconds(map));
  };
  // The order swapped every round, so that neither always runs after the other.
  bool imageFirst = true;
  for (auto _ : state) {
    if (imageFirst) {
      redrawWithImage();
      redrawWithout();
    } else {
      redrawWithout();
      redrawWithImage();
    }
    imageFirst = !imageFirst;
  }
  state.counters["with_image_s"] = platform::testsupport::Median(withImage);
  state.counters["without_s"] = platform::testsupport::Median(without);
  state.counters["ratio"] = platform::testsupport::MedianRatio(withImage, without);
  state.counters["map_pixels"] = map.MapPicture().Width() * map.MapPicture().Height();
}
BENCHMARK(BM_LineMapRedrawsOverABackgroundImage)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
