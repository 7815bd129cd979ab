#pragma once
// The f-k steps hold their block in the shared arrays only while they run: these guards give
// the memory back when the run ends, however it ends.
#include "signal/ProcessingState.h"

namespace processing {

struct SectionMatrixRelease {
  SectionMatrixRelease() = default;
  ~SectionMatrixRelease() { Section.SectionMatrix.Resize(1, 1); }
  SectionMatrixRelease(const SectionMatrixRelease&) = delete;
  SectionMatrixRelease& operator=(const SectionMatrixRelease&) = delete;
};

struct VolumeMatrixRelease {
  VolumeMatrixRelease() = default;
  ~VolumeMatrixRelease() { VolumeMatrix.Resize(1, 1, 1); }
  VolumeMatrixRelease(const VolumeMatrixRelease&) = delete;
  VolumeMatrixRelease& operator=(const VolumeMatrixRelease&) = delete;
};

}  // namespace processing
