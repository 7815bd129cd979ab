#pragma once
// The field files of a crosshole test as the crosshole panel lists them: one file per shot
// depth, in the order of the panel's grid rows. The list (entries 1..n, index 0 unused) and the
// depths beside it (entry i is the depth of file i) are what the panel's grid shows.
#include <cstdint>
#include <string>
#include <vector>

namespace analysis {

// Most field files one list takes.
inline constexpr int32_t MaxCrossholeFieldFiles = 5000;

// The field files chosen in the open dialog, as the list takes them.
struct CrossholeFieldFiles {
  std::vector<std::string> Names{std::string()};  // 1..n: the name part, at most 80 characters
  std::string ImportDir;  // folder of the first file in sorted order, without a trailing separator
  bool Truncated = false; // more than MaxCrossholeFieldFiles were chosen; the first ones are taken
  int32_t Count() const { return static_cast<int32_t>(Names.size()) - 1; }
};

// The first MaxCrossholeFieldFiles of `chosen` (full paths in the dialog's order), sorted
// alphabetically ignoring case; the names keep their case, as the files are read by them.
CrossholeFieldFiles ListCrossholeFieldFiles(const std::vector<std::string>& chosen);

// The depths start + (i - 1) * increment of files 1..count (index 0 unused), computed in double
// precision.
std::vector<float> EquidistantCrossholeDepths(int32_t count, float start, float increment);

// Exchange sort of entries 1..n of `names` and `depths` (n = the smaller size less one) into
// ascending depth; each exchange swaps a name with its depth, so equal depths need not keep their
// order.
void SortCrossholeFilesByDepth(std::vector<std::string>& names, std::vector<float>& depths);

}  // namespace analysis
