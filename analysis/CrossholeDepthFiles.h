#pragma once
// The depth files of a crosshole test: the combined profile of all field files (the traces of
// field file i carry EnsembleNumber i, one trace per receiver channel) split into one profile
// per receiver channel k, holding trace k of every field file in list order, with the depth as
// the profile axis and the borehole geometry in its trace headers.
//
// Depth file of channel k: folder + "/" + base name + excitation suffix + "_C" + k with two
// digits + ".DAT" (LINE1, "plus", channel 3: LINE1_plus_C03.DAT), its header beside it (.PAR).
#include <cstdint>
#include <string>
#include <vector>

namespace analysis {

// Most receiver channels a crosshole test has; traces beyond them in a field file are dropped.
inline constexpr int32_t MaxCrossholeChannels = 20;

// Items of the source excitation: the name suffix and, for "minus", the sign of the channel
// number in FieldRecordNumber.
enum CrossholeExcitation : int32_t { ExcitationPlus = 0, ExcitationMinus = 1, ExcitationPWave = 2 };
std::string CrossholeExcitationSuffix(int32_t excitation);

// A base name names files in the folder it is given: one holding '/', '\' or ".." is refused.
bool IsCrossholeBaseNameAllowed(const std::string& baseName);

// The trace file of channel k.
std::string CrossholeDepthFileName(const std::string& folder, const std::string& baseName, int32_t excitation,
                                   int32_t channel);

struct CrossholeDepthFileRequest {
  std::string CombinedProfile;           // its trace file; the header globals describe it
  std::vector<float> Depths{0.0F};       // 1..n: the shot depth of field file i (index 0 unused)
  std::string Folder;                    // where the depth files go
  std::string BaseName;
  int32_t Excitation = ExcitationPlus;
  float HoleOffset = 0;                  // receiver x: the distance between the boreholes
};

// What was written: the trace files of channels 1..K and their trace counts (index 0 unused).
struct CrossholeDepthFileSet {
  bool Written = false;
  std::vector<std::string> Files{std::string()};
  std::vector<int32_t> TraceCounts{0};
  int32_t Channels() const { return static_cast<int32_t>(Files.size()) - 1; }
};

// Splits the combined profile into its depth files. A channel is a trace's position within its
// run of equal EnsembleNumber; K is the longest run, at most MaxCrossholeChannels (more give
// the information "max. number of channels restricted to 20" once). Each trace written gets
// FieldRecordNumber k (-k for "minus"), ShotZ = Distance = RecZ = the depth of its field file,
// ShotX 0 and RecX the hole offset; a trace whose EnsembleNumber names no field file has no
// depth and is left out. Each header takes the header globals with DataType 7 ("single
// shot/borehole xyz"), DataFormat 3, NumberOfTraces its count, direction "Z", constant "X",
// ZStart / ZEnd the depths of the first / last field file, TraceIncrement (ZEnd - ZStart) / (n -
// 1) (1 for one file), YStart = YEnd = 0 and the real at byte 540 (InputScaling) 1.0; StartTime
// as the caller has set it. Every file is written under a scratch name and all of them are put
// in place together at the end: a read or write failure (reported) leaves no new file and the
// files that stood under those names as they were. The header globals describe the last depth
// file afterwards.
CrossholeDepthFileSet WriteCrossholeDepthFiles(const CrossholeDepthFileRequest& request);

}  // namespace analysis
