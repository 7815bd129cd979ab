/*
 * Prints profile windows page by page, or only computes how they would fall on the pages.
 * PrintProfile takes the ranges from PlotGlobals, checks them, derives the axis lengths from the
 * scales, begins the document, has the layout computed and then advances the ranges and draws the
 * windows for each page. The job record carries the state between these steps, while PlotGlobals,
 * PrintSettings, AxisPrintFlags and the file header are shared and change on the way. The job
 * therefore saves values before they are changed, and FinishProfilePrint puts settings back after
 * the last page or a failed one.
 */
#include "plot/ProfilePrint.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/FileSystem.h"
#include "platform/Printer.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "plot/PlotState.h"
#include "plot/PrinterMetrics.h"
#include "plot/ProfilePrintLayout.h"
#include "plot/ProfilePrintPages.h"
#include "plot/ProfilePrintWindows.h"
#include "plot/Units.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"

namespace plot {
namespace {

bool PointModeNow() { return shell::FileHeader.PlotMode == "Pointmode"; }

bool LayerShowModeNow() { return PlotHost.SpeedLayerShowDown; }

// The printer's job title: the upper-cased file name with ',', '.', '/' and ':' made '_', or
// "sonvex output".
std::string ProfilePrintTitle(const ProfilePrintJob& job) {
  if (!job.Dialog.UseFileNameForPrinterTitle) return "sonvex output";
  std::string title = job.FileNames[1];
  for (char& c : title) {
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    // "line1.dat" becomes "LINE1_DAT".
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (c == ',' || c == '.' || c == '/' || c == ':') c = '_';
  }
  return title;
}

// Refuses the print with `message`; the zoom is restored.
void RefuseProfilePrint(ProfilePrintJob& job, const char* message) {
  platform::ShowError(message);
  if (job.Dialog.UseCurrentZoom) RestoreZoomAfterPrint(job);
}

// The first checks of the print; false after the message.
bool ProfilePrintSettingsValid(ProfilePrintJob& job) {
  const PrintOptionGlobals& s = PrintSettings;
  if (PointModeNow() && PlotGlobals.TraceHeaderDistances) {
    RefuseProfilePrint(job, "pointmode with activated option TraceHeaderDistancies not supported for printing");
    return false;
  }
  // A range of 0 would divide by zero in the scales; it is refused like a negative one.
  if (!(job.ProfileLength > 0) || !(job.ProfileTimeRange > 0)) {
    // The negated comparisons above also refuse a range that is not a number, which a plain <= 0
    // would let through.
    RefuseProfilePrint(job, "axis range <= 0");
    return false;
  }
  // A calculate-only run needs only the ranges, so it may go on without a file.
  if (shell::FileHeader.DataFileNames[1].empty() && !job.CalculateOnly) {
    RefuseProfilePrint(job, "no primary file loaded");
    return false;
  }
  // This length and the two scales below are checked only when their option is on; the scales are
  // divisors in PrintProfile.
  if (s.PageBlockingOn && s.PageBlockingLength <= 0) {
    RefuseProfilePrint(job, "page blocking activated - profile length / page <= 0");
    return false;
  }
  if (s.XScaleForOutput && s.PrintXScale <= 0) {
    RefuseProfilePrint(job, "X-Scale <= 0");
    return false;
  }
  if (s.YScaleForOutput && s.PrintYScale <= 0) {
    RefuseProfilePrint(job, "Y-Scale <= 0");
    return false;
  }
  return true;
}

// Slot lengths and time ranges, and those of the whole print.
void MeasureProfileSlots(ProfilePrintJob& job) {
  PlotOptionGlobals& g = PlotGlobals;
  // The interpretation in slot 2 shares the profile's axes, so its ranges must be copied before
  // the slots are measured.
  if (LayerShowModeNow()) {
    g.XMinValues[2] = g.XMinValues[1];
    g.XMaxValues[2] = g.XMaxValues[1];
    g.YMinValues[2] = g.YMinValues[1];
    g.YMaxValues[2] = g.YMaxValues[1];
  }
  // The slot arrays have five entries with index 0 unused, so a larger slot count is cut to 4.
  for (int32_t i = 1; i <= std::min(g.DataSlotCount, 4); ++i) {
    job.SlotLength[i] = g.XMaxValues[i] - g.XMinValues[i];
    job.SlotTimeRange[i] = g.YMaxValues[i] - g.YMinValues[i];
  }
  job.ProfileLength = job.SlotLength[1];
  job.ProfileTimeRange = job.SlotTimeRange[1];
  // With further windows shown, the print must hold the longest one: lengths of 100 and 150 give a
  // ProfileLength of 150. The time range is widened separately and may come from another slot.
  if (g.ShowSecondLine)
    for (int32_t i = 2; i <= std::min(g.DataSlotCount, 4); ++i) {
      job.ProfileLength = std::max(job.ProfileLength, job.SlotLength[i]);
      job.ProfileTimeRange = std::max(job.ProfileTimeRange, job.SlotTimeRange[i]);
    }
}

// The clean-up of a print that began: settings back, slots rebuilt, the windows replotted.
void FinishProfilePrint(ProfilePrintJob& job) {
  PlotOptionGlobals& g = PlotGlobals;
  platform::CurrentPrinter().SetLandscape(job.SavedLandscape);
  platform::CurrentProgress().Finish();
  g.ManualScaling = job.SavedManualScaling;
  if (job.Dialog.UseCurrentZoom) RestoreZoomAfterPrint(job);
  job.BannerContinuation = false;
  AxisPrintFlags.MultiPagePrint = false;
  if (g.HeaderOptionsAlways && g.OverlaySplit && g.DataSlotCount > 1) {
    shell::FileHeader.PlotMode = job.SavedPlotMode;
    shell::FileHeader.PlotScale = job.SavedPlotScale;
    shell::FileHeader.WiggleScale = job.SavedWiggleScale;
    if (PlotHost.ActualizePalettesAndPlotScale) PlotHost.ActualizePalettesAndPlotScale();
  }
  // The folder is taken before the loop because the loop overwrites name 1. All four slots get
  // slot 1's folder, and a slot without a file name stays empty.
  const std::string folder = platform::FolderOfPath(shell::FileHeader.DataFileNames[1]);
  for (int32_t i = 1; i <= 4; ++i)
    shell::FileHeader.DataFileNames[i] = job.FileNames[i].empty() ? std::string() : folder + "/" + job.FileNames[i];
  if (PlotHost.ResetPrintedWindows) PlotHost.ResetPrintedWindows();
}

// Reads the header of data file 1 for the print as the plot options ask.
void ReadPrintedProfileHeader(ProfilePrintJob& job) {
  PlotOptionGlobals& g = PlotGlobals;
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(shell::FileHeader.DataFileNames[1]);
  if (g.HeaderOptionsAlways && !g.OverlaySplit) {
    shell::ReadFileHeader(1, 0, 0);
  } else if (g.HeaderOptionsAlways) {
    // In split mode the two scales in use must outlast the header read, so they are held here and
    // written back after it. The plot mode is kept in the job for FinishProfilePrint.
    const float plotScale = shell::FileHeader.PlotScale;
    const float wiggleScale = shell::FileHeader.WiggleScale;
    shell::ReadFileHeader(1, 0, 0);
    job.SavedPlotMode = shell::FileHeader.PlotMode.Str();
    shell::FileHeader.PlotScale = plotScale;
    shell::FileHeader.WiggleScale = wiggleScale;
  } else {
    shell::ReadFileHeader(1, 2, 0);
  }
}

// The layout once more for a later banner page; false when it aborted (the job has ended).
bool RelayoutBannerPage(ProfilePrintJob& job) {
  bool abort = false;
  CalculateProfilePrintLayout(job, false, abort);
  if (abort && job.Dialog.UseCurrentZoom) RestoreZoomAfterPrint(job);
  return !abort;
}

}  // namespace

void UseCurrentZoomForPrint(ProfilePrintJob& job, bool save) {
  PlotOptionGlobals& g = PlotGlobals;
  for (int32_t i = 1; i <= 4; ++i) {
    // Only the first call of a print may save. A second save would store the zoomed ranges over
    // the user's own, and RestoreZoomAfterPrint could no longer bring those back.
    if (save) {
      job.SavedXMin[i] = g.XMinValues[i];
      job.SavedXMax[i] = g.XMaxValues[i];
      job.SavedYMin[i] = g.YMinValues[i];
      job.SavedYMax[i] = g.YMaxValues[i];
    }
    g.XMinValues[i] = job.View.ShownXMin[i];
    g.XMaxValues[i] = job.View.ShownXMax[i];
    g.YMinValues[i] = job.View.ShownYMin[i];
    g.YMaxValues[i] = job.View.ShownYMax[i];
  }
  if (LayerShowModeNow()) {
    g.XMinValues[2] = g.XMinValues[1];
    g.XMaxValues[2] = g.XMaxValues[1];
    g.YMinValues[2] = g.YMinValues[1];
    g.YMaxValues[2] = g.YMaxValues[1];
  }
}

void RestoreZoomAfterPrint(ProfilePrintJob& job) {
  PlotOptionGlobals& g = PlotGlobals;
  // Needs an earlier call of UseCurrentZoomForPrint with save; otherwise the job's initial zeros
  // would become the ranges. The callers here therefore test Dialog.UseCurrentZoom first.
  for (int32_t i = 1; i <= 4; ++i) {
    g.XMinValues[i] = job.SavedXMin[i];
    g.XMaxValues[i] = job.SavedXMax[i];
    g.YMinValues[i] = job.SavedYMin[i];
    g.YMaxValues[i] = job.SavedYMax[i];
  }
}

void PrintProfile(ProfilePrintJob& job, platform::Canvas* measure) {
  PlotOptionGlobals& g = PlotGlobals;
  PrintOptionGlobals& s = PrintSettings;
  platform::PrinterDevice& printer = platform::CurrentPrinter();
  const bool banner = AxisPrintFlags.PrinterWithoutOffsets;

  // Preparation.
  if (job.Dialog.UseCurrentZoom) UseCurrentZoomForPrint(job, true);
  job.Abort = false;
  // False only in layer-show mode with the profile switched off; in other modes the PrintLine
  // choice has no effect.
  job.PrintProfileLine = !(LayerShowModeNow() && !job.Dialog.PrintLine);
  job.SeparateColorBars = ((g.VerticalSplit || g.HorizontalSplit) && g.HeaderOptionsAlways) ||
                          (LayerShowModeNow() && job.View.LayerShow.FilledWithVelocities());
  job.WindowCount = (g.ShowSecondLine || LayerShowModeNow()) ? std::min(g.DataSlotCount, 4) : 1;
  job.SavedWiggleColor = g.WiggleColor;
  // Measured after the zoom was applied and before the checks, which test the resulting length and
  // time range.
  MeasureProfileSlots(job);
  if (!ProfilePrintSettingsValid(job)) return;

  shell::ReadListedFileHeader(1);
  // The zoom is set once more after the header read, this time without saving, so that the print
  // uses the shown ranges whatever the read left in the slots.
  if (job.Dialog.UseCurrentZoom) UseCurrentZoomForPrint(job, false);

  float f1 = 1, f2 = 1;
  shell::ShortString unit;
  GetVelocityUnitAndFactors(f1, f2, unit, false);
  job.UnitsPerMetre = GetDistanceUnitPerMeter();
  // Depth is half the velocity times the time: with a velocity of 0.1 and f1 = 1 the factor is
  // 0.05, and a time range of 200 becomes a depth of 10.
  job.DepthFactor = g.DepthAxisVelocity * 0.5F * f1;
  // Paper length is profile length / scale, turned into centimetres: 100 units at 1:1000 with 1
  // unit per metre give 100 / 1000 * 100 = 10 cm. With page blocking the result is the length of
  // one block, not of the whole profile.
  if (s.XScaleForOutput)
    s.PrintXLength = (s.PageBlockingOn ? s.PageBlockingLength : job.ProfileLength) / s.PrintXScale * (100.0F / job.UnitsPerMetre);
  if (s.YScaleForOutput) {
    s.PrintYLength = job.ProfileTimeRange / s.PrintYScale * (100.0F / job.UnitsPerMetre);
    // The time range must become a depth before a length scale makes sense: 200 at 1:100 gives 200
    // cm above, and the factor 0.05 makes it 10 cm.
    if (LayerShowModeNow() || g.DepthAxis) s.PrintYLength *= job.DepthFactor;
  }
  job.SavedShowColorBar = job.ShowColorBar;
  job.SavedDepthAxis = g.DepthAxis;
  job.DrawTimeAxis = g.ShowAxis;

  printer.SetTitle(ProfilePrintTitle(job));
  // The orientation is saved first and set before BeginDoc and GetPrinterMetrics, so that the
  // document and the metrics both follow it.
  job.SavedLandscape = printer.Landscape();
  printer.SetLandscape(s.LandscapePrint);

  // The order of the test matters: a calculate-only run stops at the first operand and never
  // begins a document. For the same reason Abort is called below only for a real print.
  if (!job.CalculateOnly && !printer.BeginDoc()) {
    printer.SetLandscape(job.SavedLandscape);
    RefuseProfilePrint(job, "error in printer device");
    return;
  }
  bool metricsFailed = false;
  GetPrinterMetrics(metricsFailed);
  if (metricsFailed) {
    if (!job.CalculateOnly) printer.Abort();
    printer.SetLandscape(job.SavedLandscape);
    RefuseProfilePrint(job, "error in printer device");
    return;
  }
  job.Canvas = job.CalculateOnly ? measure : printer.PageCanvas();

  // These options are switched off in PrintSettings itself and before the layout, which would
  // otherwise still count on them.
  if (AxisPrintFlags.PrinterWithoutOffsets) {
    if (s.PrintWithFrame || s.AutoCenterPrint || s.PageBlockingOn) {
      platform::ShowWarning("banner print - no automatic center,no page blocking and no print frame");
      s.PrintWithFrame = false;
      s.AutoCenterPrint = false;
      s.PageBlockingOn = false;
    }
    if (s.PrintLeftBorder > 0) platform::ShowWarning("banner print - left boundary is set to 0");
    s.PrintLeftBorder = 0;
  }

  bool abort = false;
  CalculateProfilePrintLayout(job, true, abort);
  // A calculate-only run ends here, with the total size and page count left in PrintSettings.
  if (job.CalculateOnly || abort) {
    printer.SetLandscape(job.SavedLandscape);
    if (job.Dialog.UseCurrentZoom) RestoreZoomAfterPrint(job);
    return;
  }
  // The copy keeps the bound of the page loop fixed while banner pages run the layout again.
  const int32_t pageCount = s.PrintPageCount;
  if (pageCount > 1 && PlotOptionControls.FlipXAxis.Checked) {
    platform::ShowError("flipXAxis only allowed for printing on one single page");
    printer.Abort();
    printer.SetLandscape(job.SavedLandscape);
    if (job.Dialog.UseCurrentZoom) RestoreZoomAfterPrint(job);
    return;
  }
  // A banner print of several pages is one continuous strip, so the depth axis and colour bar wait
  // for the last page. Both take part in the layout, which is why it is computed again.
  if (banner && pageCount > 1) {
    g.DepthAxis = false;
    job.ShowColorBar = false;
    if (!RelayoutBannerPage(job)) return;
  }
  AxisPrintFlags.MultiPagePrint = pageCount > 1;

  // Printed width over screen width: 10 cm at 118.11 pixels per cm round to 1181 pixels, and with
  // 500 screen pixels the ratio is 2.362. An image width below 1 gives 1 instead of a division by
  // zero.
  job.PrintToScreenRatio =
      job.ImageWidth < 1 ? 1.0F
                         : static_cast<float>(std::nearbyint(s.PrintXLength * PrinterMetrics.PrinterPixelsPerCmX)) /
                               static_cast<float>(job.ImageWidth);
  platform::CurrentProgress().Start("printing data " + shell::FileHeader.DataFileNames[1], pageCount);
  ReadPrintedProfileHeader(job);
  job.SavedManualScaling = g.ManualScaling;
  // Each window starts with an empty range at its left edge, the starting point for
  // AdvanceProfilePageRanges on page 1.
  for (int32_t w = 1; w <= job.WindowCount; ++w) {
    job.PageXStart[w] = g.XMinValues[w];
    job.PageXEnd[w] = g.XMinValues[w];
  }

  for (int32_t p = 1; p <= pageCount; ++p) {
    job.Page = p;
    platform::CurrentProgress().SetText("printing page no: " + std::to_string(p) + " of " + std::to_string(pageCount) +
                                        " pages");
    // Counts finished pages: while page 3 is printing the position is 2.
    platform::CurrentProgress().SetPosition(p - 1);
    if (p > 1) {
      // Forced from the second page on; FinishProfilePrint gives back the value saved before the
      // loop.
      g.ManualScaling = true;
      if (banner) job.BannerContinuation = true;
    }
    if (p == pageCount && pageCount > 1) {
      if (banner) {
        s.PrintLeftBorder = 0;
        job.DrawTimeAxis = false;
        // The colour bar and depth axis come back before the layout runs, so that it leaves room
        // for them.
        job.ShowColorBar = job.SavedShowColorBar;
        g.DepthAxis = job.SavedDepthAxis;
        if (!RelayoutBannerPage(job)) return;
      }
      // Shortening works on the job's layout, so it follows the banner's new layout and comes
      // before the ranges advance.
      ShortenLastProfilePage(job, g.ShowSecondLine || LayerShowModeNow());
    } else if (p > 1 && banner) {
      // Reached by the middle pages of a banner: of four pages, 2 and 3 come here, 4 takes the
      // branch above and 1 uses the layout made before the loop.
      s.PrintLeftBorder = 0;
      job.DrawTimeAxis = false;
      if (!RelayoutBannerPage(job)) return;
    }
    AdvanceProfilePageRanges(job, job.WindowCount, pageCount, shell::FileHeader.TraceIncrement);
    if (!PlaceFirstPrintWindow(job)) {
      printer.Abort();
      platform::ShowError("printer points <= 0");
      FinishProfilePrint(job);
      return;
    }
    // Stops on a failed window as well as on an Abort flag set while drawing; the document is
    // dropped before the settings are put back.
    if (!PrintProfilePageWindows(job) || job.Abort) {
      printer.Abort();
      FinishProfilePrint(job);
      return;
    }
    PrintProfilePageEnd(job);
    // A new page is begun only between pages, so no blank sheet follows the last one. The canvas
    // is fetched again for the new page.
    if (p < pageCount) {
      platform::CurrentProgress().SetText("data are transferred to printer - please wait");
      printer.NewPage();
      job.Canvas = printer.PageCanvas();
    }
  }
  platform::CurrentProgress().SetText("data are transferred to printer - please wait");
  // The document is closed before the clean-up, which changes the printer's orientation back.
  printer.EndDoc();
  FinishProfilePrint(job);
}

}  // namespace plot
