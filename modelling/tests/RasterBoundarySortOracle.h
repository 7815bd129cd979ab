#pragma once
// The boundary sort of the rasteriser written as the plain exchange passes, the reference the
// fast sort must equal position for position, ties included.
#include "modelling/RasterBoundaries.h"

namespace modelling::testsupport {

inline void ExchangeSortBoundaryDepths(BoundaryList& list) {
  for (int32_t i = 0; i + 1 < BoundaryRecordCount; ++i)
    for (int32_t j = i + 1; j < BoundaryRecordCount; ++j) {
      const auto a = static_cast<std::size_t>(i);
      const auto b = static_cast<std::size_t>(j);
      if (list.Depth[a] > list.Depth[b]) {
        std::swap(list.Depth[a], list.Depth[b]);
        std::swap(list.Record[a], list.Record[b]);
      }
    }
}

}  // namespace modelling::testsupport
