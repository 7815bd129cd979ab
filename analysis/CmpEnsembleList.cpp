/*
 * Turns a choice of ensembles into texts, check marks and a small file. Check vectors are indexed
 * from 0, item i standing for ensemble number i + 1, except the result of ChecksByEnsembleNumber,
 * which is indexed by the number itself. The list file holds one byte for each item, 1 for checked
 * and 0 for unchecked, and no header.
 */
#include "analysis/CmpEnsembleList.h"

#include <algorithm>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"

namespace analysis {
namespace {

bool IsSortingChoice(int sortingChoice) { return sortingChoice >= 0 && sortingChoice <= 3; }

}  // namespace

std::string EnsembleListItemText(int sortingChoice, int32_t number) {
  static constexpr const char* kItemWords[] = {"CMP ", "shot ", "receiver ", "offset "};
  const std::string word = IsSortingChoice(sortingChoice) ? kItemWords[sortingChoice] : "";
  return word + std::to_string(number);
}

std::string EnsembleListFileName(const std::string& projectDir, int sortingChoice) {
  static constexpr const char* kPrefixes[] = {"CMP_", "SHOT_", "RECEIVER_", "OFFSET_"};
  const std::string prefix = IsSortingChoice(sortingChoice) ? kPrefixes[sortingChoice] : "";
  return projectDir + "/" + prefix + "Ensemble.list";
}

std::vector<bool> EnsembleRangeChecks(size_t itemCount, int32_t first, int32_t last, int32_t step) {
  std::vector<bool> checks(itemCount, false);
  const int32_t increment = std::max(step, 1);
  // A step below 1 counts as 1, so the loop advances. First 2, last 9 and step 3 give the numbers
  // 2, 5 and 8, which are items 1, 4 and 7.
  for (int32_t n = std::max(first, 1); n <= last; n += increment) {
    if ((n - first) % increment != 0) continue;
    const auto item = static_cast<size_t>(n - 1);
    if (item >= itemCount) break;
    checks[item] = true;
  }
  return checks;
}

std::vector<bool> ChecksByEnsembleNumber(const std::vector<bool>& itemChecks) {
  std::vector<bool> byNumber{false};
  byNumber.insert(byNumber.end(), itemChecks.begin(), itemChecks.end());
  return byNumber;
}

bool WriteEnsembleListFile(const std::string& fileName, const std::vector<bool>& checks) {
  std::string bytes;
  bytes.reserve(checks.size());
  for (const bool checked : checks) bytes.push_back(checked ? '\1' : '\0');
  if (platform::WriteFileAtomically(fileName, bytes) == 0) return true;
  platform::ShowError("error during writing ensemble list file " + fileName);
  return false;
}

bool ReadEnsembleListFile(const std::string& fileName, std::vector<bool>& checks) {
  std::string bytes;
  if (platform::ReadWholeFile(fileName, bytes) != 0) {
    platform::ShowError("error during reading ensemble list file " + fileName);
    return false;
  }
  // An empty file leaves the caller's checks as they were.
  if (bytes.empty()) return true;
  bool lastChecked = false;
  for (size_t item = 0; item < checks.size(); ++item) {
    // Items beyond the end of the file take the last stored state: bytes 1, 0, 1 read for five
    // items give on, off, on, on, on.
    if (item < bytes.size()) lastChecked = bytes[item] == '\1';
    checks[item] = lastChecked;
  }
  return true;
}

}  // namespace analysis
