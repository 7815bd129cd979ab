// The layout of a profile print on the paper and its pages: sizes, page counts, the refusals,
// the page ranges with their half-trace overlap, the shortened last page and a section printed
// in parts.
#include "plot/ProfilePrintLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Printer.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/NullCanvas.h"
#include "plot/PlotState.h"
#include "plot/ProfilePrintPages.h"
#include "plot/tests/PlotStateFixture.h"

namespace plot {
namespace {

// Texts are 40 printer pixels high.
class FixedTextCanvas : public platform::testsupport::NullCanvas {
 public:
  int TextHeight(const std::string&) override { return 40; }
};

// A printer that counts what the layout asks of it.
class CountingPrinter : public platform::PrinterDevice {
 public:
  void Abort() override { ++aborts; }
  int aborts = 0;
};

constexpr float PxPerCm600 = 600.0F / 2.54F;

class ProfilePrintLayoutTest : public testsupport::PlotStateTest {
 protected:
  void SetUp() override {
    PlotStateTest::SetUp();
    platform::SetPrinter(&printer);
    // A4 at 600 dpi with 100-pixel unprintable margins all round.
    PrinterMetricGlobals& m = PrinterMetrics;
    m.PrinterPhysicalWidth = 4960;
    m.PrinterPhysicalHeight = 7016;
    m.PrinterHorzRes = 4760;
    m.PrinterVertRes = 6816;
    m.PrinterOffsetX = m.PrinterOffsetY = 100;
    m.PrinterRightMargin = m.PrinterBottomMargin = 100;
    m.PrinterPixelsPerCmX = m.PrinterPixelsPerCmY = PxPerCm600;
    m.PrintableHeightCm = 6816 / PxPerCm600;
    m.PrintableWidthCm = 4760 / PxPerCm600;
    PlotGlobals.ShowAxis = false;
    PlotGlobals.DataSlotCount = 1;
    job.Canvas = &canvas;
  }
  void TearDown() override {
    platform::SetPrinter(nullptr);
    PlotStateTest::TearDown();
  }

  void Profile(float length) {
    job.ProfileLength = length;
    job.SlotLength[1] = length;
  }

  FixedTextCanvas canvas;
  CountingPrinter printer;
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter installed{prompter};
  ProfilePrintJob job;
};

TEST_F(ProfilePrintLayoutTest, PageCountsOfBlockedShrunkAndBannerPrints) {
  struct Case {
    const char* name;
    float profile;
    bool blocking;
    float lengthPerPage;
    float xLength;
    bool banner;
    int32_t pages;
  } cases[] = {
      {"exact multiple of the page length", 300, true, 100, 10, false, 3},
      {"a little more", 301, true, 100, 10, false, 4},
      {"shorter than one page", 80, true, 100, 10, false, 1},
      // 60 cm on a 20.15 cm wide printable area: shrunk into three pages.
      {"too wide, no blocking", 1000, false, 0, 60, false, 3},
      {"fits", 1000, false, 0, 15, false, 1},
      // Banner: 60 cm of 20.15 cm pages.
      {"banner", 1000, false, 0, 60, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintSettings.PageBlockingOn = c.blocking;
    PrintSettings.PageBlockingLength = c.lengthPerPage;
    PrintSettings.PrintXLength = c.xLength;
    PrintSettings.AutoCenterPrint = !c.banner;
    PrintSettings.PrintLeftBorder = 0;
    AxisPrintFlags.PrinterWithoutOffsets = c.banner;
    Profile(c.profile);
    bool abort = true;
    CalculateProfilePrintLayout(job, true, abort);
    EXPECT_FALSE(abort);
    EXPECT_EQ(PrintSettings.PrintPageCount, c.pages);
    EXPECT_EQ(job.SinglePage, c.pages == 1);
  }
  EXPECT_TRUE(prompter.Messages().empty());
}

TEST_F(ProfilePrintLayoutTest, MarginsAndTotalsFollowTheFontsCommentsAndColourBar) {
  PlotGlobals.ShowAxis = true;
  PlotGlobals.DepthAxis = true;
  PrintSettings.PrintFileComment = true;
  PrintSettings.PrintWithFrame = true;
  shell::FileHeader.CommentText[2] = "second line";
  job.ShowColorBar = true;
  PrintSettings.PrintXLength = 10;
  PrintSettings.PrintYLength = 8;
  Profile(100);
  bool abort = true;
  CalculateProfilePrintLayout(job, true, abort);
  ASSERT_FALSE(abort);
  const float px = PxPerCm600;
  // 2 "H" and 3 "1" of 40 pixels beside the time axis, 2 and 2 above the distance axis.
  EXPECT_NEAR(job.AxisMarginX, 200 / px + 0.1F, 1e-5);
  EXPECT_NEAR(job.DepthAxisMargin, 200 / px + 0.1F, 1e-5);
  EXPECT_NEAR(job.AxisMarginY, 160 / px + 0.1F, 1e-5);
  // 3.2 x 40 / px = 0.54 cm, rounded to whole cm with a second comment line: 1.
  EXPECT_FLOAT_EQ(job.CommentHeight, 1.0F);
  EXPECT_FLOAT_EQ(job.PrintColorBarWidth, 3.0F);
  EXPECT_NEAR(PrintSettings.TotalPrintWidth, 10 + 2 * 200 / px + 3 + 0.4F, 1e-4);
  EXPECT_NEAR(PrintSettings.TotalPrintHeight, 8 + 160 / px + 1 + 0.2F, 1e-4);
  EXPECT_EQ(job.TotalWidthPx, static_cast<int32_t>(std::nearbyint(PrintSettings.TotalPrintWidth * px)));

  // Later banner pages leave out the time axis and its room.
  job.DrawTimeAxis = false;
  CalculateProfilePrintLayout(job, false, abort);
  EXPECT_NEAR(job.AxisMarginX, 0.1F, 1e-6);
}

TEST_F(ProfilePrintLayoutTest, FittingPrintIsCentredInsideThePrintableArea) {
  PrintSettings.PrintXLength = 10;
  PrintSettings.PrintYLength = 8;
  Profile(100);
  bool abort = true;
  CalculateProfilePrintLayout(job, true, abort);
  ASSERT_FALSE(abort);
  const int32_t width = job.TotalWidthPx;
  EXPECT_EQ(job.LeftOffsetPx, static_cast<int32_t>(std::nearbyint((4960 - width) * 0.5F)) - 100);
  EXPECT_NEAR(PrintSettings.PrintLeftBorder, (100 + job.LeftOffsetPx) / PxPerCm600, 1e-5);
  EXPECT_FLOAT_EQ(PrintSettings.PageBlockingLength, 100);
  EXPECT_FLOAT_EQ(job.SlotBlockLength[1], 100);
  EXPECT_FLOAT_EQ(job.PageDataLength, 10);

  // Centred, a print that would start inside the unprintable margin on the right starts at the
  // printable edge.
  PrinterMetrics.PrinterRightMargin = 300;
  PrintSettings.AutoCenterPrint = false;
  PrintSettings.PrintUpperBorder = 0.1F;  // inside the 100-pixel margin
  CalculateProfilePrintLayout(job, true, abort);
  EXPECT_EQ(job.TopOffsetPx, 0);
  PrintSettings.AutoCenterPrint = true;
  PrintSettings.PrintXLength = 20.1F;
  CalculateProfilePrintLayout(job, true, abort);
  ASSERT_FALSE(abort);
  EXPECT_EQ(job.LeftOffsetPx, 0);
}

TEST_F(ProfilePrintLayoutTest, RefusalsAbortARunningJobButNeverACalculation) {
  struct Case {
    const char* message;
    float yLength;
    bool horizontalSplit;
    float xLength;
  } cases[] = {
      {"print size in y-direction too big - abort", 40, false, 10},
      {"print size in x-direction too big for hor.split mode - abort", 8, true, 60},
      {"page blocking size in x-direction too big - abort", 8, false, 25},
  };
  for (bool calculateOnly : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.message);
      printer.aborts = 0;
      prompter.Clear();
      PrintSettings.PrintYLength = c.yLength;
      PrintSettings.PrintXLength = c.xLength;
      PrintSettings.PageBlockingOn = !c.horizontalSplit;
      PrintSettings.PageBlockingLength = 100;
      PlotGlobals.HorizontalSplit = c.horizontalSplit;
      Profile(300);
      job.CalculateOnly = calculateOnly;
      bool abort = false;
      CalculateProfilePrintLayout(job, true, abort);
      EXPECT_TRUE(abort);
      EXPECT_EQ(printer.aborts, calculateOnly ? 0 : 1);
      ASSERT_EQ(prompter.Messages().size(), 1U);
      EXPECT_EQ(prompter.Messages()[0], (platform::ShownMessage{platform::MessageKind::Error, c.message}));
    }
  }
}

TEST_F(ProfilePrintLayoutTest, LaterPagesStartHalfATraceEarlierAndTheLastIsShortened) {
  PlotGlobals.XMinValues[1] = 10;
  PlotGlobals.XMaxValues[1] = 260;
  job.SlotBlockLength[1] = 100;
  job.PageDataLength = 10;
  job.PageXEnd[1] = 10;
  const float increment = 0.5F;
  std::vector<std::pair<float, float>> ranges;
  for (job.Page = 1; job.Page <= 3; ++job.Page) {
    if (job.Page == 3) ShortenLastProfilePage(job, false);
    AdvanceProfilePageRanges(job, 1, 3, increment);
    ranges.emplace_back(job.PageXStart[1], job.PageXEnd[1]);
  }
  EXPECT_EQ(ranges[0], std::make_pair(10.0F, 110.25F));
  EXPECT_EQ(ranges[1], std::make_pair(110.0F, 210.25F));
  // The rest after 210.25 is 49.75 of 260: the last page's data area shrinks to 49.75 %.
  EXPECT_FLOAT_EQ(job.PageDataLength, 4.975F);
  EXPECT_FLOAT_EQ(ranges[2].first, 210.0F);
  EXPECT_FLOAT_EQ(ranges[2].second, 210.0F + 49.75F + 0.25F);

  // One page spans exactly the block, without overlap.
  job.SlotBlockLength[1] = 100;
  job.PageXEnd[1] = 10;
  job.Page = 1;
  AdvanceProfilePageRanges(job, 1, 1, increment);
  EXPECT_EQ(job.PageXStart[1], 10.0F);
  EXPECT_EQ(job.PageXEnd[1], 110.0F);
}

TEST_F(ProfilePrintLayoutTest, SectionPartsCoverWholePixelsAndTheRestTheLeftover) {
  // 3 parts over 1000 pixels: 333 each, the one pixel left over takes the rest of the range.
  const std::vector<PrintSectionPart> parts = SplitPrintedSection(0, 1000, 100, 1100, 3, false);
  ASSERT_EQ(parts.size(), 4U);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(parts[k].X, 100 + 333 * k);
    EXPECT_EQ(parts[k].Width, 333);
    EXPECT_FLOAT_EQ(parts[k].End - parts[k].Start, 333.0F);
  }
  EXPECT_EQ(parts[1].Start, parts[0].End);  // joined without a gap
  EXPECT_EQ(parts[3].X, 1099);
  EXPECT_EQ(parts[3].Width, 1);
  EXPECT_FLOAT_EQ(parts[3].Start, 999.0F);
  EXPECT_FLOAT_EQ(parts[3].End, 1000.0F);

  // Flipped, the parts run right to left and the rest stands at the left edge.
  const std::vector<PrintSectionPart> flipped = SplitPrintedSection(0, 1000, 100, 1100, 3, true);
  EXPECT_EQ(flipped[0].X, 100 + 1 + 666);
  EXPECT_EQ(flipped[2].X, 101);
  EXPECT_EQ(flipped[3].X, 100);

  // Parts that divide the width evenly leave no rest.
  EXPECT_EQ(SplitPrintedSection(0, 90, 0, 900, 3, false).size(), 3U);
}

}  // namespace
}  // namespace plot
