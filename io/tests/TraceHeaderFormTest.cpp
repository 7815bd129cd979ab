// The trace header dialog driven through its handlers: the view of single traces, the edit mode
// of the CMP geometry, the 40 update types, the projections and the ensembles.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <vector>

#include "headers/IoState.h"
#include "io/forms/TraceHeaderForm.h"
#include "io/headertables/UpdateTypeOptions.h"
#include "io/tests/TraceHeaderFormFixture.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "velocity/CmpGeometry.h"

namespace io {
namespace {

using headerimport::GpsColumnKind;
using headerimport::GpsLogKind;

using testsupport::TraceHeaderFormTest;

// The window is opened with a menu item as sender, which gives view mode: TraceHeaderEditable is
// 0, the edits are read-only and "Apply" is off. The checks rely on the line's geometry, where
// trace t has a receiver x of 10 * t and a distance of t, so one number tells which trace is
// shown.
TEST_F(TraceHeaderFormTest, TheMenuItemShowsTheTracesOfThePrimaryProfile) {
  WriteLine(5);
  QAction menuItem;
  TTraceHeaderForm& form = Open(&menuItem);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("trace header"));
  EXPECT_EQ(TraceHeaderDialog.TraceHeaderEditable, 0);
  EXPECT_TRUE(form.DistanceEdit->isReadOnly());
  EXPECT_FALSE(form.ApplyButton->isEnabled());
  EXPECT_TRUE(form.Actualize->isVisibleTo(&form));
  EXPECT_EQ(form.TypeEdit->currentText(), QStringLiteral("fileheader"));
  EXPECT_EQ(form.RecXEdit->text(), QStringLiteral("10"));
  EXPECT_EQ(form.TimeCollectHours->text(), QStringLiteral("12:35:20.5"));

  // `typed` goes into the spin edit. `shown` is the trace that must result, both in the spin edit
  // itself and in the coordinate edits.
  struct Step {
    int typed;
    int shown;
  };
  // The number is held within 1 to 5 for five traces: 0 and -4 both end at 1, and 9 ends at 5. The
  // steps share one window, so the order counts. Starting at 3 makes the step to 0 a real change
  // of trace, and ending at 2 shows that the view still follows after the limits were hit.
  for (const Step step : {Step{3, 3}, Step{0, 1}, Step{-4, 1}, Step{9, 5}, Step{2, 2}}) {
    SCOPED_TRACE(step.typed);
    form.TraceNumberSpinEdit->setValue(step.typed);
    EXPECT_EQ(form.TraceNumberSpinEdit->value(), step.shown);
    EXPECT_EQ(form.RecXEdit->text(), QString::number(10 * step.shown));
    EXPECT_EQ(form.DistanceEdit->text(), QString::number(step.shown));
  }
  platform::testsupport::ExpectFitsWithWholeCaptions(form);
  platform::testsupport::ExpectPlacedOnScreen(form);
}

// Two different empty states are covered. Without a file name a message appears and no window is
// created, so the global pointer stays null. A file with no traces does open a window, but there
// is no trace to display.
TEST_F(TraceHeaderFormTest, WithoutAFileOrTracesNothingIsShown) {
  ShowTraceHeaderDialog("", nullptr, nullptr);
  EXPECT_EQ(prompter_.LastMessageText(), "no file loaded");
  EXPECT_EQ(TraceHeaderForm, nullptr);

  WriteLine(0);
  TTraceHeaderForm& form = Open();
  // The text serves as a marker. Had the change of trace number filled the edits from a trace, it
  // would have been overwritten.
  form.RecXEdit->setText(QStringLiteral("unchanged"));
  form.TraceNumberSpinEdit->setValue(4);
  EXPECT_EQ(form.RecXEdit->text(), QStringLiteral("unchanged"));
}

TEST_F(TraceHeaderFormTest, TheWindowFitsTheScreenAfterEveryAdaptation) {
  WriteLine(3);
  TTraceHeaderForm& form = Open();
  // Runs both window checks under a trace that names the adaptation, so that a failure in one of
  // the many passes below can be told from the others.
  const auto expectFits = [&form](const std::string& what) {
    SCOPED_TRACE(what);
    platform::testsupport::ExpectFitsWithWholeCaptions(form);
    platform::testsupport::ExpectPlacedOnScreen(form);
  };
  // Setting the edit text runs the type's change handler, which shows and hides option controls
  // and so changes the space the window needs. Each listed type is therefore measured on the same
  // window, one after the other.
  for (const char* type : headers::UpdateTypeNames()) {
    form.TypeEdit->setEditText(QString::fromLatin1(type));
    expectFits(type);
  }
  form.TypeEdit->setEditText(QStringLiteral("Marker-GPS"));
  // With this box checked under "Marker-GPS", the latitude and degree options disappear, which
  // makes a further layout to measure beside the one from the loop.
  form.ConsiderBlankGPSLines->setChecked(true);
  expectFits("Marker-GPS in M-Master-Format");
  form.TypeEdit->setEditText(QStringLiteral("GPS-times"));
  for (int format = 0; format < form.GPSTimesFormat->Count(); ++format) {
    form.GPSTimesFormat->SetItemIndex(format);
    expectFits("GPS-times format " + std::to_string(format));
  }
  // The object name of the sender selects the edit mode. The test goes on using `form` after this
  // second call, so it depends on the existing window being shown again and not replaced by a new
  // one.
  QToolButton editButton;
  editButton.setObjectName(QStringLiteral("ShowSingleTrace"));
  ShowTraceHeaderDialog(path_, nullptr, &editButton);
  expectFits("edit mode");
}

// The values of the trace shown are drawn in its edits, on the tinted "coordinates" group beside
// the money-green "Update" group.
TEST_F(TraceHeaderFormTest, TheViewDrawsTheTraceOnItsColouredGroups) {
  WriteLine(3);
  TTraceHeaderForm& form = Open();
  // Counts the pixels with a grey value below 110, which stands for the drawn text. This proves
  // that digits are really painted, where reading text() would pass even for an edit that draws
  // nothing.
  const auto darkPixels = [](const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 110 ? 1 : 0;
    }
    return dark;
  };
  form.TraceNumberSpinEdit->setValue(1);
  const QImage first = form.RecXEdit->grab().toImage();  // "10"
  form.TraceNumberSpinEdit->setValue(3);
  const QImage third = form.RecXEdit->grab().toImage();  // "30"
  EXPECT_NE(first, third);
  EXPECT_GT(darkPixels(third), 10);
  // The emptied edit is the comparison: without the digits fewer than half of the dark pixels may
  // remain. A relative limit leaves room for dark pixels that do not belong to the text.
  form.RecXEdit->clear();
  EXPECT_LT(darkPixels(form.RecXEdit->grab().toImage()), darkPixels(third) / 2);

  const QImage window = form.grab().toImage();
  // Samples one point 4 pixels in from the left and bottom edges of the group, clear of its
  // border. In a group 100 pixels high the last row is 99, so row 95 is read. mapTo turns the
  // point into window coordinates, because the picture was taken of the whole window.
  const auto colourInside = [&](QWidget* group) {
    return window.pixelColor(group->mapTo(&form, group->rect().bottomLeft() + QPoint(4, -4)));
  };
  // Accepts a deviation of 6 in each colour channel, so an expected red of 215 allows 209 to 221.
  // All three channels must agree, otherwise a similar grey could pass for the tint.
  const auto near = [](QColor shown, QColor expected) {
    return std::abs(shown.red() - expected.red()) <= 6 && std::abs(shown.green() - expected.green()) <= 6 &&
           std::abs(shown.blue() - expected.blue()) <= 6;
  };
  EXPECT_TRUE(near(colourInside(form.Coordinates), QColor(215, 228, 242)))
      << colourInside(form.Coordinates).name().toStdString();
  EXPECT_TRUE(near(colourInside(form.Actualize), QColor(192, 220, 192)))
      << colourInside(form.Actualize).name().toStdString();
}

// The handlers of the option controls that enable, fill or keep other controls.
TEST_F(TraceHeaderFormTest, OptionHandlersEnableAndKeepTheirControls) {
  // The zone is written to the header file as well as set in memory, since the window reads that
  // header on activation and would replace a zone held in memory alone. ASSERT stops the test if
  // the write fails, because the zone checks further down depend on it.
  WriteLine(3);
  shell::FileHeader.UtmZone = "33T";
  shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(path_);
  ASSERT_TRUE(shell::WriteFileHeader(false));
  ImportSettings.LatLongStoreCode = 0;
  TTraceHeaderForm& form = Open();

  // The latitude choice is kept in the import settings and taken from them on every show.
  form.UTMLatitudeCoordinate->SetItemIndex(1);
  EXPECT_EQ(ImportSettings.LatLongStoreCode, 1);
  // The setting is changed behind the window's back while its control still stands at 1. The next
  // show must bring the control to 0, which proves that the setting wins over the state left in
  // the window.
  ImportSettings.LatLongStoreCode = 0;
  Open();
  EXPECT_EQ(form.UTMLatitudeCoordinate->ItemIndex(), 0);

  // "distinct zone" enables the zone list with the header's zone; "automatic" disables it.
  form.UTMConversionZone->SetItemIndex(1);
  EXPECT_TRUE(form.UTMComboBox->isEnabled());
  EXPECT_EQ(form.UTMComboBox->currentText(), QStringLiteral("33T"));
  EXPECT_EQ(TraceHeaderDialog.UTMComboBox, "33T");
  form.UTMConversionZone->SetItemIndex(0);
  EXPECT_FALSE(form.UTMComboBox->isEnabled());

  // Three dependencies are tried in turn. The interpolation and latency boxes enable their partner
  // when checked. "Read from file" works the other way round: checking it disables both offset
  // edits, as the values then do not come from them.
  form.GPSTimesLinearInterpolation->setChecked(true);
  EXPECT_TRUE(form.GPSTimesCheckAccelerations->isEnabled());
  form.GPSTimesLinearInterpolation->setChecked(false);
  EXPECT_FALSE(form.GPSTimesCheckAccelerations->isEnabled());
  // The latency box is left checked from here on, because the reopening further down looks at it
  // once more.
  form.CorrectLatencyCheck->setChecked(true);
  EXPECT_TRUE(form.CorrectLatencyEdit->isEnabled());
  form.CorrectOffsetReadFromFile->setChecked(true);
  EXPECT_FALSE(form.CorrectOffsetEdit->isEnabled());
  EXPECT_FALSE(form.CorrectLatOffsetEdit->isEnabled());
  EXPECT_TRUE(TraceHeaderDialog.CorrectOffsetReadFromFile);
  form.CorrectOffsetReadFromFile->setChecked(false);
  EXPECT_TRUE(form.CorrectOffsetEdit->isEnabled());

  // "NMEA", "GPX" and "Proceq" store the latitude; "ASCII1" and "MapSource" do not.
  form.TypeEdit->setEditText(QStringLiteral("GPS-times"));
  // Formats 0, 3 and 4 must show the latitude choice, 1 and 2 must hide it. Going through them in
  // order covers a change in both directions, from shown to hidden and back.
  for (const int format : {0, 1, 2, 3, 4}) {
    form.GPSTimesFormat->SetItemIndex(format);
    EXPECT_EQ(form.UTMLatitudeCoordinate->isVisibleTo(&form), format == 0 || format == 3 || format == 4) << format;
  }

  // The options last from one showing to the next.
  form.NoDegreeConversion->setChecked(true);
  // The value 6 and the two checked boxes are read again after the window has been closed and
  // shown anew, so showing must not put the options back to their defaults.
  form.Create3DTraces->setValue(6);
  form.close();
  Open();
  EXPECT_TRUE(form.NoDegreeConversion->isChecked());
  EXPECT_EQ(form.Create3DTraces->value(), 6);
  EXPECT_TRUE(form.CorrectLatencyCheck->isChecked());
  EXPECT_EQ(form.NationalConversionBox->Items().size(), 4);

  // Activation reads the header of the dialog's file.
  shell::FileHeader.NumberOfTraces = 0;
  form.FormActivate();
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 3);

  // Closing lets the file header dialog take back its edits.
  int restored = 0;
  TraceHeaderDialogWindows.RestoreFileHeaderEdits = [&restored] { ++restored; };
  form.CloseButtonClick();
  EXPECT_EQ(restored, 1);
  EXPECT_FALSE(form.isVisible());

  // The hidden "Button1" renumbers the ensembles by shot position.
  form.Routines = Recorder();
  EXPECT_FALSE(form.Button1->isVisibleTo(&form));
  form.Button1Click();
  EXPECT_EQ(calls_, "named EnsembleNo 0 0 0 0");
}

// The CMP panel's "edit single traces" button, and the file header dialog's "show trace header".
class TraceHeaderEditModeTest : public TraceHeaderFormTest {
 protected:
  // The arrays are filled from index 1, so trace t has offset 100 + t and shot x 200 + t. These
  // differ from the distances 1 to 4 in the file, which lets each test tell whether an edit shows
  // the arrays or the file: "101" is the array value of trace 1, "1" the file's.
  void SetUp() override {
    TraceHeaderFormTest::SetUp();
    WriteLine(4);
    bool error = false;
    velocity::AllocCMPGeometry(error);
    ASSERT_FALSE(error);
    velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
    for (size_t i = 1; i <= 4; ++i) g.GeometryOffset[i] = 100.0 + i, g.GeometryShotX[i] = 200.0 + i;
    // The name is what the dialog goes by to choose the edit mode. The button starts checked, as
    // it would be after a user's press, so that a test can see whether closing releases it.
    editButton_.setObjectName(QStringLiteral("ShowSingleTrace"));
    editButton_.setCheckable(true);
    editButton_.setChecked(true);
    // The hook takes the place of the real renumbering and counts its calls. Its count separates
    // leaving with Escape from closing with the button.
    TraceHeaderDialogWindows.ApplyCmpGeometry = [this] { ++renumbered_; };
  }

  // Passed to Open as the sender. Its name selects the mode and its checked state is looked at
  // after the window closes.
  QToolButton editButton_;
  // Number of times the dialog has asked for the CMP geometry to be applied.
  int renumbered_ = 0;
};

TEST_F(TraceHeaderEditModeTest, TypedGeometryGoesIntoTheArraysAndEscapeDoesNotRenumber) {
  TTraceHeaderForm& form = Open(&editButton_);
  EXPECT_EQ(TraceHeaderDialog.TraceHeaderEditable, 1);
  EXPECT_FALSE(form.DistanceEdit->isReadOnly());
  EXPECT_TRUE(form.ApplyButton->isEnabled());
  EXPECT_FALSE(form.Actualize->isVisibleTo(&form));
  EXPECT_EQ(form.DistanceEdit->text(), QStringLiteral("101"));
  form.TraceNumberSpinEdit->setValue(2);
  EXPECT_EQ(form.ShotXEdit->text(), QStringLiteral("202"));

  form.DistanceEdit->setText(QStringLiteral("12.5"));
  // setText sends no key event, so the handler is called by hand after each typed value. It writes
  // the edits to the arrays at once, at the index of the trace shown (2 here), and marks them as
  // pending.
  form.DistanceEditKeyUp();
  EXPECT_TRUE(TraceHeaderDialog.TraceHeaderEditsPending);
  EXPECT_EQ(velocity::CMPGeometryArrays.GeometryOffset[2], 12.5);
  EXPECT_EQ(Headers()[1].Distance, 2);  // the profile distance in the file stays

  // Escape drops the pending mark and skips the renumbering, yet the 12.5 remains in the array: it
  // is a way to leave, not an undo. The button also stays pressed.
  form.FormKeyPress(Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(TraceHeaderDialog.TraceHeaderEditsPending);
  EXPECT_EQ(renumbered_, 0);
  EXPECT_EQ(velocity::CMPGeometryArrays.GeometryOffset[2], 12.5);
  EXPECT_TRUE(editButton_.isChecked());
}

// The counterpart to Escape: with edits pending, the close button calls the renumbering hook once
// and releases the button that opened the window. The one key handler serves the shot x edit too,
// as the changed array element shows.
TEST_F(TraceHeaderEditModeTest, CloseAppliesPendingEditsAndRaisesTheButton) {
  TTraceHeaderForm& form = Open(&editButton_);
  form.ShotXEdit->setText(QStringLiteral("7"));
  form.DistanceEditKeyUp();
  EXPECT_EQ(velocity::CMPGeometryArrays.GeometryShotX[1], 7);
  form.CloseButtonClick();
  EXPECT_EQ(renumbered_, 1);
  EXPECT_FALSE(editButton_.isChecked());
  EXPECT_FALSE(form.isVisible());
}

// CMP arrays exist here as well, but the sender's name gives view mode, so the edit shows the
// file's distance 1 and not the array's 101.
TEST_F(TraceHeaderEditModeTest, TheFileHeaderDialogsButtonGivesViewMode) {
  QPushButton showTraceHeader;
  showTraceHeader.setObjectName(QStringLiteral("ShowTraceHeader"));
  TTraceHeaderForm& form = Open(&showTraceHeader);
  EXPECT_EQ(TraceHeaderDialog.TraceHeaderEditable, 0);
  EXPECT_TRUE(form.DistanceEdit->isReadOnly());
  EXPECT_EQ(form.DistanceEdit->text(), QStringLiteral("1"));
  // Read-only stops a user but not setText, so the text does change. The key handler must check
  // the mode itself, and the array value has to stay at 101 with nothing marked as pending.
  form.DistanceEdit->setText(QStringLiteral("55"));
  form.DistanceEditKeyUp();
  EXPECT_FALSE(TraceHeaderDialog.TraceHeaderEditsPending);
  EXPECT_EQ(velocity::CMPGeometryArrays.GeometryOffset[1], 101);
}

// One update type: the option controls it shows, the folder and filter of its file dialog
// (none: it asks for no file), the file chosen, and the calls it makes.
struct UpdateCase {
  // Text typed into the type box. The position in the table matters too, as the entries are
  // compared one by one with the items of that box.
  const char* type;
  // Object names of the option controls that must be visible for the type. The comparison is
  // exact, so a control that shows without being listed fails as well.
  std::set<std::string> options;
  // Project subfolder in which the file dialog opens. Empty means that a yes/no question is asked
  // instead, except for "tabella", which opens its table. The first letter also decides whether
  // the type runs outside the xy-plane.
  const char* folder;
  const char* filter;
  // Name of the file picked. Its extension can matter: "PulseEkko-GPS" gives kind=10 for a ".Gp2"
  // file and kind=1 for a ".gps" file.
  const char* chosen;
  // What the recorder must have noted, with several calls joined by "; " in the order they were
  // made. Empty means that no routine is called.
  const char* calls;
};

// The entries stand in the order of the type box and must keep it. The expected calls depend on
// the values set in OpenWithOptions: delay=2 is the trace delay, 0.5 and -3 are the two offset
// edits, and "Swiss CH1903" is the national conversion at index 1. A change there has to be
// carried over to these strings.
const std::vector<UpdateCase>& UpdateCases() {
  // Option set shared by four GPS types. The table is static and holds copies of it, so it stays
  // valid after this local is gone.
  const std::set<std::string> gpsB = {"UTMLatitudeCoordinate", "NoDegreeConversion"};
  static const std::vector<UpdateCase> cases = {
      {"fileheader", {}, "", "", "", "named fileheader 5 1 2 0"},
      {"fileheader 3D", {}, "", "", "", "named fileheader 3D 5 1 2 0"},
      {"circle", {"CirclePanel"}, "", "", "", "named circle 5 1 2 0"},
      {"ASCII-file", {}, "ASCII", "shot geometry files (*.DST)|*.DST", "A.DST", "geometry write=1 tie=0"},
      {"ASCII-file/interpol.", {"AsciiInterpolUseDistancies"}, "ASCII", "shot geometry files (*.DST)|*.DST", "A.DST",
       "geometry write=1 tie=1"},
      {"interpolation", {}, "", "", "", "interpolate 000 0"},
      {"interpolation 0-data", {"Interpolation0DataPanel"}, "", "", "", "interpolate 010 0"},
      {"interpolation equal data", {}, "", "", "", "interpolate 001 0; interpolate 001 1"},
      {"RAMAC-borehole", {"CirclePanel"}, "ASCII", "RAMAC-borehole files (*.tlf)|*.tlf", "B.tlf",
       "borehole dev=0 tx=1 rx=2"},
      {"RAMAC-borehole/dev.", {}, "ASCII", "RAMAC-borehole files (*.tlf)|*.tlf", "B.tlf", "borehole dev=1 tx=0 rx=0"},
      {"RAMAC-GPS", {"UTMLatitudeCoordinate", "GPSTraceDelayBox"}, "ASCII", "GPS data (*.COR,*.corc)|*.COR;*.CORC",
       "G.COR", "coordinates write=1 tie=1 kind=0 plain=0 lat=1 delay=2"},
      {"WSKTRANS-GPS", {"UTMLatitudeCoordinate", "GPSTraceDelayBox"}, "ASCII",
       "GPS data (*.ut?,*.tsp)|*.ut;*.utm;*.tsp", "G.tsp", "coordinates write=1 tie=1 kind=1 plain=0 lat=1 delay=2"},
      {"CSV-GPS", {"UTMLatitudeCoordinate", "GPSTraceDelayBox", "NoDegreeConversion"}, "ASCII",
       "GPS data (*.csv)|*.csv", "G.csv", "coordinates write=1 tie=1 kind=2 plain=1 lat=1 delay=2"},
      {"IDS-GPS", {"UTMLatitudeCoordinate", "NoDegreeConversion", "ConsiderBlankGPSLines"}, "ASCII",
       "GPS data (*.gps)|*.gps", "G.gps", "log write=1 tie=1 kind=0 plain=1 blank=0 lat=1 delay=0"},
      {"IDS-Times", {}, "ASCII", "Times data (*.txt)|*.txt", "T.txt",
       "times skip=1 trace=2 time=8 format=10 channel=2 column=1 plus=1"},
      {"IDS-GEOX", {"UTMLatitudeCoordinate"}, "ASCII", "GPS data (*.geox)|*.geox", "G.geox",
       "coordinates write=1 tie=1 kind=6 plain=1 lat=1 delay=2"},
      {"IDS-GEC", {"UTMLatitudeCoordinate"}, "ASCII", "GPS data (*.gec)|*.gec", "G.gec",
       "coordinates write=1 tie=1 kind=7 plain=1 lat=1 delay=2"},
      {"PulseEkko-GPS", gpsB, "ASCII", "GPS data (*.gps,*.gp2)|*.gps;*.gp2", "G.Gp2",
       "log write=1 tie=1 kind=10 plain=1 blank=0 lat=1 delay=0"},
      {"UTSI-GPS", gpsB, "ASCII", "GPS data (*.gps)|*.gps", "G.gps",
       "log write=1 tie=1 kind=4 plain=1 blank=0 lat=1 delay=0"},
      {"GSSI-GPS", gpsB, "ASCII", "GPS data (*.dzg)|*.dzg", "G.dzg",
       "log write=1 tie=1 kind=3 plain=1 blank=0 lat=1 delay=0"},
      {"Marker-GPS", {"UTMLatitudeCoordinate", "NoDegreeConversion", "ConsiderBlankGPSLines"}, "ASCII",
       "GPS data (*.txt,*.gps)|*.txt;*.gps", "G.txt", "log write=1 tie=1 kind=5 plain=1 blank=0 lat=1 delay=0"},
      {"NWI-GPS", {}, "ASCII", "GPS data (*.nwi)|*.nwi", "G.nwi",
       "coordinates write=1 tie=1 kind=4 plain=0 lat=0 delay=0"},
      {"Geode-GPS", gpsB, "ASCII", "GPS data (*.log)|*.log", "G.log",
       "log write=1 tie=1 kind=2 plain=1 blank=0 lat=1 delay=0"},
      {"DB-GPS", {"UTMLatitudeCoordinate"}, "ASCII", "GPS data (*.txt)|*.txt", "G.txt",
       "coordinates write=1 tie=1 kind=8 plain=0 lat=1 delay=2"},
      {"tabella", {}, "", "", "", ""},
      {"GPS-times", {"UTMLatitudeCoordinate", "NoDegreeConversion", "GPSTimesPanel"}, "ASCII", "gps files (*.*)|*.*",
       "G.nmea", "interpolate 010 10; gps times tie=1 format=0 plain=1 linear=0 lat=1"},
      {"GPS-times spatial interpol.", {"UTMLatitudeCoordinate", "NoDegreeConversion", "GPSTimesPanel"}, "ASCII",
       "gps files (*.*)|*.*", "G.nmea", "gps times tie=1 format=0 plain=1 linear=0 lat=1"},
      {"UTM-conversion", {"UTMPanel", "UTMLatitudeCoordinate"}, "", "", "", "named UTM-conversion 5 1 2 0"},
      {"UTM-DEGREE-conversion", {"UTMPanel", "UTMLatitudeCoordinate"}, "", "", "",
       "named UTM-DEGREE-conversion 5 1 2 0"},
      {"national conversion", {"NationalConversionBox", "UTMLatitudeCoordinate"}, "", "", "",
       "named Swiss CH1903 5 1 2 0"},
      {"calculate distancies", {"CalculateDistanciesPanel"}, "", "", "", "named calculate distancies 5 1 2 0"},
      {"exchange rec. -> distance", {}, "", "", "", "named exchange rec. -> distance 5 1 2 0"},
      {"subtract constant value", {"CorrectOffsetPanel"}, "", "", "", "named subtract constant value 5 0.5 -3 0"},
      {"multiply by constant value", {}, "", "", "", "named multiply by constant value 5 1 2 0"},
      {"project on x-coord.", {}, "", "", "", "named project on x-coord. 5 1 2 0"},
      {"topography (x,z values)", {"TopographyPanel"}, "ASCII", "Topography-data(*.TOP)|*.TOP|all files|*.*", "T.TOP",
       "topography 11100"},
      {"correct for offset in profile direction", {"CorrectOffsetPanel"}, "", "", "",
       "named correct for offset in profile direction 10 0.5 -3 1"},
      {"second profile marker positions", {}, "rohdata", "sonvexw files (*.??T)|*.??T", "S.00T", "transfer S.00T"},
      {"CopyCMPCoordToShotRecCoord", {}, "", "", "", "named CopyCMPCoordToShotRecCoord 5 1 2 0"},
      {"get ensemble/scandir.from coord.", {}, "", "", "", "named get ensemble/scandir.from coord. 5 1 2 0"},
  };
  return cases;
}

// Groups that run for lines outside the xy-plane: the files, the topography, the boreholes and
// the table.
bool RunsOutsideThePlane(const UpdateCase& c) { return c.folder[0] == 'A' || std::string(c.type) == "tabella"; }

// Runs the updates with a recorder in place of the real routines, so a test can compare the calls
// as text without the file being changed by them. Tests that need the file rewritten by an update
// put the real routines back.
class TraceHeaderUpdateTest : public TraceHeaderFormTest {
 protected:
  // The header is written before the window opens, since the window works with the header of its
  // file. The options are set afterwards, on the controls, with values that differ from each other
  // so that each can be recognised in a recorded call. Channel 2, for example, returns as
  // "channel=2" for "IDS-Times".
  TTraceHeaderForm& OpenWithOptions() {
    WriteLine(4);
    shell::FileHeader.ChannelNumber = 2;
    shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(path_);
    EXPECT_TRUE(shell::WriteFileHeader(false));
    ImportSettings.LatLongStoreCode = 1;
    TTraceHeaderForm& form = Open();
    form.Routines = Recorder();
    form.GPSTraceDelay->setValue(2);
    form.NoDegreeConversion->setChecked(true);
    form.NationalConversionBox->SetItemIndex(1);
    form.UTMComboBox->setEditText(QStringLiteral("utm32n"));
    form.CorrectOffsetEdit->setText(QStringLiteral("0.5"));
    form.CorrectLatOffsetEdit->setText(QStringLiteral("-3"));
    return form;
  }

  // Queues the answers one case needs: its file, or OK to its question.
  void Script(const UpdateCase& c) {
    if (c.folder[0] != '\0') {
      prompter_.QueueOpenFiles({(folder_ / c.folder) + "/" + c.chosen});
    } else if (std::string(c.type) == "tabella") {
      // The table window is modal and would hold up the test until somebody closed it. The handler
      // that closes it must therefore be registered before the update starts.
      platform::testsupport::HandleNextModalDialog([](QWidget* table) { table->close(); });
    } else {
      prompter_.QueueYesNo(true);
    }
  }
};

TEST_F(TraceHeaderUpdateTest, EveryTypeShowsItsOptionsAsksItsFileAndCallsItsRoutine) {
  TTraceHeaderForm& form = OpenWithOptions();
  // The size is asserted first because the loop below indexes 40 entries. Comparing the names by
  // position then ties the table to the order of the type box.
  ASSERT_EQ(UpdateCases().size(), 40U);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(form.TypeEdit->itemText(i).toStdString(), UpdateCases()[i].type);
  for (const UpdateCase& c : UpdateCases()) {
    SCOPED_TRACE(c.type);
    // Clearing comes before queuing, as it would otherwise throw away the answers just prepared.
    // It also removes the questions and file dialogs of the previous type, so the counts below
    // belong to this type alone.
    prompter_.Clear();
    Script(c);
    RunType(form, c.type);
    EXPECT_EQ(ShownOptions(form), c.options);
    EXPECT_EQ(calls_, c.calls);
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    // An answer left over would mean that the type never asked its question or never opened its
    // file dialog, even if the recorded call looked right.
    EXPECT_TRUE(prompter_.AllAnswersUsed());
    if (c.folder[0] != '\0') {
      ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
      EXPECT_EQ(prompter_.FileDialogs()[0].folder, shell::ProjectSubfolder(folder_.Path(), c.folder));
      EXPECT_EQ(prompter_.FileDialogs()[0].filter, c.filter);
    } else {
      EXPECT_TRUE(prompter_.FileDialogs().empty());
    }
  }
}

// For a line along Z the table is split in two. Types that run keep exactly their usual calls, and
// the others must give one message and make no call.
TEST_F(TraceHeaderUpdateTest, ALineAlongZRunsOnlyTheFileTypes) {
  TTraceHeaderForm& form = OpenWithOptions();
  SetProfileAxes("Z", "X");
  for (const UpdateCase& c : UpdateCases()) {
    SCOPED_TRACE(c.type);
    prompter_.Clear();
    // No answer is queued for a refused type, as the refusal comes in place of the question.
    // "second profile marker positions" is refused although it works with a file: its folder
    // starts with "r", not with "A".
    if (RunsOutsideThePlane(c)) Script(c);
    RunType(form, c.type);
    if (RunsOutsideThePlane(c)) {
      EXPECT_EQ(calls_, c.calls);
    } else {
      EXPECT_EQ(calls_, "");
      EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{
                                              "actualizing trace header only possible for lines lying within the xy-plane"});
    }
  }
}

// A lower-case "z" as the second axis is a case of its own beside the "Z" above. "circle" still
// asks and runs, while "fileheader" stands for the types that are turned away with the usual
// message.
TEST_F(TraceHeaderUpdateTest, AConstantZAcceptsOnlyTheCircle) {
  TTraceHeaderForm& form = OpenWithOptions();
  SetProfileAxes("X", "z");
  prompter_.QueueYesNo(true);
  RunType(form, "circle");
  EXPECT_EQ(calls_, "named circle 5 1 2 0");
  // No answer is queued for this run. The empty calls_ afterwards also shows that RunType starts a
  // new record each time, since the circle call is gone.
  RunType(form, "fileheader");
  EXPECT_EQ(calls_, "");
  EXPECT_EQ(prompter_.LastMessageText(), "actualizing trace header only possible for lines lying within the xy-plane");
}

TEST_F(TraceHeaderUpdateTest, OptionsThatChooseTheRoutine) {
  TTraceHeaderForm& form = OpenWithOptions();
  struct Case {
    const char* type;
    // Makes the one setting that changes the routine or its arguments. It runs after the type has
    // been chosen, so it acts on controls already adapted to that type.
    std::function<void()> set;
    const char* chosen;
    const char* calls;
    std::set<std::string> options;
  };
  const Case cases[] = {
      {"Marker-GPS", [&form] { form.ConsiderBlankGPSLines->setChecked(true); }, "G.gps",
       "coordinates write=1 tie=1 kind=3 plain=0 lat=1 delay=0", {"ConsiderBlankGPSLines"}},
      {"PulseEkko-GPS", [] {}, "G.gps", "log write=1 tie=1 kind=1 plain=1 blank=1 lat=1 delay=0",
       {"UTMLatitudeCoordinate", "NoDegreeConversion"}},
      {"ASCII-file/interpol.", [&form] { form.AsciiInterpolUseDistancies->setChecked(true); }, "A.DST",
       "geometry by distance", {"AsciiInterpolUseDistancies"}},
      {"GPS-times", [&form] { form.GPSTimesFormat->SetItemIndex(1); }, "G.txt",
       "interpolate 010 10; gps times tie=1 format=1 plain=1 linear=0 lat=1", {"NoDegreeConversion", "GPSTimesPanel"}},
  };
  // The type text is set before `set` and the answers are queued last, directly before the run.
  // The cases share one window and nothing in the loop puts a control back between them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    form.TypeEdit->setEditText(QString::fromLatin1(c.type));
    c.set();
    prompter_.Clear();
    prompter_.QueueOpenFiles({(folder_ / "ASCII") + "/" + c.chosen});
    RunType(form, c.type);
    EXPECT_EQ(calls_, c.calls);
    EXPECT_EQ(ShownOptions(form), c.options);
  }
  EXPECT_EQ(form.ConsiderBlankGPSLines->text(), QStringLiteral("consider blank lines"));
  EXPECT_EQ(form.GPSTimesCheckAccelerations->isEnabled(), false);
}

TEST_F(TraceHeaderUpdateTest, RefusalsAndPreparedParameters) {
  TTraceHeaderForm& form = OpenWithOptions();
  // An unlisted text takes the generic path with its own name.
  prompter_.QueueYesNo(true);
  RunType(form, "insert markers");
  EXPECT_EQ(calls_, "named insert markers 5 1 2 0");
  EXPECT_EQ(prompter_.Questions().back(), "you want to actualize the trace header based on the insert markers coordinates");
  // Cancel changes nothing.
  prompter_.QueueYesNo(false);
  RunType(form, "fileheader");
  EXPECT_EQ(calls_, "");
  // An empty list is the answer of a cancelled file dialog.
  prompter_.QueueOpenFiles({});
  RunType(form, "RAMAC-GPS");
  EXPECT_EQ(calls_, "");
  // No zone chosen.
  form.UTMComboBox->setEditText(QStringLiteral("zone"));
  // Yes is queued although the run is refused, so the missing call is due to the invalid zone and
  // not to the answer.
  prompter_.QueueYesNo(true);
  RunType(form, "UTM-DEGREE-conversion");
  EXPECT_EQ(calls_, "");
  EXPECT_EQ(prompter_.LastMessageText(), "no valid UTM-zone chosen");
  // An empty x edit keeps the previous P2.
  form.CorrectOffsetEdit->clear();
  prompter_.QueueYesNo(true);
  // The x edit supplies the second number of the call and the second edit the third. With x empty,
  // the second number is 1 instead of 0.5, while the third is still the -3 typed earlier.
  RunType(form, "subtract constant value");
  EXPECT_EQ(calls_, "named subtract constant value 5 1 -3 0");
  // Latency alone when both offsets are 0.
  form.CorrectOffsetEdit->setText(QStringLiteral("0"));
  form.CorrectLatOffsetEdit->setText(QStringLiteral("0"));
  form.CorrectLatencyCheck->setChecked(true);
  form.CorrectLatencyEdit->setText(QStringLiteral("0.25"));
  prompter_.QueueYesNo(true);
  RunType(form, "correct for offset in profile direction");
  EXPECT_EQ(calls_, "named correct latency 0.25 0 0 0; interpolate 010 0");
  // With an offset the correction follows.
  form.CorrectOffsetEdit->setText(QStringLiteral("1.5"));
  prompter_.QueueYesNo(true);
  RunType(form, "correct for offset in profile direction");
  // The order is part of the check: latency first, then the interpolation, and the offset
  // correction last. The 1.5 appears in both named calls.
  EXPECT_EQ(calls_,
            "named correct latency 0.25 1.5 0 0; interpolate 010 0; named correct for offset in profile direction 10 1.5 0 1");
}

TEST_F(TraceHeaderUpdateTest, UpdatesRewriteTheFileAndTheViewFollows) {
  TTraceHeaderForm& form = OpenWithOptions();
  // The recorder is exchanged for the program's own routines, so the update really changes the
  // file and the headers can be read back.
  form.Routines = headers::ProgramUpdateRoutines();
  prompter_.QueueYesNo(true);
  RunType(form, "subtract constant value");
  ASSERT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  std::vector<shell::TTraceHeader> h = Headers();
  // Index 2 is trace 3. Its receiver x goes from 30 to 29.5, and its shot y from 5 to 8, since
  // subtracting -3 adds 3. The window still shows trace 1, whose 10 becomes 9.5 without any
  // further action.
  EXPECT_EQ(h[2].RecX, 30 - 0.5);
  EXPECT_EQ(h[2].ShotY, 5 + 3);
  EXPECT_EQ(form.RecXEdit->text(), QStringLiteral("9.5"));

  // Marker positions of a second profile: its marked traces 1 and 3 go to traces 2 and 4.
  const std::string second = WriteProfile("ROHDATA/S.00T", {.traces = 3, .samples = 2}, [](int32_t t, auto& h, auto&) {
    // Traces 1 and 3 carry a marker and trace 2 does not, so the markers sit at other trace
    // numbers than in the line being updated.
    h.Marker = t == 2 ? 0 : 9;
    h.RecX = -100.0 * t;
  });
  prompter_.QueueOpenFiles({second});
  RunType(form, "second profile marker positions");
  h = Headers();
  // Marked traces are paired by their order, not by their number: the first gives -100 to trace 2,
  // the second -300 to trace 4. Trace 3 has no marker and keeps the 29.5 from the update before.
  EXPECT_EQ(h[1].RecX, -100);
  EXPECT_EQ(h[3].RecX, -300);
  EXPECT_EQ(h[2].RecX, 29.5);
}

TEST_F(TraceHeaderUpdateTest, ProjectionsAndEnsemblesRewriteTheFile) {
  TTraceHeaderForm& form = OpenWithOptions();
  // Declined first and then accepted, so the unchanged receiver y of 5 proves that the question
  // comes before anything is written.
  prompter_.QueueYesNo(false);
  form.ProjectYToXZClick(form.ProjectYToXZ);
  EXPECT_EQ(prompter_.Questions().back(), "you want to project the y-coordinates onto the xz-plane");
  EXPECT_EQ(Headers()[0].RecY, 5);
  prompter_.QueueYesNo(true);
  form.ProjectYToXZClick(form.ProjectYToXZ);
  std::vector<shell::TTraceHeader> h = Headers();
  EXPECT_EQ(h[0].RecY, 0);
  EXPECT_EQ(h[0].RecX, 10);  // equal y, equal z: no excess
  prompter_.QueueYesNo(true);
  // Both projection buttons share one handler, which tells them apart by the sender passed in. The
  // wording of the question shows which projection was taken.
  form.ProjectYToXZClick(form.ProjectZToXY);
  EXPECT_EQ(prompter_.Questions().back(), "you want to project the z-coordinates onto the xy-plane");

  // With this choice the markers start the ensembles, so the number of traces has no meaning and
  // its edit is disabled. Trace 1 stays in ensemble 0 and the marker on trace 2 opens ensemble 1.
  form.Create3DEnsemblesRadioGroup->SetItemIndex(1);
  EXPECT_FALSE(form.Create3DTraces->isEnabled());
  form.Create3DButtonClick(form.Create3DButton);
  h = Headers();
  std::vector<int32_t> ensembles;
  for (const shell::TTraceHeader& x : h) ensembles.push_back(x.EnsembleNumber);
  EXPECT_EQ(ensembles, (std::vector<int32_t>{0, 1, 1, 1}));  // the marker on the last trace opens none

  QToolButton threeComponents;
  // The same handler reacts to the name of this sender, although the radio group still stands on
  // the marker choice. With three traces to an ensemble, trace 4 is the first trace of the second,
  // which agrees with the values 1 and 2 below.
  threeComponents.setObjectName(QStringLiteral("Speed3Comp"));
  form.Create3DButtonClick(&threeComponents);
  h = Headers();
  EXPECT_EQ(h[3].FieldRecordNumber, 1);
  EXPECT_EQ(h[3].EnsembleNumber, 2);

  form.Create3DEnsemblesRadioGroup->SetItemIndex(0);
  // The spin edit accepts 0, so it is the button's handler that has to refuse the value with a
  // message.
  form.Create3DTraces->setValue(0);
  form.Create3DButtonClick(form.Create3DButton);
  EXPECT_EQ(prompter_.LastMessageText(), "nr. traces must be at least 1");
}

}  // namespace
}  // namespace io
