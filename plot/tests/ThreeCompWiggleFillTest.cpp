// The wiggle lobes of a three-component profile coloured by the polarisation angle, in the
// display window and on the print: each lobe takes the palette colour of the angle at its
// largest sample, of its own trace and at the samples the wiggle shows; without the colouring
// the lobes take the plain fill colour.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/QtCanvas.h"
#include "plot/ColorMapping.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
#include "plot/SectionPrint.h"
#include "plot/tests/SectionWindowFixture.h"

namespace plot {
namespace {

constexpr int32_t kTraces = 6;  // two ensembles x, y, z
constexpr int kColumnsPerTrace = 16;
constexpr float kWiggleScale = 0.006F;  // the wave's crest swings 6 pixels

// Direction (degrees) of the x-y motion of ensemble e (1, 2) in the first or second half of the
// trace: 45 then 135 degrees in the first ensemble, the other way round in the second.
double Direction(int32_t ensemble, bool secondHalf) { return (ensemble == 1) != secondHalf ? 45 : 135; }

// Samples of trace t: a wave of 10 samples' period along the ensemble's direction in x and y,
// half as strong in z.
float Motion(int32_t t, int32_t s, int32_t samples) {
  const double wave = 1000 * std::sin(2 * std::numbers::pi * s / 10.0);
  const double direction = Direction((t - 1) / 3 + 1, s > samples / 2) * std::numbers::pi / 180;
  const int32_t component = (t - 1) % 3 + 1;
  if (component == 1) return static_cast<float>(wave * std::cos(direction) * std::numbers::sqrt2);
  if (component == 2) return static_cast<float>(wave * std::sin(direction) * std::numbers::sqrt2);
  return static_cast<float>(0.5 * wave);
}

// The lobe colour of an angle: its colour index (no range) + 1.
platform::Color AngleColor(double degrees) {
  return Palettes.ColorTable.Entry(ValueToColorIndex(static_cast<float>(degrees), 0, 0, false, 0) + 1);
}

// The colours a lobe of trace t may take in one half of the trace: the angle of the motion's
// axis either way round, or the zero level for z, which lies outside the plane "xy".
std::set<platform::Color> LobeColors(int32_t t, bool secondHalf) {
  if (t % 3 == 0) return {AngleColor(0)};
  const double a = Direction((t - 1) / 3 + 1, secondHalf);
  return {AngleColor(a), AngleColor(a + 180)};
}

class ThreeCompWiggleFillTest : public testsupport::SectionWindowTest {
 protected:
  void SetUp() override {
    SectionWindowTest::SetUp();
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.PlotMode = "Wigglemode";
    h.WiggleFill = 0;  // "colors", as the colouring sets it
    h.WiggleScale = kWiggleScale;
    h.WiggleClip = 100;
    h.PlotScale = 4;  // 45, 135, 225 and 315 degrees in colours 69, 80, 92 and 103
    h.AmplitudeZeroLevel = 0;
    PlotGlobals.ShowWiggle = false;  // the fills alone
    PlotGlobals.BackgroundColor = platform::clWhite;
    PlotGlobals.WiggleFillColor = platform::RgbColor(10, 20, 30);
    // A colour of its own for every entry, none of them the background.
    for (int e = 0; e < ColorTableSize; ++e) Palettes.ColorTable.SetEntry(e, platform::RgbColor(2 * e % 256, 255 - e, 100));
    PlotHost.ThreeCompMode = true;
    PlotHost.ThreeCompColorAssignment = true;
    PlotHost.ThreeCompPlanes = true;
    PlotHost.ThreeCompAnalysisWindow = 4;
  }

  std::string WriteThreeCompProfile(int32_t samples) {
    return WriteProfile(
        kTraces, samples, [samples](int32_t t, int32_t s) { return Motion(t, s, samples); },
        [](int32_t t, shell::TTraceHeader& header) { header.FieldRecordNumber = (t - 1) % 3 + 1; });
  }

  // The colours of the fill pixels three columns either side of trace t's line at x0, in the
  // rows of data samples up to `lastOfFirstHalf` (or from `firstOfSecondHalf`), the rows taking
  // rowsPerSample each from row `top`.
  static std::set<platform::Color> FillColors(const QImage& image, int x0, int top, double rowsPerSample,
                                              double fromSample, double toSample) {
    std::set<platform::Color> colors;
    for (int y = top + static_cast<int>(std::ceil((fromSample - 1) * rowsPerSample));
         y <= top + static_cast<int>((toSample - 1) * rowsPerSample) && y < image.height(); ++y) {
      for (const int x : {x0 - 3, x0 + 3}) {
        const QRgb p = image.pixel(x, y);
        const platform::Color c = platform::RgbColor(qRed(p), qGreen(p), qBlue(p));
        if (c != platform::clWhite) colors.insert(c);
      }
    }
    return colors;
  }

  // Every trace's lobes in the first and second half (away from the turn of the direction by
  // more than the window and a lobe) have the colours `expected` gives.
  static void ExpectLobeColors(const QImage& image, int left, int top, int32_t samples, double rowsPerSample,
                               const std::function<std::set<platform::Color>(int32_t, bool)>& expected) {
    constexpr int32_t kMargin = 12;  // samples
    for (int32_t t = 1; t <= kTraces; ++t) {
      const int x0 = left + kColumnsPerTrace * (t - 1) + kColumnsPerTrace / 2;
      for (const bool second : {false, true}) {
        SCOPED_TRACE(testing::Message() << "trace " << t << (second ? ", second half" : ", first half"));
        const std::set<platform::Color> found =
            second ? FillColors(image, x0, top, rowsPerSample, samples / 2 + kMargin, samples)
                   : FillColors(image, x0, top, rowsPerSample, 1, samples / 2 - kMargin);
        ASSERT_FALSE(found.empty());
        const std::set<platform::Color> allowed = expected(t, second);
        for (const platform::Color c : found) EXPECT_TRUE(allowed.contains(c)) << std::hex << c;
      }
    }
  }
};

TEST_F(ThreeCompWiggleFillTest, DisplayedLobesTakeTheAngleColourOfTheirTraceAtTheShownSamples) {
  struct Case {
    const char* name;
    int32_t samples;
    int height;  // 2 rows per sample, or every second sample shown, on 2/3 of a row
  };
  for (const Case& c : {Case{"every sample", 40, 80}, Case{"every second sample", 120, 40}}) {
    SCOPED_TRACE(c.name);
    PlotHost.ThreeCompColorAssignment = true;
    shell::FileHeader.WiggleFill = 0;
    state_ = {};
    image_.SetSize(kColumnsPerTrace * kTraces, c.height);
    const std::string file = WriteThreeCompProfile(c.samples);
    SetRange(1, -0.5F, kTraces - 0.5F, 0, static_cast<float>(c.samples));
    Plot(Request(file));
    const double rowsPerSample = static_cast<double>(c.height) / c.samples;
    ExpectLobeColors(image_.Image(), 0, 0, c.samples, rowsPerSample, LobeColors);

    // Colouring off gives the fill mode back: the plain fill colour.
    PlotHost.ThreeCompColorAssignment = false;
    shell::FileHeader.WiggleFill = 2;  // "pos./neg."
    Plot(Request(file));
    ExpectLobeColors(image_.Image(), 0, 0, c.samples, rowsPerSample,
                     [](int32_t, bool) { return std::set<platform::Color>{PlotGlobals.WiggleFillColor}; });
  }
}

TEST_F(ThreeCompWiggleFillTest, PrintedLobesTakeTheAngleColourOfTheirTrace) {
  constexpr int32_t samples = 40;
  std::string file = WriteThreeCompProfile(samples);
  QImage image(kColumnsPerTrace * kTraces + 20, 2 * samples + 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  platform::QtCanvas canvas(image);
  SectionPrintArea area;
  area.XMin = -0.5F;
  area.XMax = kTraces - 0.5F;
  area.YMax = samples;
  area.PrintRect = {10, 10, 10 + kColumnsPerTrace * kTraces, 10 + 2 * samples};
  area.XUnitsPerPixel = 1.0F / kColumnsPerTrace;
  area.YUnitsPerPixel = 0.5F;
  SectionPrintRequest request;
  ASSERT_FALSE(PrintSectionData(canvas, request, file, area).Failed);
  ExpectLobeColors(image, 10, 10, samples, 2, LobeColors);
}

}  // namespace
}  // namespace plot
