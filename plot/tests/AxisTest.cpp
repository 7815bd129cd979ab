/*
 * Axes are drawn on a canvas that records texts and lines, and the recordings are compared with
 * positions worked out from the same fonts. DrawBottomAxis serves the common horizontal case,
 * while other tests hand DrawAxis their own geometry. Options are read from globals such as
 * PlotOptionControls and PlotGlobals, so they have to be set before the draw. Recordings pile up
 * until a test clears them. The trace header tests reuse the canvas but first write a small trace
 * file for DrawTraceHeaderAxis, and the last test turns a font without any canvas.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "platform/RecordFile.h"
#include "platform/qt/QtCanvas.h"
#include "platform/testing/TempFolder.h"
#include "plot/Axis.h"
#include "plot/PlotState.h"
#include "plot/TraceHeaderAxis.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "shell/profile/TraceFile.h"

namespace plot {
namespace {

struct RecordedText {
  int x;
  int y;
  std::string text;
  // In tenths of a degree, taken from the font at the moment of drawing: 900 reads upwards and
  // -900 downwards.
  int orientation;
};

// Style and colour are copied when the line is drawn because the pen changes during one axis, for
// instance between the dotted grid and the solid ticks.
struct RecordedLine {
  platform::Point from;
  platform::Point to;
  platform::PenStyle style;
  platform::Color color;
};

// The picture of the recording canvas, made before the canvas that paints on it.
struct AxisPicture {
  QImage image{640, 480, QImage::Format_ARGB32};
};

// Draws on an image and records every text and line with where it went.
class AxisRecordingCanvas : private AxisPicture, public platform::QtCanvas {
 public:
  // Base classes are built in the order they are listed, so AxisPicture has to stay ahead of
  // QtCanvas. Swapped, QtCanvas would be given an image that does not exist yet.
  AxisRecordingCanvas() : QtCanvas(image) {}
  // Lets a test get the printer behaviour while still painting on the image.
  bool IsPrinter() const override { return printer; }
  void TextOut(int x, int y, const std::string& text) override {
    texts.push_back({x, y, text, font.orientation});
    QtCanvas::TextOut(x, y, text);
  }
  std::vector<std::string> Labels() const {
    std::vector<std::string> result;
    for (const RecordedText& t : texts) result.push_back(t.text);
    return result;
  }
  // Gives the first text that matches exactly, or null if there is none. The pointer leads into
  // texts, so drawing more text or clearing the list makes it invalid.
  const RecordedText* FindText(const std::string& text) const {
    for (const RecordedText& t : texts) {
      if (t.text == text) return &t;
    }
    return nullptr;
  }
  // The direction counts: a line recorded from the other end does not match.
  bool HasLine(platform::Point from, platform::Point to) const {
    for (const RecordedLine& l : lines) {
      if (l.from == from && l.to == to) return true;
    }
    return false;
  }

  bool printer = false;
  std::vector<RecordedText> texts;
  std::vector<RecordedLine> lines;

 protected:
  // Line checks rely on this override, which notes the pen in use before passing the line on to be
  // painted.
  void DrawLine(platform::Point from, platform::Point to) override {
    lines.push_back({from, to, pen.style, pen.color});
    QtCanvas::DrawLine(from, to);
  }
};

// GoogleTest builds a new fixture object for every test, so the canvas starts with empty
// recordings and printer set to false.
class AxisTest : public testsupport::PlotStateTest {
 protected:
  void SetUp() override {
    PlotStateTest::SetUp();
    PlotOptionControls.Exists = true;
  }

  // A horizontal axis below a plot: 400 pixels from (50, 100), margins of 40.
  float DrawBottomAxis(float minValue, float maxValue, const std::string& title, float increment = 0,
                       int length = 400) {
    // The scale is passed in units per pixel: 0 to 100 over 400 pixels gives 0.25. DrawAxis takes
    // the increment by reference and may replace it, which is why the helper returns its own copy
    // afterwards.
    DrawAxis(canvas,
             {.X0 = 50,
              .Y0 = 100,
              .Width = length,
              .Height = 300,
              .MinValue = minValue,
              .MaxValue = maxValue,
              .Horizontal = true,
              .Title = title,
              .MarginX = 40,
              .MarginY = 40},
             (maxValue - minValue) / length, increment);
    return increment;
  }
  // The tick labels: every text but the last, which is the title.
  std::vector<std::string> TickLabels() const {
    std::vector<std::string> labels = canvas.Labels();
    // The title is the first text drawn, so removing the front entry leaves the tick labels in
    // drawing order. At least one text must have been recorded, as erasing from an empty vector is
    // undefined.
    labels.erase(labels.begin());
    return labels;
  }

  AxisRecordingCanvas canvas;
};

// The title is what the caller passes in and shownTitle is what should appear. The increment is
// expected in axis units, whatever factor the labels use.
struct FactorCase {
  float minValue;
  float maxValue;
  bool exponent;
  const char* timeUnit;
  int language;
  std::string title;
  std::string shownTitle;
  std::vector<std::string> labels;
  float increment;
};

TEST_F(AxisTest, FactorTitleLabelsAndIncrementFollowTheRange) {
  // For 0 to 20000 with exponents the factor is 0.001, so ticks 10000 apart are labelled 0, 10 and
  // 20. A known time or distance title takes the next larger unit in place of a power, and is
  // rebuilt in the axis language: ZEIT [ms] becomes TIME [s] for language 0. Other titles get the
  // power appended. For 10000 to 10500 the factor is 0.01 and the labels run from 100 to 105.
  const std::vector<FactorCase> cases = {
      {0, 100, false, "ns", 0, "X", "X", {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, 10},
      {0, 2.5F, false, "ns", 0, "X", "X", {"0.0", "1.0", "2.0"}, 1},
      {0, 0.25F, false, "ns", 0, "X", "X", {"0.00", "0.10", "0.20"}, 0.1F},
      {0, 0.04F, false, "ns", 0, "X", "X*10E-3", {"0", "10", "20", "30", "40"}, 0.01F},
      {0, 0.005F, false, "ns", 0, "X", "X*10E-4", {"0", "10", "20", "30", "40", "50"}, 0.001F},
      {0, 20000, true, "ns", 0, "TIME [ns]", "TIME [\xB5s]", {"0", "10", "20"}, 10000},
      {0, 20000, true, "ps", 1, "ZEIT [ps]", "ZEIT [ns]", {"0", "10", "20"}, 10000},
      {0, 20000, true, "\xB5s", 0, "TIME [\xB5s]", "TIME [ms]", {"0", "10", "20"}, 10000},
      {0, 20000, true, "ms", 0, "ZEIT [ms]", "TIME [s]", {"0", "10", "20"}, 10000},
      {0, 50000, true, "ns", 0, "DISTANCE [METER]", "DISTANCE [KM]", {"0", "10", "20", "30", "40", "50"}, 10000},
      {0, 50000, true, "ns", 1, "DISTANCE [METER]", "ENTFERNUNG [KM]", {"0", "10", "20", "30", "40", "50"}, 10000},
      {0, 20000, true, "ns", 0, "AMPLITUDE", "AMPLITUDE*10E+3", {"0", "10", "20"}, 10000},
      {10000, 10500, true, "ns", 0, "X", "X*10E+2", {"100", "101", "102", "103", "104", "105"}, 100},
      {1000, 1100, true, "ns", 0, "X", "X*10", {"100", "101", "102", "103", "104", "105", "106", "107", "108", "109", "110"}, 10},
      {1000, 1100, false, "ns", 0, "X", "X", {"1000", "1010", "1020", "1030", "1040", "1050", "1060", "1070", "1080", "1090", "1100"}, 10},
  };
  for (const FactorCase& c : cases) {
    SCOPED_TRACE(c.shownTitle + " " + std::to_string(c.maxValue));
    // The canvas is shared by all the cases, and the checks below expect the title of the current
    // case at the front.
    canvas.texts.clear();
    PlotOptionControls.AxisWithExponent.Checked = c.exponent;
    shell::FileHeader.TimeDimension = c.timeUnit;
    shell::FileHeader.DistanceDimension = "METER";
    PlotGlobals.AxisLanguage = c.language;
    const float increment = DrawBottomAxis(c.minValue, c.maxValue, c.title);
    // Stops here if nothing was drawn, since front() and TickLabels() need at least one text.
    ASSERT_FALSE(canvas.texts.empty());
    EXPECT_EQ(canvas.texts.front().text, c.shownTitle);
    EXPECT_EQ(TickLabels(), c.labels);
    EXPECT_FLOAT_EQ(increment, c.increment);
  }
}

TEST_F(AxisTest, DecimalLabelsUseTheDecimalSeparator) {
  const char saved = shell::DecimalSeparator();
  shell::SetDecimalSeparator(',');
  DrawBottomAxis(0, 2.5F, "X");
  // The separator is shared by the whole process, so it is put back right after the draw and
  // before anything is compared.
  shell::SetDecimalSeparator(saved);
  EXPECT_EQ(TickLabels(), (std::vector<std::string>{"0,0", "1,0", "2,0"}));
}

TEST_F(AxisTest, HorizontalLabelsSitCentredOnTheirTicksAndTheLastIsPulledInside) {
  DrawBottomAxis(0, 100, "DISTANCE [m]");
  // Text widths depend on the current font, so the test selects the font the axis used for the
  // title before measuring, and later the number font for the labels.
  canvas.font = shell::Globals.TextFont;
  const int titleWidth = canvas.TextWidth("DISTANCE [m]");
  const RecordedText& title = canvas.texts.front();
  // The axis runs from 50 to 450, so its middle is 250 and the title starts half its width to the
  // left of that.
  EXPECT_EQ(title.x, 50 + 200 - titleWidth / 2);
  EXPECT_EQ(title.y, 100 + 40 / 2);
  canvas.font = shell::Globals.NumberFont;
  const int th = canvas.TextHeight("50");
  // Half the length of a tick: a fifth of the text height, but no more than 4 pixels.
  const int g = std::min(canvas.TextHeight("T") / 5, 4);
  const RecordedText* fifty = canvas.FindText("50");
  ASSERT_NE(fifty, nullptr);
  // The value 50 lies 50 / 0.25 = 200 pixels along the axis, at x = 250.
  EXPECT_EQ(fifty->x, 50 + 200 - canvas.TextWidth("50") / 2);
  EXPECT_EQ(fifty->y, 100 + 10 - th / 2);
  EXPECT_TRUE(canvas.HasLine({250, 100 - g}, {250, 100 + g}));
  // The label of the tick at the axis end would stick out: it ends at the axis end instead and a
  // short line ties it to its tick.
  const int tw = canvas.TextWidth("100");
  const RecordedText* last = canvas.FindText("100");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->x, 50 + 400 - tw);
  // The short line starts at the true tick position, 450, and ends above the middle of the shifted
  // label, so the reader can still tell where 100 lies.
  EXPECT_TRUE(canvas.HasLine({450, 100}, {50 + 400 - tw + tw / 2, 100 + g}));
}

TEST_F(AxisTest, LabelsStayInsideOnlyOnTheScreen) {
  canvas.printer = true;
  DrawBottomAxis(0, 100, "X");
  canvas.font = shell::Globals.NumberFont;
  // On a printer the last label stays centred on its tick at 450 and may reach past the axis end
  // by half its width.
  EXPECT_EQ(canvas.FindText("100")->x, 450 - canvas.TextWidth("100") / 2);
}

TEST_F(AxisTest, TitleAboveATopAxis) {
  float increment = 0;
  DrawAxis(canvas,
           {.X0 = 50,
            .Y0 = 100,
            .Width = 400,
            .Height = 300,
            .MinValue = 0,
            .MaxValue = 100,
            .Side = -1,
            .Horizontal = true,
            .Title = "T",
            .MarginX = 40,
            .MarginY = 40},
           0.25F, increment);
  canvas.font = shell::Globals.TextFont;
  const int th = canvas.TextHeight("T");
  // The title keeps half of the 40 pixel margin as distance from the axis. It is then raised by 95
  // percent of its height, because a text is placed by its upper edge.
  EXPECT_EQ(canvas.texts.front().y, 100 - 20 - static_cast<int>(std::nearbyint(th * 0.95)));
  canvas.font = shell::Globals.NumberFont;
  // Side -1 mirrors the labels too: their centre lies 10 pixels above the axis instead of 10
  // below.
  EXPECT_EQ(canvas.FindText("50")->y, 100 - 10 - canvas.TextHeight("50") / 2);
}

TEST_F(AxisTest, CloseTicksDoubleTheirIncrement) {
  // 100 units over 50 pixels: an increment of 10 would put ticks 5 pixels apart.
  const float increment = DrawBottomAxis(0, 100, "X", 0, 50);
  // Twice the increment puts the ticks 20 units apart, which is 10 pixels at 2 units per pixel.
  EXPECT_EQ(TickLabels(), (std::vector<std::string>{"0", "20", "40", "60", "80", "100"}));
  // The increment handed back is the one chosen before the doubling.
  EXPECT_FLOAT_EQ(increment, 10);
}

TEST_F(AxisTest, FirstTickIsTheFirstMultipleOfTheIncrementInRange) {
  DrawBottomAxis(13, 113, "X");
  // The start is rounded up to a multiple of 10, so 13 gives 20. The negative start below guards
  // the direction of that rounding: -13 has to give -10, as -20 would lie outside the range.
  EXPECT_EQ(TickLabels().front(), "20");
  // 7 units at 0.25 units per pixel.
  canvas.font = shell::Globals.NumberFont;
  EXPECT_EQ(canvas.FindText("20")->x, 50 + 28 - canvas.TextWidth("20") / 2);
  canvas.texts.clear();
  DrawBottomAxis(-13, 87, "X");
  EXPECT_EQ(TickLabels().front(), "-10");
}

TEST_F(AxisTest, ManualIncrements) {
  PlotOptionControls.ManualAxisIncrements.Checked = true;
  EXPECT_FLOAT_EQ(DrawBottomAxis(0, 100, "X", 25), 25);
  EXPECT_EQ(TickLabels(), (std::vector<std::string>{"0", "25", "50", "75", "100"}));

  // An empty range draws no ticks and leaves the increment as it was.
  canvas.texts.clear();
  // Equal limits also make the scale 0 units per pixel, so a tick position could not be computed
  // by dividing by it. The one text left is the title.
  EXPECT_FLOAT_EQ(DrawBottomAxis(5, 5, "X", 0.3F), 0.3F);
  EXPECT_EQ(canvas.texts.size(), 1U);

  // An increment too large for the labels draws only the line and the title.
  canvas.texts.clear();
  canvas.lines.clear();
  // Two such steps would fit the range, yet no tick or label may appear. The entered value still
  // comes back unchanged.
  EXPECT_FLOAT_EQ(DrawBottomAxis(0, 100000, "X", 50000), 50000);
  EXPECT_EQ(canvas.texts.size(), 1U);
  EXPECT_EQ(canvas.lines.size(), 1U);

  // Without the option the entered increment is ignored.
  PlotOptionControls.ManualAxisIncrements.Checked = false;
  canvas.texts.clear();
  // The 25 passed in is overwritten by the automatic choice of 10, which shows that the argument
  // serves as output here.
  EXPECT_FLOAT_EQ(DrawBottomAxis(0, 100, "X", 25), 10);
}

TEST_F(AxisTest, ManualIncrementsDecideTheExponent) {
  PlotOptionControls.AxisWithExponent.Checked = true;
  PlotOptionControls.ManualAxisIncrements.Checked = true;
  // An increment below 1000 keeps the labels out of thousands.
  DrawBottomAxis(0, 20000, "X", 500);
  EXPECT_EQ(canvas.texts.front().text, "X*10E+2");
  canvas.texts.clear();
  // A small increment gives decimal labels even on a wide range.
  DrawBottomAxis(0, 5, "X", 0.5F);
  EXPECT_EQ(TickLabels(), (std::vector<std::string>{"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0",
                                                    "4.5", "5.0"}));
}

TEST_F(AxisTest, VerticalAxisLabelsAndRotatedTitle) {
  float increment = 0;
  DrawAxis(canvas,
           {.X0 = 60,
            .Y0 = 20,
            .Width = 300,
            .Height = 200,
            .MinValue = 0,
            .MaxValue = 100,
            .Title = "TIME [ns]",
            .MarginX = 48,
            .MarginY = 40},
           0.5F, increment);
  canvas.font = shell::Globals.TextFont;
  const int titleWidth = canvas.TextWidth("TIME [ns]");
  const RecordedText& title = canvas.texts.front();
  EXPECT_EQ(title.orientation, 900);
  // The left margin begins at 60 - 48 = 12 and the title stands 8 pixels inside it.
  EXPECT_EQ(title.x, 60 - 48 + 8);
  // A text turned by 900 runs upwards from its origin, so it starts half its width below the
  // middle of the axis at y = 120.
  EXPECT_EQ(title.y, 20 + 100 + titleWidth / 2);
  canvas.font = shell::Globals.NumberFont;
  const int th = canvas.TextHeight("0");
  const RecordedText* fifty = canvas.FindText("50");
  // Labels are aligned to the right and end 6 pixels before the axis, whatever their width.
  EXPECT_EQ(fifty->x, 60 - canvas.TextWidth("50") - 6);
  EXPECT_EQ(fifty->y, 20 + 100 - th / 2);
  // The title's rotation must not carry over into the number labels drawn after it.
  EXPECT_EQ(fifty->orientation, 0);
  // The label at the bottom end is lifted above the axis end and tied to its tick.
  const int g = canvas.TextHeight("T") / 5 < 2 ? 2 : canvas.TextHeight("T") / 5;
  EXPECT_EQ(canvas.FindText("100")->y, 20 + 200 - th + 1);
  // The tick of 100 is at y = 220. The line leads from there to the middle of the lifted label,
  // twice the tick size to the left.
  EXPECT_TRUE(canvas.HasLine({60, 220}, {60 - 2 * g, 20 + 200 - th + 1 + th / 2}));
}

TEST_F(AxisTest, RightAxisTitleReadsDownwards) {
  float increment = 0;
  DrawAxis(canvas,
           {.X0 = 400,
            .Y0 = 20,
            .Width = 300,
            .Height = 200,
            .MinValue = 0,
            .MaxValue = 100,
            .Side = -1,
            .Title = "Y",
            .MarginX = 48,
            .MarginY = 40},
           0.5F, increment);
  EXPECT_EQ(canvas.texts.front().orientation, -900);
  // Everything is mirrored about x = 400: the title lies 8 pixels inside the outer edge of the
  // right margin, at 440, and the labels begin 6 pixels to the right of the axis.
  EXPECT_EQ(canvas.texts.front().x, 400 + 48 - 8);
  EXPECT_EQ(canvas.FindText("50")->x, 400 + 6);
}

TEST_F(AxisTest, FlippedVerticalAxisGrowsUpwardsAndKeepsTheTopLabelInThePicture) {
  float increment = 0;
  DrawAxis(canvas,
           {.X0 = 60,
            .Y0 = 0,
            .Width = 300,
            .Height = 200,
            .MinValue = 0,
            .MaxValue = 100,
            .Direction = -1,
            .Title = "Y",
            .MarginX = 48,
            .MarginY = 40},
           0.5F, increment);
  canvas.font = shell::Globals.NumberFont;
  const int th = canvas.TextHeight("0");
  const int g = canvas.TextHeight("T") / 5 < 2 ? 2 : canvas.TextHeight("T") / 5;
  EXPECT_EQ(canvas.FindText("0")->y, 200 - th / 2);
  // With direction -1 values are measured from the lower end: 30 / 0.5 = 60 pixels above y = 200
  // gives 140.
  EXPECT_EQ(canvas.FindText("30")->y, 140 - th / 2);
  // Centred on its tick at y = 0 the label would start at -th / 2 and be cut off by the image
  // edge, so it is moved down to 0 and tied to the tick.
  EXPECT_EQ(canvas.FindText("100")->y, 0);
  EXPECT_TRUE(canvas.HasLine({60, 0}, {60 - 2 * g, th / 2}));
}

TEST_F(AxisTest, GridLinesAreDottedInTheGridColour) {
  PlotOptionControls.GridColorPanel.FontColor = platform::clRed;
  float increment = 0;
  DrawAxis(canvas,
           {.X0 = 50,
            .Y0 = 100,
            .Width = 400,
            .Height = 300,
            .MinValue = 0,
            .MaxValue = 100,
            .Side = -1,
            .Horizontal = true,
            .Grid = true,
            .Title = "X",
            .MarginX = 40,
            .MarginY = 40},
           0.25F, increment);
  int gridLines = 0;
  for (const RecordedLine& line : canvas.lines) {
    // Only grid lines use the dotted style, which separates them from the axis line and the ticks
    // in the same recording.
    if (line.style != platform::PenStyle::Dot) continue;
    ++gridLines;
    EXPECT_EQ(line.color, platform::clRed);
    // Grid lines begin 5 pixels from the axis and span the plot height of 300, so they run from
    // 105 to 405.
    EXPECT_EQ(line.from.y, 105);
    EXPECT_EQ(line.to.y, 405);
  }
  // One for each labelled tick from 0 to 100 in steps of 10, both ends included.
  EXPECT_EQ(gridLines, 11);
  EXPECT_TRUE(canvas.HasLine({170, 105}, {170, 405}));  // the tick of 30

  // Grid only: the same grid lines and nothing else.
  canvas.lines.clear();
  canvas.texts.clear();
  DrawAxis(canvas,
           {.X0 = 50,
            .Y0 = 100,
            .Width = 400,
            .Height = 300,
            .MinValue = 0,
            .MaxValue = 100,
            .Side = -1,
            .Horizontal = true,
            .Grid = true,
            .Title = "X",
            .MarginX = 40,
            .MarginY = 40,
            .GridOnly = true},
           0.25F, increment);
  // The title is passed as before, so this shows that GridOnly suppresses the texts and not just
  // the axis line.
  EXPECT_TRUE(canvas.texts.empty());
  EXPECT_EQ(canvas.lines.size(), 11U);
}

TEST_F(AxisTest, MinorTicksDivideEachIncrement) {
  // Five parts per increment of 10 make minor ticks 2 units apart, or 8 pixels at 0.25 units per
  // pixel.
  PlotGlobals.TickNumber = 5;
  DrawBottomAxis(5, 105, "X");
  canvas.font = shell::Globals.NumberFont;
  // Minor ticks reach half as far as the labelled ones, with integer division. The loop below
  // tells them apart by exactly these end points.
  const int half = std::min(canvas.TextHeight("T") / 5, 4) / 2;
  int minor = 0;
  for (const RecordedLine& line : canvas.lines) {
    if (line.from.y == 100 - half && line.to.y == 100 + half) ++minor;
  }
  // Four between each two of the labels 10 .. 100, two after the last (102 and 104, not 106)
  // and two before the first (8 and 6, not 4).
  EXPECT_EQ(minor, 4 * 9 + 2 + 2);
  // The first minor tick in range is 6, which lies (6 - 5) / 0.25 = 4 pixels from the start.
  EXPECT_TRUE(canvas.HasLine({50 + 4, 100 - half}, {50 + 4, 100 + half}));
}

TEST_F(AxisTest, JoinedPrinterPagesGetATickBeforeTheFirst) {
  canvas.printer = true;
  // The extra tick needs both flags and a printer. It lies one increment before the start, at -10,
  // although the range begins at 0.
  AxisPrintFlags.PrinterWithoutOffsets = true;
  AxisPrintFlags.MultiPagePrint = true;
  DrawBottomAxis(0, 100, "X");
  EXPECT_EQ(TickLabels().front(), "-10");
  canvas.texts.clear();
  // The flags stay set here, so this draw shows that they have no effect on the screen.
  canvas.printer = false;
  DrawBottomAxis(0, 100, "X");
  EXPECT_EQ(TickLabels().front(), "0");
}

TEST_F(AxisTest, NothingIsDrawnWithoutMargins) {
  // A value the automatic choice would not leave in place, so finding it unchanged at the end
  // proves that all three calls returned before choosing an increment.
  float increment = 7;
  DrawAxis(canvas,
           {.X0 = 50,
            .Y0 = 100,
            .Width = 400,
            .Height = 300,
            .MinValue = 0,
            .MaxValue = 100,
            .Horizontal = true,
            .Title = "X",
            .MarginX = 40},
           0.25F, increment);
  // The margin that matters is the one holding the labels: the horizontal axis above lacks
  // MarginY, and this vertical one lacks MarginX.
  DrawAxis(
      canvas,
      {.X0 = 50, .Y0 = 100, .Width = 400, .Height = 300, .MinValue = 0, .MaxValue = 100, .Title = "X", .MarginY = 40},
      0.25F, increment);
  // Both margins are present this time, but GridOnly without Grid leaves nothing to draw.
  DrawAxis(canvas,
           {.X0 = 50,
            .Y0 = 100,
            .Width = 400,
            .Height = 300,
            .MinValue = 0,
            .MaxValue = 100,
            .Horizontal = true,
            .Title = "X",
            .MarginX = 40,
            .MarginY = 40,
            .GridOnly = true},
           0.25F, increment);
  EXPECT_TRUE(canvas.lines.empty());
  EXPECT_TRUE(canvas.texts.empty());
  EXPECT_FLOAT_EQ(increment, 7);
}

TEST_F(AxisTest, ReversedOrZeroLengthAxesEndQuietly) {
  // A manual increment skips the automatic choice, so the tick steps have to cope by themselves
  // with a maximum below the minimum and with an axis that has no length.
  PlotOptionControls.ManualAxisIncrements.Checked = true;
  float increment = 10;
  DrawAxis(canvas,
           {.X0 = 50,
            .Y0 = 100,
            .Width = 400,
            .Height = 300,
            .MinValue = 100,
            .MaxValue = 0,
            .Horizontal = true,
            .Title = "X",
            .MarginX = 40,
            .MarginY = 40},
           -0.25F, increment);
  DrawAxis(canvas,
           {.X0 = 50,
            .Y0 = 100,
            .Width = 0,
            .Height = 300,
            .MinValue = 0,
            .MaxValue = 100,
            .Horizontal = true,
            .Title = "X",
            .MarginX = 40,
            .MarginY = 40},
           0.25F, increment);
  EXPECT_EQ(canvas.texts.size(), 2U);  // the titles only
  EXPECT_FLOAT_EQ(increment, 10);
}

// A profile of five traces 1.5 apart from 0 whose receivers stand at (10 + i, 100 + i) and
// whose acquisition times are 3723.5 + i seconds of the day.
class TraceHeaderAxisTest : public AxisTest {
 protected:
  void SetUp() override {
    AxisTest::SetUp();
    // Numbers are padded to six places with one decimal, which is why the expected labels have
    // leading blanks, as in "  11.0".
    shell::GlobalSettings.PickPlaces = 6;
    shell::GlobalSettings.PickDecimalPlaces = 1;
    // The format and the sample count have to be set before the file is opened, since
    // TraceRecordLength() takes no arguments and the records are created with its result.
    shell::FileHeader.DataFormat = 2;
    shell::FileHeader.NumberOfSamples = 4;
    shell::FileHeader.NumberOfTraces = 5;
    shell::FileHeader.ProfileStart = 0;
    shell::FileHeader.TraceIncrement = 1.5F;
    platform::RecordFile file;
    ASSERT_TRUE(file.Open(name_, platform::OpenMode::Create, shell::TraceRecordLength()));
    for (int i = 1; i <= 5; ++i) {
      shell::Traces.TraceHeader = {};
      shell::Traces.TraceHeader.RecX = 10 + i;
      shell::Traces.TraceHeader.RecY = 100 + i;
      // The first trace gets 3723.5 seconds, that is 3600 + 2 * 60 + 3.5, which the labels show as
      // 1:2:3.5.
      shell::Traces.TraceHeader.TimeCollect = 3722.5 + i;
      // Repeats the positions that follow from the profile start and the trace increment, so both
      // sources of distance must select the same traces.
      shell::Traces.TraceHeader.Distance = 1.5 * (i - 1);
      bool failed = false;
      shell::WriteTrace(file, shell::Traces.TraceBuffer, shell::Traces.TraceHeader, 4, name_, 0, failed);
      ASSERT_FALSE(failed);
    }
  }
  // Labels over a plot of 200 x 150 pixels at (40, y0) showing distances 0 .. 10.
  void DrawLabels(int y0, bool atTheTop, bool atTheBottom, bool atMinDistance, bool withTimeOfDay) {
    // 200 pixels at 0.05 give the range of 10, with labels wanted at 0, 2, 4, 6, 8 and 10. The
    // five traces end at 6, so the last two find none.
    DrawTraceHeaderAxis(canvas, name_,
                        {.X0 = 40,
                         .Y0 = y0,
                         .Width = 200,
                         .Height = 150,
                         .XPerPixel = 0.05F,
                         .LabelIncrement = 2,
                         .AtTheTop = atTheTop,
                         .AtTheBottom = atTheBottom,
                         .AtMinDistance = atMinDistance,
                         .WithTimeOfDay = withTimeOfDay});
  }

 private:
  platform::testsupport::TempFolder folder_;
  std::string name_ = folder_ / "LINE1.00T";
};

TEST_F(TraceHeaderAxisTest, TracesNearestTheLabelsGetTheirCoordinatesOnce) {
  DrawLabels(60, true, false, false, false);
  // Traces at 0, 1.5, 3, 4.5 and 6: 3 is a whole spacing from both 2 and 4.
  EXPECT_EQ(canvas.Labels(), (std::vector<std::string>{"  11.0/ 101.0", "  12.0/ 102.0", "  14.0/ 104.0",
                                                       "  15.0/ 105.0"}));
  canvas.font = shell::Globals.NumberFont;
  const int th = canvas.TextHeight("  12.0/ 102.0");
  // Distance 1.5 lies 1.5 / 0.05 = 30 pixels from the left edge. A text turned by -900 extends to
  // the left of its origin, so half its height is added to centre it on the trace.
  EXPECT_EQ(canvas.texts[1].x, 40 + 30 + th / 2);
  EXPECT_EQ(canvas.texts[1].y, 60);
  EXPECT_EQ(canvas.texts[1].orientation, -900);

  // The same traces from their header distances.
  canvas.texts.clear();
  PlotGlobals.TraceHeaderDistances = true;
  DrawLabels(60, true, false, false, false);
  EXPECT_EQ(canvas.texts.size(), 4U);
}

TEST_F(TraceHeaderAxisTest, BottomLabelsEndAtTheLowerEdgeAndReadUpwardsWithAFlippedYAxis) {
  DrawLabels(60, false, true, false, true);
  ASSERT_EQ(canvas.texts.size(), 4U);
  EXPECT_EQ(canvas.texts[0].text, "1:2:3.5");
  EXPECT_EQ(canvas.texts[3].text, "1:2:7.5");
  canvas.font = shell::Globals.NumberFont;
  // The text reads downwards from its origin, so it has to start its own width above the lower
  // edge at 210 to end there.
  EXPECT_EQ(canvas.texts[1].y, 60 + 150 - canvas.TextWidth("1:2:4.5"));

  canvas.texts.clear();
  PlotGlobals.FlipYAxis = true;
  DrawLabels(60, true, false, false, true);
  EXPECT_EQ(canvas.texts[0].orientation, 900);
  // With the y axis flipped, a label asked for at the top is anchored at the lower edge, 60 + 150,
  // and runs upwards from there.
  EXPECT_EQ(canvas.texts[0].y, 60 + 150);
}

TEST_F(TraceHeaderAxisTest, AtMinDistanceWritesOnlyTheFirstLabelledTrace) {
  canvas.font = shell::Globals.NumberFont;
  const int th = canvas.TextHeight("  11.0");
  // Four text heights leave more than the 3.5 that two lines need, and using the measured height
  // keeps this true for any font.
  const int roomy = 4 * th;
  DrawLabels(roomy, false, false, true, false);
  ASSERT_EQ(canvas.texts.size(), 2U);
  EXPECT_EQ(canvas.texts[0].text, "  11.0");
  // The x coordinate takes the upper line, 3.5 text heights above the plot, with y as a separate
  // text after it.
  EXPECT_EQ(canvas.texts[0].y, roomy - static_cast<int>(std::nearbyint(th * 3.5)));
  EXPECT_EQ(canvas.texts[1].text, " 101.0");
  EXPECT_EQ(canvas.texts[0].orientation, 0);
  EXPECT_EQ(canvas.texts[0].x, 40 - static_cast<int>(std::nearbyint(canvas.TextWidth("  11.0") * 0.5)));

  // Under 3.5 text heights above the plot the coordinates share one line.
  canvas.texts.clear();
  DrawLabels(3 * th, false, false, true, false);
  ASSERT_EQ(canvas.texts.size(), 1U);
  EXPECT_EQ(canvas.texts[0].text, "  11.0/ 101.0");
  // The single line is placed 2.5 text heights above the plot, which leaves half a text height
  // free at the top of the image.
  EXPECT_EQ(canvas.texts[0].y, 3 * th - static_cast<int>(std::nearbyint(th * 2.5)));
}

TEST_F(TraceHeaderAxisTest, NothingWithAFlippedDistanceAxisOrWithoutAxes) {
  PlotOptionControls.FlipXAxis.Checked = true;
  DrawLabels(60, true, false, false, false);
  // Reset before the second draw, so that each of the two conditions is shown to suppress the
  // labels without help from the other.
  PlotOptionControls.FlipXAxis.Checked = false;
  PlotGlobals.ShowAxis = false;
  DrawLabels(60, true, false, false, false);
  EXPECT_TRUE(canvas.texts.empty());
}

TEST(RotatedFontTest, TurnsTheFontUnlessItsNameHasNoCharacters) {
  platform::Font font;
  font.name = "Arial";
  font.style = platform::fsBold;
  std::optional<platform::Font> handle;
  CreateRotatedFont(font, 900, handle);
  ASSERT_TRUE(handle.has_value());
  EXPECT_EQ(handle->orientation, 900);
  EXPECT_EQ(handle->name, "Arial");
  EXPECT_EQ(handle->style, platform::fsBold);
  font.name = "Bad\x81Name";
  CreateRotatedFont(font, -900, handle);
  // The handle still carries the 900 of the first call: with this name the function leaves it
  // alone instead of clearing it or turning it to -900.
  EXPECT_EQ(handle->orientation, 900);
}

}  // namespace
}  // namespace plot
