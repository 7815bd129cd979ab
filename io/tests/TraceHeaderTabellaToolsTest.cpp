// The geometry tools and coordinate transformations of the trace-header table window, driven
// through its handlers with scripted dialogs.
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <functional>

#include "headers/IoState.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "platform/RecordingProgress.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/WindowFit.h"
#include "processing/control/ProcessingControlState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace io {
namespace {

using headers::ColumnRecX;
using headers::ColumnRecY;
using headers::ColumnRecZ;
using headers::ColumnShotX;
using headers::ColumnShotY;
using headers::ColumnShotZ;
using headers::ColumnTimeCollect;

// Shot and receiver positions and acquisition times of the traces of a test profile.
struct Geometry {
  std::vector<double> recX, recY;
  std::vector<double> shotX = {}, shotY = {}, recZ = {}, times = {}, shotZ = {};
};

double At(const std::vector<double>& values, int32_t t) {
  return static_cast<size_t>(t) <= values.size() ? values[static_cast<size_t>(t - 1)] : 0.0;
}

class TraceHeaderTabellaToolsTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    platform::CreateFolder(folder_ / "ASCII");
  }
  void TearDown() override {
    delete TraceHeaderTabellaForm;
    platform::SetProgress(nullptr);
    ScanTest::TearDown();
  }

  // A profile `name` of the given geometry in trace format `format`; sample 1 of trace t is t.
  std::string Profile(const Geometry& g, int32_t format = 3, const std::string& name = "LINE.DAT") {
    const auto traces = static_cast<int32_t>(g.recX.size());
    const std::string path = WriteProfile(name, {traces, 4, format}, [&g](int32_t t, auto& h, auto& s) {
      h.RecX = At(g.recX, t), h.RecY = At(g.recY, t), h.RecZ = At(g.recZ, t);
      h.ShotX = At(g.shotX, t), h.ShotY = At(g.shotY, t), h.ShotZ = At(g.shotZ, t);
      h.TimeCollect = At(g.times, t);
      h.Distance = t;
      s[1] = static_cast<float>(t);
    });
    shell::FileHeader.DataFileNames[1] = path;
    return path;
  }

  TTraceHeaderTabellaForm& Open() {
    TraceHeaderTabellaForm = new TTraceHeaderTabellaForm;
    TabellaMode = 2;
    TraceHeaderTabellaForm->setModal(true);
    TraceHeaderTabellaForm->show();
    return *TraceHeaderTabellaForm;
  }

  static std::vector<double> GridColumn(const TTraceHeaderTabellaForm& form, int32_t column) {
    return form.Table.ColumnValues(column);
  }
  // The column as stored in the data file.
  static std::vector<double> FileColumn(const std::string& path, int32_t column) {
    headers::TraceHeaderTable table;
    bool allZero = false;
    EXPECT_TRUE(headers::LoadTraceHeaderTable(table, {path}, allZero));
    return table.ColumnValues(column);
  }
  static void RightClick(TTraceHeaderTabellaForm& form, int column) {
    const QRect cell = form.StringGrid1->visualRect(form.StringGrid1->model()->index(0, column));
    form.StringGrid1MouseDown(Qt::RightButton, cell.center());
  }
  static bool CursorRestored() { return QApplication::overrideCursor() == nullptr; }

  std::string WriteText(const std::string& name, const char* text) {
    const std::string path = folder_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // The shown window fits the smallest screen inside its free area with whole captions, and
  // every shown control lies whole inside the window and inside each widget that holds it.
  static void ExpectToolsWholeAndVisible(TTraceHeaderTabellaForm& form) {
    QApplication::processEvents();
    platform::testsupport::ExpectFitsWithWholeCaptions(form);
    platform::testsupport::ExpectPlacedOnScreen(form);
    for (QWidget* control : form.findChildren<QWidget*>()) {
      if (!control->isVisibleTo(&form) || control->parentWidget() == nullptr) continue;
      for (QWidget* holder = control->parentWidget(); holder != nullptr; holder = holder->parentWidget()) {
        const QRect inHolder(control->mapTo(holder, QPoint(0, 0)), control->size());
        EXPECT_TRUE(holder->rect().contains(inHolder))
            << control->metaObject()->className() << " " << control->objectName().toStdString() << " cut by "
            << holder->objectName().toStdString();
        if (holder == &form) break;
      }
    }
  }

  platform::WindowPlacementFilter placement_;
};

// --- The window ---

TEST_F(TraceHeaderTabellaToolsTest, ToolControlsAreWholeAndVisibleAfterEveryAdaptation) {
  qApp->installEventFilter(&placement_);
  Profile({{0, 1, 2, 30, 4, 5}, {0, 1, 2, 3, 4, 5}});
  TTraceHeaderTabellaForm& form = Open();
  {
    SCOPED_TRACE("as opened");
    ExpectToolsWholeAndVisible(form);
  }
  form.CoordinateTransformation->click();
  for (const int method : {0, 1, 2}) {
    SCOPED_TRACE("transformation " + std::to_string(method));
    form.TransformationRadioGroup1->SetItemIndex(method);
    EXPECT_TRUE(form.CoordinateTransformationGroup->isVisible());
    ExpectToolsWholeAndVisible(form);
  }
  {
    SCOPED_TRACE("edit single column");
    const QRect cell = form.StringGrid1->visualRect(form.StringGrid1->model()->index(5, ColumnRecY));
    form.StringGrid1MouseDown(Qt::RightButton, cell.center());
    EXPECT_TRUE(form.Edit2Colums->isVisible());
    ExpectToolsWholeAndVisible(form);
  }
  {
    SCOPED_TRACE("breakout list");
    // The list is shown while the question is asked.
    struct ListWatchingPrompter : platform::ScriptedPrompter {
      std::function<void()> asked;
      bool AskYesNo(const std::string& text) override {
        asked();
        return ScriptedPrompter::AskYesNo(text);
      }
    } watching;
    bool listShown = false;
    watching.asked = [&] {
      listShown = form.ListBox1->isVisible() && form.ExitListBox1->isVisible();
      ExpectToolsWholeAndVisible(form);
    };
    watching.QueueYesNo(false);
    const platform::ScopedPrompter scoped(watching);
    form.CheckRecCoordinates->click();
    EXPECT_TRUE(listShown);
    EXPECT_TRUE(form.ListBox1->isHidden());
  }
  form.CoordinateTransformation->click();
  {
    SCOPED_TRACE("transformation closed");
    EXPECT_TRUE(form.CoordinateTransformationGroup->isHidden());
    ExpectToolsWholeAndVisible(form);
  }
  delete TraceHeaderTabellaForm;
  {
    SCOPED_TRACE("crosshole");
    shell::Globals.CrossholeMode = true;
    TTraceHeaderTabellaForm& crosshole = Open();
    EXPECT_TRUE(crosshole.Crosshole_ApplyBoreholeDeviations->isVisible());
    EXPECT_TRUE(crosshole.TopographyGroup->isHidden());
    ExpectToolsWholeAndVisible(crosshole);
    shell::Globals.CrossholeMode = false;
  }
  qApp->removeEventFilter(&placement_);
}

// --- Receiver-coordinate check ---

TEST_F(TraceHeaderTabellaToolsTest, ASingleBreakoutIsListedAndMendedFromItsNeighbours) {
  Profile({{0, 1, 2, 30, 4, 5}, {0, 1, 2, 3, 4, 5}});
  TTraceHeaderTabellaForm& form = Open();
  prompter_.QueueYesNo(true);
  form.CheckRecCoordinates->click();
  EXPECT_EQ(prompter_.Questions(), std::vector<std::string>{"do you wish to interpolate the found coordinates"});
  ASSERT_EQ(form.ListBox1->count(), 2);
  EXPECT_EQ(form.ListBox1->item(0)->text(), QStringLiteral("1 wrong coordinates found for tracenumber: "));
  EXPECT_EQ(form.ListBox1->item(1)->text(), QStringLiteral("4"));
  EXPECT_TRUE(form.ListBox1->isHidden());
  EXPECT_EQ(form.Table.Value(ColumnRecX, 4), 3);
  EXPECT_EQ(form.Table.Value(ColumnRecY, 4), 3);
  EXPECT_TRUE(form.TabellaChanged);
  EXPECT_TRUE(CursorRestored());
}

TEST_F(TraceHeaderTabellaToolsTest, ALongBreakoutIsZeroedSavedAndInterpolatedInTheFile) {
  // The traces keep their acquisition times; the zeroed ones are gaps all the same.
  const std::string path =
      Profile({{0, 1, 2, 30, 31, 5, 6}, {0, 1, 2, 3, 4, 5, 6}, {}, {}, {}, {10, 11, 12, 13, 14, 15, 16}});
  TTraceHeaderTabellaForm& form = Open();
  prompter_.QueueYesNo(true);
  form.CheckRecCoordinates->click();
  EXPECT_EQ(prompter_.Questions(), std::vector<std::string>{"do you wish to interpolate and save the found coordinates"});
  EXPECT_EQ(form.ListBox1->count(), 3);
  EXPECT_EQ(FileColumn(path, ColumnRecX), (std::vector<double>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(FileColumn(path, ColumnRecY), (std::vector<double>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(FileColumn(path, headers::ColumnDistance), (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(GridColumn(form, ColumnRecX), FileColumn(path, ColumnRecX));
  EXPECT_FALSE(form.TabellaChanged);
  EXPECT_FALSE(TraceHeaderDialog.IgnoreTimeCollect);  // given back
  EXPECT_TRUE(CursorRestored());
}

TEST_F(TraceHeaderTabellaToolsTest, ALongBreakoutWhoseSaveFailsLeavesTheFileAndSaysSo) {
  const std::string path = Profile({{0, 1, 2, 30, 31, 5, 6}, {0, 1, 2, 3, 4, 5, 6}});
  TTraceHeaderTabellaForm& form = Open();
  const std::string before = Contents(path);
  prompter_.QueueYesNo(true);
  {
    platform::testsupport::FileSizeLimit limit(before.size() / 2);
    form.CheckRecCoordinates->click();
  }
  EXPECT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(Contents(path), before);
  EXPECT_TRUE(form.TabellaChanged);  // the zeroed rows are still unsaved
  EXPECT_TRUE(CursorRestored());
}

TEST_F(TraceHeaderTabellaToolsTest, WithAllReceiverYEqualNoBreakoutGoesOnForMoreThanOneRow) {
  Profile({{0, 1, 2, 30, 31, 5, 6}, {7, 7, 7, 7, 7, 7, 7}});
  TTraceHeaderTabellaForm& form = Open();
  prompter_.QueueYesNo(false);
  form.CheckRecCoordinates->click();
  // The jump back is taken for a second breakout of its own.
  EXPECT_EQ(prompter_.Questions(), std::vector<std::string>{"do you wish to interpolate the found coordinates"});
  ASSERT_EQ(form.ListBox1->count(), 3);
  EXPECT_EQ(form.ListBox1->item(1)->text(), QStringLiteral("4"));
  EXPECT_EQ(form.ListBox1->item(2)->text(), QStringLiteral("6"));
  EXPECT_EQ(GridColumn(form, ColumnRecX), (std::vector<double>{0, 1, 2, 30, 31, 5, 6}));
  EXPECT_FALSE(form.TabellaChanged);
  EXPECT_TRUE(CursorRestored());
}

// --- Smoothing and the time order ---

TEST_F(TraceHeaderTabellaToolsTest, SmoothingWithSpinValueOneLeavesTheValues) {
  Profile({{0, 9, 0, 9, 0}, {4, 0, 4, 0, 4}, {3, 1, 3, 1, 3}, {2, 2, 5, 2, 2}, {1, 8, 1, 8, 1}});
  TTraceHeaderTabellaForm& form = Open();
  form.SmoothReceiverCoordinatesEdit->setValue(1);
  form.SmoothShotCoordinates->setChecked(true);
  form.SmoothReceiverCoordinates->click();
  form.SmoothReceiverZCoordinates->click();
  EXPECT_EQ(GridColumn(form, ColumnRecX), (std::vector<double>{0, 9, 0, 9, 0}));
  EXPECT_EQ(GridColumn(form, ColumnRecY), (std::vector<double>{4, 0, 4, 0, 4}));
  EXPECT_EQ(GridColumn(form, ColumnShotX), (std::vector<double>{3, 1, 3, 1, 3}));
  EXPECT_EQ(GridColumn(form, ColumnShotY), (std::vector<double>{2, 2, 5, 2, 2}));
  EXPECT_EQ(GridColumn(form, ColumnRecZ), (std::vector<double>{1, 8, 1, 8, 1}));
  EXPECT_TRUE(CursorRestored());
}

TEST_F(TraceHeaderTabellaToolsTest, SmoothingReturnsEarlyOnShortTablesAndGivesTheCursorBack) {
  Profile({{0, 9, 0, 9, 0, 9}, {0, 0, 0, 0, 0, 0}, {}, {}, {1, 8, 1, 8, 1, 8}});
  TTraceHeaderTabellaForm& form = Open();
  form.SmoothReceiverCoordinatesEdit->setValue(15);  // window 15 > 6 rows + title
  form.SmoothReceiverCoordinates->click();
  EXPECT_TRUE(CursorRestored());
  form.SmoothReceiverZCoordinates->click();
  EXPECT_TRUE(CursorRestored());
  EXPECT_FALSE(form.TabellaChanged);
  EXPECT_EQ(GridColumn(form, ColumnRecX), (std::vector<double>{0, 9, 0, 9, 0, 9}));

  form.SmoothReceiverCoordinatesEdit->setValue(3);  // h = 1
  form.SmoothShotCoordinates->setChecked(true);
  form.SmoothReceiverZCoordinates->click();
  EXPECT_TRUE(CursorRestored());
  const std::vector<double> z = GridColumn(form, ColumnRecZ);
  EXPECT_EQ(z.front(), 1);
  EXPECT_EQ(z.back(), 8);
  EXPECT_NE(z[1], 8);
  EXPECT_EQ(GridColumn(form, ColumnShotZ), (std::vector<double>{0, 0, 0, 0, 0, 0}));
  form.SmoothReceiverCoordinates->click();
  EXPECT_EQ(GridColumn(form, ColumnRecX)[1], 3);
  EXPECT_TRUE(form.TabellaChanged);
}

TEST_F(TraceHeaderTabellaToolsTest, TimeOrderCheckAsksAndZeroesBothRowsOfEachHit) {
  Profile({{0, 1, 2, 3}, {0, 0, 0, 0}, {}, {}, {}, {1, 3, 2, 4}});
  TTraceHeaderTabellaForm& form = Open();
  prompter_.QueueYesNo(true);
  form.CheckSortingByTimes->click();
  EXPECT_EQ(prompter_.Questions(), std::vector<std::string>{"1 entries not in ascending order - set to 0?"});
  EXPECT_EQ(GridColumn(form, ColumnTimeCollect), (std::vector<double>{1, 0, 0, 4}));
  EXPECT_TRUE(CursorRestored());
}

TEST_F(TraceHeaderTabellaToolsTest, TimeOrderCheckLeavesTablesWithoutTimesAndGivesTheCursorBack) {
  Profile({{0, 1, 2}, {0, 0, 0}}, 1);
  TTraceHeaderTabellaForm& form = Open();
  form.CheckSortingByTimes->click();
  EXPECT_TRUE(prompter_.Questions().empty());
  EXPECT_TRUE(CursorRestored());
  EXPECT_FALSE(form.TabellaChanged);
}

// --- Axes, roles and the single column ---

TEST_F(TraceHeaderTabellaToolsTest, AxisAndRoleToolsMoveTheRightColumns) {
  struct Case {
    const char* name;
    QPushButton* TTraceHeaderTabellaForm::*button;
    // shot x, y, z, receiver x, y, z afterwards
    std::array<double, 6> after;
  };
  const Case cases[] = {
      {"x <-> y", &TTraceHeaderTabellaForm::ExchangeXandYCoordinates, {2, 1, 3, 6, 4, 5}},
      {"y <-> z", &TTraceHeaderTabellaForm::ExchangeYandZCoordinates, {1, 3, 2, 4, 5, 6}},
      {"source <-> rec.", &TTraceHeaderTabellaForm::ExchangeSourceReceiver, {4, 6, 5, 1, 2, 3}},
      {"rec. -> source", &TTraceHeaderTabellaForm::CopyReceiverToSource, {4, 6, 5, 4, 6, 5}},
      // shot (1, 2), receiver (4, 6): distance 5 along x from the shot
      {"lateral offset", &TTraceHeaderTabellaForm::CorrectForLateralOffset, {1, 0, 3, 6, 0, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profile({{4}, {6}, {1}, {2}, {5}});
    TTraceHeaderTabellaForm& form = Open();
    form.Table.SetValue(ColumnShotZ, 1, 3);
    (form.*c.button)->click();
    std::array<double, 6> after{};
    for (int32_t k = 0; k < 6; ++k) after[static_cast<size_t>(k)] = form.Table.Value(ColumnShotX + k, 1);
    EXPECT_EQ(after, c.after);
    EXPECT_TRUE(form.TabellaChanged);
    delete TraceHeaderTabellaForm;
  }
}

TEST_F(TraceHeaderTabellaToolsTest, LateralOffsetOfAReceiverBehindTheShot) {
  Profile({{-3}, {4}, {0}, {0}});
  TTraceHeaderTabellaForm& form = Open();
  form.CorrectForLateralOffsetClick();
  EXPECT_EQ(form.Table.Value(ColumnRecX, 1), -5);
  EXPECT_EQ(form.Table.Value(ColumnRecY, 1), 0);
}

TEST_F(TraceHeaderTabellaToolsTest, SingleColumnToolsWorkOnTheRightClickedColumn) {
  Profile({{1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, {}, {}, {7, 7, 7, 7, 7}});
  TTraceHeaderTabellaForm& form = Open();
  RightClick(form, ColumnRecX);
  ASSERT_EQ(form.TabellaColumn, ColumnRecX);

  prompter_.QueueText("1-4");
  form.ReverseOrder->click();
  EXPECT_EQ(GridColumn(form, ColumnRecX), (std::vector<double>{4, 3, 2, 1, 5}));
  prompter_.QueueText("1,3");
  form.ReverseOrder->click();
  EXPECT_EQ(GridColumn(form, ColumnRecX), (std::vector<double>{2, 3, 4, 1, 5}));

  prompter_.QueueText("0.5");
  form.AddConstantValue->click();
  prompter_.QueueText("2");
  form.MultiplyByValue->click();
  EXPECT_EQ(GridColumn(form, ColumnRecX), (std::vector<double>{5, 7, 9, 3, 11}));
  prompter_.QueueText("abc");
  form.MultiplyByValue->click();
  EXPECT_EQ(prompter_.LastMessageText(), "'abc' is not a valid floating point value");

  // Receiver z with "smooth shot coord." carries the shot z along.
  RightClick(form, ColumnRecZ);
  form.SmoothShotCoordinates->setChecked(true);
  prompter_.QueueText("1");
  form.AddConstantValue->click();
  EXPECT_EQ(GridColumn(form, ColumnShotZ), (std::vector<double>{8, 8, 8, 8, 8}));

  const QRect cell = form.StringGrid1->visualRect(form.StringGrid1->model()->index(2, ColumnRecX));
  form.StringGrid1MouseDown(Qt::RightButton, cell.center());
  form.TakeOverForAll->click();
  EXPECT_EQ(GridColumn(form, ColumnRecX), (std::vector<double>{9, 9, 9, 9, 9}));
  EXPECT_TRUE(form.TabellaChanged);
}

TEST_F(TraceHeaderTabellaToolsTest, ColumnFromFileSkipsTraceNumbersOutsideTheTable) {
  Profile({{1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}});
  TTraceHeaderTabellaForm& form = Open();
  RightClick(form, ColumnRecY);
  prompter_.QueueOpenFiles({WriteText("ASCII/y.txt", "0 99\n2 20\n6 99\n4 40\n")});
  form.ReadFromFile2Colums->click();
  EXPECT_EQ(GridColumn(form, ColumnRecY), (std::vector<double>{10, 20, 30, 40, 50}));
  EXPECT_TRUE(form.Edit2Colums->isHidden());
  prompter_.QueueOpenFiles({folder_ / "ASCII/missing.txt"});
  form.ReadFromFile2Colums->click();
  EXPECT_EQ(GridColumn(form, ColumnRecY), (std::vector<double>{10, 20, 30, 40, 50}));
}

// --- Tools that rewrite the data file ---

TEST_F(TraceHeaderTabellaToolsTest, ProjectOnXFlipsALineRunningBackwardsAndLaysItOnX) {
  const std::string path = Profile({{6, 3, 0}, {8, 4, 0}, {6, 3, 0}, {8, 4, 0}, {}, {1, 2, 3}});
  TTraceHeaderTabellaForm& form = Open();
  prompter_.QueueText("0");
  form.ProjectOnXCoord->click();
  EXPECT_EQ(prompter_.TextPrompts(), std::vector<std::string>{"enter start distance"});
  // Trace 1 of the flipped file is the former trace 3.
  EXPECT_EQ(FileColumn(path, ColumnTimeCollect), (std::vector<double>{3, 2, 1}));
  EXPECT_EQ(FileColumn(path, ColumnRecX), (std::vector<double>{0, 5, 10}));
  EXPECT_EQ(FileColumn(path, ColumnRecY), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(GridColumn(form, ColumnRecX), (std::vector<double>{0, 5, 10}));
  EXPECT_EQ(FileColumn(path, headers::ColumnDistance), (std::vector<double>{0, 5, 10}));
  EXPECT_FALSE(form.TabellaChanged);
}

TEST_F(TraceHeaderTabellaToolsTest, ProjectOnXStopsWhenTheFlipFails) {
  Profile({{6, 3, 0}, {8, 4, 0}});
  TTraceHeaderTabellaForm& form = Open();
  // The flipped profile's header cannot be written.
  shell::FileHeader.HeaderFileName4 = folder_ / "missing/LINE.PAR";
  form.ProjectOnXCoord->click();
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing parameterfile " + folder_ / "missing/LINE.PAR");
  EXPECT_TRUE(prompter_.TextPrompts().empty());  // no projection after the failed flip
}

TEST_F(TraceHeaderTabellaToolsTest, UpdateDistanciesSavesTheGridFirstAndFailsWithoutChangingTheFile) {
  const std::string path = Profile({{0, 3, 3}, {0, 4, 4}});
  TTraceHeaderTabellaForm& form = Open();
  shell::FileHeader.ProfileStart = 5;
  form.Table.SetValue(ColumnRecY, 3, 8);
  const std::string before = Contents(path);
  {
    platform::testsupport::FileSizeLimit limit(before.size() / 2);
    form.UpdateDistancies->click();
  }
  EXPECT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(Contents(path), before);

  prompter_.Clear();
  form.UpdateDistancies->click();
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(FileColumn(path, headers::ColumnDistance), (std::vector<double>{5, 10, 14}));
  EXPECT_EQ(GridColumn(form, headers::ColumnDistance), (std::vector<double>{5, 10, 14}));
}

TEST_F(TraceHeaderTabellaToolsTest, TopographyGivesTheElevationsInTheFileAndTheGrid) {
  const std::string path = Profile({{0, 5, 10}, {0, 0, 0}, {0, 5, 10}, {0, 0, 0}});
  TTraceHeaderTabellaForm& form = Open();
  form.TopographyUseXCoordinates->setChecked(true);
  form.ApplyXZTopography->click();
  form.GetDistanceAlongTopography->click();
  EXPECT_FALSE(form.ApplyXZTopography->isChecked());  // the two exclude each other
  form.GetDistanceAlongTopography->click();
  prompter_.QueueOpenFiles({WriteText("ASCII/hill.TOP", "0 100\n10 110\n")});
  form.TopographyXZValues->click();
  EXPECT_EQ(prompter_.FileDialogs()[0].filter, "Topography-data(*.TOP)|*.TOP|all files|*.*");
  EXPECT_EQ(FileColumn(path, ColumnRecZ), (std::vector<double>{100, 105, 110}));
  EXPECT_EQ(FileColumn(path, ColumnShotZ), (std::vector<double>{100, 105, 110}));
  EXPECT_EQ(GridColumn(form, ColumnRecZ), (std::vector<double>{100, 105, 110}));
  EXPECT_FALSE(form.TabellaChanged);
}

TEST_F(TraceHeaderTabellaToolsTest, BoreholeDeviationsMoveShotsAndReceiversOntoTheHoles) {
  // Heights along the holes: the shot 2 down a vertical hole, the receiver 5 down a hole that
  // runs 6 out for every 8 down.
  const std::string path = Profile({{0}, {0}, {0}, {0}, {-5}, {}, {-2}});
  TTraceHeaderTabellaForm& form = Open();
  prompter_.QueueOpenFiles({WriteText("F1.DEV", "0 0 0\n0 0 -10\n")});
  prompter_.QueueOpenFiles({WriteText("F2.DEV", "5 0 0\n11 0 -8\n")});
  form.Crosshole_ApplyBoreholeDeviations->click();
  ASSERT_EQ(prompter_.FileDialogs().size(), 2u);
  EXPECT_EQ(prompter_.FileDialogs()[0].title, "choose source borehole file");
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_NEAR(FileColumn(path, ColumnShotZ)[0], -2, 1e-9);
  EXPECT_NEAR(FileColumn(path, ColumnRecX)[0], 8, 1e-9);
  EXPECT_NEAR(FileColumn(path, ColumnRecZ)[0], -4, 1e-9);
  EXPECT_EQ(GridColumn(form, ColumnRecX), FileColumn(path, ColumnRecX));
}

TEST_F(TraceHeaderTabellaToolsTest, FileToolsWhoseWriteFailsLeaveTheDataFileAndSaySo) {
  struct Case {
    const char* name;
    std::function<void(TTraceHeaderTabellaForm&)> run;
  };
  const Case cases[] = {
      {"topography",
       [this](TTraceHeaderTabellaForm& form) {
         prompter_.QueueOpenFiles({WriteText("ASCII/hill.TOP", "0 100\n10 110\n")});
         form.TopographyXZValues->click();
       }},
      {"borehole deviations",
       [this](TTraceHeaderTabellaForm& form) {
         prompter_.QueueOpenFiles({WriteText("F1.DEV", "0 0 0\n0 0 -10\n")});
         prompter_.QueueOpenFiles({WriteText("F2.DEV", "5 0 0\n11 0 -8\n")});
         form.Crosshole_ApplyBoreholeDeviations->click();
       }},
      {"project on x (flip)", [](TTraceHeaderTabellaForm& form) {
         form.ProjectOnXCoord->click();
       }},
      {"UTM conversion",
       [](TTraceHeaderTabellaForm& form) {
         form.CoordinateTransformation->click();
         form.TransformationRadioGroup1->SetItemIndex(0);
         form.StartCoordinateTransformation->click();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Profile({{52, 13, 0}, {13, 12, 0}, {0, 0, 0}, {0, 0, 0}, {-1, -2, -3}});
    TTraceHeaderTabellaForm& form = Open();
    const std::string before = Contents(path);
    prompter_.Clear();
    {
      platform::testsupport::FileSizeLimit limit(before.size() / 2);
      c.run(form);
    }
    EXPECT_FALSE(prompter_.Messages().empty());
    EXPECT_EQ(Contents(path), before);
    EXPECT_TRUE(CursorRestored());
    delete TraceHeaderTabellaForm;
  }
}

TEST_F(TraceHeaderTabellaToolsTest, BoreholeDeviationsNeedTwoFiles) {
  Profile({{0, 0}, {0, 0}});
  TTraceHeaderTabellaForm& form = Open();
  form.TabellaChanged = true;
  prompter_.QueueYesNo(false);
  prompter_.QueueOpenFiles({WriteText("F1.DEV", "0 0 0\n0 0 -10\n")});
  prompter_.QueueOpenFiles({});
  form.Crosshole_ApplyBoreholeDeviations->click();
  EXPECT_EQ(prompter_.Questions(),
            std::vector<std::string>{
                "changes have not been saved yet - do you wish to save the changes? - otherwise these will be lost"});
  ASSERT_EQ(prompter_.FileDialogs().size(), 2u);
  EXPECT_EQ(prompter_.FileDialogs()[1].title, "choose receiver borehole file");
  EXPECT_EQ(prompter_.LastMessageText(), "2 borehole deviation files must be loaded");
  EXPECT_FALSE(form.TabellaChanged);
}

TEST_F(TraceHeaderTabellaToolsTest, TheBoreholeViewShowsTheProfileInTheCubeAndClosesIt) {
  Profile({{0}, {0}});
  TTraceHeaderTabellaForm& form = Open();
  std::vector<std::string> shown;
  int closed = 0;
  TraceHeaderCube = {.ShowBoreholes = [&](QWidget* owner, const std::string& file) {
                       EXPECT_EQ(owner, &form);
                       shown.push_back(file);
                     },
                     .CloseCube = [&closed] { ++closed; }};
  form.Borehole_3DView->click();
  EXPECT_TRUE(form.Borehole_3DView->isChecked());
  EXPECT_EQ(shown, std::vector<std::string>{shell::FileHeader.DataFileNames[1]});
  form.Borehole_3DView->click();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(TraceHeaderTabellaToolsTest, TheGeometryViewShowsTheEditedTableOnTheLineMapUntilTheMapCloses) {
  const std::string line = Profile({{10, 20, 30}, {5, 5, 5}});
  TTraceHeaderTabellaForm& form = Open();
  form.SetCellValue(ColumnRecX, 3, 90);  // edited, not saved
  form.ViewGeometry->click();
  ASSERT_TRUE(form.ViewGeometry->isChecked());
  ASSERT_NE(maps::IntChoiceForm, nullptr);
  maps::TIntChoiceForm& map = *maps::IntChoiceForm;
  EXPECT_TRUE(map.isVisible());
  EXPECT_EQ(map.ChoiceMode, 7);
  EXPECT_EQ(map.windowTitle().toStdString(), "show shot/receiver geometry");
  ASSERT_EQ(map.InputListBox->count(), 1);
  EXPECT_EQ(map.InputListBox->item(0)->text().toStdString(), "DUMMYDAT.DAT");
  EXPECT_NEAR(map.View.SavedXMax, 90 + 0.05 * 80, 1e-9) << "the map shows the edited receiver";
  EXPECT_EQ(FileColumn(line, ColumnRecX), (std::vector<double>{10, 20, 30})) << "the profile itself is untouched";
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], line);
  map.close();
  EXPECT_FALSE(form.ViewGeometry->isChecked());
  // Pressed again and released: the map opens and closes with the button.
  form.ViewGeometry->click();
  EXPECT_TRUE(map.isVisible());
  form.ViewGeometry->click();
  EXPECT_FALSE(map.isVisible());
}

// --- Coordinate transformations ---

// The transformation taking (x, y) of each pair onto (x', y'), solved as its 8 x 8 system
// by Gaussian elimination: unknowns a, b, c, d, e, f, g, h.
std::array<double, 8> SolveProjective(const std::array<std::array<double, 4>, 4>& pairs) {
  double m[8][9] = {};
  for (int k = 0; k < 4; ++k) {
    const double x = pairs[static_cast<size_t>(k)][0], y = pairs[static_cast<size_t>(k)][1];
    const double u = pairs[static_cast<size_t>(k)][2], v = pairs[static_cast<size_t>(k)][3];
    const double rowU[9] = {x, y, 1, 0, 0, 0, -x * u, -y * u, u};
    const double rowV[9] = {0, 0, 0, x, y, 1, -x * v, -y * v, v};
    for (int j = 0; j < 9; ++j) m[2 * k][j] = rowU[j], m[2 * k + 1][j] = rowV[j];
  }
  for (int col = 0; col < 8; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 8; ++r) {
      if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
    }
    for (int j = 0; j < 9; ++j) std::swap(m[col][j], m[pivot][j]);
    for (int r = 0; r < 8; ++r) {
      if (r == col) continue;
      const double factor = m[r][col] / m[col][col];
      for (int j = col; j < 9; ++j) m[r][j] -= factor * m[col][j];
    }
  }
  std::array<double, 8> p{};
  for (int i = 0; i < 8; ++i) p[static_cast<size_t>(i)] = m[i][8] / m[i][i];
  return p;
}

class CoordinateTransformationTest : public TraceHeaderTabellaToolsTest {
 protected:
  // Opens the window on a three-trace profile and chooses the projective transformation with
  // the given point pairs typed into its grid.
  TTraceHeaderTabellaForm& OpenProjective(const std::array<std::array<double, 4>, 4>& pairs) {
    Profile(Line());
    TTraceHeaderTabellaForm& form = Open();
    form.CoordinateTransformation->click();
    form.TransformationRadioGroup1->SetItemIndex(2);
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 4; ++c) {
        form.ProjectiveTransformationStringGrid->item(r, c)->setText(
            QString::number(pairs[static_cast<size_t>(r)][static_cast<size_t>(c)]));
      }
    }
    return form;
  }
  static Geometry Line() { return {{1.5, -2, 7}, {0.25, 3, -4}, {0, 2.5, 9}, {1, -1, 5}}; }

  static constexpr std::array<std::array<double, 4>, 4> ScaleAndShift{
      {{0, 0, 10, 20}, {1, 0, 12, 20}, {0, 1, 10, 22}, {1, 1, 12, 22}}};
};

TEST_F(CoordinateTransformationTest, UnitSquareOntoItselfChangesNothing) {
  TTraceHeaderTabellaForm& form = OpenProjective({{{0, 0, 0, 0}, {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 1, 1, 1}}});
  form.StartCoordinateTransformation->click();
  const Geometry g = Line();
  EXPECT_EQ(GridColumn(form, ColumnRecX), g.recX);
  EXPECT_EQ(GridColumn(form, ColumnRecY), g.recY);
  EXPECT_EQ(GridColumn(form, ColumnShotX), g.shotX);
  EXPECT_EQ(GridColumn(form, ColumnShotY), g.shotY);
  EXPECT_FALSE(form.CoordinateTransformation->isChecked());
  EXPECT_TRUE(form.CoordinateTransformationGroup->isHidden());
}

TEST_F(CoordinateTransformationTest, ScaleAndShiftMatchesTheDirectSolutionForEveryShotAndReceiver) {
  TTraceHeaderTabellaForm& form = OpenProjective(ScaleAndShift);
  const std::string before = Contents(shell::FileHeader.DataFileNames[1]);
  form.StartCoordinateTransformation->click();
  const std::array<double, 8> p = SolveProjective(ScaleAndShift);
  const Geometry g = Line();
  for (int32_t r = 1; r <= 3; ++r) {
    for (const auto& [cx, cy, xs, ys] : {std::tuple{ColumnShotX, ColumnShotY, &g.shotX, &g.shotY},
                                         std::tuple{ColumnRecX, ColumnRecY, &g.recX, &g.recY}}) {
      const double x = At(*xs, r), y = At(*ys, r);
      const double q = p[6] * x + p[7] * y + 1;
      EXPECT_NEAR(form.Table.Value(cx, r), (p[0] * x + p[1] * y + p[2]) / q, 1e-9);
      EXPECT_NEAR(form.Table.Value(cy, r), (p[3] * x + p[4] * y + p[5]) / q, 1e-9);
      EXPECT_NEAR(form.Table.Value(cx, r), 2 * x + 10, 1e-9);
      EXPECT_NEAR(form.Table.Value(cy, r), 2 * y + 20, 1e-9);
    }
  }
  EXPECT_TRUE(form.TabellaChanged);
  EXPECT_EQ(Contents(shell::FileHeader.DataFileNames[1]), before);  // the file changes when saved
}

TEST_F(CoordinateTransformationTest, CollinearReferencePointsAreRefused) {
  TTraceHeaderTabellaForm& form = OpenProjective({{{0, 0, 0, 0}, {1, 1, 1, 0}, {2, 2, 0, 1}, {0, 1, 1, 1}}});
  form.StartCoordinateTransformation->click();
  EXPECT_EQ(prompter_.LastMessageText(),
            "plane projective transformation could not be performed - please check the 4 reference points");
  EXPECT_EQ(GridColumn(form, ColumnRecX), Line().recX);
}

TEST_F(CoordinateTransformationTest, PointsWhereTheMapGoesToInfinityKeepTheirCoordinatesAndAreNamed) {
  // x' = x / (x + 1), y' = y / (x + 1): the line x = -1 has no image.
  Profile({{-1, 3}, {5, 0}, {1, 0}, {2, 1}});
  TTraceHeaderTabellaForm& form = Open();
  form.CoordinateTransformation->click();
  form.TransformationRadioGroup1->SetItemIndex(2);
  const std::array<std::array<double, 4>, 4> pairs{{{0, 0, 0, 0}, {1, 0, 0.5, 0}, {0, 1, 0, 1}, {1, 1, 0.5, 0.5}}};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      form.ProjectiveTransformationStringGrid->item(r, c)->setText(
          QString::number(pairs[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    }
  }
  form.StartCoordinateTransformation->click();
  EXPECT_EQ(prompter_.LastMessageText(), "no projective transformation for the coordinates of tracenumber: 1 - coordinates kept");
  EXPECT_EQ(form.Table.Value(ColumnRecX, 1), -1);
  EXPECT_EQ(form.Table.Value(ColumnRecY, 1), 5);
  EXPECT_EQ(form.Table.Value(ColumnShotX, 1), 0.5);  // the shot of that trace is mapped
  EXPECT_EQ(form.Table.Value(ColumnShotY, 1), 1);
  EXPECT_EQ(form.Table.Value(ColumnRecX, 2), 0.75);
  EXPECT_EQ(form.Table.Value(ColumnShotY, 2), 1);
  EXPECT_TRUE(form.TabellaChanged);
}

TEST_F(CoordinateTransformationTest, PointFilesFillAtMostFourRows) {
  TTraceHeaderTabellaForm& form = OpenProjective(ScaleAndShift);
  prompter_.QueueOpenFiles({WriteText("ASCII/five.txt", "1 2 3 4\n5 6 7 8\n9 1 2 3\n4 5 6 7\n8 9 1 2\n")});
  form.ProjectiveTransformationLoadPoints->click();
  EXPECT_EQ(form.ProjectiveTransformationStringGrid->item(3, 3)->text(), QStringLiteral("7"));
  prompter_.QueueOpenFiles({WriteText("ASCII/two.txt", "0.5 0 0 0\n0 0.5 0 0\n")});
  form.ProjectiveTransformationLoadPoints->click();
  EXPECT_EQ(form.ProjectiveTransformationStringGrid->item(1, 1)->text(), QStringLiteral("0.5"));
  EXPECT_EQ(form.ProjectiveTransformationStringGrid->item(2, 0)->text(), QStringLiteral("9"));
  EXPECT_EQ(form.ProjectiveTransformationStringGrid->item(3, 3)->text(), QStringLiteral("7"));
}

TEST_F(CoordinateTransformationTest, UtmDegreeConversionForcesADistinctZone) {
  Profile(Line());
  TTraceHeaderTabellaForm& form = Open();
  form.CoordinateTransformation->click();
  EXPECT_TRUE(form.CoordinateTransformationGroup->isVisible());
  form.TransformationRadioGroup1->SetItemIndex(1);
  EXPECT_EQ(form.UTMConversionZone->ItemIndex(), 1);
  EXPECT_FALSE(form.UTMConversionZone->isEnabled());
  EXPECT_TRUE(form.UTMComboBox->isEnabled());
  form.TransformationRadioGroup1->SetItemIndex(0);
  EXPECT_TRUE(form.UTMConversionZone->isEnabled());
  EXPECT_EQ(form.UTMConversionZone->ItemIndex(), 1);
  EXPECT_EQ(form.UTMComboBox->count(), 120);
  EXPECT_EQ(form.UTMComboBox->itemText(119), QStringLiteral("utm60s"));
  platform::testsupport::ExpectFitsWithWholeCaptions(form);
  form.TransformationRadioGroup1->SetItemIndex(2);
  platform::testsupport::ExpectFitsWithWholeCaptions(form);
}

TEST_F(CoordinateTransformationTest, UtmConversionRewritesTheFileAndShowsTheZone) {
  const std::string path = Profile({{52}, {13}, {52}, {13}});
  TTraceHeaderTabellaForm& form = Open();
  form.CoordinateTransformation->click();
  form.TransformationRadioGroup1->SetItemIndex(0);
  form.UTMLatitudeCoordinate->SetItemIndex(0);
  form.StartCoordinateTransformation->click();
  EXPECT_EQ(form.UTMComboBox->currentText(), QStringLiteral("utm33n"));
  EXPECT_FALSE(form.UTMActZone->text().isEmpty());
  const double northing = FileColumn(path, ColumnRecX)[0], easting = FileColumn(path, ColumnRecY)[0];
  EXPECT_GT(northing, 5.7e6);
  EXPECT_LT(northing, 5.8e6);
  EXPECT_GT(easting, 3e5);
  EXPECT_LT(easting, 4e5);
  EXPECT_EQ(GridColumn(form, ColumnRecX)[0], headers::RoundToTableDigits(northing));
}

TEST_F(CoordinateTransformationTest, SeveralFilesEachGetTheirOwnCoordinatesAndAProgressLine) {
  const std::array<Geometry, 3> lines{Geometry{{1, 2}, {3, 4}, {5, 6}, {7, 8}}, Geometry{{-1, 0}, {2, 2}, {1, 1}, {0, 0}},
                                      Geometry{{100}, {200}, {300}, {400}}};
  const std::array<std::string, 3> files{Profile(lines[2], 3, "C.DAT"), Profile(lines[1], 3, "B.DAT"),
                                         Profile(lines[0], 3, "A.DAT")};
  TTraceHeaderTabellaForm& form = Open();
  form.CoordinateTransformation->click();
  form.TransformationRadioGroup1->SetItemIndex(2);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      form.ProjectiveTransformationStringGrid->item(r, c)->setText(
          QString::number(ScaleAndShift[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    }
  }
  form.ProjectiveTransformationSeveralFiles->setChecked(true);
  platform::RecordingProgress progress;
  platform::SetProgress(&progress);
  prompter_.QueueOpenFiles({files[2], files[1], files[0]});
  form.StartCoordinateTransformation->click();
  ASSERT_EQ(prompter_.FileDialogs().size(), 1u);
  EXPECT_EQ(prompter_.FileDialogs()[0].filter, "sonvexw data - filter|*.DAT");
  EXPECT_TRUE(prompter_.FileDialogs()[0].multiSelect);
  EXPECT_EQ(processing::ProcessingStatus.LogLines,
            (std::vector<std::string>{"save file 1 from 3 files", "save file 2 from 3 files", "save file 3 from 3 files"}));
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(files[2 - i]);
    std::vector<double> expected;
    for (const double x : lines[i].recX) expected.push_back(2 * x + 10);
    EXPECT_EQ(FileColumn(files[2 - i], ColumnRecX), expected);
    expected.clear();
    for (const double y : lines[i].shotY) expected.push_back(2 * y + 20);
    EXPECT_EQ(FileColumn(files[2 - i], ColumnShotY), expected);
  }
  EXPECT_FALSE(progress.Running());
  EXPECT_FALSE(form.TabellaChanged);
  EXPECT_EQ(GridColumn(form, ColumnRecX), (std::vector<double>{12, 14}));  // A.DAT shown again
}

TEST_F(CoordinateTransformationTest, SeveralFilesStopBetweenFilesOnCancel) {
  const std::string a = Profile({{1}, {1}, {1}, {1}}, 3, "A.DAT");
  const std::string b = Profile({{1}, {1}, {1}, {1}}, 3, "B.DAT");
  const std::string bBefore = Contents(b);
  TTraceHeaderTabellaForm& form = OpenProjective(ScaleAndShift);
  form.ProjectiveTransformationSeveralFiles->setChecked(true);
  platform::RecordingProgress progress;
  progress.CancelAtPosition(1);
  platform::SetProgress(&progress);
  prompter_.QueueOpenFiles({a, b});
  form.StartCoordinateTransformation->click();
  EXPECT_EQ(processing::ProcessingStatus.LogLines, std::vector<std::string>{"save file 1 from 2 files"});
  EXPECT_EQ(FileColumn(a, ColumnRecX), std::vector<double>{12});
  EXPECT_EQ(Contents(b), bBefore);
}

}  // namespace
}  // namespace io
