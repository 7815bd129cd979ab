// The synthetic seismograms of the velocity analysis window: the panel behind Tools "synthetic
// seismograms", runs of the real layered-medium program over the window's model, the import and
// display of its seismograms, the refusals before any file is written, failed runs, and the fit
// of the synthetic section to a split-spread gather.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "processing/steps/StepRoutineInstall.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/text/TextRoutines.h"
#include "velocity/forms/SyntheticSeismogramsPanel.h"
#include "velocity/tests/NmoWindowFixture.h"

namespace velocity {
namespace {

// Two-way path for the nearest trace with these numbers: 90 m down from the source and 100 m up
// give 190 m, with 50 m offset sqrt(190² + 50²) = 196.5 m, so the reflection comes at about 131
// ms.
constexpr float kFirstVelocity = 1500;  // m/s, down to the interface
constexpr float kInterfaceDepth = 100;  // m
constexpr float kSourceDepth = 10;      // m
constexpr float kNearestOffset = 50;    // m

class SyntheticSeismogramsWindowTest : public testsupport::NmoWindowTest {
 protected:
  // The start looks for stratawave in ExecutableDir, so that folder is pointed at the built
  // program. It has to be set before a test presses start; the failed-run test later replaces it
  // to make the start miss the program.
  void SetUp() override {
    NmoWindowTest::SetUp();
    shell::Globals.ExecutableDir = std::filesystem::path(STRATAWAVE_BINARY).parent_path().string();
  }

  // The window with two layers over a half-space as its model and the panel shown, holding a
  // run of 8 traces from 50 m at 50 m, 256 samples of 1 ms.
  TSyntheticSeismogramsPanel& ShownPanel() {
    TSnvNmoForm& w = Window();
    NmoModelState& m = NmoModel;
    // Entry 0 is a filler, as the model counts its points from 1. An interface is two points at
    // one depth: 1500 m/s ends at 100 m and 2500 m/s begins there.
    const float v[] = {0, kFirstVelocity, kFirstVelocity, 2500, 2500, 3500, 3500};
    const float z[] = {0, 0, kInterfaceDepth, kInterfaceDepth, 250, 250, 400};
    for (size_t i = 0; i < 7; ++i) {
      m.ModelVelocities[i] = v[i];
      m.ModelDepths[i] = z[i];
    }
    // Points 1 to 5 count, the fifth being the top of the 3500 m/s half-space at 250 m. The sixth,
    // at 400 m, is filled in but lies beyond the count.
    m.ModelPointCount = 5;
    w.syntheticseismograms1->trigger();
    TSyntheticSeismogramsPanel& p = *w.SyntheticSeismograms;
    // Opening the panel fills it from the project's STRATAWAVE.OPT, which an earlier start of the
    // same test may have written. The defaults are therefore set after the trigger and the run's
    // own values after the defaults; in another order old options could leak into the run.
    p.SetValues(StratawavePanelValues{});
    p.Stratawave_ViewComponent->SetItemIndex(0);
    p.STRATAWAVE_KeepLoadedData->setChecked(true);
    p.Stratawave_TakeOverGeometry->setChecked(false);
    // First distance 50, last 400 and increment 50 make (400 - 50) / 50 + 1 = 8 traces. The
    // velocities and the frequencies each rise from minimum over left and right to maximum.
    const std::vector<std::pair<QLineEdit*, const char*>> texts = {
        {p.stratawave_source_depth, "10"},     {p.stratawave_receiver_depth, "0"}, {p.stratawave_firstdist, "50"},
        {p.stratawave_lastdist, "400"},        {p.stratawave_distincrement, "50"}, {p.stratawave_minvelocity, "1000"},
        {p.stratawave_leftvelocity, "1200"},   {p.stratawave_rightvelocity, "8000"},
        {p.stratawave_maxvelocity, "10000"},   {p.stratawave_minfrequency, "5"},  {p.stratawave_leftfrequency, "10"},
        {p.stratawave_rightfrequency, "40"},   {p.stratawave_maxfrequency, "60"}, {p.stratawave_dt, "1"},
        {p.stratawave_SignalLength, "20"},     {p.stratawave_filename, "syn"},
        {p.Stratawave_Commentline, "TWO LAYERS"}};
    for (const auto& [edit, text] : texts) edit->setText(QString::fromLatin1(text));
    p.stratawave_numbervelocities->setValue(100);
    // 200 is deliberately no power of two: the start raises it to 256 and writes that back into
    // the field, which the first run test checks. The name "syn" is likewise filled up with
    // underscores to eight characters.
    p.stratawave_samplenumber->setValue(200);
    return p;
  }

  std::string Project(const std::string& relative) const { return project_ + "/" + relative; }
  // A profile the run made in ROHDATA, found in any case.
  std::string Made(const std::string& name) const {
    // A profile that was not made yields a text that is no path, so a comparison fails with the
    // wanted name in its output instead of stopping on an empty optional.
    return platform::ResolvePathIgnoringCase(Project("ROHDATA/" + name)).value_or("missing " + name);
  }
  // The texts of the messages shown since `from` messages had been.
  std::vector<std::string> MessagesSince(size_t from) const {
    const std::vector<std::string> all = prompter_.MessageTexts();
    // Messages pile up over a whole test, so a step notes the count beforehand and asks for the
    // rest. Limiting `from` to the size keeps the first iterator inside the list.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
  }
  std::vector<std::string> RawDataFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Project("ROHDATA"))) {
      names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no defined order; sorting lets the tests compare the names with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(SyntheticSeismogramsWindowTest, TheToolsItemShowsThePanelWithTheProjectsOptionsInsideTheWindow) {
  // Nine lines stand here where a start writes 29, so this is also the case of an options file
  // that ends early: the ninth line, 12, becomes the source depth, and a field whose line is
  // absent shows 0. The file must exist before the menu item is triggered.
  folder_.Write("proj/STRATAWAVE.OPT", "1\r\n1\r\n2\r\n0\r\n0\r\n3\r\n6\r\n6\r\n12\r\n");
  TSnvNmoForm& w = Window();
  EXPECT_FALSE(w.SyntheticSeismograms->isVisible());
  EXPECT_EQ(w.Tools1->title(), "&Tools");
  w.syntheticseismograms1->trigger();
  TSyntheticSeismogramsPanel& p = *w.SyntheticSeismograms;
  ASSERT_TRUE(p.isVisible());
  EXPECT_EQ(p.Iss1->ItemIndex(), 1);
  EXPECT_EQ(p.iss17->ItemIndex(), 3);
  EXPECT_EQ(p.iss18->ItemIndex(), 6);
  EXPECT_EQ(p.stratawave_source_depth->text(), "12");
  EXPECT_EQ(p.stratawave_distazimuth->text(), "0");  // beyond the file's lines
  EXPECT_TRUE(w.centralWidget()->rect().contains(p.geometry())) << p.geometry().width() << "x" << p.geometry().height();
  EXPECT_TRUE(platform::testsupport::CutCaptions(p).empty())
      << ::testing::PrintToString(platform::testsupport::CutCaptions(p));
  // isVisibleTo asks whether the control itself is hidden within the panel, whatever the state of
  // the window around it.
  EXPECT_FALSE(p.iss4->isVisibleTo(&p));
  EXPECT_FALSE(p.STRATAWAVEDefault->isVisibleTo(&p));
  p.stratawave_cancel->click();
  EXPECT_FALSE(p.isVisible());
}

TEST_F(SyntheticSeismogramsWindowTest, AStartRunsTheProgramAndShowsTheVerticalComponentWithItsReflection) {
  plot::PlotGlobals.TraceNormalize = true;  // every trace to its own maximum
  // A walk through ensemble files is under way; its list is not the import's.
  CmpWalk.EnsembleFileList = {"", "CMP_0001", "CMP_0002"};
  CmpWalk.EnsembleFileCount = 2;
  TSyntheticSeismogramsPanel& p = ShownPanel();
  // The click returns only after the program has ended and its seismograms are imported, so the
  // files and the picture can be checked directly below.
  p.stratawave_start->click();
  ASSERT_TRUE(prompter_.Messages().empty()) << ::testing::PrintToString(prompter_.MessageTexts());

  EXPECT_EQ(p.stratawave_filename->text(), "syn_____");
  EXPECT_EQ(p.stratawave_samplenumber->value(), 256);
  EXPECT_FALSE(p.isVisible());
  for (const char* file : {"MODEL/syn_____.rmr", "MODEL/REFLECT.DAT", "ASCII/syn_____.PSV", "ASCII/syn_____.SH"}) {
    EXPECT_TRUE(platform::FileExists(Project(file))) << file;
  }
  EXPECT_EQ(shell::SplitTextLines(folder_.Read("proj/STRATAWAVE.OPT")).size(), 29U);
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Slot 8 names the gather and slot 9 the second line. No gather was loaded, so the vertical
  // component, _00, takes slot 8 although loaded data are to be kept. The component _01 is written
  // as a profile too but not shown.
  EXPECT_EQ(h.DataFileNames[8], Made("syn______00.DAT"));
  EXPECT_TRUE(platform::FileExists(Made("syn______01.DAT")));
  EXPECT_TRUE(h.DataFileNames[9].empty());
  EXPECT_FALSE(NmoWindow.SecondLineLoaded);
  EXPECT_EQ(CmpWalk.EnsembleFileList, (std::vector<std::string>{"", "CMP_0001", "CMP_0002"}));
  EXPECT_EQ(CmpWalk.EnsembleFileCount, 2);

  // The reflection of the interface on the nearest trace: the first pixel of the trace's column
  // near its travel time that is nearly as far from the colour of zero (before the direct
  // wave) as the strongest there; the model's travel-time curve drawn over it is passed over.
  TSnvNmoForm& w = Window();
  const QImage& image = Picture(w.DataImage1);
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  ASSERT_GT(g.XUnitsPerPixel[8], 0);
  ASSERT_GT(g.YUnitsPerPixel[8], 0);
  // column and row turn metres and milliseconds into pixels of the picture from the axis minimum,
  // the units per pixel and the margin of plot 8; the time of the first strong pixel is later
  // found by reversing row.
  const auto column = [&](double distance) {
    return g.PlotMarginLeft + static_cast<int>(std::nearbyint((distance - g.XMinValues[8]) / g.XUnitsPerPixel[8]));
  };
  const auto row = [&](double time) {
    return g.PlotMarginTop + static_cast<int>(std::nearbyint((time - g.YMinValues[8]) / g.YUnitsPerPixel[8]));
  };
  // The wave goes 90 m down from the buried source and 100 m up to the surface. Laying both legs
  // in one line gives the reflected path as the hypotenuse over the offset, here 196.5 m or 131
  // ms.
  const double down = kInterfaceDepth - kSourceDepth, up = kInterfaceDepth;
  const double reflection = 1000 * std::hypot(kNearestOffset, down + up) / kFirstVelocity;  // ms
  const int x = column(kNearestOffset);
  // At 5 ms the trace is still at rest: the direct wave needs about 51 m / 1500 m/s = 34 ms to the
  // nearest receiver. The grey found here stands for zero amplitude.
  const int zero = qGray(image.pixel(x, row(5)));
  // The mask drops the alpha bits so that pure red, the drawn travel-time curve, can be
  // recognised. It counts as no deviation; otherwise the curve itself, lying at the expected time,
  // could pass for the reflection.
  const auto deviation = [&](int y) {
    const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
    return pixel == 0xFF0000 ? 0 : std::abs(qGray(pixel) - zero);
  };
  int strongest = 0;
  for (int y = row(reflection - 40); y <= row(reflection + 40); ++y) strongest = std::max(strongest, deviation(y));
  // Besides proving that there is a clear signal, this guards the search below: it starts at the
  // same row, and the strongest row itself exceeds 0.8 of the maximum, so the loop ends inside the
  // 80 ms range.
  ASSERT_GT(strongest, 60);
  int first = row(reflection - 40);
  while (deviation(first) < 0.8 * strongest) ++first;
  const double time = g.YMinValues[8] + (first - g.PlotMarginTop) * g.YUnitsPerPixel[8];
  EXPECT_NEAR(time, reflection, 8) << "reflection expected at " << reflection << " ms";
}

TEST_F(SyntheticSeismogramsWindowTest, TheViewAndKeepLoadedDataChooseWhatIsShownWhere) {
  struct Case {
    int view;
    bool keep, gatherLoaded;
    const char* gather;  // "" for the loaded one
    const char* second;
  };
  const Case cases[] = {
      {3, false, true, "syn______00.DAT", "syn______01.DAT"},  // ver/rad replaces the gather
      {1, false, false, "syn______01.DAT", nullptr},
      {2, true, false, "SYN______SH.DAT", nullptr},            // no gather: the synthetic becomes it
      {0, true, true, "", "syn______00.DAT"},
      {3, true, true, "", "syn______00.DAT"},                  // the vertical component as second line
  };
  // The cases run one after another in the same window. The second line loaded by the first case
  // must be gone after the second, which expects slot 9 empty and SecondLineLoaded false.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    TSyntheticSeismogramsPanel& p = ShownPanel();
    std::string gather;
    if (c.gatherLoaded) {
      gather = RawGather("CMP_0001.DAT");
      Load(Window().rohdata1, gather);
    } else {
      shell::FileHeader.DataFileNames[8].clear();
    }
    p.Stratawave_ViewComponent->SetItemIndex(c.view);
    p.STRATAWAVE_KeepLoadedData->setChecked(c.keep);
    p.stratawave_start->click();
    ASSERT_TRUE(prompter_.Messages().empty()) << ::testing::PrintToString(prompter_.MessageTexts());
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    // With a gather kept there is only slot 9 left for the synthetic, so view 3 shows just its
    // vertical component there, while without keeping it fills slots 8 and 9 with both components.
    EXPECT_EQ(h.DataFileNames[8], *c.gather == '\0' ? gather : Made(c.gather));
    EXPECT_EQ(h.DataFileNames[9], c.second == nullptr ? std::string() : Made(c.second));
    EXPECT_EQ(NmoWindow.SecondLineLoaded, c.second != nullptr);
  }
}

TEST_F(SyntheticSeismogramsWindowTest, RefusedValuesStopTheStartBeforeAnyFileAndKeepThePanel) {
  struct Case {
    const char* what;
    std::function<void(TSyntheticSeismogramsPanel&)> set;
    std::string message;
  };
  // The long name is measured with its folder and extension: 9 characters of "../ASCII/", 72 of
  // the name and 4 of ".PSV" make 85, above the 80 allowed. The name alone would fit.
  const Case cases[] = {
      {"no number", [](TSyntheticSeismogramsPanel& p) { p.stratawave_lastdist->setText("4oo"); },
       "'4oo' is not a valid floating point value"},
      {"path separator", [](TSyntheticSeismogramsPanel& p) { p.stratawave_filename->setText("../../xyz"); },
       "invalid filename: ../../xyz"},
      {"sample interval", [](TSyntheticSeismogramsPanel& p) { p.stratawave_dt->setText("0.01"); },
       "sample interval 0.01 ms too small - at least 0.05 ms"},
      {"double couple", [](TSyntheticSeismogramsPanel& p) { p.iss17->SetItemIndex(1); },
       "source type double couple not supported - please choose another source"},
      {"single force", [](TSyntheticSeismogramsPanel& p) { p.iss17->SetItemIndex(4); },
       "source type single force not supported - please choose another source"},
      {"long name", [](TSyntheticSeismogramsPanel& p) { p.stratawave_filename->setText(std::string(72, 'n').c_str()); },
       "filename too long (more than 80 characters): ../ASCII/" + std::string(72, 'n') + ".PSV"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case begins from a panel set anew. The source type changed by two of the cases is not
    // among the fields ShownPanel fills by itself; it goes back with the default values, or the
    // next case would be refused for the wrong reason.
    TSyntheticSeismogramsPanel& p = ShownPanel();
    c.set(p);
    const size_t before = prompter_.Messages().size();
    p.stratawave_start->click();
    EXPECT_EQ(MessagesSince(before), std::vector<std::string>{c.message});
    EXPECT_TRUE(p.isVisible());
    // A start that goes through makes MODEL and STRATAWAVE.OPT, so their absence shows that the
    // values were checked before anything was written, the options included.
    EXPECT_FALSE(platform::FolderExists(Project("MODEL"))) << "a file was written";
    EXPECT_FALSE(platform::FileExists(Project("STRATAWAVE.OPT")));
  }
}

TEST_F(SyntheticSeismogramsWindowTest, AFailedRunImportsNothingAndLeavesTheGather) {
  const std::string gather = RawGather("CMP_0001.DAT");
  TSyntheticSeismogramsPanel& p = ShownPanel();
  Load(Window().rohdata1, gather);
  // A stale result of the name from an earlier run.
  platform::CreateFolder(Project("ASCII"));
  folder_.Write("proj/ASCII/syn_____.PSV", "old");
  p.stratawave_firstdist->setText("0");  // the program refuses a zero distance
  // Without keeping, a successful import would replace the gather. That slot 8 still names it
  // afterwards is therefore due to the failed run and not to the checkbox.
  p.STRATAWAVE_KeepLoadedData->setChecked(false);
  p.stratawave_start->click();
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"stratawave run failed - no seismograms imported"});
  EXPECT_EQ(folder_.Read("proj/ASCII/syn_____.PSV"), "old");
  EXPECT_EQ(RawDataFiles(), (std::vector<std::string>{"CMP_0001.DAT", "CMP_0001.PAR"}));
  EXPECT_EQ(shell::FileHeader.DataFileNames[8], gather);
  EXPECT_FALSE(p.isVisible());

  // A program that cannot be started.
  const size_t before = prompter_.Messages().size();
  // The test folder holds no stratawave yet. ShownPanel sets the first distance back to 50, so
  // this run fails on the missing program alone and gives two messages, one for the start and one
  // for the import.
  shell::Globals.ExecutableDir = folder_.Path();
  ShownPanel().stratawave_start->click();
  EXPECT_EQ(MessagesSince(before), (std::vector<std::string>{"ERROR exceuting " + folder_.Path() + "/stratawave",
                                                             "stratawave run failed - no seismograms imported"}));
  EXPECT_EQ(RawDataFiles().size(), 2U);

  // A program that ends well but writes no seismograms: the stale file is not imported.
  const std::string program = folder_.Write("stratawave", "#!/bin/sh\nexit 0\n");
  // The script needs the execute permission; without it the start itself would fail and the case
  // of an exit code 0 without output would not be reached.
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  const size_t beforeQuiet = prompter_.Messages().size();
  ShownPanel().stratawave_start->click();
  EXPECT_EQ(MessagesSince(beforeQuiet),
            std::vector<std::string>{"stratawave wrote no seismograms " + Project("ASCII/syn_____.PSV") +
                                     " - nothing imported"});
  EXPECT_EQ(RawDataFiles().size(), 2U);
  EXPECT_EQ(shell::FileHeader.DataFileNames[8], gather);
}

TEST_F(SyntheticSeismogramsWindowTest, TakingOverTheGeometryMakesTheSyntheticEquidistantAtTheGathersTraces) {
  // A split spread of 9 traces at 50 m from -200 m around the shot at 0, 300 samples of 1 ms.
  shell::FileHeaderGlobals& header = shell::FileHeader;
  shell::SetFileHeaderDefaults();
  header.PlotMode = "Pointmode";
  header.TimeDimension = "ms";
  header.DistanceDimension = "METER";
  header.ShotPosition = 0;
  // Trace 9 lies at -200 + 8 · 50 = 200 m and trace 5 at the shot point. The panel is given
  // another layout, 8 traces from 50 to 400 m, so a geometry that was not taken over shows up in
  // the trace count.
  const std::string gather = WriteProfile(
      "proj/ROHDATA/SPLIT.DAT",
      {.traces = 9, .samples = 300, .traceIncrement = 50, .timeIncrement = 1, .profileStart = -200},
      [](int32_t, shell::TTraceRecord&, shell::SampleArray&) {});
  // WriteProfile works from the header globals. Resetting them afterwards means that the geometry
  // can reach the panel only through loading the gather.
  shell::SetFileHeaderDefaults();
  processing::InstallStepRoutines();
  TSyntheticSeismogramsPanel& p = ShownPanel();
  Load(Window().rohdata1, gather);
  p.Stratawave_TakeOverGeometry->setChecked(true);
  p.stratawave_start->click();
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string synthetic = Made("syn______00.DAT");
  ASSERT_EQ(h.DataFileNames[9], synthetic) << ::testing::PrintToString(prompter_.MessageTexts());

  ASSERT_TRUE(prompter_.Messages().empty()) << ::testing::PrintToString(prompter_.MessageTexts());
  // Reading the header of the synthetic fills the same globals that `h` refers to, hence the check
  // of slot 9 comes first. The file name has to be set before ReadFileHeader, which reads the file
  // it names.
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(synthetic);
  shell::ReadFileHeader(9, shell::HeaderModeAll, 0);
  EXPECT_EQ(h.NumberOfTraces, 9);
  EXPECT_FLOAT_EQ(h.TraceIncrement, 50);
  EXPECT_DOUBLE_EQ(h.XStart, -200);
  EXPECT_DOUBLE_EQ(h.XEnd, 200);
  // The gather's 300 samples, not the 200 of the panel nor the 256 these are raised to.
  EXPECT_EQ(h.NumberOfSamples, 300);
  EXPECT_FLOAT_EQ(h.TimeIncrement, 1);
}

}  // namespace
}  // namespace velocity
