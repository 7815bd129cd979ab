#pragma once
// The text results of the two modelling programs read back as profiles: the ASCII snapshots of
// the finite-difference program ("FD-total wavefield") and the coded seismograms of the
// layered-medium program ("STRATAWAVE", two components alternating in a P-SV file).
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t FdSnapshotFormat = 35;
inline constexpr int32_t StratawaveFormat = 53;

std::unique_ptr<ImportFormatReader> MakeFdSnapshotReader();
std::unique_ptr<ImportFormatReader> MakeStratawaveReader();

}  // namespace io
