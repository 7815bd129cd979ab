// The line map's print through the print dialog (onto a PDF read back with poppler, and onto a
// page picture of a printer with chosen margins), its copy to the clipboard with the position
// mark, and the time-slice window opened from it.
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <stdexcept>

#include "maps/forms/IntChoiceForm.h"
#include "maps/tests/LineMapFixture.h"
#include "maps/tests/ProfileLineMapWindow.h"
#include "platform/Printer.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPicture.h"
#include "platform/testing/A4PdfPrinter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/SonvexPrint.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace maps {
namespace {

// A PDF printer whose system print dialog is confirmed at once.
class ConfirmedPdfPrinter : public platform::QtPrinter {
 public:
  using QtPrinter::QtPrinter;
  bool ConfirmPrint() override { return true; }
};

// A canvas whose text is 59 pixels (0.5 cm at 300 dpi) high in every font.
class FixedTextHeightCanvas : public platform::QtCanvas {
 public:
  explicit FixedTextHeightCanvas(QImage& image) : QtCanvas(image) {}
  int TextHeight(const std::string&) override { return 59; }
};

// A 300 dpi printer on an A4 sheet with the given unprintable margins, printing into a picture of
// its printable area; with `usable` false it reports no resolution.
class PagePrinter : public platform::PrinterDevice {
 public:
  PagePrinter(int left, int top, int right, int bottom, bool usable = true) {
    caps = {2480, 3508, 2480 - left - right, 3508 - top - bottom, left, top, usable ? 300 : 0, usable ? 300 : 0, true};
  }
  platform::PrinterCapabilities Capabilities() const override { return caps; }
  bool BeginDoc() override {
    page = QImage(caps.HorzRes, caps.VertRes, QImage::Format_RGB32);
    page.fill(Qt::white);
    canvas = std::make_unique<FixedTextHeightCanvas>(page);
    return true;
  }
  platform::Canvas* PageCanvas() override { return canvas.get(); }
  void EndDoc() override {
    canvas.reset();
    ++ended;
  }
  void Abort() override {
    canvas.reset();
    ++aborted;
  }
  bool Printing() const override { return canvas != nullptr; }
  bool ConfirmPrint() override { return true; }

  platform::PrinterCapabilities caps;
  QImage page;
  std::unique_ptr<FixedTextHeightCanvas> canvas;
  int ended = 0, aborted = 0;
};

bool IsRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90; }
bool IsBlack(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; }

// The bounding box of the pixels of `page` that pass `test`; empty when none.
QRect BoxOf(const QImage& page, bool (*test)(QRgb)) {
  QRect box;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (test(page.pixel(x, y))) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

class LineMapPrintTest : public platform::testsupport::SharedStateTest {
 protected:
  // A line along x from 0 to `length` m at y = 25, the map shown at the manual range
  // 0..length x 0..50 without axes.
  void Open(double length) {
    plot::SonvexPrint = &dialog;
    shell::Globals.ProjectDir = folder.Path();
    ASSERT_TRUE(linemapfixture::WriteLine(folder / "LINE.00T", linemapfixture::LineAlongX(0, length, 25, 11)));
    shell::FileHeader.DataFileNames[1] = folder / "LINE.00T";
    shell::ReadListedFileHeader(1);
    plot::PlotGlobals.DataSlotCount = 1;
    plot::PlotGlobals.ShowAxis = false;
    window = linemapfixture::OpenProfileLineMap();
    window->ShowCoordinateScalings->setChecked(true);
    window->ShowCoordinateScalingsClick();
    const std::pair<QLineEdit*, double> range[] = {
        {window->XMinEdit, 0}, {window->XMaxEdit, length}, {window->YMinEdit, 0}, {window->YMaxEdit, 50}};
    for (const auto& [edit, value] : range) {
      edit->setText(QString::number(value));
      edit->editingFinished();
    }
    window->CoordManualScaling->setChecked(true);
    window->SpeedButton5Click();
    ASSERT_DOUBLE_EQ(window->View.MapXMax, length);
    plot::PrintOptionGlobals& o = plot::PrintSettings;
    o.XScaleForOutput = true;
    o.PrintXScale = 1000;
    o.YScaleForOutput = false;
    o.PrintYLength = 8;
    o.LandscapePrint = false;
  }
  void TearDown() override {
    platform::SetPrinter(nullptr);
    window.reset();
    plot::SonvexPrint = nullptr;
    SharedStateTest::TearDown();
  }
  // "print actual map" with the print dialog's PRINT pressed.
  void PrintOn(platform::PrinterDevice& printer) {
    platform::SetPrinter(&printer);
    QTimer::singleShot(0, [this] { dialog.PrintButton->click(); });
    window->SpeedButton3->click();
    platform::SetPrinter(nullptr);
  }

  platform::testsupport::TempFolder folder;
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter scoped{prompter};
  plot::TSonvexPrint dialog;
  std::unique_ptr<TIntChoiceForm> window;
};

TEST_F(LineMapPrintTest, A150MetreRangeAt1To1000Prints15CentimetresWideOnThePdf) {
  Open(150);
  const std::string pdfFile = folder / "map.pdf";
  QPrinter pdf;
  platform::testsupport::SetUpA4PdfPrinter(pdf, pdfFile, 100);
  ConfirmedPdfPrinter printer(pdf);
  PrintOn(printer);
  EXPECT_TRUE(prompter.MessageTexts().empty()) << prompter.LastMessageText();
  EXPECT_FLOAT_EQ(plot::PrintSettings.PrintXLength, 10) << "the dialog's length is kept";
  const std::string prefix = folder / "map";
  ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "100", "-png", "-singlefile", QString::fromStdString(pdfFile),
                                           QString::fromStdString(prefix)}),
            0)
      << "pdftoppm (poppler-utils) must be installed";
  const QImage page(QString::fromStdString(prefix + ".png"));
  ASSERT_FALSE(page.isNull());
  const QRect line = BoxOf(page, IsRed);
  ASSERT_FALSE(line.isEmpty()) << "the line is printed";
  // 15 cm at 100 dpi.
  EXPECT_NEAR(line.width(), 590.6, 3);
  EXPECT_LE(line.height(), 3);
}

TEST_F(LineMapPrintTest, A500MetreRangeAt1To1000IsRefusedOnA4) {
  Open(500);
  PagePrinter printer(100, 100, 100, 100);
  PrintOn(printer);
  EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{"print size in x-direction too big - abort"});
  EXPECT_EQ(printer.aborted, 1);
  EXPECT_EQ(printer.ended, 0);
}

TEST_F(LineMapPrintTest, TheFrameAddsItsRoomAroundTheMap) {
  Open(150);
  plot::PrintOptionGlobals& o = plot::PrintSettings;
  o.PrintWithFrame = true;
  o.AutoCenterPrint = false;
  o.PrintLeftBorder = 2;
  o.PrintUpperBorder = 2;
  PagePrinter printer(100, 100, 100, 100);
  PrintOn(printer);
  ASSERT_TRUE(prompter.MessageTexts().empty()) << prompter.LastMessageText();
  const float ppcm = plot::PrinterMetrics.PrinterPixelsPerCmX;
  const QRect frame = BoxOf(printer.page, IsBlack);
  const QRect line = BoxOf(printer.page, IsRed);
  ASSERT_FALSE(line.isEmpty());
  // Room for the y axis: 2 "H" and 3 "1" of 0.5 cm, 2 "H" and 2 "1" below the map.
  const double axisX = 5 * 59 / ppcm;
  const double axisY = 4 * 59 / ppcm;
  EXPECT_NEAR(frame.left(), 2 * ppcm - 100, 1);
  EXPECT_NEAR(line.left() - frame.left(), (axisX + 0.1) * ppcm, 2);
  EXPECT_NEAR(line.width(), 15 * ppcm, 2);
  // 0.4 cm wider and 0.2 cm higher than map and axes.
  EXPECT_NEAR(frame.width(), (15 + axisX + 0.4) * ppcm, 2);
  EXPECT_NEAR(frame.height(), (8 + axisY + 0.2) * ppcm, 2);
}

TEST_F(LineMapPrintTest, ACentredPrintThatWouldReachIntoTheWideRightMarginStartsAtTheLeftPrintableEdge) {
  // 10 cm of map with axes and frame, 12.9 cm, centred on the sheet would start 468 pixels into
  // the printable area, less than the right margin exceeds the left one.
  Open(100);
  plot::PrintSettings.PrintWithFrame = true;
  plot::PrintSettings.AutoCenterPrint = true;
  PagePrinter printer(10, 100, 600, 100);
  PrintOn(printer);
  ASSERT_TRUE(prompter.MessageTexts().empty()) << prompter.LastMessageText();
  EXPECT_EQ(BoxOf(printer.page, IsBlack).left(), 0);
  EXPECT_NEAR(plot::PrintSettings.PrintLeftBorder, 10 / plot::PrinterMetrics.PrinterPixelsPerCmX, 1e-4);
}

TEST_F(LineMapPrintTest, UnusableMetricsAreReportedAndTheOrientationComesBack) {
  Open(150);
  plot::PrintSettings.LandscapePrint = true;
  PagePrinter printer(100, 100, 100, 100, false);
  printer.SetLandscape(false);
  PrintOn(printer);
  EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{"error in printer device"});
  EXPECT_FALSE(printer.Landscape());
  EXPECT_FALSE(printer.Printing());
}

TEST_F(LineMapPrintTest, TheClipboardGetsTheMapWithThePositionCircle) {
  Open(150);
  window->ActualizeActPosition(70, 40, true, platform::clBlue, 5);
  window->CopyToClipboardButton->click();
  const QImage copy = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(copy, window->MapPicture().Image().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(copy.pixelColor(window->View.PixelX(70), window->View.PixelY(40)), QColor(Qt::blue));
  QApplication::clipboard()->clear();
  window->SpeedButton7->click();
  EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), copy);
}

TEST_F(LineMapPrintTest, TheTimeSliceWindowIsFollowedByTheHeaderAndTheResetAlsoWhenItFails) {
  Open(150);
  QWidget* owner = nullptr;
  int resets = 0;
  LineMapHooks.ResetDataAnalysis = [&] { ++resets; };
  for (const bool fails : {false, true}) {
    LineMapHooks.ShowTimeSliceWindow = [&, fails](QWidget* o) {
      owner = o;
      // The window reads the headers of its lines.
      shell::FileHeader.NumberOfTraces = 999;
      if (fails) throw std::runtime_error("slice window failed");
    };
    window->CreateTimeSlices->setChecked(true);
    if (fails) {
      EXPECT_THROW(window->CreateTimeSlicesClick(), std::runtime_error);
    } else {
      window->CreateTimeSlicesClick();
    }
    EXPECT_EQ(owner, window.get());
    EXPECT_EQ(shell::FileHeader.NumberOfTraces, 11) << "the current header again";
    EXPECT_EQ(resets, fails ? 2 : 1);
    EXPECT_FALSE(window->CreateTimeSlices->isChecked());
  }
}

}  // namespace
}  // namespace maps
