// The trace-header table window and its single chart, driven through their handlers.
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include "io/forms/SingleChartForm.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "platform/qt/LineChart.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace io {
namespace {

// Base for the tests of the table window and its chart. It writes a small profile, opens the
// window on it in a given mode, and reads or edits cells through the grid's model. Both windows
// are reached through global pointers, which is why the fixture deletes them after each test.
class TraceHeaderTabellaFormTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    // The folder for the geometry files has to exist before a test saves one there.
    platform::CreateFolder(folder_ / "ASCII");
  }
  void TearDown() override {
    // Deleting a null pointer does nothing, so tests that open no chart need no case of their own.
    // The windows go before the base class clears up what they work on.
    delete SingleChartForm;
    delete TraceHeaderTabellaForm;
    ScanTest::TearDown();
  }

  // A single-shot profile of `traces` traces: shot at x = 4, receivers from x = 10 by 2.
  std::string SingleShot(int32_t traces, int32_t dataType = 1) {
    // The header fields are set before the profile is written, so that they describe the file
    // being made.
    shell::FileHeader.DataType = dataType;
    shell::FileHeader.ShotPosition = 4;
    const std::string path = WriteProfile("SHOT.DAT", {traces, 4, 3, 2, 1, 10}, [](int32_t t, auto& h, auto& s) {
      h.ShotX = 4;
      // Trace 1 lies at x = 10 and trace 3 at 8 + 2 * 3 = 14, with distances 0 and 4. The expected
      // cells and chart limits in the tests below come from these formulas.
      h.RecX = 8 + 2 * t;
      h.Distance = 2 * (t - 1);
      s[1] = static_cast<float>(t);
    });
    // The file takes place 1 of the list, which is the one the tests read back with
    // ReadListedFileHeader(1).
    shell::FileHeader.DataFileNames[1] = path;
    return path;
  }

  // The window as its callers show it: created, mode set, shown modally.
  TTraceHeaderTabellaForm& Open(int32_t mode) {
    TraceHeaderTabellaForm = new TTraceHeaderTabellaForm;
    TraceHeaderTabellaForm->ActualizeFileHeader->setVisible(true);
    TraceHeaderTabellaForm->ActualizeFromFileheader->setVisible(mode == 0);
    // The mode must be set before show, as the window chooses its visible groups by it. Mode 0
    // brings up the file header coordinates, mode 2 keeps them hidden. show() is used and not
    // exec(), because it returns and lets the test go on.
    TabellaMode = mode;
    TraceHeaderTabellaForm->setModal(true);
    TraceHeaderTabellaForm->show();
    return *TraceHeaderTabellaForm;
  }

  // Rows count from 1 like the traces, while the model counts from 0, so row 3 reads model row 2.
  // Columns are passed on unchanged, and column 0 holds the trace number.
  static QString Cell(const TTraceHeaderTabellaForm& form, int column, int row) {
    return form.StringGrid1->model()->index(row - 1, column).data().toString();
  }
  // Writes through the model with the edit role, the way the grid's own editor does, so the
  // window's reactions to an edit take place too.
  static void Type(TTraceHeaderTabellaForm& form, int column, int row, const QString& text) {
    QAbstractItemModel* model = form.StringGrid1->model();
    ASSERT_TRUE(model->setData(model->index(row - 1, column), text, Qt::EditRole));
  }
  // Whether a pixel of `color` lies within one pixel of `p`.
  static bool ColorNear(const QImage& image, QPointF p, QColor color) {
    // Looks at the 9 pixels around the rounded point, since a thin curve may be drawn one pixel
    // beside the calculated position. The colour itself must match exactly.
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (image.pixelColor(p.toPoint() + QPoint(dx, dy)) == color) return true;
      }
    }
    return false;
  }
  // Right click on a cell, then "view graph".
  static void ChartColumn(TTraceHeaderTabellaForm& form, int column) {
    // The handler finds the column from the mouse position, so the centre of the cell in the first
    // row is worked out from the view. The click on the button then opens the chart for that
    // column.
    const QRect cell = form.StringGrid1->visualRect(form.StringGrid1->model()->index(0, column));
    form.StringGrid1MouseDown(Qt::RightButton, cell.center());
    form.ViewColumn->click();
  }
};

TEST_F(TraceHeaderTabellaFormTest, ShowingFillsTheGridAndTheWindowFitsTheScreen) {
  const std::string path = SingleShot(3);
  TTraceHeaderTabellaForm& form = Open(2);
  EXPECT_EQ(form.windowTitle().toStdString(), "edit trace header coordinates for " + path);
  EXPECT_EQ(form.StringGrid1->model()->columnCount(), 11);
  // The grid has 9 rows although there are 3 traces. The rows after the last trace stay empty, as
  // the cell in row 4 shows.
  EXPECT_EQ(form.StringGrid1->model()->rowCount(), 9);
  EXPECT_EQ(form.StringGrid1->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("rec.-x"));
  EXPECT_EQ(Cell(form, 5, 3), QStringLiteral("14"));
  EXPECT_EQ(Cell(form, 0, 2), QStringLiteral("2"));
  EXPECT_EQ(Cell(form, 1, 4), QString());
  EXPECT_TRUE(form.FileHeaderCoordinatesGroup->isHidden());  // only when opened by the import
  platform::testsupport::ExpectFitsWithWholeCaptions(form);
  platform::testsupport::ExpectPlacedOnScreen(form);
  // Every column shows whole.
  EXPECT_GE(form.StringGrid1->width(), form.StringGrid1->horizontalHeader()->length());
}

TEST_F(TraceHeaderTabellaFormTest, EditsAreSavedOnClosingWhenTheUserAgrees) {
  const std::string path = SingleShot(3);
  TTraceHeaderTabellaForm& form = Open(2);
  Type(form, 6, 2, QStringLiteral("7.25"));
  EXPECT_TRUE(form.TabellaChanged);
  prompter_.QueueYesNo(true);
  form.CloseButtonClick();
  EXPECT_EQ(prompter_.Questions(),
            std::vector<std::string>{"changes have not been saved yet - do you wish to save the changes?"});
  headers::TraceHeaderTable saved;
  bool allZero = false;
  // The table is loaded afresh from the data file, so the check does not depend on what the window
  // still holds in memory.
  ASSERT_TRUE(headers::LoadTraceHeaderTable(saved, {path}, allZero));
  EXPECT_EQ(saved.Value(headers::ColumnRecY, 2), 7.25);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(TraceHeaderTabellaFormTest, TextThatIsNoNumberIsReportedAndNothingIsSaved) {
  const std::string path = SingleShot(3);
  TTraceHeaderTabellaForm& form = Open(2);
  // The cell accepts and keeps any text. The number is checked on saving, and comparing the whole
  // content before and after shows that not even a part of the table was written.
  Type(form, 2, 3, QStringLiteral("abc"));
  EXPECT_EQ(Cell(form, 2, 3), QStringLiteral("abc"));
  const std::string before = Contents(path);
  form.SaveButtonClick();
  EXPECT_EQ(prompter_.LastMessageText(), "'abc' is not a valid floating point value");
  EXPECT_EQ(Contents(path), before);
}

TEST_F(TraceHeaderTabellaFormTest, TwoCellInterpolationStaysWithinOneColumn) {
  SingleShot(5);
  TTraceHeaderTabellaForm& form = Open(2);
  form.Interpolate->click();
  EXPECT_TRUE(form.TabellaInterpolatePending);
  // The first cell chosen is the start and the second the end. Here they lie in columns 5 and 6,
  // so the pair is refused, but the button is released and a new attempt has to begin with another
  // click.
  form.StringGrid1SelectCell(5, 5);
  form.StringGrid1SelectCell(6, 1);
  EXPECT_EQ(prompter_.LastMessageText(), "interpolation only allowed within one column");
  EXPECT_FALSE(form.Interpolate->isChecked());  // released all the same

  Type(form, 5, 5, QStringLiteral("30"));
  form.Interpolate->click();
  // Typing into a cell while the interpolation is pending makes it the start, so the single
  // selection that follows already completes the pair. The end lies above the start, which shows
  // that the direction does not matter.
  Type(form, 5, 5, QStringLiteral("30"));  // the edited cell is the first cell
  form.StringGrid1SelectCell(5, 1);
  EXPECT_EQ(Cell(form, 5, 3), QStringLiteral("20"));  // 30 + (10 - 30) * 2 / 4
  EXPECT_EQ(Cell(form, 5, 1), QStringLiteral("10"));
  EXPECT_FALSE(form.Interpolate->isChecked());
}

TEST_F(TraceHeaderTabellaFormTest, ReceiverIntervalOfTheFirstRowIsAlwaysZero) {
  SingleShot(3);
  TTraceHeaderTabellaForm& form = Open(0);
  const int width = form.width();
  // This choice adds the interval column as number 11, which is why the window must grow and is
  // checked again for its place on the screen. The receiver end can no longer be typed.
  form.NonEquidistantSpread->click();
  EXPECT_EQ(form.StringGrid1->model()->columnCount(), 12);
  EXPECT_GT(form.width(), width);
  platform::testsupport::ExpectPlacedOnScreen(form);
  EXPECT_FALSE(form.RecEndEdit->isEnabled());
  // The same 5 is typed in rows 1 and 2. Row 1 has no receiver before it, so its interval goes
  // back to 0, while row 2 keeps the value.
  Type(form, 11, 1, QStringLiteral("5"));
  Type(form, 11, 2, QStringLiteral("5"));
  EXPECT_EQ(Cell(form, 11, 1), QStringLiteral("0"));
  EXPECT_EQ(Cell(form, 11, 2), QStringLiteral("5"));
  platform::testsupport::ExpectFitsWithWholeCaptions(form);
  // The two choices exclude each other: this one releases the spread button and takes the extra
  // column away again.
  form.UpdateOnlyShotCoordinates->click();
  EXPECT_FALSE(form.NonEquidistantSpread->isChecked());
  EXPECT_EQ(form.StringGrid1->model()->columnCount(), 11);
  EXPECT_TRUE(UpdateOnlyShotCoordinatesChoice);
}

TEST_F(TraceHeaderTabellaFormTest, ShotGeometryFileIsWrittenAndLoadedBack) {
  const std::string path = SingleShot(3);
  TTraceHeaderTabellaForm& form = Open(2);
  Type(form, 3, 2, QStringLiteral("-6.5"));
  // The name is given with ".txt", but the file is written with the extension ".dst".
  prompter_.QueueSaveFile(folder_ / "ASCII/geometry.txt");
  form.SaveOnAsciiFileClick();
  const std::string dst = folder_ / "ASCII/geometry.dst";
  EXPECT_EQ(Contents(dst).substr(0, 2), "1 ");
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "shot geometry files (*.DST)|*.DST");

  // The edit of -6.5 has so far gone to the geometry file and not to the data file. Finding it in
  // the data file at the end therefore proves that loading writes it there.
  form.TabellaChanged = false;
  prompter_.QueueYesNo(true);
  prompter_.QueueOpenFiles({dst});
  form.LoadFromAsciiFileClick();
  EXPECT_EQ(prompter_.Questions().back(),
            "do you wish to load the coordinates from dst-file? - actual coordinates will be lost");
  EXPECT_EQ(Cell(form, 3, 2), QStringLiteral("-6.5"));  // now in the data file itself
  headers::TraceHeaderTable saved;
  bool allZero = false;
  ASSERT_TRUE(headers::LoadTraceHeaderTable(saved, {path}, allZero));
  EXPECT_EQ(saved.Value(headers::ColumnShotY, 2), -6.5);
}

TEST_F(TraceHeaderTabellaFormTest, ReloadAsksAndDropsTheEdits) {
  SingleShot(3);
  TTraceHeaderTabellaForm& form = Open(2);
  Type(form, 1, 1, QStringLiteral("99"));
  // Declining keeps the typed 99. Agreeing brings back the distance 0 of the first trace from the
  // file and clears the mark for changes.
  prompter_.QueueYesNo(false);
  form.ReloadButtonClick();
  EXPECT_EQ(Cell(form, 1, 1), QStringLiteral("99"));
  prompter_.QueueYesNo(true);
  form.ReloadButtonClick();
  EXPECT_EQ(Cell(form, 1, 1), QStringLiteral("0"));
  EXPECT_FALSE(form.TabellaChanged);
}

TEST_F(TraceHeaderTabellaFormTest, ClosingRewritesAHeaderWhoseShotDiffersFromTheTable) {
  SingleShot(3);
  shell::FileHeader.ShotPosition = 4;
  TTraceHeaderTabellaForm& form = Open(0);
  ASSERT_FALSE(form.FileHeaderCoordinatesGroup->isHidden());
  EXPECT_EQ(form.DataTypeLabel->text(), QStringLiteral("data type: single shot"));
  EXPECT_EQ(form.ShotPosEdit->text(), QStringLiteral("4"));
  form.close();  // the shot agrees: nothing is said
  EXPECT_TRUE(prompter_.Messages().empty());

  // The first window is removed before a second is opened, because Open overwrites the global
  // pointer. `form` must not be used from here on.
  delete TraceHeaderTabellaForm;
  TTraceHeaderTabellaForm& again = Open(0);
  // The shot x in the table becomes 4.5 while the header still says 4. Saving writes the traces,
  // and closing then finds the difference and corrects the header.
  Type(again, 2, 1, QStringLiteral("4.5"));
  again.SaveButtonClick();
  again.close();
  EXPECT_EQ(prompter_.LastMessageText(),
            "shotposition in fileheader and traceheader not equal - filheader actualized from traceheader");
  // The header is read again from the file. Start and end are taken from the receivers too, 10 for
  // the first trace and 14 for the third.
  shell::ReadListedFileHeader(1);
  EXPECT_EQ(shell::FileHeader.ShotPosition, 4.5f);
  EXPECT_EQ(shell::FileHeader.XStart, 10);
  EXPECT_EQ(shell::FileHeader.XEnd, 14);
}

TEST_F(TraceHeaderTabellaFormTest, ClosingWithReceiversAllZeroWritesThemFromTheFileHeader) {
  shell::FileHeader.DataType = 1;
  shell::FileHeader.ShotPosition = 4;
  // The traces get a shot position and no receivers, so the receiver columns are all zero, which
  // is the state the window has to notice.
  const std::string path = WriteProfile("SHOT.DAT", {3, 4, 3, 2, 1, 10}, [](int32_t, auto& h, auto&) { h.ShotX = 4; });
  shell::FileHeader.DataFileNames[1] = path;
  TTraceHeaderTabellaForm& form = Open(0);
  EXPECT_TRUE(form.ReceiversAllZero);
  form.close();
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"receiver positions all zero - traceheaders updated from fileheader"});
  headers::TraceHeaderTable saved;
  // Starts as true so that loading must clear it. Trace 3 then has 10 + 2 * 2 = 14, calculated
  // from the start and increment in the header.
  bool allZero = true;
  ASSERT_TRUE(headers::LoadTraceHeaderTable(saved, {path}, allZero));
  EXPECT_FALSE(allZero);
  EXPECT_EQ(saved.Value(headers::ColumnRecX, 3), 14);
}

TEST_F(TraceHeaderTabellaFormTest, UpdateFromFileHeaderTakesTheTypedHeaderGeometry) {
  SingleShot(3);
  TTraceHeaderTabellaForm& form = Open(0);
  form.RecStartEdit->setText(QStringLiteral("100"));
  form.RecEndEdit->setText(QStringLiteral("104"));
  EXPECT_TRUE(form.TabellaHeaderEditsChanged);
  // Three traces from 100 to 104 give an increment of (104 - 100) / 2 = 2. The header is written
  // at once, while the table is just marked as changed and still has to be saved.
  form.ActualizeFromFileheaderClick();
  EXPECT_EQ(Cell(form, 5, 1), QStringLiteral("100"));
  EXPECT_EQ(Cell(form, 5, 3), QStringLiteral("104"));
  EXPECT_EQ(Cell(form, 1, 3), QStringLiteral("104"));
  EXPECT_TRUE(form.TabellaChanged);
  shell::ReadListedFileHeader(1);
  EXPECT_EQ(shell::FileHeader.XEnd, 104);
  EXPECT_EQ(shell::FileHeader.TraceIncrement, 2);
}

TEST_F(TraceHeaderTabellaFormTest, CrossholeEditsWriteTheHeaderOnlyOnceTheyAreFilled) {
  // The frequency is set before the profile is written and the crosshole mode before the window
  // opens, as each is taken up at that moment.
  shell::FileHeader.NominalFrequency = 250;
  SingleShot(3);
  shell::Globals.CrossholeMode = true;
  shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(shell::FileHeader.DataFileNames[1]);
  TTraceHeaderTabellaForm& form = Open(2);
  ASSERT_FALSE(form.CrossholeGroup->isHidden());
  EXPECT_EQ(form.NominalFrequencyEdit->text(), QStringLiteral("250"));
  EXPECT_EQ(form.TraceNumberLabel->text(), QStringLiteral("trace number: 3"));
  EXPECT_TRUE(form.ActualizeFileHeader->isHidden());
  form.TimeIncrementEdit->setText(QStringLiteral("0.5"));
  form.StartTimeEdit->setText(QStringLiteral("-"));  // half typed: not taken
  form.TimeDimBox->setCurrentText(QStringLiteral("ms"));
  // Text that cannot become a number is reported at once, unlike the lone minus sign above, which
  // may still turn into one. The increment stays at 2.
  form.TraceIncEdit->setText(QStringLiteral("x"));
  EXPECT_EQ(prompter_.LastMessageText(), "'x' is not a valid floating point value");
  // The defaults wipe the header in memory, so the values checked next can only come from the
  // file.
  shell::SetFileHeaderDefaults();
  shell::ReadListedFileHeader(1);
  EXPECT_EQ(shell::FileHeader.TimeIncrement, 0.5f);
  EXPECT_EQ(shell::FileHeader.TimeDimension, "ms");
  EXPECT_EQ(shell::FileHeader.TraceIncrement, 2);
}

TEST_F(TraceHeaderTabellaFormTest, ChartOfAColumnIsDrawnAndItsEditsGoBackIntoTheTable) {
  SingleShot(5);
  TTraceHeaderTabellaForm& form = Open(2);
  ChartColumn(form, 5);
  EXPECT_FALSE(form.Edit2Colums->isHidden());
  EXPECT_EQ(form.Edit2ColumsCaption->text(), QStringLiteral("edit rec.-x"));
  ASSERT_NE(SingleChartForm, nullptr);
  TSingleChartForm& chart = *SingleChartForm;
  EXPECT_TRUE(chart.isVisible());
  EXPECT_EQ(chart.windowTitle(), QStringLiteral("view graph traceheader coordinate"));
  EXPECT_EQ(chart.ActualChart->Caption(), QStringLiteral("rec.-x"));
  // The x axis runs from 0 to (5 - 1) * 2 = 8, and the y axis from the first receiver at 10 to the
  // last at 8 + 2 * 5 = 18.
  EXPECT_EQ(chart.ActualChart->XHigh(), 8);  // 5 traces at increment 2
  EXPECT_EQ(chart.ActualChart->YLow(), 10);
  EXPECT_EQ(chart.ActualChart->YHigh(), 18);
  platform::testsupport::ExpectFitsWithWholeCaptions(chart);

  // The curve runs through the receivers; the plot area between them is white.
  const QImage picture = chart.ActualChart->Picture();
  for (int t = 1; t <= 5; ++t) {
    EXPECT_TRUE(ColorNear(picture, chart.ActualChart->PixelOf(2.0 * (t - 1), 8 + 2 * t), Qt::black)) << t;
  }
  // At x = 6 the curve is at 16, so the point at 11 lies well away from it. Without this check a
  // picture that is black all over would pass the loop above.
  EXPECT_FALSE(ColorNear(picture, chart.ActualChart->PixelOf(6, 11), Qt::black));

  // The position is assigned to the nearest trace: 5.2 / 2 = 2.6 is rounded to 3 steps, which is
  // trace 4.
  chart.ActualChartMouseMoveInChart(5.2, 13);
  EXPECT_EQ(chart.MouseCoordinates->text(), QStringLiteral("trace 4 x: 5.2 y: 13"));

  // Interpolation from trace 2 to trace 4 between 0 and 30.
  chart.Interpolate->setChecked(true);
  // The first click sets the start and moves the group on to its second entry, and the second
  // click carries out the interpolation. 2.5 is nearest to trace 2 and 6.5 to trace 4, so trace 3
  // gets the middle value 15 and trace 5 keeps its 18.
  chart.ActualChartMouseDown(Qt::LeftButton, 2.5, 0);
  EXPECT_EQ(chart.InterpolateGroupBox->ItemIndex(), 1);
  chart.ActualChartMouseDown(Qt::LeftButton, 6.5, 30);
  EXPECT_FALSE(chart.Interpolate->isChecked());
  EXPECT_EQ(Cell(form, 5, 2), QStringLiteral("0"));
  EXPECT_EQ(Cell(form, 5, 3), QStringLiteral("15"));
  EXPECT_EQ(Cell(form, 5, 4), QStringLiteral("30"));
  EXPECT_EQ(Cell(form, 5, 5), QStringLiteral("18"));
  EXPECT_TRUE(form.TabellaChanged);

  // A block shift with "smooth shot coord." on the receiver z column moves the shot z too.
  form.Close2ColumsClick();
  form.ViewColumn->click();  // released: the chart closes
  EXPECT_FALSE(chart.isVisible());
  form.SmoothShotCoordinates->setChecked(true);
  ChartColumn(form, 7);
  // `chart` is still used after the window was closed and opened again, so the test depends on the
  // same chart object being shown for the new column.
  chart.Interpolate->setChecked(true);
  chart.BlockShift->setChecked(true);
  chart.BlockShiftValue->setText(QStringLiteral("0.5"));
  // The clicks at 4 and 8 mean traces 3 and 5. The shift of 0.5 comes from its edit and applies to
  // both ends and the trace between them, leaving rows 1 and 2 at 0.
  chart.ActualChartMouseDown(Qt::LeftButton, 4, 0);
  chart.ActualChartMouseDown(Qt::LeftButton, 8, 0);
  for (int row = 1; row <= 5; ++row) {
    const QString expected = row >= 3 ? QStringLiteral("0.5") : QStringLiteral("0");
    EXPECT_EQ(Cell(form, 7, row), expected) << row;
    EXPECT_EQ(Cell(form, 4, row), expected) << row;
  }
  // Closing the chart by itself must release the button in the table window, otherwise the next
  // click would close a chart that is already gone.
  chart.close();
  EXPECT_FALSE(form.ViewColumn->isChecked());
}

}  // namespace
}  // namespace io
