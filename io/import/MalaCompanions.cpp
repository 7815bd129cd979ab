/*
 * Works out which files sit beside a chosen radar sample file, reads the text headers among them
 * and fills in what the trace reader needs to decode the samples. The results go to three places:
 * the caller's frame and layout, the import state in ImportRun and ImportConversion, and the
 * global profile header. Each opener stops with false as soon as a needed header cannot be read or
 * gives no samples per trace. The sample file is only named here, in layout.DataPath; MalaReader
 * opens it after a true result.
 */
#include "io/import/MalaCompanions.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "headers/ImpulseRadarHeader.h"
#include "headers/IoState.h"
#include "headers/MalaRadHeader.h"
#include "headers/RadarHeaderText.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// The path without the extension of its file name.
std::string MalaBasePath(const std::string& path) { return PathWithExtension(path, ""); }

// The lines of a header file; nullopt after the message naming it.
std::optional<std::vector<std::string>> MalaHeaderLines(const std::string& path, const std::string& kind) {
  std::optional<std::vector<std::string>> lines = ReadRadarHeaderLines(path);
  if (!lines) platform::ShowError("error during assigning import " + kind + "-file " + path);
  return lines;
}

// Shared by the RD3/RD7 and RD6 openers. The sample count, DC offset and channel count come back
// through the references, so a caller that must not change the frame's channel count passes a
// variable of its own.
bool ReadRadFile(const std::string& path, ImportFrame& frame, MalaSampleLayout& layout, int32_t& channelCount) {
  const std::optional<std::vector<std::string>> lines = MalaHeaderLines(path, "rad");
  if (!lines) return false;
  ReadMalaRadHeader(*lines, frame.InputSampleCount, layout.DcOffset, ImportSettings.ReadCoordinates,
                    ImportConversion.ReadTraceIncrement, channelCount);
  return true;
}

// A header without samples per trace gives traces that never end the file.
bool HeaderGivesSamples(const ImportFrame& frame, const std::string& headerPath) {
  if (frame.InputSampleCount > 0) return true;
  platform::ShowError("no samples per trace in header file " + headerPath);
  return false;
}

// Judges the profile header as it stands, so it has to run after the header file has been read.
// Both flags are assigned either way, so a true left by an earlier file does not stay.
void NoteHeaderTraceIncrement() {
  const bool missing = shell::FileHeader.TraceIncrement == 0;
  ImportRun.DeriveTraceIncrement = missing;
  ImportConversion.TraceIncrementMissing = missing;
}

}  // namespace

bool OpenMalaCompanions(const std::string& path, ImportFrame& frame, MalaSampleLayout& layout, MalaMarkerLists& markers) {
  const std::string base = MalaBasePath(path);
  // One format code covers RAMAC, RD3 and RD7, so the format name has to decide; any name but
  // "MALA RD7" means 16-bit .RD3 samples.
  const bool rd7 = ImportSettings.InputFormatName == "MALA RD7";
  layout.DataPath = CompanionFilePath(base + (rd7 ? ".RD7" : ".RD3"));
  layout.SampleBytes = rd7 ? 4 : 2;
  layout.DcCorrected = !rd7;
  markers.Read(base, true);
  const std::string radPath = base + ".RAD";
  if (!ReadRadFile(radPath, frame, layout, frame.ChannelCount) || !HeaderGivesSamples(frame, radPath)) return false;
  NoteHeaderTraceIncrement();
  return true;
}

bool OpenMalaRd6Companions(const std::string& path, ImportFrame& frame, MalaSampleLayout& layout) {
  if (UpperExtension(path) != "RD6") {
    platform::ShowError("the rd6 file must be chosen");
    return false;
  }
  const std::string base = MalaBasePath(path);
  // A grid line's name is the grid's name plus two characters, while the headers belong to the
  // whole grid: GRID_1.RD6 is read with GRID.RAD and GRID.RHD. A base shorter than two characters
  // gives an empty grid name instead of an underflowing length.
  const std::string gridBase = base.substr(0, base.size() >= 2 ? base.size() - 2 : 0);
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // The last character of the name gives the direction: '1' means lines along y at constant x, any
  // other character lines along x.
  const bool alongY = !base.empty() && base.back() == '1';
  h.ProfileDirection = alongY ? "Y" : "X";
  h.ProfileConstant = alongY ? "X" : "Y";
  layout.DataPath = path;
  layout.SampleBytes = 2;
  layout.DcCorrected = true;
  layout.TraceWords = true;

  const std::string radPath = gridBase + ".RAD";
  int32_t channels = 1;  // grid lines are single-channel profiles
  if (!ReadRadFile(radPath, frame, layout, channels) || !HeaderGivesSamples(frame, radPath)) return false;
  const std::optional<std::vector<std::string>> gridLines = MalaHeaderLines(gridBase + ".RHD", "rhd grid");
  if (!gridLines) return false;
  const MalaRd6Grid grid = ReadMalaRd6GridHeader(*gridLines);
  // Set after the .RAD header has been read, so the spacing of the .RHD grid is the one that
  // remains.
  h.TraceIncrement = static_cast<float>(grid.TraceIncrement);
  h.LineIncrement = static_cast<float>(grid.LineIncrement);
  // The count belongs to the direction of the lines. A negative one becomes 0 here, and
  // TracesPer2DLine is kept at 1 or more because MalaReader divides by it.
  ImportRun.GridTracesPerLine = std::max(alongY ? grid.TracesAlongY : grid.TracesAlongX, 0);
  ImportRun.TracesPer2DLine = std::max(ImportRun.GridTracesPerLine, 1);
  ImportRun.DeriveTraceIncrement = false;
  return true;
}

bool OpenImpulseRadarCompanions(const std::string& path, ImportFrame& frame, MalaSampleLayout& layout,
                                MalaMarkerLists& markers) {
  const std::string base = MalaBasePath(path);
  const bool oldLayout = UpperExtension(path) == "IPR";
  const std::string headerPath = base + (oldLayout ? ".iph" : ".iprh");
  layout.DataPath = CompanionFilePath(base + (oldLayout ? ".ipr" : ".iprb"));
  markers.ReadMrkOnly(base);
  const std::optional<std::vector<std::string>> lines = MalaHeaderLines(headerPath, "iprh");
  if (!lines) return false;
  int32_t sampleBits = 0;
  ReadImpulseRadarHeader(*lines, frame.InputSampleCount, sampleBits, ImportSettings.ReadCoordinates,
                         ImportConversion.ReadTraceIncrement, oldLayout ? ImpulseRadarLayoutIph : ImpulseRadarLayoutIprh);
  if (!HeaderGivesSamples(frame, headerPath)) return false;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  layout.DcOffset = 0;
  layout.DcCorrected = false;
  // Only a stated width of 32 selects 4-byte samples; any other value, also a missing one left at
  // 0, is read as 2 bytes.
  layout.SampleBytes = sampleBits == 32 ? 4 : 2;
  if (sampleBits == 32) {
    h.DataFormat = 3;
    // A scaling of 1 or more is replaced for 32-bit samples, so a stored 50000 becomes about 5; a
    // smaller scaling is kept.
    if (h.InputScaling >= 1) h.InputScaling = 0.0001F;
  } else if (h.InputScaling <= 0.01F) {
    // Puts a very small scaling, such as the 0.0001 set for 32-bit data, back to 1. MalaReader
    // multiplies only 4-byte samples by it.
    h.InputScaling = 1;
  }
  NoteHeaderTraceIncrement();
  return true;
}

}  // namespace io
