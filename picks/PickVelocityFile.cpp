/*
 * Writes distances and velocities of a pick set as text and replaces velocities by values on a
 * straight line. The text is built completely in memory before the file is touched. Both functions
 * work on the valid part of the set only.
 */
#include "picks/PickVelocityFile.h"

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/text/FieldTexts.h"

namespace picks {

bool WritePickVelocityFile(const std::string& name, const TotalLineGraphRecord& picks, int32_t count) {
  const int32_t n = ValidPickCount(count, picks);
  std::string text;
  // 49 bytes a line: two fields of 23, one blank and CR LF.
  text.reserve(static_cast<size_t>(n) * 49);
  for (int32_t j = 1; j <= n; ++j) {
    const LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(j - 1)];
    shell::AppendScientificField(text, pick.Distance, 14);
    text += ' ';
    shell::AppendScientificField(text, pick.Velocity, 14);
    text += "\r\n";
  }
  if (platform::WriteFileAtomically(name, text) == 0) return true;
  platform::ShowError("error during writing outputfile " + name);
  return false;
}

void InterpolateVelocitiesBetween(TotalLineGraphRecord& picks, int32_t count, double fromPosition, double fromVelocity,
                                  double toPosition, double toVelocity) {
  // Written as a negation so that NaN positions are turned away too; it also keeps the divisor
  // below above zero.
  if (!(toPosition > fromPosition)) return;
  const int32_t n = ValidPickCount(count, picks);
  for (int32_t j = 1; j <= n; ++j) {
    LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(j - 1)];
    const double x = pick.Distance;
    if (x < fromPosition || x > toPosition) continue;
    // From (10, 0.1) to (20, 0.2), a pick at 15 gets 0.1 + 0.5 * 0.1 = 0.15.
    pick.Velocity = static_cast<float>(fromVelocity +
                                       (x - fromPosition) / (toPosition - fromPosition) * (toVelocity - fromVelocity));
  }
}

}  // namespace picks
