#pragma once
// Tests that write 3D-files: profile file pairs whose traces are the lines of a block.
#include <array>
#include <string>
#include <vector>

#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/testing/ScanTestProfile.h"

namespace threed {

class ThreeDFileTest : public shell::scantest::ScanTest {
 protected:
  // `name` (LINE3D.DAT) with lines of the given lengths (ensemble number 20 + line), sample s of the
  // trace at position t of line l being value(s, t, l), sorted `direction` / `constant`.
  template <class Voxel>
  std::string ThreeDFile(const std::vector<int32_t>& lines, uint16_t samples, Voxel value, const char* direction = "X",
                         const char* constant = "Y", const std::string& name = "LINE3D.DAT", double start = 0) {
    std::vector<std::array<int32_t, 2>> places;
    for (size_t l = 0; l < lines.size(); ++l) {
      for (int32_t t = 1; t <= lines[l]; ++t) places.push_back({t, static_cast<int32_t>(l) + 1});
    }
    shell::FileHeader.LineIncrement = 0.5F;
    const std::string path =
        WriteProfile(name, {static_cast<int32_t>(places.size()), samples, 3, 0.25F, 0.5F, start},
                     [&](int32_t n, shell::TTraceRecord& header, shell::SampleArray& trace) {
                       const auto [t, l] = places[static_cast<size_t>(n - 1)];
                       header.EnsembleNumber = 20 + l;
                       for (int32_t s = 1; s <= samples; ++s) trace[s] = value(s, t, l);
                     });
    shell::FileHeader.ProfileDirection = direction;
    shell::FileHeader.ProfileConstant = constant;
    EXPECT_TRUE(shell::WriteFileHeader(false));
    return path;
  }
};

}  // namespace threed
