#pragma once
// Fixture of the section window tests: the display state of DisplayStateTest, a temporary
// project folder with a writer of small synthetic float profiles, and the controls of one
// display slot on off-screen pictures. The palette shows entry e as the grey (e, e, e), entry
// 0 as white, so a pixel's red value is the palette entry of the point cell below it.
#include <QImage>
#include <functional>
#include <string>

#include "platform/PaletteSurface.h"
#include "platform/RecordFile.h"
#include "platform/qt/QtPicture.h"
#include "platform/testing/TempFolder.h"
#include "plot/SectionWindow.h"
#include "plot/tests/DisplayStateFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace plot::testsupport {

// Colour index of the cell of trace t, sample s in the standard test profile (14..113).
inline int32_t CellIndex(int32_t t, int32_t s) { return (3 * t + 5 * s) % 100 + 14; }
// An amplitude in the middle of the colour of `index` (PlotScale 1, zero level 0).
inline float AmplitudeOfIndex(int32_t index) { return static_cast<float>((index - 64) * 32 + 16); }

class SectionWindowTest : public DisplayStateTest {
 protected:
  void SetUp() override {
    DisplayStateTest::SetUp();
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.PlotMode = "Pointmode";
    h.TimeDimension = "ns";
    h.DistanceDimension = "METER";
    h.PlotScale = 1;
    h.DataFormat = 3;
    h.TimeIncrement = 1;
    h.TraceIncrement = 1;
    PlotGlobals.ShowAxis = false;
    PlotGlobals.XScale = 1;
    PlotGlobals.YScale = 1;
    for (int e = 0; e < platform::kPaletteSize; ++e) {
      const auto v = static_cast<uint8_t>(e);
      palette_.LogPalette[static_cast<size_t>(e)] = {v, v, v, 1};
    }
    palette_.LogPalette[0] = {255, 255, 255, 1};
  }
  // Writes `traces` x `samples` float samples (value(t, s)) as `name` with its header, trace
  // t at distance t - 1 and sample s at time s - 1; `header` may change trace t's header.
  std::string WriteProfile(int32_t traces, int32_t samples, const std::function<float(int32_t, int32_t)>& value,
                           const std::function<void(int32_t, shell::TTraceHeader&)>& header = {},
                           const std::string& name = "LINE1.00T") {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.NumberOfTraces = traces;
    h.HeaderTraceCount = traces;
    h.NumberOfSamples = static_cast<uint16_t>(samples);
    h.TimeRange = static_cast<float>(samples);
    h.ProfileDirection = "X";
    h.ProfileConstant = "Y";
    h.XStart = 0;
    h.XEnd = traces - 1;
    const std::string path = folder_ / name;
    h.OutputHeaderFileName = shell::HeaderFileNameFor(path);
    EXPECT_TRUE(shell::WriteFileHeader(false));
    platform::RecordFile file;
    EXPECT_TRUE(file.Open(path, platform::OpenMode::Create, shell::TraceRecordLength()));
    shell::SampleArray trace{};
    for (int32_t t = 1; t <= traces; ++t) {
      for (int32_t s = 1; s <= samples; ++s) trace[static_cast<size_t>(s)] = value(t, s);
      shell::ClearTraceRecord();
      shell::Traces.TraceHeader.TraceNumber = t;
      shell::Traces.TraceHeader.Distance = t - 1;
      if (header) header(t, shell::Traces.TraceHeader);
      bool failed = false;
      shell::WriteTrace(file, trace, shell::Traces.TraceHeader, samples, "", 0, failed);
      EXPECT_FALSE(failed);
    }
    file.Close();
    return path;
  }
  // The standard profile: cell (t, s) in colour CellIndex(t, s), plus `shift`.
  std::string WriteCellProfile(int32_t traces, int32_t samples, int32_t shift = 0) {
    return WriteProfile(traces, samples, [shift](int32_t t, int32_t s) { return AmplitudeOfIndex(CellIndex(t, s) + shift); });
  }

  static void SetRange(int32_t slot, float xMin, float xMax, float yMin, float yMax, float xRange = 0) {
    const auto i = static_cast<size_t>(slot);
    PlotGlobals.XMinValues[i] = xMin;
    PlotGlobals.XMaxValues[i] = xMax;
    PlotGlobals.YMinValues[i] = yMin;
    PlotGlobals.YMaxValues[i] = yMax;
    PlotGlobals.XRangeValues[i] = xRange > 0 ? xRange : xMax - xMin;
    PlotGlobals.YRangeValues[i] = yMax - yMin;
  }

  SectionPlotRequest Request(const std::string& file, int32_t slot = 1) const {
    SectionPlotRequest r;
    r.FileName = file;
    r.Slot = slot;
    r.ReadHeader = true;
    r.NewPlot = true;
    return r;
  }

  SectionWindowControls Controls() {
    return {image_, bitmap_, horz_, vert_, paintBox_, rawPaintBox_, palette_, colorBar_, overview_};
  }

  void Plot(SectionPlotRequest request) {
    SectionWindowControls c = Controls();
    PlotSectionInWindow(c, state_, request);
  }

  // Red value of a picture pixel: the palette entry of a point cell.
  static int Red(const platform::QtPicture& picture, int x, int y) { return qRed(picture.Image().pixel(x, y)); }
  static platform::Color ColorAt(const platform::QtPicture& picture, int x, int y) {
    const QRgb p = picture.Image().pixel(x, y);
    return platform::RgbColor(qRed(p), qGreen(p), qBlue(p));
  }

  platform::testsupport::TempFolder folder_;
  platform::QtPicture image_{80, 60};
  platform::QtPicture bitmap_{1, 1};
  ScrollBarState horz_;
  ScrollBarState vert_;
  platform::PaletteSurface paintBox_;
  platform::PaletteSurface rawPaintBox_;
  platform::TPalette palette_;
  platform::Picture* colorBar_ = nullptr;
  platform::Picture* overview_ = nullptr;
  SectionWindowState state_;
};

}  // namespace plot::testsupport
