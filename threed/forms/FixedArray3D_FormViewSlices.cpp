// The fixed-array window's "load existing": the time slices of an earlier generation are shown
// again when its report FIXED_ARRAY_TIMESLIC.REP fits the lines loaded; and the time range of
// one slice by the smoothing.
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "threed/FixedArrayLines.h"
#include "threed/FixedArraySlices.h"
#include "threed/ThreeDState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/FixedArray3D_FormParts.h"

namespace threed {
using fixedarray::TwoDecimals;

namespace {

// The first check the report fails against the lines loaded, or empty.
std::string ReportMismatch(const FixedArraySliceReport& report, float timeIncrement) {
  const FixedArrayState& a = FixedArray;
  const FixedArraySliceRange range{static_cast<float>(report.From), static_cast<float>(report.To), report.Smoothing};
  // The count is worked out again from the report's range and smoothing with the current time
  // increment, so lines sampled differently can fail here even if their names agree.
  if (FixedArraySliceCount(range, timeIncrement) != report.SliceCount) return "the number of timeslices do not coincide";
  // This check has to come before the loop, which relies on the report holding LineCount names.
  if (static_cast<int32_t>(report.LineFiles.size()) != a.LineCount) {
    return "the number of actual 2D-lines is not identical to the number when generating the timeslices";
  }
  for (int32_t i = 1; i <= a.LineCount; ++i) {
    if (report.LineFiles[static_cast<size_t>(i - 1)] != a.LineFiles[static_cast<size_t>(i)]) {
      return "at least one 2D-profile filename is not identical to the filename when generating the timeslices";
    }
  }
  return {};
}

}  // namespace

void TFixedArray3D_Form::TimeSliceLoadClick() {
  FixedArrayState& a = FixedArray;
  if (a.LineCount < 1) return;
  LoadFixedArrayLineHeader(1);
  if (shell::FileHeader.HeaderReadError) return;
  FixedArraySliceReport report;
  report.Name = FixedArraySliceReportName();
  if (!ReadFixedArraySliceReport(report)) {
    platform::ShowError("error during reading timeslice report file - not existing");
    return;
  }
  // The fields take the report's values before the check and so show them even when the lines do
  // not fit; the slice range, the availability and the slider change only after it.
  TimeSliceStartTime->setText(TwoDecimals(report.From));
  TimeSliceEndTime->setText(TwoDecimals(report.To));
  TimeSliceSmoothing->setValue(report.Smoothing);
  const std::string mismatch = ReportMismatch(report, shell::FileHeader.TimeIncrement);
  if (!mismatch.empty()) {
    platform::ShowError(mismatch);
    return;
  }
  a.TimeSliceFrom = static_cast<float>(report.From);
  a.TimeSliceTo = static_cast<float>(report.To);
  a.TimeSlicesAvailable = true;
  // Signals are held back so that setting range and value does not show a slice halfway through.
  // The single call at the end does it once everything is in place.
  TimeSliceTrackBar->blockSignals(true);
  TimeSliceTrackBar->setRange(1, report.SliceCount);
  TimeSliceTrackBar->setValue(1);
  TimeSliceTrackBar->blockSignals(false);
  TimeSliceTrackBar->show();
  // The slider starts at 1, so 0 matches none of its positions when TimeSliceTrackBarChange is
  // called.
  TimeSliceTrackPosition = 0;
  TimeSliceTrackBarChange();
}

void TFixedArray3D_Form::TimeSliceSmoothingChange() {
  FixedArrayState& a = FixedArray;
  // Turns the smoothing into a time: a smoothing of 5 with a TimeIncrement of 0.5 gives 2.5.
  a.TimeSliceWindow = TimeSliceSmoothing->value() * double{shell::FileHeader.TimeIncrement};
  TimeSliceTimeRange->setText(QStringLiteral("time range:") + TwoDecimals(a.TimeSliceWindow));
}

}  // namespace threed
