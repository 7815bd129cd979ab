// The run records' start values, the grids of the finite-difference, tomography and ray runs
// taken from the shown part of the model, and the checks made before a run starts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "modelling/ModellingState.h"
#include "modelling/RunChecks.h"
#include "modelling/RunGrids.h"
#include "modelling/tests/ModelProjectFixture.h"
#include "shell/state/GlobalSettings.h"

namespace modelling {
namespace {

using platform::MessageKind;
using platform::ShownMessage;
using testing::ModelProjectTest;

class RunParametersTest : public ModelProjectTest {
 protected:
  // Builds the expected messages in order. The comparisons are against the whole list, so an
  // extra, missing or swapped message fails the test.
  std::vector<ShownMessage> Errors(const std::vector<std::string>& texts) const {
    std::vector<ShownMessage> messages;
    for (const std::string& text : texts) messages.push_back({MessageKind::Error, text});
    return messages;
  }
  // The order is x from, x to, z from, z to: a window of 10 by 5.
  const ShownModelWindow shown_{0, 10, 0, 5};
};

TEST_F(RunParametersTest, TheRecordsStartWithThePanelsDefaults) {
  TTomographyRecord tomography;
  // A value other than the default goes in first, so that the 0 afterwards proves a reset and not
  // just a field that was never touched.
  tomography.NX = 7;
  tomography.ShowRayMaxVel = 0.25F;  // from the data, kept
  InitTomographyParameters(tomography);
  EXPECT_EQ(tomography.NX, 0);
  EXPECT_EQ(tomography.MaxIterations, 10);
  EXPECT_EQ(tomography.ConvergenceSearch, 5);
  EXPECT_EQ(tomography.StartCurvedRay, 1);
  EXPECT_EQ(float(tomography.DefaultModelChange), 50.0F);
  EXPECT_EQ(float(tomography.ModelChangeA), 1.0F);
  EXPECT_EQ(float(tomography.ModelChangeB), 0.1F);
  EXPECT_EQ(float(tomography.MaxTime), 1000.0F);
  EXPECT_EQ(float(tomography.Threshold), 0.001F);
  EXPECT_EQ(float(tomography.DefaultDataVariance), 0.01F);
  EXPECT_EQ(tomography.MaxBeamWidth, 10);
  EXPECT_EQ(float(tomography.ShowRayMaxVel), 0.25F);
  // The two lists are compared by position, so a field added to one needs its value at the same
  // place in the other. Here the first two flags and CurvedRay start switched on.
  EXPECT_EQ(std::vector<int>({tomography.StatCriterium, tomography.CheckNoRayArea, tomography.Tomo3D, tomography.Beam,
                              tomography.BeamWeight, tomography.CurvedRay, tomography.ForceIteration,
                              tomography.FixFirstLayer, tomography.MaxChangeForNewBestModel}),
            std::vector<int>({1, 1, 0, 0, 0, 1, 0, 0, 0}));

  TRayTracingRecord ray;
  ray.NX = 9;
  // Set against its default, so that the 0 expected below shows that the start values switch it
  // off again.
  ray.SmoothRays = true;
  InitRayParameters(ray);
  EXPECT_EQ(std::vector<int>({ray.NX, ray.OutputScale, ray.Discretization, ray.SpareInteger, ray.Iterations,
                              ray.StarSize, ray.CalcRays, ray.ExactRays, ray.SmoothRays, ray.Interfaces}),
            std::vector<int>({0, 1, 4, 40, 1, 10, 1, 1, 0, 0}));
}

// The counts are extent over increment: 10 / 0.1 = 100 in x and 5 / 0.1 = 50 in z, with DeltaZ
// following DeltaX. The y extent 3 - 1 gives 20 steps, but only when the 3D box is ticked;
// otherwise NY and the shared FD3DYRange are 0 in spite of the y bounds.
TEST_F(RunParametersTest, TheFDRasterCoversTheShownWindow) {
  ModelData->ModelType = 10;
  for (const bool threeD : {false, true}) {
    SCOPED_TRACE(threeD);
    ModellingControls.FD3DCheckBox = threeD;
    TFDParameterRecord fd;
    fd.DeltaX = 0.1F;
    fd.YMin = 1;
    fd.YMax = 3;
    UpdateFDRasterFromModel(fd, *ModelData, shown_);
    EXPECT_EQ(fd.ModelType, 10);
    EXPECT_EQ(fd.XMax, 10.0F);
    EXPECT_EQ(fd.ZMax, 5.0F);
    EXPECT_EQ(fd.DeltaZ, 0.1F);
    // 0.1F is slightly more than 0.1, so in double precision the quotient is just under 100.
    // Cutting off its decimals would give 99.
    EXPECT_EQ(fd.NX, 100);
    EXPECT_EQ(fd.NZ, 50);
    EXPECT_EQ(fd.NY, threeD ? 20 : 0);
    EXPECT_EQ(FD3DYRange, threeD ? 2.0F : 0.0F);
  }
  // With an increment of 0 no count can be formed. The bounds are still taken from the window,
  // while the earlier count of 3 stays.
  TFDParameterRecord noIncrement;
  noIncrement.NX = 3;
  UpdateFDRasterFromModel(noIncrement, *ModelData, shown_);
  EXPECT_EQ(noIncrement.XMax, 10.0F);
  EXPECT_EQ(noIncrement.NX, 3);
}

TEST_F(RunParametersTest, TheTomographyGridRefusesLongNamesAndBadIncrements) {
  ModelData->ModelType = 11;
  ModellingControls.Tomo3DCheckBox = true;
  // Only the final model's name is held to 16 characters: the start name of 20 passes and arrives
  // in the record in full.
  ModellingControls.FileNameEdit = std::string(20, 's');
  ModellingControls.FinalModelEdit = std::string(16, 'f');
  TTomographyRecord tomography;
  tomography.SpaceIncrement = 0.5F;
  tomography.YMax = 2;
  EXPECT_TRUE(SetTomographyGrid(tomography, *ModelData, shown_));
  // The increment of 0.5 divides 10, 5 and the y extent of 2 into 20, 10 and 4 steps.
  EXPECT_EQ(std::vector<int>({tomography.NX, tomography.NZ, tomography.NY, tomography.ModelType}),
            std::vector<int>({20, 10, 4, 11}));
  EXPECT_EQ(tomography.StartModelName.Str(), ModellingControls.FileNameEdit);
  EXPECT_TRUE(prompter_.Messages().empty());

  // One character over the limit, the case next to the 16 accepted above.
  ModellingControls.FinalModelEdit = std::string(17, 'f');
  EXPECT_FALSE(SetTomographyGrid(tomography, *ModelData, shown_));
  EXPECT_EQ(prompter_.Messages(), Errors({"length of filename of the final model must not exceed 16 characters"}));

  // The bounds are taken before the checks, the counts only after them.
  prompter_.Clear();
  ModellingControls.FinalModelEdit = "F";
  // The increment is still 0 here, which is the first refusal. The window differs from the one
  // used before, so XMin = 2 shows that the bounds were stored although the call fails.
  TTomographyRecord refused;
  refused.NX = 3;
  EXPECT_FALSE(SetTomographyGrid(refused, *ModelData, {2, 8, 0, 5}));
  EXPECT_EQ(float(refused.XMin), 2.0F);
  EXPECT_EQ(refused.NX, 3);
  refused.SpaceIncrement = 1;
  // With a valid increment the window itself is refused, as it runs from 2 to 2 and has no width.
  // The two messages compared below come from the two calls, one each.
  EXPECT_FALSE(SetTomographyGrid(refused, *ModelData, {2, 2, 0, 5}));
  EXPECT_EQ(refused.NX, 3);
  EXPECT_EQ(prompter_.Messages(), Errors({"space increment <= 0", "error for xz-coordinates"}));
}

TEST_F(RunParametersTest, TheRayGridTakesThePanelsChoices) {
  ModelData->ModelType = 10;
  ModellingControls.FileNameEdit = "MODEL1";
  // Unlike the final model name of the tomography, a ray output name that is too long is not
  // refused: these 45 characters are cut to 40 and the check still succeeds.
  ModellingControls.RayFileNameEdit = std::string(45, 'o');
  ModellingControls.RayTracingTypeIndex = 2;
  ModellingControls.RayOutputType = "exploding reflector";
  ModellingControls.RayRecZType = "topog.";
  ModellingControls.RayScanning = "med.";
  ModellingControls.PodvinCheckBox = true;
  TRayTracingRecord ray;
  ray.DeltaX = 0.25;
  // For the exploding reflector a source position has no meaning of its own, so this 4 must give
  // way to the window's upper left corner, 1 and 0.5.
  ray.SourceX = 4;
  EXPECT_TRUE(CheckRayParameters(ray, *ModelData, {1, 9, 0.5, 4.5}));
  // The window is 8 by 4, which the increment of 0.25 divides into 32 and 16 steps. The scanning
  // choice "med." becomes a discretization of 2.
  EXPECT_EQ(std::vector<int>({ray.NX, ray.NZ, ray.NY, ray.ModelType, ray.TracingType, ray.Discretization}),
            std::vector<int>({32, 16, 0, 10, 2, 2}));
  EXPECT_TRUE(ray.Interfaces);
  EXPECT_TRUE(ray.Podvin);
  EXPECT_EQ(ray.OutputName.size(), 40U);
  EXPECT_EQ(ray.ModelName, "MODEL1");
  EXPECT_EQ(ray.SourceX, 1.0);
  EXPECT_EQ(ray.SourceZ, 0.5);

  // As with the tomography grid, a refused call has already stored the bounds but leaves the
  // counts alone, so a caller must not use the record after false.
  TRayTracingRecord refused;
  refused.NX = 5;
  EXPECT_FALSE(CheckRayParameters(refused, *ModelData, shown_));
  EXPECT_EQ(refused.XMax, 10.0);
  EXPECT_EQ(refused.NX, 5);
  EXPECT_EQ(prompter_.Messages(), Errors({"space increment <= 0"}));
}

// A seismic model 0..10 x 0..5 with absorbing boundaries, increment 0.1.
TFDParameterRecord SeismicRun() {
  TFDParameterRecord fd;
  // The start values have to come first, as the lines below replace some of them. The result
  // passes the full check, so each case can spoil one thing and know where its errors come from.
  InitFDParameters(fd);
  fd.ModelType = 10;
  fd.XMax = 10;
  fd.ZMax = 5;
  fd.DeltaX = 0.1F;
  fd.DeltaT = 0.01F;
  fd.BoundaryCondition = 1;
  fd.OutputType = 2;
  fd.SourceX = 5;
  fd.SourceZ = 2;
  return fd;
}

TEST_F(RunParametersTest, TheFDCheckRefusesSourcesAndLinesOutsideOrOnTheBoundaries) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, because the lambdas capture nothing and work on the
    // record they are given.
    void (*change)(TFDParameterRecord&);
    std::vector<std::string> errors;
  };
  // Being outside also counts as being on an absorbing boundary, so x = 10.5 gives two messages
  // and x = 10 one. A free surface lifts the boundary at ZMin for the plane wave. With output type
  // 5 the receiver start stands in for the source, so SourceX = 20 raises no error. A space
  // increment of 0 ends the check at once, and the zero time increment is not reported.
  const std::vector<Case> cases = {
      {"clear of everything", [](TFDParameterRecord&) {}, {}},
      {"point source on XMax",
       [](TFDParameterRecord& fd) { fd.SourceX = 10; },
       {"source located on absorbing boundary"}},
      {"point source beyond XMax",
       [](TFDParameterRecord& fd) { fd.SourceX = 10.5F; },
       {"source outside model", "source located on absorbing boundary"}},
      {"point source on XMax, reflecting",
       [](TFDParameterRecord& fd) { fd.SourceX = 10, fd.BoundaryCondition = 0; },
       {}},
      {"plane wave at ZMin with a free surface",
       [](TFDParameterRecord& fd) { fd.SourceType = 1, fd.SourceZ = 0, fd.FreeSurface = 1; },
       {}},
      {"plane wave at ZMin",
       [](TFDParameterRecord& fd) { fd.SourceType = 1, fd.SourceZ = 0; },
       {"source located on absorbing boundary"}},
      {"receiver start as source",
       [](TFDParameterRecord& fd) { fd.OutputType = 5, fd.SourceX = 20, fd.RecXStart = 0; },
       {"source located on absorbing boundary"}},
      {"receiver line",
       [](TFDParameterRecord& fd) {
         fd.OutputType = 3, fd.RecXStart = 1, fd.RecXEnd = 9, fd.RecZStart = fd.RecZEnd = 0;
       },
       {"receiver line located on absorbing boundary"}},
      {"receiver line below the model",
       [](TFDParameterRecord& fd) {
         fd.OutputType = 3, fd.RecXStart = 1, fd.RecXEnd = 9, fd.RecZStart = fd.RecZEnd = 6;
       },
       {"receiver line outside model", "receiver line located on absorbing boundary"}},
      {"no time increment", [](TFDParameterRecord& fd) { fd.DeltaT = 0; }, {"time increment <= 0"}},
      {"no space increment", [](TFDParameterRecord& fd) { fd.DeltaX = 0, fd.DeltaT = 0; }, {"space increment <= 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages pile up across calls, so each case starts from an empty list.
    prompter_.Clear();
    TFDParameterRecord fd = SeismicRun();
    c.change(fd);
    const TFDParameterRecord before = fd;
    EXPECT_EQ(CheckFDParameters(fd, true), c.errors.empty());
    EXPECT_EQ(prompter_.Messages(), Errors(c.errors));
    // The bytes are compared so that a change to any field is noticed: for these seismic runs the
    // check judges the record and must not correct it.
    EXPECT_EQ(std::memcmp(&fd, &before, sizeof fd), 0);
  }
  // Without the full check only the space increment counts; with "topography" the boundaries
  // are not checked.
  prompter_.Clear();
  TFDParameterRecord fd = SeismicRun();
  // Outside the model by 1, which the full check would refuse.
  fd.SourceX = 11;
  EXPECT_TRUE(CheckFDParameters(fd, false));
  ModellingControls.TopographyBox = true;
  fd.SourceX = 10;
  EXPECT_TRUE(CheckFDParameters(fd, true));
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(RunParametersTest, TheFDCheckOfElectromagneticModels) {
  TFDParameterRecord fd = SeismicRun();
  // Type 0 makes the same run an electromagnetic one. The disallowed signal type is then corrected
  // in the caller's record with a warning, and the check still returns true, so the caller goes on
  // with a changed record.
  fd.ModelType = 0;
  fd.SourceType = 2;
  fd.SignalType = 2;
  EXPECT_TRUE(CheckFDParameters(fd, true));
  EXPECT_EQ(fd.SignalType, 0);
  EXPECT_EQ(prompter_.Messages(),
            std::vector<ShownMessage>({{MessageKind::Warning, "signal type not allowed - reset to Kuepper signal"}}));

  prompter_.Clear();
  // The distance unit is shared state outside the record. The signal type was already reset to 0
  // by the first call, so this one shows the unit error alone.
  shell::SelectModDefDistDim(1);  // FOOT
  EXPECT_FALSE(CheckFDParameters(fd, true));
  EXPECT_EQ(prompter_.Messages(), Errors({"distance dimension must be METER for electromagnetic FD-modelling"}));
}

TEST_F(RunParametersTest, TheTomographyAndRayNamesAreRequired) {
  TTomographyRecord tomography;
  // A missing start name ends the check with its own message. Once it is given, the missing final
  // name, data file and space increment are reported together, which makes four messages from two
  // calls.
  EXPECT_FALSE(CheckTomographyFiles(tomography));
  tomography.StartModelName = "START";
  EXPECT_FALSE(CheckTomographyFiles(tomography));
  EXPECT_EQ(prompter_.Messages(), Errors({"no original modelname entered", "no final modelname entered",
                                          "no datafile choosen", "space increment <= 0"}));
  prompter_.Clear();
  tomography.FinalModelName = "FINAL";
  tomography.SpaceIncrement = 1;
  // The data file's name is kept outside the record, so a filled record alone does not pass.
  TomographyDataFileName = "data.txt";
  EXPECT_TRUE(CheckTomographyFiles(tomography));

  TRayTracingRecord ray;
  // Here each refused call adds one message, because the check stops at the first thing missing.
  // The order is model name, output name unless there are several shots, space increment, and last
  // the loaded data.
  EXPECT_FALSE(CheckRayFiles(ray, false, false));
  ray.ModelName = "M";
  EXPECT_FALSE(CheckRayFiles(ray, false, false));
  EXPECT_FALSE(CheckRayFiles(ray, true, false));  // several shots need no output name
  ModellingControls.RayOutputType = "data traveltimes";
  ray.DeltaX = 1;
  ray.OutputName = "OUT";
  EXPECT_FALSE(CheckRayFiles(ray, false, false));
  // The last argument tells whether data travel times are loaded, which the output type "data
  // traveltimes" requires. The call differs from the one before in nothing else.
  EXPECT_TRUE(CheckRayFiles(ray, false, true));
  EXPECT_EQ(prompter_.Messages(), Errors({"no original modelname entered", "no outputfile for raytracing entered",
                                          "space increment <= 0", "no data traveltimes loaded"}));
}

}  // namespace
}  // namespace modelling
