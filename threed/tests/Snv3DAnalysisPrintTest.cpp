// The 3D window's picture print onto a PDF page read back with pdftoppm: the windows view and the
// cube view in strips, with the size question, the colour depth and the printer that fails.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/RecordingProgress.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/testing/A4PdfPrinter.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/SonvexPrint.h"
#include "shell/state/ShellState.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

// Sets the resolution of both the PDF page and pdftoppm's picture, so one pixel of the read-back
// picture is 1/100 inch and 10 cm come out as about 394 pixels.
constexpr int kPrintDpi = 100;

class ConfirmedPdfPrinter : public platform::QtPrinter {
 public:
  using QtPrinter::QtPrinter;
  bool ConfirmPrint() override { return true; }
};

// A printer that is confirmed but has no page.
class PrinterWithoutPage : public platform::PrinterDevice {
 public:
  bool ConfirmPrint() override { return true; }
};

// All three channels must be dark, so a deep blue such as (0, 0, 200) does not pass for the frame.
bool IsBlackPixel(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; }

// The printed picture's frame: the first and last columns and rows that hold black.
QRect BlackFrameOf(const QImage& page) {
  // Uniting a null QRect with another gives the other, so the first black pixel starts the frame
  // and a page without black returns a rectangle of width 0. Black anywhere on the page widens it,
  // not just the picture's border.
  QRect frame;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (IsBlackPixel(page.pixel(x, y))) frame |= QRect(x, y, 1, 1);
    }
  }
  return frame;
}

// Coloured (neither white, black nor grey) pixels in `part` of the page.
int ColouredPixels(const QImage& page, const QRect& part) {
  int count = 0;
  // QRect's bottom and right are inclusive, hence <=. An empty part ends above its top, so the
  // loop does not run and the count is 0.
  for (int y = part.top(); y <= part.bottom(); ++y) {
    for (int x = part.left(); x <= part.right(); ++x) {
      const QRgb p = page.pixel(x, y);
      // Two neighbouring channel differences below 12 count as grey, so (100, 111, 122) is still
      // grey although red and blue are 22 apart.
      const bool grey = std::abs(qRed(p) - qGreen(p)) < 12 && std::abs(qGreen(p) - qBlue(p)) < 12;
      if (!grey) ++count;
    }
  }
  return count;
}

// Fixture for a print from start to end: LoadedWindow loads a small block, PrintFromMenu sends the
// current view through the print dialog to a PDF and returns the page as a picture, and
// ExpectFramedColouredPicture measures that picture. Tests choose the view and queue the answer to
// the size question in between.
class Snv3DAnalysisPrintTest : public Snv3DWindowTest {
 protected:
  void SetUp() override {
    Snv3DWindowTest::SetUp();
    // ColouredPixels ignores grey, so the checks need a palette with colours.
    plot::PlotGlobals.View3DSettings.PaletteIndex = 1;  // a rainbow
    shell::Display.DisplayBitsPerPixel = 32;
    shell::Globals.MaxBitmapPixels = 40'000'000;
    dialog_ = std::make_unique<plot::TSonvexPrint>();
    plot::SonvexPrint = dialog_.get();
    plot::PrintOptionGlobals& o = plot::PrintSettings;
    // The size holds for one window of the windows view: 5 x 5 cm in a 3/2 layout gives 15 x 10 cm
    // in total.
    o.PrintXLength = 5;
    o.PrintYLength = 5;
    o.AutoCenterPrint = true;
    o.LandscapePrint = false;
  }
  void TearDown() override {
    // The global pointer does not own the dialog, so it is cleared before the dialog is destroyed.
    plot::SonvexPrint = nullptr;
    dialog_.reset();
    Snv3DWindowTest::TearDown();
  }
  TSnv3DAnalysis& LoadedWindow() {
    // Six lines of 24 traces with 16 samples. The value changes along trace, line and sample, so a
    // cut in any direction holds more than one value.
    const std::string file = ThreeDFile(std::vector<int32_t>(6, 24), 16,
                                        [](int32_t s, int32_t t, int32_t l) { return float(300 * t - 200 * l + 20 * s); },
                                        "X", "Y", "ROHDATA/BLOCK.DAT");
    TSnv3DAnalysis& window = Window();
    Snv3DAnalysis = &window;
    window.resize(1000, 700);
    window.show();
    // The file name and the dialog's answer are prepared before the load, which asks for both
    // inside its one call.
    prompter_.QueueOpenFiles({file});
    AnswerProcessingDialog(0);
    window.LoadDataClick(window.rohdata1);
    return window;
  }
  // "&Print" with the dialog's PRINT onto a PDF page read back as a picture (null when nothing
  // was printed).
  QImage PrintFromMenu(TSnv3DAnalysis& window) {
    const std::string pdfFile = PathOf("print.pdf");
    QPrinter pdf;
    platform::testsupport::SetUpA4PdfPrinter(pdf, pdfFile, kPrintDpi);
    ConfirmedPdfPrinter printer(pdf);
    platform::SetPrinter(&printer);
    // Started before the trigger, because the print dialog opens inside it: the click runs as soon
    // as the dialog's event loop does.
    QTimer::singleShot(0, [] { plot::SonvexPrint->PrintButton->click(); });
    window.print1->trigger();
    // The printer lives on this function's stack and must not stay registered after the return.
    platform::SetPrinter(nullptr);
    if (!platform::FileExists(pdfFile)) return {};
    const std::string prefix = PathOf("page");
    // With -singlefile the output is the prefix plus ".png" without a page number, the name read
    // below. EXPECT is used because a gtest ASSERT cannot stand in a function that returns a
    // value.
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", QString::number(kPrintDpi), "-png", "-singlefile",
                                             QString::fromStdString(pdfFile), QString::fromStdString(prefix)}),
              0)
        << "pdftoppm (poppler-utils) must be installed";
    return QImage(QString::fromStdString(prefix + ".png"));
  }
  // The picture inside the frame shows the cut's colours, and the frame is the print size.
  void ExpectFramedColouredPicture(const QImage& page, int minimumWidth, int minimumHeight) {
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_FALSE(page.isNull());
    const QRect frame = BlackFrameOf(page);
    EXPECT_GE(frame.width(), minimumWidth);
    EXPECT_GE(frame.height(), minimumHeight);
    // Two pixels of the frame line are cut off at each side, and more than a quarter of the
    // frame's area must be coloured: for 590 x 393 pixels that is over 57967.
    EXPECT_GT(ColouredPixels(page, frame.adjusted(2, 2, -2, -2)), frame.width() * frame.height() / 4);
    EXPECT_EQ(ColouredPixels(page, QRect(0, 0, page.width(), frame.top() - 1)), 0) << "white above the picture";
  }

  std::unique_ptr<plot::TSonvexPrint> dialog_;
  // Declared before scopedProgress_, which is constructed with a reference to it and is destroyed
  // first.
  platform::RecordingProgress progress_;
  platform::ScopedProgress scopedProgress_{progress_};
};

TEST_F(Snv3DAnalysisPrintTest, TheWindowsViewPrintsItsPictureAtThePrintSize) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.SpeedButton2Click(window.SpeedButton2);
  window.SpeedButton4Click(window.SpeedButton4);
  // Three columns and two rows take the block's six lines, one window for each.
  window.WindowCombinations->setCurrentText(QStringLiteral("3/2"));
  window.WindowCombinationsChange();
  plot::PlotGlobals.ShowAxis = false;
  prompter_.QueueYesNo(true);
  const QImage page = PrintFromMenu(window);
  ASSERT_EQ(prompter_.Questions().size(), 1U);
  EXPECT_EQ(prompter_.Questions().back(), "total size: x:    15.0 cm - y:    10.0 cm - okay?");
  // 15 x 10 cm at 100 dpi.
  ExpectFramedColouredPicture(page, 585, 390);
  // 15 cm are 590.6 pixels, so the lower bound of 585 and this upper one leave about 5 pixels of
  // rounding to either side.
  EXPECT_LE(BlackFrameOf(page).width(), 595);
  EXPECT_FALSE(progress_.Texts().empty());
}

TEST_F(Snv3DAnalysisPrintTest, AHighPictureGoesToThePrinterInStrips) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.SpeedButton2Click(window.SpeedButton2);
  window.SpeedButton4Click(window.SpeedButton4);
  plot::PlotGlobals.ShowAxis = false;
  plot::PrintSettings.PrintYLength = 26;  // 1024 rows: two strips
  plot::PrintSettings.PrintXLength = 15;
  // With a single window the total size is the 15 x 26 cm set above.
  window.WindowCombinations->setCurrentText(QStringLiteral("1/1"));
  window.WindowCombinationsChange();
  prompter_.QueueYesNo(true);
  const QImage page = PrintFromMenu(window);
  ExpectFramedColouredPicture(page, 585, 1020);
  // No white row where the two strips meet, halfway down.
  const QRect frame = BlackFrameOf(page);
  // Checks 21 rows around the middle, so a gap a few rows away from the exact centre is found as
  // well.
  for (int y = frame.center().y() - 10; y <= frame.center().y() + 10; ++y) {
    EXPECT_GT(ColouredPixels(page, QRect(frame.left() + 3, y, frame.width() - 6, 1)), 0) << y;
  }
}

TEST_F(Snv3DAnalysisPrintTest, TheCubeViewPrintsTheCube) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.SpeedButton19Click(window.SpeedButton19);
  // Remembered before the print to show that the edit holds the same scale afterwards.
  const int32_t scale = window.Cube3DScaleXEdit->value();
  prompter_.QueueYesNo(true);
  const QImage page = PrintFromMenu(window);
  // 5 cm are about 197 pixels; 190 leaves some room for rounding.
  ExpectFramedColouredPicture(page, 190, 190);
  EXPECT_EQ(window.Cube3DScaleXEdit->value(), scale) << "the cube's scales come back";
  EXPECT_EQ(Analysis3D.WindowRows, 1);
}

TEST_F(Snv3DAnalysisPrintTest, NothingIsPrintedOnALowColourDepthAnUnusablePrinterOrNo) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.SpeedButton2Click(window.SpeedButton2);
  window.SpeedButton4Click(window.SpeedButton4);
  shell::Display.DisplayBitsPerPixel = 8;
  EXPECT_TRUE(PrintFromMenu(window).isNull());
  EXPECT_EQ(prompter_.LastMessageText(),
            "printing in windows mode only allowed for high color (16 bit) graphics - please change");
  // 16 bits are the lowest depth the message accepts, so the next print gets as far as the size
  // question.
  shell::Display.DisplayBitsPerPixel = 16;

  prompter_.QueueYesNo(false);
  EXPECT_TRUE(PrintFromMenu(window).isNull());
  ASSERT_FALSE(prompter_.Questions().empty());
  // rfind with position 0 tests for a prefix, which leaves the size itself open.
  EXPECT_EQ(prompter_.Questions().back().rfind("total size: x: ", 0), 0U);

  PrinterWithoutPage broken;
  // Registered here by hand, because PrintFromMenu would install its own working printer.
  platform::SetPrinter(&broken);
  QTimer::singleShot(0, [] { plot::SonvexPrint->PrintButton->click(); });
  window.SpeedButton13->click();
  platform::SetPrinter(nullptr);
  EXPECT_EQ(prompter_.LastMessageText(), "error in printer device");
}

}  // namespace
}  // namespace threed
