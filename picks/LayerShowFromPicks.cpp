/*
 * Builds a layer show from the pick files listed in LayerShows: a grid of equally spaced records
 * that receives the picks, then velocities and depths, and is written together with its
 * construction-change table. CreateLayerShowFromPicks checks the input and drives
 * LayerShowBuilder, whose steps depend on each other: picks must be placed before the order check
 * and the depth calculation, and writing comes last. A time of 0 marks an absent boundary
 * throughout. The builder works on the global LayerShows and PickSets, so the settings must not
 * change during a run.
 */
#include "picks/LayerShowFromPicks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pickfiles/LayerShowIo.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "picks/LayerVelocityFileReader.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/EditPointTable.h"
#include "shell/state/MemoryCheck.h"
#include "shell/state/ShellState.h"

namespace picks {

namespace {

// Upper limit on the number of records, tested before the memory check and the allocation.
constexpr int64_t MaxLayerShowPositions = 1048576;

// Time units whose picks give boundary times, depth sections too; with any other unit the
// entries stay absent.
bool GivesBoundaryTimes(const std::string& unit) { return IsLayerTimeUnit(unit) || unit == "METER"; }

// The layer values of the nearest record on one side that has a time for the layer.
struct LayerNeighbour {
  bool Found = false;
  float Time = 0;
  // Velocity of the layer below the boundary, not of the one above it.
  float Velocity = 0;
  // Relative to the start of the layer show, like the record positions.
  float Position = 0;
};

// Holds the record grid and fills it step by step. It keeps references to the request and to the
// global LayerShows, so the request must outlive the builder.
class LayerShowBuilder {
 public:
  LayerShowBuilder(const LayerShowRequest& request, int64_t positions)
      : request_(request), shows_(LayerShows), records_(static_cast<std::size_t>(positions) + 1) {
    // Each position is calculated from its index in double precision; adding up the increment
    // would let rounding errors grow along the profile.
    for (std::size_t i = 1; i < records_.size(); ++i)
      records_[i].Position = static_cast<float>(static_cast<double>(i - 1) * shows_.LayerShowIncrement);
  }

  // Places the picks of every pick file; false when the last file could not be loaded.
  bool PlacePicks(bool& unassigned);
  // The first layer that lies above the one before it in some record (0: none).
  int32_t WrongLayerOrder() const;
  void SetVelocitiesAndDepths(LayerVelocityFileReader* velocityFile, bool meanVelocities);
  bool Write(int32_t velocityType);

 private:
  std::size_t Count() const { return records_.size() - 1; }
  // Record positions are relative to LayerShowStart, while pick distances, comment markers and the
  // velocity file use absolute ones.
  double AbsolutePosition(std::size_t j) const { return shows_.LayerShowStart + records_[j].Position; }
  void PlacePickFile(const TotalLineGraphRecord& set, int32_t count, bool& unassigned);
  void SumDepthsLayerByLayer(std::size_t j, const LayerVelocityRow& v);
  void FindLayerNeighbours(int32_t layer, std::size_t j, float velocityBelow, LayerNeighbour& left,
                           LayerNeighbour& right) const;
  bool FindNeighbourOn(int32_t layer, std::size_t i, float velocityBelow, double lower, double upper,
                       LayerNeighbour& neighbour) const;

  const LayerShowRequest& request_;
  LayerShowGlobals& shows_;
  std::vector<LayerShowRecord> records_;  // 1..N, entry 0 unused
};

bool LayerShowBuilder::PlacePicks(bool& unassigned) {
  PickSetGlobals& sets = PickSets;
  bool failed = false;
  for (const std::string& pickFile : shows_.LayerShowPickFiles) {
    std::string name = pickFile;
    failed = false;
    LoadPickFile(sets.ActLineGraphPointCount, sets.ActLineGraph, failed, name);
    // Files are placed in list order, so where two of them hold the same layer and position the
    // later one overwrites the earlier.
    if (!failed) PlacePickFile(sets.ActLineGraph, sets.ActLineGraphPointCount, unassigned);
    // The shared pick set serves only as a loading buffer here and is emptied after each file.
    sets.ActLineGraphPointCount = 0;
    sets.ActLineGraph.LineGraphValues = {};
  }
  return !failed;
}

void LayerShowBuilder::PlacePickFile(const TotalLineGraphRecord& set, int32_t count, bool& unassigned) {
  const LineGraphHeaderRecord& header = set.LineGraphHeader;
  const int32_t layer = header.LayerNumber;
  // A file with no valid layer number is skipped as a whole. The flag is only ever raised, so the
  // caller can warn once after the last file.
  if (layer < 1 || layer > LayerShowLayers) {
    unassigned = true;
    return;
  }
  const auto k = static_cast<std::size_t>(layer);
  const int32_t picks = ValidPickCount(count, set);
  ConstructionChangeEntry* slot = picks > 0 ? ClaimConstructionChangeSlot(shows_.CodeTable, layer, Code1Text(header)) : nullptr;
  const bool withTimes = GivesBoundaryTimes(shell::FileHeader.TimeDimension.Str());
  const float headerVelocity = header.LayerVelocity;
  const double start = shows_.LayerShowStart;
  const double increment = shows_.LayerShowIncrement;
  const auto n = static_cast<double>(Count());
  for (int32_t p = 0; p < picks; ++p) {
    const LineGraphValueRecord& pick = set.LineGraphValues[static_cast<std::size_t>(p)];
    const double x = pick.Distance;
    // Done before the range test below, so picks outside the layer show still widen the range of
    // the construction change.
    if (slot != nullptr) WidenConstructionChangeRange(*slot, x);
    // Nearest grid position, 1-based: start 10, increment 0.5 and a pick at 11.2 give 2.4, rounded
    // to 2, so record 3, which lies at 11.
    const double m = std::nearbyint((x - start) / increment) + 1;
    // Compared as double before the conversion to an index, so huge values and NaN are rejected as
    // well.
    if (!(m >= 1 && m <= n)) continue;
    LayerShowRecord& record = records_[static_cast<std::size_t>(m)];
    const float v = request_.VelocityChoice == MeanPickVelocities ? static_cast<float>(pick.Velocity) : headerVelocity;
    record.Reserved = 0;
    LayerEntry& entry = record.Layers[k];
    entry.Velocity = v;
    entry.Amplitude = pick.Amplitude;
    // With other units the time stays 0, and the later steps treat the boundary as absent.
    if (withTimes) {
      const double t = pick.Time;
      entry.Time = static_cast<float>(t);
      // With factor 1, time 20 and velocity 0.1 the depth is 1. SetVelocitiesAndDepths replaces
      // this value when it runs.
      entry.Depth = static_cast<float>(request_.VelocityFactor * t * v * 0.5);
    }
  }
  // Records without a pick get the layer's velocity too, because the depth summation needs it for
  // layers between or below picked boundaries.
  if (request_.VelocityChoice == LayerSingleVelocity)
    for (std::size_t j = 1; j <= Count(); ++j) records_[j].Layers[k].Velocity = headerVelocity;
}

// Compares each picked time with the nearest picked one above it in the same record; absent
// boundaries are skipped and equal times pass. Times 10, 0, 8 report layer 3. When several places
// fail, the one found last is returned.
int32_t LayerShowBuilder::WrongLayerOrder() const {
  int32_t wrong = 0;
  for (std::size_t j = 1; j <= Count(); ++j) {
    float previous = 0;
    for (std::size_t k = 1; k <= LayerShowLayers; ++k) {
      const float t = records_[j].Layers[k].Time;
      if (t == 0) continue;
      if (previous != 0 && t < previous) wrong = static_cast<int32_t>(k);
      previous = t;
    }
  }
  return wrong;
}

// Needs the placed picks. Without a velocity file the velocities already in the records are used.
void LayerShowBuilder::SetVelocitiesAndDepths(LayerVelocityFileReader* velocityFile, bool meanVelocities) {
  const float f = request_.VelocityFactor;
  for (std::size_t j = 1; j <= Count(); ++j) {
    LayerShowRecord& record = records_[j];
    if (velocityFile != nullptr) {
      const LayerVelocityRow fromFile = velocityFile->VelocitiesAt(AbsolutePosition(j));
      // The file's velocities replace those of all layers in the record, including the ones taken
      // from picks.
      for (std::size_t k = 1; k <= LayerShowLayers; ++k) record.Layers[k].Velocity = fromFile[k];
    }
    LayerVelocityRow v{};
    for (std::size_t k = 1; k <= LayerShowLayers; ++k) {
      if (record.Layers[k].Velocity == 0) record.Layers[k].Velocity = request_.DepthAxisVelocity;
      // Keeps the velocities as they are before the summation, which overwrites entries of the
      // record while later boundaries still need the originals.
      v[k] = record.Layers[k].Velocity;
    }
    if (meanVelocities) {
      for (std::size_t k = 1; k <= LayerShowLayers; ++k) {
        LayerEntry& entry = record.Layers[k];
        // A mean velocity covers the whole way down to the boundary, so the depth follows directly
        // without looking at the layers above.
        if (entry.Time != 0) entry.Depth = f * entry.Time * entry.Velocity * 0.5F;
      }
    } else {
      SumDepthsLayerByLayer(j, v);
    }
  }
}

// The depth of each boundary as the depth of the nearest boundary above plus the time below it
// at the velocity of the layer between; with InterpolateLayer a boundary missing above is taken
// from the neighbouring positions.
void LayerShowBuilder::SumDepthsLayerByLayer(std::size_t j, const LayerVelocityRow& v) {
  LayerShowRecord& record = records_[j];
  const bool interpolate = request_.InterpolateLayer;
  const double f = request_.VelocityFactor;
  // V, kept from one boundary to the next; with InterpolateLayer the top layer's velocity from
  // the start, so that a missing first boundary is passed at that velocity.
  double velocity = interpolate ? v[1] : 0;
  // Must run from the top down: a boundary builds on the finished depths of those above it. With
  // factor 1, times 20 and 50 and velocities 0.1 and 0.08, the depths are 1 and 1 + 1.2 = 2.2.
  for (std::size_t k = 1; k <= LayerShowLayers; ++k) {
    LayerEntry& entry = record.Layers[k];
    const double tk = entry.Time;
    if (tk == 0) continue;
    entry.Velocity = v[k];
    double depth = 0;  // D
    double time = 0;   // T
    for (std::size_t l = 1; l < k; ++l) {
      const LayerEntry& upper = record.Layers[l];
      // v[l + 1] is the velocity below boundary l. As l stays below k, the index cannot pass the
      // last layer.
      const bool picked = upper.Time != 0 && v[l + 1] != 0;
      if (picked) {
        // A picked boundary replaces the running depth and time, so estimates made for missing
        // boundaries above it do not carry on downwards.
        depth = upper.Depth;
        time = upper.Time;
        // With interpolation the record is read instead of v, because a boundary handled earlier
        // may have had its velocity replaced at the end of its pass.
        velocity = interpolate ? static_cast<double>(record.Layers[l + 1].Velocity) : v[l + 1];
        continue;
      }
      if (!interpolate) continue;
      LayerNeighbour left;
      LayerNeighbour right;
      FindLayerNeighbours(static_cast<int32_t>(l), j, v[l + 1], left, right);
      // With no neighbour on either side the boundary adds no step of its own; just the velocity
      // changes for the part that follows.
      if (!left.Found && !right.Found) {
        velocity = v[l + 1];
        continue;
      }
      double t = left.Found ? left.Time : right.Time;
      double w = left.Found ? left.Velocity : right.Velocity;
      if (left.Found && right.Found && right.Position != left.Position) {
        // Linear by distance: neighbours at 2 and 6 with times 10 and 18 give a record at 3 the
        // share 0.25 and the time 12.
        const double share = (record.Position - left.Position) / (right.Position - left.Position);
        t = left.Time + share * (right.Time - left.Time);
        w = left.Velocity + share * (right.Velocity - left.Velocity);
      }
      // An estimated boundary may not lie below the one being calculated, or the last step would
      // get a negative time.
      t = std::min(t, tk);
      // The step down to this boundary uses the velocity of the layer above it, so the velocity
      // may be switched only afterwards. With factor 1, 0.1 above and 0.08 below an estimated time
      // of 12, a boundary at 20 gets 0.6 + 0.32 = 0.92.
      depth += f * (t - time) * velocity * 0.5;
      time = t;
      velocity = w;
    }
    // The boundary's own velocity is used without interpolation, or when nothing above has
    // supplied a velocity or a time.
    if (!interpolate || (velocity == 0 && time == 0)) {
      entry.Depth = static_cast<float>(depth + f * (tk - time) * entry.Velocity * 0.5);
    } else {
      entry.Depth = static_cast<float>(depth + f * (tk - time) * velocity * 0.5);
      // Stores the velocity of the last step, so that the record agrees with its depth.
      entry.Velocity = static_cast<float>(velocity);
    }
  }
}

// The nearest records left and right of record j with a time for `layer` within the search
// bounds: the layer show's range, or with "< comments >" the comment markers around record j.
void LayerShowBuilder::FindLayerNeighbours(int32_t layer, std::size_t j, float velocityBelow, LayerNeighbour& left,
                                           LayerNeighbour& right) const {
  left = {};
  right = {};
  double lower = shows_.LayerShowStart;
  // The upper bound is exclusive and lies one increment behind the last record, so the last record
  // is still searched.
  double upper = shows_.LayerShowStart + static_cast<double>(Count()) * shows_.LayerShowIncrement;
  const shell::EditPointTable& markers = shell::EditValues;
  if (request_.InterpolateLayer && request_.InterpolateLayerBetweenComments && markers.Count > 0) {
    const double here = AbsolutePosition(j);
    double below = lower;
    double above = upper;
    bool belowFound = false;
    bool aboveFound = false;
    // Finds the nearest marker on each side in any marker order: with markers at 10, 30 and 50 a
    // record at 35 searches 30 to 50. A marker exactly at the record counts for neither side.
    // Where a side has no marker, the bound of the show remains.
    for (int32_t i = 1; i <= markers.Count; ++i) {
      const double p = markers.Values[static_cast<std::size_t>(i)];
      if (p < here && (!belowFound || p > below)) {
        below = p;
        belowFound = true;
      }
      if (p > here && (!aboveFound || p < above)) {
        above = p;
        aboveFound = true;
      }
    }
    lower = below;
    upper = above;
  }
  // Entry 0 is unused, and stopping at 1 also keeps the unsigned index from wrapping. For the
  // first record the loop does not run.
  for (std::size_t i = j - 1; i >= 1 && AbsolutePosition(i) >= lower; --i)
    if (FindNeighbourOn(layer, i, velocityBelow, lower, upper, left)) break;
  // A record exactly on the upper marker is left out, since it belongs to the section that begins
  // there.
  for (std::size_t i = j + 1; i <= Count() && AbsolutePosition(i) < upper; ++i)
    if (FindNeighbourOn(layer, i, velocityBelow, lower, upper, right)) break;
}

// Tells whether one record can serve as neighbour; on false the output is untouched and the search
// moves on to the next record.
bool LayerShowBuilder::FindNeighbourOn(int32_t layer, std::size_t i, float velocityBelow, double lower, double upper,
                                       LayerNeighbour& neighbour) const {
  const LayerShowRecord& record = records_[i];
  const LayerEntry& entry = record.Layers[static_cast<std::size_t>(layer)];
  const double position = AbsolutePosition(i);
  if (entry.Time == 0 || position < lower || position >= upper) return false;
  float velocity = velocityBelow;
  // Falls back on the candidate's own velocity for the layer below. The last layer has none below
  // it, hence the index test.
  if (velocity == 0 && layer < LayerShowLayers) velocity = record.Layers[static_cast<std::size_t>(layer) + 1].Velocity;
  if (velocity == 0) return false;
  neighbour = {true, entry.Time, velocity, record.Position};
  return true;
}

bool LayerShowBuilder::Write(int32_t velocityType) {
  const shell::FileHeaderGlobals& profile = shell::FileHeader;
  LayerShowHeader header{};
  header.LayerCount = static_cast<int16_t>(LayerShowLayers);
  header.VelocityType = static_cast<int16_t>(velocityType);
  // Marks the current record layout; 0 would make readers expect the smaller old records.
  header.RecordFormat = 1;
  header.Increment = shows_.LayerShowIncrement;
  header.StartPosition = shows_.LayerShowStart;
  header.SRDistance = shows_.LayerShowSRDistance;
  header.DistanceDimension = profile.DistanceDimension;
  header.TimeDimension = profile.TimeDimension;
  header.VelocityDimension = profile.VelocityDimension;
  // Both files are written under scratch names first; only when both are complete do they
  // replace the old layer show and its code file.
  const std::string& name = shows_.LayerShowOutputFileName;
  const auto refuse = [](const std::string& file) {
    platform::ShowError("error during writing file " + file);
    return false;
  };
  LayerShowWriter writer;
  bool written = writer.Begin(name, header);
  // Stops at the first record that cannot be written.
  for (std::size_t j = 1; written && j <= Count(); ++j) written = writer.Append(records_[j]);
  if (!written || !writer.Complete()) return refuse(name);
  const std::string codeName = ConstructionChangeFileName(name);
  platform::AtomicFileWriter codeFile;
  // The code table is staged and committed only after the layer-show records are complete; the
  // layer show itself is committed last.
  if (!StageConstructionChangeTable(codeFile, codeName, shows_.CodeTable) || !codeFile.Commit()) return refuse(codeName);
  return writer.Commit() || refuse(name);
}

}  // namespace

void CreateLayerShowFromPicks(const LayerShowRequest& request, bool& failed) {
  failed = false;
  LayerShowGlobals& shows = LayerShows;
  const bool fromVelocityFile = request.VelocityChoice == VelocityFile;
  LayerVelocityFileReader velocityFile;
  // Opened before the other checks, so a missing velocity file is reported before any pick file is
  // loaded.
  if (fromVelocityFile) {
    const std::string name =
        platform::JoinPath(platform::JoinPath(shell::Globals.ProjectDir, "ASCII"), shows.VelocityFileName);
    if (!velocityFile.Open(name)) {
      platform::ShowError("error during opening velocity file " + name);
      failed = true;
      return;
    }
  }
  const auto refuse = [&](const std::string& message) {
    platform::ShowError(message);
    failed = true;
  };
  // Also true for NaN, and it keeps the next division from dividing by zero.
  if (!(shows.LayerShowIncrement > 0)) return refuse("increment <= 0 - please change increment");
  // Both ends count: 0 to 10 at increment 0.5 gives 21 positions. An end well before the start
  // gives less than 1 and is refused.
  const double positions =
      std::nearbyint((static_cast<double>(shows.LayerShowEnd) - shows.LayerShowStart) / shows.LayerShowIncrement) + 1;
  if (!(positions >= 1)) return refuse("error for defining start- and end-positions");
  if (shows.LayerShowPickFiles.empty()) return refuse("no pick files choosen");
  // Tested while the number is still a double, so the conversion to an integer below cannot
  // overflow.
  if (positions > MaxLayerShowPositions)
    return refuse("number of picks too big - please change increment or start-, end-positions");
  const auto n = static_cast<int64_t>(positions);
  if (!shell::MemoryBytesAccepted(static_cast<uint64_t>(n) * sizeof(LayerShowRecord), request.PhysicalMemory)) {
    failed = true;
    return;
  }
  LayerShowBuilder builder(request, n);
  // Must come before the picks are placed, since placing them claims slots in this table. The
  // former table is gone even if a later step refuses.
  EmptyConstructionChangeTable(shows.CodeTable);
  bool unassigned = false;
  const bool lastLoaded = builder.PlacePicks(unassigned);
  // The order is tested only with a velocity file, and before anything is written.
  if (fromVelocityFile) {
    if (const int32_t wrong = builder.WrongLayerOrder(); wrong != 0) {
      return refuse("layer order wrong for layer " + std::to_string(wrong) +
                    " - layer depths must increase with ascending layer number");
    }
  }
  // Fills the shared marker table that the neighbour search reads, so it has to precede the depth
  // calculation.
  if (request.InterpolateLayer && request.InterpolateLayerBetweenComments)
    shell::CollectCommentMarkers(shell::FileHeader.DataFileNames[1], false);
  const bool meanVelocities = fromVelocityFile && velocityFile.MeanVelocities();
  // For the other velocity choices the depths set while placing the picks remain.
  if (fromVelocityFile || request.VelocityChoice == LayerSingleVelocity)
    builder.SetVelocitiesAndDepths(fromVelocityFile ? &velocityFile : nullptr, meanVelocities);
  // With a velocity file 0 stands for mean and 1 for layer velocities; otherwise the number of the
  // choice itself is stored.
  const int32_t velocityType = fromVelocityFile ? (meanVelocities ? 0 : 1) : request.VelocityChoice;
  if (!builder.Write(velocityType)) {
    failed = true;
    return;
  }
  // The layer show has been written by now and stays in place, even when the last pick file could
  // not be loaded and failure is reported.
  failed = !lastLoaded;
  if (unassigned) platform::ShowWarning("picks without assignment to any layers found - these picks are not used");
}

}  // namespace picks
