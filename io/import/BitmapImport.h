#pragma once
// BITMAP: a picture, such as a scanned paper section, as a profile: every pixel column a trace,
// every pixel row a sample, the sample the mean of the pixel's red, green and blue (0..255)
// times the input scaling. The picture is read through the program's picture reader; sampling
// and geometry are those entered.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t BitmapFormat = 50;

std::unique_ptr<ImportFormatReader> MakeBitmapReader();

}  // namespace io
