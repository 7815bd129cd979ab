// The modelling window's ray panel in the running program: "start" computes a shot's travel
// times and rays by finite differences or by the network ray tracer and draws them, "DoRaster"
// rasters the model on the ray grid, and the refusals that leave every file as it was.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <cmath>
#include <string>

#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/ModellingProgramTest.h"
#include "modelling/FDParameters.h"
#include "modelling/ModelFile.h"
#include "modelling/ModellingState.h"
#include "modelling/RayTracingRecord.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/forms/ModelPixels.h"
#include "modelling/forms/ModellingForm.h"
#include "pickfiles/PickFile.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

// Works the ray panel of the live window through its widgets and judges each run by the global
// modelling state, the files in the project folder and the pixels of the two pictures.
// OpenWithTwoLayers sets up model, plot range and panel; a test then changes options and clicks
// "start" or "DoRaster", and the results are read straight after the click.
// StartAndExpectDrawnShot holds the checks shared by both tracers, LoadDataShots supplies measured
// picks, and WatchingProgress looks on from inside a run. Answers for file dialogs have to be
// queued in the prompter before the click that asks for them.
QRgb RgbOf(platform::Color color) {
  return qRgb(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color));
}

// The masks drop the alpha byte, so an opaque image pixel still equals a colour given with another
// alpha. Each comparison adds 0 or 1 to the count.
int CountPixels(const QImage& image, QRgb rgb) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
  }
  return n;
}

class ModellingRayRunProgramTest : public ModellingProgramTest {
 protected:
  // The window from the main window's "modelling" with model M of 0..10 x 0..5: permittivity 4
  // to depth 2.5, 9 below; the ray panel with a shot at x 2 and receivers along the surface.
  modelling::TModellingForm& OpenWithTwoLayers(int tracingType) {
    // The window is opened before the model is filled in, so nothing that opening sets in the
    // global state can replace the values below.
    modelling::TModellingForm& w = OpenModellingInProject();
    modelling::TModelRecord& m = *modelling::ModelData;
    m.XMax = 10;
    m.ZMax = 5;
    m.ModelType = 0;
    // Layers and points are counted from 1. A layer is described by its upper boundary, so layer 1
    // lies at z 0 and layer 2 at 2.5. The permittivities set the velocities the tests calculate
    // with: 0.3 / sqrt(4) = 0.15 m/ns above and 0.3 / sqrt(9) = 0.1 m/ns below.
    for (int layer = 1; layer <= 2; ++layer) {
      modelling::TLayerRecord& l = m.Layers[layer];
      l.NumberOfPoints = 2;
      for (int i = 1; i <= 2; ++i) {
        l.Points[i].X = i == 1 ? 0.0F : 10.0F;
        l.Points[i].Z = layer == 1 ? 0.0F : 2.5F;
        l.Points[i].Par[1] = layer == 1 ? 4.0F : 9.0F;
        l.Points[i].Par[2] = 1;
        l.Points[i].Par[3] = 0.001F;
      }
    }
    modelling::ModelPlotState& v = modelling::ModelPlot;
    // The plot range equals the model range, so the whole profile is in the picture and no
    // receiver between 0 and 10 falls outside it.
    v.ModelXMin = v.PlotXMin = 0;
    v.ModelXMax = v.PlotXMax = 10;
    v.ModelZMin = v.PlotZMin = 0;
    v.ModelZMax = v.PlotZMax = 5;
    modelling::TRayTracingRecord& r = modelling::RayParameters;
    r.DeltaX = 0.1;
    r.SourceX = 2, r.SourceZ = 0;
    r.RecXStart = 0, r.RecXEnd = 10, r.RecZStart = r.RecZEnd = 0;
    r.OutputScale = 1;
    modelling::InitFDParameters(modelling::FDParameters);
    // Differs on purpose from the ray spacing 0.1: a run that left its own grid in this record
    // would show up in the later comparisons of DeltaX.
    modelling::FDParameters.DeltaX = 0.25F;
    w.RayButton->click();
    w.RayTracingType->setCurrentIndex(tracingType);
    // The panels are refreshed before the edits are filled, so the refresh cannot replace the
    // texts the tests depend on.
    w.ActualizeParameterPanels();
    w.RayDXEdit->setText(QStringLiteral("0.1"));
    w.RaySourceXEdit->setText(QStringLiteral("2"));
    w.RayRecXEEdit->setText(QStringLiteral("10"));
    w.FileNameEdit->setText(QStringLiteral("M"));
    w.RayFileNameEdit->setText(QStringLiteral("R1"));
    w.CalcRaysCheck->setChecked(true);
    QApplication::processEvents();
    return w;
  }

  // Where the travel-time picture puts a calculated pick of the distance projection.
  static QPoint PixelOf(const picks::LineGraphValueRecord& p) {
    // Scales are model units or time per pixel: at 0.02 per pixel, a receiver at x 2 with PlotXMin
    // 0 lies 100 pixels right of the left margin. They are read at the moment of the call, so this
    // holds for the picture drawn last and must be asked after the run.
    const modelling::ModelPlotState& v = modelling::ModelPlot;
    const modelling::ModelMargins m = modelling::ModelPictureMargins();
    return {m.Left + static_cast<int>(std::nearbyint((p.ReceiverX - v.PlotXMin) / v.PlotXScale)),
            m.Top + static_cast<int>(std::nearbyint((p.Time - v.TimeMin) / v.TimeScale))};
  }

  // "start"; then the picks are in their shot's colour at their pixels below the model, the
  // rays over the model, and the finite-difference record and its .FDR file as before.
  void StartAndExpectDrawnShot(modelling::TModellingForm& w) {
    // The .FDR file has to exist before the run, as its content is compared afterwards. A failed
    // ASSERT here ends this method, not the calling test.
    ASSERT_TRUE(modelling::WriteFDRFile(modelling::FDParameters, "M"));
    const std::string fdrBefore = project_.Read("MODEL/M.FDR");
    const modelling::TFDParameterRecord fdBefore = modelling::FDParameters;
    // A caller may run this twice with the same names. Removing the results first means that files
    // found later were written by this run.
    for (const char* file : {"LINEDATA/R1.PCK", "ASCII/R1.NRA"}) platform::DeleteFile(project_ / file);
    // Old rays are cleared and the model redrawn before counting, because the model picture may
    // already hold pixels in the shot's colour. What counts is the increase, not the total.
    w.Resettraveltimesrays1Click();
    w.RedrawModel(false, true, false, true);
    const int rayColourBefore =
        CountPixels(w.Image1->Picture().Image(), RgbOf(modelling::ShotColorOf(1)));
    w.StartRayButton->click();
    // The click runs the whole calculation; the event loop then handles what is still queued for
    // layout and painting before visibility and pixels are checked.
    QApplication::processEvents();
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    // A click presses these checkable buttons down, so the run itself must have released them.
    EXPECT_FALSE(w.StartRayButton->isChecked());
    EXPECT_FALSE(w.RayRaster->isChecked());
    EXPECT_TRUE(platform::FileExists(project_ / "LINEDATA/R1.PCK"));
    EXPECT_TRUE(platform::FileExists(project_ / "ASCII/R1.NRA"));
    EXPECT_EQ(project_.Read("MODEL/M.FDR"), fdrBefore);
    // The run works on the ray grid, yet the record in memory must come back with its own spacing
    // and NX.
    EXPECT_EQ(modelling::FDParameters.DeltaX, fdBefore.DeltaX);
    EXPECT_EQ(modelling::FDParameters.NX, fdBefore.NX);

    const modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
    // Stops here if there are too few picks, as the pixel checks below would prove little with a
    // handful.
    ASSERT_GT(sets.CalcTravelTimeCount, 10);
    EXPECT_EQ(sets.RayFileNames, (std::vector<std::string>{"R1"}));
    ASSERT_TRUE(w.Image2->isVisible());
    platform::testsupport::ExpectPlacedOnScreen(w);
    const QImage times = w.Image2->Picture().Image();
    // Every seventh pick is sampled: with 101 picks these are 0, 7, 14 up to 98, spread along the
    // whole curve.
    for (int i = 0; i < sets.CalcTravelTimeCount; i += 7) {
      const picks::LineGraphValueRecord& p = sets.CalcTravelTimes.LineGraphValues[static_cast<std::size_t>(i)];
      EXPECT_EQ(p.ProfileNumber, 1);
      EXPECT_EQ(times.pixel(PixelOf(p)) & 0xFFFFFF, RgbOf(modelling::ShotColorOf(1)) & 0xFFFFFF) << "pick " << i;
    }
    // The margin of 50 pixels asks for real lines, not a few changed dots.
    EXPECT_GT(CountPixels(w.Image1->Picture().Image(), RgbOf(modelling::ShotColorOf(1))), rayColourBefore + 50)
        << "the rays over the model";
  }

  // Data travel times of one shot per source x, ten receivers each from x 1 to 9.5 on the
  // surface; each pick's distance is 100 + its receiver x.
  static void LoadDataShots(const std::vector<double>& sources) {
    // Replaces the data picks and leaves the calculated ones alone.
    modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
    sets.DataTravelTimes.LineGraphValues.clear();
    for (std::size_t s = 0; s < sources.size(); ++s) {
      // With k from 0 to 9 the receivers stand at 1, 1.9, 2.8 and so on to 9.1.
      for (int k = 0; k < 10; ++k) {
        picks::LineGraphValueRecord p{};
        // Shot numbers start at 1, so sources {2, 8} become shots 1 and 2. A source given twice
        // still gets two numbers.
        p.ProfileNumber = static_cast<int32_t>(s + 1);
        p.SourceX = sources[s];
        p.ReceiverX = 1 + 0.9 * k;
        // The offset of 100 keeps the distance apart from the receiver x, so a test can tell
        // distances taken from the data from distances worked out from positions.
        p.Distance = 100 + p.ReceiverX;
        p.Time = 10;
        sets.DataTravelTimes.LineGraphValues.push_back(p);
      }
    }
    // The count is held beside the vector and has to follow it; {2, 8} gives 20.
    sets.DataTravelTimeCount = static_cast<int32_t>(sets.DataTravelTimes.LineGraphValues.size());
  }

  // Selects the entry by its text and then refreshes the panels for the new mode. It belongs after
  // OpenWithTwoLayers, which refreshes the panels for the mode set at that time.
  void ChooseDataShots(modelling::TModellingForm& w) {
    w.RayOutputType->setCurrentText(QStringLiteral("data traveltimes"));
    w.ActualizeParameterPanels();
  }

};

// The progress window of a data-shot run: keeps the log's text while the run is under way and
// asks to cancel at the chosen check.
class WatchingProgress : public platform::Progress {
 public:
  // Makes itself the program's progress display for as long as it lives, so it must be created
  // before the click. The destructor sets the display to null and not back to a previous one; two
  // watchers must therefore not overlap. A cancelAtCheck of 0 never cancels, as the first check
  // counts as 1.
  WatchingProgress(const QPlainTextEdit& memo, int cancelAtCheck) : memo_(memo), cancelAt_(cancelAtCheck) {
    platform::SetProgress(this);
  }
  ~WatchingProgress() override { platform::SetProgress(nullptr); }
  void Start(const std::string&, int) override {}
  // The rasteriser reports too; only the checks of the shot loop count.
  void SetText(const std::string& text) override {
    texts.push_back(text);
    // Arms the next check after a shot text, and disarms it again if another text comes in
    // between.
    shotCheck_ = text.starts_with("raytracing started");
  }
  void SetPosition(int) override {}
  void Finish() override {}
  void ProcessPendingEvents() override {
    // The run may ask for pending events many times after one text. Clearing the flag makes the
    // first of these calls count and the rest pass through.
    if (!shotCheck_) return;
    shotCheck_ = false;
    // The log is read here because the memo is hidden again once the run is over. Each check
    // overwrites it, so after the run it holds the text as of the last check.
    log = memo_.toPlainText().toStdString();
    visible = memo_.isVisible();
    // The count is raised before the comparison: with cancelAt_ 1 the flag is set at the first
    // check, with 0 at none.
    if (++checks == cancelAt_) platform::CancelProcessing = true;
  }
  std::vector<std::string> texts;
  std::string log;
  bool visible = false;
  int checks = 0;

 private:
  // A reference, so the window that owns the memo must outlive the watcher.
  const QPlainTextEdit& memo_;
  int cancelAt_;
  bool shotCheck_ = false;
};

TEST_F(ModellingRayRunProgramTest, FiniteDifferenceShotsAreComputedAndDrawnWithAndWithoutPodvin) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::FDVidaleTracing);
  // Both solvers run in the same window with the same output names; the helper clears the first
  // pass's files and rays before the second.
  for (const bool podvin : {true, false}) {
    // Names the solver in any failure message of this pass.
    SCOPED_TRACE(podvin ? "podvin" : "expanding squares");
    w.RayPodvin->setChecked(podvin);
    StartAndExpectDrawnShot(w);
    // The lower layer is slower: the last receiver sees the direct wave, 0.15 m/ns.
    const modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
    // The last pick belongs to the far end of the receiver line. At x 10 the direct wave needs 8 /
    // 0.15 = 53.3 ns, and 5 percent of that, about 2.7 ns, is allowed for the grid.
    const picks::LineGraphValueRecord& last =
        sets.CalcTravelTimes.LineGraphValues[static_cast<std::size_t>(sets.CalcTravelTimeCount - 1)];
    EXPECT_NEAR(last.Time, std::abs(last.ReceiverX - 2) / 0.15, 0.05 * std::abs(last.ReceiverX - 2) / 0.15);
  }
}

TEST_F(ModellingRayRunProgramTest, TheNetworkTracerDrawsItsPicksTheSameWay) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::NetworkTracing);
  // Must point at the ray tracer's folder before "start" is clicked, and is set after the window
  // is open so that the start-up cannot replace it.
  Globals.ExecutableDir = NETWORK_RAY_TRACER_DIR;
  StartAndExpectDrawnShot(w);
}

// The first run asks for reflections of layer 1 alone and must produce nothing; the second takes
// the layers below the surface, which in this model is just layer 2. The output name then carries
// the layer: R1 followed by R2.
TEST_F(ModellingRayRunProgramTest, ReflectionsComeFromTheActualLayerOrFromEveryLayerBelowTheSurface) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::FDVidaleTracing);
  w.Reflections_check->setChecked(true);
  w.Refractions_check->setChecked(false);
  w.ReflectionsActLayer->setChecked(true);
  modelling::ActLayer = 1;  // the surface never reflects
  w.StartRayButton->click();
  // Both possible names are checked, with and without the layer suffix, as is the pick count.
  EXPECT_FALSE(platform::FileExists(project_ / "LINEDATA/R1R2.PCK"));
  EXPECT_FALSE(platform::FileExists(project_ / "LINEDATA/R1.PCK"));
  EXPECT_EQ(modelling::ModelTravelTimes.CalcTravelTimeCount, 0);

  w.ReflectionsActLayer->setChecked(false);
  w.StartRayButton->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  // The run moves the actual layer on as it goes through the layers, so 2 is left behind in place
  // of the 1 set above.
  EXPECT_EQ(modelling::ActLayer, 2);
  EXPECT_TRUE(platform::FileExists(project_ / "LINEDATA/R1R2.PCK"));
  EXPECT_FALSE(platform::FileExists(project_ / "LINEDATA/R1.PCK")) << "no direct waves asked for";
  const modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
  EXPECT_EQ(sets.RayFileNames, (std::vector<std::string>{"R1R2"}));
  ASSERT_GT(sets.CalcTravelTimeCount, 10);
  // Above the source the reflection from depth 2.5 comes back after 2 * 2.5 / 0.15 ns.
  for (int i = 0; i < sets.CalcTravelTimeCount; ++i) {
    const picks::LineGraphValueRecord& p = sets.CalcTravelTimes.LineGraphValues[static_cast<std::size_t>(i)];
    EXPECT_EQ(p.ProfileNumber, 1);
    // Picks the receiver above the source with a margin for rounding, well below the spacing of
    // 0.1. There 2 * 2.5 / 0.15 is 33.3 ns.
    if (std::abs(p.ReceiverX - 2) < 0.01) {
      EXPECT_NEAR(p.Time, 2 * 2.5 / 0.15, 1.5);
    }
  }
}

TEST_F(ModellingRayRunProgramTest, AShotListComputesEveryRowAndRefusesANameHoldingAFolder) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::FDVidaleTracing);
  w.RayOutputType->setCurrentText(QStringLiteral("several shots"));
  w.ActualizeParameterPanels();
  // Written beforehand so that both the good and the refused list can be checked to leave it
  // unchanged.
  ASSERT_TRUE(modelling::WriteFDRFile(modelling::FDParameters, "M"));
  const std::string fdrBefore = project_.Read("MODEL/M.FDR");
  // In each row the first number is the source x, the third and fourth are the ends of the
  // receiver line, and the last word is the output name.
  const std::string list = project_.Write("MODEL/fdshots.1", "2 0 0 10 0 0 S1\n8 0 0 10 0 0 S2\n");
  prompter_.QueueOpenFiles({list}, 1);
  w.StartRayButton->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
  EXPECT_EQ(sets.RayFileNames, (std::vector<std::string>{"S1", "S2"}));
  ASSERT_GT(sets.CalcTravelTimeCount, 20);
  // Picks are joined in the order of the rows and numbered by it, so the first pick belongs to
  // shot 1 and the last to shot 2.
  EXPECT_EQ(sets.CalcTravelTimes.LineGraphValues.front().ProfileNumber, 1);
  EXPECT_EQ(sets.CalcTravelTimes.LineGraphValues[static_cast<std::size_t>(sets.CalcTravelTimeCount - 1)].ProfileNumber, 2);
  EXPECT_EQ(project_.Read("MODEL/M.FDR"), fdrBefore);
  EXPECT_TRUE(w.Memo1->isHidden());

  // Output names become paths that are written and later deleted: a folder in one is refused
  // and nothing runs, and the finite-difference record comes back as after any other ending.
  const std::string bad = project_.Write("MODEL/fdshots.2", "2 0 0 10 0 0 ../S3\n");
  prompter_.QueueOpenFiles({bad}, 1);
  w.StartRayButton->click();
  ASSERT_FALSE(prompter_.Messages().empty());
  EXPECT_NE(prompter_.LastMessageText().find("../S3"), std::string::npos) << prompter_.LastMessageText();
  // Seen from LINEDATA, "../S3" would land in the project folder itself, which is why the file is
  // looked for there.
  EXPECT_FALSE(platform::FileExists(project_ / "S3.PCK"));
  EXPECT_EQ(project_.Read("MODEL/M.FDR"), fdrBefore);
  EXPECT_FALSE(w.StartRayButton->isChecked());
}

TEST_F(ModellingRayRunProgramTest, RefusalsTouchNoFile) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::NetworkTracing);
  // Topography together with no raster is the combination the network tracer refuses; the other
  // settings stay valid so that exactly one message appears.
  w.TopographyBox->setChecked(true);
  w.RayCheckRaster->setChecked(false);
  w.StartRayButton->click();
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.LastMessageText(),
            "network raytracing not supported for topography and no raster - please use FD-Vidale");
  EXPECT_FALSE(w.StartRayButton->isChecked());
  // One file for each thing a run could have written: grid record, raster, picks and rays.
  for (const char* file : {"MODEL/M.FDR", "MODEL/M.FDP", "LINEDATA/R1.PCK", "ASCII/R1.NRA"}) {
    EXPECT_FALSE(platform::FileExists(project_ / file)) << file;
  }

  w.FileNameEdit->clear();
  w.RayRaster->click();
  EXPECT_EQ(prompter_.LastMessageText(), "no original modelname entered");
  EXPECT_FALSE(w.RayRaster->isChecked());
  // The path an empty model name would have led to.
  EXPECT_FALSE(platform::FileExists(project_ / "MODEL/.FDP"));
}

// "DoRaster" treats the .FDR file differently from "start": here the file is rewritten with the
// ray grid, while the record in memory keeps its own spacing.
TEST_F(ModellingRayRunProgramTest, DoRasterWritesTheRayGridRastersAndTheirProfile) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::FDVidaleTracing);
  w.RaySonvexFile->setChecked(true);
  const modelling::TFDParameterRecord before = modelling::FDParameters;
  w.RayRaster->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_FALSE(w.RayRaster->isChecked());
  EXPECT_TRUE(platform::FileExists(project_ / "MODEL/M.FDP"));
  EXPECT_TRUE(platform::FileExists(project_ / "ROHDATA/M.DAT"));
  EXPECT_EQ(modelling::FDParameters.DeltaX, before.DeltaX);
  // The .FDR describes the ray grid of the rasters.
  modelling::TFDParameterRecord written;
  modelling::ReadFDRFile(written, project_ / "MODEL/M.FDR");
  EXPECT_FLOAT_EQ(written.DeltaX, 0.1F);
  // The width of 10 at the ray spacing 0.1 gives 100 cells; the spacing 0.25 held in memory would
  // give 40.
  EXPECT_EQ(written.NX, 100);
}

TEST_F(ModellingRayRunProgramTest, DataTravelTimesRunOneShotPerSourceNamedFromItsPosition) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::FDVidaleTracing);
  ChooseDataShots(w);
  // Makes the calculated picks carry the distances of the data picks, checked below by the offset
  // of 100.
  w.SynDistancesCheck->setChecked(true);
  LoadDataShots({2, 8});
  WatchingProgress progress(*w.Memo1, 0);
  w.StartRayButton->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
  // Spacing 0.1: the source x in tenths.
  EXPECT_EQ(sets.RayFileNames, (std::vector<std::string>{"R1x00000020", "R1x00000080"}));
  // The logged row has the form of a shot list: source x 2, receivers from 1 to 9.1, then the
  // output name.
  EXPECT_NE(progress.log.find(" 2 0 1 9.1 0 0 R1x00000020"), std::string::npos) << progress.log;
  EXPECT_TRUE(progress.visible);
  ASSERT_FALSE(progress.texts.empty());
  EXPECT_EQ(progress.texts.back(), "raytracing started\n\ntraveltime 20 of 20 finished");
  EXPECT_TRUE(w.Memo1->isHidden());
  // The run puts each shot's name into the edit and leaves the last one there.
  EXPECT_EQ(w.RayFileNameEdit->text(), QStringLiteral("R1x00000080"));
  // The receivers at the picks, their distances those of the data picks.
  ASSERT_EQ(sets.CalcTravelTimeCount, 20);
  for (const picks::LineGraphValueRecord& p : sets.CalcTravelTimes.LineGraphValues) {
    EXPECT_NEAR(p.Distance, 100 + p.ReceiverX, 1e-6);
    // The sources are at 2 and 8, so 5 separates them.
    EXPECT_EQ(p.ProfileNumber, p.SourceX < 5 ? 1 : 2);
  }
  for (const char* file : {"LINEDATA/R1x00000020.PCK", "LINEDATA/R1x00000080.PCK", "ASCII/R1x00000080.NRA"}) {
    EXPECT_TRUE(platform::FileExists(project_ / file)) << file;
  }

  // One file for all: only the joined pick and ray files stay.
  w.SingleFileForDataTravelTimes->setChecked(true);
  // The edit still holds the last shot's name; without this reset the next names would be built on
  // R1x00000080.
  w.RayFileNameEdit->setText(QStringLiteral("R1"));
  w.StartRayButton->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(sets.RayFileNames, (std::vector<std::string>{"R1"}));
  EXPECT_EQ(w.RayFileNameEdit->text(), QStringLiteral("R1"));
  // Comparing the full listing also shows that the files of the single shots are gone, including
  // those the first run left under the same names.
  EXPECT_EQ(platform::FindEntries(project_ / "LINEDATA", "*"), (std::vector<std::string>{"R1.PCK"}));
  EXPECT_EQ(platform::FindEntries(project_ / "ASCII", "*.NRA"), (std::vector<std::string>{"R1.NRA"}));
  EXPECT_GT(CountPixels(w.Image1->Picture().Image(), RgbOf(modelling::ShotColorOf(1))), 50) << "the joined rays";
}

// Sources 1, 2 and 1 would give position 10 twice. One clash makes every shot take its running
// number, the one at 2 included, so no file overwrites another.
TEST_F(ModellingRayRunProgramTest, RepeatedDataShotNamesNumberEveryShotAndCancelEndsThePass) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::FDVidaleTracing);
  ChooseDataShots(w);
  LoadDataShots({1, 2, 1});
  {
    WatchingProgress progress(*w.Memo1, 0);
    w.StartRayButton->click();
    EXPECT_NE(progress.log.find("ray filenames will be renamed after shotnumber because of conflicting names"),
              std::string::npos)
        << progress.log;
  }
  const modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
  EXPECT_EQ(sets.RayFileNames, (std::vector<std::string>{"R1x00000001", "R1x00000002", "R1x00000003"}));
  EXPECT_EQ(sets.CalcTravelTimeCount, 30);

  // Cancel at the first check: the first shot only.
  w.RayFileNameEdit->setText(QStringLiteral("C"));
  LoadDataShots({2, 8});
  // The first check comes when shot 1 is already calculated, so its results are kept and shot 2 is
  // never begun.
  WatchingProgress cancelling(*w.Memo1, 1);
  w.StartRayButton->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(sets.RayFileNames, (std::vector<std::string>{"Cx00000020"}));
  EXPECT_FALSE(platform::FileExists(project_ / "LINEDATA/Cx00000080.PCK"));
  // The run has to clear the flag itself, or the next one would be cancelled too.
  EXPECT_FALSE(platform::CancelProcessing);
}

TEST_F(ModellingRayRunProgramTest, TheExplodingReflectorKeepsTheEarlierOfItsTwoPasses) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::FDVidaleTracing);
  w.RayOutputType->setCurrentText(QStringLiteral("exploding reflector"));
  w.ActualizeParameterPanels();
  w.Reflections_check->setChecked(true);
  w.Refractions_check->setChecked(false);
  w.ReflectionsActLayer->setChecked(false);
  w.StartRayButton->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
  EXPECT_EQ(sets.RayFileNames, (std::vector<std::string>{"R1R2"}));
  picks::TotalLineGraphRecord second;
  int32_t secondCount = 0;
  bool failed = false;
  // The second pass's picks stay on disk under this name, so the merged times can be compared with
  // them one by one.
  std::string secondFile = project_ / "LINEDATA/dummy01R2.PCK";
  picks::LoadPickFile(secondCount, second, failed, secondFile);
  ASSERT_FALSE(failed);
  // Equal counts are needed before index i may be taken as the same receiver in both sets.
  ASSERT_EQ(secondCount, sets.CalcTravelTimeCount);
  ASSERT_GT(secondCount, 10);
  int earlier = 0;
  for (int i = 0; i < secondCount; ++i) {
    const double merged = sets.CalcTravelTimes.LineGraphValues[static_cast<std::size_t>(i)].Time;
    const double other = second.LineGraphValues[static_cast<std::size_t>(i)].Time;
    EXPECT_LE(merged, other + 1e-9) << "pick " << i;
    // Counts picks that are clearly earlier than in the second pass. Without at least one, the
    // merged set could simply be the second pass.
    earlier += merged < other - 1e-6;
  }
  EXPECT_GT(earlier, 0) << "the first pass is earlier somewhere";
}

TEST_F(ModellingRayRunProgramTest, WithoutRasterTheChosenVelocityRasterIsUsedAlsoByTheAdaptation) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::FDVidaleTracing);
  // A raster "V" of a slower upper layer (permittivity 16: 0.075 m/ns).
  modelling::TModelRecord& m = *modelling::ModelData;
  for (int i = 1; i <= 2; ++i) m.Layers[1].Points[i].Par[1] = 16;
  w.FileNameEdit->setText(QStringLiteral("V"));
  // Rasters under the name V while the upper layer is slow. The model then gets its permittivity 4
  // back, so the travel times tell which of the two was used.
  w.RayRaster->click();
  for (int i = 1; i <= 2; ++i) m.Layers[1].Points[i].Par[1] = 4;
  w.FileNameEdit->setText(QStringLiteral("M"));
  // With rastering switched off, "start" asks for a velocity raster, and the queued file answers.
  w.RayCheckRaster->setChecked(false);
  prompter_.QueueOpenFiles({project_ / "MODEL/V.FDP"}, 1);
  w.StartRayButton->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_FALSE(platform::FileExists(project_ / "MODEL/M.FDP")) << "the model is not rastered";
  EXPECT_TRUE(w.showadditionalrasterfile1->isChecked());
  EXPECT_TRUE(platform::FileExists(project_ / "DUMMYRAS.DAT"));
  const modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
  // At x 10 the raster V gives 8 / 0.075 = 106.7 ns where the model itself would give 53.3, far
  // outside the 5 percent allowed.
  const auto expectSlowUpperLayer = [&sets] {
    ASSERT_GT(sets.CalcTravelTimeCount, 10);
    const picks::LineGraphValueRecord& p = sets.CalcTravelTimes.LineGraphValues[static_cast<std::size_t>(
        sets.CalcTravelTimeCount - 1)];
    EXPECT_NEAR(p.Time, std::abs(p.ReceiverX - 2) / 0.075, 0.05 * std::abs(p.ReceiverX - 2) / 0.075);
  };
  expectSlowUpperLayer();

  // The reflector adaptation's run takes the same raster without asking.
  const std::size_t dialogs = prompter_.FileDialogs().size();
  platform::DeleteFile(project_ / "LINEDATA/R1.PCK");
  w.StartRayButtonClick(modelling::RayRunSender::AdaptActualReflector);
  EXPECT_EQ(prompter_.FileDialogs().size(), dialogs);
  EXPECT_TRUE(platform::FileExists(project_ / "LINEDATA/R1.PCK"));
  expectSlowUpperLayer();

  // Data shots for the adaptation keep the shot log hidden.
  ChooseDataShots(w);
  LoadDataShots({2});
  WatchingProgress progress(*w.Memo1, 0);
  w.StartRayButtonClick(modelling::RayRunSender::AdaptActualReflector);
  EXPECT_EQ(sets.RayFileNames, (std::vector<std::string>{"R1x00000020"}));
  EXPECT_FALSE(progress.visible);
}

TEST_F(ModellingRayRunProgramTest, In3DEveryPlaneComesFromTheListedModelAndDataShotsAreNumbered) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::FDVidaleTracing);
  // The planes are read from listed model files, so the model in memory has to be saved before its
  // name is put into the list.
  ASSERT_TRUE(modelling::WriteModelFile("M", false));
  modelling::ModelFileName = project_ / "MODEL/M.MOD";
  w.Ray3DCheckBox->setChecked(true);
  w.Ray3DListBox->addItem(QStringLiteral("M.MOD"));
  w.Ray3DYMinEdit->setText(QStringLiteral("0"));
  // Rasters with the given upper y limit and returns the raw bytes of the file, so that rasters
  // can be compared as strings.
  const auto rasterSize = [&](const char* yMax) {
    w.Ray3DYMaxEdit->setText(QString::fromLatin1(yMax));
    w.RayRaster->click();
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    std::string raster;
    EXPECT_EQ(platform::ReadWholeFile(project_ / "MODEL/M.FDP", raster), 0);
    return raster;
  };
  const std::string onePlane = rasterSize("0");
  // From y 0 to 0.2 in steps of 0.1 there are three planes: 0, 0.1 and 0.2.
  const std::string threePlanes = rasterSize("0.2");
  ASSERT_FALSE(onePlane.empty());
  EXPECT_EQ(threePlanes, onePlane + onePlane + onePlane) << "one model gives every plane";

  // "start" in 3D rasters plane by plane; the data shots carry their running numbers.
  w.Ray3DYMaxEdit->setText(QStringLiteral("0"));
  ChooseDataShots(w);
  LoadDataShots({2, 8});
  WatchingProgress progress(*w.Memo1, 0);
  w.StartRayButton->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  // In 3D the names take the shot numbers 1 and 2, although the positions 20 and 80 would not
  // clash.
  EXPECT_EQ(modelling::ModelTravelTimes.RayFileNames, (std::vector<std::string>{"R1x00000001", "R1x00000002"}));
  EXPECT_EQ(modelling::ModelTravelTimes.CalcTravelTimeCount, 20);
}

TEST_F(ModellingRayRunProgramTest, ManyRayPointsGiveTheWarning) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::FDVidaleTracing);
  w.RayOutputType->setCurrentText(QStringLiteral("several shots"));
  w.ActualizeParameterPanels();
  std::string list;
  // A hundred shots with sources from 0 to 9.9, each with its own output name, give enough rays to
  // pass the limit.
  for (int shot = 0; shot < 100; ++shot) list += std::to_string(0.1 * shot) + " 0 0 10 0 0 S" + std::to_string(shot) + "\n";
  prompter_.QueueOpenFiles({project_.Write("MODEL/fdshots.1", list)}, 1);
  w.StartRayButton->click();
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.LastMessageText(), "total ray number exceeds 65500 - ray plotting is quite timeconsuming");
  // The plot buffer is filled exactly to its limit and does not grow beyond it.
  EXPECT_EQ(modelling::RayPlotBuffers.Points.size(), static_cast<std::size_t>(modelling::MaxRayPlotPoints));
}

}  // namespace
}  // namespace shell
