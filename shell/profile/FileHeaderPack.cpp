/*
 * Moves a stored header record into the shared header globals and builds a record from them again.
 * Reading strips blanks from a working copy, replaces old spellings and out-of-range numbers, and
 * refreshes derived values and the display slot last, because they use the globals filled before.
 * The mode decides whether display settings are replaced and how much is refreshed. Writing clears
 * the record first, then copies field by field; it also changes some globals, so packing has side
 * effects.
 */
#include "shell/profile/FileHeaderPack.h"

#include <cmath>
#include <string>

#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/FileHeaderServices.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/text/TextRoutines.h"

namespace shell {
namespace {

// Goes through a std::string because the blank removal works on one, then assigns the result back
// to the same field.
void RemoveBlanksFromField(ShortString& field) {
  std::string text = field.Str();
  RemoveBlanksShortString(text);
  field = text;
}

// Matches only a completely filled field; an empty title is not equal and is therefore taken over
// as it stands.
bool IsTwentyBlanks(const ShortString& text) { return text == std::string(20, ' '); }

// Strictly between -1e20 and 1e20 (false for NaN).
bool IsModerateHeaderValue(double value) { return value > -1e20 && value < 1e20; }

void RebuildCommentText(FileHeaderGlobals& h) {
  for (int line = 1; line <= 2; ++line) {
    std::string& text = h.CommentText[line];
    text.clear();
    for (int piece = 6 * line - 5; piece <= 6 * line; ++piece) text += h.CommentLines[piece].View();
  }
}

// Expects PlotMode and PlotSubMode already stripped of blanks, since the mode names are compared
// exactly.
void TakeOverDisplaySettings(const TFileHeaderRecord& rec, FileHeaderGlobals& h) {
  // Texts of older versions: "PUNKT-MODUS" and "WIGGLE-MODUS"; anything unknown is point mode.
  h.PlotMode = rec.PlotMode;
  if (h.PlotMode == "WIGGLE-MODUS") {
    h.PlotMode = "Wigglemode";
  } else if (h.PlotMode != "Wigglemode") {
    h.PlotMode = "Pointmode";
  }
  h.PlotSubMode = rec.PlotSubMode;
  const bool wiggleMode = h.PlotMode == "Wigglemode";
  const std::string_view subMode = h.PlotSubMode.View();
  // The sub mode counts only in wiggle mode. The empty test must come first, because an empty view
  // has no character 0 to look at.
  const bool showWiggle = wiggleMode && !subMode.empty() && (subMode[0] == 'L' || subMode[0] == 'l');
  CurrentFileHeaderServices().TakeOverPlotMode(wiggleMode, showWiggle);

  h.FileNameSpec = rec.FileNameSpec;
  // This field is not stripped of blanks, so only the exact old words are translated; other texts
  // stay as stored.
  if (h.FileNameSpec == "NEIN") {
    h.FileNameSpec = "manual input";
  } else if (h.FileNameSpec == "JA") {
    h.FileNameSpec = "automatic name";
  }
}

// Unusable numbers are treated in two ways: WiggleClip, InputScaling and PlotScale fall back to a
// fixed value, while a WiggleScale of 0 or an extreme AmplitudeZeroLevel leaves the global as it
// was before the read.
void TakeOverDisplayNumbers(const TFileHeaderRecord& rec, FileHeaderGlobals& h) {
  h.WiggleFill = rec.WiggleFill;
  h.WiggleScaleNorm = rec.WiggleScaleNorm;
  h.ReservedInt1 = rec.ReservedInt1;
  h.LineNumber = rec.LineNumber;
  h.WiggleClip = rec.WiggleClip;
  if (h.WiggleClip < 1 || h.WiggleClip > 100) h.WiggleClip = 100;
  h.ReservedInt2 = rec.ReservedInt2;
  h.InputScaling = static_cast<float>(double{rec.InputScaling});
  if (h.InputScaling <= 0.0F) h.InputScaling = 1.0F;
  h.PlotScale = static_cast<float>(double{rec.PlotScale});
  // Only the size is tested, so a negative scale survives: -2 stays -2, while 0 becomes 1.
  if (std::fabs(h.PlotScale) <= 1e-20F) h.PlotScale = 1.0F;
  if (double{rec.WiggleScale} != 0.0) h.WiggleScale = static_cast<float>(double{rec.WiggleScale});
  if (IsModerateHeaderValue(rec.AmplitudeZeroLevel)) {
    h.AmplitudeZeroLevel = static_cast<float>(double{rec.AmplitudeZeroLevel});
  }
}

}  // namespace

void UnpackFileHeaderToGlobals(const TFileHeaderRecord& record, int32_t slot, int32_t mode) {
  FileHeaderGlobals& h = FileHeader;
  FileHeaderServices& services = CurrentFileHeaderServices();
  // The caller's record is const, and stripping the blanks changes fields in place, hence the
  // copy.
  TFileHeaderRecord rec = record;
  // XAxisText and YAxisText are left out of this list, because their twenty blanks are a signal
  // that is tested below.
  for (ShortString* field : {&rec.ProfileName, &rec.ProfileDirection, &rec.ProfileConstant,
                             &rec.SortingType, &rec.ReservedText1, &rec.UtmZone, &rec.PlotMode,
                             &rec.PlotSubMode, &rec.DistanceDimension, &rec.TimeDimension}) {
    RemoveBlanksFromField(*field);
  }

  h.ProfileName = rec.ProfileName;
  h.ProfileDirection = rec.ProfileDirection;
  h.ProfileConstant = rec.ProfileConstant;
  h.SortingType = rec.SortingType;
  h.ReservedText1 = rec.ReservedText1;
  h.AcquisitionDate = rec.AcquisitionDate;
  h.UtmZone = rec.UtmZone;
  if (mode == HeaderModeAll) TakeOverDisplaySettings(rec, h);

  h.DistanceDimension = rec.DistanceDimension;
  h.DistanceUnitShort = h.DistanceDimension == "METER" ? ShortString("m") : h.DistanceDimension;
  h.TimeDimension = rec.TimeDimension;
  // Only the beginning is compared, so "NS" and "NSEC" both become "ns"; a unit that is neither is
  // kept.
  if (h.TimeDimension.View().starts_with("NS")) {
    h.TimeDimension = "ns";
  } else if (h.TimeDimension.View().starts_with("MS")) {
    h.TimeDimension = "ms";
  }
  h.ReservedText2 = rec.ReservedText2;
  // A title entered by hand wins over the file. Twenty blanks in the file ask for a generated
  // title, which is built from the units, so DistanceDimension and TimeDimension must be set
  // before this point.
  if (!services.XAxisNameManual()) {
    h.XAxisText = rec.XAxisText.Str();
    if (IsTwentyBlanks(rec.XAxisText)) services.SetDistanceAxisTitle();
  }
  if (!services.YAxisNameManual()) {
    h.YAxisText = rec.YAxisText.Str();
    if (IsTwentyBlanks(rec.YAxisText)) services.SetTimeAxisTitle();
  }
  if (mode == HeaderModeAll) h.ValueDimension = rec.ValueDimension;
  h.SourceFileName = rec.SourceFileName;

  // Keeps the low 16 bits, which undoes the sign extension of the older layout: 40000 samples
  // arrive from there as -25536 and become 40000 again.
  h.NumberOfSamples = static_cast<uint16_t>(int32_t{rec.NumberOfSamples});
  h.NumberOfTraces = TraceCountOf(rec);
  h.HeaderTraceCount = h.NumberOfTraces;
  if (mode == HeaderModeAll) TakeOverDisplayNumbers(rec, h);
  h.DataFormat = rec.DataFormat;
  h.FormatMarkerMode = rec.FormatMarkerMode;
  h.GainCount = rec.GainCount;
  if (h.GainCount > NumberOfGainPoints) h.GainCount = NumberOfGainPoints;
  h.DataType = rec.DataType;
  h.ImportFormat = rec.ImportFormat;

  h.TraceIncrement = static_cast<float>(double{rec.TraceIncrement});
  h.TimeIncrement = static_cast<float>(double{rec.TimeIncrement});
  h.TimeRange = static_cast<float>(double{rec.TimeRange});
  // A missing range is computed from the sample count and increment set above: 512 samples at 0.5
  // give 511 * 0.5 = 255.5.
  if (h.TimeRange == 0.0F) h.TimeRange = static_cast<float>(h.NumberOfSamples - 1) * h.TimeIncrement;
  h.StartTime = rec.StartTime;
  h.XStart = rec.XStart;
  h.YStart = rec.YStart;
  h.ZStart = rec.ZStart;
  h.XEnd = rec.XEnd;
  h.YEnd = rec.YEnd;
  h.ZEnd = rec.ZEnd;
  h.MarkDistance = static_cast<float>(double{rec.MarkDistance});
  h.ShotPosition = static_cast<float>(double{rec.ShotPosition});
  h.SRDistance = static_cast<float>(double{rec.SRDistance});
  h.NominalFrequency = static_cast<float>(double{rec.NominalFrequency});
  h.LineIncrement = static_cast<float>(double{rec.LineIncrement});
  h.CMPBinSize = static_cast<float>(double{rec.CMPBinSize});
  h.OffsetBinSize = static_cast<float>(double{rec.OffsetBinSize});
  if (h.OffsetBinSize < 0.0001F) h.OffsetBinSize = 0.0001F;
  // Unlike AmplitudeZeroLevel, an extreme or NaN value here becomes 0 instead of keeping the
  // previous global.
  h.ShotOffset = IsModerateHeaderValue(rec.ShotOffset) ? static_cast<float>(double{rec.ShotOffset}) : 0.0F;
  h.ScansPerSecond = IsModerateHeaderValue(rec.ScansPerSecond) ? static_cast<float>(double{rec.ScansPerSecond}) : 0.0F;
  h.ChannelNumber = static_cast<float>(double{rec.ChannelNumber});
  if (h.ChannelNumber < 1e-10F) h.ChannelNumber = 1e-10F;

  for (int i = 1; i <= NumberOfColorClasses; ++i) {
    h.ColorClassBounds[i] = {rec.ColorClassBounds[i].Lower, rec.ColorClassBounds[i].Upper};
  }
  h.ProcessingHistory = rec.ProcessingHistory;
  for (int i = 1; i <= NumberOfCommentPieces; ++i) h.CommentLines[i] = rec.CommentLines[i];
  RebuildCommentText(h);

  // GainCount ends as the larger of the stored count and the number of the last used point.
  for (int k = 1; k <= NumberOfGainPoints; ++k) {
    // GainCurve holds the times first and the values behind them, offset by NumberOfGainPoints.
    h.GainCurve[k] = rec.GainTimes[k];
    h.GainCurve[k + NumberOfGainPoints] = rec.GainValues[k];
    // With a stored count of 2 and a non-zero point 5 the count becomes 5; a stored 6 with only
    // points 1..3 used stays 6.
    if ((h.GainCurve[k] != 0.0F || h.GainCurve[k + NumberOfGainPoints] != 0.0F) && h.GainCount < k) {
      h.GainCount = k;
    }
  }

  // Leaving here also keeps the previous distance range and VerticalAxisIsTime, so a caller using
  // this mode must not expect them to match the new header.
  if (mode == HeaderModeNoRefresh) return;
  SetDistanceRangeFromCoordinates(true);
  // The check also guards the index into DataFileNames.
  if (slot >= 1 && slot <= NumberOfDataSlots) {
    services.RefreshDisplaySlot(slot, h.DataFileNames[slot], mode == HeaderModeKeepDisplayAndRange);
  }
  // The comparison is exact: only these five length units make a depth axis, and every other text,
  // an empty one included, counts as time.
  const std::string_view time = h.TimeDimension.View();
  h.VerticalAxisIsTime =
      time != "METER" && time != "CM" && time != "MM" && time != "INCH" && time != "FOOT";
}

void PackFileHeader(TFileHeaderRecord& rec) {
  FileHeaderGlobals& h = FileHeader;
  // Must come before the copying: it gives the reserved fields their defaults, and it may set the
  // global ProfileDirection to "X", which is then stored below.
  ClearFileHeaderRecord(rec);
  h.HeaderTraceCount = h.NumberOfTraces;

  rec.ProfileName = h.ProfileName;
  rec.ProfileDirection = h.ProfileDirection;
  rec.ProfileConstant = h.ProfileConstant;
  rec.SortingType = h.SortingType;
  rec.ReservedText1 = h.ReservedText1;
  rec.AcquisitionDate = h.AcquisitionDate;
  rec.UtmZone = h.UtmZone;
  rec.PlotMode = h.PlotMode;
  rec.PlotSubMode = h.PlotSubMode;
  rec.FileNameSpec = h.FileNameSpec;
  rec.DistanceDimension = h.DistanceDimension;
  rec.TimeDimension = h.TimeDimension;
  rec.ReservedText2 = h.ReservedText2;
  rec.XAxisText = h.XAxisText;  // first 20 characters
  rec.YAxisText = h.YAxisText;
  rec.ValueDimension = h.ValueDimension;
  rec.SourceFileName = h.SourceFileName;

  if (h.NumberOfSamples > MaxNumberOfSamples) h.NumberOfSamples = MaxNumberOfSamples;
  rec.NumberOfSamples = h.NumberOfSamples;
  // The short count is capped, and the full one goes into HeaderTraceCount: 70000 traces are
  // stored as 64000 here and 70000 there.
  rec.TraceCount16 = static_cast<uint16_t>(h.NumberOfTraces > 64000 ? 64000 : h.NumberOfTraces);
  rec.WiggleFill = h.WiggleFill;
  rec.WiggleScaleNorm = h.WiggleScaleNorm;
  rec.ReservedInt1 = h.ReservedInt1;
  rec.LineNumber = h.LineNumber;
  rec.WiggleClip = h.WiggleClip;
  rec.DataFormat = h.DataFormat;
  rec.ReservedInt2 = h.ReservedInt2;
  rec.FormatMarkerMode = h.FormatMarkerMode;
  rec.GainCount = h.GainCount;
  rec.DataType = h.DataType;
  rec.ImportFormat = h.ImportFormat;
  rec.HeaderTraceCount = h.HeaderTraceCount;

  // Only the stored value loses its sign: a global of -0.5 is written as 0.5 and itself stays
  // -0.5.
  rec.TraceIncrement = std::fabs(double{h.TraceIncrement});
  rec.TimeIncrement = h.TimeIncrement;
  rec.TimeRange = h.TimeRange;
  rec.StartTime = h.StartTime;
  rec.MarkDistance = h.MarkDistance;
  rec.WiggleScale = h.WiggleScale;
  rec.InputScaling = h.InputScaling;
  rec.XStart = h.XStart;
  rec.YStart = h.YStart;
  rec.ZStart = h.ZStart;
  rec.XEnd = h.XEnd;
  rec.YEnd = h.YEnd;
  rec.ZEnd = h.ZEnd;
  if (std::fabs(h.PlotScale) <= 1e-20F) h.PlotScale = 1.0F;
  rec.PlotScale = h.PlotScale;
  rec.ShotPosition = h.ShotPosition;
  rec.SRDistance = h.SRDistance;
  rec.NominalFrequency = h.NominalFrequency;
  rec.LineIncrement = h.LineIncrement;
  rec.CMPBinSize = h.CMPBinSize;
  rec.OffsetBinSize = h.OffsetBinSize;

  for (int i = 1; i <= NumberOfColorClasses; ++i) {
    rec.ColorClassBounds[i] = {h.ColorClassBounds[i].Lower, h.ColorClassBounds[i].Upper};
  }
  for (int i = 1; i <= NumberOfCommentPieces; ++i) rec.CommentLines[i] = h.CommentLines[i];
  // The pieces are the source and CommentText is derived from them, so a change made only in
  // CommentText is neither written nor kept.
  RebuildCommentText(h);
  // Splits GainCurve into times and values again, the reverse of the loop in
  // UnpackFileHeaderToGlobals.
  for (int k = 1; k <= NumberOfGainPoints; ++k) {
    rec.GainTimes[k] = h.GainCurve[k];
    rec.GainValues[k] = h.GainCurve[k + NumberOfGainPoints];
  }
  rec.AmplitudeZeroLevel = h.AmplitudeZeroLevel;
  rec.ShotOffset = h.ShotOffset;
  rec.ScansPerSecond = h.ScansPerSecond;
  rec.ChannelNumber = h.ChannelNumber;
  rec.ProcessingHistory = h.ProcessingHistory;
}

}  // namespace shell
