// The hyperbola panel of the 2D window: step changes of the marked parameter, the save names
// and the velocity file of the intercept mode, the intercept-time table in the floating table,
// the floating table's drag and edit mask, and the track bar's focus rules.
#include <gtest/gtest.h>

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>
#include <initializer_list>

#include "analysis/tests/DataAnalysisFixture.h"
#include "headers/IoState.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderForm.h"
#include "plot/PlotState.h"
#include "processing/control/ProcessingControlState.h"
#include "shell/scans/ScanState.h"
#include "velocity/VelocityModelFiles.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

// The tests drive the panel through its buttons, its key and mouse handlers and the track bar, and
// read the outcome from the velocity globals, the floating table, the picture and the saved files.
// SetUp loads a primary profile before it switches the adaptation on. Entries are written straight
// into velocity::Adaptations by SetSegments, which updates neither table nor picture, so a test
// calls a handler or saves afterwards.
class DataAnalysisHyperbolaPanelTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    Open(window_.procdata1, {Profile("LINE1.00T", 20, 40, Flat)});
    window_.SpeedVelAdaptation->click();
  }
  static velocity::HyperbolaParameterState& Hyperbola() { return velocity::HyperbolaParameters; }
  // Kind 5 entries with the given velocities, end positions, end times and depths.
  static void SetSegments(std::initializer_list<std::array<float, 4>> segments) {
    velocity::AdaptationState& a = velocity::Adaptations;
    a.AdaptationCount = 0;
    for (const auto& [v, x, t, depth] : segments) {
      // The table counts from 1: the count is raised first, so the first segment lands in
      // Points[1] and the count is also the index of the last entry.
      velocity::AdaptationPointRecord& e = a.AdaptationTable.Points[++a.AdaptationCount];
      // Initialised before the fields are set, since the slot may still hold an earlier entry.
      velocity::InitAdaptationPoint(e);
      e.Kind = velocity::SegmentKind;
      e.Velocity = v;
      e.Position = x;
      e.Time = t;
      e.Depth = depth;
    }
  }
  // Row 0 holds the headings. A cell that was never filled has no item and reads as empty text, so
  // a comparison fails instead of dereferencing null.
  QString Cell(int row, int column) const {
    const QTableWidgetItem* item = window_.EditStringGrid1->item(row, column);
    return item == nullptr ? QString() : item->text();
  }
};

TEST_F(DataAnalysisHyperbolaPanelTest, KeysChangeTheMarkedParameterByTheChangePercentage) {
  struct Case {
    const char* name;
    QLineEdit* edit;
    char key;
    float start;
    float expected;
  };
  // A step is 10 per cent of the value itself: 90 goes down to 81 and 50 up to 55. A width of 3
  // would become 3.3, but widths are whole numbers, so it stays 3.
  const std::vector<Case> cases = {{"angle down", window_.HypEdit4, '<', 90, 81},
                                   {"width up", window_.HypEdit2, '>', 50, 55},
                                   {"small width stays", window_.HypEdit2, '>', 3, 3},
                                   {"velocity up", window_.HypEdit1, '>', 0.1F, 0.11F}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    velocity::HyperbolaParameterState& h = Hyperbola();
    // The parameters not under test are set as well, so no case inherits the step of the one
    // before.
    h.HyperbolaAngle = c.edit == window_.HypEdit4 ? c.start : 90;
    h.HyperbolaWidth = c.edit == window_.HypEdit2 ? static_cast<int32_t>(c.start) : 50;
    h.HyperbolaVelocity = c.edit == window_.HypEdit1 ? c.start : 0.1F;
    h.HyperbolaChangePercent = 10;
    window_.HypEnableOrDisablePlotOptions();
    // One enter handler serves the edits and tells them apart by the widget passed. It decides
    // which parameter the next key changes.
    window_.HypEdit1Enter(c.edit);
    window_.AdaptationKeyPress(c.key);
    EXPECT_FLOAT_EQ(c.edit->text().toFloat(), c.expected);
  }
  // Without a marked edit a key changes nothing.
  window_.HypEdit1Enter(window_.HypEdit6);
  window_.AdaptationKeyPress('<');
  EXPECT_FLOAT_EQ(Hyperbola().HyperbolaVelocity, 0.11F);
  EXPECT_EQ(window_.HypEdit4->text(), QStringLiteral("90"));

  // The track bar steps the marked parameter the same way.
  window_.HypEdit1Enter(window_.HypEdit4);
  // One position down acts like the '<' key, so the angle falls from 90 to 81.
  window_.VelocityAdaptationTrackBar->setValue(window_.VelocityAdaptationTrackBar->value() - 1);
  EXPECT_FLOAT_EQ(Hyperbola().HyperbolaAngle, 81);
}

TEST_F(DataAnalysisHyperbolaPanelTest, SaveNamesFollowTheChosenFilter) {
  const std::string folder = folder_ / "proj/ROHDATA/";
  // The number is the chosen filter, counted from 1. It decides format and extension, and a typed
  // extension gives way to it: A.txt under filter 2 is saved as A.ASC, B.asc under filter 1 as
  // B.HYP.
  prompter_.QueueSaveFile(folder + "A.txt", 2);
  window_.SaveAdaptation->click();
  prompter_.QueueSaveFile(folder + "B.asc", 1);
  window_.SaveAdaptation->click();
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "adaptations(*.hyp)|*.hyp|ASCII-Colums (*.asc)|*.asc");
  EXPECT_TRUE(platform::FileExists(folder + "A.ASC"));
  EXPECT_TRUE(platform::FileExists(folder + "B.HYP"));
  EXPECT_EQ(Contents(folder + "B.HYP").size(), 28040U);
  EXPECT_FALSE(platform::FileExists(folder + "A.txt"));
}

TEST_F(DataAnalysisHyperbolaPanelTest, TheInterceptSaveWritesTheLayeredModel) {
  // The mode has to be chosen before saving, because it is what makes the save write REFR.VEL next
  // to REFR.HYP.
  window_.InterceptAdaptation->click();
  SetSegments({{0.3F, 1, 1, 2}, {0.8F, 2, 2, 5}, {1.5F, 3, 3, 0}});
  const std::string name = folder_ / "proj/ROHDATA/REFR.HYP";
  prompter_.QueueSaveFile(name, 1);
  window_.SaveAdaptation->click();
  velocity::VelocityModel1D model;
  ASSERT_TRUE(velocity::Read1DVelocityFile(folder_ / "proj/ROHDATA/REFR.VEL", false, 1, model));
  ASSERT_EQ(model.Count, 5);
  // Each layer gives a point at its top and one at its bottom, so the velocity changes in steps:
  // 0.3 from 0 to 2, 0.8 from 2 to 5, then 1.5. The last layer has no depth of its own and ends
  // one unit further down, at 6. Count is 5 although six points are compared, so the last one
  // stands at Count + 1.
  const float depths[] = {0, 2, 2, 5, 5, 6};
  const float velocities[] = {0.3F, 0.3F, 0.8F, 0.8F, 1.5F, 1.5F};
  for (int i = 1; i <= 6; ++i) {
    EXPECT_FLOAT_EQ(model.Depths[i], depths[i - 1]) << i;
    EXPECT_FLOAT_EQ(model.Velocities[i], velocities[i - 1]) << i;
  }
}

TEST_F(DataAnalysisHyperbolaPanelTest, TheInterceptTableShowsTimesAndDepthsOverWindowOne) {
  window_.InterceptAdaptation->click();
  QTableWidget* grid = window_.EditStringGrid1;
  ASSERT_TRUE(grid->isVisible());
  EXPECT_EQ(grid->columnCount(), 6);
  const QStringList headers = {"no.", "depth", "velocity", "intercepttime", "distance", "time"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(Cell(0, c), headers[c]);
  EXPECT_EQ(grid->columnWidth(0), 35);
  EXPECT_EQ(grid->columnWidth(5), 70);
  const platform::ImageControl* image = window_.Images[1];
  // The table is placed relative to the central widget, so the image's origin is converted to the
  // same coordinates.
  const QPoint origin = image->mapTo(window_.centralWidget(), QPoint(0, 0));
  // The table covers the lower right part of the image, one pixel in from the corner. For an image
  // of 800 by 400 at the origin it measures 400 by 100 and stands at (399, 299).
  EXPECT_EQ(grid->width(), image->width() / 2);
  EXPECT_EQ(grid->height(), image->height() / 4);
  EXPECT_EQ(grid->x(), origin.x() + image->width() / 2 - 1);
  EXPECT_EQ(grid->y(), origin.y() + image->height() - image->height() / 4 - 1);

  SetSegments({{0.3F, 3, 10, 0}, {0.6F, 10, 30, 0}});
  // The table is filled from the entries only when asked, so it is refreshed after SetSegments.
  window_.UpdateInterceptTimeAndEditString1ForInterceptTime(nullptr, 1);
  EXPECT_EQ(grid->rowCount(), 3);
  // The intercept time is the time less the distance over the velocity: 30 - 10 / 0.6 = 13.33333.
  EXPECT_EQ(Cell(2, 3), QStringLiteral("13.33333"));
  // The depth of the first layer follows from that time and both velocities: 13.333 * 0.3 * 0.6 /
  // (2 * sqrt(0.36 - 0.09)) = 2.309.
  EXPECT_EQ(Cell(1, 1).left(5), QStringLiteral("2.309"));
  // A second layer slower than the first has no refractor.
  SetSegments({{0.6F, 3, 10, 0}, {0.3F, 10, 50, 0}});
  window_.UpdateInterceptTimeAndEditString1ForInterceptTime(nullptr, 1);
  // The root would be taken of 0.09 - 0.36, a negative number, so the depth is given as 0.
  EXPECT_EQ(Cell(1, 1), QStringLiteral("0"));

  window_.VSPAdaptation->click();
  // The VSP mode reuses the same table widget with its own columns, so a change of mode must set
  // the column count and the headings anew.
  EXPECT_EQ(grid->columnCount(), 5);
  EXPECT_EQ(Cell(0, 3), QStringLiteral("thickness"));
  window_.DiffractionAdaptation->click();
  EXPECT_FALSE(grid->isVisible());
}

TEST_F(DataAnalysisHyperbolaPanelTest, TheFloatingTableMovesOnlyWithTheRightButtonAndMasksDistanceMarkers) {
  window_.InterceptAdaptation->click();
  QTableWidget* grid = window_.EditStringGrid1;
  const QPoint start = grid->pos();
  window_.EditStringGrid1MouseDown(Qt::LeftButton, 10, 10);
  window_.EditStringGrid1MouseMove(Qt::LeftButton, 30, 25);
  EXPECT_EQ(grid->pos(), start);
  window_.EditStringGrid1MouseDown(Qt::RightButton, 10, 10);
  window_.EditStringGrid1MouseMove(Qt::RightButton, 30, 25);
  // The table moves by the distance from the point where the button went down: (30, 25) less (10,
  // 10).
  EXPECT_EQ(grid->pos(), start + QPoint(20, 15));

  shell::EditPointTable& e = shell::EditValues;
  e.Count = 2;
  e.EditValueFlags[1] = 5;
  e.EditValueFlags[2] = -1;
  // A starting text that no answer uses, so a mask left untouched would be noticed.
  std::string mask = "x";
  window_.EditStringGrid1GetEditMask(1, 2, mask);
  EXPECT_EQ(mask, "");  // only in the comment-marker table
  EXPECT_TRUE(AnalysisWindow.MarkersChanged);
  window_.editcommentmarker1->setChecked(true);
  window_.EditStringGrid1GetEditMask(1, 2, mask);
  // The second argument picks the entry: entry 2 with flag -1 gets a blank as its mask, entry 1
  // with flag 5 an empty one.
  EXPECT_EQ(mask, " ");
  window_.EditStringGrid1GetEditMask(1, 1, mask);
  EXPECT_EQ(mask, "");
}

TEST_F(DataAnalysisHyperbolaPanelTest, TheTrackBarTakesTheFocusOnlyWhileItsButtonIsDown) {
  window_.activateWindow();
  window_.VelocityAdaptationTrackBarActive->setChecked(true);
  window_.HypEdit1Enter(window_.HypEdit1);
  // The focus is put elsewhere first, so finding it on the track bar is the work of the mouse
  // move.
  window_.HypEdit6->setFocus();
  window_.Image1MouseMove(window_.Images[1], Qt::NoButton, 30, 30);
  EXPECT_EQ(window_.focusWidget(), window_.VelocityAdaptationTrackBar);

  // The 1D-Filter item puts the button up while the adaptation is on.
  window_.N1DFilter1->trigger();
  EXPECT_FALSE(window_.VelocityAdaptationTrackBarActive->isChecked());
  window_.HypEdit6->setFocus();
  window_.Image1MouseMove(window_.Images[1], Qt::NoButton, 30, 30);
  EXPECT_EQ(window_.focusWidget(), window_.HypEdit6);
}

TEST_F(DataAnalysisHyperbolaPanelTest, TheTwoDButtonInCoreModeAsksForASavedModelFirst) {
  // A disabled button ignores click(), so it is enabled first.
  window_.CoreAdaptation->setEnabled(true);
  window_.CoreAdaptation->click();
  window_.SpeedButton7->click();
  EXPECT_EQ(prompter_.LastMessageText(), "the core adaptation must be saved first before creating a 2D-file");
  EXPECT_FALSE(window_.SpeedButton7->isChecked());
}

TEST_F(DataAnalysisHyperbolaPanelTest, ALoadedAdaptationFileIsAppendedAndDrawn) {
  window_.InterceptAdaptation->click();
  SetSegments({{0.3F, 4, 10, 0}, {0.8F, 12, 30, 0}});
  const std::string name = folder_ / "proj/ROHDATA/SAVED.HYP";
  prompter_.QueueSaveFile(name, 1);
  window_.SaveAdaptation->click();
  // Emptied so that the entries found later can only come from the file.
  velocity::Adaptations.AdaptationCount = 0;
  window_.ResetAdaptation->click();
  // A deep copy of the picture without entries, kept for comparison after the window has been
  // redrawn.
  const QImage empty = Picture(1).copy();

  // The same file is loaded twice. The second load adds its two segments behind the first two, so
  // the entry at `expected` is the file's second segment both times.
  for (const int32_t expected : {2, 4}) {
    prompter_.QueueOpenFiles({name}, 1);
    window_.LoadAdaptation->click();
    const velocity::AdaptationState& a = velocity::Adaptations;
    ASSERT_EQ(a.AdaptationCount, expected) << prompter_.LastMessageText();
    EXPECT_FLOAT_EQ(a.AdaptationTable.Points[expected].Velocity, 0.8F);
    EXPECT_FLOAT_EQ(a.AdaptationTable.Points[expected].Position, 12);
  }
  const platform::FileDialogRequest& dialog = prompter_.FileDialogs().back();
  EXPECT_EQ(dialog.filter, "adaptations(*.hyp)|*.hyp|ASCII-file(*.txt)|*.txt");
  EXPECT_EQ(dialog.folder, folder_ / "proj/ROHDATA/");
  EXPECT_NE(Picture(1), empty) << "the loaded segments are drawn";

  // A cancelled dialog changes nothing.
  prompter_.QueueOpenFiles({});
  window_.LoadAdaptation->click();
  EXPECT_EQ(velocity::Adaptations.AdaptationCount, 4);

  // Under the ASCII filter the lines (number, trace, time, velocity) become diffractions of the
  // panel's width at their traces.
  Hyperbola().HyperbolaWidth = 7;
  const std::string text = folder_.Write("proj/ROHDATA/PICKED.TXT", "1 3 12.5 0.11\r\n");
  prompter_.QueueOpenFiles({text}, 2);
  window_.LoadAdaptation->click();
  ASSERT_EQ(velocity::Adaptations.AdaptationCount, 5) << prompter_.LastMessageText();
  const velocity::AdaptationPointRecord& e = velocity::Adaptations.AdaptationTable.Points[5];
  EXPECT_EQ(e.Kind, 0);
  EXPECT_EQ(e.Width, 7);
  // Trace 3 lies two trace spacings from the start of the profile.
  EXPECT_FLOAT_EQ(e.Position, 2 * shell::FileHeader.TraceIncrement);
  EXPECT_FLOAT_EQ(e.Time, 12.5F);
  EXPECT_FLOAT_EQ(e.Velocity, 0.11F);
}

TEST_F(DataAnalysisHyperbolaPanelTest, TheTwoDButtonReportsInTheProcessingLog) {
  SetSegments({{0.1F, 5, 10, 0}});
  // SetSegments writes the segment kind, so the kind is changed after the call.
  velocity::Adaptations.AdaptationTable.Points[1].Kind = 0;  // a diffraction
  window_.SpeedButton7->click();
  // Fatal, because front() on an empty list is undefined.
  ASSERT_FALSE(processing::ProcessingStatus.LogLines.empty());
  EXPECT_EQ(processing::ProcessingStatus.LogLines.front(), "generate 2D-velocity file");
  EXPECT_TRUE(window_.isEnabled());
  EXPECT_FALSE(window_.SpeedButton7->isChecked());
}

TEST_F(DataAnalysisHyperbolaPanelTest, MovingOverTheFloatingTablePointsTheTraceHeaderWindowToThePrimaryProfileAndRaisesIt) {
  // Counts the trace-header window's moves to the front.
  struct RaiseCounter : QObject {
    int raised = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      // Qt sends ZOrderChange to a widget whose place in the stacking order changes.
      raised += event->type() == QEvent::ZOrderChange ? 1 : 0;
      // False passes the event on, so the window behaves as it would without the counter.
      return false;
    }
  } counter;
  io::TTraceHeaderForm headerWindow;
  // The global points to a local window, so it is set back to null at the end of the test, before
  // that window is destroyed.
  io::TraceHeaderForm = &headerWindow;
  headerWindow.installEventFilter(&counter);
  window_.EditStringGrid1MouseMove(Qt::NoButton, 5, 5);
  EXPECT_EQ(counter.raised, 0) << "not while it is hidden";
  headerWindow.show();
  // Showing the window may itself change the stacking order, so the count starts afresh.
  counter.raised = 0;
  // A foreign name, so the switch to the primary profile's data file can be seen.
  io::TraceHeaderDialog.TraceHeaderFileName = "OTHER.DAT";
  window_.EditStringGrid1MouseMove(Qt::NoButton, 6, 5);
  EXPECT_GT(counter.raised, 0);
  EXPECT_EQ(io::TraceHeaderDialog.TraceHeaderFileName, shell::FileHeader.DataFileNames[1]) << "it shows the primary profile";
  headerWindow.hide();
  io::TraceHeaderForm = nullptr;
}

}  // namespace
}  // namespace analysis
