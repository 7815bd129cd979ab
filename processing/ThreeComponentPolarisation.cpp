#include "processing/ThreeComponentPolarisation.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "processing/Polarisation.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace processing {

void Calc3CompAngleAndLinearity(const std::string& dataFileName, platform::RecordFile& dataFile, bool fileIsOpen,
                                float& windowLength, int32_t traceNumber, int32_t component, std::span<float> angles,
                                std::span<float> linearities, bool useOutsidePlane) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t n = std::min<int32_t>({h.NumberOfSamples, shell::MaxNumberOfSamples,
                                       static_cast<int32_t>(angles.size()) - 1,
                                       static_cast<int32_t>(linearities.size()) - 1});
  for (int32_t l = 1; l <= n; ++l) {
    angles[static_cast<size_t>(l)] = 0;
    linearities[static_cast<size_t>(l)] = 0;
  }
  if (dataFileName.empty() || windowLength <= 0 || h.TimeIncrement <= 0) return;
  const auto d = static_cast<int32_t>(std::nearbyint(windowLength / h.TimeIncrement));
  if (d <= 0) return;
  // The plane of components 1 and 2; component 3 lies outside it.
  if (!useOutsidePlane && component == 3) return;

  platform::RecordFile ownFile;
  platform::RecordFile& file = fileIsOpen ? dataFile : ownFile;
  if (!fileIsOpen && !file.Open(dataFileName, platform::OpenMode::ReadOnly, shell::TraceRecordLength())) return;
  const int64_t position = shell::FilePosRecord64(file);
  const shell::TTraceHeader savedHeader = shell::Traces.TraceHeader;

  auto first = std::make_unique<shell::SampleArray>();
  auto second = std::make_unique<shell::SampleArray>();
  auto third = std::make_unique<shell::SampleArray>();
  const int32_t start = traceNumber - component + 1;
  if (start >= 1) {
    shell::SeekRecord64(file, start - 1);
    shell::ReadTrace(file, *first, n);
    shell::ReadTrace(file, *second, n);
    shell::ReadTrace(file, *third, n);
    for (int32_t l = 1; l <= n; ++l) {
      const int32_t end = std::min(l - d / 2 + d, n);
      const int32_t from = std::max(l - d / 2, 1);
      float linearity = 0;
      float angle = 0;
      processing::CalcPolarisation2Components(*first, *second, from, end, linearity, angle);
      angles[static_cast<size_t>(l)] = static_cast<float>(angle * 57.29577951308232);
      linearities[static_cast<size_t>(l)] = linearity * 100;
    }
  }
  if (fileIsOpen) {
    shell::SeekRecord64(file, position);
    static_cast<shell::TTraceHeader&>(shell::Traces.TraceHeader) = savedHeader;
  } else {
    file.Close();
  }
  file.ClearIoResult();
}

}  // namespace processing
