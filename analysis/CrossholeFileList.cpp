/*
 * Builds the panel's file list from the chosen paths and fills or reorders the depths beside it.
 * Names and depths are parallel vectors counted from 1, so whatever moves an entry in one must
 * move it in the other.
 */
#include "analysis/CrossholeFileList.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "analysis/AnalysisState.h"
#include "platform/FileSystem.h"

namespace analysis {

namespace {

bool CrossholeNameBefore(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // The cast matters: std::tolower is undefined for negative char values, which bytes above 127
    // can be.
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

CrossholeFieldFiles ListCrossholeFieldFiles(const std::vector<std::string>& chosen) {
  CrossholeFieldFiles files;
  std::vector<std::string> taken = chosen;
  // Cut before sorting, so the dialog's order decides which files stay.
  if (taken.size() > static_cast<size_t>(MaxCrossholeFieldFiles)) {
    taken.resize(static_cast<size_t>(MaxCrossholeFieldFiles));
    files.Truncated = true;
  }
  if (taken.empty()) return files;
  // Whole paths are compared; those differing only in case keep the dialog's order.
  std::stable_sort(taken.begin(), taken.end(), CrossholeNameBefore);
  for (const std::string& path : taken) {
    files.Names.push_back(platform::FileNameOfPath(path).substr(0, EnsembleFileNameLength));
  }
  files.ImportDir = platform::FolderOfPath(taken.front());
  return files;
}

std::vector<float> EquidistantCrossholeDepths(int32_t count, float start, float increment) {
  std::vector<float> depths(static_cast<size_t>(std::max(count, 0)) + 1, 0.0F);
  for (int32_t i = 1; i <= count; ++i) {
    // Start 0.5 and increment 0.25 put file 3 at 1.0.
    depths[static_cast<size_t>(i)] =
        static_cast<float>(static_cast<double>(start) + (i - 1) * static_cast<double>(increment));
  }
  return depths;
}

void SortCrossholeFilesByDepth(std::vector<std::string>& names, std::vector<float>& depths) {
  const size_t n = std::min(names.size(), depths.size());
  // Written as i + 1 < n so that empty vectors cannot wrap the unsigned bound.
  for (size_t i = 1; i + 1 < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      if (depths[i] > depths[j]) {
        std::swap(depths[i], depths[j]);
        std::swap(names[i], names[j]);
      }
    }
  }
}

}  // namespace analysis
