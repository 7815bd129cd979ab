/*
 * Takes a run from its parameters to the committed output files. FDModellingMain prepares the
 * shared FDRunState, then branches on ModelType to the elastic, the scalar or the electromagnetic
 * path. The electromagnetic path goes through set-up, time loop and finish in that order, each
 * relying on state the previous one left. All three paths end in CloseOutputFiles, the step that
 * commits the results.
 */
#include "engines/gridpulse/Driver.h"

#include <string>

#include "engines/gridpulse/Console.h"
#include "engines/gridpulse/EMSetup.h"
#include "engines/gridpulse/ElasticRun.h"
#include "engines/gridpulse/FastEMStepping.h"
#include "engines/gridpulse/FileList.h"
#include "engines/gridpulse/HelpFields2D.h"
#include "engines/gridpulse/HelpFields3D.h"
#include "engines/gridpulse/LineOutput.h"
#include "engines/gridpulse/OutputSetup.h"
#include "engines/gridpulse/RunError.h"
#include "engines/gridpulse/RunParameters.h"
#include "engines/gridpulse/ScalarWaveRun.h"
#include "engines/gridpulse/StabilityCheck.h"
#include "engines/gridpulse/UpdateCoefficients.h"

namespace gridpulse {
namespace {

bool IsScalarWaveRun(const FDRunState& s) { return s.ModelType == 11 || s.ModelType == 12; }

// Largest sample count of a trace: the parameter file holds it in 16 bits.
constexpr int32_t MaxTraceSamples = 32767;

void PrintBanner(FDRunState& s) {
  PrintLine(s, {std::string(57, '*')});
  PrintLine(s, {"                  FD-program "});
  PrintLine(s, {"for solving the electromagnetic and seismic wave equation"});
  PrintLine(s, {""});
}

// Inputs this version cannot compute are refused before any output is opened.
void RefuseUnavailableModelling(const FDRunState& s) {
  // The electromagnetic stencils of the last row and column reach one node back.
  if (s.ModelType != 10 && !IsScalarWaveRun(s) && (s.NX < 1 || s.NZ < 1 || s.NY < 0)) {
    throw RunError("the model needs at least one cell in x and in z (NX " + std::to_string(s.NX) + ", NZ " +
                   std::to_string(s.NZ) + ")");
  }
}

void RefuseOversizedTraces(const FDRunState& s) {
  // The limit applies to the samples left after the integer division by TimeScale: 40000 steps at
  // a scale of 2 give 20000 samples and pass.
  if (s.OutputType == 3 && s.NT / s.TimeScale > MaxTraceSamples) {
    throw RunError("a line trace of " + std::to_string(s.NT / s.TimeScale) + " samples exceeds the " +
                   std::to_string(MaxTraceSamples) + " samples of the profile format");
  }
  if (s.OutputType == 2 && s.NZOut > MaxTraceSamples) {
    throw RunError("a snapshot column of " + std::to_string(s.NZOut) + " samples exceeds the " +
                   std::to_string(MaxTraceSamples) + " samples of the profile format");
  }
}

void PrintSeismicRunStart(FDRunState& s, const std::string& family) {
  PrintLine(s, {family});
  PrintLine(s, {"reading raster files"});
  PrintLine(s, {""});
}

}  // namespace

bool ReadAndPrepareRun(FDRunState& s) {
  PrintLine(s, {PaddedPath(s.FDRPath)});
  ReadRunParameters(s);
  if (s.OutputType == 2 || s.OutputType == 3) {
    BuildParameterPaths(s);
    PrepareHeaderTexts(s);
  }
  DeriveTimeValues(s);
  if (s.OutputType == 1 && s.NT > MaxAsciiLineSteps) {
    // The number in this text is a literal and does not follow a change of MaxAsciiLineSteps.
    PrintLine(s, {"MAX.TIME STEPS IS 4096 - ABORT PROGRAM"});
    return false;
  }
  // Both refusals throw ahead of OpenOutputFiles, so a model or trace length they reject opens no
  // output.
  RefuseUnavailableModelling(s);
  DeriveStepValues(s);
  RefuseOversizedTraces(s);
  OpenOutputFiles(s);
  if (s.DX > 0.0f) {
    DeriveReceiverIndexes(s);
    PrintLine(s, {"IF:", std::to_string(s.OutputType), std::to_string(s.RecXStartIndex), std::to_string(s.RecXEndIndex),
                  std::to_string(s.RecZStartIndex), std::to_string(s.RecZEndIndex)});
    SwapDirectionTexts(s);
  }
  // AllocateEMFields later clamps this index to the enlarged grid, so it has to be set before the
  // electromagnetic set-up.
  DeriveSourceZIndex(s);
  return true;
}

void SetUpElectromagneticRun(FDRunState& s) {
  PrintLine(s, {"electromagnetic wave propogation"});
  PrintLine(s, {"reading raster files"});
  SetUpEMRun(s);
  WarnAboutUnstableTimeStep(s);

  PrintLine(s, {"calculate helpfields"});
  if (s.SchemeDims == 3) {
    CalcHelpFields3D(s);
  } else {
    CalcHelpFields2D(s);
  }
  // The material arrays are given up here to free memory for the time loop. Whatever needs Eps, Mu
  // or Sigma must run above this point; the coefficient calculation below has to work from the
  // help fields.
  s.Eps.Release();
  s.Mu.Release();
  s.Sigma.Release();
  s.InvDX = 1.0f / s.DX;
  s.InvDY = 1.0f / s.DY;
  s.InvDZ = 1.0f / s.DZ;
  constexpr float OneTwentyFourth = 1.0f / 24.0f;
  // Spacings for the fourth-order staggered difference, whose weights 27 and 1 are divided by 24.
  // A DX of 0.5 gives an InvDX of 2 and an InvDX24 of about 0.083.
  s.InvDX24 = s.InvDX * OneTwentyFourth;
  s.InvDY24 = s.InvDY * OneTwentyFourth;
  s.InvDZ24 = s.InvDZ * OneTwentyFourth;
  CalcUpdateCoefficients(s);
  CreateTraceBuffers(s);
}

void RunElectromagneticTimeLoop(FDRunState& s) {
  // A second-order run in three dimensions prints "2 3 D".
  PrintLine(s, {std::to_string(s.SchemeOrder), std::to_string(s.SchemeDims), "D"});
  StepEMFieldFast(s);
}

void CloseOutputFiles(FDRunState& s) {
  const bool ownFormat = s.OutputType == 2 || s.OutputType == 3;
  for (int k = 1; k <= 6; ++k) {
    // Closing and committing are separate loops so that an exception from closing one file leaves
    // before any file has been committed.
    s.TraceFiles[k].Close(ownFormat);
    s.ParameterFiles[k].Close(true);
  }
  // Every file is complete: only now do they replace the files of the previous run.
  for (int k = 1; k <= 6; ++k) {
    s.TraceFiles[k].Commit();
    s.ParameterFiles[k].Commit();
  }
}

void FinishElectromagneticRun(FDRunState& s) {
  // Has to precede CloseOutputFiles, which closes and commits the trace files.
  if (s.OutputType != 0 && s.OutputType != 2) WriteLineOutput(s);
  CloseOutputFiles(s);
}

// Nothing is caught here: an exception from any step goes to the caller and skips the
// CloseOutputFiles call that would follow, so that call commits no files.
int FDModellingMain(FDRunState& s) {
  PrintBanner(s);
  ReadFileList(s);
  if (!ReadAndPrepareRun(s)) return 1;
  // Types 10, 11 and 12 are seismic; every other value takes the electromagnetic path.
  if (s.ModelType == 10) {
    PrintSeismicRunStart(s, "elastic wave propogation");
    RunElasticModelling(s);
    CloseOutputFiles(s);
  } else if (IsScalarWaveRun(s)) {
    PrintSeismicRunStart(s, s.ModelType == 12 ? "SH wave propogation" : "acoustic wave propogation");
    RunAcousticSHModelling(s);
    CloseOutputFiles(s);
  } else {
    SetUpElectromagneticRun(s);
    RunElectromagneticTimeLoop(s);
    FinishElectromagneticRun(s);
  }
  PrintLine(s, {"END OF PROGRAM"});
  return 0;
}

}  // namespace gridpulse
