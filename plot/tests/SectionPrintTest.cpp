// Printing a section onto a PDF printer, read back with poppler: the page, the size of the data
// rectangle and the place of a spike; the partition limits of fast print, and the failures.
#include "plot/SectionPrint.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/Printer.h"
#include "platform/RecordFile.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/testing/A4PdfPrinter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/PageCommentBoxes.h"
#include "plot/PrinterMetrics.h"
#include "modelling/ModellingState.h"
#include "plot/tests/DisplayStateFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

constexpr int kSectionPrintDpi = 150;
constexpr int32_t kSpikeTrace = 31;   // at distance 30
constexpr int32_t kSpikeSample = 41;  // at time 40
constexpr float kSpikeAmplitude = 30000;
constexpr float kBackgroundAmplitude = -1000;

class SectionPrintTest : public testsupport::DisplayStateTest {
 protected:
  void SetUp() override {
    DisplayStateTest::SetUp();
    shell::Globals.ParameterDir = folder_.Path();
    platform::testsupport::SetUpA4PdfPrinter(pdf_, pdfPath_, kSectionPrintDpi);
    platform::SetPrinter(&printer_);
    bool failed = true;
    GetPrinterMetrics(failed);
    ASSERT_FALSE(failed);
    // Light grey for every colour index, black for the strongest positive amplitudes.
    for (int i = 0; i < ColorTableSize; ++i) {
      Palettes.ColorTable.SetEntry(i, i >= 110 ? platform::clBlack : platform::RgbColor(200, 200, 200));
    }
  }
  void TearDown() override {
    printer_.Abort();
    platform::SetPrinter(nullptr);
    DisplayStateTest::TearDown();
  }

  // A point-mode profile of `traces` x `samples`, 1 m and 1 ns apart from 0, constant below the
  // zero level except one spike. Only the header is written when `withTraces` is false.
  std::string WriteProfile(int32_t traces, uint16_t samples, bool withTraces = true,
                           const std::vector<std::pair<int32_t, uint16_t>>& markers = {},
                           float background = kBackgroundAmplitude) {
    const std::string path = folder_ / "line1.dat";
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.NumberOfTraces = traces;
    h.HeaderTraceCount = traces;
    h.NumberOfSamples = samples;
    h.DataFormat = 3;
    h.TraceIncrement = 1;
    h.TimeIncrement = 1;
    h.TimeRange = samples;
    h.ProfileStart = 0;
    h.ProfileEnd = traces - 1;
    h.XEnd = traces - 1;
    h.TimeDimension = "ns";
    h.DistanceDimension = "METER";
    h.PlotMode = "Pointmode";
    h.PlotScale = 1;
    h.WiggleFill = 100;
    h.OutputHeaderFileName = shell::HeaderFileNameFor(path);
    EXPECT_TRUE(shell::WriteFileHeader(false));
    platform::RecordFile file;
    EXPECT_TRUE(file.Open(path, platform::OpenMode::Create, shell::TraceRecordLength()));
    shell::SampleArray buffer{};
    for (int32_t t = 1; withTraces && t <= traces; ++t) {
      shell::ClearTraceRecord();
      for (int32_t s = 1; s <= samples; ++s) {
        const bool edge = blackEdges_ && (s == 1 || s == samples);
        buffer[static_cast<size_t>(s)] =
            edge || (t == kSpikeTrace && s == kSpikeSample) ? kSpikeAmplitude : background;
      }
      for (const auto& [trace, marker] : markers) {
        if (trace == t) shell::Traces.TraceHeader.Marker = marker;
      }
      bool failed = false;
      shell::WriteTrace(file, buffer, shell::Traces.TraceHeader, samples, "", 0, failed);
      EXPECT_FALSE(failed);
    }
    file.Close();
    return path;
  }

  // The plot area of PrintXLength x PrintYLength cm at (3 cm, 4 cm) on the paper, showing
  // distances -0.5..99.5 and times 0..100.
  SectionPrintArea Area() const {
    const PrinterMetricGlobals& m = PrinterMetrics;
    const int32_t left = static_cast<int32_t>(std::nearbyint(3 * m.PrinterPixelsPerCmX)) - m.PrinterOffsetX;
    const int32_t top = static_cast<int32_t>(std::nearbyint(4 * m.PrinterPixelsPerCmY)) - m.PrinterOffsetY;
    SectionPrintArea area;
    area.XMin = -0.5F;
    area.XMax = 99.5F;
    area.YMin = 0;
    area.YMax = 99.99F;
    area.PrintRect = {left, top, left + WidthPx(), top + HeightPx()};
    area.XUnitsPerPixel = (area.XMax - area.XMin) / static_cast<float>(WidthPx());
    area.YUnitsPerPixel = 100.0F / static_cast<float>(HeightPx());
    return area;
  }
  static int32_t WidthPx() {
    return static_cast<int32_t>(std::nearbyint(PrintSettings.PrintXLength * PrinterMetrics.PrinterPixelsPerCmX));
  }
  static int32_t HeightPx() {
    return static_cast<int32_t>(std::nearbyint(PrintSettings.PrintYLength * PrinterMetrics.PrinterPixelsPerCmY));
  }
  SectionPrintRequest Request(bool fast) const {
    SectionPrintRequest request;
    request.FastPrint = fast;
    request.PlotWidthPx = WidthPx();
    request.PlotHeightPx = HeightPx();
    return request;
  }

  // Prints the section (stretching the dummy bitmap after a fast print) on one page.
  SectionPrintResult PrintPage(std::string fileName, bool fast) { return PrintPage(std::move(fileName), fast, Area()); }
  SectionPrintResult PrintPage(std::string fileName, bool fast, SectionPrintArea area) {
    EXPECT_TRUE(printer_.BeginDoc());
    platform::Canvas& canvas = *printer_.PageCanvas();
    const SectionPrintResult result = PrintSectionData(canvas, Request(fast), fileName, area);
    if (fast && !result.Failed && !result.Partitioned) {
      EXPECT_TRUE(StretchPrintDummyBitmap(canvas, 1, area.PrintRect));
    }
    PrintCommentBoxes(canvas);
    printer_.EndDoc();
    return result;
  }

  // The printed page rendered at the printer's resolution.
  QImage RenderedPage() {
    const std::string prefix = folder_ / "page";
    const int code = QProcess::execute("pdftoppm", {"-r", QString::number(kSectionPrintDpi), "-png", "-singlefile",
                                                    QString::fromStdString(pdfPath_), QString::fromStdString(prefix)});
    EXPECT_EQ(code, 0) << "pdftoppm (poppler-utils) must be installed";
    return QImage(QString::fromStdString(prefix + ".png"));
  }
  std::string PdfInfo() {
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(pdfPath_)});
    info.waitForFinished();
    return info.readAllStandardOutput().toStdString();
  }

  bool blackEdges_ = false;  // the first and last sample of every trace black
  platform::testsupport::TempFolder folder_;
  std::string pdfPath_ = folder_ / "print.pdf";
  QPrinter pdf_{QPrinter::HighResolution};
  platform::QtPrinter printer_{pdf_};
};

// Bounding box of the pixels darker than `threshold` in every channel.
QRect DarkerThan(const QImage& image, int threshold) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() < threshold && c.green() < threshold && c.blue() < threshold) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST_F(SectionPrintTest, FastPrintPutsTheDataRectangleAndTheSpikeInPlace) {
  PrintSettings.PrintXLength = 12;
  PrintSettings.PrintYLength = 7;
  const SectionPrintResult result = PrintPage(WriteProfile(100, 120), true);
  ASSERT_FALSE(result.Failed);
  ASSERT_FALSE(result.Partitioned);
  EXPECT_TRUE(prompter_.Messages().empty());

  const std::string info = PdfInfo();
  const std::size_t pages = info.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << info;
  EXPECT_EQ(std::stoi(info.substr(pages + 6)), 1);
  EXPECT_NE(info.find("pts (A4)"), std::string::npos) << info;

  const QImage page = RenderedPage();
  ASSERT_FALSE(page.isNull());
  const float ppcm = PrinterMetrics.PrinterPixelsPerCmX;
  // The grey data rectangle, on the paper: 12 x 7 cm at (3 cm, 4 cm), within a printer pixel
  // (edge pixels the renderer only half covers do not count).
  const QRect data = DarkerThan(page, 215);

  // The lengths are whole printer pixels (at most half a pixel off); the page shows them within
  // one more pixel.
  EXPECT_NEAR(WidthPx(), 12 * ppcm, 0.5);
  EXPECT_NEAR(HeightPx(), 7 * ppcm, 0.5);
  EXPECT_NEAR(data.width(), WidthPx(), 1);
  EXPECT_NEAR(data.height(), HeightPx(), 1);
  EXPECT_NEAR(data.left(), 3 * ppcm, 1.5);
  EXPECT_NEAR(data.top(), 4 * ppcm, 1.5);

  // The spike: distance 30 and time 40 from the rectangle's corner (cells of 1 m and 1 ns).
  const QRect spike = DarkerThan(page, 60);
  ASSERT_FALSE(spike.isEmpty());
  const double cellX = WidthPx() / 100.0;
  const double cellY = HeightPx() / 100.0;
  EXPECT_NEAR(spike.center().x(), data.left() + (30 + 0.5) * cellX, cellX / 2 + 1);
  EXPECT_NEAR(spike.center().y(), data.top() + (40 + 0.5) * cellY, cellY / 2 + 1);
  EXPECT_LE(spike.width(), cellX + 2);
}

TEST_F(SectionPrintTest, RectanglePrintPutsTheSpikeAtTheSamePlace) {
  const SectionPrintResult result = PrintPage(WriteProfile(100, 120), false);
  ASSERT_FALSE(result.Failed);
  const QImage page = RenderedPage();
  const QRect spike = DarkerThan(page, 60);
  ASSERT_FALSE(spike.isEmpty());
  const SectionPrintArea area = Area();
  const double x = area.PrintRect.left + PrinterMetrics.PrinterOffsetX + 30.5 / area.XUnitsPerPixel;
  const double y = area.PrintRect.top + PrinterMetrics.PrinterOffsetY + 40.5 / area.YUnitsPerPixel;
  EXPECT_NEAR(spike.center().x(), x, 0.5 / area.XUnitsPerPixel + 2);
  EXPECT_NEAR(spike.center().y(), y, 1.0 / area.YUnitsPerPixel + 2);
}

// The whole time range of a profile: its first sample begins at the top of the data rectangle
// and its last ends at the bottom, where the time axis ends, in both kinds of print.
TEST_F(SectionPrintTest, TheSamplesFillTheTimeRangeFromTopToBottom) {
  PrintSettings.PrintXLength = 12;
  PrintSettings.PrintYLength = 7;
  blackEdges_ = true;
  constexpr int32_t kSamples = 50;
  const std::string file = WriteProfile(100, kSamples);
  for (const bool fast : {true, false}) {
    SectionPrintArea area = Area();
    area.YMax = kSamples;
    area.YUnitsPerPixel = static_cast<float>(kSamples) / static_cast<float>(HeightPx());
    ASSERT_FALSE(PrintPage(file, fast, area).Failed) << fast;
    const QImage page = RenderedPage();
    const int top = area.PrintRect.top + PrinterMetrics.PrinterOffsetY;
    const int bottom = area.PrintRect.bottom + PrinterMetrics.PrinterOffsetY;  // first row below the data
    const QRect data = DarkerThan(page, 215);
    EXPECT_NEAR(data.top(), top, 1) << fast;
    EXPECT_NEAR(data.bottom() + 1, bottom, 1) << fast;
    // Down the middle of the rectangle: the black first sample, grey between, the black last one.
    const int x = data.center().x();
    const auto black = [&](int y) { return page.pixelColor(x, y).red() < 60; };
    int firstEnd = data.top();
    while (firstEnd < bottom && black(firstEnd)) ++firstEnd;
    int lastBegin = data.bottom();
    while (lastBegin > top && black(lastBegin)) --lastBegin;
    const double cell = static_cast<double>(HeightPx()) / kSamples;
    EXPECT_NEAR(firstEnd, top + cell, 1.5) << fast;
    EXPECT_NEAR(lastBegin + 1, bottom - cell, 1.5) << fast;
    EXPECT_NEAR(data.bottom() + 1 - (lastBegin + 1), cell, 1.5) << fast;
  }
}

TEST_F(SectionPrintTest, FastPrintIsSplitWhenItExceedsTheLimits) {
  struct Case {
    int32_t traces;
    uint16_t samples;
    int32_t partitions;
  };
  // 70,000 x 50 bytes fit the bitmap size but not the traces per partition; 70,000 x 500 bytes
  // are 35,000,000, over the bitmap size of 4,000,000 pixels.
  for (const Case& c : {Case{70000, 50, 3}, Case{70000, 500, 9}, Case{20000, 500, 3}}) {
    SCOPED_TRACE(c.traces);
    std::string fileName = WriteProfile(c.traces, c.samples, false);
    SectionPrintArea area = Area();
    area.XMin = 0;
    area.XMax = static_cast<float>(c.traces - 1);
    area.YMax = static_cast<float>(c.samples - 1);
    QImage image(10, 10, QImage::Format_RGB32);
    platform::QtCanvas canvas(image);
    const SectionPrintResult result = PrintSectionData(canvas, Request(true), fileName, area);
    EXPECT_FALSE(result.Failed);
    EXPECT_TRUE(result.Partitioned);
    EXPECT_EQ(result.PartitionCount, c.partitions);
  }
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(SectionPrintTest, BadRangesAndFilesPrintNothing) {
  QImage image(10, 10, QImage::Format_RGB32);
  platform::QtCanvas canvas(image);
  struct Case {
    int32_t traces;
    uint16_t samples;
    bool fast;
    float xMax;
    const char* message;
  };
  for (const Case& c : {Case{70000, 2000, false, 69999, "bitmap too big - decrease plot size"},
                        Case{100, 120, true, -5, "plot range <= 0"}}) {
    prompter_.Clear();
    std::string fileName = WriteProfile(c.traces, c.samples, false);
    SectionPrintArea area = Area();
    area.XMax = c.xMax;
    area.YMax = c.samples - 1.0F;
    const SectionPrintResult result = PrintSectionData(canvas, Request(c.fast), fileName, area);
    EXPECT_TRUE(result.Failed) << c.message;
    ASSERT_EQ(prompter_.Messages().size(), 1U);
    EXPECT_EQ(prompter_.Messages()[0].text, c.message);
  }

  // A data file shorter than its header says: the print stops at the trace it cannot read.
  prompter_.Clear();
  std::string fileName = WriteProfile(100, 120);
  std::filesystem::resize_file(fileName, std::filesystem::file_size(fileName) / 2);
  SectionPrintArea area = Area();
  const SectionPrintResult result = PrintSectionData(canvas, Request(true), fileName, area);
  EXPECT_TRUE(result.Failed);
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.Messages()[0].text, "error during reading file " + fileName);

  // A rotated point-mode display needs fast print.
  prompter_.Clear();
  PlotGlobals.Rotate90Degree = true;
  EXPECT_FALSE(PrintSectionData(canvas, Request(false), fileName, area).Failed);
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.Messages()[0].text, "fast print must be activated for rotated90degree display");
}

TEST_F(SectionPrintTest, ASecondProfileIsPrintedInPartitionsJoinedWithoutAGap) {
  shell::FileHeader.DataFileNames[7] = WriteProfile(100, 120);
  PrintSettings.MaxScansPerPartition = 30;  // 100 traces: 4 partitions
  const SectionPrintArea area = Area();
  SecondProfilePrint second;
  second.FastPrint = true;
  second.PlotRect = area.PrintRect;
  second.PlotWidthPx = WidthPx();
  second.PlotHeightPx = HeightPx();
  second.XMin = area.XMin;
  second.XMax = area.XMax;
  second.YMin = area.YMin;
  second.YMax = area.YMax;
  second.XUnitsPerPixel = area.XUnitsPerPixel;
  second.YUnitsPerPixel = area.YUnitsPerPixel;
  PlotGlobals.TraceNormalize = true;
  ASSERT_TRUE(printer_.BeginDoc());
  PrintSectionViaBitmap(*printer_.PageCanvas(), second);
  printer_.EndDoc();
  EXPECT_FALSE(second.Failed);
  EXPECT_TRUE(PlotGlobals.TraceNormalize) << "the options are given back";
  EXPECT_FLOAT_EQ(PlotGlobals.XScale, 1);

  const QImage page = RenderedPage();
  const QRect data = DarkerThan(page, 215);
  EXPECT_NEAR(data.width(), WidthPx(), 2);
  // No light column between the partitions.
  const int y = data.top() + data.height() / 4;
  for (int x = data.left() + 1; x < data.right(); ++x) {
    ASSERT_LT(page.pixelColor(x, y).red(), 215) << "gap at x = " << x;
  }
  const QRect spike = DarkerThan(page, 60);
  ASSERT_FALSE(spike.isEmpty());
  EXPECT_NEAR(spike.center().x(), data.left() + 30.5 * WidthPx() / 100.0, WidthPx() / 100.0 + 2);
}

TEST_F(SectionPrintTest, ASecondProfilePrintLeavesTheTimeUnitOfModelledData) {
  QImage image(800, 600, QImage::Format_RGB32);
  platform::QtCanvas canvas(image);
  const std::string profile = WriteProfile(100, 120);
  struct Case {
    const char* file;
    int32_t modelType;
    const char* unit;
  };
  // Electromagnetic model types give "ns", seismic ones "ms", also after a failed print; without
  // a second profile nothing is printed and the unit stays.
  for (const Case& c : {Case{"profile", 0, "ns"}, Case{"profile", 5, "ns"}, Case{"profile", 10, "ms"},
                        Case{"profile", 12, "ms"}, Case{"missing", 11, "ms"}, Case{"", 11, "mm"}}) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.modelType));
    shell::FileHeader.DataFileNames[7] = std::string(c.file) == "profile" ? profile
                                         : std::string(c.file) == "missing" ? folder_ / "none.dat"
                                                                            : "";
    modelling::FDParameters.ModelType = c.modelType;
    shell::FileHeader.TimeDimension = "mm";
    const SectionPrintArea area = Area();
    SecondProfilePrint second;
    second.PlotRect = area.PrintRect;
    second.XMin = area.XMin;
    second.XMax = area.XMax;
    second.YMax = area.YMax;
    second.XUnitsPerPixel = area.XUnitsPerPixel;
    second.YUnitsPerPixel = area.YUnitsPerPixel;
    PrintSectionViaBitmap(canvas, second);
    EXPECT_EQ(second.Failed, std::string(c.file) == "missing");
    EXPECT_EQ(shell::FileHeader.TimeDimension, c.unit);
  }
}

TEST_F(SectionPrintTest, AThreeComponentDisplayPrintsEveryThirdTraceFromTheViewedComponent) {
  // 30 zero traces as wiggles 20 pixels apart: each one a vertical line at its place.
  std::string fileName = WriteProfile(30, 20, true, {}, 0);
  shell::FileHeader.PlotMode = "Wigglemode";
  PlotGlobals.ShowWiggle = true;
  struct Case {
    bool threeComp;
    int32_t sortItem;
    int32_t viewItem;
    int32_t slot;
    int32_t firstTrace;  // the first trace printed
    int32_t step;        // traces between two printed ones
  };
  const Case cases[] = {
      {false, 1, 0, 2, 1, 2},  // display off: the plot options' every second trace stays
      {true, 0, 3, 2, 1, 1},   // sorted by ensemble: every trace
      {true, 1, 0, 1, 1, 3},   // "xyz": the slot's component
      {true, 1, 1, 2, 2, 3},   // "xy"
      {true, 1, 2, 1, 1, 3},   // "xz": x in slot 1,
      {true, 1, 2, 2, 3, 3},   // z in slot 2
      {true, 1, 3, 1, 2, 3},   // "yz": the component after the slot's
      {true, 1, 3, 3, 1, 3},   // slot 3 has none after it: from the first
      {true, 1, 5, 3, 2, 3},   // "y" in every slot
      {true, 1, 6, 1, 3, 3},   // "z"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sort " << c.sortItem << " view " << c.viewItem << " slot " << c.slot);
    PlotHost.ThreeCompMode = c.threeComp;
    PlotHost.ThreeCompSortBoxIndex = c.sortItem;
    PlotHost.ThreeCompViewIndex = c.viewItem;
    PlotGlobals.NthTrace = 2;
    PlotGlobals.FirstTrace = 1;
    QImage image(640, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    platform::QtCanvas canvas(image);
    SectionPrintArea area;
    area.XMin = -0.5F;
    area.XMax = 29.5F;
    area.YMax = 19;
    area.PrintRect = {10, 10, 610, 110};
    area.XUnitsPerPixel = 30.0F / 600;
    area.YUnitsPerPixel = 19.0F / 100;
    SectionPrintRequest request;
    request.Slot = c.slot;
    ASSERT_FALSE(PrintSectionData(canvas, request, fileName, area).Failed);
    std::vector<int32_t> printed;
    for (int32_t t = 1; t <= 30; ++t) {
      const int x = 10 + 20 * (t - 1) + 10;  // the trace's distance t - 1 on the page
      if (QColor(image.pixel(x, 60)).lightness() < 128) printed.push_back(t);
    }
    std::vector<int32_t> expected;
    for (int32_t t = c.firstTrace; t <= 30; t += c.step) expected.push_back(t);
    EXPECT_EQ(printed, expected);
  }
}

// A canvas that records the texts written on it with their place.
class TextRecordingCanvas : public platform::QtCanvas {
 public:
  explicit TextRecordingCanvas(QImage& image) : QtCanvas(image) {}
  void TextOut(int x, int y, const std::string& text) override {
    texts.push_back({x + TextWidth(text) / 2, y, text});
    QtCanvas::TextOut(x, y, text);
  }
  struct Placed {
    int centreX, top;
    std::string text;
  };
  std::vector<Placed> texts;
};

TEST_F(SectionPrintTest, CommentMarkersArePrintedAboveTheirTraces) {
  shell::Globals.ProjectDir = folder_.Path();
  folder_.Write("COMMENT.FIL", "gps\r\nbridge\r\nconstruction change at the bridge\r\n");
  shell::FileHeader.FormatMarkerMode = 1;
  std::string fileName = WriteProfile(100, 120, true, {{31, 103}, {61, 5}, {81, 102}});
  PlotGlobals.ShowMarker = true;
  PlotOptionControls.Exists = true;
  PlotOptionControls.ShowCommentMarker.Checked = true;
  PlotOptionControls.ShowHeadermarker.Checked = true;
  SectionPrintArea area = Area();
  area.XMax = 70;  // the marker of trace 81 lies beyond the range
  QImage image(1240, 1754, QImage::Format_RGB32);
  image.fill(Qt::white);
  TextRecordingCanvas canvas(image);
  ASSERT_TRUE(PrintCommentMarkers(canvas, false, fileName, 1, area, 200));

  ASSERT_EQ(canvas.texts.size(), 1U);
  const int x = area.PrintRect.left + static_cast<int>(std::nearbyint((30 - area.XMin) / area.XUnitsPerPixel));
  EXPECT_EQ(canvas.texts[0].text, "construction change at the bridge");
  EXPECT_NEAR(canvas.texts[0].centreX, x, 1);
  EXPECT_EQ(canvas.texts[0].top, area.PrintRect.top);
  // The construction change reaches down the plot.
  EXPECT_EQ(image.pixelColor(x, area.PrintRect.top + 150), QColor(Qt::black));
  // A plain marker gets a box in the wiggle colour.
  const int boxX = area.PrintRect.left + static_cast<int>(std::nearbyint((60 - area.XMin) / area.XUnitsPerPixel));
  const QRect box = [&] {
    QRect found;
    for (int y = area.PrintRect.top; y < area.PrintRect.top + 40; ++y) {
      for (int px = boxX - 20; px <= boxX + 20; ++px) {
        if (image.pixelColor(px, y) == QColor(Qt::black)) found |= QRect(px, y, 1, 1);
      }
    }
    return found;
  }();
  ASSERT_FALSE(box.isEmpty());
  EXPECT_NEAR(box.center().x(), boxX, 1);
  EXPECT_EQ(box.top(), area.PrintRect.top);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(SectionPrintTest, CommentBoxesArePrintedAtTheirPlaceOnThePaper) {
  TPrintPageComments& page = PageCommentPages.PageComments;
  ResetPageComments(page);
  page.BoxCount = 2;
  page.BoxX[1] = 5;
  page.BoxY[1] = 20;
  page.BoxWidth[1] = 4;
  page.BoxHeight[1] = 2;
  page.FrameWidth[1] = 3;
  page.FillColor[1] = static_cast<int32_t>(platform::RgbColor(255, 0, 0));
  // A box 0.03 cm wide is a line.
  page.BoxX[2] = 12;
  page.BoxY[2] = 20;
  page.BoxWidth[2] = 0.03F;
  page.BoxHeight[2] = 3;
  ASSERT_TRUE(printer_.BeginDoc());
  PrintCommentBoxes(*printer_.PageCanvas());
  printer_.EndDoc();

  const QImage image = RenderedPage();
  const float ppcm = PrinterMetrics.PrinterPixelsPerCmX;
  EXPECT_EQ(image.pixelColor(static_cast<int>(7 * ppcm), static_cast<int>(21 * ppcm)), QColor(255, 0, 0));
  const QRect frame = DarkerThan(image.copy(0, 0, static_cast<int>(10 * ppcm), image.height()), 100);
  // The frame's pen of 3 pixels lies across the box's edge.
  EXPECT_NEAR(frame.left(), 5 * ppcm, 3);
  EXPECT_NEAR(frame.top(), 20 * ppcm, 3);
  EXPECT_NEAR(frame.right(), 9 * ppcm, 3);
  EXPECT_NEAR(frame.bottom(), 22 * ppcm, 3);
  const QRect line = DarkerThan(image.copy(static_cast<int>(11 * ppcm), 0, static_cast<int>(2 * ppcm), image.height()), 100);
  EXPECT_NEAR(line.height(), 3 * ppcm, 2);
  EXPECT_LE(line.width(), 3);
}

}  // namespace
}  // namespace plot
