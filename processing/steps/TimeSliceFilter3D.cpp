#include "processing/steps/TimeSliceFilter3D.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/ParallelParts.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "processing/steps/FKArrayRelease.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/StepMemoryCheck.h"
#include "processing/steps/TimeSliceFilter.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "signal/FKTransforms.h"
#include "signal/ProcessingState.h"
#include "signal/ThreeDFile.h"
#include "threed/ThreeDCutFile.h"

namespace processing {
namespace {

// The place (trace in line, line; from 0) of every input trace and the volume's extent.
struct VolumePlaces {
  std::vector<std::pair<int32_t, int32_t>> Places;
  int32_t Positions = 0;
  int32_t Lines = 0;
};

// The lines of the 3D-file: a trace whose EnsembleNumber differs from the one before starts a
// new line. False, told, when a trace cannot be read.
bool FindVolumePlaces(platform::RecordFile& file, shell::SampleArray& buffer, VolumePlaces& volume) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const int32_t traces = std::max(header.NumberOfTraces, 0);
  volume.Places.reserve(static_cast<size_t>(traces));
  ThreeDLinePosition position;
  for (int32_t n = 1; n <= traces; ++n) {
    if (!shell::ReadTrace(file, buffer, header.NumberOfSamples)) {
      platform::ShowError("error during reading file " + header.DataFileNames[1]);
      return false;
    }
    position.NextTrace(shell::Traces.TraceHeader.EnsembleNumber);
    volume.Places.emplace_back(position.TraceInLine() - 1, position.Line() - 1);
    volume.Positions = std::max(volume.Positions, position.TraceInLine());
    volume.Lines = std::max(volume.Lines, position.Line());
  }
  return true;
}

// Reads the input 3D-file into VolumeMatrix. False when it cannot be read (told), the memory
// question is not answered with Yes or the memory cannot be had; Failed is set then.
bool LoadVolume(StepRoutineCall& call, VolumePlaces& volume) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  platform::RecordFile file;
  auto buffer = std::make_unique<shell::SampleArray>();
  if (!OpenSectionInput(file) || !FindVolumePlaces(file, *buffer, volume)) {
    call.Failed = true;
    return false;
  }
  const int32_t samples = header.NumberOfSamples;
  const int64_t bytes = int64_t{samples} * volume.Positions * volume.Lines * 4;
  if (!StepMemoryAccepted(bytes / 1024, MemoryLimit::PhysicalShare, call.Failed)) return false;
  if (!VolumeMatrix.Resize(samples, volume.Positions, volume.Lines)) {
    call.Failed = true;
    return false;
  }
  shell::SeekRecord64(file, 0);
  platform::Progress& progress = platform::CurrentProgress();
  const int32_t traces = static_cast<int32_t>(volume.Places.size());
  for (int32_t n = 1; n <= traces; ++n) {
    if (!shell::ReadTrace(file, *buffer, samples)) {
      platform::ShowError("error during reading file " + header.DataFileNames[1]);
      call.Failed = true;
      return false;
    }
    const auto [t, l] = volume.Places[static_cast<size_t>(n - 1)];
    for (int32_t s = 0; s < samples; ++s) VolumeMatrix(s, t, l) = (*buffer)[static_cast<size_t>(s) + 1];
    if (n % StepProgress::kTracesPerStep == 0) {
      progress.SetText("read trace no: " + std::to_string(n) + " of " + std::to_string(traces) + " traces");
    }
  }
  return true;
}

// The values as a profile of the current data format stores and reads them back.
void StoreAsProfile(std::span<float> values) {
  const int32_t format = shell::FileHeader.DataFormat;
  if (format == shell::DataFormatOld16Bit || format == shell::DataFormatNew16Bit) {
    for (float& v : values) v = shell::SampleToSmallInt(v);
  } else {
    for (float& v : values) v = shell::CleanFloatSample(v);
  }
}

// Slices filtered at once by a concurrent filter: a few for every thread, so that a group ends
// soon after a Cancel and the threads share it evenly.
int32_t SlicesPerGroup(bool concurrent) { return concurrent ? 4 * platform::ParallelWidth() : 1; }

// Every time slice of VolumeMatrix through `filter`, in groups of SlicesPerGroup, the progress
// of each slice of a group shown and the window messages handled before the group. False after a
// Cancel or a slice the filter refused (Failed set then).
bool FilterTimeSlices(StepRoutineCall& call, TimeSliceFilter filter, bool concurrent) {
  T3DSingleArray& volume = VolumeMatrix;
  const int32_t slices = volume.Size1();
  const auto sliceSize = static_cast<size_t>(volume.Stride1());
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("", slices);
  const int32_t group = SlicesPerGroup(concurrent);
  std::vector<char> accepted(static_cast<size_t>(group));
  const auto filterSlice = [&](int32_t k) {
    TimeSlice slice{std::span<float>(volume.Data() + static_cast<size_t>(k - 1) * sliceSize, sliceSize),
                    volume.Size2(), volume.Size3()};
    StoreAsProfile(slice.Values);
    const bool done = filter(slice, step, call.Cancel);
    StoreAsProfile(slice.Values);
    return done;
  };
  bool filtered = true;
  for (int32_t first = 1; first <= slices && filtered; first += group) {
    const int32_t last = std::min(slices, first + group - 1);
    for (int32_t k = first; k <= last && filtered; ++k) {
      progress.SetText("processing timeslice no: " + std::to_string(k) + " of " + std::to_string(slices) + " slices");
      progress.SetPosition(k);
      progress.ProcessPendingEvents();
      filtered = !call.Cancel;
    }
    if (!filtered) break;
    if (concurrent) {
      const int32_t count = last - first + 1;
      platform::RunParallelParts(count, [&](int part) { accepted[static_cast<size_t>(part)] = filterSlice(first + part); });
      filtered = std::all_of(accepted.begin(), accepted.begin() + count, [](char done) { return done != 0; });
    } else {
      filtered = filterSlice(first);
    }
    filtered = filtered && !call.Cancel;
  }
  progress.Finish();
  if (!filtered && !call.Cancel) call.Failed = true;
  return filtered;
}

// The output: every input trace again, for its header, with the filtered samples of its place.
void WriteFilteredVolume(StepRun& run, const VolumePlaces& volume) {
  if (!run.Open()) return;
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  const int32_t traces = static_cast<int32_t>(volume.Places.size());
  auto input = std::make_unique<FilterArray>();
  auto output = std::make_unique<FilterArray>();
  for (int32_t n = 1; n <= traces; ++n) {
    if (!run.Read(*input)) break;
    const auto [t, l] = volume.Places[static_cast<size_t>(n - 1)];
    for (int32_t s = 0; s < samples; ++s) (*output)[static_cast<size_t>(s) + 1] = VolumeMatrix(s, t, l);
    run.Write(*output, shell::Traces.TraceHeader, n);
    if (!run.AfterTrace(n, *input, *output)) break;
  }
  run.Finish();
}

}  // namespace

void FilterTimeSlicesOf3DFile(StepRoutineCall& call, TimeSliceFilter filter, bool concurrent) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  // The line increment is the sample interval of the slices.
  if (header.LineIncrement <= 0) {
    run.Refuse("line increment of 3D-file " + header.DataFileNames[1] +
               " is not above 0 - please enter the distance of the lines in the file header");
    return;
  }
  const VolumeMatrixRelease volumeReleased;
  const SectionMatrixRelease sectionReleased;
  VolumePlaces volume;
  if (LoadVolume(call, volume) && FilterTimeSlices(call, filter, concurrent)) WriteFilteredVolume(run, volume);
}

void ProcessTimeSliceFilter3D(StepRoutineCall& call, bool sliceOnly, int32_t sliceIndex, int32_t cutType) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  if (!sliceOnly) {
    const std::string name = shell::StepGlobals.CurrentStep.StepName.Str();
    if (const StepSliceFilter choice = FindTimeSliceFilter(name); choice.Filter != nullptr) {
      FilterTimeSlicesOf3DFile(call, choice.Filter, choice.Concurrent);
    } else {
      platform::ShowError("processing step " + name + " cannot run on the time slices of a 3D-file");
      call.Failed = true;
    }
    return;
  }
  const VolumeMatrixRelease volumeReleased;
  VolumePlaces volume;
  if (!LoadVolume(call, volume)) return;
  const threed::ThreeDCutSource source{VolumeMatrix,         header.TraceIncrement, header.LineIncrement,
                                       header.TimeIncrement, header.ProfileStart,   header.ConstantStart,
                                       header.StartTime};
  if (!threed::Write3DCutAsDummyFile(source, sliceIndex, cutType)) call.Failed = true;
}

void ProcessTimeSliceSteps(StepRoutineCall& call) { ProcessTimeSliceFilter3D(call, false, 0, 0); }

void WriteFirstTimeSliceSection(StepRoutineCall& call) { ProcessTimeSliceFilter3D(call, true, 1, 3); }

}  // namespace processing
