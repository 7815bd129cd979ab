/*
 * Makes random shot and receiver statics for test data, and finds the lag that aligns a corrected
 * trace with its ensemble's pilot. For the test data the table is drawn and written first, then
 * ShiftOf gives the shift that ShiftTraceSamples applies. For the alignment, SetPilot must precede
 * LagOf, and Corrected() must be refilled for each trace, because LagOf correlates whatever the
 * two buffers hold.
 */
#include "velocity/stack/ResidualStatics.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/state/ShellState.h"
#include "signal/Correlation.h"

namespace velocity {

void ResidualStaticsTable::Draw(int32_t highestShot, int32_t highestReceiver, std::mt19937& random) {
  std::uniform_int_distribution<int32_t> draw(0, 3);
  const auto fill = [&](std::vector<float>& statics, int32_t highest) {
    // Slot 0 is always there, so a highest number of 0 or less leaves a table without statics and
    // Text can still subtract 1 from the size.
    statics.assign(static_cast<size_t>(std::clamp(highest, 0, MaxNumber)) + 1, 0.0F);
    for (size_t k = 1; k < statics.size(); ++k) statics[k] = static_cast<float>(2 - draw(random));
  };
  fill(shots_, highestShot);
  fill(receivers_, highestReceiver);
}

std::string ResidualStaticsTable::Text() const {
  std::string text;
  const auto list = [&text](const std::string& title, const std::vector<float>& statics) {
    text += title + std::to_string(statics.size() - 1) + "\r\n";
    for (size_t k = 1; k < statics.size(); ++k) text += std::to_string(static_cast<int32_t>(statics[k])) + "\r\n";
  };
  list("ShotResiduals for shots: ", shots_);
  list("geophone residuals for receivers: ", receivers_);
  return text;
}

int32_t ResidualStaticsTable::ShiftOf(int32_t shot, int32_t receiver) const {
  const auto staticOf = [](const std::vector<float>& statics, int32_t number) {
    return number >= 1 && static_cast<size_t>(number) < statics.size() ? statics[static_cast<size_t>(number)] : 0.0F;
  };
  return static_cast<int32_t>(std::nearbyint(staticOf(shots_, shot) + staticOf(receivers_, receiver)));
}

bool DrawAndWriteResidualStatics(ResidualStaticsTable& table, int32_t highestShot, int32_t highestReceiver) {
  // The seed is not kept, so a draw cannot be repeated and residuals.txt is the record of it.
  std::mt19937 random(static_cast<std::mt19937::result_type>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  table.Draw(highestShot, highestReceiver, random);
  const std::string file = platform::JoinPath(shell::Globals.ProjectDir, "residuals.txt");
  if (platform::WriteFileAtomically(file, table.Text()) == 0) return true;
  platform::ShowError("error during writing " + file);
  return false;
}

void ShiftTraceSamples(std::span<const float> input, int32_t shift, int32_t n, std::span<float> output) {
  for (int32_t i = 1; i <= n; ++i) {
    // With n = 1000 and shift 2, sample 1 takes sample 3, while 999 and 1000 keep their own
    // values. Input and output must be separate arrays: in place, a negative shift would read
    // samples already overwritten.
    const int32_t from = i + shift >= 1 && i + shift <= n ? i + shift : i;
    output[static_cast<size_t>(i)] = input[static_cast<size_t>(from)];
  }
}

// Half the time range in samples: a range of 40 at an increment of 2 gives 10. An increment of 0
// or less gives 0, which leaves only lag 0 to search.
ResidualAlignment::ResidualAlignment(int32_t samples, float residualTimeRange, float timeIncrement)
    : n_(samples),
      half_(timeIncrement > 0 ? static_cast<int32_t>(std::clamp<double>(
                                    std::nearbyint(residualTimeRange * 0.5 / timeIncrement), 0, samples))
                              : 0),
      pilot_(std::make_unique<processing::FilterArray>()),
      corrected_(std::make_unique<processing::FilterArray>()),
      correlation_(std::make_unique<processing::FilterArray>()) {}

void ResidualAlignment::SetPilot(std::span<const float> sum, int32_t traces) {
  const float scale = traces > 0 ? 1.0F / static_cast<float>(traces) : 1.0F;
  processing::FilterArray& pilot = *pilot_;
  double magnitude = 0;
  for (int32_t i = 1; i <= n_; ++i) {
    const auto s = static_cast<size_t>(i);
    pilot[s] = sum[s] * scale;
    magnitude += std::fabs(pilot[s]);
  }
  // The mean of the absolute values, taken after scaling, so it matches the pilot that LagOf
  // passes along with it.
  meanMagnitude_ = n_ > 0 ? static_cast<float>(magnitude / n_) : 0.0F;
}

int32_t ResidualAlignment::LagOf() {
  const int32_t centre = n_ / 2;
  // Fewer than two samples leave no centre index to search around.
  if (centre < 1) return 0;
  // For n = 1000 and a half window of 10 the search covers 490 to 510, and a best value at 503
  // returns lag 3. The limits keep a wide window inside the trace.
  const int32_t first = std::max(1, centre - half_);
  const int32_t last = std::min(n_, centre + half_);
  int32_t q = n_;
  processing::CorrelateWithReferenceAt(*corrected_, *pilot_, *correlation_, n_, q, meanMagnitude_, false, first, last);
  const processing::FilterArray& c = *correlation_;
  // Starting at the centre makes a flat correlation, such as that of an all-zero trace, return lag
  // 0 instead of the window's edge.
  int32_t best = centre;
  for (int32_t j = first; j <= last; ++j) {
    if (c[static_cast<size_t>(j)] > c[static_cast<size_t>(best)]) best = j;
  }
  return best - centre;
}

}  // namespace velocity
