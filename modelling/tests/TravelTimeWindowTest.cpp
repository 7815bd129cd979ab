// The travel-time window driven through its handlers: the picture of loaded shots, zoom and
// reset, undo, its size and closing, the language items, and the print to a PDF page.
#include <QAction>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>
#include <cstring>

#include "modelling/TravelTimeSets.h"
#include "modelling/tests/TravelTimeWindowFixture.h"
#include "platform/Printer.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/testing/A4PdfPrinter.h"
#include "platform/testing/EditTyping.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"

namespace modelling {
namespace {

using testsupport::TravelTimeWindowTest;

// qRgb sets alpha to 255; the searches below mask alpha off and compare only red, green and blue.
QRgb RgbOf(platform::Color c) { return qRgb(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)); }

// A radius of 1 searches the 3 by 3 pixels around the point, a radius of 0 that pixel alone.
// Points off the image are skipped, so a position wholly outside gives false.
bool HasColourNear(const QImage& image, int x, int y, QRgb colour, int radius = 1) {
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      if (image.valid(x + dx, y + dy) && (image.pixel(x + dx, y + dy) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    }
  }
  return false;
}

int CountColour(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
  }
  return n;
}

// Predicts the pixel of each pick from the axis ranges and looks for the colours there. The
// sources at 0 and 110 lie on either side of the receivers, so the times of one shot rise from 5
// to 50 ms while those of the other fall from 50 to 5 ms.
TEST_F(TravelTimeWindowTest, DrawsEachPickAsACrossAndEachShotAsABlackLine) {
  Open();
  Load({WriteShot("SHOT1", 0), WriteShot("SHOT2", 110)});
  ASSERT_EQ(Count(), 20);
  const QImage image = Picture();
  // Receivers 10..100 m and times 0..50 ms with 1 % borders; the default margins hold the axes.
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const double plotWidth = image.width() - g.DefaultMarginLeft;
  const double plotHeight = image.height() - g.DefaultMarginTop;
  // One per cent of the 90 m between the outer receivers is 0.9 m, so the axis runs from 9.1 to
  // 100.9 m; one per cent of 50 ms is 0.5 ms, so the times run from -0.5 to 50.5 ms.
  const double distanceStart = 10 - 0.9;
  const double timeStart = -0.5;
  const double metresPerPixel = (100.9 - distanceStart) / plotWidth;
  const double msPerPixel = (50.5 - timeStart) / plotHeight;
  // Pixels count from the left and top margins, with later times further down: receiver 55 m lies
  // 45.9 m into an axis of 91.8 m, half the plot width.
  const auto pixelOf = [&](double receiver, double time) {
    return QPoint(g.DefaultMarginLeft + static_cast<int>(std::lround((receiver - distanceStart) / metresPerPixel)),
                  g.DefaultMarginTop + static_cast<int>(std::lround((time - timeStart) / msPerPixel)));
  };
  const QRgb pickColour = RgbOf(shell::LayerShow.LayerShowColors[100]);  // code 0
  for (double source : {0.0, 110.0}) {
    for (int r = 10; r <= 100; r += 10) {
      SCOPED_TRACE(::testing::Message() << "shot at " << source << ", receiver " << r);
      const QPoint p = pixelOf(r, std::abs(r - source) * 0.5);
      // The cross's arms reach down to the left and up to the right of the pick.
      EXPECT_TRUE(HasColourNear(image, p.x() - 1, p.y() + 1, pickColour, 0) ||
                  HasColourNear(image, p.x() - 2, p.y() + 2, pickColour, 0));
      // Halfway to the next receiver the straight line has the mean time: between 5 ms at 10 m and
      // 10 ms at 20 m it passes 7.5 ms at 15 m. The last receiver has no next one.
      if (r < 100) {
        const QPoint q = pixelOf(r + 5, std::abs(r + 5 - source) * 0.5);
        EXPECT_TRUE(HasColourNear(image, q.x(), q.y(), qRgb(0, 0, 0))) << "the shot line between two picks";
      }
    }
  }
}

TEST_F(TravelTimeWindowTest, ResetAfterAZoomGivesTheWholeRangesAndNoScrolling) {
  Open();
  Load({WriteShot("SHOT1", 0)});
  // A copy of the state before the zoom, whereas w below is a reference to the live state and
  // follows each later step.
  const TravelTimeWindowState whole = TravelTimeWindow;
  window_.ManualZoomButton->click();
  window_.Image1MouseDown(200, 100);
  window_.Image1MouseMove(300, 150);
  window_.Image1MouseUp(400, 200);
  const TravelTimeWindowState& w = TravelTimeWindow;
  EXPECT_GT(w.PlotDistanceStart, whole.PlotDistanceStart);
  EXPECT_LT(w.PlotDistanceEnd, whole.PlotDistanceEnd);
  EXPECT_GT(window_.HorScrollBar1->maximum(), 0);
  EXPECT_GT(window_.VerScrollBar1->maximum(), 0);
  EXPECT_FALSE(window_.ManualZoomButton->isChecked());

  // Scrolling to the end shows the end of the whole range.
  window_.HorScrollBar1Scroll(window_.HorScrollBar1->maximum());
  EXPECT_NEAR(w.PlotDistanceEnd, whole.FullDistanceEnd, 1e-3);

  // Reset must give back the full ranges exactly, while the scrolled end above may be off by up to
  // 1e-3.
  window_.ResetPlotButton->click();
  EXPECT_EQ(w.PlotDistanceStart, whole.FullDistanceStart);
  EXPECT_EQ(w.PlotDistanceEnd, whole.FullDistanceEnd);
  EXPECT_EQ(w.PlotTimeStart, whole.FullTimeStart);
  EXPECT_EQ(w.PlotTimeEnd, whole.FullTimeEnd);
  EXPECT_EQ(window_.HorScrollBar1->maximum(), 0);
  EXPECT_EQ(window_.VerScrollBar1->maximum(), 0);
}

// Press and release share x 200 although y moves by 80, so a drag without extent in one direction
// is enough to leave the ranges alone. The zoom mode must end all the same.
TEST_F(TravelTimeWindowTest, AZoomOfZeroWidthChangesNothingButReleasesTheButton) {
  Open();
  Load({WriteShot("SHOT1", 0)});
  const TravelTimeWindowState before = TravelTimeWindow;
  window_.ManualZoomButton->click();
  window_.Image1MouseDown(200, 100);
  window_.Image1MouseUp(200, 180);
  EXPECT_EQ(TravelTimeWindow.PlotDistanceStart, before.PlotDistanceStart);
  EXPECT_EQ(TravelTimeWindow.PlotTimeEnd, before.PlotTimeEnd);
  EXPECT_FALSE(window_.ManualZoomButton->isChecked());
  EXPECT_FALSE(TravelTimeWindow.ManualZoomActive);
}

TEST_F(TravelTimeWindowTest, UndoRestoresTheLastSnapshot) {
  Open();
  // Without any snapshot Undo gives an empty set.
  TravelTimeData.TravelTimes().LineGraphValues = {testsupport::ShotPick(0, 10, 5)};
  // Entries and count are held apart, so a set filled by hand needs both. Filling it this way
  // means that no load has run before the first Undo.
  TravelTimeData.TravelTimeCount() = 1;
  window_.Undo1->trigger();
  EXPECT_EQ(Count(), 0);

  Load({WriteShot("SHOT1", 0)});
  const std::vector<picks::LineGraphValueRecord> loaded = TravelTimeData.TravelTimes().LineGraphValues;
  window_.InsertZero1->trigger();
  EXPECT_EQ(Count(), 11);
  // The second Undo must give the ten loaded picks again and not return to the eleven, so Undo
  // does not toggle between two sets.
  for (int undo = 1; undo <= 2; ++undo) {
    window_.Undo1->trigger();
    ASSERT_EQ(Count(), 10) << "undo " << undo;
    EXPECT_EQ(std::memcmp(TravelTimeData.TravelTimes().LineGraphValues.data(), loaded.data(), 10 * sizeof(loaded[0])), 0);
  }

  // A reset answered No leaves the set, and Undo brings back the same set.
  prompter_.QueueYesNo(false);
  window_.resetmodel1->trigger();
  EXPECT_EQ(prompter_.Questions().back(), "you want to reset all traveltimes - okay?");
  EXPECT_EQ(Count(), 10);
  window_.Undo1->trigger();
  EXPECT_EQ(Count(), 10);
  // The answer is queued first, since the question is put and answered within the click.
  prompter_.QueueYesNo(true);
  window_.ResetButton->click();
  EXPECT_EQ(Count(), 0);
}

TEST_F(TravelTimeWindowTest, OpensAtTheStoredSizeWithinTheScreen) {
  shell::Display.DisplayWidth = 1366;
  shell::Display.DisplayHeight = 768;
  {
    TTravelTimeAnalysisForm window;
    const QSize design = window.size();
    window.show();
    EXPECT_EQ(window.size(), design) << "a stored size of 0 keeps the design";
    EXPECT_EQ(window.centralWidget()->width(), 1221);
    EXPECT_FALSE(window.isMaximized());
    platform::testsupport::ExpectFitsWithWholeCaptions(window);
    platform::testsupport::ExpectFrameFitsFreeArea(window);
  }
  // Stored before the second window is constructed, so the size is in place whenever that window
  // reads it.
  ModellingSettings.TravelTimeWindowWidth = 1366;
  ModellingSettings.TravelTimeWindowHeight = 768;
  TTravelTimeAnalysisForm window;
  window.show();
  EXPECT_TRUE(window.windowState() & Qt::WindowMaximized) << "the display's size opens maximised";
}

// Follows one window object through closing and reopening. The layer number 4 and the shot number
// 3 are accepted and must come back, x7 is refused, and closing stores the size and empties both
// the current set and the undo set.
TEST_F(TravelTimeWindowTest, ClosingEmptiesTheSetsAndKeepsTheNumbersForTheNextOpening) {
  Open();
  window_.LayerNumberEdit->setValue(4);
  platform::testsupport::TypeKeyByKey(*window_.ForwardShotNoEdit, "3");
  platform::testsupport::LeaveEdit(*window_.ForwardShotNoEdit);
  platform::testsupport::TypeKeyByKey(*window_.ReverseShotNoEdit, "x7");
  platform::testsupport::LeaveEdit(*window_.ReverseShotNoEdit);
  EXPECT_EQ(prompter_.LastMessageText(), "'x7' is not a valid integer value");
  EXPECT_EQ(window_.ReverseShotNoEdit->text(), "0") << "the refused text gives way to the number in use";
  Load({WriteShot("SHOT1", 0)});
  window_.resize(1100, 450);
  window_.close();
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(TravelTimeData.TravelTimeSetCounts[UndoTravelTimesSet], 0);
  EXPECT_EQ(ModellingSettings.TravelTimeWindowWidth, 1100);
  EXPECT_EQ(ModellingSettings.TravelTimeWindowHeight, 450);

  {
    const QSignalBlocker quiet(window_.LayerNumberEdit);  // other numbers in the edits, unread
    window_.LayerNumberEdit->setValue(0);
  }
  // setText emits neither textEdited nor editingFinished, so this 0 does not count as typed input,
  // and the 3 expected after Open has to come from the number kept earlier.
  window_.ForwardShotNoEdit->setText("0");
  Open();
  EXPECT_EQ(window_.ForwardShotNoEdit->text(), "3");
  EXPECT_EQ(window_.LayerNumberEdit->value(), 4);
  EXPECT_EQ(CountColour(Picture(), RgbOf(shell::LayerShow.LayerShowColors[100])), 0) << "no picks are drawn";
}

TEST_F(TravelTimeWindowTest, GermanChecksAtOnceAndChangesTheAxesAtTheNextRedraw) {
  Open();
  Load({WriteShot("SHOT1", 0)});
  // Picture returns a deep copy, so this image stays unchanged while the window redraws. The last
  // check compares it pixel for pixel, which also requires that a redraw with the same settings
  // gives the same picture.
  const QImage english = Picture();
  window_.german1->trigger();
  EXPECT_TRUE(window_.german1->isChecked());
  EXPECT_FALSE(window_.english1->isChecked());
  EXPECT_EQ(plot::PlotGlobals.AxisLanguage, 1);
  EXPECT_EQ(Picture(), english) << "no redraw yet";
  window_.ReplotTravelTimes();
  EXPECT_NE(Picture(), english);
  window_.english1->trigger();
  window_.ReplotTravelTimes();
  EXPECT_EQ(Picture(), english);
}

// Printed at 100 dpi onto an A4 landscape PDF page and read back with poppler.
class TravelTimePrintTest : public TravelTimeWindowTest {
 protected:
  // Reads the page back at the 100 dpi it was printed with, so distances in pixels are distances
  // in printed dots. If pdftoppm writes no file the returned image is null, which the caller must
  // check.
  QImage PrintedPage() {
    const std::string pdfFile = folder_ / "print.pdf";
    QPrinter pdf;
    platform::testsupport::SetUpA4PdfPrinter(pdf, pdfFile, 100);
    platform::QtPrinter printer(pdf);
    platform::SetPrinter(&printer);
    window_.PrintTravelTimes();
    // The printer is a local object, so the global pointer to it must be cleared before this
    // method returns.
    platform::SetPrinter(nullptr);
    const std::string prefix = folder_ / "print";
    // execute waits for the program to end, and -singlefile leaves the page number out of the
    // name, so the result is print.png.
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "100", "-png", "-singlefile", QString::fromStdString(pdfFile),
                                             QString::fromStdString(prefix)}),
              0)
        << "pdftoppm (poppler-utils) must be installed";
    return QImage(QString::fromStdString(prefix + ".png"));
  }
};

TEST_F(TravelTimePrintTest, PrintsToTheScaleOfTheDistanceAxis) {
  Open();
  // Receivers from 0 to 200 m: with the 1 % borders the plot is 204 m, 20.4 cm at 1:1000.
  std::vector<picks::LineGraphValueRecord> entries;
  for (int r = 0; r <= 200; r += 50) entries.push_back(testsupport::ShotPick(-10, r, 5 + r * 0.1));
  Load({WritePickFile("LINE", entries)});
  plot::PrintOptionGlobals& o = plot::PrintSettings;
  o.XScaleForOutput = true;
  o.PrintXScale = 1000;
  o.LandscapePrint = true;
  const QImage page = PrintedPage();
  ASSERT_FALSE(page.isNull());
  const QRgb pickColour = RgbOf(shell::LayerShow.LayerShowColors[100]);
  // Any match replaces these starting values; if no pixel has the pick colour, right stays -1 and
  // the assertion after the loops stops the test.
  int left = page.width();
  int right = -1;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if ((page.pixel(x, y) & 0xFFFFFF) != (pickColour & 0xFFFFFF)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  ASSERT_GE(right, 0) << "the picks are printed";
  // 200 m are 20 cm, 787 pixels at 100 dpi, between the crosses of the first and last receiver.
  EXPECT_NEAR(right - left, 787, 8);
  EXPECT_FLOAT_EQ(o.PrintXLength, 10) << "the dialog's length is kept";
}

TEST_F(TravelTimePrintTest, AnUnusablePrinterIsReported) {
  Open();
  Load({WriteShot("SHOT1", 0)});
  platform::SetPrinter(nullptr);  // no printer: no job can begin
  window_.PrintTravelTimes();
  EXPECT_EQ(prompter_.LastMessageText(), "error in printer device");
}

}  // namespace
}  // namespace modelling
