// The 3D window's image effects and print in the running program: "Effects" opens the dialog
// beside the window and "Dilation" widens the shown slice; "&Print" prints the scroll view's cut
// through the 2D window and the windows view as its picture, onto PDF pages read back with
// pdftoppm.
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/forms/SonvexWin.h"
#include "app/forms/ThreeDSectionPrintHooks.h"
#include "app/tests/StartedProgramTest.h"
#include "platform/FileSystem.h"
#include "platform/RecordingProgress.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/testing/A4PdfPrinter.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/SonvexPrint.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"
#include "threed/forms/Snv3dEffectsForm.h"

namespace shell {
namespace {

using platform::testsupport::TempFolder;

// Given both to the PDF printer and to pdftoppm, so the page is drawn and read back at the same
// resolution.
constexpr int kPdfDpi = 100;

// Answers the print confirmation with yes, so that no system dialog holds up the test.
class ConfirmedPdfPrinter : public platform::QtPrinter {
 public:
  using QtPrinter::QtPrinter;
  bool ConfirmPrint() override { return true; }
};

// Pixels of the page that are neither white, black nor grey.
int ColouredPixelsOf(const QImage& page) {
  int count = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QRgb p = page.pixel(x, y);
      // The margin of 12 lets slightly tinted greys pass: (100, 105, 98) differs by 5 and 7 and is
      // not counted, while (200, 40, 40) differs by 160 and is.
      if (std::abs(qRed(p) - qGreen(p)) >= 12 || std::abs(qGreen(p) - qBlue(p)) >= 12) ++count;
    }
  }
  return count;
}

// The colour shown at (x, y) of `image`: its surface times the 24-bit picture over it.
QRgb ShownPixel(platform::PaletteSurfaceWidget& image, int x, int y) {
  platform::PaletteSurface& surface = image.DIBSurface();
  // The surface counts its rows from the bottom and the widget from the top, so with a height of
  // 100 the row y = 0 is read at 99.
  const platform::PaletteEntry e = surface.PaletteEntryAt(surface.ReadPixel(x, surface.Height() - 1 - y));
  const QRect place = image.TrueColorOverlayPlace();
  // Without a picture over it, or outside that picture's place, the palette colour is shown
  // unchanged.
  if (image.TrueColorOverlay().isNull() || !place.contains(x, y)) return qRgb(e.red, e.green, e.blue);
  const QRgb o = image.TrueColorOverlay().pixel(x - place.left(), y - place.top());
  // Multiplies two channels on the 0 to 255 scale with rounding. White (255) leaves the other
  // value as it is; 200 times 128 gives 25727 / 255 = 100.
  const auto times = [](int a, int b) { return (a * b + 127) / 255; };
  return qRgb(times(e.red, qRed(o)), times(e.green, qGreen(o)), times(e.blue, qBlue(o)));
}

// Loads a small block into the 3D window of the started program, so each test begins with a
// picture to change or print.
class ThreeDEffectsPrintProgramTest : public StartedProgramTest {
 protected:
  // The order matters: the windows must exist before the 3D window is opened, and the project
  // folder must be set and hold ROHDATA before the profile is written and loaded.
  void SetUp() override {
    StartedProgramTest::SetUp();
    Start();
    InstallThreeDSectionPrintHooks();
    Globals.ProjectDir = project_.Path();
    Display.DisplayBitsPerPixel = 32;
    platform::CreateFolder(project_ / "ROHDATA");
    SonvexWin->N3Ddatainterpretation1Click();
    window_ = threed::Snv3DAnalysis;
    ASSERT_NE(window_, nullptr);
    // 6 lines along x of 12 traces of 16 samples; the value steps with the trace and the line.
    const std::string file = project_ / "ROHDATA/BLOCK.DAT";
    ASSERT_TRUE(testprofile::WriteSyntheticProfile(file, {72, 16, 3, 0.25F, 0.5F, 0.0},
                                                   [](int32_t n, TTraceRecord& header, SampleArray& trace) {
                                                     header.EnsembleNumber = (n - 1) / 12 + 1;
                                                     const int32_t t = (n - 1) % 12;
                                                     for (int32_t s = 1; s <= 16; ++s) {
                                                       // Both quotients are whole numbers, so the value
                                                       // jumps every three traces and every two lines. For
                                                       // n = 32 and s = 4, t is 7 and the value is 500 * 2
                                                       // - 400 * 1 + 40 = 640.
                                                       trace[s] = 500.0F * (t / 3) - 400.0F * ((n - 1) / 24) + 10.0F * s;
                                                     }
                                                   }));
    FileHeader.ProfileDirection = "X";
    FileHeader.ProfileConstant = "Y";
    FileHeader.LineIncrement = 1;
    ASSERT_TRUE(WriteFileHeader(false));
    // ColouredPixelsOf skips greys, so the print tests need a palette with real colours.
    plot::PlotGlobals.View3DSettings.PaletteIndex = 1;  // a rainbow
    prompter_.QueueOpenFiles({file});
    // The answer to the file dialog and the handler for the processing dialog are set up first,
    // because the load below runs through both before it returns.
    platform::testsupport::HandleNextModalDialog([](QWidget*) { threed::Snv3DProcessingForm->CloseButtonClick(); });
    window_->rohdata1->trigger();
    ASSERT_TRUE(threed::Analysis3D.Primary3DFileLoaded) << prompter_.LastMessageText();
    plot::PrintOptionGlobals& o = plot::PrintSettings;
    o.PrintXLength = 10;
    o.PrintYLength = 6;
    o.XScaleForOutput = o.YScaleForOutput = false;
    o.LandscapePrint = false;
  }
  // "&Print" with the dialog's PRINT onto a PDF page, read back as a picture.
  QImage PrintFromMenu() {
    const std::string pdfFile = project_ / "cut.pdf";
    // A test may print twice; without this a failed second print would be taken for a success on
    // the strength of the first file.
    platform::DeleteFile(pdfFile);
    QPrinter pdf;
    platform::testsupport::SetUpA4PdfPrinter(pdf, pdfFile, kPdfDpi);
    ConfirmedPdfPrinter printer(pdf);
    platform::SetPrinter(&printer);
    // The click is queued because the menu action blocks in the print dialog; the timer fires once
    // that dialog's event loop runs.
    QTimer::singleShot(0, [] { plot::SonvexPrint->PrintButton->click(); });
    window_->print1->trigger();
    // The printer is a local object, so it must be taken out of use before the function returns.
    platform::SetPrinter(nullptr);
    // No file gives a null picture, which the callers assert against.
    if (!platform::FileExists(pdfFile)) return {};
    const std::string prefix = project_ / "cut";
    // With -singlefile only one page is converted and the name gets no page number, so the result
    // is the prefix plus ".png".
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", QString::number(kPdfDpi), "-png", "-singlefile",
                                             QString::fromStdString(pdfFile), QString::fromStdString(prefix)}),
              0)
        << "pdftoppm (poppler-utils) must be installed";
    return QImage(QString::fromStdString(prefix + ".png"));
  }
  TempFolder project_;
  // Not owned: it points to the window held in the program's form variable.
  threed::TSnv3DAnalysis* window_ = nullptr;
};

TEST_F(ThreeDEffectsPrintProgramTest, EffectsOpensBesideTheWindowAndDilationWidensTheShownSlice) {
  window_->SpeedButton3->click();
  window_->TrackBar2->setValue(4);
  platform::PaletteSurfaceWidget& image = *window_->Image1;
  // The shown colours are copied before the effect is applied, since the expected result is
  // computed from them.
  QImage before(image.width(), image.height(), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) before.setPixel(x, y, ShownPixel(image, x, y));
  }
  window_->Effects->click();
  threed::TSnv3dEffectsForm* dialog = threed::Snv3dEffectsForm;
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isVisible());
  platform::testsupport::ExpectPlacedOnScreen(*dialog);
  platform::testsupport::ExpectFrameFitsFreeArea(*dialog);
  // QRect::right() is the last column inside the window, hence the + 1. On a 1366 pixel wide
  // screen a window ending at 1199 and a dialog 300 wide give min(1200, 1066) = 1066.
  EXPECT_GE(dialog->frameGeometry().left(), std::min(window_->frameGeometry().right() + 1, 1366 - dialog->frameGeometry().width()))
      << "beside the window, as far as the screen allows";

  dialog->Dilation->click();
  ASSERT_FALSE(image.TrueColorOverlay().isNull());
  const QRect inside = image.TrueColorOverlayPlace();
  int changed = 0;
  // Starting one pixel in and stopping before the last row keeps the 3 x 3 neighbourhood inside
  // the picture. Every second pixel is tested in each direction.
  for (int y = inside.top() + 1; y < inside.bottom(); y += 2) {
    for (int x = inside.left() + 1; x < inside.right(); x += 2) {
      int red = 0, green = 0, blue = 0;
      for (int v = y - 1; v <= y + 1; ++v) {
        for (int u = x - 1; u <= x + 1; ++u) {
          // The maximum is taken per channel, so neighbours (200, 10, 0) and (0, 50, 90) give
          // (200, 50, 90), a colour neither of them had.
          red = std::max(red, qRed(before.pixel(u, v)));
          green = std::max(green, qGreen(before.pixel(u, v)));
          blue = std::max(blue, qBlue(before.pixel(u, v)));
        }
      }
      ASSERT_EQ(ShownPixel(image, x, y), qRgb(red, green, blue)) << x << "," << y;
      if (ShownPixel(image, x, y) != before.pixel(x, y)) ++changed;
    }
  }
  // On an even picture dilation changes nothing and the comparison above would pass without
  // proving anything.
  EXPECT_GT(changed, 0);
  dialog->close();
  EXPECT_FALSE(window_->Effects->isChecked());
}

TEST_F(ThreeDEffectsPrintProgramTest, PrintInTheScrollViewPrintsTheCutThroughThe2DWindow) {
  window_->SpeedButton2->click();
  window_->TrackBar2->setValue(2);
  const QImage page = PrintFromMenu();
  ASSERT_FALSE(page.isNull()) << prompter_.LastMessageText();
  // An A4 page at 100 dpi has roughly 967,000 pixels, so this asks for about one percent of it in
  // colour.
  EXPECT_GT(ColouredPixelsOf(page), 10000) << "the cut's colours on the page";
  EXPECT_TRUE(platform::FileExists(project_ / "DUMMYDAT.DAT")) << "the cut handed over as a profile";
  EXPECT_EQ(window_->TrackBar2->value(), 2);
}

// Prints the whole series twice, first to its end and then with a cancel. The first run leaves the
// slider at its maximum, so the second also shows that a series goes back to the first cut.
TEST_F(ThreeDEffectsPrintProgramTest, PrintingEveryCutStartsAtTheFirstAndCancelEndsAfterTheCutInProgress) {
  window_->SpeedButton2->click();
  QSlider& track = *window_->TrackBar2;
  track.setValue(3);
  plot::SonvexPrint->PrintSeveralFiles->setChecked(true);
  {
    // The block ends this recorder's use before the second one is installed, so the texts of the
    // two runs do not mix.
    platform::RecordingProgress progress;
    const platform::ScopedProgress installed(progress);
    ASSERT_FALSE(PrintFromMenu().isNull());
    EXPECT_EQ(track.value(), track.maximum()) << "the view ends on the last printed cut";
    const std::vector<std::string>& texts = progress.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "file 1 of " + std::to_string(track.maximum() - track.minimum() + 1) + " files"),
              texts.end());
  }
  platform::RecordingProgress progress;
  const platform::ScopedProgress installed(progress);
  progress.CancelAtPosition(1);
  ASSERT_FALSE(PrintFromMenu().isNull());
  // From a slider starting at 1, for example, the view stops at 2 instead of running to the last
  // cut.
  EXPECT_EQ(track.value(), track.minimum() + 1) << "the cut in progress is printed, then the printing stops";
  const std::vector<std::string>& texts = progress.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "batch printing cancelled - actual printing is still completed"),
            texts.end());
  // A cancel flag left set would also stop the next long task.
  EXPECT_FALSE(platform::CancelProcessing);
  plot::SonvexPrint->PrintSeveralFiles->setChecked(false);
}

TEST_F(ThreeDEffectsPrintProgramTest, PrintInTheWindowsViewPrintsThePicture) {
  window_->SpeedButton2->click();
  window_->SpeedButton4->click();
  // Queued before the print starts, as the scripted prompter has to have its answer ready when a
  // yes/no question comes up.
  prompter_.QueueYesNo(true);
  const QImage page = PrintFromMenu();
  ASSERT_FALSE(page.isNull()) << prompter_.LastMessageText();
  EXPECT_GT(ColouredPixelsOf(page), 10000);
}

}  // namespace
}  // namespace shell
