// The modelling window's travel times driven through its menus and buttons: loading measured and
// calculated travel times with their units, shots and altitudes, the display switches and the
// reset, the ray check, undo, the export of either set, the difference statistics and the
// velocity line in the travel-time picture.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "modelling/forms/ModellingFormsState.h"
#include "modelling/tests/ModellingWindowFixture.h"
#include "pickfiles/PickFile.h"
#include "platform/testing/ModalDialogDriver.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace modelling::testing {
namespace modellingtraveltimestests {

using Pick = picks::LineGraphValueRecord;

// A pick with its depths at 0 and its shot in ProfileNumber, 0 for none. Distance takes the
// receiver's x whatever the source x is.
Pick TravelTime(double sourceX, double receiverX, double time, int32_t shot = 0) {
  Pick p{};
  p.SourceX = sourceX;
  p.ReceiverX = receiverX;
  p.Distance = receiverX;
  p.Time = time;
  p.ProfileNumber = shot;
  return p;
}

// Works on its own copy, so it can wrap TravelTime in one expression; in the altitude test the two
// values are altitudes, not depths.
Pick WithDepths(Pick p, double sourceY, double receiverY) {
  p.SourceY = sourceY;
  p.ReceiverY = receiverY;
  return p;
}

// Both edges of a QRect belong to it, hence the <= in both loops. Points outside the image are
// skipped, so an area may reach past its border, and the mask leaves alpha out of the comparison.
int CountNonWhite(const QImage& image, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
    }
  }
  return n;
}

// Common ground of the tests below: picks are put into the shared travel-time state directly, or
// written with WritePicks and brought in with Load through a menu action, and DataPicks then reads
// back what the load made of them.
class ModellingTravelTimesTest : public ModellingWindowTest {
 protected:
  void SetUp() override {
    ModellingWindowTest::SetUp();
    platform::CreateFolder(project_ / "LINEDATA");
    platform::CreateFolder(project_ / "ASCII");
  }

  TModellingForm& OpenWithModel() {
    MakeFlatLayerModel();
    TModellingForm& w = Open();
    ShowModelWindow();
    return w;
  }

  std::string WritePicks(const std::string& name, std::vector<Pick> entries, const std::string& timeUnit = "ns") {
    picks::TotalLineGraphRecord set;
    set.LineGraphHeader.TimeDimension = timeUnit;
    set.LineGraphHeader.DistanceDimension = "METER";
    set.LineGraphValues = std::move(entries);
    int32_t count = static_cast<int32_t>(set.LineGraphValues.size());
    bool failed = false;
    picks::SavePickFile(count, set, failed, name);
    EXPECT_FALSE(failed);
    return project_ / ("LINEDATA/" + name + ".PCK");
  }

  // The filter index chooses the reader: these tests use 1 for pick files, 2 for lines of position
  // and time, 3 and 4 for tomography layouts. An empty list of files stands for a cancelled
  // dialog. The queue has to be filled before the trigger, which opens the dialog.
  void Load(QAction* item, const std::vector<std::string>& files, int filterIndex = 1) {
    prompter_.QueueOpenFiles(files, filterIndex);
    item->trigger();
    QApplication::processEvents();
  }

  // A copy of the valid picks alone, cut at the count that goes with the vector, so entries beyond
  // it do not reach a test.
  static std::vector<Pick> DataPicks() {
    const ModelTravelTimeState& s = ModelTravelTimes;
    return {s.DataTravelTimes.LineGraphValues.begin(),
            s.DataTravelTimes.LineGraphValues.begin() + picks::ValidPickCount(s.DataTravelTimeCount, s.DataTravelTimes)};
  }

  // A deep copy, so that a picture taken before an action stays as it was while the window draws
  // on.
  QImage TravelTimePicture() const { return window_->Image2->Picture().Image().copy(); }
};

TEST_F(ModellingTravelTimesTest, CalculatedFilesReplaceTheSetAndNameTheRayFilesAlphabetically) {
  TModellingForm& w = OpenWithModel();
  ModelTravelTimeState& s = ModelTravelTimes;
  s.CalcTravelTimes.LineGraphValues = {TravelTime(99, 1, 5)};  // of an earlier run
  s.CalcTravelTimeCount = 1;
  RayPlotBuffers.Complete = true;
  ASSERT_TRUE(w.Image2->isHidden());
  // Given as C, A, B so that the sorted ray names differ from the order of choice; they carry no
  // folder or extension.
  Load(w.loadcalctraveltimes1, {WritePicks("C", {TravelTime(3, 4, 10, 1)}), WritePicks("A", {TravelTime(1, 4, 20, 2)}),
                                WritePicks("B", {TravelTime(2, 4, 30, 3)})});
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(s.CalcTravelTimeCount, 3) << "the first file replaces the set, the others are appended";
  for (int i = 0; i < 3; ++i) EXPECT_NE(s.CalcTravelTimes.LineGraphValues[static_cast<std::size_t>(i)].SourceX, 99.0);
  EXPECT_EQ(s.RayFileNames, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_FALSE(RayPlotBuffers.Complete);
  EXPECT_TRUE(w.calctraveltimes1->isChecked());
  EXPECT_FALSE(w.Image2->isHidden());
  EXPECT_GE(w.Image2->y(), w.Image1->geometry().bottom()) << "below the model";

  // A cancelled dialog changes nothing.
  Load(w.loadcalctraveltimes1, {});
  EXPECT_EQ(s.CalcTravelTimeCount, 3);
}

TEST_F(ModellingTravelTimesTest, SubUnitsOfTheTimesBecomeMillisecondsAndNanoseconds) {
  struct Case {
    const char* unit;
    double time;
    double stored;
    const char* storedUnit;
  };
  TModellingForm& w = OpenWithModel();
  // 4000 microseconds become 4 ms and 5000 ps become 5 ns, a factor of 1000; ns is a main unit and
  // stays. File T is rewritten in each round, and the count of 1 shows that a load replaces the
  // set.
  for (const Case& c : {Case{"\xB5s", 4000, 4, "ms"}, Case{"ps", 5000, 5, "ns"}, Case{"ns", 7, 7, "ns"}}) {
    Load(w.loadtraveltimes1, {WritePicks("T", {TravelTime(0, 5, c.time)}, c.unit)});
    ASSERT_EQ(ModelTravelTimes.DataTravelTimeCount, 1) << c.unit;
    EXPECT_NEAR(DataPicks()[0].Time, c.stored, 1e-6 * c.stored) << c.unit;
    EXPECT_EQ(ModelTravelTimes.DataTravelTimes.LineGraphHeader.TimeDimension, c.storedUnit) << c.unit;
  }
}

TEST_F(ModellingTravelTimesTest, TextLayoutsOfSeismicModelsAskTheTimeUnit) {
  TModellingForm& w = OpenWithModel();
  int asked = 0;
  // Takes the place of the unit question and counts its calls; with microseconds as the answer,
  // the 5 of the first line is stored as 0.005 ms.
  ModellingDialogs.AskPicksTimeDimension = [&asked](QWidget*) {
    ++asked;
    return 1;  // microseconds
  };
  const std::string text = project_.Write("ASCII/line.txt", "1 5\n2 7\n");
  ModelData->ModelType = FirstSeismicModelType;
  Load(w.loadtraveltimes1, {text}, 2);
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(ModelTravelTimes.DataTravelTimeCount, 2);
  EXPECT_NEAR(DataPicks()[0].Time, 0.005, 1e-9);
  EXPECT_EQ(ModelTravelTimes.DataTravelTimes.LineGraphHeader.TimeDimension, "ms");

  // Pick files bring their own unit; other model types take nanoseconds.
  Load(w.loadtraveltimes1, {WritePicks("T", {TravelTime(0, 5, 9)}, "ms")});
  ModelData->ModelType = 0;
  Load(w.loadtraveltimes1, {text}, 2);
  // Still 1 after two more loads: neither the pick file under the seismic type nor the text under
  // type 0 put the question.
  EXPECT_EQ(asked, 1);
  EXPECT_NEAR(DataPicks()[0].Time, 5, 1e-9);
  EXPECT_EQ(ModelTravelTimes.DataTravelTimes.LineGraphHeader.TimeDimension, "ns");
}

TEST_F(ModellingTravelTimesTest, ShotsAreNumberedBySourceWhenAskedAndRepeatedPicksKeptOnce) {
  TModellingForm& w = OpenWithModel();
  // The pick (0, 2, 10) is in both files, so five picks are written and four expected. Shots
  // follow the source x, not the file: 0 becomes shot 1 and 6 becomes shot 2.
  const std::vector<std::string> files = {
      WritePicks("S1", {TravelTime(0, 2, 10), TravelTime(0, 4, 20)}),
      WritePicks("S2", {TravelTime(6, 2, 30), TravelTime(6, 4, 40), TravelTime(0, 2, 10)})};
  struct Case {
    bool useShots;
    std::vector<int32_t> shots;
  };
  for (const Case& c : {Case{true, {1, 1, 2, 2}}, Case{false, {0, 0, 0, 0}}}) {
    TravelTimeOptions.ModUseShotForTravelTimeDiscrimation = c.useShots;
    Load(w.loadtraveltimes1, files);
    std::vector<int32_t> shots;
    for (const Pick& p : DataPicks()) shots.push_back(p.ProfileNumber);
    EXPECT_EQ(shots, c.shots) << c.useShots;
  }
}

TEST_F(ModellingTravelTimesTest, AltitudesBecomeDepthsOnceAndZeroAltitudesStay) {
  TModellingForm& w = OpenWithModel();
  ModelData->Altitude = 1;
  ModelData->AltitudeReference = 100;
  w.AltitudeBox->setChecked(true);
  w.ActualizeParameterPanels();
  w.SecCoordBox->setCurrentIndex(0);  // "y-coord."
  // Depth is 100 minus altitude, so H1 goes from 10 and 20 to 90 and 80. H2 is appended
  // afterwards, and a conversion of the whole set at that point would turn H1 back to 10 and 20.
  Load(w.loadtraveltimes1, {WritePicks("H1", {WithDepths(TravelTime(0, 2, 10), 10, 20)}),
                            WritePicks("H2", {WithDepths(TravelTime(6, 2, 10), 30, 40)})});
  std::vector<Pick> loaded = DataPicks();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0].SourceY, 90.0);
  EXPECT_EQ(loaded[0].ReceiverY, 80.0);
  EXPECT_EQ(loaded[1].SourceY, 70.0);
  EXPECT_EQ(loaded[1].ReceiverY, 60.0);

  // Makes sure that the altitude mode is still on, as the zeros of H0 would prove nothing without
  // it; converted they would be 100.
  ASSERT_EQ(ModelData->Altitude, 1);
  Load(w.loadtraveltimes1, {WritePicks("H0", {TravelTime(0, 2, 10)})});
  loaded = DataPicks();
  EXPECT_EQ(loaded[0].SourceY, 0.0);
  EXPECT_EQ(loaded[0].ReceiverY, 0.0);
}

TEST_F(ModellingTravelTimesTest, TwoDTomographyOnTheRayPanelTurnsToY) {
  TModellingForm& w = OpenWithModel();
  const std::string text = project_.Write("ASCII/tomo.txt", "10 0 0 0 4 0\n");
  w.RayButton->click();
  struct Case {
    int filterIndex;
    int secondCoordinate;
  };
  for (const Case& c : {Case{3, 1}, Case{4, 0}}) {
    // Put back to 1 in each round, so the 0 after filter 4 comes from that load; filter 3 leaves
    // the choice alone.
    w.SecCoordBox->setCurrentIndex(1);
    Load(w.loadtraveltimes1, {text}, c.filterIndex);
    EXPECT_EQ(w.SecCoordBox->currentIndex(), c.secondCoordinate) << c.filterIndex;
  }
}

TEST_F(ModellingTravelTimesTest, SwitchesShowAndHideTheTravelTimePictureAndResetClearsThem) {
  TModellingForm& w = OpenWithModel();
  // Each trigger flips its check mark. The picture belongs to both sets: it shows as soon as one
  // is on and goes when the last is off.
  w.calctraveltimes1->trigger();
  EXPECT_FALSE(w.Image2->isHidden());
  w.datatraveltimes1->trigger();
  w.calctraveltimes1->trigger();
  EXPECT_FALSE(w.Image2->isHidden()) << "the data set is still on";
  w.datatraveltimes1->trigger();
  EXPECT_TRUE(w.Image2->isHidden());

  w.calcrays1->trigger();
  w.calctraveltimes1->trigger();
  w.datatraveltimes1->trigger();
  EXPECT_TRUE(ModelView.CalcRays);
  w.Resettraveltimesrays1->trigger();
  for (QAction* item : {w.calctraveltimes1, w.datatraveltimes1, w.calcrays1}) EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(ModelView.CalcRays || ModelView.DataTravelTimes || ModelView.CalcTravelTimes);
  EXPECT_TRUE(w.Image2->isHidden());

  // The point and line switches only follow their check marks.
  w.showtraveltimepoints1->trigger();
  w.showtraveltimelines1->trigger();
  w.showtraveltimelines0->trigger();
  EXPECT_FALSE(ModelView.ShowDataTravelTimePoints);
  EXPECT_FALSE(ModelView.ShowCalcTravelTimeLines);
  EXPECT_FALSE(ModelView.ShowDataTravelTimeLines);
}

TEST_F(ModellingTravelTimesTest, CheckRaysShowsItsReportAndTellsWhenItCannotBeWritten) {
  TModellingForm& w = OpenWithModel();
  TomographyDataFileName = project_ / "none.dat";
  w.CheckRaysButton->click();
  EXPECT_TRUE(w.ListBox1->isHidden()) << "no data file, no report";
  EXPECT_TRUE(prompter_.Messages().empty());

  TomographyDataFileName = project_.Write("tomo.dat", "10 1 0 0 0 30 0 40\n");
  w.CheckRaysButton->click();
  EXPECT_FALSE(w.ListBox1->isHidden());
  ASSERT_EQ(w.ListBox1->count(), 5) << "the file's name, then its four lines";
  EXPECT_TRUE(w.ListBox1->item(4)->text().startsWith("number of rays: 1"));

  // A folder in the report's place: the report cannot be written, and the user is told.
  std::filesystem::remove(ModelPath("CHECKRAY.REP"));
  platform::CreateFolder(ModelPath("CHECKRAY.REP"));
  w.CheckRaysButton->click();
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing file " + ModelPath("CHECKRAY.REP"));
}

TEST_F(ModellingTravelTimesTest, UndoRestoresTheModelLoadedLastTwiceTheSame) {
  TModellingForm& w = Open();
  LoadThroughDialog(SaveOldFormatFixture("FLAT"));
  ASSERT_EQ(ModelData->Layers[1].NumberOfPoints, 11);
  ASSERT_EQ(ModelData->Layers[2].NumberOfPoints, 0);
  // A second boundary, as an edit would add it.
  TLayerRecord& added = ModelData->Layers[2];
  // The edit is made straight in the current model, past the window, and changes both layers: 0 to
  // 2 points here, 11 to 5 below, so undo has to take back a gain and a loss.
  added.NumberOfPoints = 2;
  added.Points[1].X = 0;
  added.Points[2].X = 10;
  added.Points[1].Z = added.Points[2].Z = 2;
  ModelData->Layers[1].NumberOfPoints = 5;
  // Hidden so that a visible table after the undo is the undo's own doing.
  if (ModelTableForm) ModelTableForm->hide();
  w.Undo1->trigger();
  EXPECT_EQ(ModelData->Layers[2].NumberOfPoints, 0);
  EXPECT_EQ(ModelData->Layers[1].NumberOfPoints, 11);
  ASSERT_NE(ModelTableForm, nullptr);
  EXPECT_TRUE(ModelTableForm->isVisible());
  // An undo that exchanged the two models would bring back 2 and 5 points here.
  w.Undo1->trigger();
  EXPECT_EQ(ModelData->Layers[2].NumberOfPoints, 0) << "undo does not swap";
  EXPECT_EQ(ModelData->Layers[1].NumberOfPoints, 11);
}

TEST_F(ModellingTravelTimesTest, ExportWritesTheTomographyFileAndNothingWithoutPicks) {
  TModellingForm& w = OpenWithModel();
  ModelTravelTimeState& s = ModelTravelTimes;
  s.CalcTravelTimes.LineGraphValues = {TravelTime(0, 2, 10, 1), TravelTime(0, 4, 20, 1)};
  s.CalcTravelTimeCount = 2;
  platform::testsupport::TextQuestion shown;
  // Armed before the trigger, since the question is modal and the trigger does not return until it
  // is answered.
  platform::testsupport::AnswerNextTextQuestion(QStringLiteral("RUN1"), shown);
  w.exportcalctraveltimestoASCII1->trigger();
  EXPECT_EQ(shown.caption, "ASCII filename");
  EXPECT_EQ(shown.prompt, "enter ASCII-filename");
  EXPECT_EQ(shell::SplitTextLines(project_.Read("ASCII/RUN1.TOM")).size(), 2u);

  // The data set holds no picks: not even the name is asked.
  bool asked = false;
  // This handler waits for whatever modal dialog comes next. If the export opens none, it is still
  // waiting, and it refers to the local asked; the sink dialog below uses it up before the test
  // ends.
  platform::testsupport::HandleNextModalDialog([&asked](QWidget* dialog) {
    asked = true;
    dialog->close();
  });
  w.exportdatatraveltimestoASCII1->trigger();
  const bool askedByExport = asked;
  EXPECT_FALSE(askedByExport);
  if (!askedByExport) {
    QDialog sink;  // takes the answer waiting for a question
    sink.exec();
  }
}

TEST_F(ModellingTravelTimesTest, DifferencesOfferTheFDSpacingAndWriteTheirStatistics) {
  TModellingForm& w = OpenWithModel();
  ModelTravelTimeState& s = ModelTravelTimes;
  s.DataTravelTimes.LineGraphValues = {TravelTime(0, 2, 10, 1), TravelTime(0, 4, 20, 1)};
  s.CalcTravelTimes.LineGraphValues = {TravelTime(0, 2, 11, 1), TravelTime(0, 4, 19, 1)};
  s.DataTravelTimeCount = s.CalcTravelTimeCount = 2;
  w.calctraveltimes1->trigger();
  // With the ray spacing at 0 the finite-difference spacing of 0.5 is offered as the bin.
  FDParameters.DeltaX = 0.5F;
  RayParameters.DeltaX = 0;
  // The other mode is switched on first to see that the choice of a bin turns it off.
  w.calculatetraveltimedifferencesusingallcoordinates1->setChecked(true);
  const QRect block(0, 0, 150, 4 * w.Image2->fontMetrics().height());
  // The picture may already have marks in this corner, so the statistics are measured as an
  // increase and not against 0.
  const int before = CountNonWhite(TravelTimePicture(), block);

  platform::testsupport::TextQuestion shown;
  platform::testsupport::AnswerNextTextQuestion(QStringLiteral("1"), shown);
  w.calculatetraveltimedifferences1->trigger();
  EXPECT_EQ(shown.caption, "calculate traveltime differences");
  EXPECT_EQ(shown.prompt, "enter position-bin");
  EXPECT_EQ(shown.value, "0.5");
  EXPECT_FLOAT_EQ(ModelView.TravelTimeTolerance, 1.0F) << "kept for the next use";
  EXPECT_FALSE(w.calculatetraveltimedifferencesusingallcoordinates1->isChecked());
  EXPECT_TRUE(ModelView.ColorRaysPanelVisible);
  EXPECT_GT(CountNonWhite(TravelTimePicture(), block), before + 20) << "the statistics lines";

  // Switched off: nothing is asked.
  w.calculatetraveltimedifferences1->trigger();
  EXPECT_FALSE(ModelView.ColorRaysPanelVisible);
}

TEST_F(ModellingTravelTimesTest, VelocityAdaptationAndItsButtonKeepEachOthersState) {
  TModellingForm& w = Open();
  w.velocityadaptation1->trigger();
  EXPECT_TRUE(w.Line2PointsAdaptation->isChecked());
  EXPECT_TRUE(w.velocityadaptation1->isChecked());
  w.Line2PointsAdaptation->click();
  EXPECT_FALSE(w.velocityadaptation1->isChecked());
}

class ModellingVelocityLineTest : public ModellingTravelTimesTest {
 protected:
  // The travel-time picture shown, a pixel a metre and a time unit.
  TModellingForm& OpenLinePicture() {
    TModellingForm& w = OpenWithModel();
    w.calctraveltimes1->trigger();
    ModelPlotState& v = ModelPlot;
    v.PlotXMin = 0;
    v.PlotXScale = 1;
    v.TimeMin = 0;
    v.TimeScale = 1;
    w.Line2PointsAdaptation->click();
    return w;
  }
  // Calls the picture's mouse handlers directly, press, one move and release in that order. The
  // result is read from a global, so when a drag does nothing it still returns the velocity of an
  // earlier one.
  float Drag(TModellingForm& w, QPoint from, QPoint to) {
    w.Image2MouseDown(from.x(), from.y());
    w.Image2MouseMove(to.x(), to.y());
    w.Image2MouseUp(to.x(), to.y());
    return shell::Globals.AdaptedVelocity;
  }
};

TEST_F(ModellingVelocityLineTest, ALineShowsItsVelocityAndLeavesItWrittenAtItsMiddle) {
  TModellingForm& w = OpenLinePicture();
  ASSERT_GT(w.Image2->width(), 120);
  ASSERT_EQ(CountNonWhite(TravelTimePicture(), QRect(0, 0, 120, 60)), 0);
  const float velocity = Drag(w, {0, 10}, {100, 20});
  EXPECT_GT(velocity, 0);
  EXPECT_EQ(w.ShowCoordinates->item(3)->text().toStdString(), "v: " + shell::FloatToTextShort(velocity));
  const QImage picture = TravelTimePicture();
  // From (0, 10) to (100, 20) the line runs through y 12 to 13 where x is 20 to 30, inside this
  // area. Its middle is (50, 15), and the text is sought just right of and below that.
  EXPECT_GT(CountNonWhite(picture, QRect(20, 10, 10, 5)), 0) << "the line";
  EXPECT_GT(CountNonWhite(picture, QRect(52, 16, 20, 8)), 5) << "the velocity at the middle";
  EXPECT_EQ(CountNonWhite(picture, QRect(0, 40, 120, 20)), 0);

  // A release without a press draws nothing.
  w.Image2MouseUp(10, 50);
  EXPECT_EQ(TravelTimePicture(), picture);
  // With the button up, a drag draws nothing either.
  w.Line2PointsAdaptation->click();
  Drag(w, {0, 45}, {100, 55});
  EXPECT_EQ(TravelTimePicture(), picture);
}

TEST_F(ModellingVelocityLineTest, ReducedTimesAreTakenBackAlongTheLine) {
  TModellingForm& w = OpenLinePicture();
  const float plain = Drag(w, {0, 10}, {100, 20});  // 100 in 10
  // The reduction at x 100 is 100 / 2 = 50. The rising line ends at 20 + 50 = 70, a rise of 60
  // where the plain one had 10, hence a sixth of the velocity. For the falling line it is taken
  // off, 50 - 50 = 0, a change of -60 and the same size.
  plot::PlotGlobals.UseReductionVelocity = true;
  ModelPlot.ReductionVelocity = 2;
  const float reduced = Drag(w, {0, 10}, {100, 20});  // evaluated to (100, 70): 100 in 60
  EXPECT_NEAR(reduced, plain / 6, 1e-4 * plain);
  const float falling = Drag(w, {0, 60}, {100, 50});  // (100, 0): 100 in -60
  EXPECT_NEAR(std::fabs(falling), plain / 6, 1e-4 * plain);
}

}  // namespace modellingtraveltimestests
}  // namespace modelling::testing
