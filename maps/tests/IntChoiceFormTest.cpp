// The line map window driven through its handlers offscreen: the mode of each request with its
// caption, panels and number of lines to choose, the opener's data and hooks, the hand-back of
// the chosen lines, the stored window size, the drawing of the shown profiles and of the travel
// times' sources, the current position, the coordinates scaling box with its typed numbers, and
// what closing releases.
#include "maps/forms/IntChoiceForm.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "maps/MapState.h"
#include "maps/tests/LineMapFixture.h"
#include "pickfiles/PickState.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/EditTyping.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace maps {
namespace {

using platform::clBlack;
using platform::clBlue;
using platform::clRed;

// Fixture that gives each test a fresh window, a temporary folder for profile files and a scripted
// prompter that records messages instead of opening dialogs. The tests call the window's public
// handlers directly and then read its widgets, the drawn picture or the shared state.
class IntChoiceFormTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    window = std::make_unique<TIntChoiceForm>();
    // The global only borrows the window, which the fixture's unique_ptr owns. It is set after the
    // base set-up, so the shared state is ready before the window is built.
    IntChoiceForm = window.get();
  }
  void TearDown() override {
    // The window goes before the base tear-down, so its destructor still runs against the shared
    // state the test used.
    window.reset();
    SharedStateTest::TearDown();
  }
  static LineMapRequest RequestOf(LineMapOpener opener) {
    LineMapRequest request;
    request.Opener = opener;
    return request;
  }
  // Reads one pixel of the map picture and rebuilds it as a platform colour, so it can be compared
  // directly with constants such as clRed. The coordinates are picture pixels; map coordinates
  // have to go through the view's PixelX and PixelY first.
  platform::Color Pixel(int x, int y) const {
    const QRgb p = window->MapPicture().Image().pixel(x, y);
    return platform::RgbColor(qRed(p), qGreen(p), qBlue(p));
  }
  // Counts exact colour matches over the whole picture; a blended shade of the same colour does
  // not count.
  int CountPixels(platform::Color colour) const {
    const QImage& image = window->MapPicture().Image();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) n += Pixel(x, y) == colour ? 1 : 0;
    }
    return n;
  }
  // Two profiles along x at y = 10 and y = 50 in the slots 1 and 2 of the 2D window.
  void LoadTwoProfiles() {
    // A failed ASSERT in this helper leaves only the helper, not the calling test, which then goes
    // on without its profiles.
    ASSERT_TRUE(linemapfixture::WriteLine(folder / "ONE.00T", linemapfixture::LineAlongX(0, 100, 10, 11)));
    ASSERT_TRUE(linemapfixture::WriteLine(folder / "TWO.00T", linemapfixture::LineAlongX(0, 100, 50, 11)));
    auto& names = shell::FileHeader.DataFileNames;
    // The slots count from 1, so index 0 is left alone.
    names[1] = folder / "ONE.00T";
    names[2] = folder / "TWO.00T";
    // Makes the header of slot 1 current, as a test that compares the header before and after
    // drawing needs a real one to start from.
    shell::ReadListedFileHeader(1);
  }
  std::vector<std::string> Listed(const QListWidget* list) const {
    std::vector<std::string> items;
    for (int k = 0; k < list->count(); ++k) items.push_back(list->item(k)->text().toStdString());
    return items;
  }

  std::unique_ptr<TIntChoiceForm> window;
  platform::testsupport::TempFolder folder;
  platform::ScriptedPrompter prompter;
  // Declared after the prompter it refers to: members are destroyed in reverse order, so the scope
  // ends while the prompter still exists.
  platform::ScopedPrompter scoped{prompter};
};

TEST_F(IntChoiceFormTest, EachRequestSetsItsModeCaptionPanelsAndNumberOfLinesToChoose) {
  // One row per opener with the expected state after its request. The two choosing modes allow 4
  // and 25 lines, the showing modes 0. The order of the rows matters, since the check after the
  // loop relies on the mode the last row leaves.
  const struct {
    LineMapOpener opener;
    int32_t mode;
    const char* caption;
    int32_t maxChosen;
    bool choicePanel, profilePanel, profilePanel2, pickPanel;
  } cases[] = {
      {LineMapOpener::DataAnalysis, 1, "interactive 2D-line choice", 4, true, false, true, false},
      {LineMapOpener::ThreeDAnalysis, 2, "interactive 2D-line choice", 25, true, false, true, false},
      {LineMapOpener::ProfileLine, 3, "show line(s) position", 0, false, true, true, false},
      {LineMapOpener::CompleteGeometry, 5, "show shot/receiver geometry", 0, false, true, false, false},
      {LineMapOpener::TraceHeaderTable, 7, "show shot/receiver geometry", 0, false, true, false, false},
      {LineMapOpener::ThreeDPickProjection, 4, "show pick xy-projection", 0, false, true, false, true},
      {LineMapOpener::TravelTimePicks, 6, "show pick xy-projection", 0, false, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption + std::string(" mode ") + std::to_string(c.mode));
    // All requests go to the same window, so each has to undo what the one before left. Panel1,
    // for example, is shown by the first two rows and must be hidden again by the third.
    window->FormShow(RequestOf(c.opener));
    EXPECT_EQ(window->ChoiceMode, c.mode);
    EXPECT_EQ(window->windowTitle().toStdString(), c.caption);
    EXPECT_EQ(window->MaxChosenLines, c.maxChosen);
    // The window itself is not shown in this test, so isVisible would be false for every panel.
    // isHidden tells whether the panel was hidden explicitly.
    EXPECT_EQ(!window->Panel1->isHidden(), c.choicePanel);
    EXPECT_EQ(!window->ProfileLinePanel->isHidden(), c.profilePanel);
    // The second panel is compared only where the first is expected to be shown. In the two
    // choosing rows its table value is therefore not checked.
    if (c.profilePanel) {
      EXPECT_EQ(!window->ProfileLinePanel2->isHidden(), c.profilePanel2);
    }
    EXPECT_EQ(!window->ProjectPickPanel->isHidden(), c.pickPanel);
  }
  // The map's own show event only applies the common steps.
  window->FormShow(RequestOf(LineMapOpener::Window));
  // Mode 6 is what TravelTimePicks, the last row, has set; the Window request must leave it
  // unchanged.
  EXPECT_EQ(window->ChoiceMode, 6);
}

TEST_F(IntChoiceFormTest, TheTwoDWindowsChoiceListsItsThreeProfilesFitsTheScreenAndHandsBack) {
  auto& names = shell::FileHeader.DataFileNames;
  names[1] = "/p/A.00T", names[2] = "/p/B.00T", names[3] = "/p/C.00T";
  plot::PlotGlobals.DataSlotCount = 3;
  // The start value makes a hook that was not called visible: the list would still hold one entry
  // instead of three.
  std::vector<std::string> handedBack{"none"};
  LineMapRequest request = RequestOf(LineMapOpener::DataAnalysis);
  request.LoadChosenLines = [&](const std::vector<std::string>& chosen) { handedBack = chosen; };
  window->FormShow(request);
  window->show();
  EXPECT_EQ(Listed(window->OutputListBox), (std::vector<std::string>{"/p/A.00T", "/p/B.00T", "/p/C.00T"}));
  EXPECT_EQ(window->MaxChosenLines, 4);
  platform::testsupport::ExpectFitsWithWholeCaptions(*window);
  platform::testsupport::ExpectFrameFitsFreeArea(*window);

  // Three listed names go back to slots 1 to 3, the slot count stays 3, the second line is
  // switched on and the hook receives the same number of names.
  window->PlotProfilesClick();
  EXPECT_EQ(names[1], "/p/A.00T");
  EXPECT_EQ(names[3], "/p/C.00T");
  EXPECT_EQ(plot::PlotGlobals.DataSlotCount, 3);
  EXPECT_TRUE(plot::PlotGlobals.ShowSecondLine);
  EXPECT_EQ(handedBack.size(), 3u);

  // An empty list is a valid choice: the names are cleared and the hook gets an empty list, but
  // the slot count drops to 2 and not to 0, with the second line switched off.
  window->OutputListBox->clear();
  window->PlotProfilesClick();
  EXPECT_TRUE(names[1].empty() && names[2].empty());
  EXPECT_EQ(plot::PlotGlobals.DataSlotCount, 2);
  EXPECT_FALSE(plot::PlotGlobals.ShowSecondLine);
  EXPECT_TRUE(handedBack.empty());
}

TEST_F(IntChoiceFormTest, TheThreeDWindowsRequestsCarryItsLinesFolderAndRangeAndTakeTheChoiceBack) {
  LineMapRequest lines = RequestOf(LineMapOpener::ThreeDAnalysis);
  lines.Lines3DFileNames = {"/d/L1.00T", "/d/L2.00T"};
  std::vector<std::string> handedBack;
  lines.LoadChosenLines = [&](const std::vector<std::string>& chosen) { handedBack = chosen; };
  window->FormShow(lines);
  // The opener's lines already count as chosen when the window opens, so plotting without a
  // further click hands the same two names back in order.
  EXPECT_EQ(window->ChosenCount, 2);
  window->PlotProfilesClick();
  EXPECT_EQ(handedBack, (std::vector<std::string>{"/d/L1.00T", "/d/L2.00T"}));

  ASSERT_TRUE(linemapfixture::WriteLine(folder / "G1.00T", linemapfixture::LineAlongX(0, 30, 5)));
  LineMapRequest generation = RequestOf(LineMapOpener::ThreeDLinesGenerate);
  // The folder is given with its closing slash and the line as a bare file name; ChoiceFolder must
  // keep the slash.
  generation.Generation3DFolder = folder.Path() + "/";
  generation.GenerationLines = {"G1.00T"};
  window->FormShow(generation);
  EXPECT_EQ(window->ChoiceMode, 8);
  EXPECT_EQ(window->windowTitle().toStdString(), "show lines for 3D-generation");
  EXPECT_EQ(window->ChoiceFolder, folder.Path() + "/");
  // The line count lives in the shared LineChoice and not in the window. It is 1 here, and the
  // projection request below must bring it back to 0.
  EXPECT_EQ(LineChoice.ChoiceLineCount, 1);
  EXPECT_TRUE(window->PlotProfiles->isHidden());

  LineMapRequest projection = RequestOf(LineMapOpener::ThreeDPickProjection);
  // Four different bounds, so a swapped pair would show. The checks sample one from each axis: the
  // lower x bound, 10, and the upper saved y bound, 45.
  projection.View3DXStart = 10, projection.View3DXEnd = 90, projection.View3DYStart = -5, projection.View3DYEnd = 45;
  window->FormShow(projection);
  EXPECT_EQ(LineChoice.ChoiceLineCount, 0);
  EXPECT_DOUBLE_EQ(window->View.MapXMin, 10);
  EXPECT_DOUBLE_EQ(window->View.SavedYMax, 45);
  EXPECT_TRUE(window->ShowPicks->isChecked());
}

TEST_F(IntChoiceFormTest, AStoredSizeAboveTheScreenIsCutAndOneEqualToItMaximises) {
  // The display size is fixed here, so the expected numbers follow from 1366 x 768 and not from
  // the screen the test runs on.
  shell::Display.DisplayWidth = 1366;
  shell::Display.DisplayHeight = 768;
  MapSettings.IntChoiceWindowWidth = 3000;
  MapSettings.IntChoiceWindowHeight = 500;
  window->FormShow(RequestOf(LineMapOpener::DataAnalysis));
  EXPECT_FALSE(window->isMaximized() || (window->windowState() & Qt::WindowMaximized));
  // Width and height are treated separately: 3000 exceeds 1366 and is cut, while 500 is below 768
  // and stays as stored.
  EXPECT_LE(window->width(), 1366);
  EXPECT_EQ(window->height(), 500);
  // Both stored values now equal the display size, which is the case that maximises the window
  // instead of resizing it.
  MapSettings.IntChoiceWindowWidth = 1366;
  MapSettings.IntChoiceWindowHeight = 768;
  window->FormShow(RequestOf(LineMapOpener::DataAnalysis));
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
}

TEST_F(IntChoiceFormTest, TheProfileLineDrawsOnlyTheShownPrimaryLineRedAndKeepsTheCurrentHeader) {
  LoadTwoProfiles();
  plot::PlotGlobals.DataSlotCount = 2;
  // Two slots are filled but the second line is switched off, so only ONE.00T may be listed and
  // drawn.
  plot::PlotGlobals.ShowSecondLine = false;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Drawing has to read profile headers, while the rest of the program works on the current one.
  // Name and XStart are kept here to prove that the header is the same afterwards.
  const std::string headerBefore = h.HeaderFileName;
  const double startBefore = h.XStart;
  int closed = 0;
  LineMapHooks.LineMapClosed = [&] { ++closed; };
  window->show();
  window->FormShow(RequestOf(LineMapOpener::ProfileLine));
  EXPECT_EQ(Listed(window->InputListBox), std::vector<std::string>{folder / "ONE.00T"});
  EXPECT_TRUE(window->UseTraceHeaderCoordinates->isChecked());
  // The line covers x from 0 to 100 and so leaves a long run of red pixels. A threshold is used
  // because the exact number depends on the picture size.
  EXPECT_GT(CountPixels(clRed), 50);
  EXPECT_EQ(CountPixels(clBlue), 0);
  EXPECT_EQ(h.HeaderFileName, headerBefore);
  EXPECT_DOUBLE_EQ(h.XStart, startBefore);
  platform::testsupport::ExpectFrameFitsFreeArea(*window);
  platform::testsupport::ExpectFitsWithWholeCaptions(*window);

  // Closing clears the trace header check box that the request had set, calls the closed hook
  // exactly once and stores the window width for the next opening.
  window->close();
  EXPECT_FALSE(window->UseTraceHeaderCoordinates->isChecked());
  EXPECT_EQ(closed, 1);
  EXPECT_GT(MapSettings.IntChoiceWindowWidth, 0);
}

TEST_F(IntChoiceFormTest, AnUnreadableDataFileIsNamedOnceAndTheMapDrawnBeforeStays) {
  LoadTwoProfiles();
  plot::PlotGlobals.DataSlotCount = 1;
  window->show();
  window->FormShow(RequestOf(LineMapOpener::ProfileLine));
  // A deep copy, so that a later redraw of the picture cannot change the image it is compared
  // with.
  const QImage before = window->MapPicture().Image().copy();
  // Without a line on the map, the comparison below would also hold for two blank pictures.
  ASSERT_GT(CountPixels(clRed), 0);
  std::filesystem::remove(folder / "ONE.00T");
  // Drops earlier messages, so comparing with a list of one text also proves that the redraw
  // reports the file only once.
  prompter.Clear();
  window->SpeedButton5Click();
  EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{"error during assigning datafile " + (folder / "ONE.00T")});
  EXPECT_EQ(window->MapPicture().Image(), before);
  // The work image has to stay as well as the visible one, since both were equal before the failed
  // redraw.
  EXPECT_EQ(window->Image1Work->Image(), before);
}

TEST_F(IntChoiceFormTest, TheTravelTimesShowEachSourceAsABlackSquareWithItsShotNumber) {
  picks::PickSetGlobals& p = picks::PickSets;
  // Three picks share the source at 0,0 and differ only in the receiver, at x = 100, 150 and 200.
  for (const double x : {100.0, 150.0, 200.0}) {
    picks::LineGraphValueRecord pick{};
    pick.SourceX = 0;
    pick.SourceY = 0;
    pick.ReceiverX = x;
    pick.ReceiverY = 0;
    pick.ProfileNumber = 7;
    p.ActLineGraph.LineGraphValues.push_back(pick);
  }
  // The count is kept apart from the vector and has to be set to match the three entries.
  p.ActLineGraphPointCount = 3;
  window->show();
  window->FormShow(RequestOf(LineMapOpener::TravelTimePicks));
  EXPECT_EQ(window->ChoiceMode, 6);
  const LineMapView& v = window->View;
  const int sx = v.PixelX(0), sy = v.PixelY(0);
  // Both points lie two pixels left of the source's centre, one at the corner and one at
  // mid-height. Black at both shows a square rather than a round mark or a cross.
  EXPECT_EQ(Pixel(sx - 2, sy - 2), clBlack);
  EXPECT_EQ(Pixel(sx - 2, sy), clBlack);
  EXPECT_EQ(Pixel(v.PixelX(150), v.PixelY(0)), clRed);
  platform::testsupport::ExpectFrameFitsFreeArea(*window);
}

TEST_F(IntChoiceFormTest, TheCurrentPositionMovesWithTheCursorAndTheReadOutFollowsIt) {
  LoadTwoProfiles();
  plot::PlotGlobals.DataSlotCount = 1;
  window->show();
  window->FormShow(RequestOf(LineMapOpener::ProfileLine));
  const LineMapView& v = window->View;
  window->ActualizeActPosition(20, 10, true, clBlue, 5);
  EXPECT_EQ(Pixel(v.PixelX(20), v.PixelY(10)), clBlue);
  EXPECT_TRUE(window->ShowCoordinates->item(0)->text().startsWith(QStringLiteral("xc: ")));
  // Moving the mark from x = 20 to x = 80 must also remove the old one: the pixel at 20 may no
  // longer be blue.
  window->ActualizeActPosition(80, 10, true, clBlue, 5);
  EXPECT_NE(Pixel(v.PixelX(20), v.PixelY(10)), clBlue);
  EXPECT_EQ(Pixel(v.PixelX(80), v.PixelY(10)), clBlue);
}

TEST_F(IntChoiceFormTest, ManualScalingWinsAtEveryRedrawAndATypedTextThatIsNoNumberIsRefused) {
  LoadTwoProfiles();
  plot::PlotGlobals.DataSlotCount = 1;
  window->show();
  window->FormShow(RequestOf(LineMapOpener::ProfileLine));
  window->ShowCoordinateScalings->setChecked(true);
  // The handler is called by hand after the box is checked, because setChecked does not emit the
  // clicked signal.
  window->ShowCoordinateScalingsClick();
  ASSERT_FALSE(window->CoordinateScalingBox->isHidden());
  const QString shown = window->XMinEdit->text();
  // Unfinished text is tolerated while typing. Only leaving the field checks it, and the refused
  // 12a is then replaced by the text shown before.
  platform::testsupport::TypeKeyByKey(*window->XMinEdit, "12a");
  EXPECT_TRUE(prompter.MessageTexts().empty());
  platform::testsupport::LeaveEdit(*window->XMinEdit);
  EXPECT_EQ(prompter.LastMessageText(), "'12a' is not a valid floating point value");
  EXPECT_EQ(window->XMinEdit->text(), shown);
  // The range -500 to 500 is much wider than the profile's 0 to 100, so automatic scaling could
  // not produce it by chance.
  platform::testsupport::TypeKeyByKey(*window->XMinEdit, "-500");
  platform::testsupport::LeaveEdit(*window->XMinEdit);
  platform::testsupport::TypeKeyByKey(*window->XMaxEdit, "500");
  platform::testsupport::LeaveEdit(*window->XMaxEdit);
  window->CoordManualScaling->setChecked(true);
  // The second pass would reveal a redraw that used the typed bounds once and then replaced them
  // with computed ones.
  for (int redraw = 0; redraw < 2; ++redraw) {
    window->SpeedButton5Click();
    EXPECT_DOUBLE_EQ(window->View.MapXMin, -500);
    EXPECT_DOUBLE_EQ(window->View.MapXMax, 500);
  }
}

}  // namespace
}  // namespace maps
