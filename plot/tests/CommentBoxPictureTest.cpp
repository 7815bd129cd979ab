// The pictures of comment boxes: read once through the program's picture reader and read again
// when their file changes, and printed into their boxes on the paper (a PDF read back with
// poppler).
#include "plot/CommentBoxPictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>

#include "platform/FileSystem.h"
#include "platform/PictureFileReader.h"
#include "platform/Printer.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/testing/A4PdfPrinter.h"
#include "platform/testing/TempFolder.h"
#include "plot/PageCommentBoxes.h"
#include "plot/PlotState.h"
#include "plot/PrinterMetrics.h"
#include "plot/SectionPrint.h"
#include "plot/tests/DisplayStateFixture.h"

namespace plot {
namespace {

constexpr int kBoxPictureDpi = 150;

// A picture file of 40 x 20 pixels, `left` on its left half and `right` on the other.
std::string WriteTwoColourPicture(const std::string& path, const QColor& left, const QColor& right) {
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(left);
  for (int y = 0; y < 20; ++y) {
    for (int x = 20; x < 40; ++x) picture.setPixelColor(x, y, right);
  }
  EXPECT_TRUE(picture.save(QString::fromStdString(path)));
  return path;
}

TEST(CommentBoxPicturesTest, APictureIsReadOnceAndAgainWhenItsFileChanges) {
  platform::testsupport::TempFolder folder;
  const std::string path = WriteTwoColourPicture(folder / "logo.png", Qt::red, Qt::red);
  CommentBoxPictures pictures;
  platform::Picture* first = pictures.Find(path);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Width(), 40);
  EXPECT_EQ(first->Height(), 20);
  EXPECT_EQ(first->GetCanvas().Pixel(5, 5), platform::clRed);
  EXPECT_EQ(pictures.Find(path), first) << "kept, not read again";

  WriteTwoColourPicture(path, Qt::blue, Qt::blue);
  const auto later = *platform::FileModificationTime(path) + std::chrono::seconds(10);
  ASSERT_TRUE(platform::SetFileModificationTime(path, later));
  platform::Picture* changed = pictures.Find(path);
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->GetCanvas().Pixel(5, 5), platform::clBlue);

  {
    std::ofstream out(folder / "notes.png");
    out << "not a picture";
  }
  EXPECT_EQ(pictures.Find(folder / "notes.png"), nullptr);
  EXPECT_EQ(pictures.Find(folder / "missing.png"), nullptr);
  EXPECT_NE(platform::PictureFileFilter(platform::CurrentPictureFileReader()).find("*.png"), std::string::npos);
}

class CommentBoxPicturePrintTest : public testsupport::DisplayStateTest {
 protected:
  void SetUp() override {
    DisplayStateTest::SetUp();
    platform::testsupport::SetUpA4PdfPrinter(pdf_, pdfPath_, kBoxPictureDpi);
    platform::SetPrinter(&printer_);
    bool failed = true;
    GetPrinterMetrics(failed);
    ASSERT_FALSE(failed);
  }
  void TearDown() override {
    printer_.Abort();
    platform::SetPrinter(nullptr);
    DisplayStateTest::TearDown();
  }
  QImage RenderedPage() {
    const std::string prefix = folder_ / "page";
    const int code = QProcess::execute("pdftoppm", {"-r", QString::number(kBoxPictureDpi), "-png", "-singlefile",
                                                    QString::fromStdString(pdfPath_), QString::fromStdString(prefix)});
    EXPECT_EQ(code, 0) << "pdftoppm (poppler-utils) must be installed";
    return QImage(QString::fromStdString(prefix + ".png"));
  }

  platform::testsupport::TempFolder folder_;
  std::string pdfPath_ = folder_ / "boxes.pdf";
  QPrinter pdf_{QPrinter::HighResolution};
  platform::QtPrinter printer_{pdf_};
};

TEST_F(CommentBoxPicturePrintTest, APictureIsPrintedWithinItsBoxFrame) {
  const std::string logo = WriteTwoColourPicture(folder_ / "logo.png", QColor(0, 200, 0), QColor(0, 0, 220));
  TPrintPageComments& page = PageCommentPages.PageComments;
  ResetPageComments(page);
  page.BoxCount = 2;
  // Box 1 drawn leftwards from (13 cm, 20 cm): the picture still reads left to right.
  page.BoxX[1] = 13;
  page.BoxY[1] = 20;
  page.BoxWidth[1] = -8;
  page.BoxHeight[1] = 4;
  page.FillColor[1] = static_cast<int32_t>(platform::RgbColor(255, 0, 0));
  page.HasPicture[1] = 1;
  page.BoxTexts[1].Lines[6].Assign(logo);
  // Box 2's picture is missing: its fill is printed, without a word.
  page.BoxX[2] = 5;
  page.BoxY[2] = 10;
  page.BoxWidth[2] = 4;
  page.BoxHeight[2] = 2;
  page.FillColor[2] = static_cast<int32_t>(platform::RgbColor(255, 0, 0));
  page.HasPicture[2] = 1;
  page.BoxTexts[2].Lines[6].Assign(folder_ / "missing.png");
  ASSERT_TRUE(printer_.BeginDoc());
  PrintCommentBoxes(*printer_.PageCanvas());
  printer_.EndDoc();

  const QImage image = RenderedPage();
  ASSERT_FALSE(image.isNull());
  const float ppcm = PrinterMetrics.PrinterPixelsPerCmX;
  const auto at = [&](double x, double y) {
    return image.pixelColor(static_cast<int>(x * ppcm), static_cast<int>(y * ppcm));
  };
  EXPECT_EQ(at(6, 22), QColor(0, 200, 0));
  EXPECT_EQ(at(12, 22), QColor(0, 0, 220));
  // Between the frame and the picture the box's fill shows: the picture keeps 2 printer pixels
  // inside the box's edge (half a pixel either way in the rendering).
  const int middle = static_cast<int>(22 * ppcm);
  int x = static_cast<int>(4.8 * ppcm);
  while (x < 6 * ppcm && image.pixelColor(x, middle) != QColor(Qt::black)) ++x;
  const int frame = x;
  while (x < 6 * ppcm && image.pixelColor(x + 1, middle) == QColor(255, 0, 0)) ++x;
  EXPECT_NEAR(frame, 5 * ppcm, 2);
  EXPECT_GE(x - frame, 1) << "fill pixels before the picture";
  EXPECT_LE(x - frame, 2);
  EXPECT_EQ(image.pixelColor(x + 1, middle), QColor(0, 200, 0));
  EXPECT_EQ(at(7, 11), QColor(255, 0, 0));
  EXPECT_TRUE(prompter_.Messages().empty());
}

}  // namespace
}  // namespace plot
