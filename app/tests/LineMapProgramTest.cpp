// The line map of the running program, opened from the 2D window's "profile line": a north-up
// tif under the line, a pasted bitmap, the print at a scale onto a PDF, the clipboard and the
// time-slice window opened from it, after which the 2D window is reset.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/forms/DataAnalysis.h"
#include "app/tests/StartedProgramTest.h"
#include "maps/forms/IntChoiceForm.h"
#include "maps/tests/LineMapFixture.h"
#include "platform/FileSystem.h"
#include "platform/Printer.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/qt/QtPicture.h"
#include "platform/testing/A4PdfPrinter.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/SonvexPrint.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "threed/forms/GenerateTimeslices.h"
#include "threed/forms/ThreeDFormsState.h"

namespace shell {
namespace {

// A PDF printer whose system print dialog is confirmed at once.
class ConfirmedPdfPrinter : public platform::QtPrinter {
 public:
  using QtPrinter::QtPrinter;
  // True stands for the user's OK, so printing goes on without a system dialog that would wait for
  // input.
  bool ConfirmPrint() override { return true; }
};

// Colours of the tif's upper and lower half; compared exactly, they tell which half lies at a map
// position.
const QColor kTop(200, 0, 0);
const QColor kBottom(0, 0, 200);

// There is no SetUp of its own: a test calls OpenMap first, which starts the program and returns
// the map. PixelAt then reads the picture at map coordinates, and PrintAtScale takes the map
// through its print window to a picture of the page.
class LineMapProgramTest : public StartedProgramTest {
 protected:
  // The 2D window with a line along x from 0 to 100 m at y = 10, and the line map from its
  // "profile line".
  maps::TIntChoiceForm& OpenMap() {
    Start();
    // Needs the application that Start() created.
    InstallProgramServices(*application_);
    Globals.ProjectDir = project_.Path();
    for (const char* folder : {"PROCDATA", "ROHDATA", "ASCII"}) platform::CreateFolder(project_ / folder);
    plot::PlotGlobals.ShowAxis = false;
    const std::string line = project_ / "PROCDATA/LINE.00T";
    EXPECT_TRUE(maps::linemapfixture::WriteLine(line, maps::linemapfixture::LineAlongX(0, 100, 10, 11)));
    SonvexWin->N2Ddataanalysis1->trigger();
    analysis::TDataAnalysis* window = analysis::DataAnalysis;
    prompter_.QueueOpenFiles({line});
    window->LoadDataClick(window->procdata1);
    window->profileline1->trigger();
    EXPECT_NE(maps::IntChoiceForm, nullptr);
    maps::TIntChoiceForm& map = *maps::IntChoiceForm;
    EXPECT_EQ(map.ChoiceMode, 3);
    return map;
  }

  QColor PixelAt(const maps::TIntChoiceForm& map, double x, double y) const {
    // The map's current view converts the coordinates, so after a change of view the same x and y
    // may lead to another pixel.
    return map.MapPicture().Image().pixelColor(map.View.PixelX(x), map.View.PixelY(y));
  }

  // The manual range 0..length x 0..20 at 1:1000, printed onto a 100 dpi A4 PDF read back as a
  // picture (null when nothing was printed).
  QImage PrintAtScale(maps::TIntChoiceForm& map, double length) {
    map.ShowCoordinateScalings->setChecked(true);
    // setChecked does not emit clicked, so the click handler is called directly.
    map.ShowCoordinateScalingsClick();
    const std::pair<QLineEdit*, double> range[] = {
        {map.XMinEdit, 0}, {map.XMaxEdit, length}, {map.YMinEdit, 0}, {map.YMaxEdit, 20}};
    for (const auto& [edit, value] : range) {
      edit->setText(QString::number(value));
      // setText does not emit editingFinished either; emitting it lets the form take over the
      // value.
      edit->editingFinished();
    }
    map.CoordManualScaling->setChecked(true);
    map.SpeedButton5Click();
    plot::PrintOptionGlobals& o = plot::PrintSettings;
    o.XScaleForOutput = true;
    // At 1:1000 a range of 150 m becomes 15 cm wide, which fits the 21 cm of an A4 page; 500 m
    // would need 50 cm.
    o.PrintXScale = 1000;
    o.YScaleForOutput = false;
    o.PrintYLength = 5;
    o.LandscapePrint = false;
    const std::string pdfFile = project_ / "map.pdf";
    // An earlier PDF is removed, so a file found afterwards was printed by this call.
    platform::DeleteFile(pdfFile);
    QPrinter pdf;
    platform::testsupport::SetUpA4PdfPrinter(pdf, pdfFile, 100);
    ConfirmedPdfPrinter printer(pdf);
    platform::SetPrinter(&printer);
    // Queued before the click below, which opens the print window; the timer fires once events are
    // processed there and presses its print button.
    QTimer::singleShot(0, [] { plot::SonvexPrint->PrintButton->click(); });
    map.SpeedButton3->click();
    // The printer is a local object, so the global pointer is cleared before it goes out of scope.
    platform::SetPrinter(nullptr);
    if (!prompter_.MessageTexts().empty() || !platform::FileExists(pdfFile)) return {};
    const std::string prefix = project_ / "map";
    // Rendered at the PDF's own 100 dpi, so 100 pixels are one inch on paper; -singlefile names
    // the picture map.png without a page number.
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "100", "-png", "-singlefile", QString::fromStdString(pdfFile),
                                             QString::fromStdString(prefix)}),
              0)
        << "pdftoppm (poppler-utils) must be installed";
    return QImage(QString::fromStdString(prefix + ".png"));
  }

  platform::testsupport::TempFolder project_;
};

TEST_F(LineMapProgramTest, ATifWithItsWorldFileLiesUnderTheLineUprightWithFlipYAxis) {
  maps::TIntChoiceForm& map = OpenMap();
  // 20 x 10 pixels of 5 x 0.5 m: x 0..100, y 12.5 (top) .. 7.5, the halves meeting at y = 10.
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(kBottom);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 20; ++x) image.setPixelColor(x, y, kTop);
  }
  ASSERT_TRUE(image.save(QString::fromStdString(project_ / "ASCII/ortho.tif"), "TIFF"));
  // A world file holds the pixel width, two rotation terms, the negative pixel height and the
  // centre of the upper left pixel. The left edge is 2.5 - 5 / 2 = 0, the top 12.25 + 0.5 / 2 =
  // 12.5 and the bottom 12.5 - 10 * 0.5 = 7.5.
  project_.Write("ASCII/ortho.tfw", "5\n0\n0\n-0.5\n2.5\n12.25\n");
  ASSERT_FALSE(map.LoadBackgroundBitmap1->isChecked());
  prompter_.QueueOpenFiles({project_ / "ASCII/ortho.tif"});
  map.LoadBackgroundBitmap1->click();
  ASSERT_TRUE(map.LoadBackgroundBitmap1->isChecked());
  EXPECT_TRUE(prompter_.MessageTexts().empty()) << prompter_.LastMessageText();
  // y = 10.8 lies (12.5 - 10.8) / 0.5 = 3.4 rows down, in the upper half; 9.2 lies 6.6 rows down,
  // in the lower half.
  EXPECT_EQ(PixelAt(map, 50, 10.8), kTop);
  EXPECT_EQ(PixelAt(map, 50, 9.2), kBottom);
  // Flipping turns the axis but not the picture, so the same two coordinates now meet the opposite
  // halves.
  map.FlipYAxis->click();
  EXPECT_EQ(PixelAt(map, 50, 10.8), kBottom);
  EXPECT_EQ(PixelAt(map, 50, 9.2), kTop);

  // Ctrl+V pastes a bitmap over the whole map.
  QImage green(8, 8, QImage::Format_RGB32);
  green.fill(QColor(0, 160, 0));
  QApplication::clipboard()->setImage(green);
  QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  // Sent straight to the form, so the test does not depend on keyboard focus.
  QApplication::sendEvent(&map, &paste);
  EXPECT_TRUE(map.LoadBackgroundBitmap->isChecked());
  EXPECT_EQ(PixelAt(map, 50, 10.8), QColor(0, 160, 0));
  // A point close to the view's minimum corner: the 8 x 8 bitmap must be stretched over the map,
  // not drawn at its own size.
  EXPECT_EQ(PixelAt(map, map.View.MapXMin + 1, map.View.MapYMin + 0.05), QColor(0, 160, 0));
}

TEST_F(LineMapProgramTest, ThePrintAtAScaleIsAsWideAsTheRangeAndRefusedWhenTooWide) {
  maps::TIntChoiceForm& map = OpenMap();
  const QImage page = PrintAtScale(map, 150);
  ASSERT_FALSE(page.isNull()) << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.MessageTexts().empty()) << prompter_.LastMessageText();
  // The line from 0 to 100 m: 10 cm of the 15 cm wide map, 393.7 pixels at 100 dpi.
  int left = page.width(), right = -1;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QRgb p = page.pixel(x, y);
      // Loose limits also accept red pixels that rendering has blended slightly. With none found,
      // right stays -1 and the width below comes out negative, failing the check.
      if (qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  EXPECT_NEAR(right - left + 1, 393.7, 3);

  // 50 cm do not fit on the page: a message is shown and the helper returns a null picture.
  EXPECT_TRUE(PrintAtScale(map, 500).isNull());
  EXPECT_EQ(prompter_.LastMessageText(), "print size in x-direction too big - abort");
}

TEST_F(LineMapProgramTest, TheClipboardAndTheTimeSliceWindowFromTheMap) {
  maps::TIntChoiceForm& map = OpenMap();
  map.ActualizeActPosition(40, 10, true, platform::clBlue, 5);
  map.CopyToClipboardButton->click();
  const QImage copy = QApplication::clipboard()->image();
  // Three rows above the marker's centre, still inside the marker but off the profile line, which
  // runs through y = 10 itself.
  EXPECT_EQ(copy.pixelColor(map.View.PixelX(40), map.View.PixelY(10) - 3), QColor(Qt::blue));

  // A scale other than 1, so that the reset to 1 can be noticed at the end.
  plot::PlotGlobals.XScale = 2;
  const int32_t traces = FileHeader.NumberOfTraces;
  // Shows that the handler ran; without it, a window that never opened would go unnoticed.
  bool shown = false;
  platform::testsupport::HandleNextModalDialog([&](QWidget*) {
    ASSERT_NE(threed::GenerateTimeslices, nullptr);
    EXPECT_EQ(threed::GenerateTimeslices->parentWidget(), &map);
    shown = true;
    // Spoils the global trace count while the window is open; the old count can only return if the
    // header is read again after closing.
    FileHeader.NumberOfTraces = 1;
    threed::GenerateTimeslices->CloseButtonClick();
  });
  map.CreateTimeSlices->click();
  EXPECT_TRUE(shown);
  EXPECT_EQ(threed::GenerateTimeslices, nullptr) << "freed after closing";
  EXPECT_FALSE(map.CreateTimeSlices->isChecked());
  EXPECT_EQ(FileHeader.NumberOfTraces, traces) << "the current header read again";
  EXPECT_EQ(plot::PlotGlobals.XScale, 1) << "the 2D window was reset";
}

}  // namespace
}  // namespace shell
