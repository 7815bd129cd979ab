/*
 * Fills the shared signal buffer from a chosen profile and turns it into text on a separate call.
 * The two functions meet only in globals: the first leaves the samples in DigitizedSignal and
 * their count in the file header, and the second reads both. A header read between the two calls
 * therefore changes how many samples are printed.
 */
#include "modelling/DigitizedSignal.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "modelling/ModellingState.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"
#include "signal/FrequencyFilters.h"

namespace modelling {

void PrepareDigitizedSignal(const TFDParameterRecord& record) {
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir;
  request.filter = "Sonvexw files(*.??t)|*.??T";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty()) return;
  shell::ReadHeaderAndFirstTrace(chosen.front());
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.HeaderReadError) return;  // its message has been shown; the trace was not read

  float inputIncrement = header.TimeIncrement;
  if (record.SourceType == 2) inputIncrement *= 0.5F;
  const int32_t inputSamples = header.NumberOfSamples;
  const float increment = record.DeltaT;
  int32_t samples = inputSamples;
  if (increment != 0) {
    // For 1000 samples at 0.002 with SourceType 2 the input increment is 0.001, and a DeltaT of
    // 0.0005 gives 2000 samples.
    const double count = std::nearbyint(static_cast<double>(inputSamples) * inputIncrement / increment);
    // Written as a negation so that a NaN count is refused too; the limit also keeps the later
    // cast to uint16_t in range.
    if (!(count <= shell::MaxNumberOfSamples)) {
      platform::ShowError("the digitized signal would need more than " + std::to_string(shell::MaxNumberOfSamples) +
                          " samples - please increase the time increment");
      return;
    }
    samples = std::max(0, static_cast<int32_t>(count));
  }
  shell::InputHeader.InputNumberOfSamples = inputSamples;
  shell::InputHeader.InputTimeIncrement = inputIncrement;
  header.TimeIncrement = increment;
  header.NumberOfSamples = static_cast<uint16_t>(samples);

  processing::ResampleTrace(shell::Traces.TraceBuffer, DigitizedSignal, inputIncrement, increment, samples);
  float largest = 0;
  for (int32_t i = 1; i <= samples; ++i) largest = std::max(largest, std::fabs(DigitizedSignal[i]));
  // A trace of zeros stays as it is, which avoids dividing by zero.
  if (largest > 0) {
    for (int32_t i = 1; i <= samples; ++i) DigitizedSignal[i] /= largest;
  }
}

std::string DigitizedSignalText() {
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  std::string text = std::to_string(samples) + "\r\n";
  // The signal starts at index 1, so element 0 is not written.
  for (int32_t i = 1; i <= samples && i < static_cast<int32_t>(DigitizedSignal.size()); ++i) {
    text += shell::FixedField(DigitizedSignal[i], 12, 6) + "\r\n";
  }
  return text;
}

}  // namespace modelling
