// The geometry tab of the 2D window's CMP panel: the geometry table and its buttons, the shot
// geometry file, the bin sizes, the trace header dialog, and the standard geometry box with its
// file, receiver configuration, sketch and the geometry view with the CMP coverage.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/tests/DataAnalysisFixture.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/SingleChartForm.h"
#include "io/forms/TraceHeaderForm.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/MapFormsState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/RecordingProgress.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/LineChart.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "velocity/CmpGeometry.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

// Opens a small line with known geometry and offers helpers to read the table, fill edits and
// write input files. The tests then work the window through its buttons and compare the result
// with the global geometry arrays.
class DataAnalysisCmpGeometryTest : public testsupport::DataAnalysisTest {
 protected:
  // The window creates these dialogs on demand and leaves them in global pointers. Deleting a null
  // pointer does nothing, so tests that never opened one need no special case. The map and chart
  // pointers are set to null because later tests check them to see whether a dialog was created.
  void TearDown() override {
    delete io::TraceHeaderForm;
    delete maps::IntChoiceForm;
    maps::IntChoiceForm = nullptr;
    delete io::SingleChartForm;
    io::SingleChartForm = nullptr;
    testsupport::DataAnalysisTest::TearDown();
  }

  // LINE.00T, eight traces: two shots of four channels, the shot at x 0 (traces 1-4, field
  // record 7) and at 10 (traces 5-8, field record 9) with receivers 1..4 beyond it; CMP on and
  // its geometry tab shown.
  void OpenLineOnTheGeometryTab() {
    platform::CreateFolder(folder_ / "proj/ASCII");
    line_ = Profile(
        "LINE.00T", 8, 20, [](int32_t, int32_t) { return 0.0F; }, "Pointmode", 0,
        [](int32_t t, shell::TTraceRecord& h) {
          // Traces count from 1. Trace 6 gives (6 - 1) / 4 = 1, the second shot, so its shot is at
          // 10 and its receiver at 10 + 5 % 4 + 1 = 12.
          const int32_t shot = (t - 1) / 4;
          h.ShotX = 10.0 * shot;
          h.RecX = h.ShotX + (t - 1) % 4 + 1;
          h.FieldRecordNumber = shot == 0 ? 7 : 9;
        });
    Open(window_.procdata1, {line_});
    window_.SpeedCMPProcessing->click();
    window_.TabControl2->setCurrentIndex(1);
  }

  // A cell without an item reads as empty text, so a missing cell fails the comparison instead of
  // crashing the test.
  QString Cell(int row, int column) const {
    const QTableWidgetItem* item = window_.EditStringGrid1->item(row, column);
    return item == nullptr ? QString() : item->text();
  }

  // Qt sends editingFinished only for user input, not for setText. The signal is sent by hand so
  // that the handler for leaving the edit runs.
  static void Type(QLineEdit* edit, const char* text) {
    edit->setText(QString::fromLatin1(text));
    emit edit->editingFinished();
  }

  // Writes the text exactly as given, line ends included. The folder must exist already;
  // OpenLineOnTheGeometryTab creates it.
  std::string WriteText(const std::string& name, const std::string& text) {
    const std::string path = folder_ / ("proj/ASCII/" + name);
    EXPECT_EQ(platform::WriteFileAtomically(path, text), 0);
    return path;
  }

  std::string line_;
};

TEST_F(DataAnalysisCmpGeometryTest, TheShotFileStandardGeometrySaveAndReloadKeepTheirMarks) {
  OpenLineOnTheGeometryTab();
  velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  ASSERT_EQ(window_.EditStringGrid1->rowCount(), 3) << "a heading and two shots";
  // Column 1 holds the first trace of the row's shot, and the second shot starts at trace 5.
  EXPECT_EQ(Cell(2, 1), QStringLiteral("5"));

  // Answers are queued before the click, because the handler asks for the file name while the
  // click is still running.
  prompter_.QueueSaveFile(folder_ / "proj/ASCII/geo.txt");
  window_.SaveOnAsciiFile->click();
  std::string written;
  ASSERT_EQ(platform::ReadWholeFile(folder_ / "proj/ASCII/geo.dst", written), 0) << "the extension becomes .dst";
  // One line for each of the eight traces.
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 8);

  // Spoils one value in memory, so that finding 10 again proves that the file was read. The arrays
  // count from 1 like the traces, so index 5 is the first trace of shot 2.
  g.GeometryShotX[5] = 99;
  prompter_.QueueOpenFiles({folder_ / "proj/ASCII/geo.dst"});
  window_.ReadGeometryFromAsciiFile->click();
  EXPECT_EQ(g.GeometryShotX[5], 10) << "the file's positions come back";
  EXPECT_TRUE(g.GeometryChanged);

  // Four channels from 1 to 4 beyond shots at 100 and 105.
  g.GeometryChanged = false;
  // Eight traces with four channels each make two shots, at 100 and 100 + 5 = 105. Trace 8 is the
  // fourth channel of the second one, so its receiver lies at 105 + 4 = 109.
  Type(window_.StdChannelNrEdit, "4");
  Type(window_.StdFirstTraceEdit, "1");
  Type(window_.StdLastTraceEdit, "8");
  Type(window_.StdShotStartEdit, "100");
  Type(window_.StdShotIncEdit, "5");
  Type(window_.StdRecIncEdit, "1");
  Type(window_.StdFirstRecEdit, "1");
  Type(window_.StdLeftRecEdit, "0");
  Type(window_.StdRightRecEdit, "1");
  Type(window_.StdLastRecEdit, "4");
  window_.ApplyStdGeometry->click();
  EXPECT_EQ(g.GeometryShotX[1], 100);
  EXPECT_EQ(g.GeometryShotX[5], 105);
  EXPECT_EQ(g.GeometryReceiverX[8], 109);
  EXPECT_EQ(Cell(2, 3), QStringLiteral("105")) << "the table shows the applied geometry";
  EXPECT_TRUE(g.GeometryChanged);

  window_.SaveGeometry->click();
  EXPECT_FALSE(g.GeometryChanged) << "saved into the trace headers";
  EXPECT_EQ(g.GeometryShotX[5], 105) << "read back from them";

  // The value, the mark and the geometry kind are all moved away from what is expected or might be
  // reset, so each check after the reload can tell a change from an untouched state.
  g.GeometryShotX[5] = 1;
  g.GeometryChanged = true;
  window_.StdGeometryBox->SetItemIndex(1);
  prompter_.QueueYesNo(true);
  window_.ReloadGeometry->click();
  EXPECT_EQ(prompter_.Questions().back(), "you want to load the geometry from the traceheaders - okay?");
  EXPECT_EQ(g.GeometryShotX[5], 105);
  EXPECT_EQ(window_.StdGeometryBox->ItemIndex(), 0) << "moving line";
  EXPECT_TRUE(g.GeometryChanged) << "a reload leaves the mark";
}

TEST_F(DataAnalysisCmpGeometryTest, TheTableShowsShotsIndexNumbersOrNothingAndLongOnesUnderProgress) {
  velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  platform::RecordingProgress progress;
  // Progress reports go to the recorder until the end of the test.
  platform::ScopedProgress installed(progress);
  // The two counts lie on either side of the limit: 500 rows are filled silently, 501 show a
  // progress window.
  for (const int32_t shots : {500, 501}) {
    for (auto* v : {&g.GeometryShotX, &g.GeometryShotY, &g.GeometryReceiverX, &g.GeometryReceiverY}) {
      // One element more than there are traces, as index 0 is not used.
      v->assign(static_cast<size_t>(shots) + 1, 0);
    }
    for (auto* v : {&g.ShotNumbers, &g.ReceiverNumbers, &g.CmpNumbers, &g.OffsetNumbers}) {
      v->assign(static_cast<size_t>(shots) + 1, 1);
    }
    // Each trace becomes a shot of its own, so the table needs one row per trace plus the heading:
    // 501 traces give 502 rows.
    for (int32_t t = 1; t <= shots; ++t) g.ShotNumbers[static_cast<size_t>(t)] = t;
    g.CMPIndexTraceCount = g.LastShot = shots;
    // The recorder keeps the captions of both passes, so only the difference belongs to this one.
    const size_t shownBefore = progress.Captions().size();
    window_.CMPResetCompleteStringGrid();
    EXPECT_EQ(window_.EditStringGrid1->rowCount(), shots + 1);
    EXPECT_EQ(progress.Captions().size() - shownBefore, shots > 500 ? 1u : 0u) << shots;
  }
  EXPECT_EQ(progress.Captions().back(), "creating table");
  EXPECT_EQ(progress.Texts().back(), "loading cell no: 500 of 501 ensembles");

  // The arrays keep their 501 entries while the count says 3. The index number view must go by the
  // count: a heading and three rows.
  g.CMPIndexTraceCount = 3;
  window_.ShowCMPGeometry->SetItemIndex(1);
  ASSERT_EQ(window_.EditStringGrid1->rowCount(), 4) << "the traces of the last numbering";
  EXPECT_EQ(Cell(0, 4), QStringLiteral("offset"));
  EXPECT_EQ(Cell(3, 1), QStringLiteral("3"));
  // The third choice empties the table completely, heading included.
  window_.ShowCMPGeometry->SetItemIndex(2);
  EXPECT_EQ(window_.EditStringGrid1->rowCount(), 0);
}

TEST_F(DataAnalysisCmpGeometryTest, BinSizesAreTakenWhenTheirEditIsLeft) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.CMPBinSize = 1;
  h.OffsetBinSize = 0.0001F;
  Type(window_.CMPBinEdit, "0.5");
  EXPECT_EQ(h.CMPBinSize, 0.5F);
  // Texts that occur halfway through typing a number leave the old bin size and raise no message.
  // Text such as 2x below also leaves the value but is reported.
  for (const char* halfTyped : {"", "-", ".", ","}) {
    Type(window_.CMPBinEdit, halfTyped);
    EXPECT_EQ(h.CMPBinSize, 0.5F) << halfTyped;
  }
  EXPECT_TRUE(prompter_.Messages().empty());
  Type(window_.OffsetBinEdit, "2x");
  EXPECT_EQ(h.OffsetBinSize, 0.0001F);
  EXPECT_EQ(prompter_.LastMessageText(), "'2x' is not a valid floating point value");
  Type(window_.OffsetBinEdit, "0.25");
  EXPECT_EQ(h.OffsetBinSize, 0.25F);
}

TEST_F(DataAnalysisCmpGeometryTest, EditSingleTracesAppliesIntoTheTableAndMarksTheGeometry) {
  OpenLineOnTheGeometryTab();
  window_.ShowSingleTrace->click();
  ASSERT_NE(io::TraceHeaderForm, nullptr);
  io::TTraceHeaderForm& dialog = *io::TraceHeaderForm;
  EXPECT_TRUE(dialog.isVisible());
  // The trace is chosen before its new position is entered. setText sends no key event, so the key
  // handler is called directly before the values are applied.
  dialog.TraceNumberSpinEdit->setValue(8);
  dialog.ShotXEdit->setText(QStringLiteral("50"));
  dialog.DistanceEditKeyUp();
  dialog.ApplyButtonClick();
  EXPECT_TRUE(velocity::CMPGeometryArrays.GeometryChanged);
  // Trace 8 moved from x 10 to 50 and no longer shares a position with traces 5 to 7. The table
  // now has a heading and shots starting at traces 1, 5 and 8.
  EXPECT_EQ(window_.EditStringGrid1->rowCount(), 4) << "trace 8 is a third shot now";
  EXPECT_EQ(Cell(3, 1), QStringLiteral("8"));
  // The same button closes the dialog when it is open.
  window_.ShowSingleTrace->click();
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DataAnalysisCmpGeometryTest, TraceAndFieldRecordEditsFollowEachOther) {
  OpenLineOnTheGeometryTab();
  struct Case {
    QLineEdit* Typed;
    const char* Text;
    QLineEdit* Shown;
    const char* Expected;
  };
  // A dash marks a field that no handler has written yet, so the cases outside the profile can
  // show that the other edit was left alone.
  window_.StdFirstRecordEdit->setText(QStringLiteral("-"));
  window_.StdFirstTraceEdit->setText(QStringLiteral("-"));
  window_.StdLastTraceEdit->setText(QStringLiteral("-"));
  // The cases run in order and build on each other: the last one expects the 8 that the case
  // before it left behind. Field record 9 covers traces 5 to 8, so it gives 5 as a first trace and
  // 8 as a last trace.
  const Case cases[] = {
      {window_.StdFirstTraceEdit, "0", window_.StdFirstRecordEdit, "-"},   // outside the profile
      {window_.StdFirstTraceEdit, "9", window_.StdFirstRecordEdit, "-"},
      {window_.StdFirstTraceEdit, "6", window_.StdFirstRecordEdit, "9"},
      {window_.StdLastTraceEdit, "2", window_.StdLastRecordEdit, "7"},
      {window_.StdFirstRecordEdit, "9", window_.StdFirstTraceEdit, "5"},  // its first trace
      {window_.StdLastRecordEdit, "9", window_.StdLastTraceEdit, "8"},    // its last trace
      {window_.StdLastRecordEdit, "3", window_.StdLastTraceEdit, "8"},    // no trace has it
  };
  for (const Case& c : cases) {
    Type(c.Typed, c.Text);
    EXPECT_EQ(c.Shown->text(), QString::fromLatin1(c.Expected)) << c.Typed->objectName().toStdString() << " " << c.Text;
  }
  window_.GetAllRecords->click();
  EXPECT_EQ(window_.StdFirstTraceEdit->text(), QStringLiteral("1"));
  EXPECT_EQ(window_.StdLastTraceEdit->text(), QStringLiteral("8"));
  EXPECT_EQ(window_.StdFirstRecordEdit->text(), QStringLiteral("7"));
  EXPECT_EQ(window_.StdLastRecordEdit->text(), QStringLiteral("9"));
}

TEST_F(DataAnalysisCmpGeometryTest, KindDirectionAndReceiverChoicesEnableAndRelabelTheBox) {
  OpenLineOnTheGeometryTab();
  // Returns the states in the order of the list, so one comparison covers all four receiver edits
  // and a failure shows which one differs.
  const auto enabled = [](std::initializer_list<QWidget*> widgets) {
    std::vector<bool> states;
    for (QWidget* w : widgets) states.push_back(w->isEnabled());
    return states;
  };
  const std::initializer_list<QWidget*> receivers = {window_.StdFirstRecEdit, window_.StdLeftRecEdit,
                                                    window_.StdRightRecEdit, window_.StdLastRecEdit};
  EXPECT_EQ(enabled(receivers), (std::vector<bool>{true, true, true, true})) << "moving line";
  window_.StdGeometryBox->SetItemIndex(1);
  EXPECT_EQ(enabled(receivers), (std::vector<bool>{true, false, false, true})) << "fixed line";
  // Receivers from a file replace all four positions. This switch outranks the geometry kind:
  // going back to the moving line below does not enable the edits again.
  window_.StdNoEquidistantReceivers->click();
  EXPECT_EQ(enabled(receivers), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(window_.StdLoadNonEquidistantReceivers->isEnabled());
  window_.StdGeometryBox->SetItemIndex(0);
  EXPECT_EQ(enabled(receivers), (std::vector<bool>{false, false, false, false}));
  EXPECT_FALSE(window_.StdLeftRecLabel->isEnabled());

  // Remembers the count, as the check is that choosing GPS positions adds no message.
  const size_t messages = prompter_.Messages().size();
  window_.StdXOrYLineDirection->SetItemIndex(4);
  EXPECT_EQ(window_.StdShotIncLabel->text(), QStringLiteral("offset smooth"));
  EXPECT_EQ(prompter_.Messages().size(), messages) << "GPS positions are no warning";
  // This direction brings the warning and also puts the increment label back from its GPS wording.
  window_.StdXOrYLineDirection->SetItemIndex(2);
  EXPECT_EQ(prompter_.LastMessageText(), "do not use any other direction than x-direction for reflection data");
  EXPECT_EQ(window_.StdShotIncLabel->text(), QStringLiteral("shot increment"));

  // A file of the twelve values without the two choices.
  window_.StdGeometryBox->SetItemIndex(1);
  // Both choices are moved off 0 first, so the load is seen to set them to 0 when the file does
  // not hold them.
  window_.StdXOrYLineDirection->SetItemIndex(4);
  std::string twelve;
  // The order in the file decides the meaning: the first value goes to the channel number, the
  // fourth to the shot start.
  for (const char* value : {"6", "1", "8", "2.5", "3", "0", "1", "0", "1", "1", "6", "6"}) {
    twelve += std::string(value) + "\r\n";
  }
  prompter_.QueueOpenFiles({WriteText("twelve.STD", twelve)});
  window_.LoadStandardGeometry->click();
  EXPECT_EQ(window_.StdGeometryBox->ItemIndex(), 0);
  EXPECT_EQ(window_.StdXOrYLineDirection->ItemIndex(), 0);
  EXPECT_EQ(window_.StdChannelNrEdit->text(), QStringLiteral("6"));
  EXPECT_EQ(window_.StdShotStartEdit->text(), QStringLiteral("2.5"));
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "standard geometry files (*.STD)|*.STD");
}

TEST_F(DataAnalysisCmpGeometryTest, TheReceiverFileFillsTheChannelsAndAShortOneWarns) {
  OpenLineOnTheGeometryTab();
  window_.StdNoEquidistantReceivers->click();
  // The channel number decides how many lines are taken from the receiver file, so it must be
  // entered before the load.
  Type(window_.StdChannelNrEdit, "3");
  const size_t messages = prompter_.Messages().size();
  prompter_.QueueOpenFiles({WriteText("receivers.txt", "1.5\r\n-2\r\n4.25\r\n9\r\n")});
  window_.StdLoadNonEquidistantReceivers->click();
  EXPECT_EQ(window_.StdReceiverTable, (std::vector<float>{1.5F, -2, 4.25F})) << "the first three lines";
  // Each line shows the position with two decimals in eight places, then the channel number in
  // five.
  EXPECT_EQ(window_.StdNonEquidistantReceiverRichEdit->toPlainText(),
            QStringLiteral("    1.50    1\n   -2.00    2\n    4.25    3"));
  EXPECT_EQ(prompter_.Messages().size(), messages) << "no warning for a longer file";

  Type(window_.StdChannelNrEdit, "5");
  prompter_.QueueOpenFiles({WriteText("short.txt", "7\r\n8\r\n")});
  window_.StdLoadNonEquidistantReceivers->click();
  // The table always gets one entry per channel. With five channels and two lines the remaining
  // three stay 0, and the user is warned.
  EXPECT_EQ(window_.StdReceiverTable, (std::vector<float>{7, 8, 0, 0, 0}));
  EXPECT_EQ(prompter_.LastMessageText(),
            "number of receivers within receiver configuration file smaller than entered nr. of channels");

  // No file is queued for this click: with 0 channels the handler warns instead of loading.
  Type(window_.StdChannelNrEdit, "0");
  window_.StdLoadNonEquidistantReceivers->click();
  EXPECT_EQ(prompter_.LastMessageText(),
            "nr. of channels is set to 0 - please change before loading the receiver configuration file");
}

// The sketch is 105 x 73 pixels; a point lies (x - xmin) * 95 / xrange, (y - ymin) * 63 / yrange
// from the corner, its 6 x 6 symbol 2 pixels further.
TEST_F(DataAnalysisCmpGeometryTest, TheSketchPlacesTheShotAndItsReceivers) {
  const QRgb white = qRgb(255, 255, 255), red = qRgb(255, 0, 0), green = qRgb(0, 128, 0), black = qRgb(0, 0, 0);
  struct Case {
    const char* Name;
    const char* First;
    const char* Left;
    const char* Right;
    const char* Last;
    const char* ShotOffset;
    // Pixels to probe, with the colour expected at each.
    std::vector<std::pair<QPoint, QRgb>> Pixels;
  };
  // In the first case the nearest left receiver lies at (-2 + 10) * 95 / 20 = 38, so its symbol
  // starts at 40: pixel 40 is its red edge and 42 its white inside. The nearest right one gives 57
  // + 2 = 59. In the last case the widened range gives (0 + 1) * 95 / 2 = 47.5, and the green
  // pixel shows that the last receiver is drawn over the first.
  const Case cases[] = {
      // x from -10 to 10 (4.75 pixels a unit), receivers at offset 0 (y 0), the shot at 2 (y 63).
      {"split spread", "-10", "-2", "2", "10", "2",
       {{{4, 4}, red},      // first receiver, filled
        {{40, 4}, red},     // nearest left, outlined
        {{42, 4}, white},
        {{52, 67}, black},  // shot at 47.5 -> 48
        {{59, 4}, green},   // nearest right, outlined
        {{61, 4}, white},
        {{99, 4}, green},   // last receiver, filled
        {{20, 4}, white}}},
      {"spread without a gap", "-10", "-10", "10", "10", "2",
       {{{4, 4}, red}, {{99, 4}, green}, {{42, 4}, white}, {{61, 4}, white}}},
      // One position and one offset: both ranges widened to +-1, every point at (47.5, 31.5) -> (48, 32).
      {"one point", "0", "0", "0", "0", "0", {{{52, 36}, green}, {{40, 36}, white}}},
  };
  for (const Case& c : cases) {
    // Every edit is typed anew in each case, since the window keeps the values of the case before.
    Type(window_.StdShotStartEdit, "0");
    Type(window_.StdRecOffsetEdit, "0");
    Type(window_.StdShotOffsetEdit, c.ShotOffset);
    Type(window_.StdFirstRecEdit, c.First);
    Type(window_.StdLeftRecEdit, c.Left);
    Type(window_.StdRightRecEdit, c.Right);
    Type(window_.StdLastRecEdit, c.Last);
    window_.ShowStandardGeometry->click();
    const QImage& sketch = window_.StandardGeometryImage->Picture().Image();
    // Stops here on a wrong size, because the pixel positions below hold for this size only.
    ASSERT_EQ(sketch.size(), QSize(105, 73));
    for (const auto& [pixel, colour] : c.Pixels) {
      // The mask drops the alpha byte, so only red, green and blue are compared.
      EXPECT_EQ(sketch.pixel(pixel) & 0xFFFFFF, colour & 0xFFFFFF) << c.Name << " at " << pixel.x() << "," << pixel.y();
    }
  }
}

TEST_F(DataAnalysisCmpGeometryTest, TheGeometryViewShowsTheLineMapTheCoverageAndAChosenShot) {
  OpenLineOnTheGeometryTab();
  window_.ViewCompleteGeometry->click();
  // Must stop the test on failure, as the pointer is dereferenced next.
  ASSERT_NE(maps::IntChoiceForm, nullptr);
  maps::TIntChoiceForm& map = *maps::IntChoiceForm;
  EXPECT_TRUE(map.isVisible());
  EXPECT_EQ(map.windowTitle(), QStringLiteral("show shot/receiver geometry"));
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], line_) << "the line is back in slot 1";
  EXPECT_FALSE(window_.CMPCoverage->isHidden());
  EXPECT_EQ(window_.CMPCoverage->width(), 110);
  // Each of the eight traces has a midpoint of its own: CMPs 1..8 of one trace each.
  platform::LineChart& coverage = *window_.CMPCoverage;
  // The midpoints are 0.5, 1, 1.5 and 2 for the first shot and 10.5, 11, 11.5 and 12 for the
  // second. The numbering runs on across the empty stretch between them, so the axis ends at 8.
  EXPECT_EQ(coverage.XLow(), 1);
  EXPECT_EQ(coverage.XHigh(), velocity::CMPGeometryArrays.LastCmp);
  EXPECT_EQ(velocity::CMPGeometryArrays.LastCmp, 8);
  // Counts nearly black pixels. Axes and captions are dark too, so a count means something only
  // against a second picture of the same chart.
  const auto darkPixels = [](const QImage& chart) {
    int dark = 0;
    for (int y = 0; y < chart.height(); ++y) {
      for (int x = 0; x < chart.width(); ++x) dark += qGray(chart.pixel(x, y)) < 64 ? 1 : 0;
    }
    return dark;
  };
  // Counted before the drawing is cleared; what remains afterwards is the chart without its curve,
  // and the difference is the curve itself.
  const int withCurve = darkPixels(coverage.Picture());
  coverage.ClearDrawing();
  EXPECT_GT(withCurve, darkPixels(coverage.Picture()) + 10) << "the coverage curve is drawn";
  // Draws the curve again after the clearing, so the layout check and the picture see the complete
  // panel.
  window_.DrawCMPCoverageChart();
  platform::testsupport::ExpectFitsWithWholeCaptions(*window_.GeometryPanel);
  // Saves a picture of the window only when the environment variable names a folder; the checks do
  // not depend on it.
  if (const char* shots = std::getenv("SV_SHOTS_DIR")) {
    window_.grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("cmp-geometry-view.png")));
  }

  // Shot 2 (row 2 of the table): its receivers red and the shot blue on the map.
  window_.EditStringGrid1->setCurrentCell(2, 0);
  const QImage& picture = map.Image1->Picture().Image();
  // Probes a little to the right of a map position. Two pixels off the centre is still inside a
  // disc of radius 3 but beside a single-pixel mark, so only the chosen shot's marks can match.
  const auto colourAt = [&](double x, double y, int right) {
    return picture.pixel(map.View.PixelX(x) + right, map.View.PixelY(y)) & 0xFFFFFF;
  };
  // The marks of the chosen shot are discs of radius 3; the map's own marks single pixels.
  EXPECT_EQ(colourAt(13, 0, 2), qRgb(255, 0, 0) & 0xFFFFFF) << "a receiver of shot 2";
  EXPECT_EQ(colourAt(10, 0, 2), qRgb(0, 0, 255) & 0xFFFFFF) << "shot 2";
  EXPECT_NE(colourAt(0, 0, 2), qRgb(0, 0, 255) & 0xFFFFFF) << "shot 1 is not marked";

  // Stands for a click on the small chart, which opens it in a window of its own.
  window_.CMPCoverage->Clicked();
  ASSERT_NE(io::SingleChartForm, nullptr);
  EXPECT_TRUE(io::SingleChartForm->isVisible());
  EXPECT_EQ(io::SingleChartForm->ActualChart->Caption(), QStringLiteral("CMP coverage"));

  // The button works as a switch: the second click hides the map and the coverage chart together.
  window_.ViewCompleteGeometry->click();
  EXPECT_FALSE(map.isVisible());
  EXPECT_TRUE(window_.CMPCoverage->isHidden());

  // Without a map service key the web map is not used.
  window_.ViewGeometryWithinGPSMap->setChecked(true);
  window_.ViewCompleteGeometry->click();
  EXPECT_FALSE(window_.ViewGeometryWithinGPSMap->isChecked());
}

TEST_F(DataAnalysisCmpGeometryTest, WithAKeyTheGeometryViewUsesTheWebMapAndMarksTheChosenShotThere) {
  OpenLineOnTheGeometryTab();
  maps::TGPSMapForm webMap;
  maps::GPSMapForm = &webMap;
  // A key that is not empty is enough for the window to choose the web map over the line map.
  shell::GlobalSettings.GPSMapAPIKey = "key";
  window_.ViewGeometryWithinGPSMap->setChecked(true);
  window_.ViewCompleteGeometry->click();
  EXPECT_TRUE(window_.ViewGeometryWithinGPSMap->isChecked());
  EXPECT_TRUE(webMap.isVisible());
  EXPECT_EQ(webMap.windowTitle(), QStringLiteral("show shot/receiver geometry"));
  // Relies on the class's TearDown setting this pointer to null after each test; one left from
  // another test would fail here.
  EXPECT_EQ(maps::IntChoiceForm, nullptr) << "no line map";
  window_.EditStringGrid1->setCurrentCell(2, 0);
  EXPECT_EQ(webMap.MapCurrentShot, 2);
  window_.ViewCompleteGeometry->click();
  EXPECT_FALSE(webMap.isVisible());
  // Reset in the test itself, because the class's TearDown does not touch these two. The map is a
  // local object, so the global pointer must be emptied before the body ends.
  shell::GlobalSettings.GPSMapAPIKey.clear();
  maps::GPSMapForm = nullptr;
}

}  // namespace
}  // namespace analysis
