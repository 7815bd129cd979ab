#pragma once
// Small helpers that the parts of the fixed-array window share.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "platform/qt/QtPicture.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "shell/text/NumberFormat.h"

namespace threed::fixedarray {

// Index of a display slot (or line) into the per-slot tables.
inline size_t SlotIndex(int32_t slot) { return static_cast<size_t>(slot); }

// The plot option "FlipYAxis only slices": the slice turns its y axis upwards, the profiles not.
inline bool FlipYOnlySlices() { return plot::PlotOptionDialogControls.FlipYAxisOnlyTimeSlices.Checked; }

// A value of the window's labels: fixed, width 8, 2 decimals.
inline QString TwoDecimals(double value) { return platform::FromWin1252(shell::FormatFixed(value, 8, 2)); }

// `to` becomes a copy of the whole of `from`, at its size.
inline void CopyWholePicture(platform::QtPicture& from, platform::QtPicture& to) {
  const int w = from.Width();
  const int h = from.Height();
  to.SetSize(w, h);
  if (w < 1 || h < 1) return;
  to.GetCanvas().StretchCopy({0, 0, w, h}, from.GetCanvas(), {0, 0, w, h}, platform::CopyMode::Copy);
}

}  // namespace threed::fixedarray
