// What follows the cursor of the 2D data analysis window: the cursor mark and the profile line in
// the other display windows, the magnifier in the zoom window, the large cross hair, and which
// of them wait for the beat.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "analysis/forms/DataZoomForm.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "pickfiles/PickState.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

// The pixels where two pictures of one size differ, as their bounding box.
std::optional<QRect> DifferingPixels(const QImage& a, const QImage& b) {
  std::optional<QRect> box;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      box = box ? box->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    }
  }
  return box;
}

// The pixels of a colour, as their bounding box; the zoom plot's colour table may differ from
// the window's by a few steps.
std::optional<QRect> PixelsOfColour(const QImage& image, QRgb colour) {
  const auto near = [colour](QRgb pixel) {
    return std::abs(qRed(pixel) - qRed(colour)) <= 4 && std::abs(qGreen(pixel) - qGreen(colour)) <= 4 &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= 4;
  };
  std::optional<QRect> box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!near(image.pixel(x, y))) continue;
      box = box ? box->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    }
  }
  return box;
}

QPointF Centre(const QRect& r) { return {r.left() + (r.width() - 1) / 2.0, r.top() + (r.height() - 1) / 2.0}; }

class DataAnalysisCursorFollowersTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    shell::GlobalSettings.PlotDelay = 1;
    // Marks in a colour that no section shows.
    shell::Globals.SymbolFont.color = platform::clFuchsia;
    zoom_.FormCreate();
    zoom_.ComboBox1Change();
    zoom_.show();
    DataZoomForm = &zoom_;
  }
  void TearDown() override {
    DataZoomForm = nullptr;
    DataAnalysisTest::TearDown();
  }

  void Move(int32_t window, QPoint p) {
    window_.Image1MouseMove(window_.Images[static_cast<size_t>(window)], Qt::NoButton, p.x(), p.y());
  }
  const QImage& Work(int32_t window) const { return window_.WorkImages[static_cast<size_t>(window)]->Image(); }
  const QImage& Zoom() const { return zoom_.Image1->Picture().Image(); }
  // The magnification of both boxes of the zoom window, by item text.
  void Magnify(const char* x, const char* y) {
    zoom_.ComboBox1->setCurrentText(QString::fromLatin1(x));
    zoom_.ComboBox2->setCurrentText(QString::fromLatin1(y));
    zoom_.ComboBox1Change();
  }
  void Loupe(bool down) { window_.StatGlassButton->setChecked(down); }
  // The centre of the mark a cursor follower left in window n, against its work copy.
  std::optional<QPointF> MarkIn(int32_t window) const {
    const std::optional<QRect> box = DifferingPixels(Picture(window), Work(window));
    return box ? std::optional<QPointF>(Centre(*box)) : std::nullopt;
  }
  // Whether row y (horizontal) or column x of window n's picture is black all through.
  bool BlackLine(int32_t window, bool horizontal, int at) const {
    const QImage& image = Picture(window);
    const int length = horizontal ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
      const QRgb pixel = horizontal ? image.pixel(i, at) : image.pixel(at, i);
      if ((pixel & 0xFFFFFF) != 0) return false;
    }
    return true;
  }

  TDataZoomForm zoom_;
};

TEST_F(DataAnalysisCursorFollowersTest, TheCursorIsMarkedInWindowsTwoToFour) {
  std::vector<std::string> files;
  for (const char* name : {"A.00T", "B.00T", "C.00T", "D.00T"}) files.push_back(Profile(name, 20, 40, Flat));
  Open(window_.procdata14, files);
  window_.ShowCursorInSecondWindow->setChecked(true);
  const QPoint cursor(60, 45);
  Move(1, cursor);
  EXPECT_FALSE(MarkIn(1));
  for (int32_t n = 2; n <= 4; ++n) {
    const std::optional<QPointF> mark = MarkIn(n);
    ASSERT_TRUE(mark) << n;
    EXPECT_NEAR(mark->x(), cursor.x(), 1) << n;
    EXPECT_NEAR(mark->y(), cursor.y(), 2) << n;
  }
  // The next mark replaces it; a move over another window marks nothing.
  Move(1, cursor + QPoint(30, 0));
  EXPECT_NEAR(MarkIn(3)->x(), cursor.x() + 30, 1);
  Move(3, cursor);
  EXPECT_NEAR(MarkIn(3)->x(), cursor.x() + 30, 1);
}

TEST_F(DataAnalysisCursorFollowersTest, WindowTwoShowsThePositionOnTheProfileLine) {
  // Window 2 shows the second file over distance and time; the mark lands where its axes put the
  // cursor trace's receiver (constant offset) or the nearest receiver of the second file at the
  // cursor trace's elevation (time slice).
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // The 1.-4. line load sorts the names.
  const std::string first = Profile("A_SLICE.00T", 20, 40, Flat);
  const std::string second = Profile("B_LINE.00T", 20, 40, Flat, "Pointmode", 0, [](int32_t t, shell::TTraceRecord& r) {
    r.RecX = 2.0 * (t - 1);
    r.RecY = 5;
  });
  Open(window_.procdata14, {first, second});
  window_.showxyztraceheadercoordinates1->setChecked(true);
  window_.profilelinewithinsecondwindow1->setChecked(true);
  struct Case {
    int32_t dataType;
    double expectedDistance;
    double expectedTime;
  };
  // The cursor at distance 6, time 5 of window 1: receiver (6, 5) is trace 4 of the second file,
  // at distance 3.
  for (const Case& c : {Case{0, 4, 9}, Case{4, 3, 12}}) {
    const QPoint cursor = PixelOf(1, 7, 6);
    Move(1, cursor + QPoint(0, 1));  // window 1's header is current from here on
    h.DataType = c.dataType;
    shell::Traces.TraceHeader.RecX = 4;
    shell::Traces.TraceHeader.RecY = 9;
    shell::Traces.TraceHeader.RecZ = 12;
    Move(1, cursor);
    const std::optional<QPointF> mark = MarkIn(2);
    ASSERT_TRUE(mark) << c.dataType;
    const QPoint expected = PixelOf(2, static_cast<int32_t>(c.expectedDistance) + 1, static_cast<int32_t>(c.expectedTime) + 1);
    EXPECT_NEAR(mark->x(), expected.x(), 1) << c.dataType;
    EXPECT_NEAR(mark->y(), expected.y(), 2) << c.dataType;
  }
  // Other data types draw nothing.
  h.DataType = 2;
  Move(1, PixelOf(1, 5, 5));
  EXPECT_FALSE(MarkIn(2));
}

TEST_F(DataAnalysisCursorFollowersTest, TheMagnifierPlotsTheSectionAroundTheCursor) {
  // A block of large amplitudes at traces 99-101, samples 149-151 of 200 x 200.
  const auto block = [](int32_t t, int32_t s) { return std::abs(t - 100) <= 1 && std::abs(s - 150) <= 1 ? 30000.0F : 0.0F; };
  Open(window_.procdata1, {Profile("BLOCK.00T", 200, 200, block)});
  const QPoint onBlock = PixelOf(1, 100, 150);
  const QRgb blockColour = Picture(1).pixel(onBlock);
  const QRect inSection = *PixelsOfColour(Picture(1), blockColour);
  Loupe(true);

  Magnify("* 2", "* 2");
  Move(1, onBlock);
  const QImage& zoom = Zoom();
  const QPoint centre(zoom.width() / 2, zoom.height() / 2);
  const std::optional<QRect> magnified = PixelsOfColour(zoom, blockColour);
  ASSERT_TRUE(magnified);
  // The zoom starts at a whole trace and sample: within one of them of the centre.
  const double zoomedTrace = 2 / plot::PlotGlobals.XUnitsPerPixel[1];
  const double zoomedSample = 2 / plot::PlotGlobals.YUnitsPerPixel[1];
  EXPECT_NEAR(Centre(*magnified).x(), centre.x(), zoomedTrace);
  EXPECT_NEAR(Centre(*magnified).y(), centre.y(), zoomedSample);
  EXPECT_NEAR(magnified->width(), 2 * inSection.width(), 4);
  EXPECT_NEAR(magnified->height(), 2 * inSection.height(), 4);
  // The cross mark of the cursor in the symbol font's colour.
  EXPECT_EQ(zoom.pixel(centre) & 0xFFFFFF, 0xFF00FFU);

  // "full" both ways: the whole profile wherever the cursor is, the block at its place in it.
  Magnify("full", "full");
  Move(1, PixelOf(1, 20, 30));
  const std::optional<QRect> whole = PixelsOfColour(Zoom(), blockColour);
  ASSERT_TRUE(whole);
  EXPECT_NEAR(Centre(*whole).x() / Zoom().width(), 99.5 / 200, 0.02);
  EXPECT_NEAR(Centre(*whole).y() / Zoom().height(), 149.5 / 200, 0.02);

  // The section view's slot keeps its file and ranges.
  EXPECT_TRUE(shell::FileHeader.DataFileNames[6].empty());
  EXPECT_EQ(plot::PlotBlocks.BlockXMax[6], 0.0F);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

// The zoom plot shows whole traces; wherever the cursor stands in a trace, the trace at the zoom's
// centre lies at most half a trace from the cursor's place, and on the average at it.
TEST_F(DataAnalysisCursorFollowersTest, TheMagnifierIsCentredOnTheCursorsPlace) {
  // Trace 100, at distance 99, has a block of large amplitudes.
  const auto block = [](int32_t t, int32_t s) { return t == 100 && std::abs(s - 150) <= 1 ? 30000.0F : 0.0F; };
  Open(window_.procdata1, {Profile("BLOCK.00T", 200, 200, block)});
  const QPoint onBlock = PixelOf(1, 100, 150);
  const QRgb blockColour = Picture(1).pixel(onBlock);
  const double xPerPixel = plot::PlotGlobals.XUnitsPerPixel[1];
  Loupe(true);
  double sum = 0;
  int count = 0;
  for (const int magnification : {2, 3, 5}) {
    const std::string item = "* " + std::to_string(magnification);
    Magnify(item.c_str(), "* 2");
    const double zoomedTrace = magnification / xPerPixel;
    for (const int dx : {-2, -1, 0, 1, 2}) {
      SCOPED_TRACE(item + ", " + std::to_string(dx) + " pixels from the trace");
      const int x = onBlock.x() + dx;
      Move(1, {x, onBlock.y()});
      const double cursor = AnalysisWindow.Win[1].ShownXMin + (x - plot::PlotGlobals.PlotMarginLeft) * xPerPixel;
      const std::optional<QRect> magnified = PixelsOfColour(Zoom(), blockColour);
      const std::optional<QRect> cross = PixelsOfColour(Zoom(), qRgb(255, 0, 255));  // the symbol font's
      ASSERT_TRUE(magnified && cross);
      // Where the trace lies from the cross at the zoom's centre, against where it lies from the cursor.
      const double offset = (Centre(*magnified).x() - Centre(*cross).x()) / zoomedTrace - (99 - cursor);
      EXPECT_LT(std::abs(offset), 0.5);
      sum += offset;
      ++count;
    }
  }
  EXPECT_LT(std::abs(sum / count), 0.2);
}

TEST_F(DataAnalysisCursorFollowersTest, TheMagnifiersKeptColumnsFollowThePaletteThePlotScaleAndTheFile) {
  // The profile was just written: the zoom window keeps its columns at once.
  zoom_.Columns = plot::PointColumnCache(plot::PointColumnCache::kDefaultMaxBytes, std::chrono::milliseconds(0));
  const auto block = [](int32_t t, int32_t s) { return std::abs(t - 100) <= 1 && std::abs(s - 150) <= 1 ? 30000.0F : 0.0F; };
  const std::string path = Profile("BLOCK.00T", 200, 200, block);
  Open(window_.procdata1, {path});
  Loupe(true);
  Magnify("* 2", "full");
  const QPoint onBlock = PixelOf(1, 100, 150);
  struct Case {
    const char* change;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"another palette",
       [this] {
         window_.FormActivate(nullptr);  // fills the palette list
         ASSERT_GE(window_.PredefinedPalettes->count(), 2);
         window_.PredefinedPalettes->setCurrentIndex((window_.PredefinedPalettes->currentIndex() + 1) %
                                                     window_.PredefinedPalettes->count());
         window_.PredefinedPalettesChange();
       }},
      {"another plot scale",
       [this] {
         window_.PlotscaleEdit->setText("0.01");
         window_.PlotscaleEditChange();
       }},
      {"the profile written anew",
       [&] {
         // As a processing step leaves it: the old file stays until the new one is complete.
         std::filesystem::rename(path, path + ".old");
         Profile("BLOCK.00T", 200, 200, [&](int32_t t, int32_t s) { return block(t - 20, s); });
       }},
  };
  for (const Case& c : cases) {
    Move(1, onBlock);
    const QImage before = Zoom();
    ASSERT_TRUE(zoom_.Columns.Holds(100)) << c.change;
    c.make();
    Move(1, onBlock);
    const QImage after = Zoom();
    EXPECT_NE(after, before) << c.change;
    zoom_.Columns.Clear();
    Move(1, onBlock);
    EXPECT_EQ(Zoom(), after) << c.change << ": the same as plotted afresh";
  }
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(DataAnalysisCursorFollowersTest, TheMagnifyingGlassButtonShowsTheZoomWindowFollowingTheMouse) {
  const auto block = [](int32_t t, int32_t s) { return std::abs(t - 100) <= 1 && std::abs(s - 150) <= 1 ? 30000.0F : 0.0F; };
  Open(window_.procdata1, {Profile("BLOCK.00T", 200, 200, block)});
  zoom_.hide();
  zoom_.FormCreate();  // "* 2" in x, "full" in y
  zoom_.ComboBox1Change();
  window_.StatGlassButton->click();
  ASSERT_TRUE(zoom_.isVisible());
  const QPoint onBlock = PixelOf(1, 100, 150);
  const QRgb blockColour = Picture(1).pixel(onBlock);
  QMouseEvent move(QEvent::MouseMove, QPointF(onBlock), QPointF(window_.Images[1]->mapToGlobal(onBlock)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(window_.Images[1], &move);
  const std::optional<QRect> shown = PixelsOfColour(Zoom(), blockColour);
  ASSERT_TRUE(shown);
  EXPECT_NEAR(Centre(*shown).x(), Zoom().width() / 2, 2 / plot::PlotGlobals.XUnitsPerPixel[1]);
  EXPECT_NEAR(Centre(*shown).y() / Zoom().height(), 149.5 / 200, 0.02);
}

TEST_F(DataAnalysisCursorFollowersTest, OnARotatedOrFlippedDisplayTheMagnifierCopiesThePicture) {
  Open(window_.procdata1, {Profile("RAMP.00T", 60, 80, Ramp)});
  Loupe(true);
  zoom_.Image1->Picture().SetSize(320, 300);  // halves and quarters without remainders
  for (const bool rotated : {false, true}) {
    plot::PlotGlobals.Rotate90Degree = rotated;
    plot::PlotGlobals.FlipYAxis = !rotated;
    window_.Reset1Click(window_.Reset1);
    const QImage& section = Picture(1);
    const QPoint cursor(section.width() / 2, section.height() / 2);
    // One to one: every pixel but the cross mark's is the section's around the cursor.
    Magnify("full", "full");
    Move(1, cursor);
    const QImage& zoom = Zoom();
    const QPoint centre(zoom.width() / 2, zoom.height() / 2);
    const QPoint origin = cursor - centre;
    int differing = 0;
    for (int y = 0; y < zoom.height(); ++y) {
      for (int x = 0; x < zoom.width(); ++x) {
        if (std::abs(x - centre.x()) <= 4 && std::abs(y - centre.y()) <= 4) continue;
        differing += zoom.pixel(x, y) != section.pixel(origin + QPoint(x, y)) ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0) << rotated;
    // Twice as large: the cursor's neighbours lie twice as far from the centre.
    Magnify("* 2", "full");
    Move(1, cursor);
    for (int k = 4; k <= 8; ++k) {
      EXPECT_EQ(Zoom().pixel(centre + QPoint(2 * k, 0)), section.pixel(cursor + QPoint(k, 0))) << rotated << k;
      EXPECT_EQ(Zoom().pixel(centre + QPoint(0, 2 * k)), section.pixel(cursor + QPoint(0, k))) << rotated << k;
    }
  }
}

TEST_F(DataAnalysisCursorFollowersTest, TheCrossHairIsDrawnInTheColourThatStandsOutAndItsBandsAreRestored) {
  window_.SpeedPick->setChecked(true);
  shell::GlobalSettings.PicksColor = platform::RgbColor(255, 0, 0);
  Open(window_.procdata1, {Profile("FLAT.00T", 40, 60, Flat)});
  window_.Arrow1Click(window_.LargeCross1);
  // A pick just beside the first cross.
  const QPoint first = PixelOf(1, 20, 30);
  const QPoint pick = PixelOf(1, 22, 30);
  window_.Image1MouseDown(window_.Images[1], Qt::LeftButton, pick.x(), pick.y());
  window_.Image1MouseUp(window_.Images[1], Qt::LeftButton, Qt::NoButton, pick.x(), pick.y());
  ASSERT_EQ(picks::PickSets.ActLineGraphPointCount, 1);
  for (const platform::Color background : {platform::clWhite, platform::clBlack}) {
    plot::PlotGlobals.BackgroundColor = background;
    Move(1, first);
    const QRgb line = background == platform::clBlack ? 0xFFFFFFu : 0u;
    for (const int x : {0, first.x() / 2, Picture(1).width() - 1}) {
      EXPECT_EQ(Picture(1).pixel(x, first.y()) & 0xFFFFFF, line) << background;
    }
    for (const int y : {0, Picture(1).height() - 1}) EXPECT_EQ(Picture(1).pixel(first.x(), y) & 0xFFFFFF, line);
  }
  // After the next move only the new cross and the pick differ from the work copy.
  const QPoint second = first + QPoint(-7, 5);
  Move(1, second);
  int differing = 0;
  for (int y = 0; y < Picture(1).height(); ++y) {
    for (int x = 0; x < Picture(1).width(); ++x) {
      const bool onCross = x == second.x() || y == second.y();
      const bool nearPick = std::abs(x - pick.x()) <= 6 && std::abs(y - pick.y()) <= 6;
      if (!onCross && !nearPick) differing += Picture(1).pixel(x, y) != Work(1).pixel(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(PickPixelsAwayFrom(Picture(1), pick, 6), 0);
  EXPECT_TRUE(PixelsOfColour(Picture(1), kPickRgb)) << "the pick inside the bands is drawn again";
}

TEST_F(DataAnalysisCursorFollowersTest, SplitWindowsShareTheCrossHairButWindowThreeDrawsNone) {
  std::vector<std::string> files;
  for (const char* name : {"A.00T", "B.00T", "C.00T", "D.00T"}) files.push_back(Profile(name, 20, 40, Ramp));
  Open(window_.procdata14, files);
  ASSERT_TRUE(plot::PlotGlobals.VerticalSplit);
  window_.Arrow1Click(window_.LargeCross1);
  const QPoint cursor(50, 30);
  Move(1, cursor);
  EXPECT_TRUE(BlackLine(1, true, cursor.y()));
  EXPECT_TRUE(BlackLine(1, false, cursor.x()));
  for (int32_t n = 2; n <= 4; ++n) {
    EXPECT_TRUE(BlackLine(n, false, cursor.x())) << n;
    EXPECT_FALSE(BlackLine(n, true, cursor.y())) << n;
  }
  // A move over window 3 takes the cross away and draws none.
  Move(3, cursor + QPoint(3, 2));
  for (int32_t n = 1; n <= 4; ++n) EXPECT_FALSE(DifferingPixels(Picture(n), Work(n))) << n;
}

TEST_F(DataAnalysisCursorFollowersTest, WithoutAProfileTheMagnifierAndTheCrossHairDrawNothing) {
  window_.Arrow1Click(window_.LargeCross1);
  Loupe(true);
  zoom_.FormResize();
  const QImage zoomBefore = Zoom();
  const QImage sectionBefore = Picture(1);
  for (const QPoint p : {QPoint(0, 0), QPoint(20, 30)}) Move(1, p);
  EXPECT_EQ(Zoom(), zoomBefore);
  EXPECT_EQ(Picture(1), sectionBefore);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(DataAnalysisCursorFollowersTest, TheMagnifierFollowsEveryMoveTheOthersOnlyTheBeat) {
  shell::GlobalSettings.PlotDelay = 3;
  Open(window_.procdata14, {Profile("A.00T", 20, 40, Ramp), Profile("B.00T", 20, 40, Flat)});
  window_.ShowCursorInSecondWindow->setChecked(true);
  window_.Arrow1Click(window_.LargeCross1);
  Loupe(true);
  Magnify("* 2", "* 2");
  Mouse.MouseMoveCount = 0;
  QImage zoomBefore = Zoom();
  for (int move = 1; move <= 3; ++move) {
    const QPoint cursor(100 + 150 * move, 50 + 40 * move);
    Move(1, cursor);
    EXPECT_NE(Zoom(), zoomBefore) << move;
    zoomBefore = Zoom();
    EXPECT_EQ(MarkIn(2).has_value(), move == 3) << move;
    EXPECT_EQ(BlackLine(1, false, cursor.x()), move == 3) << move;
  }
}

// The zoom of the CMP display carries the ensemble axis: its second numbers, the shot numbers
// (all 1) or the field records (11..15), are written above the zoomed traces.
TEST_F(DataAnalysisCursorFollowersTest, TheMagnifierOfTheCmpDisplayDrawsTheEnsembleAxis) {
  const std::string line = Profile("LINE.00T", 5, 40, Flat, "Pointmode", 0, [](int32_t t, shell::TTraceRecord& h) {
    h.ShotX = 0;
    h.RecX = t;
    h.FieldRecordNumber = 10 + t;
  });
  Open(window_.procdata1, {line});
  window_.SpeedCMPProcessing->click();
  plot::PlotGlobals.ShowAxis = true;
  window_.CMPSortingGroup->SetItemIndex(0);
  window_.ShowSecondAxis->SetItemIndex(1);
  window_.ShowCMP->click();
  ASSERT_TRUE(AnalysisWindow.CMPDisplayActive);
  Loupe(true);
  Magnify("full", "full");
  const QPoint cursor = PixelOf(1, 3, 20) + QPoint(plot::PlotGlobals.PlotMarginLeft, plot::PlotGlobals.PlotMarginTop);
  Move(1, cursor);
  const QImage shotNumbers = Zoom().copy();
  window_.ShowSecondAxis->SetItemIndex(4);
  Move(1, cursor);
  // The numbers run downwards from the picture's top, far above the plain axis's labels.
  const QRect top(0, 0, Zoom().width(), 8);
  const std::optional<QRect> numbers = DifferingPixels(shotNumbers.copy(top), Zoom().copy(top));
  ASSERT_TRUE(numbers) << "the record numbers are written into the zoom";
  EXPECT_GT(numbers->width(), Zoom().width() / 2) << "above the zoomed traces";
}

}  // namespace
}  // namespace analysis
