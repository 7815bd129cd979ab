// Profile prints into a PDF, read back with poppler: the layout of a calculation alone, pages of
// a blocked profile, a fast print in parts joined without a gap, the comment boxes of each page,
// and the settings that refuse a print.
#include "plot/ProfilePrint.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/RecordFile.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/testing/A4PdfPrinter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/testing/TempFolder.h"
#include "plot/PageCommentBoxes.h"
#include "plot/PlotState.h"
#include "plot/tests/DisplayStateFixture.h"
#include "plot/tests/LayerShowFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "velocity/AdaptationTable.h"

namespace plot {
namespace {

constexpr int kPrintDpi = 150;

class ProfilePrintTest : public testsupport::DisplayStateTest {
 protected:
  void SetUp() override {
    DisplayStateTest::SetUp();
    shell::Globals.ParameterDir = folder_.Path();
    platform::testsupport::SetUpA4PdfPrinter(pdf_, pdfPath_, kPrintDpi);
    platform::SetPrinter(&printer_);
    for (int i = 0; i < ColorTableSize; ++i) Palettes.ColorTable.SetEntry(i, platform::RgbColor(120, 120, 120));
    PlotGlobals.ShowAxis = false;
    PlotGlobals.DataSlotCount = 1;
    PrintSettings.PrintWithFileName = false;
    PrintSettings.AutoCenterPrint = false;
    PrintSettings.PrintLeftBorder = 3;
    PrintSettings.PrintUpperBorder = 4;
    PrintSettings.PrintXLength = 10;
    PrintSettings.PrintYLength = 5;
    job_.Dialog.FastPrint = true;
    job_.Dialog.UseFileNameForPrinterTitle = false;
  }
  void TearDown() override {
    printer_.Abort();
    platform::SetPrinter(nullptr);
    DisplayStateTest::TearDown();
  }

  // A point-mode profile of `traces` traces of 50 samples, 1 m and 1 ns apart from 0, in slot 1.
  void WriteProfile(int32_t traces, const std::string& name = "LINE1.DAT") {
    const std::string path = folder_ / name;
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.NumberOfTraces = traces;
    h.HeaderTraceCount = traces;
    h.NumberOfSamples = 50;
    h.DataFormat = 3;
    h.TraceIncrement = 1;
    h.TimeIncrement = 1;
    h.TimeRange = 50;
    h.XEnd = traces - 1;
    h.TimeDimension = "ns";
    h.DistanceDimension = "METER";
    h.PlotMode = "Pointmode";
    h.PlotScale = 1;
    h.OutputHeaderFileName = shell::HeaderFileNameFor(path);
    ASSERT_TRUE(shell::WriteFileHeader(false));
    platform::RecordFile file;
    ASSERT_TRUE(file.Open(path, platform::OpenMode::Create, shell::TraceRecordLength()));
    shell::SampleArray buffer{};
    for (int32_t t = 1; t <= traces; ++t) {
      shell::ClearTraceRecord();
      bool failed = false;
      shell::WriteTrace(file, buffer, shell::Traces.TraceHeader, 50, "", 0, failed);
    }
    file.Close();
    h.DataFileNames[1] = path;
    PlotGlobals.XMinValues[1] = -0.5F;
    PlotGlobals.XMaxValues[1] = static_cast<float>(traces) - 0.5F;
    PlotGlobals.YMinValues[1] = 0;
    PlotGlobals.YMaxValues[1] = 50;
    job_.FileNames[1] = name;
  }

  // Layer-show mode over a 40-trace profile: five records 10 m apart with layer 1 at time 20 and
  // depth 1 (by the default depth-axis velocity of 0.1 m/ns), named "sand" by its
  // construction-change file; the layer colour is red, the boundaries are drawn in the symbol
  // font's colour.
  void SetUpLayerShow() {
    WriteProfile(40);
    PlotHost.SpeedLayerShowDown = true;
    PlotGlobals.DataSlotCount = 2;
    const std::string file = testsupport::WriteLayerShow(folder_, "LINE1.LAY", {{20, 1}, {20, 1}, {20, 1},
                                                                               {20, 1}, {20, 1}}, 0, 10);
    testsupport::WriteLayerName(folder_, file, "sand", 0, 100);
    shell::LayerShow.LayerShowColors[1] = platform::clRed;
    job_.View.LayerShowFileName = file;
    job_.View.LayerShow.UseColors = false;
  }
  // Prints into a PDF of its own name and renders its first page.
  QImage PrintAndRender(const std::string& name) {
    pdfPath_ = folder_ / (name + ".pdf");
    pdf_.setOutputFileName(QString::fromStdString(pdfPath_));
    PrintProfile(job_);
    return RenderedPage(1);
  }

  std::string PdfInfo() {
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(pdfPath_)});
    info.waitForFinished();
    return info.readAllStandardOutput().toStdString();
  }
  QImage RenderedPage(int page) {
    const std::string prefix = folder_ / ("page" + std::to_string(page));
    const int code = QProcess::execute(
        "pdftoppm", {"-r", QString::number(kPrintDpi), "-png", "-singlefile", "-f", QString::number(page), "-l",
                     QString::number(page), QString::fromStdString(pdfPath_), QString::fromStdString(prefix)});
    EXPECT_EQ(code, 0) << "pdftoppm (poppler-utils) must be installed";
    return QImage(QString::fromStdString(prefix + ".png"));
  }
  // Paper pixel of a position in cm from the paper's top left corner.
  static int PaperPx(double cm) { return static_cast<int>(std::nearbyint(cm * kPrintDpi / 2.54)); }
  static bool Grey(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return std::abs(c.red() - 120) < 30 && std::abs(c.green() - 120) < 30;
  }
  static bool Red(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return c.red() > 180 && c.green() < 90 && c.blue() < 90;
  }
  // Bounding box of the rows and columns that hold more than `least` pixels `kind` accepts (the
  // grey edges of printed text do not make a data area).
  static QRect BoxOf(const QImage& image, bool (*kind)(const QImage&, int, int), int least = 0) {
    std::vector<int> rows(static_cast<std::size_t>(image.height())), columns(static_cast<std::size_t>(image.width()));
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (kind(image, x, y)) {
          ++rows[static_cast<std::size_t>(y)];
          ++columns[static_cast<std::size_t>(x)];
        }
    QRect box;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (rows[static_cast<std::size_t>(y)] > least && columns[static_cast<std::size_t>(x)] > least && kind(image, x, y))
          box |= QRect(x, y, 1, 1);
    return box;
  }
  // The grey data area of a printed page.
  static QRect DataArea(const QImage& image) { return BoxOf(image, Grey, 60); }

  platform::testsupport::TempFolder folder_;
  std::string pdfPath_ = folder_ / "print.pdf";
  QPrinter pdf_{QPrinter::HighResolution};
  platform::QtPrinter printer_{pdf_};
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter installed_{prompter_};
  ProfilePrintJob job_;
};

TEST_F(ProfilePrintTest, CalculationSetsTotalsAndPagesWithoutAJob) {
  WriteProfile(300);
  PrintSettings.PageBlockingOn = true;
  PrintSettings.PageBlockingLength = 100;
  job_.CalculateOnly = true;
  QImage image(1, 1, QImage::Format_RGB32);
  platform::QtCanvas measure(image, kPrintDpi);
  PrintProfile(job_, &measure);
  EXPECT_EQ(PrintSettings.PrintPageCount, 3);
  EXPECT_FLOAT_EQ(PrintSettings.TotalPrintWidth, 10);
  EXPECT_FLOAT_EQ(PrintSettings.TotalPrintHeight, 5);
  EXPECT_FALSE(printer_.Printing());
  EXPECT_FALSE(std::filesystem::exists(pdfPath_));
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(ProfilePrintTest, BlockedProfileGivesItsPagesWithTheirCommentBoxes) {
  WriteProfile(300);
  PrintSettings.PageBlockingOn = true;
  PrintSettings.PageBlockingLength = 100;
  // Page p carries one black box at (2 + p) cm, 20 cm.
  job_.PrintHeaderBoxes = true;
  AllocatePageCommentSlots(3);
  for (int p = 1; p <= 3; ++p) {
    TPrintPageComments& page = *PageCommentPages.PageCommentSlots[static_cast<std::size_t>(p)];
    page.BoxCount = 1;
    page.BoxX[1] = 2.0F + static_cast<float>(p);
    page.BoxY[1] = 20;
    page.BoxWidth[1] = 1;
    page.BoxHeight[1] = 1;
    page.FillColor[1] = static_cast<int32_t>(platform::clBlack);
  }
  PrintProfile(job_);
  EXPECT_TRUE(prompter_.Messages().empty());
  const std::string info = PdfInfo();
  EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
  EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    const QImage page = RenderedPage(p);
    ASSERT_FALSE(page.isNull());
    const int y = PaperPx(20.5);
    for (int q = 1; q <= 3; ++q)
      EXPECT_EQ(QColor(page.pixel(PaperPx(2.5 + q), y)).lightness() < 60, p == q) << "box of page " << q;
    // The data rectangle of page p: 10 cm at (3 cm, 4 cm), grey across.
    EXPECT_TRUE(Grey(page, PaperPx(3.2), PaperPx(6.5)));
    EXPECT_TRUE(Grey(page, PaperPx(12.8), PaperPx(6.5)));
  }
}

TEST_F(ProfilePrintTest, FastPrintInPartsIsJoinedWithoutAGap) {
  WriteProfile(100);
  PrintSettings.MaxScansPerPartition = 30;  // 100 traces: 4 parts
  PrintProfile(job_);
  EXPECT_TRUE(prompter_.Messages().empty());
  const QImage page = RenderedPage(1);
  ASSERT_FALSE(page.isNull());
  const int y = PaperPx(6.5);
  int notGrey = 0;
  for (int x = PaperPx(3) + 1; x < PaperPx(13) - 1; ++x) notGrey += Grey(page, x, y) ? 0 : 1;
  EXPECT_EQ(notGrey, 0);
  EXPECT_FALSE(Grey(page, PaperPx(13) + 3, y));
}

TEST_F(ProfilePrintTest, TheLayerShowLegendStandsWhereItsPositionSays) {
  SetUpLayerShow();
  job_.View.LayerShow.LegendName = "layer ";
  job_.Dialog.PrintLayerShow = false;  // the boundaries over the profile only: red is the legend
  for (int position : {0, 1, 2}) {
    SCOPED_TRACE(position);
    job_.LegendPosition = position;
    const QImage page = PrintAndRender("legend" + std::to_string(position));
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(prompter_.Messages().empty());
    const QRect data = DataArea(page);
    const QRect legend = BoxOf(page, Red);
    ASSERT_FALSE(legend.isEmpty());
    // "above image" 5 pixels, the others 10 pixels right of the data's left edge.
    EXPECT_NEAR(legend.left(), data.left() + (position == 0 ? 5 : 10), 4);
    if (position == 0) {
      EXPECT_LT(legend.bottom(), data.top());
    } else if (position == 1) {
      EXPECT_GE(legend.top(), data.top());
      EXPECT_LT(legend.bottom(), data.center().y());
    } else {
      EXPECT_GT(legend.top(), data.center().y());
      EXPECT_LE(legend.bottom(), data.bottom());
    }
  }
}

TEST_F(ProfilePrintTest, ALayerShowFilledWithVelocitiesShowsTheVelocitySectionInPlaceOfTheLayerColours) {
  WriteProfile(40, "VEL.DAT");
  SetUpLayerShow();
  shell::FileHeader.DataFileNames[7] = folder_ / "VEL.DAT";
  PlotGlobals.VerticalSplit = true;  // the interpretation below the profile
  job_.View.LayerShow.Fill = true;
  QRect section[2];
  bool layerColour[2] = {};
  for (int velocities : {0, 1}) {
    SCOPED_TRACE(velocities);
    job_.View.LayerShow.FillWithVelocities = velocities != 0;
    const QImage page = PrintAndRender("fill" + std::to_string(velocities));
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(prompter_.Messages().empty());
    section[velocities] = DataArea(page);
    layerColour[velocities] = !BoxOf(page, Red).isEmpty();
  }
  // Filled in the layer colour the interpretation shows red over no section; filled with
  // velocities it shows the velocity section below the profile (5 cm high) and no layer colour.
  EXPECT_TRUE(layerColour[0]);
  EXPECT_FALSE(layerColour[1]);
  EXPECT_EQ(section[1].top(), section[0].top());
  EXPECT_GT(section[1].bottom(), section[0].bottom() + PaperPx(4.5));
}

TEST_F(ProfilePrintTest, BadSettingsAreRefusedAndPrintNothing) {
  struct Case {
    const char* message;
    bool blocking;
    float blockLength;
    bool xScale;
    float scale;
    float xMax;
  } cases[] = {
      {"page blocking activated - profile length / page <= 0", true, 0, false, 1000, 99.5F},
      {"X-Scale <= 0", false, 100, true, 0, 99.5F},
      {"axis range <= 0", false, 100, false, 1000, -0.5F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    WriteProfile(100);
    prompter_.Clear();
    PrintSettings.PageBlockingOn = c.blocking;
    PrintSettings.PageBlockingLength = c.blockLength;
    PrintSettings.XScaleForOutput = c.xScale;
    PrintSettings.PrintXScale = c.scale;
    PlotGlobals.XMaxValues[1] = c.xMax;
    PrintProfile(job_);
    ASSERT_EQ(prompter_.Messages().size(), 1U);
    EXPECT_EQ(prompter_.Messages()[0], (platform::ShownMessage{platform::MessageKind::Error, c.message}));
    EXPECT_FALSE(std::filesystem::exists(pdfPath_));
  }
}

}  // namespace
}  // namespace plot

namespace plot {
namespace {

// With the adaptation tool on, the entries set in window 1 are printed over it in the symbol
// font's colour; an entry of window 2 is not.
TEST_F(ProfilePrintTest, AStoredHyperbolaIsPrintedAtItsApexAndNoneOfAnotherWindow) {
  WriteProfile(40);
  shell::Globals.SymbolFont.color = platform::clRed;
  PlotHost.SpeedVelAdaptationDown = true;
  velocity::ResetAdaptations();
  velocity::EditAdaptationTable({.Add = true, .Window = 1, .X = 20, .T = 25, .Velocity = 0.1F, .Width = 6});
  velocity::EditAdaptationTable({.Add = true, .Window = 2, .X = 8, .T = 40, .Velocity = 0.1F, .Width = 6});
  const QImage page = PrintAndRender("adaptations");
  ASSERT_FALSE(page.isNull());
  const QRect data = DataArea(page);
  ASSERT_FALSE(data.isEmpty());
  const auto pixelOf = [&data](double x, double t) {
    return QPoint(data.left() + static_cast<int>(std::lround((x + 0.5) / 40 * data.width())),
                  data.top() + static_cast<int>(std::lround(t / 50 * data.height())));
  };
  const auto redNear = [&page](QPoint p, int radius) {
    for (int y = p.y() - radius; y <= p.y() + radius; ++y)
      for (int x = p.x() - radius; x <= p.x() + radius; ++x)
        if (Red(page, x, y)) return true;
    return false;
  };
  EXPECT_TRUE(redNear(pixelOf(20, 25), 4));
  EXPECT_FALSE(redNear(pixelOf(8, 40), 12));
}

}  // namespace
}  // namespace plot
