// Two-column data in the 2D window: the options dialog, the View item with its file dialog,
// the strip and the overlay, the pick-velocity interpolation by two clicks in the strip, and
// the pick panel's multi-offset velocity determination.
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "analysis/forms/Additional2ColumDataForm.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "pickfiles/PickState.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "shell/text/FieldTexts.h"

namespace analysis {
namespace {

using platform::testsupport::HandleNextModalDialog;

// Must equal the number font colour that SetUp assigns, because the tests find the curve by this
// colour.
constexpr QRgb kCurve = qRgb(10, 200, 30);  // the number font

// Counts exact matches, so a pixel blended with the background is left out. The tests therefore
// ask for more than 20 pixels and not for an exact count, and for 0 where no curve may appear.
int CountPixels(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour ? 1 : 0;
  }
  return count;
}

// Base fixture of all the tests here: a flat profile of 20 traces is open in the window and a
// small data file lies in the project's ASCII folder. The two fixtures derived from it add picks
// and call this SetUp first.
class DataAnalysisTwoColumnTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    platform::CreateFolder(folder_ / "proj/ASCII");
    // Set before anything is plotted with two-column data, so that the curve comes out in kCurve.
    shell::Globals.NumberFont.color = platform::RgbColor(10, 200, 30);
    shell::Globals.NumberFont.style = 0;
    Open(window_.procdata1, {Profile("LINE1.00T", 20, 40, Flat)});
    // Column 1 is the position, 0 to 19 like the 20 traces. Column 2 ranges from -3.5 to 12 and
    // column 4 from 5 to 9; the dialog test relies on both ranges.
    data_ = folder_.Write("proj/ASCII/values.txt", "0 -3.5 1 5\n10 12 2 6\n19 4 3 9\n");
  }

  // Creates the dialog on first use and stores it in the global pointer, so that the test and the
  // window work with one and the same form.
  TAdditional2ColumDataForm& Form() {
    if (Additional2ColumDataForm == nullptr) Additional2ColumDataForm = new TAdditional2ColumDataForm(window_);
    return *Additional2ColumDataForm;
  }

  // Ticks the View item, choosing `file` in its file dialog, and answers the options dialog:
  // the overlay as given, the strip 50 pixels high, then "show".
  void ShowData(const std::string& file, bool overlay) {
    // Both answers are prepared before the trigger, which runs the file dialog and the options
    // dialog before it returns. The View item must be unchecked at this point: triggering a
    // checked item hides the data and asks for no file.
    prompter_.QueueOpenFiles({file});
    HandleNextModalDialog([overlay](QWidget* dialog) {
      auto* form = static_cast<TAdditional2ColumDataForm*>(dialog);
      form->Add2ColumOverlayBool->setChecked(overlay);
      form->Add2ColumVerticalSizeSpinEdit->setValue(50);
      // Clicked last, since it closes the dialog and the options have to be set by then.
      form->Add2ColumDataShowe->click();
    });
    window_.add2columdata1->trigger();
  }

  std::string data_;
};

TEST_F(DataAnalysisTwoColumnTest, DialogShowsTheDataRangeAndStoresItsOptionsOnClose) {
  TAdditional2ColumDataForm& form = Form();
  TwoColumnData.FileName = data_;
  // Called directly to refresh the fields from the file without opening the dialog. The range
  // comes from column 2 as long as no other column is chosen.
  form.FormShow();
  EXPECT_EQ(form.Add2ColumMinValueEdit->text(), "-3.5");
  EXPECT_EQ(form.Add2ColumMaxValueEdit->text(), "12");
  EXPECT_FALSE(form.Add2ColumMinValueEdit->isEnabled());
  EXPECT_FALSE(form.SecondColumn->isEnabled());
  form.MultiColumnBox->setChecked(true);
  EXPECT_TRUE(form.SecondColumn->isEnabled());
  // Column 4 holds 5, 6 and 9, so the next refresh must give 5 and 9.
  form.SecondColumn->setValue(4);
  form.FormShow();
  EXPECT_EQ(form.Add2ColumMinValueEdit->text(), "5");
  EXPECT_EQ(form.Add2ColumMaxValueEdit->text(), "9");

  // Closing stores the boxes and the edits; the next showing brings the data's range back.
  form.show();
  form.Add2ColumOverlayBool->setChecked(false);
  form.Add2ColumManualScaling->setChecked(true);
  form.Add2ColumFlipYAxisCheck->setChecked(false);
  form.Add2ColumMinValueEdit->setText("-1");
  form.Add2ColumMaxValueEdit->setText("2.5");
  form.close();
  EXPECT_FALSE(TwoColumnData.Overlay);
  EXPECT_TRUE(TwoColumnData.ManualScaling);
  EXPECT_FALSE(TwoColumnData.FlipY);
  EXPECT_EQ(TwoColumnData.MinValue, -1);
  EXPECT_EQ(TwoColumnData.MaxValue, 2.5);
  form.show();
  EXPECT_FALSE(form.Add2ColumOverlayBool->isChecked());
  EXPECT_TRUE(form.Add2ColumManualScaling->isChecked());
  EXPECT_EQ(form.Add2ColumMaxValueEdit->text(), "9");
  // Text that is no number is reported and not stored. The maximum ends as 9, the data's own from
  // column 4, and not as the 2.5 stored by the first closing.
  form.Add2ColumMaxValueEdit->setText("abc");
  form.close();
  EXPECT_EQ(TwoColumnData.MaxValue, 9);
  EXPECT_EQ(prompter_.LastMessageText(), "'abc' is not a valid floating point value");
}

TEST_F(DataAnalysisTwoColumnTest, DialogSizesTheStripAndFitsTheScreen) {
  TAdditional2ColumDataForm& form = Form();
  TwoColumnData.FileName = data_;
  form.show();
  platform::testsupport::ExpectFitsWithWholeCaptions(form);
  platform::testsupport::ExpectPlacedOnScreen(form);
  // The spin box acts on the strip at once, without the "show" button, and a height of 0 is
  // accepted.
  form.Add2ColumVerticalSizeSpinEdit->setValue(0);
  EXPECT_EQ(window_.Add2ColumData->height(), 0);
  form.Add2ColumVerticalSizeSpinEdit->setValue(70);
  form.Add2ColumDataShowe->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(window_.Add2ColumData->height(), 70);
  // Strip and picture are as wide as the image of window 1, so that a position has the same x in
  // both.
  EXPECT_EQ(window_.Add2ColumData->width(), window_.Images[1]->width());
  EXPECT_EQ(window_.Add2ColumData->Picture().Width(), window_.Images[1]->width());
}

TEST_F(DataAnalysisTwoColumnTest, ViewItemShowsTheStripExactlyWhenCheckedAndNotOverlaid) {
  // Taken before the strip appears, to prove later that hiding it moves the image back to exactly
  // this place.
  const int imageTop = window_.Images[1]->y();
  ShowData(data_, false);
  const platform::FileDialogRequest& dialog = prompter_.FileDialogs().back();
  EXPECT_EQ(dialog.folder, folder_ / "proj/ASCII/");
  EXPECT_EQ(dialog.filter, "all data (*.*)|*.*");
  EXPECT_EQ(TwoColumnData.FileName, data_);
  ASSERT_TRUE(window_.add2columdata1->isChecked());
  ASSERT_FALSE(window_.Add2ColumData->isHidden());
  EXPECT_EQ(window_.Add2ColumData->height(), 50);
  EXPECT_GE(window_.Images[1]->y(), imageTop + 50);  // the windows make room for the strip
  EXPECT_LE(window_.Add2ColumData->geometry().bottom(), window_.Images[1]->y());
  EXPECT_GT(CountPixels(window_.Add2ColumData->Picture().Image(), kCurve), 20);
  // Without the overlay the curve must stay out of the section itself.
  EXPECT_EQ(CountPixels(Picture(1), kCurve), 0);

  // No file or dialog answer is prepared here, as unchecking asks for neither.
  window_.add2columdata1->trigger();  // unchecked: no strip
  EXPECT_FALSE(window_.add2columdata1->isChecked());
  EXPECT_TRUE(window_.Add2ColumData->isHidden());
  EXPECT_EQ(window_.Images[1]->y(), imageTop);

  ShowData(data_, true);  // overlaid: no strip, the curve over window 1
  EXPECT_TRUE(window_.Add2ColumData->isHidden());
  EXPECT_GT(CountPixels(Picture(1), kCurve), 20);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

// Adds four picks of equal velocity and a strip with a known scale, so that a test can turn a
// position and a value into a click.
class DataAnalysisPickVelocityTest : public DataAnalysisTwoColumnTest {
 protected:
  void SetUp() override {
    DataAnalysisTwoColumnTest::SetUp();
    window_.SpeedPick->setChecked(true);
    picks::PickSetGlobals& p = picks::PickSets;
    // Cleared after the pick mode is switched on, so the list holds exactly the four picks added
    // below.
    p.ActLineGraph.LineGraphValues.clear();
    for (const double distance : {2.0, 6.0, 10.0, 14.0}) {
      picks::LineGraphValueRecord pick;
      pick.Distance = distance;
      pick.Velocity = 0.1F;
      p.ActLineGraph.LineGraphValues.push_back(pick);
    }
    // The count is kept apart from the vector and has to be set to its size by hand.
    p.ActLineGraphPointCount = 4;
    velocities_ = folder_.Write("proj/ASCII/vel.txt", "0 0.1\n19 0.1\n");
    ShowData(velocities_, false);
    // Set after ShowData, because closing the options dialog stores its own boxes and edits over
    // these fields.
    TwoColumnData.ManualScaling = true;
    TwoColumnData.MinValue = 0;
    TwoColumnData.MaxValue = 1;
    TwoColumnData.FlipY = false;
  }
  // The strip pixel of a position and value.
  QPoint StripPixel(double position, double value) const {
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    const plot::SectionWindowState& w = AnalysisWindow.Win[1];
    const double width = window_.Images[1]->width() - g.PlotMarginLeft - g.PlotMarginRight;
    const double height = window_.Add2ColumData->height() - 8;
    return {static_cast<int>(
                std::lround(g.PlotMarginLeft + (position - w.ShownXMin) * width / (w.ShownXMax - w.ShownXMin))),
            static_cast<int>(std::lround(4 + value * height))};
  }
  // Calls the strip's mouse handler directly with pixels relative to the strip, so no real mouse
  // event is needed.
  void Click(double position, double value) {
    const QPoint p = StripPixel(position, value);
    window_.Add2ColumDataMouseDown(p.x(), p.y());
  }
  std::string velocities_;
};

TEST_F(DataAnalysisPickVelocityTest, TwoClicksLeftToRightRewriteTheFileFromThePicks) {
  window_.InterpolatePickVelocities->setChecked(true);
  Click(4, 0.2);
  // The first click just sets the start point and the mode stays on; the second one completes the
  // line and switches it off.
  EXPECT_TRUE(window_.InterpolatePickVelocities->isChecked());
  Click(12, 0.6);
  EXPECT_FALSE(window_.InterpolatePickVelocities->isChecked());
  std::istringstream lines(Contents(velocities_));
  const std::vector<double> distances = {2, 6, 10, 14};
  std::string line;
  for (size_t i = 0; i < distances.size(); ++i) {
    ASSERT_TRUE(std::getline(lines, line));
    ASSERT_EQ(line.size(), 48U) << line;  // two 23-character reals, a blank and CR
    EXPECT_EQ(line.substr(0, 23), shell::ScientificField(distances[i], 14));
    // The first real takes characters 0 to 22 and the blank is 23, so the velocity starts at 24.
    const double velocity = std::stod(line.substr(24, 23));
    // The clicks land on whole pixels: the line through them is close to 0.2 at 4 m, 0.6 at 12 m.
    const double expected = distances[i] < 4 || distances[i] > 12 ? 0.1 : 0.2 + (distances[i] - 4) * 0.05;
    // The picks at 6 m and 10 m lie between the clicks and get about 0.3 and 0.5, while those at 2
    // m and 14 m keep 0.1. One pixel of the strip is 1/42, about 0.024, so rounding a click shifts
    // its value by up to 0.012, well within the tolerance.
    EXPECT_NEAR(velocity, expected, 0.03) << distances[i];
  }
  // Four picks give four lines: the two rows the file had before, at 0 and 19, are replaced and
  // not kept.
  EXPECT_FALSE(std::getline(lines, line));
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(DataAnalysisPickVelocityTest, RightToLeftEqualValuesOrAutomaticRangeChangeNothing) {
  const std::string before = Contents(velocities_);
  struct Case {
    double fromPosition, fromValue, toPosition, toValue;
    bool manual;
  };
  // Each case breaks one condition and keeps the others: the first goes from 12 m back to 4 m, the
  // second has 0.5 at both ends, the third has manual scaling off.
  for (const Case& c : std::vector<Case>{{12, 0.2, 4, 0.6, true}, {4, 0.5, 12, 0.5, true}, {4, 0.2, 12, 0.6, false}}) {
    TwoColumnData.ManualScaling = c.manual;
    // Ticked anew for each case, since a completed pair of clicks can switch the mode off.
    window_.InterpolatePickVelocities->setChecked(true);
    Click(c.fromPosition, c.fromValue);
    Click(c.toPosition, c.toValue);
    EXPECT_EQ(Contents(velocities_), before);
    // The pick at 6 m lies between the clicks in each case. Had the line been applied, it would
    // have become about 0.5, 0.5 or 0.3.
    EXPECT_FLOAT_EQ(picks::PickSets.ActLineGraph.LineGraphValues[1].Velocity, 0.1F);
  }
}

// Adds ten picks, on every second trace, whose velocity is left unset, so that the values checked
// later must come from the computation.
class DataAnalysisMultiOffsetTest : public DataAnalysisTwoColumnTest {
 protected:
  void SetUp() override {
    DataAnalysisTwoColumnTest::SetUp();
    window_.SpeedPick->setChecked(true);
    picks::PickSetGlobals& p = picks::PickSets;
    p.ActLineGraph.LineGraphValues.clear();
    for (int32_t t = 1; t <= 20; t += 2) {
      picks::LineGraphValueRecord pick;
      pick.TraceNumber = t;
      // Traces count from 1 and lie 1 m apart from position 0, so trace 19 is at 18 m.
      pick.Distance = t - 1;
      pick.Time = 10;
      pick.Amplitude = 1;
      p.ActLineGraph.LineGraphValues.push_back(pick);
    }
    p.ActLineGraphPointCount = static_cast<int32_t>(p.ActLineGraph.LineGraphValues.size());
  }
  // A multi-offset profile in PROCDATA with offset 2 m whose traces peak at the arrival of a
  // velocity of 0.1 m/ns (t0 10 ns): sqrt(100 + 400) ns, sample 23 of 1 ns.
  std::string MultiOffsetProfile(const std::string& name) {
    // Writing the profile goes through the shared file header, so its dimensions and offset are
    // set before WriteProfile.
    shell::SetFileHeaderDefaults();
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.SRDistance = 2;
    const std::string path =
        WriteProfile("proj/PROCDATA/" + name, {.traces = 20, .samples = 40},
                     [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) { s[23] = 500; });
    // Reads the header of the open profile back, as the shared one now describes the file just
    // written.
    shell::ReadListedFileHeader(1);
    return path;
  }
};

TEST_F(DataAnalysisMultiOffsetTest, StartWithTwoFilesShowsTheVelocitiesInTheStrip) {
  window_.PickMultiOffset->setChecked(true);
  EXPECT_FALSE(window_.PickPanel7->isHidden());
  EXPECT_EQ(window_.PickMultiOffsetMinVelocity->text(), "0.1");
  // The pick panel grows by the row of its controls, each caption whole, and the window stays on
  // the screen.
  EXPECT_GE(window_.Images[1]->y(), window_.PickPanel7->mapTo(&window_, QPoint(0, window_.PickPanel7->height())).y());
  for (const std::string& cut : platform::testsupport::CutCaptions(*window_.PickPanel)) ADD_FAILURE() << cut;
  platform::testsupport::ExpectPlacedOnScreen(window_);
  // Building this list also writes both files, so they exist before the button asks for them.
  prompter_.QueueOpenFiles({MultiOffsetProfile("mo1.00T"), MultiOffsetProfile("MO2.00T")});
  window_.PickMultiOffsetFiles->click();
  const platform::FileDialogRequest& dialog = prompter_.FileDialogs().back();
  EXPECT_EQ(dialog.folder, folder_ / "proj/PROCDATA/");
  EXPECT_EQ(dialog.filter, "multi offset data files (*.??T)|*.??T");
  ASSERT_EQ(window_.MultiOffsetFilesListBox->count(), 2);
  EXPECT_EQ(window_.MultiOffsetFilesListBox->item(0)->text(), "MO1.00T");
  // The names are taken from PROCDATA as listed: the lower-case file is found by its name.
  window_.PickMultiOffsetMinVelocity->setText("0.05");
  // The limits 0.05 and 0.15 put the true velocity of 0.1 inside the search range; the default
  // minimum of 0.1 would have put it on the edge.
  window_.PickMultiOffsetMaxVelocity->setText("0.15");
  HandleNextModalDialog([](QWidget* dialog) {
    auto* form = static_cast<TAdditional2ColumDataForm*>(dialog);
    // The overlay has to be off, or the strip checked below would stay hidden.
    form->Add2ColumOverlayBool->setChecked(false);
    form->Add2ColumVerticalSizeSpinEdit->setValue(60);
    form->Add2ColumDataShowe->click();
  });
  window_.PickMultiOffsetStart->click();
  // The computed velocities go through this project file, which becomes the current two-column
  // data, so the View item's file dialog is not needed.
  EXPECT_EQ(TwoColumnData.FileName, folder_ / "proj/DUMMY.DAT");
  for (const picks::LineGraphValueRecord& pick : picks::PickSets.ActLineGraph.LineGraphValues) {
    EXPECT_NEAR(pick.Velocity, 0.1, 0.005) << pick.Distance;
  }
  EXPECT_TRUE(window_.add2columdata1->isChecked());
  ASSERT_FALSE(window_.Add2ColumData->isHidden());
  EXPECT_EQ(window_.Add2ColumData->height(), 60);
  EXPECT_GT(CountPixels(window_.Add2ColumData->Picture().Image(), kCurve), 20);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(DataAnalysisMultiOffsetTest, ANonNumberComputesNothingAndNoFilesStillShowTheData) {
  window_.PickMultiOffset->setChecked(true);
  // Added to the list directly, which stands in for choosing the file in the dialog.
  window_.MultiOffsetFilesListBox->addItem(QStringLiteral("MO1.00T"));
  MultiOffsetProfile("MO1.00T");
  window_.PickMultiOffsetMinVelocity->setText("abc");
  // No dialog handler is prepared: the bad number must end the start before the options dialog
  // opens.
  window_.PickMultiOffsetStart->click();
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"'abc' is not a valid floating point value"});
  EXPECT_FALSE(window_.add2columdata1->isChecked());
  EXPECT_FALSE(platform::FileExists(folder_ / "proj/DUMMY.DAT"));

  // Without files nothing is computed, but the data are shown and the window replotted.
  window_.MultiOffsetFilesListBox->clear();
  window_.PickMultiOffsetMinVelocity->setText("0.05");
  // Closing the dialog without "show" does not cancel the display: the View item is checked all
  // the same.
  HandleNextModalDialog([](QWidget* dialog) { dialog->close(); });
  window_.PickMultiOffsetStart->click();
  EXPECT_TRUE(window_.add2columdata1->isChecked());
  EXPECT_FALSE(platform::FileExists(folder_ / "proj/DUMMY.DAT"));
  // DUMMY.DAT has not been written, so showing the data ends in this message.
  EXPECT_EQ(prompter_.LastMessageText(), "error during assignment of file " + folder_ / "proj/DUMMY.DAT");
}

// With "long offs.approx." and a heterogeneity of 10 % the moveout of the arrival at sqrt(500) ns,
// 2 m away, is smaller than the hyperbola's: a slower velocity than the plain 0.1 m/ns fits it.
TEST_F(DataAnalysisMultiOffsetTest, TheLongOffsetApproximationReachesTheFitWithItsHeterogeneity) {
  window_.PickMultiOffset->setChecked(true);
  EXPECT_FALSE(window_.SemblanceHeterCorrFactor->isEnabled());
  window_.SemblanceHeterCorr->setChecked(true);
  EXPECT_TRUE(window_.SemblanceHeterCorrFactor->isEnabled());
  EXPECT_TRUE(window_.SemblanceHeterCorrFactorLabel->isEnabled());
  window_.SemblanceHeterCorrFactor->setText(QStringLiteral("10"));
  MultiOffsetProfile("MO1.00T");
  window_.MultiOffsetFilesListBox->addItem(QStringLiteral("MO1.00T"));
  window_.PickMultiOffsetMinVelocity->setText("0.05");
  window_.PickMultiOffsetMaxVelocity->setText("0.15");
  // The strip is of no interest here, so the dialog is just closed to let the start finish.
  HandleNextModalDialog([](QWidget* dialog) { dialog->close(); });
  window_.PickMultiOffsetStart->click();
  for (const picks::LineGraphValueRecord& pick : picks::PickSets.ActLineGraph.LineGraphValues) {
    // Both bounds exclude a wrong result. The plain fit gives 0.1 within 0.005 and would exceed
    // 0.08, and a search stuck at its lower limit of 0.05 would stay under 0.06.
    EXPECT_LT(pick.Velocity, 0.08) << pick.Distance;
    EXPECT_GT(pick.Velocity, 0.06) << pick.Distance;
  }

  // The heterogeneity is checked like the velocity limits: text that is no number is reported, and
  // no dialog handler is prepared for this start.
  window_.SemblanceHeterCorrFactor->setText(QStringLiteral("ten"));
  window_.PickMultiOffsetStart->click();
  EXPECT_EQ(prompter_.LastMessageText(), "'ten' is not a valid floating point value");
}

}  // namespace
}  // namespace analysis
