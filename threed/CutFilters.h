#pragma once
// The filters of the 3D window that work on the shown cut: median, dilation and erosion over a
// small neighbourhood, sharpening by the local gradient and squaring of the values. The replot
// runs them on every cut whose boxes are checked in the window's filter panel.
#include <cstdint>

#include "signal/SingleArrays.h"
#include "threed/CutGrid.h"
#include "threed/ThreeDState.h"

namespace threed {

// The filter types of ApplyMorphFilterToCut.
inline constexpr int32_t MedianCutFilter = 0;
inline constexpr int32_t DilationCutFilter = 1;
inline constexpr int32_t ErosionCutFilter = 2;

// The neighbourhoods (items of "FilterSize"): 0 "3*3 disk/li." (the line variants of dilation
// and erosion), 1 "3*3 disk", 2 "3*3 square", 3 "5*5 disk".
inline constexpr int32_t LineDiskFilterSize = 0;
inline constexpr int32_t SquareFilterSize = 2;

// The modes of ApplyEdgeFilterToCut: sharpen "soft" (mean difference to the neighbours) and
// "strong" (largest difference); square values scaled by the largest or the mean magnitude.
inline constexpr int32_t SharpenSoft = 0;
inline constexpr int32_t SharpenStrong = 1;
inline constexpr int32_t SquareByLargest = 10;
inline constexpr int32_t SquareByMean = 11;

// Every point (k, v) takes, over its neighbourhood inside the grid (collected row by row), the
// median (the upper middle one of an even count), the value of largest magnitude (dilation) or
// of smallest magnitude (erosion), the first one on equal magnitudes. With the line
// neighbourhood a dilation raises a point only to a neighbour whose mirror point across it is
// larger as well (an erosion the reverse), so that gaps in lines close; a mirror point outside
// the grid counts as missing.
void ApplyMorphFilterToCut(CutGrid& grid, int32_t filterType, int32_t size);

// The local gradient of point (column, row) of `copy`: over the absolute differences to the
// direct neighbours inside the grid their mean (mode 0) or largest value (mode 1); 0 without
// neighbours and for any other mode. The row is the grid's k, the column its v.
float CutGradientAt(const CutGrid& copy, int32_t column, int32_t row, int32_t mode);

// Squaring (modes 10, 11): every value v becomes F v |v|, F the inverse of the largest or of the
// mean magnitude, limited to +-32000 and rounded. Sharpening (other modes): every value is
// weighed by its gradient, then the cut is scaled back to its former total magnitude; a cut
// without gradient becomes 0.
void ApplyEdgeFilterToCut(CutGrid& grid, int32_t mode);

// The chosen slice filters on every time slice of `data` ([x][y][sample] from 1), when the
// dialog's panel is shown and at least one is chosen; the values are limited to 16 bits.
void FilterBlockSlices(processing::T3DSmallIntArray& data, const SliceFilterChoice& choice);

}  // namespace threed
