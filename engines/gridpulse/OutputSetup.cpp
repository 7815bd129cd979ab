#include "engines/gridpulse/OutputSetup.h"

#include <algorithm>
#include <cstdlib>

#include "engines/gridpulse/Console.h"
#include "engines/gridpulse/FileList.h"
#include "engines/gridpulse/FixedFields.h"
#include "engines/gridpulse/OwnFormatOutput.h"
#include "engines/gridpulse/RunError.h"

namespace gridpulse {

bool ComponentHasFile(const FDRunState& s, int c) {
  switch (s.ModelType) {
    case 10: return c <= 2 && s.OutputComponent[c] == 1;
    case 11:
    case 12: return c == 1;
    default: return s.OutputComponent[c] == 1;
  }
}

void BuildParameterPaths(FDRunState& s) {
  for (int k = 1; k <= 6; ++k) {
    const std::string padded = PaddedPath(s.OutputPath[k]);
    s.ParameterPath[k] = "PAR";
    for (std::size_t p = 5; p <= PathLength; ++p) {
      if (padded[p - 1] == ' ' && padded[p - 5] == '.') {
        s.ParameterPath[k] = padded.substr(0, p - 4) + "PAR";
        break;
      }
    }
    if (s.ParameterPath[k] == "PAR" && ComponentHasFile(s, k)) {
      throw RunError("output file " + s.OutputPath[k] + " has no three-character extension for its parameter file");
    }
  }
}

void PrepareHeaderTexts(FDRunState& s) {
  s.LengthUnitText = "METER";
  s.TimeUnitText = s.ModelType > 9 ? "ms" : "ns";
  s.ProfileDirectionText = "X";
  s.CrossDirectionText = "Y";
  if (s.OutputType == 2) {
    s.OutputTitleText = "FD-Snapshots";
  } else {
    s.OutputTitleText = "FD-2D-line";
    s.XZScale = 1;
  }
  s.BlankText = " ";
}

std::string AsciiSnapshotHeader(const FDRunState& s) {
  const bool electromagnetic = s.ModelType != 10 && s.ModelType != 11 && s.ModelType != 12;
  const float toOutputUnit = electromagnetic ? s.TimeUnitFactor : 1.0f;
  std::string text = FormatInteger(s.NXOut, 10) + FormatInteger(s.NZOut, 10) +
                     FormatInteger(s.NY / s.XZScale + 1, 10) + "\r\n";
  for (float v : {s.XMin, s.XMax, s.ZMin, s.ZMax, s.YMin, s.YMax, static_cast<float>(s.XZScale) * s.DX}) {
    text += FormatFixed(v, 12, 6);
  }
  // The number of snapshots, at the steps 1, 1 + TimeScale, ... up to NT: none without steps.
  const int32_t snapshots = s.NT < 1 ? 0 : (s.NT - 1) / s.TimeScale + 1;
  text += "\r\n" + FormatInteger(snapshots, 10) +
          FormatFixed(s.FirstOutputTime * toOutputUnit, 12, 6) +
          FormatFixed((s.TMax * s.TimeFactor) * toOutputUnit, 12, 6) +
          FormatFixed(((s.DT * s.TimeFactor) * static_cast<float>(s.TimeScale)) * toOutputUnit, 12, 6) + "\r\n";
  return text;
}

void OpenOutputFiles(FDRunState& s) {
  for (int k = 1; k <= 6; ++k) {
    if (!ComponentHasFile(s, k)) continue;
    PrintLine(s, {PaddedPath(s.OutputPath[k])});
    s.TraceFiles[k].Open(s.OutputPath[k]);
    if (s.OutputType == 2 || s.OutputType == 3) s.ParameterFiles[k].Open(s.ParameterPath[k]);
    if (s.OutputType == 0) s.TraceFiles[k].WriteBytes(AsciiSnapshotHeader(s));
    if (s.OutputType == 2) {
      s.OutputSelector = k;
      WriteSnapshotFileHeader(s);
    }
  }
}

void SwapDirectionTexts(FDRunState& s) {
  if (std::abs(s.RecXStartIndex - s.RecXEndIndex) < std::abs(s.RecZStartIndex - s.RecZEndIndex)) {
    s.ProfileDirectionText = "Y";
    s.CrossDirectionText = "X";
  }
}

void CreateTraceBuffers(FDRunState& s) {
  if (s.OutputType == 1 || s.OutputType == 3) {
    for (int k = 1; k <= 6; ++k) {
      if (s.OutputComponent[k] == 1) s.ReceiverTraceBuffer[k].Allocate(std::max(s.NX, s.NZ) + 1, s.NT);
    }
  }
  s.OutputTraceSamples.assign(static_cast<std::size_t>(std::max({s.NT, s.NZ, 0})) + 1, 0.0f);
}

}  // namespace gridpulse
