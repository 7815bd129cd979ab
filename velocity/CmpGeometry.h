#pragma once
// The per-trace acquisition geometry of the line in CMP processing: shot, receiver and
// midpoint coordinates, offsets, distances, field records and the four sorting numbers, each
// array indexed by trace 1..N of the current data file (index 0 unused).
#include <cstdint>
#include <vector>

namespace velocity {

struct CMPGeometryArrayState {
  bool CMPGeometryAllocated = false;
  int32_t TraceCount = 0;  // N at allocation
  std::vector<double> GeometryShotX, GeometryShotY;
  std::vector<double> GeometryReceiverX, GeometryReceiverY;
  std::vector<double> GeometryCmpX, GeometryCmpY;
  std::vector<double> GeometryOffset;    // horizontal shot-receiver distance
  std::vector<double> GeometryDistance;  // ProfileStart + (i - 1) * TraceIncrement
  std::vector<int32_t> GeometryFieldRecord;
  std::vector<int32_t> ShotNumbers, ReceiverNumbers, CmpNumbers, OffsetNumbers;  // 0: not numbered
};

// The one table of the program.
inline CMPGeometryArrayState CMPGeometryArrays;

// Frees an existing table and allocates every array for the current profile's trace count, all
// entries 0. On an allocation failure "out of memory" is shown, `error` is set and no table
// is left.
void AllocCMPGeometry(bool& error);
// Releases the table.
void FreeCMPGeometry();

}  // namespace velocity
