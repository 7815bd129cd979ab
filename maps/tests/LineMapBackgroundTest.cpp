// The line map's background image driven offscreen: a georeferenced tif placed by its world file
// (upright or mirrored by "FlipYAxis"), a tif without one, a pasted bitmap, the time slices that
// follow the 2D window's cursor time, the corner edits and the failures that leave the map.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/LineMapBackground.h"
#include "maps/tests/LineMapFixture.h"
#include "maps/tests/ProfileLineMapWindow.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/QtPicture.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace maps {
namespace {

const QColor kTop(200, 0, 0);
const QColor kBottom(0, 0, 200);

class LineMapBackgroundTest : public platform::testsupport::SharedStateTest {
 protected:
  // Two lines along x from 0 to 100 at y = 0 and y = 20, shown as the 2D window's profiles.
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::Globals.ProjectDir = folder.Path();
    std::filesystem::create_directories(folder / "ASCII");
    ASSERT_TRUE(linemapfixture::WriteLine(folder / "LOW.00T", linemapfixture::LineAlongX(0, 100, 0, 11)));
    ASSERT_TRUE(linemapfixture::WriteLine(folder / "HIGH.00T", linemapfixture::LineAlongX(0, 100, 20, 11)));
    shell::FileHeader.DataFileNames[1] = folder / "LOW.00T";
    shell::FileHeader.DataFileNames[2] = folder / "HIGH.00T";
    shell::ReadListedFileHeader(1);
    plot::PlotGlobals.DataSlotCount = 2;
    plot::PlotGlobals.ShowSecondLine = true;
    window = linemapfixture::OpenProfileLineMap();
  }
  void TearDown() override {
    window.reset();
    SharedStateTest::TearDown();
  }

  // A 20 x 10 picture, its upper half kTop and its lower half kBottom, as a tif with (unless
  // `worldFile` is empty) that world file beside it.
  std::string WriteTif(const std::string& name, const std::string& worldFile) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(kBottom);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 20; ++x) image.setPixelColor(x, y, kTop);
    }
    const std::string path = folder / (name + ".tif");
    EXPECT_TRUE(image.save(QString::fromStdString(path), "TIFF"));
    if (!worldFile.empty()) folder.Write(name + ".tfw", worldFile);
    return path;
  }
  // Pixels of 5 m, the centre of the upper-left pixel at (2.5, 27.5): the picture covers x 0..100
  // and y 30 (top) .. -20, its halves meeting at y = 5.
  static constexpr const char* kNorthUp = "5\n0\n0\n-5\n2.5\n27.5\n";

  QColor PixelAt(double x, double y) const {
    return window->MapPicture().Image().pixelColor(window->View.PixelX(x), window->View.PixelY(y));
  }
  void LoadManually(const std::string& tif) {
    window->LoadBackgroundBitmap1->setChecked(true);
    prompter.QueueOpenFiles({tif});
    window->LoadBackgroundBitmapClick();
  }
  std::vector<std::string> Edits() const {
    std::vector<std::string> texts;
    for (const QLineEdit* e : {window->BackgroundXMinEdit, window->BackgroundYMinEdit, window->BackgroundXMaxEdit,
                               window->BackgroundYMaxEdit}) {
      texts.push_back(e->text().toStdString());
    }
    return texts;
  }

  platform::testsupport::TempFolder folder;
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter scoped{prompter};
  std::unique_ptr<TIntChoiceForm> window;
};

TEST_F(LineMapBackgroundTest, ANorthUpTifIsUprightWithFlipYAxisAndMirroredWithout) {
  const std::string tif = WriteTif("ortho", kNorthUp);
  LoadManually(tif);
  EXPECT_TRUE(prompter.MessageTexts().empty()) << prompter.LastMessageText();
  EXPECT_EQ(Edits(), (std::vector<std::string>{"0", "30", "100", "-20"}));
  EXPECT_FALSE(window->LoadBackgroundBitmapGroupBox->isHidden());
  EXPECT_TRUE(window->FlipYAxis->isChecked());
  // The range still comes from the lines.
  EXPECT_NEAR(window->View.MapYMin, -1, 1e-9);
  EXPECT_NEAR(window->View.MapYMax, 21, 1e-9);
  EXPECT_EQ(PixelAt(50, 15), kTop);
  EXPECT_EQ(PixelAt(50, 2), kBottom);
  EXPECT_EQ(PixelAt(50, 0), QColor(Qt::red)) << "the lines are drawn over the image";
  platform::testsupport::ExpectFrameFitsFreeArea(*window);

  window->FlipYAxis->click();
  ASSERT_FALSE(window->FlipYAxis->isChecked());
  EXPECT_EQ(PixelAt(50, 15), kBottom);
  EXPECT_EQ(PixelAt(50, 2), kTop);

  // The image stays under the lines at every redraw until "Btm" is raised.
  window->SpeedButton5Click();
  EXPECT_EQ(PixelAt(50, 2), kTop);
  window->LoadBackgroundBitmap1->setChecked(false);
  window->LoadBackgroundBitmapClick();
  EXPECT_TRUE(window->LoadBackgroundBitmapGroupBox->isHidden());
  EXPECT_EQ(PixelAt(50, 2), QColor(Qt::white));
}

TEST_F(LineMapBackgroundTest, WithoutAWorldFileTheImageCoversTheCurrentRange) {
  const LineMapView before = window->View;
  LoadManually(WriteTif("plain", ""));
  EXPECT_TRUE(prompter.MessageTexts().empty()) << prompter.LastMessageText();
  EXPECT_DOUBLE_EQ(std::stod(window->BackgroundXMinEdit->text().toStdString()), before.MapXMin);
  EXPECT_DOUBLE_EQ(std::stod(window->BackgroundYMaxEdit->text().toStdString()), before.MapYMax);
  // Placed at the range's corners with its first row at "ymin:", the map's lower edge.
  EXPECT_EQ(PixelAt(50, 3), kTop);
  EXPECT_EQ(PixelAt(50, 18), kBottom);
}

TEST_F(LineMapBackgroundTest, UnreadableImagesAndWorldFilesLeaveTheEditsAndTheMap) {
  LoadManually(WriteTif("ortho", kNorthUp));
  const std::vector<std::string> edits = Edits();
  const QImage shown = window->MapPicture().Image().copy();
  prompter.Clear();

  folder.Write("broken.tif", "no picture");
  LoadManually(folder / "broken.tif");
  WriteTif("badworld", "5\n0\n0\nminus five\n2.5\n27.5\n");
  LoadManually(folder / "badworld.tif");
  EXPECT_EQ(prompter.MessageTexts(), (std::vector<std::string>{"error during opening inputfile " + folder / "broken.tif",
                                                               "error during opening inputfile " + folder / "badworld.tfw"}));
  EXPECT_EQ(Edits(), edits);
  EXPECT_EQ(window->MapPicture().Image(), shown);
}

TEST_F(LineMapBackgroundTest, ACornerEditHoldingNoNumberTakesTheMapsEdge) {
  LoadManually(WriteTif("ortho", kNorthUp));
  prompter.Clear();
  struct Case {
    const char* text;
    bool refused;
  };
  for (const Case& c : {Case{"", false}, Case{"-", false}, Case{"abc", true}}) {
    window->BackgroundXMaxEdit->setText(QString::fromLatin1(c.text));
    window->BackgroundXMaxEdit->editingFinished();
    EXPECT_DOUBLE_EQ(std::stod(window->BackgroundXMaxEdit->text().toStdString()), window->View.MapXMax) << c.text;
    EXPECT_EQ(prompter.MessageTexts().size(), c.refused ? 1u : 0u) << c.text;
    prompter.Clear();
  }
  // A typed value moves the image: its right edge at x = 50.
  window->BackgroundXMaxEdit->setText(QStringLiteral("50"));
  window->BackgroundXMaxEdit->editingFinished();
  EXPECT_EQ(PixelAt(40, 15), kTop);
  EXPECT_EQ(PixelAt(60, 15), QColor(Qt::white));
}

TEST_F(LineMapBackgroundTest, APastedBitmapCoversTheMapUpsideDownWithFlipYAxis) {
  QImage bitmap(20, 10, QImage::Format_RGB32);
  bitmap.fill(kBottom);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 20; ++x) bitmap.setPixelColor(x, y, kTop);
  }
  QApplication::clipboard()->setImage(bitmap);
  window->FormKeyDown(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(window->BackgroundShown()) << "only Ctrl alone pastes";
  window->FormKeyDown(Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(window->LoadBackgroundBitmap->isChecked());
  EXPECT_FALSE(window->LoadBackgroundBitmap1->isChecked());
  EXPECT_FALSE(window->LoadBackgroundBitmapGroupBox->isHidden());
  const LineMapView& v = window->View;
  EXPECT_DOUBLE_EQ(std::stod(window->BackgroundYMinEdit->text().toStdString()), v.MapYMin);
  // Its first row at "ymin:", the map's lower edge.
  EXPECT_EQ(PixelAt(50, 3), kTop);
  EXPECT_EQ(PixelAt(50, 18), kBottom);
  window->FlipYAxis->click();
  EXPECT_EQ(PixelAt(50, 3), kBottom);
  // No scratch file is written for it.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
    EXPECT_NE(entry.path().extension(), ".bmp") << entry.path();
  }
}

TEST_F(LineMapBackgroundTest, AnUnsetRangeKeepsTheButtonsUp) {
  window->View.ResetRange();
  window->LoadBackgroundBitmap->setChecked(true);
  window->LoadBackgroundBitmap1->setChecked(true);
  window->LoadBackgroundBitmapClick();
  EXPECT_FALSE(window->LoadBackgroundBitmap->isChecked());
  EXPECT_FALSE(window->LoadBackgroundBitmap1->isChecked());
  EXPECT_TRUE(prompter.FileDialogs().empty());
}

TEST_F(LineMapBackgroundTest, AutomaticSlicesFollowTheCursorTimeAndTheRangeStartsFromTheirExtent) {
  // Characters 3 to 6 of a slice's name give its time times the decade factor: 1000 for the
  // time range of 1 of the fixture's profiles, so TS2000 is the slice at 2.
  ASSERT_EQ(shell::FileHeader.NumberOfSamples * shell::FileHeader.TimeIncrement, 1);
  const std::string early = WriteTif("TS2000", "5\n0\n0\n-5\n-47.5\n47.5\n");  // x -50..50, y 50..0
  const std::string late = WriteTif("TS4000", "5\n0\n0\n-5\n52.5\n47.5\n");    // x 50..150
  window->LoadBackgroundBitmapAutomatic->setChecked(true);
  window->LoadBackgroundBitmap1->setChecked(true);
  prompter.QueueOpenFiles({early, late});
  window->LoadBackgroundBitmapClick();
  EXPECT_EQ(prompter.FileDialogs().back().filter, "bitmaps (*.tif)|*.tif");
  EXPECT_TRUE(prompter.FileDialogs().back().multiSelect);
  EXPECT_EQ(window->ChosenFileNames, (std::vector<std::string>{early, late}));

  struct Case {
    double time;
    double xMin, xMax;
  };
  // Below the first slice's time the first slice; the lines widen the slice's extent, no margin.
  for (const Case& c : {Case{1, -50, 100}, Case{3, -50, 100}, Case{4.5, 0, 150}}) {
    window->LoadBackgroundBitmapClick(c.time);
    EXPECT_DOUBLE_EQ(window->View.MapXMin, c.xMin) << c.time;
    EXPECT_DOUBLE_EQ(window->View.MapXMax, c.xMax) << c.time;
    EXPECT_DOUBLE_EQ(window->View.MapYMin, 0) << c.time;
    EXPECT_DOUBLE_EQ(window->View.MapYMax, 50) << c.time;
  }
  EXPECT_EQ(Edits(), (std::vector<std::string>{"50", "50", "150", "0"}));
  EXPECT_TRUE(window->LoadBackgroundBitmapGroupBox->isHidden()) << "the slices do not show the box";
  EXPECT_TRUE(prompter.MessageTexts().empty()) << prompter.LastMessageText();
}

TEST(LineMapBackgroundChoiceTest, TheSliceIsTheLastBelowTheTimeElseTheFirst) {
  const std::vector<std::string> files = {"/p/TS0100.tif", "/p/TS0200.tif", "/p/no_time.tif", "/p/TS0300.tif"};
  struct Case {
    double time;
    int32_t chosen;
  };
  for (const Case& c : {Case{5, 0}, Case{10, 0}, Case{10.5, 0}, Case{25, 1}, Case{30.5, 3}, Case{99, 3}}) {
    EXPECT_EQ(ChooseTimeSliceFile(files, 10, c.time), c.chosen) << c.time;
  }
  EXPECT_EQ(ChooseTimeSliceFile({}, 10, 1), -1);
}

}  // namespace
}  // namespace maps
