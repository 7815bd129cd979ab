#include "io/import/RecorderFields.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "io/CommentMarkerCodes.h"
#include "io/IoState.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

double LeadingNumber(std::string_view text) {
  size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return 0;
  if (text[start] == '+') ++start;
  double value = 0;
  const std::from_chars_result result = std::from_chars(text.data() + start, text.data() + text.size(), value);
  return result.ec == std::errc() && std::isfinite(value) ? value : 0;
}

int32_t LeadingWholeNumber(std::string_view text) {
  const double value = std::trunc(LeadingNumber(text));
  const bool fits = value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
  return fits ? static_cast<int32_t>(value) : 0;
}

double SubBottomTimeFactor() {
  const shell::ShortString& unit = shell::FileHeader.TimeDimension;
  const bool psNs = ImportSettings.PsNsTimeIncrement;
  if (unit == "ns") return psNs ? 1 : 1000000;
  if (unit == "\xB5s") return psNs ? 1 : 1000;
  if (unit == "ps") return 1000;
  if (unit == "ms") return psNs ? 0.001 : 1;
  return 1;
}

uint16_t MarkerCodeOfNumber(int32_t number) {
  std::string text = std::to_string(number);
  uint16_t code = 0;
  GetCommentMarkerCode(text, code, "", ImportConversion.ConvertedDataFile);
  return code;
}

void ReportMissingTraces(const std::string& path, int32_t found, int32_t counted) {
  platform::ShowError(path + " holds " + std::to_string(found) + " of the " + std::to_string(counted) +
                      " traces its header counts - the traces there are converted");
}

}  // namespace io
