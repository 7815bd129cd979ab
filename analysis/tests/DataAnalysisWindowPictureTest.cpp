// The window picture of the 2D window: what the display windows show, without the tool bar,
// the tool panels and the scroll bars, on white, to the clipboard, to an image file and to the
// print preview.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/forms/DataAnalysis.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/testing/CommandOutput.h"
#include "plot/forms/PrintHostHooks.h"

namespace analysis {
namespace {

// Runs the window's picture command from its buttons, menu items, the F6 key and the print hook,
// then reads the result back from the clipboard, a decoded file or the returned image. Most checks
// go by geometry: a pixel of window 1's section is shifted by the copy's origin and must have the
// same colour in the picture. The sender passed to SpeedButton5Click selects the destination,
// clipboard or file. A profile has to be loaded first, and the tests share the clipboard and the
// global plot settings, so each one sets what it depends on.
bool IsGrey(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c); }

// The helpers convert between three coordinate systems: pixels of a section image, pixels of the
// form, and pixels of the copied picture, whose (0, 0) lies at the copy's origin in the form.
class DataAnalysisWindowPictureTest : public testsupport::DataAnalysisTest {
 protected:
  // The flag is global and outlives the window, so it is cleared here even when a failed ASSERT
  // ends the crosshole test early.
  void TearDown() override {
    shell::Globals.CrossholeMode = false;
    DataAnalysisTest::TearDown();
  }
  // The form pixel that picture pixel (0, 0) of a copy shows: column 1, half the tool bar down,
  // below the shown tool panels.
  QPoint CopyOrigin(int panels = 0) const { return {1, window_.Panel1->height() / 2 + panels}; }
  // The picture pixel that shows pixel p of window n's section.
  QPoint InPicture(int n, QPoint p, QPoint origin) const { return window_.Images[static_cast<size_t>(n)]->pos() + p - origin; }
  // The fixed format lets a copy be compared by == with a decoded file. Without an image on the
  // clipboard the result is a null image.
  static QImage Clipboard() { return QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32); }
  int FormHeight() const { return window_.centralWidget()->height(); }
  // The section's pixels at three places of window 1 are where the picture shows them.
  void ExpectSectionAt(const QImage& picture, QPoint origin) {
    // Places near the start, the middle and the end of the 40 x 30 profile, so that a shifted or
    // scaled picture is unlikely to match at all three.
    for (const QPoint p : {PixelOf(1, 3, 4), PixelOf(1, 20, 15), PixelOf(1, 38, 28)}) {
      const QPoint at = InPicture(1, p, origin);
      // Reading a pixel outside a QImage is invalid, so the helper stops here. An ASSERT leaves
      // only this helper; the calling test goes on.
      ASSERT_TRUE(picture.rect().contains(at)) << at.x() << "," << at.y();
      // The mask drops the alpha byte, which may differ between the image formats.
      EXPECT_EQ(picture.pixel(at) & 0xFFFFFF, Picture(1).pixel(p) & 0xFFFFFF) << p.x() << "," << p.y();
    }
  }
  // An image file as ffmpeg decodes it.
  QImage Decoded(const std::string& file) {
    // Prints the size as one field pair such as "640x480", which the sscanf below takes apart.
    const std::string size = platform::testsupport::CommandOutput(
        "ffprobe -v error -show_entries stream=width,height -of csv=p=0:s=x '" + file + "'");
    int width = 0, height = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2) return {};
    const std::string rgb =
        platform::testsupport::CommandOutput("ffmpeg -v error -i '" + file + "' -f rawvideo -pix_fmt rgb24 -");
    // rgb24 has three bytes per pixel and no row padding, so a failed or partial decoding shows in
    // the byte count and gives a null image.
    if (rgb.size() != static_cast<size_t>(width) * height * 3) return {};
    // This QImage only refers to the bytes of rgb; the conversion to another format makes the copy
    // that may outlive them. The row length is passed because QImage otherwise expects rows padded
    // to four bytes.
    return QImage(reinterpret_cast<const uchar*>(rgb.data()), width, height, width * 3, QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
  }
  void LoadSection() { Open(window_.procdata1, {Profile("LINEP.00T", 40, 30, Ramp)}); }
};

TEST_F(DataAnalysisWindowPictureTest, TheClipboardGetsTheDisplayWithoutToolBarScrollBarsAndStrip) {
  LoadSection();
  for (const bool key : {false, true}) {
    SCOPED_TRACE(key ? "F6" : "button");
    // Without this the second pass could succeed on the picture left by the first.
    QApplication::clipboard()->clear();
    // Checked as a real click would leave it; the handler has to release the button again.
    window_.SpeedButton5->setChecked(true);
    if (key) {
      window_.FormKeyDown(Qt::Key_F6, Qt::NoModifier);
    } else {
      window_.SpeedButton5Click(window_.SpeedButton5);
    }
    const QImage picture = Clipboard();
    const int p = window_.Panel1->height();
    ASSERT_EQ(picture.width(), window_.centralWidget()->width());
    // The picture starts at half the tool bar and ends just above the strip: with a tool bar of 40
    // and the strip at 500 it is 500 - 20 - 1 = 479 rows high.
    EXPECT_EQ(picture.height(), window_.WorkingInfoPanel->y() - p / 2 - 1);
    ExpectSectionAt(picture, CopyOrigin());
    // The tool bar's lower half and the scroll bar under window 1 are white.
    EXPECT_EQ(picture.pixel(5, 0) & 0xFFFFFF, 0xFFFFFFu);
    const QRect bar = window_.HorScrollBars[1]->geometry().translated(-CopyOrigin());
    EXPECT_EQ(picture.pixel(bar.center()) & 0xFFFFFF, 0xFFFFFFu);
    // isHidden() reports a widget's own hidden state, whether or not its parent is on the screen.
    EXPECT_FALSE(window_.HorScrollBars[1]->isHidden());
    EXPECT_FALSE(window_.Panel1->isHidden());
    EXPECT_FALSE(window_.WorkingInfo->isHidden());
    EXPECT_FALSE(window_.SpeedButton5->isChecked());
  }
}

TEST_F(DataAnalysisWindowPictureTest, AStripOutsideTheFormImageCutsAScrollBarsHeight) {
  LoadSection();
  // The first row below the form, so the strip no longer marks the lower end of the picture.
  window_.WorkingInfoPanel->move(window_.WorkingInfoPanel->x(), FormHeight());
  window_.SpeedButton5Click(window_.CopyToClipBoard1);
  // With a form of 600 rows, a tool bar of 40 and a scroll bar of 16 this is 600 - 20 - 16 = 564.
  EXPECT_EQ(Clipboard().height(),
            FormHeight() - window_.Panel1->height() / 2 - window_.HorScrollBars[1]->height());
}

TEST_F(DataAnalysisWindowPictureTest, ShownToolPanelsAreLeftOutAndStayShown) {
  window_.PickPanel->show();
  window_.LayerShowPanel->show();
  LoadSection();
  window_.FormResize(nullptr);  // the windows make room for the panels
  const int panels = window_.PickPanel->height() + window_.LayerShowPanel->height();
  // With a height of zero the expectations below would be those of a window without this panel.
  ASSERT_GT(window_.PickPanel->height(), 0);
  window_.SpeedButton5Click(window_.SpeedButton5);
  const QImage picture = Clipboard();
  EXPECT_EQ(picture.height(), window_.WorkingInfoPanel->y() - window_.Panel1->height() / 2 - 1 - panels);
  ExpectSectionAt(picture, CopyOrigin(panels));
  EXPECT_FALSE(window_.PickPanel->isHidden());
  EXPECT_FALSE(window_.LayerShowPanel->isHidden());
}

TEST_F(DataAnalysisWindowPictureTest, CrossholeModeLeavesTheFileStripOut) {
  LoadSection();
  shell::Globals.CrossholeMode = true;
  // A fixed width makes the expected cut a known number.
  window_.Crosshole_filehandling->resize(40, 200);
  window_.SpeedButton5Click(window_.SpeedButton5);
  const QImage picture = Clipboard();
  EXPECT_EQ(picture.width(), window_.centralWidget()->width() - 40);
  // The picture begins at the strip's right edge, column 40, and not at column 1 as CopyOrigin()
  // has it.
  ExpectSectionAt(picture, {40, window_.Panel1->height() / 2});
}

TEST_F(DataAnalysisWindowPictureTest, AnOverlayCopiesTheSecondProfilesColourBarAndTheWindowsComesBack) {
  plot::PlotGlobals.OverlayPaletteIndex = 1;  // a colour palette; the window's is grey
  const int32_t windowPalette = plot::Palettes.ColorPaletteIndex;
  window_.ShowColorBars->setChecked(true);
  LoadSection();
  Open(window_.procdata2, {Profile("LINES.00T", 40, 30, Spike)});
  plot::PlotGlobals.VerticalSplit = false;
  plot::PlotGlobals.OverlaySplit = true;
  window_.FormResize(window_.ShowColorBars);
  const platform::ImageControl& bar = *window_.ColorBarsImages[1];
  ASSERT_FALSE(bar.isHidden());
  // Header and bar position are kept from before the copy, to be compared with the state after it.
  const std::string header = shell::FileHeader.HeaderFileName;
  const QRect barRect = bar.geometry();

  window_.SpeedButton5Click(window_.SpeedButton5);
  const QImage picture = Clipboard();
  int coloured = 0;
  for (int y = barRect.top(); y <= barRect.bottom(); ++y) {
    for (int x = barRect.left(); x <= barRect.right(); ++x) {
      const QPoint at = QPoint(x, y) - CopyOrigin();
      // The position is tested first, since a part of the bar may lie outside the picture.
      coloured += picture.rect().contains(at) && !IsGrey(picture.pixel(at)) ? 1 : 0;
    }
  }
  EXPECT_GT(coloured, 0) << "the bar in the second profile's palette";
  // The window's own palette and slot 1's header are current again, and its bar is grey.
  EXPECT_EQ(plot::Palettes.ColorPaletteIndex, windowPalette);
  EXPECT_EQ(shell::FileHeader.HeaderFileName, header);
  // The bar as the window shows it after the copy, in contrast to the bar in the picture above.
  const QImage& shown = bar.Picture().Image();
  int colouredShown = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) colouredShown += IsGrey(shown.pixel(x, y)) ? 0 : 1;
  EXPECT_EQ(colouredShown, 0);
}

TEST_F(DataAnalysisWindowPictureTest, TheScrollBarsOfWindowsThreeAndFourComeBackOnlyInUse) {
  LoadSection();
  for (const int32_t windows : {2, 3, 4}) {
    SCOPED_TRACE(windows);
    plot::PlotGlobals.DataSlotCount = windows;
    window_.SpeedButton5Click(window_.SpeedButton5);
    for (const int k : {3, 4}) {
      // With two windows the bars of both 3 and 4 stay hidden, with three only those of 4, with
      // four none.
      EXPECT_EQ(window_.HorScrollBars[static_cast<size_t>(k)]->isHidden(), windows < k) << k;
      EXPECT_EQ(window_.VerScrollBars[static_cast<size_t>(k)]->isHidden(), windows < k) << k;
    }
  }
}

TEST_F(DataAnalysisWindowPictureTest, PictureFilesAreWrittenByTheirExtension) {
  LoadSection();
  window_.SpeedButton5Click(window_.SpeedButton5);
  // The reference for both files, taken from the same unchanged display.
  const QImage copy = Clipboard();

  const std::string png = folder_ / "shot.png";
  prompter_.QueueSaveFile(png);
  window_.SpeedButton5Click(window_.CopyToFile1);
  EXPECT_EQ(Decoded(png), copy) << "PNG keeps every pixel";

  const std::string jpeg = folder_ / "shot.jpg";
  prompter_.QueueSaveFile(jpeg);
  window_.SpeedButton28->setChecked(true);
  window_.SpeedButton5Click(window_.SpeedButton28);
  EXPECT_FALSE(window_.SpeedButton28->isChecked());
  const QImage fromJpeg = Decoded(jpeg);
  // The pixel reads below use positions of the copy, so the sizes have to agree first.
  ASSERT_EQ(fromJpeg.size(), copy.size());
  for (const QPoint p : {PixelOf(1, 10, 8), PixelOf(1, 20, 15), PixelOf(1, 30, 22)}) {
    const QPoint at = InPicture(1, p, CopyOrigin());
    const QRgb want = copy.pixel(at), got = fromJpeg.pixel(at);
    // JPEG is lossy, so each channel may differ by 8 of 255: a red of 120 accepts 112 to 128.
    EXPECT_LE(std::abs(qRed(want) - qRed(got)), 8);
    EXPECT_LE(std::abs(qGreen(want) - qGreen(got)), 8);
    EXPECT_LE(std::abs(qBlue(want) - qBlue(got)), 8);
  }
  EXPECT_TRUE(prompter_.Messages().empty());

  // Cancelled, and an extension without a writer: nothing is written.
  const auto files = [this] { return folder_.Entries().size(); };
  // Counted after the PNG and the JPEG were written, so both are included.
  const size_t before = files();
  prompter_.QueueSaveFile(std::nullopt);
  window_.SpeedButton5Click(window_.CopyToFile1);
  EXPECT_TRUE(prompter_.Messages().empty());
  prompter_.QueueSaveFile(folder_ / "shot.xyz");
  window_.SpeedButton5Click(window_.CopyToFile1);
  // Cancelling gave no message; the unknown extension gives exactly one.
  EXPECT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(files(), before);
}

TEST_F(DataAnalysisWindowPictureTest, WithTheVelocityAdaptationTheCopyLeavesTheTemporaryMarksOut) {
  LoadSection();
  window_.SpeedVelAdaptation->setChecked(true);
  const QPoint p = PixelOf(1, 20, 15);
  platform::Canvas& canvas = window_.Images[1]->Picture().GetCanvas();
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.brush.color = platform::RgbColor(255, 0, 0);
  // The red square goes into the shown image only, not into the work image.
  canvas.FillRect({p.x() - 2, p.y() - 2, p.x() + 3, p.y() + 3});
  window_.SpeedButton5Click(window_.SpeedButton5);
  const QRgb copied = Clipboard().pixel(InPicture(1, p, CopyOrigin()));
  EXPECT_NE(copied & 0xFFFFFF, 0xFF0000u);
  // Not being red is not enough: the pixel must be the one the work image holds at this place.
  EXPECT_EQ(copied & 0xFFFFFF, window_.WorkImages[1]->Image().pixel(p) & 0xFFFFFF);
}

TEST_F(DataAnalysisWindowPictureTest, ThePreviewShowsTheCopyAndLeavesTheClipboard) {
  LoadSection();
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  // Ends the test before an unset hook would be called.
  ASSERT_TRUE(plot::PrintHostHooks().Picture);
  const QImage preview = plot::PrintHostHooks().Picture();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
  // Copied only after the text was checked, since this replaces the clipboard's content.
  window_.SpeedButton5Click(window_.CopyToClipBoard1);
  EXPECT_EQ(preview.convertToFormat(QImage::Format_RGB32), Clipboard());
  ExpectSectionAt(preview, CopyOrigin());
}

}  // namespace
}  // namespace analysis
