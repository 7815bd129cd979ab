/*
 * Checks contour lines and their labels by drawing small synthetic sections whose level crossings
 * can be worked out by hand. The lower-level tests hand a section, coordinates and levels straight
 * to ContourSection; the others go through PlotIsolines, which takes its input from the shared
 * Section.SectionMatrix or from a data file and its coordinates from shell::FileHeader. Drawn
 * lines and texts are collected in a recording canvas, and one test reads the pixels of a QImage
 * instead. Because the header and the section are global, a test has to set them before the plot
 * call.
 */
#include "signal/Isolines.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/RecordFile.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/testing/NullCanvas.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace processing {
namespace {

// Records the lines and texts drawn on it.
class RecordingIsolineCanvas : public platform::testsupport::NullCanvas {
 public:
  struct Line {
    platform::Point from, to;
  };
  std::vector<Line> lines;
  std::vector<std::string> texts;

  void TextOut(int, int, const std::string& text) override { texts.push_back(text); }
  // Fixed metrics, six pixels per character and ten in height, keep label layout independent of
  // installed fonts; the label "10" measures 12 by 10 pixels.
  int TextWidth(const std::string& text) override { return 6 * static_cast<int>(text.size()); }
  int TextHeight(const std::string&) override { return 10; }

 protected:
  // Keeps the end points as passed, in drawing order, so tests compare pixels after the mapping
  // rather than section units.
  void DrawLine(platform::Point from, platform::Point to) override { lines.push_back({from, to}); }
};

// Section of nTraces x nSamples with value(t, s), t and s from 0.
template <typename Value>
SingleMatrix MakeIsolineSection(int nTraces, int nSamples, Value value) {
  SingleMatrix section;
  // The ASSERT macros cannot be used in a function that returns a value, so a failed Resize is
  // reported with EXPECT_TRUE.
  EXPECT_TRUE(section.Resize(nTraces, nSamples));
  for (int t = 0; t < nTraces; ++t)
    for (int s = 0; s < nSamples; ++s) section[t][s] = static_cast<float>(value(t, s));
  return section;
}

std::vector<double> IsolineCoordinates(int n, double start, double step) {
  std::vector<double> values(n);
  // Computed from the index instead of by adding up steps, so rounding errors do not accumulate:
  // (10, 0, 1) gives 0 to 9.
  for (int i = 0; i < n; ++i) values[i] = start + i * step;
  return values;
}

// Ten pixels per trace and per sample, trace 0 and sample 0 at pixel (100, 50).
IsolinePlotGeometry TenPixelGeometry() {
  IsolinePlotGeometry g;
  g.xMinimum = 0;
  g.xMaximum = 9;
  g.yMinimum = 0;
  g.yMaximum = 9;
  // 0.1 units per pixel puts trace t at column 100 + 10 t and sample s at row 50 + 10 s, so trace
  // 9 falls on column 190.
  g.xUnitsPerPixel = 0.1;
  g.yUnitsPerPixel = 0.1;
  g.leftPixel = 100;
  g.topPixel = 50;
  g.clip = {0, 0, 1000, 1000};
  return g;
}

using IsolinesTest = platform::testsupport::SharedStateTest;

TEST_F(IsolinesTest, ContoursOfAPlaneRunThroughTheInterpolatedCrossings) {
  // value = 1 + trace + 2 * sample: the level 6 runs through (trace, sample) with t + 2s = 5.
  const SingleMatrix section = MakeIsolineSection(10, 10, [](int t, int s) { return 1 + t + 2 * s; });
  RecordingIsolineCanvas canvas;
  ContourSection(canvas, section, {0, 9, 0, 9, IsolineCoordinates(10, 0, 1), IsolineCoordinates(10, 0, 1)}, {6.0},
                 TenPixelGeometry(), IsolineOptions{}, 1);
  // Without this check the loop below would pass on an empty canvas.
  ASSERT_FALSE(canvas.lines.empty());
  int minX = 1000;
  int maxX = 0;
  for (const auto& line : canvas.lines) {
    for (platform::Point p : {line.from, line.to}) {
      const double t = (p.x - 100) / 10.0;
      const double s = (p.y - 50) / 10.0;
      // End points are rounded to whole pixels, which shifts t and s by up to 0.05 each. The sum t
      // + 2s can then be off by 0.05 + 2 * 0.05 = 0.15, just inside the tolerance.
      EXPECT_NEAR(t + 2 * s, 5.0, 0.16) << p.x << "," << p.y;
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
    }
  }
  // From sample 2.5 on trace 0 to sample 0 on trace 5.
  EXPECT_EQ(minX, 100);
  EXPECT_EQ(maxX, 150);
}

TEST_F(IsolinesTest, MapsPointsWithFlipsAndRotation) {
  // value = 1 + trace: the level 3.5 is the vertical line at trace 2.5 over samples 0..4.
  const SingleMatrix section = MakeIsolineSection(5, 5, [](int t, int) { return 1 + t; });
  struct Case {
    bool flipX, flipY, rotate;
    int fixedCoordinate;  // the pixel all points share
    bool fixedIsX;
  };
  // Trace 2.5 lies at column 100 + 25 = 125. Flipped, it is measured from xMaximum, (9 - 2.5) * 10
  // = 65, hence 165. Rotated, the trace axis runs down the image, so the shared coordinate is the
  // row 50 + 25 = 75.
  for (const Case& c : {Case{false, false, false, 125, true}, Case{true, false, false, 165, true},
                        Case{false, false, true, 75, false}}) {
    IsolineOptions options;
    options.flipXAxis = c.flipX;
    options.flipYAxis = c.flipY;
    options.rotate90Degree = c.rotate;
    RecordingIsolineCanvas canvas;
    ContourSection(canvas, section, {0, 4, 0, 4, IsolineCoordinates(5, 0, 1), IsolineCoordinates(5, 0, 1)}, {3.5},
                   TenPixelGeometry(), options, 1);
    ASSERT_FALSE(canvas.lines.empty());
    for (const auto& line : canvas.lines) {
      for (platform::Point p : {line.from, line.to}) EXPECT_EQ(c.fixedIsX ? p.x : p.y, c.fixedCoordinate);
    }
  }
}

TEST_F(IsolinesTest, LeavesOutZeroCornersTheCellMinimumAndPointsOutsideTheClip) {
  RecordingIsolineCanvas canvas;
  const auto x = IsolineCoordinates(2, 0, 1);
  const auto y = IsolineCoordinates(2, 0, 1);
  // One cell with corners 1, 1 (sample 0) and 2, 2 (sample 1).
  const SingleMatrix cell = MakeIsolineSection(2, 2, [](int, int s) { return 1 + s; });
  // A level equal to the smallest corner value draws nothing, while the level 2.0 below, equal to
  // the largest, draws the edge.
  ContourSection(canvas, cell, {0, 1, 0, 1, x, y}, {1.0}, TenPixelGeometry(), {}, 1);
  EXPECT_TRUE(canvas.lines.empty());
  ContourSection(canvas, cell, {0, 1, 0, 1, x, y}, {2.0}, TenPixelGeometry(), {}, 1);
  ASSERT_EQ(canvas.lines.size(), 1u);  // along the edge at sample 1
  // Sample 1 is row 50 + 10 = 60; both ends on that row make the line horizontal.
  EXPECT_EQ(canvas.lines[0].from.y, 60);
  EXPECT_EQ(canvas.lines[0].to.y, 60);

  canvas.lines.clear();
  const SingleMatrix withZero = MakeIsolineSection(2, 2, [](int t, int s) { return t == 0 && s == 0 ? 0 : 1 + t + s; });
  // The corners are 0, 2, 2 and 3. Level 2.5 would cross between 2 and 3, so the empty canvas
  // shows that a single zero corner drops the whole cell.
  ContourSection(canvas, withZero, {0, 1, 0, 1, x, y}, {1.5, 2.5}, TenPixelGeometry(), {}, 1);
  EXPECT_TRUE(canvas.lines.empty());

  // A clip that ends before the line's end: the pen moves but draws nothing.
  const SingleMatrix ramp = MakeIsolineSection(2, 2, [](int t, int) { return 1 + t; });
  IsolinePlotGeometry clipped = TenPixelGeometry();
  // Level 1.5 runs down column 105 from row 50 to row 60, so a bottom edge at 55 cuts it in the
  // middle.
  clipped.clip = {0, 0, 1000, 55};
  ContourSection(canvas, ramp, {0, 1, 0, 1, x, y}, {1.5}, clipped, {}, 1);
  for (const auto& line : canvas.lines) {
    EXPECT_LE(line.from.y, 55);
    EXPECT_LE(line.to.y, 55);
  }
}

// With a start of 0 and increments of 1 on both axes, the coordinates PlotIsolines derives from
// the header equal the trace and sample indices, which fits TenPixelGeometry.
void SetIsolineHeader(int traces, int samples) {
  shell::FileHeader.NumberOfTraces = traces;
  shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(samples);
  shell::FileHeader.ProfileStart = 0;
  shell::FileHeader.TraceIncrement = 1;
  shell::FileHeader.StartTime = 0;
  shell::FileHeader.TimeIncrement = 1;
}

TEST_F(IsolinesTest, PlotIsolinesLabelsEveryLevelOfTheLabelStep) {
  SetIsolineHeader(11, 11);
  // value = 1 + 4.5 * trace: levels 0..90 cross the traces one after another.
  const auto makeSection = [] { return MakeIsolineSection(11, 11, [](int t, int) { return 1 + 4.5 * t; }); };
  IsolineOptions options;
  options.pointMode = true;
  options.levelStep = 10;
  options.pointMinValue = 0;
  options.pointMaxValue = 95;
  options.showValues = true;
  options.symbolFont.color = platform::clRed;
  options.symbolFont.style = platform::fsBold;

  RecordingIsolineCanvas canvas;
  // PlotIsolines leaves a single row in SectionMatrix, as checked below, so the section has to be
  // built anew before another plot.
  Section.SectionMatrix = makeSection();
  PlotIsolines(canvas, "", TenPixelGeometry(), options);
  // The lines take the colour of symbolFont, and with the bold style set the pen is two pixels
  // wide.
  EXPECT_EQ(canvas.pen.color, platform::clRed);
  EXPECT_EQ(canvas.pen.width, 2);
  EXPECT_EQ(canvas.brush.style, platform::BrushStyle::Clear);
  EXPECT_EQ(Section.SectionMatrix.Rows(), 1);
  // A set ignores how often and in which order a level was labelled. Values run from 1 to 1 + 4.5
  // * 10 = 46, so of the levels in steps of 10 only 10, 20, 30 and 40 meet the section.
  std::set<std::string> labels(canvas.texts.begin(), canvas.texts.end());
  EXPECT_EQ(labels, (std::set<std::string>{"10", "20", "30", "40"}));

  options.labelStep = 20;
  canvas.texts.clear();
  Section.SectionMatrix = makeSection();
  PlotIsolines(canvas, "", TenPixelGeometry(), options);
  labels = std::set<std::string>(canvas.texts.begin(), canvas.texts.end());
  // Of the four levels met, 20 and 40 are multiples of the label step and keep their labels.
  EXPECT_EQ(labels, (std::set<std::string>{"20", "40"}));

  // Nothing outside point mode or without a positive step; the section is kept then.
  for (auto change : {+[](IsolineOptions& o) { o.pointMode = false; }, +[](IsolineOptions& o) { o.levelStep = 0; },
                      +[](IsolineOptions& o) { o.levelStep.reset(); }}) {
    IsolineOptions off = options;
    // The unary plus in the list turns the lambdas into plain function pointers, which gives the
    // braces one common element type.
    change(off);
    RecordingIsolineCanvas quiet;
    Section.SectionMatrix = makeSection();
    PlotIsolines(quiet, "", TenPixelGeometry(), off);
    EXPECT_TRUE(quiet.lines.empty());
    EXPECT_EQ(Section.SectionMatrix.Rows(), 11);
  }
}

TEST_F(IsolinesTest, DrawsOnAnImageThroughTheQtCanvas) {
  SetIsolineHeader(5, 5);
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  platform::QtCanvas canvas(image);
  IsolineOptions options;
  options.pointMode = true;
  options.levelStep = 1;
  // Equal first and last levels leave a single contour, halfway between the trace values 3 and 4.
  options.firstLevel = 3.5;
  options.lastLevel = 3.5;
  options.symbolFont.color = platform::clBlue;
  Section.SectionMatrix = MakeIsolineSection(5, 5, [](int t, int) { return 1 + t; });
  PlotIsolines(canvas, "", TenPixelGeometry(), options);
  // The line at trace 2.5 is pixel column 125, from row 50 to row 90.
  EXPECT_EQ(image.pixel(125, 72), qRgb(0, 0, 255));
  // Column 124 is still pure white, so the line is one pixel wide without blended edges; row 95
  // lies past its lower end.
  EXPECT_EQ(image.pixel(124, 72), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(125, 95), qRgb(255, 255, 255));
}

TEST_F(IsolinesTest, PlotIsolinesReadsTheSectionOfADataFile) {
  platform::ScriptedPrompter prompter;
  platform::SetPrompter(&prompter);
  platform::testsupport::TempFolder folder;
  // Six traces of four samples, value 1 + trace index, from distance 2 in steps of 0.5.
  shell::FileHeader.DataFormat = 3;
  shell::FileHeader.NumberOfTraces = 6;
  shell::FileHeader.NumberOfSamples = 4;
  shell::FileHeader.TimeIncrement = 1;
  shell::FileHeader.TraceIncrement = 0.5f;
  shell::FileHeader.ProfileStart = 2;
  const std::string name = folder / "LINE1.00T";
  {
    // The inner scope ends the life of the file object before PlotIsolines is given the same name.
    platform::RecordFile file;
    ASSERT_TRUE(file.Open(name, platform::OpenMode::Create, shell::TraceRecordLength()));
    std::vector<float> trace(shell::SampleArraySize, 0.0f);
    for (int t = 1; t <= 6; ++t) {
      // Samples count from 1; element 0 keeps its 0 and is not part of the trace.
      for (int i = 1; i <= 4; ++i) trace[i] = static_cast<float>(t);
      shell::ClearTraceRecord();
      bool failed = false;
      shell::WriteTrace(file, trace, shell::Traces.TraceHeader, 4, name, 0, failed);
      ASSERT_FALSE(failed);
    }
  }
  shell::FileHeader.OutputHeaderFileName = folder / "LINE1.00R";
  ASSERT_TRUE(shell::WriteFileHeader(false));
  // Clearing the counts in memory makes the later check for 6 traces prove that the header was
  // read back from disk.
  shell::FileHeader.NumberOfTraces = 0;
  shell::FileHeader.NumberOfSamples = 0;

  IsolineOptions options;
  options.pointMode = true;
  options.levelStep = 1;
  options.firstLevel = 4.5;
  options.lastLevel = 4.5;
  IsolinePlotGeometry geometry = TenPixelGeometry();
  // The profile starts at distance 2, so xMinimum moves there to keep the first trace at column
  // 100.
  geometry.xMinimum = 2;
  RecordingIsolineCanvas canvas;
  PlotIsolines(canvas, name, geometry, options);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 6);
  EXPECT_EQ(Section.SectionMatrix.Rows(), 1);
  // Between traces 4 and 5 (indices 3 and 4), at the distance the header read gives them.
  const double distance = shell::FileHeader.ProfileStart + 3.5 * shell::FileHeader.TraceIncrement;
  // If the header gives back 2 and 0.5, the distance is 3.75 and the quotient 17.5. nearbyint
  // takes such a tie to the even number, 18, so the expected column is 118.
  const int expectedX = 100 + static_cast<int>(std::nearbyint((distance - 2) / 0.1));
  ASSERT_FALSE(canvas.lines.empty());
  for (const auto& line : canvas.lines) {
    EXPECT_EQ(line.from.x, expectedX);
    EXPECT_EQ(line.to.x, expectedX);
  }

  // A file without its header draws nothing.
  RecordingIsolineCanvas missing;
  PlotIsolines(missing, folder / "NONE.00T", geometry, options);
  EXPECT_TRUE(missing.lines.empty());
  EXPECT_FALSE(prompter.Messages().empty());
  // The prompter is a local object, so the global pointer to it has to go before the test returns.
  platform::SetPrompter(nullptr);
}

}  // namespace
}  // namespace processing
