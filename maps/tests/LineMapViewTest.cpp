// The line map's view controls driven offscreen: the manual zoom by a dragged rectangle, pick
// files on the map, the 2D window's current picks drawn as circles and handed to the 3D cube.
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QCheckBox>
#include <gtest/gtest.h>

#include <filesystem>

#include "maps/forms/IntChoiceForm.h"
#include "maps/tests/LineMapFixture.h"
#include "maps/tests/ProfileLineMapWindow.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/QtPicture.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace maps {
namespace {

// Each test starts with an open map of one saved profile: 11 traces along x from 0 to 100 m at y =
// 10, so 10 m apart. The handlers are called directly, the scripted prompter answers the file
// dialogs and records the messages, and the results are read from the window's fields and from the
// pixels of its picture.
class LineMapViewTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::Globals.ProjectDir = folder.Path();
    ASSERT_TRUE(linemapfixture::WriteLine(folder / "ONE.00T", linemapfixture::LineAlongX(0, 100, 10, 11)));
    // The file is entered in slot 1 before its header is read from there, and the slot count is
    // set before the window opens.
    shell::FileHeader.DataFileNames[1] = folder / "ONE.00T";
    shell::ReadListedFileHeader(1);
    plot::PlotGlobals.DataSlotCount = 1;
    window = linemapfixture::OpenProfileLineMap();
  }
  void TearDown() override {
    // The window is destroyed here, ahead of the base class's clean-up, and so also before the
    // prompter and the folder, which are members.
    window.reset();
    SharedStateTest::TearDown();
  }
  // What a zoom leaves behind. The defaulted comparison is exact, for the two coordinates as well,
  // so two equal outcomes agree in size, scroll position and map range without tolerance.
  struct ZoomOutcome {
    int width, height, scrollX, scrollY;
    double xMin, yMax;
    bool operator==(const ZoomOutcome&) const = default;
  };
  // Zooms by a dragged rectangle and returns the result. SpeedButton6Click arms the zoom and has
  // to come before the mouse press. The mouse passes through the middle of the rectangle on its
  // way: from (150, 100) to (350, 250) it stops at (250, 175).
  ZoomOutcome Drag(int x1, int y1, int x2, int y2) {
    window->SpeedButton5Click();
    window->SpeedButton6Click();
    window->Image1MouseDown(x1, y1);
    window->Image1MouseMove((x1 + x2) / 2, (y1 + y2) / 2);
    window->Image1MouseMove(x2, y2);
    window->Image1MouseUp(x2, y2);
    const platform::QtPicture& p = window->MapPicture();
    return {p.Width(), p.Height(), window->ScrollBox1->horizontalScrollBar()->value(),
            window->ScrollBox1->verticalScrollBar()->value(), window->View.MapXMin, window->View.MapYMax};
  }
  // The braces zero the remaining number fields, so picks differ only in what is set here.
  static picks::LineGraphValueRecord PickAt(double x, double y, int32_t code = 1) {
    picks::LineGraphValueRecord pick{};
    pick.ReceiverX = x;
    pick.ReceiverY = y;
    pick.Code = code;
    return pick;
  }
  // The colour at a map position, converted to a pixel with the view's current scaling. The
  // position must lie inside the picture, and comparisons with the result are exact.
  platform::Color PixelAt(double x, double y) const {
    const QRgb p = window->MapPicture().Image().pixel(window->View.PixelX(x), window->View.PixelY(y));
    return platform::RgbColor(qRed(p), qGreen(p), qBlue(p));
  }

  platform::testsupport::TempFolder folder;
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter scoped{prompter};
  std::unique_ptr<TIntChoiceForm> window;
};

TEST_F(LineMapViewTest, AClickWithoutDragDisarmsAndADragEitherWayZoomsAlike) {
  // A deep copy, so that later drawing into the map's picture cannot change the reference.
  const QImage before = window->MapPicture().Image().copy();
  window->SpeedButton6Click();
  ASSERT_TRUE(window->ManualZoomArmed);
  window->Image1MouseDown(200, 150);
  window->Image1MouseUp(200, 150);
  EXPECT_FALSE(window->ManualZoomArmed || window->ZoomDragging);
  EXPECT_EQ(window->MapPicture().Image(), before);

  const ZoomOutcome forward = Drag(150, 100, 350, 250);
  EXPECT_GT(forward.width, before.width() * 2);
  EXPECT_GT(forward.scrollX, 0);
  // Both corners are swapped, so the drag runs up and to the left; the rectangle has to be ordered
  // before it becomes a range.
  EXPECT_EQ(Drag(350, 250, 150, 100), forward);
  EXPECT_TRUE(prompter.MessageTexts().empty());
}

TEST_F(LineMapViewTest, ATinyZoomRectangleShrinksTheImageToTheBitmapLimitAndSaysSo) {
  shell::Globals.MaxBitmapPixels = 4000000;
  // A rectangle of 3 x 2 pixels asks for an enlargement far beyond the 4000000 pixels allowed
  // above.
  const ZoomOutcome zoomed = Drag(300, 200, 303, 202);
  EXPECT_EQ(prompter.MessageTexts(),
            std::vector<std::string>{"choosen zoom range too small - range has been automatically enlarged"});
  // Widened before multiplying, so that a huge picture fails the check instead of overflowing an
  // int.
  EXPECT_LE(static_cast<int64_t>(zoomed.width) * zoomed.height, 4000000);
  EXPECT_GT(zoomed.width, 1000);
}

TEST_F(LineMapViewTest, TwoPickFilesLoadInNameOrderAndRaisingShowPicksEmptiesTheSet) {
  std::filesystem::create_directories(folder / "LINEDATA");
  // "second" is both saved and chosen first, so finding x = 30 at index 0 and x = 70 at index 2
  // shows that the order comes from the names.
  for (const auto& [name, x] : {std::pair<const char*, double>{"second", 70}, {"first", 30}}) {
    picks::TotalLineGraphRecord set;
    set.LineGraphValues = {PickAt(x, 10), PickAt(x + 1, 10)};
    int32_t count = 2;
    // Starts as true, so the save has to clear it to pass.
    bool failed = true;
    picks::SavePickFile(count, set, failed, name);
    ASSERT_FALSE(failed);
  }
  prompter.QueueOpenFiles({folder / "LINEDATA/second.PCK", folder / "LINEDATA/first.PCK"});
  // setChecked does not emit clicked, so the click handler is called by hand after it.
  window->ShowPicks->setChecked(true);
  window->ShowPicksClick();
  ASSERT_EQ(window->MapPickCount, 4);
  EXPECT_DOUBLE_EQ(window->MapPicks.LineGraphValues[0].ReceiverX, 30);
  EXPECT_DOUBLE_EQ(window->MapPicks.LineGraphValues[2].ReceiverX, 70);
  EXPECT_TRUE(window->ShowPicks->isChecked());
  EXPECT_EQ(prompter.FileDialogs().back().filter, "pick data (*.PCK,*.TRV)|*.PCK;*.TRV");
  EXPECT_EQ(PixelAt(70, 10), platform::clRed);

  window->ShowPicks->setChecked(false);
  window->ShowPicksClick();
  EXPECT_EQ(window->MapPickCount, 0);
  EXPECT_TRUE(window->MapPicks.LineGraphValues.empty());
  // Pressed again it asks anew; a cancelled choice leaves it up.
  prompter.QueueOpenFiles({});
  window->ShowPicks->setChecked(true);
  window->ShowPicksClick();
  EXPECT_FALSE(window->ShowPicks->isChecked());
  // The second dialog proves that the choice was offered again and not just skipped.
  EXPECT_EQ(prompter.FileDialogs().size(), 2u);
}

TEST_F(LineMapViewTest, TheCurrentPicksAreCirclesOnTheSavedMapAndGoToTheCube) {
  picks::PickSetGlobals& p = picks::PickSets;
  p.ActLineGraph.LineGraphValues = {PickAt(20, 10), PickAt(80, 10)};
  // The number of picks is kept apart from the vector and has to be set along with it.
  p.ActLineGraphPointCount = 2;
  QWidget* cubeOwner = nullptr;
  // -1 means that the cube was never given picks, which a count of 0 could not tell.
  int32_t cubePicks = -1;
  int closed = 0;
  LineMapHooks.CurrentPickColor = [] { return platform::clGreen; };
  LineMapHooks.PickSettingOn = [] { return true; };
  LineMapHooks.ShowPickCube = [&](QWidget* owner) { cubeOwner = owner; };
  LineMapHooks.PlotPicksIntoCube = [&](int32_t count, const picks::TotalLineGraphRecord&) { cubePicks = count; };
  LineMapHooks.ClosePickCube = [&] { ++closed; };

  window->ShowCurrentPicks->setChecked(true);
  window->ShowCurrentPicksClick();
  EXPECT_EQ(PixelAt(20, 10), platform::clGreen);
  EXPECT_EQ(PixelAt(80, 10), platform::clGreen);
  // While picks are being set, the circles belong to the saved map too, so it equals the shown
  // one.
  EXPECT_EQ(window->Image1Work->Image(), window->MapPicture().Image());
  EXPECT_EQ(cubePicks, -1);

  // A pick moved in the 2D window: the saved map is restored, then redrawn when not setting.
  LineMapHooks.PickSettingOn = [] { return false; };
  p.ActLineGraph.LineGraphValues[1] = PickAt(60, 10);
  window->ActualizeCurrentPicks(1, platform::clBlue, 2);
  // The second pick moved from x = 80 to x = 60, so its old circle must be gone.
  EXPECT_NE(PixelAt(80, 10), platform::clGreen);
  EXPECT_EQ(PixelAt(60, 10), platform::clBlue);

  window->PickShow3DCube->setChecked(true);
  window->PickShow3DCubeClick();
  EXPECT_EQ(cubeOwner, window.get());
  EXPECT_EQ(cubePicks, 2);
  // Set back, so that the 2 below can only come from a new call.
  cubePicks = -1;
  window->ActualizeCurrentPicks(0, platform::clBlue, 2);
  EXPECT_EQ(cubePicks, 2);
  window->PickShow3DCube->setChecked(false);
  window->PickShow3DCubeClick();
  EXPECT_EQ(closed, 1);
}

TEST_F(LineMapViewTest, TheExportsOfTheProfileLineWriteTheirFilesAndRefuseWithoutTraceHeaderCoordinates) {
  std::filesystem::create_directories(folder / "ascii");
  window->ExportToKml->setChecked(true);
  window->ExportToKmlClick();
  window->ExportToDXF->setChecked(true);
  window->ExportToDXFClick();
  EXPECT_FALSE(window->KMLExportGroupBox->isHidden());
  EXPECT_FALSE(window->DXFGroupBox->isHidden());
  // The layout is checked with both export groups showing.
  platform::testsupport::ExpectFrameFitsFreeArea(*window);
  platform::testsupport::ExpectFitsWithWholeCaptions(*window);
  // Given without an extension; the export adds .KML, under which the file is read back below.
  prompter.QueueSaveFile(folder / "ascii/lines");
  window->WriteAsciiGoogleEarthKMLForAllChosenLines();
  prompter.QueueSaveFile(folder / "ascii/lines.dxf");
  window->WriteDXFForAllChosenLines();
  EXPECT_TRUE(prompter.MessageTexts().empty()) << prompter.LastMessageText();
  // The profile-line mode lists its lines by their full paths: all 11 traces are read.
  std::string kml;
  platform::ReadWholeFile(folder / "ascii/lines.KML", kml);
  std::size_t placemarks = 0;
  for (std::size_t at = kml.find("<Placemark>"); at != std::string::npos; at = kml.find("<Placemark>", at + 1)) ++placemarks;
  EXPECT_EQ(placemarks, 11u);
  EXPECT_TRUE(std::filesystem::exists(folder / "ascii/lines.dxf"));
  EXPECT_EQ(prompter.FileDialogs().front().folder, folder.Path() + "/ascii/");

  window->UseTraceHeaderCoordinates->setChecked(false);
  window->WriteAsciiGoogleEarthKMLForAllChosenLines();
  window->WriteDXFForAllChosenLines();
  EXPECT_EQ(prompter.MessageTexts(),
            (std::vector<std::string>{"kml export only available with activated option use traceh.coord.",
                                      "dxf export only available with activated option use traceh.coord."}));
  // Still the two dialogs of the successful exports: the refusal comes before a file name is asked
  // for.
  EXPECT_EQ(prompter.FileDialogs().size(), 2u);
}

}  // namespace
}  // namespace maps
