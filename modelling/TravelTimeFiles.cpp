/*
 * Loads pick files one after another into a single set and keeps their times in the unit held by
 * the shared shell::FileHeader. Each pass appends through LoadPickFile, resizes the entry vector
 * to the valid count, then either copies the file's units into that shared header or converts the
 * entries just added. Files must be handled in list order, because later ones are compared with
 * the units an earlier one left there.
 */
#include "modelling/TravelTimeFiles.h"

#include "pickfiles/PickFile.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/GlobalSettings.h"

namespace modelling {
namespace {

constexpr const char* kMilliseconds = "ms";
constexpr const char* kMicroseconds = "\xB5s";

void FillEmptyUnits(picks::LineGraphHeaderRecord& header) {
  if (header.DistanceDimension.Empty()) header.DistanceDimension = DefaultTravelTimeDistanceUnit();
  if (header.TimeDimension.Empty()) header.TimeDimension = kMilliseconds;
}

void TakeUnitsOf(const picks::LineGraphHeaderRecord& header) {
  shell::FileHeader.TimeDimension = header.TimeDimension;
  shell::FileHeader.DistanceDimension = header.DistanceDimension;
}

// The entries first..count (0-based first) of the file just read, in the data's time unit.
void ReconcileUnits(picks::TotalLineGraphRecord& set, int32_t first, int32_t count) {
  picks::LineGraphHeaderRecord& header = set.LineGraphHeader;
  FillEmptyUnits(header);
  const shell::ShortString& data = shell::FileHeader.TimeDimension;
  const shell::ShortString file = header.TimeDimension;
  const bool msToUs = data == kMicroseconds && file == kMilliseconds;
  const bool usToMs = data == kMilliseconds && file == kMicroseconds;
  if (!(data == file) && (msToUs || usToMs)) {
    // Data in microseconds and a file in milliseconds give 1000, so 12.5 becomes 12500; the
    // opposite case gives 0.001.
    const double factor = msToUs ? 1000.0 : 0.001;
    // Starts at the file's own first entry: those before it are already in the data's unit and
    // must not be scaled twice.
    for (int32_t i = first; i < count; ++i) {
      picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i)];
      e.Time = static_cast<double>(e.Time) * factor;
    }
    // Without this the test below would warn about a time unit that has just been converted.
    header.TimeDimension = data;
  }
  if (!(data == header.TimeDimension) || !(shell::FileHeader.DistanceDimension == header.DistanceDimension)) {
    platform::ShowWarning("time or distance-dimension are different - please check");
  }
}

}  // namespace

std::string DefaultTravelTimeDistanceUnit() { return shell::ModDefDistDimText(); }

void ReadTravelTimeFiles(const std::vector<std::string>& files, int32_t format, TravelTimeReading reading,
                         picks::TotalLineGraphRecord& set, int32_t& count) {
  count = picks::ValidPickCount(count, set);
  if (reading == TravelTimeReading::Load) {
    count = 0;
    set.LineGraphValues.clear();
  }
  const bool emptyBefore = count == 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Taken before the load, so that before..count are the entries this file added.
    const int32_t before = count;
    bool failed = false;
    std::string name = files[i];
    picks::PickFileLoadOptions options;
    options.ResetCount = reading == TravelTimeReading::Load && i == 0;
    options.ShowName = true;
    options.Format = format;
    picks::LoadPickFile(count, set, failed, name, options);
    if (failed) continue;
    set.LineGraphValues.resize(static_cast<std::size_t>(picks::ValidPickCount(count, set)));
    // Times read on Load in another format keep their values, and neither the set's header nor the
    // shared one is touched.
    if (reading == TravelTimeReading::Load && format != 1) continue;
    // The first file read into a set that was empty gives the data's units.
    const bool setsUnits = reading != TravelTimeReading::Second && emptyBefore && before == 0;
    // While the count is still 0, a file that added nothing does not use up this role; the next
    // file sets the units instead.
    if (setsUnits) {
      FillEmptyUnits(set.LineGraphHeader);
      TakeUnitsOf(set.LineGraphHeader);
    } else {
      ReconcileUnits(set, before, count);
    }
  }
}

void CheckTravelTimeDistanceUnit() {
  const shell::ShortString& unit = shell::FileHeader.DistanceDimension;
  if (!(unit == "METER") && !(unit == "FOOT")) platform::ShowWarning("distance-dimension must be meter or foot - please check");
}

}  // namespace modelling
