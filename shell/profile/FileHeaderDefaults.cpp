/*
 * Resets the global file header group by group: texts, counts and modes, measures, then the
 * tables. What depends on the import format is left to the current services, which are called in
 * between and write their part themselves. Most fields are overwritten, but the plot mode and a
 * valid distance dimension survive a call.
 */
#include "shell/profile/FileHeaderDefaults.h"

#include <string>

#include "shell/profile/ProfileState.h"
#include "shell/profile/FileHeaderRecord.h"
#include "shell/profile/FileHeaderServices.h"
#include "shell/state/ShellState.h"
#include "shell/profile/ProcessingHistory.h"

namespace shell {

void SetFileHeaderDefaults() {
  FileHeaderGlobals& h = FileHeader;
  FileHeaderServices& services = CurrentFileHeaderServices();

  for (ShortString* text : {&h.ProfileName, &h.ReservedText1, &h.AcquisitionDate, &h.UtmZone,
                            &h.ReservedText2, &h.SourceFileName}) {
    text->Clear();
  }
  h.ProfileDirection = "X";
  h.ProfileConstant = "Y";
  h.SortingType = "ZERO-OFFSET";
  // A plot mode that is already set is kept; just an empty one gets the default.
  if (h.PlotMode.Empty()) h.PlotMode = "Pointmode";
  h.PlotSubMode = "LINIE";
  h.FileNameSpec = "original name";
  if (h.DistanceDimension != "FOOT" && h.DistanceDimension != "METER") h.DistanceDimension = "METER";
  // This must follow the check above, which leaves FOOT or METER as the two possible values, so
  // the short unit always matches the dimension.
  h.DistanceUnitShort = h.DistanceDimension == "FOOT" ? "ft" : "m";
  services.SetTimeDimensionForFormat();
  services.SetDistanceAxisTitle();
  h.ValueDimension = "AMPLITUDE";

  h.NumberOfSamples = 0;
  h.NumberOfTraces = 0;
  h.DataType = 0;
  h.ImportFormat = 0;
  h.LineNumber = 0;
  h.ReservedInt2 = 0;
  h.GainCount = 0;
  h.DataFormat = 2;
  h.WiggleFill = Globals.CrossholeMode ? 100 : 50;
  h.WiggleScaleNorm = 4;
  h.WiggleClip = 100;
  h.ReservedInt1 = 1;
  const std::string format = services.InputFormatName();
  // The conditional applies to the whole chain of comparisons: these four formats give 1, others
  // 0.
  h.FormatMarkerMode =
      format == "RADAN" || format == "RADANTAPE" || format == "PULSEEKKO" || format == "SEG2" ? 1 : 0;

  // The list holds addresses, so the loop writes to the header fields themselves and not to
  // copies.
  for (float* value : {&h.TraceIncrement, &h.TimeIncrement, &h.TimeRange, &h.MarkDistance,
                       &h.WiggleScale, &h.ShotPosition, &h.ShotOffset, &h.SRDistance,
                       &h.NominalFrequency, &h.LineIncrement, &h.ScansPerSecond}) {
    *value = 0.0F;
  }
  for (double* value : {&h.StartTime, &h.XStart, &h.YStart, &h.ZStart, &h.XEnd, &h.YEnd, &h.ZEnd}) {
    *value = 0.0;
  }
  h.PlotScale = 1.0F;
  services.SetPointScaleForFormat();
  h.InputScaling = 1.0F;
  h.ChannelNumber = 1.0F;
  h.CMPBinSize = 0.0F;
  h.OffsetBinSize = 0.0001F;

  // These tables count from 1, so element 0 is not touched.
  for (int i = 1; i <= NumberOfColorClasses; ++i) {
    const ColorClassBoundRecord bound = DefaultColorClassBound(i);
    h.ColorClassBounds[i] = {bound.Lower, bound.Upper};
  }
  for (int i = 1; i <= NumberOfCommentPieces; ++i) h.CommentLines[i].Clear();
  h.CommentText[1].clear();
  h.CommentText[2].clear();
  h.GainCurve.fill(0.0F);
  ClearProcessingFlow(h.ProcessingHistory);
}

}  // namespace shell
