// The web map window over the scripted map: the displays of its callers with their captions and
// panels, the lines of the shown profiles and of further files, the centring and the current
// position, the picture of the map with the lines drawn on it, the zoom, the read-outs, the
// waits for the map and the refusals.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>

#include "maps/forms/GPSMapForm.h"
#include "maps/forms/MapSpinEdit.h"
#include "maps/tests/WebMapFixture.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/TrackBar.h"
#include "platform/testing/EditTyping.h"
#include "platform/testing/WindowFit.h"

namespace maps {
namespace {

using platform::testsupport::TileAnswer;
using testsupport::LineLatitude;
using testsupport::TraceLongitude;

// Builds the window without the fixture and without any caller, so the caption checked is the one
// it has before a display sets another.
TEST(GPSMapForm, HasItsClassAndCaptionAndFitsASmallScreen) {
  TGPSMapForm window;
  EXPECT_STREQ(window.metaObject()->className(), "maps::TGPSMapForm");
  EXPECT_EQ(window.windowTitle().toStdString(), "GPSMapForm");
  platform::testsupport::ExpectFitsWithWholeCaptions(window);
  platform::testsupport::ExpectFrameFitsFreeArea(window);
}

class GPSMapFormTest : public testsupport::WebMapFixture {};

// The 2D window shows traces 1 to 11 of a line of 20. The centre follows the shown traces, while
// the polyline runs over the whole line to trace 20.
TEST_F(GPSMapFormTest, TheTwoDWindowsDisplayCentresOnTheShownTracesAndDrawsTheLine) {
  ShowInTwoDWindow({WriteLine("LINE1.00T", 1)}, 11);
  // Colour and width are set before the window is opened, because the check is that the drawing
  // takes them from the controls.
  SetButtonColor(*form_->LineColor, platform::RgbColor(10, 20, 30));
  form_->LineWidth->setValue(3);
  OpenFromTwoDWindow();
  EXPECT_EQ(form_->windowTitle().toStdString(), "show line(s) position");
  EXPECT_EQ(form_->MapMode, MapModeLines);
  // Traces 1 and 11 are shown: the centre lies half-way between their receivers.
  const platform::MapCoordinate centre = form_->TMSFNCMaps1->CenterCoordinate();
  EXPECT_NEAR(centre.Latitude, LineLatitude(1), 1e-9);
  EXPECT_NEAR(centre.Longitude, (TraceLongitude(1) + TraceLongitude(11)) / 2, 1e-9);
  ASSERT_EQ(form_->TMSFNCMaps1->Polylines().size(), 1U);
  const platform::MapPolyline& line = form_->TMSFNCMaps1->Polylines().front();
  EXPECT_EQ(line.StrokeColor, platform::RgbColor(10, 20, 30));
  EXPECT_EQ(line.StrokeWidth, 3);
  ASSERT_EQ(line.Path.size(), 20U);
  EXPECT_NEAR(line.Path.back().Longitude, TraceLongitude(20), 1e-9);
  EXPECT_EQ(form_->InputListBox->count(), 1);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  platform::testsupport::ExpectFrameFitsFreeArea(*form_);
}

TEST_F(GPSMapFormTest, TheWindowItselfAsCallerChangesNothing) {
  ShowInTwoDWindow({WriteLine("LINE1.00T", 1)});
  // The empty braces make a default request, whose caller is None. A file is loaded in the 2D
  // window, so an unwanted display would show up as a line, a caption or a list entry.
  form_->FormShow({});
  EXPECT_EQ(form_->windowTitle().toStdString(), "GPSMapForm");
  EXPECT_EQ(form_->MapMode, MapModeNone);
  EXPECT_TRUE(form_->TMSFNCMaps1->Polylines().empty());
  EXPECT_EQ(form_->InputListBox->count(), 0);
}

// One window goes through all five callers in turn, so a panel that one caller shows has to be
// hidden again for the next. A new caller needs a row here with its mode, its caption and the
// three flags.
TEST_F(GPSMapFormTest, EachCallerSetsItsModeCaptionAndPanels) {
  ShowInTwoDWindow({WriteLine("LINE1.00T", 1)});
  const struct {
    WebMapCaller caller;
    int32_t mode;
    const char* caption;
    bool linePanel, otherLines, picks;
  } cases[] = {
      {WebMapCaller::DataAnalysisGpsMap, MapModeLines, "show line(s) position", true, true, true},
      {WebMapCaller::CompleteGeometry, MapModeCompleteGeometry, "show shot/receiver geometry", true, false, false},
      {WebMapCaller::TraceHeaderGeometry, MapModeTraceHeaderGeometry, "show shot/receiver geometry", true, true, false},
      {WebMapCaller::ThreeDGpsMap, MapMode3D, "show 3D-map", false, true, true},
      {WebMapCaller::FixedArrayGpsMap, MapModeFixedArray, "show line(s) position/3D map", false, true, true},
  };
  for (const auto& c : cases) {
    form_->FormShow(WebMapRequest(c.caller));
    EXPECT_EQ(form_->MapMode, c.mode);
    EXPECT_EQ(form_->windowTitle().toStdString(), c.caption);
    // isHidden reads the panel's own flag, whereas isVisible would also depend on the windows
    // around it being shown.
    EXPECT_EQ(!form_->ProfileLinePanel2->isHidden(), c.linePanel) << c.caption;
    EXPECT_EQ(!form_->ShowOtherLines->isHidden(), c.otherLines) << c.caption;
    EXPECT_EQ(!form_->PicksGroupBox->isHidden(), c.picks) << c.caption;
    EXPECT_EQ(!form_->ProfileLinePanel4->isHidden(), c.mode == MapMode3D);
    EXPECT_EQ(!form_->ProfileLinePanel5->isHidden(), c.mode == MapModeFixedArray);
    platform::testsupport::ExpectFrameFitsFreeArea(*form_);
  }
}

// Covers three cases: two files with the second slot switched off give one line, four shown files
// give four, and the trace-header geometry draws one line although four files are loaded. The last
// step also shows that the earlier four polylines are removed and not added to.
TEST_F(GPSMapFormTest, TheShownSlotsDecideHowManyLinesAreDrawn) {
  const std::vector<std::string> four = {WriteLine("L1.00T", 1), WriteLine("L2.00T", 2), WriteLine("L3.00T", 3),
                                         WriteLine("L4.00T", 4)};
  ShowInTwoDWindow({four[0], four[1]});
  plot::PlotGlobals.ShowSecondLine = false;
  OpenFromTwoDWindow();
  EXPECT_EQ(form_->TMSFNCMaps1->Polylines().size(), 1U);
  EXPECT_EQ(form_->MapLineCount, 1);

  ShowInTwoDWindow(four);
  OpenFromTwoDWindow();
  EXPECT_EQ(form_->TMSFNCMaps1->Polylines().size(), 4U);
  EXPECT_EQ(form_->InputListBox->count(), 4);

  form_->FormShow(WebMapRequest(WebMapCaller::TraceHeaderGeometry));
  EXPECT_EQ(form_->MapLineCount, 1);
  EXPECT_EQ(form_->TMSFNCMaps1->Polylines().size(), 1U);
}

// The same request is shown twice with different results. The first display ignores the request's
// positions and centres on the 2D window's line; the second uses them, giving latitude 45 and
// longitude (7 + 9) / 2 = 8.
TEST_F(GPSMapFormTest, TheFirstDisplayIsCentredOnTheTwoDWindowsFileWhoeverOpensIt) {
  ShowInTwoDWindow({WriteLine("LINE1.00T", 1)});
  WebMapRequest fixedArray(WebMapCaller::FixedArrayGpsMap);
  fixedArray.FixedArrayFirstTraceX = 7.0;
  fixedArray.FixedArrayLastTraceX = 9.0;
  fixedArray.FixedArrayFirstTraceY = fixedArray.FixedArrayLastTraceY = 45.0;
  form_->FormShow(fixedArray);
  EXPECT_NEAR(form_->TMSFNCMaps1->CenterCoordinate().Latitude, LineLatitude(1), 1e-9);
  form_->FormShow(fixedArray);
  EXPECT_NEAR(form_->TMSFNCMaps1->CenterCoordinate().Latitude, 45.0, 1e-9);
  EXPECT_NEAR(form_->TMSFNCMaps1->CenterCoordinate().Longitude, 8.0, 1e-9);
}

TEST_F(GPSMapFormTest, AFirstDisplayWithoutAFileInTheTwoDWindowComplainsOfNothing) {
  // Without a name in slot 1 the first display has no file to centre on. It has to pass over this
  // silently and still end with a position circle.
  shell::FileHeader.DataFileNames[1].clear();
  WebMapRequest fixedArray(WebMapCaller::FixedArrayGpsMap);
  fixedArray.FixedArrayFirstTraceX = fixedArray.FixedArrayLastTraceX = 8.0;
  fixedArray.FixedArrayFirstTraceY = fixedArray.FixedArrayLastTraceY = 45.0;
  form_->FormShow(fixedArray);
  EXPECT_TRUE(prompter_.MessageTexts().empty());
  ASSERT_NE(form_->PositionCircle, nullptr);
}

// The extra-lines button works as a switch: pressing it asks for files and adds them, releasing it
// takes them away again. The files it added have to survive a new display by the caller in
// between.
TEST_F(GPSMapFormTest, FurtherLinesAreAddedThroughTheDialogOnceAndTakenAwayWhenRaised) {
  const std::string first = WriteLine("LINE1.00T", 1);
  const std::string further = WriteLine("LINE2.00T", 2);
  ShowInTwoDWindow({first});
  OpenFromTwoDWindow();
  // The file already shown is picked again together with the new one. The list then has 2 entries
  // and not 3, which proves that the duplicate is left out.
  prompter_.QueueOpenFiles({first, further});
  form_->ShowOtherLines->click();
  ASSERT_EQ(form_->InputListBox->count(), 2);
  ASSERT_EQ(form_->TMSFNCMaps1->Polylines().size(), 2U);
  EXPECT_EQ(form_->TMSFNCMaps1->Polylines().back().StrokeColor, ButtonColor(*form_->LineColorAdditional));
  EXPECT_NEAR(form_->TMSFNCMaps1->Polylines().back().Path.front().Latitude, LineLatitude(2), 1e-9);
  // A new display of the caller draws the further files again.
  OpenFromTwoDWindow();
  EXPECT_EQ(form_->TMSFNCMaps1->Polylines().size(), 2U);
  // No files are queued for this click, as releasing the button removes lines and needs no answer
  // from the dialog.
  form_->ShowOtherLines->click();
  EXPECT_EQ(form_->InputListBox->count(), 1);
  EXPECT_EQ(form_->TMSFNCMaps1->Polylines().size(), 1U);
}

// With 1200 traces and a start limit of 500 points, every 2nd trace would still be 600 points, so
// every 3rd is taken: 1, 4, 7 and so on to 1198, which makes 400 points. The last trace, 1200, is
// not on that step and is added as point 401, so the line keeps its true end.
TEST_F(GPSMapFormTest, ManyTracesAreThinnedOnTheLiveMap) {
  ShowInTwoDWindow({WriteLine("LINE1.00T", 1, 1200)}, 1200);
  OpenFromTwoDWindow();
  const std::vector<platform::MapCoordinate>& path = form_->TMSFNCMaps1->Polylines().front().Path;
  ASSERT_EQ(path.size(), 401U);
  EXPECT_NEAR(path[1].Longitude, TraceLongitude(4), 1e-9);
  EXPECT_NEAR(path[399].Longitude, TraceLongitude(1198), 1e-9);
  EXPECT_NEAR(path[400].Longitude, TraceLongitude(1200), 1e-9);
}

// The file name is written in lower case and the marker title is expected in upper case. Both ends
// are marked at first; with the start-only box ticked as well, the replot has to clear the two
// markers and leave one at trace 1.
TEST_F(GPSMapFormTest, FileNameMarkersStandAtTheEndsOrOnlyAtTheStart) {
  ShowInTwoDWindow({WriteLine("line1.00T", 1)});
  form_->ShowFileNames->setChecked(true);
  OpenFromTwoDWindow();
  ASSERT_EQ(form_->TMSFNCMaps1->Markers().size(), 2U);
  EXPECT_EQ(form_->TMSFNCMaps1->Markers().front().Title, "LINE1.00T");
  EXPECT_NEAR(form_->TMSFNCMaps1->Markers().back().Position.Longitude, TraceLongitude(20), 1e-9);
  form_->ShowFileNamesOnlyStart->setChecked(true);
  form_->ReplotAllLines();
  ASSERT_EQ(form_->TMSFNCMaps1->Markers().size(), 1U);
  EXPECT_NEAR(form_->TMSFNCMaps1->Markers().front().Position.Longitude, TraceLongitude(1), 1e-9);
}

TEST_F(GPSMapFormTest, EachKindOfTraceFileIsReadThroughItsOwnHeader) {
  // The names cover two further extensions and a lower-case spelling, so the choice of header must
  // not depend on case. Messages add up over the loop, hence the file name in each failure text.
  for (const char* name : {"LINE1.DAT", "LINE1.01T", "line1.dat"}) {
    const std::string path = WriteLine(name, 1);
    ShowInTwoDWindow({path});
    OpenFromTwoDWindow();
    EXPECT_EQ(form_->TMSFNCMaps1->Polylines().size(), 1U) << name;
    EXPECT_TRUE(prompter_.Messages().empty()) << name << ": " << prompter_.LastMessageText();
  }
}

// One bad file among several must not stop the others: the message names the lost file and the
// good line is still drawn.
TEST_F(GPSMapFormTest, AnUnreadableFileNamesItselfAndTheOtherLinesAreDrawn) {
  const std::string good = WriteLine("LINE1.00T", 1);
  const std::string lost = WriteLine("LINE2.00T", 2);
  // The line is written first and its data file then deleted, so the name was valid and the
  // failure comes from the missing data file.
  std::filesystem::remove(lost);
  ShowInTwoDWindow({good, lost});
  OpenFromTwoDWindow();
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning datafile " + lost);
  EXPECT_EQ(form_->TMSFNCMaps1->Polylines().size(), 1U);
  // The 2D window keeps its primary profile's header.
  EXPECT_EQ(shell::FileHeader.HeaderFileName, shell::HeaderFileNameFor(good));
}

// A valid display comes first so that a circle and a line exist. The refusal then has to remove
// both, and PositionCircle has to become null so that it does not point to a circle the map has
// dropped.
TEST_F(GPSMapFormTest, ACentreOutsideTheEarthIsRefusedWithoutACircle) {
  ShowInTwoDWindow({WriteLine("LINE1.00T", 1)});
  OpenFromTwoDWindow();
  ASSERT_NE(form_->PositionCircle, nullptr);
  // UTM metres taken as degrees, without the conversion.
  const std::string far = (std::filesystem::path(files_.Path()) / "FAR.00T").string();
  shell::testprofile::ProfileShape shape;
  shape.traces = 2;
  ASSERT_TRUE(
      shell::testprofile::WriteSyntheticProfile(far, shape, [](int32_t, shell::TTraceRecord& h, shell::SampleArray&) {
        // Both values are far beyond 180 and 90 degrees, so the centre is refused whichever
        // coordinate is tested first.
        h.RecX = 500000;
        h.RecY = 5540000;
      }));
  ShowInTwoDWindow({far}, 2);
  form_->ResetPosition(true);
  EXPECT_EQ(prompter_.LastMessageText(),
            "actual coordinate not correct - please check if an UTM to degree-conversion must be done, activate this "
            "option and then click on replot 1/1");
  EXPECT_EQ(form_->PositionCircle, nullptr);
  EXPECT_TRUE(form_->TMSFNCMaps1->Circles().empty());
  EXPECT_TRUE(form_->TMSFNCMaps1->Polylines().empty());
}

TEST_F(GPSMapFormTest, TheFollowerMovesThePositionCircle) {
  ShowInTwoDWindow({WriteLine("LINE1.00T", 1)});
  OpenFromTwoDWindow();
  // The follower gets longitude before latitude. This first call leaves the circle existing but
  // invisible, because the box for the line position is not ticked yet.
  form_->ActualizeActPosition(TraceLongitude(5), LineLatitude(1), false, platform::clBlack, 5, 1);
  ASSERT_NE(form_->PositionCircle, nullptr);
  EXPECT_FALSE(form_->PositionCircle->Visible) << "only with \"show line pos.\"";
  form_->ShowLinePosition->setChecked(true);
  // Ticking the line position is what makes the picture option available, which is why the tests
  // of the picture tick it first.
  EXPECT_TRUE(form_->UseBitmapImage->isEnabled());
  form_->ActualizeActPosition(TraceLongitude(5), LineLatitude(1), false, platform::clBlack, 5, 1);
  EXPECT_TRUE(form_->PositionCircle->Visible);
  // The caller passes black, yet the circle on the live map is red.
  EXPECT_EQ(form_->PositionCircle->StrokeColor, platform::clRed);
  EXPECT_NEAR(form_->PositionCircle->Center.Longitude, TraceLongitude(5), 1e-9);
  EXPECT_NEAR(form_->PositionCircle->Center.Latitude, LineLatitude(1), 1e-9);
  form_->ViewCenter->setChecked(true);
  form_->ResetPosition(true);
  // The view centre adds a circle of its own, in blue and first in the list, beside the position
  // circle.
  EXPECT_EQ(form_->TMSFNCMaps1->Circles().size(), 2U);
  EXPECT_EQ(form_->TMSFNCMaps1->Circles().front().StrokeColor, platform::clBlue);
}

// The picture of the map over the test's tiles, the line drawn at the pixels of its positions.
TEST_F(GPSMapFormTest, TheBitmapStateDrawsTheLineOnThePictureOfTheMap) {
  UseTiles(TileAnswer::AtOnce);
  ShowInTwoDWindow({WriteLine("LINE1.00T", 1)});
  SetButtonColor(*form_->LineColor, platform::clRed);
  OpenFromTwoDWindow();
  Settle();
  form_->ShowLinePosition->setChecked(true);
  form_->UseBitmapImage->setChecked(true);
  ASSERT_TRUE(form_->UseBitmapImage->isChecked()) << prompter_.LastMessageText();
  EXPECT_FALSE(form_->Image1->isHidden());
  EXPECT_TRUE(form_->TMSFNCMaps1->isHidden());
  const QImage& picture = form_->Image1->Picture().Image();
  // The mapping turns coordinates into pixels of the map control, so it holds for the picture just
  // when both have the same size.
  ASSERT_EQ(picture.size(), form_->TMSFNCMaps1->size());
  const MapPixelMapping& mapping = form_->PixelMapping();
  // Both ends and one trace between them are tested, so a shift or a wrong scale would miss the
  // red line at one of them.
  for (int32_t trace : {1, 7, 20}) {
    const platform::Point at = mapping.ToPixel({LineLatitude(1), TraceLongitude(trace)});
    EXPECT_EQ(picture.pixelColor(at.x, at.y), QColor(Qt::red)) << "trace " << trace;
  }
  // The rows are those of the tiles: the centre of the map is the middle of the picture.
  const platform::Point middle = mapping.ToPixel(form_->TMSFNCMaps1->CenterCoordinate());
  EXPECT_NEAR(middle.x, picture.width() / 2, 1);
  EXPECT_NEAR(middle.y, picture.height() / 2, 1);
  // A point 0.002 degrees north of the line lies clear of it and shows the bare tile colour. The
  // same spot carries the position mark further down.
  const platform::Point beside = mapping.ToPixel({LineLatitude(1) + 0.002, TraceLongitude(10)});
  EXPECT_EQ(picture.pixelColor(beside.x, beside.y), testsupport::kTileColor);
  // The position mark is drawn on a clean copy of the map.
  form_->ActualizeActPosition(TraceLongitude(10), LineLatitude(1) + 0.002, false, platform::clBlue, 4, 1);
  const QImage& marked = form_->Image1->Picture().Image();
  // The mark has a radius of 4, so its outline passes 4 pixels left of its centre. On the picture
  // it takes the blue that the caller passes, unlike the red circle on the live map.
  EXPECT_EQ(marked.pixelColor(beside.x - 4, beside.y), QColor(Qt::blue));
  // The read-out over the picture gives the coordinate under the mouse.
  form_->Image1MouseMove(middle.x, middle.y);
  // The mouse gives whole pixels and the edit holds rounded text, so the tolerance is wider than
  // in the checks on the map's own centre.
  EXPECT_NEAR(form_->ELatitude->text().toDouble(), form_->TMSFNCMaps1->CenterCoordinate().Latitude, 1e-4);
  // The copy button puts the picture on the clipboard.
  form_->SpeedButton7->click();
  EXPECT_EQ(QApplication::clipboard()->image().pixelColor(beside.x - 4, beside.y), QColor(Qt::blue));
}

TEST_F(GPSMapFormTest, AClickOnThePictureAResizeOrAnotherServiceReturnToTheLiveMap) {
  UseTiles(TileAnswer::AtOnce);
  ShowInTwoDWindow({WriteLine("LINE1.00T", 1)});
  OpenFromTwoDWindow();
  form_->ShowLinePosition->setChecked(true);
  // Each way starts from the picture state, which the loop sets up anew, and has to end with the
  // box unticked and the live map shown. The change of service comes last because it stays in
  // force afterwards.
  const std::vector<std::function<void()>> ways = {
      [&] { form_->Image1MouseDown(); },
      [&] { form_->resize(form_->width() + 10, form_->height()); },
      [&] { form_->cbMapService->setCurrentIndex(static_cast<int>(platform::MapService::Bing)); },
  };
  for (const auto& way : ways) {
    form_->UseBitmapImage->setChecked(true);
    ASSERT_FALSE(form_->Image1->isHidden());
    way();
    // Lets pending events run first, as the return to the live map may follow from an event and
    // not from the call itself.
    Settle();
    EXPECT_FALSE(form_->UseBitmapImage->isChecked());
    EXPECT_TRUE(form_->Image1->isHidden());
    EXPECT_FALSE(form_->TMSFNCMaps1->isHidden());
  }
}

// Tests both directions: the bar sets the map's level, and a zoom made on the map moves the bar.
// The bar holds whole levels, so 12.6 becomes 13; cutting off the decimals would give 12.
TEST_F(GPSMapFormTest, TheZoomBarAndTheMapsReportedLevelFollowEachOther) {
  form_->TrbZoom->setValue(11);
  EXPECT_DOUBLE_EQ(form_->TMSFNCMaps1->ZoomLevel(), 11);
  EXPECT_EQ(form_->Label4->text(), "11");
  form_->TMSFNCMaps1->ZoomByUser(12.6);
  Settle();
  EXPECT_EQ(form_->TrbZoom->value(), 13);
  EXPECT_EQ(form_->Label4->text(), "13");
}

// The tiles never arrive, so the wait for the picture has to end in another way: first by its time
// limit, with a message, then by Esc. Each time the box is unticked, the picture stays hidden and
// the live map remains in use.
TEST_F(GPSMapFormTest, AMapThatDoesNotAnswerEndsTheWaitAndTheWindowStaysLive) {
  UseTiles(TileAnswer::Never);
  ShowInTwoDWindow({WriteLine("LINE1.00T", 1)});
  OpenFromTwoDWindow();
  form_->ShowLinePosition->setChecked(true);
  form_->UseBitmapImage->setChecked(true);
  EXPECT_EQ(prompter_.LastMessageText(), "the map service did not answer");
  EXPECT_FALSE(form_->UseBitmapImage->isChecked());
  EXPECT_TRUE(form_->Image1->isHidden());
  EXPECT_EQ(form_->TMSFNCMaps1->Polylines().size(), 1U);

  // Esc ends the wait at once, without a message.
  const size_t shown = prompter_.Messages().size();
  // The limit is raised to a minute so that the second wait cannot end by itself before the key
  // arrives.
  form_->MapAnswerTimeoutMs = 60000;
  // Ticking the box blocks until the wait ends, so the key has to come from a timer. It works
  // because the wait goes on processing events; 27 is the code of Esc.
  QTimer::singleShot(50, form_.get(), [this] { form_->FormKeyPress(27); });
  form_->UseBitmapImage->setChecked(true);
  // An unchanged message count tells the two endings apart: running into the time limit would have
  // added one.
  EXPECT_EQ(prompter_.Messages().size(), shown);
  EXPECT_FALSE(form_->UseBitmapImage->isChecked());
  EXPECT_TRUE(form_->Image1->isHidden());
}

TEST_F(GPSMapFormTest, AKeyOfBlanksIsRefusedAndTheKeyShowsNowhere) {
  ShowInTwoDWindow({WriteLine("LINE1.00T", 1)});
  // An empty key and one of blanks are treated alike: a message appears and the window stays
  // without a mode, so no display has begun.
  for (const char* key : {"", "   "}) {
    shell::GlobalSettings.GPSMapAPIKey = key;
    OpenFromTwoDWindow();
    EXPECT_EQ(prompter_.LastMessageText(), "no API Key - please enter a valid API key within the global settings menu");
    EXPECT_EQ(form_->MapMode, MapModeNone);
  }
  shell::GlobalSettings.GPSMapAPIKey = "k-secret-42";
  // A file that does not exist provokes error messages while the key is set, which gives the
  // search below texts to look through.
  ShowInTwoDWindow({"/no/such/LINE9.00T"});
  OpenFromTwoDWindow();
  for (const std::string& text : prompter_.MessageTexts()) EXPECT_EQ(text.find("k-secret-42"), std::string::npos);
  EXPECT_FALSE(form_->windowTitle().contains(QStringLiteral("k-secret-42")));
  // Goes through every edit and label of the window instead of a fixed list, so controls added
  // later are covered too. The labels are searched for a shorter part of the key, which also
  // catches a shortened display.
  for (const QLineEdit* edit : form_->findChildren<QLineEdit*>()) {
    EXPECT_FALSE(edit->text().contains(QStringLiteral("k-secret-42"))) << edit->objectName().toStdString();
  }
  for (const QLabel* label : form_->findChildren<QLabel*>())
    EXPECT_FALSE(label->text().contains(QStringLiteral("k-secret")));
}

// Typing alone changes nothing; the value is taken on leaving the edit or on Enter. Between the
// two steps the limit still has its start value of 500.
TEST_F(GPSMapFormTest, TypedNumbersAreTakenWhenTheEditIsLeftAndTextIsRefused) {
  platform::testsupport::TypeKeyByKey(*form_->MaxPolyPointsEdit, "80");
  EXPECT_EQ(form_->MaxPolyPoints, 500) << "nothing at each key";
  platform::testsupport::LeaveEdit(*form_->MaxPolyPointsEdit);
  EXPECT_EQ(form_->MaxPolyPoints, 80);
  platform::testsupport::TypeKeyByKey(*form_->MaxPolyPointsEdit, "8x");
  platform::testsupport::LeaveEdit(*form_->MaxPolyPointsEdit);
  EXPECT_EQ(prompter_.LastMessageText(), "'8x' is not a valid integer value");
  // The refused text changes neither the limit nor what the edit shows in the end: it goes back to
  // the last accepted 80.
  EXPECT_EQ(form_->MaxPolyPoints, 80);
  EXPECT_EQ(form_->MaxPolyPointsEdit->text(), "80");
  // A value beyond the range is taken at its end.
  platform::testsupport::TypeKeyByKey(*form_->LineWidth, "500");
  platform::testsupport::PressEnter(*form_->LineWidth);
  EXPECT_EQ(form_->LineWidth->value(), 100);
  EXPECT_EQ(form_->LineWidth->text(), "100");
  // A user's limit below the lowered one stays with many lines.
  for (int i = 0; i < 11; ++i) form_->InputListBox->addItem(QString());
  form_->ReplotAllLines();
  EXPECT_EQ(form_->MaxPolyPoints, 80);
}

}  // namespace
}  // namespace maps
