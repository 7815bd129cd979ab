// The modelling window's "adapt reflector" in the running program: the actual layer fitted to
// data travel times by repeated ray runs, reported in ADAPTATION.REP; and the reflection options
// and Edit-menu commands around it.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/ModellingProgramTest.h"
#include "modelling/FDParameters.h"
#include "modelling/ModellingState.h"
#include "modelling/RayTracingRecord.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/forms/ModelPixels.h"
#include "modelling/forms/ModellingForm.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

// Fits layer 2 to travel times that the program itself has calculated. Open builds a model with
// the true boundary, TraceDataOfTrueModel turns its calculated picks into the data set,
// SetFlatLayer moves the boundary away, and a click on the adaptation button has to bring it back.
// That order matters: once the boundary is moved, the true times can no longer be traced. The
// outcome is read from the layer points, the red line in the picture and the report file. The
// later tests use the same window for edit commands, shot highlighting and the projection of the
// travel times.
class ModellingReflectorAdaptationProgramTest : public ModellingProgramTest {
 protected:
  // The window from the main window's "modelling" with the seismic model M of 0..40 x 0..20:
  // 1000 m/s above a flat boundary at `depth`, 2000 m/s below; reflections of the actual layer 2
  // alone from a shot at x 20 to receivers along the surface, rastered for every run.
  modelling::TModellingForm& Open(float depth) {
    modelling::TModellingForm& w = OpenModellingInProject();
    modelling::TModelRecord& m = *modelling::ModelData;
    m.XMax = 40;
    m.ZMax = 20;
    m.ModelType = 10;
    SetFlatLayer(depth);
    modelling::ModelPlotState& v = modelling::ModelPlot;
    v.ModelXMin = v.PlotXMin = 0;
    v.ModelXMax = v.PlotXMax = 40;
    v.ModelZMin = v.PlotZMin = 0;
    v.ModelZMax = v.PlotZMax = 20;
    modelling::ModelView.ModelParameters = false;  // no labels over the layer lines
    modelling::InitFDParameters(modelling::FDParameters);
    // Set after the defaults are filled in, which would otherwise replace it.
    modelling::FDParameters.DeltaX = 0.5F;
    w.RayButton->click();
    w.RayTracingType->setCurrentIndex(modelling::FDVidaleTracing);
    // The panels are refreshed before the edits are written, so the refresh cannot replace the
    // texts.
    w.ActualizeParameterPanels();
    w.RayDXEdit->setText(QStringLiteral("0.5"));
    w.RaySourceXEdit->setText(QStringLiteral("20"));
    w.RayRecXSEdit->setText(QStringLiteral("0"));
    w.RayRecXEEdit->setText(QStringLiteral("40"));
    w.FileNameEdit->setText(QStringLiteral("M"));
    w.RayFileNameEdit->setText(QStringLiteral("R1"));
    w.RayCheckRaster->setChecked(true);
    w.CalcRaysCheck->setChecked(false);  // no rays over the layer lines
    // A click is used because setChecked does not send the clicked signal, and the options depend
    // on one another through their handlers. The box has to be off before this line, as a click
    // toggles it.
    w.Reflections_check->click();
    // The state is asked first, since a click on a box that is already right would turn it over.
    if (w.Refractions_check->isChecked()) w.Refractions_check->click();
    if (!w.ReflectionsActLayer->isChecked()) w.ReflectionsActLayer->click();
    // Set after the option clicks, so their handlers cannot leave another layer as the actual one.
    modelling::ActLayer = 2;
    QApplication::processEvents();
    return w;
  }

  // Puts both layers back to two points each, so points added by an adaptation are dropped as
  // well. At 1000 m/s the echo straight below the source takes 22 ms from depth 11 and 20 ms from
  // depth 10, which is the difference the adaptation works with.
  static void SetFlatLayer(float depth) {
    modelling::TModelRecord& m = *modelling::ModelData;
    for (int layer = 1; layer <= 2; ++layer) {
      modelling::TLayerRecord& l = m.Layers[layer];
      l.NumberOfPoints = 2;
      for (int i = 1; i <= 2; ++i) {
        l.Points[i].X = i == 1 ? 0.0F : 40.0F;
        l.Points[i].Z = layer == 1 ? 0.0F : depth;
        l.Points[i].Par[1] = layer == 1 ? 1000.0F : 2000.0F;
        l.Points[i].Par[2] = layer == 1 ? 500.0F : 1000.0F;
        l.Points[i].Par[3] = 2;
      }
    }
  }

  // Takes absolute deviations so that errors up and down cannot cancel: points at 10.5 and 11.5
  // against depth 11 give 0.5, not 0.
  static double MeanMisfitOfLayer2(double depth) {
    const modelling::TLayerRecord& l = modelling::ModelData->Layers[2];
    double sum = 0;
    for (int i = 1; i <= l.NumberOfPoints; ++i) sum += std::abs(l.Points[i].Z - depth);
    return sum / l.NumberOfPoints;
  }

  // The mean row of the actual layer's red line in the model picture's column at x 20.
  static double RedRowAtCentre(modelling::TModellingForm& w) {
    const QImage image = w.Image1->Picture().Image();
    const modelling::ModelMargins margins = modelling::ModelPictureMargins();
    // The column comes from the window's own conversion of model to pixels, so it follows the
    // present plot range and window size.
    const int column = modelling::ModelPixel(20, 0, margins.Left, margins.Top).x;
    double sum = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      // Sums the rows of pure red pixels; a line covering rows 99 to 101 gives 100. Rows count
      // downwards, so a larger result means a deeper line.
      if ((image.pixel(column, y) & 0xFFFFFF) == 0xFF0000) sum += y, ++n;
    }
    // No red pixel gives -1, which a caller can tell from a real row.
    return n > 0 ? sum / n : -1;
  }

  // The data travel times: a ray run of the true model's reflections, as a data set.
  void TraceDataOfTrueModel(modelling::TModellingForm& w) {
    // Uses the reflections of the boundary as it stands, so this must run before SetFlatLayer
    // moves it.
    w.StartRayButton->click();
    ASSERT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
    ASSERT_GT(sets.CalcTravelTimeCount, 20);
    // Data and calculated picks are now equal, which makes the traced depth the right answer of
    // the adaptation. The count is kept apart from the picks and has to be copied too.
    sets.DataTravelTimes = sets.CalcTravelTimes;
    sets.DataTravelTimeCount = sets.CalcTravelTimeCount;
  }

  // Splits the report into its fixed records of 82 bytes: 80 characters filled with blanks, then
  // carriage return and line feed. A report of 164 bytes gives two lines.
  std::vector<std::string> ReportLines() {
    const std::string report = project_.Read("MODEL/ADAPTATION.REP");
    EXPECT_EQ(report.size() % 82, 0U);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at + 82 <= report.size(); at += 82) {
      EXPECT_EQ(report.substr(at + 80, 2), "\r\n");
      std::string line = report.substr(at, 80);
      // Cuts the filling blanks. In a blank line the search returns npos, and npos + 1 wraps to 0,
      // so the whole line is erased and an empty string remains.
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(ModellingReflectorAdaptationProgramTest, FiveIterationsBringTheReflectorToTheDataAndReportEach) {
  modelling::TModellingForm& w = Open(11);
  TraceDataOfTrueModel(w);
  // The boundary starts one metre above the one the data came from, so the misfit before the
  // adaptation is 1.0.
  SetFlatLayer(10);
  w.RayOutputType->setCurrentText(QStringLiteral("data traveltimes"));
  w.ActualizeParameterPanels();
  // The handler is called directly to work out again which buttons are enabled, without toggling
  // the box.
  w.Reflections_checkClick();
  ASSERT_TRUE(w.AdaptActualReflector->isEnabled());
  // Redrawn with the moved boundary, so the row measured next belongs to depth 10.
  w.RedrawModel(false, true, false, true);
  const double rowBefore = RedRowAtCentre(w);
  ASSERT_GT(rowBefore, 0);

  // The click below asks for the number of iterations while it runs, so the answer has to be
  // waiting.
  prompter_.QueueText("5");
  w.AdaptActualReflector->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(prompter_.TextPrompts(), (std::vector<std::string>{"enter the number of iterations"}));
  EXPECT_TRUE(w.AdaptActualReflector->isChecked()) << "the button stays down";
  EXPECT_FALSE(modelling::AdaptationRunning);
  // At least half of the starting error of 1.0 must be gone.
  EXPECT_LE(MeanMisfitOfLayer2(11), 0.5);
  // No fitted point may lie below the bottom of the model at 20.
  for (int i = 1; i <= modelling::ModelData->Layers[2].NumberOfPoints; ++i) {
    EXPECT_LE(modelling::ModelData->Layers[2].Points[i].Z, 20.0F);
  }

  const std::vector<std::string> lines = ReportLines();
  ASSERT_GT(lines.size(), 10U);
  EXPECT_EQ(lines[0], "Report for the adaption of the reflections from layer number 2");
  int blocks = 0;
  for (const std::string& line : lines) blocks += line.starts_with("iteration ");
  // The trailing blank in the searched text keeps other lines that begin with the same word out of
  // the count.
  EXPECT_GE(blocks, 5);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "position   coverage"), lines.end());
  // Below the list's title line.
  ASSERT_EQ(w.ListBox1->count(), static_cast<int>(lines.size()) + 1);
  EXPECT_TRUE(w.ListBox1->isVisible());
  EXPECT_EQ(w.ListBox1->item(1)->text().trimmed().toStdString(), lines[0]);

  // Depth 11 lies lower in the picture than depth 10, so the row number must have grown.
  EXPECT_GT(RedRowAtCentre(w), rowBefore) << "the redrawn reflector lies lower";
  platform::testsupport::ExpectPlacedOnScreen(w);

  // Released, the button only redraws.
  const std::string report = project_.Read("MODEL/ADAPTATION.REP");
  // The button is still down, so this click releases it. An unchanged report shows that no new
  // adaptation ran.
  w.AdaptActualReflector->click();
  EXPECT_FALSE(w.AdaptActualReflector->isChecked());
  EXPECT_EQ(project_.Read("MODEL/ADAPTATION.REP"), report);
}

TEST_F(ModellingReflectorAdaptationProgramTest, OneIterationTracesOnceAndEndsWithTheCoverageTable) {
  modelling::TModellingForm& w = Open(11);
  TraceDataOfTrueModel(w);
  SetFlatLayer(10);
  w.RayOutputType->setCurrentText(QStringLiteral("data traveltimes"));
  w.ActualizeParameterPanels();
  w.Reflections_checkClick();
  prompter_.QueueText("1");
  w.AdaptActualReflector->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const std::vector<std::string> lines = ReportLines();
  // Guards the fixed indices below and the subtraction of 8, which is unsigned and would wrap on a
  // shorter report.
  ASSERT_GT(lines.size(), 8U);
  EXPECT_EQ(lines[2], "iteration 1");
  EXPECT_EQ(lines[7], "position   coverage");
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("iteration"); }),
            1);
  // One line per reflection position 2..n.
  EXPECT_EQ(lines.size() - 8, w.ReflectionPoints.size() - 1);
  // One step need not reach the depth, but it must end closer than the starting distance of 1.0.
  EXPECT_LT(MeanMisfitOfLayer2(11), 1.0);
}

TEST_F(ModellingReflectorAdaptationProgramTest, RefusalsAndAnEmptyAnswerLeaveTheReflector) {
  modelling::TModellingForm& w = Open(10);
  // Every check fails: "single shot", no data, and an increment of 0 is refused by the ray check
  // first, so only the first two are seen here with a valid increment.
  w.AdaptActualReflector->click();
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{"calculate must be set to data traveltimes", "no data traveltimes loaded"}));
  EXPECT_FALSE(w.AdaptActualReflector->isChecked());
  EXPECT_FALSE(platform::FileExists(project_ / "MODEL/ADAPTATION.REP"));

  // The two refusals are removed because TraceDataOfTrueModel expects a prompter without messages.
  prompter_.Clear();
  TraceDataOfTrueModel(w);
  w.RayOutputType->setCurrentText(QStringLiteral("data traveltimes"));
  w.ActualizeParameterPanels();
  w.Reflections_checkClick();
  // The first case is a prompt without an answer, the second one answered with empty text. Either
  // way the report holds just its title and the layer keeps its exact depth.
  for (const std::optional<std::string>& answer : {std::optional<std::string>(), std::optional<std::string>("")}) {
    prompter_.QueueText(answer);
    // An earlier click may have left the button down, and the next would then release it. Setting
    // it up first makes each click start an adaptation.
    w.AdaptActualReflector->setChecked(false);
    w.AdaptActualReflector->click();
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{"Report for the adaption of the reflections from layer number 2"}));
    EXPECT_EQ(MeanMisfitOfLayer2(10), 0.0);
  }
  // Text that is not a number is answered with a message, unlike the empty answer, and the layer
  // again stays where it was.
  prompter_.QueueText("five");
  w.AdaptActualReflector->setChecked(false);
  w.AdaptActualReflector->click();
  EXPECT_EQ(prompter_.LastMessageText(), "'five' is not a valid integer value");
  EXPECT_EQ(MeanMisfitOfLayer2(10), 0.0);
}

TEST_F(ModellingReflectorAdaptationProgramTest, TheReflectionOptionsEnableTheAdaptationOnlyForTheActualLayerAlone) {
  modelling::TModellingForm& w = Open(10);
  EXPECT_TRUE(w.AdaptActualReflector->isEnabled());
  EXPECT_EQ(w.Smooth_RayCheck->text().toStdString(), "high resol.");
  EXPECT_TRUE(w.RayPodvin->isChecked());
  // Each option is switched on its own and then switched back, so every disabled state can be
  // traced to one cause.
  w.Refractions_check->click();
  EXPECT_FALSE(w.AdaptActualReflector->isEnabled());
  w.Refractions_check->click();
  w.ReflectionsActLayer->click();
  EXPECT_FALSE(w.AdaptActualReflector->isEnabled());
  w.ReflectionsActLayer->click();
  w.Reflections_check->click();
  EXPECT_FALSE(w.AdaptActualReflector->isEnabled());
  // Asks whether the box itself is shown within the window, which does not depend on the window
  // being on the screen.
  EXPECT_FALSE(w.Refractions_check->isVisibleTo(&w));
  EXPECT_EQ(w.Smooth_RayCheck->text().toStdString(), "smooth rays");

  w.RayOutputType->setCurrentText(QStringLiteral("exploding reflector"));
  // Refractions are switched on against the mode so that the handler has something to correct: an
  // exploding reflector needs reflections and takes no refractions.
  w.Refractions_check->setChecked(true);
  w.Reflections_checkClick();
  EXPECT_TRUE(w.Reflections_check->isChecked());
  EXPECT_FALSE(w.Refractions_check->isChecked());
}

TEST_F(ModellingReflectorAdaptationProgramTest, FlipAndCoordinateExchangeOfTheEditMenuUndoThemselves) {
  modelling::TModellingForm& w = Open(10);
  modelling::TLayerRecord& l = modelling::ModelData->Layers[2];
  l.Points[1].X = 10;
  auto* flip = w.findChild<QAction*>(QStringLiteral("flipmodel1"));
  ASSERT_NE(flip, nullptr);
  ASSERT_TRUE(flip->isEnabled());
  // Mirrored in 0..40 and sorted again by x.
  flip->trigger();
  // Each x becomes 40 - x: 10 and 40 turn into 30 and 0, and sorting makes that 0 and 30. The
  // second flip gives 40 and 10, sorted back to 10 and 40.
  EXPECT_EQ(l.Points[1].X, 0.0F);
  EXPECT_EQ(l.Points[2].X, 30.0F);
  flip->trigger();
  EXPECT_EQ(l.Points[1].X, 10.0F);
  EXPECT_EQ(l.Points[2].X, 40.0F);

  modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
  picks::LineGraphValueRecord p{};
  // Values that are easily changed by rounding, among them a very small one. The exchange must
  // move them unchanged, so the comparisons below are exact.
  p.SourceX = 1.1, p.SourceY = -2.7, p.ReceiverX = 1e-7, p.ReceiverY = 3.3;
  sets.DataTravelTimes.LineGraphValues = {p, p};
  sets.DataTravelTimeCount = 2;
  auto* exchange = w.findChild<QAction*>(QStringLiteral("exchangexy1"));
  ASSERT_NE(exchange, nullptr);
  exchange->trigger();
  // The second pick is checked after the first exchange and the first pick after the second, so
  // both entries of the set are covered.
  EXPECT_EQ(static_cast<double>(sets.DataTravelTimes.LineGraphValues[1].SourceX), -2.7);
  EXPECT_EQ(static_cast<double>(sets.DataTravelTimes.LineGraphValues[1].ReceiverY), 1e-7);
  exchange->trigger();
  EXPECT_EQ(static_cast<double>(sets.DataTravelTimes.LineGraphValues[0].SourceX), 1.1);
  EXPECT_EQ(static_cast<double>(sets.DataTravelTimes.LineGraphValues[0].SourceY), -2.7);
  EXPECT_EQ(static_cast<double>(sets.DataTravelTimes.LineGraphValues[0].ReceiverX), 1e-7);
  EXPECT_EQ(static_cast<double>(sets.DataTravelTimes.LineGraphValues[0].ReceiverY), 3.3);
}

TEST_F(ModellingReflectorAdaptationProgramTest, OneToOneNarrowsTheWindowByWhatTheCoarserDepthScaleLeavesUnused) {
  modelling::TModellingForm& w = Open(10);
  w.resize(1000, 700);
  QApplication::processEvents();
  modelling::ModelPlotState& v = modelling::ModelPlot;
  // The plot has to be wide enough for a quarter of its width to be a noticeable change.
  ASSERT_GT(v.PlotAreaWidth, 100);
  const QSize before = w.size();
  v.PlotZScale = v.PlotXScale;
  w.DistortionFree->click();
  EXPECT_EQ(w.size(), before) << "equal scales change nothing";

  v.PlotZScale = 4 * v.PlotXScale;
  // The width is kept before the click, as the resize that follows changes it.
  const int plotWidth = v.PlotAreaWidth;
  w.DistortionFree->click();
  QApplication::processEvents();
  // With a depth scale four times as coarse, a quarter of the width is enough: a plot 800 pixels
  // wide needs 200, so the window gives up 600.
  EXPECT_EQ(w.width(), before.width() - (plotWidth - static_cast<int>(std::nearbyint(plotWidth / 4.0))));
  EXPECT_EQ(w.height(), before.height());
  platform::testsupport::ExpectPlacedOnScreen(w);
}

TEST_F(ModellingReflectorAdaptationProgramTest, EditOptionsCaptionTheirAmountsAndSortOrdersTheLayersByDepth) {
  modelling::TModellingForm& w = Open(10);
  // Finds the caption through the label's buddy, the edit it belongs to, so no label names are
  // needed. An edit without such a label gives an empty string, which fails the comparison.
  const auto labelOf = [&w](const QLineEdit* edit) {
    for (QLabel* label : w.EditPanel->findChildren<QLabel*>()) {
      if (label->buddy() == edit) return label->text().toStdString();
    }
    return std::string();
  };
  // One edit option by its index in the list, with the captions its two amount fields must take
  // and whether the second one can be filled in.
  struct Case {
    int item;
    const char* amount;
    const char* xSize;
    bool xSizeEnabled;
  };
  for (const Case& c : {Case{6, "zsize", "xsize", true}, Case{7, "order", "points", true}, Case{2, "amount", "points", false}}) {
    SCOPED_TRACE(c.item);
    w.EditOptionBox->setCurrentIndex(c.item);
    // Called directly after the selection so that the captions follow the new option.
    w.EditGroupBoxClick();
    EXPECT_EQ(labelOf(w.AmountEdit), c.amount);
    EXPECT_EQ(labelOf(w.RandomizeXSizeEdit), c.xSize);
    EXPECT_EQ(w.RandomizeXSizeEdit->isEnabled(), c.xSizeEnabled);
  }
  EXPECT_EQ(w.AmountEdit->text().toStdString(), "8");
  EXPECT_EQ(w.RandomizeXSizeEdit->text().toStdString(), "100");

  modelling::TLayerRecord& third = modelling::ModelData->Layers[3];
  // Layer 3 starts as a copy of layer 2 and is then raised to depth 5, above the 10 of layer 2.
  // Sorting has to exchange the two.
  third = modelling::ModelData->Layers[2];
  for (int i = 1; i <= 2; ++i) third.Points[i].Z = 5;
  ASSERT_NE(w.SoftAfterDepthsButton, nullptr);
  w.SoftAfterDepthsButton->click();
  EXPECT_EQ(modelling::ModelData->Layers[2].Points[1].Z, 5.0F);
  EXPECT_EQ(modelling::ModelData->Layers[3].Points[1].Z, 10.0F);
}

TEST_F(ModellingReflectorAdaptationProgramTest, DifferencesOverAllCoordinatesOfferTheRaySpacingFirst) {
  modelling::TModellingForm& w = Open(10);
  modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
  picks::LineGraphValueRecord data{};
  data.SourceX = 1, data.ReceiverX = 3, data.ReceiverY = 0.2, data.Time = 10, data.ProfileNumber = 1;
  picks::LineGraphValueRecord calculated = data;
  // Everything but the time is equal, so the two picks match in all coordinates and differ by 2.
  calculated.Time = 12;
  sets.DataTravelTimes.LineGraphValues = {data};
  sets.CalcTravelTimes.LineGraphValues = {calculated};
  sets.DataTravelTimeCount = sets.CalcTravelTimeCount = 1;
  // Takes the 0.5 from the edit into the ray record, from which the question gets its suggested
  // value.
  w.GetParametersFromPanels();
  ASSERT_EQ(modelling::RayParameters.DeltaX, 0.5F);
  // Switched on beforehand to show that choosing the other kind of difference switches it off.
  w.calculatetraveltimedifferences1->setChecked(true);

  platform::testsupport::TextQuestion shown;
  // The question is modal and holds up the trigger below, so its answer has to be arranged first.
  // What the question offered is found in "shown" afterwards.
  platform::testsupport::AnswerNextTextQuestion(QStringLiteral("0.25"), shown);
  w.calculatetraveltimedifferencesusingallcoordinates1->trigger();
  EXPECT_EQ(shown.value, "0.5");
  EXPECT_EQ(modelling::ModelView.TravelTimeTolerance, 0.25F);
  EXPECT_FALSE(w.calculatetraveltimedifferences1->isChecked());
  EXPECT_TRUE(modelling::ModelView.ColorRaysPanelVisible);
  EXPECT_FALSE(modelling::ModelView.DifferencesByProjection) << "the rays are coloured over all coordinates";

  // Triggered again, the command switches the colouring off.
  w.calculatetraveltimedifferencesusingallcoordinates1->trigger();
  EXPECT_FALSE(modelling::ModelView.ColorRaysPanelVisible);
}

// Builds the colour from its three channels and compares without the alpha byte, so the count does
// not depend on the image's alpha.
int CountColour(const QImage& image, platform::Color colour) {
  const QRgb rgb = qRgb(platform::RedOf(colour), platform::GreenOf(colour), platform::BlueOf(colour)) & 0xFFFFFF;
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == rgb;
  }
  return n;
}

TEST_F(ModellingReflectorAdaptationProgramTest, AHighlightedShotIsDrawnWiderAndTheOthersCanBeHidden) {
  modelling::TModellingForm& w = Open(10);
  modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
  sets.CalcTravelTimes.LineGraphValues.clear();
  // Two shots of 21 picks each, whose lines run parallel 10 time units apart. They do not cross,
  // so neither hides pixels of the other.
  for (int shot = 1; shot <= 2; ++shot) {
    for (int x = 0; x <= 40; x += 2) {
      picks::LineGraphValueRecord p{};
      p.ProfileNumber = shot;
      p.SourceX = 20;
      p.ReceiverX = x;
      p.Distance = x;
      p.Time = 10 * shot + 0.5 * x;
      sets.CalcTravelTimes.LineGraphValues.push_back(p);
    }
  }
  sets.CalcTravelTimeCount = static_cast<int32_t>(sets.CalcTravelTimes.LineGraphValues.size());
  // Without the point markers the pixel counts depend on the lines alone, which makes the widths
  // comparable.
  modelling::ModelView.ShowCalcTravelTimePoints = false;
  w.calctraveltimes1->trigger();
  QApplication::processEvents();
  w.ResetPlotButtonClick(nullptr);
  ASSERT_TRUE(w.Image2->isVisible());
  // Fetches the picture anew at each call, as every option below redraws it.
  const auto pixels = [&w](int shot) { return CountColour(w.Image2->Picture().Image(), modelling::ShotColorOf(shot)); };
  const int first = pixels(1);
  const int second = pixels(2);
  ASSERT_GT(first, 50);
  ASSERT_GT(second, 50);

  w.ViewShotNumberInBold->setValue(1);
  // Asks for 2.5 times the pixels and not a full three, as a widened line overlaps itself at bends
  // and ends. With 400 pixels before, 1000 are enough.
  EXPECT_GE(pixels(1), 5 * first / 2) << "three pixels wide";
  EXPECT_EQ(pixels(2), second);
  w.ViewShotNumberInBoldWithoutOtherShots->click();
  EXPECT_EQ(pixels(2), 0);
  EXPECT_GT(pixels(1), first);
  // Sets the highlighted shot to 0 while the others remain hidden. No shot has the number 0, so
  // nothing is left to draw.
  w.ViewShotNumberReset->click();
  EXPECT_EQ(w.ViewShotNumberInBold->value(), 0);
  EXPECT_EQ(pixels(1), 0) << "no shot highlighted hides them all";

  w.colorraySpinEdit->setValue(250);
  EXPECT_EQ(modelling::ModelView.ColorRaysFactor, 250);
  w.ColorRayResetButton->click();
  EXPECT_EQ(w.colorraySpinEdit->value(), 100);
  EXPECT_EQ(modelling::ModelView.ColorRaysFactor, 100);
  platform::testsupport::ExpectPlacedOnScreen(w);
}

TEST_F(ModellingReflectorAdaptationProgramTest, TheTravelTimeProjectionTurnsThePanelAndComesBackAsItWas) {
  modelling::TModellingForm& w = Open(10);
  modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
  sets.CalcTravelTimes.LineGraphValues.clear();
  for (int x = 0; x <= 40; x += 2) {
    picks::LineGraphValueRecord p{};
    p.ProfileNumber = 1;
    p.SourceX = 20;
    p.ReceiverX = x;
    p.Distance = x;
    p.Time = 10 + 0.5 * x;
    sets.CalcTravelTimes.LineGraphValues.push_back(p);
  }
  sets.CalcTravelTimeCount = static_cast<int32_t>(sets.CalcTravelTimes.LineGraphValues.size());
  w.calctraveltimes1->trigger();
  QApplication::processEvents();
  w.ResetPlotButtonClick(nullptr);
  ASSERT_EQ(w.TravelTimeProject->ItemIndex(), 0);
  // A deep copy, so the later redraws of the control cannot touch the picture kept for comparison.
  const QImage alongX = w.Image2->Picture().Image().copy();

  w.TravelTimeProject->Button(1)->click();
  EXPECT_EQ(modelling::ModelView.TravelTimeProjection, modelling::YProjection);
  EXPECT_NE(w.Image2->Picture().Image(), alongX) << "time runs across, y down";
  w.TravelTimeProject->Button(0)->click();
  EXPECT_EQ(modelling::ModelView.TravelTimeProjection, modelling::XProjection);
  // Every pixel must match, so a scale or margin left over from the turned view would be noticed.
  EXPECT_EQ(w.Image2->Picture().Image(), alongX);
  platform::testsupport::ExpectPlacedOnScreen(w);
}

}  // namespace
}  // namespace shell
