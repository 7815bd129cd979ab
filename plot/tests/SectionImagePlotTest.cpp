// The section plot into an image at fixed scales, on synthetic profiles in a temporary project:
// picture size and plot area, point-mode and wiggle pixels, axes, markers, picks and failures.
#include "plot/SectionImagePlot.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pickfiles/PickRecord.h"
#include "pickfiles/PickState.h"
#include "platform/BinaryFile.h"
#include "platform/RecordFile.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPicture.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotOptionSetup.h"
#include "plot/PlotState.h"
#include "plot/PointColumnCache.h"
#include "plot/TraceHeaderAxis.h"
#include "plot/tests/DisplayStateFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

using platform::MessageKind;
using platform::ShownMessage;

// One recorded text in picture pixels. Axis labels are centred on their tick, so tests compare the
// centre, not the corner, with the expected position.
struct ImageText {
  int x;
  int y;
  int width;
  int height;
  std::string text;
  int CentreX() const { return x + width / 2; }
  int CentreY() const { return y + height / 2; }
};

// A QtCanvas that records every text with its place and extent.
class ImageTextCanvas : public platform::QtCanvas {
 public:
  // The list is held by reference and must outlive the canvas. It belongs to the picture, so the
  // records survive when SetSize replaces the canvas.
  ImageTextCanvas(QImage& image, std::vector<ImageText>& texts) : QtCanvas(image), texts_(texts) {}
  void TextOut(int x, int y, const std::string& text) override {
    // The extent is measured now because it depends on the font in force at this call. The text is
    // then really drawn as well, so that pixel checks see the same picture as without recording.
    texts_.push_back({x, y, TextWidth(text), TextHeight(text), text});
    QtCanvas::TextOut(x, y, text);
  }

 private:
  std::vector<ImageText>& texts_;
};

// A picture whose canvas records the texts drawn on it and which counts its repaints.
class ImagePlotPicture : public platform::Picture {
 public:
  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  // Gives a white image of the new size and carries pen, brush and font over to the new canvas.
  // Negative sizes become 0. The recorded texts are kept, so a test that plots twice has to clear
  // them itself.
  void SetSize(int width, int height) override {
    platform::Pen pen;
    platform::Brush brush;
    platform::Font font;
    if (canvas_) {
      pen = canvas_->pen;
      brush = canvas_->brush;
      font = canvas_->font;
    }
    // The canvas paints into image_, so it has to go before the image it refers to is replaced.
    canvas_.reset();
    image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image_.fill(Qt::white);
    canvas_ = std::make_unique<ImageTextCanvas>(image_, texts);
    canvas_->pen = pen;
    canvas_->brush = brush;
    canvas_->font = font;
  }
  platform::Canvas& GetCanvas() override {
    // The first use creates an empty image, so a canvas exists even before a plot has sized the
    // picture.
    if (!canvas_) SetSize(0, 0);
    return *canvas_;
  }
  void Repaint() override { ++repaints; }
  std::unique_ptr<Picture> CreateCompatible(int width, int height) const override {
    // A plain picture: texts drawn on it are not recorded and its repaints are not counted.
    return std::make_unique<platform::QtPicture>(width, height);
  }

  platform::Color At(int x, int y) { return GetCanvas().Pixel(x, y); }
  // The texts drawn equal to `text`.
  std::vector<ImageText> Find(const std::string& text) const {
    std::vector<ImageText> found;
    for (const ImageText& t : texts) {
      if (t.text == text) found.push_back(t);
    }
    return found;
  }

  std::vector<ImageText> texts;
  int repaints = 0;

 private:
  // Declared before canvas_, so that on destruction the canvas goes first and never outlives its
  // image.
  QImage image_;
  std::unique_ptr<ImageTextCanvas> canvas_;
};

// Amplitude of trace t that maps to colour index 64 + 10 (t - 5) (PlotScale 1, zero level 0).
float ImageTraceAmplitude(int32_t t, int32_t /*s*/) { return static_cast<float>((t - 5) * 320); }
// Index expected for trace t: 24 for trace 1, 64 for trace 5 and 114 for trace 10. Neighbouring
// traces differ by 320 in amplitude and 10 in index, so one index covers 32 amplitude units, and a
// column shifted by one trace shows a different colour.
int32_t ImageTraceColorIndex(int32_t t) { return 64 + 10 * (t - 5); }

// Fixture for plots into a recording picture. A test writes a profile, sets a slot's range and any
// display options, then calls Plot and reads pixels, texts, messages or the global scale values.
// The options are global state, so settings made for one plot still hold for the next one in the
// same test.
class SectionImagePlotTest : public testsupport::DisplayStateTest {
 protected:
  void SetUp() override {
    DisplayStateTest::SetUp();
    // The plot puts its intermediate bitmap dummy1.bmp into this folder, where several tests read
    // it back.
    shell::Globals.ParameterDir = folder_.Path();
    shell::Globals.ProjectDir = folder_.Path();
    // Without axes there are no margins, so the plot area fills the picture and pixel positions
    // need no offset.
    PlotGlobals.ShowAxis = false;
    // A recognisable point-mode scale: entry i holds (i, 255 - i, 7).
    for (int i = 0; i < ColorTableSize; ++i) Palettes.ColorTable.SetEntry(i, platform::RgbColor(i, 255 - i, 7));
  }

  // Writes LINE1.DAT (float samples) and LINE1.PAR: `traces` traces 1 apart from distance 0,
  // `samples` samples `dt` apart from time 0. The header globals describe it afterwards.
  std::string WriteProfile(const std::string& plotMode, int32_t traces = 10, uint16_t samples = 20, float dt = 1,
                           const std::function<float(int32_t, int32_t)>& value = ImageTraceAmplitude,
                           const std::function<void(int32_t, shell::TTraceRecord&)>& header = {}) {
    const std::string path = folder_ / "line1.dat";
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.NumberOfTraces = traces;
    h.HeaderTraceCount = traces;
    h.NumberOfSamples = samples;
    h.DataFormat = 3;
    h.TraceIncrement = 1;
    h.TimeIncrement = dt;
    h.TimeRange = samples * dt;
    h.ProfileDirection = "X";
    h.ProfileConstant = "Y";
    h.XStart = 0;
    h.XEnd = traces - 1;
    h.ProfileStart = 0;
    h.ProfileEnd = traces - 1;
    h.TimeDimension = "ns";
    h.DistanceDimension = "METER";
    h.XAxisText = "DISTANCE [METER]";
    h.YAxisText = "TIME [ns]";
    h.PlotMode = plotMode;
    h.PlotScale = 1;
    h.AmplitudeZeroLevel = 0;
    h.WiggleFill = 100;  // no fill
    // The header is written from the globals to the name derived from the data file, so every
    // field above has to be set before this point.
    h.OutputHeaderFileName = shell::HeaderFileNameFor(path);
    EXPECT_TRUE(shell::WriteFileHeader(false));
    platform::RecordFile file;
    // The record length is asked for without arguments, so it rests on the global header state;
    // the fields above have to be filled in first.
    EXPECT_TRUE(file.Open(path, platform::OpenMode::Create, shell::TraceRecordLength()));
    shell::SampleArray buffer{};
    for (int32_t t = 1; t <= traces; ++t) {
      // Clearing before each trace keeps a marker or coordinate set by `header` for one trace from
      // reaching the next.
      shell::ClearTraceRecord();
      // Samples are counted from 1, as the traces are; element 0 of the buffer stays 0.
      for (int32_t s = 1; s <= samples; ++s) buffer[static_cast<size_t>(s)] = value(t, s);
      // Runs after the clearing and before the write, so that whatever it sets ends up in this
      // trace's record.
      if (header) header(t, shell::Traces.TraceHeader);
      bool failed = false;
      shell::WriteTrace(file, buffer, shell::Traces.TraceHeader, samples, "", 0, failed);
      EXPECT_FALSE(failed);
    }
    file.Close();
    fileName_ = path;
    return path;
  }

  // Writes the distance range to both places that hold it, PlotBlocks and PlotGlobals, so that
  // they agree whichever one is read. The time range is held in PlotGlobals alone.
  static void SetSlot(int32_t slot, float xMin, float xMax, float yMin, float yMax) {
    PlotBlocks.BlockXMin[static_cast<size_t>(slot)] = xMin;
    PlotBlocks.BlockXMax[static_cast<size_t>(slot)] = xMax;
    PlotGlobals.XMinValues[static_cast<size_t>(slot)] = xMin;
    PlotGlobals.XMaxValues[static_cast<size_t>(slot)] = xMax;
    PlotGlobals.YMinValues[static_cast<size_t>(slot)] = yMin;
    PlotGlobals.YMaxValues[static_cast<size_t>(slot)] = yMax;
  }

  // The default host of 104 x 84 gives a plot area of 100 x 80, since 4 pixels are taken off each
  // way. Neither the picture nor the recorded texts are reset here.
  void Plot(int32_t mode = 0, int32_t slot = 1, int32_t hostWidth = 104, int32_t hostHeight = 84) {
    ImageHost host{hostWidth, hostHeight};
    PlotSectionToImage(mode, picture_, host, false, fileName_, slot);
  }

  // The table entry is the colour index plus 1: trace 5 has index 64, which is entry 65 and thus
  // the colour (65, 190, 7).
  static platform::Color IndexColor(int32_t index) { return Palettes.ColorTable.Entry(index + 1); }

  // A point-mode profile in slot 1 (distances 0 to 9.5, times 0 to 19.5) and one pick being
  // edited at distance 4, drawn in red crosses.
  void SetUpOneEditedPick(double time, int32_t code = 0) {
    WriteProfile("Pointmode");
    SetSlot(1, 0, 9.5F, 0, 19.5F);
    shell::Globals.SymbolFont.size = 24;
    shell::Globals.SymbolFont.style = 0;
    picks::PickSetGlobals& p = picks::PickSets;
    // Red does not occur in the palette set up above, whose blue part is 7 throughout, so red
    // pixels can be counted as the mark.
    p.ActLineGraph.LineGraphHeader.PickColor = static_cast<int32_t>(platform::clRed);
    p.ActLineGraph.LineGraphValues.resize(1);
    p.ActLineGraph.LineGraphValues[0].Distance = 4;
    p.ActLineGraph.LineGraphValues[0].Time = time;
    p.ActLineGraph.LineGraphValues[0].Code = code;
    // The count is kept apart from the vector's size, and the two have to agree.
    p.ActLineGraphPointCount = 1;
  }

  platform::testsupport::TempFolder folder_;
  std::string fileName_;
  ImagePlotPicture picture_;
};

// One byte per pixel, with each row padded to a multiple of 4 bytes. 40001 columns become 40004,
// and times 25000 rows that is 1,000,100,000 bytes, just over the limit. 65500 x 65500 is
// 4,290,250,000, too much for a signed 32-bit number, which could wrap and seem to fit.
TEST_F(SectionImagePlotTest, PointBitmapSizeIsCountedIn64Bits) {
  EXPECT_TRUE(PointBitmapGeometryOf(40000, 25000, false).Fits()) << "exactly 1,000,000,000 bytes";
  const PointBitmapGeometry over = PointBitmapGeometryOf(40001, 25000, false);
  EXPECT_EQ(over.Stride, 40004);
  EXPECT_FALSE(over.Fits());
  const PointBitmapGeometry huge = PointBitmapGeometryOf(65500, 65500, true);
  EXPECT_EQ(huge.Size, int64_t{65500} * 65500);
  EXPECT_FALSE(huge.Fits());
  // Rotation exchanges the sides before the padding: 5 x 22 becomes 22 wide and 5 high, and the 22
  // is padded to 24.
  const PointBitmapGeometry rotated = PointBitmapGeometryOf(5, 22, true);
  EXPECT_EQ(rotated.Width, 22);
  EXPECT_EQ(rotated.Height, 5);
  EXPECT_EQ(rotated.Stride, 24);
}

TEST_F(SectionImagePlotTest, PointModeFillsTheHostAtRelativeScales) {
  WriteProfile("Pointmode");
  SetSlot(1, 0, 9.5F, 0, 19.5F);
  struct Case {
    float xScale, yScale;
    int width, height;
  };
  // Scales multiply the 100 x 80 area, so 2 and 0.5 give 200 x 40. Scales of 0 and -1 are both
  // treated as 1.
  for (const Case& c : {Case{1, 1, 100, 80}, Case{2, 0.5F, 200, 40}, Case{0, -1, 100, 80}}) {
    PlotGlobals.XScale = c.xScale;
    PlotGlobals.YScale = c.yScale;
    Plot();
    ASSERT_EQ(picture_.Width(), c.width);
    ASSERT_EQ(picture_.Height(), c.height);
    EXPECT_TRUE(prompter_.Messages().empty());
    const int columnWidth = c.width / 10;
    for (int t = 1; t <= 10; ++t) {
      // Probes the middle of each trace's column, where stretching cannot mix in a neighbour: at
      // width 100, trace 3 covers pixels 20 to 29 and is read at 25.
      EXPECT_EQ(picture_.At((t - 1) * columnWidth + columnWidth / 2, c.height / 2), IndexColor(ImageTraceColorIndex(t)))
          << "trace " << t << " at scale " << c.xScale;
    }
    // Ten traces need a row stride of 12 bytes; the units per pixel follow the plot area.
    EXPECT_FLOAT_EQ(PlotGlobals.XStretchFactor, static_cast<float>(c.width) / 12);
    EXPECT_FLOAT_EQ(PlotGlobals.YStretchFactor, static_cast<float>(c.height) / 20);
    EXPECT_FLOAT_EQ(PlotGlobals.XUnitsPerPixel[1], 9.5F / static_cast<float>(c.width));
    EXPECT_FLOAT_EQ(PlotGlobals.YUnitsPerPixel[1], 19.5F / static_cast<float>(c.height));
  }
  EXPECT_EQ(PlotGlobals.XScale, 1) << "a scale <= 0 became 1";
  QImage dummy;
  // The file holds the data before stretching, one pixel per trace and sample, hence 10 x 20
  // whatever the scale of the last plot.
  ASSERT_TRUE(dummy.load(QString::fromStdString(folder_ / "dummy1.bmp"), "BMP"));
  EXPECT_EQ(dummy.width(), 10);
  EXPECT_EQ(dummy.height(), 20);
  EXPECT_EQ(dummy.format(), QImage::Format_Indexed8);
}

// Distance 2.5 lies between trace 3 at 2 and trace 4 at 3, and the plot begins with trace 3. The
// five traces share 100 pixels, so column i is 20 wide, is centred at (i - 1) * 20 + 10 and shows
// trace i + 2.
TEST_F(SectionImagePlotTest, RangeStartingBetweenTracesBeginsWithTheTraceBeforeIt) {
  WriteProfile("Pointmode");
  SetSlot(3, 2.5F, 6.5F, 0, 19.5F);  // traces 3..7
  Plot(0, 3);
  ASSERT_TRUE(prompter_.Messages().empty());
  EXPECT_FLOAT_EQ(PlotGlobals.XStretchFactor, 100.0F / 8) << "five traces, stride 8";
  EXPECT_FLOAT_EQ(PlotGlobals.XUnitsPerPixel[3], 4.0F / 100);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(picture_.At((i - 1) * 20 + 10, 40), IndexColor(ImageTraceColorIndex(i + 2))) << "column " << i;
  }
}

TEST_F(SectionImagePlotTest, PixelModeGivesEachTraceXPixelScaleColumns) {
  WriteProfile("Pointmode");
  SetSlot(1, 0, 9.5F, 0, 19.5F);
  PlotGlobals.ShowAxis = true;  // margins 50 left, 40 top
  PlotGlobals.PixelsPerTrace = true;
  PlotGlobals.XPixelScale = 3;
  PlotGlobals.YPixelScale = 2;
  PlotGlobals.Rotate90Degree = true;
  // The host is smaller than the picture on purpose: in pixel mode the size comes from the data,
  // 10 traces x 3 = 30 and 20 samples x 2 = 40 pixels, plus the margins.
  Plot(0, 1, 30, 30);
  ASSERT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(picture_.Width(), 50 + 30);
  EXPECT_EQ(picture_.Height(), 40 + 40);
  // Pixel mode switches the rotation off in the global option itself, so it stays off for later
  // plots.
  EXPECT_FALSE(PlotGlobals.Rotate90Degree);
  EXPECT_FLOAT_EQ(PlotGlobals.XStretchFactor, 3);
  EXPECT_FLOAT_EQ(PlotGlobals.XUnitsPerPixel[1], 9.5F / 30) << "the plot area, not the row padding";
  EXPECT_FLOAT_EQ(PlotGlobals.YUnitsPerPixel[1], 19.5F / 40);
  for (int t = 1; t <= 10; ++t) {
    // The middle one of the trace's three columns: trace 4 covers 59 to 61 and is read at 60.
    EXPECT_EQ(picture_.At(50 + 3 * (t - 1) + 1, 60), IndexColor(ImageTraceColorIndex(t))) << "trace " << t;
  }
}

TEST_F(SectionImagePlotTest, WiggleModeDrawsEachTraceAtItsPosition) {
  // With zero amplitude a wiggle is a straight vertical line, so each trace can be looked for at
  // one exact column.
  WriteProfile("Wigglemode", 10, 20, 1, [](int32_t, int32_t) { return 0.0F; });
  SetSlot(1, 0, 9.5F, 0, 19.5F);
  PlotGlobals.ShowWiggle = true;
  PlotGlobals.WiggleColor = platform::clBlack;
  Plot();
  ASSERT_TRUE(prompter_.Messages().empty());
  ASSERT_EQ(picture_.Width(), 100);
  for (int t = 2; t <= 9; ++t) {
    // The plot shows 9.5 units over 100 pixels, or 0.095 per pixel. Trace 5 at distance 4 falls on
    // 42.1, hence column 42. Lines are about 10.5 pixels apart, so 4 pixels further on the paper
    // has to be white.
    const int x = static_cast<int>(std::nearbyint((t - 1) / 0.095));
    EXPECT_EQ(picture_.At(x, 40), platform::clBlack) << "trace " << t;
    EXPECT_EQ(picture_.At(x + 4, 40), platform::clWhite) << "between traces " << t << " and " << t + 1;
  }
  QImage dummy;
  ASSERT_TRUE(dummy.load(QString::fromStdString(folder_ / "dummy1.bmp"), "BMP")) << "a copy of the plot area";
  // The copy is one pixel larger each way than the 100 x 80 plot area.
  EXPECT_EQ(dummy.width(), 101);
  EXPECT_EQ(dummy.height(), 81);
  EXPECT_EQ(dummy.pixel(static_cast<int>(std::nearbyint(4 / 0.095)), 40), qRgb(0, 0, 0));

  // In pixel mode the traces stand XPixelScale pixels apart; every second with NthTrace 2.
  picture_.texts.clear();
  PlotGlobals.PixelsPerTrace = true;
  PlotGlobals.XPixelScale = 4;
  PlotGlobals.NthTrace = 2;
  PlotGlobals.FirstTrace = 3;  // beyond NthTrace: back to 1
  Plot();
  // 10 traces x 4 pixels; the width of the host no longer matters.
  ASSERT_EQ(picture_.Width(), 40);
  EXPECT_EQ(PlotGlobals.FirstTrace, 1);
  const float perPixel = PlotGlobals.XUnitsPerPixel[1];
  EXPECT_FLOAT_EQ(perPixel, 9.5F / 40);
  for (int t = 1; t <= 10; ++t) {
    const int x = static_cast<int>(std::nearbyint((t - 1) / perPixel));
    // Starting from trace 1 with a step of 2, the odd traces are drawn and the columns of the even
    // ones stay white.
    EXPECT_EQ(picture_.At(x, 10) == platform::clBlack, t % 2 == 1) << "trace " << t;
  }
}

TEST_F(SectionImagePlotTest, AxesShowTheSlotsRangesAtTheirIncrements) {
  WriteProfile("Pointmode", 10, 20, 10);
  SetSlot(1, 0, 9.5F, 0, 195);
  PlotGlobals.ShowAxis = true;
  PlotOptionControls.Exists = true;
  // Fixed increments pin down which numbers are written, so each label can be found by its text.
  PlotOptionControls.ManualAxisIncrements.Checked = true;
  PlotGlobals.AxisIncrementX[1] = 2;
  PlotGlobals.AxisIncrementY[1] = 50;
  Plot(0, 1, 404, 304);
  ASSERT_TRUE(prompter_.Messages().empty());
  // Plot area 50..400 x 40..300.
  const double xPerPixel = 9.5 / 350;
  const double yPerPixel = 195.0 / 260;
  for (int v : {0, 2, 4, 6, 8}) {
    const std::vector<ImageText> labels = picture_.Find(std::to_string(v));
    // The text "0" can stand on both axes; a position above the plot area picks the distance
    // label.
    const auto top = std::find_if(labels.begin(), labels.end(), [](const ImageText& t) { return t.y < 40; });
    ASSERT_NE(top, labels.end()) << v;
    // For distance 4 this is 4 / (9.5 / 350) = 147.4, rounded to 147, so the label is centred on
    // column 197.
    EXPECT_EQ(top->CentreX(), 50 + static_cast<int>(std::nearbyint(v / xPerPixel))) << v;
  }
  for (int v : {50, 100, 150}) {
    const std::vector<ImageText> labels = picture_.Find(std::to_string(v));
    ASSERT_EQ(labels.size(), 1u) << v;
    EXPECT_LT(labels[0].x, 50);
    // Time 100 lies 100 / 0.75 = 133.3 pixels down, which puts the label's centre on row 173.
    EXPECT_EQ(labels[0].CentreY(), 40 + static_cast<int>(std::nearbyint(v / yPerPixel))) << v;
  }
  EXPECT_TRUE(picture_.Find("DISTANCE [METER]").size() == 1);
  EXPECT_EQ(picture_.At(10, 10), platform::clWhite) << "the margins are white";

  // Slot 2 lies over slot 1 without a split and gets no axes.
  SetSlot(2, 0, 9.5F, 0, 195);
  // Texts pile up across plots, so without clearing the labels of slot 1 would be taken for those
  // of slot 2.
  picture_.texts.clear();
  Plot(0, 2, 404, 304);
  EXPECT_TRUE(picture_.texts.empty());
  // With a split the second slot has a place of its own, and the same call now draws its axes.
  PlotGlobals.VerticalSplit = true;
  Plot(0, 2, 404, 304);
  EXPECT_FALSE(picture_.texts.empty());
}

TEST_F(SectionImagePlotTest, RotatedImageRunsTheDistanceDownFromTheFirstTraceAtTheTop) {
  WriteProfile("Pointmode", 10, 20, 10);
  SetSlot(1, 0, 9.5F, 0, 195);
  PlotGlobals.ShowAxis = true;
  PlotGlobals.Rotate90Degree = true;
  PlotOptionControls.Exists = true;
  PlotOptionControls.ManualAxisIncrements.Checked = true;
  PlotGlobals.AxisIncrementX[1] = 2;
  PlotGlobals.AxisIncrementY[1] = 50;
  Plot(0, 1, 404, 304);
  ASSERT_TRUE(prompter_.Messages().empty());
  // Plot area 50..400 x 40..300: distances down its 260 rows, times across its 350 columns.
  const double xPerPixel = 9.5 / 260;
  const double yPerPixel = 195.0 / 350;
  EXPECT_FLOAT_EQ(PlotGlobals.XUnitsPerPixel[1], static_cast<float>(xPerPixel));
  EXPECT_FLOAT_EQ(PlotGlobals.YUnitsPerPixel[1], static_cast<float>(yPerPixel));
  for (int t : {1, 10}) {
    // Ten traces share 260 rows, 26 each. Trace 1 is read at row 53, the middle of the first band,
    // and trace 10 at row 287.
    EXPECT_EQ(picture_.At(225, 40 + (t - 1) * 26 + 13), IndexColor(ImageTraceColorIndex(t))) << "trace " << t;
  }
  for (int v : {2, 4, 6, 8}) {
    const std::vector<ImageText> labels = picture_.Find(std::to_string(v));
    const auto left = std::find_if(labels.begin(), labels.end(), [](const ImageText& t) { return t.x < 50; });
    ASSERT_NE(left, labels.end()) << v;
    EXPECT_EQ(left->CentreY(), 40 + static_cast<int>(std::nearbyint(v / xPerPixel))) << v;
  }
  for (int v : {50, 100, 150}) {
    const std::vector<ImageText> labels = picture_.Find(std::to_string(v));
    ASSERT_EQ(labels.size(), 1u) << v;
    EXPECT_LT(labels[0].y, 40);
    // Time 100 gives 100 / (195 / 350) = 179.5, just below the half, so it rounds to 179 and
    // column 229.
    EXPECT_EQ(labels[0].CentreX(), 50 + static_cast<int>(std::nearbyint(v / yPerPixel))) << v;
  }
}

TEST_F(SectionImagePlotTest, LinearDepthAxisFromTheDepthAxisVelocity) {
  WriteProfile("Pointmode", 10, 20, 10);
  SetSlot(1, 0, 9.5F, 0, 195);
  PlotGlobals.ShowAxis = true;
  PlotGlobals.DepthAxis = true;  // right margin 50 as well
  PlotGlobals.DepthAxisVelocity = 0.1F;  // m/ns: depth = 0.05 x time
  PlotOptionControls.Exists = true;
  PlotOptionControls.ManualAxisIncrements.Checked = true;
  PlotGlobals.AxisIncrementY[1] = 50;
  PlotGlobals.AxisIncrementZ = 2;
  // The host is 50 pixels wider than in the other axis tests, to make up for the right margin; the
  // plot area is again 350 x 260.
  Plot(0, 1, 454, 304);
  ASSERT_TRUE(prompter_.Messages().empty());
  ASSERT_EQ(picture_.Width(), 450);
  // The signal travels down and back, so depth is half the velocity times time. One row is 0.75 ns
  // or 0.0375 m, and depth 2 lies 53 rows down, at row 93.
  const double depthPerPixel = 0.05 * 195.0 / 260;
  for (int v : {2, 4, 6, 8}) {
    std::vector<ImageText> labels = picture_.Find(std::to_string(v));
    // Depth and distance labels may share a text; a place beyond column 400, the right edge of the
    // plot area, selects the depth axis.
    const auto right = std::find_if(labels.begin(), labels.end(), [](const ImageText& t) { return t.x > 400; });
    ASSERT_NE(right, labels.end()) << v;
    EXPECT_EQ(right->CentreY(), 40 + static_cast<int>(std::nearbyint(v / depthPerPixel))) << v;
  }
}

TEST_F(SectionImagePlotTest, NonLinearDepthAxisTakesItsDepthsFromTheVelocityModel) {
  WriteProfile("Pointmode", 10, 20, 10);
  SetSlot(1, 0, 9.5F, 0, 195);
  // The model's 0.05 m/ns, not the depth-axis velocity, places the depths: 1 m every 40 ns.
  PlotGlobals.DepthAxisModelFile = folder_.Write("model.vel", "slow\nMETER\n0 0\n0 0.05\n100 0.05\n");
  PlotGlobals.ShowAxis = true;
  PlotGlobals.DepthAxis = true;
  PlotGlobals.DepthAxisVelocity = 0.1F;
  PlotOptionControls.Exists = true;
  PlotOptionControls.NonLinearDepthAxis.Checked = true;
  Plot(0, 1, 454, 304);
  ASSERT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const double timePerPixel = 195.0 / 260;
  // At 0.05 m/ns a metre takes 2 / 0.05 = 40 ns, or 53 rows. The depth-axis velocity of 0.1 would
  // put the first label only 27 rows down, so the rows show which velocity was used. Four metres
  // need 160 ns and still fit into the 195 shown.
  for (int depth = 1; depth <= 4; ++depth) {
    const std::vector<ImageText> labels = picture_.Find(std::to_string(depth));
    const auto right = std::find_if(labels.begin(), labels.end(), [](const ImageText& t) { return t.x > 400; });
    ASSERT_NE(right, labels.end()) << depth;
    EXPECT_EQ(right->CentreY(), 40 + static_cast<int>(std::nearbyint(40 * depth / timePerPixel))) << depth;
  }
  EXPECT_EQ(picture_.Find("DEPTH [METER] based on MODEL.VEL").size(), 1u);

  // A slow layer over a fast one: the first ten metres take far more time than the next ten.
  PlotGlobals.DepthAxisModelFile =
      folder_.Write("layers.vel", "layers\nMETER\n0 0\n0 0.05\n2 0.05\n2.01 0.5\n100 0.5\n");
  picture_.texts.clear();
  Plot(0, 1, 454, 304);
  std::vector<int> rows;
  for (const char* depth : {"0", "10", "20"}) {
    const std::vector<ImageText> labels = picture_.Find(depth);
    const auto right = std::find_if(labels.begin(), labels.end(), [](const ImageText& t) { return t.x > 400; });
    ASSERT_NE(right, labels.end()) << depth;
    rows.push_back(right->CentreY());
  }
  // The first ten metres take about 80 ns for the slow 2 m and 32 ns for the rest, together 112;
  // the next ten take 40. That is about 149 rows against 53, well above the factor 2. An axis with
  // evenly spaced depths would fail here.
  EXPECT_GT(rows[1] - rows[0], 2 * (rows[2] - rows[1]));
}

TEST_F(SectionImagePlotTest, TraceHeaderAxisUsesTheStateTheImagePlotLeft) {
  WriteProfile("Pointmode", 10, 20, 10, ImageTraceAmplitude, [](int32_t t, shell::TTraceRecord& h) {
    // Coordinates that grow by 100 per trace tell from the label alone which trace's header was
    // read.
    h.RecX = 100.0 * t;
    h.RecY = 7;
  });
  SetSlot(1, 0, 9.5F, 0, 195);
  shell::GlobalSettings.PickDecimalPlaces = 0;
  shell::GlobalSettings.PickPlaces = 0;
  PlotGlobals.ShowAxis = true;
  PlotOptionControls.Exists = true;
  PlotOptionControls.ManualAxisIncrements.Checked = true;
  PlotGlobals.AxisIncrementX[1] = 2;
  // This plot has to come first: it leaves the margins and the units per pixel that the axis call
  // below takes from PlotGlobals.
  Plot(0, 1, 404, 304);
  // Drops the labels of the plot itself, so that the list compared below holds the header axis
  // alone.
  picture_.texts.clear();
  DrawTraceHeaderAxis(picture_.GetCanvas(), fileName_,
                      {.X0 = PlotGlobals.PlotMarginLeft,
                       .Y0 = PlotGlobals.PlotMarginTop,
                       .Width = 350,
                       .Height = 260,
                       .XMin = PlotBlocks.BlockXMin[1],
                       .XPerPixel = PlotGlobals.XUnitsPerPixel[1],
                       .LabelIncrement = PlotGlobals.AxisIncrementX[1],
                       .AtTheTop = true});
  std::vector<std::string> texts;
  for (const ImageText& t : picture_.texts) texts.push_back(t.text);
  // Labels stand at distances 0, 2, 4, 6 and 8, which are traces 1, 3, 5, 7 and 9.
  EXPECT_EQ(texts, (std::vector<std::string>{"100/7", "300/7", "500/7", "700/7", "900/7"}));
}

TEST_F(SectionImagePlotTest, CommentMarkersAndTraceJumpMarkers) {
  // Marker 101 stands for the first line of this file and 102 for the second.
  folder_.Write("COMMENT.FIL", "bridge\r\nculvert\r\n");
  WriteProfile("Pointmode", 10, 20, 1, ImageTraceAmplitude, [](int32_t t, shell::TTraceRecord& h) {
    if (t == 4) h.Marker = 101;
    if (t == 7) h.Marker = 5;  // a plain marker: only with FormatMarkerMode 1
    if (t == 10) h.Marker = 102;
  });
  SetSlot(1, 0, 9.5F, 0, 19.5F);
  PlotGlobals.ShowMarker = true;
  Plot();
  ASSERT_TRUE(prompter_.Messages().empty());
  const std::vector<ImageText> bridge = picture_.Find("bridge");
  ASSERT_EQ(bridge.size(), 1u);
  EXPECT_EQ(picture_.Find("culvert").size(), 1u);
  // Trace 4 lies at distance 3, and 3 / 0.095 = 31.6 rounds to column 32. One pixel is allowed for
  // halving the text width.
  EXPECT_NEAR(bridge[0].CentreX(), std::nearbyint(3 / 0.095), 1);
  const int plainX = static_cast<int>(std::nearbyint(6 / 0.095));
  EXPECT_NE(picture_.At(plainX, 3), PlotGlobals.WiggleColor) << "no box without FormatMarkerMode 1";

  // Listed trace jumps count from the first trace of the plot and use the trace header read last
  // (trace 10's).
  PlotGlobals.ShowMarker = false;
  PlotHost.ShowTraceJumpMarkers = true;
  shell::EditValues.Count = 2;
  shell::EditValues.TraceNumbers[1] = 2;   // trace 5 of the file
  shell::EditValues.TraceNumbers[2] = 12;  // beyond the file
  // The plot now starts at distance 3, which is trace 4, so listed number 2 means trace 5.
  SetSlot(1, 3, 9.5F, 0, 19.5F);
  PlotGlobals.EnergyDecay = true;  // borrows the table's gain columns, keeps the list
  picture_.texts.clear();
  Plot();
  // The gain columns are borrowed for the duration of the plot; the caller's list has to come back
  // with its length intact.
  EXPECT_EQ(shell::EditValues.Count, 2);
  // The marker takes its text from trace 10's header, whose code 102 is "culvert", although it
  // stands at trace 5.
  const std::vector<ImageText> culvert = picture_.Find("culvert");
  ASSERT_EQ(culvert.size(), 1u) << "trace 12 is not in the file";
  // Trace 5 is one unit right of the plot's start at distance 3; with 6.5 units over 100 pixels
  // that is column 15.
  EXPECT_NEAR(culvert[0].CentreX(), std::nearbyint((5 - 1 - 3) / (6.5 / 100)), 1);
  PlotHost.ShowTraceJumpMarkers = false;
}

TEST_F(SectionImagePlotTest, ModeThreeTakesSlotFivesTimeRangeNeverRepaintsAndLeavesTheDummyFile) {
  WriteProfile("Pointmode");
  SetSlot(1, 0, 9.5F, 0, 19.5F);
  SetSlot(5, 0, 9.5F, 5, 14.5F);
  Plot(0);
  EXPECT_GT(picture_.repaints, 0);
  // The mode 0 plot has counted repaints; starting from 0 makes the check below speak for mode 3
  // alone.
  picture_.repaints = 0;
  Plot(3);
  EXPECT_EQ(picture_.repaints, 0);
  // Slot 5's times are copied over those of the plotted slot, so slot 1's earlier range of 0 to
  // 19.5 is lost after such a plot.
  EXPECT_EQ(PlotGlobals.YMinValues[1], 5);
  EXPECT_EQ(PlotGlobals.YMaxValues[1], 14.5F);
  EXPECT_FLOAT_EQ(PlotGlobals.YUnitsPerPixel[1], 9.5F / 80);
  for (int t = 1; t <= 10; ++t) {
    EXPECT_EQ(picture_.At((t - 1) * 10 + 5, 40), IndexColor(ImageTraceColorIndex(t))) << "trace " << t;
  }
  QImage dummy;
  ASSERT_TRUE(dummy.load(QString::fromStdString(folder_ / "dummy1.bmp"), "BMP"));
  // Times 5 to 14.5 hold ten samples, so a file written by the mode 3 plot would be 10 rows high.
  EXPECT_EQ(dummy.height(), 20) << "the file still holds the 20 samples of the mode 0 plot";
  Plot(10);
  EXPECT_EQ(picture_.repaints, 0);
}

// Amplitudes of many colours that differ from trace to trace and from sample to sample.
float VariedAmplitude(int32_t t, int32_t s) { return static_cast<float>((t * 7 + s * 13) % 64 * 64 - 2048); }

// Every pixel of the picture, row by row.
std::vector<platform::Color> PixelsOf(ImagePlotPicture& picture) {
  std::vector<platform::Color> pixels;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) pixels.push_back(picture.At(x, y));
  }
  return pixels;
}

// The magnifier's plot: slot 6 at distances xMin .. xMax, times 0 .. 19.5 from slot 5.
std::vector<platform::Color> PlotSlotSix(ImagePlotPicture& picture, std::string& fileName, float xMin, float xMax,
                                         PointColumnCache* columns) {
  // The distances come from slot 6 itself, but mode 3 takes the times from slot 5, so that slot is
  // the one to fill in. Passing null for `columns` reads every trace from the file, which gives
  // the reference picture for the cached plots.
  PlotBlocks.BlockXMin[6] = xMin;
  PlotBlocks.BlockXMax[6] = xMax;
  PlotGlobals.YMinValues[5] = 0;
  PlotGlobals.YMaxValues[5] = 19.5F;
  ImageHost host{104, 84};
  PlotSectionToImage(3, picture, host, false, fileName, 6, columns);
  return PixelsOf(picture);
}

TEST_F(SectionImagePlotTest, KeptColumnsGiveThePixelsOfAPlotReadAnew) {
  WriteProfile("Pointmode", 40, 20, 1, VariedAmplitude);
  PlotGlobals.ShowAxis = true;
  // A settling time of 0 lets columns be kept at once; otherwise the profile, written a moment
  // ago, would count as still changing.
  PointColumnCache columns(PointColumnCache::kDefaultMaxBytes, std::chrono::milliseconds(0));
  PlotSlotSix(picture_, fileName_, 0, 19.5F, &columns);
  // Distances 0 to 19.5 cover traces 1 to 20, so exactly these are expected to be held.
  EXPECT_TRUE(columns.Holds(1));
  EXPECT_TRUE(columns.Holds(20));
  EXPECT_FALSE(columns.Holds(21));
  // Ranges overlapping the kept traces, before the file and beyond it.
  for (const auto& [xMin, xMax] : {std::pair{10.0F, 29.5F}, std::pair{-5.0F, 14.5F}, std::pair{30.0F, 49.5F}}) {
    // The cached plot runs first: it finds some traces kept from earlier ranges and has to read
    // the others, so joining both kinds is tested as well.
    const std::vector<platform::Color> kept = PlotSlotSix(picture_, fileName_, xMin, xMax, &columns);
    EXPECT_TRUE(prompter_.Messages().empty());
    EXPECT_EQ(kept, PlotSlotSix(picture_, fileName_, xMin, xMax, nullptr)) << xMin;
  }
  EXPECT_TRUE(columns.Holds(40));
  // The plot of the magnifier equals that of the section view, margins and axes included.
  SetSlot(1, 30, 49.5F, 0, 19.5F);
  Plot(0);
  EXPECT_EQ(PixelsOf(picture_), PlotSlotSix(picture_, fileName_, 30, 49.5F, &columns));
}

TEST_F(SectionImagePlotTest, KeptColumnsFollowTheFileThePaletteAndTheDisplay) {
  struct Case {
    const char* change;
    std::function<void()> make;
  };
  // Each change has to alter the picture by itself. Trace 1, sample 1 has amplitude 20 * 64 - 2048
  // = -768, which is index 40 and so table entry 41, the one the palette case blackens. In the
  // rewritten profile each trace holds the values of its right neighbour.
  const Case cases[] = {
      {"profile written anew",
       [this] {
         // The old file stays while the new one is written, as a processing step leaves it.
         std::filesystem::rename(fileName_, folder_ / "old.dat");
         WriteProfile("Pointmode", 40, 20, 1, [](int32_t t, int32_t s) { return VariedAmplitude(t + 1, s); });
       }},
      {"palette", [] { Palettes.ColorTable.SetEntry(41, platform::clBlack); }},
      {"trace normalisation", [] { PlotGlobals.TraceNormalize = true; }},
  };
  for (const Case& c : cases) {
    WriteProfile("Pointmode", 40, 20, 1, VariedAmplitude);
    // Switched off before the first plot, so that the third case really changes something by
    // turning it on.
    PlotGlobals.TraceNormalize = false;
    PointColumnCache columns(PointColumnCache::kDefaultMaxBytes, std::chrono::milliseconds(0));
    const std::vector<platform::Color> before = PlotSlotSix(picture_, fileName_, 0, 19.5F, &columns);
    c.make();
    const std::vector<platform::Color> after = PlotSlotSix(picture_, fileName_, 0, 19.5F, &columns);
    // Guards the comparison below: if the change did not show in the picture, stale columns would
    // pass it too.
    EXPECT_NE(after, before) << c.change;
    EXPECT_EQ(after, PlotSlotSix(picture_, fileName_, 0, 19.5F, nullptr)) << c.change;
  }
}

TEST_F(SectionImagePlotTest, ColumnsOfAProfileChangedWithinTheSettlingTimeAreNotKept) {
  WriteProfile("Pointmode", 40, 20, 1, VariedAmplitude);
  // With an hour to settle, a profile written just now is too young for its columns to be kept.
  PointColumnCache columns(PointColumnCache::kDefaultMaxBytes, std::chrono::hours(1));
  PlotSlotSix(picture_, fileName_, 0, 19.5F, &columns);
  EXPECT_FALSE(columns.Holds(1)) << "a change within the next moments might leave the file's stamp as it is";
  // Rewritten in place at once, with the same size.
  WriteProfile("Pointmode", 40, 20, 1, [](int32_t t, int32_t s) { return VariedAmplitude(t + 1, s); });
  EXPECT_EQ(PlotSlotSix(picture_, fileName_, 0, 19.5F, &columns), PlotSlotSix(picture_, fileName_, 0, 19.5F, nullptr));
}

TEST_F(SectionImagePlotTest, PicksBeingEditedAndExportPickFiles) {
  SetUpOneEditedPick(10);
  picks::PickSetGlobals& p = picks::PickSets;
  const int x = static_cast<int>(std::nearbyint(4 / 0.095));
  // Time 10 at 19.5 / 80 ns per row is row 41, and x above is column 42.
  const int y = static_cast<int>(std::nearbyint(10 / (19.5 / 80)));
  // Counts red pixels in the 7 x 7 square around the expected point, which tolerates the shape of
  // the cross.
  auto redNear = [&] {
    int n = 0;
    for (int dy = -3; dy <= 3; ++dy) {
      for (int dx = -3; dx <= 3; ++dx) n += picture_.At(x + dx, y + dy) == platform::clRed ? 1 : 0;
    }
    return n;
  };
  Plot(1);
  EXPECT_EQ(redNear(), 0) << "mode 1 draws only pick files";
  Plot(2);
  EXPECT_GT(redNear(), 3) << "a cross at the pick";

  // Mode 1: the chosen pick file made on LINE1.DAT is loaded and drawn; others are not.
  const picks::LineGraphValueRecord pick = p.ActLineGraph.LineGraphValues[0];
  auto writePickFile = [&](const std::string& name, const std::string& dataName) {
    picks::LineGraphHeaderRecord header;
    header.CorrDataFileName = dataName;
    header.NoOfPoints = 1;
    header.PickColor = static_cast<int32_t>(platform::clRed);
    platform::BinaryFile file;
    EXPECT_TRUE(file.Open(folder_ / name, platform::OpenMode::Create));
    // A pick file is the header record followed directly by its points, as many as NoOfPoints
    // says.
    file.Write(&header, sizeof header);
    file.Write(&pick, sizeof pick);
    file.Close();
    return folder_ / name;
  };
  // With the edited pick gone, any red found below has to come from a file.
  p = {};
  PlotHost.ShowPicksBox = true;
  PlotHost.ChosenPickFiles = {writePickFile("OTHER.PCK", "OTHERPROFILENAME.DAT")};
  Plot(1);
  EXPECT_EQ(redNear(), 0);
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<ShownMessage>{{MessageKind::Information,
                                        "no pickfile fits - maybe the datafilename is too big - only 20 characters "
                                        "incl file extension allowed"}}));
  prompter_.Clear();
  // The file that does not fit stays in the list; one that fits is enough to suppress the message.
  PlotHost.ChosenPickFiles.push_back(writePickFile("LINE1.PCK", "LINE1.DAT"));
  Plot(1);
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_GT(redNear(), 3);
  EXPECT_EQ(p.ActLineGraphPointCount, 1);
  PlotHost.ShowPicksBox = false;
  PlotHost.ChosenPickFiles.clear();
}

// The marks of the plotted picks at their reduced times and, with the pick codes in use, in the
// layer-show colour of their code.
TEST_F(SectionImagePlotTest, PickMarksTakeTheReductionVelocityAndTheLayerShowColours) {
  // Code 101 takes the colour of layer 1, set below, in place of the pick's own red.
  SetUpOneEditedPick(14, 101);
  PlotGlobals.UseReductionVelocity = true;
  PlotGlobals.DepthAxisVelocity = 2;  // m/ns, the profile's unit: 14 - 4 / 2 = 12 ns
  const platform::Color layerColour = platform::RgbColor(0, 160, 0);
  shell::LayerShow.LayerShowColors[1] = layerColour;
  shell::GlobalSettings.PickUseCode = true;
  shell::GlobalSettings.PickUseLayerShowColors = true;
  const int x = static_cast<int>(std::nearbyint(4 / 0.095));
  // Times 12 and 14 fall on rows 49 and 57. Squares reaching 3 rows either way do not overlap, so
  // a mark at one time cannot be counted for the other.
  const auto marked = [&](double time, platform::Color colour) {
    const int y = static_cast<int>(std::nearbyint(time / (19.5 / 80)));
    int n = 0;
    for (int dy = -3; dy <= 3; ++dy) {
      for (int dx = -3; dx <= 3; ++dx) n += picture_.At(x + dx, y + dy) == colour ? 1 : 0;
    }
    return n > 3;
  };
  Plot(2);
  EXPECT_TRUE(marked(12, layerColour));
  EXPECT_FALSE(marked(14, layerColour));
  shell::GlobalSettings.PickUseLayerShowColors = false;
  PlotGlobals.UseReductionVelocity = false;
  Plot(2);
  EXPECT_TRUE(marked(14, platform::clRed));
  EXPECT_FALSE(marked(12, platform::clRed));
}

TEST_F(SectionImagePlotTest, ModeOneDrawsTheIsolinesOfThePlotOptions) {
  WriteProfile("Pointmode");
  SetSlot(1, 0, 9.5F, 0, 19.5F);
  shell::Globals.SymbolFont.color = platform::clBlue;
  shell::Globals.SymbolFont.style = 0;
  PlotOptionControls.Exists = true;
  PlotOptionControls.ShowIsolines.Checked = true;
  PlotOptionControls.IsolinesIncrementEdit.Text = "400";
  PlotOptionControls.IsolinesStartEdit.Text = "-1000";
  PlotOptionControls.IsolinesEndEdit.Text = "1000";
  // Counts along a single row: the amplitude is the same down each trace, so every isoline is
  // vertical and adds one pixel.
  auto bluePixels = [&] {
    int n = 0;
    for (int x = 0; x < picture_.Width(); ++x) n += picture_.At(x, 40) == platform::clBlue ? 1 : 0;
    return n;
  };
  Plot(0);
  // The options are already set here, so it is the plot mode that decides whether isolines appear.
  EXPECT_EQ(bluePixels(), 0);
  Plot(1);
  // Levels -1000, -600, -200, 200, 600, 1000 (traces run -1280, -960, ... in steps of 320): one
  // vertical line each, except -200 and 200, whose cells touch the zero trace 5 and are left out.
  EXPECT_EQ(bluePixels(), 4);
  PlotOptionControls.IsolinesIncrementEdit.Text = "";
  Plot(1);
  EXPECT_EQ(bluePixels(), 0) << "no level step";
}

TEST_F(SectionImagePlotTest, FailuresEndThePlotWithTheirMessage) {
  struct Case {
    std::string what;
    std::function<void()> setUp;
    int hostWidth, hostHeight;
    std::string message;
    // Tells at which stage the plot gave up: false means that the picture still has its old size.
    bool prepared = false;  // the picture was sized before the failure
  };
  // The numbers sit just past each check. 1000 pixels x 40 and 10 traces x 4000 both make 40000;
  // the 3195 offered instead gives 31950 plus the margin of 50. A host width of 84 leaves 80 for
  // margins of 50 + 50, and a height of 34 leaves 30 for a top margin of 40.
  const Case cases[] = {
      {"no range", [] { SetSlot(1, 5, 3, 0, 19.5F); }, 104, 84, "plot range <= 0"},
      {"no samples", [] { SetSlot(1, 0, 9.5F, 10, 5); }, 104, 84, "plot range <= 0"},
      {"32768 traces in pixel mode",
       [] {
         // Distances 0 to 32767 at one trace per unit are 32768 traces, one more than allowed.
         SetSlot(1, 0, 32767, 0, 19.5F);
         PlotGlobals.PixelsPerTrace = true;
       },
       104, 84, "trace number > 32767"},
      {"pixel mode in a host without height",
       [] { PlotGlobals.PixelsPerTrace = true; }, 100, 4, "window too small", true},
      {"relative scale too wide", [] { PlotGlobals.XScale = 40; }, 1004, 84,
       "image size too big - max XScale-value: 32"},
      {"pixel scale too wide",
       [] {
         PlotGlobals.ShowAxis = true;
         PlotGlobals.PixelsPerTrace = true;
         PlotGlobals.XPixelScale = 4000;
       },
       104, 84, "image size too big - max XScale-value: 3195"},
      {"margins wider than the host",
       [] {
         PlotGlobals.ShowAxis = true;
         PlotGlobals.DepthAxis = true;
       },
       84, 200, "image size in x-direction <= 0 - please check font size and/or window size"},
      {"top margin higher than the host", [] { PlotGlobals.ShowAxis = true; }, 200, 34,
       "image size in y-direction <= 0 - please check font size and/or window size"},
  };
  for (const Case& c : cases) {
    WriteProfile("Pointmode");
    // The cases change global options such as axes and scales; without putting them back, one
    // failure would carry over into the next case.
    const PlotOptionGlobals saved = PlotGlobals;
    SetSlot(1, 0, 9.5F, 0, 19.5F);
    // Runs after the valid range is set, so that a case may replace it and all others start from a
    // range that works.
    c.setUp();
    prompter_.Clear();
    // A size no plot here would choose, used to tell whether the picture was touched.
    picture_.SetSize(7, 7);
    Plot(0, 1, c.hostWidth, c.hostHeight);
    EXPECT_EQ(prompter_.Messages(), (std::vector<ShownMessage>{{MessageKind::Error, c.message}})) << c.what;
    EXPECT_EQ(picture_.Width() == 7, !c.prepared) << c.what;
    PlotGlobals = saved;
  }
}

TEST_F(SectionImagePlotTest, ExactlyThe32767TracesOfPixelModeArePlotted) {
  WriteProfile("Pointmode");
  // Distances 0 to 32766 are 32767 traces, the largest number accepted, each one pixel wide.
  SetSlot(1, 0, 32766, 0, 19.5F);
  PlotGlobals.PixelsPerTrace = true;
  Plot();
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(picture_.Width(), 32767);
  // Column 4 belongs to trace 5, as the first trace has column 0.
  EXPECT_EQ(picture_.At(4, 10), IndexColor(ImageTraceColorIndex(5)));
}

TEST_F(SectionImagePlotTest, UnwritableDummyFileIsReported) {
  WriteProfile("Pointmode");
  SetSlot(1, 0, 9.5F, 0, 19.5F);
  // The folder does not exist, so the bitmap file cannot be created. A point plot is stretched
  // from that file and therefore stays white.
  shell::Globals.ParameterDir = folder_ / "missing";
  Plot();
  ASSERT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(prompter_.Messages().back(),
            (ShownMessage{MessageKind::Error,
                          "error during opening dummy bitmap file " + folder_ / "missing/dummy1.bmp"}));
  EXPECT_EQ(picture_.At(50, 40), platform::clWhite) << "no point picture was stretched in";

  // A wiggle plot is complete without its copy in the dummy file; the lost copy is reported.
  shell::Globals.ParameterDir = folder_.Path();
  // A folder of the same name stops the file from being written although its parent exists. It can
  // be created because the failed plot above left nothing under that name.
  std::filesystem::create_directory(folder_ / "dummy1.bmp");
  WriteProfile("Wigglemode", 10, 20, 1, [](int32_t, int32_t) { return 0.0F; });
  PlotGlobals.ShowWiggle = true;
  prompter_.Clear();
  Plot();
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<ShownMessage>{
                {MessageKind::Error, "error during writing dummy bitmap file " + folder_ / "dummy1.bmp"}}));
  // Trace 5 stands at column 42 in spite of the error, since wiggles are drawn straight into the
  // picture.
  EXPECT_EQ(picture_.At(static_cast<int>(std::nearbyint(4 / 0.095)), 40), platform::clBlack);
}

}  // namespace
}  // namespace plot
